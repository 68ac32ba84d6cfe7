// toolkit/controls/DB_menu_bar.cpp - the menu bar's members, remembered focus, painting and key navigation.
#include "toolkit/controls/DB_menu_bar.h"

#include "toolkit/controls/DK_menu_spacer.h"
#include "toolkit/controls/input_checks.h"
#include "toolkit/controls/menu_focus.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/LD_row_layout.h"

namespace vexomir {

namespace {
// Every root pane made once the library is loaded gets its bar from here.
[[maybe_unused]] const bool registered = [] {
    // Each call makes a new bar, so no two root panes share a menu group or a remembered focus.
    MenuBarHooks::setMaker([]() -> Ref<AA> { return make<DB>(); });
    return true;
}();
}  // namespace

DB::DB() : group_(make<DI>()) {
    setLayoutManager(make<LD>(0));
    // The bar is its own border painter, and this first call is the only one that setBorderImpl
    // lets through.
    setBorder(this, OWN);
}

void DB::setBorderImpl(AA* painter, int type, const String& text, int width, int top, int left, int bottom,
                       int right) {
    if (getBorderType() != NONE) throw RuntimeError("DB cannot have border set");
    AA::setBorderImpl(painter, type, text, width, top, left, bottom, right);
}

Ref<AA> DB::add(const Ref<AA>& c) {
    if (auto* m = dynamic_cast<IM*>(c.get())) m->setGroup(group_.get());
    // Pop-up menus become children without taking a place in the row.
    AA::add(c, Constraint(dynamic_cast<IQ*>(c.get()) ? NOLAYOUT : "P"));
    return c;
}

void DB::remove(AA* c) {
    AA::remove(c);
    if (auto* m = dynamic_cast<IM*>(c)) m->setGroup(nullptr);
}

void DB::addSpacer() {
    auto k = make<DK>();
    k->setGroup(group_.get());
    // Goes to the base class directly, because the bar's own add would give the spacer its
    // preferred width instead of the free width.
    AA::add(k, Constraint("G"));
}

void DB::focusStatus(bool inside) {
    if (inside) return;
    // Forgotten before the open member closes, so a restoreFocus reached during closing finds
    // nothing and cannot pull the focus back.
    previous_.reset();
    group_->setSelected(nullptr);
}

void DB::setPreviousFocus() {
    // The first record wins, so moving from title to title does not replace the component to
    // return to. If that component has since been destroyed, the weak reference reads as null and
    // a new one is recorded.
    if (previous_.get()) return;
    if (AB* ab = getABOrNull()) previous_ = WeakRef<AA>(ab->getPreviousFocussedRecord());
}

void DB::setCurrentFocus() {
    if (previous_.get()) return;
    if (AB* ab = getABOrNull()) previous_ = WeakRef<AA>(ab->getCurrentFocussedRecord());
}

void DB::restoreFocus() {
    AA* p = previous_.get();
    if (!p) return;
    p->requestFocus();
    previous_.reset();
}

void DB::paintBody(Graphics& g) {
    Rectangle clip = g.getClipBounds();
    g.setColor(getBackground());
    g.fillRect(clip.x, clip.y, clip.width, clip.height);
}

void DB::paintOwnBorder(Graphics& g) {
    g.setColor(getBorderColor());
    // Drawn in the row that the bottom inset of 1 keeps free: at a height of 20 this is y 19.
    g.drawLine(0, getHeight() - 1, getWidth() - 1, getHeight() - 1);
}

void DB::keyPressed(KeyEvent& e) {
    if (!isEnabled() || input_checks::anyModifier(e)) return;
    // Escape gives the focus back only when navigation has not already handled the key.
    if (!menu_focus::byKey(*this, e, false) && e.getKeyCode() == KeyEvent::VK_ESCAPE) restoreFocus();
}

}  // namespace vexomir
