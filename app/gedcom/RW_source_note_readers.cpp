// app/gedcom/RW_source_note_readers.cpp - the GEDCOM record reader's SOUR, REPO, NOTE, SUBM, CSTA and MSTA records.
#include "app/gedcom/RW_line_tests.h"
#include "app/gedcom/gedcom_load.h"
#include "app/gedcom/own_texts.h"
#include "app/model/shared_texts.h"

namespace stirpola {

using namespace vexomir;
using namespace gedtext;
namespace VS = rec::globalevidence::slot;
namespace VU = rec::globalevidence::user;
namespace VD = rec::globalevidence::details;

// The SOUR and REPO readers' working lists: a repository's address and contact lines, a source's
// names and text; no other reader reaches them.
struct GedcomLoad::ArchiveLists {
    // These lists outlive a single record, so whatever one record leaves here is still present
    // when the next is read. Each reader has to empty the lists it fills before it gathers
    // anything.
    BP recad{7, 5};
    BP recphon{3, 3};
    BP recemail{3, 3};
    BP recfax{3, 3};
    BP recwww{3, 3};
    BP recnotes{5, 5};
    BP evidname{10, 5};
    BP evidbp{10, 5};
    /// The lines of a repository's address's own in the program's own file.
    GedcomLoad::OwnAddressLines recadown;

    /// Empties the address and contact lines a REPO record gathers.
    void clearAddress() {
        // evidname and evidbp are left alone: readGEDEvidence empties the first at the start of a
        // source, and sourceTextBlock empties the second at the start of each block.
        for (BP* l : {&recad, &recphon, &recemail, &recfax, &recwww, &recnotes}) l->removeAll();
        recadown.clear();
    }
};

// The delete stands in this file because ArchiveLists is a complete type only here; elsewhere its
// destructor could not be run.
void GedcomLoad::StateDrop::operator()(ArchiveLists* p) const {
    delete p;
}

// Made at the first SOUR or REPO record and handed out again afterwards, so a load without such
// records never builds the lists. The reference stays good until archiveLists_ is reset.
GedcomLoad::ArchiveLists& GedcomLoad::archiveLists() {
    if (!archiveLists_) archiveLists_.reset(new ArchiveLists());
    return *archiveLists_;
}

namespace {

using rwline::hasValue;
using rwline::LineTag;
using rwline::tc;

// Shared by the SOUR and REPO readers. readGEDNote tests a shorter set of its own, without _MEN,
// so a tag added here does not reach NOTE records.
bool isNoteTag(const LineTag& t) {
    return t.in({tc("NOTE"), tc("_MEN"), tc("INFO"), tc("COMM")});
}

// The identifier tags of a SOUR or REPO record: REFN (with its TYPE), RIN, _RIN, RFN, _RFN and
// NUMB are kept among the record's other ids; UID, _UID, HTML and _HTML of other programs are
// passed over. False for any other tag.
bool readIdentifier(GedcomLoad& rw, const LineTag& t, const CharArray& line, BP& lines, PA& r,
                    const char* refnReport) {
    // REFN is dealt with on its own because it can have lines below it, which referenceNumber
    // reads at level 2.
    if (t.is(tc("REFN"))) {
        rw.referenceNumber(lines, r, line, refnReport);
        return true;
    }
    // A kind of zero means the tag is no identifier. The value is copied out of the line first,
    // because the record keeps the array it is given while the line belongs to the caller.
    if (int kind = rwline::otherIdKind(t.code)) {
        rw.addPrevIdNoCopy(r, rw.copyField(line, rw.line().cur.aftertagpos), kind);
        return true;
    }
    // True with nothing stored: the caller takes the tag as dealt with and writes no report line
    // for it.
    return t.in({tc("UID"), tc("_UID"), tc("HTML"), tc("_HTML")});
}

}  // namespace

// Reads the REFN line and its level-2 lines through readReference. A tag that readReference does
// not take comes back to the lambda, which reports it under the caller's message and keeps it in
// the notes of r.
void GedcomLoad::referenceNumber(BP& lines, PA& r, const CharArray& line, const char* report) {
    readReference(lines, 2, r, line, ReferenceTypes::Every, [&](const LineTag& t, const CharArray& sl) {
        recordReport(report, t.text, r, sl, &r.editNotes());
    });
}

// Writes a line that was not taken in to the load report and, when `into` is given, to that list
// as well, so the text stays with the record. It builds its message in the shared buffer bz and so
// destroys whatever a caller still has there.
void GedcomLoad::recordReport(const char* msg, std::u16string_view t, const PA& rec, const CharArray& line,
                              BP* into) {
    // For tag XYZ of a source with iid 12 the message is "UNRECOGNISED SOUR TAG: XYZ in 12/"
    // followed by recid.
    bz.reset();
    bz.append(msg).appendView(t).append(" in ").append(rec.iid).append(u'/').append3(recid);
    reportBz();
    report(line);
    if (into) {
        // The message names the record: it never repeats.
        std::u16string_view message = bzText();
        into->addNoCopy(CharArray::of(message.data(), static_cast<int>(message.size())));
        // Taken from position 0, so the level and the tag are kept along with the value.
        into->addNoCopy(SharedTexts::of(line, 0));
    }
}

// ---------------------------------------------------------------------------------------------
// SOUR

namespace {

// Document-details line k of a global evidence record, padded to its sixteen lines first.
BP& documentLines(PA& ev) {
    BP* d = &ev.editLines(VS::DETAILS);
    // The readers below get and set entries by their VD index without checking the size; this
    // padding is what lets them do so on a source that has no details yet.
    d->setMinimumElements(16);
    return *d;
}

}  // namespace

// Replaces what entry k held, so the later of two lines for the same entry stays. The value starts
// at cur.aftertagpos, which belongs to the line cur read last: call this before reading on.
void GedcomLoad::setDocumentLine(PA& ev, int k, const CharArray& line) {
    documentLines(ev).set(k, copyField(line, cur.aftertagpos));
}

// Reads the level-2 lines below AUTH or TITL. The caller has already stored the value of the
// level-1 line in entry k, and the joined text begins with it: "Ann Lee", CONC "son" and CONT "of
// York" give "Ann Leeson of York". alsoTitle is true for TITL, whose text is also held as the
// source's description.
bool GedcomLoad::fieldJoin(PA& ev, int k, BP& lines, const char* path, bool alsoTitle) {
    // The field and every line that goes on with it are joined in one buffer and stored once, after
    // the last: a field of any number of continuation lines is read in time proportional to it.
    gedtext::FieldJoin joined, edition;
    // titled records that the title has grown, so the description must be stored again. inEdition
    // sends later CONC lines to the edition instead of the title once a CONT line has started one.
    bool titled = false, inEdition = false;
    auto grow = [&](const CharArray& sl, std::u16string_view between) {
        // Entry k is not written before the loop ends, so this call sees the value of the level-1
        // line however many pieces have been added.
        joined.start(documentLines(ev).get(k));
        joined.append(between);
        joined.append(fieldView(sl, cur.aftertagpos));
    };
    CharArray sl;
    LineTag t;
    while (cur.nextTagLine(lines, 2, sl, t)) {
        bool hv = hasValue(*this, sl);
        if (t.in({tc("CONC"), tc("CONT")})) {
            // Skipping a continuation line without a value also keeps its joining blank out of the
            // text.
            if (!hv) continue;
            // The program's own file has a document's edition on the CONT line of its title.
            if (ownfile && alsoTitle && t.is(tc("CONT"))) {
                setDocumentLine(ev, VD::EDITION, sl);
                inEdition = true;
                continue;
            }
            if (inEdition && t.is(tc("CONC"))) {  // the edition goes on
                edition.start(documentLines(ev).get(VD::EDITION));
                edition.append(fieldView(sl, cur.aftertagpos));
                continue;
            }
            grow(sl, t.is(tc("CONT")) ? u" " : u"");
            titled = alsoTitle;
        } else if (!alsoTitle && t.is(tc("ABBR"))) {
            // Only an ABBR below AUTH gets here; below TITL it fails the test above and is
            // reported.
            if (!hv) continue;
            grow(sl, u" ABBR: ");
        } else {
            recordReport(path, t.text, ev, sl, &ev.editNotes());
        }
    }
    if (joined.started()) {
        CharArray text = joined.text();
        documentLines(ev).set(k, text);
        // The caller put only the first part of the title into the description. Storing the full
        // text here keeps the description equal to the title entry.
        if (titled) setUser(ev, VU::DESCRIPTION, text);
    }
    if (edition.started()) documentLines(ev).set(VD::EDITION, edition.text());
    return true;
}

// Gathers one CENS, ORIG, TEXT, NAME or NAMS block in evidbp and then adds it to the source's
// transcription as a whole. Lines that are not understood go into the same list, so they appear in
// the transcription at their place in the block and not among the notes.
bool GedcomLoad::sourceTextBlock(PA& ev, const LineTag& t1, const CharArray& line, BP& lines) {
    ArchiveLists& own = archiveLists();
    // The list still holds the previous block, which would otherwise be added to the transcription
    // a second time.
    own.evidbp.removeAll();
    NoteLines text(*this, own.evidbp);
    text.begin(line);
    // These flags decide which lines below are accepted. CENS and ORIG take their own labelled
    // tags and notes; the other three take continuation lines. A CONT directly below CENS or ORIG
    // is therefore reported, not joined.
    bool cens = t1.is(tc("CENS")), orig = t1.is(tc("ORIG"));
    CharArray sl;
    LineTag t;
    while (cur.nextTagLine(lines, 2, sl, t)) {
        bool hv = hasValue(*this, sl);
        if (cens && t.in({tc("DATE"), tc("LINE"), tc("DWEL"), tc("FAMN")})) {
            if (!hv) continue;
            bz.reset();
            // A DATE line with the value 1881 becomes "CENS.DATE: 1881"; the ORIG branch labels
            // its lines in the same way.
            bz.append("CENS.").appendView(t.text).append(": ").append(sl, cur.aftertagpos);
            own.evidbp.addNoCopy(bz.getChars());
        } else if (orig && t.in({tc("NAME"), tc("TYPE")})) {
            if (!hv) continue;
            bz.reset();
            bz.append("ORIG.").appendView(t.text).append(": ").append(sl, cur.aftertagpos);
            own.evidbp.addNoCopy(bz.getChars());
        } else if ((cens || orig) && isNoteTag(t)) {
            // A second NoteLines on the same list, so that the level-3 lines continue this note
            // and not the text begun from the level-1 line.
            NoteLines note(*this, own.evidbp);
            note.begin(sl);
            CharArray l3;
            LineTag t3;
            while (cur.nextTagLine(lines, 3, l3, t3))
                if (!note.join(t3, l3))
                    recordReport(
                        cens ? "UNRECOGNISED SOUR.CENS.NOTE TAG: " : "UNRECOGNISED SOUR.ORIG.NOTE TAG: ",
                        t3.text, ev, l3, &own.evidbp);
        } else if (!cens && !orig && text.join(t, sl)) {
            // a line of the text
        } else {
            // NAMS has no message of its own and is reported under the SOUR.NAME one.
            const char* msg = cens                ? "UNRECOGNISED SOUR.CENS TAG: "
                              : orig              ? "UNRECOGNISED SOUR.ORIG TAG: "
                              : t1.is(tc("TEXT")) ? "UNRECOGNISED SOUR.TEXT TAG: "
                                                  : "UNRECOGNISED SOUR.NAME TAG: ";
            recordReport(msg, t.text, ev, sl, &own.evidbp);
        }
    }
    if (own.evidbp.size() > 0) {
        BP* text = &ev.editLines(VS::TRANSCRIPTION);
        // An empty line parts this block from an earlier one: 3 lines already there and a block of
        // 2 make 6. The first block gets no empty line before it.
        if (text->size() > 0) text->add(String(""));
        text->append(own.evidbp);
    }
    return true;
}

// Flattens the DATA structure into the assessment lines: each event's value, then its dates and
// place in file order, and the agency behind a label. Notes below DATA go to the source itself
// through readNoteStruc.
void GedcomLoad::evidenceData(BP& lines, PA& r) {
    BP* assess = &r.editLines(VS::ASSESSMENT);
    CharArray sl;
    LineTag t2;
    while (cur.nextTagLine(lines, 2, sl, t2)) {
        bool hv2 = hasValue(*this, sl);
        if (t2.is(tc("EVEN"))) {
            // The level-3 lines are read even when EVEN has no value, so its dates and places are
            // still kept.
            if (hv2) assess->add(sl, cur.aftertagpos);
            CharArray l3;
            LineTag t3;
            while (cur.nextTagLine(lines, 3, l3, t3)) {
                bool hv3 = hasValue(*this, l3);
                if (t3.in({tc("DATE"), tc("_DATE2")})) {
                    if (hv3) assess->add(l3, cur.aftertagpos);
                } else if (t3.is(tc("PLAC"))) {
                    NoteLines place(*this, *assess);
                    if (hv3) {
                        assess->add(l3, cur.aftertagpos);
                        // The place was added directly to the list, so the joiner has to be told
                        // that this last line is the one a following CONC extends.
                        place.adoptLast();
                    }
                    CharArray l4;
                    LineTag t4;
                    while (cur.nextTagLine(lines, 4, l4, t4)) {
                        // Only CONC continues a place. A CONT line is reported, since a place is
                        // kept as a single line.
                        if (t4.is(tc("CONC")))
                            place.join(t4, l4);
                        else
                            recordReport("UNRECOGNISED SOUR.DATA.EVEN.PLAC TAG: ", t4.text, r, l4,
                                         &r.editNotes());
                    }
                } else {
                    recordReport("UNRECOGNISED SOUR.DATA.EVEN TAG: ", t3.text, r, l3, assess);
                }
            }
        } else if (t2.is(tc("AGNC"))) {
            if (!hv2) continue;
            bz.reset();
            bz.append("Responsible Agency: ").append(sl, cur.aftertagpos);
            assess->addNoCopy(bz.getChars());
        } else if (isNoteTag(t2)) {
            readNoteStruc(sl, lines, &r);
        } else {
            recordReport("UNRECOGNISED SOUR.DATA TAG: ", t2.text, r, sl, &r.editNotes());
        }
    }
}

// Keeps a _SUBQ or _BIBL text in the source's notes. With a value, the tag becomes a note line of
// its own and the text starts on the next, which shows what the text was: "_BIBL", then "Smith,
// History".
void GedcomLoad::evidenceBibliography(BP& lines, PA& r, const LineTag& t, const CharArray& line, bool hv) {
    NoteLines text(*this, r.editNotes());
    if (hv) {
        r.editNotes().addNoCopy(CharArray::of(t.text.data(), static_cast<int>(t.text.size())));
        text.begin(line);
    }
    CharArray sl;
    LineTag t2;
    while (cur.nextTagLine(lines, 2, sl, t2)) {
        if (!text.join(t2, sl)) {
            bz.reset();
            bz.append("UNRECOGNISED SOUR.").appendView(t.text).append(" TAG: ");
            // The message has to leave bz before the call, because recordReport resets bz and
            // builds its own text there.
            String msg = String::fromChars(bz.getChars());
            recordReport(msg.toUtf8().c_str(), t2.text, r, sl, &r.editNotes());
        }
    }
}

// The program's own file writes a document's publisher on the PUBL line and its catalogue
// numbers, rights, volume and issue on CONT lines behind their labels.
int GedcomLoad::ownPublicationLine(PA& r, const CharArray& sl) {
    // Looks for a known label at the start of the value and stores what follows it in that label's
    // entry: with a label of 6 characters and a value of 10, the last 4 are stored. Returns the
    // entry, so that the caller can continue it, or -1 when no label fits.
    std::u16string_view v = fieldView(sl, cur.aftertagpos);
    for (const gedtext::PublicationLabel& l : gedtext::kPublicationLabels) {
        std::u16string label(l.label, l.label + std::char_traits<char>::length(l.label));
        // A label with nothing behind it does not count as a match, so the line is left to the
        // caller as ordinary text.
        if (v.substr(0, label.size()) != label || v.size() == label.size()) continue;
        documentLines(r).set(
            l.entry, CharArray::of(v.data() + label.size(), static_cast<int>(v.size() - label.size())));
        return l.entry;
    }
    return -1;
}

// Sorts a PUBL structure into the document details where a tag or label names an entry, and into
// the notes where it is plain text. `entry` is the details entry that a CONC line would continue
// at the moment, or -1 for none.
void GedcomLoad::evidencePublication(BP& lines, PA& r, const CharArray& line, bool hv) {
    // In the program's own file the publisher and each labelled entry below it go on in the CONC
    // lines that follow them.
    int entry = -1;
    gedtext::FieldJoin joined;
    auto endEntry = [&](int next) {
        // joined is only started while entry is 0 or more, so the index is valid here. The text is
        // written before entry changes; otherwise it would land in the next entry.
        if (joined.started()) documentLines(r).set(entry, joined.text());
        joined = {};
        entry = next;
    };
    if (ownfile && hv) {
        setDocumentLine(r, VD::PUBLISHER, line);
        entry = VD::PUBLISHER;
    }
    NoteLines text(*this, r.editNotes());
    // The publisher is already in the details; clearing hv keeps the same value from starting a
    // text in the notes as well.
    if (ownfile) hv = false;
    if (hv) text.begin(line);
    CharArray sl;
    LineTag t2;
    while (cur.nextTagLine(lines, 2, sl, t2)) {
        bool hv2 = hasValue(*this, sl);
        // Tested before text.join, which would otherwise get the chance to take the CONC line as
        // part of the notes text.
        if (ownfile && t2.is(tc("CONC")) && entry >= 0) {
            joined.start(documentLines(r).get(entry));
            joined.append(fieldView(sl, cur.aftertagpos));
            continue;
        }
        // Every line that is not such a CONC closes the open entry, so a CONC after, say, an EDTN
        // line no longer extends the publisher.
        endEntry(-1);
        // k is worked out early but used only after the label, text, TYPE and NAME tests have
        // failed. A new tag for a details entry needs just one more line here.
        int k = t2.is(tc("LCCN"))   ? VD::LOC_NUMBER
                : t2.is(tc("EDTN")) ? VD::EDITION
                : t2.is(tc("PUBL")) ? VD::PUBLISHER
                : t2.is(tc("DATE")) ? VD::PUBLICATION_DATE
                : t2.is(tc("SERS")) ? VD::VOLUME
                : t2.is(tc("ISSU")) ? VD::ISSUE
                                    : -1;
        if (int k2 = ownfile && t2.is(tc("CONT")) && hv2 ? ownPublicationLine(r, sl) : -1; k2 >= 0) {
            entry = k2;  // an entry of the document's details
        } else if (text.join(t2, sl)) {
            // a line of the text
        } else if (t2.is(tc("TYPE"))) {
            if (!hv2) continue;
            bz.reset();
            // The document type is stored behind a slash: the value "Book" becomes "/Book".
            bz.append(u'/').append(sl, cur.aftertagpos);
            documentLines(r).set(VD::DOCUMENT_TYPE, bz.getChars());
        } else if (t2.is(tc("NAME"))) {
            // Names are held back in evidname and reach the notes only when readGEDEvidence has
            // read the whole record.
            if (hv2) archiveLists().evidname.add(sl, cur.aftertagpos);
        } else if (k >= 0) {
            if (hv2) setDocumentLine(r, k, sl);
        } else {
            recordReport("UNRECOGNISED SOUR.PUBL TAG: ", t2.text, r, sl, &r.editNotes());
        }
    }
    // Nothing follows the last line to close its entry, so without this call a text continued up
    // to the end of the structure would be lost.
    endEntry(-1);
}

// Keeps a FOOT or BIBL structure as note lines. foot chooses only the label and the report
// messages; both tags are read alike.
void GedcomLoad::evidenceCompiled(BP& lines, PA& r, const CharArray& line, bool foot) {
        noteValue(r, foot ? "SOUR.FOOT: " : "SOUR.BIBL: ", line);
    CharArray sl;
    LineTag t2;
    while (cur.nextTagLine(lines, 2, sl, t2)) {
        if (!t2.is(tc("COMP"))) {
            recordReport(foot ? "UNRECOGNISED SOUR.FOOT TAG: " : "UNRECOGNISED SOUR.BIBL TAG: ", t2.text, r,
                         sl, &r.editNotes());
            continue;
        }
        CharArray l3;
        LineTag t3;
        while (cur.nextTagLine(lines, 3, l3, t3)) {
            // Each CONT line with a value becomes a separate note line set off by a blank. CONC is
            // not joined here but reported.
            if (t3.is(tc("CONT"))) {
                if (!hasValue(*this, l3)) continue;
                bz.reset();
                bz.blank().append(l3, cur.aftertagpos);
                r.editNotes().addNoCopy(bz.getChars());
            } else {
                recordReport(foot ? "UNRECOGNISED SOUR.FOOT.COMP TAG: " : "UNRECOGNISED SOUR.BIBL.COMP TAG: ",
                             t3.text, r, l3, &r.editNotes());
            }
        }
    }
}

// Links the source to the archive whose id the caller has just put into tagt, then reads the lines
// below REPO. False means that no archive could be had, and readGEDEvidence then stops reading the
// record.
bool GedcomLoad::evidenceArchive(BP& lines, PA& r) {
    Ref<PA> archive = findOrCreate(tagt, ARCHIVE, lines);
    if (!archive) return false;
    // The link is held at both ends: the source points to the archive, and the archive lists the
    // source among its referrers. Change one end only together with the other.
    r.fwdiid = archive->iid;
    archive->editRefby().add(r.iid);
    linked(r, *archive);
    CharArray sl;
    LineTag t2;
    while (cur.nextTagLine(lines, 2, sl, t2)) {
        if (t2.is(tc("CALN"))) {
            setUserText(r, VU::ARCHIVE_LOCATION, fieldView(sl, cur.aftertagpos));
            CharArray l3;
            LineTag t3;
            while (cur.nextTagLine(lines, 3, l3, t3)) {
                if (t3.is(tc("MEDI")))
                    setUserText(r, VU::OTHER_SOURCE, fieldView(l3, cur.aftertagpos));
                else
                    recordReport("UNRECOGNISED REPO.CALN TAG: ", t3.text, r, l3, &r.editNotes());
            }
        } else if (isNoteTag(t2)) {
            // A note here goes to the archive, not to the source that cites it. Unknown tags
            // directly below REPO likewise end in the archive's notes, although their message
            // names the source.
            readNoteStruc(sl, lines, archive.get());
        } else {
            recordReport("UNRECOGNISED SOUR.REPO TAG: ", t2.text, r, sl, &archive->editNotes());
        }
    }
    return true;
}

// Finds or makes the source for xref and hands each level-1 line to the first branch that fits.
// Branches for the program's own tags ask for ownfile, so the same tags in other files fall
// through to the report. Without a store nothing is read.
void GedcomLoad::readGEDEvidence(BP& lines, CharArray& xref, CharArray& tbuf) {
    ArchiveLists& own = archiveLists();
    if (!store()) return;
    Ref<PA> ev = findOrCreate(xref, GLOBALEVIDENCE, lines);
    if (!ev) return;
    PA& r = *ev;
    // Names left from the previous source would otherwise be added to this one's notes.
    own.evidname.removeAll();
    CharArray line;
    LineTag t;
    while (cur.nextTagLine(lines, 1, line, t)) {
        bool hv = hasValue(*this, line);
        if (t.is(tc("DATA"))) {
            evidenceData(lines, r);
        } else if (t.is(tc("AUTH")) || t.is(tc("TITL"))) {
            bool title = t.is(tc("TITL"));
            if (hv) {
                setDocumentLine(r, title ? VD::TITLE : VD::AUTHOR, line);
                if (title) setUserText(r, VU::DESCRIPTION, fieldView(line, cur.aftertagpos));
            }
            // Called even when the line has no value, because the text may stand entirely on the
            // lines below it.
            fieldJoin(r, title ? VD::TITLE : VD::AUTHOR, lines,
                      title ? "UNRECOGNISED SOUR.TITL TAG: " : "UNRECOGNISED SOUR.AUTH TAG: ", title);
        } else if (t.is(tc("_SUBQ")) || t.is(tc("_BIBL"))) {
            evidenceBibliography(lines, r, t, line, hv);
        } else if (t.is(tc("CALN")) || t.is(tc("ABBR"))) {
            // CALN and ABBR share one field, so the later of the two stays.
            setUser(r, VU::ARCHIVE_LOCATION, concField(line, lines));
        } else if (t.is(tc("MEDI")) || t.is(tc("_MEDI"))) {
            noteValue(r, "SOUR.MEDI: ", line);
        } else if (t.is(tc("PUBL"))) {
            evidencePublication(lines, r, line, hv);
        } else if (t.is(tc("SERS")) || t.is(tc("VOL"))) {
            if (hv) setDocumentLine(r, VD::VOLUME, line);
        } else if (t.is(tc("EDTN"))) {
            if (hv) setDocumentLine(r, VD::EDITION, line);
        } else if (t.in({tc("PERI"), tc("CPLR"), tc("REGI"),    tc("INFT"),    tc("DETA"),
                         tc("FILN"), tc("TAXT"), tc("SHAU"),    tc("SHTI"),    tc("COND"),
                         tc("INDX"), tc("IMFI"), tc("TRFI"),    tc("STAT"),    tc("FIDE"),
                         tc("LOCA"), tc("PLAC"), tc("_MASTER"), tc("_ITALIC"), tc("_PAREN")})) {
            if (!hv) continue;
            bz.reset();
            bz.append("SOUR.").appendView(t.text).append(": ").append(line, cur.aftertagpos);
            // These tags have no field of their own; each becomes a labelled note line, such as
            // "SOUR.PERI: " and the value.
            r.editNotes().addNoCopy(bz.getChars());
        } else if (t.is(tc("DATE"))) {
            ru.convertDate(line, cur.aftertagpos, &r, 1);
        } else if (t.is(tc("FOOT")) || t.is(tc("BIBL"))) {
            evidenceCompiled(lines, r, line, t.is(tc("FOOT")));
        } else if (t.is(tc("QUAY")) || t.is(tc("QUQY"))) {
            if (hv) r.gconfi = quayCode(line, cur.aftertagpos, "SOUR.QUAY");
        } else if (t.is(tc("MMED"))) {
            cur.getId3(line, tagt);
            Ref<PA> file = findOrCreate(tagt, COMPUTERFILE, lines);
            if (!file) return;
            r.editIds(VS::FILES).add(file->iid);
            file->editRefby().add(r.iid);
            linked(r, *file);
            // Besides being linked to the file at both ends, the source is put on the list of
            // those to complete at the end of the load.
            endOfLoad_.appendSource(r.iid);
        } else if (t.in({tc("CENS"), tc("ORIG"), tc("TEXT"), tc("NAME"), tc("NAMS")})) {
            sourceTextBlock(r, t, line, lines);
        } else if (t.is(tc("REPO"))) {
            cur.getId3(line, tagt);
            // A REPO line without an id names no archive to find, so there is nothing to link.
            if (tagt[0] == 0) continue;
            if (!evidenceArchive(lines, r)) return;
        } else if (t.is(tc("TYPE")) || t.is(tc("_TYPE"))) {
            if (!hv) continue;
            CharArray v = copyField(line, cur.aftertagpos);
            // The comparison needs upper case but the stored text must keep its spelling, so only
            // the clone is changed. "Manuscript" gives DOCUMENTATION and keeps "Manuscript";
            // "Letter" gives OTHER and keeps "Letter"; an interview is told by its type alone.
            CharArray up = v.clone();
            upperInPlace(up);
            if (gedtext::equals2(up, "INTERVIEW")) {
                r.type2 = rec::code::evidsource::INTERVIEW;
            } else {
                r.type2 = gedtext::equals2(up, "MANUSCRIPT") ? rec::code::evidsource::DOCUMENTATION
                                                            : rec::code::evidsource::OTHER;
                setUser(r, VU::OTHER_SOURCE, v);
            }
        } else if (t.is(tc("_OTHER"))) {
            if (!hv) continue;
            bz.reset();
            // The new value goes behind the text already there, so several _OTHER lines build up
            // one text instead of replacing each other.
            bz.append(getUser(r, VU::SPECIFICS)).blank().append(line, cur.aftertagpos);
            setUserText(r, VU::SPECIFICS, bzText());
        } else if (t.is(tc("OBJE"))) {
            readMultimediaStruc(line, lines, &r);
        } else if (isNoteTag(t)) {
            readNoteStruc(line, lines, &r);
        } else if (t.is(tc("CHAN"))) {
            readChangeDate(lines, &r, tbuf);
        } else if (readIdentifier(*this, t, line, lines, r, "UNRECOGNISED SOUR.REFN TAG: ")) {
            // kept among the record's other ids
        } else if (ownfile && t.is(tc("_DESC"))) {
            setUser(r, VU::DESCRIPTION, concField(line, lines));
        } else if (ownfile && t.is(owntexts::kSourceCitationCode)) {
            readSourceStruc(line, lines, &r);  // a citation the source holds of its own
        } else if (const owntexts::OwnEvidenceText* e =
                       ownfile ? owntexts::findEvidenceText(t.code) : nullptr) {
            // Read before the target is chosen, since the text is the same either way: an entry of
            // 0 or more is a line of the document details, a negative one means a slot of the
            // record.
            CharArray text = concField(line, lines);
            if (e->entry >= 0)
                documentLines(r).set(e->entry, text);
            else
                r.setObj(e->slot, text);
        } else if (ownfile && t.is(tc("_TMPL"))) {
            // the kind of the transcription, an index of the template type list
            int kind =
                gedtext::smallNumber(fieldView(line, cur.aftertagpos), PA::getTemplateTypeList().length());
            // Zero leaves the slot unset, so only a kind above the first index of the list is
            // stored.
            if (kind > 0) r.setObjInt(VS::TEMPLATE_TYPE, kind);
        } else if (ownRecordLink(r, line, lines, t.code) || ownText(&r, line, lines, t.code) ||
                   ownGroupOrTask(&r, line, lines, t.code)) {
            // a text, group or task of the program's own
        } else {
            recordReport("UNRECOGNISED SOUR TAG: ", t.text, r, line, &r.editNotes());
        }
    }
    // This must come after the loop, when all notes are in, and before evidname is added: it looks
    // only at the end of the notes, and names placed there would hide the labelled lines.
    if (ownfile) takeAssessment(r, VS::ASSESSMENT);
    if (own.evidname.size() > 0) r.editNotes().append(own.evidname);
    listSource(r);
}

// The program's own export writes a source's assessment (and a citation's relevance) after its
// notes, each line behind "Evidence Assessment: ": those last lines of the notes are it again.
void GedcomLoad::takeAssessment(PA& r, int slot) {
    static constexpr std::u16string_view label = u"Evidence Assessment: ";
    const BP& notes = *r.notes;
    int first = notes.size();
    while (first > 0) {
        CharArray l = notes.get(first - 1);
        std::u16string_view v(l.data(), static_cast<size_t>(l.lengthOrZero()));
        // (a blank line of the assessment ends with the label's colon, its blank gone)
        if (v.substr(0, label.size()) != label && v != label.substr(0, label.size() - 1)) break;
        --first;
    }
    int n = notes.size();
    if (first == n) return;
    BP& assessment = r.editLines(slot);
    for (int i = first; i < n; ++i) {
        CharArray l = notes.get(i);
        // The label has 21 characters, but a blank assessment line has only 20 left. The smaller
        // number keeps the start within the line and gives an empty text.
        assessment.add(l, std::min(l.lengthOrZero(), static_cast<int>(label.size())));
    }
    // Both ends of the range are included, hence n - 1. The lines go only after the copying, which
    // reads them by index.
    r.editNotes().remove(first, n - 1);
}

void GedcomLoad::takeArchiveTexts(PA& r) {
    namespace XU = rec::archive::user;
    const BP& notes = *r.notes;
    int end = notes.size();
    for (int k = XU::OTHER_ACCESS; k >= XU::DESCRIPTION && end > 0; --k) {
        const std::string_view label = kArchiveTextLabels[k - XU::DESCRIPTION];
        CharArray l = notes.get(end - 1);
        int n = l.lengthOrZero();
        bool labelled = n > static_cast<int>(label.size());
        for (size_t i = 0; labelled && i < label.size(); ++i) labelled = l[static_cast<int>(i)] == label[i];
        // This text is absent; end stays, so the same line is tried against the label before it.
        // An ordinary note fails all the remaining labels and so ends the taking.
        if (!labelled) continue;
        setUser(r, k, l.copyOfRange(static_cast<int>(label.size()), n));
        --end;
    }
    if (end < notes.size()) r.editNotes().remove(end, notes.size() - 1);
}

// ---------------------------------------------------------------------------------------------
// REPO

void GedcomLoad::readGEDArchive(BP& lines, CharArray& xref, CharArray& tbuf) {
    // Reads the archive's own fields directly but gathers address and contact lines in lists,
    // because they belong to a separate address record that is made only after the loop, and only
    // if there is something to put in it.
    ArchiveLists& own = archiveLists();
    if (!store()) return;
    Ref<PA> archive = findOrCreate(xref, ARCHIVE, lines);
    if (!archive) return;
    PA& r = *archive;
    // A record of just its level-0 line has nothing to read, but the archive still gets a name to
    // be shown by.
    if (lines.size() <= 1) {
        setUser(r, rec::archive::user::NAME, String("Unidentified Archive").toCharArray());
        return;
    }
    own.clearAddress();
    BP struc(6, 1);
    // The six lines exist even when no ADDR line is read, so an address made from a phone number
    // alone still gets its full structured part.
    struc.setMinimumElements(6);
    bool addressRead = false;
    CharArray line;
    LineTag t;
    while (cur.nextTagLine(lines, 1, line, t)) {
        bool hv = hasValue(*this, line);
        if (t.is(tc("NAME"))) {
            setUser(r, rec::archive::user::NAME, concField(line, lines));
        } else if (t.is(tc("ADDR"))) {
            addressRead = readAddressStruc(line, lines, &r, own.recad, struc, own.recnotes, &own.recadown);
        } else if (t.is(tc("PHON"))) {
            if (hv) own.recphon.add(line, cur.aftertagpos);
        } else if (t.in({tc("EMAIL"), tc("EMAL"), tc("_EMAIL"), tc("_EMAL")})) {
            if (hv) own.recemail.add(line, cur.aftertagpos);
        } else if (t.is(tc("FAX")) || t.is(tc("_FAX"))) {
            if (hv) own.recfax.add(line, cur.aftertagpos);
        } else if (t.in({tc("WWW"), tc("_WWW"), tc("URL"), tc("_URL")})) {
            if (hv) own.recwww.add(line, cur.aftertagpos);
        } else if (t.is(tc("CNTC"))) {
            if (hv) setUserText(r, rec::archive::user::CONTACT, fieldView(line, cur.aftertagpos));
        } else if (isNoteTag(t)) {
            readNoteStruc(line, lines, &r);
        } else if (t.is(tc("CHAN"))) {
            readChangeDate(lines, &r, tbuf);
        } else if (readIdentifier(*this, t, line, lines, r, "UNRECOGNISED REPO.REFN TAG: ")) {
            // kept among the record's other ids
        } else if (ownRecordLink(r, line, lines, t.code) || ownText(&r, line, lines, t.code) ||
                   ownGroupOrTask(&r, line, lines, t.code)) {
            // a choice, the dates, a group or a task of the program's own
        } else {
            recordReport("UNRECOGNISED REPO TAG: ", t.text, r, line, &r.editNotes());
        }
    }
    if (ownfile) takeArchiveTexts(r);
    // recad is not tested, as addressRead speaks for the ADDR structure. When nothing was gathered
    // the archive stays without an address record instead of pointing to an empty one.
    if (!addressRead && own.recphon.size() == 0 && own.recemail.size() == 0 && own.recfax.size() == 0 &&
        own.recwww.size() == 0 && own.recnotes.size() == 0)
        return;
    Ref<PA> ga = create(GLOBALADDRESS);
    if (!ga) {
        own.clearAddress();
        return;
    }
    store()->stamp(*ga);
    r.fwdiid = ga->iid;
    ga->editRefby().add(r.iid);
    owntexts::giveMadeChoices(*ga, owntexts::AddressUse::Archive, false, true);
    linked(r, *ga);
    BP* addr = &ga->editLines(rec::globaladdress::slot::ADDRESS_LINES);
    addr->append(own.recad);
    own.recad.removeAll();
    BP* s3 = &ga->editLines(rec::globaladdress::slot::STRUCTURED_ADDRESS);
    // Whatever the new record holds here is dropped first, so the structured address is exactly
    // the lines of struc.
    s3->removeAll();
    s3->append(struc);
    // Phone, e-mail, fax and web lines follow in this order, each group that has any behind an
    // empty line. An address of 3 lines with 2 phones and 1 web line gives 3 + 1 + 2 + 1 + 1 = 8
    // lines.
    for (BP* contact : {&own.recphon, &own.recemail, &own.recfax, &own.recwww}) {
        if (contact->size() == 0) continue;
        addr->add(String(""));
        addr->append(*contact);
        contact->removeAll();
    }
    ga->editNotes().append(own.recnotes);
    own.recnotes.removeAll();
    giveOwnAddressLines(own.recadown, *ga, lines);
    own.recadown.clear();
}

// ---------------------------------------------------------------------------------------------
// NOTE

void GedcomLoad::readGEDNote(BP& lines, CharArray& xref, CharArray& tbuf) {
    if (!store()) return;
    Ref<PA> note = findOrCreate(xref, NOTESRECORD, lines);
    if (!note) return;
    PA& r = *note;
    // The text of the level-0 line: whatever follows its level, cross-reference and tag (in the
    // program's own file, whatever follows the blank behind the tag).
    NoteLines text(*this, r.editNotes());
    {
        // Steps over three words: level, cross-reference and tag. In "0 @N1@ NOTE  Born" i is then
        // 11, on the first of two blanks. The program's own file starts the text at 12 and keeps
        // the second blank; other files start it at 13, on the B.
        CharArray l0 = lines.get(0);
        int n = l0.length(), i = 0;
        for (int w = 0; w < 3; ++w) {
            while (i < n && l0[i] <= u' ') ++i;
            while (i < n && l0[i] > u' ') ++i;
        }
        if (ownfile)
            ++i;
        else
            while (i < n && l0[i] <= u' ') ++i;
        text.beginAt(l0, i);
    }
    CharArray line, typedTitle;
    LineTag t;
    while (cur.nextTagLine(lines, 1, line, t)) {
        // Tried first, so that continuation lines extend the note before any other tag is
        // considered.
        if (text.join(t, line)) {
            // a line of the text
        } else if (t.is(tc("SOUR"))) {
            readSourceStruc(line, lines, &r);
        } else if (t.is(tc("CHAN"))) {
            readChangeDate(lines, &r, tbuf);
        } else if (t.is(tc("REFN"))) {
            referenceNumber(lines, r, line, "UNRECOGNISED NOTE.REFN TAG: ");
        } else if (t.in({tc("NOTE"), tc("INFO"), tc("COMM")})) {
            // A note inside the note: a line of the text even without a value.
            NoteLines inner(*this, r.editNotes());
            // The inner note has a joiner of its own, so the level-2 lines continue it, while both
            // texts end up in the same notes list.
            inner.begin(line, true);
            CharArray sl;
            LineTag t2;
            while (cur.nextTagLine(lines, 2, sl, t2)) {
                if (inner.join(t2, sl)) {
                    // a line of the text
                } else if (t2.is(tc("SOUR"))) {
                    readSourceStruc(sl, lines, &r);
                } else {
                    recordReport("UNRECOGNISED NOTE.NOTE TAG: ", t2.text, r, sl, &r.editNotes());
                }
            }
        } else if (ownfile && t.is(tc("_TITL"))) {
            // The title typed in the program's window, where the import would make another.
            typedTitle = concField(line, lines);
        } else if (t.is(tc("UID")) || t.is(tc("_UID"))) {
            // identifiers of other programs: not kept
        } else if (int kind = rwline::otherIdKind(t.code)) {
            addPrevIdOnce(r, line, kind);
        } else if (ownGroupOrTask(&r, line, lines, t.code)) {
            // a group or task of the program's own
        } else {
            recordReport("UNRECOGNISED NOTE TAG: ", t.text, r, line, &r.editNotes());
        }
    }
    // Left to the end because a made title depends on the first line of the notes, which CONC
    // lines may still lengthen. A typed title always goes before a made one; a note without text
    // hands over a null array.
    if (!typedTitle.isNull())
        setUser(r, rec::notesrecord::user::TITLE, typedTitle);
    else
        setUser(r, rec::notesrecord::user::TITLE,
                notesRecordTitle(r.notes->size() == 0 ? CharArray() : r.notes->get(0)));
}

// ---------------------------------------------------------------------------------------------
// SUBM, CSTA, MSTA

void GedcomLoad::readGEDSubmitter(BP&, CharArray&, CharArray&) {}

// Makes no record: each NAME or TEXT value is handed to endOfLoad_ under the translated id, with
// `marriage` telling the MSTA texts from the CSTA ones.
void GedcomLoad::readStatus(BP& lines, CharArray& xref, bool marriage, const char* msg) {
    if (!store()) return;
    int id = translateId(xref);
    CharArray line;
    LineTag t;
    while (cur.nextTagLine(lines, 1, line, t)) {
        if (t.is(tc("NAME")) || t.is(tc("TEXT"))) {
            if (hasValue(*this, line)) endOfLoad_.statusText(marriage, id, copyField(line, cur.aftertagpos));
        } else {
            // recordReport cannot be used here, since it names a record and there is none; the
            // message gives the cross-reference instead.
            bz.reset();
            bz.append(msg).appendView(t.text).append(" in ").append3(xref);
            reportBz();
            report(line);
        }
    }
}

void GedcomLoad::readGEDCSTA(BP& lines, CharArray& xref, CharArray&) {
    readStatus(lines, xref, false, "UNRECOGNISED CSTA TAG: ");
}

void GedcomLoad::readGEDMSTA(BP& lines, CharArray& xref, CharArray&) {
    readStatus(lines, xref, true, "UNRECOGNISED MSTA TAG: ");
}

}  // namespace stirpola
