// tests/app/editors/editor_titles_test.cpp - the titles of the editors that one editor opens over
// another (the marriage event from the couple panel, its global event and the event's address, the
// global evidence of a private evidence) show whole at the default and the largest font step, with
// ids of the full width, and the pictures after each step are those of a fresh paint.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/editors/couple/P2_couple_panel.h"
#include "app/editors/editor_kinds.h"
#include "app/editors/events/P3_global_event_editor.h"
#include "app/editors/events/P4_global_address_editor.h"
#include "app/editors/events/PY_private_event_editor.h"
#include "app/editors/evidence/P0_private_evidence_editor.h"
#include "app/editors/evidence/P8_global_evidence_editor.h"
#include "app/editors/links/R2_global_address_panel.h"
#include "tests/app/editors/editor_fixture.h"
#include "tests/app/reports/generators/person_store.h"
#include "tests/harness/text_fit.h"
#include "toolkit/core/AH_theme.h"
#include "toolkit/core/LC_card_layout.h"

using namespace editortest;
using namespace vexomir;

namespace {

const int kLargest = AH::getAvailableFontSizes().length() - 1;

/// A couple (id 999999) whose marriage event (999998) names a global event (999997) held at an
/// address (999996); a private evidence (999995) of the couple citing a global evidence (999994).
/// The editors by type letter as the program registers them.
class EditorTitles : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        EditorKinds::clear();
        EditorKinds::set(u'O', [](LC* lc, bool v) -> Ref<RecordEditor> { return make<PY>(lc, v); });
        EditorKinds::set(u'T', [](LC* lc, bool v) -> Ref<RecordEditor> { return make<P3>(lc, v); });
        EditorKinds::set(u'S', [](LC* lc, bool v) -> Ref<RecordEditor> { return make<P4>(lc, v); });
        EditorKinds::set(u'Q', [](LC* lc, bool v) -> Ref<RecordEditor> { return make<P0>(lc, v); });
        EditorKinds::set(u'V', [](LC* lc, bool v) -> Ref<RecordEditor> { return make<P8>(lc, v); });
        RecordEdits e(*pl, nullptr, RecordEdits::Mode::Fast);
        c = pl->createFastMode2(nullptr, u'E', 999999);
        ev = pl->createFastMode2(nullptr, u'O', 999998);
        g = pl->createFastMode2(nullptr, u'T', 999997);
        s = pl->createFastMode2(nullptr, u'S', 999996);
        q = pl->createFastMode2(nullptr, u'Q', 999995);
        v = pl->createFastMode2(nullptr, u'V', 999994);
        ev->type2 = rec::code::eventtype::MARRIAGE;
        e.link(*c, RecordEdits::Place::ids(rec::couple::slot::PRIVATE_EVENTS), *ev);
        e.linkSpecial(*c, RecordEdits::Place::forward(), *ev);
        g->user->set(rec::globalevent::user::EVENT_NAME, String("Wedding"));
        e.link(*ev, RecordEdits::Place::forward(), *g);
        s->getObjLines(rec::globaladdress::slot::ADDRESS_LINES)->add(String("St Mary's"));
        e.link(*g, RecordEdits::Place::forward(), *s);
        v->user->set(rec::globalevidence::user::DESCRIPTION, String("Register"));
        e.link(*c, RecordEdits::Place::evidence(), *q);
        e.link(*q, RecordEdits::Place::forward(), *v);
        pl->setChanged(false);

        Ref<AH> theme = AH::createNewInstance();
        theme->setFonts(GetParam());
        h.rootPane()->setIH(theme);
        h.retheme();
    }
    void TearDown() override { EditorKinds::clear(); }

    /// The editor's title reads `title` and every text of the window shows whole; the window as
    /// it stands is the picture a repaint of everything gives.
    void look(RecordEditor* editor, const std::string& title, const std::string& what) {
        SCOPED_TRACE(what);
        h.idle();
        ASSERT_TRUE(editor);
        EXPECT_EQ(u8(editor->titleLabel()->getText()), title);
        auto cuts = harness::textCuts(h.content());
        EXPECT_TRUE(cuts.empty()) << harness::describe(cuts);
        std::string name = "editor-title-" + what + "-step" + std::to_string(GetParam());
        Ref<RasterImage> shown = h.snapshot();
        if (std::getenv("STIRPOLA_SWEEP_PICTURES")) harness::writeForViewing(shown, name + ".png");
        h.content()->repaintDirect();
        EXPECT_TRUE(harness::samePixels(shown, h.snapshot(), name));
    }
    void click(CP* b) {
        ASSERT_TRUE(b);
        b->doClick();
        h.idle();
    }

    stirpola::testing::FixedClock clock;
    harness::WidgetHarness h{1024, 700};
    Ref<PL> pl = make<PL>();
    Ref<PA> c, ev, g, s, q, v;
};

TEST_P(EditorTitles, EditorsOpenedOverAnotherShowTheirTitlesWhole) {
    auto p2 = h.place(make<P2>(false), 0, 0, 1024, 700);
    p2->setFile(pl.get());
    p2->setCurrentPerson(c.get());
    h.idle();
    CoupleCard* card = p2->card();

    // The marriage event from the couple panel: the private event's own title.
    click(card->eventAddButton());
    auto* py = dynamic_cast<PY*>(p2->eventEditor());
    look(py, "PRIVATE EVENT", "marriage-event");
    // Its global event, and that event's address from either editor.
    click(py->moreButton());
    P3* p3 = py->globalEditor();
    look(p3, "GLOBAL EVENT -  from PRIVATE EVENT 999998", "global-event");
    click(p3->addressPanel()->firstButton());
    look(p3->addressPanel()->addressEditor(), "GLOBAL ADDRESS -  from PRIVATE EVENT 999998", "address-from-global-event");
    click(p3->addressPanel()->addressEditor()->returnButton());
    click(p3->returnButton());
    click(py->addressPanel()->firstButton());
    look(py->addressPanel()->addressEditor(), "GLOBAL ADDRESS -  from PRIVATE EVENT (999998)", "address-from-event");
    click(py->addressPanel()->addressEditor()->returnButton());
    click(py->returnButton());

    // The couple's private evidence and its global evidence.
    R1* r1 = card->evidence();
    ASSERT_TRUE(r1);
    r1->list()->setSelectedIndex(0);
    h.idle();
    click(r1->viewButton());
    auto* p0 = dynamic_cast<P0*>(r1->evidenceEditor());
    look(p0, "PRIVATE EVIDENCE", "private-evidence");
    click(p0->viewButton());
    look(p0->globalEditor(), "GLOBAL EVIDENCE -  from PRIVATE EVIDENCE 999995", "global-evidence");
}

INSTANTIATE_TEST_SUITE_P(DefaultAndLargestStep, EditorTitles, ::testing::Values(0, kLargest));

}  // namespace
