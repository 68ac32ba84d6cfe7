// toolkit/composites/EB_spin_box.cpp - the spin box's range, steps, display and reports.
#include "toolkit/composites/EB_spin_box.h"

#include <algorithm>
#include <string>

#include "toolkit/core/LD_row_layout.h"

namespace vexomir {

// Builds a number field and two arrows and routes their actions into actionSignalled(), which
// steps sel_ between min_ and max_. show() writes sel_ into the field, and
// sendSelectionValueChanged() then tells the receivers. Until setValues() widens the range all the
// limits are 0, so the arrows change nothing.
EB::EB() {
    setLayoutManager(make<LD>(0));
    cg_ = make<CG>();
    cg_->setHorizontalAlignment(RIGHT);
    cg_->setEditable(true);
    cg_->setNumericOnly(true);
    add(cg_, "G");
    up_ = make<CR>(NORTH, IT::UP, CR::SMALL, false);
    up_->setRepeatInterval(250);
    add(up_, "P");
    down_ = make<CR>(SOUTH, IT::DOWN, CR::SMALL, false);
    down_->setRepeatInterval(250);
    add(down_, "P");
    cg_->addActionReceiver(this);
    up_->addActionReceiver(this);
    down_->addActionReceiver(this);
}

void EB::setEnabled(bool b) {
    AA::setEnabled(b);
    cg_->setEnabled(b);
    up_->setEnabled(b);
    down_->setEnabled(b);
}

void EB::setEditable(bool b) {
    editable_ = b;
    cg_->setEditable(b);
}

void EB::setValues(int minimum, int maximum, int increment) {
    min_ = minimum;
    max_ = maximum;
    incr_ = increment;
    if (min_ > max_) throw ArgumentError("EB invalid setValues minimum>maximum");
    sel_ = min_;
    show();
}

void EB::setValue(int v) {
    sel_ = v;
    if (sel_ < min_) throw ArgumentError("EB invalid setValue selected<minimum");
    if (sel_ > max_) throw ArgumentError("EB invalid setValue selected>maximum");
    show();
}

// sel_ is the truth and the field's text follows it, so a change to sel_ has to be followed by
// this call.
void EB::show() {
    cg_->setText(String(std::to_string(sel_)));
    cg_->repaintDirect();
}

void EB::setGenericReceiverEnabled(bool b) {
    i2enabled_ = b;
    cg_->setGenericReceiverEnabled(b);
}

void EB::addGenericReceiver(IR* r) {
    // One test covers both registrations, so a receiver is not added to the field twice either.
    if (!r || gl_.contains(r)) return;
    gl_.add(r);
    cg_->addGenericReceiver(r);
}

void EB::removeGenericReceiver(IR* r) {
    if (!r) return;
    gl_.remove(r);
    cg_->removeGenericReceiver(r);
}

void EB::actionSignalled(Object*, int action) {
    if (!isEnabled()) return;
    switch (action) {
        case IT::UP:
            if (sel_ >= max_) return;
            // Widened: an increment near the int limit must not wrap past the maximum.
            sel_ = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(sel_) + incr_, max_));
            break;
        case IT::DOWN:
            if (sel_ <= min_) return;
            // Mirrors UP: from 3 with an increment of 5 and a minimum of 0 the value becomes 0,
            // not -2.
            sel_ = static_cast<int>(std::max<int64_t>(static_cast<int64_t>(sel_) - incr_, min_));
            break;
        case IT::NOTHING:
            // With a range of 0 to 10 a typed 42 becomes 10, and show() below replaces the typed
            // text. The receivers are told even if the value is the same as before.
            sel_ = std::clamp(cg_->getValue(), min_, max_);
            break;
        default:
            return;
    }
    show();
    sendSelectionValueChanged();
}

void EB::sendSelectionValueChanged() {
    if (!i2enabled_) return;
    Ref<Object> keep = selfRef();
    // sel_ is read anew for each receiver, so if one of them calls setValue(), the later ones hear
    // the new value.
    gl_.send([this](IR& r) { r.genericSignalled(this, sel_); });
}

}  // namespace vexomir
