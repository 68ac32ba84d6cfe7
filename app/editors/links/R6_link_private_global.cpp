// app/editors/links/R6_link_private_global.cpp - R6: the three pairs and their texts, the available
// list per opening, Link with the exclusive and one-counterpart rules, Unlink, the marks.
#include "app/editors/links/R6_link_private_global.h"

#include "app/editors/editor_support.h"
#include "app/services/frame_services.h"

namespace stirpola {

using namespace vexomir;

// The available list has no title until setText() knows which pair is being linked.
R6::R6(LC* lc, bool viewonly) : ForwardLinkDialog(lc, viewonly, "R6", 112) {
    availableList()->setTitle(String(""));
}

bool& R6::crossReference() const {
    return FrameSettings::options().xrefr6;
}

// The list follows rec2type_, which setText() chooses. Before the first opening it is 0, so the
// default case empties the list and returns true at once.
bool R6::fillAvailable(PB& list, GlobalListFill& f, std::chrono::steady_clock::time_point until) {
    switch (rec2type_) {
        case u'V': return list.fillGlobalEvidList(f, until);
        case u'U': return list.fillGlobalGroupList(f, until);
        case u'T': return list.fillGlobalEventList(f, until);
        default: EditorLines::empty(list); return true;
    }
}

// For 'Q' (81) the corner reads "Panel R681" and the available side becomes 'V', global evidence.
// Path and call count are recorded even when the kind then proves unknown.
void R6::setText(const String& path, int kind, const CharArray& line) {
    struct Kind {
        char16_t type, global;
        const char *caption, *current, *available;
    };
    static const Kind kinds[] = {
        {u'Q', u'V', "Link Private Evidence and Global Evidence", "Current Evidence", "Available Evidence Records"},
        {u'P', u'U', "Link Private Group and Global Group", "Current Group", "Available Group Records"},
        {u'O', u'T', "Link Private Event and Global Event", "Current Private Event", "Available Global Events"},
    };
    path_ = path.isNull() ? String("") : path;
    ++calls_;
    showPath(path);
    action_ = kind;
    corner()->setText(String("Panel R6") + String::valueOf(static_cast<int32_t>(kind)));
    showCurrentLine(line);
    const Kind* k = nullptr;
    for (const Kind& c : kinds)
        if (c.type == kind) k = &c;
    if (!k) throw ArgumentError("Panel R6 Invalid Format " + std::to_string(kind));
    rec1type_ = k->type;
    // This has to be set before startFill(), because fillAvailable() and itemType() both read it;
    // otherwise the list would be filled for the previous pair.
    rec2type_ = k->global;
    caption()->setText(String(k->caption));
    currentList()->setTitle(String(k->current));
    title_ = String(k->available);
    availableList()->setTitle(title_);
    startPair();
    // The fill is started here because fillsOnSetFile() is false: attaching a store alone loads
    // nothing.
    startFill(store());
    clearAvailableSelection();
    remeasure(*this);
}

void R6::returned() {
    // The fill works in runs, so it is stopped before the list is emptied; a later run could
    // otherwise put rows back.
    stopFill();
    title_ = String("");
    availableList()->setTitle(title_);
    EditorLines::empty(*availableList());
    clearAvailableSelection();
}

}  // namespace stirpola
