// toolkit/core/AB_root_pane.h - AB, the root pane of a top-level window: panes, theme walks, focus records, paint requests.
#pragma once
#include <deque>
#include <functional>
#include <mutex>

#include "toolkit/core/AA_component.h"

namespace vexomir {

/// The root pane: fills its window and holds, through the root-pane layout LB, the glass ("G"),
/// menu ("M"), pop-up ("P") and content ("C") panes and an optional menu bar ("B"); child 0 is the
/// glass pane, so it is painted last, on top. It keeps the focus records, applies the theme to
/// whole trees, and turns repaint requests into paint requests that are carried out later on the
/// event thread, in posting order.
///
/// Paint requests: postPaintEvent may be called from any thread and only queues the request;
/// it then calls the poster (set by the window that hosts the pane) so the event thread runs
/// processPaintRequests. Without a poster, requests wait until processPaintRequests is called.
class AB : public AA {
public:
    struct PaintRequest {
        Rectangle area;       // root-pane coordinates
        WeakRef<AA> target;   // null: the whole root pane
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
    /// The menu bar; null when none.
    AA* getMenuBar() const { return menubar_.get(); }
    /// Replaces the menu bar (null removes it).
    void setMenuBar(const Ref<AA>& bar);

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
    /// Colour walk then calculation walk over content, menu bar, menu, pop-up and glass panes.
    void colorTrees();
    void fontTrees();
    void trees();
    /// Run after every whole-window walk: the window's own recalculation (none without a window).
    std::function<void()> windowCalc;

    // ---- focus records ----
    void setCurrentFocussed(AA* c) { current_ = WeakRef<AA>(c); }
    void setPreviousFocussed(AA* c) { previous_ = WeakRef<AA>(c); }
    AA* getCurrentFocussedRecord() const { return current_.get(); }
    AA* getPreviousFocussedRecord() const { return previous_.get(); }
    /// Gives c the keyboard focus: the holder gets focus lost, then c focus gained.
    void requestFocusFor(AA* c);

    // ---- window delegations (nothing without a window) ----
    bool isWaitCursor() const { return false; }
    void doBeep() {}
    void dropPopups() {}

    // ---- paint requests ----
    /// Any thread: queues a paint of (x, y, w, h) (root-pane coordinates) of target, or of the
    /// whole pane for a null target, and wakes the poster.
    void postPaintEventFor(int x, int y, int w, int h, AA* target);
    void setPaintPoster(std::function<void()> poster);
    int pendingPaintRequests() const;
    /// Event thread: carries out every queued request into g, the root pane's own context
    /// (origin at the pane's top left). A request whose target died or left the pane is dropped.
    void processPaintRequests(Graphics& g);
    /// One request: clip to the area, move to the target, validate it, paint it.
    void paintRequest(Graphics& g, const PaintRequest& r);

protected:
    void postPaintEvent(int x, int y, int w, int h, AA* target) override { postPaintEventFor(x, y, w, h, target); }
    bool isWindowShowing() const override { return windowShowing_; }

private:
    void walkColors(AA* c, IH& ih);
    void walkFonts(AA* c, IH& ih);
    void walkBoth(AA* c, IH& ih);
    std::vector<AA*> parts() const;

    Ref<AA> glass_, menu_, popup_, content_, menubar_;
    Ref<IH> ih_;
    WeakRef<AA> current_, previous_;
    bool windowShowing_ = false;
    mutable std::mutex qlock_;
    std::deque<PaintRequest> queue_;
    std::function<void()> poster_;
};

}  // namespace vexomir
