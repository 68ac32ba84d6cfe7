// tests/app/editors/person/person_real_files_test.cpp - every person of royal92.ged and pres2020.ged (and
// bach.ged) made current in the person panel twice, every tab shown and the
// first name card opened: nothing fails and nothing in the store changes. The two large files
// are walked in three parts, one test each, so that each stays short in the sanitizer build.
#include <algorithm>
#include <chrono>

#include "tests/app/editors/person/person_fixture.h"
#include "tests/app/forms/form_fixture.h"
#include "tests/app/gedcom/gedcom_round_trip_support.h"

using namespace persontest;

namespace {

/// Makes the persons from `from` up to `to` of the list current twice; every fiftieth of them
/// with each tab shown and the first name card opened and closed.
void walk(harness::WidgetHarness& h, P1& p, PB& people, PL& pl, int from, int to) {
    for (int i = from; i < to; ++i) {
        Ref<PA> r = pl.get(people.getId(i));
        for (int round = 0; round < 2; round++) {
            p.setCurrentPersonAt(r.get(), i);
            if (i % 50 == 0) {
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
    for (int k = 0; k < std::min(to - from, 200); ++k) p.actionSignalled(p.arrows(), IT::NEXT);
    p.actionSignalled(p.arrows(), IT::FIRST);
}

/// One file, or one of the equal parts of its person list.
struct Walk {
    const char* file;
    int part;
    int parts;
};

}  // namespace

class PersonRealFiles : public ::testing::TestWithParam<Walk> {};

TEST_P(PersonRealFiles, EveryPersonCurrentTwiceChangesNothing) {
    const Walk& w = GetParam();
    harness::WidgetHarness h(1200, 800);
    Ref<PB> people = make<PB>(nullptr, false, true, 20);
    auto p = h.place(make<P1>(false, nullptr), 0, 0, 1200, 800);
    p->setList(people.get());
    testing::internal::CaptureStdout();
    std::string path = std::string(STIRPOLA_TEST_DATA) + "/gedcom/" + w.file;
    Ref<PL> pl = stirpola::testing_support::importGedcomFile(path);
    pl->setChanged(false);
    std::string before = formtest::dumpStore(*pl);
    people->setPersonList(pl.get(), false);
    const int n = people->dataSize();
    const int from = static_cast<int>(int64_t(n) * w.part / w.parts);
    const int to = static_cast<int>(int64_t(n) * (w.part + 1) / w.parts);
    auto start = std::chrono::steady_clock::now();
    p->setFile(pl.get());
    walk(h, *p, *people, *pl, from, to);
    p->setFile(nullptr);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(formtest::dumpStore(*pl), before) << path;
    EXPECT_FALSE(pl->isChanged()) << path;
    std::cerr << w.file << ": persons " << from << " to " << to << " of " << n << ", " << ms << " ms\n";
    testing::internal::GetCapturedStdout();
}

INSTANTIATE_TEST_SUITE_P(RealFiles, PersonRealFiles,
                         ::testing::Values(Walk{"royal92.ged", 0, 3}, Walk{"royal92.ged", 1, 3},
                                           Walk{"royal92.ged", 2, 3}, Walk{"pres2020.ged", 0, 3},
                                           Walk{"pres2020.ged", 1, 3}, Walk{"pres2020.ged", 2, 3},
                                           Walk{"bach.ged", 0, 1}),
                         [](const ::testing::TestParamInfo<Walk>& info) {
                             std::string name = info.param.file;
                             name = name.substr(0, name.find('.'));
                             if (info.param.parts > 1) name += "_part" + std::to_string(info.param.part + 1);
                             return name;
                         });
