// app/gedcom/RW_record_reader.cpp - the GEDCOM record reader's set-up, binding, level-0 dispatch, HEAD record and end of load.
#include "app/gedcom/RW_record_reader.h"
#include "app/gedcom/gedcom_load.h"
#include "app/gedcom/RW_line_tests.h"

#include <iostream>
#include <iterator>

#include "app/model/run_log.h"
#include "app/model/shared_texts.h"
#include "platform/io/text_scan.h"
#include "platform/lang/lang_errors.h"

namespace stirpola {

using namespace vexomir;
using namespace gedtext;

namespace {

std::function<void(const String&)>& runLogSink() {
    static std::function<void(const String&)> sink;
    return sink;
}

bool startsWith(const CharArray& line, const char* prefix) {
    int n = 0;
    while (prefix[n]) ++n;
    if (line.length() < n) return false;
    for (int i = 0; i < n; ++i)
        if (line[i] != static_cast<char16_t>(static_cast<unsigned char>(prefix[i]))) return false;
    return true;
}

}  // namespace

void GedcomLoad::runLog(const String& text) {
    if (runLogSink()) {
        runLogSink()(text);
    } else {
        RunLog::writeLine(std::cout, text.toUtf8());
    }
}

void GedcomLoad::setRunLogSink(std::function<void(const String&)> sink) { runLogSink() = std::move(sink); }

GedcomLoad::GedcomLoad(bool fastFlag) : GedcomLoadContext(fastFlag, this), GedcomRecordLine(this) {
    recid = CharArray(20);
    tag = CharArray(32);
    tagt = CharArray(32);
    zerochar = CharArray(0);
    cur.tagparm = zerochar;
    bo.setDelimiter(u' ');
    bo.setTrim(true);
    sortbh.setSuppressEvents(true);
    qy = make<QY>();
}

GedcomLoad::~GedcomLoad() = default;

void GedcomLoad::dropReaderLists() {
    indiLists_.reset();
    archiveLists_.reset();
    placeLists_.reset();
    eventLists_.reset();
    familyLists_.reset();
    citationLists_.reset();
}

// ---------------------------------------------------------------------------------------------
// binding

void GedcomLoad::reportTitle() {
    if (!store()) return;
    bz.reset();
    bz.append("Stirpola  -  GEDCOM File Load Report for ");
    bz.append(store()->getFileName().isNull() ? String("") : store()->getFileName());
    if (!store()->loaderr) store()->loaderr = make<LoadReport>();
    store()->loaderr->reset();
    store()->loaderr->add(bzText());
    store()->loaderr->add(String(""));
}

void GedcomLoad::setFile(GedcomFileWindow* window, bool fastFlag) {
    bind(window, fastFlag);
    endOfLoad_.begin(!store() || store()->getRecordCount() == 0);
    qy->setFile(store().get(), isFast());
    if (qx) qx->removeAll();
    for (MessageSlot& m : messageCache_) m = MessageSlot();
    reportTitle();
    trlrflag = false;
    ownfile = false;
    ownGroups.clear();
    ownTasks.clear();
    ownKeyLinks.clear();
    mvlist.clear();
    fnold.removeAll();
    fnnew.removeAll();
    filesnot.removeAll();
    dropReaderLists();
    counts_ = RecordCounts();
    recid.fill(0);
    tag.fill(0);
    tagt.fill(0);
}

void GedcomLoad::setPF(GedcomFileWindow* window) {
    if (rebind(window)) {
        endOfLoad_.rebind(!store() || store()->getRecordCount() == 0);
    }
    qy->setFile(store().get(), isFast());
    reportTitle();
}

// ---------------------------------------------------------------------------------------------
// report helpers

void GedcomLoad::report(const CharArray& line) {
    if (store() && store()->loaderr) store()->loaderr->add(line);
}

void GedcomLoad::report(const String& text) {
    if (store() && store()->loaderr) store()->loaderr->add(text);
}

void GedcomLoad::reportBz() {
    if (store() && store()->loaderr) store()->loaderr->add(bzText());
}

// The messages of a file's reports are a few texts repeated many times: the last ones used are
// kept by their hash, so that a repeat needs no look in the large table of the load's texts.
// The report's number of each is kept with it, so a repeat is no look in the report's table either.
CharArray GedcomLoad::reportMessage(std::u16string_view message, LoadReport* report) {
    std::uint32_t h = vexomir::text_scan::hashChars(message);
    MessageSlot& slot = messageCache_[h % kMessageCache];
    bool held = false;
    if (slot.hash == h && !slot.text.isNull()) {
        std::u16string_view kept(slot.text.data(), static_cast<std::size_t>(slot.text.length()));
        held = vexomir::text_scan::sameChars(kept, message);
    }
    if (!held) slot = {h, SharedTexts::of(message), {}};
    if (report) addKept(*report, message, slot.number);
    return slot.text;
}

void GedcomLoad::addKept(LoadReport& report, std::u16string_view text, ReportNumber& kept) {
    if (kept.epoch == report.epoch() && kept.number >= 0) {
        report.addNumber(kept.number);
        return;
    }
    kept = {report.epoch(), report.addText(text, vexomir::text_scan::hashChars(text))};
}

namespace {
/// A line bound for the load report (and a record's notes): its text, hashed once, and both
/// tables' slots for it fetched before either is read.
struct ReportedLine {
    std::u16string_view text;
    std::uint32_t hash;
};

ReportedLine reportedLine(const CharArray& line, LoadReport* report, bool toRecord) {
    if (line.isNull()) throw NullError("line is null");
    std::u16string_view text(line.data(), static_cast<std::size_t>(line.length()));
    std::uint32_t hash = vexomir::text_scan::hashChars(text);
    if (toRecord)
        SharedTexts::prefetch(hash);
    else if (report)
        report->prefetch(hash);
    return {text, hash};
}
}  // namespace

// The report holds each distinct text once (a file repeats a few messages and lines a great many
// times), and so do the record's notes through the load's SharedTexts: no one writes into them.
// The line goes into the load report's texts and the load's shared texts: it is hashed once and
// looked up in the shared texts, whose slot keeps the number the report gave the text, so a line
// met again is added to the report by that number (in a large load each table's look-up is a
// miss of the memory caches).
void GedcomLoad::reportWithLine(const CharArray& line, PA* rec, bool namesRecord) {
    LoadReport* report = store() ? store()->loaderr.get() : nullptr;
    auto [text, hash] = reportedLine(line, report, rec != nullptr);
    std::u16string_view message = bzText();
    if (!rec || namesRecord) {
        if (report) report->add(message);
        if (!rec) {
            if (report) report->add(text, hash);
            return;
        }
    }
    CharArray noted = namesRecord ? CharArray::of(message.data(), static_cast<int>(message.size()))
                                  : reportMessage(message, report);
    CharArray shared = report ? SharedTexts::reported(text, hash, *report) : SharedTexts::of(text, hash);
    BP& notes = rec->editNotes();
    notes.addNoCopy(std::move(noted));
    notes.addNoCopy(std::move(shared));
}

void GedcomLoad::reportWithLine(const CharArray& message, const CharArray& line, PA* rec) {
    reportWithLine(message, nullptr, line, rec);
}

void GedcomLoad::reportWithLine(const CharArray& message, ReportNumber* kept, const CharArray& line, PA* rec) {
    LoadReport* report = store() ? store()->loaderr.get() : nullptr;
    auto [text, hash] = reportedLine(line, report, rec != nullptr);
    if (report && kept)
        addKept(*report, std::u16string_view(message.data(), static_cast<std::size_t>(message.length())), *kept);
    else if (report)
        report->add(message);
    reportAfterMessage(report, text, hash, message, rec);
}

void GedcomLoad::reportAfterMessage(LoadReport* report, std::u16string_view text, std::uint32_t hash,
                                    const CharArray& message, PA* rec) {
    if (!rec) {
        if (report) report->add(text, hash);
        return;
    }
    CharArray shared = report ? SharedTexts::reported(text, hash, *report) : SharedTexts::of(text, hash);
    BP& notes = rec->editNotes();
    notes.addNoCopy(message);
    notes.addNoCopy(std::move(shared));
}

void GedcomLoad::noteValue(PA& rec, const char* label, const CharArray& line) {
    if (cur.aftertagpos < 0 || cur.aftertagpos >= line.length()) return;
    bz.reset();
    bz.append(label).append(line, cur.aftertagpos);
    rec.editNotes().addNoCopy(SharedTexts::of(bzText()));
}

UserTexts& GedcomLoad::userRoom(PA& rec, int k) {
    if (!rec.user) rec.user.make();
    if (rec.user->size() <= k) {
        // The room of setMinimumElements(k + 1), the new lines the record's one shared empty
        // text (as its set-up fills them) instead of a new empty array each.
        if (k == 0) {
            rec.user->setMinimumElements(1);
        } else {
            rec.user->setMinimumSpace(k - 1);
            while (rec.user->size() <= k) rec.user->addNoCopy(PA::zerochar());
        }
    }
    return rec.user;
}

int GedcomLoad::heldInt(PA& rec, int k) {
    if (std::optional<int> v = rec.peekIntIf(k)) return *v;
    rec.setObjInt(k, 0);
    return 0;
}

void GedcomLoad::setUser(PA& rec, int k, const CharArray& text) {
    userRoom(rec, k).setNoCopy(k, text.isNull() ? CharArray(0) : SharedTexts::of(text, 0));
}

void GedcomLoad::setUserText(PA& rec, int k, std::u16string_view text) {
    userRoom(rec, k).setNoCopy(k, SharedTexts::of(text));
}

CharArray GedcomLoad::getUser(const PA& rec, int k) {
    if (!rec.user || rec.user->size() <= k) return PA::zerochar();
    CharArray c = rec.user->get(k);
    return c.isNull() ? PA::zerochar() : c;
}

void GedcomLoad::addPrevIdOnce(PA& rec, const CharArray& line, int code) {
    CharArray v = copyField(line, cur.aftertagpos);
    for (int i = 0; i < rec.previds->size(); ++i)
        if (gedtext::equals(rec.previds->get(i), v)) return;
    addPrevIdNoCopy(rec, std::move(v), code);
}

void GedcomLoad::addPrevIdNoCopy(PA& rec, CharArray text, int code) {
    // The end of the load reports the other ids of a record that holds more than its own
    // cross-reference (reportOtherIds): it is listed when it first does, so the records that hold
    // their cross-reference alone are not visited again.
    int before = rec.previds->size();
    if (before == 1 || (before == 0 && code != 0)) endOfLoad_.otherIdRecord(rec.iid);
    // A null or empty text is kept as the records' shared empty text (no one writes into one).
    rec.editPrevids().addNoCopy(text.lengthOrZero() == 0 ? PA::zerochar() : std::move(text));
    rec.editPrevidtypes().add(code);
}

// ---------------------------------------------------------------------------------------------
// level-0 dispatch

namespace {

/// A kind of level-0 record: its tag, the count of such records in the load report (none for the
/// status records) and its reader.
struct RecordKind {
    uint64_t tag;
    int GedcomLoad::RecordCounts::*count;
    void (GedcomLoad::*read)(BP& lines, CharArray& recid, CharArray& tag);
};

constexpr RecordKind kRecordKinds[] = {
    {GedcomLoad::tc("INDI"), &GedcomLoad::RecordCounts::indi, &GedcomLoad::readGEDIndividual},
    {GedcomLoad::tc("FAM"), &GedcomLoad::RecordCounts::fam, &GedcomLoad::readGEDCouple},
    {GedcomLoad::tc("NOTE"), &GedcomLoad::RecordCounts::note, &GedcomLoad::readGEDNote},
    {GedcomLoad::tc("SOUR"), &GedcomLoad::RecordCounts::sour, &GedcomLoad::readGEDEvidence},
    {GedcomLoad::tc("REPO"), &GedcomLoad::RecordCounts::repo, &GedcomLoad::readGEDArchive},
    {GedcomLoad::tc("OBJE"), &GedcomLoad::RecordCounts::obje, &GedcomLoad::readGEDMultimedia},
    {GedcomLoad::tc("EVEN"), &GedcomLoad::RecordCounts::even, &GedcomLoad::readGEDEvent},
    {GedcomLoad::tc("MMED"), &GedcomLoad::RecordCounts::obje, &GedcomLoad::readGEDMMED},
    {GedcomLoad::tc("PLAC"), &GedcomLoad::RecordCounts::plac, &GedcomLoad::readGEDPLAC0},
    {GedcomLoad::tc("_PLAC"), &GedcomLoad::RecordCounts::plac, &GedcomLoad::readGEDPLAC1},
    {GedcomLoad::tc("CSTA"), nullptr, &GedcomLoad::readGEDCSTA},
    {GedcomLoad::tc("MSTA"), nullptr, &GedcomLoad::readGEDMSTA},
};

}  // namespace

void GedcomLoad::processGEDRecord(BP& lines) {
    if (lines.size() == 0) return;
    datedHolder = nullptr;
    continuedPicture = {};
    cur.curr = 1;
    cur.currlevel = 0;
    cur.aftertagpos = -1;
    try {
        CharArray l0 = lines.get(0);
        cur.getRecId(l0, recid);
        if (recid[0] == 0)
            cur.getTag3A(l0, tag);
        else
            cur.getTag4A(l0, tag);
        readRecord(lines);
    } catch (const OutOfMemoryError&) {
        throw;
    } catch (const Error& e) {
        // A fault in one record costs that record only: the rest of the file still loads.
        bz.reset();
        bz.append("RECORD NOT FULLY READ: ").append(String(e.getMessage()));
        reportBz();
        report(String("Whole Gedcom record follows:"));
        for (int i = 0; i < lines.size(); ++i) report(lines.get(i));
    }
}

void GedcomLoad::readRecord(BP& lines) {
    // The record's tag: its code (the tag just cut), and its text for the tags too long to pack.
    const uint64_t t = cur.tagcode;
    const std::u16string_view text = countedView(tag);
    for (const RecordKind& k : kRecordKinds) {
        if (k.tag != t) continue;
        if (k.count) ++(counts_.*k.count);
        (this->*k.read)(lines, recid, tag);
        return;
    }
    if (t == tc("SUBM")) {
        ++counts_.subm;
        readGEDSubmitter(lines, recid, tag);
        if (store()) {
            if (!store()->submrec) store()->submrec = make<BP>();
            store()->submrec->append(lines);
        }
    } else if (t == tc("SUBN")) {
        // nothing kept
    } else if (t == tc("HEAD")) {
        readGEDHeader(lines, tag);
    } else if (t == tc("TRLR")) {
        trlrflag = true;
    } else if (ownGroupOrTask(nullptr, lines.get(0), lines, t)) {
        // a group or task of the program's own file that no record holds
    } else if (text == u"_PLAC_DEFN") {
        ++counts_.plac;
        readGEDPLAC2(lines, recid, tag);
    } else if (t == tc("_EVDEF") || text == u"_EVENT_DEFN") {
        if (window()) {
            window()->fileNotes().add(String("Record discarded: "));
            window()->fileNotes().append(lines);
        }
    } else if (t == tc("TITL")) {
        rewriteTITL(lines);
        ++counts_.sour;
        readGEDEvidence(lines, recid, tag);
    } else {
        ++counts_.unrec;
        unrecognisedRecord(lines);
    }
}

void GedcomLoad::unrecognisedRecord(BP& lines) {
    bz.reset();
    bz.append("UNRECOGNISED RECORD TAG: ").append3(tag);
    reportBz();
    for (int i = 0; i < lines.size(); ++i) report(lines.get(i));
    if (window()) {
        BP& n = window()->fileNotes();
        n.add(String("GEDCOM UNRECOGNISED RECORD TYPE TAG======"));
        n.append(lines);
        n.add(String("========================================="));
    }
    if (store()) {
        if (!store()->unrec) store()->unrec = make<BP>();
        store()->unrec->append(lines);
    }
}

void GedcomLoad::rewriteTITL(BP& lines) {
    // The title is the text behind the third word (level, cross-reference, tag).
    CharArray l0 = lines.get(0);
    int n = l0.length(), i = 0;
    for (int w = 0; w < 3; ++w) {
        while (i < n && l0[i] <= u' ') ++i;
        while (i < n && l0[i] > u' ') ++i;
    }
    while (i < n && l0[i] <= u' ') ++i;
    if (i < n) {
        bz.reset();
        bz.append("1 TITL ").append(l0, i);
        lines.insertNoCopy(1, bz.getChars());
    }
    bz.reset();
    bz.append("0 @").append3(recid).append("@ SOUR");
    lines.setNoCopy(0, bz.getChars());
    for (int k = 1; k < lines.size(); ++k) {
        CharArray l = lines.get(k);
        const char* repl = nullptr;
        if (startsWith(l, "1 PUBR "))
            repl = "1 PUBL ";
        else if (startsWith(l, "2 ADDR "))
            repl = "2 CONT ";
        else if (k > 1 && startsWith(l, "1 DATE "))
            repl = "2 CONT ";
        if (!repl) continue;
        bz.reset();
        bz.append(repl).append(l, 7);
        lines.setNoCopy(k, bz.getChars());
    }
}

// ---------------------------------------------------------------------------------------------
// HEAD record

namespace {

using rwline::hasValue;
using Tag = GedcomLoad::LineTag;

/// What the header reader does with a line of a tag path.
enum class HeadStep : uint8_t {
    Skip,        // nothing kept, lines below skipped
    Label,       // "label" + value as a header line
    Conc,        // value joined to the last header line
    ContIndent,  // value as a new header line, indented
    Value,       // value as a header line
    ContValue,   // value from the CONT position as a header line, when there is one
    GedcVers,    // labelled, and remembered for the run log
    GedcForm,
    Charset,
    CharVers,
    Notes,       // into "File Notes" and, labelled, the header
    NoteConc,
    NoteCont,
    FileNote,    // "label" + value into "File Notes" only
};

/// One tag path of the header: the entry of its parent (-1 for a level-1 tag), its tag, what is
/// done with its line, the label of that, and for a path whose lines below are read, the message
/// of an unrecognised tag among them (null: the lines below are skipped).
struct HeadPath {
    int parent;
    uint64_t code;
    HeadStep step;
    const char* label;
    const char* unknown;
};

// The entries a path's children name by index; keep the indices in step with the comments.
constexpr HeadPath kHeadPaths[] = {
    /* 0 */ {-1, GedcomLoad::tc("SOUR"), HeadStep::Label, "Approved System Id: ", "UNRECOGNISED HEAD.SOUR TAG: "},
    {0, GedcomLoad::tc("VERS"), HeadStep::Label, "Version Number: ", nullptr},
    {0, GedcomLoad::tc("VER"), HeadStep::Label, "Version Number: ", nullptr},
    {0, GedcomLoad::tc("NAME"), HeadStep::Label, "Product Name: ", nullptr},
    /* 4 */ {0, GedcomLoad::tc("CORP"), HeadStep::Label, "Name of Business: ", "UNRECOGNISED HEAD.CORP TAG: "},
    /* 5 */ {4, GedcomLoad::tc("ADDR"), HeadStep::Label, "Business Address: ", "UNRECOGNISED HEAD.CORP.ADDR TAG: "},
    {5, GedcomLoad::tc("CONC"), HeadStep::Conc, nullptr, nullptr},
    {5, GedcomLoad::tc("CONT"), HeadStep::ContIndent, "          ", nullptr},
    {5, GedcomLoad::tc("ADR1"), HeadStep::Value, nullptr, nullptr},
    {5, GedcomLoad::tc("ADR2"), HeadStep::Value, nullptr, nullptr},
    {5, GedcomLoad::tc("ADR3"), HeadStep::Value, nullptr, nullptr},
    {5, GedcomLoad::tc("ADR4"), HeadStep::Value, nullptr, nullptr},
    {5, GedcomLoad::tc("ADR5"), HeadStep::Value, nullptr, nullptr},
    {5, GedcomLoad::tc("CITY"), HeadStep::Value, nullptr, nullptr},
    {5, GedcomLoad::tc("STAE"), HeadStep::Value, nullptr, nullptr},
    {5, GedcomLoad::tc("POST"), HeadStep::Value, nullptr, nullptr},
    {5, GedcomLoad::tc("CTRY"), HeadStep::Value, nullptr, nullptr},
    {5, GedcomLoad::tc("PHON"), HeadStep::Label, "Business Phone: ", nullptr},
    {4, GedcomLoad::tc("PHON"), HeadStep::Label, "Business Phone: ", nullptr},
    {4, GedcomLoad::tc("EMAIL"), HeadStep::Label, "Business Email: ", nullptr},
    {4, GedcomLoad::tc("_EMAIL"), HeadStep::Label, "Business Email: ", nullptr},
    {4, GedcomLoad::tc("EMAL"), HeadStep::Label, "Business Email: ", nullptr},
    {4, GedcomLoad::tc("_EMAL"), HeadStep::Label, "Business Email: ", nullptr},
    {4, GedcomLoad::tc("WWW"), HeadStep::Label, "Business Web: ", nullptr},
    {4, GedcomLoad::tc("_WWW"), HeadStep::Label, "Business Web: ", nullptr},
    {4, GedcomLoad::tc("URL"), HeadStep::Label, "Business Web: ", nullptr},
    {4, GedcomLoad::tc("_URL"), HeadStep::Label, "Business Web: ", nullptr},
    {0, GedcomLoad::tc("ADDR"), HeadStep::Label, "An Address: ", nullptr},
    /* 28 */ {0, GedcomLoad::tc("DATA"), HeadStep::Label, "Source: ", "UNRECOGNISED HEAD.DATA TAG: "},
    {28, GedcomLoad::tc("DATE"), HeadStep::Label, "Source Date: ", nullptr},
    /* 30 */ {28, GedcomLoad::tc("COPR"), HeadStep::Label, "Source Copyright: ", "UNRECOGNISED HEAD.DATA.COPR TAG: "},
    {30, GedcomLoad::tc("CONC"), HeadStep::Conc, nullptr, nullptr},
    {30, GedcomLoad::tc("CONT"), HeadStep::ContValue, nullptr, nullptr},
    {-1, GedcomLoad::tc("DEST"), HeadStep::Label, "Intended Destination: ", nullptr},
    /* 34 */ {-1, GedcomLoad::tc("DATE"), HeadStep::Label, "Transmission Date: ", "UNRECOGNISED HEAD.DATE TAG: "},
    {34, GedcomLoad::tc("TIME"), HeadStep::Label, "Transmission Time: ", nullptr},
    {-1, GedcomLoad::tc("TIME"), HeadStep::Label, "Time (illegal): ", nullptr},
    {-1, GedcomLoad::tc("SUBM"), HeadStep::Skip, nullptr, nullptr},
    {-1, GedcomLoad::tc("SUBN"), HeadStep::Skip, nullptr, nullptr},
    {-1, GedcomLoad::tc("SCHEMA"), HeadStep::Skip, nullptr, nullptr},
    {-1, GedcomLoad::tc("_SCHEMA"), HeadStep::Skip, nullptr, nullptr},
    {-1, GedcomLoad::tc("FILE"), HeadStep::Label, "Original File Name: ", nullptr},
    {-1, GedcomLoad::tc("COPR"), HeadStep::Label, "File Copyright: ", nullptr},
    /* 43 */ {-1, GedcomLoad::tc("GEDC"), HeadStep::Skip, nullptr, "UNRECOGNISED HEAD.GEDC TAG: "},
    {43, GedcomLoad::tc("VERS"), HeadStep::GedcVers, "Gedcom Version: ", nullptr},
    {43, GedcomLoad::tc("FORM"), HeadStep::GedcForm, "Gedcom Form: ", nullptr},
    /* 46 */ {-1, GedcomLoad::tc("CHAR"), HeadStep::Charset, "Charset: ", "UNRECOGNISED HEAD.CHAR TAG: "},
    {46, GedcomLoad::tc("VERS"), HeadStep::CharVers, "Charset Version: ", nullptr},
    {-1, GedcomLoad::tc("LANG"), HeadStep::Label, "Language: ", nullptr},
    /* 49 */ {-1, GedcomLoad::tc("PLAC"), HeadStep::Skip, nullptr, "UNRECOGNISED HEAD.PLAC TAG: "},
    {49, GedcomLoad::tc("FORM"), HeadStep::Label, "Default Place Hierachy: ", nullptr},
    /* 51 */ {-1, GedcomLoad::tc("NOTE"), HeadStep::Notes, "Notes: ", "UNRECOGNISED HEAD.NOTE TAG: "},
    {51, GedcomLoad::tc("CONC"), HeadStep::NoteConc, nullptr, nullptr},
    {51, GedcomLoad::tc("CONT"), HeadStep::NoteCont, nullptr, nullptr},
    /* 54 */ {-1, GedcomLoad::tc("COMM"), HeadStep::Notes, "Notes: ", "UNRECOGNISED HEAD.NOTE TAG: "},
    {54, GedcomLoad::tc("CONC"), HeadStep::NoteConc, nullptr, nullptr},
    {54, GedcomLoad::tc("CONT"), HeadStep::NoteCont, nullptr, nullptr},
    {-1, GedcomLoad::tc("_LIST"), HeadStep::FileNote, "HRDR._LIST: ", nullptr},
    {-1, GedcomLoad::tc("_ADDR"), HeadStep::FileNote, "HRDR._ADDR: ", nullptr},
};
constexpr int kGedcPath = 43, kCharPath = 46, kProductNamePath = 3;

/// The product name this program's own export writes in HEAD.SOUR.NAME.
constexpr std::u16string_view kOwnProductName = u"Stirpola Suite";

/// The entry of a tag below a parent entry (-1: level 1), -1 when the table has none.
int headPath(int parent, uint64_t code) {
    if (code == 0) return -1;
    for (int i = 0; i < static_cast<int>(std::size(kHeadPaths)); ++i)
        if (kHeadPaths[i].parent == parent && kHeadPaths[i].code == code) return i;
    return -1;
}

/// The header reader over the header lines, the file notes and the values kept for the run log.
struct HeadReader {
    GedcomLoad& rw;
    BP& lines;
    BP& gedhead;
    BP& fnotes;
    CharArray version, form, charset, charversion;
    /// The file notes' last line while CONC lines go on with it: joined here and stored once.
    gedtext::FieldJoin noteRun;

    void joinNote(const CharArray& line, int at) {
        if (!noteRun.started() && fnotes.size() == 0) {
            fnotes.add(line, at);
            return;
        }
        noteRun.start(fnotes.get(fnotes.size() - 1));
        noteRun.append(gedtext::fieldView(line, at));
    }
    void flushNote() {
        if (!noteRun.started()) return;
        fnotes.setNoCopy(fnotes.size() - 1, noteRun.text());
        noteRun = {};
    }

    void labelled(const char* label, const CharArray& line) {
        if (!hasValue(rw, line)) return;
        rw.line().bz.reset();
        rw.line().bz.append(label).append(line, rw.line().cur.aftertagpos);
        gedhead.addNoCopy(rw.line().bz.getChars());
    }
    void report(const char* msg, std::u16string_view t, const CharArray& line) {
        rw.line().bz.reset();
        rw.line().bz.append(msg).appendView(t);
        rw.reportBz();
        rw.report(line);
    }
    /// A remembered value: a copy of the line's value when it has one, labelled in the header.
    void keep(CharArray& into, const char* label, const CharArray& line) {
        if (!hasValue(rw, line)) return;
        into = rw.copyField(line, rw.line().cur.aftertagpos);
        labelled(label, line);
    }

    void step(const HeadPath& p, const CharArray& line) {
        int at = rw.line().cur.aftertagpos;
        if (p.step != HeadStep::NoteConc) flushNote();
        switch (p.step) {
        case HeadStep::Skip: break;
        case HeadStep::Label:
            labelled(p.label, line);
            if (&p == &kHeadPaths[kProductNamePath] && hasValue(rw, line)) {
                CharArray name = rw.copyField(line, at);
                rw.setOwnFile(std::u16string_view(name.data(), static_cast<size_t>(name.length())) ==
                              kOwnProductName);
            }
            break;
        case HeadStep::Conc:
            if (hasValue(rw, line)) gedhead.conc(line, at, GedcomLoad::MAXL);
            break;
        case HeadStep::ContIndent:
            rw.line().bz.reset();
            rw.line().bz.append(p.label).append(line, at);
            gedhead.addNoCopy(rw.line().bz.getChars());
            break;
        case HeadStep::Value: gedhead.add(line, at); break;
        case HeadStep::ContValue:
            if (rw.line().cur.contpos < line.length()) gedhead.add(line, rw.line().cur.contpos);
            break;
        case HeadStep::GedcVers: keep(version, p.label, line); break;
        case HeadStep::GedcForm: keep(form, p.label, line); break;
        case HeadStep::Charset: keep(charset, p.label, line); break;
        case HeadStep::CharVers: keep(charversion, p.label, line); break;
        case HeadStep::Notes:
            if (hasValue(rw, line)) {
                fnotes.add(line, at);
                labelled(p.label, line);
            }
            break;
        case HeadStep::NoteConc:
            if (hasValue(rw, line)) {
                joinNote(line, at);
                gedhead.conc(line, at, GedcomLoad::MAXL);
            }
            break;
        case HeadStep::NoteCont: {
            int from = rw.line().cur.contpos <= line.length() ? rw.line().cur.contpos : line.length();
            fnotes.add(line, from);
            gedhead.add(line, from);
            break;
        }
        case HeadStep::FileNote:
            if (hasValue(rw, line)) {
                rw.line().bz.reset();
                rw.line().bz.append(p.label).append(line, at);
                fnotes.addNoCopy(rw.line().bz.getChars());
            }
            break;
        }
    }

    /// The lines at `level` below the entry `parent`, each by its own entry and its lines below.
    void readBelow(int parent, int level) {
        const char* unknown = kHeadPaths[parent].unknown;
        CharArray line;
        Tag t;
        while (rw.line().cur.nextTagLine(lines, level, line, t)) {
            int k = headPath(parent, t.code);
            if (k < 0) {
                report(unknown, t.text, line);
                flushNote();
                if (kHeadPaths[parent].step == HeadStep::Notes) {
                    fnotes.addNoCopy(rw.line().bz.getChars());
                    fnotes.add(line);
                }
                continue;
            }
            step(kHeadPaths[k], line);
            if (kHeadPaths[k].unknown) readBelow(k, level + 1);
        }
    }

    /// The run-log line of a header value pair, when either is there.
    void runLog(const char* label, const CharArray& a, const CharArray& b) {
        if (a.length() <= 0 && b.length() <= 0) return;
        rw.line().bz.reset();
        rw.line().bz.append(label).append(a).blank().append(b);
        GedcomLoad::runLog(rw.line().bz.getString());
    }
};

}  // namespace

void GedcomLoad::readGEDHeader(BP& lines, CharArray&) {
    if (!store()) return;
    if (!store()->gedhead) store()->gedhead = make<BP>();
    if (!store()->unrec) store()->unrec = make<BP>();
    BP scratch;
    HeadReader h{*this,    lines,    *store()->gedhead, window() ? window()->fileNotes() : scratch,
                 zerochar, zerochar, zerochar,          zerochar, {}};
    CharArray l1;
    Tag t;
    while (cur.nextTagLine(lines, 1, l1, t)) {
        int k = headPath(-1, t.code);
        if (k < 0) {
            h.report("UNRECOGNISED HEAD TAG: ", t.text, l1);
            h.flushNote();
            h.fnotes.add(String("UNRECOGNISED HEAD TAG: "));
            h.fnotes.add(l1);
            store()->unrec->add(l1);
            continue;
        }
        if (k == kGedcPath) h.version = h.form = zerochar;
        if (k == kCharPath) h.charset = h.charversion = zerochar;
        h.step(kHeadPaths[k], l1);
        if (kHeadPaths[k].unknown) h.readBelow(k, 2);
        if (k == kGedcPath) h.runLog("Gedcom Version: ", h.form, h.version);
        if (k == kCharPath) h.runLog("Gedcom Charset: ", h.charset, h.charversion);
    }
    h.flushNote();
    if (window()) window()->fileNotesLoaded();
}

}  // namespace stirpola

namespace stirpola {

RW::RW() : RW(true) {}
RW::RW(bool fast) : load_(std::make_unique<GedcomLoad>(fast)) {}
RW::~RW() = default;
void RW::setFile(GedcomFileWindow* pf, bool fast) { load_->setFile(pf, fast); }
void RW::setPF(GedcomFileWindow* pf) { load_->setPF(pf); }
void RW::processGEDRecord(vexomir::BP& lines) { load_->processGEDRecord(lines); }
bool RW::wasTRLRFound() const { return load_->wasTRLRFound(); }
bool RW::isOwnFile() const { return load_->ownFile(); }
GedcomLoadReport RW::EofProcessing() { return load_->EofProcessing(); }
void RW::setRunLogSink(std::function<void(const vexomir::String&)> sink) { GedcomLoad::setRunLogSink(std::move(sink)); }

}  // namespace stirpola
