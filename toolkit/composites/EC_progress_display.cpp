// toolkit/composites/EC_progress_display.cpp - the progress display's build, per-cent text, tick and buttons.
#include "toolkit/composites/EC_progress_display.h"

#include <string>

#include "platform/event/event_queue.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"

namespace vexomir {

// Lays out titles, a bar, an optional per-cent label and optional buttons, and keeps the display
// current while work runs. setValue() feeds the bar and the label, and start() begins a chain of
// ticks that repaints both until the bar is finished or a button clears running_. cm_ stays null
// without a per-cent label, as do dismiss_ and cancel_ without buttons, so code that uses them has
// to test first. An orientation other than VERTICAL counts as HORIZONTAL.
EC::EC(float minimum, float maximum, int orientation, bool percent, bool buttons)
    : orient_(orientation == VERTICAL ? VERTICAL : HORIZONTAL), percent_(percent) {
    if (buttons) {
        dismiss_ = make<CP>(String("Dismiss"), IT::DISMISS, u'D', true);
        dismiss_->setStyle(CP::LARGE);
        cancel_ = make<CP>(String("Cancel"), IT::CANCEL, u'C', true);
        cancel_->setStyle(CP::LARGE);
        dismiss_->addActionReceiver(this);
        cancel_->addActionReceiver(this);
    }
    title0_ = make<CM>(String(""), CENTER, TOP);
    title1_ = make<CL>();
    title2_ = make<CL>();
    cf_ = make<CF>(minimum, maximum, orient_);
    if (orient_ == HORIZONTAL) {
        setLayoutManager(make<LE>(0));
        ea2_ = make<CA>(make<LE>(4));
        ea2_->setBorder(String(), EMPTY, 16, 16, 8, 16);
        ea2_->add(title0_, "P");
        ea2_->add(title1_, "P");
        ea2_->add(title2_, "P");
        add(ea2_, "P");
        ea3_ = make<CA>(make<LD>(12));
        ea3_->setBorder(String(), EMPTY, 6, 16, 18, 16);
        ea3_->add(cf_, "P");
        if (percent_) {
            cm_ = make<CM>(String("      "), CENTER, CENTER);
            ea3_->add(cm_, "P");
        }
        add(ea3_, "P");
        if (buttons) {
            ea4_ = make<CA>(make<LD>(16));
            ea4_->setBorder(String(), EMPTY, 0, 16, 16, 16);
            ea4_->add(make<CB>(), "G");
            ea4_->add(dismiss_, "P");
            ea4_->add(cancel_, "P");
            ea4_->add(make<CB>(), "G");
            add(ea4_, "P");
        }
    } else {
        setLayoutManager(make<LD>(16));
        ea2_ = make<CA>(make<LE>(8));
        ea2_->add(title1_, "P");
        ea2_->add(title2_, "P");
        add(ea2_, "G");
        ea3_ = make<CA>(make<LE>(0));
        if (percent_) {
            cm_ = make<CM>(String(""), CENTER, CENTER);
            ea3_->add(cm_, "P");
        }
        ea3_->add(cf_, "P");
        add(ea3_, "P");
    }
}

String EC::toString() const {
    return String("EC, orientation=" + std::to_string(orient_) + ", ");
}

void EC::uiFonts(IH& ih) {
    setFont(ih.getLabelFont());
}

void EC::uiCalc() {
    // Sized for the longest text, so the label keeps its width as the text grows from "9%" to
    // "100%".
    if (cm_) cm_->setPreferredSize(cm_->getSizeFor(String("100%")));
    if (AB* ab = getABOrNull()) ab->setDefaultFirstFocus(dismiss_.get());
}

// An empty or null text hides the button and takes it out of the layout, and a later non-empty
// text brings it back. Fails with StateError on a display built without buttons.
void EC::setActionText(CP* b, const String& s, char16_t mnemonic) {
    if (!b) throw StateError("EC has no buttons");
    String text = s.isNull() ? String("") : s;
    bool hide = text.length() == 0;
    b->setVisible(!hide);
    b->setDoNotLayout(hide);
    b->setText(text, mnemonic);
}

void EC::setActionText1(const String& s, char16_t mnemonic) {
    setActionText(dismiss_.get(), s, mnemonic);
}

void EC::setActionText2(const String& s, char16_t mnemonic) {
    setActionText(cancel_.get(), s, mnemonic);
}

// ---- value and per cent ----

void EC::setValue(float v) {
    cf_->setValue(v);
    if (!percent_) return;
    lastvalue_ = v;
    if (EventQueue::isDispatchThread()) {
        showPerCent();
        return;
    }
    // From the working thread: one posted update at a time; it reads the latest value.
    if (textposted_.exchange(true)) return;
    EventQueue::invokeLater(WeakRef<Object>(this), [this] {
        // Cleared before the value is read: a setValue() arriving during showPerCent() then posts
        // another update instead of being lost.
        textposted_ = false;
        showPerCent();
    });
}

// The number comes from the bar, while lastvalue_ decides the padding. In a range of 0 to 100 a
// value of 5 gives "5%" and four blanks, 50 gives "50%" and two, and 100 gives none.
void EC::showPerCent() {
    float v = lastvalue_;
    std::string s = std::to_string(cf_->getPerCent()) + "%";
    // The padding follows the value given, not the per cent (9.6 shows "10%" and four blanks).
    if (v < 10)
        s += "    ";
    else if (v < 100)
        s += "  ";
    cm_->setText(String(s));
}

void EC::reset() {
    cf_->reset();
    // Without a per-cent label resetting the bar is enough.
    if (!cm_) return;
    lastvalue_ = 0;
    cm_->setText(String("    0%"));
    // Repainted here because no tick need be running at this point.
    cm_->repaintDirect();
}

void EC::reset(float minimum, float maximum) {
    cf_->reset(minimum, maximum);
    if (!cm_) return;
    lastvalue_ = 0;
    cm_->setText(String("    0%"));
    cm_->repaintDirect();
}

// ---- the repaint tick ----

void EC::start() {
    // The exchange lets one caller through, so repeated calls do not start a second chain of
    // ticks.
    if (running_.exchange(true)) return;
    if (EventQueue::isDispatchThread())
        startTick();
    else
        EventQueue::invokeLater(WeakRef<Object>(this), [this] { startTick(); });
}

void EC::startTick() {
    // Tested again because a button may have cleared running_ while the call from another thread
    // was waiting in the queue.
    if (running_) ticker_.start(this, 100, [this] { tick(); });
}

void EC::tick() {
    if (!running_) return;
    // Read before the repaint. If the value reaches the maximum between the two, this tick still
    // counts as unfinished and another one paints the end state.
    bool finished = cf_->isFinished();
    // The finished state is painted once more before the tick ends, so the bar and the label
    // do not stay at the last value painted before the maximum.
    cf_->repaintClipped();
    if (cm_) cm_->repaintDirect();
    if (finished) {
        running_ = false;
        return;
    }
    // Each tick arms the next, so returning early above is what ends the chain.
    ticker_.start(this, 150, [this] { tick(); });
}

// ---- buttons ----

void EC::actionSignalled(Object*, int action) {
    if (action == IT::DISMISS) {
        // Clearing the flag does not cancel a tick already armed; that tick finds it false and
        // returns without painting. The work itself is not stopped here, the receivers are told
        // and have to act.
        running_ = false;
        sendEvent(IR::DISMISS_DISPLAY);
    } else if (action == IT::CANCEL) {
        running_ = false;
        sendEvent(IR::CANCEL_ACTIVITY);
    }
}

void EC::sendEvent(int code) {
    // Keeps the display alive if a receiver drops it in answer to the event.
    Ref<Object> keep = selfRef();
    gl_.send([this, code](IR& r) { r.genericSignalled(this, code); });
}

}  // namespace vexomir
