// toolkit/controls/slider_base.cpp - the slider's values, geometry, keys, mouse and painting.
#include "toolkit/controls/slider_base.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "toolkit/controls/class_dpi.h"
#include "toolkit/util/FB_static_services.h"

namespace vexomir {

namespace {
// Rounds lo up to a multiple of step: step 5 and lo 12 give (12 + 4) / 5 * 5 = 15. The result is
// -1 when step is 0 or the multiple lies above hi, and paintTicks takes a negative first tick as
// nothing to draw. The sum is 64-bit because lo + step can pass the int range.
int smallestMultipleFrom(int step, int lo, int hi) {
    if (step <= 0) return -1;
    int64_t m = (static_cast<int64_t>(lo) + step - 1) / step * step;
    return m <= hi ? static_cast<int>(m) : -1;
}
int clampInt(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, 0, 32767));
}
}  // namespace

// The slider listens to its own events, so the key, mouse and component handlers below run as
// listener calls. thick_ and gap_ are still 0 here and get their sizes in uiCalc.
SliderBase::SliderBase(int minimum, int maximum, int major, int minor, bool scaleOnly)
    : scaleonly_(scaleOnly) {
    setValues(minimum, maximum, major, minor);
    addComponentListener(this);
    addMouseListener(this);
    addMouseMotionListener(this);
    addKeyListener(this);
    // Focus events keep hasFocus, which the thumb's colour shows.
    enableEvents(AWTEvent::FOCUS_EVENT_MASK);
}

void SliderBase::checkAddable(AA*) {
    throw RuntimeError(std::string(className()) + " cannot have children");
}

void SliderBase::setValues(int minimum, int maximum, int major, int minor) {
    minval_ = std::max(minimum, 0);
    maxval_ = std::max(maximum, 0);
    major_ = std::max(major, 0);
    minor_ = std::max(minor, 0);
    if (minval_ > maxval_) std::swap(minval_, maxval_);
    if (minor_ > major_) minor_ = 0;
    // The check above leaves minor_ <= major_, so the inner quotient is at least 1 and the
    // division is defined. Major 10 with minor 4 gives 10 / (10 / 4) = 5.
    if (minor_ > 0 && major_ % minor_ != 0) minor_ = major_ / (major_ / minor_);
    minor1_ = smallestMultipleFrom(minor_, minval_, maxval_);
    major1_ = smallestMultipleFrom(major_, minval_, maxval_);
    // The text of the maximum must be set before calcExtraMargin, which measures it.
    smaxval_ = String(std::to_string(maxval_));
    valextent_ = maxval_ - minval_;
    extra_ = calcExtraMargin();
    invalidate();
}

// The side margin must hold two things that stick out past the ends of the track: half of the
// label centred under a tick at the maximum, and half of the thumb, which is thick_ pixels. The
// larger one counts.
int SliderBase::calcExtraMargin() {
    Font f = getFont();
    if (f.isNull()) return thick_;
    return std::max(FB::getStringWidth(smaxval_, f) / 2 + 1, thick_);
}

void SliderBase::uiColors(IH& ih) {
    AA::uiColors(ih);
    setForeground(ih.getPrimary1());
}

// At 96 dpi this gives thick_ 6 (8 capped), gap_ 3, major ticks of 6 pixels and minor ticks of 4.
// The margin comes last because it depends on thick_.
void SliderBase::uiCalc() {
    thick_ = std::min(classDpi<SliderBase>() / 12, 6);
    gap_ = std::min(classDpi<SliderBase>() / 30, 3);
    ticklen1_ = thick_;
    ticklen2_ = thick_ / 2 + 1;
    extra_ = calcExtraMargin();
    invalidate();
}

// The extra margin is part of the insets, so pos_ 0 lies at in.left and painting, hit tests and
// innerWidth share one origin.
Insets SliderBase::getInsets() {
    Insets in = AA::getInsets();
    in.left += extra_;
    in.right += extra_;
    in.bottom += 1;
    return in;
}

int SliderBase::innerWidth() {
    Insets in = getInsets();
    return std::max(getWidth() - in.left - in.right, 0);
}

bool SliderBase::getComponentPreferredSize(Dimension& out) {
    Font f = getFont();
    if (f.isNull() || scaleonly_) {
        out = {0, 0};
        return true;
    }
    Insets in = getInsets();
    // Room for each major label at twice the width of the maximum's text: a range of 0 to 100 with
    // major step 25 has 100 / 25 + 1 = 5 labels, so ten text widths.
    int64_t n = major_ > 0 ? valextent_ / major_ + 1 : 1;
    int64_t w = 2LL * FB::getStringWidth(smaxval_, f) * n + in.left + in.right;
    // The sum follows the layout in paintBody and paintTicks: thumb, gap, major tick, gap, label
    // ascent. Change them together, or the labels no longer fit the preferred height.
    int h = in.top + 3 * thick_ + gap_ + ticklen1_ + gap_ - 1 + FB::getAscent(f) + in.bottom;
    out = {clampInt(w), h};
    return true;
}

// ---- value and position ----

int SliderBase::valueAt(int pos) {
    int w = innerWidth();
    if (w == 0) return minval_;
    // Rounds down toward the minimum: with 200 pixels for 0 to 100, positions 50 and 51 both give
    // 25. The product is 64-bit because range times pixels can exceed an int.
    return minval_ + static_cast<int>(static_cast<int64_t>(valextent_) * pos / w);
}

// The inverse of valueAt. It tells the receivers even when the value is unchanged, and
// componentShown and componentResized call it with the current value to place the thumb again for
// the new width.
void SliderBase::setValue(int v) {
    val_ = std::clamp(v, minval_, maxval_);
    pos_ = valextent_ == 0
               ? 0
               : static_cast<int>(static_cast<int64_t>(innerWidth()) * (val_ - minval_) / valextent_);
    sendGenericEvent();
}

void SliderBase::sendGenericEvent() {
    // Keeps the slider alive while the receivers run, since one of them may drop the last other
    // reference to it.
    Ref<Object> keep = selfRef();
    sl_.send([this](IR& r) { r.genericSignalled(this, IR::UNSET); });
}

void SliderBase::moveTo(int p, bool always) {
    pos_ = std::clamp(p, 0, innerWidth());
    int v = valueAt(pos_);
    // pos_ is already stored, so single pixels add up. With 200 pixels for 0 to 100, the first
    // step right from 0 still reads 0 and returns here; the second reads 1 and is told.
    if (!always && v == val_) return;
    val_ = v;
    sendGenericEvent();
    repaintDirect();
}

// Moves by one pixel, not by one value. The full slider tells its receivers at each such step, the
// scale-only form just when the value changes.
void SliderBase::md() {
    if (pos_ == 0) return;
    moveTo(pos_ - 1, !scaleonly_);
}

void SliderBase::mu() {
    if (pos_ == innerWidth()) return;
    moveTo(pos_ + 1, !scaleonly_);
}

// ---- keys ----

void SliderBase::keyPressed(KeyEvent& e) {
    if (!isEnabled() || e.isAltDown() || e.isShiftDown() || e.isControlDown()) return;
    if (!scaleonly_) dropPopups();
    int w = innerWidth();
    switch (e.getKeyCode()) {
        case KeyEvent::VK_LEFT:
        case KeyEvent::VK_KP_LEFT:
            md();
            e.consume();
            break;
        case KeyEvent::VK_RIGHT:
        case KeyEvent::VK_KP_RIGHT:
            mu();
            e.consume();
            break;
        case KeyEvent::VK_UP:
        case KeyEvent::VK_KP_UP:
            if (scaleonly_) mu();
            // Up and Down are consumed in both forms, though they move only the scale-only one.
            e.consume();
            break;
        case KeyEvent::VK_DOWN:
        case KeyEvent::VK_KP_DOWN:
            if (scaleonly_) md();
            e.consume();
            break;
        case KeyEvent::VK_HOME:
            if (pos_ != 0) {
                moveTo(0, true);
                e.consume();
            }
            break;
        case KeyEvent::VK_END:
            if (pos_ != w) {
                moveTo(w, true);
                e.consume();
            }
            break;
        // Escape centres the thumb. Like Home and End it is consumed only if the thumb moves, so a
        // further Escape at the centre stays unconsumed.
        case KeyEvent::VK_ESCAPE:
            if (pos_ != w / 2) {
                moveTo(w / 2, true);
                e.consume();
            }
            break;
        default:
            break;
    }
}

// ---- mouse ----

namespace {
bool firstButton(const MouseEvent& e) {
    return (e.getModifiers() & InputEvent::BUTTON1_MASK) != 0;
}
}  // namespace

void SliderBase::mousePressed(MouseEvent& e) {
    if (!isEnabled() || !firstButton(e)) return;
    if (!scaleonly_) dropPopups();
    if (!hasFocus()) {
        requestFocus();
        repaintDirect();
    }
    drag_ = false;
    dragoffset_ = -1;
    if (scaleonly_) return;
    Insets in = getInsets();
    int x = e.getX(), y = e.getY();
    // The left edge of the thumb, which reaches thick_ pixels to either side of pos_. dragoffset_
    // records where inside the thumb it was gripped.
    int thumb = in.left + pos_ - thick_;
    if (x > thumb && x < in.left + pos_ + thick_ && y > in.top && y < in.top + 3 * thick_) {
        drag_ = true;
        dragoffset_ = x - thumb;
    }
}

void SliderBase::mouseDragged(MouseEvent& e) {
    // A drag event that carries no modifiers at all is accepted as well as one naming the first
    // button.
    if (!isEnabled() || !(firstButton(e) || e.getModifiers() == 0)) return;
    if (!drag_ || innerWidth() <= 0) return;
    Insets in = getInsets();
    // Undoes the grip offset so the thumb does not jump to the pointer. With in.left 10, thick_ 6
    // and pos_ 50 the thumb starts at 54; gripped at 57 the offset is 3, and a drag to 67 gives 67
    // + 6 - 3 - 10 = 60.
    moveTo(e.getX() + thick_ - dragoffset_ - in.left, false);
}

void SliderBase::mouseReleased(MouseEvent&) {
    if (!drag_) return;
    // Cleared before the event is sent, so receivers asking isValueChanging get false for this
    // last one.
    drag_ = false;
    dragoffset_ = -1;
    sendGenericEvent();
}

// Leaving the slider ends the drag just as a release does; later drag events do nothing until the
// thumb is pressed again.
void SliderBase::mouseExited(MouseEvent& e) {
    mouseReleased(e);
}

void SliderBase::mouseEntered(MouseEvent&) {
    drag_ = false;
    dragoffset_ = -1;
}

void SliderBase::mouseClicked(MouseEvent& e) {
    if (!isEnabled() || !firstButton(e) || scaleonly_) return;
    Insets in = getInsets();
    int x = e.getX(), y = e.getY();
    // Only the track counts, the middle third of the thumb's height; clicks on the ticks or labels
    // do nothing.
    if (!(x > in.left && x < getWidth() - in.right && y > in.top + thick_ && y < in.top + 2 * thick_)) return;
    if (x - in.left < pos_ - thick_) {
        md();
        e.consume();
    } else if (x - in.left > pos_ + thick_) {
        mu();
        e.consume();
    }
}

// ---- painting ----

void SliderBase::paintTicks(Graphics& g, int first, int step, int len, bool labels, int left, int y0, int w) {
    if (first < 0 || step <= 0) return;
    int64_t count = (static_cast<int64_t>(maxval_) - first) / step + 1;
    // Ticks closer than a pixel would fill the scale solid and cost more than the width.
    if (count > static_cast<int64_t>(w) + 1) return;
    Font f = getFont();
    // Pixels per unit in thousandths: 200 pixels for a range of 300 give 666, so value 150 lands
    // at 150 * 666 / 1000 = 99.
    int64_t scale = valextent_ == 0 ? 0 : static_cast<int64_t>(w) * 1000 / valextent_;
    int baseline = y0 + ticklen1_ + gap_ - 1 + FB::getAscent(f);
    // v is 64-bit so that the step past a maximum near the int limit cannot overflow and loop on.
    for (int64_t v = first; v <= maxval_; v += step) {
        int x = static_cast<int>((v - minval_) * scale / 1000 + left);
        g.drawLine(x, y0, x, y0 + len - 1);
        if (!labels || f.isNull()) continue;
        String t(std::to_string(v));
        g.drawString(t, x - FB::getStringWidth(t, f) / 2, baseline);
    }
}

void SliderBase::paintBody(Graphics& g) {
    Rectangle clip = g.getClipBounds();
    g.setColor(getBackground());
    g.fillRect(clip.x, clip.y, clip.width, clip.height);
    Insets in = getInsets();
    int left = in.left, top = in.top, w = innerWidth(), t = thick_;
    Color line = isEnabled() ? getBorderColor() : getDisabledColor();
    if (!scaleonly_) {
        g.setColor(line);
        g.drawRect(left, top + t, w, t);
        g.setColor(hasFocus() ? getSelectedColor() : getBackground());
        // The thumb is painted after the track because it has to cover the part beneath it.
        g.fillRect(left + pos_ - t, top, 2 * t, 3 * t);
        g.setColor(line);
        g.drawRect(left + pos_ - t, top, 2 * t, 3 * t);
        g.drawLine(left + pos_, top, left + pos_, top + 3 * t);
    }
    g.setColor(isEnabled() ? getForeground() : getDisabledColor());
    g.setFont(getFont());
    int y0 = top + 3 * t + gap_;
    paintTicks(g, minor1_, minor_, ticklen2_, false, left, y0, w);
    paintTicks(g, major1_, major_, ticklen1_, true, left, y0, w);
}

}  // namespace vexomir
