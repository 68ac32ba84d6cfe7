// tests/harness/controls_gallery.cpp - the controls gallery: each control placed and put into a state.
#include "tests/harness/controls_gallery.h"

#include "tests/harness/widget_gallery.h"
#include "toolkit/controls/CS_check_cell.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CN_aligned_label.h"

namespace harness {

using namespace vexomir;

namespace {
// Builds one table row: a panel with an entry field holding the name and a check cell, wrapped in
// an ER that owns the row's values. The widths 150 and 50 are repeated by the titles in
// buildControlsGallery, so change both places together or the titles no longer stand over their
// columns.
Ref<ER> nameRow(const char* name, bool checked) {
    auto row = make<ER>();
    auto cells = make<CA>(make<LD>(0));
    auto field = make<CG>();
    field->setText(String(name));
    field->setPreferredSize(150, 20);
    auto check = make<CS>();
    check->setPreferredSize(50, 20);
    cells->add(field, "P");
    cells->add(check, "P");
    row->addObject(cells);
    // Cells count from 0 in the order they were added: 0 is the name field, 1 the check cell.
    row->setBoolean(1, checked);
    return row;
}
}  // namespace

ControlsGallery buildControlsGallery(AC& frame) {
    AB* ab = frame.getRootPane();
    AA* pane = ab->getContentPane();
    ControlsGallery g;

    auto titles = make<CA>(make<LD>(0));
    auto nameTitle = make<CN>(String("Name"), AA::LEFT);
    nameTitle->setPreferredSize(150, 20);
    auto seenTitle = make<CN>(String("Seen"));
    seenTitle->setPreferredSize(50, 20);
    titles->add(nameTitle, "P");
    titles->add(seenTitle, "P");
    g.table = put(pane, make<ET>(titles), 6, 6, 222, 110);
    BA rows(4, 4);
    const char* names[] = {"Ada Whitfield", "John Whitfield", "Mary Jones", "Thomas Jones"};
    // Only the third row, Mary Jones, is checked. Row 1 is selected further down, so the two
    // states show on different rows.
    for (int i = 0; i < 4; ++i) rows.add(nameRow(names[i], i == 2));
    g.table->loadRows(&rows);

    g.check = put(pane, make<CT>(String("Living"), u'l'), 236, 6, 110, 22);
    g.radios = put(pane, make<CQ>(), 236, 32, 110, 52);
    auto first = make<CO>(String("Male"), u'm');
    g.second = make<CO>(String("Female"), u'f');
    g.radios->add(first);
    g.radios->add(g.second);
    // Button bounds are relative to the group, not the pane: the second button ends at 26 + 24 =
    // 50, inside the group's height of 52.
    first->setBounds(0, 0, 110, 24);
    g.second->setBounds(0, 26, 110, 24);
    g.navigator = put(pane, make<EE>(), 350, 6, 112, 26);
    g.spin = put(pane, make<EB>(), 350, 40, 90, 22);
    g.slider = put(pane, make<EG>(50, 150, 50, 10), 6, 124, 222, 44);
    g.view = put(pane, make<CC>(), 236, 92, 226, 76);
    g.view->setBorder(AA::STANDARD);
    auto picture = RasterImage::create(48, 32);
    // Rows 0 to 11 are plain blue; below them run diagonal bands four pixels wide. At y = 12, x =
    // 0 gives 12 % 8 = 4, the lighter green, and x = 4 gives 16 % 8 = 0, the darker one.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x)
            picture->setRGB(x, y,
                            static_cast<int32_t>(y < 12            ? 0xFF6FA8DCu
                                                 : (x + y) % 8 < 4 ? 0xFF3C8C3Cu
                                                                   : 0xFF5AA05Au));
    g.view->setImage(Ref<Image>(picture));
    // Doubled, the 48x32 picture takes 96x64 and still fits the 226x76 view with its border.
    g.view->setScaleFactor(2.0f);
    g.progress = put(pane, make<EC>(0.0f, 100.0f, AA::HORIZONTAL, true, false), 6, 172, 456, 150);
    g.progress->setTitle0(String("Loading family.per"));
    g.progress->setTitle1(String("Reading persons"));

    // Theme and layout come before the states below; the second validate() then settles whatever
    // those states changed.
    ab->trees();
    ab->validate();
    g.table->setSelectedIndex(1);
    g.check->setSelected(true);
    g.second->setSelected(true);
    // Five records with index 2, counted from 0, which is record 3 of 5.
    g.navigator->checkEnabled(5, 2);
    g.spin->setValues(0, 10, 1);
    g.spin->setValue(7);
    g.slider->setValue(100);
    g.progress->setValue(40);
    ab->validate();
    // This only queues a paint of the whole root pane; the caller has to dispatch events before
    // the picture is there.
    ab->postPaintEventFor(0, 0, ab->getWidth(), ab->getHeight(), nullptr);
    return g;
}

}  // namespace harness
