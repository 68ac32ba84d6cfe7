// tests/app/editors/events/private_event_new_global_address_test.cpp - a global event made with the
// private event editor's "1 Add" can be given its address at once: the "Global Address for this
// Event" panel beside it offers "3 Add" and "4 Link..." without leaving the editor, and shows it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/editors/events/PY_private_event_editor.h"
#include "app/editors/links/R2_global_address_panel.h"
#include "tests/app/editors/events/events_fixture.h"
#include "toolkit/core/AH_theme.h"

using namespace editortest;
using vexomir::AH;
using vexomir::RasterImage;

namespace {

class PrivateEventNewGlobal : public EventsTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        Ref<AH> theme = AH::createNewInstance();
        theme->setFonts(GetParam());
        h.rootPane()->setIH(theme);
        h.retheme();
        pq = tab<PQ>();
    }
    void TearDown() override { expectConsistent(); }
    PY& py() { return *static_cast<PY*>(pq->privateEditor()); }
    /// The editor as it stands is what a repaint of all of it paints.
    void paintedWhole(const std::string& what) {
        h.idle();
        std::string name = "private-event-" + what + "-step" + std::to_string(GetParam());
        Ref<RasterImage> shown = h.snapshot(&py());
        if (std::getenv("STIRPOLA_SWEEP_PICTURES")) harness::writeForViewing(shown, name + ".png");
        py().repaintDirect();
        EXPECT_TRUE(harness::samePixels(shown, h.snapshot(&py()), name));
    }
    Ref<PQ> pq;
};

TEST_P(PrivateEventNewGlobal, AddressPanelFollowsEachAddOfTheGlobalEvent) {
    pq->setCurrentPerson(p1.get());
    openRow(pq->rightList(), 0, pq->rightViewButton());  // the couple's event 11, unlinked
    ASSERT_TRUE(pq->privateEditor());
    R2* r2 = py().addressPanel();
    EXPECT_FALSE(r2->firstButton()->isEnabled()) << "no global event, no address to add";
    // Twice: Add, then Unlink, then Add again; the panel follows each time.
    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE(round);
        py().moreButton()->doClick();
        h.idle();
        int gid = o11->fwdiid;
        ASSERT_NE(gid, 0);
        EXPECT_EQ(r2->lastRecordId(), gid);
        EXPECT_EQ(r2->firstButton()->getText().toUtf8(), "3 Add");
        EXPECT_TRUE(r2->firstButton()->isEnabled()) << "\"3 Add\" stays disabled after \"1 Add\"";
        EXPECT_EQ(r2->secondButton()->getText().toUtf8(), "4 Link...");
        EXPECT_TRUE(r2->secondButton()->isEnabled());
        paintedWhole("added" + std::to_string(round));
        if (round == 0) {
            py().linkButton()->doClick();
            h.idle();
            EXPECT_FALSE(r2->firstButton()->isEnabled());
            paintedWhole("unlinked");
        }
    }
    // "3 Add" gives the new global event its address, shown in the panel at once.
    r2->firstButton()->doClick();
    h.idle();
    Ref<PA> g = pl->get(o11->fwdiid);
    ASSERT_TRUE(g);
    Ref<PA> s = pl->get(g->fwdiid);
    ASSERT_TRUE(s) << "no address was made";
    EXPECT_EQ(s->type, u'S');
    EXPECT_GE(s->refby->index(g->iid), 0);
    EXPECT_EQ(r2->idField()->getText().toUtf8(), std::to_string(s->iid));
    EXPECT_EQ(r2->firstButton()->getText().toUtf8(), "3 View...");
    paintedWhole("address");
}

INSTANTIATE_TEST_SUITE_P(FontSteps, PrivateEventNewGlobal, ::testing::Values(0, 6));

}  // namespace
