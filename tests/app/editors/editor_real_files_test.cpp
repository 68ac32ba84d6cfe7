// tests/app/editors/editor_real_files_test.cpp - the notes, task and groups panels over the records of the
// real GEDCOM files (or the file STIRPOLA_EDITOR_FILE names): every view shown twice changes nothing.
#include <dirent.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "app/datafile/PF_data_file.h"
#include "app/editors/PN_groups_tab.h"
#include "tests/app/editors/editor_fixture.h"
#include "tests/app/forms/form_fixture.h"
#include "tests/app/gedcom/gedcom_round_trip_support.h"

using namespace editortest;

namespace {

// Gives full paths in name order; a directory that cannot be opened gives an empty list.
std::vector<std::string> gedcomFiles() {
    std::string dir = std::string(STIRPOLA_TEST_DATA) + "/gedcom";
    std::vector<std::string> out;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            // The size test comes first because size() - 4 would wrap around on a shorter name.
            // The match is case-sensitive, so "a.ged" is taken, while "a.GED" and a bare ".ged"
            // are passed over.
            if (n.size() > 4 && n.substr(n.size() - 4) == ".ged") out.push_back(dir + "/" + n);
        }
        closedir(d);
    }
    // readdir promises no order, so sorting keeps the runs comparable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

TEST(EditorRealFiles, ShowingEveryViewTwiceChangesNothing) {
    harness::WidgetHarness h(1000, 640);
    // The three panels are made once and serve all the files, each store replacing the one before.
    auto rm = h.place(make<RM>(false), 0, 0, 1000, 640);
    auto r7 = h.place(make<R7>(false), 0, 0, 1000, 640);
    auto pn = h.place(make<PN>(false), 0, 0, 1000, 640);
    // Holds back whatever is printed to stdout until the end; the timings go to stderr and still
    // show.
    testing::internal::CaptureStdout();
    for (const std::string& path : gedcomFiles()) {
        Ref<PL> pl = stirpola::testing_support::importGedcomFile(path);
        // Cleared after the import, so that a set flag at the end can only come from the panels'
        // work.
        pl->setChanged(false);
        // Taken before setFile, so a change made by merely attaching the store is caught too.
        std::string before = formtest::dumpStore(*pl);
        auto start = std::chrono::steady_clock::now();
        rm->setFile(pl.get());
        r7->setFile(pl.get());
        pn->setFile(pl.get());
        for (char16_t type : {u'D', u'E'}) {
            vexomir::IntArray ids = pl->indexKeysToSortedIntArray(type);
            // At most the first 300 ids of each type are shown, which bounds the time on a large
            // file.
            for (int i = 0; i < ids.length() && i < 300; ++i) {
                Ref<PA> r = pl->get(ids[i]);
                // The second round meets panels whose cards were already opened and closed for the
                // same record.
                for (int round = 0; round < 2; round++) {
                    rm->setCurrentPerson(r.get());
                    r7->setCurrentPerson(r.get());
                    pn->setCurrentPerson(r.get());
                    // An empty list has no row 0 to open. The card is asked for only after the
                    // View click, and Return closes it before the next record is shown.
                    if (rm->list()->dataSize() > 0) {
                        rm->list()->setSelectedIndex(0);
                        rm->viewButton()->doClick();
                        rm->card()->returnButton()->doClick();
                    }
                    if (pn->upperList()->dataSize() > 0) {
                        pn->upperList()->setSelectedIndex(0);
                        pn->viewButton()->doClick();
                        pn->privateForm()->returnButton()->doClick();
                    }
                }
            }
        }
        // With no current person the lists are expected to hold the whole store's records, which
        // the two size checks below rely on.
        rm->setCurrentPerson(nullptr);
        r7->setCurrentPerson(nullptr);
        pn->setCurrentPerson(nullptr);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(formtest::dumpStore(*pl), before) << path;
        EXPECT_FALSE(pl->isChanged()) << path;
        EXPECT_EQ(rm->list()->dataSize(), pl->sizeForIndex(u'C')) << path;
        EXPECT_EQ(pn->upperList()->dataSize(), pl->sizeForIndex(u'U')) << path;
        std::cerr << path.substr(path.rfind('/') + 1) << ": " << ms << " ms\n";
    }
    testing::internal::GetCapturedStdout();
}
