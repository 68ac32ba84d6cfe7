// tests/app/editors/list_sizing_test.cpp - the editors' lists show as many lines as they are sized
// for, at the default and the largest font step, and paint as a fresh paint does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "app/editors/PN_groups_tab.h"
#include "app/editors/couple/P2_couple_panel.h"
#include "app/editors/events/P3_global_event_editor.h"
#include "app/editors/events/P4_global_address_editor.h"
#include "app/editors/events/P7_addresses_tab.h"
#include "app/editors/events/PQ_events_tab.h"
#include "app/editors/person/P1_person_panel.h"
#include "app/editors/person/R3_parents_tab.h"
#include "app/editors/person/RT_medical_tab.h"
#include "app/editors/RM_notes_panel.h"
#include "app/editors/evidence/P8_global_evidence_editor.h"
#include "app/editors/links/R0_subrecord_panel.h"
#include "tests/app/editors/evidence/evidence_fixture.h"
#include "tests/harness/text_fit.h"
#include "toolkit/core/AH_theme.h"

using namespace evidencetest;

namespace {

// Measures how many lines the editors' lists show at the first and the last font step of the
// theme, and compares the window as shown with a full repaint. SetUp installs a theme with the
// step's fonts before a test makes its panel. The test then places the panel, gives it a file,
// opens the record whose list is wanted and lets the harness go idle. The list goes to expectSized
// or expectAtLeast, and the panel to look. Measuring has to wait until the card or tab is open and
// settled, as the height read is the one laid out on screen.
int largestStep() { return AH::getAvailableFontSizes().length() - 1; }

// The parameter is an index into the theme's available font sizes, 0 being the default step.
class ListSizing : public EvidenceTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // The base fixture comes first; its root pane then gets the new theme, and retheme applies
        // it before any panel exists.
        EvidenceTest::SetUp();
        Ref<AH> theme = AH::createNewInstance();
        theme->setFonts(GetParam());
        h.rootPane()->setIH(theme);
        h.retheme();
    }
    /// The list's viewport against its sizing: `lines` rows of its row height and the list's own
    /// top and bottom insets.
    void expectSized(CD* cd, AA* portal, int lines, const std::string& what) {
        // Without a row height the sum shrinks to the insets, and the failure text divides by it.
        // The assertion leaves only this helper, not the test that called it.
        ASSERT_GT(cd->getRowHeight(), 0) << what;
        Insets in = cd->getInsets();
        EXPECT_EQ(portal->getHeight(), lines * cd->getRowHeight() + in.top + in.bottom)
            << what << " at step " << GetParam() << ": shows "
            << double(portal->getHeight() - in.top - in.bottom) / cd->getRowHeight() << " lines";
    }
    void expectSized(PB* list, int lines, const std::string& what) {
        expectSized(list->getCD(), list->getPortal(), lines, what);
    }
    // A notes editor has no portal of its own to ask for; the viewport is the parent of its text
    // area.
    void expectSized(ED* ed, int lines, const std::string& what) {
        CI* ci = ed->getCI();
        ASSERT_GT(ci->getRowHeight(), 0) << what;
        Insets in = ci->getInsets();
        AA* portal = ci->getParent();
        EXPECT_EQ(portal->getHeight(), lines * ci->getRowHeight() + in.top + in.bottom)
            << what << " at step " << GetParam() << ": shows "
            << double(portal->getHeight() - in.top - in.bottom) / ci->getRowHeight() << " lines";
    }
    /// A list that takes the free height shows at least the lines it is sized for.
    void expectAtLeast(PB* list, int lines, const std::string& what) {
        CD* cd = list->getCD();
        Insets in = cd->getInsets();
        EXPECT_GE(list->getPortal()->getHeight(), lines * cd->getRowHeight() + in.top + in.bottom)
            << what << " at step " << GetParam();
    }
    /// A whole-file tab in the window with its first global record open in its editor.
    template <class Tab>
    Ref<Tab> firstGlobalOf() {
        auto t = make<Tab>(false);
        h.place(t, 0, 0, 1000, 640);
        t->setFile(pl.get());
        h.idle();
        t->leftList()->setSelectedIndex(0);
        t->viewButton()->doClick();
        h.idle();
        return t;
    }
    /// The window as it shows is what a repaint of everything paints; nothing cut; the picture
    /// written for viewing.
    void look(AA* c, const std::string& name) {
        h.idle();
        std::string full = name + "-step" + std::to_string(GetParam());
        // The snapshot is taken before the repaint. Anything left stale on screen by the steps
        // before then differs from the second snapshot, whereas two pictures taken after the
        // repaint would agree.
        Ref<RasterImage> shown = h.snapshot(c);
        harness::writeForViewing(shown, "list-sizing-" + full + ".png");
        c->repaintDirect();
        EXPECT_TRUE(harness::samePixels(shown, h.snapshot(c), full));
        auto cuts = harness::textCuts(c);
        EXPECT_TRUE(cuts.empty()) << full << ":\n" << harness::describe(cuts);
    }
};

// The notes record editor's "This is referenced by": 8 lines.
TEST_P(ListSizing, NotesReferencedBy) {
    auto rm = make<RM>(false);
    h.place(rm, 0, 0, 1000, 640);
    rm->setFile(pl.get());
    rm->setCurrentPerson(p1.get());
    h.idle();
    rm->list()->setSelectedIndex(0);
    h.idle();
    rm->viewButton()->doClick();
    h.idle();
    // Card "2" must be in front before its list is measured; if the click did not open the record,
    // the test stops here.
    ASSERT_EQ(rm->cards()->getCurrentName().toUtf8(), "2");
    expectSized(rm->card()->referencedBy(), 8, "This is referenced by");
    look(rm.get(), "notes-card");
}

// The global group form's sub-group list: 4 lines.
TEST_P(ListSizing, GroupSubList) {
    RecordEdits e(*pl, nullptr, RecordEdits::Mode::Fast);
    Ref<PA> g = e.create(u'U');
    g->user->set(rec::globalgroup::user::NAME, String("Choir"));
    auto pn = make<PN>(false);
    h.place(pn, 0, 0, 1000, 640);
    pn->setFile(pl.get());
    h.idle();
    pn->upperList()->setSelectedIndex(0);
    h.idle();
    pn->viewButton()->doClick();
    h.idle();
    ASSERT_EQ(pn->cards()->getCurrentName().toUtf8(), "2");
    R0* r0 = pn->globalForm()->subGroups();
    expectSized(r0->getCD(), r0->list()->getPortal(), 4, "Group Sub-list");
    look(pn.get(), "group-form");
}

// The global evidence editor's "Allocated Files": 4 lines.
TEST_P(ListSizing, EvidenceAllocatedFiles) {
    auto p9 = tab();
    p9->evidenceList()->setSelectedIndex(0);
    p9->button(P9::SEL1)->doClick();
    P8* p8 = p9->globalEditor();
    // The list is on the third page, which has to be brought up and settled before its viewport
    // height means anything.
    p8->tabs()->setSelectedIndex(2);
    p8->tabs()->repaintBorder();
    h.idle();
    expectSized(p8->files(), 4, "Allocated Files");
    look(p9.get(), "evidence-files");
}

// The other editors' lists with a sizing of their own.
TEST_P(ListSizing, OtherEditorLists) {
    // One global event and one global address, for the two firstGlobalOf calls below to open.
    RecordEdits e(*pl, nullptr, RecordEdits::Mode::Fast);
    Ref<PA> t = e.create(u'T');
    t->user->set(rec::globalevent::user::EVENT_NAME, String("Coronation"));
    Ref<PA> s = e.create(u'S');
    s->getObjLines(rec::globaladdress::slot::ADDRESS_LINES)->add(String("12 High Street"));
    {
        auto pq = firstGlobalOf<PQ>();
        // static_cast checks nothing at run time, and the assertion after it catches only null; PQ
        // must go on handing out a P3 here, as P7 must a P4 below.
        auto* p3 = static_cast<P3*>(pq->globalEditor());
        ASSERT_TRUE(p3);
        expectSized(p3->usedBy(), 5, "the global event's used-by list");
        look(pq.get(), "global-event");
    }
    {
        auto p7 = firstGlobalOf<P7>();
        auto* p4 = static_cast<P4*>(p7->globalEditor());
        ASSERT_TRUE(p4);
        expectSized(p4->usedBy(), 3, "the global address's used-by list");
        expectSized(p4->linesEditor(), 5, "Address Lines");
        look(p7.get(), "global-address");
    }
    {
        auto p2 = make<P2>(false);
        h.place(p2, 0, 0, 1000, 640);
        p2->setFile(pl.get());
        p2->setCurrentPerson(c5.get());
        h.idle();
        CoupleCard* card = p2->card();
        ASSERT_TRUE(card);
        expectSized(card->children(), 5, "Children");
        expectSized(card->twins(), 2, "the twins list");
        look(p2.get(), "couple");
    }
    {
        // The person panel takes its place in the people list along with the person, so the list
        // is filled first and the index is looked up by the person's id.
        auto people = make<PB>(nullptr, false, true, 20);
        people->setPersonList(pl.get(), false);
        auto p1panel = make<P1>(false, nullptr);
        h.place(p1panel, 0, 0, 1000, 640);
        p1panel->setList(people.get());
        p1panel->setFile(pl.get());
        p1panel->setCurrentPersonAt(p1.get(), people->indexStartsWith(p1->iid));
        h.idle();
        using T = P1::TabId;
        p1panel->tabs()->setSelectedIndex(static_cast<int>(T::Medical));
        // The new page is painted and idle work done before the list is measured; the same is
        // repeated for the parents page.
        p1panel->tabs()->repaintDirect();
        h.idle();
        expectSized(p1panel->medical()->conditions(), 10, "List of Conditions");
        look(p1panel.get(), "medical");
        p1panel->tabs()->setSelectedIndex(static_cast<int>(T::Parents));
        p1panel->tabs()->repaintDirect();
        h.idle();
        // This list grows with the window, so its height depends on the 640 pixels given above and
        // only a lower bound can be checked.
        expectAtLeast(p1panel->parents()->list(), 10, "Parent Couples");
        look(p1panel.get(), "parents");
    }
}

// gtest evaluates these values while it registers the tests, before any SetUp, so largestStep must
// work without a fixture. With a single font size both runs would use step 0.
INSTANTIATE_TEST_SUITE_P(DefaultAndLargestStep, ListSizing, ::testing::Values(0, largestStep()));

}  // namespace
