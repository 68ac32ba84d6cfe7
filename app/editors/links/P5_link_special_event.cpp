// app/editors/links/P5_link_special_event.cpp - P5: the kinds, the record's events, the special-event
// slot chosen and cleared, the mark of the special event.
#include "app/editors/links/P5_link_special_event.h"

#include "app/editors/editor_support.h"
#include "app/model/record_slots.h"
#include "app/services/frame_services.h"

namespace stirpola {

using namespace vexomir;
namespace ps = rec::person::slot;

P5::P5(LC* lc, bool viewonly) : LinkDialog(lc, viewonly, "P5") {
    availableList()->setTitle(String(""));
}

bool& P5::crossReference() const {
    return FrameSettings::options().xrefp5;
}

// format_ picks where the special event's id is stored: formats 1 to 3 each have a slot of their
// own in the person record, and everything else, marriage included, uses the forward id. special,
// linkPair and unlinkPair all go through here, so reading and writing can't disagree about the
// place.
RecordEdits::Place P5::place() const {
    switch (format_) {
        case 1: return RecordEdits::Place::holder(ps::BIRTH_EVENT);
        case 2: return RecordEdits::Place::holder(ps::DEATH_EVENT);
        case 3: return RecordEdits::Place::holder(ps::BURIAL_EVENT);
        default: return RecordEdits::Place::forward();
    }
}

// Gives 0 when the record has no special event of this kind; the callers test for that value.
int P5::special(const PA& r) const {
    RecordEdits::Place p = place();
    return p.kind == RecordEdits::Place::FORWARD ? r.fwdiid : r.peekIntValue(p.slot);
}

void P5::setText(const String& title, PA* record, int format, const CharArray& line) {
    ++calls_;
    recordid_ = record ? record->iid : 0;
    action_ = record ? record->type : 0;
    showPath(title);
    format_ = format;
    corner()->setText(String("Panel P5") + String::valueOf(static_cast<int32_t>(format)));
    showCurrentLine(line);
    PB* avail = availableList();
    // Emptied before the type is checked, so neither a missing record nor the ArgumentError below
    // leaves the previous record's events on show.
    EditorLines::empty(*avail);
    // The range test also guards captions[format], which has entries for 0 to 3 only.
    if (record && record->type == PC::PERSON && format >= 1 && format <= 3) {
        static const char* const captions[] = {"", "Link Birth Special Event", "Link Death Special Event",
                                               "Link Burial Special Event"};
        caption()->setText(String(captions[format]));
        currentList()->setTitle(String("Current Person"));
        avail->setTitle(String("Current Person Events"));
        avail->setEventList(store(), record->peekIds(ps::PRIVATE_EVENTS).get());
    } else if (record && record->type == PC::COUPLE && format == 0) {
        caption()->setText(String("Link Couple Marriage Special Event"));
        currentList()->setTitle(String("Current Couple"));
        avail->setTitle(String("Current Couple Events"));
        avail->setEventList(store(), record->peekIds(rec::couple::slot::PRIVATE_EVENTS).get());
    } else if (record) {
        // A format that does not fit the record's type counts as the wrong type.
        throw ArgumentError("Panel P5 Invalid Type " + std::to_string(static_cast<int>(record->type)));
    }
    startPair();
    remeasure(*this);
}

int P5::verdict(const PA& r, const PA& e) const {
    return special(r) == e.iid ? 2 : 1;
}

bool P5::linkPair(PA& r, PA& e) {
    // Any existing special event blocks the link, even when it is the selected one. The user has
    // to unlink it first, so a choice is not silently replaced.
    if (special(r) != 0) {
        EditorMessages::info(*this, 152, {EditorMessages::plain(r.iid)});
        return false;
    }
    RecordEdits edits(*store(), this);
    return edits.choose(r, place(), e);
}

bool P5::unlinkPair(PA& r, PA& e) {
    int s = special(r);
    // Only persons get message 153. A couple with no marriage event falls through to the id
    // comparison: with s at 0 and event 40 selected, 0 differs from 40 and the method returns
    // false without a message.
    if (s == 0 && format_ != 0) {
        EditorMessages::info(*this, 153, {EditorMessages::plain(r.iid)});
        return false;
    }
    // Only the special event itself is unlinked: another selected event changes nothing.
    if (s != e.iid) return false;
    RecordEdits edits(*store(), this);
    return edits.unchoose(r, place(), e);
}

void P5::markAvailable(const PA& r) {
    // An id of 0 means there is no special event, so no line is marked.
    if (int s = special(r); s > 0) availableList()->setIndex1WordAtEquals(0, s);
}

void P5::returned() {
    availableList()->setTitle(String(""));
    EditorLines::empty(*availableList());
    clearAvailableSelection();
}

}  // namespace stirpola
