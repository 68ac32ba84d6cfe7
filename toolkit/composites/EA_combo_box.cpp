// toolkit/composites/EA_combo_box.cpp - the combo box's data, display, pop-up actions and listeners.
#include "toolkit/composites/EA_combo_box.h"

#include <algorithm>

#include "toolkit/controls/DB_menu_bar.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/LD_row_layout.h"

namespace vexomir {

// Keeps a string list, its selection and the shown text, first in plain fields and later in child
// parts made on demand. makeParts() moves the kept text and flags into the field and the arrow,
// and list() moves items_ and chosen_ into ce_, which then holds the truth. Opening and closing
// run through actionSignalled(), which calls popUp() and takeDown() and uses popup_ to tell the
// two states apart. Selection changes come back from the list through genericSignalled(), which
// refreshes the field and passes the event on.
EA::EA(const Array<String>& items) {
    setLayoutManager(make<LD>(0));
    items_ = items;
    if (!items.isNull() && items.length() > 0) {
        chosen_ = 0;
        showText(items[0]);
    }
    addFocusListener(this);
}

void EA::makeParts() {
    if (cm_) return;
    Ref<CM> cm = make<CM>();
    cm->setFontStyle(1);
    cm->setColourStyle(7);
    cm->setBorderStyle(1);
    cm->setBorder(STANDARD);
    cm->setPendingAllowed(pendingallowed_);
    cm->setBorderDrops(cmdrops_[0], cmdrops_[1], cmdrops_[2], cmdrops_[3]);
    // Without a kept text the field stays as it was made; an empty text that was set still counts
    // as set, hence the separate flag.
    if (hastext_) cm->setText(text_);
    text_ = String();
    cm->setPending(pending_);
    Ref<CR> cr = make<CR>(SOUTH, IT::POPUP, CR::SMALL, false);
    cr->setBorderDrops(crdrops_[0], crdrops_[1], crdrops_[2], crdrops_[3]);
    cr->addActionReceiver(this);
    // The field is not disabled here, which matches setEnabled(): it passes the state to the arrow
    // and the list.
    if (!isEnabled()) cr->setEnabled(false);
    cm->addMouseListener(&fieldclicks_);
    // Both members are assigned before addLate, because the theming step below reaches the parts
    // through them.
    cm_ = cm;
    cr_ = cr;
    // Themed as the walks over the combo box would have themed them.
    addLate({{cm, "G"}, {cr, "P"}}, [this] {
        // A combo box that has had no theme walk yet skips this; the ordinary walk will reach the
        // parts as its children.
        if (!colours_ && !fonts_ && !calc_) return;
        Ref<IH> ih = getIH();
        for (AA* part : {static_cast<AA*>(cm_.get()), static_cast<AA*>(cr_.get())}) {
            if (colours_) part->uiColors(*ih);
            if (fonts_) part->uiFonts(*ih);
        }
        if (calc_) {
            cm_->uiCalc();
            cr_->uiCalc();
        }
    });
}

CM& EA::field() const {
    const_cast<EA*>(this)->makeParts();
    return *cm_;
}

CR& EA::arrow() const {
    const_cast<EA*>(this)->makeParts();
    return *cr_;
}

// Once the field exists it holds the text itself; until then the last text set wins and
// makeParts() hands it over.
void EA::showText(const String& s) {
    if (cm_) {
        cm_->setText(s);
        return;
    }
    text_ = s;
    hastext_ = true;
}

void EA::repaintField() {
    if (cm_)
        cm_->repaintDirect();
    else
        repaintDirect();
}

Dimension EA::getPreferredSize() {
    makeParts();
    return AA::getPreferredSize();
}

void EA::uiColors(IH& ih) {
    AA::uiColors(ih);
    colours_ = true;
}

void EA::uiFonts(IH& ih) {
    AA::uiFonts(ih);
    fonts_ = true;
}

void EA::setPending(bool b) {
    if (cm_)
        cm_->setPending(b);
    else
        pending_ = b;
}

void EA::setPendingAllowed(bool b) {
    if (cm_)
        cm_->setPendingAllowed(b);
    else
        pendingallowed_ = b;
}

// Hands the kept choices and index to a new list and adds it as a hidden child outside the layout.
// After this call chosen_ and items_ are no longer consulted, because the other methods test ce_
// first. Since makeParts() runs before it, a non-null ce_ also means that cm_ and cr_ exist, and
// many methods here rely on that without a test.
CE& EA::list() const {
    if (ce_) return *ce_;
    auto* self = const_cast<EA*>(this);
    self->makeParts();  // the field and the arrow come first among the children
    Ref<CE> ce = items_.isNull() ? make<CE>() : make<CE>(items_);
    self->items_ = Array<String>();
    self->add(ce, NOLAYOUT);
    ce->setOwner(self);
    ce->setDoNotLayout(true);
    ce->setVisible(false);
    // Selecting before addGenericReceiver keeps this hand-over silent. An event sent now would
    // reach genericSignalled() while ce_ is still null, be taken for a foreign source and answered
    // with unpop().
    if (chosen_ >= 0) ce->setSelectedIndex(chosen_);  // before the combo box hears the list
    if (!isEnabled()) ce->setEnabled(false);
    ce->addMouseListener(&self->listclicks_);
    ce->addKeyListener(self);
    ce->addGenericReceiver(self);
    // Themed as the theme walk over the combo box would have themed it.
    if (AB* ab = self->getABOrNull()) ab->trees(ce.get());
    ce_ = std::move(ce);
    return *ce_;
}

EA::~EA() {
    if (cm_) cm_->removeMouseListener(&fieldclicks_);
    if (ce_) ce_->removeMouseListener(&listclicks_);
    if (AA* pane = ppp_.get()) pane->removeComponentListener(&panelistener_);
    // In scroll mode the pane's child is the scroll pane, otherwise the list itself. A closed list
    // has the combo box as its parent and is left to the ordinary teardown, hence the test against
    // this.
    AA* shown = em_ ? static_cast<AA*>(em_.get()) : static_cast<AA*>(ce_.get());
    if (popup_ && shown && shown->getParent() && shown->getParent() != this) shown->getParent()->remove(shown);
}

// ---- state ----

void EA::setEnabled(bool b) {
    // The list must come down before the flag changes: actionSignalled() ignores every action on a
    // disabled combo box, so a REJECT sent after AA::setEnabled(false) would leave the list up.
    actionSignalled(this, IT::REJECT);
    AA::setEnabled(b);
    if (cr_) cr_->setEnabled(b);
    if (ce_) ce_->setEnabled(b);
}

void EA::uiCalc() {
    calc_ = true;
    // The old pane must not keep a listener that dies with the combo box.
    if (AA* pane = ppp_.get()) pane->removeComponentListener(&panelistener_);
    // An empty reference makes the next POPUP look the pane up again and register the listener
    // there.
    ppp_ = WeakRef<AA>();
}

void EA::repaintAll() {
    if (!cm_) repaintDirect();  // neither part is made: the combo box's area is theirs
    if (cm_) cm_->repaintDirect();
    if (cr_) cr_->repaintDirect();
    if (em_) em_->repaintDirect();
    if (ce_ && ce_->isShowing()) ce_->repaintDirect();
}

void EA::setBorderDrops(bool right) {
    if (cm_) {
        cm_->setBorderDrops(false, false, false, right);
        return;
    }
    cmdrops_[0] = cmdrops_[1] = cmdrops_[2] = false;
    cmdrops_[3] = right;
}

void EA::setBorderDrops(bool top, bool left, bool bottom, bool right) {
    if (cm_) {
        // The field's last flag is set as soon as one of the four is, and the arrow's second flag
        // stays false. With top alone true the field gets {true, false, false, true} and the arrow
        // {true, false, false, false}. The kept copies below follow the same rule, so the result
        // does not depend on when the parts are made.
        cm_->setBorderDrops(top, left, bottom, top || left || bottom || right);
        cr_->setBorderDrops(top, false, bottom, right);
        return;
    }
    bool cm[4] = {top, left, bottom, top || left || bottom || right}, cr[4] = {top, false, bottom, right};
    std::copy(cm, cm + 4, cmdrops_);
    std::copy(cr, cr + 4, crdrops_);
}

// ---- receivers ----

void EA::addGenericReceiver(IR* r) {
    if (r && !gl_.contains(r)) gl_.add(r);
}

void EA::sendSelectionValueChanged() {
    if (!i2enabled_) return;
    gl_.send([this](IR& r) { r.genericSignalled(this, IR::INDEX_VALUE_CHANGED); });
}

void EA::sendAccept() {
    al_.send([this](IT& r) { r.actionSignalled(this, IT::ACCEPT); });
}

void EA::genericSignalled(Object* source, int code) {
    // A receiver may let go of the combo box while it is being told; this reference keeps it alive
    // until the method returns.
    Ref<Object> keep = selfRef();
    // Events from a source other than the list close an open pop-up and are not forwarded.
    if (source != ce_.get()) {
        unpop();
        return;
    }
    if (code == IR::INDEX_VALUE_CHANGED) {
        refresh();
        repaintField();
    }
    // The switch silences the receivers, not the display: the field was already refreshed above.
    if (i2enabled_) gl_.send([this, code](IR& r) { r.genericSignalled(this, code); });
}

void EA::unpop() {
    actionSignalled(this, IT::REJECT);
}

void EA::unpopAndFocus() {
    actionSignalled(this, IT::REJECT);
    arrow().requestFocus();
}

// ---- data ----

void EA::refresh() {
    if (!ce_) {
        // With a provider set, even a plain refresh makes the list, since the provider is given
        // the list's data and selected indexes.
        if (i9_) list();  // the provider reads the list
    }
    if (!ce_) {
        showText(chosen_ >= 0 && !items_[chosen_].isNull() ? items_[chosen_] : String(""));
    } else if (i9_) {
        // cm_ is used without a test here and below because list() makes the field before the
        // list.
        cm_->setChars(i9_->getDisplayValue(ce_->getListData(), *ce_->getSelectedIndexes()));
    } else if (ce_->getSelectedIndex() >= 0 && ce_->getSelectedIndex() < ce_->getDataSize()) {
        cm_->setChars(ce_->getSelectedValue());
    } else {
        cm_->setText();
    }
}

void EA::setListData(const Array<String>& items) {
    // An open list is closed before its rows change, so its size and place are not left over from
    // the old data.
    actionSignalled(this, IT::REJECT);
    list().setListData(items);
    if (!items.isNull() && items.length() > 0) {
        cm_->setText(items[0]);
        // Selecting row 0 after the new data is in place makes the list report the change through
        // genericSignalled(), with the first item's text already in the field.
        ce_->setSelectedIndex(0);
    } else {
        cm_->setText();
        ce_->clearSelection();
    }
}

void EA::setListData() {
    actionSignalled(this, IT::REJECT);
    list().setListData();
    cm_->setText();
}

void EA::setSelectedIndex(int i) {
    int n = dataSize();
    // Clamps into the data: with 3 rows, 7 becomes 2 and -4 becomes 0. With no rows n - 1 gives
    // -1, which stands for no selection.
    i = std::max(0, i);
    if (i >= n) i = n - 1;
    if (!ce_) {
        // As the list would: the index taken, the field refreshed, INDEX_VALUE_CHANGED told.
        chosen_ = std::max(i, -1);
        // Needed because the receivers are told from inside this method and members are still used
        // afterwards.
        Ref<Object> keep = selfRef();
        refresh();
        repaintField();
        if (i2enabled_) gl_.send([this](IR& r) { r.genericSignalled(this, IR::INDEX_VALUE_CHANGED); });
        // A receiver may have caused the list to be made during the send, so ce_ is tested again.
        // The second refresh then shows whatever selection the receivers left behind.
        if (ce_) ce_->repaintDirect();
        refresh();
        repaintField();
        return;
    }
    ce_->setSelectedIndex(i);
    ce_->repaintDirect();
    refresh();
    cm_->repaintDirect();
}

void EA::setSelectedIndex(const String& s) {
    setSelectedIndex(parseInt(s.isNull() ? String("0") : s));
}

String EA::getSelectedValue() const {
    // The bounds of chosen_ need no check against items_, because setSelectedIndex() and the
    // constructor keep it below the length or at -1.
    if (!ce_) return chosen_ >= 0 && !items_[chosen_].isNull() ? items_[chosen_] : String("");
    int i = ce_->getSelectedIndex();
    if (i < 0 || i >= ce_->getDataSize()) return String("");
    return String::fromChars(ce_->getSelectedValue());
}

void EA::addItem(const String& s) {
    list();
    // A null or an item already present changes nothing, not even the selection.
    if (s.isNull() || ce_->index(s) >= 0) return;
    ce_->addItem(s);
    // actionSignalled() has no case for ADD, so an open list stays up while the item is added.
    actionSignalled(this, IT::ADD);
    // The position is looked up again instead of being taken as the last row, so it holds wherever
    // the list put the item.
    ce_->setSelectedIndex(ce_->index(s));
}

void EA::addAtFront(const String& s) {
    list();
    actionSignalled(this, IT::ADD);
    int current = ce_->getSelectedIndex();
    int n = ce_->getDataSize();
    ce_->addAtFront(s);
    // Compares sizes to learn whether the list took the item. If it did, the selected row has
    // moved down by one, so index 2 becomes 3 and the same item stays chosen; if not, the index
    // stays. With nothing selected, row 0 is chosen.
    bool inserted = ce_->getDataSize() > n;
    if (current >= 0)
        ce_->setSelectedIndex(current + (inserted ? 1 : 0));
    else
        ce_->setSelectedIndex(0);
}

// Replaces the text in place, so the row count and the indexes stay the same; an item that is not
// found is ignored.
void EA::setItem(const String& old, const String& now) {
    list();
    if (old.isNull() || now.isNull()) return;
    int i = ce_->index(old);
    if (i >= 0) ce_->set(i, now);
}

// Takes the index read before the removal and limits it to the last remaining row: with row 3 of 4
// selected and one row gone, it becomes 2. When the list is now empty it becomes -1.
void EA::afterRemove(int current) {
    int n = ce_->getDataSize();
    if (current >= n) current = n - 1;
    ce_->setSelectedIndex(current);
    ce_->invalidate();
}

void EA::removeItem(int i) {
    actionSignalled(this, IT::REJECT);
    list();
    // Read before the removal, because afterRemove() needs the old index.
    int c = ce_->getSelectedIndex();
    ce_->removeItem(i);
    afterRemove(c);
}

void EA::removeItem(const String& s) {
    actionSignalled(this, IT::REJECT);
    list();
    int c = ce_->getSelectedIndex();
    ce_->removeItem(s);
    afterRemove(c);
}

void EA::removeAllItems() {
    list();
    actionSignalled(this, IT::REJECT);
    ce_->removeAllItems();
    ce_->setSelectedIndex(-1);
    ce_->invalidate();
}

Ref<BE> EA::getListData() const {
    list();
    // Asks for room for at least 1 even when the list is empty. The caller gets a new BE filled
    // row by row, not the list's own data.
    auto e = make<BE>(std::max(1, ce_->getDataSize()));
    for (int i = 0; i < ce_->getDataSize(); ++i) e->add(ce_->getListData()[i]);
    return e;
}

// ---- the pop-up ----

Point EA::popupPosition() {
    Rectangle r;
    if (!getRectInRootPane(r)) return {0, 0};
    return {r.x, r.y};
}

// Called from actionSignalled(), which has set ppp_ and made sure that the list has rows and a
// selection. It measures the list, then moves it from the combo box into the pane, directly or
// inside a new scroll pane.
void EA::popUp() {
    list();
    if (!watching_) {
        // Its own moves, resizes and hiding matter only to an open list: heard from the first
        // pop-up on (every cell of a long table is moved and resized at its first layout).
        watching_ = true;
        addComponentListener(this);
    }
    AA* pane = ppp_.get();
    popup_ = true;
    dropPopups();
    if (AB* ab = getABOrNull())
        if (auto* bar = dynamic_cast<DB*>(ab->getMenuBar())) bar->force();
    // Remembered so that the arrow's closing press can tell whether the choice moved.
    notedindex_ = ce_->getSelectedIndex();
    // The list was kept out of the layout while closed; takeDown() sets this back.
    ce_->setDoNotLayout(false);
    Point p = popupPosition();
    int h = cm_->getHeight();
    Dimension s = ce_->getPreferredSize();
    Color black = getIH()->getBlack();
    // The comparison is strict. With the combo box at 100, a field height of 20 and a list height
    // of 150, a pane of 271 takes the list directly, while one of 270 gets the scroll pane.
    if (p.y + s.height + h < pane->getHeight()) {
        ce_->setBorder(String(), STANDARD, 2, 0, 0, 0, 0);
        pane->add(ce_);
        ce_->setVisible(true);
        ce_->setOwner(this);
        trees(ce_.get());
        ce_->setBorderColor(black);
        // The height is asked for again because the border and the theme set since the first
        // measurement can change it.
        ce_->setBounds(p.x, p.y + h, cm_->getWidth(), ce_->getPreferredSize().height);
        scroll_ = false;
    } else {
        // The list leaves the combo box before the scroll pane is built around it.
        remove(ce_.get());
        ce_->setVisible(true);
        ce_->setBorder(NONE);
        em_ = make<EM>(ce_, false, true, EM::NEITHER);
        em_->setOwner(this);
        em_->setBorder(String(), STANDARD, 2, 0, 0, 0, 0);
        if (EL* bar = em_->getVerticalSlider()) bar->setUnpopAllowed(false);
        pane->add(em_);
        trees(em_.get());
        em_->setBorderColor(black);
        // Never a negative height, however near the pane's bottom the combo box sits.
        em_->setBounds(p.x, p.y + h, getWidth(), std::max(0, pane->getHeight() - p.y - h - 1));
        em_->validate();
        // Set after validate(), so that the layout run there does not replace these bounds.
        ce_->setBounds(0, 0, cm_->getWidth(), ce_->getPreferredSize().height);
        scroll_ = true;
    }
    // Key events go to the focused part, and keyReleased() listens on the list, so Enter and
    // Escape depend on this.
    ce_->requestFocus();
    repaintDirect();
    if (scroll_)
        em_->repaintDirect();
    else
        ce_->repaintDirect();
}

// Reverses popUp(): the shown part leaves the pane, and the list becomes a hidden child of the
// combo box again. Callers clear popup_ first, so a REJECT caused by the removal itself returns at
// once instead of entering here a second time.
void EA::takeDown(bool repaint) {
    AA* shown = scroll_ && em_ ? static_cast<AA*>(em_.get()) : static_cast<AA*>(ce_.get());
    // Taken before the removal, since the area to repaint is the one the part has covered.
    Rectangle r = shown->getBounds();
    if (AA* parent = shown->getParent()) parent->remove(shown);
    if (scroll_ && em_) {
        // The dropped pane's bar must no longer drive the list.
        ce_->setScrollerY(nullptr);
    }
    add(ce_, NOLAYOUT);
    ce_->setVisible(false);
    ce_->setDoNotLayout(true);
    ce_->setLocation(0, 0);
    // Dropped after the list has its old parent back and the scroller is detached.
    em_.reset();
    scroll_ = false;
    if (repaint) repaintUnder(r);
}

void EA::repaintUnder(const Rectangle& r) {
    if (AA* c = cnp_.get()) c->repaintDirect(r.x, r.y, r.width, r.height);
}

// Runs the open and close states for the arrow, the keys, the clicks and the listeners. The tests
// come in order: a REJECT with nothing open, then a disabled combo box, then the lookup of the
// pane, which a POPUP alone completes.
void EA::actionSignalled(Object*, int action) {
    // Nothing is up to take down: no need to look for the pop-up pane (every enabling and
    // every new list sends one).
    if (action == IT::REJECT && !popup_) return;
    if (!isEnabled()) return;
    Ref<Object> keep = selfRef();
    if (!ppp_.get()) {
        AA* pane = getPopupPane();
        if (!pane) return;
        // The pane is watched only from the first pop-up on: every combo box of a long table
        // hears a REJECT at its first layout, and a listener per combo box made taking a
        // table down cost the square of its rows.
        if (action != IT::POPUP) {
            if (action == IT::ESCAPE) arrow().requestFocus();  // nothing is popped up
            return;
        }
        ppp_ = WeakRef<AA>(pane);
        pane->addComponentListener(&panelistener_);
        cnp_ = WeakRef<AA>(getContentPane());
    }
    switch (action) {
        case IT::ESCAPE:
            unpop();
            arrow().requestFocus();
            break;
        case IT::POPUP:
            // Asked on both ways of the toggle, so a veto also keeps an open list open.
            if (vetoholder_ && vetoholder_->veto(this)) return;
            if (list().getDataSize() == 0) return;
            // Done before popUp() notes the index, so this forced first selection does not count
            // as a move when the arrow closes the list.
            if (ce_->getSelectedIndex() < 0) ce_->setSelectedIndex(0);
            if (popup_) {
                popup_ = false;
                // Opened on row 2 and closed on row 4 tells the receivers; closed on row 2 again
                // it tells nothing. The result is worked out before notedindex_ is reset.
                bool moved = notedindex_ >= 0 && notedindex_ != ce_->getSelectedIndex();
                notedindex_ = -1;
                takeDown(true);
                if (moved) {
                    sendSelectionValueChanged();
                    sendAccept();
                }
            } else {
                popUp();
            }
            break;
        case IT::ACCEPT:
            if (!popup_) return;
            notedindex_ = -1;
            popup_ = false;
            refresh();
            cm_->setPending(true);
            cm_->repaintDirect();
            // With nroa_ set, the area under the pop-up is not repainted here.
            takeDown(!nroa_);
            cr_->requestFocus();
            // The receivers are told last, when the list is down and the focus is back on the
            // arrow, so a receiver that changes the data or opens the list again finds a closed
            // combo box.
            sendSelectionValueChanged();
            sendAccept();
            break;
        case IT::REJECT:
            if (!popup_) return;
            popup_ = false;
            notedindex_ = -1;
            takeDown(true);
            break;
        default:
            break;
    }
}

// ---- listeners ----

void EA::listClicked(MouseEvent& e) {
    // The modifiers must equal the left button's mask exactly, so a click with Shift held does not
    // accept. It is still consumed, like every click on the list.
    if (e.getModifiers() == InputEvent::BUTTON1_MASK && e.getClickCount() == 1)
        actionSignalled(this, IT::ACCEPT);
    e.consume();
}

void EA::fieldClicked(MouseEvent& e) {
    // A click on the field closes an open list and does not open a closed one.
    if (e.getModifiers() == InputEvent::BUTTON1_MASK && e.getClickCount() == 1 && popup_)
        actionSignalled(this, IT::REJECT);
    e.consume();
}

void EA::keyReleased(KeyEvent& e) {
    if (e.getModifiers() != 0) return;
    char16_t c = e.getKeyChar();
    // Enter is matched by character and by key code, so either one is enough. The event is
    // consumed even if the list is already down and ACCEPT does nothing.
    if (c == u'\n' || c == u'\r' || e.getKeyCode() == KeyEvent::VK_ENTER) {
        actionSignalled(this, IT::ACCEPT);
        e.consume();
    } else if (e.getKeyCode() == KeyEvent::VK_ESCAPE) {
        actionSignalled(this, IT::REJECT);
        e.consume();
    }
}

void EA::componentMoved(ComponentEvent&) {
    if (!ppp_.get() || !isShowing()) return;  // no pop-up before the pane is watched
    Point p = popupPosition();
    int y = p.y + cm_->getHeight();
    // ce_ and cm_ exist here because popUp() registers this listener after it has called list().
    AA* shown = scroll_ && em_ ? static_cast<AA*>(em_.get()) : static_cast<AA*>(ce_.get());
    if (!popup_ || !shown->isShowing()) return;
    Rectangle old = shown->getBounds();
    shown->setLocation(p.x, y);
    // The place the list leaves shows the window again (a pop-up pane paints nothing of it).
    repaintUnder(old);
    if (AA* parent = shown->getParent()) parent->repaintDirect(old.x, old.y, old.width, old.height);
    shown->repaintDirect();
}

void EA::componentResized(ComponentEvent&) {
    unpop();
}

void EA::componentHidden(ComponentEvent&) {
    unpop();
}

void EA::focusGained(FocusEvent&) {
    // The combo box hands the focus on: to the open list so that its keys work, otherwise to the
    // arrow, which is made now if needed.
    if (popup_)
        ce_->requestFocus();
    else
        arrow().requestFocus();
}

}  // namespace vexomir
