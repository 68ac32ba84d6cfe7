// app/navigator/RO_title_bar.cpp - RO: the title bar of a record list.
#include "app/navigator/RO_title_bar.h"

#include "app/services/frame_metrics.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LD_row_layout.h"

namespace stirpola {

using namespace vexomir;

RO::RO(const String& title) {
    setLayoutManager(make<LD>(0));
    title_ = make<CL>(title);
    count_ = make<CM>(String("?"), CM::RIGHT);
    literal_ = make<CL>(String(" entries"));
    add(title_, "P");
    // The count keeps a gap from the title, counted in the bar's least width.
    auto gap = make<CB>();
    gap->setPreferredSize(FrameMetrics::GAP20, 0);
    add(gap, "P");
    add(count_, "G");
    add(literal_, "P");
}

void RO::setText(const String& s) {
    title_->setText(s);
    repaintDirect();
}

void RO::setChars(const CharArray& c) {
    title_->setText(c.isNull() ? String("") : String::fromChars(c));
    repaintDirect();
}

void RO::setShowCount(bool b) {
    showcount_ = b;
    setCount(k_);
}

void RO::setCount(int n) {
    k_ = n;
    if (n < 0 || !showcount_) {
        count_->setText(String(""));
        literal_->setText(String(""));
    } else if (n == 1) {
        count_->setText(String("1"));
        literal_->setText(String(" entry   "));
    } else {
        count_->setText(String(std::to_string(n).c_str()));
        literal_->setText(String(" entries"));
    }
    // The bar's row lays its parts out once per invalidation of the bar itself: a count whose
    // word changed width ("entry   " against "entries") is placed anew, as a fresh showing
    // places it.
    invalidate();
    repaintDirect();
}

}  // namespace stirpola
