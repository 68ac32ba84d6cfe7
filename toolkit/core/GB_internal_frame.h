// toolkit/core/GB_internal_frame.h - GB, the internal frame: a small window with a title bar drawn inside a desktop.
#pragma once

#include "toolkit/core/AA_component.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/GC_title_bar.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/core/LC_card_layout.h"
#include "toolkit/core/desktop_parts.h"

namespace vexomir {

class GA;

/// An internal frame. Two faces as cards of its own card layout: card "1", the normal face (the
/// title bar over a body with glass pane, content pane and optional menu bar), and card "2", the
/// minimised face (one button with the title). A five-pixel border of rings in the selection
/// colour. While the frame is not selected, a glass pane covers the face: a first-button press
/// and release on it select the frame.
///
/// Lives in a desktop GA, which owns it; content goes into getContentPane() (adding to the
/// frame itself fails). Mouse input: the frame's border, its title bar and the glass panes bring
/// their mouse events to the frame in frame coordinates; a press on the bar starts a move, a
/// drag on an edge (cursor chosen by mouseMoved) resizes. Event thread only.
class GB : public AA, public IT, public FocusListener {
public:
    GB();
    explicit GB(const String& title);
    const char* className() const override { return "GB"; }

    /// Stores the menu bar and shows it at the top of the body (a menu bar set before is taken
    /// out first); null only removes the old one.
    void setMenuBar(const Ref<AA>& bar);
    AA* getMenuBar() const { return menubar_.get(); }
    String getTitle() const { return titlebar_->getTitle(); }
    void setTitle(const String& text) { titlebar_->setTitle(text); }
    GC* getTitleBar() const { return titlebar_.get(); }
    int getTitlebarHeight() const { return titlebar_->getHeight(); }
    /// Where the frame's content goes; never null. (Hides AA::getContentPane, the root pane's.)
    AA* getContentPane() const { return contentpane1_.get(); }

    bool isFocusTraversable() override { return true; }
    /// A hook for subclasses: false makes close() do nothing.
    virtual bool isCloseAllowed() { return true; }
    /// Deselects the frame (selecting the first other frame of the desktop that is not
    /// minimised), hides it, takes it out of its parent and of the desktop's minimised frames
    /// and empties its parts. A closed frame is not used again.
    void close();

    /// Nothing when the state does not change. True: the desktop deselects the other frames
    /// and raises this one; the focus goes to the minimised button, else to the component that
    /// had it when the frame was last deselected, else to the first visible focus-traversable
    /// descendant, else to the frame; the glass pane is hidden. False: the glass pane is shown
    /// and the focused descendant remembered.
    void setSelected(bool b);
    bool isSelected() const { return selected_; }
    /// Turns the frame into a button along the bottom of the desktop (resizable frames only;
    /// the normal bounds are remembered first unless the frame is maximised).
    void setMinimized();
    /// Fills the parent's inner area (resizable frames only).
    void setMaximized();
    /// Back to the normal bounds from maximised (resizable frames only).
    void setNormalized();
    bool isMinimized() const { return minimized_; }
    bool isMaximized() const { return maximized_; }
    bool isNormalized() const { return !minimized_ && !maximized_; }
    /// Passed to the title bar (false hides its state icons).
    void setResizable(bool b);
    bool isResizable() const { return resizable_; }
    /// The bounds the frame returns to when restored or normalised.
    Rectangle getNormalBounds() const { return normal_; }
    /// The smallest size a drag on an edge leaves: the border and the title bar's height.
    virtual Dimension getMinimumSize();
    /// The cursor type last chosen over the frame's edge (platform cursor types).
    int getCursorType() const { return cursortype_; }
    bool isMoving() const { return draggable_; }

    void uiColors(IH& ih) override;
    void uiFonts(IH& ih) override;
    /// 5 on every side.
    Insets getBorderInsets() override { return Insets{5, 5, 5, 5}; }
    void paintOwnBorder(Graphics& g) override;

    /// The frame is its own focus listener: focus gained on the frame itself while it is not
    /// selected selects it through the desktop's rotation.
    void focusGained(FocusEvent& e) override;
    void focusLost(FocusEvent&) override {}
    /// Only the minimised button's signal counts: it restores a minimised frame.
    void actionSignalled(Object* source, int action) override;

    /// Glass-pane presses and releases select the frame; other events go to the handlers below.
    void processMouseEvent(MouseEvent& e) override;
    void processMouseMotionEvent(MouseEvent& e) override { processMouseEvent(e); }
    void mousePressed(MouseEvent& e);
    void mouseReleased(MouseEvent& e);
    void mouseMoved(MouseEvent& e);
    void mouseDragged(MouseEvent& e);
    /// An event of the descendant `from`, in from's coordinates, handled as the frame's own
    /// (translated into frame coordinates for the call). Nothing for a non-descendant.
    void takeMouseEvent(AA* from, MouseEvent& e);

    /// The parts, for tests and subclasses; never null.
    AA* getGlassPane1() const { return glasspane1_.get(); }
    AA* getGlassPane2() const { return glasspane2_.get(); }
    AA* getMinimizedFace() const { return rootpane2_.get(); }
    DesktopButton* getMinimizedButton() const { return cp_.get(); }
    LC* getCardLayout() const { return lc_.get(); }

protected:
    /// After construction every add to the frame itself fails with "GB addImpl error".
    void checkAddable(AA* child) override;

private:
    GA* desktop() const;
    void setCursorType(int type);
    void restore();
    void repaintParent();

    Ref<GC> titlebar_;
    Ref<AA> menubar_;
    Ref<CA> rootpane1_, rootpane2_, contentpane1_, contentpane2_;
    Ref<CA> glasspane1_, glasspane2_;
    Ref<LC> lc_;
    Ref<CA> ea1_;
    Ref<DesktopButton> cp_;
    bool usecontentpane1_ = false;
    WeakRef<AA> lastfocus_;
    bool wasmaximized_ = false, wasresizable_ = false;
    int cursortype_ = 0;
    Point noted_;
    bool draggable_ = false;
    bool resizable_ = true;
    // The corner margin of the edge zones: the border's width, so that every edge and corner
    // of the border has a resize zone.
    int offset_ = 5;
    bool selected_ = false;
    bool pressed1_ = false, pressed2_ = false;
    Rectangle normal_{0, 0, 100, 100};
    bool minimized_ = false, maximized_ = false;
    // Never assigned: an absent colour leaves the middle border ring in the colour of the
    // others and lets the minimised button's pane show its parent's background.
    Color borderhilite_, selborderhilite_;
    Color selbordercolor_;
};

}  // namespace vexomir
