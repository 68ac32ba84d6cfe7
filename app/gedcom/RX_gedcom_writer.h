// app/gedcom/RX_gedcom_writer.h - RX, the GEDCOM writer: exports a record store as a lineage-linked GEDCOM 5.5 file in UTF-8.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "app/gedcom/RU_date_parser.h"
#include "app/gedcom/media_step.h"
#include "app/model/PA_record.h"
#include "app/model/PC_record_constants.h"
#include "app/model/PL_record_store.h"
#include "platform/io/text_writer.h"
#include "toolkit/util/BB_int_list.h"
#include "toolkit/util/BH_observable_line_list.h"
#include "toolkit/util/BJ_char_buffer.h"
#include "toolkit/util/BO_tokenizer.h"
#include "toolkit/util/BP_line_list.h"
#include "toolkit/util/BZ_fixed_buffer.h"

namespace stirpola {

namespace owntexts {
struct OwnText;
struct OwnCode;
}  // namespace owntexts

using vexomir::BH;
using vexomir::BJ;

/// What the export takes of the file being saved besides its store: the header's file name,
/// description and format version.
struct GedcomExportFile {
    vexomir::String shortName{""};    ///< name of the file written, without folders
    vexomir::String description{""};  ///< the file description; may be empty
    int fileVersion = 0;              ///< format version of the data file as loaded
};

/// The GEDCOM writer of one open file. A file window makes one on its first GEDCOM save and keeps
/// it; each save binds the store and a fresh output with setFiles, then calls writeGEDFile once.
/// The writer never closes the output. Not owned by the store; the store and the output must
/// outlive the export. Runs on the event thread; two exports through one writer never overlap.
/// While an export runs the writer holds plain pointers to the store's records, indexed by id
/// (and dropped when it ends, however it ends): nothing may add or remove a record meanwhile,
/// listeners of its one change event included.
///
/// The output is valid GEDCOM 5.5: "@" inside values is doubled and line breaks inside values
/// become blanks; a line longer than MAXLEN characters or MAXBYTES bytes is continued on CONC
/// lines (never cut, nor inside a character);
/// pointers are written only to records the export writes.
///
/// The export changes one thing in the store: a computer-file record of exported evidence that
/// names a temporary media file has the file moved into the media folder under a new permanent
/// name, its name changed, and a RECORD_CHANGED event (sent with the writer as source), through
/// the window's media step (MediaStep, shared with the native save).
class RX : public vexomir::Object, public PC {
public:
    static constexpr int MAXLEN = 252;
    /// The most bytes a line takes in the file (UTF-8, without its line end).
    static constexpr int MAXBYTES = 255;
    /// The product's version text written in the header.
    static const vexomir::String& productVersion();
    /// The maker's web address written in the header.
    static const vexomir::String& makerAddress();

    /// Whether record trailers carry CHAN structures: off from the start, and nothing turns it on.
    static bool& showCHAN();

    RX();
    const char* className() const override { return "RX"; }

    /// Binds the store, the header data and the output for the next export. Nothing is kept
    /// beyond the references; the caller keeps them alive for the export.
    void setFiles(PL& persons, const GedcomExportFile& file, vexomir::Writer& out);
    /// The media step the export moves temporary media files with: its own until the file
    /// window hands it the one its native saves use too (null keeps the one in hand).
    void setMedia(vexomir::Ref<MediaStep> media);
    MediaStep& media() { return *media_; }

    /// Writes the whole file. Any failure of the output passes on at once; the output then holds
    /// the lines written so far and no trailer.
    void writeGEDFile();
    /// Empties the line buffers.
    void reset();

    // ---- text helpers (open for tests) ----
    /// Cuts text into pieces at blanks so that each piece but a whole text holds at most
    /// width - 1 characters; a run with no blank is cut hard. Width <= 0 gives no piece.
    static vexomir::Ref<BP> wrap(const CharArray& text, int width);
    static vexomir::Ref<BP> wrap(const String& text, int width) { return wrap(text.toCharArray(), width); }
    /// The comma-separated parts of a place text, untrimmed. The list is reused by the next call.
    BP& parsePLAC(const CharArray& place);
    /// Decimal value of chars[first..last], each char counting as its offset from "0"; a null
    /// array gives 0; a value above 2147483647 fails with ArgumentError(the text).
    static int parseInt(const CharArray& chars, int first, int last);
    static bool partialequals(const CharArray& a, const CharArray& b);
    static bool partialequals2(const CharArray& a, const char* s);
    static bool equals2(const CharArray& a, const char* s);
    /// Orders ids ascending by their keys (the system's accent-folding comparison); an id without
    /// a key sorts after every key; ids of equal keys keep their order.
    void sort(BB& ids, const std::unordered_map<int, CharArray>& keys);

    // ---- dates (open for tests) ----
    /// The GEDCOM date value of the record's start (and end) date, or of the fallback record's
    /// when the record's own start date is not set. Empty when there is nothing to write.
    /// A narrative that the value cannot hold leaves it out and stands in dateRest() (each with
    /// the date slot it belongs to, RU::DATE1 .. RU::DATE22), until the next call.
    CharArray reformatDate(PA* record, PA* fallback);
    struct DateRest {
        int slot;
        CharArray text;
    };
    const std::vector<DateRest>& dateRest() const { return dateRest_; }
    static bool isSet(const RB& date);
    /// Whether the import reads the date value back as the start date S and end date E.
    bool readsBack(const CharArray& value, const RB& S, const RB& E);
    /// True for a GEDCOM 5.5 date value of dates alone (no phrase): a date, ABT/CAL/EST, BEF/AFT
    /// or TO and a date, BET date AND date, FROM date [TO date].
    static bool isDateValue55(const CharArray& value);
    /// "1887-03-05" to "5 MAR 1887"; parts that are missing are left out, and a day is written only
    /// with a valid month.
    static CharArray getGEDDateFromISODate(const CharArray& date);
    /// The store's current stamp as "05 MAR 2007"; empty for a stamp not of 14 characters.
    CharArray getDDMMMYYYY();
    static CharArray getDDMMMYYYY(const CharArray& stamp);
    static CharArray getHHMMSS(const CharArray& stamp);

private:
    /// The line being built, with room kept for its newline: appends are inline, and the line
    /// goes to the output with its newline in one write.
    class Line {
    public:
        int length() const { return n_; }
        void reset() { n_ = 0; }
        const char16_t* data() const { return buf_.data(); }
        /// Room for `add` more characters (and the newline); they are written from the pointer
        /// given, and counted by advance.
        char16_t* room(size_t add) {
            size_t need = static_cast<size_t>(n_) + add + 1;
            if (need > buf_.size()) buf_.resize(std::max(need, 2 * buf_.size()));
            return buf_.data() + n_;
        }
        void advance(size_t n) { n_ += static_cast<int>(n); }
        void put(char16_t c) {
            *room(1) = c;
            ++n_;
        }
        void put(const char16_t* s, size_t n) {
            std::copy(s, s + n, room(n));
            n_ += static_cast<int>(n);
        }
        /// A literal: ASCII as it is, anything else decoded as UTF-8.
        void put(const char* s) {
            size_t n = std::strlen(s);
            char16_t* o = room(n);
            for (size_t i = 0; i < n; ++i) {
                if (static_cast<unsigned char>(s[i]) >= 0x80) {
                    n_ += static_cast<int>(i);
                    putUtf8(s + i);
                    return;
                }
                o[i] = static_cast<char16_t>(s[i]);
            }
            n_ += static_cast<int>(n);
        }
        void put(int32_t v);
        /// Ends the line with its newline and gives its length with it.
        int close() {
            buf_[static_cast<size_t>(n_)] = u'\n';
            return n_ + 1;
        }

    private:
        void putUtf8(const char* s);
        std::vector<char16_t> buf_ = std::vector<char16_t>(1024);
        int n_ = 0;
    };

    // line output
    RX& lit(const char* s) { line_.put(s); return *this; }
    RX& num(int v) { line_.put(static_cast<int32_t>(v)); return *this; }
    /// A value from the store: "@" doubled, control characters as blanks.
    RX& val(const CharArray& v);
    RX& val(const String& v) { return val(v.toCharArray()); }
    RX& xref(char16_t letter, int id);
    /// The line built so far, written: one longer than MAXLEN characters or MAXBYTES bytes of
    /// UTF-8 goes on in CONC lines.
    void writeLine();
    /// The text given (one stored line of a note, a transcription, an assessment) as the line's
    /// value, and the line written: a long one goes on in CONC lines. Blanks the text ends in are
    /// written as they are (the import of the program's own file keeps them; no empty CONC line
    /// closes them, which readers join in ways of their own).
    void writeTextLine(const CharArray& text);
    void flushPending() { if (line_.length() > 0) writeLine(); }
    /// While set, the notes step leaves a pending line pending when it has no note to write, so
    /// that a caller can tell a tag line that would stand alone.
    bool keepBareLine_ = false;
    /// A global event whose first note, "<tag> Y", went back onto its event line: writeNotes leaves
    /// it out. Null when none.
    const PA* yesNoteOf_ = nullptr;
    /// The global addresses whose citations (its evidence links) and group and task blocks the
    /// export wrote: a place written under many events has them under its first PLAC or ADDR line
    /// only.
    std::unordered_set<int> linkedAddresses_;
    /// Writes chars[0, n) and a newline.
    void emit(const char16_t* chars, int n);

    // records
    void writeGEDHeader();
    void writeGEDTrailer();
    void writeGEDIndividual(PA& p);
    void writeGEDCouple(PA& c);
    void writeGEDNote(PA& n);
    void writeGEDSource(PA& v);
    /// True for a source whose title is its description alone (one made in the window).
    bool titledByDescription(PA& v);
    /// The description the import of the program's own file gives source v where its record has
    /// no TITL or _DESC line: its first file block's title, else derivedEvidenceDescription.
    vexomir::CharArray madeDescription(PA& v);
    /// The OBJE block of computer file f in a SOUR record; false (nothing written) for a file
    /// without a name.
    /// `own`: a file of the source whose record holds the block, marked so for the program's own
    /// import (an OBJE block of a SOUR record is otherwise an evidence of its own below it).
    /// `evidenceLines`: the lines the block says of its evidence, written before the file's notes.
    bool writeMediaBlock(PA& f, int level = 1, bool titled = true, bool own = false,
                         const std::function<void()>& evidenceLines = {});
    /// The OBJE block at `level` of a person's or couple's picture evidence w (its one computer
    /// file, then w's notes below the block), and in its last block the group and task blocks of
    /// w and of `citation` (where given), marked so (BlockMark).
    void writePictureBlock(PA& w, int level, PA* citation);
    /// The person or couple that citation q alone belongs to and lists, or null.
    PA* pictureOwner(PA& q);
    /// True when evidence w, cited by q alone, is a picture that its OBJE block gives back whole.
    bool pictureEvidence(PA& w, PA& q);
    /// True when citation q holds nothing of its own that a citation block would carry (page,
    /// date, quality, status, weight, confidence, notes, relevance, evidence): an OBJE block in
    /// its place loses nothing.
    bool citationSaysNothing(PA& q);
    /// The QUAY value (0-3) of a citation's GEDCOM confidence; -1 where QUAY has none (unset,
    /// unknown).
    static int quayOf(int gconfi) { return gconfi >= 1 && gconfi <= 4 ? gconfi - 1 : -1; }
    /// True when citation q holds a code of its own (owntexts::kOwnCodes): a status, weight or
    /// confidence, or a GEDCOM confidence its QUAY line does not give back. A citation as the
    /// import makes it holds 0 in each, and one test passes it by.
    static bool ownCitationCodes(const PA& q) {
        return (q.type2 | q.type3 | q.confi) != 0 || (q.gconfi != 0 && quayOf(q.gconfi) < 0);
    }
    /// True when w's pictures come back as w's from writePictureBlock's blocks: each has a name,
    /// the last has w's description, those before it a description the import gives them again.
    bool picturesChain(PA& w);
    /// True for a global evidence written inside the SOUR records that hold it as their evidence
    /// (see the definition), not as a record of its own.
    bool embeddedMedia(PA& w);
    void writeGEDArchive(PA& x);
    void writeTextLines(const char* first, const char* cont, const BP* lines, const char* prefix);
    /// A source's assessment or a citation's relevance as the end of r's note at `level`: each
    /// line behind "Evidence Assessment: ", the first on a NOTE line of its own when r has no note
    /// lines, the others on CONT lines (the import of the program's own file takes them back).
    /// Nothing for lines that hold no text.
    void writeAssessmentNote(PA& r, const BP* lines, int level);

    // INDI pieces
    /// Which NAME line or sub-line gives each of a person's forenames and surnames, so that an
    /// import reads them back as stored (see planNames).
    struct NameLine {
        std::vector<PA*> surnames;  ///< between the slashes of the NAME value
        std::vector<PA*> surn;      ///< on a SURN line under it: surnames no NAME value gives back
        PA* narrative = nullptr;    ///< after the value's surnames: a narrative surname
    };
    struct NamePlan {
        std::vector<PA*> valueForenames;      ///< forenames of the first NAME value
        std::vector<PA*> givn;                ///< forenames of the GIVN line
        std::vector<PA*> nicknames;           ///< forenames of a NICK line
        std::vector<NameLine> lines;          ///< [0] the first NAME line, each further one a NAME line of its own
        std::vector<bool> onSurnLine;  ///< by the surnames' order: written on a SURN line (empty: none is)
    };
    NamePlan planNames(const std::vector<PA*>& forenames, const std::vector<PA*>& surnames) const;
    /// The first NAME line. `npfx` and `nsfx` are given the titles of the two sides, front and
    /// in-fix titles first.
    void writeNameLine(PA& p, const NamePlan& plan, std::vector<PA*>& npfx, std::vector<PA*>& nsfx);
    void writeForenames(const std::vector<PA*>& forenames);
    void writeSurnamesOnly(const std::vector<PA*>& surnames);
    void writeSurnLine(const NameLine& line);
    /// A NAME line's narrative surname after its value's surnames, where it has one.
    void writeNarrative(const NameLine& line);
    /// The NPFX or NSFX line of a side's titles: each title part once, after a comma and a blank
    /// from the second on; no line when there is none.
    void writeTitleLine(const char* tag, const std::vector<PA*>& titles);
    /// The names' texts on one line after the tag; `end` false leaves the line open.
    void writeNamePieces(const char* tag, const std::vector<PA*>& titles, bool end = true);
    void writeGivenNames(const std::vector<PA*>& forenames, size_t inNameValue);
    /// The `3 _KNOWNAS` line under NICK: each nickname's Known As, where one is not "yes".
    void writeNicknamesKnownAs(const std::vector<PA*>& nicknames);
    void appendForename(PA& g, bool first);
    void appendSurname(PA& h, bool first);
    /// A heading, then each name with notes: its name line and its note lines. `forenames`: a
    /// forename of several words is named by its first word, the forename the import makes of it
    /// that takes its notes.
    void writeNameNotes(const char* header, const std::vector<PA*>& names, bool forenames = false);
    void writeNameCitations(const std::vector<PA*>& names);
    void writeBirthDeathBurial(PA& p, int slot, const char* tag, int type, int lo, int hi, int other,
                               const CharArray& text, const StringArray& list, bool burial);
    void writePersonEvents(PA& p);
    /// "Y" on the pending line of event e when the import kept that value as the global event's
    /// first note ("<tag> Y"), which the notes then leave out.
    void writeYesLine(PA& e, const char* tag);
    void assertEventLine();
    /// The substructures of event e of `owner`, written on a `tag` line with a TYPE line of
    /// `typeValue` (null for none) (with its cause of death when `deathOf` is its person), the
    /// pending line asserted with "Y" when nothing was written under it; the line buffer emptied.
    void writeEventBody(PA& e, PA& owner, const char* tag, const CharArray& typeValue, PA* deathOf);
    /// A global event's name on `2 _NAME` where it is not the one the import makes of the lines
    /// written (eventnames::madeName); none for an event that has no name.
    void writeEventName(PA& global, PA& owner, const char* tag, const CharArray& typeValue);
    void writeMedical(PA& p);
    void writeAttributes(PA& p, int slot, const char* tag);
    void writeResidences(PA& p);
    void sortByChild(BB& parentages);
    void writeFamiliesAsChild(PA& p);
    void writeFamiliesAsSpouse(PA& p);
    void writeAssociations(PA& p);
    void writeOtherIds(PA& p, const char* tag, int code1, int code2);
    const char* eventTag(PA* global, const char* const* tags, int n, bool marrAllowed);
    const char* ownKindTag(PA& e, PA* global, char16_t ownerType, const char* const* tags, int n);
    /// Writes the event's TYPE line where it has one; gives its value (null for none).
    CharArray writeEventType(PA& e, PA* global, const char* tag, PA& owner);
    CharArray nameWords(PA& global, PA& owner, const char* tag);
    /// What the owner's names add to its events' names (eventnames::ownerPart), kept for its events.
    const std::u16string& ownerPartOf(PA& owner);

    // substructures
    /// The DATE line at `level`, then a NOTE line at `noteLevel` for each narrative the value
    /// left out (RU::dateNarrativeNote).
    void writeDateLine(const CharArray& value, int level, int noteLevel);
    void writeEventDate(PA& e, int level, int noteLevel = -1);
    void writeAttributeDate(PA& r, int level);
    CharArray narrativeDate(const RB& S, const RB& E);
    CharArray datesAsWritten(const RB& S, const RB& E);
    static CharArray canonicalDateWords(const CharArray& text);
    void writeEventDetail(PA& e, int level);
    void writeDeathEventDetail(PA& p, PA& e, int level);
    void writeAttributeDetail(PA& r, int level);
    void writeEventAddress(PA& r, int level);
    /// True when an ADDR line was written.
    bool writeAddressLines(PA& g, int level);
    void writeLines(int level, const char* tag, const BP& lines);
    /// The ADDR structure of global address g at level L: the given free-form lines (may be null)
    /// as ADDR and CONT lines, then g's structured parts one level deeper; true when an ADDR line
    /// was written.
    bool writeAddress(int level, const BP* lines, PA& g);
    bool hasAddressParts(PA& g);
    bool isIdentityAddress(PA& g);
    void writeResiAddress(PA& n, int level);
    /// An archive's address g: its ADDR structure, then below the ADDR line its notes and its texts
    /// (`owntexts::kOwnArchiveAddressTexts` and the place texts of `kOwnTexts`).
    void writeArchiveAddress(PA* g, int level);
    /// Citation v as a block at `level` (on a SOUR line; a source's own citation, `ofSource`, on
    /// owntexts::kSourceCitationTag), or as the OBJE blocks of its evidence where those are
    /// written in its place (embeddedMedia).
    void writeSourceDetail(PA& v, int level, bool ofSource = false);
    void writeCitations(PA& r, int level);
    void writeEventCitations(PA& e, int level);
    void writeNotes(PA* r, int level);
    /// One line of a note's text at `level`: the first on the NOTE line, each other on a CONT line
    /// below it (writeTextLine).
    void writeNoteLine(int level, bool first, const CharArray& text);
    /// True for a text that a reader would take for a pointer to a record on a NOTE line ("@N1@"
    /// alone, blanks around it; its "@" are doubled in the file, but a reader makes them single
    /// before it looks).
    static bool readAsPointer(const CharArray& text);
    bool writeIdentityNumber(PA& n);
    bool identityAsImported(PA& n, PA& g, const vexomir::CharArray& number);
    /// True for the record types that the export writes as level-0 records of their own.
    static bool writtenAsRecord(char16_t type);
    bool hasNotesToWrite(PA& r);
    /// The notes of a global address under its PLAC line at `level` (the place structure's own).
    void writePlaceNotes(PA& place, int level);
    /// r's texts that GEDCOM 5.5 has no place for, each on a line of its own tag at `level`
    /// (owntexts::kOwnTexts); nothing for an empty one.
    void writeOwnTexts(PA& r, int level);
    /// r's group memberships and tasks as `1 _GROUP` and `1 _TASK` blocks of the program's own
    /// (the group's name or the task's description on the block's line, a key shared by every
    /// holder of the global group or task, then their texts); a person's alias group as the
    /// ALIA lines the import made it of (writeAliasLines).
    /// At `level` (one below the structure that stands for r) for a record written inside another
    /// structure; `mark` puts a line in each block that tells which of the records one structure
    /// stands for holds it: `_OWN` the private record of a pair (an event line's private event,
    /// beside its global event), `_OF EVIDENCE` and `_OF CITATION` a picture's evidence and its
    /// citation in the picture's OBJE block (whose unmarked blocks are its computer file's).
    enum class BlockMark : uint8_t { None, Own, Evidence, Citation };
    void writeGroupsAndTasks(PA& r, int level = 1, BlockMark mark = BlockMark::None);
    void writeHeldBlocks(PA& r, int level, BlockMark mark);
    /// True where r holds a group membership or a task (of a record the store may no longer hold).
    static bool holdsGroupsOrTasks(PA& r);
    /// True where writeHeldBlocks writes a block of r: r holds a private group or a task the store
    /// holds.
    bool blocksToWrite(PA& r);
    /// A global group's block at `level` (the private group `own` of the record it stands under,
    /// none for a block of its own at level 0), and a task's: its line, key and texts, and in the
    /// first block of the record its links (writeBlockLinks).
    void writeGroupBlock(PA& global, PA* own, int level, BlockMark mark = BlockMark::None);
    void writeTaskBlock(PA& task, int level, BlockMark mark = BlockMark::None);
    /// The mark line of a block at `level`, where it has a mark.
    void writeBlockMark(int level, BlockMark mark);
    /// The links r holds that the import makes of nothing else: its notes records (NOTE pointers),
    /// its evidence (SOUR citations), its tasks (`_TASKKEY`), and for a global group or a task its
    /// parent and sub-records (`_UPKEY`, `_SUBKEY`), each by the key of its block. A link to a
    /// record the store does not hold is left out.
    void writeBlockLinks(PA& r, int level);
    /// The key of a linked global group or task of that type (given now when it has none yet);
    /// nothing where the store holds no such record.
    void writeKeyLine(int level, const char* tag, int id, char16_t type);
    /// Each global group and task that no written record holds, as a level-0 block of its own, in
    /// the order of their keys (those named by a link so far), then of their ids.
    void writeUnheldGroupsAndTasks();
    /// One line of tag at level for each line of list (its empty lines too), nothing for none.
    void writeLinesOn(const BP* list, int level, const char* tag);
    bool carriedElsewhere(PA& r, int k, const CharArray& text);
    /// A source's or archive's parent and the records below it (owntexts::kParentRecordTag,
    /// kSubRecordTag), by the cross-references of their records (`letter`).
    void writeRecordLinks(PA& r, int parentSlot, int subSlot, char16_t letter);
    /// True where a couple of type "other" with a marriage has its type text on the marriage's
    /// TYPE line: any text but those the import takes for the marriage's own words.
    static bool coupleTextOnTypeLine(const CharArray& text);
    /// True when the import gives evidence v the category "unknown" itself (`citingEvent`).
    bool categoryMadeByImport(PA& v);
    /// r's choices and flags that GEDCOM 5.5 has no line for (owntexts::kOwnCodes), each where it
    /// is not the value the import gives: that of `made` where given (an address as the import
    /// makes it there, owntexts::madeAddress), else that of a new record of r's type.
    void writeOwnCodes(PA& r, int level, const PA* made = nullptr);
    /// True when writeOwnTexts writes text t of r, and writeOwnCodes code c.
    bool ownTextToWrite(PA& r, const owntexts::OwnText& t);
    bool ownCodeToWrite(PA& r, const owntexts::OwnCode& c, const PA* made);
    /// An address's own texts, codes (against `made`) and dates at `level`, below its PLAC or
    /// ADDR line; `standard` where a DATE line above holds its dates (writeOwnDates).
    void writeOwnAddressValues(PA& g, int level, const PA& made, bool standard);
    /// True when a record has an own text, code (against `made`, or what the import gives a new
    /// record) or dates to write: for an address, when writeOwnAddressValues writes a line.
    bool ownValuesToWrite(PA& g, const PA* made, bool standard);
    /// The citations and the group and task blocks of a global address below its PLAC or ADDR
    /// line (level), where it has any and they were not written yet (linkedAddresses_).
    void writeAddressLinks(PA& g, int level);
    /// True when writeAddressLinks would write a line.
    bool addressLinksToWrite(PA& g);
    /// True when g has address lines, or parts, to write (writeAddress).
    bool addressToWrite(const BP* lines, PA& g);
    /// r's dates on `tag` (owntexts::kDatesTag) at `level`, with their narratives below, where
    /// they hold something and, when `standard`, the DATE line and its narrative notes that
    /// writeAttributeDate wrote do not give them back (datesReadBack).
    void writeOwnDates(PA& r, int level, const char* tag, bool standard);
    /// True when the import of r's DATE value and narrative notes gives back r's dates as held.
    bool datesReadBack(PA& r);
    /// The dates the import makes of r's DATE value and narrative notes, into probe.
    void readBackDates(PA& r, PA& probe);
    /// The dates of private event e and of its global event that its DATE line does not give
    /// back, on lines of their own (owntexts::kDatesTag, kGlobalDatesTag).
    void writeEventDates(PA& e, PA* global);
    /// A couple's twins lists, one `1 _TWINS` block a list with a `2 _CHIL` line a child.
    void writeTwins(PA& c);
    /// A side's parentage code on `tag` below a child's CHIL line, where its relation word (null:
    /// none written) gives another code (owntexts::relationCode).
    void writeSideCode(const char* word, int code, const char* tag);
    bool writeAliasLines(PA& r, PA& own, PA& global);
    void writeBlockLine(int level, const char* tag, const CharArray& text);
    void writeSpellings(PA& r, int level);
    void writePlaceForm(PA& place, int level);
    /// The blocks of the person's names as `plan` writes them; `npfx` and `nsfx` the titles in the
    /// order the NAME line writes them.
    void writeOwnNameTexts(PA& p, const NamePlan& plan, const std::vector<PA*>& npfx,
                           const std::vector<PA*>& nsfx);
    /// The name `r` with the choices the import of its NAME line gives it: its own where the line
    /// gives them back, else the import's.
    /// `placed`: a forename on the NICK line, a surname on a SURN line.
    const PA& madeNameChoices(PA& r, bool placed);
    /// True when the notes of r's linked address are written under r's PLAC or ADDR line, not in
    /// r's note: a residence whose address has a place, an archive.
    bool notesUnderPlace(const PA& r, const PA& linked);
    void writeRecordTrailer(PA* r);

    /// The record with that id, or null (ids <= 0 and ids the store does not hold). Once the
    /// export has indexed the store this is one read of byId_; before, a lookup in the store.
    PA* rec(int id) const;
    PA* rec(int id, char16_t type) const;
    /// Fills byId_ from the store and sizes named_ to it (once an export; see byId_).
    void indexRecords();
    /// User line k of the record (an empty text when it has none), without a copy of its handle:
    /// valid until the record's user lines next change.
    static const CharArray& line(const PA& r, int k);
    static CharArray upper(const String& s);
    static CharArray lower(const CharArray& s);

    PL* persons_ = nullptr;
    GedcomExportFile file_;
    vexomir::Writer* osw_ = nullptr;
    Line line_;
    BZ wbz_{1024};
    BZ wbz2_{1024};
    /// What the names of the record whose events are written add to those events' names
    /// (eventnames::ownerPart), made at its first event.
    int namedOwner_ = 0;
    std::u16string ownerPart_;
    std::u16string madeName_;  ///< the name the import gives the event being written
    std::u16string madeType_;  ///< the type text the import gives the event being written
    /// A person and a couple as the import makes them of the standard lines written for the
    /// record being written (its sex from SEX, its type from its marriage's TYPE line), which its
    /// own codes are written against (writeOwnCodes).
    PA madePerson_{PC::PERSON};
    /// writeOwnNameTexts: a name written, its place among the names of its kind the import makes,
    /// and its place among the person's names of its kind.
    struct WrittenName {
        PA* r;
        int place;
        int at;
    };
    std::vector<WrittenName> ownNames_;
    PA madeCouple_{PC::COUPLE};
    /// A forename, a surname and a title with the choices the import gives the name of its NAME
    /// line (madeNameChoices).
    PA madeNames_[3] = {PA(PC::FORENAME), PA(PC::SURNAME), PA(PC::TITLE)};
    BJ bzdate_{1024};
    std::vector<DateRest> dateRest_;
    RU dates_;  ///< the import's date parser, to try a value of narratives on
    BO wbo_;
    BP plac_{5, 5};
    BH sortbh_{1, 1};
    vexomir::Ref<MediaStep> media_;
    /// The store's records by id for one export (null where no record is held), filled after
    /// the persons are sorted, when the sort keys' room is given back; the store neither gains
    /// nor loses a record while the export runs, so the pointers stay valid. Empty between
    /// exports and until the index is made.
    std::vector<PA*> byId_;
    bool indexed_ = false;
    /// The key of each global group and task the export wrote a block of: its place in the order
    /// of their first blocks (so the key of a re-import's export is the same).
    std::unordered_map<int, int> ownKeys_;
    std::vector<int> keyOrder_;        ///< the ids of ownKeys_ in the order of their keys
    std::vector<int> heldOpen_;        ///< the records whose group and task blocks are being written
    std::unordered_set<int> blocked_;  ///< the global groups and tasks whose first block is written
    int ownKey(int id) {
        auto [at, added] = ownKeys_.try_emplace(id, static_cast<int>(ownKeys_.size()) + 1);
        if (added) keyOrder_.push_back(id);
        return at->second;
    }
    /// For each id of byId_, its place in the order the export first named it (in a pointer or its
    /// own record line); kNotNamed until then.
    std::vector<int32_t> named_;
    int32_t namedCount_ = 0;
    /// For each person id of byId_, its sort key's place among the distinct keys of the persons'
    /// order (equal keys, one place), and the place of the key of no person ("9999-99-99"): the
    /// children of a family are written in that order. Empty when the persons were not sorted.
    std::vector<int32_t> personRank_;
    /// For each id of byId_, whether embeddedMedia holds for it: 0 not asked yet, 1 yes, 2 no.
    std::vector<int8_t> embedded_;
    int32_t noChildRank_ = -1;
    static constexpr int32_t kNotNamed = INT32_MAX;
};

}  // namespace stirpola
