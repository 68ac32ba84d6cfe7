// app/tools/tool_window.h - ToolWindow, the frame that the tree window and every tool window share.
#pragma once

#include <optional>

#include "platform/event/listeners.h"
#include "toolkit/controls/DB_menu_bar.h"
#include "toolkit/controls/DC_menu.h"
#include "toolkit/controls/DD_menu_item.h"
#include "toolkit/controls/DE_check_menu_item.h"
#include "toolkit/controls/DF_radio_menu_item.h"
#include "toolkit/controls/DH_radio_menu_group.h"
#include "toolkit/controls/IL_menu_receiver.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/AC_frame.h"
#include "toolkit/core/IP_deferred_target.h"

namespace stirpola {

/// What a tool window does when its close control (or a posted window-closing event) reaches
/// it, after its own `beforeClose` step.
enum class ToolClose {
    Dispose,   // hide and dispose (the native window is freed); the window is done with
    HideOnly,  // hide; the same window can be shown again with its contents
    Stay,      // nothing: the window stays on the screen (only its own command hides it)
};

/// The frame of the tree window and of every tool window: a toolkit frame (`AC`) with one root
/// pane, its own window listener and deferred-call target, built in a fixed order by the
/// subclass's constructor:
///   1-2. `ToolWindow(id, title, rule)` - the window id and its title (`numberedTitle` for the
///        numbered windows, a fixed text for the others);
///   3.   `rp()` - the root pane; `useColumnLayout()` gives the content pane a column layout;
///   4.   `menuBar()`, `addMenu`, `addItem`/`addCheck`/`addRadio`, `endMenus()` (the spacer);
///   5.   the main component, added by the subclass (constraint "G" in a column layout);
///   6-8. `finishFrame(pack)` - the theme walk, the optional pack and, last, the window as its
///        own window listener.
/// A tool window is never shown by its constructor: its maker sizes and places it and then
/// shows it or posts `showLater()`, so that `invokeIP(1)` shows it on the event thread after
/// the events already queued (only while `mayShow()`, after `beforeShow()`).
/// Closing: `windowClosing` runs `beforeClose()` and then the window's `ToolClose` rule; the
/// other six window-listener operations do nothing. Whoever else listens (the main frame's
/// registry) hears the same event after the window itself.
/// Ownership: the window is held by its maker's `Ref` (the main frame's registry, a file
/// window); the menus and items are owned by the bar and its panels. Event thread only.
class ToolWindow : public vexomir::AC, public vexomir::IP, public vexomir::WindowListener {
public:
    const char* className() const override { return "ToolWindow"; }
    /// "Stirpola Window " + id + two blanks + name.
    static vexomir::String numberedTitle(int id, const vexomir::String& name);
    /// The window id the main frame handed out (1 for a window that took none).
    int getWindowId() const { return wid_; }
    ToolClose closeRule() const { return close_; }

    /// Sets the size from the screen size: width * wNum / wDen + wPlus by height * hNum / hDen
    /// (integer division, remainders dropped). The windows with a default size call it from
    /// their `setDefaultSize`.
    void sizeFromScreen(int wNum, int wDen, int wPlus, int hNum, int hDen);
    /// Places the window centred on the screen: ((W - w) / 2, (H - h) / 2).
    void centreOnScreen();
    /// Posts the deferred show: `invokeIP(1)` runs on the event thread after the queued events.
    void showLater();
    /// Value 1: when `mayShow()`, runs `beforeShow()` and shows the window; other values nothing.
    void invokeIP(int value) override;
    /// Posts a window-closing event for this window on the system event queue (a window's own
    /// "Close" command), so the window closes as by its close control.
    void postClosing();
    /// Whether the window may close now, after its class's step (a pad saves); true.
    virtual bool isCloseAllowed() { return true; }

    void windowClosing(vexomir::WindowEvent& e) override;

protected:
    /// Builds the frame with the window id and the title (steps 1-2).
    ToolWindow(int id, const vexomir::String& title, ToolClose rule);

    vexomir::AB* rp() const { return getRootPane(); }
    /// The content pane gets a column layout `LE` with the gap.
    void useColumnLayout(int gap = 0);
    /// Shows the root pane's menu bar and returns it (made on the first call).
    vexomir::DB* menuBar();
    /// A menu at the right end of the bar's menus.
    vexomir::Ref<vexomir::DC> addMenu(const vexomir::String& caption, char16_t mnemonic);
    /// An item, a check item, a radio item (joined to `group`) at the end of `menu`, with the
    /// receiver (none when null).
    vexomir::Ref<vexomir::DD> addItem(vexomir::DC& menu, const vexomir::String& caption, char16_t mnemonic,
                                      vexomir::IL* receiver, bool enabled = true);
    vexomir::Ref<vexomir::DE> addCheck(vexomir::DC& menu, const vexomir::String& caption, char16_t mnemonic,
                                       vexomir::IL* receiver);
    vexomir::Ref<vexomir::DF> addRadio(vexomir::DC& menu, vexomir::DH& group, const vexomir::String& caption,
                                       char16_t mnemonic, vexomir::IL* receiver);
    /// Shows the text in an information box of this window, titled `title`, until answered.
    void notice(const vexomir::String& title, const vexomir::String& text);
    /// Asks the question in a confirmation box of this window, titled `title`; true on Yes only.
    bool ask(const vexomir::String& title, const vexomir::String& text);
    /// The spacer after the last menu: what is added to the bar later stands at its right end.
    void endMenus();
    /// Steps 6-8: the theme over the whole new tree, the pack when asked, and the window as its
    /// own window listener.
    void finishFrame(bool pack);
    /// A window still at the size finishFrame packed it to is packed again when a theme walk
    /// changes its preferred size (a larger font step makes it larger, a smaller one smaller),
    /// so that its parts keep their texts whole; a window sized afterwards keeps its size.
    void uiCalc() override;

    /// Whether the deferred show may show the window now; true.
    virtual bool mayShow() { return true; }
    /// Runs just before the deferred show (a default first focus); nothing.
    virtual void beforeShow() {}
    /// The window's own step before its close rule (a pad saves its file); nothing.
    virtual void beforeClose() {}

private:
    int wid_;
    ToolClose close_;
    std::optional<vexomir::Dimension> packed_;  // the size the last pack gave; none when never packed
};

}  // namespace stirpola
