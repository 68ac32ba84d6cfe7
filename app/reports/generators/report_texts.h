// app/reports/generators/report_texts.h - ReportTexts, the text, date, name and whole-file list helpers
// shared by the report families.
#pragma once
#include <functional>

#include "app/model/PA_record.h"
#include "app/model/record_slots.h"
#include "app/reports/generators/report_frame.h"
#include "app/tables/QW_id_count_table.h"
#include "toolkit/util/BO_tokenizer.h"

namespace stirpola {

/// What every report family but the file-level one writes alike: dates in day, month-name and
/// year order, life years, an event's date and place, a person's name with birth details, the
/// confidence grouping, the selected person or couple line, the referenced-by block and the
/// three standard whole-file lists (summary, referenced-by, unreferenced). A family derives
/// from it and chooses its differences with Knobs.
///
/// Record reads only: every slot, list and date is read without making it, so a report never
/// changes a record, and a link to a record of another type reads as none where a type is
/// required. Lines are built in the line buffers bz, bz2 and wbz, which grow as a line needs;
/// in a family without a line length (Knobs::growable) a line is written whole, otherwise a
/// line longer than Knobs::capacity is cut and ends in "..." (ReportFrame).
/// Ownership and threads as ReportFrame; the buffers and tokenizer are the generator's, so one
/// run at a time.
class ReportTexts : public ReportFrame {
public:
    /// Where the families differ.
    struct Knobs {
        /// Blanks between the catalogue name and " Date Produced:  " in the header.
        int headerGap = 5;
        /// Lines of any length, written whole (tasks, notes records).
        bool growable = false;
        /// The line length past which a line is cut, and the first capacity of the line
        /// buffers (couples 2048).
        int capacity = LINE_LENGTH;
        /// A report number without a body writes ":ERROR: Report <name> not found." (false:
        /// the empty list, as events and addresses have it).
        bool unknownNumberLine = true;
        /// reportSelectedCouple adds an empty line after its line (couples).
        bool gapAfterCouple = false;
        /// The footer's line count includes the footer line itself.
        bool footerCountsItself = true;
        /// Text after "  b. " for a person without a birth text; null writes no birth part.
        const char* missingBirth = nullptr;
    };
    /// `reports`: the deriving family's dispatch table (see ReportFrame).
    ReportTexts(vexomir::Ref<vexomir::BH> lines, ReportTable reports, const Knobs& knobs);

    /// "Jan".."Dec" for one or two digits 1-12, else the empty text.
    static vexomir::CharArray getMonth(const vexomir::CharArray& m);
    /// Day, month abbreviation and year ("04 Jul 1850", "?? ??? 1850"), else narrative 1, else
    /// empty; a new array built in `buf`.
    vexomir::CharArray getDate(const RB& d, vexomir::BZ& buf);
    /// "(birth year-death year)" with "????" for each year without a usable date.
    vexomir::CharArray getYears(const PA& p, vexomir::BZ& buf);
    /// Date and place of a private or global event, or empty.
    vexomir::CharArray getEventDateAndAddr(int id, vexomir::BZ& buf);
    /// Adds bz + the event's date, "[private,global]" ids and place as a line.
    void getEventDetail(int id);
    /// The records of one type grouped by confidence code, each group after an empty line when
    /// `gaps`.
    void getConf(char16_t type, bool gaps);
    /// Decimal digits of n: 1 for anything below 10, ... 9 for 100,000,000 and more.
    static int getNumberOfDigits(int n);
    static vexomir::CharArray upperNewCopy(const vexomir::CharArray& c);
    static vexomir::CharArray upperSameCopy(vexomir::CharArray c);
    /// Appends surname + ", " + forenames + the birth text to b; nothing for a null person.
    void addPersonBasicDetails(PA* p, vexomir::BZ& b);
    /// One line: "[id]  " + surname + ", " + forenames, "  (" + sex + ")" when `sex`, then the
    /// birth text: "  b. " + date and place, or "  b. " + `missingBirth` when that is empty
    /// (nothing when `missingBirth` is null).
    void personLine(PA& p, bool sex, const char* missingBirth);
    /// An empty line, then "[id] COUPLETYPE=.. MALEID=.. FEMALEID=.. CONFIDENCE=..",
    /// "MARRIAGEDATE=????" and "ENDDATE=" + the coded end date + " ENDREASON=?????".
    void couple2(PA& c);
    /// An empty line, label + ":", then every record of the type without evidence: "[id]" and,
    /// when its user line 1 is not empty, two blanks and that line.
    void noEvid1(char16_t type, const char* label);
    /// False, with a line, when id n names no record or that record does not refer back to r.
    bool checkRef(PA& r, int n);
    int totalCounted() const { return totk; }
    int lineBufferCapacity() const override;
    /// Generation labels: 1 "Subject", 2 "" + tail ("Children"), 3 "Grand " + tail, 4 "Great
    /// Grand ", 5 "Great Great Grand ", 6-40 "G<n-3> Grand " + tail; otherwise empty.
    static vexomir::String generationLabel(int n, const char* tail);
    static vexomir::String getOffspring(int n) { return generationLabel(n, "Children"); }

protected:
    /// The header with the family's blanks (Knobs::headerGap); its empty line left out when not
    /// `emptyLine`.
    void header(int index, bool emptyLine = true) { doReportHeader(index, knobs_.headerGap, emptyLine); }
    /// The footer, its count including itself where the family's does (Knobs::footerCountsItself).
    void footer() { doReportFooter1(knobs_.footerCountsItself ? 1 : 0); }
    /// The frame's error line for a report number without a body, where the family writes one
    /// (Knobs::unknownNumberLine).
    void noBody(int index) override;

    // ---- reads of record fields, kept in one place ----
    static vexomir::CharArray userField(const PA& r, int k);
    static const vexomir::BB* ids(const PA& r, int slot) { return r.idsIn(slot); }
    static int idCount(const vexomir::BB* list) { return list ? list->size() : 0; }
    /// No ids in the record's id list `slot`.
    static bool noIds(const PA& r, int slot) { return idCount(ids(r, slot)) == 0; }
    static int intSlot(const PA& r, int slot) { return r.peekIntValue(slot); }
    static const vexomir::BB* refbyOf(const PA& r) { return &*r.refby; }
    static const vexomir::BB* evididOf(const PA& r) { return &*r.evidid; }
    static const vexomir::BB* noteidOf(const PA& r) { return &*r.noteid; }
    static const vexomir::BB* taskidOf(const PA& r) { return &*r.taskid; }
    static const vexomir::BB* previdtypesOf(const PA& r) { return &*r.previdtypes; }
    static const RB& startDate(const PA& r) { return *r.sdp; }
    static const RB& endDate(const PA& r) { return *r.edp; }
    /// First entry of the record's refby list, or 0.
    static int firstReferrer(const PA& r);
    /// The record with that id, or null (also for 0 and negative ids).
    PA* rec(int id) const;
    /// The record with that id when it is of that type, else null.
    PA* rec(int id, char16_t type) const;

    // ---- pieces of lines ----
    void padId(vexomir::BZ& b, int id) const { b.lsquare().a(id, idlen()).rsquare(); }
    static void plainId(vexomir::BZ& b, int id) { b.lsquare().a(id).rsquare(); }
    /// Appends the value, or the fallback text when the value is empty.
    static void textOr(vexomir::BZ& b, const vexomir::CharArray& value, const char* fallback);
    /// Appends the text, or "(none supplied)" when it is empty.
    static void textOrNone(vexomir::BZ& b, const vexomir::CharArray& t) { textOr(b, t, "(none supplied)"); }
    /// A global address's place text, else its last address line, else nothing.
    static void appendPlace(vexomir::BZ& b, const PA& address);
    /// Appends " Pr Evidence [p] " + the owner's type name + " [owner]": the end of a line of
    /// the evidence chains.
    static void citedBy(vexomir::BZ& b, const PA& privateEvidence, const PA& owner);
    /// "[id] " + user line 1 as stored, as a line.
    void idText(PA& r);
    /// "Selected Person:  surnames, forenames  [id]".
    void reportSelectedPerson(PA& p);
    /// "Selected Couple:  surname, forenames 1 & forenames 2  [id]" (Knobs::gapAfterCouple).
    void reportSelectedCouple(PA& c);
    /// Writes the selected-person or selected-couple line of the record.
    void reportSelected(PA& r);
    /// The referenced-by block: "[id] " + user line 1, then "--(none)" or one line per
    /// referring record: "--[id] " + its type name or "(not found)"; `more` may extend each
    /// line of a found referrer.
    void refby1(PA& r, const std::function<void(PA&)>& more = nullptr);
    /// The referrer lines of a referenced-by block: "--(none)", or per referrer "--[id] " + its
    /// type name (`more` extends the line) or "(not found)", each followed by what `after`
    /// writes for a found referrer.
    void referrerLines(PA& r, const std::function<void(PA&)>& more, const std::function<void(PA&)>& after);
    /// The owner lines of a private referrer (ownerLines), for referrerLines.
    void privateOwners(PA& f) {
        if (PA::isPrivate(f.type)) ownerLines(f);
    }
    /// The owners of a private record: per id of its refby list "----[id] " + the owner's type
    /// name, for a person ":  " + basic details, for a couple ":  " + its surname pair (a
    /// missing owner ends the line after the blank).
    void ownerLines(PA& privateRecord);
    /// "[id]" + `label` + the private record's main text or "(no description)" + " refers to
    /// [global]".
    void privateRefersLine(PA& p, const char* label);
    /// "[id]  refers to " + the first owner's type name and [id], or "(null)".
    void firstOwnerLine(PA& p);
    /// The summary of the selected person's or couple's private records of one kind: header,
    /// the selected line, an empty line, per private record (slot of a person / of a couple)
    /// the private writer's line and, when its forward id names a record, the global writer's
    /// line, counted; then an empty line, `label` + the count, footer.
    void selectedSummary(int index, PA& r, int personSlot, int coupleSlot,
                         const std::function<void(PA&)>& privateLine,
                         const std::function<void(PA&)>& globalLine, const char* label);
    /// An empty line, then `label` + the count.
    void countLine(int n, const char* label = "Number listed:  ");

    using Writer = std::function<void(PA&)>;
    /// Header, one line per record of the type (writer), count, footer; sortable.
    void summaryList(int index, char16_t type, const Writer& writer);
    /// Header (its empty line left out when not `gap`), the writer's block per record of the
    /// type, count, footer; not sortable.
    void refbyList(int index, char16_t type, const Writer& writer, bool gap = true);
    /// Header, one line (writer) per record of the type that nothing refers to, count,
    /// footer; sortable.
    void unreferencedList(int index, char16_t type, const Writer& writer);
    /// Header, one line per record of the type that `keep` accepts (in the store's order, or
    /// in ascending id order when `ascending`), count, footer; sortable.
    void filteredList(int index, char16_t type, const std::function<bool(PA&)>& keep, const Writer& writer,
                      bool ascending = false);
    /// The ids of the records of a type grouped by a code (outside [0, count) counts as 0),
    /// each group ascending.
    std::vector<std::vector<int>> groupByCode(char16_t type, int count,
                                              const std::function<int(PA&)>& code) const;
    /// Shapes of a grouped list: each group's heading is prefix + the value's text + suffix,
    /// after an empty line when `gap`; the members (ascending ids) by `writer` (null: "[id] " +
    /// user line 1), or `none` for an empty group.
    struct Grouping {
        const char* prefix = "";
        const char* suffix = "";
        bool gap = false;
        const char* none = "(none recorded)";
        Writer writer = nullptr;
    };
    /// The groups of the records of a type by a coded value of `names`; returns the member
    /// lines written.
    int groupedBody(char16_t type, const StringArray& names, const std::function<int(PA&)>& code,
                    const Grouping& shape);
    /// Header, the grouped body, count, footer; not sortable (sort column 0). `gap` groups
    /// take the header without its empty line, since each group opens with one.
    void groupedList(int index, char16_t type, const StringArray& names, const std::function<int(PA&)>& code,
                     const Grouping& shape);
    void groupedList(int index, char16_t type, const StringArray& names, const std::function<int(PA&)>& code);
    /// The lines one owner's evidence list gives (a family's chain writer); returns their count.
    using Chain = std::function<int(PA& owner, const vexomir::BB* evidence)>;
    /// The evidence walk of the reports about what the selected person or couple reaches:
    /// header, the selected line, then "Direct Reference:" and (a person only) "Via
    /// Forenames:" .. "Via Parentage:", then "Via Addresses:", "Via Events:", "Via Groups:",
    /// each with the chain's lines of the records it reaches (a record's own evidence list and
    /// those of its notes records) or "(none recorded)"; the total (the two "... Address:"
    /// sections are listed but not counted), footer. Sort column 0.
    void linkSections(int index, PA& r, const Chain& chain);
    /// Most descendant lines one descendants walk writes: a file in which children are linked
    /// twice in every generation would otherwise double the list each generation.
    static constexpr int MAX_DESCENDANT_LINES = 1000000;
    /// Calls `each(child)` for the children of a couple in parentage order: every referrer of
    /// each parentage record that exists and is a person, of the mode's sex (0 any, 1 male, 2
    /// female).
    void forChildren(PA& couple, int mode, const std::function<void(PA&)>& each);
    /// "----[id] " + the child's basic details; with `seeGen`, "  (see gen " + seeGen + ")": the
    /// child has its own line in that generation already.
    void childLine(PA& child, int seeGen = 0);
    /// A child line of an index card: six blanks + `n` + ". " + upper-case surname + ", " +
    /// forenames + four blanks + the child's plain bracketed id.
    void numberedChildLine(PA& child, int n);
    /// The descendants walk from the generation `members` (generation g): per generation an
    /// empty line and "Generation g:  " + label, then per member its line, its couples with the
    /// spouse and the couple's children, whose ids make the next generation. Members from
    /// generation g (g + 1 when not countFirst) are counted in `table` (times met, first and
    /// last generation). A child met again (through its second parent, or round a loop) is
    /// listed and counted with a reference to the generation of its own line, "(see gen n)",
    /// and not followed again, so the walk grows with the persons, never with the lines of
    /// descent, and looping parentage ends; past MAX_DESCENDANT_LINES the walk stops
    /// with a line saying so. Returns the number of child lines written.
    int descendantWalk(std::vector<int> members, int g, int mode, bool countFirst, QW& table);
    /// Sorting from the first column after the id.
    void sortFromId() {
        sortable = true;
        sorta = idlen() + 2;
    }

    vexomir::BZ bz;
    vexomir::BZ bz2;
    vexomir::BZ wbz;
    vexomir::BO bo;
    int totk = 0;

private:
    int chainOf(PA& r, const Chain& chain);
    int chainOfList(const vexomir::BB* list, const Chain& chain);
    void appendYear(vexomir::BZ& buf, int eventId);
    /// "  b. " + the birth event's date and place, or "  b. " + `missingBirth` when that is
    /// empty (nothing when `missingBirth` is null).
    void appendBirth(vexomir::BZ& b, PA& p, const char* missingBirth);
    Knobs knobs_;
};

}  // namespace stirpola
