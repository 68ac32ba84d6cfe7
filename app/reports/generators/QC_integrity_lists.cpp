// app/reports/generators/QC_integrity_lists.cpp - QC's integrity lists: persons without links, values, addresses or children.
#include "app/model/PL_record_store.h"
#include "app/reports/generators/QC_person_reports.h"

namespace stirpola {

using vexomir::BB;
using vexomir::CharArray;
using vexomir::String;

void QC::childlessCouples() {
    BB childless, parents;
    for (auto it = persons->getIndexIterator(COUPLE); it.hasNext();) {
        Ref<PA> c = it.next();
        if (!c) continue;
        BB& into = idCount(ids(*c, C_CHILDREN)) == 0 ? childless : parents;
        for (int slot : {C_PARTNER1, C_PARTNER2})
            if (int id = intSlot(*c, slot); id != 0) into.merge(id);
    }
    for (int i = 0; i < parents.size(); i++)
        for (int k = childless.size() - 1; k >= 0; k--)
            if (childless.get(k) == parents.get(i)) childless.removeIndex(k);
    int count = 0;
    for (int i = 0; i < childless.size(); i++) {
        // A partner id that names no record has no summary line: passed over.
        if (PA* p = rec(childless.get(i))) {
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
        case 184: valueSlot = P_SURNAMES; break;
        case 185: valueSlot = P_FORENAMES; break;
        case 186: valueSlot = P_TITLES; break;
        case 187: valueSlot = P_NATIONALITY; break;
        case 188: valueSlot = P_RELIGION; break;
        case 189: valueSlot = P_EDUCATION; break;
        case 191: valueSlot = P_OCCUPATION; break;
        case 197: valueSlot = P_GROUPS; break;
        default: break;
    }
    int count = 0;
    bool anyPerson = false;
    for (auto it = persons->getIndexIterator(PERSON); it.hasNext();) {
        Ref<PA> p = it.next();
        if (!p) continue;
        anyPerson = true;
        bool listed = false;
        switch (number) {
            case 180: listed = idCount(ids(*p, P_PARENTAGE)) == 0 && idCount(ids(*p, P_COUPLES)) == 0; break;
            case 181: listed = idCount(ids(*p, P_PARENTAGE)) == 0; break;
            case 182: listed = idCount(ids(*p, P_COUPLES)) == 0; break;
            case 190:
            case 192: {
                const BB* list = ids(*p, number == 190 ? P_EDUCATION : P_OCCUPATION);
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
                    CharArray value = userField(*r, U_VALUE);
                    if (value.length() > 0) bz.a(value); else bz.a("(none)");
                    addLine(bz);
                    count++;
                }
                continue;
            }
            case 193: listed = intSlot(*p, P_MEDICAL) == 0; break;
            case 194: listed = idCount(ids(*p, P_ADDRESSES)) == 0; break;
            case 195: listed = idCount(ids(*p, P_EVENTS)) == 0; break;
            case 198: listed = idCount(noteidOf(*p)) == 0; break;
            case 199: listed = idCount(taskidOf(*p)) == 0; break;
            default: {
                listed = true;
                const BB* list = ids(*p, valueSlot);
                for (int i = 0; listed && i < idCount(list); i++) {
                    PA* r = rec(list->get(i));
                    if (r && userField(*r, U_VALUE).length() > 0) listed = false;
                }
                break;
            }
        }
        if (!listed) continue;
        if (number <= 182) {
            person1(*p, false);
        } else {
            bz.reset();
            padId(bz, p->iid);
            bz.b();
            addPersonBasicDetails(p.get(), bz);
            addLine(bz);
        }
        count++;
    }
    if (number == 182 && !anyPerson) v->add(String("(none)"));
    addEmpty();
    bz.reset();
    bz.a("Number listed:  ").a(count);
    addLine(bz);
    doReportFooter1();
}

}  // namespace stirpola
