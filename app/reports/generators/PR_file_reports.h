// app/reports/generators/PR_file_reports.h - PR, the report generator of the file-level family (RPT0xx).
#pragma once
#include <string>

#include "app/model/PA_record.h"
#include "app/reports/generators/QC_person_reports.h"
#include "app/reports/generators/report_frame.h"
#include "platform/io/file.h"

namespace stirpola {

/// The file-level report family: the GEDCOM side data of the open file (load report, header
/// and submitter), the record type statistics, the listings of the program's data folders, the
/// record ids and hidden data lists, the linkage validity check and the list of every report
/// type of every family; held in reserve (not offered): the primary relationships list, the
/// records without evidence, the user field count check and the null records list.
///
/// The bodies are spread over files by kind: catalogue, table of bodies, GEDCOM side data, report
/// types and statistics (PR_file_reports.cpp); folder listings (PR_folder_listings.cpp); record
/// ids, hidden data, relationships and the reserved lists (PR_record_lists.cpp); the linkage
/// validity check (PR_linkage_check.cpp); the record sections and event texts
/// (PR_record_sections.cpp). The date texts are the person reports' own (QC), bound to the
/// same store and the same line list.
///
/// A run only reads the store: object slots are read as they stand, never made. Lines are
/// at most 1024 characters; record texts that would not fit (a long description, the
/// referrers of a much-cited record) are cut and marked with "...", and so is any other line
/// that would pass the length (ReportFrame), so a report always completes. The folder listings read the folders under the working folder
/// only and never follow a symbolic link. The linkage check looks every id up once in the
/// store's hash table: one pass over the records, no scan per record.
/// Ownership: keeps the store and the shared line list (ReportFrame) and the list of all
/// report names (setAllReportsList). Threads: as ReportGenerator (event thread, one at a time).
class PR : public ReportFrame {
public:
    explicit PR(vexomir::Ref<vexomir::BH> lines);

    /// The 13 offered names of the 21-entry catalogue, built once.
    const vexomir::BE& getReportList() const override;
    static const vexomir::BE& catalogue();
    void setFile(vexomir::Ref<PL> store) override;
    int lineBufferCapacity() const override;
    /// The names of every report of every family (this one first, an empty line after each
    /// family but the last), listed by RPT099. Null counts as empty.
    void setAllReportsList(vexomir::Ref<vexomir::BH> names) { allreports = std::move(names); }

    // ---- date and event texts (each a new array, built in `buf`) ----
    static vexomir::CharArray getMonth(const vexomir::CharArray& m) { return QC::getMonth(m); }
    vexomir::CharArray getDate(const RB& d, vexomir::BZ& buf) { return texts.getDate(d, buf); }
    vexomir::CharArray getYears(const PA& p, vexomir::BZ& buf) { return texts.getYears(p, buf); }
    /// Date of a private or global event and the GEDCOM place of its address; empty for no event.
    vexomir::CharArray getEventDateAndAddr(int id, vexomir::BZ& buf) {
        return texts.getEventDateAndAddr(id, buf);
    }
    /// Date, the address's short form, "    Event [private,global]" and "  Address [id]".
    vexomir::CharArray getEventDateAndLoc(int id, vexomir::BZ& buf);

    // ---- record sections (each adds its lines to the shared list) ----
    /// The count of the type's entries (empty ones included), zero-padded to the id width, two
    /// blanks and the label; adds the count to the running total.
    void pitk(char16_t type, const char* label);
    int totalCounted() const { return totk; }
    /// "[id]  Surname, Forenames", the sex when `sex`, and "  b. " + the birth text when there is one.
    void person1(PA& p, bool sex);
    /// An empty line, the label + ":", then every record of the type without evidence.
    void noEvid1(char16_t type, const char* label) { texts.noEvid1(type, label); }
    /// False, with a line, when id n names no record or that record does not refer back to r.
    bool checkRef(PA& r, int n) { return texts.checkRef(r, n); }
    /// Seven lines: names and short form, sex and confidence, birth, death and burial dates.
    void person2(PA& p);
    /// One line per record; with `label` the record kind follows the id. The couple, parentage,
    /// global event and global evidence lines are the person reports' own.
    void couple1(PA& c, bool label) { texts.couple1(c, label); }
    void couple2(PA& c) { texts.couple2(c); }
    void parentage1(PA& f, bool label) { texts.parentage1(f, label); }
    void praddress1(PA& r, int unused, bool label);
    void shaddress1(PA& r, bool label);
    void prevent1(PA& r, int unused, bool label);
    void shevent1(PA& r, bool label) { texts.shevent1(r, label); }
    void prsource1(PA& r, bool label);
    void shsource1(PA& r, bool label) { texts.shsource1(r, label); }
    void prgroup1(PA& r, bool label);
    void shgroup1(PA& r, bool label);
    void medical1(PA& r, bool label);
    /// Every record of the type with the records that refer to it.
    void refby1(char16_t type);

    // ---- linkage validity check (each adds a line per fault; a null record gives nothing) ----
    void checkPerson(PA* r);
    void checkCouple(PA* r);
    void checkParentage(PA* r);
    void checkForename(PA* r);
    void checkSurname(PA* r);
    void checkTitle(PA* r);
    void checkNationality(PA* r);
    void checkReligion(PA* r);
    void checkEducation(PA* r);
    void checkOccupation(PA* r);
    void checkPrivateAddress(PA* r);
    void checkPrivateEvent(PA* r);
    void checkPrivateGroup(PA* r);
    void checkPrivateEvidence(PA* r);
    void checkGlobalAddress(PA* r);
    void checkGlobalEvent(PA* r);
    void checkGlobalGroup(PA* r);
    void checkGlobalEvidence(PA* r);
    void checkArchive(PA* r);
    void checkComputerFile(PA* r);
    void checkMedical(PA* r);

    /// Lists the folder's files and sub-folders (recursively) and returns the number of files.
    /// An unreadable folder adds nothing; a symbolic link is listed but never followed.
    int filelist(const vexomir::File& folder);
    /// filelist of the folder at that system path.
    int listFolder(const std::string& path);

    /// One rule set of the linkage check (PR_linkage_check.cpp).
    struct LinkRules;

private:
    static const ReportBody<PR> REPORTS[];

    // ---- reads of record fields, kept in one place ----
    PA* rec(int id) const;
    static vexomir::CharArray userField(const PA& r, int k);
    static int userCount(const PA& r);
    static const vexomir::BB* refbyOf(const PA& r) { return &*r.refby; }
    static const vexomir::BB* evididOf(const PA& r) { return &*r.evidid; }
    static const vexomir::BB* noteidOf(const PA& r) { return &*r.noteid; }
    static const vexomir::BB* taskidOf(const PA& r) { return &*r.taskid; }
    static const BP* previdsOf(const PA& r) { return &*r.previds; }
    static const vexomir::BB* previdtypesOf(const PA& r) { return &*r.previdtypes; }
    static const RB& startDate(const PA& r) { return *r.sdp; }
    static int firstReferrer(const PA& r);
    static int referrerCount(const PA& r) { return r.refby->size(); }

    void padId(vexomir::BZ& b, int id) const { b.lsquare().a(id, idlen()).rsquare(); }
    static void plainId(vexomir::BZ& b, int id) { b.lsquare().a(id).rsquare(); }
    void appendPersonName(vexomir::BZ& b, PA& p);
    void lineStart(const PA& r, bool label, const char* labelText);
    /// The value (cut to leave room for what follows), or the fallback when it is empty.
    void textOr(const vexomir::CharArray& value, const char* fallback);
    /// User field `field` of the record r forwards to, or "(not found)".
    void forwardedText(const PA& r, int field);
    /// The coded start date of the event in the person's slot (or of its global event).
    void appendEventDate(vexomir::BZ& b, int slot, const PA& p);

    // ---- report bodies ----
    /// The header and footer of this family: five blanks after the name; the line count
    /// includes the footer line.
    void header(int index) { doReportHeader(index, 5); }
    void footer() { doReportFooter1(1); }
    /// A report of a copy of each line of a line list or of the load report (`Lines` has size()
    /// and get(i)); noneText alone when there is none.
    template <class Lines>
    void copyLines(int index, const Lines* list, const char* noneText);
    void reportTypes(int index);
    void recordStatistics(int index);
    void folderListing(int index, const char* folder);
    void recordIds(int index);
    void hiddenData(int index);
    void relationships(int index);
    void relationshipsOfPerson(PA& p);
    void relationshipsOfCouple(PA& c);
    void noEvidence(int index);
    void userFieldCheck(int index);
    void nullRecords(int index);
    void linkageCheck(int index);

    // ---- linkage check steps ----
    void checkRecord(PA* r, const LinkRules& rules);
    void checkBB1(PA& r, int slot, char16_t type);
    void checkBB2(PA& r, const vexomir::BB* list, int number, char16_t type);
    void checkItem(PA& t, char16_t type);
    void checkRefby(PA& r, char16_t type);
    void checkFwd(PA& r, char16_t type);

    vexomir::Ref<vexomir::BH> allreports;
    /// The person reports' text helpers, writing into the same list for the same store.
    QC texts;
    /// The family's line length.
    static constexpr int LINE = LINE_LENGTH;
    vexomir::BZ bz = lineBuffer(LINE);
    vexomir::BZ bz2 = lineBuffer(LINE);
    vexomir::BZ wbz = lineBuffer(LINE);
    int totk = 0;
};

}  // namespace stirpola
