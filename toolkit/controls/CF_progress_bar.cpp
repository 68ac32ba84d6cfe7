// toolkit/controls/CF_progress_bar.cpp - the progress bar's value, per cent and painting.
#include "toolkit/controls/CF_progress_bar.h"

#include <cmath>

#include "platform/lang/lang_rules.h"

namespace vexomir {

CF::CF(float minimum, float maximum, int orientation)
    : minimum_(minimum), maximum_(maximum), orient_(orientation) {
    setBorder(STANDARD);
}

bool CF::getComponentPreferredSize(Dimension& out) {
    out = orient_ == HORIZONTAL ? Dimension{300, 17} : Dimension{17, 300};
    return true;
}

void CF::uiColors(IH& ih) {
    AA::uiColors(ih);
    setBorderColor(Color::black);
    setForeground(ih.getPrimary1());
    setBackground(ih.getSecondary3());
}

bool CF::isFinished() const {
    std::lock_guard<std::mutex> l(m_);
    return finished_;
}

void CF::setCanFinish(bool b) {
    std::lock_guard<std::mutex> l(m_);
    canfinish_ = b;
}

bool CF::getCanFinish() const {
    std::lock_guard<std::mutex> l(m_);
    return canfinish_;
}

float CF::getCurrent() const {
    std::lock_guard<std::mutex> l(m_);
    return current_;
}

void CF::setValue(float v) {
    std::lock_guard<std::mutex> l(m_);
    if (finished_) return;
    if (v > maximum_)
        v = maximum_;
    else if (v < minimum_)
        v = minimum_;
    current_ = v;
    if (canfinish_ && current_ >= maximum_) finished_ = true;
}

void CF::reset() {
    {
        std::lock_guard<std::mutex> l(m_);
        current_ = 0;
    }
    repaintDirect();
    std::lock_guard<std::mutex> l(m_);
    finished_ = false;
}

void CF::reset(float minimum, float maximum) {
    {
        std::lock_guard<std::mutex> l(m_);
        minimum_ = minimum;
        maximum_ = maximum;
    }
    reset();
}

double CF::fraction() const {
    std::lock_guard<std::mutex> l(m_);
    double f = (static_cast<double>(current_) - minimum_) / (static_cast<double>(maximum_) - minimum_);
    return std::isnan(f) ? 0.0 : f;
}

int CF::getPerCent() const {
    return lang::d2i(100.0 * fraction() + 0.5);
}

void CF::paintBody(Graphics& g) {
    Insets in = getInsets();
    int iw = getWidth() - in.left - in.right, ih = getHeight() - in.top - in.bottom;
    double f = fraction();
    if (orient_ == VERTICAL) {
        int n = lang::d2i(ih * f + 0.5);
        g.setColor(getForeground());
        g.fillRect(in.left, in.top + n, iw, ih - n);
        g.setColor(getBackground());
        g.fillRect(in.left, in.top, iw, n);
    } else {
        int n = lang::d2i(iw * f + 0.5);
        g.setColor(getForeground());
        g.fillRect(in.left, in.top, n, ih);
        g.setColor(getBackground());
        g.fillRect(in.left + n, in.top, iw - n, ih);
    }
}

}  // namespace vexomir
