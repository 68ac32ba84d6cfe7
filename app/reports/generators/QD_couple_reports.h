// app/reports/generators/QD_couple_reports.h - QD, the report generator of the Couples family (RPT2xx).
#pragma once

#include "app/reports/generators/report_texts.h"
#include "app/tables/QW_id_count_table.h"

namespace stirpola {

/// The Couples family: the selected couple's summary, index cards, record statistics,
/// descendants lists and the other couples of its partners; the whole-file couple and
/// parentage lists, couples by type and the integrity lists. Lines are built in 2048-character
/// buffers. The descendants walk goes one generation at a time without recursion, follows no
/// child that is already on its own line of descent, and stops after a fixed number of lines
/// (ReportTexts::descendantWalk); its table of persons met grows as needed.
///
/// The bodies: catalogue, table of bodies and whole-file lists (QD_couple_reports.cpp); couple and
/// parentage lines, index cards and descendants (QD_couple_sections.cpp). Ownership and
/// threads as ReportFrame.
class QD : public ReportTexts {
public:
    explicit QD(vexomir::Ref<vexomir::BH> lines);
    /// The 24 offered names of the 36-entry catalogue, built once.
    const vexomir::BE& getReportList() const override;

    /// "[id] surname  Male [p1] short name  Female [p2] short name  " (+ "Type " + type).
    void couple1(PA& c, bool type);
    /// The couple line, each partner with its best parent couple, and one line per parentage.
    void couple3(PA& c);
    /// "[id] " (+ "PARENTAGE ") + "Couple [c] surname  Child [p] short name  Maleparentage ..".
    void parentage1(PA& f, bool word);
    /// "[id]  surnames, forenames" (+ "  (sex)") + "  b. " birth text when there is one.
    void person1(PA& p, bool sex);
    /// The index card of a couple (without its footer).
    void indexCard(PA& c);
    /// An index card report of the couple: the card, an empty line and the card footer.
    void cardReport(PA& c);
    /// The descendants of a couple in walk mode 0 (all), 1 (sons), 2 (daughters); returns the
    /// number of descendant lines.
    int getDescendants(PA& c, int mode);
    const QW& occurrences() const { return idtable; }

protected:
    void clearRunTables() override { idtable.removeAll(); }

private:
    Writer typedWriter() {
        return [this](PA& c) { couple1(c, true); };
    }
    Writer untypedWriter() {
        return [this](PA& c) { couple1(c, false); };
    }
    Writer parentageWriter() {
        return [this](PA& p) { parentage1(p, false); };
    }
    /// filteredList in ascending id order, as the integrity lists are: not sortable, sort
    /// column 0.
    void integrityList(int index, char16_t type, const std::function<bool(PA&)>& keep, const Writer& writer);
    void partnerName(PA* p);
    void getPersonDetails(PA* p);
    void descendantsReport(int index, PA& c, int mode);
    void statistics(int index, PA& c);
    void partnersInCommon(int index, PA& c);
    void byType(int index);
    void couple249(int index, PA* current);
    PA* partner(PA& c, int slot) const { return rec(intSlot(c, slot), PERSON); }

    static const ReportBody<QD> REPORTS[];
    QW idtable{1009};
};

}  // namespace stirpola
