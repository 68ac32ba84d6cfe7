// tests/app/editors/evidence/evidence_pictures_test.cpp - reference pictures of the Evidence tab with its
// cross-reference marks, the global evidence editor's first and third tabs, the private evidence editor
// and the archive editor.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/editors/evidence/P8_global_evidence_editor.h"
#include "app/editors/evidence/evidence_scroll.h"
#include "tests/app/editors/evidence/evidence_fixture.h"
#include "tests/harness/text_fit.h"
#include "toolkit/composites/EA_combo_box.h"
#include "toolkit/core/AH_theme.h"

using namespace evidencetest;

namespace {

class EvidencePictures : public EvidenceTest {
protected:
    void check(AA* c, const char* name) {
        h.idle();
        EXPECT_TRUE(harness::matchesPicture(h.snapshot(c), std::string("app/editors/evidence/") + name + ".png"))
            << name;
    }
};

TEST_F(EvidencePictures, TabAndEditors) {
    g11->editNotes().add(String("Enumeration district 12."));
    a9->editNotes().add(String("Search room open on weekdays."));
    auto p9 = tab();
    P9::xref() = true;
    p9->uiCalc();
    p9->archiveList()->setSelectedIndex(1);
    h.idle();
    check(p9.get(), "evidence-tab");
    P9::xref() = false;

    p9->evidenceList()->setSelectedIndex(0);
    p9->button(P9::SEL1)->doClick();
    check(p9.get(), "global-evidence-basic");
    p9->globalEditor()->tabs()->setSelectedIndex(2);
    p9->globalEditor()->tabs()->repaintBorder();
    check(p9.get(), "global-evidence-files");
    p9->globalEditor()->returnButton()->doClick();

    p9->archiveList()->setSelectedIndex(0);
    p9->button(P9::SEL2)->doClick();
    check(p9.get(), "archive-editor");

    p9->setCurrentPerson(p1.get());
    p9->evidenceList()->setSelectedIndex(1);
    p9->button(P9::SEL1)->doClick();
    check(p9.get(), "private-evidence");
}

// A new template panel replacing the free-text one paints whole at once: its captions and
// background, not only its fields over the old lines. A repaint of everything afterwards
// changes no pixel.
TEST_F(EvidencePictures, ATemplateChosenPaintsWholeAtOnce) {
    auto p9 = tab();
    p9->evidenceList()->setSelectedIndex(0);
    p9->button(P9::SEL1)->doClick();
    P8* p8 = p9->globalEditor();
    p8->templateType()->setSelectedIndex(1);
    p8->genericSignalled(p8->templateType(), IR::INDEX_VALUE_CHANGED);
    for (int type : {13, 6}) {
        p8->tabs()->setSelectedIndex(3);
        p8->tabs()->repaintBorder();
        h.idle();
        p8->templateType()->setSelectedIndex(type);
        p8->genericSignalled(p8->templateType(), IR::INDEX_VALUE_CHANGED);
        h.idle();
        ASSERT_EQ(p8->templatePanel()->getType(), PA::getEAIndexToRDType(type));
        Ref<RasterImage> first = h.snapshot(p8);
        p9->repaintDirect();
        Ref<RasterImage> again = h.snapshot(p8);
        EXPECT_TRUE(harness::samePixels(first, again, "template-" + std::to_string(type)));
        if (type == 13) {
            // The certificate's upper part, captions and fields.
            Ref<RasterImage> panel = h.snapshot(p8->templatePanel());
            const int w = std::min(panel->getWidth(), 640), hh = std::min(panel->getHeight(), 240);
            IntArray px(w * hh);
            panel->getRGB(0, 0, w, hh, px, 0, w);
            EXPECT_TRUE(harness::matchesPicture(RasterImage::fromPixels(w, hh, px, 0, w),
                                                "app/editors/evidence/marriage-certificate.png"));
        }
        // Back to the empty free text for the next type.
        p8->templateType()->setSelectedIndex(1);
        p8->genericSignalled(p8->templateType(), IR::INDEX_VALUE_CHANGED);
        h.idle();
    }
}

// Every tab of the global evidence editor and a certificate and a census template show their
// captions whole, with the theme's font step in force when the window is made.
class EvidenceTextFit : public EvidencePictures, public ::testing::WithParamInterface<int> {
protected:
    /// The theme at the step of the parameter; the tab with the first global evidence open.
    Ref<P9> globalEditorAtStep() { return globalEditorAt(GetParam()); }
    /// After an Apply: the tab as it stands is the picture a repaint of everything paints.
    void applied(P9* p9, const std::string& what) {
        h.idle();
        std::string name = "evidence-applied-" + what + "-step" + std::to_string(GetParam());
        Ref<RasterImage> shown = h.snapshot(p9);
        if (std::getenv("STIRPOLA_SWEEP_PICTURES")) harness::writeForViewing(shown, name + ".png");
        p9->repaintDirect();
        EXPECT_TRUE(harness::samePixels(shown, h.snapshot(p9), name));
    }
};

TEST_P(EvidenceTextFit, GlobalEditor) {
    auto p9 = globalEditorAtStep();
    P8* p8 = p9->globalEditor();
    auto look = [&](const std::string& what) {
        h.idle();
        auto cuts = harness::textCuts(p8);
        EXPECT_TRUE(cuts.empty()) << what << ":\n" << harness::describe(cuts);
        if (std::getenv("STIRPOLA_SWEEP_PICTURES")) harness::writeForViewing(h.snapshot(p8), "evidence-" + what + ".png");
    };
    const bool largest = GetParam() == AH::getAvailableFontSizes().length() - 1;
    // The document form and the certificate are taller than the tab only at the largest step:
    // there a bar shows and its end brings the content's foot into view; otherwise the content
    // fills the tab and no bar shows.
    auto scrolls = [&](AA* content, const std::string& what) {
        EvidenceScroll* box = nullptr;
        for (AA* k = content; k && !box; k = k->getParent()) box = dynamic_cast<EvidenceScroll*>(k);
        ASSERT_NE(box, nullptr) << what;
        AA* holder = box->holder();
        EXPECT_EQ(box->bar()->isVisible(), largest) << what;
        if (!largest) {
            EXPECT_EQ(holder->getBounds(), (Rectangle{0, 0, box->getWidth(), box->getHeight()})) << what;
            return;
        }
        EXPECT_GT(holder->getHeight(), box->portal()->getHeight()) << what;
        EXPECT_EQ(holder->getWidth(), box->getWidth() - box->bar()->getWidth()) << what;
        box->bar()->setPosition(box->bar()->getMaxPosition());
        // The bar's offsets round half up towards zero (the toolkit's rule): the end may leave
        // the content's last pixel row, its foot padding, out of view.
        EXPECT_LE(holder->getY() + holder->getHeight() - box->portal()->getHeight(), 1) << what;
        EXPECT_LT(holder->getY(), 0) << what;
        box->bar()->setPosition(0);
        EXPECT_EQ(holder->getY(), 0) << what;
    };
    for (int t = 0; t < p8->tabs()->getTabCount(); t++) {
        p8->tabs()->setSelectedIndex(t);
        look("tab " + std::to_string(t + 1));
        if (t == 1) scrolls(p8->document(), "the document form");
    }
    p8->tabs()->setSelectedIndex(3);  // the template's tab
    for (int type : {13, 6, 1}) {
        p8->templateType()->setSelectedIndex(type);
        p8->genericSignalled(p8->templateType(), IR::INDEX_VALUE_CHANGED);
        look("template type " + std::to_string(type));
        if (type == 13) scrolls(p8->templatePanel(), "the marriage certificate");
        // The marriage certificate at the largest step: its captions and first cells.
        if (largest && type == 13) {
            EXPECT_TRUE(harness::matchesPicture(harness::part(h.snapshot(p8), 0, 90, 620, 300),
                                                "app/editors/evidence/certificate-16pt.png"));
        }
    }
}

// A template type chosen in its box as the user chooses it, then Apply: the box's pending mark
// is gone from the screen too, so the window reads as a repaint of everything paints it, with
// nothing marked as pending; and so after a second choice and Apply. (Both are free-text
// templates, which leave the box where it is.)
TEST_P(EvidenceTextFit, AfterApplyNothingReadsAsPending) {
    auto p9 = globalEditorAtStep();
    P8* p8 = p9->globalEditor();
    p8->tabs()->setSelectedIndex(3);
    p8->tabs()->repaintBorder();
    h.idle();
    EA* tt = p8->templateType();
    for (int row : {1, 0}) {
        SCOPED_TRACE("row " + std::to_string(row));
        ASSERT_NO_FATAL_FAILURE(chooseRow(tt, row));
        ASSERT_TRUE(tt->isPending()) << "the choice is marked";
        ASSERT_TRUE(p8->applyButton()->isEnabled());
        p8->applyButton()->doClick();
        EXPECT_FALSE(tt->isPending());
        EXPECT_EQ(g11->peekIntValue(vs::TEMPLATE_TYPE), row);
        applied(p9.get(), "template-" + std::to_string(row));
    }
    // The notes and the assessment typed and applied: neither stays marked.
    p8->tabs()->setSelectedIndex(4);
    p8->tabs()->repaintBorder();
    auto typeAndApply = [&](RecordEditor& editor, std::initializer_list<ED*> eds, const char16_t* text) {
        for (ED* ed : eds) {
            h.focus(ed->getCI());
            h.type(text);
        }
        ASSERT_TRUE(editor.applyButton()->isEnabled());
        editor.applyButton()->doClick();
    };
    typeAndApply(*p8, {p8->notesEditor(), p8->assessmentEditor()}, u"Seen at the record office.");
    applied(p9.get(), "notes");

    // The private evidence editor's notes and relevance, the same.
    p8->returnButton()->doClick();
    p9->setCurrentPerson(p1.get());
    p9->evidenceList()->setSelectedIndex(1);
    p9->button(P9::SEL1)->doClick();
    h.idle();
    P0* p0 = p9->privateEditor();
    ASSERT_TRUE(p0);
    typeAndApply(*p0, {p0->notesEditor(), p0->relevanceEditor()}, u"Names the parish.");
    applied(p9.get(), "private");
}

INSTANTIATE_TEST_SUITE_P(DefaultAndLargestStep, EvidenceTextFit,
                         ::testing::Values(0, AH::getAvailableFontSizes().length() - 1));

}  // namespace
