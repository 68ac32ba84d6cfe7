// app/editors/person/person_tab_support.cpp - the person tabs' tasks and notes cards, and the cards'
// reload.
#include "app/editors/person/person_tab_support.h"

#include "app/editors/R7_task_panel.h"
#include "app/editors/RM_notes_panel.h"
#include "app/editors/editor_support.h"
#include "app/services/frame_metrics.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;

void PersonSidePanels::setFile(PL* store) {
    pl_ = WeakRef<PL>(store);
    r7_.setFile(store);
    rm_.setFile(store);
}

void PersonSidePanels::show(bool tasks, PA& record, CM* label) {
    PL* pl = pl_.get();
    if (!pl) return;
    if (tasks) {
        r7_.made(&lc_, viewonly_, "R7", pl)->setCurrentPerson(&record, label);
        r7_.show(lc_);
    } else {
        rm_.made(&lc_, viewonly_, "RM", pl)->setCurrentPerson(&record, label);
        rm_.show(lc_);
    }
}

bool PersonSidePanels::changePending() const {
    return r7_.changePending() || rm_.changePending();
}

void PersonTabs::moveListener(WeakRef<PL>& held, PL* store, PK* self) {
    if (PL* old = held.get()) old->removePersonReceiver(self);
    held = WeakRef<PL>(store);
    if (store) store->addPersonReceiver(self);
}

void PersonTabs::escape(AA& tab, CP& reset, int key, bool pressed) {
    if (!pressed || key != 27) return;
    AB* ab = tab.getABOrNull();
    WeakRef<AA> focus(ab ? ab->getCurrentFocussedRecord() : nullptr);
    reset.doClick();
    refocus(focus);
}

Ref<CA> PersonTabs::card(int gap, Ref<CA>& body, Ref<CM>& status, const String& text) {
    using M = FrameMetrics;
    auto card = make<CA>(make<LE>(0));
    body = make<CA>(make<LE>(gap));
    body->setBorder(String(), AA::EMPTY, M::GAP6, M::GAP4, M::GAP6, M::GAP4);
    card->add(body, Constraint("G"));
    status = make<CM>(text);
    status->setFontStyle(1);
    status->setColourStyle(7);
    status->setBorder(AA::STANDARD);
    card->add(status, Constraint("P"));
    return card;
}

void PersonCard::reload() {
    Ref<PA> r = record();
    if (!r) return;
    if (PB* list = browsed(); list && position() >= 0) open(list, position(), path_);
}

}  // namespace stirpola
