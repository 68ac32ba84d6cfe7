// tests/app/forms/PI_text_fit_test.cpp - every layout of the record detail form shows its
// captions whole, at the default theme and at the largest font step.
#include <gtest/gtest.h>

#include "tests/app/forms/form_fixture.h"
#include "tests/harness/text_fit.h"
#include "toolkit/core/AH_theme.h"

using namespace formtest;

namespace {

TEST(PITextFit, EveryLayoutAtTheDefaultAndTheLargestStep) {
    const int largest = vexomir::AH::getAvailableFontSizes().length() - 1;
    for (int step : {0, largest}) {
        for (int layout = 1; layout <= 22; layout++) {
            FormWindow w(layout, nullptr, 1000, 700);
            Ref<vexomir::AH> theme = vexomir::AH::createNewInstance();
            theme->setFonts(step);
            w.h.rootPane()->setIH(theme);
            w.h.retheme();
            w.form->loadInfo(nullptr, nullptr);
            w.layOut();
            auto cuts = harness::textCuts(w.form.get());
            EXPECT_TRUE(cuts.empty()) << "layout " << layout << ", font step " << step << ":\n"
                                      << harness::describe(cuts);
        }
    }
}

}  // namespace
