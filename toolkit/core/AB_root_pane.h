// toolkit/core/AB_root_pane.h - AB, the root pane of a top-level window: panes, theme walks, focus records,
// paint requests.
#pragma once
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

#include "platform/text/date_format.h"
#include "platform/window/cursor.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/AK_action_key_binding.h"
#include "toolkit/core/AM_mnemonic_binding.h"
#include "toolkit/core/AT_cursor_timer.h"
#include "toolkit/core/IB_root_pane_host.h"
#include "toolkit/core/IV_timer_receiver.h"

namespace vexomir {

class KeyEvent;
class MouseEvent;
class Window;

/// The root pane: fills its window and holds, through the root-pane layout LB, the glass ("G"),
/// menu ("M"), pop-up ("P") and content ("C") panes and an optional menu bar ("B"); child 0 is the
/// glass pane, so it is painted last, on top. It keeps the focus records, applies the theme to
/// whole trees, and turns repaint requests into paint requests that are carried out later on the
/// event thread, in posting order.
///
/// Paint requests: postPaintEvent may be called from any thread and only queues the request;
/// it then calls the poster (set by the window that hosts the pane) so the event thread runs
/// processPaintRequests. Without a poster, requests wait until processPaintRequests is called.
class AB : public AA, public IV {
public:
    struct PaintRequest {
        Rectangle area;      // root-pane coordinates
        WeakRef<AA> target;  // null: the whole root pane
        bool whole = false;
    };

    AB();
    const char* className() const override { return "AB"; }
    bool isRootPane() const override { return true; }

    /// The panes; never null.
    AA* getContentPane() const { return content_.get(); }
    AA* getPopupPane() const { return popup_.get(); }
    AA* getMenuPane() const { return menu_.get(); }
    AA* getGlassPane() const { return glass_.get(); }
    /// The four panes from the lowest to the highest: content, pop-up, menu, glass.
    const std::vector<AA*>& getPanes() const { return panes_; }
    /// The window's menu bar (a DB of toolkit/controls, made with the pane, out of the layout
    /// and hidden until shown); null only when no bar maker is registered (MenuBarHooks).
    AA* getMenuBar() const { return menubar_.get(); }
    /// The menu bar takes part in the layout and shows (true), or stays out of it, hidden.
    void showMenuBar(bool show);
    /// No border: always zero insets.
    Insets getInsets() override { return Insets{}; }
    void paintBorder(Graphics&) override {}
    void paintBody(Graphics&) override {}

    /// The theme: the one given, else the current theme.
    Ref<IH> getIH() const;
    void setIH(const Ref<IH>& ih) { ih_ = ih; }

    /// Whether the hosting window shows (the window sets it).
    void setWindowShowing(bool b) { windowShowing_ = b; }

    // ---- theme walks: a component before its children, in child order ----
    void colorTree(AA* c);
    void fontTree(AA* c);
    void calcTree(AA* c);
    /// Colours and fonts over c's subtree, then the calculation walk, then the window's uiCalc.
    void trees(AA* c);
    /// Colour walk then calculation walk over content, menu bar, menu, pop-up and glass panes;
    /// then a move at the resting pointer's place (see pointerRests).
    void colorTrees();
    /// Font walk then calculation walk over the same panes; then every component of them
    /// measures anew and the pane lays out again, and a move at the resting pointer's place
    /// tells what now lies under it: the component and the list row the pointer was over
    /// before may stand elsewhere at the new sizes, and keep no hover look there.
    void fontTrees();
    void trees();
    /// Run after every whole-window walk: the window's own recalculation (none without a window).
    std::function<void()> windowCalc;

    // ---- focus records ----
    /// c gained the focus. Unless c is the menu bar, the menu pane or inside either, it also
    /// becomes the last focus outside the menus, and, when it takes typing, the last typing
    /// focus. The menu bar is then told which of the two it was (focusStatus of MenuBarHooks):
    /// a focus outside the menus closes the open menu.
    void setCurrentFocussed(AA* c);
    /// c lost the focus: there is no current focus until the next gain.
    void setPreviousFocussed(AA* c) {
        current_.reset();
        previous_ = WeakRef<AA>(c);
    }
    /// A visible c becomes the current focus record (nothing else changes); otherwise nothing.
    void setDefaultFirstFocus(AA* c);
    AA* getCurrentFocussedRecord() const { return current_.get(); }
    AA* getPreviousFocussedRecord() const { return previous_.get(); }
    AA* getLastNonMenuFocussed() const { return lastnonmenu_.get(); }
    /// The last component that gained the focus taking typing (AA::takesTyping), kept while
    /// the focus moves on to lists, buttons and boxes; null once it is gone. Held weakly: the
    /// caller checks that it is still in this pane and still takes typing before using it.
    AA* getLastTypingFocussed() const { return lasttyping_.get(); }
    /// Gives c the keyboard focus: the holder gets focus lost, then c focus gained.
    void requestFocusFor(AA* c);
    /// c, which has the focus, can no longer take it (it was disabled): c loses the focus and the
    /// next component that can take it and shows gains it, in the order the focus goes through
    /// the pane part that holds c (its content, menu bar, menus or pop-ups): children before
    /// their container, on from c and round from the start; with none, nothing has the focus.
    void passFocusFrom(AA* c);

    // ---- window delegations (nothing without a window) ----
    /// The window's cursor; none without a window.
    std::optional<Cursor> getCursor() const;
    /// Sets the window's cursor (the pane has none of its own); nothing without a window.
    void setCursor(const Cursor& c);
    /// Whether the window shows the wait cursor (type 3); false without a window.
    bool isWaitCursor() const;
    /// The window's user clipboard (owned by the window); null without one.
    IC* getUserClipboard() const;
    void setUserClipboardEnabled(bool b);
    /// The static services' beep, while beeps are allowed (the two values are not used).
    void doBeep();
    void doBeep(int, int) { doBeep(); }
    void setBeepAllowed(bool b) { beepallowed_ = b; }
    /// Asks the owner of every owned pop-up (IX) in the pop-up pane that can close it (IW) to
    /// unpop; other children stay. Run on deactivation and when the pane's size changes.
    void dropPopups();

    // ---- key bindings: menu mnemonics, object mnemonics, action keys, in registration order ----
    /// A blank (32) removes c's first binding; otherwise c's first binding takes the upper-cased
    /// key, or a new one is added.
    void registerMenuMnemonic(AA* c, int key);
    void registerMnemonic(AA* c, int key);
    void unregisterMenuMnemonic(AA* c);
    void unregisterMnemonic(AA* c);
    /// Replaces c's object mnemonics by one per key (upper-cased), blanks skipped.
    void registerMnemonics(AA* c, const IntArray& keys);
    void unregisterMnemonics(AA* c);
    /// A binding with the same four values exists once.
    void registerActionKey(AA* c, int key, int modifiers, int condition);
    void unregisterActionKey(AA* c, int key, int modifiers, int condition);
    void unregisterActionKeys(AA* c);
    void unregisterAllMenuMnemonics() { mpressed_.clear(); }
    void unregisterAllMnemonics() { opressed_.clear(); }
    void unregisterAllActionKeys() { kpressed_.clear(); }
    int menuMnemonicCount() const { return static_cast<int>(mpressed_.size()); }
    int mnemonicCount() const { return static_cast<int>(opressed_.size()); }
    int actionKeyCount() const { return static_cast<int>(kpressed_.size()); }
    /// A press (401) offers the event to menu mnemonics, object mnemonics, then action keys; a
    /// release (402) likewise; the first binding that matches signals its component (IJ or IK)
    /// and consumes the event. Other ids do nothing. Event thread.
    void processKeyEvent(KeyEvent& e) override;

    // ---- the hosting window (frame, dialog or borderless window) ----
    /// Binds the pane to its window: paint requests are then carried out on the event thread
    /// into the window's graphics, and the pane shows while the window does. Held weakly.
    void attachWindow(Window* w);
    Window* getWindow() const;
    /// A key event that reached the window: the focused component first, then, unless it
    /// consumed it, the bindings. Returns whether it was consumed. While a menu shows, the
    /// repeats of a key held since before any menu showed (and the characters they type) are
    /// taken and dropped: a menu acts only on keys pressed while it shows.
    bool windowKeyEvent(KeyEvent& e);
    /// A mouse event in window coordinates: to the deepest showing component under the pointer
    /// that takes mouse events (the pressed one while a button is held), in its own coordinates.
    /// The pane keeps the component the pointer is over and sends it MOUSE_EXITED (505) and the
    /// next one MOUSE_ENTERED (504), in that order, when the pointer crosses from one to the other,
    /// each in its own coordinates with e's time and modifiers, through dispatchEvent (so only to
    /// components that take mouse events). While a press holds a component, only that one gets
    /// them, as the pointer leaves and re-enters its bounds; after the release, the component
    /// under the pointer gets its enter. The window's own exit (505) sends the exit; the window's
    /// enter (504) sends nothing, since the first motion inside finds the component. That first
    /// motion after an enter tells where the pointer came from: at the very place on the screen
    /// where another of the program's windows last saw it, that window went away from over it
    /// (a box closed by a click): the window was not entered by the pointer, so nothing under
    /// it hears of the pointer until it moves; from anywhere else (another window, the bare
    /// screen) it moved onto its place, as a motion within the window does (pointerBefore). A component
    /// removed from the pane or hidden is forgotten without an event. A click (500) goes only to
    /// the component that got the press and had the release over it, still showing, whatever lies
    /// under the pointer by then; otherwise it goes nowhere.
    void windowMouseEvent(MouseEvent& e);
    /// Where the window saw the pointer before the mouse event it is passing on (window
    /// coordinates); false when it has not seen it since the pointer came into the window (the
    /// first motion after the window was entered, or after a modal box over it closed). So a
    /// component told of a motion, or entered by one, can tell the pointer moved onto it (from
    /// elsewhere in the window, even in one motion) from a pointer that rests where it stood.
    bool pointerBefore(Point& at) const {
        at = pointerbefore_;
        return pointerknownbefore_;
    }
    /// The mouse wheel in window coordinates: offered to the deepest showing component under
    /// the pointer (in the pop-up and menu panes above the content, as the pointer sees them),
    /// then to each of its ancestors that takes wheel events, each in its own coordinates, up to
    /// the first that consumes it (a scroll bar's portal, when it can scroll that way). A wheel
    /// outside the open pop-ups closes them first, as a press does. The turns are gathered:
    /// the wheel events queued behind one another for the same component and modifiers go as
    /// one event with their sum, once the queue has reached that point, so a burst of small
    /// steps (a trackpad's) scrolls once and paints once. A window blocked by a modal box gets
    /// no wheel (the platform drops it, and a gathered one is dropped as the box shows). After
    /// a turn that was taken, with no button held, a move at the pointer's place tells what now
    /// lies under it (its hover look).
    void windowWheelEvent(MouseWheelEvent& e);
    /// The window's size changed: the pane follows, is laid out and repainted.
    void windowResized(int w, int h);
    /// Paints the whole pane into g (the window's paint).
    void windowPaint(Graphics& g);
    /// Activation gives the focus back to the recorded component (unless it is disabled now);
    /// deactivation closes pop-ups and, while the menu bar shows, the bar's open menu (force of
    /// MenuBarHooks).
    void windowActivated(bool active);
    /// The deepest showing component at (x, y) of the pane, or the pane itself.
    AA* componentAt(int x, int y, Point* local = nullptr);
    /// Runs the queued paint requests into the window's graphics (dropped without a window).
    void flushPaintRequests();

    // ---- the cursor timer: first tick 100 ms after the pane is made, then every 500 ms ----
    /// A tick of the pane's own timer blinks the focused component's text cursor and, every
    /// 401st tick, asks for a memory collection (when allowed). Other sources are ignored.
    void timerTick(AT* source) override;
    void setGCAllowed(bool b) { gcallowed_ = b; }
    AT* getCursorTimer() const { return ctimer_.get(); }

    // ---- deferred calls ----
    /// Any thread: target's invokeIP(value) runs later on the event thread, after everything
    /// already queued. A target that died meanwhile is dropped; one that is not an IP fails
    /// there with "Cannot invoke supplied target object".
    void invokeLater(Object* target, int value);
    /// The deferred call itself (what the event thread runs).
    static void deliverDeferredCall(Object* target, int value);

    // ---- date and time stamps: the platform clock's moment in this pane's time zone ----
    CharArray getDateTimeStamp();       // yyyy-MM-dd HH:mm:ss
    CharArray getDateTimeStampPlain();  // yyyyMMddHHmmss
    CharArray getDateStamp();           // yyyy-MM-dd
    CharArray getDateStampPlain();      // yyyyMMdd
    CharArray getTimeStamp();           // HH:mm:ss
    CharArray getTimeStampPlain();      // HHmmss
    /// The zone of every stamp: the default zone as `SimpleTimeZone::stampZone` gives it (the
    /// March-to-October rule for CET, MEZ, EET, WET and a UK zone without rules of its own).
    const Ref<TimeZone>& getStampZone();

    // ---- paint requests ----
    /// Any thread: queues a paint of (x, y, w, h) (root-pane coordinates) of target, or of the
    /// whole pane for a null target, and wakes the poster.
    void postPaintEventFor(int x, int y, int w, int h, AA* target);
    void setPaintPoster(std::function<void()> poster);
    int pendingPaintRequests() const;
    /// Event thread: carries out every queued request into g, the root pane's own context
    /// (origin at the pane's top left). A request whose target died or left the pane is dropped.
    void processPaintRequests(Graphics& g);
    /// One request: clip to the area, move to the target, validate it, paint it. A target in
    /// the content, pop-up or menu pane is painted only where no visible child of a higher pane
    /// lies over it (in up to four parts around each), so an open pop-up is not overdrawn.
    void paintRequest(Graphics& g, const PaintRequest& r);
    /// The parts of `area` (pane coordinates) of a target in `pane` that no visible child of a
    /// higher pane covers, in painting order; the whole area for the glass pane, the menu bar
    /// or anything else.
    std::vector<Rectangle> uncoveredParts(AA* pane, const Rectangle& area) const;

protected:
    void postPaintEvent(int x, int y, int w, int h, AA* target) override {
        postPaintEventFor(x, y, w, h, target);
    }
    bool isWindowShowing() const override;

private:
    void walkColors(AA* c, IH& ih);
    void walkFonts(AA* c, IH& ih);
    void walkBoth(AA* c, IH& ih);
    std::vector<AA*> parts() const;
    void registerOn(std::vector<Ref<AM>>& table, AA* c, int key);
    bool actionConditionHolds(AA* c, int condition);
    void keyPressedAB(KeyEvent& e);
    void keyReleasedAB(KeyEvent& e);
    WeakRef<Window> host_;
    Ref<AT> ctimer_;
    int gck_ = 0;
    bool gcallowed_ = true;
    Ref<TimeZone> tz_;
    std::unique_ptr<SimpleDateFormat> sd_[6];
    std::mutex stampLock_;  // the formatters are shared by the six stamps
    CharArray stamp(int which);
    WeakRef<AA> pressed_;  // the component a held mouse button was pressed on
    WeakRef<AA> entered_;  // the component the pointer is over: it got an enter and no exit yet
    WeakRef<AA> clickable_;  // the component pressed and released on: the next click goes to it alone
    Point pointerat_, pointerbefore_;  // the pointer at the latest mouse event, and at the one before
    bool pointerknown_ = false, pointerknownbefore_ = false;  // seen since it came into the window
    bool entering_ = false;  // the window's enter came, its first motion not yet
    bool resting_ = false;   // the window came under the resting pointer, which has not moved since
    // The keys held, each with whether a menu showed at its press; whether the characters of
    // the last press go with it (a repeat dropped).
    std::vector<std::pair<int, bool>> heldkeys_;
    bool droptyped_ = false;
    bool menuShowing() const;
    /// Moves the pointer's enter state to now (null: none): the old component's exit, then now's
    /// enter, at window point p, with e's time and modifiers; with `buttonsUp` the mouse buttons
    /// are left out of the modifiers (after a release).
    void setMouseOver(AA* now, const MouseEvent& e, Point p, bool buttonsUp = false);
    /// The wheel's turns gathered for one component, sent by the deferred call `posted` marks.
    struct PendingWheel {
        WeakRef<AA> target;
        Point at;  // the pointer in window coordinates
        int64_t when = 0;
        int modifiers = 0;
        double dx = 0, dy = 0;
        bool posted = false;
    };
    PendingWheel wheel_;
    /// Sends the gathered wheel (nothing when none is gathered).
    void sendWheel();
    /// What lies under the resting pointer at `at` (window coordinates) may have changed (a list
    /// scrolled under it): a move at that place, at `when` with `modifiers`, tells the component
    /// there, and the one it was over its exit. Nothing while a button is held (a drag goes on
    /// from the next real motion).
    void pointerRests(Point at, int64_t when, int modifiers);
    /// The pane was laid out or coloured anew under the pointer: pointerRests at its place, when
    /// the window knows where it is (it moved in the window since it came in) and no modal box
    /// blocks the window.
    void newLookUnderPointer();
    std::vector<Ref<AM>> mpressed_, opressed_;
    std::vector<Ref<AK>> kpressed_;
    IB* hostIB() const;

    Ref<AA> glass_, menu_, popup_, content_, menubar_;
    std::vector<AA*> panes_;
    Ref<IH> ih_;
    WeakRef<AA> current_, previous_, lastnonmenu_, lasttyping_;
    bool beepallowed_ = true;
    bool windowShowing_ = false;
    mutable std::mutex qlock_;
    std::deque<PaintRequest> queue_;
    std::function<void()> poster_;
};

}  // namespace vexomir
