// app/reports/generators/QC_person_reports.h - QC, the report generator of the Persons family (RPT1xx).
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "app/model/PA_record.h"
#include "app/model/record_slots.h"
#include "app/reports/generators/report_texts.h"
#include "app/tables/QW_id_count_table.h"
#include "toolkit/util/BO_tokenizer.h"

namespace stirpola {

/// The Persons report family: the selected person's summary, index cards, record statistics,
/// Ahnentafel, ancestor and descendant lists, couples, siblings and first cousins; the
/// all-persons lists, value summaries, value counts and same-value lists; the integrity lists.
/// Every report is a list of text lines written into the shared line list (ReportFrame); the
/// text, date and name helpers are the shared ones of ReportTexts.
///
/// The bodies are spread over several files by kind: catalogue and table of bodies
/// (QC_person_reports.cpp, with the whole-file lists as rows), person sections and the index
/// card (QC_person_sections.cpp), record-type lines (QC_record_sections.cpp), pedigree walks
/// (QC_pedigree_walks.cpp), selected-person reports (QC_selected_reports.cpp), value counts
/// (QC_all_persons_lists.cpp) and integrity lists (QC_integrity_lists.cpp).
///
/// A run only reads the store. Lines longer than 1024 characters are cut and end in "..."
/// (ReportFrame). Pedigree walks go one generation at a time without recursion; Ahnentafel
/// numbers are exact up to generation 200 (ahnentafelText), and a person met again (collapse,
/// or looping parentage) is listed again with a reference to where it was first listed and not
/// walked again, so the walks grow with the persons and generations, never with the number of
/// lines of descent. Not for two threads at once (the buffers and tables are the generator's).
class QC : public ReportTexts {
public:
    explicit QC(vexomir::Ref<vexomir::BH> lines);

    /// The 60 offered names of the 81-entry catalogue, built once.
    const vexomir::BE& getReportList() const override;
    static const vexomir::BE& catalogue();

    // ---- person sections ----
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
    void parentage1(PA& f, bool label);
    void praddress1(PA& r, int unused, bool label);
    void prevent1(PA& r, int unused, bool label);
    void shaddress1(PA& r, bool label);
    void shevent1(PA& r, bool label);
    void prsource1(PA& r, bool label);
    void shsource1(PA& r, bool label);
    /// The count of the type's records, six digits, two blanks and the label; adds to totk.
    void pitk(char16_t type, const char* label);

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
    /// The relationship of the ancestor with that Ahnentafel number (decimal text).
    static vexomir::String getRelationship(const std::string& number);
    /// Generation g of the last table: person ids (0 for an unrecorded partner) and the
    /// offsets of their Ahnentafel numbers (2^(g-1) + offset, as decimal texts).
    int generations() const { return static_cast<int>(anctab.size()); }
    const std::vector<int>& generation(int g) const { return anctab[g - 1]; }
    const std::vector<std::string>& generationNumbers(int g) const { return ahnentab[g - 1]; }
    /// The shown form of the Ahnentafel number 2^(g-1) + offset: decimal up to generation 31,
    /// then "2^(g-1)+offset" ("2^(g-1)" for offset 0, "2^(g-1)+..." for an offset of more than
    /// MAX_OFFSET_DIGITS digits, held as an empty text).
    static std::string ahnentafelText(int g, const std::string& offset);
    const QW& occurrences() const { return idtable; }

protected:
    void clearRunTables() override { idtable.removeAll(); }
    /// The persons family's index cards (one row, 103-105, writes all three) by size, and the
    /// surname list that the report window writes as CSV (151).
    ReportLayout layoutOf(int number, ReportLayout row) const override {
        switch (number) {
            case 103:
                return {Card::inch5x3};
            case 104:
                return {Card::inch6x4};
            case 105:
                return {Card::inch8x5};
            case 151:
                return {Card::none, true};
            default:
                return row;
        }
    }

private:
    static const ReportBody<QC> REPORTS[];
    /// Empties bz and starts a record line: padded bracketed id, a blank, the label when `label`.
    void lineStart(const PA& r, bool label, const char* labelText);
    /// The end of a counted report: an empty line, label + count, the first footer.
    void countFooter(const char* label, int count);
    /// The line padded id + a blank + the person's basic details.
    void detailsLine(PA& p);
    void appendPartnerName(vexomir::BZ& b, PA* partner, int id);
    void datedValueLines(PA& p, int slot, const char* prefix, bool secondText);
    void valueRecordLine(PA& r, bool label, const char* labelText);
    void appendDateStored(vexomir::BZ& b, int eventId);
    void person2Linked(PA& p, int slot, const char* label, const char* privMissing, const char* globMissing);

    // ---- report bodies ----
    void recordStatistics(int index, PA& p);
    /// Header, the selected person, the walk's lines, then `label` + the number of lines the
    /// walk returns and the unique individuals, and those met more than once.
    void walkReport(int index, PA& p, const char* label, const std::function<int()>& walk);
    void couplesList(int index, PA& p);
    void siblingsList(int index, PA& p);
    void cousinsList(int index, PA& p);
    /// The values of the records of a value type with their counts: "Number of " + `plural` +
    /// " listed:  " n + "    Total " + `singular` + " Records:  " total.
    void valueCounts(int index, char16_t type, const char* plural, const char* singular);
    /// The other persons with a value of the slot's kind that the selected person has.
    void sameValueList(int index, PA& current, int slot);
    /// The persons without a couple record; "(none)" in a file without persons.
    void withoutCouples(int index);
    /// The persons with no value of the slot's kind (no record of it with a main text).
    void withoutValue(int index, int slot);
    /// One line per value record of the slot's kind whose global address is missing.
    void withoutValueAddress(int index, int slot);
    /// The partners of couples without children that are partners of no couple with children.
    void childlessCouples();
    Writer personWriter(bool sex) {
        return [this, sex](PA& p) { person1(p, sex); };
    }
    Writer detailsWriter() {
        return [this](PA& p) { detailsLine(p); };
    }
    int ancestorListing(int id, int mode);
    void buildAncestorTable(int id, int mode, bool numbers);
    void clearTables();

    /// Generations whose Ahnentafel numbers an int holds.
    static constexpr int INT_GENERATIONS = 31;
    /// The longest offset of an Ahnentafel number carried exactly (2^199 has 60 digits); a
    /// longer one is shown as "...", so that neither memory nor lines grow with the depth.
    static constexpr size_t MAX_OFFSET_DIGITS = 60;

    /// Generation g-1: the ids of generation g in walk order (0 an unrecorded partner).
    std::vector<std::vector<int>> anctab;
    /// The Ahnentafel numbers of the same entries: the exact decimal offset m of the number
    /// 2^(g-1) + m inside its generation (empty past MAX_OFFSET_DIGITS digits).
    std::vector<std::vector<std::string>> ahnentab;
    /// For each entry, -1 where the person is first listed, else the generation of its first
    /// listing (a person met again is listed with that reference and not walked again).
    std::vector<std::vector<int>> seenat;
    /// Where each person of the walk was first listed: generation and position.
    std::unordered_map<int, std::pair<int, int>> firstAt;
    QW idtable{1009};
};

}  // namespace stirpola
