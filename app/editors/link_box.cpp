// app/editors/link_box.cpp - LinkBox: the layout and the states of a private record's link
// box.
#include "app/editors/link_box.h"

#include "app/editors/editor_support.h"
#include "app/services/frame_metrics.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/text/CM_display_field.h"
#include "toolkit/util/BJ_char_buffer.h"

namespace stirpola {

using namespace vexomir;

// Lays out a row of an id field and two buttons, and switches it between the linked and the
// unlinked state. The editor makes the parts with idField and button, hands them to build, and
// passes the same objects to show whenever the linked id changes, since nothing is kept here
// between calls. Texts and action values are set together, so the action a button sends agrees
// with its caption.
Ref<CG> LinkBox::idField() {
    auto id = make<CG>(12);
    id->setEditable(false);
    return id;
}

Ref<CP> LinkBox::button(const char* caption, int action, char16_t mnemonic, const char* sizing, IT* receiver) {
    auto b = make<CP>(String(caption), action, mnemonic, true);
    b->setSizingText(String(sizing));
    b->addActionReceiver(receiver);
    return b;
}

Ref<CA> LinkBox::build(const String& title, const Ref<CG>& id, const Ref<CP>& more, const Ref<CP>& link) {
    auto box = make<CA>(make<LD>(FrameMetrics::GAP12));
    box->setBorder(title, AA::STANDARD);
    box->add(make<CB>(), Constraint("G"));
    box->add(make<CM>(String(" Id:"), CM::LEFT), Constraint("P"));
    box->add(id, Constraint("P"));
    box->add(make<CB>(), Constraint("G"));
    box->add(more, Constraint("P"));
    box->add(link, Constraint("P"));
    box->add(make<CB>(), Constraint("G"));
    return box;
}

// Only gid 0 counts as unlinked: the field is emptied and the buttons send IT::ADD and IT::LINK.
void LinkBox::show(CG& id, CP& more, CP& link, int gid, const Captions& c) {
    bool linked = gid != 0;
    id.setText(linked ? EditorMessages::plain(gid) : String(""));
    more.setText(String(linked ? c.view : c.add), linked ? c.viewKey : c.addKey);
    more.setActionValue(linked ? IT::VIEW : IT::ADD);
    link.setText(String(linked ? c.unlink : c.link), linked ? c.unlinkKey : c.linkKey);
    link.setActionValue(linked ? IT::UNLINK : IT::LINK);
    for (AA* k : {static_cast<AA*>(&id), static_cast<AA*>(&more), static_cast<AA*>(&link)}) k->repaintDirect();
}

// Measures a sample line id plus a blank, not the field's own text, so the size stays the same
// whichever record is shown.
void LinkBox::sizeId(CG& id) {
    BJ sample(16);
    EditorLines::id(sample, 0);
    sample.append(" ");
    Dimension d = id.getSizeFor(sample);
    id.setPreferredSize(d.width, d.height);
}

}  // namespace stirpola
