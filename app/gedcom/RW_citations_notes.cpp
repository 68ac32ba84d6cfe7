// app/gedcom/RW_citations_notes.cpp - the GEDCOM record reader's note structure, source reference, source citation, multimedia link and address structure.
#include <algorithm>

#include "app/gedcom/RW_line_tests.h"
#include "app/gedcom/gedcom_load.h"
#include "app/gedcom/own_texts.h"
#include "app/model/PJ_record_event.h"
#include "app/model/shared_texts.h"

namespace stirpola {

using namespace vexomir;
using namespace gedtext;
namespace QU = rec::privateevidence::user;
namespace VU = rec::globalevidence::user;
namespace YU = rec::computerfile::user;

void GedcomLoad::linked(PA& a, PA& b) {
    // A fast load tells nothing: no edit service (and no command text for it) is made.
    if (!isFast()) edits().linked(a, b);
}

void GedcomLoad::listSource(PA& ge) {
    // A source listed once needs no second look at its texts: a source cited a great many times
    // is not read again at every citation.
    if (endOfLoad_.listedBefore(ge.iid)) return;
    if (getUser(ge, VU::DESCRIPTION).length() > 0 && getUser(ge, VU::OTHER_CATEGORY).length() > 0) return;
    endOfLoad_.listSource(ge.iid);
}

// The citation and address readers' working lines (a repository's phone lines, a source text); no
// other reader reaches them.
struct GedcomLoad::CitationLists {
    BP rasphon{3, 1};
    BP textbp{5, 2};
    /// The words of QUAY-like values, made at the first citation.
    bool initsour = false;
    CharArray SUPPORTING, REFUTING, NEUTRAL, DIRECT, INDIRECT, PRIMARY, SECONDARY, UNKNOWN;
};

void GedcomLoad::StateDrop::operator()(CitationLists* p) const {
    delete p;
}

GedcomLoad::CitationLists& GedcomLoad::citationLists() {
    if (!citationLists_) citationLists_.reset(new CitationLists());
    return *citationLists_;
}

namespace {

using rwline::hasValue;
using rwline::tc;
using LineTag = GedcomLoad::LineTag;

// Links owner -> private evidence -> global evidence, in the order every reader of evidence uses.
void linkEvidence(GedcomLoad& rw, PA& owner, PA& pe, PA& ge) {
    owner.editEvidid().add(pe.iid);
    pe.editRefby().add(owner.iid);
    pe.fwdiid = ge.iid;
    ge.editRefby().add(pe.iid);
    rw.linked(owner, pe);
    rw.linked(pe, ge);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// note text

namespace {

// A value position on the line, kept within it.
int within(const CharArray& line, int pos) {
    int n = line.lengthOrZero();
    return pos < 0 || pos > n ? n : pos;
}

}  // namespace

void GedcomLoad::NoteLines::begin(const CharArray& line, bool always) {
    const GedcomLineCursor& c = rw_.line().cur;
    beginAt(line, rw_.ownFile() ? c.contpos : c.aftertagpos, always);
}

void GedcomLoad::NoteLines::beginAt(const CharArray& line, int from, bool always) {
    flush();
    at_ = -1;
    emptyFirst_ = false;
    from = within(line, from);
    if (from < line.lengthOrZero() || always)
        startLine(line, from);
    else
        emptyFirst_ = rw_.ownFile();
}

void GedcomLoad::NoteLines::adoptLast() {
    flush();
    at_ = into_.size() - 1;
    emptyFirst_ = false;
}

void GedcomLoad::NoteLines::startLine(const CharArray& line, int from) {
    flush();
    if (emptyFirst_) {
        emptyFirst_ = false;
        SharedTexts::add(into_, line, line.lengthOrZero());
    }
    SharedTexts::add(into_, line, from);
    at_ = into_.size() - 1;
}

void GedcomLoad::NoteLines::flush() {
    if (!joining_) return;
    joining_ = false;
    if (at_ >= 0 && at_ < into_.size())
        into_.setNoCopy(at_, CharArray::of(run_.data(), static_cast<int>(run_.size())));
    run_.clear();
}

bool GedcomLoad::NoteLines::join(const LineTag& tag, const CharArray& line) {
    GedcomLineCursor& c = rw_.line().cur;
    LineTag t = tag;
    if (!t.is(tc("CONT")) && !t.is(tc("CONC"))) {
        std::u16string_view xref = t.text;
        if (!c.cutTagAfterXref(line, t)) return false;
        // Another program's continuation line that names a record before its tag: the line
        // goes on with the text it follows; the cross-reference is named in the load report.
        rw_.line().bz.reset();
        rw_.line().bz.append("CROSS-REFERENCE ON A CONTINUATION LINE PASSED OVER: ").appendView(xref);
        rw_.reportWithLine(line, nullptr);
    }
    if (t.is(tc("CONT"))) {
        startLine(line, within(line, c.contpos));
        return true;
    }
    int from = within(line, rw_.ownFile() ? c.contpos : c.aftertagpos);
    int n = line.lengthOrZero();
    if (from < n) {
        if (at_ < 0 || at_ >= into_.size()) {
            // The text's first characters (an empty first line joined with them).
            emptyFirst_ = false;
            startLine(line, from);
        } else {
            if (!joining_) {
                CharArray last = into_.get(at_);
                // Room for the whole run at once: no growing copies of a long paragraph.
                run_.reserve(static_cast<size_t>(last.lengthOrZero()) + c.concRunLength());
                run_.assign(last.data(), static_cast<size_t>(last.lengthOrZero()));
                joining_ = true;
            }
            run_.append(line.data() + from, static_cast<size_t>(n - from));
        }
    }
    if (joining_ && !c.concFollows()) flush();
    return true;
}

// ---------------------------------------------------------------------------------------------
// note structure

void GedcomLoad::readNoteStruc(const CharArray& line, BP& lines, PA* holder, bool* ownNote) {
    if (!holder) return;
    int L = cur.currlevel + 1;
    int vpos = cur.aftertagpos, cpos = cur.contpos;
    // Only a value that is one whole "@xref@" points at a notes record: a text with two at signs
    // in it (an e-mail address) stays text.
    bool pointer = cur.valueIsPointer(line);
    if (pointer) cur.getId3(line, tagt);
    auto quality = [&](const CharArray& ql, PA& r) {
        int8_t q = quayCode(ql, cur.aftertagpos, "NOTE.QUAY");
        int QL = cur.currlevel + 1;
        CharArray sl;
        LineTag t;
        while (cur.nextTagLine(lines, QL, sl, t)) {
            if (t.is(tc("SOUR"))) {
                Ref<PA> pe = readSOURStruc(sl, lines, &r);
                if (pe) pe->gconfi = q;
            } else {
                bz.reset();
                bz.append("UNRECOGNISED NOTE.QUAY TAG: ").appendView(t.text);
                reportWithLine(sl, &r);
            }
        }
    };
    if (pointer && tagt[0] > 0) {
        Ref<PA> rec = findOrCreate(tagt, NOTESRECORD, lines);
        if (!rec) return;
        // The program's own file has its NOTE records after the records that point at them but
        // before its SOUR and REPO records: a pointer read after the record leaves its title.
        if (!ownfile || getUser(*rec, rec::notesrecord::user::TITLE).lengthOrZero() == 0)
            setUser(*rec, rec::notesrecord::user::TITLE, String("Gedcom NOTE record").toCharArray());
        holder->editNoteid().add(rec->iid);
        rec->editRefby().add(holder->iid);
        linked(*holder, *rec);
        CharArray sl;
        LineTag t;
        while (cur.nextTagLine(lines, L, sl, t)) {
            if (t.is(tc("SOUR"))) {
                readSourceStruc(sl, lines, rec.get());
            } else if (t.is(tc("QUAY"))) {
                quality(sl, *rec);
            } else {
                bz.reset();
                bz.append("UNRECOGNISED NOTE TAG: ").appendView(t.text);
                reportWithLine(sl, rec.get());
            }
        }
        return;
    }
    int before = holder->notes->size();
    bool narrative = dateNarrativeNote(line, holder);
    NoteLines text(*this, holder->editNotes());
    text.beginAt(line, ownfile ? cpos : vpos);
    // The note a date narrative of the program's own export stands in goes back into the date
    // (once its continuations are joined): what the note holds beyond one text stays a note.
    struct TakeNarrative {
        PA& holder;
        int at;
        bool on;
        ~TakeNarrative() {
            if (!on || holder.notes->size() != at + 1) return;
            CharArray n = holder.notes->get(at);
            if (RU::takeDateNarrative(std::u16string_view(n.data(), static_cast<size_t>(n.lengthOrZero())), holder))
                holder.editNotes().remove(at);
        }
    } take{*holder, before, narrative};
    CharArray sl;
    LineTag t;
    while (cur.nextTagLine(lines, L, sl, t)) {
        switch (t.code) {
            case tc("CONC"):
            case tc("CONT"):
                text.join(t, sl);
                break;
            case tc("_PRIV"):
                noteValue(*holder, "NOTE._PRIV: ", sl);
                break;
            case tc("SOUR"):
                readSourceStruc(sl, lines, holder);
                break;
            case tc("QUAY"):
                quality(sl, *holder);
                break;
            case tc("_OWN"):
                if (ownfile && ownNote) {
                    *ownNote = true;
                    break;
                }
                [[fallthrough]];
            default:
                if (text.join(t, sl)) break;  // a continuation with a cross-reference before its tag
                bz.reset();
                bz.append("UNRECOGNISED NOTE TAG: ").appendView(t.text);
                reportWithLine(sl, holder);
        }
    }
}

bool GedcomLoad::dateNarrativeNote(const CharArray& line, const PA* holder) const {
    if (!ownfile || !holder || holder != datedHolder) return false;
    int vpos = cur.aftertagpos, n = line.lengthOrZero();
    if (vpos < 0 || vpos >= n) return false;
    size_t at = 0;
    return RU::dateNarrativeSlot(std::u16string_view(line.data() + vpos, static_cast<size_t>(n - vpos)), at) != 0;
}

// ---------------------------------------------------------------------------------------------
// source reference (SOUR with a quality below it)

void GedcomLoad::initSOUR() {
    CitationLists& own = citationLists();
    if (own.initsour) return;
    own.SUPPORTING = String("SUPPORT").toCharArray();
    own.REFUTING = String("REFUT").toCharArray();
    own.NEUTRAL = String("NEUTR").toCharArray();
    own.DIRECT = String("DIRECT").toCharArray();
    own.INDIRECT = String("INDIRECT").toCharArray();
    own.PRIMARY = String("PRIMARY").toCharArray();
    own.SECONDARY = String("SECONDARY").toCharArray();
    own.UNKNOWN = String("UNKNOWN").toCharArray();
    own.initsour = true;
}

namespace {

// The assessment words of a citation: the first word the value agrees with sets the code.
void assess(GedcomLoad& rw, uint64_t t, const CharArray& v, PA& pe, PA& ge) {
    rw.initSOUR();
    if (t == GedcomLoad::tc("CONS")) {
        if (gedtext::partialequals(v, rw.citationLists().SUPPORTING))
            pe.type2 = rec::code::evidweight::POSITIVE;
        else if (gedtext::partialequals(v, rw.citationLists().REFUTING))
            pe.type2 = rec::code::evidweight::NEGATIVE;
        else if (gedtext::partialequals(v, rw.citationLists().NEUTRAL))
            pe.type2 = rec::code::evidweight::UNKNOWN;
    } else if (t == GedcomLoad::tc("DIRE")) {
        namespace dc = rec::code::eviddirectness;
        int d = gedtext::partialequals(v, rw.citationLists().DIRECT)     ? dc::DIRECT
                : gedtext::partialequals(v, rw.citationLists().INDIRECT) ? dc::INDIRECT
                                                                         : rec::code::UNSET;
        if (d) ge.setObjInt(rec::globalevidence::slot::DIRECTNESS, d);
    } else if (t == GedcomLoad::tc("SOQU")) {
        namespace ic = rec::code::evidimportance;
        int q = gedtext::partialequals(v, rw.citationLists().PRIMARY)     ? ic::PRIMARY
                : gedtext::partialequals(v, rw.citationLists().SECONDARY) ? ic::SECONDARY
                : gedtext::partialequals(v, rw.citationLists().UNKNOWN)   ? ic::UNKNOWN
                                                                          : rec::code::UNSET;
        if (q) ge.setObjInt(rec::globalevidence::slot::IMPORTANCE, q);
    }
}

}  // namespace

Ref<PA> GedcomLoad::readSOURStruc(const CharArray& line, BP& lines, PA* owner) {
    if (!owner) return nullptr;
    int L = cur.currlevel + 1;
    int vpos = cur.aftertagpos;
    cur.getId3(line, tagt);
    CharArray xref = countedText(tagt);
    Ref<PA> pe, ge;
    CharArray text;
    if (xref.length() > 0) {
        ge = findOrCreate(tagt, GLOBALEVIDENCE, lines);
        if (!ge) return nullptr;
        pe = create(PRIVATEEVIDENCE);
        if (!pe) return nullptr;
        store()->stamp(*pe);
    } else {
        if (vpos >= 0 && vpos < line.length()) {
            text = copyField(line, vpos);
        } else {
            if (cur.getRequestedLevel(lines, L).isNull()) return nullptr;
            cur.backtrackLevel();
        }
        pe = create(PRIVATEEVIDENCE);
        if (!pe) return nullptr;
        ge = create(GLOBALEVIDENCE);
        if (!ge) return nullptr;
        store()->stamp(*pe);
        store()->stamp(*ge);
    }
    linkEvidence(*this, *owner, *pe, *ge);
    if (!text.isNull()) {
        setUser(*ge, VU::DESCRIPTION, text);
        ge->editNotes().add(text);
    }
    CharArray sl;
    LineTag t;
    while (cur.nextTagLine(lines, L, sl, t)) {
        if (t.is(tc("CONS")) || t.is(tc("DIRE")) || t.is(tc("SOQU"))) {
            assess(*this, t.code, copyField(sl, cur.aftertagpos), *pe, *ge);
        } else if (t.is(tc("NOTE"))) {
            readNoteStruc(sl, lines, ge.get());
        } else {
            bz.reset();
            bz.append("UNRECOGNISED QUAY.SOUR TAG: ")
                .appendView(t.text)
                .append(" in ")
                .append(ge->iid)
                .append(u'/')
                .append(xref);
            reportWithLine(sl, ge.get(), true);
        }
    }
    listSource(*ge);
    return pe;
}

// ---------------------------------------------------------------------------------------------
// source citation

namespace {

/// The reader of one source citation (a SOUR line and the lines below it) for the record that
/// holds it: a pointer to a SOUR record, or a source described in place. It makes a private
/// evidence record for the holder and, with it, the global evidence it stands for.
struct Citation {
    GedcomLoad& rw;
    BP& lines;
    int L;  // the level of the citation's own lines

    void unrecognised(const char* msg, const LineTag& t, const CharArray& l, PA& r) {
        rw.line().bz.reset();
        rw.line().bz.append(msg).appendView(t.text);
        rw.reportWithLine(l, &r);
    }
    bool commonLine(const LineTag& t, const CharArray& sl, bool hv, PA& pe, PA& ge, PA& target);
    void pageContinuations(PA& pe);
    void evenLines(PA& pe);
    void dataLines(PA& pe);
    void dataText(PA& pe, const CharArray& l2);
    void pointerText(PA& pe, const CharArray& sl);
    void pointerLine(const LineTag& t, const CharArray& sl, Ref<PA>& pe, Ref<PA>& ge);
    void pointerForm(PA& owner, CharArray before);
    void textLines(PA& ge, const CharArray& sl);
    void refnLines(PA& ge, const CharArray& sl);
    void inlineLine(const LineTag& t, const CharArray& sl, PA& pe, PA& ge, GedcomLoad::NoteLines& text);
    void inlineForm(PA& owner, const CharArray& line, int vpos);
};

// The tags both forms read alike; the date, location, type and verification go to `target`.
bool Citation::commonLine(const LineTag& t, const CharArray& sl, bool hv, PA& pe, PA& ge, PA& target) {
    switch (t.code) {
        case tc("DATE"):
            rw.dates().convertDate(sl, rw.line().cur.aftertagpos, &target, 1);
            return true;
        case tc("LOCA"):
            rw.noteValue(target, "SOUR.LOCA: ", sl);
            return true;
        case tc("TYPE"):
            rw.noteValue(target, "SOUR.TYPE: ", sl);
            return true;
        case tc("_VERI"):
            rw.noteValue(target, "SOUR._VERI: ", sl);
            return true;
        case tc("CONS"):
        case tc("DIRE"):
        case tc("SOQU"):
            assess(rw, t.code, rw.copyField(sl, rw.line().cur.aftertagpos), pe, ge);
            return true;
        case tc("QUAY"):
            if (hv) pe.gconfi = rw.quayCode(sl, rw.line().cur.aftertagpos, "SOUR.QUAY");
            return true;
        default:
            return false;
    }
}

// A reference too long for one line goes on in CONC lines (as the export writes it) or CONT
// lines: both are joined to the reference, a CONT after one blank.
void Citation::pageContinuations(PA& pe) {
    gedtext::FieldJoin ref;
    CharArray l2;
    LineTag t2;
    while (rw.line().cur.nextTagLine(lines, L + 1, l2, t2)) {
        bool conc = t2.is(tc("CONC"));
        if ((!conc && !t2.is(tc("CONT"))) || !hasValue(rw, l2)) continue;
        ref.start(GedcomLoad::getUser(pe, QU::REFERENCE));
        if (!conc && !ref.str().empty()) ref.append(u" ");
        ref.append(gedtext::fieldView(l2, rw.line().cur.aftertagpos));
    }
    if (ref.started()) GedcomLoad::setUserText(pe, QU::REFERENCE, ref.str());
}

void Citation::evenLines(PA& pe) {
    CharArray l2;
    LineTag t2;
    while (rw.line().cur.nextTagLine(lines, L + 1, l2, t2)) {
        if (t2.is(tc("ROLE")))
            rw.noteValue(pe, "SOUR.EVEN.ROLE: ", l2);
        else
            unrecognised("UNRECOGNISED SOUR.EVEN TAG: ", t2, l2, pe);
    }
}

void Citation::dataText(PA& pe, const CharArray& l2) {
    static constexpr std::u16string_view imp = u"Date of Import: ";
    int n = l2.length() - rw.line().cur.aftertagpos;
    bool import = n > 15 && gedtext::fieldView(l2, rw.line().cur.aftertagpos).substr(0, 16) == imp;
    GedcomLoad::NoteLines text(rw, pe.editNotes());
    if (import)
        rw.dates().convertDate(l2, rw.line().cur.aftertagpos + 16, &pe, 1);
    else
        text.begin(l2);
    CharArray l3;
    LineTag t3;
    while (rw.line().cur.nextTagLine(lines, L + 2, l3, t3))
        if (!text.join(t3, l3)) unrecognised("UNRECOGNISED SOUR.DATA.TEXT TAG: ", t3, l3, pe);
}

// A citation's TEXT goes into the private evidence's notes with its CONC and CONT lines, as under
// DATA: a transcribed passage is never cut to its first line.
void Citation::pointerText(PA& pe, const CharArray& sl) {
    GedcomLoad::NoteLines text(rw, pe.editNotes());
    text.begin(sl);
    CharArray l3;
    LineTag t3;
    while (rw.line().cur.nextTagLine(lines, L + 1, l3, t3))
        if (!text.join(t3, l3)) unrecognised("UNRECOGNISED SOUR.TEXT TAG: ", t3, l3, pe);
}

void Citation::dataLines(PA& pe) {
    CharArray l2;
    LineTag t2;
    while (rw.line().cur.nextTagLine(lines, L + 1, l2, t2)) {
        if (t2.is(tc("DATE"))) {
            rw.dates().convertDate(l2, rw.line().cur.aftertagpos, &pe, 1);
            rw.dated(&pe);
        } else if (t2.is(tc("_DATE2")))
            rw.dates().convertDate(l2, rw.line().cur.aftertagpos, &pe, 2);
        else if (t2.is(tc("TEXT")))
            dataText(pe, l2);
        else
            unrecognised("UNRECOGNISED SOUR.DATA TAG: ", t2, l2, pe);
    }
}

void Citation::pointerLine(const LineTag& t, const CharArray& sl, Ref<PA>& pe, Ref<PA>& ge) {
    bool hv = hasValue(rw, sl);
    switch (t.code) {
        case tc("PAGE"):
            if (hv) {
                rw.line().bz.reset();
                CharArray old = GedcomLoad::getUser(*pe, QU::REFERENCE);
                rw.line().bz.append(old);
                if (old.length() > 0) rw.line().bz.blank();
                rw.line().bz.append(sl, rw.line().cur.aftertagpos);
                GedcomLoad::setUserText(*pe, QU::REFERENCE, rw.bzText());
            }
            pageContinuations(*pe);
            break;
        case tc("REFN"):
            if (hv) SharedTexts::add(pe->editNotes(), sl, rw.line().cur.aftertagpos);
            break;
        case tc("TEXT"):
            pointerText(*pe, sl);
            break;
        case tc("SSN"):
            if (hv) GedcomLoad::setUserText(*pe, QU::REFERENCE, gedtext::fieldView(sl, rw.line().cur.aftertagpos));
            break;
        case tc("EVEN"):
            rw.noteValue(*pe, "SOUR.EVEN: ", sl);
            evenLines(*pe);
            break;
        case tc("DATA"):
            dataLines(*pe);
            break;
        case tc("OBJE"):
            rw.readMultimediaStruc(sl, lines, ge.get());
            break;
        case tc("NOTE"):
        case tc("INFO"):
        case tc("COMM"):
            rw.readNoteStruc(sl, lines, pe.get());
            break;
        case tc("RIN"):
        case tc("_RIN"): {
            CharArray v = rw.copyField(sl, rw.line().cur.aftertagpos);
            if (ge->previds->index(v) < 0) rw.addPrevIdNoCopy(*ge, v, t.is(tc("RIN")) ? 3 : 4);
            break;
        }
        default:
            if (!commonLine(t, sl, hv, *pe, *ge, *pe) && !rw.ownText(pe.get(), sl, lines, t.code) &&
                !rw.ownGroupOrTask(pe.get(), sl, lines, t.code))
                unrecognised("UNRECOGNISED SOUR TAG: ", t, sl, *pe);
    }
}

// The pointer form: the citation names a SOUR record (rw.line().tagt); `before` is the text before the
// pointer, a description of the source.
void Citation::pointerForm(PA& owner, CharArray before) {
    Ref<PA> ge = rw.findOrCreate(rw.line().tagt, PC::GLOBALEVIDENCE, lines);
    if (!ge) return;
    Ref<PA> pe = rw.create(PC::PRIVATEEVIDENCE);
    if (!pe) return;
    rw.store()->stamp(*pe);
    linkEvidence(rw, owner, *pe, *ge);
    if (before.length() > 0) {
        GedcomLoad::setUser(*ge, VU::DESCRIPTION, before.clone());
        ge->editNotes().add(before);
    }
    CharArray sl;
    LineTag t;
    while (rw.line().cur.nextTagLine(lines, L, sl, t)) pointerLine(t, sl, pe, ge);
    // The program's own export writes the citation's relevance after its notes.
    if (rw.ownFile()) rw.takeAssessment(*pe, rec::privateevidence::slot::RELEVANCE);
    rw.listSource(*ge);
}

void Citation::textLines(PA& ge, const CharArray& sl) {
    BP& textbp = rw.citationLists().textbp;
    textbp.removeAll();
    GedcomLoad::NoteLines text(rw, textbp);
    text.begin(sl);
    CharArray l2;
    LineTag t2;
    while (rw.line().cur.nextTagLine(lines, L + 1, l2, t2))
        if (!text.join(t2, l2)) unrecognised("UNRECOGNISED SOUR.TEXT TAG: ", t2, l2, ge);
    if (textbp.size() > 0) {
        BP* slot = &ge.editLines(rec::globalevidence::slot::TRANSCRIPTION);
        if (slot->size() > 0) slot->add(String(""));
        slot->append(textbp);
        textbp.removeAll();
    }
}

void Citation::refnLines(PA& ge, const CharArray& sl) {
    rw.readReference(lines, L + 1, ge, sl, GedcomLoad::ReferenceTypes::Every,
                     [&](const LineTag& t2, const CharArray& l2) {
                         unrecognised("UNRECOGNISED SOUR.REFN TAG: ", t2, l2, ge);
                     });
}

void Citation::inlineLine(const LineTag& t, const CharArray& sl, PA& pe, PA& ge, GedcomLoad::NoteLines& text) {
    bool hv = hasValue(rw, sl);
    switch (t.code) {
        case tc("CONC"):
        case tc("CONT"):
            text.join(t, sl);
            break;
        case tc("PAGE"):
            if (hv) GedcomLoad::setUserText(pe, QU::REFERENCE, gedtext::fieldView(sl, rw.line().cur.aftertagpos));
            pageContinuations(pe);
            break;
        case tc("SSN"):
            if (hv) ge.editNotes().add(sl, rw.line().cur.aftertagpos);
            break;
        case tc("TEXT"):
            textLines(ge, sl);
            break;
        case tc("NOTE"):
        case tc("INFO"):
        case tc("COMM"):
            rw.readNoteStruc(sl, lines, &ge);
            break;
        case tc("REFN"):
            refnLines(ge, sl);
            break;
        default:
            if (commonLine(t, sl, hv, pe, ge, ge) || text.join(t, sl)) break;
            if (t.text == u"_APPLIES_TO")
                rw.noteValue(ge, "SOUR._APPLIES_TO: ", sl);
            else
                unrecognised("UNRECOGNISED SOUR TAG: ", t, sl, ge);
    }
}

// The inline form: the source is described in place, its text the citation's value.
void Citation::inlineForm(PA& owner, const CharArray& line, int vpos) {
    CharArray text;
    if (vpos >= 0 && vpos < line.length()) {
        text = rw.copyField(line, vpos);
    } else {
        if (rw.line().cur.getRequestedLevel(lines, L).isNull()) return;
        rw.line().cur.backtrackLevel();
    }
    Ref<PA> pe = rw.create(PC::PRIVATEEVIDENCE);
    if (!pe) return;
    Ref<PA> ge = rw.create(PC::GLOBALEVIDENCE);
    if (!ge) return;
    rw.store()->stamp(*pe);
    rw.store()->stamp(*ge);
    linkEvidence(rw, owner, *pe, *ge);
    // The source's text goes on in the CONC and CONT lines below the citation.
    GedcomLoad::NoteLines continued(rw, ge->editNotes());
    if (!text.isNull()) {
        GedcomLoad::setUser(*ge, VU::DESCRIPTION, text);
        ge->editNotes().add(text);
        continued.adoptLast();
    }
    CharArray sl;
    LineTag t;
    while (rw.line().cur.nextTagLine(lines, L, sl, t)) inlineLine(t, sl, *pe, *ge, continued);
    rw.listSource(*ge);
}

}  // namespace

void GedcomLoad::readSourceStruc(const CharArray& line, BP& lines, PA* owner) {
    if (!owner) return;
    Citation c{*this, lines, cur.currlevel + 1};
    int vpos = cur.aftertagpos;
    cur.getId3(line, tagt);
    if (tagt[0] > 0)
        c.pointerForm(*owner, cur.tagparm);
    else
        c.inlineForm(*owner, line, vpos);
}

// ---------------------------------------------------------------------------------------------
// multimedia link

// _SSHOW of a multimedia link in place: the slide show's times joined to the evidence's notes.
void GedcomLoad::multimediaSlideShow(const CharArray& line, BP& lines, int level, PA& ge) {
    noteValue(ge, "OBJE._SSHOW: ", line);
    CharArray l2;
    LineTag t2;
    while (cur.nextTagLine(lines, level, l2, t2)) {
        if (t2.is(tc("_STIME"))) {
            if (!hasValue(*this, l2)) continue;
            bz.reset();
            bz.blank().append("_STIME").append(u'=').append(l2, cur.aftertagpos);
            if (ge.notes->size() == 0)
                ge.editNotes().addNoCopy(SharedTexts::of(bzText()));
            else
                ge.editNotes().conc(bz.getChars(), 0, 0);
        } else {
            bz.reset();
            bz.append("UNRECOGNISED OBJE._SSHOW TAG: ").appendView(t2.text);
            reportWithLine(l2, &ge);
        }
    }
}

// Whether the multimedia link whose lines start at the cursor (at level L) is one of the source's
// own computer files: the program's own export marks such a block with an _OWN line.
bool GedcomLoad::ownSourceFile(BP& lines, int L) const {
    if (!ownfile) return false;
    for (int i = cur.curr; i < lines.size(); ++i) {
        const CharArray& l = lines.get(i);
        int level = GedcomLineCursor::getLevel(l);
        if (level < L) break;
        if (level != L) continue;
        std::u16string_view v(l.data(), static_cast<size_t>(l.length()));
        size_t at = v.find(u' ');
        if (at != std::u16string_view::npos && v.substr(at + 1, 4) == u"_OWN" &&
            (v.size() == at + 5 || v[at + 5] == u' '))
            return true;
    }
    return false;
}

// "NOTE Original File Name:" of a multimedia link of the program's own file: the FILE value was
// the file's own name (its place in the media folder), and the CONT line, when there is one, the
// name it had before. False for any other note. A name that would leave the media folder (an
// absolute name, a ".." part) stays the name the file had, as any other file's FILE value.
bool GedcomLoad::originalNameNote(const CharArray& line, BP& lines, int level, PA& file) {
    if (fieldView(line, cur.aftertagpos) != u"Original File Name:") return false;
    CharArray given = getUser(file, YU::ORIGINAL_NAME);
    std::u16string_view name(given.data(), static_cast<size_t>(given.lengthOrZero()));
    bool inside = !name.empty() && name[0] != u'/' && name[0] != u'\\' && name.find(u':') == std::u16string_view::npos;
    for (size_t b = 0; inside && b <= name.size();) {
        size_t e = name.find_first_of(u"/\\", b);
        if (e == std::u16string_view::npos) e = name.size();
        if (name.substr(b, e - b) == u"..") inside = false;
        b = e + 1;
    }
    CharArray original;
    CharArray l2;
    LineTag t2;
    while (cur.nextTagLine(lines, level, l2, t2))
        if (t2.is(tc("CONT")) && original.isNull()) original = copyField(l2, cur.contpos <= l2.length() ? cur.contpos : l2.length());
    if (!inside) return true;
    setUser(file, YU::FILE_NAME, given);
    setUser(file, YU::ORIGINAL_NAME, original.isNull() ? CharArray(0) : original);
    return true;
}

// A multimedia link's FORM for one of its files: the file's type and format.
void GedcomLoad::fileFormat(PA& file, const CharArray& value) {
    // The program's own export writes a file that has no format of its own, and whose name gives
    // none that the type comes back from, with the name of its file type ("image", "plain text"
    // ...) for FORM: that gives the type back, no format.
    const int fileType = ownfile ? owntexts::fileTypeNamed(value) : -1;
    if (fileType >= 0) {
        file.type2 = static_cast<int8_t>(fileType);
        return;
    }
    CharArray form = upperCopy(value);
    file.type2 = static_cast<int8_t>(gedtext::fileTypeOfFormat(form));
    setUser(file, YU::OTHER_FILE_TYPE, form);
}

void GedcomLoad::readMultimediaStruc(const CharArray& line, BP& lines, PA* owner) {
    if (!owner) return;
    int L = cur.currlevel + 1;
    cur.getId3(line, tagt);
    Ref<PA> pe, ge;
    // The program's own export writes each picture of an evidence as a block of its own, all but
    // the last without a TITL line: such a block's evidence goes on in the next block of the
    // same record.
    int continued = continuedPicture.owner == owner->iid ? continuedPicture.evidence : 0;
    continuedPicture = {};
    if (tagt[0] == 0 && continued > 0 && (ge = store()->get(continued)) && ge->type == GLOBALEVIDENCE) {
        // The evidence and its citation are the block before's.
    } else if (tagt[0] == 0 && owner->type == GLOBALEVIDENCE && ownSourceFile(lines, L)) {
        // A computer file of the source itself, as the program's own export marks it.
        ge = store()->get(owner->iid);
    } else if (tagt[0] > 0) {
        ge = findOrCreate(tagt, GLOBALEVIDENCE, lines);
        if (!ge) return;
        pe = create(PRIVATEEVIDENCE);
        if (!pe) return;
        store()->stamp(*pe);
    } else {
        pe = create(PRIVATEEVIDENCE);
        if (!pe) return;
        ge = create(GLOBALEVIDENCE);
        if (!ge) return;
        store()->stamp(*pe);
        store()->stamp(*ge);
    }
    if (pe) {
        owner->editEvidid().add(pe->iid);
        pe->editRefby().merge(owner->iid);
        pe->fwdiid = ge->iid;
        ge->editRefby().add(pe->iid);
        linked(*owner, *pe);
        linked(*pe, *ge);
    }
    if (tagt[0] == 0) {
        CharArray form, title, described, heldForm;
        bool titled = false, more = false, fileNotes = false, typed = false;
        Ref<PA> file;
        std::vector<Ref<PA>> formed;  // the files whose FORM stood under their FILE line
        CharArray sl;
        LineTag t;
        while (cur.nextTagLine(lines, L, sl, t)) {
            bool hv = hasValue(*this, sl);
            if (t.is(tc("FORM"))) {
                if (hv) form = copyField(sl, cur.aftertagpos);
            } else if (t.is(tc("TITL"))) {
                titled = true;
                if (hv) {
                    title = copyField(sl, cur.aftertagpos);
                    // A source's own file leaves the description its record gave.
                    if (pe || getUser(*ge, VU::DESCRIPTION).length() == 0) setUser(*ge, VU::DESCRIPTION, title);
                }
            } else if (t.is(tc("_OWN")) && ge.get() == owner) {
                // the mark of a source's own file
            } else if (t.is(tc("_EVID")) && ownfile && ge.get() != owner) {
                // The evidence's own description, where the program's own export gives it apart
                // from the first title of its pictures.
                if (hv) described = copyField(sl, cur.aftertagpos);
            } else if (t.is(tc("_MORE")) && ownfile && ge.get() != owner) {
                more = true;  // the next block adds its picture to this evidence
            } else if (t.is(tc("_OFORM")) && ownfile) {
                // the format as held, where the FORM line's capitals are not it
                if (hv) heldForm = copyField(sl, cur.aftertagpos);
            } else if (t.is(tc("_FNOTE")) && ownfile && file) {
                fileNotes = true;  // the notes below are the file's own
            } else if (t.is(tc("_DATE"))) {
                noteValue(*ge, "OBJE._DATE: ", sl);
            } else if (t.is(tc("_SCBK"))) {
                noteValue(*ge, "OBJE._SCBK: ", sl);
            } else if (t.is(tc("_PRIM"))) {
                noteValue(*ge, "OBJE._PRIM: ", sl);
            } else if (t.is(tc("_TYPE"))) {
                noteValue(*ge, "OBJE._TYPE: ", sl);
            } else if (t.is(tc("_SSHOW"))) {
                multimediaSlideShow(sl, lines, L + 1, *ge);
            } else if (t.is(tc("FILE"))) {
                if (!hv) continue;
                file = create(COMPUTERFILE);
                if (!file) return;
                store()->stamp(*file);
                ge->editIds(rec::globalevidence::slot::FILES).add(file->iid);
                file->editRefby().merge(ge->iid);
                // The name is kept as text only: nothing here opens or writes a file by it.
                setUserText(*file, YU::ORIGINAL_NAME, fieldView(sl, cur.aftertagpos));
                linked(*ge, *file);
                endOfLoad_.computerFile(file->iid);
                // GEDCOM 5.5.1 gives each file its format under its FILE line.
                CharArray l2;
                LineTag t2;
                while (cur.nextTagLine(lines, L + 1, l2, t2))
                    if (t2.is(tc("FORM")) && hasValue(*this, l2)) {
                        fileFormat(*file, copyField(l2, cur.aftertagpos));
                        formed.push_back(file);
                    }
            } else if (t.is(tc("NOTE")) && file && ownfile && originalNameNote(sl, lines, L + 1, *file)) {
                // The file's own name and the name it had before it came into the media folder.
            } else if (t.is(tc("NOTE")) && fileNotes) {
                readNoteStruc(sl, lines, file.get());
            } else if (t.is(tc("NOTE")) || t.is(tc("INFO")) || t.is(tc("COMM"))) {
                readNoteStruc(sl, lines, ge.get());
            } else if (file && ownText(file.get(), sl, lines, t.code)) {
                // the file's dates and its type where FORM does not give it, in the own file
                typed = typed || owntexts::findCode(COMPUTERFILE, t.code);
            } else if (file && ownGroupOrTask(file.get(), sl, lines, t.code,
                                              {.evidence = ge.get() != owner ? ge.get() : nullptr,
                                               .citation = pe.get()})) {
                // the file's groups and tasks, and those marked as the evidence's or the citation's
            } else {
                bz.reset();
                bz.append("UNRECOGNISED OBJE TAG: ").appendView(t.text);
                reportWithLine(sl, ge.get());
            }
        }
        if (file) {
            if (!title.isNull()) setUser(*file, YU::DESCRIPTION, title);
            if (!form.isNull() && std::find(formed.begin(), formed.end(), file) == formed.end()) {
                const int8_t own = file->type2;  // (a type of its own line holds over the format's)
                fileFormat(*file, form);
                if (typed) file->type2 = own;
            }
            if (!heldForm.isNull()) setUser(*file, YU::OTHER_FILE_TYPE, heldForm);
        }
        if (!described.isNull()) setUser(*ge, VU::DESCRIPTION, described);
        if (ownfile && file && (!titled || more)) continuedPicture = {owner->iid, ge->iid};
        // The program's own export ends the notes of a picture's evidence with its assessment
        // (a source's own files carry none: its record's notes end with it).
        if (ownfile && ge.get() != owner) takeAssessment(*ge, rec::globalevidence::slot::ASSESSMENT);
    }
    listSource(*ge);
}

// ---------------------------------------------------------------------------------------------
// address structure

bool GedcomLoad::readAddressStruc(const CharArray& line, BP& lines, PA* owner, BP& addr, BP& struc, BP& notes,
                                  OwnAddressLines* ownLines) {
    CitationLists& own = citationLists();
    bool result = false;
    if (!owner) return false;
    struc.setMinimumElements(6);
    own.rasphon.removeAll();
    if (hasValue(*this, line)) {
        addr.add(line, cur.aftertagpos);
        result = true;
    }
    int L = cur.currlevel + 1;
    CharArray sl;
    LineTag t;
    while (cur.nextTagLine(lines, L, sl, t)) {
        bool hv = hasValue(*this, sl);
        // The parts of the structured address, in the order of its entries.
        static constexpr uint64_t parts[] = {tc("ADR1"), tc("ADR2"), tc("CITY"),
                                             tc("STAE"), tc("POST"), tc("CTRY")};
        int entry = -1;
        for (int k = 0; k < 6 && entry < 0; ++k)
            if (t.code == parts[k]) entry = k;
        if (t.is(tc("CONT"))) {
            if (hv) {
                addr.add(sl, cur.contpos);
                result = true;
            }
        } else if (t.is(tc("CONC"))) {
            if (hv) {
                // Our own export cuts a long line so; another program's lines are wrapped as
                // the address box shows them.
                addr.conc(sl, cur.aftertagpos, ownfile ? 0 : MAXL);
                result = true;
            }
        } else if (entry >= 0) {
            // A part too long for one line goes on in CONC lines below it (as our own export
            // writes it), joined without a blank.
            CharArray part = concField(sl, lines);
            if (part.lengthOrZero() > 0) {
                struc.set(entry, part);
                result = true;
            }
        } else if (t.is(tc("ADR3")) || t.is(tc("ADR4")) || t.is(tc("ADR5"))) {
            if (hv) {
                bz.reset();
                bz.append(struc.get(1)).append(u',').blank().append(sl, cur.aftertagpos);
                struc.set(1, bz.getChars());
                result = true;
            }
        } else if (t.is(tc("PHON"))) {
            if (hv) {
                own.rasphon.add(sl, cur.aftertagpos);
                result = true;
            }
        } else if (t.is(tc("COYN"))) {
            if (hv) {
                bz.reset();
                bz.append("COYN").append(u':').blank().append(sl, cur.aftertagpos);
                notes.addNoCopy(SharedTexts::of(bzText()));
                result = true;
            }
        } else if (t.is(tc("NOTE"))) {
            if (addressNote(sl, lines, L + 1, notes) || hv) result = true;
        } else if (t.is(tc("SOUR"))) {
            // (the program's own file: the address's own evidence, once the address is known)
            if (!ownLines || !ownAddressCitation(*ownLines, sl, lines, *owner))
                readSourceStruc(sl, lines, owner);
        } else if (t.is(tc("_NAME")) || t.is(tc("_SORT"))) {
            bz.reset();
            bz.append(t.is(tc("_NAME")) ? "ADDR._NAME: " : "ADDR._SORT: ");
            if (hv) bz.append(sl, cur.aftertagpos);
            owner->editNotes().addNoCopy(SharedTexts::of(bzText()));
        } else if (ownLines && ownAddressLine(*ownLines, sl, lines, t.code)) {
            result = true;
        } else {
            bz.reset();
            bz.append("UNRECOGNISED ADDR TAG: ").appendView(t.text);
            reportWithLine(sl, owner);
        }
    }
    addr.append(own.rasphon);
    own.rasphon.removeAll();
    return result;
}

// An address NOTE and its continuation lines; true when there was a line below it.
bool GedcomLoad::addressNote(const CharArray& line, BP& lines, int level, BP& notes) {
    NoteLines text(*this, notes);
    text.begin(line);
    bool any = false;
    CharArray l2;
    LineTag t2;
    while (cur.nextTagLine(lines, level, l2, t2)) {
        any = true;
        if (!text.join(t2, l2)) {
            bz.reset();
            bz.append("UNRECOGNISED NOTE TAG: ").appendView(t2.text);
            CharArray msg = SharedTexts::of(bzText());
            report(msg);
            report(l2);
            notes.addNoCopy(msg);
            SharedTexts::add(notes, l2, 0);
        }
    }
    return any;
}

}  // namespace stirpola
