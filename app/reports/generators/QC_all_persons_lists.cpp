// app/reports/generators/QC_all_persons_lists.cpp - QC's whole-file lists, value counts and same-value lists.
#include "app/model/PL_record_store.h"
#include "app/reports/generators/QC_person_reports.h"
#include "app/tables/RS_char_array_table.h"

namespace stirpola {

using vexomir::BB;
using vexomir::CharArray;
using vexomir::String;

void QC::valueCounts(int number, int index) {
    struct Member {
        char16_t type;
        const char* listed;
        const char* total;
    };
    static const Member members[] = {
        {SURNAME, "Number of Surnames listed:  ", "    Total Surname Records:  "},
        {FORENAME, "Number of Forenames listed:  ", "    Total Forename Records:  "},
        {TITLE, "Number of Titles listed:  ", "    Total Title Records:  "},
        {NATIONALITY, "Number of Nationalities listed:  ", "    Total Nationality Records:  "},
        {RELIGION, "Number of Religions listed:  ", "    Total Religion Records:  "},
        {EDUCATION, "Number of Educations listed:  ", "    Total Education Records:  "},
        {OCCUPATION, "Number of Occupations listed:  ", "    Total Occupation Records:  "},
    };
    const Member& m = members[number - 161];
    doReportHeader(index);
    RS table(4000, 0.75f);
    for (auto it = persons->getIndexIterator(m.type); it.hasNext();) {
        Ref<PA> r = it.next();
        if (!r) continue;
        CharArray key;
        if (m.type == SURNAME) {
            bz.reset();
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
    bz.a(m.listed).a(listed).a(m.total).a(total);
    addLine(bz);
    doReportFooter1();
    table.removeAll();
    sortable = true;
    sorta = width + 1;
}

void QC::sameValueList(int number, int index, PA& current) {
    static const int slots[] = {rec::person::slot::SURNAMES,   rec::person::slot::FORENAMES,
                                rec::person::slot::TITLES,     rec::person::slot::NATIONALITIES,
                                rec::person::slot::RELIGIONS,  rec::person::slot::EDUCATIONS,
                                rec::person::slot::OCCUPATIONS};
    const int slot = slots[number - 170];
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
    if (!selected.empty()) {
        for (auto it = persons->getIndexIterator(PERSON); it.hasNext();) {
            Ref<PA> p = it.next();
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
