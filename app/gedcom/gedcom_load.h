// app/gedcom/gedcom_load.h - GedcomLoad, the state of one GEDCOM load behind the record reader RW, and the
// readers of each record kind over it.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app/edit/record_edits.h"
#include "app/gedcom/QX_place_deduplicator.h"
#include "app/gedcom/QY_name_parser.h"
#include "app/gedcom/RU_date_parser.h"
#include "app/gedcom/RW_line_cursor.h"
#include "app/gedcom/gedcom_end_of_load.h"
#include "app/gedcom/gedcom_load_context.h"
#include "app/gedcom/gedcom_load_target.h"
#include "app/gedcom/gedcom_text.h"
#include "app/gedcom/text_id_table.h"
#include "app/model/PA_record.h"
#include "app/model/PC_record_constants.h"
#include "app/model/PL_record_store.h"
#include "toolkit/util/BB_int_list.h"
#include "toolkit/util/BE_string_list.h"
#include "toolkit/util/BH_observable_line_list.h"
#include "toolkit/util/BJ_char_buffer.h"
#include "toolkit/util/BO_tokenizer.h"
#include "toolkit/util/BP_line_list.h"
#include "toolkit/util/BZ_fixed_buffer.h"

namespace stirpola {

using vexomir::BH;
using vexomir::BJ;

/// The state of one GEDCOM load and the readers over it; `RW` (RW_record_reader.h) is its face,
/// and only app/gedcom includes this header. The loader binds it to the file window being loaded
/// (setFile, then setPF once the window's new store exists), hands it every record of the file in
/// order (processGEDRecord), asks wasTRLRFound and ends with EofProcessing. Everything the file says
/// that the reader does not take in becomes a line of the store's load report (`loaderr`): a bad
/// record or line never ends a load early without such a line.
///
/// The records it makes belong to the store. Records and lists it is handed (a record's line
/// list) belong to the line reader and are reused after the call; whatever the reader keeps is
/// copied. In fast mode (every load) records are made and linked without record events.
///
/// One load at a time, on the loader thread; nothing is locked and the reader is not
/// re-entrant.
///
/// Who owns what: the binding, the id table and record making are the context's
/// (GedcomLoadContext, private behind its face); each reader's working lists are a struct defined
/// in that reader's file alone (IndiLists, ArchiveLists, PlaceLists, EventLists, FamilyLists,
/// CitationLists: this header names them only); what the end of the load needs the readers hand
/// to GedcomEndOfLoad (endOfLoad()); the record counts, the TRLR flag and the message cache are
/// private, as are the load-wide parsers (dates(), names() are their faces; the place table and
/// the church names have one reader each). The line state of the record being read is a
/// GedcomRecordLine (a private base): the readers' helpers in their own files receive it through
/// line(). There is no public data member. Nothing outside app/gedcom sees this header.
///
/// Counted buffers: a CharArray whose element 0 holds the length n of the text in elements
/// 1..n. The reader's counted buffers (`recid`, `tag`, `tagt`) grow when a text does not fit,
/// so a long cross-reference or tag never fails a load.
/// The line state of the one record being read, which every reader of it works in: the line
/// cursor and its counted buffers (the record's cross-reference, the tag cut last, a second tag),
/// the empty text a missing field gives, the message buffer `bz` and a tokenizer. It lives as
/// long as the load; a reader leaves nothing in it that the next record reads.
struct GedcomRecordLine {
    explicit GedcomRecordLine(GedcomLineCursor::Sink* sink) : cur(sink) {}
    GedcomLineCursor cur;
    CharArray recid;
    CharArray tag;
    CharArray tagt;
    CharArray zerochar;
    BJ bz{4096};
    BO bo;
};

class GedcomLoad : public vexomir::Object,
                   public PC,
                   public GedcomLineCursor::Sink,
                   public GedcomLoadContext,
                   private GedcomRecordLine {
public:
    /// Width to which the CONC lines of an address line or of the header report are wrapped (a
    /// note's text is joined as it stands: NoteLines).
    static constexpr int MAXL = 80;

    /// A reader in fast mode.
    GedcomLoad() : GedcomLoad(true) {}
    explicit GedcomLoad(bool fast);
    ~GedcomLoad() override;
    const char* className() const override { return "GedcomLoad"; }
    /// A line without a level: reported, as the cursor skips it.
    void badLine(const CharArray& line) override;

    // ---- binding (loader) ----
    /// Binds the reader to a file window and the window's current store (which may be absent),
    /// and resets all load state; starts the load report in that store when there is one. The
    /// window is not owned; it may be null (no notes).
    void setFile(GedcomFileWindow* pf, bool fast);
    /// Rebinds to the window's current store (made by the loader after setFile) and restarts the
    /// load report there; fast flag and load state stay.
    void setPF(GedcomFileWindow* pf);
    /// True once a TRLR record was dispatched since the last setFile.
    bool wasTRLRFound() const { return trlrflag; }
    /// True once the header named this program as the file's source (HEAD.SOUR.NAME): its own
    /// export, whose appellation and date narratives the readers take back from the lines that
    /// carry them.
    bool ownFile() const { return ownfile; }
    void setOwnFile(bool own) { ownfile = own; }
    /// The record whose dates the last DATE line of an event, attribute or citation set: a NOTE
    /// line of its own right below it may carry a narrative of those dates (own file only).
    void dated(PA* record) { datedHolder = record; }
    /// True when the NOTE line (value at the cursor's position) under holder carries a date
    /// narrative that readNoteStruc takes into holder's dates.
    bool dateNarrativeNote(const CharArray& line, const PA* holder) const;
    /// Reads one record (line 0 at level 0); an empty list is ignored. The lines' tags are
    /// upper-cased in place.
    void processGEDRecord(BP& lines);
    /// End of the load: completes family event descriptions, closes the load report with the
    /// record counts and hands it back (no lines without a store or a file name). Each of the
    /// load's tables is given back after its last use there (before the other ids' notes, where
    /// a large load peaks).
    GedcomLoadReport EofProcessing();

    // ---- level-0 readers ----
    void readGEDHeader(BP& lines, CharArray& tag);
    /// INDI records; the individual reader's own file fills it.
    void readGEDIndividual(BP& lines, CharArray& recid, CharArray& tag);
    void readGEDCouple(BP& lines, CharArray& recid, CharArray& tag);
    void readGEDNote(BP& lines, CharArray& recid, CharArray& tag);
    void readGEDEvidence(BP& lines, CharArray& recid, CharArray& tag);
    void readGEDArchive(BP& lines, CharArray& recid, CharArray& tag);
    void readGEDMultimedia(BP& lines, CharArray& recid, CharArray& tag);
    void readGEDEvent(BP& lines, CharArray& recid, CharArray& tag);
    void readGEDMMED(BP& lines, CharArray& recid, CharArray& tag);
    void readGEDPLAC0(BP& lines, CharArray& recid, CharArray& tag);
    void readGEDPLAC1(BP& lines, CharArray& recid, CharArray& tag);
    void readGEDPLAC2(BP& lines, CharArray& recid, CharArray& tag);
    void readGEDSubmitter(BP& lines, CharArray& recid, CharArray& tag);
    void readGEDCSTA(BP& lines, CharArray& recid, CharArray& tag);
    void readGEDMSTA(BP& lines, CharArray& recid, CharArray& tag);

    // ---- line helpers ----
    using LineTag = GedcomLineCursor::LineTag;
    /// The code of a literal tag (GedcomLineCursor::tc).
    static consteval uint64_t tc(const char* t) { return GedcomLineCursor::tc(t); }
    /// A copy of line[from..], or zerochar when from is negative or past the end.
    CharArray copyField(const CharArray& line, int from) const;
    /// The CONC lines right below the cursor's line, each handed to `take` with the position of
    /// its text. The cursor is left on the first other line below it, which the reader's walk of
    /// those lines hands out next, and otherwise as it was for the line.
    template <class Take>
    void concRun(BP& lines, Take&& take) {
        concRunOf(lines, &take, [](void* f, const CharArray& line, int from) {
            (*static_cast<std::remove_reference_t<Take>*>(f))(line, from);
        });
    }
    void concRunOf(BP& lines, void* take, void (*call)(void*, const CharArray& line, int from));
    /// The value of the cursor's line with the CONC lines right below it joined on (the writer
    /// cuts a long value so). The cursor is left on the first other line below it, which the
    /// reader's walk of those lines hands out next, and otherwise as it was for `line`.
    CharArray concField(const CharArray& line, BP& lines);
    /// In the program's own file, a line of r's type's own tag (owntexts::kOwnTexts): its value,
    /// with its CONC lines, into r's user line; or one that ownValue reads. False, nothing read,
    /// for any other line or file.
    bool ownText(PA* r, const CharArray& line, BP& lines, uint64_t code);
    /// In the program's own file, a choice or flag of r (owntexts::kOwnCodes) or r's dates
    /// (`_DATES`, `_PDATES` with their narratives below) from a line's value; false for any other tag.
    /// `taken`, where given, is set when the value was of the line's form and is now r's.
    bool ownValue(PA& r, const CharArray& value, BP& lines, uint64_t code, bool* taken = nullptr);
    /// A `_GROUP` or `_TASK` block of the program's own file read once the record it belongs to
    /// is known: where it starts (readHeldBlock).
    struct HeldBlock {
        GedcomLineCursor at;
        CharArray line;
        uint64_t code;
    };
    /// Reads the held block (a group or task block, or a name block's dates) for r, the cursor
    /// put back where it stands.
    void readHeldBlock(PA& r, const HeldBlock& b, BP& lines);
    /// The lines of the program's own under an address's place or ADDR line in its own export
    /// (the address's texts, choices and dates: owntexts), gathered until the address is known.
    struct OwnAddressLines {
        Ref<PA> held;        ///< the values given, on an address of their own; null while none came
        uint32_t texts = 0;  ///< the user lines given, a bit each
        uint64_t codes = 0;  ///< the owntexts::kOwnCodes entries given, a bit each
        bool dated = false;
        /// The citations written below the address's lines, read for `citedBy` (the record the
        /// lines stand in) until the address is known.
        Ref<PA> citedBy;
        std::vector<Ref<PA>> cited;
        /// Its group and task blocks, read for the address once it is known.
        std::vector<HeldBlock> blocks;
        /// True when something was gathered.
        bool any() const { return held || citedBy || !blocks.empty(); }
        void clear() { *this = OwnAddressLines(); }
    };
    /// In the program's own file, a line of an address's own (a text of kOwnTexts or of an
    /// archive's address, a code of kOwnCodes, `_DATES`, a `_GROUP` or `_TASK` block) into `into`;
    /// false, nothing read, for any other line or file.
    bool ownAddressLine(OwnAddressLines& into, const CharArray& line, BP& lines, uint64_t code);
    /// In the program's own file, a citation below an address's PLAC or ADDR line (its evidence
    /// link), read for `holder` and kept in `into` until the address is known; false, nothing
    /// read, in any other file.
    bool ownAddressCitation(OwnAddressLines& into, const CharArray& line, BP& lines, PA& holder);
    /// Gives the address the values gathered, over what the import made of it, the citations
    /// (taken from the record they were read for) and the group and task blocks (read now, from
    /// the record's `lines`).
    void giveOwnAddressLines(const OwnAddressLines& from, PA& address, BP& lines);
    /// The records a block under one structure belongs to where a mark in it says so (any of them
    /// may be null): `own` for one marked `_OWN` (the private event of an event line, whose global
    /// event holds the unmarked blocks), `evidence` and `citation` for one marked `_OF` with
    /// owntexts::kOfEvidence or kOfCitation (a picture's, in its OBJE block, whose computer file
    /// holds the unmarked blocks).
    struct BlockOwners {
        PA* own = nullptr;
        PA* evidence = nullptr;
        PA* citation = nullptr;
    };
    /// In the program's own file, a `_GROUP` or `_TASK` block under r: the global group or task
    /// its key names (made with the block's texts and links at the key's first block) linked to r,
    /// through a private group of the block's notes, dates and links (`_PGROUP`) for a group; r
    /// null for a level-0 block of a group or task that no record holds. False, nothing read, for
    /// any other line or file.
    /// A marked block belongs to the record of `marked` its mark names, where it is given.
    /// The program's own file: a source's or archive's parent or a record below it
    /// (owntexts::kParentRecordTag, kSubRecordTag), set as the line names it. False for another
    /// line or file.
    bool ownRecordLink(PA& r, const CharArray& line, BP& lines, uint64_t code);
    bool ownGroupOrTask(PA* r, const CharArray& line, BP& lines, uint64_t code, const BlockOwners& marked);
    bool ownGroupOrTask(PA* r, const CharArray& line, BP& lines, uint64_t code) {
        return ownGroupOrTask(r, line, lines, code, BlockOwners{});
    }
    /// The links by key that the blocks gave (`_TASKKEY`, `_UPKEY`, `_SUBKEY`), now that every
    /// block is read; a key of no block is reported.
    void takeOwnKeyLinks();
    /// The id a SUBM line's value names (the whole value, at signs included, is the key); -1 for
    /// a line without a value.
    int submitterId(const CharArray& line);
    /// Finds or makes the record of a counted cross-reference: a new record gets the stamp and
    /// the cross-reference as other id 0. Null (after the type-conflict report) when the id
    /// belongs to a record of another type, or when the store refuses the record.
    Ref<PA> findOrCreate(const CharArray& xref, char16_t type, const BP& lines);
    /// The "RECORD TYPE CONFLICT: " report followed by the whole record.
    void mismatch(const PA& rec, const CharArray& xref, char16_t wanted, const BP& lines);

    /// Sorts ids ascending by the texts the map gives them; ids of equal texts keep their order.
    void sort(BB& ids, const std::unordered_map<int, CharArray>& keys);
    void initChurches();
    /// The code of a level-1 INDI tag from the tag's code (tagCode), -1 when the table does not
    /// hold it (and for 0, which it never holds).
    static int indiTagCodeOf(uint64_t code);

    // ---- change date and attribute helpers ----
    void readChangeDate(BP& lines, PA* rec, CharArray& tag);
    Ref<PA> getMedical(PA& person);
    void tryAttrCONC(BP& lines, PA& rec, int k);

    // ---- substructures ----
    /// The text lines of one note block (a NOTE structure or record, a TEXT block and the like)
    /// as they go into a line list, the one way every reader joins such a text: the block's own
    /// line begins its first line, each CONT line below begins a new line (an empty one when it
    /// has no value, wherever it stands), each CONC line goes on with the block's last line as it
    /// stands (never re-wrapped: the box that shows a note wraps it). In the program's own file
    /// every value is read from just behind the one blank after its tag, so a line keeps the
    /// blanks it begins and ends with, and a block line without a value is the text's empty first
    /// line. In another file the values of the block's line and of CONC lines begin at their first
    /// non-blank character, and a block line without a value adds no line of its own.
    class NoteLines {
    public:
        NoteLines(GedcomLoad& rw, BP& into) : rw_(rw), into_(into) {}
        ~NoteLines() { flush(); }
        NoteLines(const NoteLines&) = delete;
        NoteLines& operator=(const NoteLines&) = delete;
        /// Begins the text with the block's own line, whose tag was just cut. With `always`, the
        /// line begins a line of the text even when it has no value (in any file).
        void begin(const CharArray& line, bool always = false);
        /// The same with the value's position given (the text of a level-0 NOTE line).
        void beginAt(const CharArray& line, int from, bool always = false);
        /// Goes on with the last line of the list (a value some reader put there).
        void adoptLast();
        /// A CONT or CONC line below the block, its tag just cut: joined, and true; false for any
        /// other line. A cross-reference before the tag CONT or CONC (`1 @N1@ CONT text`) is
        /// named in the load report and the line joined as the continuation it is.
        /// A run of CONC lines is joined in one buffer and the list's line set once, after the
        /// run's last line (the list holds the whole line whenever the walk leaves the run).
        bool join(const LineTag& t, const CharArray& line);

    private:
        void startLine(const CharArray& line, int from);
        /// The joined line of a run of CONC lines into the list.
        void flush();
        GedcomLoad& rw_;
        BP& into_;
        int at_ = -1;              // the list's index of the block's last line; -1 before the first
        bool emptyFirst_ = false;  // own file: the block's line had no value, an empty first line
        bool joining_ = false;     // `run_` holds the list's line at_ with the CONC lines so far
        std::u16string run_;
    };
    /// `ownNote`: set when, in the program's own file, an `_OWN` line under the note says that its
    /// lines are the private record's (a private event's beside its global event's); else such a
    /// line is reported as any other.
    void readNoteStruc(const CharArray& line, BP& lines, PA* holder, bool* ownNote = nullptr);
    void readSourceStruc(const CharArray& line, BP& lines, PA* owner);
    Ref<PA> readSOURStruc(const CharArray& line, BP& lines, PA* owner);
    void initSOUR();
    void readMultimediaStruc(const CharArray& line, BP& lines, PA* owner);
    void fileFormat(PA& file, const CharArray& value);
    bool ownSourceFile(BP& lines, int L) const;
    /// The program's own export writes a source's assessment, and a citation's relevance, after
    /// the record's notes, each line behind "Evidence Assessment: ": those last lines of r's
    /// notes go back into the list slot `slot` (the label taken off).
    void takeAssessment(PA& r, int slot);
    /// The description, owner and contact lines the program's own export ends an archive's notes
    /// with (gedtext::kArchiveTextLabels), taken back into the archive's user lines.
    void takeArchiveTexts(PA& r);
    bool originalNameNote(const CharArray& line, BP& lines, int level, PA& file);
    /// _SSHOW of a multimedia link in place (its lines at `level`), into the evidence's notes.
    void multimediaSlideShow(const CharArray& line, BP& lines, int level, PA& ge);
    /// `ownLines`, where given, takes the lines of the address's own that the program's own file
    /// writes under its ADDR line (ownAddressLine).
    bool readAddressStruc(const CharArray& line, BP& lines, PA* owner, BP& addr, BP& struc, BP& notes,
                          OwnAddressLines* ownLines = nullptr);
    Ref<PA> readEventStruc(CharArray& tag, int type, const CharArray& line, BP& lines, PA* owner,
                           const String& name, BB& ids);
    /// The same with the event's label as a view.
    Ref<PA> readEventStruc(CharArray& tag, int type, const CharArray& line, BP& lines, PA* owner,
                           std::u16string_view name, BB& ids);
    /// Another program's file: a TYPE line of a birth, death, burial or marriage (by its private
    /// event) of the record being read, kept for takeOwnersKinds; forgotten at the next record.
    void typedOwnersKind(int privateEvent, const CharArray& value) {
        ownersKindTypes.emplace_back(privateEvent, value);
    }
    /// Gives a person or a couple, once its record is read, the kind the TYPE line of its own
    /// birth, death, burial or marriage named (RW_event_structures.cpp).
    void takeOwnersKinds(PA& owner);
    /// Forgets the TYPE lines of the record before (one that ended early included).
    void startOwnersKinds() { ownersKindTypes.clear(); }
    void processAttribute(const CharArray& tag, BP& lines, PA& person, PA& target);
    // Pieces of processAttribute.
    bool isChurch(const CharArray& v);
    void attributeUnprocessed(BP& lines, PA& person, const CharArray& tagtext);
    void attributePlace(BP& lines, const CharArray& sl, bool hv, PA& person, PA& target, bool rel,
                        std::u16string& place, CharArray& form);
    bool attributeRole(BP& lines, const CharArray& sl, PA& target, const CharArray& tagtext);
    void attributeAddress(BP& lines, PA& person, PA& target, const Ref<BP>& struc, bool addrflag,
                          const std::u16string& place, const CharArray& form);

    // ---- report helpers ----
    /// Adds the text of `bz` as a line of the load report.
    void reportBz();
    /// The text in `bz`, valid until `bz` changes.
    std::u16string_view bzText() const { return {bz.chars().data(), static_cast<std::size_t>(bz.length())}; }
    /// Adds a line to the load report.
    void report(const CharArray& line);
    void report(const String& text);
    /// The number a load report gave a text, kept beside the text by whoever adds it again and
    /// again (valid while the report's epoch is the one it was given in).
    struct ReportNumber {
        std::uint64_t epoch = 0;
        int number = -1;
    };
    /// Adds the text as a line of the report: by the kept number when it is of this filling of
    /// the report, else looked up (and its number kept).
    static void addKept(LoadReport& report, std::u16string_view text, ReportNumber& kept);
    /// The message in `bz` and then a copy of `line`, into the load report and, when rec is not
    /// null, the record's notes. The notes take both texts from the load's shared texts, the
    /// message as a plain copy when it `namesRecord` (an id, a cross-reference: it never repeats,
    /// and would only grow the table).
    void reportWithLine(const CharArray& line, PA* rec, bool namesRecord = false);
    /// The same with a message made already (a text of the load's shared texts).
    void reportWithLine(const CharArray& message, const CharArray& line, PA* rec);
    /// The same, the message's report number kept in `kept` from one call to the next (none kept
    /// when null).
    void reportWithLine(const CharArray& message, ReportNumber* kept, const CharArray& line, PA* rec);
    /// The messages of one report site by the two tag codes they name (an event's and the
    /// line's): a message is made once for each pair met, not at every line.
    class KeyedMessages {
    public:
        /// The message kept for the pair, null when none is (either code 0 keeps none).
        CharArray find(uint64_t a, uint64_t b) const {
            const Slot& s = slots_[index(a, b)];
            return a && b && s.a == a && s.b == b ? s.text : CharArray();
        }
        void put(uint64_t a, uint64_t b, const CharArray& text) {
            if (a && b) slots_[index(a, b)] = Slot{a, b, text, {}};
        }
        /// The report number kept with the pair's message, null when the pair keeps none (valid
        /// after find or put gave the message).
        ReportNumber* number(uint64_t a, uint64_t b) {
            Slot& s = slots_[index(a, b)];
            return a && b && s.a == a && s.b == b ? &s.number : nullptr;
        }
        void clear() {
            for (Slot& s : slots_) s = Slot();
        }

    private:
        struct Slot {
            uint64_t a = 0, b = 0;
            CharArray text;
            ReportNumber number;
        };
        static std::size_t index(uint64_t a, uint64_t b) {
            return static_cast<std::size_t>(((a * 0x9E3779B97F4A7C15ull) ^ b) * 0xC2B2AE3D27D4EB4Full >> 58);
        }
        Slot slots_[64];
    };
    /// The labelled note "label" + value of line (from aftertagpos) into rec's notes, only when
    /// the line has a value.
    void noteValue(PA& rec, const char* label, const CharArray& line);
    /// Sets user line k of rec, growing the list when the type reserves fewer lines.
    static void setUser(PA& rec, int k, const CharArray& text);
    /// The int in slot k, an empty slot first set to a held 0 (as taking its holder would), with no
    /// holder object made: the int slots the reader fills stay plain values.
    static int heldInt(PA& rec, int k);
    /// The same with a new array holding the text of the view (which may point into `bz`).
    static void setUserText(PA& rec, int k, std::u16string_view text);
    static CharArray getUser(const PA& rec, int k);
    /// The value of the line (from aftertagpos) as an other id of the record, unless the record
    /// holds that text among its other ids already (of any kind).
    void addPrevIdOnce(PA& rec, const CharArray& line, int code);
    /// Adds an other id and its kind to the record, keeping the array itself: a text made for the
    /// record (countedText, copyField: never written, so it may be one the load shares; an empty
    /// one becomes the records' shared empty text). The end of the load reports the other ids of
    /// the records given one.
    void addPrevIdNoCopy(PA& rec, CharArray text, int code);
    /// The GEDCOM quality code of a QUAY value: 1..4 for 0..3, 1 for no value; any other value
    /// gives 0 (unset) and a load-report line naming `path`.
    int8_t quayCode(const CharArray& line, int pos, const char* path);
    /// RECORD_LINKED (a, b) through the store, unless in fast mode.
    void linked(PA& a, PA& b);
    /// Lists a global evidence record for the end of the load when its description (user line 1)
    /// or category text (user line 6) is empty, unless it is listed already.
    void listSource(PA& ge);
    /// Line to the run log: the sink, or standard output, written as RunLog writes it (a line
    /// that meets a full disk is lost, never the lines after it).
    static void runLog(const String& text);
    /// Replaces the run log sink (tests); empty restores standard output.
    static void setRunLogSink(std::function<void(const String&)> sink);

    // ---- sources, archives, notes, status records and the end of the load ----
    /// Report of an unrecognised tag in a record reader: message + tag + " in " + id + "/" + the
    /// record's xref, then the line, into the load report and, when `into` is given, that list.
    void recordReport(const char* msg, std::u16string_view tag, const PA& rec, const CharArray& line,
                      BP* into);
    /// How the REFN reader takes the TYPE lines below a REFN line.
    enum class ReferenceTypes {
        Every,         ///< each TYPE line's value (FAM, SOUR, REPO, NOTE, OBJE, inline sources)
        FirstOrEmpty,  ///< the first TYPE line's value, an empty type when there is none (INDI)
    };
    /// The REFN reader of every record kind: the value of a REFN line as the record's other id of
    /// kind 9 (REFN) and its TYPE lines (at `level`) as other ids of kind 10 (REFN.TYPE); any other
    /// line at that level goes to `other` with its tag. With a tag buffer, each line's tag is cut
    /// into it (the reader's own buffer, which its reports read) before `other` is called.
    void readReference(BP& lines, int level, PA& r, const CharArray& line, ReferenceTypes types,
                       const std::function<void(const LineTag&, const CharArray&)>& other,
                       CharArray* tagbuf = nullptr);
    /// A REFN line of a record: readReference with any other line below it reported with `report`
    /// and kept in the record's notes.
    void referenceNumber(BP& lines, PA& r, const CharArray& line, const char* report);
    void setDocumentLine(PA& ev, int k, const CharArray& line);
    bool fieldJoin(PA& ev, int k, BP& lines, const char* path, bool alsoTitle);
    bool sourceTextBlock(PA& ev, const LineTag& tag, const CharArray& line, BP& lines);
    void readStatus(BP& lines, CharArray& xref, bool marriage, const char* msg);
    /// The SOUR lines at `level` under a QUAY line, linked to `target` with that quality; other
    /// tags reported with `msg` against `reportRec`. The last private evidence made goes to *last.
    void quaySources(BP& lines, int level, PA& target, const CharArray& quay, const char* msg, PA& reportRec,
                     Ref<PA>* last);
    /// Lists a computer file in the global evidence behind `pe`, first making a private and global
    /// evidence pair for `holder` when `pe` is null; `listed` puts the evidence on `sources`.
    bool mediaEvidence(PA& holder, PA& file, Ref<PA> pe, bool listed);
    /// The global address of a place text (line from `from`), found through the place table or made.
    Ref<PA> placeLookup(const CharArray& line, int from);
    void placeReport(const char* msg, std::u16string_view tag, PA* place, const CharArray& line);
    void mapLines(BP& lines, int level, PA& place, const char* msg);
    void closePlace(PA& place);
    /// BLOB decoding: six-bit values of one line (padded to a multiple of four), packed three
    /// bytes per four values, and the bytes of a whole object (byte order from its signature).
    static vexomir::ByteArray create6bit(const CharArray& line);
    static vexomir::ByteArray create8bit(const vexomir::ByteArray& values, bool lowFirst);
    static std::vector<vexomir::ByteArray> reconstructBinary(const BP& lines, const CharArray& form);
    /// The first media part whose own id is `id`; an empty list when none.
    Ref<BP> findPart(const String& id);
    /// "OTHER IDENTITIES:" and one line per other id into the record's notes, unless its only
    /// other id is its own xref.
    void reportOtherIds(PA& rec);
    void reportOtherIds2(PA& rec);
    /// True when the record's notes already hold an "OTHER IDENTITIES:" line and every line of
    /// `block`, leaving out the cross-reference that names the record as it is now (as an import
    /// of this program's own export finds it).
    bool otherIdsAlreadyNoted(const PA& rec, const std::vector<CharArray>& block) const;
    void applyStatusReferences(const BE& refs, const std::unordered_map<int, CharArray>& table,
                               const char* label);
    /// Fills an evidence record's empty description from its owner, files, text or notes.
    void completeEvidence(int id);
    void closeLoadReport();
    /// A store file name as the report's name: the last path part up to its first full stop.
    static String reportName(const String& fileName);
    /// Writes the media files decoded from BLOB data and lists them in the load report.
    void writeMediaFiles();
    /// The first lines of a chain of BLOB parts: the file name, format, title and id of its OBJE record.
    struct MediaHead {
        CharArray file, form, title, id;
    };
    void mediaChains(std::vector<MediaHead>& heads, std::vector<String>& contParts);
    void writeMediaFile(int folderFd, const MediaHead& h, BB& mmids, const std::function<int()>& chooseNumber,
                        BP& joined);
    void dropContinuationParts(const std::vector<String>& contParts);
    void reportMediaFiles();
    /// Keeps the media parts of an OBJE record with BLOB data or a continuation for the end of the
    /// load: BLOB lines, then FILE, FORM, TITL, the record's own id and its continuation id.
    void keepMediaParts(const Ref<BP>& parts) { mvlist.push_back(parts); }
    /// Lists a file an OBJE record names whose data the GEDCOM file does not hold (the record's own
    /// text, shared, never written), for the load report.
    void fileNotIncluded(const CharArray& file) { filesnot.addNoCopy(file); }

    /// The counts of level-0 records the load report closes with, by kind.
    struct RecordCounts {
        int indi = 0, fam = 0, sour = 0, repo = 0, obje = 0, plac = 0, even = 0, note = 0, subm = 0,
            unrec = 0;
    };

    // ---- the readers' own working lists ----
    // Each set is defined in its reader's file alone (made at its first use, dropped by setFile and
    // at the end of the load): another file sees only the name.
    struct IndiLists;      // RW_individual_reader.cpp
    struct ArchiveLists;   // RW_source_note_readers.cpp
    struct PlaceLists;     // RW_event_place_readers.cpp
    struct EventLists;     // RW_event_structures.cpp
    struct FamilyLists;    // RW_family_reader.cpp
    struct CitationLists;  // RW_citations_notes.cpp
    IndiLists& indiLists();
    ArchiveLists& archiveLists();
    PlaceLists& placeLists();
    EventLists& eventLists();
    FamilyLists& familyLists();
    CitationLists& citationLists();

    /// The line state of the record being read, for the readers' helpers in their own files.
    GedcomRecordLine& line() { return *this; }
    const GedcomRecordLine& line() const { return *this; }
    /// The load's date parser.
    RU& dates() { return ru; }
    /// The load's name parser.
    QY& names() { return *qy; }

    /// What the readers hand to the end of the load.
    GedcomEndOfLoad& endOfLoad() { return endOfLoad_; }

private:
    // The load-wide parsers: dates, names, the place table (made at the first place), the church
    // names of the attribute reader (made at its first use).
    RU ru;
    Ref<QY> qy;
    std::unique_ptr<QX> qx;
    std::unique_ptr<std::unordered_set<std::u16string>> churches;

    // The media reader's lists for the end of the load: the media parts kept (keepMediaParts), the
    // names of the media files written from BLOB data as the file gave them and as written, and
    // the files not included (fileNotIncluded).
    std::vector<Ref<BP>> mvlist;
    BP fnold{10, 10}, fnnew{10, 10}, filesnot{10, 10};
    bool trlrflag = false;
    bool ownfile = false;
    /// The global groups and tasks the own file's _GROUP and _TASK keys made, by key.
    std::unordered_map<std::u16string, Ref<PA>> ownGroups, ownTasks;
    /// A link by key of a global group, a private group or a task (its id) to the group or task
    /// of another block, taken at the end of the load.
    struct OwnKeyLink {
        int holder;
        uint64_t tag;
        std::u16string key;
    };
    std::vector<OwnKeyLink> ownKeyLinks;
    PA* datedHolder = nullptr;
    /// The TYPE values of the births, deaths, burials and marriages of the record being read, by
    /// private event: the kind of the person or couple whose own event it is (takeOwnersKinds).
    std::vector<std::pair<int, CharArray>> ownersKindTypes;
    /// The evidence of an inline OBJE block of the program's own file that had no TITL line, and
    /// the record it stands under: the next block of that record adds its picture to it.
    struct ContinuedPicture {
        int owner = 0, evidence = 0;
    } continuedPicture;
    RecordCounts counts_;
    /// The comparer of sort().
    BH sortbh{1, 1};
    GedcomEndOfLoad endOfLoad_;
    /// The lines of one record's other identities while reportOtherIds2 builds them.
    std::vector<CharArray> otherIdBlock;
    struct StateDrop {
        void operator()(IndiLists* p) const;
        void operator()(ArchiveLists* p) const;
        void operator()(PlaceLists* p) const;
        void operator()(EventLists* p) const;
        void operator()(FamilyLists* p) const;
        void operator()(CitationLists* p) const;
    };
    std::unique_ptr<IndiLists, StateDrop> indiLists_;
    std::unique_ptr<ArchiveLists, StateDrop> archiveLists_;
    std::unique_ptr<PlaceLists, StateDrop> placeLists_;
    std::unique_ptr<EventLists, StateDrop> eventLists_;
    std::unique_ptr<FamilyLists, StateDrop> familyLists_;
    std::unique_ptr<CitationLists, StateDrop> citationLists_;
    /// Gives back every reader's working lists (they are made again at their next use).
    void dropReaderLists();

    /// The shared text of a report message (a few messages repeat many times), through a small
    /// cache of the last ones used; the message also goes into `report` when there is one.
    vexomir::CharArray reportMessage(std::u16string_view message, LoadReport* report);
    /// The rest of reportWithLine once its message is in the report: the line, and both into
    /// rec's notes.
    void reportAfterMessage(LoadReport* report, std::u16string_view text, std::uint32_t hash,
                            const CharArray& message, PA* rec);
    struct MessageSlot {
        std::uint32_t hash = 0;
        vexomir::CharArray text;
        ReportNumber number;
    };
    static constexpr std::size_t kMessageCache = 64;
    MessageSlot messageCache_[kMessageCache];

    /// The record's user lines, grown to hold line k.
    static UserTexts& userRoom(PA& rec, int k);
    void reportTitle();
    /// The level-0 record whose tag was just cut, to its reader (processGEDRecord's work).
    void readRecord(BP& lines);
    void unrecognisedRecord(BP& lines);
    // SOUR record pieces: DATA, _SUBQ / _BIBL, PUBL, FOOT / BIBL and REPO (false: the archive
    // could not be made, which ends the record).
    void evidenceData(BP& lines, PA& r);
    void evidenceBibliography(BP& lines, PA& r, const LineTag& t, const CharArray& line, bool hv);
    int ownPublicationLine(PA& r, const CharArray& sl);
    void evidencePublication(BP& lines, PA& r, const CharArray& line, bool hv);
    void evidenceCompiled(BP& lines, PA& r, const CharArray& line, bool foot);
    bool evidenceArchive(BP& lines, PA& r);
    void rewriteTITL(BP& lines);
    // Family reader pieces.
    Ref<PA> familyPerson(PA& couple, const char* path, const CharArray& line, BP& lines);
    void familyPartner(PA& couple, const CharArray& line, BP& lines, bool husband);
    void familyChild(PA& couple, const CharArray& line, BP& lines);
    bool familyOther(PA& couple, const CharArray& line, BP& lines, uint64_t t);
    // Address structure pieces.
    bool addressNote(const CharArray& line, BP& lines, int level, BP& notes);
    void familyEvent(PA& couple, uint64_t t, int kind, const char16_t* label, const CharArray& line,
                     BP& lines);
    void familyMarriageStatus(PA& couple, BP& lines);
    void familyQuay(PA& couple, const CharArray& line, BP& lines);
    void familySealing(PA& couple, BP& lines);
    void familyAddress(PA& couple, const CharArray& line, BP& lines);
    /// FAM.RESI: a residence of the couple, read as a person's RESI is (RW_individual_reader.cpp).
    void readCoupleResidence(PA& couple, const CharArray& line, BP& lines);
    void familyEnd(PA& couple, const CharArray& line);
    void familyReport(PA& couple, const char* path, const CharArray& line);
    void familyNote(PA& couple, const char* prefix, const CharArray& line);
    // Event place and address resolving; false when a global address could not be made.
    bool resolveEventPlace(PA& gevent, const CharArray& place, const CharArray& form, bool addrflag,
                           const Ref<BP>& struc);
};

}  // namespace stirpola
