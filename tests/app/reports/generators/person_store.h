// tests/app/reports/generators/person_store.h - builds small linked stores for the report tests, with a fixed
// clock.
#pragma once
#include <string>
#include <vector>

#include "app/model/PL_record_store.h"
#include "app/model/record_slots.h"
#include "app/reports/generators/QC_person_reports.h"
#include "app/services/file_window_services.h"
#include "platform/sys/clock.h"
#include "platform/text/time_zone.h"

namespace stirpola::testing {

using vexomir::make;
using vexomir::Ref;
using vexomir::String;

/// The clock of the report headers: 2026-01-02 03:04:05 UTC; record ids six wide.
struct FixedClock {
    // The clock, the default time zone and the id width live outside this object, so code that
    // reads them while it exists sees these values. Width 6 gives ids such as [000042] in the
    // expected texts.
    FixedClock() {
        vexomir::Clock::setFixed(1767323045000LL);
        vexomir::TimeZone::setDefault(make<vexomir::SimpleTimeZone>(0, String("UTC")));
        FileSettings::idlen() = 6;
    }
    ~FixedClock() {
        vexomir::Clock::useSystemTime();
        vexomir::TimeZone::setDefault(nullptr);
    }
};

inline vexomir::CharArray text(const char* s) {
    return String(s).toCharArray();
}

/// A store with records made at chosen ids, linked the way the editors link them.
struct Store {
    // Members are built in the order declared and destroyed in reverse, so the clock is fixed
    // before the store exists and goes back to system time after the store member is gone.
    FixedClock clock;
    Ref<PL> pl = vexomir::make<PL>(101);

    Ref<PA> make(char16_t type, int id) { return pl->createFastMode(nullptr, type, id); }
    static void setUser(PA& r, int line, const char* s) { r.user->setNoCopy(line, text(s)); }

    /// A person with one forename and one surname record (ids id+100 and id+200).
    Ref<PA> person(int id, const char* forename, const char* surname, int sex) {
        auto p = make(PC::PERSON, id);
        p->type2 = static_cast<int8_t>(sex);
        if (*forename) nameRecord(*p, PC::FORENAME, id + 100, forename, rec::person::slot::FORENAMES);
        if (*surname) nameRecord(*p, PC::SURNAME, id + 200, surname, rec::person::slot::SURNAMES);
        return p;
    }
    Ref<PA> nameRecord(PA& p, char16_t type, int id, const char* value, int slot) {
        auto r = make(type, id);
        setUser(*r, rec::MAIN_TEXT, value);
        r->type5 = 1;
        r->type3 = static_cast<int8_t>(rec::code::nameuse::YES);
        // The link runs both ways: the name record lists the person as a referrer, and the
        // person's slot lists the name record. A report may walk either direction, so both sides
        // have to agree.
        r->editRefby().add(p.iid);
        p.getObjIds(slot)->add(r->iid);
        return r;
    }
    Ref<PA> couple(int id, int male, int female) {
        auto c = make(PC::COUPLE, id);
        c->getObjInt(rec::couple::slot::MALE_PARTNER)->setInt(male);
        c->getObjInt(rec::couple::slot::FEMALE_PARTNER)->setInt(female);
        // Partners must be made before the couple to get the link back. For couple(20, 3, 0) the
        // slots hold 3 and 0, and person 3 lists couple 20; no record has id 0, so that side is
        // skipped.
        for (int pid : {male, female})
            if (auto p = pl->get(pid)) p->getObjIds(rec::person::slot::COUPLES)->add(id);
        return c;
    }
    Ref<PA> child(int id, PA& c, PA& child, int male = rec::code::parentage::NATURAL,
                  int female = rec::code::parentage::NATURAL) {
        auto f = make(PC::PARENTAGE, id);
        // The parentage record stands between the two: it points forward to the couple, names the
        // child as its referrer, and is listed by both.
        f->fwdiid = c.iid;
        f->type4 = static_cast<int8_t>(male);
        f->type5 = static_cast<int8_t>(female);
        f->editRefby().add(child.iid);
        child.getObjIds(rec::person::slot::PARENTAGES)->add(id);
        c.getObjIds(rec::couple::slot::CHILDREN)->add(id);
        return f;
    }
    /// A global event at `id` with a date; a private event at `privateId` (0: none) of the person
    /// in the slot (-1: listed only).
    Ref<PA> event(int id, const char* date, int privateId = 0, PA* owner = nullptr, int slot = -1) {
        auto g = make(PC::GLOBALEVENT, id);
        g->editSdp().date1 = text(date);
        // Without a private id the caller gets the global event; with one it gets the private
        // event, and `owner` must then not be null.
        if (privateId == 0) return g;
        auto o = make(PC::PRIVATEEVENT, privateId);
        o->fwdiid = id;
        o->editRefby().add(owner->iid);
        owner->getObjIds(rec::person::slot::PRIVATE_EVENTS)->add(privateId);
        if (slot >= 0) owner->getObjInt(slot)->setInt(privateId);
        return o;
    }

    std::vector<std::string> run(ReportGenerator& qc, const char* code, PA* current) {
        qc.setFile(pl);
        const vexomir::BE& names = qc.getReportList();
        // The first name starting with `code` wins, so a full code such as "RPT584" is needed to
        // pick one report. The position in the list is the index that getReport takes.
        for (int i = 0; i < names.size(); i++)
            if (names.get(i).startsWith(String(code))) return lines(*qc.getReport(i, current, nullptr));
        return {"no such report"};
    }
    static std::vector<std::string> lines(const vexomir::BH& v) {
        std::vector<std::string> out;
        for (int i = 0; i < v.size(); i++) out.push_back(String::fromChars(v.get(i)).toUtf8());
        return out;
    }
};

}  // namespace stirpola::testing
