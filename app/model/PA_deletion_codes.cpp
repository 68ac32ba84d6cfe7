// app/model/PA_deletion_codes.cpp - deletion cascades, one-character value codes, record titles and diagnostics.
#include "app/model/PA_record.h"

#include <cstdio>

#include "app/model/PL_record_store.h"
#include "platform/lang/lang_errors.h"
#include "platform/lang/lang_rules.h"

namespace stirpola {

namespace {

// The size test passes over a record whose user lines end before STAMP.
void stampUser(PL& pl, PA& r) {
    if (r.user && r.user->size() > rec::STAMP) r.user->setNoCopy(rec::STAMP, pl.getStamp());
}

}  // namespace

// Unlinks the owner without deleting anything: a TASK or NOTESRECORD in the list drops the owner's
// id from its back references, is stamped and announced, and stays in the store. Ids of missing
// records or of other types are passed over, yet leave the list with the rest at the end.
void PA::deleteGeneral(PL& pl, PA& owner, BB* ids) {
    if (!ids) return;
    for (int i = ids->size() - 1; i >= 0; i--) {
        if (i >= ids->size()) continue;  // a listener may have shortened the list
        Ref<PA> r = pl.get(ids->get(i));
        if (!r || (r->type != TASK && r->type != NOTESRECORD)) continue;
        if (BB* l = r->refby.ifHeld()) l->removeValue(owner.iid);
        stampUser(pl, *r);
        pl.sendPersonEvent(&pl, PJ::RECORD_UNLINKED, &owner, r.get());
    }
    ids->removeAll();
}

// Deletes depth first: a record's evidence and group lists are worked through before the record
// itself goes, because they are reached through it. The type tests bound the recursion, as
// evidence has no evidence of its own followed and a group no groups.
void PA::deletePrivate(PL& pl, BB* ids) {
    if (!ids) return;
    for (int i = ids->size() - 1; i >= 0; i--) {
        if (i >= ids->size()) continue;
        Ref<PA> r = pl.get(ids->get(i));
        if (!r) continue;
        if (r->type != PRIVATEEVIDENCE) deletePrivate(pl, r->evidid.ifHeld());
        if (r->type != PRIVATEGROUP) {
            int g = groupSlot(r->type);
            // A negative slot means the type keeps no group list. The list is peeked, so a missing
            // one is not made just to be deleted.
            if (g >= 0)
                if (Ref<BB> groups = r->peekIds(g)) deletePrivate(pl, groups.get());
        }
        // The global record outlives the private one and loses just its back reference to it.
        Ref<PA> global = pl.get(r->fwdiid);
        if (global) {
            if (BB* l = global->refby.ifHeld()) l->removeValue(r->iid);
            stampUser(pl, *global);
            pl.sendPersonEvent(&pl, PJ::RECORD_UNLINKED, r.get(), global.get());
        }
        // A private record whose global record is missing is deleted all the same: its owner's
        // list is emptied below, so it would otherwise stay in the file unreachable.
        pl.sendPersonEvent(&pl, PJ::RECORD_DELETED, r.get());
        // Removal follows the event, so a listener can still look the record up by its id.
        pl.removeFastMode(&pl, r->iid);
    }
    ids->removeAll();
}

// Turns a stored code into an index into list: 0-9 give 0 to 9, A-Z 10 to 35, a-y 36 to 60, and z
// the last entry whatever the length. Characters below z outside these ranges give 0.
int8_t PA::setSuffix(const StringArray& list, char16_t c) {
    const int last = list.length() - 1;
    int v;
    if (c >= u'0' && c <= u'9')
        v = c - u'0';
    else if (c >= u'A' && c <= u'Z')
        v = c - u'A' + 10;
    else if (c >= u'a' && c <= u'z')
        v = c - u'a' + 36;
    else if (c > u'z')
        v = last;
    else
        v = 0;
    // Clamps to the list: with 5 entries, C means 12 and becomes 4.
    if (c == u'z' || v > last) v = last;
    return static_cast<int8_t>(v);
}

// The inverse of setSuffix. With 12 entries, index 10 gives A and index 11 gives z, which
// setSuffix reads back as 11.
char16_t PA::getSuffix(const StringArray& list, int8_t b) {
    // Tested first, so the last entry gets z and not its positional character; its code therefore
    // still means the last entry when the list grows.
    if (b >= list.length() - 1) return u'z';
    if (b < 0) return u'0';
    if (b <= 9) return static_cast<char16_t>(u'0' + b);
    if (b <= 35) return static_cast<char16_t>(u'A' + b - 10);
    if (b <= 61) return static_cast<char16_t>(u'a' + b - 36);
    return u'z';
}

// Goes through the object's text, which must parse as a number; null throws NullError.
char16_t PA::getSuffix(const StringArray& list, const vexomir::Object* o) {
    if (!o) throw vexomir::NullError("value is null");
    int v = vexomir::lang::parseInt(o->toString());
    return getSuffix(list, static_cast<int8_t>(v));
}

namespace {
// Titles by type letter, indexed from A: 58 places reach from A to z, so D is at 3 and a at 32.
// Letters without a row stay null.
struct Titles {
    String upper[58], mixed[58], none{""};
    Titles() {
        const char* rows[][3] = {
            {"B", "TASK", "Task"},
            {"C", "NOTES", "Notes"},
            {"D", "PERSON", "Person"},
            {"E", "COUPLE", "Couple"},
            {"F", "PARENTAGE", "Parentage"},
            {"G", "FORENAME", "Forename"},
            {"H", "SURNAME", "Surname"},
            {"I", "TITLE", "Title"},
            {"J", "NATIONALITY", "Nationality"},
            {"K", "RELIGION", "Religion"},
            {"L", "EDUCATION", "Education"},
            {"M", "OCCUPATION", "Occupation"},
            {"N", "PRIVATE ADDRESS", "Private Address"},
            {"O", "PRIVATE EVENT", "Private Event"},
            {"P", "PRIVATE GROUP", "Private Group"},
            {"Q", "PRIVATE EVIDENCE", "Private Evidence"},
            {"S", "GLOBAL ADDRESS", "Global Address"},
            {"T", "GLOBAL EVENT", "Global Event"},
            {"U", "GLOBAL GROUP", "Global Group"},
            {"V", "GLOBAL EVIDENCE", "Global Evidence"},
            {"X", "ARCHIVE", "Archive"},
            {"Y", "COMPUTER FILE", "Computer File"},
            {"a", "MEDICAL NOTES", "Medical Notes"},
        };
        for (auto& r : rows) {
            upper[r[0][0] - 'A'] = String(r[1]);
            mixed[r[0][0] - 'A'] = String(r[2]);
        }
    }
};
// Built on first use and kept for the run, so the references getTitle and getTitleMixed return
// stay valid.
const Titles& titles() {
    static const Titles t;
    return t;
}
// A character outside A to z, or a letter without a title, gives the empty text and not an error.
const String& titleIn(const String* table, char16_t type) {
    int k = static_cast<int>(type) - u'A';
    if (k < 0 || k >= 58 || table[k].isNull()) return titles().none;
    return table[k];
}
}  // namespace

const String& PA::getTitle(char16_t type) { return titleIn(titles().upper, type); }
const String& PA::getTitleMixed(char16_t type) { return titleIn(titles().mixed, type); }

// Codes 0 to 8 map to 2 to 10 and codes 9 to 13 to 22 to 26, so 9 gives 22; other codes fall back
// to 2.
int PA::getEAIndexToRDType(int code) {
    if (code == 0) return 2;
    if (code == 1) return 3;
    if (code >= 2 && code <= 8) return code + 2;
    if (code >= 9 && code <= 13) return code + 13;
    return 2;
}

// The inverse of getEAIndexToRDType: 22 gives 9, and a layout outside both ranges gives 0.
int PA::getRDTypeToEAIndex(int layout) {
    if (layout == 2) return 0;
    if (layout == 3) return 1;
    if (layout >= 4 && layout <= 10) return layout - 2;
    if (layout >= 22 && layout <= 26) return layout - 13;
    return 0;
}

// Collects the lines whose second character is letter. The member currline is the cursor and is
// not reset here, so successive calls share one pass: lines must be sorted by that character and
// letters asked for in ascending order.
Ref<BP> PA::gBP(const BP& lines, char16_t letter, Ref<BP> target) {
    if (!target) target = getObjLines(rec::task::slot::CATEGORIES);
    for (; currline < lines.size(); currline++) {
        const CharArray& l = lines.get(currline);
        if (l.lengthOrZero() < 2) continue;
        // Stops without advancing, so the call for a later letter starts at this line.
        if (l[1] > letter) return target;
        if (l[1] < letter) continue;
        // The two leading characters are dropped; a line with nothing after them is kept as an
        // empty one.
        target->addNoCopy(l.length() == 2 ? zerochar() : l.copyOfRange(2, l.length()));
    }
    return target;
}

String PA::toString1() const {
    auto obj = [](const auto* o) { return o ? o->toString().toUtf8() : std::string("null"); };
    // Prints the low 24 bits of a date object's address, not its value, so the text differs
    // between runs. Reading through held and ifHeld avoids making a missing date.
    auto date = [](const auto& d) {
        return d.held()
                   ? std::string("RB@") + std::to_string(reinterpret_cast<uintptr_t>(d.ifHeld()) & 0xffffff)
                   : std::string("null");
    };
    std::string s = std::string(className()) + " ";
    s += "iid=" + std::to_string(iid) + ", ";
    s += "type=" + String::valueOf(type).toUtf8() + ", ";
    s += "type2=" + std::to_string(type2) + ", ";
    s += "type3=" + std::to_string(type3) + ", ";
    s += "type4=" + std::to_string(type4) + ", ";
    s += "confi=" + std::to_string(confi) + ", ";
    s += "hilite=" + std::to_string(hilite) + ", ";
    s += "sdp=" + date(sdp) + ", ";
    s += "edp=" + date(edp) + ", ";
    s += "fwdiid=" + std::to_string(fwdiid) + ", ";
    s += "user=" + (user ? user->getString().toUtf8() : std::string("null")) + ", ";
    s += "notes=" + obj(notes.ifHeld()) + ", ";
    s += "evidid=" + obj(evidid.ifHeld()) + ", ";
    s += "refby=" + obj(refby.ifHeld()) + ", ";
    char tail[32];
    // snprintf cuts a long class name to what the buffer holds.
    std::snprintf(tail, sizeof tail, "%s@%x", className(), static_cast<unsigned>(hashCode()));
    s += tail;
    return String(s);
}

}  // namespace stirpola
