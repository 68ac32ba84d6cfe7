// app/reports/generators/QD_couple_sections.cpp - QD's couple and parentage lines, index cards and
// descendants lists.
#include "app/model/PL_record_store.h"
#include "app/reports/generators/QD_couple_reports.h"

namespace stirpola {

using vexomir::BB;
using vexomir::CharArray;
using vexomir::String;

namespace cs = rec::couple::slot;
namespace ps = rec::person::slot;

// Builds the lines for couples and parentages, a selected-couple report, index cards and
// descendants lists. A line is composed in the shared buffer bz, which is reset before a new line
// begins and passed to addLine when complete, while fixed headings go straight to v. Some helpers
// work on a line already begun: partnerName appends to bz, and getEventDetail is called with a
// label waiting there. The couple line made here also opens couple3 and the descendants list.
// descendantsReport reads idtable, so getDescendants has to run before it takes its counts.
void QD::couple1(PA& c, bool type) {
    bz.reset();
    padId(bz, c.iid);
    bz.b();
    PA::getCoupleSurname2(*persons, c.iid, bz);
    bz.b2();
    const char* labels[] = {"Male ", "Female "};
    const int slots[] = {cs::MALE_PARTNER, cs::FEMALE_PARTNER};
    for (int k = 0; k < 2; k++) {
        bz.a(labels[k]);
        padId(bz, intSlot(c, slots[k]));
        bz.b();
        // The id has already been printed by this point, so a partner id that yields no person
        // still shows, with a blank in place of the name.
        if (PA* p = partner(c, slots[k])) {
            PA::getNameInitials2(*persons, p, bz);
            bz.b2();
        } else {
            bz.b();
        }
    }
    if (type) bz.a("Type ").a(PA::getCoupleType(c.type2));
    addLine(bz);
}

// Continues the line that couple3 has begun in bz: it neither resets the buffer nor adds the line.
// The callers test p for null first.
void QD::partnerName(PA* p) {
    bz.b();
    PA::getSurname2(*persons, p, bz);
    bz.a(", ");
    PA::getForenames2(*persons, p, bz);
}

// After the couple line come two lines for each partner slot and one for each parentage id, so a
// couple with three parentages gives 1 + 4 + 3 = 8 lines.
void QD::couple3(PA& c) {
    couple1(c, false);
    const char* labels[] = {"--Partner 1 ", "--Partner 2 "};
    const int slots[] = {cs::MALE_PARTNER, cs::FEMALE_PARTNER};
    for (int k = 0; k < 2; k++) {
        int id = intSlot(c, slots[k]);
        PA* p = partner(c, slots[k]);
        bz.reset();
        bz.a(labels[k]);
        // Three cases are kept apart: id 0 means no partner is recorded, an id with a person
        // prints the name, and an id without one prints "(error)" after the id.
        if (id == 0) {
            bz.a("(not recorded)");
        } else {
            padId(bz, id);
            if (p)
                partnerName(p);
            else
                bz.a(" (error)");
        }
        addLine(bz);
        bz.reset();
        bz.a("----Parent Couple ");
        // With no person there is nobody to search from, so parents stays null and the line ends
        // in "(not recorded)", the same text as for a person without a parent couple.
        vexomir::Ref<PA> parents = p ? PA::getBestParentCouple(*persons, p, true, true) : nullptr;
        if (parents) {
            plainId(bz, parents->iid);
            bz.b();
            PA::getCoupleSurname2(*persons, parents->iid, bz);
        } else {
            bz.a("(not recorded)");
        }
        addLine(bz);
    }
    // The ids in this slot are looked up as parentage records, not as persons. The child is
    // reached one step further on, as the first referrer of the parentage.
    const BB* parentages = ids(c, cs::CHILDREN);
    for (int i = 0; i < idCount(parentages); i++) {
        bz.reset();
        bz.a("--Parentage ");
        padId(bz, parentages->get(i));
        PA* f = rec(parentages->get(i));
        if (!f) {
            bz.a(" (not found)");
            addLine(bz);
            continue;
        }
        bz.a("  Child ");
        int childId = firstReferrer(*f);
        if (childId != 0)
            padId(bz, childId);
        else
            bz.a("[?]");
        bz.b();
        if (PA* child = rec(childId, PERSON))
            partnerName(child);
        else
            bz.a("(not found)");
        addLine(bz);
    }
}

void QD::parentage1(PA& f, bool word) {
    bz.reset();
    padId(bz, f.iid);
    bz.b();
    if (word) bz.a("PARENTAGE ");
    bz.a("Couple ");
    padId(bz, f.fwdiid);
    bz.b();
    // The surname is asked for once a record of type COUPLE has been found. Otherwise the couple's
    // id stays on the line with a blank after it.
    if (rec(f.fwdiid, COUPLE)) {
        PA::getCoupleSurname2(*persons, f.fwdiid, bz);
        bz.b2();
    } else {
        bz.b();
    }
    bz.a("Child ");
    int childId = firstReferrer(f);
    if (childId != 0)
        padId(bz, childId);
    else
        bz.a("[?]");
    bz.b();
    if (PA* child = rec(childId, PERSON)) {
        PA::getNameInitials2(*persons, child, bz);
        bz.b2();
    } else {
        bz.b();
    }
    bz.a("Maleparentage ")
        .a(PA::getParentage(f.type4))
        .b2()
        .a("Femaleparentage ")
        .a(PA::getParentage(f.type5));
    addLine(bz);
}

void QD::person1(PA& p, bool sex) {
    // Unlike the basic details, this line leaves out a birth that has no date and place.
    personLine(p, sex, nullptr);
}

void QD::couple249(int index, PA* current) {
    header(index);
    if (!current) {
        addEmpty();
        v->add(String("No record currently selected"));
        return;
    }
    // Everything below reads couple slots, so a record of another type ends the report after its
    // header.
    if (current->type != COUPLE) return;
    PA& c = *current;
    couple2(c);
    v->add(String("NOTESRECORD:"));
    // Lines that are all blank (a couple made in the window holds one) are no notes.
    if (c.notesHoldText()) {
        for (int i = 0; i < c.notes->size(); i++) addText(c.notes->get(i));
    } else {
        v->add(String("(none)"));
    }
    v->add(String("EVIDENCES:"));
    const BB* evidence = evididOf(c);
    if (idCount(evidence) == 0) v->add(String("(none)"));
    // An evidence id that leads to no record keeps its line, marked "(not found)", so the number
    // of lines equals the number of ids.
    for (int i = 0; i < idCount(evidence); i++) {
        bz.reset();
        bz.a(evidence->get(i), idlen());
        if (PA* e = rec(evidence->get(i)))
            bz.b().a(userField(*e, rec::MAIN_TEXT));
        else
            bz.a(" (not found)");
        addLine(bz);
    }
    v->add(String("CHILDREN:"));
    const BB* children = ids(c, cs::CHILDREN);
    if (idCount(children) == 0) v->add(String("(none)"));
    for (int i = 0; i < idCount(children); i++)
        if (PA* p = rec(children->get(i))) person1(*p, false);
    // Both sections print the bare ids held in their slot, one to a line, without looking the
    // records up.
    for (auto [title, slot] :
         {std::pair{"ADDRESSES:", cs::PRIVATE_ADDRESSES}, std::pair{"EVENTS:", cs::PRIVATE_EVENTS}}) {
        v->add(String(title));
        const BB* list = ids(c, slot);
        if (idCount(list) == 0) v->add(String("(none)"));
        for (int i = 0; i < idCount(list); i++) {
            bz.reset();
            bz.a(list->get(i));
            addLine(bz);
        }
    }
    footer();
}

// ---- index cards ----

void QD::indexCard(PA& c) {
    bz.reset();
    // The double surname is put together in the second buffer, wbz, so that bz holds nothing but
    // the card's heading line.
    CharArray surname = upperSameCopy(PA::getCoupleDoubleSurname(*persons, &c, wbz));
    bz.a(surname).a("  m. ");
    // The heading is still open in bz here, ending in "  m. ", and no addLine is called for it in
    // this method. Resetting bz before this call would lose the surname.
    getEventDetail(c.fwdiid);
    addEmpty();
    getPersonDetails(partner(c, cs::MALE_PARTNER));
    getPersonDetails(partner(c, cs::FEMALE_PARTNER));
    addEmpty();
    const BB* parentages = ids(c, cs::CHILDREN);
    int number = 0;
    for (int i = 0; i < idCount(parentages); i++) {
        PA* f = rec(parentages->get(i));
        // The number goes up only when a child is found, so the card has no gaps: if the second of
        // three parentages has no child, the lines are numbered 1 and 2.
        if (PA* child = f ? rec(firstReferrer(*f), PERSON) : nullptr) numberedChildLine(*child, ++number);
    }
}

void QD::getPersonDetails(PA* p) {
    if (!p) {
        v->add(String("(not recorded)"));
        return;
    }
    bz.reset();
    PA::getSurnameUpper2(*persons, p, bz);
    bz.a(",  ");
    PA::getForenames2(*persons, p, bz);
    bz.b2().a(getYears(*p, wbz)).a(u' ', 4);
    plainId(bz, p->iid);
    addLine(bz);

    // The first parentage record whose male and female parentage are both natural.
    PA* natural = nullptr;
    const BB* parentages = ids(*p, ps::PARENTAGES);
    // The search ends at the first match. A parentage that is natural on one side only is passed
    // over, even if it stands first in the list.
    for (int i = 0; i < idCount(parentages) && !natural; i++) {
        PA* f = rec(parentages->get(i));
        if (f && f->type4 == rec::code::parentage::NATURAL && f->type5 == rec::code::parentage::NATURAL)
            natural = f;
    }
    // A natural parentage whose couple cannot be found counts as no parents. A non-null parents
    // therefore implies a non-null natural, which the end of this line relies on when it prints
    // the parentage id.
    PA* parents = natural ? rec(natural->fwdiid, COUPLE) : nullptr;
    bz.reset();
    if (!parents) {
        bz.a("Natural parents not recorded");
    } else {
        bz.a(p->type2 == rec::code::sex::MALE     ? "son of "
             : p->type2 == rec::code::sex::FEMALE ? "daughter of "
                                                  : "child of ");
        for (int k = 0; k < 2; k++) {
            if (k == 1) bz.a(" and ");
            // The " and " is already written, so a missing partner still leaves a whole phrase
            // such as "son of (not recorded) and ...".
            PA* parent = partner(*parents, k == 0 ? cs::MALE_PARTNER : cs::FEMALE_PARTNER);
            if (!parent) {
                bz.a("(not recorded)");
                continue;
            }
            PA::getFirstForename2(*persons, parent, bz);
            bz.b();
            PA::getSurnameUpper2(*persons, parent, bz);
            bz.b();
            plainId(bz, parent->iid);
        }
        bz.a(u' ', 4).a("Couple ");
        plainId(bz, parents->iid);
        bz.b2().a("Parentage ");
        plainId(bz, natural->iid);
    }
    addLine(bz);
    for (auto [label, slot] : {std::pair{"b. ", ps::BIRTH_EVENT}, std::pair{"d. ", ps::DEATH_EVENT}}) {
        bz.reset();
        bz.a(label);
        // Event id 0 finishes the line here. For other ids the label stays in bz for
        // getEventDetail, and adding the line here too would split the label from its detail.
        int event = intSlot(*p, slot);
        if (event == 0) {
            bz.a("(not recorded)");
            addLine(bz);
        } else {
            getEventDetail(event);
        }
    }
}

// ---- descendants ----

int QD::getDescendants(PA& c, int mode) {
    // idtable is a member and outlives the call, so persons left from an earlier list would
    // distort the counts read afterwards.
    idtable.removeAll();
    bz.reset();
    bz.a("Generation 1:  ").a(getOffspring(1)).a(" Couple");
    addLine(bz);
    couple1(c, false);
    std::vector<int> children;
    int count = 0;
    // The first generation is written and counted here, and its ids are the starting point of the
    // walk from generation 2. With three children and a walk that returns 5, the result is 8.
    forChildren(c, mode, [&](PA& child) {
        childLine(child);
        children.push_back(child.iid);
        count++;
    });
    return count + descendantWalk(std::move(children), 2, mode, true, idtable);
}

void QD::descendantsReport(int index, PA& c, int mode) {
    header(index);
    int n = getDescendants(c, mode);
    // Must follow getDescendants, which empties the table at its start. n counts lines and unique
    // counts persons: 12 lines for 10 persons means two repeats, and the second list is then
    // written.
    int unique = idtable.size();
    addEmpty();
    bz.reset();
    bz.a("Number of recorded descendants: ").a(n).a("  (").a(unique).a(" unique individuals)");
    addLine(bz);
    if (unique < n) {
        addEmpty();
        v->add(String("The following individuals appear more than once:"));
        vexomir::IntArray keys = idtable.keysToSortedIntArray();
        for (int i = 0; i < keys.length(); i++) {
            const auto* e = idtable.get(keys[i]);
            PA* p = rec(keys[i]);
            // Persons met once are left out. A value of 3 with ref1 2 and ref2 4 prints as 3
            // times, generations 2 to 4.
            if (!e || e->value < 2 || !p) continue;
            bz.reset();
            padId(bz, p->iid);
            bz.b2();
            addPersonBasicDetails(p, bz);
            bz.a("  (").a(e->value).a(" times, gen ").a(e->ref1).dash().a(e->ref2).a(u')');
            addLine(bz);
        }
    }
    footer();
}

}  // namespace stirpola
