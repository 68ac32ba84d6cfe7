// tests/harness/widget_gallery.cpp - the widget gallery: every basic widget placed and put into its states.
#include "tests/harness/widget_gallery.h"

#include "platform/event/events.h"
#include "platform/gfx/image.h"
#include "toolkit/controls/CU_image_button.h"
#include "toolkit/controls/CX_rule_line.h"
#include "toolkit/text/CL_label.h"
#include "toolkit/text/CM_display_field.h"
#include "toolkit/text/CN_aligned_label.h"

namespace harness {

using namespace vexomir;

namespace {

// Fills a frame's content pane with basic widgets at fixed places and brings some of them into
// states a test can look at. The widgets are made and set up first, then theme and layout are
// applied, and only then are mouse events sent to make the selection and the hover. Those events
// go straight to the widget through dispatchEvent, past the event queue and the window's routing,
// so their coordinates are the widget's own.
void mouse(AA* c, int id, int x, int y, int mods, int clicks) {
    MouseEvent e(WeakRef<Object>(c), id, 0, mods, x, y, clicks, false);
    c->dispatchEvent(e);
}
}  // namespace

Gallery buildWidgetGallery(AC& frame) {
    AB* ab = frame.getRootPane();
    AA* pane = ab->getContentPane();
    Gallery g;
    put(pane, make<CL>(String("Surname")), 6, 6, 70, 20);
    g.focused = put(pane, make<CG>(), 80, 6, 150, 22);
    g.focused->setText(String("Whitfield family"));
    put(pane, make<CL>(String("Noted")), 6, 32, 70, 20);
    g.noted = put(pane, make<CG>(), 80, 32, 100, 22);
    g.noted->setText(String("Jones"));
    g.noted->setPending(true);
    g.readOnly = put(pane, make<CG>(), 186, 32, 106, 22);
    g.readOnly->setText(String("read only"));
    g.readOnly->setEditable(false);
    auto shown = put(pane, make<CM>(String("Display"), AA::CENTER, AA::CENTER), 6, 58, 90, 22);
    shown->setColourStyle(3);
    put(pane, make<CN>(String("Centred"), AA::CENTER), 100, 58, 90, 22);
    auto right = put(pane, make<CM>(String("1842"), AA::RIGHT, AA::CENTER), 194, 58, 98, 22);
    right->setBorder(AA::STANDARD);
    put(pane, make<CX>(2, 3, 3), 6, 84, 286, 10);
    put(pane, make<CP>(String("Apply"), IT::APPLY, u'a', true), 6, 98, 66, 24);
    g.hover = put(pane, make<CP>(String("Reset"), IT::RESET, u'r', true), 76, 98, 66, 24);
    g.disabled = put(pane, make<CP>(String("Return"), IT::RETURN, u't', false), 146, 98, 70, 24);
    g.pending = put(pane, make<CP>(String("Save"), IT::SAVE, u's', true), 220, 98, 72, 24);
    // The order matters: the flag is on before the button is switched off and on again, so a
    // change from disabled to enabled takes place while it is set.
    g.pending->setPendingWhenEnabled(true);
    g.pending->setEnabled(false);
    g.pending->setEnabled(true);
    const int dirs[] = {AA::NORTH, AA::EAST, AA::SOUTH, AA::WEST};
    for (int i = 0; i < 4; ++i) {
        // The columns start at 6, 34, 62 and 90; with arrows 24 wide that leaves gaps of 4 and
        // ends at 114, short of the image button at 126.
        auto a = put(pane, make<CR>(dirs[i], 0, CR::NORMAL, false), 6 + 28 * i, 128, 24, 24);
        if (i == 0) g.north = a;
        put(pane, make<CR>(dirs[i], 0, CR::NORMAL, true), 6 + 28 * i, 156, 24, 24);
    }
    auto picture = RasterImage::create(8, 8);
    // Top half one colour, lower left and lower right two others: with no symmetry, a flipped or
    // turned picture would show.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            picture->setRGB(x, y,
                            static_cast<int32_t>(y < 4   ? 0xFFC83C1Eu
                                                 : x < 4 ? 0xFF1E8C3Cu
                                                         : 0xFF1E3CC8u));
    put(pane, make<CU>(picture, IT::VIEW, 2, 2, 2, 2), 126, 128, 52, 52);
    ab->trees();
    ab->validate();

    // The states, through the widgets' own handlers: a double click on "family" (which also
    // gives the field the focus), the pointer over "Reset".
    int x = g.focused->getInsets().left + g.focused->tabAt(11);
    // Counted from 0, index 11 of "Whitfield family" is the "a" of the second word, so the point
    // lies inside that word and not on its edge.
    mouse(g.focused.get(), MouseEvent::MOUSE_PRESSED, x, 10, InputEvent::BUTTON1_MASK, 2);
    mouse(g.focused.get(), MouseEvent::MOUSE_RELEASED, x, 10, InputEvent::BUTTON1_MASK, 2);
    mouse(g.focused.get(), MouseEvent::MOUSE_CLICKED, x, 10, InputEvent::BUTTON1_MASK, 2);
    mouse(g.hover.get(), MouseEvent::MOUSE_ENTERED, 5, 5, 0, 0);
    // This only posts the paint request; the caller has to run the event queue before reading
    // pixels.
    ab->postPaintEventFor(0, 0, ab->getWidth(), ab->getHeight(), nullptr);
    return g;
}

}  // namespace harness
