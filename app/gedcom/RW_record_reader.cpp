// app/gedcom/RW_record_reader.cpp - the GEDCOM record reader's set-up, binding, level-0 dispatch, HEAD record and end of load.
#include "app/gedcom/RW_record_reader.h"
#include "app/gedcom/gedcom_load.h"
#include "app/gedcom/RW_line_tests.h"

#include <iostream>

#include "platform/lang/lang_errors.h"

namespace stirpola {

using namespace vexomir;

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
        std::cout << text.toUtf8() << '\n';
    }
}

void GedcomLoad::setRunLogSink(std::function<void(const String&)> sink) { runLogSink() = std::move(sink); }

GedcomLoad::GedcomLoad(bool fastFlag) : fast(fastFlag) {
    recid = CharArray(20);
    tag = CharArray(32);
    tagt = CharArray(32);
    zerochar = CharArray(0);
    tagparm = zerochar;
    bo.setDelimiter(u' ');
    bo.setTrim(true);
    recstrad.setMinimumElements(6);
    sortbh.setSuppressEvents(true);
    qy = make<QY>();
}

GedcomLoad::~GedcomLoad() = default;

// ---------------------------------------------------------------------------------------------
// binding

void GedcomLoad::reportTitle() {
    if (!persons) return;
    bz.reset();
    bz.append("Stirpola  -  GEDCOM File Load Report for ");
    bz.append(persons->getFileName().isNull() ? String("") : persons->getFileName());
    if (!persons->loaderr) persons->loaderr = make<LoadReport>();
    persons->loaderr->reset();
    persons->loaderr->add(bzText());
    persons->loaderr->add(String(""));
}

void GedcomLoad::setFile(GedcomFileWindow* window, bool fastFlag) {
    pf = window;
    persons = window ? window->getPersons() : nullptr;
    fast = fastFlag;
    previdRecords.clear();
    storeWasEmpty = !persons || persons->getRecordCount() == 0;
    qy->setFile(persons.get(), fast);
    if (qx) qx->removeAll();
    reportTitle();
    trlrflag = false;
    idtable.clear();
    defcsta.removeAll();
    defmsta.removeAll();
    csta.clear();
    mvlist.clear();
    msta.clear();
    mostrecgev = nullptr;
    coupleBA.clear();
    sources.removeAll();
    sourcesSet.clear();
    sourceListed.clear();
    notesids.removeAll();
    fnids.removeAll();
    fnold.removeAll();
    fnnew.removeAll();
    filesnot.removeAll();
    events.removeAll();
    cevents = nullptr;
    indi_k = fam_k = sour_k = repo_k = obje_k = plac_k = even_k = note_k = subm_k = unrec_k = 0;
    recid.fill(0);
    tag.fill(0);
    tagt.fill(0);
}

void GedcomLoad::setPF(GedcomFileWindow* window) {
    pf = window;
    Ref<PL> before = persons;
    persons = window ? window->getPersons() : nullptr;
    if (persons != before) {
        previdRecords.clear();
        storeWasEmpty = !persons || persons->getRecordCount() == 0;
    }
    qy->setFile(persons.get(), fast);
    reportTitle();
}

// ---------------------------------------------------------------------------------------------
// report helpers

void GedcomLoad::report(const CharArray& line) {
    if (persons && persons->loaderr) persons->loaderr->add(line);
}

void GedcomLoad::report(const String& text) {
    if (persons && persons->loaderr) persons->loaderr->add(text);
}

void GedcomLoad::reportBz() {
    if (persons && persons->loaderr) persons->loaderr->add(bzText());
}

// The report holds each distinct text once (a file repeats a few messages and lines a great many
// times); the record's notes get arrays of their own, which their editors may change in place.
void GedcomLoad::reportWithLine(const CharArray& line, PA* rec) {
    if (persons && persons->loaderr) {
        persons->loaderr->add(bzText());
        persons->loaderr->add(line);
    }
    if (rec) {
        BP& notes = rec->editNotes();
        notes.addNoCopy(bz.getChars());
        notes.add(line);
    }
}

void GedcomLoad::noteValue(PA& rec, const char* label, const CharArray& line) {
    if (aftertagpos < 0 || aftertagpos >= line.length()) return;
    bz.reset();
    bz.append(label).append(line, aftertagpos);
    rec.editNotes().addNoCopy(bz.getChars());
}

BP& GedcomLoad::userRoom(PA& rec, int k) {
    if (!rec.user) rec.user = make<BP>();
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
    return *rec.user;
}

int GedcomLoad::heldInt(PA& rec, int k) {
    if (std::optional<int> v = rec.peekIntIf(k)) return *v;
    rec.setObjInt(k, 0);
    return 0;
}

void GedcomLoad::setUser(PA& rec, int k, const CharArray& text) {
    userRoom(rec, k).set(k, text.isNull() ? CharArray(0) : text);
}

void GedcomLoad::setUserText(PA& rec, int k, std::u16string_view text) {
    userRoom(rec, k).setNoCopy(k, CharArray::of(text.data(), static_cast<int>(text.size())));
}

CharArray GedcomLoad::getUser(const PA& rec, int k) {
    if (!rec.user || rec.user->size() <= k) return PA::zerochar();
    CharArray c = rec.user->get(k);
    return c.isNull() ? PA::zerochar() : c;
}

void GedcomLoad::addPrevId(PA& rec, const CharArray& text, int code) {
    addPrevIdNoCopy(rec, text.isNull() ? CharArray(0) : text.clone(), code);
}

void GedcomLoad::addPrevIdNoCopy(PA& rec, CharArray text, int code) {
    // The end of the load reports the other ids of a record that holds more than its own
    // cross-reference (reportOtherIds): it is listed when it first does, so the records that hold
    // their cross-reference alone are not visited again.
    int before = rec.previds->size();
    if (before == 1 || (before == 0 && code != 0)) previdRecords.push_back(rec.iid);
    // An empty text may be a shared one (zerochar): the record gets its own.
    rec.editPrevids().addNoCopy(text.lengthOrZero() == 0 ? CharArray(0) : std::move(text));
    rec.editPrevidtypes().add(code);
}

CharArray GedcomLoad::countedText(const CharArray& buf) {
    std::u16string_view v = countedView(buf);
    return CharArray::of(v.data(), static_cast<int>(v.size()));
}

std::u16string_view GedcomLoad::countedView(const CharArray& buf) {
    int n = buf.lengthOrZero() > 0 ? std::min<int>(buf[0], buf.length() - 1) : 0;
    return n > 0 ? std::u16string_view(buf.data() + 1, static_cast<std::size_t>(n)) : std::u16string_view();
}

// ---------------------------------------------------------------------------------------------
// level-0 dispatch

void GedcomLoad::processGEDRecord(BP& lines) {
    if (lines.size() == 0) return;
    curr = 1;
    currlevel = 0;
    aftertagpos = -1;
    try {
        CharArray l0 = lines.get(0);
        getRecId(l0, recid);
        if (recid[0] == 0)
            getTag3A(l0, tag);
        else
            getTag4A(l0, tag);
        int t = getIntTag3(tag);
        switch (t) {
            case pack("INDI"): ++indi_k; readGEDIndividual(lines, recid, tag); return;
            case pack("FAM"): ++fam_k; readGEDCouple(lines, recid, tag); return;
            case pack("NOTE"): ++note_k; readGEDNote(lines, recid, tag); return;
            case pack("SOUR"): ++sour_k; readGEDEvidence(lines, recid, tag); return;
            case pack("REPO"): ++repo_k; readGEDArchive(lines, recid, tag); return;
            case pack("OBJE"): ++obje_k; readGEDMultimedia(lines, recid, tag); return;
            case pack("EVEN"): ++even_k; readGEDEvent(lines, recid, tag); return;
            case pack("MMED"): ++obje_k; readGEDMMED(lines, recid, tag); return;
            case pack("PLAC"): ++plac_k; readGEDPLAC0(lines, recid, tag); return;
            case pack("SUBM"):
                ++subm_k;
                readGEDSubmitter(lines, recid, tag);
                if (persons) {
                    if (!persons->submrec) persons->submrec = make<BP>();
                    persons->submrec->append(lines);
                }
                return;
            case pack("SUBN"): return;
            case pack("HEAD"): readGEDHeader(lines, tag); return;
            case pack("TRLR"): trlrflag = true; return;
            case pack("CSTA"): readGEDCSTA(lines, recid, tag); return;
            case pack("MSTA"): readGEDMSTA(lines, recid, tag); return;
            default: break;
        }
        if (counted(tag, "_PLAC_DEFN")) {
            ++plac_k;
            readGEDPLAC2(lines, recid, tag);
        } else if (counted(tag, "_PLAC")) {
            ++plac_k;
            readGEDPLAC1(lines, recid, tag);
        } else if (counted(tag, "_EVDEF") || counted(tag, "_EVENT_DEFN")) {
            if (pf) {
                pf->fileNotes().add(String("Record discarded: "));
                pf->fileNotes().append(lines);
            }
        } else if (t == pack("TITL")) {
            rewriteTITL(lines);
            ++sour_k;
            readGEDEvidence(lines, recid, tag);
        } else {
            ++unrec_k;
            unrecognisedRecord(lines);
        }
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

void GedcomLoad::unrecognisedRecord(BP& lines) {
    bz.reset();
    bz.append("UNRECOGNISED RECORD TAG: ").append3(tag);
    reportBz();
    for (int i = 0; i < lines.size(); ++i) report(lines.get(i));
    if (pf) {
        BP& n = pf->fileNotes();
        n.add(String("GEDCOM UNRECOGNISED RECORD TYPE TAG======"));
        n.append(lines);
        n.add(String("========================================="));
    }
    if (persons) {
        if (!persons->unrec) persons->unrec = make<BP>();
        persons->unrec->append(lines);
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

struct HeadCtx {
    GedcomLoad& rw;
    BP& gedhead;
    BP* notes;  // "File Notes", null without a window
};

using rwline::hasValue;

void labelled(HeadCtx& c, const char* label, const CharArray& line) {
    if (!hasValue(c.rw, line)) return;
    c.rw.bz.reset();
    c.rw.bz.append(label).append(line, c.rw.aftertagpos);
    c.gedhead.addNoCopy(c.rw.bz.getChars());
}

void headReport(HeadCtx& c, const char* label, const String& t, const CharArray& line) {
    c.rw.bz.reset();
    c.rw.bz.append(label).append(t);
    c.rw.reportBz();
    c.rw.report(line);
}

bool is(const String& t, std::initializer_list<const char*> tags) {
    for (const char* s : tags)
        if (t.str() == String(s).str()) return true;
    return false;
}

void concHead(HeadCtx& c, const CharArray& line) {
    if (hasValue(c.rw, line)) c.gedhead.conc(line, c.rw.aftertagpos, GedcomLoad::MAXL);
}

}  // namespace

void GedcomLoad::readGEDHeader(BP& lines, CharArray&) {
    if (!persons) return;
    if (!persons->gedhead) persons->gedhead = make<BP>();
    if (!persons->unrec) persons->unrec = make<BP>();
    BP scratch;
    HeadCtx c{*this, *persons->gedhead, pf ? &pf->fileNotes() : nullptr};
    BP& fnotes = c.notes ? *c.notes : scratch;
    CharArray l1;
    String t;
    while (nextTagLine(lines, 1, l1, t)) {
        if (t.str() == u"SOUR") {
            labelled(c, "Approved System Id: ", l1);
            CharArray l2;
            String t2;
            while (nextTagLine(lines, 2, l2, t2)) {
                if (is(t2, {"VERS", "VER"})) {
                    labelled(c, "Version Number: ", l2);
                } else if (t2.str() == u"NAME") {
                    labelled(c, "Product Name: ", l2);
                } else if (t2.str() == u"CORP") {
                    labelled(c, "Name of Business: ", l2);
                    CharArray l3;
                    String t3;
                    while (nextTagLine(lines, 3, l3, t3)) {
                        if (t3.str() == u"ADDR") {
                            labelled(c, "Business Address: ", l3);
                            CharArray l4;
                            String t4;
                            while (nextTagLine(lines, 4, l4, t4)) {
                                if (t4.str() == u"CONC") {
                                    concHead(c, l4);
                                } else if (t4.str() == u"CONT") {
                                    bz.reset();
                                    bz.append("          ").append(l4, aftertagpos);
                                    c.gedhead.addNoCopy(bz.getChars());
                                } else if (is(t4, {"ADR1", "ADR2", "ADR3", "ADR4", "ADR5", "CITY", "STAE", "POST", "CTRY"})) {
                                    c.gedhead.add(l4, aftertagpos);
                                } else if (t4.str() == u"PHON") {
                                    labelled(c, "Business Phone: ", l4);
                                } else {
                                    headReport(c, "UNRECOGNISED HEAD.CORP.ADDR TAG: ", t4, l4);
                                }
                            }
                        } else if (t3.str() == u"PHON") {
                            labelled(c, "Business Phone: ", l3);
                        } else if (is(t3, {"EMAIL", "_EMAIL", "EMAL", "_EMAL"})) {
                            labelled(c, "Business Email: ", l3);
                        } else if (is(t3, {"WWW", "_WWW", "URL", "_URL"})) {
                            labelled(c, "Business Web: ", l3);
                        } else {
                            headReport(c, "UNRECOGNISED HEAD.CORP TAG: ", t3, l3);
                        }
                    }
                } else if (t2.str() == u"ADDR") {
                    labelled(c, "An Address: ", l2);
                } else if (t2.str() == u"DATA") {
                    labelled(c, "Source: ", l2);
                    CharArray l3;
                    String t3;
                    while (nextTagLine(lines, 3, l3, t3)) {
                        if (t3.str() == u"DATE") {
                            labelled(c, "Source Date: ", l3);
                        } else if (t3.str() == u"COPR") {
                            labelled(c, "Source Copyright: ", l3);
                            CharArray l4;
                            String t4;
                            while (nextTagLine(lines, 4, l4, t4)) {
                                if (t4.str() == u"CONC") {
                                    concHead(c, l4);
                                } else if (t4.str() == u"CONT") {
                                    if (contpos < l4.length()) c.gedhead.add(l4, contpos);
                                } else {
                                    headReport(c, "UNRECOGNISED HEAD.DATA.COPR TAG: ", t4, l4);
                                }
                            }
                        } else {
                            headReport(c, "UNRECOGNISED HEAD.DATA TAG: ", t3, l3);
                        }
                    }
                } else {
                    headReport(c, "UNRECOGNISED HEAD.SOUR TAG: ", t2, l2);
                }
            }
        } else if (t.str() == u"DEST") {
            labelled(c, "Intended Destination: ", l1);
        } else if (t.str() == u"DATE") {
            labelled(c, "Transmission Date: ", l1);
            CharArray l2;
            String t2;
            while (nextTagLine(lines, 2, l2, t2)) {
                if (t2.str() == u"TIME")
                    labelled(c, "Transmission Time: ", l2);
                else
                    headReport(c, "UNRECOGNISED HEAD.DATE TAG: ", t2, l2);
            }
        } else if (t.str() == u"TIME") {
            labelled(c, "Time (illegal): ", l1);
        } else if (is(t, {"SUBM", "SUBN", "SCHEMA", "_SCHEMA"})) {
            // nothing kept
        } else if (t.str() == u"FILE") {
            labelled(c, "Original File Name: ", l1);
        } else if (t.str() == u"COPR") {
            labelled(c, "File Copyright: ", l1);
        } else if (t.str() == u"GEDC") {
            CharArray version = zerochar, form = zerochar;
            CharArray l2;
            String t2;
            while (nextTagLine(lines, 2, l2, t2)) {
                if (t2.str() == u"VERS") {
                    if (hasValue(*this, l2)) {
                        version = copyField(l2, aftertagpos);
                        labelled(c, "Gedcom Version: ", l2);
                    }
                } else if (t2.str() == u"FORM") {
                    if (hasValue(*this, l2)) {
                        form = copyField(l2, aftertagpos);
                        labelled(c, "Gedcom Form: ", l2);
                    }
                } else {
                    headReport(c, "UNRECOGNISED HEAD.GEDC TAG: ", t2, l2);
                }
            }
            if (version.length() > 0 || form.length() > 0) {
                bz.reset();
                bz.append("Gedcom Version: ").append(form).blank().append(version);
                runLog(bz.getString());
            }
        } else if (t.str() == u"CHAR") {
            CharArray charset = zerochar, version = zerochar;
            if (hasValue(*this, l1)) {
                charset = copyField(l1, aftertagpos);
                labelled(c, "Charset: ", l1);
            }
            CharArray l2;
            String t2;
            while (nextTagLine(lines, 2, l2, t2)) {
                if (t2.str() == u"VERS") {
                    if (hasValue(*this, l2)) {
                        version = copyField(l2, aftertagpos);
                        labelled(c, "Charset Version: ", l2);
                    }
                } else {
                    headReport(c, "UNRECOGNISED HEAD.CHAR TAG: ", t2, l2);
                }
            }
            if (charset.length() > 0 || version.length() > 0) {
                bz.reset();
                bz.append("Gedcom Charset: ").append(charset).blank().append(version);
                runLog(bz.getString());
            }
        } else if (t.str() == u"LANG") {
            labelled(c, "Language: ", l1);
        } else if (t.str() == u"PLAC") {
            CharArray l2;
            String t2;
            while (nextTagLine(lines, 2, l2, t2)) {
                if (t2.str() == u"FORM")
                    labelled(c, "Default Place Hierachy: ", l2);
                else
                    headReport(c, "UNRECOGNISED HEAD.PLAC TAG: ", t2, l2);
            }
        } else if (is(t, {"NOTE", "COMM"})) {
            if (hasValue(*this, l1)) {
                fnotes.add(l1, aftertagpos);
                labelled(c, "Notes: ", l1);
            }
            CharArray l2;
            String t2;
            while (nextTagLine(lines, 2, l2, t2)) {
                if (t2.str() == u"CONC") {
                    if (hasValue(*this, l2)) {
                        fnotes.conc(l2, aftertagpos, 0);
                        c.gedhead.conc(l2, aftertagpos, MAXL);
                    }
                } else if (t2.str() == u"CONT") {
                    int from = contpos <= l2.length() ? contpos : l2.length();
                    fnotes.add(l2, from);
                    c.gedhead.add(l2, from);
                } else {
                    headReport(c, "UNRECOGNISED HEAD.NOTE TAG: ", t2, l2);
                    fnotes.addNoCopy(bz.getChars());
                    fnotes.add(l2);
                }
            }
        } else if (t.str() == u"_LIST" || t.str() == u"_ADDR") {
            if (hasValue(*this, l1)) {
                bz.reset();
                bz.append(t.str() == u"_LIST" ? "HRDR._LIST: " : "HRDR._ADDR: ").append(l1, aftertagpos);
                fnotes.addNoCopy(bz.getChars());
            }
        } else {
            headReport(c, "UNRECOGNISED HEAD TAG: ", t, l1);
            fnotes.add(String("UNRECOGNISED HEAD TAG: "));
            fnotes.add(l1);
            persons->unrec->add(l1);
        }
    }
    if (pf) pf->fileNotesLoaded();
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
GedcomLoadReport RW::EofProcessing() { return load_->EofProcessing(); }
void RW::setRunLogSink(std::function<void(const vexomir::String&)> sink) { GedcomLoad::setRunLogSink(std::move(sink)); }

}  // namespace stirpola
