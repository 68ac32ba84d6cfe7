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

    /// The generator and catalogue index of the first offered name, in family order, that
    /// begins with `code`; null generator and -1 when none does.
    struct Found {
        ReportGenerator* generator = nullptr;
        int index = -1;
    };
    Found find(const vexomir::String& code) const;
    /// The offered names of every family in family order, an empty line after each family but
    /// the last (what the file-level report types list shows).
    vexomir::Ref<vexomir::BH> allReportNames() const;

private:
    vexomir::Ref<vexomir::BH> lines_;
    std::vector<std::unique_ptr<ReportGenerator>> generators_;
};

}  // namespace stirpola
