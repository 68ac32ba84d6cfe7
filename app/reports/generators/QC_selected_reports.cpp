// app/reports/generators/QC_selected_reports.cpp - QC's reports about the selected person: statistics, walks,
// couples, siblings, first cousins.
#include <algorithm>
#include <vector>

#include "app/model/PL_record_store.h"
#include "app/reports/generators/QC_person_reports.h"

namespace stirpola {

using vexomir::BB;
using vexomir::String;

// Prints one line for each kind of record attached to the person, then the sum. The figures are
// lengths of id lists, so an id counts even if its record cannot be found.
void QC::recordStatistics(int index, PA& p) {
    doReportHeader(index);
    reportSelectedPerson(p);
    addEmpty();
    struct Count {
        const char* label;
        int n;
    };
    // Label and figure sit in one entry, so a row can be added or moved without touching the loop.
    // MEDICAL is a single id and not a list, hence the 1 or 0.
    const Count counts[] = {
        {"SURNAMES", idCount(ids(p, rec::person::slot::SURNAMES))},
        {"FORENAMES", idCount(ids(p, rec::person::slot::FORENAMES))},
        {"TITLES", idCount(ids(p, rec::person::slot::TITLES))},
        {"COUPLES", idCount(ids(p, rec::person::slot::COUPLES))},
        {"PARENTAGE", idCount(ids(p, rec::person::slot::PARENTAGES))},
        {"MEDICAL", intSlot(p, rec::person::slot::MEDICAL) != 0 ? 1 : 0},
        {"EDUCATION", idCount(ids(p, rec::person::slot::EDUCATIONS))},
        {"OCCUPATION", idCount(ids(p, rec::person::slot::OCCUPATIONS))},
        {"NATIONALITY", idCount(ids(p, rec::person::slot::NATIONALITIES))},
        {"RELIGION", idCount(ids(p, rec::person::slot::RELIGIONS))},
        {"ADDRESSES", idCount(ids(p, rec::person::slot::PRIVATE_ADDRESSES))},
        {"EVENTS", idCount(ids(p, rec::person::slot::PRIVATE_EVENTS))},
        {"EVIDENCE", idCount(evididOf(p))},
        {"GROUPS", idCount(ids(p, rec::person::slot::PRIVATE_GROUPS))},
        {"NOTE RECORDS", idCount(noteidOf(p))},
        {"TASK RECORDS", idCount(taskidOf(p))},
        {"OTHER IDS", idCount(previdtypesOf(p))},
    };
    int total = 0;
    for (const Count& c : counts) {
        bz.reset();
        bz.a(c.n, idlen()).b2().a(c.label);
        addLine(bz);
        total += c.n;
    }
    countFooter("Number listed:  ", total);
}

// Frame for reports that walk a person's relatives. The callback writes its own lines and returns
// how many individuals it visited; idtable must by then hold one entry for each distinct person,
// since the summary sets the two figures side by side.
void QC::walkReport(int index, PA& p, const char* label, const std::function<int()>& walk) {
    doReportHeader(index);
    reportSelectedPerson(p);
    // The walk has to run before idtable is read, and after the header so that its lines fall
    // beneath it.
    int n = walk();
    int u = idtable.size();
    addEmpty();
    bz.reset();
    bz.a(label).a(n).b2().a(u'(').a(u).a(" unique individuals)");
    addLine(bz);
    // Fewer distinct people than visits means somebody was met more than once. With 10 visits and
    // 8 table entries the repeat list follows; with 10 and 10 it is left out.
    if (u < n) {
        addEmpty();
        v->add(String("The following individuals appear more than once:"));
        // Sorted keys put the repeats in id order, whatever order the walk met them in.
        vexomir::IntArray keys = idtable.keysToSortedIntArray();
        for (int i = 0; i < keys.length(); i++) {
            const QW::Entry* e = idtable.get(keys[i]);
            PA* r = rec(keys[i]);
            // An entry's value is its number of visits, so anyone met once is skipped. ref1 and
            // ref2 are printed as the two ends of a generation range.
            if (!r || !e || e->value < 2) continue;
            bz.reset();
            padId(bz, keys[i]);
            bz.b2();
            addPersonBasicDetails(r, bz);
            bz.b2().a(u'(').a(e->value).a(" times, gen ").a(e->ref1).dash().a(e->ref2).a(u')');
            addLine(bz);
        }
    }
    doReportFooter1();
}

// Couple ids without a record are skipped and not counted, so this total can be lower than the
// COUPLES figure in recordStatistics, which counts the ids themselves.
void QC::couplesList(int index, PA& p) {
    doReportHeader(index);
    reportSelectedPerson(p);
    addEmpty();
    const BB* couples = ids(p, rec::person::slot::COUPLES);
    int count = 0;
    for (int i = 0; i < idCount(couples); i++) {
        PA* c = rec(couples->get(i));
        if (!c) continue;
        bz.reset();
        padId(bz, c->iid);
        // bz already holds the start of the line, so the double surname is built in the separate
        // buffer wbz.
        bz.b().a(PA::getCoupleDoubleSurname(*persons, c, wbz)).b2().a("Number of children: ");
        bz.a(idCount(ids(*c, rec::couple::slot::CHILDREN)));
        addLine(bz);
        count++;
    }
    countFooter("Number of recorded couples:  ", count);
}

// Goes up from the person's parentage records to each parent couple, then down through that
// couple's children. Siblings through a parent's other couples are not looked for; only the
// couples named in the person's own parentage records are read.
void QC::siblingsList(int index, PA& p) {
    doReportHeader(index);
    reportSelectedPerson(p);
    addEmpty();
    const BB* parentage = ids(p, rec::person::slot::PARENTAGES);
    int count = 0;
    for (int i = 0; i < idCount(parentage); i++) {
        PA* f = rec(parentage->get(i));
        PA* c = f ? rec(f->fwdiid) : nullptr;
        if (!c) continue;
        bz.reset();
        bz.a("--Parent Couple: ");
        PA::getCoupleSurname2(*persons, c->iid, bz);
        bz.b();
        plainId(bz, c->iid);
        addLine(bz);
        const BB* children = ids(*c, rec::couple::slot::CHILDREN);
        for (int k = 0; k < idCount(children); k++) {
            PA* cf = rec(children->get(k));
            if (!cf) continue;
            // A couple's CHILDREN list holds parentage records, not people, so the person is
            // reached as the first referrer of each.
            int sid = firstReferrer(*cf);
            PA* sibling = rec(sid);
            // The selected person is normally among the couple's children too and is left out by
            // id.
            if (!sibling || sibling->iid == p.iid) continue;
            bz.reset();
            plainId(bz, sid);
            bz.b2();
            addPersonBasicDetails(sibling, bz);
            addLine(bz);
            count++;
        }
    }
    countFooter("Number of recorded siblings:  ", count);
}

// Climbs from each parent to the grandparent couples, then goes down through their children to
// those children's couples and the offspring of these. Each link is looked up separately, and a
// branch stops quietly where a record is absent.
void QC::cousinsList(int index, PA& p) {
    doReportHeader(index);
    reportSelectedPerson(p);
    addEmpty();
    auto coupleLine = [this](const char* label, PA& c) {
        bz.reset();
        bz.a(label);
        PA::getCoupleSurname2(*persons, c.iid, bz);
        bz.b();
        plainId(bz, c.iid);
        addLine(bz);
    };
    auto none = [this] { v->add(String("(no offspring recorded)")); };
    int count = 0;
    const BB* parentage = ids(p, rec::person::slot::PARENTAGES);
    const int partners[] = {rec::couple::slot::MALE_PARTNER, rec::couple::slot::FEMALE_PARTNER};
    // The person's parents, of every recorded parent couple: a couple in which one of them is a
    // partner is a parent's own couple (its children are brothers, sisters or half-siblings),
    // never an uncle's or aunt's.
    std::vector<int> parents;
    // This pass must finish before the search below begins. With two recorded parent couples, the
    // search under the first must already know the parents from the second.
    for (int i = 0; i < idCount(parentage); i++) {
        PA* f = rec(parentage->get(i));
        PA* c = f ? rec(f->fwdiid) : nullptr;
        if (!c) continue;
        for (int slot : partners)
            if (int id = intSlot(*c, slot); id > 0) parents.push_back(id);
    }
    auto parentsCouple = [&](PA& uc) {
        for (int slot : partners) {
            // An empty partner slot holds 0 and must not count as a match, hence the test for a
            // positive id.
            int id = intSlot(uc, slot);
            if (id > 0 && std::find(parents.begin(), parents.end(), id) != parents.end()) return true;
        }
        return false;
    };
    for (int i = 0; i < idCount(parentage); i++) {
        PA* f = rec(parentage->get(i));
        PA* c = f ? rec(f->fwdiid) : nullptr;
        if (!c) continue;
        for (int slot : partners) {
            PA* parent = rec(intSlot(*c, slot));
            const BB* up = parent ? ids(*parent, rec::person::slot::PARENTAGES) : nullptr;
            if (!up) continue;
            for (int k = 0; k < up->size(); k++) {
                PA* gf = rec(up->get(k));
                PA* gc = gf ? rec(gf->fwdiid) : nullptr;
                if (!gc) continue;
                coupleLine("GrandParent Couple: ", *gc);
                const BB* offspring = ids(*gc, rec::couple::slot::CHILDREN);
                // A grandparent couple with no children listed gets its note at once, and the
                // search moves on to the next couple.
                if (idCount(offspring) == 0) {
                    none();
                    continue;
                }
                bool foundCouple = false;
                for (int m = 0; m < offspring->size(); m++) {
                    PA* of = rec(offspring->get(m));
                    PA* uncle = of ? rec(firstReferrer(*of)) : nullptr;
                    const BB* ucs = uncle ? ids(*uncle, rec::person::slot::COUPLES) : nullptr;
                    if (!ucs) continue;
                    for (int q = 0; q < ucs->size(); q++) {
                        PA* uc = rec(ucs->get(q));
                        if (!uc) continue;
                        // Set before the parents' own couples are dropped. Grandparents whose only
                        // child's only couple is the person's parents therefore get no "(no
                        // offspring recorded)" line, since a couple was found beneath them.
                        foundCouple = true;
                        if (uc == c || parentsCouple(*uc)) continue;
                        coupleLine("Uncle/Aunt Couple: ", *uc);
                        const BB* cousins = ids(*uc, rec::couple::slot::CHILDREN);
                        // Counts the people written for this one couple, so that the note below
                        // appears under each uncle's or aunt's couple without a listed child,
                        // whatever the running total is.
                        int written = 0;
                        for (int w = 0; w < idCount(cousins); w++) {
                            PA* cf = rec(cousins->get(w));
                            int cid = cf ? firstReferrer(*cf) : 0;
                            PA* cousin = rec(cid);
                            if (!cousin) continue;
                            bz.reset();
                            plainId(bz, cid);
                            bz.b2();
                            addPersonBasicDetails(cousin, bz);
                            addLine(bz);
                            // The total follows the lines written, not distinct people. If two
                            // brothers married two sisters, the other couple is reached through
                            // both sets of grandparents, and its 3 children add 6.
                            count++;
                            written++;
                        }
                        if (written == 0) none();
                    }
                }
                if (!foundCouple) none();
            }
        }
    }
    countFooter("Number of recorded cousins:  ", count);
}

}  // namespace stirpola
