// tests/app/forms/form_samples.h - a sample family and its record detail forms laid out by group, for the
// pictures and the forms demo.
#pragma once
#include <string>
#include <vector>

#include "app/forms/PI_record_detail_form.h"
#include "app/model/PL_record_store.h"
#include "app/model/record_slots.h"
#include "toolkit/core/AA_component.h"

namespace formsamples {

using namespace stirpola;
using vexomir::make;
using vexomir::Ref;
using vexomir::String;

/// Ann Brown and Tom Grey, married at St Mary's, with names, titles, culture and occupation.
struct SampleFamily {
    // Records refer to one another by id within this store, so a form showing one of them needs
    // the store as well, and both are passed to loadInfo.
    Ref<PL> pl = make<PL>();
    Ref<PA> ann, tom, couple, marriage, forename, surname, title, religion, occupation;
    Ref<PA> church, residence, archive, parentage, globalEvidence, privateEvidence, globalGroup, privateGroup,
        medical;

    // Creates a record and, with an owner, links it both ways: the owner goes into refby and the
    // new id into the owner's list at slot. With a null owner the slot is ignored and the caller
    // makes the links. type3 is set in either case.
    Ref<PA> record(char16_t type, PA* owner, int slot, const char* text) {
        Ref<PA> r = pl->createFastMode(nullptr, type);
        if (text) r->user->set(rec::MAIN_TEXT, String(text));
        r->type3 = rec::code::nameuse::YES;
        if (owner) {
            r->editRefby().add(owner->iid);
            owner->getObjIds(slot)->add(r->iid);
        }
        return r;
    }
    // Makes a pair of records: a global event of type T that carries globalDate, and a private
    // event of type O that points to it through fwdiid. The private one is returned; the global
    // one is reached with pl->get(e->fwdiid). A null date leaves the private event without a date
    // of its own.
    Ref<PA> event(PA& owner, int slot, const char* date, const char* globalDate) {
        Ref<PA> g = pl->createFastMode(nullptr, u'T');
        g->editSdp().date1 = String(globalDate).toCharArray();
        g->editSdp().date1type = RB::EQU;
        Ref<PA> e = pl->createFastMode(nullptr, u'O');
        if (date) e->editSdp().date1 = String(date).toCharArray();
        e->fwdiid = g->iid;
        e->editRefby().add(owner.iid);
        // A slot of -1 writes nothing into the owner, for an owner that refers to its event in
        // some other way.
        if (slot >= 0) owner.setObjInt(slot, e->iid);
        return e;
    }
    SampleFamily() {
        namespace ps = rec::person::slot;
        ann = pl->createFastMode(nullptr, u'D');
        ann->type2 = rec::code::sex::FEMALE;
        ann->user->set(rec::person::user::APPELLATION, String("Mrs"));
        surname = record(u'H', ann.get(), ps::SURNAMES, "Brown");
        // Adds bit 2, the value 4, to the default mask, so this surname carries a wider group mask
        // than the other names of the sample.
        surname->type5 = rec::code::namegroupmask::DEFAULT | (1 << 2);
        surname->user->set(rec::surname::user::PREFIX, String("de"));
        forename = record(u'G', ann.get(), ps::FORENAMES, "Ann");
        forename->type5 = rec::code::namegroupmask::DEFAULT;
        // Replaces the whole date pair: the first date has a type, a value and a narrative, while
        // the second has type 0 and empty texts rather than null ones.
        forename->editSdp() =
            RB(RB::ABT, String("1900-03-05").toCharArray(), String("at birth").toCharArray(), 0,
               String("").toCharArray(), String("").toCharArray());
        // A second forename in the same list, after "Ann". The local handle may go out of scope,
        // as the person's list keeps its id and the store can find it.
        Ref<PA> nancy = record(u'G', ann.get(), ps::FORENAMES, "Nancy");
        nancy->type5 = rec::code::namegroupmask::DEFAULT;
        nancy->type4 = rec::code::knownas::YES;
        Ref<PA> married = record(u'H', ann.get(), ps::SURNAMES, "Grey");
        married->type2 = rec::code::surnametype::MARRIAGE;
        married->type5 = rec::code::namegroupmask::DEFAULT;
        title = record(u'I', ann.get(), ps::TITLES, "Dr");
        title->type2 = rec::code::titlepos::PRE_FIX;
        title->type5 = rec::code::namegroupmask::DEFAULT;
        title->user->set(rec::title::user::FULL_VERSION, String("Doctor of Medicine"));
        record(u'J', ann.get(), ps::NATIONALITIES, "British");
        religion = record(u'K', ann.get(), ps::RELIGIONS, "Society of Friends");
        religion->user->set(rec::culture::user::ABBREVIATION, String("Quaker"));
        religion->user->set(rec::culture::user::COMMUNITY, String("Kew meeting"));
        record(u'L', ann.get(), ps::EDUCATIONS, "Girton College");
        occupation = record(u'M', ann.get(), ps::OCCUPATIONS, "Physician");
        occupation->user->set(rec::career::user::ROLE, String("general practice"));
        occupation->user->set(rec::career::user::TYPE, String("medicine"));
        // No private date here, so the birth date stands in the global event alone; the death
        // below has it in both records. The forms thus get a sample of either case.
        event(*ann, ps::BIRTH_EVENT, nullptr, "1900-03-05");
        event(*ann, ps::DEATH_EVENT, "1971-11-22", "1971-11-22");

        tom = pl->createFastMode(nullptr, u'D');
        tom->type2 = rec::code::sex::MALE;
        Ref<PA> grey = record(u'H', tom.get(), ps::SURNAMES, "Grey");
        grey->type5 = rec::code::namegroupmask::DEFAULT;
        Ref<PA> t = record(u'G', tom.get(), ps::FORENAMES, "Thomas");
        t->type5 = rec::code::namegroupmask::DEFAULT;
        event(*tom, ps::BIRTH_EVENT, "1898-12-01", "1898-12-01");

        couple = pl->createFastMode(nullptr, u'E');
        couple->type2 = rec::code::coupletype::MARRIED;
        couple->type3 = rec::code::coupleend::DEATH;
        couple->setObjInt(rec::couple::slot::MALE_PARTNER, tom->iid);
        couple->setObjInt(rec::couple::slot::FEMALE_PARTNER, ann->iid);
        // Two entries with id 0 give the list a length of two, though no child records are created
        // for them.
        couple->getObjIds(rec::couple::slot::CHILDREN)->add(0);
        couple->getObjIds(rec::couple::slot::CHILDREN)->add(0);
        // The couple refers to its marriage through fwdiid and not through a slot, hence the -1
        // here and the assignment after it. Without that assignment the couple would have no link
        // to the event.
        marriage = event(*couple, -1, nullptr, "1925-06-13");
        couple->fwdiid = marriage->iid;
        church = pl->createFastMode(nullptr, u'S');
        church->user->set(rec::globaladdress::user::DESCRIPTION, String("St Mary's, Kew"));
        church->user->set(rec::globaladdress::user::SHORT_FORM, String("St Mary's"));
        church->user->set(rec::globaladdress::user::GEDCOM_PLAC, String("Kew, Surrey, England"));
        church->user->set(rec::globaladdress::user::MAP_OS_REF, String("TQ 187 775"));
        church->user->set(rec::globaladdress::user::LATITUDE, String("N-51-28-44"));
        church->user->set(rec::globaladdress::user::LONGITUDE, String("W-000-17-18"));
        church->type2 = 1;
        church->setObjInt(rec::globaladdress::slot::ADDRESS_TYPE, 3);
        // The global half of the pair made by event(). The place, name, officiator and time are
        // set on it, while the role stays on the private half.
        Ref<PA> wedding = pl->get(marriage->fwdiid);
        wedding->fwdiid = church->iid;
        wedding->type2 = rec::code::eventtype::MARRIAGE;
        wedding->user->set(rec::globalevent::user::EVENT_NAME, String("Grey - Brown wedding"));
        wedding->user->set(rec::globalevent::user::OFFICIATOR, String("Revd J. Smith"));
        wedding->user->set(rec::globalevent::user::EVENT_TIME, String("11:30:"));
        marriage->type2 = rec::code::eventtype::MARRIAGE;
        marriage->type3 = rec::code::eventrole::BRIDE;
        Ref<PA> burial = event(*ann, ps::BURIAL_EVENT, "1971-11-29", "1971-11-29");
        // The burial's place is also set on its global event, so the wedding and the burial share
        // one address record.
        pl->get(burial->fwdiid)->fwdiid = church->iid;
        ann->type3 = rec::code::birthtypes::NATURAL;
        ann->type4 = 3;
        ann->type5 = 2;
        ann->user->set(rec::person::user::BIRTH_WEIGHT, String("7 lb"));
        ann->user->set(rec::person::user::CAUSE_OF_DEATH, String("heart failure"));

        residence = record(u'N', ann.get(), ps::PRIVATE_ADDRESSES, "12 Kew Green");
        residence->type2 = 1;
        residence->type3 = rec::code::addr1type::MAIN_RESIDENCE;
        residence->type5 = rec::code::nameuse::YES;
        // The date text keeps both separators with the month and day left empty, which gives the
        // form a partial date to show.
        residence->editSdp().date1 = String("1926--").toCharArray();

        Ref<PA> office = pl->createFastMode(nullptr, u'X');
        office->user->set(rec::archive::user::NAME, String("Public Record Office"));
        archive = pl->createFastMode(nullptr, u'X');
        archive->user->set(rec::archive::user::NAME, String("Surrey History Centre"));
        archive->user->set(rec::archive::user::OWNER, String("Surrey County Council"));
        archive->user->set(rec::archive::user::CONTACT, String("130 Goldsworth Road, Woking"));
        // The office is reached from the archive by id, so it needs no member of its own.
        archive->setObjInt(rec::archive::slot::PARENT_ARCHIVE, office->iid);
        archive->type2 = 1;
        archive->type3 = 1;

        // Points forward to the couple as the parents. No person is linked to this record here.
        parentage = pl->createFastMode(nullptr, u'F');
        parentage->fwdiid = couple->iid;
        parentage->user->set(rec::parentage::user::OTHER_FEMALE_PARENTAGE, String("by deed"));
        parentage->type5 = rec::code::parentage::ADOPTED;

        globalEvidence = pl->createFastMode(nullptr, u'V');
        globalEvidence->fwdiid = archive->iid;
        globalEvidence->user->set(rec::globalevidence::user::DESCRIPTION, String("Kew parish register"));
        globalEvidence->user->set(rec::globalevidence::user::ARCHIVE_LOCATION, String("P7/1/4"));
        globalEvidence->type2 = rec::code::evidsource::DOCUMENTATION;
        globalEvidence->setObjInt(rec::globalevidence::slot::IMPORTANCE, rec::code::evidimportance::PRIMARY);
        globalEvidence->setObjInt(rec::globalevidence::slot::DIRECTNESS, rec::code::eviddirectness::DIRECT);
        // Made without an owner, so slot 0 is unused. The evidence records form a chain through
        // fwdiid: private evidence, global evidence, archive.
        privateEvidence = record(u'Q', nullptr, 0, "entry 112");
        privateEvidence->fwdiid = globalEvidence->iid;
        privateEvidence->type2 = rec::code::evidweight::POSITIVE;

        globalGroup = pl->createFastMode(nullptr, u'U');
        globalGroup->type2 = 1;
        globalGroup->user->set(rec::globalgroup::user::NAME, String("Kew Friends"));
        globalGroup->user->set(rec::globalgroup::user::PURPOSE, String("members of the Kew meeting"));
        privateGroup = pl->createFastMode(nullptr, u'P');
        privateGroup->fwdiid = globalGroup->iid;
        privateGroup->editSdp().date1 = String("1930--").toCharArray();

        medical = pl->createFastMode(nullptr, u'a');
        // Linked by hand because record() appends to an id list, whereas this slot holds one id.
        // Both directions are still needed: refby here and the slot in the next line.
        medical->editRefby().add(ann->iid);
        ann->setObjInt(ps::MEDICAL, medical->iid);
        medical->user->set(rec::medical::user::HEIGHT, String("5 ft 6"));
        medical->user->set(rec::medical::user::HAIR, String("auburn"));
        medical->user->set(rec::medical::user::EYES, String("grey"));
        medical->user->set(rec::medical::user::DESCRIPTION, String("slight build"));
        // Must stay the last step: it clears the changed mark after all the edits above, so a
        // later change to the store can be told from the building of the sample.
        pl->setChanged(false);
    }

    /// The record a layout shows in the samples.
    Ref<PA> recordFor(int layout) {
        // Takes an entry of groupLayouts, not always a plain layout number: -16 and 16 use the
        // same layout with different records. Several layouts may share a record, as 2 and 3 do
        // with the couple and 8 and 10 with the marriage.
        switch (layout) {
            case 1:
                return ann;
            case 2:
            case 3:
                return couple;
            case 4:
                return forename;
            case 5:
                return occupation;
            case 7:
                return religion;
            case 10:
                return marriage;
            case 20:
                return surname;
            case 21:
                return title;
            case 6:
                return residence;
            case 8:
                return marriage;
            case 9:
                return globalEvidence;
            case 11:
                return privateEvidence;
            case 12:
                return parentage;
            case 13:
                return church;
            case 14:
                // The global half of the marriage that layout 8 shows, found through the forward
                // id since no member holds it.
                return pl->get(marriage->fwdiid);
            case 15:
                return archive;
            case 16:
                return privateGroup;
            case -16:  // layout 16 with the global group
                return globalGroup;
            case 17:
            case 18:
            case 19:
                // Looks up the private event whose id the constructor stored in ann's slot: birth
                // for 17, death for 18 and burial for 19.
                return pl->get(ann->peekIntValue(layout == 17   ? rec::person::slot::BIRTH_EVENT
                                                 : layout == 18 ? rec::person::slot::DEATH_EVENT
                                                                : rec::person::slot::BURIAL_EVENT));
            case 22:
                return medical;
            default:
                // An entry without a sample gives a null record, which showGroup passes on to
                // loadInfo as it is.
                return nullptr;
        }
    }
};

/// The layouts of each picture group, in rows.
inline std::vector<std::vector<int>> groupLayouts(const std::string& group) {
    // Each inner list is one row of forms from left to right, so "event" gives 8 and 14 above 17,
    // 18 and 19.
    if (group == "person") return {{1, 3}};
    if (group == "couple") return {{2}, {10}};
    if (group == "name") return {{20}};
    if (group == "culture") return {{7}};
    if (group == "event") return {{8, 14}, {17, 18, 19}};
    if (group == "address") return {{6, 13}};
    if (group == "archive") return {{15, 12}};
    if (group == "evidence") return {{9, 11}};
    if (group == "group") return {{-16, 16}, {22}};  // -16: layout 16 showing a global group
    // Any other name, the empty one included, gives the forms of all groups together. A layout
    // added to a group above has to be added here too.
    return {{1, 3, 2, 10}, {4, 20, 21, 5, 7}, {8, 14, 17, 18, 19}, {6, 13, 15, 12}, {9, 11, -16, 16}, {22}};
}

/// Adds the forms of a group to `parent` (which must be inside a window), loads their sample
/// records and gives each its preferred size, rows under each other from (x, y) with `gap`
/// pixels between forms. Layout 3 gets the "Information" frame its host gives it. Returns the
/// forms; the width and height used go to *w and *h.
inline std::vector<Ref<PI>> showGroup(vexomir::AA& parent, SampleFamily& f, const std::string& group, int x,
                                      int y, int gap, int* w, int* h) {
    std::vector<Ref<PI>> forms;
    // top is the upper edge of the current row, and right is the furthest right edge of any form
    // so far, without the gap after it.
    int top = y, right = x;
    for (const std::vector<int>& row : groupLayouts(group)) {
        int left = x, rowh = 0;
        for (int entry : row) {
            // The sign serves just to pick the record: entry -16 builds layout 16, while recordFor
            // still gets -16 and returns the global group.
            const int layout = entry < 0 ? -entry : entry;
            Ref<PI> form = make<PI>(PI::Layout(layout), layout == 3, String(layout == 3 ? "Information" : ""), nullptr);
            parent.add(form);
            parent.trees(form.get());
            form->setEditable(true);
            // The record is loaded before the size is asked for, so the preferred size is taken
            // from the form with its content in place.
            form->loadInfo(f.pl, f.recordFor(entry));
            vexomir::Dimension d = form->getPreferredSize();
            form->setBounds(left, top, d.width, d.height);
            form->validate();
            // left already includes the gap for the next form, so the gap is taken off again for
            // right. With x 10, gap 8 and widths 300 and 200, left goes 10, 318, 526 and right
            // ends at 518, a used width of 508.
            left += d.width + gap;
            // The tallest form sets the height of the row, so forms of the next row do not overlap
            // it.
            rowh = std::max(rowh, d.height);
            right = std::max(right, left - gap);
            forms.push_back(form);
        }
        top += rowh + gap;
    }
    // Either pointer may be null when the caller does not need that measure.
    if (w) *w = right - x;
    // The loop leaves one gap after the last row, which is taken off here. With y 10, gap 8 and
    // rows of 100 and 50, top ends at 176 and the height is 158.
    if (h) *h = top - gap - y;
    return forms;
}

}  // namespace formsamples
