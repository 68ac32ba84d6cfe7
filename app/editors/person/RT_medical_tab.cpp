// app/editors/person/RT_medical_tab.cpp - RT: the medical card, its loading, Apply (which makes the
// medical record when the person has none), Reset and the record events.
#include "app/editors/person/RT_medical_tab.h"

#include "app/edit/record_edits.h"
#include "app/editors/editor_support.h"
#include "app/editors/person/person_tab_support.h"
#include "app/model/record_slots.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/frame_metrics.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;
using M = FrameMetrics;
namespace ps = rec::person::slot;

namespace {
constexpr int ESC = 27;
}  // namespace

Ref<PA> medicalRecord(PL* store, const PA& person) {
    Ref<PA> mc = EditorLines::find(store, person.peekIntValue(ps::MEDICAL), PC::MEDICAL);
    return mc && mc->refby->index(person.iid) >= 0 ? mc : nullptr;
}

RT::RT(bool viewonly) : viewonly_(viewonly) {
    QP& q = QP::getInstance();
    lc_ = make<LC>(this);
    setLayoutManager(lc_);
    b_apply_ = EditorButtons::make(8, IT::APPLY, 1, false, this);
    b_apply_->setPendingWhenEnabled(true);
    b_apply_->setHiddenBorder(false);
    b_reset_ = EditorButtons::make(9, IT::RESET, 1, false, this);
    b_reset_->setPendingWhenEnabled(true);
    b_reset_->setHiddenBorder(false);

    Ref<CA> body;
    Ref<CA> card = PersonTabs::card(M::GAP6, body, nav_);

    auto title = make<CA>(make<LD>(M::GAP20));
    ce2_ = make<CL>(String("Medical Notes"));
    title->add(ce2_, Constraint("P"));
    title->add(make<CB>(), Constraint("G"));
    title->add(b_apply_, Constraint("P"));
    title->add(b_reset_, Constraint("P"));
    title->add(make<CB>(), Constraint("G"));
    title->add(make<CM>(q.stxt(q.RT), CM::RIGHT), Constraint("P"));
    body->add(title, Constraint("P"));

    auto row = make<CA>(make<LD>(M::GAP3));
    auto left = make<CA>(make<LE>(0));
    pi_ = make<PI>(PI::Layout::Medical, this);
    left->add(pi_, Constraint("P"));
    auto notesRow = make<CA>(make<LD>(0));
    auto label = make<CM>(String("Notes"), CM::LEFT);
    label->setFontStyle(1);
    label->setSizingText(String("Cause of Death  "));
    notesRow->add(label, Constraint("P"));
    ednotes_ = make<ED>(2, this);
    notesRow->add(ednotes_, Constraint("G"));
    left->add(notesRow, Constraint("G"));
    row->add(left, Constraint("G"));
    auto right = make<CA>(make<LE>(M::GAP6));
    list_ = make<ED>(true, String("List of Conditions"), 2, this);
    list_->setAutoReflow(false);
    right->add(list_, Constraint("P"));
    r1_ = make<R1>(lc_.get(), viewonly);
    right->add(r1_, Constraint("G"));
    row->add(right, Constraint("P"));
    body->add(row, Constraint("G"));
    add(card, Constraint("2"));
    lc_->show(String("2"));
    list_->addGenericReceiver(this);
    ednotes_->addGenericReceiver(this);
    pi_->addGenericReceiver(this);
}

RT::~RT() {
    if (PL* pl = pl_.get()) pl->removePersonReceiver(this);
}

Ref<PA> RT::person() const {
    return EditorLines::find(pl_.get(), perid_, PC::PERSON);
}

Ref<PA> RT::medical() const {
    Ref<PA> p = person();
    return p ? medicalRecord(pl_.get(), *p) : nullptr;
}

void RT::setFile(PL* store) {
    PersonTabs::moveListener(pl_, store, this);
    perid_ = 0;
    scratch_ = nullptr;
    r1_->setFile(store);
}

void RT::setText(const String& caption, PA* p) {
    if (!pl_.get()) return;
    nav_->setText((caption.isNull() ? String("") : caption) + String(" / Medical Notes"));
    perid_ = p && p->type == PC::PERSON ? p->iid : 0;
    ce2_->setText(String("Medical Notes For Id ") +
                  (perid_ ? EditorMessages::plain(perid_) : String("?")));
    relayout(ce2_.get(), this);  // a longer id needs a wider title
    setTexta();
    b_apply_->setEnabled(false);
    b_reset_->setEnabled(false);
    lc_->clearStack();
    lc_->show(String("2"));
}

void RT::setTexta() {
    PL* pl = pl_.get();
    Ref<PL> store = WeakRef<PL>(pl).lock();
    Ref<PA> p = person();
    Ref<PA> mc = medical();
    {
        FlagGuard quiet(ignore_);
        String path = nav_->getText();
        if (!p) {
            scratch_ = nullptr;
            ednotes_->setChars(static_cast<BP*>(nullptr));
            ednotes_->setEditable(false);
            list_->setChars(static_cast<BP*>(nullptr));
            list_->setEditable(false);
            pi_->loadInfo(store, nullptr);
            pi_->setEditable(false);
            r1_->setList(path, nullptr, nullptr);
        } else {
            Ref<PA> shown = mc;
            if (!shown) {
                // Shown, not stored: the person's facts appear through its refby.
                if (!scratch_ || scratch_->refby->index(p->iid) < 0) {
                    scratch_ = make<PA>(PC::MEDICAL);
                    scratch_->editRefby().add(p->iid);
                }
                shown = scratch_;
            } else {
                scratch_ = nullptr;
            }
            EditorNotes::load(*ednotes_, shown.get());
            ednotes_->setEditable(!viewonly_);
            pi_->loadInfo(store, shown);
            pi_->setEditable(!viewonly_);
            list_->setChars(shown->peekLines(rec::medical::slot::CONDITIONS).get());
            list_->setEditable(!viewonly_);
            r1_->setList(path, p.get(), mc.get());
        }
    }
    ednotes_->setPending(false);
    pi_->setPending(false);
    list_->setPending(false);
    if (!measured_ && pi_->isBuilt()) {
        // The form's cells exist from its first load on: the card measures itself again once.
        measured_ = true;
        remeasure(*this);
    }
    ce2_->repaintDirect();
    nav_->repaintDirect();
    ednotes_->repaintDirect();
    pi_->repaintFields();
    list_->repaintDirect();
    r1_->repaintFields();
}

void RT::uiCalc() {
    AA::uiCalc();
    registerActionKey(this, ESC, 0, 3);
}

void RT::genericSignalled(Object* source, int code) {
    (void)source;
    if (ignore_ || (code != IR::TEXT_CHANGED && code != IR::INDEX_VALUE_CHANGED)) return;
    b_apply_->setEnabled(true);
    b_reset_->setEnabled(true);
}

void RT::keySignalled(int key, int modifiers, bool pressed) {
    (void)modifiers;
    PersonTabs::escape(*this, *b_reset_, key, pressed);
}

void RT::actionSignalled(Object* source, int action) {
    (void)source;
    PL* pl = pl_.get();
    if (!pl) return;
    AB* ab = getABOrNull();
    if (action == IT::APPLY) {
        WeakRef<AA> focus(ab ? ab->getPreviousFocussedRecord() : nullptr);
        Ref<PA> p = person();
        if (!p) return;
        RecordEdits edits(*pl, this);
        Ref<PA> mc = medical();
        if (!mc) {
            // The first Apply makes the record. A slot naming something else (a stale id) is
            // let go first, so the new record can take it.
            if (p->peekIntValue(ps::MEDICAL) != 0) {
                Ref<PA> stale = pl->get(p->peekIntValue(ps::MEDICAL));
                if (stale) {
                    edits.unlinkSpecial(*p, RecordEdits::Place::holder(ps::MEDICAL), *stale);
                } else {
                    RecordEdits::Hold quiet(edits);
                    edits.unlinkGone(*p, RecordEdits::Place::holder(ps::MEDICAL), p->peekIntValue(ps::MEDICAL));
                }
            }
            RecordEdits::Hold hold(edits);
            mc = edits.create(PC::MEDICAL);
            if (!mc || !edits.link(*p, RecordEdits::Place::holder(ps::MEDICAL), *mc)) return;
            scratch_ = nullptr;
        }
        EditorNotes::save(*ednotes_, *mc);
        ednotes_->repaintDirect();
        pi_->saveInfo(mc);
        Ref<BP> conditions = list_->getCharsBP();
        Ref<BP> kept = mc->getObjLines(rec::medical::slot::CONDITIONS);
        kept->removeAll();
        if (conditions) kept->append(*conditions);
        list_->setPending(false);
        refocus(focus);
        b_apply_->setEnabled(false);
        b_reset_->setEnabled(false);
        edits.change(*mc);
        return;
    }
    if (action == IT::RESET) {
        if (!b_reset_->isEnabled()) return;
        WeakRef<AA> focus(ab ? ab->getPreviousFocussedRecord() : nullptr);
        setTexta();
        refocus(focus);
        b_apply_->setEnabled(false);
        b_reset_->setEnabled(false);
    }
}

bool RT::heard(const PJ& e, Ref<PA>& r) const {
    PL* pl = pl_.get();
    if (!pl || !perid_ || e.getSource() == this) return false;
    r = pl->get(e.getId1());
    return r != nullptr;
}

void RT::personAdded(const PJ& e) {
    Ref<PA> r;
    if (heard(e, r) && r->type == PC::PRIVATEEVIDENCE) setTexta();
}

void RT::personChanged(const PJ& e) {
    Ref<PA> r;
    if (!heard(e, r)) return;
    if ((r->type == PC::PERSON && r->iid == perid_) || r->type == PC::PRIVATEEVIDENCE) setTexta();
}

void RT::personDeleted(const PJ& e) {
    Ref<PA> r;
    if (heard(e, r) && r->type == PC::PRIVATEEVIDENCE) setTexta();
}

void RT::personLinked(const PJ& e) {
    Ref<PA> r;
    if (!heard(e, r)) return;
    PL* pl = pl_.get();
    Ref<PA> b = pl->get(e.getId2());
    if (b && b->type == PC::PRIVATEEVIDENCE && e.getId1() == perid_ && !b_apply_->isEnabled()) setTexta();
}

void RT::personUnLinked(const PJ& e) {
    Ref<PA> r;
    if (!heard(e, r)) return;
    Ref<PA> b = pl_.get()->get(e.getId2());
    if (b && b->type == PC::PRIVATEEVIDENCE) setTexta();
}

}  // namespace stirpola
