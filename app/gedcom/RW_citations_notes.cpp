// app/gedcom/RW_citations_notes.cpp - the GEDCOM record reader's note structure, source reference, source citation, multimedia link and address structure.
#include "app/gedcom/RW_record_reader.h"
#include "app/gedcom/RW_line_tests.h"
#include "app/model/PJ_record_event.h"

namespace stirpola {

using namespace vexomir;
namespace QU = rec::privateevidence::user;
namespace VU = rec::globalevidence::user;
namespace YU = rec::computerfile::user;

void RW::linked(PA& a, PA& b) {
    if (!fast) persons->sendPersonEvent(this, PJ::RECORD_LINKED, &a, &b);
}

void RW::listSource(PA& ge) {
    if (getUser(ge, VU::DESCRIPTION).length() > 0 && getUser(ge, VU::OTHER_CATEGORY).length() > 0) return;
    if (sourcesSet.insert(ge.iid).second) sources.add(ge.iid);
}

namespace {

using rwline::hasValue;

bool isTag(const String& t, std::initializer_list<const char16_t*> tags) { return rwline::tagIn(t.str(), tags); }

// Links owner -> private evidence -> global evidence, in the order every reader of evidence uses.
void linkEvidence(RW& rw, PA& owner, PA& pe, PA& ge) {
    owner.editEvidid().add(pe.iid);
    pe.editRefby().add(owner.iid);
    pe.fwdiid = ge.iid;
    ge.editRefby().add(pe.iid);
    rw.linked(owner, pe);
    rw.linked(pe, ge);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// note structure

void RW::readNoteStruc(const CharArray& line, BP& lines, PA* holder) {
    if (!holder) return;
    int L = currlevel + 1;
    int vpos = aftertagpos;
    // Only a value that is one whole "@xref@" points at a notes record: a text with two at signs
    // in it (an e-mail address) stays text.
    bool pointer = valueIsPointer(line);
    if (pointer) getId3(line, tagt);
    auto quality = [&](const CharArray& ql, PA& r) {
        int8_t q = quayCode(ql, aftertagpos, "NOTE.QUAY");
        int QL = currlevel + 1;
        CharArray sl;
        String t;
        while (nextTagLine(lines, QL, sl, t)) {
            if (t.str() == u"SOUR") {
                Ref<PA> pe = readSOURStruc(sl, lines, &r);
                if (pe) pe->gconfi = q;
            } else {
                bz.reset();
                bz.append("UNRECOGNISED NOTE.QUAY TAG: ").append(t);
                reportWithLine(sl, &r);
            }
        }
    };
    if (pointer && tagt[0] > 0) {
        Ref<PA> rec = findOrCreate(tagt, NOTESRECORD, lines);
        if (!rec) return;
        setUser(*rec, rec::notesrecord::user::TITLE, String("Gedcom NOTE record").toCharArray());
        holder->editNoteid().add(rec->iid);
        rec->editRefby().add(holder->iid);
        linked(*holder, *rec);
        CharArray sl;
        String t;
        while (nextTagLine(lines, L, sl, t)) {
            if (t.str() == u"SOUR") {
                readSourceStruc(sl, lines, rec.get());
            } else if (t.str() == u"QUAY") {
                quality(sl, *rec);
            } else {
                bz.reset();
                bz.append("UNRECOGNISED NOTE TAG: ").append(t);
                reportWithLine(sl, rec.get());
            }
        }
        return;
    }
    if (vpos >= 0 && vpos < line.length()) holder->editNotes().add(line, vpos);
    CharArray sl;
    String t;
    while (nextTagLine(lines, L, sl, t)) {
        if (t.str() == u"CONC") {
            if (hasValue(*this, sl)) holder->editNotes().conc(sl, aftertagpos, MAXL);
        } else if (t.str() == u"CONT") {
            if (holder->notes->size() == 0) {
                if (hasValue(*this, sl)) holder->editNotes().add(sl, aftertagpos);
            } else {
                holder->editNotes().add(sl, contpos);
            }
        } else if (t.str() == u"_PRIV") {
            noteValue(*holder, "NOTE._PRIV: ", sl);
        } else if (t.str() == u"SOUR") {
            readSourceStruc(sl, lines, holder);
        } else if (t.str() == u"QUAY") {
            quality(sl, *holder);
        } else {
            bz.reset();
            bz.append("UNRECOGNISED NOTE TAG: ").append(t);
            reportWithLine(sl, holder);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// source reference (SOUR with a quality below it)

void RW::initSOUR() {
    if (initsour) return;
    SUPPORTING = String("SUPPORT").toCharArray();
    REFUTING = String("REFUT").toCharArray();
    NEUTRAL = String("NEUTR").toCharArray();
    DIRECT = String("DIRECT").toCharArray();
    INDIRECT = String("INDIRECT").toCharArray();
    PRIMARY = String("PRIMARY").toCharArray();
    SECONDARY = String("SECONDARY").toCharArray();
    UNKNOWN = String("UNKNOWN").toCharArray();
    initsour = true;
}

namespace {

// The assessment words of a citation: the first word the value agrees with sets the code.
void assess(RW& rw, const String& t, const CharArray& v, PA& pe, PA& ge) {
    rw.initSOUR();
    if (t.str() == u"CONS") {
        if (RW::partialequals(v, rw.SUPPORTING))
            pe.type2 = rec::code::evidweight::POSITIVE;
        else if (RW::partialequals(v, rw.REFUTING))
            pe.type2 = rec::code::evidweight::NEGATIVE;
        else if (RW::partialequals(v, rw.NEUTRAL))
            pe.type2 = rec::code::evidweight::UNKNOWN;
    } else if (t.str() == u"DIRE") {
        namespace dc = rec::code::eviddirectness;
        int d = RW::partialequals(v, rw.DIRECT)     ? dc::DIRECT
                : RW::partialequals(v, rw.INDIRECT) ? dc::INDIRECT
                                                    : rec::code::UNSET;
        if (d) ge.setObjInt(rec::globalevidence::slot::DIRECTNESS, d);
    } else if (t.str() == u"SOQU") {
        namespace ic = rec::code::evidimportance;
        int q = RW::partialequals(v, rw.PRIMARY)     ? ic::PRIMARY
                : RW::partialequals(v, rw.SECONDARY) ? ic::SECONDARY
                : RW::partialequals(v, rw.UNKNOWN)   ? ic::UNKNOWN
                                                     : rec::code::UNSET;
        if (q) ge.setObjInt(rec::globalevidence::slot::IMPORTANCE, q);
    }
}

}  // namespace

Ref<PA> RW::readSOURStruc(const CharArray& line, BP& lines, PA* owner) {
    if (!owner) return nullptr;
    int L = currlevel + 1;
    int vpos = aftertagpos;
    getId3(line, tagt);
    CharArray xref = countedText(tagt);
    Ref<PA> pe, ge;
    CharArray text;
    if (xref.length() > 0) {
        ge = findOrCreate(tagt, GLOBALEVIDENCE, lines);
        if (!ge) return nullptr;
        pe = create(PRIVATEEVIDENCE);
        if (!pe) return nullptr;
        persons->stamp(*pe);
    } else {
        if (vpos >= 0 && vpos < line.length()) {
            text = copyField(line, vpos);
        } else {
            if (getRequestedLevel(lines, L).isNull()) return nullptr;
            backtrackLevel();
        }
        pe = create(PRIVATEEVIDENCE);
        if (!pe) return nullptr;
        ge = create(GLOBALEVIDENCE);
        if (!ge) return nullptr;
        persons->stamp(*pe);
        persons->stamp(*ge);
    }
    linkEvidence(*this, *owner, *pe, *ge);
    if (!text.isNull()) {
        setUser(*ge, VU::DESCRIPTION, text);
        ge->editNotes().add(text);
    }
    CharArray sl;
    String t;
    while (nextTagLine(lines, L, sl, t)) {
        if (isTag(t, {u"CONS", u"DIRE", u"SOQU"})) {
            assess(*this, t, copyField(sl, aftertagpos), *pe, *ge);
        } else if (t.str() == u"NOTE") {
            readNoteStruc(sl, lines, ge.get());
        } else {
            bz.reset();
            bz.append("UNRECOGNISED QUAY.SOUR TAG: ").append(t).append(" in ").append(ge->iid).append(u'/').append(xref);
            reportWithLine(sl, ge.get());
        }
    }
    listSource(*ge);
    return pe;
}

// ---------------------------------------------------------------------------------------------
// source citation

void RW::readSourceStruc(const CharArray& line, BP& lines, PA* owner) {
    if (!owner) return;
    int L = currlevel + 1;
    int vpos = aftertagpos;
    getId3(line, tagt);
    CharArray before = tagparm;
    auto unrecognised = [&](const char* msg, const String& t, const CharArray& l, PA& r) {
        bz.reset();
        bz.append(msg).append(t);
        reportWithLine(l, &r);
    };
    // A reference too long for one line goes on in CONC lines (as the export writes it) or CONT
    // lines: both are joined to the reference, a CONT after one blank.
    auto pageContinuations = [&](PA& pe) {
        CharArray l2;
        String t2;
        while (nextTagLine(lines, L + 1, l2, t2)) {
            bool conc = t2.str() == u"CONC";
            if ((!conc && t2.str() != u"CONT") || !hasValue(*this, l2)) continue;
            bz.reset();
            CharArray old = getUser(pe, QU::REFERENCE);
            bz.append(old);
            if (!conc && old.length() > 0) bz.blank();
            bz.append(l2, aftertagpos);
            setUserText(pe, QU::REFERENCE, bzText());
        }
    };
    if (tagt[0] > 0) {
        Ref<PA> ge = findOrCreate(tagt, GLOBALEVIDENCE, lines);
        if (!ge) return;
        Ref<PA> pe = create(PRIVATEEVIDENCE);
        if (!pe) return;
        persons->stamp(*pe);
        linkEvidence(*this, *owner, *pe, *ge);
        if (before.length() > 0) {
            setUser(*ge, VU::DESCRIPTION, before.clone());
            ge->editNotes().add(before);
        }
        CharArray sl;
        String t;
        while (nextTagLine(lines, L, sl, t)) {
            bool hv = hasValue(*this, sl);
            const std::u16string& s = t.str();
            if (s == u"PAGE") {
                if (hv) {
                    bz.reset();
                    CharArray old = getUser(*pe, QU::REFERENCE);
                    bz.append(old);
                    if (old.length() > 0) bz.blank();
                    bz.append(sl, aftertagpos);
                    setUserText(*pe, QU::REFERENCE, bzText());
                }
                pageContinuations(*pe);
            } else if (s == u"REFN" || s == u"TEXT") {
                if (hv) pe->editNotes().add(sl, aftertagpos);
            } else if (s == u"SSN") {
                if (hv) setUserText(*pe, QU::REFERENCE, fieldView(sl, aftertagpos));
            } else if (s == u"EVEN") {
                noteValue(*pe, "SOUR.EVEN: ", sl);
                CharArray l2;
                String t2;
                while (nextTagLine(lines, L + 1, l2, t2)) {
                    if (t2.str() == u"ROLE")
                        noteValue(*pe, "SOUR.EVEN.ROLE: ", l2);
                    else
                        unrecognised("UNRECOGNISED SOUR.EVEN TAG: ", t2, l2, *pe);
                }
            } else if (s == u"DATA") {
                CharArray l2;
                String t2;
                while (nextTagLine(lines, L + 1, l2, t2)) {
                    if (t2.str() == u"DATE") {
                        ru.convertDate(l2, aftertagpos, pe.get(), 1);
                    } else if (t2.str() == u"_DATE2") {
                        ru.convertDate(l2, aftertagpos, pe.get(), 2);
                    } else if (t2.str() == u"TEXT") {
                        static const String imp("Date of Import: ");
                        int n = l2.length() - aftertagpos;
                        bool import = n > 15;
                        for (int i = 0; import && i < 16; ++i)
                            if (l2[aftertagpos + i] != imp.str()[static_cast<size_t>(i)]) import = false;
                        if (import)
                            ru.convertDate(l2, aftertagpos + 16, pe.get(), 1);
                        else if (n > 0)
                            pe->editNotes().add(l2, aftertagpos);
                        CharArray l3;
                        String t3;
                        while (nextTagLine(lines, L + 2, l3, t3)) {
                            if (t3.str() == u"CONC") {
                                pe->editNotes().conc(l3, aftertagpos, MAXL);
                            } else if (t3.str() == u"CONT") {
                                if (contpos < l3.length()) pe->editNotes().add(l3, contpos);
                            } else {
                                unrecognised("UNRECOGNISED SOUR.DATA.TEXT TAG: ", t3, l3, *pe);
                            }
                        }
                    } else {
                        unrecognised("UNRECOGNISED SOUR.DATA TAG: ", t2, l2, *pe);
                    }
                }
            } else if (s == u"DATE") {
                ru.convertDate(sl, aftertagpos, pe.get(), 1);
            } else if (s == u"LOCA") {
                noteValue(*pe, "SOUR.LOCA: ", sl);
            } else if (s == u"TYPE") {
                noteValue(*pe, "SOUR.TYPE: ", sl);
            } else if (isTag(t, {u"CONS", u"DIRE", u"SOQU"})) {
                assess(*this, t, copyField(sl, aftertagpos), *pe, *ge);
            } else if (s == u"_VERI") {
                noteValue(*pe, "SOUR._VERI: ", sl);
            } else if (s == u"OBJE") {
                readMultimediaStruc(sl, lines, ge.get());
            } else if (isTag(t, {u"NOTE", u"INFO", u"COMM"})) {
                readNoteStruc(sl, lines, pe.get());
            } else if (s == u"RIN" || s == u"_RIN") {
                CharArray v = copyField(sl, aftertagpos);
                if (ge->previds->index(v) < 0) addPrevId(*ge, v, s == u"RIN" ? 3 : 4);
            } else if (s == u"QUAY") {
                if (hv) pe->gconfi = quayCode(sl, aftertagpos, "SOUR.QUAY");
            } else {
                unrecognised("UNRECOGNISED SOUR TAG: ", t, sl, *pe);
            }
        }
        listSource(*ge);
        return;
    }
    // Inline form: the source is described in place.
    CharArray text;
    if (vpos >= 0 && vpos < line.length()) {
        text = copyField(line, vpos);
    } else {
        if (getRequestedLevel(lines, L).isNull()) return;
        backtrackLevel();
    }
    Ref<PA> pe = create(PRIVATEEVIDENCE);
    if (!pe) return;
    Ref<PA> ge = create(GLOBALEVIDENCE);
    if (!ge) return;
    persons->stamp(*pe);
    persons->stamp(*ge);
    linkEvidence(*this, *owner, *pe, *ge);
    if (!text.isNull()) {
        setUser(*ge, VU::DESCRIPTION, text);
        ge->editNotes().add(text);
    }
    CharArray sl;
    String t;
    while (nextTagLine(lines, L, sl, t)) {
        bool hv = hasValue(*this, sl);
        const std::u16string& s = t.str();
        if (s == u"CONC") {
            ge->editNotes().conc(sl, aftertagpos, MAXL);
        } else if (s == u"CONT") {
            if (contpos < sl.length()) ge->editNotes().add(sl, contpos);
        } else if (s == u"PAGE") {
            if (hv) setUserText(*pe, QU::REFERENCE, fieldView(sl, aftertagpos));
            pageContinuations(*pe);
        } else if (s == u"SSN") {
            if (hv) ge->editNotes().add(sl, aftertagpos);
        } else if (s == u"TEXT") {
            textbp.removeAll();
            if (hv) textbp.add(sl, aftertagpos);
            CharArray l2;
            String t2;
            while (nextTagLine(lines, L + 1, l2, t2)) {
                if (t2.str() == u"CONC")
                    textbp.conc(l2, aftertagpos, MAXL);
                else if (t2.str() == u"CONT")
                    textbp.add(l2, contpos <= l2.length() ? contpos : l2.length());
                else
                    unrecognised("UNRECOGNISED SOUR.TEXT TAG: ", t2, l2, *ge);
            }
            if (textbp.size() > 0) {
                Ref<BP> slot = ge->getObjLines(rec::globalevidence::slot::TRANSCRIPTION);
                if (slot->size() > 0) slot->add(String(""));
                slot->append(textbp);
                textbp.removeAll();
            }
        } else if (isTag(t, {u"NOTE", u"INFO", u"COMM"})) {
            readNoteStruc(sl, lines, ge.get());
        } else if (s == u"TYPE") {
            noteValue(*ge, "SOUR.TYPE: ", sl);
        } else if (s == u"DATE") {
            ru.convertDate(sl, aftertagpos, ge.get(), 1);
        } else if (s == u"LOCA") {
            noteValue(*ge, "SOUR.LOCA: ", sl);
        } else if (s == u"QUAY") {
            if (hv) pe->gconfi = quayCode(sl, aftertagpos, "SOUR.QUAY");
        } else if (s == u"REFN") {
            addPrevIdNoCopy(*ge, copyField(sl, aftertagpos), 9);
            CharArray l2;
            String t2;
            while (nextTagLine(lines, L + 1, l2, t2)) {
                if (t2.str() == u"TYPE")
                    addPrevIdNoCopy(*ge, copyField(l2, aftertagpos), 10);
                else
                    unrecognised("UNRECOGNISED SOUR.REFN TAG: ", t2, l2, *ge);
            }
        } else if (isTag(t, {u"CONS", u"DIRE", u"SOQU"})) {
            assess(*this, t, copyField(sl, aftertagpos), *pe, *ge);
        } else if (s == u"_VERI") {
            noteValue(*ge, "SOUR._VERI: ", sl);
        } else if (s == u"_APPLIES_TO") {
            noteValue(*ge, "SOUR._APPLIES_TO: ", sl);
        } else {
            unrecognised("UNRECOGNISED SOUR TAG: ", t, sl, *ge);
        }
    }
    listSource(*ge);
}

// ---------------------------------------------------------------------------------------------
// multimedia link

void RW::readMultimediaStruc(const CharArray& line, BP& lines, PA* owner) {
    if (!owner) return;
    int L = currlevel + 1;
    getId3(line, tagt);
    Ref<PA> pe, ge;
    if (tagt[0] > 0) {
        ge = findOrCreate(tagt, GLOBALEVIDENCE, lines);
        if (!ge) return;
        pe = create(PRIVATEEVIDENCE);
        if (!pe) return;
        persons->stamp(*pe);
    } else {
        pe = create(PRIVATEEVIDENCE);
        if (!pe) return;
        ge = create(GLOBALEVIDENCE);
        if (!ge) return;
        persons->stamp(*pe);
        persons->stamp(*ge);
    }
    owner->editEvidid().add(pe->iid);
    pe->editRefby().merge(owner->iid);
    pe->fwdiid = ge->iid;
    ge->editRefby().add(pe->iid);
    linked(*owner, *pe);
    linked(*pe, *ge);
    if (tagt[0] == 0) {
        CharArray form, title;
        Ref<PA> file;
        CharArray sl;
        String t;
        while (nextTagLine(lines, L, sl, t)) {
            bool hv = hasValue(*this, sl);
            const std::u16string& s = t.str();
            if (s == u"FORM") {
                if (hv) form = copyField(sl, aftertagpos);
            } else if (s == u"TITL") {
                if (hv) {
                    title = copyField(sl, aftertagpos);
                    setUser(*ge, VU::DESCRIPTION, title);
                }
            } else if (s == u"_DATE") {
                noteValue(*ge, "OBJE._DATE: ", sl);
            } else if (s == u"_SCBK") {
                noteValue(*ge, "OBJE._SCBK: ", sl);
            } else if (s == u"_PRIM") {
                noteValue(*ge, "OBJE._PRIM: ", sl);
            } else if (s == u"_TYPE") {
                noteValue(*ge, "OBJE._TYPE: ", sl);
            } else if (s == u"_SSHOW") {
                noteValue(*ge, "OBJE._SSHOW: ", sl);
                CharArray l2;
                String t2;
                while (nextTagLine(lines, L + 1, l2, t2)) {
                    if (t2.str() == u"_STIME") {
                        if (!hasValue(*this, l2)) continue;
                        bz.reset();
                        bz.blank().append("_STIME").append(u'=').append(l2, aftertagpos);
                        if (ge->notes->size() == 0)
                            ge->editNotes().addNoCopy(bz.getChars());
                        else
                            ge->editNotes().conc(bz.getChars(), 0, 0);
                    } else {
                        bz.reset();
                        bz.append("UNRECOGNISED OBJE._SSHOW TAG: ").append(t2);
                        reportWithLine(l2, ge.get());
                    }
                }
            } else if (s == u"FILE") {
                if (!hv) continue;
                file = create(COMPUTERFILE);
                if (!file) return;
                persons->stamp(*file);
                ge->getObjIds(rec::globalevidence::slot::FILES)->add(file->iid);
                file->editRefby().merge(ge->iid);
                // The name is kept as text only: nothing here opens or writes a file by it.
                setUserText(*file, YU::ORIGINAL_NAME, fieldView(sl, aftertagpos));
                linked(*ge, *file);
                fnids.add(file->iid);
            } else if (isTag(t, {u"NOTE", u"INFO", u"COMM"})) {
                readNoteStruc(sl, lines, ge.get());
            } else {
                bz.reset();
                bz.append("UNRECOGNISED OBJE TAG: ").append(t);
                reportWithLine(sl, ge.get());
            }
        }
        if (file) {
            if (!title.isNull()) setUser(*file, YU::DESCRIPTION, title);
            if (!form.isNull()) {
                upperInPlace(form);
                bool image = equals2(form, "JPG") || equals2(form, "BMP") ||
                             equals2(form, "GIF") || equals2(form, "PNG");
                file->type2 = image ? rec::code::filetype::IMAGE : rec::code::filetype::OTHER;
                setUser(*file, YU::OTHER_FILE_TYPE, form);
            }
        }
    }
    listSource(*ge);
}

// ---------------------------------------------------------------------------------------------
// address structure

bool RW::readAddressStruc(const CharArray& line, BP& lines, PA* owner, BP& addr, BP& struc, BP& notes) {
    bool result = false;
    if (!owner) return false;
    struc.setMinimumElements(6);
    rasphon.removeAll();
    if (hasValue(*this, line)) {
        addr.add(line, aftertagpos);
        result = true;
    }
    int L = currlevel + 1;
    CharArray sl;
    String t;
    while (nextTagLine(lines, L, sl, t)) {
        bool hv = hasValue(*this, sl);
        const std::u16string& s = t.str();
        int entry = s == u"ADR1" ? 0 : s == u"ADR2" ? 1 : s == u"CITY" ? 2 : s == u"STAE" ? 3 : s == u"POST" ? 4
                  : s == u"CTRY" ? 5 : -1;
        if (s == u"CONT") {
            if (hv) {
                addr.add(sl, contpos);
                result = true;
            }
        } else if (s == u"CONC") {
            if (hv) {
                addr.conc(sl, aftertagpos, MAXL);
                result = true;
            }
        } else if (entry >= 0) {
            if (hv) {
                struc.set(entry, copyField(sl, aftertagpos));
                result = true;
            }
            // A part too long for one line goes on in CONC lines one level deeper (as our own
            // export writes it); they join the part without a blank.
            CharArray l2;
            String t2;
            while (nextTagLine(lines, L + 1, l2, t2)) {
                if (t2.str() != u"CONC" || !hasValue(*this, l2)) continue;
                bz.reset();
                bz.append(struc.get(entry)).append(l2, aftertagpos);
                struc.set(entry, bz.getChars());
                result = true;
            }
        } else if (s == u"ADR3" || s == u"ADR4" || s == u"ADR5") {
            if (hv) {
                bz.reset();
                bz.append(struc.get(1)).append(u',').blank().append(sl, aftertagpos);
                struc.set(1, bz.getChars());
                result = true;
            }
        } else if (s == u"PHON") {
            if (hv) {
                rasphon.add(sl, aftertagpos);
                result = true;
            }
        } else if (s == u"COYN") {
            if (hv) {
                bz.reset();
                bz.append("COYN").append(u':').blank().append(sl, aftertagpos);
                notes.addNoCopy(bz.getChars());
                result = true;
            }
        } else if (s == u"NOTE") {
            if (hv) {
                notes.add(sl, aftertagpos);
                result = true;
            }
            CharArray l2;
            String t2;
            while (nextTagLine(lines, L + 1, l2, t2)) {
                result = true;
                if (t2.str() == u"CONC") {
                    notes.conc(l2, aftertagpos, MAXL);
                } else if (t2.str() == u"CONT") {
                    notes.add(l2, contpos <= l2.length() ? contpos : l2.length());
                } else {
                    bz.reset();
                    bz.append("UNRECOGNISED NOTE TAG: ").append(t2);
                    CharArray msg = bz.getChars();
                    report(msg);
                    report(l2);
                    notes.addNoCopy(msg);
                    notes.add(l2);
                }
            }
        } else if (s == u"SOUR") {
            readSourceStruc(sl, lines, owner);
        } else if (s == u"_NAME" || s == u"_SORT") {
            bz.reset();
            bz.append(s == u"_NAME" ? "ADDR._NAME: " : "ADDR._SORT: ");
            if (hv) bz.append(sl, aftertagpos);
            owner->editNotes().addNoCopy(bz.getChars());
        } else {
            bz.reset();
            bz.append("UNRECOGNISED ADDR TAG: ").append(t);
            reportWithLine(sl, owner);
        }
    }
    addr.append(rasphon);
    rasphon.removeAll();
    return result;
}

}  // namespace stirpola
