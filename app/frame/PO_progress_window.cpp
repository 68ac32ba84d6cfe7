// app/frame/PO_progress_window.cpp - PO: the progress window's dialog around its progress display.
#include "app/frame/PO_progress_window.h"

#include <algorithm>

#include "app/services/frame_metrics.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/LE_column_layout.h"
#include "toolkit/util/FB_static_services.h"

namespace stirpola {

using namespace vexomir;

// Builds a small dialog around a progress display and takes it from start through updates to its
// end. This object listens to both, so the display's button signals and the dialog's close event
// arrive here and go through finish(). Dismissing also drops the dialog, after which start()
// returns at once.
PO::PO(Window* owner) : savedw_(owner) {
    dg1_ = make<AD>(owner, String(""), false);
    dg1_->setResizable(false);
    AA* ea1 = dg1_->getRootPane()->getContentPane();
    ea1->setLayoutManager(make<LE>(0, false));
    ec_ = make<EC>(0.0f, 100.0f, EC::HORIZONTAL, true, true);
    ea1->add(ec_, Constraint("P"));
    int g = FrameMetrics::GAP4;
    ec_->setBorder(String(), AA::EMPTY, 0, g, g, g, g);
    ec_->addGenericReceiver(this);
    ec_->setActionText1(String("Dismiss Window"), u'D');
    ec_->setActionText2(String("Cancel File Load"), u'C');
    ec_->setTitle0(String(""));
    ec_->setTitle1(String(""));
    ec_->setTitle2(String("File is loading..."));
    dg1_->getRootPane()->trees();
    dg1_->addWindowListener(this);
}

PO::~PO() {
    if (dg1_) dg1_->removeWindowListener(this);
}

void PO::start(const String& title) {
    if (ec_->isRunning() || !dg1_) return;
    dg1_->setTitle(title.isNull() ? String("") : title);
    AB* rp = dg1_->getRootPane();
    rp->trees();
    ec_->reset();
    Dimension d = rp->getPreferredSize();
    Dimension screen = FB::getScreenSize();
    // The root pane gets its bounds and layout before the dialog shows. On a 1920 by 1080 screen a
    // preferred size of 400 by 150 lands at (760, 465).
    dg1_->setBounds((screen.width - d.width) / 2, (screen.height - d.height) / 2, d.width, d.height);
    rp->setBounds(0, 0, d.width, d.height);
    rp->validate();
    dg1_->setVisible(true);
    ec_->start();
}

void PO::setTitle(const String& text) {
    ec_->setTitle0(text.isNull() ? String("") : text);
    // A showing window widens, centred again, to show a longer line whole (up to the screen).
    if (!dg1_ || !dg1_->isVisible()) return;
    AB* rp = dg1_->getRootPane();
    Dimension d = rp->getPreferredSize();
    Dimension screen = FB::getScreenSize();
    int w = std::min(d.width, screen.width), h = std::max(d.height, rp->getHeight());
    // The window only ever widens here; a shorter title leaves it as it is. With 400 now and 520
    // needed on a 1920 wide screen, w is 520 and x becomes 700.
    if (w <= rp->getWidth()) return;
    dg1_->setBounds((screen.width - w) / 2, (screen.height - h) / 2, w, h);
    rp->setBounds(0, 0, w, h);
    rp->validate();
}

void PO::dispose() {
    if (!dg1_) return;
    dg1_->removeWindowListener(this);
    dg1_->dispose();
    dg1_ = nullptr;
}

void PO::finish() {
    if (dg1_) dg1_->setVisible(false);
    // The owner is held weakly and may be gone by now; a hidden owner is not raised either.
    Window* w = savedw_.get();
    if (w && w->isVisible()) {
        w->toFront();
        w->requestFocus();
    }
    ec_->stop();
}

void PO::windowClosing(WindowEvent&) {
    finish();
}

void PO::genericSignalled(Object*, int code) {
    if (code == IR::DISMISS_DISPLAY) {
        result_ = DISMISS;
        finish();
        dispose();
    } else if (code == IR::CANCEL_ACTIVITY) {
        // The dialog is hidden but kept, with this object still listening to it, unlike after a
        // dismissal.
        result_ = CANCEL;
        finish();
    } else {
        finish();
        throw StateError("Panel PO unrecognised Action Value: " + std::to_string(code));
    }
}

}  // namespace stirpola
