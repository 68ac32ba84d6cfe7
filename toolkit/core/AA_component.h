// toolkit/core/AA_component.h - AA, the lightweight base component: children, layout, painting, borders, theme hooks.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/event/events.h"
#include "platform/event/listeners.h"
#include "platform/gfx/color.h"
#include "platform/gfx/font.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/graphics.h"
#include "platform/lang/lang_array.h"
#include "platform/lang/lang_object.h"
#include "toolkit/core/ID_layout_manager.h"
#include "toolkit/core/IH_theme.h"

namespace vexomir {

class AB;
class IC;

/// Base of every visible element. A lightweight container: no native window of its own; its
/// ancestors paint it into the window's graphics. It owns its children (Ref) and knows its parent
/// weakly, so removing a child from its parent releases it unless someone else holds it.
///
/// Paint order: body, then the children from the last index to the first (child 0 lies on top),
/// then the border. The platform repaint is never used: repaintDirect climbs to the root pane,
/// which posts a paint request and paints later on the event thread. Colours and fonts inherit
/// from the parent while unset. Everything but repaintDirect runs on the event thread;
/// repaintDirect only reads the tree.
///
/// Events: a component takes only the kinds it asks for, with a listener of the kind or with
/// enableEvents (component 1, focus 4, key 8, mouse 16, mouse motion 32, mouse wheel 131072;
/// the toolkit's own
/// events above id 1999 always pass). Everything reaches it through dispatchEvent, which drops
/// the kinds not asked for and hands the rest to processEvent, which sorts them into
/// processComponentEvent, processFocusEvent, processKeyEvent, processMouseEvent and
/// processMouseMotionEvent; the base forms of these tell the listeners. setBounds, setLocation,
/// setSize and setVisible post COMPONENT_RESIZED, COMPONENT_MOVED (in that order),
/// COMPONENT_SHOWN or COMPONENT_HIDDEN on the event queue for each real change, only while
/// component events are asked for. Listeners are not owned (see ListenerList).
class AA : public EventTarget {
public:
    // Border types and modifiers.
    static constexpr int NONE = 0, OWN = 1, OTHER = 2, EMPTY = 3, STANDARD = 4;
    static constexpr int FULL = 0, SIDES = 2;
    // Size selectors, alignments, directions, orientations, movement senses.
    static constexpr int NORMAL = 0, SMALLER = 1;
    static constexpr int CENTER = 0, TOP = 1, LEFT = 2, BOTTOM = 3, RIGHT = 4;
    static constexpr int NORTH = 1, EAST = 3, SOUTH = 5, WEST = 7;
    static constexpr int HORIZONTAL = 0, VERTICAL = 1;
    static constexpr int AWAYFROMHOME = 2, TOWARDSHOME = 3;
    /// The constraint that keeps a child out of every layout.
    static constexpr const char* NOLAYOUT = "donotlayout";
    // Platform focus event ids.
    static constexpr int FOCUS_GAINED = 1004, FOCUS_LOST = 1005;

    AA();
    ~AA() override;
    const char* className() const override { return "AA"; }

    // ---- children ----
    /// Adds child at index (-1: at the end) and then hands the constraint, unchanged, to the
    /// toolkit layout manager. A null child fails with "AA child must be instance of AA"; a child
    /// that is this component or one of its ancestors fails with ArgumentError. A child that has
    /// a parent leaves it first.
    void add(const Ref<AA>& child, const Constraint& constraint = Constraint(), int index = -1);
    void add(const Ref<AA>& child, int index) { add(child, Constraint(), index); }
    /// Removes child (null does nothing); then, only with a toolkit layout manager, tells it and
    /// clears the child's cached root pane.
    virtual void remove(AA* child);
    /// Removes the child at index through the container alone (the layout manager is not told).
    /// When the child was showing, the area it covered is repainted.
    void remove(int index);
    /// Removes every child, last first; the layout manager is not told. When one was showing,
    /// the whole container is repainted once.
    virtual void removeAll();
    /// A widget that makes its children at their first need (a combo box in a long table)
    /// makes them here; the base has none to make. Called before the children are painted,
    /// searched for the mouse or for the first focus.
    virtual void makeParts() {}
    /// Removes the children from index `first` (0 when negative) to the end, last first, as
    /// removeAll does: the layout manager is not told, the container is invalidated once and,
    /// when one of them was showing, repainted once.
    void removeFrom(int first);
    int getComponentCount() const { return static_cast<int>(children_.size()); }
    /// Fails with IndexError outside 0 .. count-1.
    Ref<AA> getComponent(int i) const;
    /// The child at index without taking a reference (for walks over many children); fails
    /// with IndexError outside 0 .. count-1 as getComponent does.
    AA* childAt(int i) const;
    /// -1 when c is not a child.
    int indexOf(const AA* c) const;
    /// The parent; null when there is none.
    AA* getParent() const { return parent_.get(); }
    AA* getAAParent() const { return parent_.get(); }
    bool isAncestorOf(const AA* c) const;

    // ---- layout ----
    void setLayoutManager(const Ref<ID>& lm) { lm_ = lm; }
    const Ref<ID>& getLayoutManager() const { return lm_; }
    virtual void doLayout();
    /// Lays this component out when invalid, then its children.
    virtual void validate();
    /// Resets the cached preferred size to the explicit one, tells the layout manager, then marks
    /// this component and its ancestors invalid.
    virtual void invalidate();
    bool isValid() const { return valid_; }
    /// How many components are invalid inside a valid parent (a validation left a child that
    /// was invalidated again during it); for tests.
    static int strayInvalidCount();
    void setInvalidateStop(bool b) { invalidatestop_ = b; }
    void setDoNotLayout(bool b) { nolayout_ = b; }
    bool doNotLayout() const { return nolayout_; }

    // ---- sizes and bounds ----
    /// Explicit size, cached size, layout's size (cached), natural size (cached), else 0 by 0.
    virtual Dimension getPreferredSize();
    /// The layout manager's preferred size; false when there is none (widgets override).
    virtual bool getComponentPreferredSize(Dimension& out);
    void setPreferredSize(const Dimension& d);
    void setPreferredSize(int w, int h) { setPreferredSize(Dimension{w, h}); }
    bool hasExplicitPreferredSize() const { return hasSetprfsz_; }
    /// The size the layout or the component itself asks for, whatever explicit size is set (a
    /// caller fixing one side keeps the other in the fonts now in force); not cached.
    Dimension getNaturalPreferredSize();
    int getX() const { return x_; }
    int getY() const { return y_; }
    int getWidth() const { return w_; }
    int getHeight() const { return h_; }
    Rectangle getBounds() const { return {x_, y_, w_, h_}; }
    Dimension getSize() const { return {w_, h_}; }
    Point getLocation() const { return {x_, y_}; }
    /// A change of size invalidates the component. Posts COMPONENT_RESIZED when the size changed,
    /// then COMPONENT_MOVED when the location changed (see the class comment).
    virtual void setBounds(int x, int y, int w, int h);
    void setBounds(const Rectangle& r) { setBounds(r.x, r.y, r.width, r.height); }
    void setLocation(int x, int y) { setBounds(x, y, w_, h_); }
    void setSize(int w, int h) { setBounds(x_, y_, w, h); }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }

    // ---- state ----
    /// A change posts COMPONENT_SHOWN or COMPONENT_HIDDEN (see the class comment).
    virtual void setVisible(bool b);
    bool isVisible() const { return visible_; }
    /// Visible, under a root pane whose window shows, with every AA in between visible.
    virtual bool isShowing() const;
    /// Widgets extend it (clearing pressed looks, cursors); they call the base form. A component
    /// that has the focus and can no longer take it once disabled passes the focus on (see
    /// AB::passFocusFrom), so that it shows no focus mark and keys go where the focus went.
    virtual void setEnabled(bool b);
    bool isEnabled() const { return enabled_; }
    /// Own colour or font, else the parent's (null at the top).
    Color getForeground() const;
    Color getBackground() const;
    Font getFont() const;
    void setForeground(const Color& c) { foreground_ = c; }
    void setBackground(const Color& c) { background_ = c; }
    void setFont(const Font& f) { font_ = f; }
    void setPaintBackground(bool b) { paintbackground_ = b; }
    bool getPaintBackground() const { return paintbackground_; }
    void setBackgroundSelected(bool b) { backselected_ = b; }
    bool isBackgroundSelected() const { return backselected_; }
    Color getDisabledColor() const { return disabledcolor_; }
    Color getFocusColor() const { return focuscolor_; }
    Color getSelectedColor() const { return selectedcolor_; }

    // ---- painting ----
    virtual void paint(Graphics& g);
    /// Only paint(g): the area is not cleared first.
    virtual void update(Graphics& g) { paint(g); }
    /// Fills the clip with the background colour when paintbackground is set.
    virtual void paintBody(Graphics& g);
    /// Do nothing: the toolkit never uses the platform repaint.
    virtual void repaint() {}
    virtual void repaint(int, int, int, int) {}
    /// Asks the root pane to paint this component later (nothing when not showing).
    void repaintDirect();
    void repaintDirect(int x, int y, int w, int h);
    /// The whole component, when a look that covers all of it (the pending colour, the enabled
    /// state) has turned on or off: a partial repaint would leave the rest in the old look.
    void repaintWhenLookChanges(bool was, bool now) {
        if (was != now) repaintDirect();
    }
    /// Carries a repaint rectangle up to the root pane, clipping it on the way.
    void repaint2(int x, int y, int w, int h, AA* target);
    /// The dotted grip of a splitter or sash.
    void paintDragArea(Graphics& g, bool active, int x, int y, int w, int h);

    // ---- borders ----
    void setBorder(int type);
    void setBorder(AA* painter, int type);
    void setBorder(const CharArray& text);
    void setBorder(const CharArray& text, int type);
    void setBorder(const String& text);
    void setBorder(const char* text) { setBorder(String(text)); }
    void setBorder(const String& text, int type);
    void setBorder(const String& text, int type, int top, int left, int bottom, int right);
    void setBorder(const String& text, int type, int width, int top, int left, int bottom, int right);
    void setBorderText(const String& text);
    void setBorderChars(const CharArray& text);
    void setBorderModifier(int modifier);
    void setBorderDrops(bool top, bool left, bool bottom, bool right);
    bool getBorderDropTop() const { return borderdrops_[0] != 0; }
    bool getBorderDropLeft() const { return borderdrops_[1] != 0; }
    bool getBorderDropBottom() const { return borderdrops_[2] != 0; }
    bool getBorderDropRight() const { return borderdrops_[3] != 0; }
    void setBorderColor(const Color& c) { bordercolor_ = c; }
    Color getBorderColor() const { return bordercolor_; }
    int getBorderType() const { return bordertype_; }
    int getBorderWidth() const { return borderwidth_; }
    int getBorderModifier() const { return bordermodifier_; }
    String getBorderText() const { return bordertext_; }
    int getBorderTextWidth() const { return bordertextwidth_; }
    /// The border's insets, a fresh value each time (cached until the border changes).
    virtual Insets getBorderInsets();
    /// The insets of the border this component paints for others (type OTHER).
    virtual Insets getCustomBorderInsets() { return getBorderInsets(); }
    /// What layouts use: the border's insets.
    virtual Insets getInsets() { return getBorderInsets(); }
    virtual void paintBorder(Graphics& g);
    virtual void paintOwnBorder(Graphics&) {}
    virtual void paintCustomBorder(AA*, Graphics&) {}

    // ---- theme ----
    virtual void uiColors(IH& ih);
    virtual void uiFonts(IH& ih);
    /// Takes the theme's label font for the border's title and measures the title and the
    /// border's room again (every theme walk does it, after uiFonts).
    void uiBorderFont(IH& ih);
    virtual void uiCalc() {}
    /// The root pane's theme when under one, else the current theme.
    Ref<IH> getIH() const;
    /// The walks of the root pane over c's subtree (nothing when not under a root pane).
    void trees(AA* c);
    void colorTree(AA* c);
    void fontTree(AA* c);
    void calcTree(AA* c);

    // ---- root pane ----
    /// The root pane above (cached); fails with "No instance of AB found".
    AB* getAB();
    /// The same search; null when there is none.
    AB* getABOrNull();
    void removeAB() { ab_.reset(); }
    /// The layer directly under the root pane that holds this component; null for the root pane
    /// itself or outside one.
    AA* getRootPane();
    /// Bounds in that layer's coordinates; false when there is no layer.
    bool getRectInRootPane(Rectangle& out);
    AA* getContentPane();
    AA* getPopupPane();
    bool isWaitCursor();
    /// The user clipboard of the root pane's window (owned by it); null when there is none.
    IC* getUserClipboard();
    void doBeep();
    /// Closes the open pop-ups of the root pane's pop-up pane.
    void dropPopups();
    virtual bool isRootPane() const { return false; }

    // ---- key bindings, passed to the root pane (lost when there is none) ----
    /// The char forms pass the character's code unchanged.
    void registerMenuMnemonic(AA* target, int key);
    void registerMenuMnemonic(AA* target, char16_t key) { registerMenuMnemonic(target, static_cast<int>(key)); }
    void unregisterMenuMnemonic(AA* target);
    void registerMnemonic(AA* target, int key);
    void registerMnemonic(AA* target, char16_t key) { registerMnemonic(target, static_cast<int>(key)); }
    void unregisterMnemonic(AA* target);
    void registerActionKey(AA* target, int key, int modifiers, int condition);
    void unregisterActionKey(AA* target, int key, int modifiers, int condition);
    void unregisterActionKeys(AA* target);

    // ---- focus ----
    /// Focus gained (1004) or lost (1005): keeps the flag, tells the root pane, then the focus
    /// listeners. Reached only through dispatchEvent, so only while focus events are enabled.
    virtual void processFocusEvent(int id);
    virtual bool isFocusTraversable() { return false; }
    /// Whether typed characters go into the component while it has the focus (an editable,
    /// enabled text field or area, which shows a typing cursor): the root pane keeps the last
    /// such component to gain the focus (getLastTypingFocussed).
    virtual bool takesTyping() { return false; }
    /// Asks for the focus only when focus-traversable.
    virtual void requestFocus();
    bool hasFocus() const { return focus_; }
    bool requestFirstFocus();
    void requestNextFocus();
    void requestPreviousFocus();
    AA* getCurrentFocussed();
    AA* getPreviousFocussed();
    /// Both enable their kind of events (key 8, mouse 16) whatever the flag, then store it.
    void reportKeyEventToParent(bool b) {
        enableEvents(AWTEvent::KEY_EVENT_MASK);
        reportkey_ = b;
    }
    void reportMouseEventToParent(bool b) {
        enableEvents(AWTEvent::MOUSE_EVENT_MASK);
        reportmouse_ = b;
    }
    bool reportsKeyEventsToParent() const { return reportkey_; }
    bool reportsMouseEventsToParent() const { return reportmouse_; }

    // ---- events ----
    void enableEvents(int64_t mask) { eventmask_ |= mask; }
    void disableEvents(int64_t mask) { eventmask_ &= ~mask; }
    int64_t getEnabledEvents() const { return eventmask_; }
    /// Whether an event of this id reaches processEvent: ids above 1999 always; component
    /// (100-103), focus (1004, 1005), key (400-402), mouse (500-502, 504, 505), mouse motion
    /// (503, 506) and mouse wheel (507) events with a listener of their kind or their mask;
    /// other ids never.
    bool eventEnabled(int id) const;
    /// Whether the component takes mouse or mouse-motion events: the mouse goes only to such.
    bool takesMouseEvents() const;
    void addComponentListener(ComponentListener* l) { componentlisteners_.add(l); }
    void removeComponentListener(ComponentListener* l) { componentlisteners_.remove(l); }
    void addFocusListener(FocusListener* l) { focuslisteners_.add(l); }
    void removeFocusListener(FocusListener* l) { focuslisteners_.remove(l); }
    void addKeyListener(KeyListener* l) { keylisteners_.add(l); }
    void removeKeyListener(KeyListener* l) { keylisteners_.remove(l); }
    void addMouseListener(MouseListener* l) { mouselisteners_.add(l); }
    void removeMouseListener(MouseListener* l) { mouselisteners_.remove(l); }
    void addMouseMotionListener(MouseMotionListener* l) { motionlisteners_.add(l); }
    void removeMouseMotionListener(MouseMotionListener* l) { motionlisteners_.remove(l); }
    /// The wheel is not mouse input of the kind above: it does not make a component a target
    /// of the pointer. The root pane offers it to the component under the pointer and then to
    /// its ancestors, up to the first that consumes it (see AB::windowWheelEvent).
    void addMouseWheelListener(MouseWheelListener* l) { wheellisteners_.add(l); }
    void removeMouseWheelListener(MouseWheelListener* l) { wheellisteners_.remove(l); }
    /// The one way in for every event meant for this component (the event queue's, the root
    /// pane's): processEvent(e) when the kind is enabled, otherwise nothing.
    void dispatchEvent(AWTEvent& e) override;
    /// A focus event of id (FOCUS_GAINED, FOCUS_LOST) delivered through dispatchEvent.
    void sendFocusEvent(int id);
    /// Sorts e into the process method of its kind; events of other kinds are ignored here
    /// (subclasses that take toolkit events override it and call the base for the rest).
    virtual void processEvent(AWTEvent& e);
    /// Tells the component listeners.
    virtual void processComponentEvent(ComponentEvent& e);
    /// Key events of the focused component: the parent's processing first when reportkey is
    /// set (the same event), then the key listeners (widgets override, calling the base).
    virtual void processKeyEvent(KeyEvent& e);
    /// Mouse events (coordinates in this component's space): the parent's processing first when
    /// reportmouse is set, with the same event unchanged, then the mouse listeners. Handed a
    /// motion event (503, 506), it does what the base processMouseMotionEvent does, so that a
    /// widget may take all its mouse input in this one method by passing motion on to it.
    virtual void processMouseEvent(MouseEvent& e);
    /// Moved and dragged events: the parent's motion processing first when reportmouse is set,
    /// then the motion listeners.
    virtual void processMouseMotionEvent(MouseEvent& e);
    /// Tells the wheel listeners (never the parent: the root pane offers the event upwards).
    virtual void processMouseWheelEvent(MouseWheelEvent& e);
    /// The deepest visible component at (x, y) (this component's coordinates) that takes mouse
    /// events, children searched in child order (child 0 lies on top) and skipped when out of
    /// layout: a child whose part of the tree takes none there lets the search go on to the
    /// children below it, then to this component. Null when none does. local, when given,
    /// receives the point in the found component's coordinates.
    AA* getMouseEventTarget(int x, int y, Point* local = nullptr);

    // ---- hooks that widgets and panels override ----
    virtual void setEditable(bool) {}
    virtual void setPending(bool) {}
    virtual bool isPending() { return false; }
    virtual void dispose() {}
    virtual void doClick() {}
    virtual void flipTextCursor() {}

    // ---- number, case and log helpers ----
    /// Decimal text of value, zero-padded after the sign to width digits (at most 32 chars).
    static String parseString(int value, int width = 0);
    static CharArray parseChars(int value, int width = 0);
    /// c - '0' for a digit; any other char fails with "Invalid digit".
    static int parseInt(char16_t c);
    /// 0 for a null string; otherwise as parseInt(CharArray), the string as the failure text.
    static int parseInt(const String& s);
    /// Digit sums without testing the chars; 10 chars summed in 64 bits, more fail.
    static int parseInt(const CharArray& a);
    static int parseInt(const CharArray& a, int first, int last);
    static int64_t parseLong(const CharArray& a);
    /// Base-62 digits ("0"-"9", "A"-"Z", "a"-"z"), an optional sign; digits not tested.
    static int64_t parseLong(const CharArray& a, int radix);
    static CharArray upperNewCopy(const CharArray& a);
    static CharArray lowerNewCopy(const CharArray& a);
    static CharArray upperSameCopy(const CharArray& a);
    static CharArray lowerSameCopy(const CharArray& a);
    static void log(const String& a);
    static void log(const String& a, const String& b);
    static void log(const String& a, int64_t n);
    String getString() const { return toString(); }
    String toString() const override;

protected:
    void registerMnemonics(AA* target, const IntArray& keys);
    void unregisterMnemonics(AA* target);
    /// The one path of every setBorder: records the painter, clamps type and width, stores the
    /// margins and the title, marks the insets for recomputing and invalidates. Widgets that
    /// refuse borders override it and fail before anything changes.
    virtual void setBorderImpl(AA* painter, int type, const String& text, int width, int top, int left, int bottom,
                               int right);
    /// Called for every add before anything changes; widgets without children fail here with
    /// "<class> cannot have children".
    virtual void checkAddable(AA* child);
    /// The range of children (first..last, by index) that may meet the clip; paint looks at
    /// those alone. The base leaves every child in range; a container whose children stand in
    /// index order at known places (the table body's rows) narrows it, so a paint costs what
    /// shows, not what the container holds.
    virtual void childrenToPaint(const Rectangle&, int&, int&) {}
    /// Called at the end of every add, once the child is in place and the layout manager has
    /// been told (containers that keep track of a kind of child, such as a radio group).
    virtual void childAdded(AA*) {}
    /// Adds the children a widget makes late (see makeParts) as add does each, then runs
    /// `settle` (their theme) and, when this component was laid out, lays it out again at once
    /// where it stands: nothing above it is invalidated, the parts taking none of its size or
    /// place. A child the settling invalidates stops its invalidation here.
    void addLate(const std::vector<std::pair<Ref<AA>, const char*>>& parts, const std::function<void()>& settle);
    /// The root pane overrides it to post a paint request (rectangle in its coordinates).
    virtual void postPaintEvent(int, int, int, int, AA*) {}
    /// Whether this component's window shows (the root pane overrides it).
    virtual bool isWindowShowing() const { return false; }

private:
    /// Takes the child at index out, unpainted.
    void detach(int index);
    /// Drops the parent link (the child taken out or its parent gone).
    void unparent();
    void setStray(bool b);
    /// Repaints the showing containers the outermost validation laid out anew (AA_component.cpp).
    static void repaintMoved();
    int calcHeight();
    /// Posts a component event of id when component events are asked for.
    void postComponentEvent(int id);
    AB* findAB(bool fail);

    WeakRef<AA> parent_;
    std::vector<Ref<AA>> children_;
    WeakRef<AA> ab_;  // the cached root pane, held as the AA it is
    int x_ = 0, y_ = 0, w_ = 0, h_ = 0;
    bool visible_ = true, enabled_ = true, valid_ = false;
    bool stray_ = false;  // invalid inside a valid parent
    Color foreground_, background_;
    Font font_;

    bool focus_ = false;
    bool nolayout_ = false;
    bool paintbackground_ = true;
    bool reportmouse_ = false;
    bool reportkey_ = false;
    bool backselected_ = false;
    Color disabledcolor_, focuscolor_, selectedcolor_;
    Ref<ID> lm_;
    Dimension setprfsz_;
    bool hasSetprfsz_ = false;
    Dimension prfsz_;
    bool hasPrfsz_ = false;
    Insets cains_{-1, 0, 0, 0};
    bool invalidatestop_ = false;
    int64_t eventmask_ = 0;
    ListenerList<ComponentListener> componentlisteners_;
    ListenerList<FocusListener> focuslisteners_;
    ListenerList<KeyListener> keylisteners_;
    ListenerList<MouseListener> mouselisteners_;
    ListenerList<MouseMotionListener> motionlisteners_;
    ListenerList<MouseWheelListener> wheellisteners_;

    int8_t bordertype_ = NONE;
    Color bordercolor_, bordertextcolor_;
    int8_t borderwidth_ = 0;
    Insets bordermargin_;
    WeakRef<AA> bordercomp_;
    String bordertext_;
    Font borderfont_;
    int bordertextwidth_ = 0;
    int8_t bordermodifier_ = FULL;
    int8_t borderdrops_[4] = {0, 0, 0, 0};
};

}  // namespace vexomir
