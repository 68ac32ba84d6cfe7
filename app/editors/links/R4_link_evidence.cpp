// app/editors/links/R4_link_evidence.cpp - R4: the kinds and their texts, the linked test through the
// private evidence records, Link with the exclusive rule, Unlink after confirmation, the marks.
#include "app/editors/links/R4_link_evidence.h"

#include "app/editors/editor_support.h"
#include "app/services/frame_services.h"
#include "app/ui/PM_message_dialog.h"

namespace stirpola {

using namespace vexomir;

namespace {
// One row per kind of current record: its type letter, the dialog's caption and the title of the
// current list.
struct Kind {
    char16_t type;
    const char* caption;
    const char* current;
};
// A letter missing from this table makes setText() throw, so a new kind of record needs a row here
// before it can open the dialog. Letters are case-sensitive, as the 'a' row shows.
const Kind kinds[] = {
    {u'C', "Link Notes Record and Global Evidence", "Current Notes Record"},
    {u'D', "Link Person Summary and Global Evidence", "Current Person"},
    {u'E', "Link Couple and Global Evidence", "Current Couple"},
    {u'F', "Link Parentage and Global Evidence", "Current Record"},
    {u'H', "Link Surname and Global Evidence", "Current Surname"},
    {u'G', "Link Forename and Global Evidence", "Current Forename"},
    {u'I', "Link Title and Global Evidence", "Current Title"},
    {u'J', "Link Nationality and Global Evidence", "Current Nationality"},
    {u'K', "Link Religion and Global Evidence", "Current Religion"},
    {u'L', "Link Education and Global Evidence", "Current Education"},
    {u'M', "Link Occupation and Global Evidence", "Current Occupation"},
    {u'O', "Link Private Event and Global Evidence", "Current Event"},
    {u'N', "Link Private Address and Global Evidence", "Current Address"},
    {u'P', "Link Private Group and Global Evidence", "Current Group"},
    {u'T', "Global Event and Global Evidence", "Current Event"},
    {u'S', "Global Address and Global Evidence", "Current Address"},
    {u'U', "Link Global Group and Global Evidence", "Current Group"},
    {u'a', "Link Medical Notes and Global Evidence", "Current Medical Notes"},
};
}  // namespace

// For kind 'D' the corner reads "Panel R4D". The kind is looked up only after path, corner and
// line have been set, so on a failure those are already new while caption, list title and pair are
// still the old ones.
void R4::setText(const String& path, char16_t kind, const CharArray& line) {
    showPath(path);
    action_ = kind;
    corner()->setText(String("Panel R4") + String::valueOf(kind));
    showCurrentLine(line);
    const Kind* k = nullptr;
    for (const Kind& c : kinds)
        if (c.type == kind) k = &c;
    if (!k) throw ArgumentError("Panel R4 Invalid Format " + String::valueOf(kind).toUtf8());
    caption()->setText(String(k->caption));
    currentList()->setTitle(String(k->current));
    startPair();
    remeasure(*this);
    currentList()->repaintDirect();
    availableList()->repaintDirect();
}

// Returns a reference into the shared frame options, so a write through it changes the setting
// itself and not a copy.
bool& R4::crossReference() const {
    return FrameSettings::options().xrefr4;
}

String R4::availableTitle() const {
    return String("Available Evidence Records");
}

String R4::logText() const {
    return String("Panel R4  unrecognised Action Value:");
}

// Returns 2 for a linked pair and 1 otherwise. The link runs through a private evidence record: if
// v's refby holds 71 and the refby of 71 starts with 12, then v is linked to record 12. Only that
// first entry counts, and an empty refby gives 1.
int R4::verdict(const PA& c, const PA& v) const {
    PL* pl = store();
    const BB& refs = *v.refby;
    for (int i = 0; pl && i < refs.size(); i++) {
        Ref<PA> q = pl->get(refs.get(i));
        if (q && q->refby->size() > 0 && q->refby->get(0) == c.iid && pl->get(c.iid)) return 2;
    }
    return 1;
}

// A closed evidence record is refused with a message naming both ids, before any edit begins.
bool R4::linkPair(PA& c, PA& v) {
    if (RecordEdits::closed(v)) {
        EditorMessages::info(*this, 112, {EditorMessages::plain(c.iid), EditorMessages::plain(v.iid)});
        return false;
    }
    RecordEdits edits(*store(), this);
    return edits.assignEvidence(c, v) != nullptr;
}

bool R4::unlinkPair(PA& c, PA& v) {
    // The ids are taken before the box opens, because records can be deleted while it waits; c and
    // v are not touched after it.
    int cid = c.iid, vid = v.iid;
    Ref<PA> q = RecordEdits(*store(), this).findAssignment(c, v);
    if (!q) return false;
    // The box names the assignment that goes; an answer other than Yes (a box closed without
    // one included) keeps it, as the private record's own information would go with it.
    if (EditorMessages::confirm(*this, 108, {EditorMessages::plain(q->iid)}) != PM::YES) return false;
    // Store and records are fetched again after the answer, and if one of them is gone nothing is
    // changed.
    PL* pl = store();
    Ref<PA> c2 = pl ? pl->get(cid) : nullptr;
    Ref<PA> v2 = pl ? pl->get(vid) : nullptr;
    if (!c2 || !v2) return false;
    RecordEdits edits(*pl, this);
    return edits.withdrawEvidence(*c2, *v2);
}

// Goes from the record's evidid through each private evidence record to its fwdiid: evidid 71 with
// fwdiid 40 marks the row whose first word is 40. Private records without a global counterpart are
// skipped.
void R4::markAvailable(const PA& c) {
    PL* pl = store();
    const BB& ids = *c.evidid;
    for (int i = 0; pl && i < ids.size(); i++)
        if (Ref<PA> q = pl->get(ids.get(i)); q && q->fwdiid > 0) availableList()->setIndex1WordAtEquals(0, q->fwdiid);
}

// The reverse way: from the global record's refby through each private evidence record to the
// first entry of its refby. Private records without a referrer, and referrers no longer in the
// store, mark nothing.
void R4::markCurrent(const PA& v) {
    PL* pl = store();
    const BB& ids = *v.refby;
    for (int i = 0; pl && i < ids.size(); i++) {
        Ref<PA> q = pl->get(ids.get(i));
        if (!q || q->refby->size() == 0) continue;
        if (pl->get(q->refby->get(0))) currentList()->setIndex1WordAtEquals(0, q->refby->get(0));
    }
}

}  // namespace stirpola
