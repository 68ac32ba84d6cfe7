// tests/app/gedcom/gedcom_writer_support.h - a small record store builder and output capture for the GEDCOM writer tests.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/gedcom/RX_gedcom_writer.h"
#include "app/model/PL_record_store.h"
#include "platform/io/text_writer.h"

namespace stirpola::testing_support {

/// Collects everything written to it.
class StringWriter : public vexomir::Writer {
public:
    std::u16string text;
    void writeRaw(const char16_t* src, int len) override { text.append(src, static_cast<size_t>(len)); }
};

/// A store built record by record, the writer bound to it, and the output split into lines.
class GedcomWriterFixture : public ::testing::Test {
protected:
    vexomir::Ref<PL> pl = vexomir::make<PL>(101);
    RX rx;
    StringWriter out;
    GedcomExportFile file;

    vexomir::Ref<PA> add(char16_t type, int id) {
        auto r = vexomir::make<PA>(type);
        r->setId(id);
        pl->put2(nullptr, r);
        return r;
    }
    static void text(PA& r, int k, const char* s) {
        while (r.user->size() <= k) r.user->add(PA::zerochar());
        r.user->set(k, vexomir::String(s));
    }
    static void note(PA& r, std::initializer_list<const char*> lines) {
        for (const char* l : lines) r.editNotes().add(vexomir::String(l));
    }
    static void link(PA& r, int slot, int id) { r.getObjIds(slot)->add(id); }
    static void hold(PA& r, int slot, int id) { r.getObjInt(slot)->setInt(id); }
    static void lines(PA& r, int slot, std::initializer_list<const char*> ls) {
        for (const char* l : ls) r.getObjLines(slot)->add(vexomir::String(l));
    }

    /// A person with a forename and a surname record.
    vexomir::Ref<PA> person(int id, const char* forename, const char* surname) {
        auto p = add(PC::PERSON, id);
        if (forename) {
            auto g = add(PC::FORENAME, id * 100 + 1);
            text(*g, 1, forename);
            g->type5 = rec::code::namegroupmask::DEFAULT;
            link(*p, 8, g->iid);
        }
        if (surname) {
            auto h = add(PC::SURNAME, id * 100 + 2);
            text(*h, 1, surname);
            h->type5 = rec::code::namegroupmask::DEFAULT;
            link(*p, 9, h->iid);
        }
        return p;
    }

    /// A forename record `id` with the text, added to the end of the person's forenames.
    vexomir::Ref<PA> forename(PA& p, int id, const char* t) {
        auto g = add(PC::FORENAME, id);
        text(*g, 1, t);
        g->type5 = rec::code::namegroupmask::DEFAULT;
        link(p, 8, id);
        return g;
    }

    /// A private event with its global event (holding `tag` in line 5) and an optional address.
    vexomir::Ref<PA> event(int id, const char* tag = "") {
        auto e = add(PC::PRIVATEEVENT, id);
        auto t = add(PC::GLOBALEVENT, id + 1);
        text(*t, 5, tag);
        e->fwdiid = t->iid;
        return e;
    }

    std::vector<std::string> exportLines() {
        out.text.clear();
        rx.setFiles(*pl, file, out);
        rx.writeGEDFile();
        return split(out.text);
    }

    static std::vector<std::string> split(const std::u16string& t) {
        std::vector<std::string> v;
        size_t s = 0;
        for (size_t i = 0; i < t.size(); ++i)
            if (t[i] == u'\n') {
                v.push_back(vexomir::String(t.substr(s, i - s)).toUtf8());
                s = i + 1;
            }
        if (s < t.size()) v.push_back(vexomir::String(t.substr(s)).toUtf8());
        return v;
    }

    /// The lines of the level-0 record whose first line is `head`, up to the next level-0 line.
    std::vector<std::string> record(const std::string& head) {
        std::vector<std::string> all = exportLines(), v;
        bool in = false;
        for (auto& l : all) {
            if (l.rfind("0 ", 0) == 0) in = l == head;
            if (in) v.push_back(l);
        }
        return v;
    }
};

}  // namespace stirpola::testing_support
