// tests/app/forms/PI_real_files_test.cpp - every layout over the records of real GEDCOM files: shown twice
// without change, saved unedited without drift.
#include <dirent.h>

#include <algorithm>
#include <cstdlib>

#include "tests/app/forms/form_fixture.h"
#include "tests/app/gedcom/gedcom_round_trip_support.h"

using namespace formtest;

namespace {

/// The GEDCOM files to walk: those of tests/data/gedcom, or of the folder STIRPOLA_GEDCOM_DIR
/// names (to run the same walk over other files by hand).
std::vector<std::string> gedcomFiles() {
    const char* env = std::getenv("STIRPOLA_GEDCOM_DIR");
    std::string dir = env ? env : std::string(STIRPOLA_TEST_DATA) + "/gedcom";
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

/// The layouts that show records of a type, and the record each loads: couples also show their
/// marriage event in layout 10.
struct Use {
    char16_t type;
    std::vector<int> layouts;
};
const Use kUses[] = {{u'D', {1, 17, 18, 19}},
                     {u'E', {2, 3, 10}},
                     {u'G', {4}},
                     {u'H', {20}},
                     {u'I', {21}},
                     {u'L', {5}},
                     {u'M', {5}},
                     {u'J', {7}},
                     {u'K', {7}},
                     {u'N', {6}},
                     {u'O', {8}},
                     {u'T', {14}},
                     {u'S', {13}},
                     {u'X', {15}},
                     {u'F', {12}},
                     {u'V', {9}},
                     {u'Q', {11}},
                     {u'P', {16}},
                     {u'U', {16}},
                     {u'a', {22}}};

/// The record a layout shows for a record of its type: couples show their marriage event in
/// layout 10, persons their birth, death and burial events in 17 to 19.
Ref<PA> shownBy(PL& pl, int layout, const Ref<PA>& r) {
    if (layout == 10) return r->fwdiid ? pl.get(r->fwdiid) : nullptr;
    if (layout >= 17 && layout <= 19) {
        const int slots[] = {rec::person::slot::BIRTH_EVENT, rec::person::slot::DEATH_EVENT,
                             rec::person::slot::BURIAL_EVENT};
        int id = r->peekIntValue(slots[layout - 17]);
        return id ? pl.get(id) : nullptr;
    }
    return r;
}

/// The record a layout saves into: the birth, death and burial tabs save into the person.
Ref<PA> savedInto(int layout, const Ref<PA>& r, const Ref<PA>& shown) {
    return layout >= 17 && layout <= 19 ? r : shown;
}

}  // namespace

TEST(PIRealFiles, ShowingChangesNothingAndAnUneditedSaveIsStable) {
    std::vector<std::string> files = gedcomFiles();
    ASSERT_FALSE(files.empty());
    FormWindow window(1, nullptr, 300, 200);
    std::map<int, Ref<PI>> forms;
    for (const Use& u : kUses)
        for (int layout : u.layouts) {
            if (forms.count(layout)) continue;
            forms[layout] = make<PI>(PI::Layout(layout), window.recorder.get());
            window.h.content()->add(forms[layout]);
        }
    window.h.retheme();
    if (!std::getenv("PI_SHOW_LOG"))
        testing::internal::CaptureStdout();  // long texts are logged as they are shown
    for (const std::string& path : files) {
        Ref<PL> pl = stirpola::testing_support::importGedcomFile(path);
        pl->setChanged(false);
        std::string before = dumpStore(*pl);
        int shown = 0;
        window.recorder->log.clear();  // a save trims its fields, which the host hears
        for (const Use& u : kUses) {
            vexomir::IntArray ids = pl->indexKeysToSortedIntArray(u.type);
            for (int i = 0; i < ids.length() && i < 200; ++i) {
                Ref<PA> r = pl->get(ids[i]);
                for (int layout : u.layouts) {
                    forms[layout]->loadInfo(pl, shownBy(*pl, layout, r));
                    forms[layout]->loadInfo(pl, shownBy(*pl, layout, r));
                    ++shown;
                }
            }
        }
        EXPECT_EQ(dumpStore(*pl), before) << path;
        EXPECT_FALSE(pl->isChanged()) << path;
        EXPECT_TRUE(window.recorder->log.empty()) << path;
        // A save of what was shown, unedited, then a second show and save: the second save
        // changes nothing more (each value goes back where it came from).
        for (const Use& u : kUses) {
            vexomir::IntArray ids = pl->indexKeysToSortedIntArray(u.type);
            for (int i = 0; i < ids.length() && i < 60; ++i) {
                Ref<PA> r = pl->get(ids[i]);
                for (int layout : u.layouts) {
                    Ref<PA> s = shownBy(*pl, layout, r);
                    if (!s) continue;
                    forms[layout]->loadInfo(pl, s);
                    Ref<PA> written = forms[layout]->saveInfo(savedInto(layout, r, s));
                    if (!written) continue;
                    std::string once = dump(*written);
                    forms[layout]->loadInfo(pl, s);
                    forms[layout]->saveInfo(savedInto(layout, r, s));
                    EXPECT_EQ(dump(*written), once) << path << " layout " << layout << " record " << s->iid;
                }
            }
        }
        EXPECT_GT(shown, 0) << path;
    }
    if (!std::getenv("PI_SHOW_LOG")) testing::internal::GetCapturedStdout();
}
