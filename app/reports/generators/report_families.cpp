// app/reports/generators/report_families.cpp - the generators of every report family on one shared line list.
#include "app/reports/generators/report_families.h"

#include "app/model/PL_record_store.h"
#include "app/reports/generators/PR_file_reports.h"
#include "app/reports/generators/QC_person_reports.h"
#include "app/reports/generators/QD_couple_reports.h"
#include "app/reports/generators/QE_event_reports.h"
#include "app/reports/generators/QF_address_reports.h"
#include "app/reports/generators/QG_evidence_reports.h"
#include "app/reports/generators/QH_archive_reports.h"
#include "app/reports/generators/QI_group_reports.h"
#include "app/reports/generators/QJ_notes_reports.h"
#include "app/reports/generators/QK_task_reports.h"

namespace stirpola {

// Builds one generator per report family on a single line list and flattens their catalogues into
// one entry table. A family's number is its position in generators_, so the order of the push_back
// calls decides what entry(), generator() and find() return. first_ marks where each family's
// entries begin, which lets entry() turn a family and index into one offset. Since the list is
// shared, a run of one generator replaces the lines another left there.
ReportFamilies::ReportFamilies() : lines_(vexomir::make<vexomir::BH>(50000, 20000)) {
    lines_->setSuppressEvents(true);  // nothing watches the count of the shared list
    auto file = std::make_unique<PR>(lines_);
    PR* fileLevel = file.get();
    generators_.push_back(std::move(file));
    generators_.push_back(std::make_unique<QC>(lines_));
    generators_.push_back(std::make_unique<QD>(lines_));
    generators_.push_back(std::make_unique<QE>(lines_));
    generators_.push_back(std::make_unique<QF>(lines_));
    generators_.push_back(std::make_unique<QG>(lines_));
    generators_.push_back(std::make_unique<QH>(lines_));
    generators_.push_back(std::make_unique<QI>(lines_));
    generators_.push_back(std::make_unique<QJ>(lines_));
    generators_.push_back(std::make_unique<QK>(lines_));
    // Has to follow the last push_back, because allReportNames() walks generators_. The raw
    // pointer still holds: moving the unique_ptr into the vector does not move the generator
    // itself.
    fileLevel->setAllReportsList(allReportNames());
    for (size_t f = 0; f < generators_.size(); f++) {
        first_.push_back(entries_.size());
        for (ReportEntry e : generators_[f]->entries()) {
            // The loop copies each entry, so the family number is set here and the generator's own
            // cached rows keep theirs.
            e.family = static_cast<int>(f);
            entries_.push_back(std::move(e));
        }
    }
    // Closing bound, so that entry() can read first_[family + 1] for the last family too.
    first_.push_back(entries_.size());
}

const ReportEntry* ReportFamilies::entry(int family, int index) const {
    if (family < 0 || family >= static_cast<int>(generators_.size()) || index < 0) return nullptr;
    // With families of 3 and 2 entries first_ is 0, 3, 5: family 1, index 1 gives offset 4, while
    // index 2 gives 5, which is not below the bound 5 and returns null.
    size_t at = first_[static_cast<size_t>(family)] + static_cast<size_t>(index);
    return at < first_[static_cast<size_t>(family) + 1] ? &entries_[at] : nullptr;
}

ReportGenerator* ReportFamilies::generator(int family) const {
    if (family < 0 || family >= static_cast<int>(generators_.size())) return nullptr;
    return generators_[static_cast<size_t>(family)].get();
}

vexomir::Ref<vexomir::BH> ReportFamilies::allReportNames() const {
    auto names = vexomir::make<vexomir::BH>(100, 50);
    names->setSuppressEvents(true);
    for (size_t f = 0; f < generators_.size(); f++) {
        if (f > 0) names->add(vexomir::String(""));
        const vexomir::BE& list = generators_[f]->getReportList();
        for (int i = 0; i < list.size(); i++) names->add(list.get(i));
    }
    return names;
}

void ReportFamilies::setFile(vexomir::Ref<PL> store) {
    for (auto& g : generators_) g->setFile(store);
}

ReportFamilies::Found ReportFamilies::find(const vexomir::String& code) const {
    // A short code can match several names; the first in family order wins.
    for (const ReportEntry& e : entries_)
        if (e.name.startsWith(code)) return {generator(e.family), e.index, &e};
    return {};
}

}  // namespace stirpola
