// tests/app/forms/form_fixture.h - a small hand-made store, a record differ and a form in a headless window.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "app/forms/PI_record_detail_form.h"
#include "app/model/PL_record_store.h"
#include "app/model/record_slots.h"
#include "app/services/frame_services.h"
#include "tests/harness/widget_harness.h"
#include "toolkit/composites/EA_combo_box.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CM_display_field.h"
#include "toolkit/text/EI_time_field.h"
#include "toolkit/text/EN_date_field.h"
#include "toolkit/text/ES_position_field.h"

namespace formtest {

using namespace stirpola;
using vexomir::CharArray;
using vexomir::make;
using vexomir::Ref;
using vexomir::String;

// A null string becomes "<null>" and an empty one stays empty, so the two can be told apart in
// dumps and in the cell texts compared by tests.
inline std::string u8(const String& s) {
    return s.isNull() ? std::string("<null>") : s.toUtf8();
}
// Same null rule for character arrays such as dates and narratives. The null test comes before the
// conversion, so fromChars is called here with non-null arrays.
inline std::string u8(const CharArray& c) {
    return c.isNull() ? std::string("<null>") : String::fromChars(c).toUtf8();
}
inline CharArray chars(const char* s) {
    return String(s).toCharArray();
}

/// Every value of a record that a form could read or write, as one text: codes, ids, every user
/// line, every slot with its kind, both dates and which lists are held. Two dumps differ exactly
/// when the record was changed (or a part of it made).
inline std::string dump(const PA& r) {
    // The header line holds the fixed fields. The one-byte codes are promoted to int by to_string,
    // so a code of 1 prints as "1" and not as a control character.
    std::string s = "type " + u8(String::valueOf(r.type)) + " id " + std::to_string(r.iid) + " fwd " +
                    std::to_string(r.fwdiid) + " img " + std::to_string(r.imageid) + " codes " +
                    std::to_string(r.type2) + "," + std::to_string(r.type3) + "," + std::to_string(r.type4) +
                    "," + std::to_string(r.type5) + "," + std::to_string(r.confi) + "," +
                    std::to_string(r.gconfi) + "\n";
    // A record without user lines adds nothing here. Each line carries its index and stands in
    // brackets, so an empty line, a null one and trailing spaces all show in a comparison.
    if (r.user)
        for (int i = 0; i < r.user->size(); ++i)
            s += "user " + std::to_string(i) + " [" + u8(r.user->get(i)) + "]\n";
    // Slots are printed with their index because empty ones are skipped: a value that moves from
    // slot 2 to slot 3 changes the text even when the value is the same.
    for (int k = 0; k < r.slotCount(); ++k) {
        Slot v = r.objects[k];
        if (std::holds_alternative<std::monostate>(v)) continue;
        s += "slot " + std::to_string(k) + " ";
        if (auto* q = std::get_if<Ref<QA>>(&v))
            s += "QA " + std::to_string((*q)->getInt());
        else if (auto* i = std::get_if<int>(&v))
            s += "int " + std::to_string(*i);
        else if (auto* b = std::get_if<Ref<vexomir::BB>>(&v)) {
            // The kind is written before the elements, so a list that is held but empty still
            // leaves "ids" in the dump and differs from an unset slot.
            s += "ids";
            for (int j = 0; j < (*b)->size(); ++j) s += " " + std::to_string((*b)->get(j));
        } else if (auto* l = std::get_if<Ref<vexomir::BP>>(&v)) {
            s += "lines";
            for (int j = 0; j < (*l)->size(); ++j) s += " [" + u8((*l)->get(j)) + "]";
        } else if (auto* c = std::get_if<CharArray>(&v))
            s += "text " + u8(*c);
        else
            s += "strings";
        s += "\n";
    }
    // Prints a date pair when the record holds one. A pair that was made but left blank still gets
    // its line, which is how a form that creates a date part by merely reading it is caught.
    auto date = [&](const char* name, bool held, const RB& d) {
        if (!held) return;
        s += std::string(name) + " " + std::to_string(d.date1type) + "/" + u8(d.date1) + "/" +
             u8(d.narrative1) + "/" + std::to_string(d.date2type) + "/" + u8(d.date2) + "/" +
             u8(d.narrative2) + "\n";
    };
    date("sdp", r.sdp.held(), *r.sdp);
    date("edp", r.edp.held(), *r.edp);
    // The same rule as for the dates: a held but empty reference list prints a bare "refby", while
    // a list not held prints nothing.
    if (r.refby.held()) {
        s += "refby";
        for (int j = 0; j < r.refby->size(); ++j) s += " " + std::to_string(r.refby->get(j));
        s += "\n";
    }
    return s;
}

/// Every record of a store dumped in id order.
inline std::string dumpStore(const PL& pl) {
    std::string s;
    // Goes type by type in the order of these letters, with ids sorted inside each type. A record
    // whose type letter is not in the string does not appear in the dump, so a new type has to be
    // added here.
    for (char16_t t : std::u16string(u"DEFGHIJKLMNOPQSTUVXa")) {
        vexomir::IntArray ids = pl.indexKeysToSortedIntArray(t);
        for (int id : ids) s += dump(*pl.get(id));
    }
    return s;
}

/// Builds records straight into a store, without events; the store is left unchanged.
struct Family {
    Ref<PL> pl = make<PL>();

    // Creates a name record and links it both ways: the new record lists p in its refby, and p's
    // id list in the given slot gets the new id. The type2 and groups values are narrowed to one
    // byte, so they must fit in -128 to 127.
    Ref<PA> name(char16_t type, int slot, PA& p, const char* text, int type2 = 0, int groups = 1) {
        Ref<PA> r = pl->createFastMode(nullptr, type);
        r->user->set(rec::name::user::NAME, String(text));
        r->type2 = static_cast<int8_t>(type2);
        r->type3 = rec::code::nameuse::YES;
        r->type5 = static_cast<int8_t>(groups);
        r->editRefby().add(p.iid);
        p.getObjIds(slot)->add(r->iid);
        return r;
    }
    // Links in both directions as name() does, but leaves type2 and type5 as createFastMode set
    // them.
    Ref<PA> attribute(char16_t type, int slot, PA& p, const char* text) {
        Ref<PA> r = pl->createFastMode(nullptr, type);
        r->user->set(rec::attribute::user::TEXT, String(text));
        r->type3 = rec::code::nameuse::YES;
        r->editRefby().add(p.iid);
        p.getObjIds(slot)->add(r->iid);
        return r;
    }
    Ref<PA> globalEvent(const char* date) {
        Ref<PA> g = pl->createFastMode(nullptr, u'T');
        // editSdp is called just when there is a date, so a null date leaves the new record's date
        // part untouched.
        if (date) g->editSdp().date1 = chars(date);
        return g;
    }
    // Creates an event that names its owner in refby. With a global event given, fwdiid points to
    // it, so the date of the occasion can sit there while this record has its own date or none.
    Ref<PA> event(PA& owner, int slot, const char* date, PA* global = nullptr) {
        Ref<PA> e = pl->createFastMode(nullptr, u'O');
        if (date) e->editSdp().date1 = chars(date);
        if (global) e->fwdiid = global->iid;
        e->editRefby().add(owner.iid);
        // An event slot holds a single id, so a second event for the same slot replaces the first
        // id. A negative slot leaves the owner unchanged, and the caller makes the link from the
        // owner.
        if (slot >= 0) owner.setObjInt(slot, e->iid);
        return e;
    }
    Ref<PA> person(const char* surname, const char* forename, int sex = 0) {
        Ref<PA> p = pl->createFastMode(nullptr, u'D');
        p->type2 = static_cast<int8_t>(sex);
        // A null surname or forename adds no name record, which gives tests a person with one name
        // or none.
        if (surname) name(u'H', rec::person::slot::SURNAMES, *p, surname);
        if (forename) name(u'G', rec::person::slot::FORENAMES, *p, forename);
        return p;
    }
    // Either partner may be null, which leaves that slot unset. The ids are written into the
    // couple alone; the partners' records are not touched.
    Ref<PA> couple(PA* m, PA* w, int type = 1) {
        Ref<PA> c = pl->createFastMode(nullptr, u'E');
        c->type2 = static_cast<int8_t>(type);
        if (m) c->setObjInt(rec::couple::slot::MALE_PARTNER, m->iid);
        if (w) c->setObjInt(rec::couple::slot::FEMALE_PARTNER, w->iid);
        return c;
    }
    Ref<PA> address(const char* description, std::initializer_list<const char*> lines) {
        Ref<PA> a = pl->createFastMode(nullptr, u'S');
        a->user->set(rec::globaladdress::user::DESCRIPTION, String(description));
        Ref<vexomir::BP> l = a->getObjLines(rec::globaladdress::slot::ADDRESS_LINES);
        for (const char* t : lines) l->add(String(t));
        return a;
    }
};

/// A form of one layout in a shown headless window, inside a host panel as an editor holds it.
struct FormWindow {
    // With no receiver given, the form signals to the recorder, so the recorder must exist before
    // the form is made. The layout number is cast to PI::Layout without a range check.
    explicit FormWindow(int layout, vexomir::IR* receiver = nullptr, int width = 900, int height = 560,
                        bool border = false, const char* title = "")
        : h(width, height) {
        recorder = make<harness::SignalRecorder>();
        form = make<PI>(PI::Layout(layout), border, String(title), receiver ? receiver : recorder.get());
        h.place(form, 0, 0, width, height);
    }
    // Declared first, so the window is built before the form is placed in it and is destroyed
    // after the two members below.
    harness::WidgetHarness h;
    Ref<harness::SignalRecorder> recorder;
    Ref<PI> form;

    std::string text(PI::Field f) const {
        if (auto* cg = form->entry(f)) return u8(cg->getText());
        if (auto* cm = form->display(f)) return u8(cm->getText());
        if (auto* ea = form->combo(f)) return u8(ea->getTextField()->getText());
        if (auto* en = form->date(f)) return u8(en->getText());
        if (auto* ei = form->timeField(f)) return u8(ei->getText());
        if (auto* es = form->position(f)) return u8(es->getText());
        return "<none>";
    }
    /// Replaces an entry field's text as typing would (select all, type).
    void typeInto(PI::Field f, const std::u16string& s) {
        // The field must be an entry field of this layout, since the pointer is used unchecked.
        // Focus comes first because the harness types into the window, not into a named widget.
        vexomir::CG* cg = form->entry(f);
        h.focus(cg);
        cg->selectAll();
        cg->deleteSelection();
        h.type(s);
    }
    // Replaces the size given by the constructor with the preferred one. Call it after a change of
    // theme or record, because the preferred size is read at the time of the call.
    void layOut() {
        form->setBounds(0, 0, form->getPreferredSize().width, form->getPreferredSize().height);
        form->validate();
        h.idle();
    }
};

/// The texts of several cells joined by "|".
inline std::string cells(FormWindow& w, std::initializer_list<PI::Field> fields) {
    std::string s;
    bool first = true;
    for (PI::Field f : fields) {
        // The separator goes before each text but the first, so empty cells keep their place:
        // "Ann", "" and "Grey" give "Ann||Grey".
        s += (first ? "" : "|") + w.text(f);
        first = false;
    }
    return s;
}

}  // namespace formtest
