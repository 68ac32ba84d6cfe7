// app/editors/person/R3_parents_tab.cpp - R3, the parents tab: the parentage list, its moves and
// buttons, and the parentage card.
#include "app/editors/person/R3_parents_tab.h"

#include "app/edit/record_edits.h"
#include "app/editors/editor_support.h"
#include "app/model/record_slots.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_metrics.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;
using M = FrameMetrics;
namespace ps = rec::person::slot;

// ---- ParentageCard ----

ParentageCard::ParentageCard(R3& tab, LC* lc, bool viewonly)
    : PersonCard(PC::PARENTAGE, lc, viewonly, EditorButtons::text(QP::getInstance().R32),
                 EditorButtons::text(QP::getInstance().R3sz)),
      tab_(&tab) {
    auto left = make<CA>(make<LE>(0));
    ip2_ = make<PI>(PI::Layout::Parentage, this);
    left->add(ip2_, Constraint("P"));
    auto notesRow = make<CA>(make<LD>(0));
    auto label = make<CM>(String("Notes"), CM::LEFT);
    label->setFontStyle(1);
    label->setSizingText(String("Female Parentage  "));
    notesRow->add(label, Constraint("P"));
    ednotes_ = make<ED>(2, this);
    notesRow->add(ednotes_, Constraint("G"));
    left->add(notesRow, Constraint("G"));
    body().add(left, Constraint("P"));
    auto right = make<CA>(make<LE>(M::GAP6));
    r1_ = make<R1>(lc, viewonly);
    right->add(r1_, Constraint("G"));
    body().add(right, Constraint("G"));
}

void ParentageCard::setFile(PL* store) {
    RecordEditor::setFile(store);
    r1_->setFile(store);
}

void ParentageCard::loadFields(PA* r) {
    Ref<PL> store = WeakRef<PL>(getFile()).lock();
    ip2_->loadInfo(store, r && store ? store->get(r->iid) : Ref<PA>());
    EditorNotes::load(*ednotes_, r);
    if (r) {
        R3* t = tab_.get();
        Ref<PA> owner = t ? t->person() : nullptr;
        r1_->setList(pathLabel()->getText(), owner.get(), r);
    } else {
        r1_->setList(pathLabel()->getText(), nullptr, nullptr);
    }
}

void ParentageCard::saveFields(PA& r) {
    if (PL* pl = getFile()) ip2_->saveInfo(pl->get(r.iid));
    EditorNotes::save(*ednotes_, r);
    ednotes_->repaintDirect();
}

void ParentageCard::setFieldsEditable(bool editable) {
    ip2_->setEditable(editable);
    ednotes_->setEditable(editable);
}

// ---- R3 ----

R3::R3(LC* hostlc, bool viewonly) : viewonly_(viewonly) {
    (void)hostlc;
    QP& q = QP::getInstance();
    lc_ = make<LC>(this);
    setLayoutManager(lc_);
    side_ = std::make_unique<PersonSidePanels>(*lc_, viewonly);
    b_select1_ = EditorButtons::make(14, IT::SELECT, 1, false, this);
    b_select2_ = EditorButtons::make(21, IT::SELECT, 1, false, this);
    b_select3_ = EditorButtons::make(20, IT::SELECT, 1, false, this);
    b_up1_ = EditorButtons::make(18, IT::MOVEUP, 1, false, this);
    b_down1_ = EditorButtons::make(19, IT::MOVEDOWN, 2, false, this);

    Ref<CA> body;
    Ref<CA> card1 = PersonTabs::card(M::GAP6, body, nav1_);
    auto head = make<CA>(make<LD>(0));
    head->add(make<CL>(String("Person - Parentage")), Constraint("P"));
    head->add(make<CB>(), Constraint("G"));
    head->add(make<CM>(q.stxt(q.R31), CM::RIGHT), Constraint("P"));
    body->add(head, Constraint("P"));
    auto content = make<CA>(make<LD>(M::GAP4));
    pl_ = make<PB>(this, false, true, 10);
    pl_->setTitle(String("Parent Couples  (Current Person)"));
    content->add(pl_, Constraint("G"));
    auto buttons = make<CA>(make<LE>(M::GAP16));
    buttons->setBorder(String(), AA::EMPTY, 0, M::GAP4, M::GAP12, M::GAP4);
    for (const Ref<CP>& b : {b_select1_, b_select2_, b_select3_, b_up1_, b_down1_}) buttons->add(b, Constraint("P"));
    buttons->add(make<CB>(), Constraint("G"));
    content->add(buttons, Constraint("P"));
    body->add(content, Constraint("G"));
    add(card1, Constraint("1"));
    card_ = make<ParentageCard>(*this, lc_.get(), viewonly);
    add(card_, Constraint("2"));
    lc_->show(String("1"));
}

R3::~R3() {
    if (PL* pl = pl2_.get()) pl->removePersonReceiver(this);
}

Ref<PA> R3::person() const {
    return EditorLines::find(pl2_.get(), perid_, PC::PERSON);
}

void R3::setFile(PL* store) {
    PersonTabs::moveListener(pl2_, store, this);
    card_->setFile(store);
    side_->setFile(store);
    for (auto* b : {b_select1_.get(), b_select2_.get(), b_select3_.get()}) b->setEnabled(false);
    setCurrentPerson(String(""), nullptr);
}

void R3::setCurrentPerson(const String& caption, PA* p) {
    nav1_->setText((caption.isNull() ? String("") : caption) + String(" / Parentage Selection"));
    perid_ = p && p->type == PC::PERSON ? p->iid : 0;
    setText();
    for (auto* b : {b_select1_.get(), b_select2_.get(), b_select3_.get(), b_up1_.get(), b_down1_.get()})
        b->setEnabled(false);
    plsel_ = -1;
    lc_->clearStack();
    lc_->show(String("1"));
}

void R3::setText() {
    PL* pl = pl2_.get();
    if (!pl) return;
    Ref<PA> p = person();
    if (!p)
        pl_->removeAll();
    else
        pl_->setParentageList(pl, p->peekIds(ps::PARENTAGES).get());
    pl_->repaintDirect();
}

bool R3::changePending() const {
    return card_->changePending() || side_->changePending();
}

void R3::uiCalc() {
    AA::uiCalc();
    BJ b(32);
    b.append(u'0', FileSettings::idlen()).append(u' ');
    IntArray d(1);
    d[0] = pl_->getCD()->getInsets().left + pl_->getCD()->getSizeFor(b).width;
    pl_->getCD()->setDividers(d);
}

void R3::moveButtons() {
    int n = pl_->dataSize();
    bool sel = plsel_ >= 0 && plsel_ < n;
    b_up1_->setEnabled(sel && n > 1 && plsel_ > 0);
    b_down1_->setEnabled(sel && n > 1 && plsel_ < n - 1);
}

bool R3::mine(const PJ& e) const {
    return e.getSource() == pl_.get() && e.getType() == PJ::RECORD_SELECTED;
}

void R3::personSelected(const PJ& e) {
    if (!pl2_.get() || !mine(e)) return;
    plsel_ = e.getSelectedIndex();
    if (e.getCommand() == String("MC2")) b_select1_->doClick();
    for (auto* b : {b_select1_.get(), b_select2_.get(), b_select3_.get()}) b->setEnabled(plsel_ >= 0);
    moveButtons();
}

void R3::personChanged(const PJ& e) {
    if (!pl2_.get() || !perid_ || e.getSource() == this) return;
    setText();
}

void R3::personLinked(const PJ& e) {
    if (!pl2_.get() || !perid_ || e.getSource() == this) return;
    Ref<PA> r = pl2_.get()->get(e.getId1());
    if (r && r->iid == perid_) setText();
}

void R3::personUnLinked(const PJ& e) {
    personLinked(e);
}

void R3::move(int step) {
    PL* pl = pl2_.get();
    Ref<PA> p = person();
    int i = pl_->getSelectedIndex();
    int j = i + step;
    if (!pl || !p || plsel_ < 0 || i < 0 || j < 0 || j >= pl_->dataSize()) return;
    int a = pl_->getId(i), b = pl_->getId(j);
    if (pl_->indexStartsWith(a) < 0 || pl_->indexStartsWith(b) < 0) return;
    if (!RecordEdits(*pl, this).swap(*p, RecordEdits::Place::ids(ps::PARENTAGES), a, b)) return;
    pl_->swapEntries(i, j);
    pl_->setSelectedIndex(j);
    plsel_ = pl_->getSelectedIndex();
    moveButtons();
    pl_->repaintDirect();
}

void R3::actionSignalled(Object* source, int action) {
    PL* pl = pl2_.get();
    if (!pl) return;
    switch (action) {
        case IT::SELECT: {
            if (source == b_select1_.get()) {
                if (plsel_ < 0) return;
                card_->openLine(pl_.get(), plsel_, nav1_->getText());
                if (card_->recordId() != 0) lc_->forward(String("2"));
                return;
            }
            Ref<PA> r = EditorLines::find(pl, pl_->getSelectedId(), PC::PARENTAGE);
            if (!r) return;
            side_->show(source == b_select2_.get(), *r, nav1_.get());
            return;
        }
        case IT::MOVEUP:
            move(-1);
            return;
        case IT::MOVEDOWN:
            move(1);
            return;
        default: {
            QP& q = QP::getInstance();
            AA::log(q.stxt(q.R3) + q.stxt(q.g1), static_cast<int64_t>(action));
            return;
        }
    }
}

}  // namespace stirpola
