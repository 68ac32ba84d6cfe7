// tests/harness/menu_gallery.cpp - builds the menu gallery and opens its menus.
#include "tests/harness/menu_gallery.h"

#include "platform/event/event_queue.h"
#include "toolkit/core/AB_root_pane.h"

namespace harness {

using namespace vexomir;

namespace {
// A field outside the menus that takes the focus and shows whether it has it.
struct FocusField : AA {
    // Asks for focus and key events, so that processFocusEvent() below is reached.
    FocusField() { enableEvents(AWTEvent::FOCUS_EVENT_MASK | AWTEvent::KEY_EVENT_MASK); }
    bool isFocusTraversable() override { return true; }
    void processFocusEvent(int id) override {
        AA::processFocusEvent(id);
        // The repaint follows the base class's handling and lets paintBody() choose the border
        // colour anew.
        repaintDirect();
    }
    void paintBody(Graphics& g) override {
        g.setColor(Color(255, 255, 255));
        g.fillRect(0, 0, getWidth(), getHeight());
        g.setColor(hasFocus() ? getFocusColor() : getBorderColor());
        // drawRect covers one pixel more than the width and height it is given, hence the - 1: a
        // 140x22 field passes 139 and 21 to keep its right and bottom edges inside.
        g.drawRect(0, 0, getWidth() - 1, getHeight() - 1);
        g.setColor(getForeground());
        g.setFont(getFont());
        g.drawString(String("Whitfield, Mary"), 4, getHeight() - 6);
    }
};

template <class T>
Ref<T> entry(const char* text, char16_t m) {
    // The text serves as both caption and command, so two entries with the same text also share
    // their command.
    auto e = make<T>(String(text), m);
    e->setCommand(String(text));
    return e;
}

// Sends a press and a release, and dispatches pending events after each, so that what one key
// causes is handled before the next key arrives.
void key(AB* ab, int code, int mods) {
    for (int id : {KeyEvent::KEY_PRESSED, KeyEvent::KEY_RELEASED}) {
        KeyEvent e(WeakRef<Object>(), id, 0, mods, code, KeyEvent::CHAR_UNDEFINED);
        ab->windowKeyEvent(e);
        EventQueue::getSystemEventQueue().dispatchPending();
    }
}
}  // namespace

MenuGallery buildMenuGallery(AC& frame) {
    MenuGallery g;
    AB* ab = frame.getRootPane();
    // The root pane must already have a DB as its menu bar, since the result is used at once. The
    // pointer does not own the bar, so g.bar is good only while the frame keeps it.
    g.bar = dynamic_cast<DB*>(ab->getMenuBar());
    auto file = entry<DC>("File", u'F');
    file->addMenuItem(entry<DD>("Load...", u'L'));
    g.bar->add(file);
    auto edit = entry<DC>("Edit", u'E');
    edit->addMenuItem(entry<DD>("Copy", u'C'));
    g.bar->add(edit);
    g.view = entry<DC>("View", u'V');
    g.bar->add(g.view);
    // The spacer takes the free width, which puts Help, added after it, at the right end.
    g.bar->addSpacer();
    auto help = entry<DC>("Help", u'H');
    help->addMenuItem(entry<DD>("About", u'A'));
    g.bar->add(help);

    g.refresh = entry<DD>("Refresh", u'R');
    g.zoom = entry<DC>("Zoom", u'Z');
    g.zoomIn = entry<DD>("Zoom in", u'I');
    g.zoom->addMenuItem(g.zoomIn);
    g.zoom->addMenuItem(entry<DD>("Zoom out", u'O'));
    g.zoom->addMenuItem(entry<DD>("Actual size", u'A'));
    g.grid = entry<DE>("Show grid", u'G');
    g.status = entry<DE>("Status line", u'S');
    g.small = entry<DF>("Small icons", u'm');
    g.large = entry<DF>("Large icons", u'L');
    g.icons = make<DH>();
    g.print = entry<DD>("Print...", u'P');
    g.view->addMenuItem(g.refresh);
    g.view->addMenu(g.zoom);
    g.view->addSeparator();
    g.view->addMenuItem(g.grid);
    g.view->addMenuItem(g.status);
    g.view->addSeparator();
    g.view->addMenuItem(g.small);
    g.view->addMenuItem(g.large);
    g.view->addSeparator();
    g.view->addMenuItem(g.print);
    g.grid->setSelected(true);
    g.large->setSelected(true);
    // The menu shows the two radio items; the group makes them exclude each other. They need both
    // memberships.
    g.icons->add(g.small.get());
    g.icons->add(g.large.get());
    g.print->setEnabled(false);

    g.popup = make<DJ>();
    g.centre = entry<DD>("Centre here", u'C');
    g.go = entry<DC>("Go to", u'G');
    g.go->addMenuItem(entry<DD>("Father", u'F'));
    g.popup->addMenuItem(g.centre);
    g.popup->addMenu(g.go);
    g.popup->addSeparator();
    auto dates = entry<DE>("Show dates", u'D');
    dates->setSelected(true);
    g.popup->addMenuItem(dates);
    g.bar->add(g.popup);

    ab->showMenuBar(true);
    g.field = make<FocusField>();
    ab->getContentPane()->add(g.field);
    // The top is 230 - 60 = 170, low in the pane and away from the menu bar.
    g.field->setBounds(10, kMenuGalleryHeight - 60, 140, 22);
    ab->trees();
    ab->validate();
    // Focus is asked for once the field is in the tree and laid out. The dispatch below delivers
    // the pending events before the gallery is handed to the test.
    g.field->requestFocus();
    ab->postPaintEventFor(0, 0, ab->getWidth(), ab->getHeight(), nullptr);
    EventQueue::getSystemEventQueue().dispatchPending();
    return g;
}

void openViewMenu(MenuGallery& g) {
    AB* ab = g.bar->getAB();
    key(ab, 'V', InputEvent::ALT_MASK);
    // Zoom is the second entry of View and one Down reaches it; an entry put above it in
    // buildMenuGallery() would need another Down here.
    key(ab, KeyEvent::VK_DOWN, 0);
    key(ab, KeyEvent::VK_ENTER, 0);
}

void showPopup(MenuGallery& g, int x, int y) {
    g.bar->force();
    // The field gets the focus back after the menus close, so the pop-up starts from the same
    // state whatever was open before.
    g.field->requestFocus();
    g.popup->show(nullptr, x, y);
    EventQueue::getSystemEventQueue().dispatchPending();
}

}  // namespace harness
