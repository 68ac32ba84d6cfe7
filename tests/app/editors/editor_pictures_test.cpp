// tests/app/editors/editor_pictures_test.cpp - reference pictures of the notes card, the task form and
// the private group form, each showing a record of the small family store.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/editors/PN_groups_tab.h"
#include "app/navigator/RO_title_bar.h"
#include "app/services/frame_metrics.h"
#include "tests/app/editors/editor_fixture.h"
#include "tests/harness/text_fit.h"
#include "toolkit/core/AH_theme.h"

using namespace editortest;
using namespace vexomir;

namespace {

class EditorPictures : public EditorTest {
protected:
    /// The notes card of person 1 and the task form of person 2, each opened on its first line;
    /// `see` looks at each.
    template <class See>
    void notesCardAndTaskForm(See see) {
        {
            auto rm = show(make<RM>(false), p1.get());
            open(rm->list(), rm->viewButton());
            see(rm.get(), "notes-card");
        }
        {
            auto r7 = show(make<R7>(false), p2.get());
            open(r7->list(), r7->viewButton());
            see(r7.get(), "task-form");
        }
    }
    /// Person 1 in the global group "Choir" (a private group with a note), and the Groups tab
    /// showing person 1.
    Ref<PN> groupsTabWithChoir() {
        RecordEdits edits(*pl, nullptr, RecordEdits::Mode::Fast);
        Ref<PA> g = edits.create(u'U');
        g->user->set(rec::globalgroup::user::NAME, String("Choir"));
        Ref<PA> p = edits.create(u'P');
        edits.link(*p1, RecordEdits::Place::ids(rec::person::slot::PRIVATE_GROUPS), *p);
        edits.link(*p, RecordEdits::Place::forward(), *g);
        p->editNotes().add(String("Sang in the town choir."));
        auto pn = make<PN>(false);
        h.place(pn, 0, 0, 1000, 640);
        pn->setFile(pl.get());
        pn->setCurrentPerson(p1.get());
        return pn;
    }
    void open(PB* list, CP* view) {
        list->setSelectedIndex(0);
        view->doClick();
        h.idle();
    }
    void check(AA* c, const char* name) {
        h.idle();
        EXPECT_TRUE(harness::matchesPicture(h.snapshot(c), std::string("app/editors/") + name + ".png")) << name;
    }
};

TEST_F(EditorPictures, NotesCardTaskFormAndGroupForm) {
    notesCardAndTaskForm([&](AA* c, const char* name) { check(c, name); });
    auto pn = groupsTabWithChoir();
    check(pn.get(), "groups-list");
    open(pn->upperList(), pn->viewButton());
    check(pn.get(), "group-form");
}

// The same windows show their captions whole, with the theme's font step in force when they
// are made: the default and the largest.
// A list title bar at its least width, at the default and the largest step: the count stands a
// gap apart from the title.
TEST_F(EditorPictures, ListTitleBarKeepsAGapBeforeTheCount) {
    for (int step : {0, AH::getAvailableFontSizes().length() - 1}) {
        Ref<AH> theme = AH::createNewInstance();
        theme->setFonts(step);
        h.rootPane()->setIH(theme);
        auto ro = make<RO>(String("Person)"));
        ro->setCount(1);
        h.place(ro, 0, 0, 10, 10);
        h.retheme();
        ro->setBounds(0, 0, ro->getPreferredSize().width, ro->getPreferredSize().height);
        ro->invalidate();
        auto texts = harness::drawnTexts(ro.get());
        auto find = [&](const std::string& t) {
            auto i = std::find_if(texts.begin(), texts.end(), [&](const harness::DrawnText& d) { return d.text == t; });
            return i == texts.end() ? harness::DrawnText{} : *i;
        };
        harness::DrawnText title = find("Person)"), count = find("1");
        ASSERT_FALSE(title.text.empty() || count.text.empty()) << step;
        EXPECT_GE(count.left - title.right, FrameMetrics::GAP20) << "step " << step;
        h.content()->remove(ro.get());
    }
}

class EditorTextFit : public EditorPictures, public ::testing::WithParamInterface<int> {
protected:
    void look(AA* c, const std::string& what) {
        h.idle();
        auto cuts = harness::textCuts(c);
        EXPECT_TRUE(cuts.empty()) << what << ":\n" << harness::describe(cuts);
    }
};

TEST_P(EditorTextFit, NotesCardTaskFormGroupsTabAndGroupForm) {
    Ref<AH> theme = AH::createNewInstance();
    theme->setFonts(GetParam());
    h.rootPane()->setIH(theme);
    h.retheme();
    notesCardAndTaskForm([&](AA* c, const char* name) { look(c, name); });
    auto pn = groupsTabWithChoir();
    const bool largest = GetParam() == AH::getAvailableFontSizes().length() - 1;
    look(pn.get(), "groups tab");
    // At the largest step: the list title bars over the lists, and the group's form.
    if (largest) {
        EXPECT_TRUE(harness::matchesPicture(harness::part(h.snapshot(pn.get()), 0, 50, 1000, 70),
                                            "app/editors/groups-list-16pt.png"));
    }
    open(pn->upperList(), pn->viewButton());
    look(pn.get(), "group form");
    if (largest) {
        EXPECT_TRUE(harness::matchesPicture(harness::part(h.snapshot(pn.get()), 0, 55, 420, 240),
                                            "app/editors/group-form-16pt.png"));
    }
}

INSTANTIATE_TEST_SUITE_P(DefaultAndLargestStep, EditorTextFit,
                         ::testing::Values(0, AH::getAvailableFontSizes().length() - 1));

}  // namespace
