// app/frame/PO_progress_window.cpp - PO: the progress window's dialog, display and buttons.
#include "app/frame/PO_progress_window.h"

#include <algorithm>
#include <cmath>

#include "app/services/frame_metrics.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"
#include "toolkit/util/FB_static_services.h"

namespace stirpola {

using namespace vexomir;

PO::PO(Window* owner) : savedw_(owner) {
    dg1_ = make<AD>(owner, String(""), false);
    dg1_->setResizable(false);
    AA* ea1 = dg1_->getRootPane()->getContentPane();
    ea1->setLayoutManager(make<LE>(0, false));
    auto display = make<CA>(make<LE>(FrameMetrics::GAP6, false));
    display->setBorder(String(), AA::EMPTY, 0, FrameMetrics::GAP4, FrameMetrics::GAP4, FrameMetrics::GAP4,
                       FrameMetrics::GAP4);
    title1_ = make<CM>();
    title2_ = make<CM>();
    title3_ = make<CM>();
    value_line_ = make<CM>();
    title1_->setText(String(""));
    title2_->setText(String(""));
    title3_->setText(String("File is loading..."));
    for (auto* f : {&title1_, &title2_, &title3_, &value_line_}) display->add(*f, Constraint("P"));
    auto buttons = make<CA>(make<LD>(FrameMetrics::GAP6, false));
    dismiss_ = make<CP>(String("Dismiss Window"), DISMISS_DISPLAY, u'D', true);
    cancel_ = make<CP>(String("Cancel File Load"), CANCEL_ACTIVITY, u'C', true);
    dismiss_->addActionReceiver(this);
    cancel_->addActionReceiver(this);
    buttons->add(dismiss_, Constraint("P"));
    buttons->add(cancel_, Constraint("P"));
    display->add(buttons, Constraint("P"));
    ea1->add(display, Constraint("P"));
    reset(0, 100);
    dg1_->getRootPane()->trees();
    dg1_->addWindowListener(this);
}

PO::~PO() {
    if (dg1_) dg1_->removeWindowListener(this);
}

String PO::valueText() const {
    int span = high_ - low_;
    int percent = span > 0 ? static_cast<int>(std::lround((value_ - low_) * 100.0 / span)) : 0;
    return String(std::to_string(std::clamp(percent, 0, 100)) + "%");
}

void PO::start(const String& title) {
    if (running_ || !dg1_) return;
    dg1_->setTitle(title.isNull() ? String("") : title);
    AB* rp = dg1_->getRootPane();
    rp->trees();
    reset(low_, high_);
    Dimension d = rp->getPreferredSize();
    Dimension screen = FB::getScreenSize();
    dg1_->setBounds((screen.width - d.width) / 2, (screen.height - d.height) / 2, d.width, d.height);
    rp->setBounds(0, 0, d.width, d.height);
    rp->validate();
    dg1_->setVisible(true);
    running_ = true;
}

void PO::setTitle(const String& text) {
    title1_->setText(text.isNull() ? String("") : text);
}

void PO::setValue(float v) {
    value_ = v;
    value_line_->setText(valueText());
    value_line_->repaint();
}

void PO::reset(int low, int high) {
    low_ = low;
    high_ = high;
    setValue(static_cast<float>(low));
}

void PO::dispose() {
    if (!dg1_) return;
    dg1_->removeWindowListener(this);
    dg1_->dispose();
    dg1_ = nullptr;
    running_ = false;
}

void PO::finish() {
    if (dg1_) dg1_->setVisible(false);
    Window* w = savedw_.get();
    if (w && w->isVisible()) {
        w->toFront();
        w->requestFocus();
    }
    running_ = false;
}

void PO::windowClosing(WindowEvent&) {
    finish();
}

void PO::actionSignalled(Object*, int action) {
    if (action == DISMISS_DISPLAY) {
        result_ = DISMISS;
        finish();
        dispose();
    } else if (action == CANCEL_ACTIVITY) {
        result_ = CANCEL;
        finish();
    } else {
        finish();
        throw StateError("Panel PO unrecognised Action Value: " + std::to_string(action));
    }
}

}  // namespace stirpola
