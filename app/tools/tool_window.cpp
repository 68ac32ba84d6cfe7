// app/tools/tool_window.cpp - the tool window frame: title, sizes, menus, deferred show, closing.
#include "app/tools/tool_window.h"

#include <algorithm>

#include "app/services/frame_metrics.h"
#include "app/ui/PM_message_dialog.h"
#include "platform/event/event_queue.h"
#include "platform/event/events.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;

// Carries a tool window from construction to closing. The subclass's constructor adds menus and
// contents and ends with finishFrame, which makes the window its own listener. Showing and closing
// both travel through the event queue: showLater leads to invokeIP, and postClosing leads to
// windowClosing, where the close rule decides. packed_ links finishFrame with uiCalc, so a later
// theme walk can tell a packed window from a resized one.
ToolWindow::ToolWindow(int id, const String& title, ToolClose rule) : AC(title), wid_(id), close_(rule) {}

String ToolWindow::numberedTitle(int id, const String& name) {
    return String("Stirpola Window " + std::to_string(id) + "  " +
                  (name.isNull() ? std::string() : name.toUtf8()));
}

void ToolWindow::sizeFromScreen(int wNum, int wDen, int wPlus, int hNum, int hDen) {
    int W = FrameMetrics::screenWidth, H = FrameMetrics::screenHeight;
    // Multiplying before dividing keeps the fraction: 1366 * 2 / 3 gives 910, while 2 / 3 taken
    // first would give 0.
    setSize(W * wNum / wDen + wPlus, H * hNum / hDen);
}

void ToolWindow::centreOnScreen() {
    int W = FrameMetrics::screenWidth, H = FrameMetrics::screenHeight;
    // A window larger than the screen gets a negative origin: width 1000 on a screen of 800 gives
    // x = -100.
    setLocation((W - getWidth()) / 2, (H - getHeight()) / 2);
}

void ToolWindow::showLater() {
    rp()->invokeLater(this, 1);
}

void ToolWindow::invokeIP(int value) {
    // mayShow is asked when the call arrives, not when it was posted, so a change made in between
    // counts.
    if (value != 1 || !mayShow()) return;
    beforeShow();
    setVisible(true);
}

void ToolWindow::postClosing() {
    EventQueue::getSystemEventQueue().postEvent(make<WindowEvent>(this, WindowEvent::WINDOW_CLOSING));
}

void ToolWindow::windowClosing(WindowEvent&) {
    Ref<Object> keep = selfRef();  // a registry may let go of the window while it closes
    // Runs under every close rule, Stay included, and while the window is not yet hidden or
    // disposed by this method.
    beforeClose();
    switch (close_) {
        case ToolClose::Dispose:
            setVisible(false);
            dispose();
            break;
        case ToolClose::HideOnly:
            setVisible(false);
            break;
        case ToolClose::Stay:
            break;
    }
}

void ToolWindow::useColumnLayout(int gap) {
    rp()->getContentPane()->setLayoutManager(make<LE>(gap, false));
}

DB* ToolWindow::menuBar() {
    rp()->showMenuBar(true);
    return dynamic_cast<DB*>(rp()->getMenuBar());
}

Ref<DC> ToolWindow::addMenu(const String& caption, char16_t mnemonic) {
    auto m = make<DC>(caption, mnemonic);
    // Without a bar of type DB the menu is still returned, but nothing shows it.
    if (DB* bar = menuBar()) bar->add(m);
    return m;
}

Ref<DD> ToolWindow::addItem(DC& menu, const String& caption, char16_t mnemonic, IL* receiver, bool enabled) {
    auto d = make<DD>(caption, mnemonic);
    if (receiver) d->addMenuReceiver(receiver);
    d->setEnabled(enabled);
    menu.addMenuItem(d);
    return d;
}

Ref<DE> ToolWindow::addCheck(DC& menu, const String& caption, char16_t mnemonic, IL* receiver) {
    auto d = make<DE>(caption, mnemonic);
    if (receiver) d->addMenuReceiver(receiver);
    menu.addMenuItem(d);
    return d;
}

Ref<DF> ToolWindow::addRadio(DC& menu, DH& group, const String& caption, char16_t mnemonic, IL* receiver) {
    auto d = make<DF>(caption, mnemonic);
    if (receiver) d->addMenuReceiver(receiver);
    menu.addMenuItem(d);
    group.add(d.get());
    return d;
}

void ToolWindow::endMenus() {
    if (DB* bar = menuBar()) bar->addSpacer();
}

void ToolWindow::finishFrame(bool pack) {
    // The theme walk comes before measuring because it can change the preferred size. packed_ is
    // still empty here, so a uiCalc reached from the walk returns at once.
    rp()->trees();
    if (pack) {
        Dimension d = rp()->getPreferredSize();
        setSize(d.width, d.height);
        packed_ = d;
    }
    addWindowListener(this);
}

void ToolWindow::uiCalc() {
    // A window its maker or the user sized keeps that size, as a start gives it that size.
    if (!packed_ || getSize() != *packed_) return;
    Dimension d = rp()->getPreferredSize();
    setSize(d.width, d.height);
    // Remembering the new size lets the next walk pack again: 400x300 may grow to 440x330 and
    // later shrink back, but once dragged to 500x330 it stays.
    packed_ = d;
}

void ToolWindow::notice(const vexomir::String& title, const vexomir::String& text) {
    // The cast selects PM's constructor that takes an owner window; the other one takes a root
    // pane.
    auto pm = vexomir::make<PM>(static_cast<vexomir::Window*>(this), true);
    pm->showInfo(title, text);
    pm->dispose();
}

bool ToolWindow::ask(const vexomir::String& title, const vexomir::String& text) {
    auto pm = vexomir::make<PM>(static_cast<vexomir::Window*>(this), true);
    int answer = pm->showConfirm(title, text);
    pm->dispose();
    // A box closed without a button leaves the result unset, which counts as false, like No and
    // Cancel.
    return answer == PM::YES;
}

}  // namespace stirpola
