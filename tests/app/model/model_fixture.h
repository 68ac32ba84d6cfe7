// tests/app/model/model_fixture.h - builds small families in a record store for the model tests.
#pragma once
#include <initializer_list>

#include "app/model/PL_record_store.h"
#include "tests/app/model/model_test_util.h"

namespace stirpola::testing {

/// A store and helpers that make linked records the way the editors do (fast mode, no events).
struct Family {
    PL pl;

    Ref<PA> make(char16_t type) { return pl.createFastMode(nullptr, type); }

    static void setUser(PA& r, int i, const char* text) { r.user->setNoCopy(i, chars(text)); }

    Ref<PA> person() { return make(PC::PERSON); }

    /// A name record (G, H or I) with its text in user entry 1, linked into the person's slot.
    Ref<PA> name(PA& p, char16_t type, const char* text, int groups = rec::code::namegroupmask::DEFAULT,
                 int use = rec::code::nameuse::YES) {
        auto r = make(type);
        setUser(*r, 1, text);
        r->type5 = static_cast<int8_t>(groups);
        r->type3 = static_cast<int8_t>(use);
        r->editRefby().add(p.iid);
        p.getObjIds(type == PC::FORENAME ? 8 : type == PC::SURNAME ? 9 : 10)->add(r->iid);
        return r;
    }
    Ref<PA> forename(PA& p, const char* text, int groups = rec::code::namegroupmask::DEFAULT,
                     int use = rec::code::nameuse::YES) {
        return name(p, PC::FORENAME, text, groups, use);
    }
    Ref<PA> surname(PA& p, const char* text, int groups = rec::code::namegroupmask::DEFAULT,
                    int use = rec::code::nameuse::YES) {
        return name(p, PC::SURNAME, text, groups, use);
    }

    /// A couple of the two partners (0 for none), linked into each partner's couple slot.
    Ref<PA> couple(int male, int female) {
        auto c = make(PC::COUPLE);
        c->getObjInt(rec::couple::slot::MALE_PARTNER)->setInt(male);
        c->getObjInt(rec::couple::slot::FEMALE_PARTNER)->setInt(female);
        for (int id : {male, female})
            if (auto p = pl.get(id)) p->getObjIds(rec::person::slot::COUPLES)->add(c->iid);
        return c;
    }

    /// A parentage record making `child` a child of `c`, with the given parentage codes.
    Ref<PA> child(PA& c, PA& child, int male = rec::code::parentage::NATURAL,
                  int female = rec::code::parentage::NATURAL) {
        auto f = make(PC::PARENTAGE);
        f->fwdiid = c.iid;
        f->type4 = static_cast<int8_t>(male);
        f->type5 = static_cast<int8_t>(female);
        f->editRefby().add(child.iid);
        child.getObjIds(rec::person::slot::PARENTAGES)->add(f->iid);
        c.getObjIds(rec::couple::slot::CHILDREN)->add(f->iid);
        return f;
    }

    /// A private event of the owner standing for a new global event, with dates.
    Ref<PA> event(PA& owner, int slot, const char* ownDate, const char* globalDate = "", const char* narrative = "") {
        auto g = make(PC::GLOBALEVENT);
        g->editSdp().date1 = chars(globalDate);
        g->editSdp().narrative1 = chars(narrative);
        auto o = make(PC::PRIVATEEVENT);
        o->fwdiid = g->iid;
        o->editSdp().date1 = chars(ownDate);
        o->editRefby().add(owner.iid);
        g->editRefby().add(o->iid);
        owner.getObjIds(owner.type == PC::PERSON ? 14 : 7)->add(o->iid);
        if (slot >= 0) owner.getObjInt(slot)->setInt(o->iid);
        return o;
    }
};

}  // namespace stirpola::testing
