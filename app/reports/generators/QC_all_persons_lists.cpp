// app/reports/generators/QC_all_persons_lists.cpp - QC's value counts and same-value lists.
#include "app/model/PL_record_store.h"
#include "app/reports/generators/QC_person_reports.h"
#include "app/tables/RS_char_array_table.h"

namespace stirpola {

using vexomir::BB;
using vexomir::CharArray;
using vexomir::String;

// Counts value records, not persons, under their upper-case text. Records "Smith", "SMITH" and
// "Jones" give two lines, SMITH with 2 and JONES with 1, and the footer shows 2 listed and 3 in
// total.
void QC::valueCounts(int index, char16_t type, const char* plural, const char* singular) {
    doReportHeader(index);
    RS table(4000, 0.75f);
    for (auto it = persons->getIndexIterator(type); it.hasNext();) {
        Ref<PA> r = it.next();
        if (!r) continue;
        CharArray key;
        if (type == SURNAME) {
            bz.reset();
            // The prefix is part of the key, so "van Berg" and "Berg" are counted apart.
            CharArray particle = userField(*r, rec::surname::user::PREFIX);
            if (particle.length() > 0) bz.a(particle).b();
            bz.a(userField(*r, rec::MAIN_TEXT));
            if (bz.length() == 0) continue;
            key = upperSameCopy(bz.getChars());
        } else {
            CharArray value = userField(*r, rec::MAIN_TEXT);
            if (value.length() == 0) continue;
            key = upperNewCopy(value);
        }
        // A negative result means that the key is not in the table yet, so the first record with a
        // value stores 1.
        int n = table.get(key);
        table.put(key, n < 0 ? 1 : n + 1);
    }
    int listed = 0, total = 0;
    const int width = getNumberOfDigits(persons->size());
    vexomir::Array<CharArray> keys = table.getSortedKeyArrayNoCopy();
    for (int i = 0; i < keys.length(); i++) {
        int n = table.get(keys[i]);
        total += n;
        bz.reset();
        bz.a(n, width).b2().a(keys[i]);
        addLine(bz);
        listed++;
    }
    addEmpty();
    bz.reset();
    bz.a("Number of ").a(plural).a(" listed:  ").a(listed);
    bz.a("    Total ").a(singular).a(" Records:  ").a(total);
    addLine(bz);
    doReportFooter1();
    table.removeAll();
    sortable = true;
    // The sort column follows from the width of the count column; a change to the line layout
    // above must be carried over here.
    sorta = width + 1;
}

// Matches texts exactly, upper and lower case apart, whereas valueCounts folds case. The result
// counts matches, not persons: someone who shares two values with the selected person gets two
// lines and adds 2 to the count.
void QC::sameValueList(int index, PA& current, int slot) {
    doReportHeader(index);
    reportSelectedPerson(current);
    addEmpty();
    std::vector<CharArray> selected;
    if (const BB* own = ids(current, slot)) {
        for (int i = 0; i < own->size(); i++) {
            PA* r = rec(own->get(i));
            if (!r) continue;
            CharArray value = userField(*r, rec::MAIN_TEXT);
            if (value.length() > 0) selected.push_back(value);
        }
    }
    int count = 0;
    // With no value to compare, the pass over all persons is skipped and the footer reports 0.
    if (!selected.empty()) {
        for (auto it = persons->getIndexIterator(PERSON); it.hasNext();) {
            Ref<PA> p = it.next();
            // The selected person would match on every value, so that record is left out.
            if (!p || p->iid == current.iid) continue;
            const BB* list = ids(*p, slot);
            for (int i = 0; i < idCount(list); i++) {
                PA* r = rec(list->get(i));
                if (!r) continue;
                CharArray value = userField(*r, rec::MAIN_TEXT);
                if (value.length() == 0) continue;
                for (const CharArray& s : selected) {
                    if (s.length() != value.length()) continue;
                    bool same = true;
                    for (int c = 0; same && c < s.length(); c++) same = s[c] == value[c];
                    if (!same) continue;
                    detailsLine(*p);
                    count++;
                }
            }
        }
    }
    countFooter("Number listed:  ", count);
}

}  // namespace stirpola
