// app/reports/generators/QC_integrity_lists.cpp - QC's integrity lists: persons without links, values,
// addresses or children.
#include <algorithm>
#include <iterator>
#include <vector>

#include "app/model/PL_record_store.h"
#include "app/reports/generators/QC_person_reports.h"

namespace stirpola {

using vexomir::BB;
using vexomir::CharArray;
using vexomir::String;

void QC::childlessCouples() {
    // The partners of couples without children that are partners of no couple with children,
    // ascending and each once. Sorted lists and one merge pass: the ordered-insert and
    // backward-scan form costs a multiple of partners times parents on a large file.
    std::vector<int> childless, parents;
    for (auto it = persons->getIndexIterator(COUPLE); it.hasNext();) {
        Ref<PA> c = it.next();
        if (!c) continue;
        std::vector<int>& into = idCount(ids(*c, rec::couple::slot::CHILDREN)) == 0 ? childless : parents;
        for (int slot : {rec::couple::slot::MALE_PARTNER, rec::couple::slot::FEMALE_PARTNER})
            if (int id = intSlot(*c, slot); id != 0) into.push_back(id);
    }
    for (std::vector<int>* l : {&childless, &parents}) {
        std::sort(l->begin(), l->end());
        l->erase(std::unique(l->begin(), l->end()), l->end());
    }
    std::vector<int> listed;
    std::set_difference(childless.begin(), childless.end(), parents.begin(), parents.end(),
                        std::back_inserter(listed));
    int count = 0;
    for (int id : listed) {
        // A partner id that names no record has no summary line: passed over.
        if (PA* p = rec(id)) {
            person1(*p, false);
            count++;
        }
    }
    if (count == 0) v->add(String("(none)"));
    addEmpty();
    bz.reset();
    bz.a("Number listed:  ").a(count);
    addLine(bz);
}

void QC::withoutCouples(int index) {
    header(index);
    int count = 0;
    bool anyPerson = false;
    for (auto it = persons->getIndexIterator(PERSON); it.hasNext();) {
        Ref<PA> p = it.next();
        if (!p) continue;
        anyPerson = true;
        if (!noIds(*p, rec::person::slot::COUPLES)) continue;
        person1(*p, false);
        count++;
    }
    // A file without persons says so in the list.
    if (!anyPerson) v->add(String("(none)"));
    countFooter("Number listed:  ", count);
    sortFromId();
}

void QC::withoutValue(int index, int slot) {
    filteredList(
        index, PERSON,
        [this, slot](PA& p) {
            const BB* list = ids(p, slot);
            for (int i = 0; i < idCount(list); i++) {
                PA* r = rec(list->get(i));
                if (r && userField(*r, rec::MAIN_TEXT).length() > 0) return false;
            }
            return true;
        },
        detailsWriter());
}

void QC::withoutValueAddress(int index, int slot) {
    header(index);
    int count = 0;
    for (auto it = persons->getIndexIterator(PERSON); it.hasNext();) {
        Ref<PA> p = it.next();
        if (!p) continue;
        const BB* list = ids(*p, slot);
        for (int i = 0; i < idCount(list); i++) {
            PA* r = rec(list->get(i));
            if (!r || rec(r->fwdiid)) continue;
            bz.reset();
            padId(bz, p->iid);
            bz.b();
            addPersonBasicDetails(p.get(), bz);
            bz.b2();
            plainId(bz, r->iid);
            bz.b();
            CharArray value = userField(*r, rec::MAIN_TEXT);
            textOr(bz, value, "(none)");
            addLine(bz);
            count++;
        }
    }
    countFooter("Number listed:  ", count);
    sortFromId();
}

}  // namespace stirpola
