// toolkit/controls/EE_record_navigator.cpp - the navigator bar's arrows, enabling and relaying.
#include "toolkit/controls/EE_record_navigator.h"

#include "toolkit/controls/class_dpi.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/util/FB_static_services.h"

namespace vexomir {

// Builds a row of four arrows and relays their actions under the navigator's own name. The arrows
// report to actionSignalled, which passes valid ones to the receivers through sendAction. The
// navigator holds no record position: its user passes count and index to checkEnabled, which
// decides the arrows that can be used.
EE::EE(bool grow) {
    setLayoutManager(make<LD>(classDpi<EE>() / 20));
    setBorder(NONE);
    first_ = make<CR>(WEST, IT::FIRST, CR::NORMAL, true);
    prev_ = make<CR>(WEST, IT::PREVIOUS, CR::NORMAL, false);
    next_ = make<CR>(EAST, IT::NEXT, CR::NORMAL, false);
    last_ = make<CR>(EAST, IT::LAST, CR::NORMAL, true);
    for (const Ref<CR>& a : {first_, prev_, next_, last_}) {
        a->addActionReceiver(this);
        add(a, grow ? "G" : "P");
    }
}

void EE::setContentsEnabled(bool b) {
    for (CR* a : {first_.get(), prev_.get(), next_.get(), last_.get()}) a->setEnabled(b);
}

void EE::checkEnabled(int count, int index) {
    // The focused arrow is noted before any is disabled, as disabling may take the focus away. Its
    // partner is the single-step arrow of the other direction.
    CR* focused = nullptr;
    CR* partner = nullptr;
    if (first_->hasFocus() || prev_->hasFocus()) {
        focused = first_->hasFocus() ? first_.get() : prev_.get();
        partner = next_.get();
    } else if (next_->hasFocus() || last_->hasFocus()) {
        focused = next_->hasFocus() ? next_.get() : last_.get();
        partner = prev_.get();
    }
    // With 5 records, index 0 leaves only the forward pair on and index 4 only the backward pair;
    // with count 0 and index 0 both pairs are off.
    bool back = index > 0, on = index < count - 1;
    for (CR* a : {first_.get(), prev_.get()})
        if (a->isEnabled() != back) a->setEnabled(back);
    for (CR* a : {next_.get(), last_.get()})
        if (a->isEnabled() != on) a->setEnabled(on);
    // If moving to the first record disables the focused arrow, the next arrow takes the focus,
    // unless it is off too.
    if (focused && !focused->isEnabled() && partner->isEnabled()) partner->requestFocus();
}

void EE::setContentsVisible(bool b) {
    for (CR* a : {first_.get(), prev_.get(), next_.get(), last_.get()}) {
        a->setVisible(b);
        a->setDoNotLayout(!b);
        // Showing the arrows again does not enable them; setContentsEnabled or checkEnabled must
        // follow.
        if (!b) a->setEnabled(false);
    }
    invalidate();
}

void EE::actionSignalled(Object* source, int action) {
    bool ours = (source == first_.get() && action == IT::FIRST) ||
                (source == prev_.get() && action == IT::PREVIOUS) ||
                (source == next_.get() && action == IT::NEXT) ||
                (source == last_.get() && action == IT::LAST);
    if (!ours) return;
    dropPopups();
    sendAction(action);
}

void EE::sendAction(int action) {
    Ref<Object> keep = selfRef();
    al_.send([this, action](IT& r) { r.actionSignalled(this, action); });
}

}  // namespace vexomir
