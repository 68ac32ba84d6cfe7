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

void QC::integrityList(int number, int index) {
    doReportHeader(index);
    sortable = true;
    sorta = idlen() + 2;
    if (number == 183) {
        childlessCouples();
        doReportFooter1();
        return;
    }
    // The id list that the missing-value lists (184-189, 191, 197) read.
    int valueSlot = -1;
    switch (number) {
        case 184:
            valueSlot = rec::person::slot::SURNAMES;
            break;
        case 185:
            valueSlot = rec::person::slot::FORENAMES;
            break;
        case 186:
            valueSlot = rec::person::slot::TITLES;
            break;
        case 187:
            valueSlot = rec::person::slot::NATIONALITIES;
            break;
        case 188:
            valueSlot = rec::person::slot::RELIGIONS;
            break;
        case 189:
            valueSlot = rec::person::slot::EDUCATIONS;
            break;
        case 191:
            valueSlot = rec::person::slot::OCCUPATIONS;
            break;
        case 197:
            valueSlot = rec::person::slot::PRIVATE_GROUPS;
            break;
        default:
            break;
    }
    int count = 0;
    bool anyPerson = false;
    for (auto it = persons->getIndexIterator(PERSON); it.hasNext();) {
        Ref<PA> p = it.next();
        if (!p) continue;
        anyPerson = true;
        bool listed = false;
        switch (number) {
            case 180:
                listed = idCount(ids(*p, rec::person::slot::PARENTAGES)) == 0 &&
                         idCount(ids(*p, rec::person::slot::COUPLES)) == 0;
                break;
            case 181:
                listed = idCount(ids(*p, rec::person::slot::PARENTAGES)) == 0;
                break;
            case 182:
                listed = idCount(ids(*p, rec::person::slot::COUPLES)) == 0;
                break;
            case 190:
            case 192: {
                const BB* list =
                    ids(*p, number == 190 ? rec::person::slot::EDUCATIONS : rec::person::slot::OCCUPATIONS);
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
                continue;
            }
            case 193:
                listed = intSlot(*p, rec::person::slot::MEDICAL) == 0;
                break;
            case 194:
                listed = idCount(ids(*p, rec::person::slot::PRIVATE_ADDRESSES)) == 0;
                break;
            case 195:
                listed = idCount(ids(*p, rec::person::slot::PRIVATE_EVENTS)) == 0;
                break;
            case 198:
                listed = idCount(noteidOf(*p)) == 0;
                break;
            case 199:
                listed = idCount(taskidOf(*p)) == 0;
                break;
            default: {
                listed = true;
                const BB* list = ids(*p, valueSlot);
                for (int i = 0; listed && i < idCount(list); i++) {
                    PA* r = rec(list->get(i));
                    if (r && userField(*r, rec::MAIN_TEXT).length() > 0) listed = false;
                }
                break;
            }
        }
        if (!listed) continue;
        if (number <= 182) {
            person1(*p, false);
        } else {
            detailsLine(*p);
        }
        count++;
    }
    if (number == 182 && !anyPerson) v->add(String("(none)"));
    countFooter("Number listed:  ", count);
}

}  // namespace stirpola
