// tests/app/frame/main_road_file_counts_test.cpp - the main road of the file window's counts: records
// made and deleted by the editors (evidence records, pictures added to evidence and taken away again,
// medical records), each action twice in a row; the "Current" column against the store and its time
// of the last change, "As Saved" against the saved file's trailer after the save and after the file
// is loaded again.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "app/editors/evidence/P8_global_evidence_editor.h"
#include "app/editors/evidence/P9_evidence_tab.h"
#include "app/editors/person/P1_person_panel.h"
#include "app/editors/person/RT_medical_tab.h"
#include "app/frame/PF_file_window.h"
#include "platform/gfx/image.h"
#include "platform/sys/clock.h"
#include "platform/window/file_dialog.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/harness/scripted_boxes.h"

namespace stirpola {

namespace {

namespace fs = std::filesystem;

/// Records by kind, as the statistics count them.
struct Counts {
    int persons = 0, couples = 0, others = 0;
    int total() const { return persons + couples + others; }
    bool operator==(const Counts&) const = default;
    static Counts of(const PL& pl) {
        Counts c{pl.sizeForIndex(u'D'), pl.sizeForIndex(u'E'), 0};
        c.others = pl.getRecordCount() - c.persons - c.couples;
        return c;
    }
};
std::ostream& operator<<(std::ostream& o, const Counts& c) {
    return o << c.persons << "/" << c.couples << "/" << c.others;
}

/// A statistics column of the file window: its time and its counts.
struct Column {
    std::string time;
    Counts counts;
    int total = -1;
};

class MainRoadFileCounts : public MainRoadTest {
protected:
    void SetUp() override {
        MainRoadTest::SetUp();
        Clock::setFixed(1767225600000);  // 2026-01-01 00:00 UTC; moved on by hand below
    }
    void TearDown() override {
        Clock::useSystemTime();
        MainRoadTest::TearDown();
    }
    static Column read(PFFileWindow* pf, int i) {
        std::vector<std::string> lines;
        std::istringstream in(pf->column(i).toUtf8());
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        Column c;
        if (lines.size() < 9) return c;
        c.time = lines[2];
        c.counts.persons = std::stoi(lines[4]);
        c.counts.couples = std::stoi(lines[5]);
        c.counts.others = std::stoi(lines[6]);
        c.total = std::stoi(lines[8]);
        return c;
    }
    std::string now() { return String::fromChars(rz->getRootPane()->getTimeStamp()).toUtf8(); }
    /// The clock moved on a second, so that the change about to come has a time of its own.
    void later() { Clock::advance(1000); }
    /// "Current" shows the store's counts, and the time of the change just made.
    void expectCurrent(PFFileWindow* pf, const std::string& what) {
        Column c = read(pf, 3);
        PL* pl = pf->getPersons().get();
        ASSERT_TRUE(pl) << what;
        EXPECT_EQ(c.counts, Counts::of(*pl)) << what << ": Current reads " << c.counts.total() << ", the store holds "
                                                   << pl->getRecordCount();
        EXPECT_EQ(c.total, pl->getRecordCount()) << what;
        EXPECT_EQ(c.time, now()) << what << ": the time of the last change";
    }
    /// A picture of its own for each Add, outside the working folder.
    fs::path scan(int n) {
        fs::path outside = dir / "scans";
        fs::create_directories(outside);
        fs::path p = outside / ("scan" + std::to_string(n) + ".png");
        auto img = RasterImage::create(24, 16);
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 24; x++) img->setRGB(x, y, 0xFF000000 | (0x203040 * (n + 1) & 0xFFFFFF));
        img->writePng(String(p.string()));
        return p;
    }
    /// The global evidence `gid` opened from the whole-file Evidence tab, on its files tab.
    P8* openFiles(PD* pd, int gid) {
        ctrlKey(u'V');
        auto* p9 = dynamic_cast<P9*>(pd->page(NavTab::Evidence));
        if (!p9) return nullptr;
        openId(p9->evidenceList(), gid);
        P8* p8 = p9->globalEditor();
        if (!p8 || !p8->isShowing()) return nullptr;
        p8->tabs()->requestTabChange(2);
        p8->tabs()->repaintBorder();
        settle();
        return p8;
    }
    void addPicture(PFFileWindow* pf, P8* p8, int n) {
        later();
        fs::path p = scan(n);
        FileDialog::scriptNextAnswer(String(p.parent_path().string() + "/"), String(p.filename().string()));
        int before = p8->files()->dataSize();
        clickCentre(p8->addButton());
        ASSERT_EQ(p8->files()->dataSize(), before + 1);
        expectCurrent(pf, "picture " + std::to_string(n) + " added");
    }
    void removeLast(PFFileWindow* pf, P8* p8, harness::ScriptedBoxes& boxes) {
        later();
        int before = p8->files()->dataSize();
        chooseLine(p8->files(), before - 1);
        boxes.expect("Confirm Computer File Removal", "Yes");
        clickCentre(p8->removeButton());
        ASSERT_EQ(p8->files()->dataSize(), before - 1);
        expectCurrent(pf, "a picture removed");
    }
    /// Save (or Save As `name`), each twice in a row: "As Saved" reads what the store holds.
    Counts saveTwice(PFFileWindow* pf, const std::string& name) {
        PL* pl = pf->getPersons().get();
        for (int twice = 0; twice < 2; twice++) {
            later();
            if (twice == 0 && !name.empty())
                saveAs(pf, name);
            else
                pf->actionSignalled(nullptr, PFFileWindow::SAVE);
            settle();
            EXPECT_FALSE(pl->isChanged());
            Column saved = read(pf, 2);
            EXPECT_EQ(saved.counts, Counts::of(*pl)) << "As Saved, save " << twice;
            EXPECT_EQ(saved.total, pl->getRecordCount());
            EXPECT_EQ(saved.time, now());
        }
        return Counts::of(*pl);
    }
    /// Closed and loaded again: "As Loaded" and the trailer hold what was saved.
    PFFileWindow* reload(PFFileWindow* pf, const std::string& name, const Counts& saved,
                         harness::ScriptedBoxes& boxes) {
        closeFile(pf, boxes);
        later();
        loadAgain(name, boxes);
        PFFileWindow* again = fileWindow(name);
        if (!again) return nullptr;
        EXPECT_EQ(again->data().ftcount, saved.total()) << "the saved file's trailer";
        EXPECT_EQ(read(again, 1).counts, saved) << "As Loaded";
        EXPECT_EQ(Counts::of(*again->getPersons()), saved);
        EXPECT_EQ(read(again, 3).counts, saved) << "Current";
        return again;
    }
};

TEST_F(MainRoadFileCounts, EveryRecordTheEditorsMakeOrDeleteIsCountedAndSaved) {
    harness::ScriptedBoxes boxes;
    PD* pd = loadNavigator("bach.ged", boxes);
    PFFileWindow* pf = fileWindow("bach.ged");
    ASSERT_TRUE(pf);
    EXPECT_EQ(read(pf, 3).counts, Counts::of(*pf->getPersons()));

    // Two global evidence records from the Evidence tab.
    ctrlKey(u'V');
    auto* p9 = dynamic_cast<P9*>(pd->page(NavTab::Evidence));
    ASSERT_TRUE(p9);
    for (int twice = 0; twice < 2; twice++) {
        later();
        clickCentre(p9->button(P9::ADD1));
        expectCurrent(pf, "evidence added");
    }
    int gid = p9->evidenceList()->getSelectedId();
    ASSERT_GT(gid, 0);

    // Pictures allocated to it and taken away, each twice: the records of the computer files
    // come and go in fast mode.
    P8* p8 = openFiles(pd, gid);
    ASSERT_TRUE(p8);
    for (int n : {0, 1}) ASSERT_NO_FATAL_FAILURE(addPicture(pf, p8, n));
    for (int twice = 0; twice < 2; twice++) ASSERT_NO_FATAL_FAILURE(removeLast(pf, p8, boxes));
    for (int n : {2, 3}) ASSERT_NO_FATAL_FAILURE(addPicture(pf, p8, n));
    clickCentre(p8->returnButton());

    // A medical record for each of two persons, made by the medical tab's first Apply.
    PB* people = pd->getPeopleList();
    for (int row : {0, 1}) {
        ctrlKey(u'S');
        openLine(people, row);
        ctrlKey(u'P');
        auto* p1 = dynamic_cast<P1*>(pd->page(NavTab::Persons));
        ASSERT_TRUE(p1);
        p1->tabs()->requestTabChange(static_cast<int>(P1::TabId::Medical));
        settle();
        RT* rt = p1->medical();
        ASSERT_FALSE(rt->medical()) << "row " << row << " has no medical record yet";
        rt->form()->entry(PI::shortdesc)->setText(String("Tall"));
        rt->conditions()->setText(String("Failing eyesight"));
        settle();
        ASSERT_TRUE(rt->applyButton()->isEnabled());
        later();
        ASSERT_TRUE(rt->applyButton()->isShowing())
            << "tab " << static_cast<int>(pd->getCurrentTab()) << " p1 " << p1->isShowing() << " rt " << rt->isShowing()
            << " selected " << p1->tabs()->getSelectedIndex();
        clickCentre(rt->applyButton());
        ASSERT_TRUE(rt->medical());
        expectCurrent(pf, "a medical record made");
        p1->tabs()->requestTabChange(0);
        settle();
    }

    // Saved, loaded again: the trailer holds what "As Saved" read.
    Counts saved = saveTwice(pf, "counts.per");
    ctrlKey(u'M');
    picture("file-counts-1-saved");
    pf = reload(pf, "counts.per", saved, boxes);
    ASSERT_TRUE(pf);
    picture("file-counts-2-reloaded");

    // After the load: a picture added to the same evidence twice, saved, loaded again.
    pd = rz->openFiles().navigators().back().get();
    p8 = openFiles(pd, gid);
    ASSERT_TRUE(p8);
    ASSERT_EQ(p8->files()->dataSize(), 2) << "the pictures saved";
    for (int n : {4, 5}) ASSERT_NO_FATAL_FAILURE(addPicture(pf, p8, n));
    clickCentre(p8->returnButton());
    saved = saveTwice(pf, "");
    pf = reload(pf, "counts.per", saved, boxes);
    ASSERT_TRUE(pf);
    ctrlKey(u'M');
    picture("file-counts-3-reloaded");
}

}  // namespace

}  // namespace stirpola
