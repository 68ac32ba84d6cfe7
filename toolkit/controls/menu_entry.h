// toolkit/controls/menu_entry.h - MenuEntry, what menus and menu items share: caption, mnemonic, looks, keys,
// mouse, receivers.
#pragma once

#include "platform/event/listeners.h"
#include "toolkit/controls/IL_menu_receiver.h"
#include "toolkit/controls/underline_cache.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/IJ_mnemonic_receiver.h"
#include "toolkit/core/event_timer.h"
#include "toolkit/util/signal_list.h"

namespace vexomir {

class DB;

/// The entry behaviour of the menu DC and the items DD, DE and DF: a one-line caption with a
/// mnemonic letter (underlined where it occurs), the pressed, hover and focus looks, Space and
/// Enter (press shows, release acts), the mnemonic (registered with the root pane as a menu
/// mnemonic: Alt+letter for an entry on the bar, the bare letter inside an open panel), the
/// mouse (a left release over the entry acts; right-button presses, drags and releases go to a
/// draggable panel), doClick and the menu receivers (IL, in the order added, not owned; null is
/// ignored). Keys the entry does not take go to its parent when that is a menu part (IO); an
/// entry that is not showing (one left with the focus in a closed panel) ignores keys. An
/// entry acts with itself kept alive, so a receiver may close its window. Takes no children
/// and no border after construction. Event thread only.
class MenuEntry : public AA, public IJ, public KeyListener, public FocusListener {
public:
    const String& getText() const { return text_; }
    /// The caption ("" for null) and its mnemonic (a blank: none); registers the mnemonic.
    void setText(const String& text, char16_t mnemonic);
    char16_t getMnemonic() const { return mnemonic_; }
    /// The command text handed to the receivers.
    void setCommand(const String& cmd) { cmd_ = cmd; }
    const String& getCommand() const { return cmd_; }
    void addMenuReceiver(IL* r) { sl_.add(r); }
    void removeMenuReceiver(IL* r) { sl_.remove(r); }

    /// Disabling clears the pointer-over, pressed and key-held flags; a change repaints.
    void setEnabled(bool b) override;
    bool isFocusTraversable() override { return isEnabled(); }
    /// Shows the press for 200 ms, then acts (on a later turn of the event loop).
    void doClick() override { doClick(200); }
    /// Shows the press for ms milliseconds (0 or less: none), then acts. A click still being
    /// shown is finished first.
    void doClick(int ms);
    void uiCalc() override { setMnemonic(); }

    void mnemonicSignalled(int key, bool down) override;
    void keyPressed(KeyEvent& e) override;
    void keyReleased(KeyEvent& e) override;
    void focusGained(FocusEvent&) override { repaintDirect(); }
    void focusLost(FocusEvent&) override { repaintDirect(); }
    void processMouseEvent(MouseEvent& e) override;
    void processMouseMotionEvent(MouseEvent& e) override;

    bool isMouseOver() const { return mouseover_; }
    bool isPressed() const { return pressed_; }
    bool isKeyAction() const { return maction_; }

protected:
    /// bottom: the bottom margin of the entry's empty border (3 for menus and plain items, 2
    /// for check and radio items).
    MenuEntry(const String& text, char16_t mnemonic, int bottom);

    /// What choosing the entry does (open the menu, send the command, flip the mark).
    virtual void act() = 0;
    /// Repaints after a change of the looks (the whole entry, or only a check box).
    virtual void repaintLook() { repaintDirect(); }
    /// Whether a key press or release of `code` presses the entry: Space and Enter, and for
    /// the items also the key whose code is the mnemonic character.
    virtual bool pressKey(int code) const;
    /// Items ignore key presses while the window shows the wait cursor; menus do not.
    virtual bool keysWaitForCursor() const { return true; }

    /// The caption's measures from the theme's menu font (shared part of uiFonts).
    void measureFonts(IH& ih);
    int captionWidth();
    /// The preferred size of a menu or plain item: the caption and the margins; inside a panel
    /// also the check-box column on both sides and `inPanel` more pixels. 0 by 0 without a font.
    Dimension titleSize(int inPanel);
    /// The side of the check-box column's box: the larger of 12 and the ascent + 1.
    int boxSide() const { return boxmin_ > caascent_ + 1 ? boxmin_ : caascent_ + 1; }
    /// The menu bar this entry lies directly on; null inside a panel.
    DB* bar() const;
    bool pressedLook() const { return (mouseover_ && pressed_) || maction_; }
    /// Fills the clip in the look of a menu or plain item (the pressed and open looks in the
    /// disabled colour, hover in the focus colour) and draws the caption at x = 6 (beyond the
    /// check-box column inside a panel), lowered by one when pressed. Returns the caption's
    /// top and its colour.
    int paintTitle(Graphics& g, bool openLook, Color& ink);
    /// The caption at (x, y) (its top), with the mnemonic underline and, while focused, the
    /// focus mark.
    void paintCaption(Graphics& g, int x, int y, const Color& ink);
    /// Every receiver, in the order added, gets menuSignalled with the entry and its command.
    void sendToReceivers();
    void checkAddable(AA*) override;
    void setBorderImpl(AA* painter, int type, const String& text, int width, int top, int left, int bottom,
                       int right) override;

    int caheight_ = 0, caascent_ = 0;

private:
    void setMnemonic() { registerMenuMnemonic(this, mnemonic_); }
    void takeFocus();
    void finishClick();
    void mousePressed(MouseEvent& e);
    void mouseReleased(MouseEvent& e);
    void mouseDragged(MouseEvent& e);

    String text_ = String("");
    String cmd_ = String("");
    char16_t mnemonic_ = u' ';
    int cawidth_ = -1;
    UnderlineCache underline_;
    Font accfont_;  // the theme's small font: kept for accelerator texts, not drawn
    int boxmin_ = 12;
    bool mouseover_ = false, pressed_ = false, maction_ = false;
    SignalList<IL> sl_;
    EventTimer clicktimer_;
};

}  // namespace vexomir
