// tests/app/navigator/navigator_fixture.h - a small family in a store made in the test.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/model/PL_record_store.h"
#include "app/model/record_slots.h"
#include "app/navigator/navigator_page.h"
#include "app/services/frame_services.h"

namespace navtest {

using namespace stirpola;
using vexomir::make;
using vexomir::Ref;
using vexomir::String;

inline std::string u8(const String& s) { return s.toUtf8(); }
inline std::string u8(const vexomir::CharArray& c) { return String::fromChars(c).toUtf8(); }

/// The tabs whose page NavigatorPages makes.
inline constexpr NavTab kPageTabs[] = {NavTab::Persons,  NavTab::Couples, NavTab::Events,
                                       NavTab::Addresses, NavTab::Evidence, NavTab::Groups,
                                       NavTab::Notes,    NavTab::Reports, NavTab::Tasks};

/// While it lives, the navigators built make each tab's page with the maker `of` gives for it
/// (by default none: the placeholder), whatever makers were set before it (by an earlier test,
/// or a main frame one built); those are set again at its end.
class PageMakers {
public:
    explicit PageMakers(const std::function<NavigatorPages::Maker(NavTab)>& of = nullptr) {
        for (NavTab t : kPageTabs) kept_.push_back(NavigatorPages::setMaker(t, of ? of(t) : nullptr));
    }
    ~PageMakers() {
        for (size_t i = 0; i < kept_.size(); ++i) NavigatorPages::setMaker(kPageTabs[i], std::move(kept_[i]));
    }
    PageMakers(const PageMakers&) = delete;
    PageMakers& operator=(const PageMakers&) = delete;

private:
    std::vector<NavigatorPages::Maker> kept_;
};

/// A record listener that logs the events it receives as "type id1 id2".
struct Spy : public vexomir::Object, public PK {
    std::vector<std::string> log;
    void add(const char* k, const PJ& e) {
        log.push_back(std::string(k) + " " + std::to_string(e.getId1()) + " " + std::to_string(e.getId2()));
    }
    void personAdded(const PJ& e) override { add("ADDED", e); }
    void personChanged(const PJ& e) override { add("CHANGED", e); }
    void personDeleted(const PJ& e) override { add("DELETED", e); }
    void personLinked(const PJ& e) override { add("LINKED", e); }
    void personUnLinked(const PJ& e) override { add("UNLINKED", e); }
    void personMarked(const PJ& e) override { add("MARKED", e); }
};

/// Builds persons, couples and children straight into a store, without events.
struct Family {
    Ref<PL> pl = make<PL>();

    Ref<PA> name(char16_t type, int slot, PA& p, const char* text) {
        Ref<PA> r = pl->createFastMode(nullptr, type);
        r->user->set(rec::name::user::NAME, String(text));
        r->type3 = 1;
        r->type5 = 1;
        r->editRefby().add(p.iid);
        p.getObjIds(slot)->add(r->iid);
        return r;
    }
    Ref<PA> event(PA& p, int slot, const char* date, int qualifier = 0) {
        Ref<PA> e = pl->createFastMode(nullptr, u'O');
        e->editSdp().date1 = String(date).toCharArray();
        e->editSdp().date1type = static_cast<int8_t>(qualifier);
        p.getObjInt(slot)->setInt(e->iid);
        p.getObjIds(rec::person::slot::PRIVATE_EVENTS)->add(e->iid);
        e->fwdiid = 0;
        return e;
    }
    Ref<PA> person(const char* surname, const char* forename, int sex, const char* born = nullptr,
                   const char* died = nullptr) {
        Ref<PA> p = pl->createFastMode(nullptr, u'D');
        p->type2 = static_cast<int8_t>(sex);
        if (surname) name(u'H', rec::person::slot::SURNAMES, *p, surname);
        if (forename) name(u'G', rec::person::slot::FORENAMES, *p, forename);
        if (born) event(*p, rec::person::slot::BIRTH_EVENT, born);
        if (died) event(*p, rec::person::slot::DEATH_EVENT, died);
        return p;
    }
    Ref<PA> couple(PA* m, PA* w, int type = 1) {
        Ref<PA> c = pl->createFastMode(nullptr, u'E');
        c->type2 = static_cast<int8_t>(type);
        if (m) {
            c->getObjInt(rec::couple::slot::MALE_PARTNER)->setInt(m->iid);
            m->getObjIds(rec::person::slot::COUPLES)->add(c->iid);
        }
        if (w) {
            c->getObjInt(rec::couple::slot::FEMALE_PARTNER)->setInt(w->iid);
            w->getObjIds(rec::person::slot::COUPLES)->add(c->iid);
        }
        return c;
    }
    Ref<PA> child(PA& c, PA& k) {
        Ref<PA> f = pl->createFastMode(nullptr, u'F');
        f->fwdiid = c.iid;
        f->editRefby().add(k.iid);
        c.getObjIds(rec::couple::slot::CHILDREN)->add(f->iid);
        k.getObjIds(rec::person::slot::PARENTAGES)->add(f->iid);
        return f;
    }
    std::vector<int> ids(char16_t t) const {
        vexomir::IntArray a = pl->indexKeysToSortedIntArray(t);
        return std::vector<int>(a.begin(), a.end());
    }
};

}  // namespace navtest
