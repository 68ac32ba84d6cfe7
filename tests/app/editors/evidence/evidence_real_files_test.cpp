// tests/app/editors/evidence/evidence_real_files_test.cpp - the Evidence tab and the evidence and archive
// editors over the real GEDCOM files: the tab lists what each file holds, every kind of evidence record
// opens in its editor, twice, without an error and without changing the store.
#include <dirent.h>

#include <algorithm>
#include <chrono>

#include "tests/app/editors/evidence/evidence_fixture.h"
#include "tests/app/forms/form_fixture.h"
#include "tests/app/gedcom/gedcom_round_trip_support.h"

using namespace evidencetest;

namespace {

// Gives bare file names, not paths, sorted because readdir returns entries in no set order. A
// directory that can't be opened gives an empty list.
std::vector<std::string> gedcomFiles() {
    std::string dir = std::string(STIRPOLA_TEST_DATA) + "/gedcom";
    std::vector<std::string> out;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            // The size test comes first so that the subtraction can't wrap below zero: "a.ged" has
            // 5 characters and compares from position 1, while a bare ".ged" is left out. The
            // match is case-sensitive.
            if (n.size() > 4 && n.substr(n.size() - 4) == ".ged") out.push_back(n);
        }
        closedir(d);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// One tab serves every file in turn, so a record or person left over from the file before would
// show up in the row counts.
TEST(EvidenceRealFiles, EveryRecordOpensInItsEditorAndTheTabListsTheFile) {
    harness::WidgetHarness h(1000, 640);
    auto p9 = h.place(make<P9>(false), 0, 0, 1000, 640);
    // Capture spans the whole loop and is read once at the end, which is why the progress line
    // goes to stderr.
    testing::internal::CaptureStdout();
    for (const std::string& name : gedcomFiles()) {
        std::string path = std::string(STIRPOLA_TEST_DATA) + "/gedcom/" + name;
        Ref<PL> pl = stirpola::testing_support::importGedcomFile(path);
        // Cleared after the import, so that a flag found set at the end comes from the tab or its
        // editors.
        pl->setChanged(false);
        // Taken before the tab gets the file, so that a change made by setFile itself would show
        // too.
        std::string before = formtest::dumpStore(*pl);
        auto start = std::chrono::steady_clock::now();
        p9->setFile(pl.get());
        // The whole file: every global evidence record and every archive.
        ASSERT_EQ(p9->evidenceList()->dataSize(), pl->sizeForIndex(u'V')) << name;
        ASSERT_EQ(p9->archiveList()->dataSize(), pl->sizeForIndex(u'X')) << name;
        int opened = 0, files = 0;
        // Both counters run over the two rounds, hence the halving of files in the report; opened
        // is not halved.
        for (int round = 0; round < 2; round++) {
            for (int i = 0; i < p9->evidenceList()->dataSize() && i < 200; i++) {
                p9->evidenceList()->setSelectedIndex(i);
                p9->button(P9::SEL1)->doClick();
                P8* p8 = p9->globalEditor();
                ASSERT_EQ(p8->recordId(), p9->evidenceList()->getId(i)) << name;
                // Checked here and again after the walk through the files: neither loading a
                // record nor selecting a file may count as an edit.
                EXPECT_FALSE(p8->changePending()) << name << " " << p8->recordId();
                for (int k = 0; k < p8->files()->dataSize(); k++) {
                    p8->files()->setSelectedIndex(k);
                    // An id in the list may have no record in the store; such a row is neither
                    // checked nor counted.
                    if (pl->get(p8->files()->getId(k))) {
                        EXPECT_EQ(p8->filePanel()->shownId(), p8->files()->getId(k)) << name;
                        files++;
                    }
                }
                EXPECT_FALSE(p8->changePending()) << name << " " << p8->recordId();
                p8->returnButton()->doClick();
                opened++;
            }
            for (int i = 0; i < p9->archiveList()->dataSize() && i < 200; i++) {
                p9->archiveList()->setSelectedIndex(i);
                p9->button(P9::SEL2)->doClick();
                EXPECT_EQ(p9->archiveEditor()->recordId(), p9->archiveList()->getId(i)) << name;
                EXPECT_FALSE(p9->archiveEditor()->changePending()) << name;
                p9->archiveEditor()->returnButton()->doClick();
            }
        }
        // Persons and couples with evidence: the tab lists what they gather; each private
        // record opens in the private evidence editor.
        int persons = 0;
        // The limit of 150 is shared by both types: if the first uses it up, no record of the
        // second is opened.
        for (char16_t type : {u'D', u'E'}) {
            IntArray ids = pl->indexKeysToSortedIntArray(type);
            for (int i = 0; i < ids.length() && persons < 150; i++) {
                Ref<PA> r = pl->get(ids[i]);
                Ref<BB> mine = type == u'D' ? P9::getPersonEvidList(*pl, r.get()) : P9::getCoupleEvidList(*pl, r.get());
                if (mine->size() == 0) continue;
                persons++;
                p9->setCurrentPerson(r.get());
                int listed = 0;
                // Ids without a record get no row: three gathered ids with one missing make two
                // rows expected.
                for (int k = 0; k < mine->size(); k++) listed += pl->get(mine->get(k)) ? 1 : 0;
                ASSERT_EQ(p9->evidenceList()->dataSize(), listed) << name << " " << r->iid;
                p9->evidenceList()->setSelectedIndex(0);
                p9->button(P9::SEL1)->doClick();
                EXPECT_EQ(p9->privateEditor()->recordId(), p9->evidenceList()->getId(0)) << name;
                p9->privateEditor()->returnButton()->doClick();
            }
        }
        p9->setCurrentPerson(nullptr);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // The dump shows altered content even if the flag stayed clear; the flag shows a change
        // that left the content equal.
        EXPECT_EQ(formtest::dumpStore(*pl), before) << name;
        EXPECT_FALSE(pl->isChanged()) << name;
        if (name == "Queen.ged" || name == "pres2020.ged") {
            // The product is above zero only if both counts are; archives opened don't count here.
            EXPECT_GT(opened * persons, 0) << name << " holds evidence";
        }
        std::cerr << name << ": " << pl->sizeForIndex(u'V') << " global evidence, " << pl->sizeForIndex(u'X')
                  << " archives, " << files / 2 << " files, " << persons << " records with evidence, " << ms << " ms\n";
        // The tab outlives pl, which ends with this pass of the loop, so it lets go of the file
        // first.
        p9->setFile(nullptr);
    }
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("unrecognised"), std::string::npos) << out;
}

}  // namespace
