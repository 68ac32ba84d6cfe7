// tests/app/editors/editor_fixture.h - a small family store, a record-event spy and the notes and task
// panels in a headless window.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/edit/record_edits.h"
#include "app/editors/R7_task_panel.h"
#include "app/editors/RM_notes_panel.h"
#include "app/model/PL_record_store.h"
#include "app/model/record_slots.h"
#include "tests/harness/scripted_boxes.h"
#include "tests/harness/widget_harness.h"

namespace editortest {

using namespace stirpola;
using vexomir::CharArray;
using vexomir::make;
using vexomir::Ref;
using vexomir::String;

inline std::string u8(const String& s) {
    return s.isNull() ? std::string("<null>") : s.toUtf8();
}
inline std::string u8(const CharArray& c) {
    return c.isNull() ? std::string("<null>") : String::fromChars(c).toUtf8();
}
inline std::string ids(const vexomir::BB& b) {
    std::string s;
    for (int i = 0; i < b.size(); i++) s += (i ? " " : "") + std::to_string(b.get(i));
    return s;
}

/// Every record event heard: "type source id1 id2", the source as "self" (the panel named) or
/// its class.
class Spy : public vexomir::Object, public PK {
public:
    const char* className() const override { return "Spy"; }
    std::vector<std::string> log;
    void note(const char* kind, const PJ& e) {
        vexomir::Object* s = e.getSource();
        log.push_back(std::string(kind) + " " + (s ? s->className() : "none") + " " + std::to_string(e.getId1()) +
                      (e.getId2() ? " " + std::to_string(e.getId2()) : std::string()));
    }
    void personAdded(const PJ& e) override { note("ADDED", e); }
    void personChanged(const PJ& e) override { note("CHANGED", e); }
    void personDeleted(const PJ& e) override { note("DELETED", e); }
    void personLinked(const PJ& e) override { note("LINKED", e); }
    void personUnLinked(const PJ& e) override { note("UNLINKED", e); }
};

/// A store of two persons (1 and 2), a notes record (3, "First notes") attached to person 1 and
/// a task (4, "Write letters") attached to person 2, with a spy listening last.
class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        pl = make<PL>();
        RecordEdits edits(*pl, nullptr);
        p1 = edits.create(u'D');
        p2 = edits.create(u'D');
        n3 = edits.create(u'C');
        n3->user->set(rec::notesrecord::user::TITLE, String("First notes"));
        n3->editNotes().add(String("line one"));
        edits.link(*p1, RecordEdits::Place::notes(), *n3);
        t4 = edits.create(u'B');
        t4->user->set(rec::task::user::DESCRIPTION, String("Write letters"));
        edits.link(*p2, RecordEdits::Place::tasks(), *t4);
        pl->setChanged(false);
    }
    /// Places the panel filling a window, attaches the store and the spy.
    template <class P>
    Ref<P> show(const Ref<P>& panel, PA* current) {
        h.place(panel, 0, 0, 1000, 640);
        panel->setFile(pl.get());
        panel->setCurrentPerson(current);
        spy = make<Spy>();
        pl->addPersonReceiver(spy.get());
        h.idle();
        return panel;
    }
    static std::string stamp(const PA& r) { return u8(r.user->get(rec::STAMP)); }
    void select(PB* list, int row) {
        list->setSelectedIndex(row);
        h.idle();
    }

    harness::WidgetHarness h{1000, 640};
    Ref<PL> pl;
    Ref<PA> p1, p2, n3, t4;
    Ref<Spy> spy;
};

}  // namespace editortest
