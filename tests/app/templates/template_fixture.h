// tests/app/templates/template_fixture.h - a small store of global evidence records and helpers for the
// transcription template tests.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/model/PL_record_store.h"
#include "app/model/record_slots.h"
#include "app/templates/template_support.h"
#include "tests/app/forms/form_fixture.h"
#include "tests/harness/widget_harness.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/EN_date_field.h"

namespace templatetest {

using namespace stirpola;
using formtest::chars;
using formtest::dump;
using formtest::u8;
using vexomir::CharArray;
using vexomir::make;
using vexomir::Ref;
using vexomir::String;
using Entries = std::vector<std::string>;

/// A store with global evidence records made straight into it (no events, left unchanged).
struct Evidence {
    Ref<PL> pl = make<PL>();
    /// A global evidence record whose template list holds `entries` (no list when null).
    Ref<PA> record(const Entries* entries = nullptr) {
        Ref<PA> v = pl->createFastMode(nullptr, PC::GLOBALEVIDENCE);
        if (entries) {
            Ref<vexomir::BP> l = make<vexomir::BP>();
            for (const std::string& e : *entries) l->add(String(e.c_str()));
            v->setObj(rec::globalevidence::slot::TRANSCRIPTION, l);
        }
        pl->setChanged(false);
        return v;
    }
};

/// The template list of a record as texts (empty when it has none).
inline Entries entries(const PA& r) {
    Entries out;
    Ref<vexomir::BP> l = r.peekLines(rec::globalevidence::slot::TRANSCRIPTION);
    if (l)
        for (int i = 0; i < l->size(); ++i) out.push_back(u8(l->get(i)));
    return out;
}

/// An ASCII text as typed characters.
inline std::u16string u16(const std::string& s) {
    return std::u16string(s.begin(), s.end());
}

/// Replaces a text field's text as typing would.
inline void typeInto(harness::WidgetHarness& h, vexomir::CG* cg, const std::u16string& s) {
    h.focus(cg);
    cg->selectAll();
    cg->deleteSelection();
    h.type(s);
}

}  // namespace templatetest
