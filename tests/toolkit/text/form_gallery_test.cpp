// tests/toolkit/text/form_gallery_test.cpp - a form of date, time, position fields, an open combo box, notes
// and the chooser, against a reference.
#include <gtest/gtest.h>

#include "tests/harness/widget_harness.h"
#include "toolkit/text/EA_combo_box.h"
#include "toolkit/text/ED_notes_editor.h"
#include "toolkit/text/EF_two_list_chooser.h"
#include "toolkit/text/EI_time_field.h"
#include "toolkit/text/EN_date_field.h"
#include "toolkit/text/ES_position_field.h"

using namespace harness;

TEST(FormGallery, MatchesItsReferencePicture) {
    WidgetHarness h(480, 330);
    auto en = h.place(make<EN>(), 10, 10, 120, 22);
    auto ei = h.place(make<EI>(), 140, 10, 110, 22);
    auto es = h.place(make<ES>(ES::LATITUDE), 260, 10, 130, 22);
    en->setText(String("1901-05-12"));
    ei->setText(String("12:30:pm"));
    es->setText(String("N-51-30-15"));

    auto ed = h.place(make<ED>(true, String("Notes"), 3, nullptr), 10, 40, 230, 130);
    ed->setText(
        String("A note long enough to be wrapped over several rows of the text area. "
               "Second sentence: it goes on.\n\nA new paragraph."));
    ed->getCI()->reflow();

    auto ef = h.place(make<EF>(String(), String(), false), 10, 180, 460, 140);
    Array<String> items(4);
    items[0] = String("Baptism");
    items[1] = String("Burial");
    items[2] = String("Census");
    items[3] = String("Marriage");
    ef->setFixedList(items);
    auto assigned = make<BH>();
    assigned->add(String("Birth"));
    ef->setComposedList(assigned.get());
    ef->getAvailableList()->setSelectedIndex(1);

    Array<String> sexes(3);
    sexes[0] = String("Female");
    sexes[1] = String("Male");
    sexes[2] = String("Unknown");
    auto ea = h.place(make<EA>(sexes), 260, 50, 120, 22);
    h.retheme();
    CR* cr = ea->getArrow();
    h.click(cr->getWidth() / 2, cr->getHeight() / 2, 1, InputEvent::BUTTON1_MASK, cr);
    h.key(KeyEvent::VK_DOWN);
    h.idle();
    ASSERT_TRUE(ea->isPoppedUp());
    EXPECT_GT(ed->getCI()->getDataSize(), 3) << "the note is wrapped";
    EXPECT_TRUE(matchesPicture(h.snapshot(), "toolkit/form_gallery.png"));
}
