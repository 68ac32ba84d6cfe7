// tests/app/frame/main_road_evidence_test.cpp - the main road of the evidence editors: a global evidence
// record made in the Evidence tab, a picture added to it, assigned to a person with a confidence value,
// opened from the private record, changed (its picture removed, then added again) and returned from;
// saved, loaded again; at the default font step and the largest.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/edit/record_edits.h"
#include "app/editors/evidence/P9_evidence_tab.h"
#include "app/frame/PF_file_window.h"
#include "app/model/record_slots.h"
#include "platform/gfx/image.h"
#include "platform/window/file_dialog.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/harness/scripted_boxes.h"

namespace stirpola {

namespace {

namespace fs = std::filesystem;
namespace cfu = rec::computerfile::user;

std::string text(const CharArray& c) {
    return c.isNull() ? std::string() : String::fromChars(c).toUtf8();
}

TEST_F(MainRoadTest, EvidenceMadeFiledWithAPictureAssignedSavedAndReloaded) {
    // At the default font step, then at the largest.
    atBothSteps([&](int step) {
        harness::ScriptedBoxes boxes;
        PD* pd = loadNavigator("bach.ged", boxes);
        ctrlKey(u'V');
        ASSERT_EQ(pd->getCurrentTab(), NavTab::Evidence);
        auto* p9 = dynamic_cast<P9*>(pd->page(NavTab::Evidence));
        ASSERT_TRUE(p9) << "the Evidence tab has its page";
        ASSERT_EQ(text(p9->heading()->getText().toCharArray()), "GLOBAL EVIDENCE");

        // "5 Evidence", opened with a double click.
        clickCentre(p9->button(P9::ADD1));
        int gid = p9->evidenceList()->getSelectedId();
        ASSERT_GT(gid, 0);
        openLine(p9->evidenceList(), p9->evidenceList()->getSelectedIndex());
        P8* p8 = p9->globalEditor();
        ASSERT_TRUE(p8);
        ASSERT_EQ(p9->cards()->getVisibleObject(), p8);
        picture("evidence-1-editor");

        // Tab 3: a picture from outside the working folder is copied into MEDIA.
        p8->tabs()->requestTabChange(2);
        p8->tabs()->repaintBorder();
        settle();
        fs::path outside = dir / "scans";
        FileDialog::scriptNextAnswer(String(outsidePicture("baptism.png")), String("baptism.png"));
        clickCentre(p8->addButton());
        ASSERT_EQ(p8->files()->dataSize(), 1);
        int fid = p8->files()->getId(0);
        chooseLine(p8->files(), 0);
        ASSERT_EQ(p8->filePanel()->shownId(), fid);
        ASSERT_TRUE(p8->preview()->getImage()) << "the copied picture is previewed";
        picture("evidence-2-file");
        // For a screenshot of the real window (xwd under xvfb-run): the window stays a while.
        if (const char* hold = std::getenv("STIRPOLA_EVIDENCE_HOLD_MS")) {
            auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::atoi(hold));
            while (std::chrono::steady_clock::now() < until) {
                settle();
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        clickCentre(p8->returnButton());

        // Assigned to Johann Sebastian (93) with a confidence value; the assignment dialog is another
        // panel's, so the private record is made through the edit service as it would make it.
        PL* pl = pd->getFile();
        Ref<PA> person = pl->get(93);
        ASSERT_TRUE(person);
        RecordEdits edits(*pl, nullptr);
        Ref<PA> q = edits.add(u'Q');
        ASSERT_TRUE(q);
        edits.link(*person, RecordEdits::Place::evidence(), *q);
        edits.link(*q, RecordEdits::Place::forward(), *pl->get(gid));
        int qid = q->iid;
        ctrlKey(u'S');
        PB* people = pd->getPeopleList();
        openId(people, 93);
        ctrlKey(u'V');
        ASSERT_EQ(text(p9->evidenceList()->getTitle()), "Evidence  (Current Person)");
        int row = p9->evidenceList()->indexStartsWith(qid);
        ASSERT_GE(row, 0);
        openLine(p9->evidenceList(), row);
        P0* p0 = p9->privateEditor();
        ASSERT_TRUE(p0);
        ASSERT_EQ(p0->recordId(), qid);
        ASSERT_NO_FATAL_FAILURE(chooseConfidence(*p0, 3));
        picture("evidence-3-private");
        clickCentre(p0->applyButton());
        EXPECT_EQ(pl->get(qid)->confi, 3);
        ASSERT_TRUE(p0->preview()->getImage()) << "the global evidence's picture is previewed";

        // "View..." opens the global evidence over the private one: its description typed and
        // applied, its picture taken away (message 125), then "Return": the private record shows the
        // new description and no picture. Then the same again, the picture added back: it shows.
        std::string description, mediaName = "baptism.png";
        for (int twice = 0; twice < 2; ++twice) {
            SCOPED_TRACE(twice);
            ASSERT_EQ(p0->viewButton()->getText().toUtf8(), "View...");
            clickCentre(p0->viewButton());
            P8* g8 = p0->globalEditor();
            ASSERT_TRUE(g8 && g8->isShowing());
            ASSERT_EQ(g8->recordId(), gid);
            g8->tabs()->requestTabChange(0);
            settle();
            CG* entry = g8->form()->entry(PI::name1);
            clickCentre(entry);
            entry->selectAll();
            description = twice ? "Baptism register, St George's" : "Baptism register";
            typeText(std::u16string(description.begin(), description.end()));
            ASSERT_TRUE(g8->applyButton()->isEnabled());
            clickCentre(g8->applyButton());
            g8->tabs()->requestTabChange(2);
            settle();
            if (twice == 0) {
                ASSERT_EQ(g8->files()->dataSize(), 1);
                chooseLine(g8->files(), 0);
                boxes.expect("Confirm Computer File Removal", "Yes");
                clickCentre(g8->removeButton());
                EXPECT_EQ(g8->files()->dataSize(), 0);
            } else {
                FileDialog::scriptNextAnswer(String(outside.string() + "/"), String("baptism.png"));
                clickCentre(g8->addButton());
                ASSERT_EQ(g8->files()->dataSize(), 1);
                fid = g8->files()->getId(0);
                mediaName = text(pl->get(fid)->user->get(cfu::FILE_NAME));
                EXPECT_NE(mediaName, "baptism.png") << "the picture already in MEDIA keeps its name";
            }
            clickCentre(g8->returnButton());
            ASSERT_EQ(p9->cards()->getVisibleObject(), p0) << "back on the private evidence";
            EXPECT_EQ(p0->form()->entry(PI::name1)->getText().toUtf8(), description);
            EXPECT_EQ(static_cast<bool>(p0->preview()->getImage()), twice == 1) << "the preview follows the files";
            EXPECT_FALSE(p0->applyButton()->isEnabled());
            EXPECT_TRUE(p0->returnButton()->isEnabled());
            picture("evidence-4-global-returned-" + std::to_string(twice) + "-step-" + std::to_string(step));
        }

        // Saved as a native file, closed, loaded again.
        PL* again = saveCloseAndLoad("evidence-" + std::to_string(step) + ".per", boxes);
        ASSERT_TRUE(again);
        Ref<PA> g = again->get(gid);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->type, u'V');
        EXPECT_EQ(text(g->user->get(rec::globalevidence::user::DESCRIPTION)), description);
        Ref<BB> files = g->peekIds(rec::globalevidence::slot::FILES);
        ASSERT_TRUE(files);
        EXPECT_EQ(files->index(fid), 0);
        Ref<PA> f = again->get(fid);
        ASSERT_TRUE(f);
        EXPECT_EQ(text(f->user->get(cfu::FILE_NAME)), mediaName);
        EXPECT_EQ(text(f->user->get(cfu::ORIGINAL_NAME)), "baptism.png");
        EXPECT_TRUE(fs::exists(dir / "MEDIA" / mediaName)) << "the picture is inside MEDIA";
        Ref<PA> q2 = again->get(qid);
        ASSERT_TRUE(q2);
        EXPECT_EQ(q2->fwdiid, gid);
        EXPECT_EQ(q2->confi, 3);
        EXPECT_GE(again->get(93)->evidid->index(qid), 0);
        EXPECT_GE(g->refby->index(qid), 0);
        EXPECT_EQ(boxes.pending(), 0);
    });
}

}  // namespace

}  // namespace stirpola
