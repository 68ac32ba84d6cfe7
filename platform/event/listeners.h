// platform/event/listeners.h - listener interfaces of windows and components, and the list that sends to them.
#pragma once
#include <algorithm>
#include <vector>

#include "platform/event/events.h"

namespace vexomir {

class WindowListener {
public:
    virtual ~WindowListener() = default;
    virtual void windowOpened(WindowEvent&) {}
    virtual void windowClosing(WindowEvent&) {}
    virtual void windowClosed(WindowEvent&) {}
    virtual void windowIconified(WindowEvent&) {}
    virtual void windowDeiconified(WindowEvent&) {}
    virtual void windowActivated(WindowEvent&) {}
    virtual void windowDeactivated(WindowEvent&) {}
};

class KeyListener {
public:
    virtual ~KeyListener() = default;
    virtual void keyTyped(KeyEvent&) {}
    virtual void keyPressed(KeyEvent&) {}
    virtual void keyReleased(KeyEvent&) {}
};

class MouseListener {
public:
    virtual ~MouseListener() = default;
    virtual void mouseClicked(MouseEvent&) {}
    virtual void mousePressed(MouseEvent&) {}
    virtual void mouseReleased(MouseEvent&) {}
    virtual void mouseEntered(MouseEvent&) {}
    virtual void mouseExited(MouseEvent&) {}
};

class MouseMotionListener {
public:
    virtual ~MouseMotionListener() = default;
    virtual void mouseDragged(MouseEvent&) {}
    virtual void mouseMoved(MouseEvent&) {}
};

class MouseWheelListener {
public:
    virtual ~MouseWheelListener() = default;
    virtual void mouseWheelMoved(MouseWheelEvent&) {}
};

class FocusListener {
public:
    virtual ~FocusListener() = default;
    virtual void focusGained(FocusEvent&) {}
    virtual void focusLost(FocusEvent&) {}
};

class ComponentListener {
public:
    virtual ~ComponentListener() = default;
    virtual void componentResized(ComponentEvent&) {}
    virtual void componentMoved(ComponentEvent&) {}
    virtual void componentShown(ComponentEvent&) {}
    virtual void componentHidden(ComponentEvent&) {}
};

/// Listeners in registration order, not owned. A listener that is also an Object is skipped
/// once it has died; any other must be removed before it dies. Sending works on a copy, so a
/// listener may add or remove listeners (itself included) while it is being told. A listener
/// added twice is told twice, as it was registered.
template <class L>
class ListenerList {
public:
    void add(L* l) {
        if (!l) return;
        Entry e{l, {}, false};
        if (auto* o = dynamic_cast<Object*>(l)) {
            e.live = WeakRef<Object>(o);
            e.object = true;
        }
        items_.push_back(std::move(e));
    }
    /// Removes the first registration of l.
    void remove(L* l) {
        auto it = std::find_if(items_.begin(), items_.end(), [l](const Entry& e) { return e.l == l; });
        if (it != items_.end()) items_.erase(it);
    }
    bool empty() const { return items_.empty(); }
    int size() const { return static_cast<int>(items_.size()); }
    template <class F>
    void send(F f) const {
        std::vector<Entry> copy = items_;
        for (const Entry& e : copy) {
            if (e.object && !e.live.alive()) continue;
            if (!contains(e.l)) continue;  // removed by an earlier listener of this send
            f(*e.l);
        }
    }

private:
    struct Entry {
        L* l;
        WeakRef<Object> live;
        bool object;
    };
    bool contains(L* l) const {
        return std::any_of(items_.begin(), items_.end(), [l](const Entry& e) { return e.l == l; });
    }
    std::vector<Entry> items_;
};

}  // namespace vexomir
