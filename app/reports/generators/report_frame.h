// app/reports/generators/report_frame.h - ReportFrame, the run frame, header and footers that every report
// family shares.
#pragma once

#include "app/reports/generators/report_generator.h"
#include "app/reports/generators/report_table.h"
#include "toolkit/util/BZ_fixed_buffer.h"

namespace stirpola {

/// The part of ReportGenerator that is the same in every family: the store binding, the shared
/// line list, the sort state, the strict parse of a catalogue name's report number and the
/// frame of a run, plus the header and footer lines that every ordinary report carries.
/// A family derives from it and supplies its catalogue (getReportList) and its dispatch table
/// (ReportTable: report number to body, given to the constructor); when it keeps per-run
/// tables it empties them in clearRunTables.
///
/// Long lines: every family builds its lines in buffers that grow as a line needs (so no
/// record text, however long, ends a run) and keep the size of the longest line built, not
/// more, from run to run. A line longer than the family's line length (LINE_LENGTH, couples
/// twice that; none for tasks and notes records) is cut when it is added: its first length - 3
/// characters and "...". Every line of a family goes through addLine or addText, so all ten
/// families cut alike.
///
/// Ownership: keeps the store (Ref) and the shared line list (Ref); both are never null once
/// constructed. Threads: as ReportGenerator.
class ReportFrame : public ReportGenerator {
    friend class ReportTable;

public:
    /// The line length of most families.
    static constexpr int LINE_LENGTH = 1024;
    /// Keeps `lines` (null makes a list of its own) and the family's dispatch table (the rows of
    /// the deriving family itself); the store is an empty one until setFile. Lines longer than
    /// `lineLength` are cut (0: never).
    ReportFrame(vexomir::Ref<vexomir::BH> lines, ReportTable reports, int lineLength = LINE_LENGTH);

    void setFile(vexomir::Ref<PL> store) override;
    /// The frame of every run: resets the sort state, the family's run tables and the shared
    /// list; an index outside the catalogue returns the empty list; otherwise the report number
    /// of the name at the index (reportNumber) picks the body of the family's table, which
    /// writes the report (noBody when the table has none), and the list is returned.
    vexomir::Ref<vexomir::BH> getReport(int index, PA* current, const vexomir::BE* ids) final;
    /// The catalogue read once: each name's number and title, and from the family's table the
    /// record the report is about and its layout (layoutOf).
    const std::vector<ReportEntry>& entries() const final;
    bool isSortable() const override { return sortable; }
    int getSortStartCol() const override { return sorta; }
    vexomir::Ref<vexomir::BH> getPreviousReport() const override { return v; }
    int getPreviousReportLength() const override { return v->size(); }
    void clearPreviousReport() override;
    vexomir::String getPreviousReportName() const override;

    /// The report number of a catalogue name: its characters 3 to 5 (after "RPT") read as a
    /// decimal number. Anything but three digits there (such as "RPT18?", or a name shorter
    /// than six characters) fails with NumberFormatError naming the characters.
    static int reportNumber(const vexomir::String& name);
    /// The entry of a catalogue name: its code, number (-1 for anything but three digits) and
    /// title; family, record and layout left as they are.
    static ReportEntry readName(const vexomir::String& name, int index);
    /// Adds a catalogue name to a catalogue unless it begins with "?" (a planned report).
    static void radd(vexomir::BE& catalogue, const char* name);
    /// The record id width of report lines (the frame's idlen).
    static int idlen();
    /// The product version text of the footers.
    static vexomir::String productVersion();
    /// The longest line this family writes (0: no limit).
    int lineLength() const { return lineLength_; }
    /// The largest capacity of the family's line buffers now: it stays near the longest line
    /// built, however often the generator runs.
    virtual int lineBufferCapacity() const { return fbz.chars().length(); }
    /// `text` cut to `length` characters: its first length - 3 and "..." (the text itself when
    /// it fits or when length is 0).
    static vexomir::CharArray cutText(const vexomir::CharArray& text, int length);

protected:
    /// Writes the report of `run.number` with the body the family's table has for it, or
    /// noBody when it has none (getReport's step after the reset).
    void writeReport(const ReportRun& run) {
        if (!reports_.write(*this, run)) noBody(run.index);
    }
    /// What a report number without a body in the table writes: ":ERROR: Report " + the
    /// catalogue name + " not found.".
    virtual void noBody(int index);
    /// Empties the family's per-run tables (called at the start of every run).
    virtual void clearRunTables() {}
    /// The layout of the report of `number`: the one its row gives (`row`), unless the family
    /// says otherwise.
    virtual ReportLayout layoutOf(int /*number*/, ReportLayout row) const { return row; }

    /// The three header lines: the catalogue name at `index` + nine blanks + " Date Produced:  "
    /// + the store's date and time; "File name: " + the shortened file name; an empty line.
    /// `gap` is the number of blanks after the name (the file-level family writes five); the
    /// empty line is left out when not `emptyLine`.
    void doReportHeader(int index, int gap = 9, bool emptyLine = true);
    /// An empty line unless the list is empty or already ends with one, then "End of Report -
    /// Number of Lines " + the line count + "   Produced by  Stirpola Suite " + the version.
    /// `self` is added to the count (the file-level family counts the footer line itself: 1).
    void doReportFooter1(int self = 0);
    /// The card footer: "Produced " + date and time + "  by  Stirpola Suite " + version, then
    /// "Data from File:  " + the shortened file name.
    void doReportFooter2();
    /// The store's file name in `b` (emptied first), shortened to its first 30 characters +
    /// "..." + its last 40 when it is longer than 75.
    void shortFileName(vexomir::BZ& b) const;
    /// The line `label` + the shortened file name.
    void fileNameLine(const char* label);
    /// The selected-record check of the reports about one record: nothing and true when
    /// `current` is a record of type `type`; otherwise the three lines "", "Cannot process
    /// request - " and `noneText` (no record) or `wrongTypeText` (another type), and false.
    bool checkSelected(PA* current, char16_t type, const char* noneText, const char* wrongTypeText);
    /// The check of a table row's selected record: true for Selected::none; a person: "No
    /// individual currently selected" / "Selected record is not of PERSON type"; a couple: "No
    /// couple currently selected" / "Selected record is not of COUPLE type"; a person or a
    /// couple: "No individual currently selected" / "Selected record is not of PERSON or COUPLE
    /// type".
    bool checkSelected(PA* current, Selected needs);
    /// Copies the buffer's text out as a new line of `v` (the buffer keeps its text), cut to
    /// the family's line length.
    void addLine(const vexomir::BZ& b) {
        makeRoom();
        v->addNoCopy(lineLength_ > 0 && b.length() > lineLength_ ? cutText(b.getChars(), lineLength_)
                                                                : b.getChars());
    }
    /// Adds a copy of a line kept elsewhere (a record's text line, a stored report line), cut
    /// to the family's line length.
    void addText(const vexomir::CharArray& line) {
        makeRoom();
        int n = line.lengthOrZero();
        v->addNoCopy(lineLength_ > 0 && n > lineLength_ ? cutText(line, lineLength_)
                                                        : vexomir::CharArray::of(n > 0 ? line.data() : nullptr, n));
    }
    /// Appends as much of `text` as leaves `reserve` characters of the line length for what
    /// follows, ending a cut text with "..." (all of it when the family has no line length).
    void appendFitting(vexomir::BZ& b, const vexomir::CharArray& text, int reserve = 0) const;
    /// Makes a line buffer of the family: it grows as a line needs.
    static vexomir::BZ lineBuffer(int capacity) {
        vexomir::BZ b(capacity);
        b.setGrowing(true);
        return b;
    }
    /// Adds the shared empty line.
    void addEmpty() {
        makeRoom();
        v->addNoCopy(zerochar);
    }
    /// Doubles the shared list's room when it is full: the list itself grows by a fixed step,
    /// which would make a report of a whole large file copy its lines over and over.
    void makeRoom() {
        if (v->size() >= v->capacity()) v->setMinimumSpace(v->capacity() * 2);
    }

    vexomir::Ref<PL> persons;
    vexomir::Ref<vexomir::BH> v;
    vexomir::String rname;
    bool sortable = false;
    int sorta = -1;
    vexomir::CharArray zerochar;
    /// Line buffer of the frame's own lines (header, footers).
    vexomir::BZ fbz = lineBuffer(LINE_LENGTH);

private:
    ReportTable reports_;
    int lineLength_;
    mutable std::vector<ReportEntry> entries_;
    mutable bool entriesRead_ = false;
};

}  // namespace stirpola
