// tests/harness/form_gallery.cpp - the form gallery: date, time and position fields, notes, chooser and an
// open combo box.
#include "tests/harness/form_gallery.h"

#include "platform/event/event_queue.h"
#include "tests/harness/widget_gallery.h"
#include "toolkit/text/EI_time_field.h"
#include "toolkit/text/EN_date_field.h"
#include "toolkit/text/ES_position_field.h"

namespace harness {

using namespace vexomir;

namespace {
// The array is sized from the list first and then filled in order; an empty list gives an empty
// array.
Array<String> strings(std::initializer_list<const char*> l) {
    Array<String> a(static_cast<int>(l.size()));
    int i = 0;
    for (const char* s : l) a[i++] = String(s);
    return a;
}
}  // namespace

FormGallery buildFormGallery(AC& frame) {
    AB* ab = frame.getRootPane();
    AA* pane = ab->getContentPane();
    FormGallery g;
    // These three fields are not kept in the result, so a test reaches them through the content
    // pane.
    put(pane, make<EN>(), 10, 10, 120, 22)->setText(String("1901-05-12"));
    put(pane, make<EI>(), 140, 10, 110, 22)->setText(String("12:30:pm"));
    put(pane, make<ES>(ES::LATITUDE), 260, 10, 130, 22)->setText(String("N-51-30-15"));

    g.notes = put(pane, make<ED>(true, String("Notes"), 3, nullptr), 10, 40, 230, 130);
    g.chooser = put(pane, make<EF>(String(), String(), false), 10, 180, 460, 140);
    g.combo = put(pane, make<EA>(strings({"Female", "Male", "Unknown"})), 260, 50, 120, 22);
    ab->trees();
    ab->validate();

    // The text goes in after the layout because the width of the area decides where its rows
    // break. The double line break leaves an empty row between the two paragraphs.
    g.notes->setText(
        String("A note long enough to be wrapped over several rows of the text area. "
               "Second sentence: it goes on.\n\nA new paragraph."));
    g.notes->getCI()->reflow();
    g.chooser->setFixedList(strings({"Baptism", "Burial", "Census", "Marriage"}));
    // Birth is not one of the four fixed choices, so the composed list holds an entry of its own.
    auto assigned = make<BH>();
    assigned->add(String("Birth"));
    g.chooser->setComposedList(assigned.get());
    g.chooser->getAvailableList()->setSelectedIndex(1);
    // The layout's resize events first: a resize closes an open list.
    for (int i = 0; i < 1000 && EventQueue::getSystemEventQueue().dispatchPending() > 0; ++i) {
    }
    // Passing the combo box's own arrow as the source imitates a press on it. The drain above ends
    // at the first pass that dispatches nothing, or after 1000 passes if events keep posting new
    // ones.
    g.combo->actionSignalled(g.combo->getArrow(), IT::POPUP);
    // Index 1 is Male; it is selected in the open list, which stays open for the paint.
    g.combo->getList()->setSelectedIndex(1);
    ab->postPaintEventFor(0, 0, ab->getWidth(), ab->getHeight(), nullptr);
    return g;
}

}  // namespace harness
