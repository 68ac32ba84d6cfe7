// toolkit/core/root_pane_window.h - the part the frame, dialog and borderless window share: one root pane filling the window.
#pragma once
#include <utility>

#include "platform/event/events.h"
#include "toolkit/core/AB_root_pane.h"

namespace vexomir {

/// A platform top-level window that holds exactly one root pane filling it and hands the pane
/// its keys (bindings before the window's key listeners), mouse input, sizes, paints and
/// activation. The window owns the pane; the pane knows the window weakly.
template <class Base>
class RootPaneWindow : public Base {
public:
    template <class... A>
    explicit RootPaneWindow(A&&... args) : Base(std::forward<A>(args)...), rootpane_(make<AB>()) {
        rootpane_->attachWindow(this);
        Rectangle b = this->getBounds();
        rootpane_->setBounds(0, 0, b.width, b.height);
    }
    /// The root pane; never null.
    AB* getRootPane() const { return rootpane_.get(); }
    /// The pane covers the whole window: nothing is cleared first.
    void update(Graphics& g) override { paint(g); }
    void paint(Graphics& g) override { rootpane_->windowPaint(g); }
    /// Run after the root pane's whole-window theme walks; subclasses recompute sizes here.
    virtual void uiCalc() {}

protected:
    void processKeyEvent(KeyEvent& e) override {
        rootpane_->windowKeyEvent(e);
        if (!e.isConsumed()) Base::processKeyEvent(e);
    }
    // The pane gets its own copy: it moves the point into the target component's coordinates,
    // while the window's listeners must see window coordinates.
    void processMouseEvent(MouseEvent& e) override {
        MouseEvent local = e;
        rootpane_->windowMouseEvent(local);
        Base::processMouseEvent(e);
    }
    void processMouseMotionEvent(MouseEvent& e) override {
        MouseEvent local = e;
        rootpane_->windowMouseEvent(local);
        Base::processMouseMotionEvent(e);
    }
    void processMouseWheelEvent(MouseWheelEvent& e) override {
        MouseWheelEvent local = e;
        rootpane_->windowWheelEvent(local);
        Base::processMouseWheelEvent(e);
    }
    void processWindowEvent(WindowEvent& e) override {
        if (e.getID() == WindowEvent::WINDOW_ACTIVATED) rootpane_->windowActivated(true);
        if (e.getID() == WindowEvent::WINDOW_DEACTIVATED) rootpane_->windowActivated(false);
        Base::processWindowEvent(e);
    }
    // The window's own component events reach the root pane's component processing first (its
    // listeners hear of the window's moves, sizes and visibility); then the pane follows the size.
    void processComponentEvent(ComponentEvent& e) override {
        if (e.getSource() == static_cast<Object*>(this)) rootpane_->processComponentEvent(e);
        if (e.getID() == ComponentEvent::COMPONENT_RESIZED) {
            Rectangle b = this->getBounds();
            rootpane_->windowResized(b.width, b.height);
        }
        Base::processComponentEvent(e);
    }

private:
    Ref<AB> rootpane_;
};

}  // namespace vexomir
