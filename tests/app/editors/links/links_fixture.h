// tests/app/editors/links/links_fixture.h - a card deck for the link panels (a home card holding the panel,
// the dialogs and editors it opens beside it), scripted boxes and run-log capture.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/editors/editor_kinds.h"
#include "app/editors/editor_support.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_services.h"
#include "tests/app/editors/editor_fixture.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/LC_card_layout.h"
#include "toolkit/core/LE_column_layout.h"

namespace linkstest {

using namespace editortest;
using namespace vexomir;

/// The small family store of EditorTest, and a deck whose card layout the panels open their
/// cards in: the panel sits on the card "home". Every cross-reference switch starts off.
class LinksTest : public EditorTest {
protected:
    void SetUp() override {
        // Editor kinds that an earlier test registered (a main frame it built) are not this one's.
        EditorKinds::clear();
        EditorTest::SetUp();
        FrameOptions& o = FrameSettings::options();
        o.xrefr4 = o.xrefr5 = o.xrefr6 = o.xrefr8 = o.xrefp5 = false;
        deck = make<CA>();
        lc = make<LC>(deck.get());
        deck->setLayoutManager(lc);
        home = make<CA>(make<LE>(0));
        deck->add(home, Constraint("home"));
        h.place(deck, 0, 0, 1000, 640);
        lc->show(String("home"));
        spy = make<Spy>();
        pl->addPersonReceiver(spy.get());
    }
    void TearDown() override {
        EditorKinds::clear();
        RunLog::setSink({});
    }
    /// Puts the panel on the home card and gives it the store.
    template <class P>
    Ref<P> host(const Ref<P>& panel) {
        home->add(panel, Constraint("G"));
        h.place(deck, 0, 0, 1000, 640);
        panel->setFile(pl.get());
        h.idle();
        return panel;
    }
    /// A record of the type with its title line, made without events.
    Ref<PA> rec(char16_t type, const char* title = nullptr) {
        RecordEdits edits(*pl, nullptr);
        Ref<PA> r = edits.create(type);
        if (title && r->user && r->user->size() > rec::MAIN_TEXT) r->user->set(rec::MAIN_TEXT, String(title));
        return r;
    }
    /// The card the deck shows now, by its code ("home", "R4", ...).
    std::string shown() const {
        std::string n = lc->getCurrentName().toUtf8();
        return n == "home" ? n : n.substr(4);
    }
    /// What the run log gets while `f` runs.
    std::string logOf(const std::function<void()>& f) {
        std::string out;
        RunLog::setSink([&out](const std::string& l) { out += l + "\n"; });
        testing::internal::CaptureStdout();
        f();
        out += testing::internal::GetCapturedStdout();
        RunLog::setSink({});
        return out;
    }
    void clear() { spy->log.clear(); }
    /// An id as list lines write it (leading zeros to the id width).
    static std::string pad(int id) {
        vexomir::BJ b(16);
        EditorLines::id(b, id);
        return u8(b.getString());
    }
    std::string events() const {
        std::string s;
        for (const std::string& l : spy->log) s += (s.empty() ? "" : "; ") + l;
        return s;
    }

    Ref<CA> deck, home;
    Ref<LC> lc;
};

}  // namespace linkstest

namespace linkstest {

/// The least editor of a kind, for the panels that open another kind's editor.
class StubEditor : public stirpola::RecordEditor {
public:
    StubEditor(char16_t kind, vexomir::LC* lc, bool viewonly)
        : RecordEditor(kind, lc, viewonly, vexomir::String("Panel stub"), vexomir::String("STUB 999999")) {}
    const char* className() const override { return "StubEditor"; }
    int loads = 0;

protected:
    void loadFields(stirpola::PA*) override { ++loads; }
    void saveFields(stirpola::PA&) override {}
    void setFieldsEditable(bool) override {}
};

inline void registerStub(char16_t kind) {
    stirpola::EditorKinds::set(kind, [kind](vexomir::LC* lc, bool viewonly) -> vexomir::Ref<stirpola::RecordEditor> {
        return vexomir::make<StubEditor>(kind, lc, viewonly);
    });
}

}  // namespace linkstest
