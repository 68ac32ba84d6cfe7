// app/editors/person/RT_medical_tab.cpp - RT: the medical card, its loading, Apply (which makes the
// medical record when the person has none), Reset and the record events.
#include "app/editors/person/RT_medical_tab.h"

#include "app/edit/record_edits.h"
#include "app/editors/editor_support.h"
#include "app/editors/fitting_row.h"
#include "app/editors/person/person_tab_support.h"
#include "app/model/record_slots.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/frame_metrics.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;
using M = FrameMetrics;
namespace ps = rec::person::slot;

Ref<PA> medicalRecord(PL* store, const PA& person) {
    Ref<PA> mc = EditorLines::find(store, person.peekIntValue(ps::MEDICAL), PC::MEDICAL);
    return mc && mc->refby->index(person.iid) >= 0 ? mc : nullptr;
}

RT::RT(bool viewonly) : PersonEditTab(viewonly, "2") {
    QP& q = QP::getInstance();
    Ref<CA> body = firstCard(M::GAP6);
    ce2_ = make<CL>(String("Medical Notes"));
    body->add(PersonTabs::titleRow(ce2_, {{state_.apply(), state_.reset()}}, q.stxt(q.RT)), Constraint("P"));

    auto fit = make<FittingRow>(M::GAP3);
    auto row = make<CA>(fit);
    auto left = make<CA>(make<LE>(0));
    pi_ = make<PI>(PI::Layout::Medical, this);
    left->add(pi_, Constraint("P"));
    left->add(PersonTabs::notesRow(String("Notes"), String("Cause of Death  "), ednotes_, this),
              Constraint("G"));
    row->add(left, Constraint("G"));
    auto right = make<CA>(make<LE>(M::GAP6));
    list_ = make<ED>(true, String("List of Conditions"), 2, this);
    list_->getCI()->setSizingLines(10);
    right->add(list_, Constraint("P"));
    r1_ = make<R1>(lc_.get(), viewonly);
    right->add(r1_, Constraint("G"));
    row->add(right, Constraint("P"));
    // The form's width is far more than a window has at any font step: it takes what the
    // conditions and the evidence buttons leave, and at least what shows a person's dates whole
    // in their cells (each half of the value columns), the side column giving way for that.
    fit->besideYielding(
        row.get(), left.get(),
        [pi = pi_.get()] {
            CG* cg = pi->entry(PI::cg1);
            if (!cg) return 0;
            Insets in = pi->getInsets();
            // The widest month and day, and a blank's room so the last digit stays off the border.
            return in.left + in.right + pi->labelWidth() + 2 * cg->getSizeFor(String("d. 28th May 1888 ")).width;
        },
        right.get(),
        [right = right.get(), list = list_.get(), r1 = r1_.get()] {
            Insets lin = list->getInsets();
            return FittingRow::sideWidth(*right, list->getBorderTextWidth() + lin.left + lin.right, *r1);
        });
    body->add(row, Constraint("G"));
    list_->addGenericReceiver(this);
    ednotes_->addGenericReceiver(this);
    pi_->addGenericReceiver(this);
}

Ref<PA> RT::medical() const {
    Ref<PA> p = person();
    return p ? medicalRecord(pl_.get(), *p) : nullptr;
}

void RT::setFile(PL* store) {
    PersonTab::setFile(store);
    scratch_ = nullptr;
    r1_->setFile(store);
}

void RT::setCurrentPerson(const String& caption, PA* p) {
    if (!pl_.get()) return;
    holdPerson(caption, String("Medical Notes"), p);
    ce2_->setText(String("Medical Notes For Id ") +
                  (perid_ ? EditorMessages::plain(perid_) : String("?")));
    relayout(ce2_.get(), this);  // a longer id needs a wider title
    setTexta();
    state_.setClean();
    showFirstCard();
}

void RT::setTexta() {
    PL* pl = pl_.get();
    Ref<PL> store = WeakRef<PL>(pl).lock();
    Ref<PA> p = person();
    Ref<PA> mc = medical();
    {
        FlagGuard quiet(state_.ignoreFlag());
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
            EditorNotes::show(*list_, shown->peekLines(rec::medical::slot::CONDITIONS).get());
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
    r1_->repaintDirect();
}

void RT::actionSignalled(Object* source, int action) {
    (void)source;
    PL* pl = pl_.get();
    if (!pl) return;
    if (action == IT::APPLY) {
        WeakRef<AA> focus = EditState::focusBefore(*this);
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
        EditorNotes::saveLines(*list_, [&]() -> BP& { return *mc->getObjLines(rec::medical::slot::CONDITIONS); });
        list_->setPending(false);
        list_->repaintDirect();
        state_.settle(&focus);
        edits.change(*mc);
        return;
    }
    if (action == IT::RESET) state_.resetWith(*this, [this] { setTexta(); });
}

bool RT::heard(const PJ& e, Ref<PA>& r) const {
    PL* pl = pl_.get();
    if (!pl || !perid_ || e.getSource() == this) return false;
    r = pl->get(e.getId1());
    return r != nullptr;
}

bool RT::touchesSpecialEvents(const PJ& e) const {
    // The dates and the age at death come from the person's birth and death events.
    PL* pl = pl_.get();
    Ref<PA> p = person();
    return pl && p && PersonTabs::touchesSpecialEvents(*pl, *p, e);
}

void RT::personAdded(const PJ& e) {
    Ref<PA> r;
    if (heard(e, r) && r->type == PC::PRIVATEEVIDENCE) setTexta();
}

void RT::personChanged(const PJ& e) {
    Ref<PA> r;
    if (!heard(e, r)) return;
    if ((r->type == PC::PERSON && r->iid == perid_) || r->type == PC::PRIVATEEVIDENCE || touchesSpecialEvents(e))
        setTexta();
}

void RT::personDeleted(const PJ& e) {
    Ref<PA> r;
    if (heard(e, r) && r->type == PC::PRIVATEEVIDENCE) setTexta();
}

void RT::personLinked(const PJ& e) {
    Ref<PA> r;
    if (!heard(e, r)) return;
    if (touchesSpecialEvents(e)) {
        setTexta();
        return;
    }
    PL* pl = pl_.get();
    Ref<PA> b = pl->get(e.getId2());
    if (b && b->type == PC::PRIVATEEVIDENCE && e.getId1() == perid_ && !state_.pending()) setTexta();
}

void RT::personUnLinked(const PJ& e) {
    Ref<PA> r;
    if (!heard(e, r)) return;
    if (touchesSpecialEvents(e)) {
        setTexta();
        return;
    }
    Ref<PA> b = pl_.get()->get(e.getId2());
    if (b && b->type == PC::PRIVATEEVIDENCE) setTexta();
}

}  // namespace stirpola
