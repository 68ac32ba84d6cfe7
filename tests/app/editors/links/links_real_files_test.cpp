// tests/app/editors/links/links_real_files_test.cpp - the link panels and dialogs over the records of the
// real GEDCOM files: every view shown twice changes nothing, and a link made and undone through each
// dialog leaves the links as they were.
#include <dirent.h>

#include <algorithm>
#include <chrono>

#include "app/editors/links/P5_link_special_event.h"
#include "app/editors/links/R0_subrecord_panel.h"
#include "app/editors/links/R1_evidence_panel.h"
#include "app/editors/links/R2_global_address_panel.h"
#include "app/editors/links/R6_link_private_global.h"
#include "tests/app/editors/links/links_fixture.h"
#include "tests/app/forms/form_fixture.h"
#include "tests/app/gedcom/gedcom_round_trip_support.h"

using namespace linkstest;

namespace {

// Runs the link panels over every .ged file in the test data folder, in two phases for each file.
// First it shows records twice and compares a full dump of the store, which must not have changed.
// Then it makes and undoes links through the R4 and R8 dialogs and compares only the links, since
// editing may renew stamps. The panels are built once and handed from store to store. The file
// list is sorted, because directory order is not fixed, and a folder that cannot be opened gives
// an empty list.
std::vector<std::string> gedcomFiles() {
    std::string dir = std::string(STIRPOLA_TEST_DATA) + "/gedcom";
    std::vector<std::string> out;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            if (n.size() > 4 && n.substr(n.size() - 4) == ".ged") out.push_back(dir + "/" + n);
        }
        closedir(d);
    }
    std::sort(out.begin(), out.end());
    return out;
}

/// Every record's links (refby, evidence, fwdiid, the id lists and int slots), stamps left out.
std::string links(PL& pl) {
    std::string s;
    for (char16_t type : {u'D', u'E', u'Q', u'V', u'S', u'X', u'B', u'U', u'P', u'T', u'O'}) {
        // Sorted ids give the text a fixed order, so two calls on the same links return equal
        // strings.
        vexomir::IntArray ids = pl.indexKeysToSortedIntArray(type);
        for (int i = 0; i < ids.length(); i++) {
            Ref<PA> r = pl.get(ids[i]);
            // For example, record 7 with referrer 3, evidence 4, no forward link, id 8 in list
            // slot 5 and the value 9 in int slot 6 becomes "7:3|4|0|5:8|6=9".
            s += std::to_string(r->iid) + ":" + editortest::ids(*r->refby) + "|" + editortest::ids(*r->evidid) + "|" +
                 std::to_string(r->fwdiid);
            for (int k = 0; k < r->slotCount(); k++) {
                // An empty list counts as none, and an int slot holding 0 as an unset one.
                if (Ref<BB> l = r->peekIds(k); l && l->size() > 0) s += "|" + std::to_string(k) + ":" + editortest::ids(*l);
                if (auto v = r->peekIntIf(k); v && *v != 0) s += "|" + std::to_string(k) + "=" + std::to_string(*v);
            }
            s += "\n";
        }
    }
    return s;
}

class LinksRealFiles : public LinksTest {};

TEST_F(LinksRealFiles, ViewsTwiceChangeNothingAndLinksUndoWhole) {
    auto r1 = host(make<R1>(lc.get(), false, true));
    auto r2 = host(make<R2>(lc.get(), false));
    auto r0 = host(make<R0>(String("Archive"), lc.get(), false));
    r0->setMnemonics(u'd', u'L', u'U');
    for (const std::string& path : gedcomFiles()) {
        // The capture keeps the importer's own output out of the test log; its text is dropped.
        testing::internal::CaptureStdout();
        std::string file = path.substr(path.rfind('/') + 1);
        Ref<PL> store = stirpola::testing_support::importGedcomFile(path);
        testing::internal::GetCapturedStdout();
        // Importing may itself mark the store as changed, so the flag is cleared here. What
        // isChanged reports later then comes from the viewing alone.
        store->setChanged(false);
        std::string before = formtest::dumpStore(*store);
        auto start = std::chrono::steady_clock::now();
        r1->setFile(store.get());
        r2->setFile(store.get());
        r0->setFile(store.get());
        vexomir::IntArray persons = store->indexKeysToSortedIntArray(u'D');
        // At most 300 records of a type are shown, which bounds the time spent on a large file.
        for (int i = 0; i < persons.length() && i < 300; i++) {
            Ref<PA> r = store->get(persons[i]);
            // The second round shows the same record again over its own view, where a panel that
            // writes back on leaving a record would give itself away.
            for (int round = 0; round < 2; round++) {
                r1->setList(String("Person"), r.get(), r.get());
                if (r1->list()->dataSize() > 0) select(r1->list(), 0);
            }
        }
        for (char16_t type : {u'X', u'T'}) {
            vexomir::IntArray ids = store->indexKeysToSortedIntArray(type);
            for (int i = 0; i < ids.length() && i < 300; i++) {
                Ref<PA> r = store->get(ids[i]);
                for (int round = 0; round < 2; round++) {
                    r2->setText(String("Record"), CharArray(0), r.get(), r.get());
                    // R0 was built for archives, so it gets only the X records, while R2 shows
                    // both types.
                    if (type == u'X') r0->setList(String("Archive"), r.get());
                }
            }
        }
        // These two checks must come before the linking below, which does change the store.
        EXPECT_EQ(formtest::dumpStore(*store), before) << file;
        EXPECT_FALSE(store->isChanged()) << file;
        // Through each dialog: a link made and undone leaves the links as they were.
        std::string linksBefore = links(*store);
        if (persons.length() > 0) {
            Ref<PA> p = store->get(persons[0]);
            r1->setList(String("Person"), p.get(), p.get());
            r1->linkButton()->doClick();
            R4* r4 = r1->linkDialog();
            // Row 0 is tried twice: the second round shows that a link can be made again after it
            // was undone.
            for (int round = 0; round < 2 && r4->availableList()->dataSize() > 0; round++) {
                select(r4->availableList(), 0);
                if (r4->linkButton()->isEnabled()) {
                    r4->linkButton()->doClick();
                    // The script starts after the link is made, so linking has to pass without a
                    // box and only the unlink may ask. Answering Yes withdraws the assignment
                    // together with its private evidence record; one left behind would show up in
                    // the Q records of links().
                    harness::ScriptedBoxes boxes;
                    boxes.expect("Unlink Assigned Evidence", "Yes");
                    r4->unlinkButton()->doClick();
                }
            }
            r4->returnButton()->doClick();
        }
        vexomir::IntArray archives = store->indexKeysToSortedIntArray(u'X');
        // An archive cannot be put below itself, so a link needs at least two of them.
        if (archives.length() > 1) {
            Ref<PA> a = store->get(archives[0]);
            r0->setList(String("Archive"), a.get());
            r0->linkButton()->doClick();
            R8* r8 = r0->linkDialog();
            for (int row = 0; row < r8->availableList()->dataSize(); row++) {
                select(r8->availableList(), row);
                // Rows that are already linked, or that may not go below this archive, leave the
                // button disabled and are passed over, so the links that came with the file are
                // not undone.
                if (r8->linkButton()->isEnabled()) {
                    r8->linkButton()->doClick();
                    r8->unlinkButton()->doClick();
                }
            }
            r8->returnButton()->doClick();
        }
        EXPECT_EQ(links(*store), linksBefore) << file;
        // The time is only printed, to the error stream; no limit is checked.
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::cerr << file << ": " << ms << " ms\n";
        // The panels let go of the store before it goes out of scope at the end of this round.
        r1->setFile(nullptr);
        r2->setFile(nullptr);
        r0->setFile(nullptr);
    }
}

}  // namespace
