// tests/app/forms/PI_pictures_test.cpp - reference pictures of the record detail form, one per layout group.
#include "tests/app/forms/form_fixture.h"
#include "tests/app/forms/form_samples.h"
#include "toolkit/core/EV_plain_panel.h"

using namespace formtest;

TEST(PIPictures, OnePerLayoutGroup) {
    for (const char* group : {"person", "couple", "name", "culture"}) {
        formsamples::SampleFamily f;
        harness::WidgetHarness h(1000, 600);
        auto panel = h.place(make<vexomir::EV>(), 0, 0, 1000, 600);
        int w = 0, ht = 0;
        auto forms = formsamples::showGroup(*panel, f, group, 4, 4, 8, &w, &ht);
        // showGroup reports through w and ht how much room the forms took. The panel shrinks from
        // 1000 by 600 to that plus 8, so a form that changes size also changes the size of the
        // picture.
        panel->setBounds(0, 0, w + 8, ht + 8);
        h.retheme();
        EXPECT_TRUE(
            harness::matchesPicture(h.snapshot(panel.get()), std::string("app/forms/") + group + ".png"))
            << group;
    }
}
