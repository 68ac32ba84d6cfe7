// app/gedcom/RW_event_place_readers.cpp - the GEDCOM record reader's EVEN, PLAC, _PLAC and _PLAC_DEFN records, and map coordinates.
#include "app/gedcom/gedcom_load.h"
#include "app/gedcom/RW_line_tests.h"
#include "app/model/shared_texts.h"

#include <cmath>
#include <functional>
#include <string>

#include "toolkit/util/BW_grid_converter.h"

namespace stirpola {

using namespace vexomir;
using namespace gedtext;
namespace SU = rec::globaladdress::user;

// The place record reader's working address lines; no other reader reaches them.
struct GedcomLoad::PlaceLists {
    // Reused from one PLAC record to the next. readGEDPLAC0 empties it before it reads a line, so
    // address lines left by an earlier record cannot reach a place of this one.
    BP recad{7, 5};
};

// PlaceLists is a complete type just in this source file, so the delete has to stand here:
// elsewhere the compiler would not know the destructor that releases the lists.
void GedcomLoad::StateDrop::operator()(PlaceLists* p) const {
    delete p;
}

// Made at the first call and kept in placeLists_, so a load without such place records never
// allocates it. The returned reference stays good for later calls, which give the same object.
GedcomLoad::PlaceLists& GedcomLoad::placeLists() {
    if (!placeLists_) placeLists_.reset(new PlaceLists());
    return *placeLists_;
}

namespace {

using rwline::hasValue;

// Start of the text after the first `words` blank-delimited words of a line (its length when none).
int afterWords(const CharArray& l, int words) {
    // Characters up to and including the blank count as separators, so tabs and runs of blanks are
    // skipped too. For "0 @E1@ EVEN Birth" and three words the result is 12, the B of Birth; for
    // "0 EVEN Birth" the caller asks for two words and gets 7. "0 @E1@ EVEN" gives 11, its length,
    // which callers read as no value.
    int n = l.length(), i = 0;
    for (int w = 0; w < words; ++w) {
        while (i < n && l[i] <= u' ') ++i;
        while (i < n && l[i] > u' ') ++i;
    }
    while (i < n && l[i] <= u' ') ++i;
    return i;
}

}  // namespace

// Reads the lines under a QUAY line, whose own level is one less than `level`. Each SOUR line
// becomes evidence of `target` with the QUAY line's confidence; other tags are reported into the
// notes of `reportRec`. `last`, where given, receives the evidence of the last SOUR line that made
// one and is left untouched when none did.
void GedcomLoad::quaySources(BP& lines, int level, PA& target, const CharArray& quay, const char* msg, PA& reportRec,
                     Ref<PA>* last) {
    // The tag path of the QUAY line, taken from its report message ("UNRECOGNISED EVEN.QUAY TAG: ").
    std::string path(msg);
    // "UNRECOGNISED EVEN.QUAY TAG: " loses its first 13 characters and then the 6 of " TAG: ",
    // which leaves "EVEN.QUAY". A message without that beginning or ending keeps the part that
    // does not match, so new callers should keep to this wording.
    if (path.rfind("UNRECOGNISED ", 0) == 0) path = path.substr(13);
    if (path.size() > 6 && path.compare(path.size() - 6, 6, " TAG: ") == 0) path.resize(path.size() - 6);
    // Taken before the loop, because nextTagLine moves the cursor on and aftertagpos then belongs
    // to the line below, no longer to the QUAY line.
    int8_t q = quayCode(quay, cur.aftertagpos, path.c_str());
    CharArray sl;
    LineTag t;
    while (cur.nextTagLine(lines, level, sl, t)) {
        if (t.is(tc("SOUR"))) {
            Ref<PA> pe = readSOURStruc(sl, lines, &target);
            if (pe) {
                pe->gconfi = q;
                if (last) *last = pe;
            }
        } else {
            recordReport(msg, t.text, reportRec, sl, &reportRec.editNotes());
        }
    }
}

// Ties a media file to its holder through two records: the holder lists a private evidence, which
// points to a global evidence, which lists the file. Each link is entered in both directions, and
// a change to one side needs the matching change to the other. Evidence from a QUAY citation is
// passed in `pe` and reused; with a null `pe` the pair is made here. False means that a record
// could not be made.
bool GedcomLoad::mediaEvidence(PA& holder, PA& file, Ref<PA> pe, bool listed) {
    if (!pe) {
        pe = create(PRIVATEEVIDENCE);
        Ref<PA> ge = pe ? create(GLOBALEVIDENCE) : nullptr;
        if (!pe || !ge) return false;
        holder.editEvidid().add(pe->iid);
        pe->editRefby().add(holder.iid);
        pe->fwdiid = ge->iid;
        ge->editRefby().add(pe->iid);
        linked(holder, *pe);
        linked(*pe, *ge);
    }
    // Fetched again by id so that a pair made above and evidence handed in take the same path.
    // Evidence that points to no global evidence gets no file, and the result is still true.
    Ref<PA> ge = store()->get(pe->fwdiid);
    if (ge && ge->type == GLOBALEVIDENCE) {
        ge->editIds(rec::globalevidence::slot::FILES).add(file.iid);
        file.editRefby().add(ge->iid);
        // Event media ask for the entry in the end-of-load list, place media do not.
        if (listed) {
            endOfLoad_.appendSource(ge->iid);
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// EVEN: the record's value is the event type; each level-1 tag has a reader of its own below.

namespace {

using Tag = GedcomLineCursor::LineTag;
using rwline::tc;

/// The lines of one EVEN record and the record they fill.
struct EvenRecord {
    GedcomLoad& rw;
    BP& lines;
    PA& ev;
    CharArray key;  // the event type, upper-cased
    bool keyIs(const char* s) const { return gedtext::equals2(key, String(s)); }
};

// `from` is where the value starts in `text`: callers pass 0 for a value already copied out of its
// line, or the cursor's aftertagpos for a whole line.
void evenNote(EvenRecord& r, const char* label, const CharArray& text, int from) {
    r.rw.line().bz.reset();
    r.rw.line().bz.append(label).append(text, from);
    r.ev.editNotes().addNoCopy(SharedTexts::of(r.rw.bzText()));
}

/// The level-2 lines under a tag that have only QUAY citations and are otherwise reported.
void evenQuayOnly(EvenRecord& r, const char* quayReport, const char* report, Ref<PA>* evidence) {
    CharArray sl;
    Tag t2;
    while (r.rw.line().cur.nextTagLine(r.lines, 2, sl, t2)) {
        if (t2.is(tc("QUAY")))
            r.rw.quaySources(r.lines, 3, r.ev, sl, quayReport, r.ev, evidence);
        else
            r.rw.recordReport(report, t2.text, r.ev, sl, &r.ev.editNotes());
    }
}

void evenDate(EvenRecord& r, const CharArray& line, bool dated) {
    GedcomLoad& rw = r.rw;
    // The DATE line is converted before its sublines are read, since aftertagpos refers to the
    // line the cursor read last.
    rw.dates().convertDate(line, rw.line().cur.aftertagpos, &r.ev, 1);
    CharArray sl;
    Tag t2;
    while (rw.line().cur.nextTagLine(r.lines, 2, sl, t2)) {
        const uint64_t t = t2.code;
        if (t == tc("QUAY")) {
            rw.quaySources(r.lines, 3, r.ev, sl, "UNRECOGNISED EVEN.DATE.QUAY TAG: ", r.ev, nullptr);
        } else if (t == tc("DATP")) {
            evenNote(r, "DATP: ", rw.copyField(sl, rw.line().cur.aftertagpos), 0);
        } else if (t == tc("DATD") || t == tc("DATM") || t == tc("DATY") || t == tc("DATS")) {
            // date display forms of another program: not kept
        } else if (t == tc("DATF")) {
            // DATF is a fallback: `dated` tells whether the DATE line had a value of its own, and
            // if it had, DATF must not replace the date already converted.
            if (!dated) rw.dates().convertDate(sl, rw.line().cur.aftertagpos, &r.ev, 1);
        } else {
            rw.recordReport("UNRECOGNISED EVEN.DATE TAG: ", t2.text, r.ev, sl, &r.ev.editNotes());
        }
    }
}

/// Which of a person's event slots a role links (0..2 birth, death, burial), -1 for a link
/// without a slot, -2 for none; the roles that link nothing are noted.
int evenRoleSlot(EvenRecord& r, const CharArray& role, const std::function<void(const char*, bool)>& note) {
    // The key is the upper-cased event type, the role comes trimmed and in capitals. For a birth
    // just the child is linked; mother and father leave a note for the event, and any other role
    // leaves neither link nor note.
    if (r.keyIs("BIRT")) {
        if (gedtext::equals2(role, "CHIL")) return 0;
        if (gedtext::equals2(role, "MOTH"))
            note("ROLE.MOTH: ", false);
        else if (gedtext::equals2(role, "FATH"))
            note("ROLE.FATH: ", false);
        return -2;
    }
    // Any role of a marriage becomes a note that includes the role word, so nothing is told apart
    // here.
    if (r.keyIs("MARR")) {
        note("EVEN.MARR: ", true);
        return -2;
    }
    if (r.keyIs("DEAT")) return gedtext::equals2(role, "DEAD") ? 1 : -2;
    if (r.keyIs("BURI")) return gedtext::equals2(role, "INTE") ? 2 : -2;
    // Any other event type links its person whatever the role, but without a slot of the person's
    // own.
    return -1;
}

/// ROLE: a person's part in the event. False when the record cannot go on (no room for a record).
bool evenRole(EvenRecord& r, const CharArray& line, const Tag& t) {
    GedcomLoad& rw = r.rw;
    PA& ev = r.ev;
    // Copied while the cursor still stands on the ROLE line; the note below needs the value after
    // other calls have used the cursor.
    CharArray value = rw.copyField(line, rw.line().cur.aftertagpos);
    rw.line().cur.getId3(line, rw.line().tagt);
    // tagt is a counted buffer with its length in element 0, so 0 there means that the line has no
    // pointer.
    if (rw.line().tagt[0] == 0) {
        // A role without a person: reported and kept, and the rest of the record still read.
        rw.recordReport("MISSING PERSON IN EVEN TAG: ", t.text, ev, line, &ev.editNotes());
        return true;
    }
    CharArray role = rw.line().cur.tagparm.isNull() ? CharArray(0) : rw.line().cur.tagparm.clone();
    // Trailing blanks are cut and the word put in capitals, because evenRoleSlot compares whole
    // words: "Chil " has to become "CHIL" to be taken as the child.
    int e = role.length();
    while (e > 0 && role[e - 1] <= u' ') --e;
    role = role.copyOfRange(0, e);
    gedtext::upperInPlace(role);
    // Found or made before the role is judged, since the notes name the person's iid even for a
    // role that links nothing.
    Ref<PA> person = rw.findOrCreate(rw.line().tagt, PC::PERSON, r.lines);
    if (!person) return false;
    // With the role, a bride with iid 12 gives "EVEN.MARR: ", the line's value and then "BRID 12";
    // without it, a mother gives "ROLE.MOTH: ", the value and then " for id 12".
    auto note = [&](const char* label, bool withRole) {
        rw.line().bz.reset();
        rw.line().bz.append(label).append(value);
        if (withRole)
            rw.line().bz.blank().append(role).blank();
        else
            rw.line().bz.append(" for id ");
        rw.line().bz.append(person->iid);
        ev.editNotes().addNoCopy(rw.line().bz.getChars());
    };
    int slot = evenRoleSlot(r, role, note);
    // Slots -1 to 2 get a private event between person and global event, with a back reference
    // entered at each step. The person lists it among its private events, and for 0 to 2 it is
    // also set as the birth, death or burial event. -2 makes no record, but the sublines below are
    // still read.
    if (slot > -2) {
        Ref<PA> pev = rw.create(PC::PRIVATEEVENT);
        if (!pev) return false;
        pev->fwdiid = ev.iid;
        ev.editRefby().add(pev->iid);
        pev->editRefby().add(person->iid);
        person->editIds(rec::person::slot::PRIVATE_EVENTS).add(pev->iid);
        if (slot >= 0) person->setObjInt(slot, pev->iid);
    }
    CharArray sl;
    Tag t2;
    while (rw.line().cur.nextTagLine(r.lines, 2, sl, t2)) {
        if (t2.is(tc("PRIN")) || t2.is(tc("PRIM"))) {
            rw.line().bz.reset();
            rw.line().bz.appendView(t2.text)
                .append(": ")
                .append(rw.copyField(sl, rw.line().cur.aftertagpos))
                .append(" for id ")
                .append(person->iid);
            ev.editNotes().addNoCopy(rw.line().bz.getChars());
        } else if (t2.is(tc("QUAY"))) {
            rw.quaySources(r.lines, 3, ev, sl, "UNRECOGNISED EVEN.ROLE.QUAY TAG: ", ev, nullptr);
        } else {
            rw.recordReport("UNRECOGNISED EVEN.ROLE TAG: ", t2.text, ev, sl, &ev.editNotes());
        }
    }
    return true;
}

/// PLAC: the place record the event happened at (a place given as text only is kept as a note
/// rather than dropped). False when the record cannot go on.
bool evenPlace(EvenRecord& r, const CharArray& line) {
    GedcomLoad& rw = r.rw;
    rw.line().cur.getId3(line, rw.line().tagt);
    // Without a pointer there is no record to link, and the line is kept as a note; with one, the
    // event points to the place and the place refers back to the event.
    if (rw.line().tagt[0] == 0) {
        rw.noteValue(r.ev, "EVEN.PLAC: ", line);
        return true;
    }
    Ref<PA> place = rw.findOrCreate(rw.line().tagt, PC::GLOBALADDRESS, r.lines);
    if (!place) return false;
    r.ev.fwdiid = place->iid;
    place->editRefby().add(r.ev.iid);
    return true;
}

/// MMED: a media record of the event, with its QUAY citations. False when the record cannot go on.
bool evenMedia(EvenRecord& r, const CharArray& line, const Tag& t) {
    GedcomLoad& rw = r.rw;
    rw.line().cur.getId3(line, rw.line().tagt);
    if (rw.line().tagt[0] == 0) {
        rw.recordReport("MISSING MEDIA IN EVEN TAG: ", t.text, r.ev, line, &r.ev.editNotes());
        return true;
    }
    Ref<PA> file = rw.findOrCreate(rw.line().tagt, PC::COMPUTERFILE, r.lines);
    if (!file) return false;
    Ref<PA> pe;
    // The citations are read first, so that the file can join the evidence of the last cited
    // source. With no SOUR line `pe` stays null and mediaEvidence makes evidence of its own.
    evenQuayOnly(r, "UNRECOGNISED EVEN.MMED.QUAY TAG: ", "UNRECOGNISED EVEN.MMED TAG: ", &pe);
    rw.mediaEvidence(r.ev, *file, pe, true);
    return true;
}

}  // namespace

void GedcomLoad::readGEDEvent(BP& lines, CharArray& xref, CharArray& tbuf) {
    if (!store()) return;
    Ref<PA> gev = findOrCreate(xref, GLOBALEVENT, lines);
    if (!gev) return;
    PA& ev = *gev;
    CharArray l0 = lines.get(0);
    // The value follows the tag; a record without an xref has one word fewer before it.
    CharArray type = copyField(l0, afterWords(l0, xref[0] > 0 ? 3 : 2));
    setUser(ev, rec::globalevent::user::OTHER_EVENT_TYPE, type);
    // The key is a clone because it is put in capitals in place, while the event type handed to
    // setUser is to stay as written in the file.
    EvenRecord r{*this, lines, ev, type.clone()};
    upperInPlace(r.key);
    CharArray line;
    Tag t;
    while (cur.nextTagLine(lines, 1, line, t)) {
        const uint64_t c = t.code;
        // Tested before a branch reads further lines, since the test concerns the line the cursor
        // stands on now.
        bool hv = hasValue(*this, line);
        bool goOn = true;
        if (c == tc("NAME")) {
            setUserText(ev, rec::globalevent::user::EVENT_NAME, fieldView(line, cur.aftertagpos));
        } else if (c == tc("QUAY")) {
            quaySources(lines, 2, ev, line, "UNRECOGNISED EVEN.QUAY TAG: ", ev, nullptr);
        } else if (c == tc("DATE")) {
            evenDate(r, line, hv);
        } else if (c == tc("NOTE")) {
            readNoteStruc(line, lines, &ev);
        } else if (c == tc("CHAN")) {
            readChangeDate(lines, &ev, tbuf);
        } else if (c == tc("ATTR")) {
            if (hv) evenNote(r, "ATTR: ", line, cur.aftertagpos);
            evenQuayOnly(r, "UNRECOGNISED EVEN.ATTR.QUAY TAG: ", "UNRECOGNISED EVEN.ATTR TAG: ", nullptr);
        } else if (c == tc("ROLE")) {
            goOn = evenRole(r, line, t);
        } else if (c == tc("PLAC")) {
            goOn = evenPlace(r, line);
        } else if (c == tc("MMED")) {
            goOn = evenMedia(r, line, t);
        } else {
            recordReport("UNRECOGNISED EVEN TAG: ", t.text, ev, line, &ev.editNotes());
        }
        // A reader that could not get its record ends the whole event record here; what earlier
        // lines gave stays in it.
        if (!goOn) return;
    }
}

// ---------------------------------------------------------------------------------------------
// places

Ref<PA> GedcomLoad::placeLookup(const CharArray& line, int from) {
    // Gives the same place record for a place text already known, and makes and registers one
    // otherwise. resolveEventPlace asks the same qx for the events of another program's file, so a
    // place named there and in a place record is one record. Null means that no record could be
    // made.
    CharArray text = copyField(line, from);
    if (!qx) qx = std::make_unique<QX>();
    int id = qx->find(text);
    // An id whose record the store no longer gives counts as unknown: a new place is made and
    // entered under the text.
    Ref<PA> place = id >= 0 ? store()->get(id) : nullptr;
    if (!place) {
        place = create(GLOBALADDRESS);
        if (!place) return nullptr;
        store()->stamp(*place);
        addPrevIdNoCopy(*place, countedText(recid), 0);
        qx->add(text, place->iid);
        place->type2 = rec::code::addrcat::GENERAL_LOCALITY;
    }
    // Of the texts that lead to one record the longest is kept: 20 characters replace 12, an equal
    // length changes nothing. A new record starts with no text, so its first text is taken unless
    // that is empty.
    if (text.length() > getUser(*place, SU::GEDCOM_PLAC).length()) setUser(*place, SU::GEDCOM_PLAC, text);
    return place;
}

// `place` may be null, because lines can come before the first PLAS or PLAC line. The message then
// goes to the report alone, as there is no record whose notes could keep it.
void GedcomLoad::placeReport(const char* msg, std::u16string_view t, PA* place, const CharArray& line) {
    if (place) {
        recordReport(msg, t, *place, line, &place->editNotes());
        return;
    }
    bz.reset();
    bz.append(msg).appendView(t);
    reportBz();
    report(line);
}

void GedcomLoad::readGEDPLAC0(BP& lines, CharArray& xref, CharArray& tbuf) {
    PlaceLists& own = placeLists();
    if (!store()) return;
    own.recad.removeAll();
    // The place of the latest PLAS line, null until one comes. The level-1 lines after it, such as
    // MMED, CHAN and PERI, apply to it until another PLAS line replaces it, so the order of the
    // lines matters.
    Ref<PA> place;
    CharArray line;
    LineTag t;
    while (cur.nextTagLine(lines, 1, line, t)) {
        if (t.is(tc("PLAS"))) {
            place = placeLookup(line, cur.aftertagpos);
            if (!place) return;
            // xref is a counted buffer, with its length in element 0 and its text from element 1.
            // A record without an xref has no id to tie to the place.
            if (xref[0] > 0) setId(std::u16string_view(xref.data() + 1, xref[0]), place->iid);
            CharArray sl;
            LineTag t2;
            while (cur.nextTagLine(lines, 2, sl, t2)) {
                if (t2.in({tc("CONT"), tc("JURI")})) {
                    bz.reset();
                    bz.append(t2.is(tc("CONT")) ? "Unaccepted PLAS Continuation: " : "Jurisdiction: ")
                        .append(copyField(sl, cur.aftertagpos));
                    place->editNotes().addNoCopy(SharedTexts::of(bzText()));
                } else if (t2.is(tc("SITE"))) {
                    setUserText(*place, SU::DESCRIPTION, fieldView(sl, cur.aftertagpos));
                    CharArray l3;
                    LineTag t3;
                    while (cur.nextTagLine(lines, 3, l3, t3)) {
                        if (!t3.is(tc("ADDR"))) {
                            placeReport("UNRECOGNISED PLAC.PLAS.SITE TAG: ", t3.text, place.get(), l3);
                            continue;
                        }
                        // Made afresh for each ADDR line, so the parts of one address cannot show
                        // through in the next.
                        BP struc(rec::globaladdress::structured::COUNT, 1);
                        struc.setMinimumElements(rec::globaladdress::structured::COUNT);
                        if (readAddressStruc(l3, lines, place.get(), own.recad, struc, place->editNotes())) {
                            place->editLines(rec::globaladdress::slot::ADDRESS_LINES).append(own.recad);
                            // The address lines are added to those the place has, but the
                            // structured parts are replaced: without the removal a second ADDR
                            // line would put its parts behind the first one's, where an index into
                            // the list would not find them.
                            BP* s3 = &place->editLines(rec::globaladdress::slot::STRUCTURED_ADDRESS);
                            s3->removeAll();
                            s3->append(struc);
                        }
                    }
                } else if (t2.is(tc("QUAY"))) {
                    quaySources(lines, 3, *place, sl, "UNRECOGNISED PLAC.PLAS.QUAY TAG: ", *place, nullptr);
                } else if (t2.is(tc("NOTE"))) {
                    readNoteStruc(sl, lines, place.get());
                } else {
                    placeReport("UNRECOGNISED PLAC.PLAS TAG: ", t2.text, place.get(), sl);
                }
            }
        } else if (t.is(tc("PLAM")) || t.text.starts_with(u"PLA")) {
            // the other programs' place hierarchy levels: not kept
            if (!t.in({tc("PLAM"), tc("PLA0"), tc("PLA0L"), tc("PLA1"), tc("PLA1L"), tc("PLA2"), tc("PLA2L"),
                       tc("PLA3"), tc("PLA3L"), tc("PLA4"), tc("PLA4L")}))
                placeReport("UNRECOGNISED PLAC TAG: ", t.text, place.get(), line);
        } else if (t.is(tc("NOTE"))) {
            readNoteStruc(line, lines, place.get());
        } else if (t.is(tc("MMED"))) {
            cur.getId3(line, tagt);
            if (tagt[0] == 0) return;
            Ref<PA> file = findOrCreate(tagt, COMPUTERFILE, lines);
            if (!file) return;
            Ref<PA> pe;
            CharArray sl;
            LineTag t2;
            while (cur.nextTagLine(lines, 2, sl, t2)) {
                // A QUAY line before the first place meets neither branch and is passed over
                // without a report, as there is no record to hold its evidence.
                if (t2.is(tc("QUAY")) && place)
                    quaySources(lines, 3, *place, sl, "UNRECOGNISED PLAC.MMED.QUAY TAG: ", *place, &pe);
                else if (!t2.is(tc("QUAY")))
                    placeReport("UNRECOGNISED PLAC.MMED TAG: ", t2.text, place.get(), sl);
            }
            // Before the first place there is nothing to hang the evidence on.
            if (place) mediaEvidence(*place, *file, pe, false);
        } else if (t.is(tc("CHAN"))) {
            if (place) readChangeDate(lines, place.get(), tbuf);
        } else if (t.is(tc("PERI"))) {
            if (!place) continue;
            bz.reset();
            bz.append("Period: ").append(copyField(line, cur.aftertagpos));
            place->editNotes().addNoCopy(SharedTexts::of(bzText()));
        } else {
            placeReport("UNRECOGNISED PLAC TAG: ", t.text, place.get(), line);
        }
    }
}

// `level` is that of the LATI and LONG lines: 2 under a _PLAC record's MAP line, 3 under the MAP
// line of a _PLAC_DEFN record's PLAC. A coordinate that convertCoordinate refuses arrives here as
// an empty text, which closePlace treats as absent.
void GedcomLoad::mapLines(BP& lines, int level, PA& place, const char* msg) {
    CharArray sl;
    LineTag t;
    while (cur.nextTagLine(lines, level, sl, t)) {
        if (t.is(tc("LATI")))
            setUser(place, SU::LATITUDE, convertLati(sl, cur.aftertagpos));
        else if (t.is(tc("LONG")))
            setUser(place, SU::LONGITUDE, convertLong(sl, cur.aftertagpos));
        else
            placeReport(msg, t.text, &place, sl);
    }
}

void GedcomLoad::closePlace(PA& place) {
    // Gives the place a short form, in this order: the one it has, its GEDCOM place text, its
    // coordinates. It has to run after the record's lines are read, because the MAP lines may
    // bring the coordinates it falls back on.
    if (getUser(place, SU::SHORT_FORM).length() == 0)
        setUser(place, SU::SHORT_FORM, getUser(place, SU::GEDCOM_PLAC));
    // Still empty here means that the place has no text either, and the coordinates are what is
    // left to name it.
    if (getUser(place, SU::SHORT_FORM).length() > 0) return;
    BW bw;
    bz.reset();
    if (getUser(place, SU::LATITUDE).length() > 0)
        bz.append(bw.getChars(getUser(place, SU::LATITUDE))).blank2();
    if (getUser(place, SU::LONGITUDE).length() > 0) bz.append(bw.getChars(getUser(place, SU::LONGITUDE)));
    setUserText(place, SU::SHORT_FORM, bzText());
}

void GedcomLoad::readGEDPLAC1(BP& lines, CharArray& xref, CharArray&) {
    if (!store()) return;
    CharArray l0 = lines.get(0);
    int from = afterWords(l0, xref[0] > 0 ? 3 : 2);
    // A line without a value and with no lines below it makes no place; either of the two is
    // enough to go on.
    if (from >= l0.length() && lines.size() <= 1) return;
    Ref<PA> place = placeLookup(l0, from);
    if (!place) return;
    CharArray line;
    LineTag t;
    while (cur.nextTagLine(lines, 1, line, t)) {
        if (t.is(tc("MAP")))
            mapLines(lines, 2, *place, "UNRECOGNISED _PLAC.MAP TAG: ");
        else if (t.is(tc("NOTE")))
            readNoteStruc(line, lines, place.get());
        else if (t.is(tc("OBJE")))
            readMultimediaStruc(line, lines, place.get());
        else
            placeReport("UNRECOGNISED _PLAC TAG: ", t.text, place.get(), line);
    }
    closePlace(*place);
}

void GedcomLoad::readGEDPLAC2(BP& lines, CharArray&, CharArray&) {
    if (!store()) return;
    Ref<PA> place;
    CharArray line;
    LineTag t;
    while (cur.nextTagLine(lines, 1, line, t)) {
        if (t.is(tc("PLAC"))) {
            place = placeLookup(line, cur.aftertagpos);
            if (!place) return;
            CharArray sl;
            LineTag t2;
            while (cur.nextTagLine(lines, 2, sl, t2)) {
                if (t2.is(tc("ABBR"))) {
                    // abbreviations of another program: not kept
                } else if (t2.is(tc("MAP"))) {
                    mapLines(lines, 3, *place, "UNRECOGNISED _PLAC_DEFN.MAP TAG: ");
                } else if (t2.is(tc("NOTE"))) {
                    readNoteStruc(sl, lines, place.get());
                } else {
                    placeReport("UNRECOGNISED _PLAC_DEFN.PLAC TAG: ", t2.text, place.get(), sl);
                }
            }
        } else if (t.is(tc("OBJE"))) {
            readMultimediaStruc(line, lines, place.get());
        } else {
            placeReport("UNRECOGNISED _PLAC_DEFN TAG: ", t.text, place.get(), line);
        }
    }
    // The place is null when the record had no PLAC line, and there is then nothing to close.
    if (place) closePlace(*place);
}

// ---------------------------------------------------------------------------------------------
// coordinates

namespace {

// Turns a hemisphere letter or sign with decimal degrees into hemisphere, degrees, minutes and
// seconds joined by hyphens: "N51.5" becomes "N-51-30-0". For a latitude + is N and - is S, for a
// longitude + is E and - is W. A number without letter or sign, a second point or any other
// character, even a blank after the number, gives an empty text.
CharArray convertCoordinate(const CharArray& line, int pos, bool longitude) {
    int n = line.lengthOrZero();
    if (pos < 0 || pos >= n) return CharArray(0);
    char16_t c = PA::upper(line[pos]);
    char16_t hemi;
    if (!longitude && (c == u'N' || c == u'+'))
        hemi = u'N';
    else if (!longitude && (c == u'S' || c == u'-'))
        hemi = u'S';
    else if (longitude && (c == u'E' || c == u'+'))
        hemi = u'E';
    else if (longitude && (c == u'W' || c == u'-'))
        hemi = u'W';
    else
        return CharArray(0);
    int i = pos + 1;
    while (i < n && line[i] <= u' ') ++i;
    int dot = -1;
    for (int k = i; k < n; ++k) {
        if (line[k] == u'.') {
            if (dot >= 0) return CharArray(0);
            dot = k;
        } else if (line[k] < u'0' || line[k] > u'9') {
            return CharArray(0);
        }
    }
    // Without a decimal point all digits are whole degrees, and minutes and seconds stay 0: a
    // latitude of "S3" gives "S-3-0-0".
    int degEnd = dot >= 0 ? dot : n;
    // Values beyond any real coordinate are refused rather than overflowing the number parsers.
    if (degEnd - i > 9) return CharArray(0);
    long long deg = 0;
    for (int k = i; k < degEnd; ++k) deg = deg * 10 + (line[k] - u'0');
    long long wholeMin = 0, wholeSec = 0;
    if (dot >= 0) {
        int digits = n - dot - 1;
        // Eighteen digits are the most that surely fit a signed 64-bit integer; nineteen nines
        // would overflow it. Further digits are dropped, which is far below a second.
        if (digits > 18) digits = 18;
        long long f = 0;
        for (int k = dot + 1; k < dot + 1 + digits; ++k) f = f * 10 + (line[k] - u'0');
        // The fraction is scaled by its own number of digits, so leading zeros count: .125 is 125
        // / 1000, or 7.5 minutes, hence 7 minutes and 30 seconds. Both casts cut off instead of
        // rounding, so a part of a second is lost.
        double minutes = static_cast<double>(f) / std::pow(10.0, digits) * 60.0;
        wholeMin = static_cast<long long>(minutes);
        double seconds = (minutes - static_cast<double>(wholeMin)) * 60.0;
        wholeSec = static_cast<long long>(seconds);
    }
    if (longitude) {
        deg %= 360;
        if (deg > 180) {
            deg = 360 - deg;
            hemi = hemi == u'E' ? u'W' : u'E';
        }
    }
    BJ b(32);
    b.append(hemi).append(u'-').append(static_cast<int64_t>(deg)).append(u'-').append(static_cast<int64_t>(wholeMin));
    b.append(u'-').append(static_cast<int64_t>(wholeSec));
    return b.getChars();
}

}  // namespace

CharArray gedtext::convertLati(const CharArray& line, int pos) { return convertCoordinate(line, pos, false); }
CharArray gedtext::convertLong(const CharArray& line, int pos) { return convertCoordinate(line, pos, true); }

}  // namespace stirpola
