// app/reports/generators/report_families.h - ReportFamilies, the generators of every report family on one
// shared line list.
#pragma once
#include <memory>
#include <vector>

#include "app/reports/generators/report_generator.h"

namespace stirpola {

/// One generator per report family, in family order (file level, persons, couples, events,
/// addresses, evidence, archives, groups, notes, tasks; those built so far), all writing into
/// one shared line list, as the report window holds them. A new family is added in the
/// constructor, in its place in that order.
///
/// Ownership: owns the generators and the shared list. Threads: one at a time (event thread).
class ReportFamilies {
public:
    ReportFamilies();

    /// Binds every generator to the store (null: an empty store of each generator's own).
    void setFile(vexomir::Ref<PL> store);
    const std::vector<std::unique_ptr<ReportGenerator>>& generators() const { return generators_; }
    vexomir::Ref<vexomir::BH> lines() const { return lines_; }

    /// The report table: every offered report of every family, in family and catalogue order,
    /// one entry each (its family and index set).
    const std::vector<ReportEntry>& entries() const { return entries_; }
    /// The entry of the name at `index` of family `family`; null outside the catalogue.
    const ReportEntry* entry(int family, int index) const;
    /// The generator of a family (null outside the families).
    ReportGenerator* generator(int family) const;
    /// The first entry, in family order, whose name begins with `code` (what a user typed, such
    /// as "RPT101"), with its generator and catalogue index; all null and -1 when none does.
    struct Found {
        ReportGenerator* generator = nullptr;
        int index = -1;
        const ReportEntry* entry = nullptr;
    };
    Found find(const vexomir::String& code) const;
    /// The offered names of every family in family order, an empty line after each family but
    /// the last (what the file-level report types list shows).
    vexomir::Ref<vexomir::BH> allReportNames() const;

private:
    vexomir::Ref<vexomir::BH> lines_;
    std::vector<std::unique_ptr<ReportGenerator>> generators_;
    std::vector<ReportEntry> entries_;
    std::vector<size_t> first_;  // per family, the index of its first entry in entries_
};

}  // namespace stirpola
