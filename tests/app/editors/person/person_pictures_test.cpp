// tests/app/editors/person/person_pictures_test.cpp - reference pictures of the person panel's ten tabs
// and of a name card, for Johann Bach of the small family.
#include <gtest/gtest.h>

#include "tests/app/editors/person/person_fixture.h"

using namespace persontest;

namespace {

TEST_F(PersonTest, PicturesOfEveryTab) {
    p1->user->set(rec::person::user::APPELLATION, String("Thomaskantor"));
    showPanel(p1.get());
    const char* names[] = {"summary", "birth",   "death",  "burial",     "parents",
                           "couples", "naming", "culture", "occupation", "medical"};
    for (int t = 0; t < 10; t++) {
        tab(t);
        if (t == 5) {
            p1panel->couples()->setSelectedIndex(0);
            h.idle();
        }
        check(p1panel.get(), (std::string("tab-") + names[t]).c_str());
    }
    tab(6);
    p1panel->naming()->list(1)->setSelectedIndex(0);
    p1panel->naming()->viewButton(1)->doClick();
    check(p1panel.get(), "name-card");
}

}  // namespace
