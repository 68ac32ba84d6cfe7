// app/reports/generators/PR_linkage_check.cpp - PR's linkage validity check (RPT098): the rules per record
// type and their checks.
#include "app/model/PL_record_store.h"
#include "app/model/record_slots.h"
#include "app/reports/generators/PR_file_reports.h"

namespace stirpola {

using vexomir::BB;

/// The rules of one record type: the wrong-type text (null: the type is not checked at all),
/// the slot rules in order, whether the task, notes and evidence lists are checked, the type
/// every referrer must have and the type of the forward record (0: no such rule).
struct PR::LinkRules {
    /// An object slot whose ids must name records of one type.
    struct SlotRule {
        int slot;
        char16_t type;
    };
    // Compared with the record's own type before the other rules are applied, since a slot number
    // only makes sense for the type it belongs to.
    char16_t type;
    const char* wrongType;
    const SlotRule* slots;  ///< null: the private groups slot of the type only
    // Must match the length of `slots`, as the loop in checkRecord relies on it; 0 goes with null
    // `slots` and keeps that loop from running.
    int slotCount;
    bool lists;
    // When this is set, an empty referrer list is reported too, not just a referrer of another
    // type.
    char16_t referrers;
    char16_t forward;
};

namespace {

using SlotRule = PR::LinkRules::SlotRule;
namespace ps = rec::person::slot;
namespace cs = rec::couple::slot;
// Marks a rule that is switched off. checkRecord compares with it before it calls checkRefby or
// checkFwd, so it must stay a value that no record type uses.
constexpr char16_t NONE = 0;

// The order of the entries is the order in which a person's slot faults are listed. Each pair
// gives a slot and the type its ids must name: with id 41 in the titles slot, record 41 has to be
// a TITLE.
const SlotRule PERSON_SLOTS[] = {{ps::COUPLES, PC::COUPLE},
                                 {ps::FORENAMES, PC::FORENAME},
                                 {ps::SURNAMES, PC::SURNAME},
                                 {ps::TITLES, PC::TITLE},
                                 {ps::EDUCATIONS, PC::EDUCATION},
                                 {ps::OCCUPATIONS, PC::OCCUPATION},
                                 {ps::PRIVATE_ADDRESSES, PC::PRIVATEADDRESS},
                                 {ps::PRIVATE_EVENTS, PC::PRIVATEEVENT},
                                 {ps::PRIVATE_GROUPS, PC::PRIVATEGROUP},
                                 {ps::PARENTAGES, PC::PARENTAGE},
                                 {ps::NATIONALITIES, PC::NATIONALITY},
                                 {ps::RELIGIONS, PC::RELIGION}};
// The 12 is the length of PERSON_SLOTS, kept by hand. An entry added at the end without raising it
// would go unchecked, and a higher number would read past the table. Both closing rules are off,
// so a person nobody refers to gives no line.
const PR::LinkRules PERSON_RULES{PC::PERSON, "not PERSON", PERSON_SLOTS, 12, true, NONE, NONE};
// The children slot holds parentages, not persons: a child is reached through the parentage that
// refers back to it.
const SlotRule COUPLE_SLOTS[] = {{cs::CHILDREN, PC::PARENTAGE},
                                 {cs::PRIVATE_ADDRESSES, PC::PRIVATEADDRESS},
                                 {cs::PRIVATE_EVENTS, PC::PRIVATEEVENT},
                                 {cs::PRIVATE_GROUPS, PC::PRIVATEGROUP}};
const PR::LinkRules COUPLE_RULES{PC::COUPLE, "not COUPLE", COUPLE_SLOTS, 4, true, NONE, NONE};

/// A type whose only slot rule is its private groups.
PR::LinkRules groupsOnly(char16_t type, const char* wrong, char16_t referrers, char16_t forward) {
    // Null slots make checkRecord ask PA::groupSlot for the slot of the type, so no slot number is
    // needed here.
    return PR::LinkRules{type, wrong, nullptr, 0, false, referrers, forward};
}

// A parentage stands between child and couple, so both closing rules apply. If person 5 refers to
// parentage 30 and that forwards to couple 12, then 5 must be a PERSON and 12 a COUPLE.
const PR::LinkRules PARENTAGE_RULES = groupsOnly(PC::PARENTAGE, "not PARENTAGE", PC::PERSON, PC::COUPLE);
const PR::LinkRules FORENAME_RULES = groupsOnly(PC::FORENAME, "not FORENAME", PC::PERSON, NONE);
const PR::LinkRules SURNAME_RULES = groupsOnly(PC::SURNAME, "not SURNAME", PC::PERSON, NONE);
const PR::LinkRules TITLE_RULES = groupsOnly(PC::TITLE, "not TITLE", PC::PERSON, NONE);
const PR::LinkRules NATIONALITY_RULES = groupsOnly(PC::NATIONALITY, "not NATIONALITY", PC::PERSON, NONE);
const PR::LinkRules RELIGION_RULES = groupsOnly(PC::RELIGION, "not RELIGION", PC::PERSON, NONE);
const PR::LinkRules EDUCATION_RULES =
    groupsOnly(PC::EDUCATION, "not EDUCATION", PC::PERSON, PC::GLOBALADDRESS);
const PR::LinkRules OCCUPATION_RULES =
    groupsOnly(PC::OCCUPATION, "not OCCUPATION", PC::PERSON, PC::GLOBALADDRESS);
// Persons and couples both have a private address slot, and a rule can name one referrer type
// only, so the referrers are left unchecked; private events are in the same position.
const PR::LinkRules PRIVATEADDRESS_RULES =
    groupsOnly(PC::PRIVATEADDRESS, "not PRIVATEADDRESS", NONE, PC::GLOBALADDRESS);
const PR::LinkRules PRIVATEEVENT_RULES =
    groupsOnly(PC::PRIVATEEVENT, "not PRIVATEEVENT", NONE, PC::GLOBALEVENT);
const PR::LinkRules PRIVATEEVIDENCE_RULES =
    groupsOnly(PC::PRIVATEEVIDENCE, "not PRIVATEEVIDENCE", NONE, PC::GLOBALEVIDENCE);
// Educations, occupations, private addresses, global events and archives can all forward to a
// global address, so no single referrer type can be required.
const PR::LinkRules GLOBALADDRESS_RULES = groupsOnly(PC::GLOBALADDRESS, "not GLOBALADDRESS", NONE, NONE);
const PR::LinkRules GLOBALEVENT_RULES =
    groupsOnly(PC::GLOBALEVENT, "not GLOBALEVENT", PC::PRIVATEEVENT, PC::GLOBALADDRESS);
// checkRecord looks up the private groups slot itself only when there is no table. This type has a
// second slot to check and so needs a table, which must then name the groups slot as well.
const SlotRule GLOBALEVIDENCE_SLOTS[] = {{rec::globalevidence::slot::PRIVATE_GROUPS, PC::PRIVATEGROUP},
                                         {rec::globalevidence::slot::FILES, PC::COMPUTERFILE}};
const PR::LinkRules GLOBALEVIDENCE_RULES{
    PC::GLOBALEVIDENCE,  "not GLOBALEVIDENCE", GLOBALEVIDENCE_SLOTS, 2, false,
    PC::PRIVATEEVIDENCE, PC::ARCHIVE};
const PR::LinkRules ARCHIVE_RULES =
    groupsOnly(PC::ARCHIVE, "not ARCHIVE", PC::GLOBALEVIDENCE, PC::GLOBALADDRESS);
const PR::LinkRules COMPUTERFILE_RULES =
    groupsOnly(PC::COMPUTERFILE, "not COMPUTERFILE", PC::GLOBALEVIDENCE, NONE);
const PR::LinkRules MEDICAL_RULES = groupsOnly(PC::MEDICAL, "not MEDICAL", PC::PERSON, NONE);

/// The class name of what a slot holds, for the "not BB but" line.
const char* slotClassName(const Slot& s) {
    // The numbers are the positions of the alternatives in Slot and must follow any change of
    // their order. Position 0 does not get this far, as checkBB1 returns on it first.
    switch (s.index()) {
        case 1:
            return "QA";
        case 2:
            return "BB";
        case 3:
            return "BP";
        case 4:
            return "BE";
        default:
            return "char[]";
    }
}

}  // namespace

void PR::linkageCheck(int index) {
    header(index);
    using Check = void (PR::*)(PA*);
    struct Visit {
        char16_t type;
        Check check;
    };
    // The report lists its faults in this order, one record type after the other. A type without
    // an entry is not visited by the report.
    static const Visit order[] = {
        {PERSON, &PR::checkPerson},
        {COUPLE, &PR::checkCouple},
        {FORENAME, &PR::checkForename},
        {SURNAME, &PR::checkSurname},
        {TITLE, &PR::checkTitle},
        {NATIONALITY, &PR::checkNationality},
        {RELIGION, &PR::checkReligion},
        {EDUCATION, &PR::checkEducation},
        {OCCUPATION, &PR::checkOccupation},
        {PRIVATEADDRESS, &PR::checkPrivateAddress},
        {PRIVATEEVENT, &PR::checkPrivateEvent},
        {PRIVATEGROUP, &PR::checkPrivateGroup},
        {PRIVATEEVIDENCE, &PR::checkPrivateEvidence},
        {GLOBALADDRESS, &PR::checkGlobalAddress},
        {GLOBALEVENT, &PR::checkGlobalEvent},
        {GLOBALGROUP, &PR::checkGlobalGroup},
        {GLOBALEVIDENCE, &PR::checkGlobalEvidence},
        {ARCHIVE, &PR::checkArchive},
        {COMPUTERFILE, &PR::checkComputerFile},
        {MEDICAL, &PR::checkMedical},
    };
    for (const Visit& visit : order) {
        for (auto it = persons->getIndexIterator(visit.type); it.hasNext();) {
            auto r = it.next();
            // A null entry has no type or id to report and is passed over here.
            if (r) (this->*visit.check)(r.get());
        }
    }
    footer();
}

void PR::checkPerson(PA* r) {
    checkRecord(r, PERSON_RULES);
}
void PR::checkCouple(PA* r) {
    checkRecord(r, COUPLE_RULES);
}
void PR::checkParentage(PA* r) {
    checkRecord(r, PARENTAGE_RULES);
}
void PR::checkForename(PA* r) {
    checkRecord(r, FORENAME_RULES);
}
void PR::checkSurname(PA* r) {
    checkRecord(r, SURNAME_RULES);
}
void PR::checkTitle(PA* r) {
    checkRecord(r, TITLE_RULES);
}
void PR::checkNationality(PA* r) {
    checkRecord(r, NATIONALITY_RULES);
}
void PR::checkReligion(PA* r) {
    checkRecord(r, RELIGION_RULES);
}
void PR::checkEducation(PA* r) {
    checkRecord(r, EDUCATION_RULES);
}
void PR::checkOccupation(PA* r) {
    checkRecord(r, OCCUPATION_RULES);
}
void PR::checkPrivateAddress(PA* r) {
    checkRecord(r, PRIVATEADDRESS_RULES);
}
void PR::checkPrivateEvent(PA* r) {
    checkRecord(r, PRIVATEEVENT_RULES);
}
// Group records have no rules, but the visit table needs a function for the type, so this one adds
// nothing.
void PR::checkPrivateGroup(PA* /*r*/) {}
void PR::checkPrivateEvidence(PA* r) {
    checkRecord(r, PRIVATEEVIDENCE_RULES);
}
void PR::checkGlobalAddress(PA* r) {
    checkRecord(r, GLOBALADDRESS_RULES);
}
void PR::checkGlobalEvent(PA* r) {
    checkRecord(r, GLOBALEVENT_RULES);
}
void PR::checkGlobalGroup(PA* /*r*/) {}
void PR::checkGlobalEvidence(PA* r) {
    checkRecord(r, GLOBALEVIDENCE_RULES);
}
void PR::checkArchive(PA* r) {
    checkRecord(r, ARCHIVE_RULES);
}
void PR::checkComputerFile(PA* r) {
    checkRecord(r, COMPUTERFILE_RULES);
}
void PR::checkMedical(PA* r) {
    checkRecord(r, MEDICAL_RULES);
}

// Runs the rules in a fixed order: type, slots, lists, referrers, forward record. Faults in one
// rule do not stop the next, except for a wrong type.
void PR::checkRecord(PA* r, const LinkRules& rules) {
    if (!r) return;
    // A record of another type has its slots laid out differently, so the remaining rules would
    // report nonsense; this one line is all it gets.
    if (r->type != rules.type) {
        bz.reset();
        bz.a(r->iid).b().a(r->type).b().a(rules.wrongType);
        addLine(bz);
        return;
    }
    if (!rules.slots) checkBB1(*r, PA::groupSlot(r->type), PRIVATEGROUP);
    for (int k = 0; k < rules.slotCount; k++) checkBB1(*r, rules.slots[k].slot, rules.slots[k].type);
    if (rules.lists) {
        // The number is only printed, to tell the three lists apart in the fault line; the list
        // that is read is the one passed before it.
        checkBB2(*r, taskidOf(*r), 65, TASK);
        checkBB2(*r, noteidOf(*r), 66, NOTESRECORD);
        checkBB2(*r, evididOf(*r), 70, PRIVATEEVIDENCE);
    }
    if (rules.referrers != NONE) checkRefby(*r, rules.referrers);
    if (rules.forward != NONE) checkFwd(*r, rules.forward);
}

void PR::checkBB1(PA& r, int slot, char16_t type) {
    // A slot number outside the record's slots adds no line; the test must come before `objects`
    // is indexed below.
    if (slot < 0 || slot >= r.slotCount()) return;
    const BB* list = r.idsIn(slot);  // read in place: a check makes no handle
    if (!list) {
        const Slot s = r.objects[slot];  // not an id list, so nothing the record owns is shared
        // An unused slot is no fault.
        if (s.index() == 0) return;
        if (!std::holds_alternative<Ref<BB>>(s)) {
            bz.reset();
            bz.a(r.type).a(" id ").a(r.iid).a(" objects[").a(slot).a("] not BB but ").a(slotClassName(s));
            addLine(bz);
            return;
        }
    }
    // `k` counts from 0 and is printed as it is. With the ids 40 and 41 in the titles slot and 41
    // naming a surname, the line says item 1, id 41. An id that finds no record is passed over, as
    // this check is about types only.
    for (int k = 0; list && k < list->size(); k++) {
        PA* t = rec(list->get(k));
        if (!t || t->type == type) continue;
        bz.reset();
        // Only the first half of the line is built here. checkItem adds the rest to the same `bz`
        // and sends it, so `bz` must not be reset in between.
        bz.a(r.type).b().a(r.iid).a(" objects[").a(slot).a("] item ").a(k).a(" id ").a(t->iid);
        checkItem(*t, type);
    }
}

// The same test as checkBB1 for the lists a record keeps outside its slots, which is why it takes
// the list itself. A null list counts as empty.
void PR::checkBB2(PA& r, const BB* list, int number, char16_t type) {
    for (int k = 0; list && k < list->size(); k++) {
        PA* t = rec(list->get(k));
        if (!t || t->type == type) continue;
        bz.reset();
        bz.a(r.type).a(" id ").a(r.iid).b().a(number).a(" list  item ").a(k).a(" id ").a(t->iid);
        checkItem(*t, type);
    }
}

// Finishes the line its caller began in `bz`, then adds a second line with the ids that refer to
// the misplaced record, to help find where the wrong link came from.
void PR::checkItem(PA& t, char16_t type) {
    bz.a(" not ").a(type).a(" but ").a(t.type);
    addLine(bz);
    const BB* back = refbyOf(t);
    if (!back) return;
    bz.reset();
    bz.a(t.iid).a(" refby list is: ");
    if (back->size() == 0) bz.a("(empty)");
    // With the line length of 1024, ids are added until the text passes 984 characters. One more
    // id and its blank take at most 12, and the closing note at most 21, so the line still fits.
    // For 300 referrers cut at `k` = 200 the note reads "... (100 more)".
    for (int k = 0; k < back->size(); k++) {
        // Room for one more id and its blank, and for the note of what is left out.
        if (bz.length() > LINE - 40) {
            bz.a("... (").a(back->size() - k).a(" more)");
            break;
        }
        bz.a(back->get(k)).b();
    }
    addLine(bz);
}

void PR::checkRefby(PA& r, char16_t type) {
    const BB* back = refbyOf(r);
    // Called only for types that must be referred to, so an empty list is itself the fault and
    // there is nothing left to compare.
    if (!back || back->size() == 0) {
        bz.reset();
        bz.a(r.type).b().a(r.iid).a(" Refby list is empty");
        addLine(bz);
        return;
    }
    for (int k = 0; k < back->size(); k++) {
        PA* f = rec(back->get(k));
        // Each referrer of another type gets its own line: a surname listed under couple 7 is
        // reported with the couple's type and id 7.
        if (!f || f->type == type) continue;
        bz.reset();
        bz.a(r.type).b().a(r.iid).a(" unexpected referback type ").a(f->type).a(" id ").a(f->iid);
        addLine(bz);
    }
}

// Only a forward record that exists and has another type is reported; an id that finds no record
// gives no line.
void PR::checkFwd(PA& r, char16_t type) {
    PA* t = rec(r.fwdiid);
    if (!t || t->type == type) return;
    bz.reset();
    bz.a(r.type).a(" id ").a(r.iid).a(" has invalid forward reference ").a(t->type).a(" id ").a(t->iid);
    addLine(bz);
}

}  // namespace stirpola
