// app/reports/generators/PR_record_lists.cpp - PR's record ids list, hidden data list, primary relationships
// list and the reserved integrity lists.
#include "app/model/PL_record_store.h"
#include "app/model/record_slots.h"
#include "app/reports/generators/PR_file_reports.h"

namespace stirpola {

using vexomir::BB;
using vexomir::CharArray;
using vexomir::IntArray;
using vexomir::String;

namespace {

/// The kinds of identifier a GEDCOM import keeps with a record (its previdtypes codes).
const char* const IDENTIFIER_KINDS[] = {"Gedcom", "UID",  "_UID", "RIN",       "_RIN", "RFN",  "_RFN",
                                        "AFN",    "_AFN", "REFN", "REFN.TYPE", "NUMB", "_NUMB"};

const char* identifierKind(int code) {
    return code >= 0 && code < static_cast<int>(std::size(IDENTIFIER_KINDS)) ? IDENTIFIER_KINDS[code] : "???";
}

/// The number of user fields the user field count check expects of a type; -1 for a type it
/// does not know. These are the check's own figures, kept as the check has always had them.
int expectedUserFields(char16_t type) {
    switch (type) {
        case PC::TASK:
            return 2;
        case PC::NOTESRECORD:
            return 2;
        case PC::PERSON:
            return 7;
        case PC::COUPLE:
            return 2;
        case PC::PARENTAGE:
            return 3;
        case PC::FORENAME:
            return 3;
        case PC::SURNAME:
            return 4;
        case PC::TITLE:
            return 5;
        case PC::NATIONALITY:
            return 3;
        case PC::RELIGION:
            return 5;
        case PC::EDUCATION:
            return 4;
        case PC::OCCUPATION:
            return 4;
        case PC::PRIVATEADDRESS:
            return 4;
        case PC::PRIVATEEVENT:
            return 4;
        case PC::PRIVATEGROUP:
            return 2;
        case PC::PRIVATEEVIDENCE:
            return 2;
        case PC::GLOBALADDRESS:
            return 5;
        case PC::GLOBALEVENT:
            return 6;
        case PC::GLOBALGROUP:
            return 4;
        case PC::GLOBALEVIDENCE:
            return 20;
        case PC::ARCHIVE:
            return 7;
        case PC::COMPUTERFILE:
            return 3;
        // No array has this size, so userFieldCheck lists a record whose type has no case here,
        // with "Should be -1".
        default:
            return -1;
    }
}

}  // namespace

// Goes by the keys of the store, in order, rather than by its records, so a key whose record is
// null is listed too, with its id alone.
void PR::recordIds(int index) {
    header(index);
    int count = 0;
    IntArray ids = persons->keysToOrderedIntArray();
    for (int i = 0; i < ids.length(); i++) {
        int id = ids[i];
        // Negative keys are neither listed nor counted.
        if (id < 0) continue;
        bz.reset();
        plainId(bz, id);
        count++;
        PA* r = persons->get(id).get();
        if (r) {
            bz.b().a(PA::getRecordTypeName(r->type)).b2();
            switch (r->type) {
                case COUPLE:
                    // The partner ids are printed as stored, without looking the persons up, so an
                    // id appears here even if it names no record.
                    plainId(bz, r->peekIntValue(rec::couple::slot::MALE_PARTNER));
                    bz.b();
                    plainId(bz, r->peekIntValue(rec::couple::slot::FEMALE_PARTNER));
                    break;
                case PARENTAGE:
                    // The forward id is the couple and the first referrer is the child. Parentage
                    // 30 of person 5 under couple 12 gives "Couple [12]  Child [5]" after the type
                    // name; with no referrer the line ends after the couple.
                    bz.a("Couple ");
                    plainId(bz, r->fwdiid);
                    if (referrerCount(*r) > 0) {
                        bz.b2().a("Child ");
                        plainId(bz, firstReferrer(*r));
                    }
                    break;
                case SURNAME:
                case FORENAME:
                case TITLE:
                case NATIONALITY:
                case RELIGION:
                case EDUCATION:
                case OCCUPATION:
                case MEDICAL:
                    // These types are told apart by their main text, cut if need be so that the id
                    // of the first referrer can still follow it.
                    appendFitting(bz, userField(*r, rec::MAIN_TEXT), 15);
                    bz.b2();
                    if (referrerCount(*r) > 0) plainId(bz, firstReferrer(*r));
                    break;
                case PRIVATEEVENT:
                    bz.a("from Global Event ");
                    plainId(bz, r->fwdiid);
                    break;
                case PRIVATEADDRESS:
                    bz.a("from Global Address ");
                    plainId(bz, r->fwdiid);
                    break;
                case PRIVATEEVIDENCE:
                    bz.a("from Global Evidence ");
                    plainId(bz, r->fwdiid);
                    break;
                case PRIVATEGROUP:
                    bz.a("from Global Group ");
                    plainId(bz, r->fwdiid);
                    break;
                default: {
                    CharArray text = userField(*r, rec::MAIN_TEXT);
                    // A global address may have only its GEDCOM place filled in; without this
                    // fallback its line would show no text at all.
                    if (r->type == GLOBALADDRESS && text.length() == 0)
                        text = userField(*r, rec::globaladdress::user::GEDCOM_PLAC);
                    appendFitting(bz, text);
                    break;
                }
            }
        }
        addLine(bz);
    }
    addEmpty();
    bz.reset();
    // Counts the keys listed, so null records are included, unlike the count in hiddenData.
    bz.a("Number listed:  ").a(count);
    addLine(bz);
    footer();
}

void PR::hiddenData(int index) {
    header(index);
    int count = 0;
    bz2.reset();
    // The five blanks are written once as the indent of the detail lines. Later `setLength(5)`
    // calls cut the buffer back to them, so nothing else may reset `bz2` during the loop.
    bz2.a(u' ', 5);
    for (auto it = persons->getIterator(); it.hasNext();) {
        auto r = it.next();
        if (!r) continue;
        bz.reset();
        padId(bz, r->iid);
        // The stamp is a user field, so it is read only when the record has user fields; otherwise
        // the line holds the id alone.
        if (userCount(*r) > 0) {
            bz.a("  Last Changed ");
            appendFitting(bz, userField(*r, rec::STAMP));
        }
        addLine(bz);
        count++;
        const BP* previds = previdsOf(*r);
        const BB* kinds = previdtypesOf(*r);
        // The identifiers and their kinds are two lists paired by position. Only positions present
        // in both are read: three identifiers with two kinds give two lines, and a missing list
        // gives none.
        int n = previds && kinds ? std::min(previds->size(), kinds->size()) : 0;
        for (int k = 0; k < n; k++) {
            bz2.setLength(5);
            bz2.a(identifierKind(kinds->get(k))).b2();
            appendFitting(bz2, previds->get(k));
            addLine(bz2);
        }
        // Persons and couples keep their submitter ids in different slots, the persons' one being
        // named RESERVED. For other types -1 ends the work on the record here, so steps meant for
        // every record must come before this point.
        int submitters = r->type == PERSON   ? rec::person::slot::RESERVED
                         : r->type == COUPLE ? rec::couple::slot::SUBMITTERS
                                             : -1;
        if (submitters < 0) continue;
        // Null when the slot holds no id list; the record then gets no submitter lines.
        if (auto ids = r->idsIn(submitters)) {
            for (int k = 0; k < ids->size(); k++) {
                bz2.setLength(5);
                bz2.a("Submitter Id: ").a(ids->get(k));
                addLine(bz2);
            }
        }
    }
    addEmpty();
    bz.reset();
    bz.a("Number listed:  ").a(count);
    addLine(bz);
    footer();
}

void PR::relationships(int index) {
    header(index);
    // Persons and couples come in the order of the store's iterator, mixed as they are found;
    // other types are left out.
    for (auto it = persons->getIterator(); it.hasNext();) {
        auto r = it.next();
        if (!r) continue;
        if (r->type == PERSON)
            relationshipsOfPerson(*r);
        else if (r->type == COUPLE)
            relationshipsOfCouple(*r);
    }
    footer();
}

void PR::relationshipsOfPerson(PA& p) {
    addEmpty();
    person1(p, true);
    // A slot without a list gives no heading at all, while an empty list gives the heading with
    // "(not specified)".
    if (auto parents = p.idsIn(rec::person::slot::PARENTAGES)) {
        v->add(String(parents->size() == 0 ? "PARENTS: (not specified)" : "PARENTS:"));
        for (int k = 0; k < parents->size(); k++) {
            int id = parents->get(k);
            // Parents are two steps away: the slot names a parentage, and its forward id names the
            // couple. If the person lists parentage 30 and that forwards to couple 12, the line
            // shows 12. Each step can fail, hence the two "(not found)" texts.
            PA* f = rec(id);
            bz.reset();
            if (!f) {
                bz.a("Parentage ");
                padId(bz, id);
                bz.a(" (not found)");
            } else if (!rec(f->fwdiid)) {
                bz.a("Parent Couple ");
                padId(bz, id);
                bz.a(" (not found)");
            } else {
                padId(bz, f->fwdiid);
                bz.b();
                PA::getCoupleSurname2(*persons, f->fwdiid, bz);
            }
            addLine(bz);
        }
    }
    // Couples are named directly by the slot, with no parentage between, so the id is printed as
    // it stands.
    if (auto couples = p.idsIn(rec::person::slot::COUPLES)) {
        v->add(String(couples->size() == 0 ? "COUPLES: (none)" : "COUPLES:"));
        for (int k = 0; k < couples->size(); k++) {
            bz.reset();
            padId(bz, couples->get(k));
            bz.b();
            PA::getCoupleSurname2(*persons, couples->get(k), bz);
            addLine(bz);
        }
    }
}

void PR::relationshipsOfCouple(PA& c) {
    addEmpty();
    bz.reset();
    padId(bz, c.iid);
    bz.a(" COUPLE ");
    PA::getCoupleSurname2(*persons, c.iid, bz);
    addLine(bz);
    // The order fixes the labels: the male partner slot is Partner 1 and the female one Partner 2.
    const int partners[] = {rec::couple::slot::MALE_PARTNER, rec::couple::slot::FEMALE_PARTNER};
    for (int k = 0; k < 2; k++) {
        int id = c.peekIntValue(partners[k]);
        bz.reset();
        bz.a(k == 0 ? "Partner 1 " : "Partner 2 ");
        // 0 means that no partner was entered, which is normal; any other id without a record is a
        // broken link and is marked "(error)".
        if (id == 0) {
            bz.a("(none specified)");
        } else {
            padId(bz, id);
            PA* p = rec(id);
            if (!p) {
                bz.a(" (error)");
            } else {
                bz.b();
                appendPersonName(bz, *p);
            }
        }
        addLine(bz);
    }
    if (auto children = c.idsIn(rec::couple::slot::CHILDREN)) {
        v->add(String(children->size() == 0 ? "CHILDREN: (none)" : "CHILDREN:"));
        for (int k = 0; k < children->size(); k++) {
            int id = children->get(k);
            bz.reset();
            padId(bz, id);
            PA* f = rec(id);
            // The way down mirrors the parents above: the children slot names a parentage, and the
            // first record referring to it is taken as the child. The test of `f` must come first,
            // since firstReferrer needs a record.
            PA* child = f ? rec(firstReferrer(*f)) : nullptr;
            if (!f) {
                bz.a("Parentage ");
                padId(bz, id);
                bz.a(" (not found)");
            } else if (!child) {
                bz.a("Child ");
                padId(bz, id);
                bz.a(" (not found)");
            } else {
                bz.b();
                appendPersonName(bz, *child);
            }
            addLine(bz);
        }
    }
}

void PR::userFieldCheck(int index) {
    header(index);
    bool clean = true;
    for (auto it = persons->getIterator(); it.hasNext();) {
        auto r = it.next();
        // A null record has no type to look up, so it is reported without an id and skipped before
        // anything is read from it.
        if (!r) {
            v->add(String("(null iterated record)"));
            clean = false;
            continue;
        }
        int expected = expectedUserFields(r->type);
        if (userCount(*r) == expected) continue;
        bz.reset();
        padId(bz, r->iid);
        bz.b().a(" Incorrect user field array size: ").a(userCount(*r)).a(" Should be ").a(expected);
        addLine(bz);
        clean = false;
    }
    // Written only when no line was added above, so the report never has an empty body.
    if (clean) v->add(String("No errors found"));
    footer();
}

// Works from the keys because a null record cannot tell its own id; the key is all there is to
// print.
void PR::nullRecords(int index) {
    header(index);
    int count = 0;
    IntArray ids = persons->keysToOrderedIntArray();
    for (int i = 0; i < ids.length(); i++) {
        // Negative keys are skipped as in recordIds, so both reports cover the same keys.
        if (ids[i] < 0 || persons->get(ids[i])) continue;
        bz.reset();
        plainId(bz, ids[i]);
        bz.a("  Null record for this key");
        addLine(bz);
        count++;
    }
    addEmpty();
    bz.reset();
    bz.a(count).a(" null record(s) found.");
    addLine(bz);
    footer();
}

}  // namespace stirpola
