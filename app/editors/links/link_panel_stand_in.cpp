// app/editors/links/link_panel_stand_in.cpp - the stand-ins of the link panels: a titled box or a
// card with Return, and the calls kept.
#include "app/editors/links/link_panel_stand_in.h"

#include "app/editors/editor_support.h"
#include "app/editors/links/P5_link_special_event.h"
#include "app/editors/links/R6_link_private_global.h"
#include "app/services/frame_metrics.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LA_single_child_layout.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;
using M = FrameMetrics;

// Provides panels and cards that mainly remember how they were called. LinkPanelStandIn keeps the
// path and the two record ids of the last noteList, while R6 and P5 keep what their setText was
// given and show it in their caption; each counts its calls. Both cards get their body from
// buildCard and leave through goBack when Return is pressed.
LinkPanelStandIn::LinkPanelStandIn(const String& title, LC* lc, bool viewonly) : lc_(lc), viewonly_(viewonly) {
    setLayoutManager(make<LA>());
    setBorder(title, AA::STANDARD);
    text_ = make<CM>(String(""), CM::LEFT);
    add(text_, Constraint("G"));
    setPreferredSize(FrameMetrics::DPI * 3, FrameMetrics::DPI);
}

void LinkPanelStandIn::noteList(const String& path, PA* owner, PA* record) {
    // A null path is stored as empty text, the value the field starts with, so a caller of
    // lastPath need not test for null.
    path_ = path.isNull() ? String("") : path;
    // Only ids are kept, so the panel does not hold on to the records; 0 means that none was
    // given.
    ownerid_ = owner ? owner->iid : 0;
    recordid_ = record ? record->iid : 0;
    ++calls_;
    (void)viewonly_;
    text_->setText(record ? String("(not built yet)") : String(""));
    text_->repaintDirect();
}

namespace {

/// The body of a stand-in dialog card: its caption, a Return button and a filler.
Ref<CM> buildCard(AA& card, IT* receiver, const char* caption) {
    // The filler comes last and takes the space left over, which keeps the caption and the button
    // together. The caption is returned because setText replaces its words later.
    card.setLayoutManager(make<LE>(M::GAP6));
    auto text = make<CM>(String(caption), CM::LEFT);
    card.add(text, Constraint("P"));
    card.add(EditorButtons::make(24, IT::RETURN, 1, true, receiver), Constraint("P"));
    card.add(make<CB>(), Constraint("G"));
    return text;
}

void goBack(LC* lc) {
    // Steps back only when the layout is there and has a card on its stack to return to.
    if (lc && lc->stackSize() > 0) lc->backward();
}

}  // namespace

R6::R6(LC* lc, bool viewonly) : lc_(lc) {
    (void)viewonly;
    text_ = buildCard(*this, this, "Link Private and Global Records");
}

void R6::setText(const String& path, int kind, const CharArray& line) {
    (void)line;
    path_ = path;
    kind_ = kind;
    ++calls_;
    text_->setText(path + String(" / Link Pr to Gl"));
}

void R6::actionSignalled(Object*, int action) {
    if (action == IT::RETURN) goBack(lc_.get());
}

P5::P5(LC* lc, bool viewonly) : lc_(lc) {
    (void)viewonly;
    text_ = buildCard(*this, this, "Link Special Event");
}

void P5::setText(const String& title, PA* record, int format, const CharArray& line) {
    (void)line;
    format_ = format;
    recordid_ = record ? record->iid : 0;
    ++calls_;
    text_->setText(title + String(" / Link Special Event"));
}

void P5::actionSignalled(Object*, int action) {
    if (action == IT::RETURN) goBack(lc_.get());
}

}  // namespace stirpola
