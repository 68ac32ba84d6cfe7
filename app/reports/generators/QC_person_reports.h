// app/reports/generators/QC_person_reports.h - QC, the report generator of the Persons family (RPT1xx).
#pragma once
#include <string>
#include <vector>

#include "app/model/PA_record.h"
#include "app/model/record_slots.h"
#include "app/reports/generators/report_frame.h"
#include "app/tables/QW_id_count_table.h"
#include "toolkit/util/BO_tokenizer.h"

namespace stirpola {

/// The Persons report family: the selected person's summary, index cards, record statistics,
/// Ahnentafel, ancestor and descendant lists, couples, siblings and first cousins; the
/// all-persons lists, value summaries, value counts and same-value lists; the integrity lists.
/// Every report is a list of text lines written into the shared line list (ReportFrame).
///
/// The bodies are spread over several files by kind: catalogue and dispatch
/// (QC_person_reports.cpp), text helpers (QC_text_helpers.cpp), person sections and the index
/// card (QC_person_sections.cpp), record-type lines (QC_record_sections.cpp), pedigree walks
/// (QC_pedigree_walks.cpp), selected-person reports (QC_selected_reports.cpp), all-persons lists
/// (QC_all_persons_lists.cpp) and integrity lists (QC_integrity_lists.cpp).
///
/// A run only reads the store. Lines are built in 1024-character buffers that never grow: a
/// line that does not fit ends the run with IndexError. Pedigree walks go one generation at a
/// time without recursion; Ahnentafel numbers are exact decimal texts of any length, and a
/// person met again on its own line of descent is listed but not followed again, so looping
/// parentage ends. Not for two threads at once (the buffers and tables are the generator's).
class QC : public ReportFrame {
public:
    explicit QC(vexomir::Ref<vexomir::BH> lines);

    /// The 60 offered names of the 81-entry catalogue, built once.
    const vexomir::BE& getReportList() const override;
    static const vexomir::BE& catalogue();

    // ---- text helpers ----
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

    // ---- person sections ----
    /// Appends surname + ", " + forenames + the birth text to b; nothing for a null person.
    void addPersonBasicDetails(PA* p, vexomir::BZ& b);
    /// The one-line summary of a person, with its sex text when `sex`.
    void person1(PA& p, bool sex);
    void indexCard(PA& p);
    /// Index card, then addresses, events, groups, medical, evidence, notes and tasks.
    void person2(PA& p);
    /// Field dump: five lines.
    void person3(PA& p);

    // ---- record-type lines ----
    void forename1(PA& r, bool label);
    void surname1(PA& r, bool label);
    void title1(PA& r, bool label);
    void nat1(PA& r, bool label);
    void rel1(PA& r, bool label);
    void edu1(PA& r, bool label);
    void occ1(PA& r, bool label);
    void surname2(PA& r);
    void couple1(PA& c, bool label);
    void couple2(PA& c);
    void parentage1(PA& f, bool label);
    void praddress1(PA& r, int unused, bool label);
    void prevent1(PA& r, int unused, bool label);
    void shaddress1(PA& r, bool label);
    void shevent1(PA& r, bool label);
    void prsource1(PA& r, bool label);
    void shsource1(PA& r, bool label);
    /// An empty line, label + ":", then every record of the type without evidence.
    void noEvid1(char16_t type, const char* label);
    /// The count of the type's records, six digits, two blanks and the label; adds to totk.
    void pitk(char16_t type, const char* label);
    /// False, with a line, when id n names no record or that record does not refer back to r.
    bool checkRef(PA& r, int n);
    int totalCounted() const { return totk; }

    // ---- pedigree walks (ids; 0 or no person lists nothing and returns 0) ----
    /// Generation tables of the ancestors in walk mode 0 (both partners), 1 (partner 1) or 2
    /// (partner 2); getAncestorTable2 also numbers them.
    void getAncestorTable(int id, int mode);
    void getAncestorTable2(int id, int mode);
    int getAhnentafel(int id);
    int getAncestors(int id) { return ancestorListing(id, 0); }
    int getMAncestors(int id) { return ancestorListing(id, 1); }
    int getFAncestors(int id) { return ancestorListing(id, 2); }
    /// Mode 0 every child, 1 sons only, 2 daughters only.
    int getDescendants(PA* p, int mode);
    static vexomir::String getParentage(int n);
    static vexomir::String getOffspring(int n);
    /// The relationship of the ancestor with that Ahnentafel number (decimal text).
    static vexomir::String getRelationship(const std::string& number);
    /// Generation g of the last table: person ids (0 for an unrecorded partner) and numbers.
    int generations() const { return static_cast<int>(anctab.size()); }
    const std::vector<int>& generation(int g) const { return anctab[g - 1]; }
    const std::vector<std::string>& generationNumbers(int g) const { return ahnentab[g - 1]; }
    const QW& occurrences() const { return idtable; }

protected:
    void produce(int number, int index, PA* current) override;
    void clearRunTables() override { idtable.removeAll(); }

private:
    // ---- reads of record fields, kept in one place ----
    static vexomir::CharArray userField(const PA& r, int k);
    static const vexomir::BB* ids(const PA& r, int slot) { return r.peekIds(slot).get(); }
    static int idCount(const vexomir::BB* list) { return list ? list->size() : 0; }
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

    PA* rec(int id) const;
    void padId(vexomir::BZ& b, int id) const { b.lsquare().a(id, idlen()).rsquare(); }
    static void plainId(vexomir::BZ& b, int id) { b.lsquare().a(id).rsquare(); }
    void reportSelectedPerson(PA& p);
    /// Empties bz and starts a record line: padded bracketed id, a blank, the label when `label`.
    void lineStart(const PA& r, bool label, const char* labelText);
    /// Appends the value, or the fallback text when the value is empty.
    static void textOr(vexomir::BZ& b, const vexomir::CharArray& value, const char* fallback);
    /// The end of a counted report: an empty line, label + count, the first footer.
    void countFooter(const char* label, int count);
    bool checkPerson(PA* current);
    void appendYear(vexomir::BZ& buf, int eventId);
    /// A global address's place text, else its last address line, else nothing.
    static void appendPlace(vexomir::BZ& b, const PA& address);
    /// The line padded id + a blank + the person's basic details.
    void detailsLine(PA& p);
    void appendPartnerName(vexomir::BZ& b, PA* partner, int id);
    void datedValueLines(PA& p, int slot, const char* prefix, bool secondText);
    void valueRecordLine(PA& r, bool label, const char* labelText);
    void appendDateStored(vexomir::BZ& b, int eventId);
    void person2Linked(PA& p, int slot, const char* label, const char* privMissing, const char* globMissing);

    // ---- report bodies ----
    void recordStatistics(int index, PA& p);
    void walkReport(int number, int index, PA& p);
    void couplesList(int index, PA& p);
    void siblingsList(int index, PA& p);
    void cousinsList(int index, PA& p);
    void wholeFileList(int number, int index);
    void valueCounts(int number, int index);
    void sameValueList(int number, int index, PA* current);
    void integrityList(int number, int index);
    void childlessCouples();
    int ancestorListing(int id, int mode);
    void buildAncestorTable(int id, int mode, bool numbers);

    vexomir::BZ bz{1024};
    vexomir::BZ bz2{1024};
    vexomir::BZ wbz{1024};
    vexomir::BO bo;
    int totk = 0;
    /// Generation g-1: the ids of generation g in walk order (0 an unrecorded partner).
    std::vector<std::vector<int>> anctab;
    /// The Ahnentafel numbers of the same entries, as decimal texts.
    std::vector<std::vector<std::string>> ahnentab;
    QW idtable{1009};
};

}  // namespace stirpola
