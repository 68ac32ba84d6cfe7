// tests/app/editors/evidence/template_list_closed_test.cpp - a template type chosen from the opened
// list of its box, where the new template needs the scroll bars of its tab: the box moves aside for
// the bar while its list still shows, the list follows it, and nothing of the list stays drawn
// where it was, over the new form, before and after Apply.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/editors/evidence/P8_global_evidence_editor.h"
#include "tests/app/editors/evidence/evidence_fixture.h"
#include "toolkit/composites/EA_combo_box.h"

using namespace evidencetest;

namespace {

class TemplateListClosed : public EvidenceTest, public ::testing::WithParamInterface<int> {
protected:
    void paintedWhole(AA* c, const std::string& what) {
        h.idle();
        std::string name = "template-list-closed-" + what + "-step" + std::to_string(GetParam());
        Ref<RasterImage> shown = h.snapshot(c);
        if (std::getenv("STIRPOLA_SWEEP_PICTURES")) harness::writeForViewing(shown, name + ".png");
        c->repaintDirect();
        EXPECT_TRUE(harness::samePixels(shown, h.snapshot(c), name));
    }
};

TEST_P(TemplateListClosed, NothingOfTheListStaysOverTheNewForm) {
    auto p9 = globalEditorAt(GetParam());
    P8* p8 = p9->globalEditor();
    p8->tabs()->setSelectedIndex(3);
    p8->tabs()->repaintBorder();
    h.idle();
    EA* tt = p8->templateType();
    // The row already chosen (nothing moves), the marriage certificate (a form taller than the
    // tab at the largest step), then a census.
    for (int row : {0, 13, 6}) {
        SCOPED_TRACE("row " + std::to_string(row));
        ASSERT_NO_FATAL_FAILURE(chooseRow(tt, row));
        paintedWhole(p9.get(), "chosen-" + std::to_string(row));
        p8->applyButton()->doClick();
        paintedWhole(p9.get(), "applied-" + std::to_string(row));
    }
}

INSTANTIATE_TEST_SUITE_P(FontSteps, TemplateListClosed, ::testing::Values(0, 6));

}  // namespace
