// app/editors/links/R5_link_global_address.cpp - R5: the kinds and their texts, Link with the
// exclusive rule and the one-address rule, Unlink, the mark of the linked address.
#include "app/editors/links/R5_link_global_address.h"

#include "app/editors/editor_support.h"

namespace stirpola {

using namespace vexomir;

// The 102 is the number of the message shown when an exclusive address already has a referrer.
R5::R5(LC* lc, bool viewonly) : ForwardLinkDialog(lc, viewonly, "R5", 102) {}

// The kind arrives as a number and is shown in decimal, so 'T' (84) gives the corner text "Panel
// R584".
void R5::setText(const String& path, int kind, const CharArray& line) {
    struct Kind {
        char16_t type;
        const char* caption;
        const char* current;
    };
    static const Kind kinds[] = {
        {u'T', "Link Global Event to a Global Address", "Current Event"},
        {u'L', "Link Education to a Global Address", "Current Record"},
        {u'M', "Link Occupation to a Global Address", "Current Record"},
        {u'N', "Link Private Address to a Global Address", "Current Address"},
        {u'X', "Link Archive to a Global Address", "Current Archive"},
    };
    showPath(path);
    action_ = kind;
    corner()->setText(String("Panel R5") + String::valueOf(static_cast<int32_t>(kind)));
    showCurrentLine(line);
    const Kind* k = nullptr;
    for (const Kind& c : kinds)
        if (c.type == kind) k = &c;
    // The throw comes before rec1type_, the captions and startPair(), so an unknown kind leaves
    // those from the previous opening in place, although path, corner and line have already
    // changed. The caller must therefore pass one of the five letters in the table.
    if (!k) throw ArgumentError("Panel R5 Invalid Format " + std::to_string(kind));
    rec1type_ = k->type;
    caption()->setText(String(k->caption));
    currentList()->setBorderText(String(k->current));
    startPair();
    remeasure(*this);
    currentList()->repaintDirect();
    availableList()->repaintDirect();
}

}  // namespace stirpola
