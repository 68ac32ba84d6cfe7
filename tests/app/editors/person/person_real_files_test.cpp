// tests/app/editors/person/person_real_files_test.cpp - every person of royal92.ged and pres2020.ged (and
// bach.ged) made current in the person panel twice, every tab shown and the
// first name card opened: nothing fails and nothing in the store changes. The sanitizer build
// takes every third person of the two large files.
#include <algorithm>
#include <chrono>

#include "tests/app/editors/person/person_fixture.h"
#include "tests/app/forms/form_fixture.h"
#include "tests/app/gedcom/gedcom_round_trip_support.h"

using namespace persontest;

namespace {

/// Makes every `step`th person of the list current twice; every fiftieth of them with each
/// tab shown and the first name card opened and closed.
void walk(harness::WidgetHarness& h, P1& p, PB& people, PL& pl, int step) {
    int n = people.dataSize();
    for (int i = 0, walked = 0; i < n; i += step, ++walked) {
        Ref<PA> r = pl.get(people.getId(i));
        for (int round = 0; round < 2; round++) {
            p.setCurrentPersonAt(r.get(), i);
            if (walked % 50 == 0) {
                for (int t = 0; t < 10; t++) p.tabs()->setSelectedIndex(t);
                h.idle();
                P6& naming = *p.naming();
                if (naming.list(0)->dataSize() > 0) {
                    naming.list(0)->setSelectedIndex(0);
                    naming.viewButton(0)->doClick();
                    naming.card(0)->returnButton()->doClick();
                }
                p.tabs()->setSelectedIndex(0);
            }
        }
        ASSERT_EQ(p.currentId(), r->iid);
        ASSERT_FALSE(p.changePending()) << r->iid;
    }
    // The navigator bar to the end and back.
    for (int k = 0; k < std::min(n, 200); ++k) p.actionSignalled(p.arrows(), IT::NEXT);
    p.actionSignalled(p.arrows(), IT::FIRST);
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build (some ten times slower, most of it painting) walks every third person
// of the files of thousands.
constexpr int LARGE_FILE_STEP = 3;
#else
constexpr int LARGE_FILE_STEP = 1;
#endif

class PersonRealFiles : public ::testing::TestWithParam<const char*> {};

TEST_P(PersonRealFiles, EveryPersonCurrentTwiceChangesNothing) {
    harness::WidgetHarness h(1200, 800);
    Ref<PB> people = make<PB>(nullptr, false, true, 20);
    auto p = h.place(make<P1>(false, nullptr), 0, 0, 1200, 800);
    p->setList(people.get());
    testing::internal::CaptureStdout();
    std::string path = std::string(STIRPOLA_TEST_DATA) + "/gedcom/" + GetParam();
    Ref<PL> pl = stirpola::testing_support::importGedcomFile(path);
    pl->setChanged(false);
    std::string before = formtest::dumpStore(*pl);
    people->setPersonList(pl.get(), false);
    auto start = std::chrono::steady_clock::now();
    p->setFile(pl.get());
    walk(h, *p, *people, *pl, people->dataSize() > 1000 ? LARGE_FILE_STEP : 1);
    p->setFile(nullptr);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(formtest::dumpStore(*pl), before) << path;
    EXPECT_FALSE(pl->isChanged()) << path;
    std::cerr << GetParam() << ": " << people->dataSize() << " persons, " << ms << " ms\n";
    testing::internal::GetCapturedStdout();
}

INSTANTIATE_TEST_SUITE_P(RealFiles, PersonRealFiles, ::testing::Values("royal92.ged", "pres2020.ged", "bach.ged"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });
