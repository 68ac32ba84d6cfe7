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
    Ref<PL> pl = make<PL>();
    Ref<PA> ann, tom, couple, marriage, forename, surname, title, religion, occupation;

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
    Ref<PA> event(PA& owner, int slot, const char* date, const char* globalDate) {
        Ref<PA> g = pl->createFastMode(nullptr, u'T');
        g->editSdp().date1 = String(globalDate).toCharArray();
        g->editSdp().date1type = RB::EQU;
        Ref<PA> e = pl->createFastMode(nullptr, u'O');
        if (date) e->editSdp().date1 = String(date).toCharArray();
        e->fwdiid = g->iid;
        e->editRefby().add(owner.iid);
        if (slot >= 0) owner.setObjInt(slot, e->iid);
        return e;
    }
    SampleFamily() {
        namespace ps = rec::person::slot;
        ann = pl->createFastMode(nullptr, u'D');
        ann->type2 = rec::code::sex::FEMALE;
        ann->user->set(rec::person::user::APPELLATION, String("Mrs"));
        surname = record(u'H', ann.get(), ps::SURNAMES, "Brown");
        surname->type5 = rec::code::namegroupmask::DEFAULT | (1 << 2);
        surname->user->set(rec::surname::user::PREFIX, String("de"));
        forename = record(u'G', ann.get(), ps::FORENAMES, "Ann");
        forename->type5 = rec::code::namegroupmask::DEFAULT;
        forename->editSdp() =
            RB(RB::ABT, String("1900-03-05").toCharArray(), String("at birth").toCharArray(), 0,
               String("").toCharArray(), String("").toCharArray());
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
        couple->getObjIds(rec::couple::slot::CHILDREN)->add(0);
        couple->getObjIds(rec::couple::slot::CHILDREN)->add(0);
        marriage = event(*couple, -1, nullptr, "1925-06-13");
        couple->fwdiid = marriage->iid;
        Ref<PA> church = pl->createFastMode(nullptr, u'S');
        church->user->set(rec::globaladdress::user::DESCRIPTION, String("St Mary's, Kew"));
        pl->get(marriage->fwdiid)->fwdiid = church->iid;
        pl->setChanged(false);
    }

    /// The record a layout shows in the samples.
    Ref<PA> recordFor(int layout) {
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
            default:
                return nullptr;
        }
    }
};

/// The layouts of each picture group, in rows.
inline std::vector<std::vector<int>> groupLayouts(const std::string& group) {
    if (group == "person") return {{1, 3}};
    if (group == "couple") return {{2}, {10}};
    if (group == "name") return {{20}};
    if (group == "culture") return {{7}};
    return {{1, 3, 2}, {10, 4, 20}, {21, 5, 7}};  // every layout of the form built so far
}

/// Adds the forms of a group to `parent` (which must be inside a window), loads their sample
/// records and gives each its preferred size, rows under each other from (x, y) with `gap`
/// pixels between forms. Layout 3 gets the "Information" frame its host gives it. Returns the
/// forms; the width and height used go to *w and *h.
inline std::vector<Ref<PI>> showGroup(vexomir::AA& parent, SampleFamily& f, const std::string& group, int x,
                                      int y, int gap, int* w, int* h) {
    std::vector<Ref<PI>> forms;
    int top = y, right = x;
    for (const std::vector<int>& row : groupLayouts(group)) {
        int left = x, rowh = 0;
        for (int layout : row) {
            Ref<PI> form = make<PI>(layout, layout == 3, String(layout == 3 ? "Information" : ""), nullptr);
            parent.add(form);
            parent.trees(form.get());
            form->setEditable(true);
            form->loadInfo(f.pl, f.recordFor(layout));
            vexomir::Dimension d = form->getPreferredSize();
            form->setBounds(left, top, d.width, d.height);
            form->validate();
            left += d.width + gap;
            rowh = std::max(rowh, d.height);
            right = std::max(right, left - gap);
            forms.push_back(form);
        }
        top += rowh + gap;
    }
    if (w) *w = right - x;
    if (h) *h = top - gap - y;
    return forms;
}

}  // namespace formsamples
