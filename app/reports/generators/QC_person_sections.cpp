// app/reports/generators/QC_person_sections.cpp - QC's person sections: basic details, summary line, index
// card, full details and field dump.
#include "app/model/PL_record_store.h"
#include "app/reports/generators/QC_person_reports.h"

namespace stirpola {

using vexomir::BB;
using vexomir::BZ;
using vexomir::CharArray;

// Builds the line in the shared buffer bz, so whatever an unfinished line had left there is
// discarded; callers must add their own line before calling this.
void QC::detailsLine(PA& p) {
    bz.reset();
    padId(bz, p.iid);
    bz.b();
    addPersonBasicDetails(&p, bz);
    addLine(bz);
}

void QC::person1(PA& p, bool sex) {
    personLine(p, sex, "(not recorded)");
}

// Appends to the caller's buffer without resetting it, so it can be used in the middle of a line.
// A null partner gives the placeholder alone: the id is then left out, even when the couple record
// names one.
void QC::appendPartnerName(BZ& b, PA* partner, int id) {
    if (!partner) {
        b.a("(not recorded)");
        return;
    }
    PA::getFirstForename2(*persons, partner, b);
    b.b();
    PA::getSurnameUpper2(*persons, partner, b);
    b.b();
    plainId(b, id);
}

// Writes one line per record of the slot, each with the same prefix. The flag secondText must suit
// the kind of record in the slot, because it decides whether the career or the culture field
// positions are read.
void QC::datedValueLines(PA& p, int slot, const char* prefix, bool secondText) {
    const BB* list = ids(p, slot);
    // An empty list still gives one line, so the card shows that the heading was considered. Past
    // this return the list is not empty and can be dereferenced.
    if (idCount(list) == 0) {
        bz.reset();
        bz.a(prefix).a("(none recorded)");
        addLine(bz);
        return;
    }
    for (int i = 0; i < list->size(); i++) {
        PA* r = rec(list->get(i));
        if (!r) continue;
        bz.reset();
        bz.a(prefix);
        // The start date is appended to bz before wbz is handed to getDate again for the end date.
        // Keep that order, since both calls work with the same scratch buffer.
        CharArray start = getDate(startDate(*r), wbz);
        if (start.length() > 0)
            bz.a(start);
        else
            bz.a(
                "?????"
                "-"
                "??"
                "-"
                "??");
        CharArray end = getDate(endDate(*r), wbz);
        // A missing end date leaves out the separator too, so a record with a start date alone
        // shows just that date.
        if (end.length() > 0) bz.a(" - ").a(end);
        bz.b2();
        if (secondText) {
            bz.a(userField(*r, rec::career::user::DESCRIPTION)).b().a(userField(*r, rec::career::user::ROLE));
        } else {
            // The abbreviation stands in when the name is empty; if both are empty the line still
            // carries the dates and the record id.
            CharArray value = userField(*r, rec::culture::user::NAME);
            bz.a(value.length() > 0 ? value : userField(*r, rec::culture::user::ABBREVIATION));
        }
        bz.b2();
        plainId(bz, r->iid);
        addLine(bz);
    }
}

void QC::indexCard(PA& p) {
    bz.reset();
    PA::getSurnameUpper2(*persons, &p, bz);
    bz.comma().b2();
    PA::getForenames2(*persons, &p, bz);
    bz.b2().a(getYears(p, wbz)).a(u' ', 4);
    plainId(bz, p.iid);
    addLine(bz);
    addEmpty();

    // Parents: the first natural/natural parentage whose couple exists.
    PA* natural = nullptr;
    PA* couple = nullptr;
    if (const BB* parentage = ids(p, rec::person::slot::PARENTAGES)) {
        for (int i = 0; i < parentage->size() && !natural; i++) {
            PA* f = rec(parentage->get(i));
            if (f && f->type4 == rec::code::parentage::NATURAL && f->type5 == rec::code::parentage::NATURAL)
                natural = f;
        }
        if (natural) couple = rec(natural->fwdiid);
    }
    bz.reset();
    // A couple is looked up only through natural, so a non-null couple implies a non-null natural
    // and the other branch may use both. No natural parentage and a parentage whose couple record
    // is not found give the same text.
    if (!couple) {
        bz.a("Natural parents not recorded");
    } else {
        bz.a(p.type2 == rec::code::sex::MALE     ? "son of "
             : p.type2 == rec::code::sex::FEMALE ? "daughter of "
                                                 : "child of ");
        int id1 = intSlot(*couple, rec::couple::slot::MALE_PARTNER),
            id2 = intSlot(*couple, rec::couple::slot::FEMALE_PARTNER);
        appendPartnerName(bz, rec(id1), id1);
        bz.a(" and ");
        bz2.reset();
        appendPartnerName(bz2, rec(id2), id2);
        bz.a(bz2).a(u' ', 4).a("Couple ");
        plainId(bz, couple->iid);
        bz.b2().a("Parentage ");
        plainId(bz, natural->iid);
    }
    addLine(bz);

    // No addLine follows the two event prefixes here: the prefix is left in bz for getEventDetail
    // to carry on from. Each prefix must therefore be set right before its call, with nothing else
    // touching bz in between.
    bz.reset();
    bz.a("b. ");
    getEventDetail(intSlot(p, rec::person::slot::BIRTH_EVENT));
    bz.reset();
    bz.a("d. ");
    getEventDetail(intSlot(p, rec::person::slot::DEATH_EVENT));

    const BB* couples = ids(p, rec::person::slot::COUPLES);
    if (idCount(couples) == 0) v->add(vexomir::String("m. (none recorded)"));
    for (int i = 0; i < idCount(couples); i++) {
        PA* c = rec(couples->get(i));
        if (!c) continue;
        // Finds the other partner, whichever slot the person fills. For person 12, slots 7 and 12
        // give 7, and slots 12 and 30 give 30. With 12 and no female entry, partner stays 12,
        // which the test below turns into a null record and "(not recorded)", so that nobody is
        // shown as married to themselves.
        int partner = intSlot(*c, rec::couple::slot::MALE_PARTNER);
        if (partner == p.iid && c->peekInt(rec::couple::slot::FEMALE_PARTNER))
            partner = intSlot(*c, rec::couple::slot::FEMALE_PARTNER);
        bz.reset();
        bz.a("m. ");
        PA* other = partner == p.iid ? nullptr : rec(partner);
        if (other) {
            PA::getFirstForename2(*persons, other, bz);
            bz.b();
            PA::getSurnameUpper2(*persons, other, bz);
        } else {
            bz.a("(not recorded)");
        }
        bz.b();
        // The forward id depends on the record type: a couple's leads to its event, a parentage's
        // to its couple, and a private record's to its global counterpart.
        getEventDetail(c->fwdiid);
        const BB* children = ids(*c, rec::couple::slot::CHILDREN);
        // The numbering restarts for each couple.
        int n = 0;
        for (int k = 0; k < idCount(children); k++) {
            // The entries of the children slot are not persons: each leads to a record whose first
            // referrer is taken as the child. The counter advances only when a child is found, so
            // if the second of three entries leads nowhere, the lines are still numbered 1 and 2.
            PA* f = rec(children->get(k));
            if (PA* child = f ? rec(firstReferrer(*f)) : nullptr) numberedChildLine(*child, ++n);
        }
    }
    datedValueLines(p, rec::person::slot::OCCUPATIONS, "o. ", true);
    datedValueLines(p, rec::person::slot::EDUCATIONS, "e. ", true);
    datedValueLines(p, rec::person::slot::NATIONALITIES, "n. ", false);
    datedValueLines(p, rec::person::slot::RELIGIONS, "r. ", false);
}

/// Events and groups: "Private [k]" then its global record's line.
void QC::person2Linked(PA& p, int slot, const char* label, const char* privMissing, const char* globMissing) {
    const BB* list = ids(p, slot);
    bz.reset();
    bz.a(label);
    if (idCount(list) == 0) bz.a(" (none recorded)");
    addLine(bz);
    for (int i = 0; i < idCount(list); i++) {
        int k = list->get(i);
        PA* r = rec(k);
        bz.reset();
        bz.a("Private ");
        plainId(bz, k);
        // Without the private record there is no forward id to follow, so the entry ends after one
        // line instead of two.
        if (!r) {
            bz.b2().a(privMissing);
            addLine(bz);
            continue;
        }
        addLine(bz);
        PA* g = rec(r->fwdiid);
        bz.reset();
        bz.a("Global ");
        // The global id is written before the record is tested, so a broken link can still be
        // traced by its number.
        plainId(bz, r->fwdiid);
        bz.b2();
        if (g)
            bz.a(userField(*g, rec::MAIN_TEXT));
        else
            bz.a(globMissing);
        addLine(bz);
    }
}

void QC::person2(PA& p) {
    indexCard(p);
    addEmpty();

    const BB* addresses = ids(p, rec::person::slot::PRIVATE_ADDRESSES);
    bz.reset();
    bz.a("Addresses:");
    if (idCount(addresses) == 0) bz.a(" (none recorded)");
    addLine(bz);
    for (int i = 0; i < idCount(addresses); i++) {
        int k = addresses->get(i);
        PA* n = rec(k);
        bz.reset();
        bz.a("Private ");
        plainId(bz, k);
        bz.b2();
        // Each early exit in this loop adds its line before continuing, because the next pass
        // resets bz and would lose the text.
        if (!n) {
            bz.a("(Private Address Record not found)");
            addLine(bz);
            continue;
        }
        CharArray shortform = userField(*n, rec::privateaddress::user::LOCATION);
        textOr(bz, shortform, "(no shortform recorded)");
        addLine(bz);
        PA* s = rec(n->fwdiid);
        bz.reset();
        bz.a("Global ");
        plainId(bz, n->fwdiid);
        bz.b2();
        if (!s) {
            bz.a("(Global Address Record not found)");
            addLine(bz);
            continue;
        }
        auto lines = s->linesIn(rec::globaladdress::slot::ADDRESS_LINES);
        // An address without lines ends here, so neither its PLAC nor its description line is
        // written.
        if (!lines || lines->size() == 0) {
            bz.a("(no address lines entered)");
            addLine(bz);
            continue;
        }
        // All address lines go on the one "Global" line: "Mill House" and "York" become "Mill
        // House, York".
        for (int j = 0; j < lines->size(); j++) {
            if (j > 0) bz.a(", ");
            bz.a(lines->get(j));
        }
        addLine(bz);
        CharArray place = userField(*s, rec::globaladdress::user::GEDCOM_PLAC);
        if (place.length() > 0) {
            bz.reset();
            bz.a("PLAC: ").a(place);
            addLine(bz);
        }
        CharArray description = userField(*s, rec::globaladdress::user::DESCRIPTION);
        if (description.length() > 0) {
            bz.reset();
            bz.a("Description: ").a(description);
            addLine(bz);
        }
    }

    person2Linked(p, rec::person::slot::PRIVATE_EVENTS, "Events:", "(Private Event Record not found)",
                  "(Global Event Record not found)");
    person2Linked(p, rec::person::slot::PRIVATE_GROUPS, "Groups:", "(Private Group Record not found)",
                  "(Global Group Record not found)");

    PA* medical = rec(intSlot(p, rec::person::slot::MEDICAL));
    bz.reset();
    bz.a("Medical: ");
    if (!medical) bz.a(" (no record)");
    addLine(bz);
    if (medical) {
        bz.reset();
        CharArray description = userField(*medical, rec::medical::user::DESCRIPTION);
        bz.a("Description: ");
        textOr(bz, description, "(none recorded)");
        addLine(bz);
        struct Measure {
            const char* label;
            int line;
        };
        static const Measure measures[] = {{"Height: ", rec::medical::user::HEIGHT},
                                           {"Weight: ", rec::medical::user::WEIGHT},
                                           {"Hair: ", rec::medical::user::HAIR},
                                           {"Eyes: ", rec::medical::user::EYES},
                                           {"Skin: ", rec::medical::user::SKIN}};
        bz.reset();
        for (const Measure& m : measures) {
            // The blank separates the measures and is left out for the height, which works as the
            // mark of the first row. If the table is reordered, this test must change with it.
            if (m.line != rec::medical::user::HEIGHT) bz.b();
            CharArray value = userField(*medical, m.line);
            bz.a(m.label);
            if (value.length() > 0)
                bz.a(value);
            else
                bz.dash();
        }
        addLine(bz);
    }

    const BB* evidence = evididOf(p);
    bz.reset();
    bz.a("Evidence: ");
    if (idCount(evidence) == 0) bz.a(" (none recorded)");
    addLine(bz);
    for (int i = 0; i < idCount(evidence); i++) {
        int k = evidence->get(i);
        PA* q = rec(k);
        bz.reset();
        bz.a("Private ");
        plainId(bz, k);
        bz.b2();
        if (!q) {
            bz.a("(Private Evidence Record not found)");
            addLine(bz);
            continue;
        }
        CharArray citation = userField(*q, rec::MAIN_TEXT);
        textOr(bz, citation, "(citation not recorded)");
        addLine(bz);
        PA* g = rec(q->fwdiid);
        bz.reset();
        bz.a("Global ");
        plainId(bz, q->fwdiid);
        bz.b2();
        if (g)
            bz.a(userField(*g, rec::MAIN_TEXT));
        else
            bz.a("(Global Evidence Record not found)");
        addLine(bz);
    }

    struct Linked {
        const BB* list;
        const char* label;
        const char* missing;
    };
    // Notes and tasks have no global counterpart here, so each record takes one line. The array
    // behind the braced list lives until the loop ends, which keeps the reference valid.
    for (const Linked& s : {Linked{noteidOf(p), "Notes: ", "(Notes Record not found)"},
                            Linked{taskidOf(p), "Tasks: ", "(Task Record not found)"}}) {
        bz.reset();
        bz.a(s.label);
        if (idCount(s.list) == 0) bz.a(" (none recorded)");
        addLine(bz);
        for (int i = 0; i < idCount(s.list); i++) {
            int k = s.list->get(i);
            PA* r = rec(k);
            bz.reset();
            plainId(bz, k);
            bz.b2();
            if (r)
                bz.a(userField(*r, rec::MAIN_TEXT));
            else
                bz.a(s.missing);
            addLine(bz);
        }
    }
}

void QC::appendDateStored(BZ& b, int eventId) {
    PA* e = rec(eventId);
    if (!e) return;
    const RB* d = &startDate(*e);
    // The event's own start date takes precedence; the record it forwards to is consulted only
    // when that date is empty. If both are empty, or the event does not exist, nothing is appended
    // and the caller's label stands alone.
    if (d->date1.length() == 0)
        if (PA* g = rec(e->fwdiid)) d = &startDate(*g);
    if (d->date1.length() == 0) return;
    // The stored form normalises a copy: a report changes no record.
    RB copy = *d;
    b.a(copy.getChars1());
}

void QC::person3(PA& p) {
    // The empty line separates the dumps of successive persons and comes on top of the five field
    // lines.
    addEmpty();
    bz.reset();
    padId(bz, p.iid);
    bz.a(" SURNAME=");
    PA::getSurname2(*persons, &p, bz);
    bz.a(" FORENAMES=");
    PA::getForenames2(*persons, &p, bz);
    bz.a(" SHORTFORM=")
        .a(userField(p, rec::person::user::APPELLATION))
        .a(" KNOWNAS=")
        .a(PA::getKnownas(*persons, &p, wbz));
    addLine(bz);
    bz.reset();
    bz.a("SEX=").a(PA::getSex(p.type2)).a(" CONFIDENCE=").a(PA::getConfidence(p.confi));
    addLine(bz);
    // The labels and slots are parallel arrays: entry k of one belongs to entry k of the other,
    // and the loop bound of 3 must follow any change in their length.
    static const char* const labels[] = {"BIRTHDATE=", "DEATHDATE=", "BURIALDATE="};
    static const int slots[] = {rec::person::slot::BIRTH_EVENT, rec::person::slot::DEATH_EVENT,
                                rec::person::slot::BURIAL_EVENT};
    for (int k = 0; k < 3; k++) {
        bz.reset();
        bz.a(labels[k]);
        appendDateStored(bz, intSlot(p, slots[k]));
        bz.b();
        addLine(bz);
    }
}

}  // namespace stirpola
