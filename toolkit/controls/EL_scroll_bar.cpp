// toolkit/controls/EL_scroll_bar.cpp - the scroll bar's lengths, positions, steps, painting, input, resizes.
#include "toolkit/controls/EL_scroll_bar.h"

#include <algorithm>
#include <cmath>

namespace vexomir {

namespace {
// x + 0.5 truncated toward zero (so -450 gives -449); not-a-number and infinities saturate.
int roundHalf(float x) {
    float v = x + 0.5f;
    // These tests come before the cast because converting a float that is not a number or lies
    // outside the int range is undefined. As a float, 2147483647 is 2^31, so the upper test with
    // >= catches that value too.
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0f) return 2147483647;
    if (v <= -2147483648.0f) return -2147483647 - 1;
    return static_cast<int>(v);
}
// Callers divide by the content's extent less the portal's, which can be 0. Not-a-number is tested
// by name, as it would pass both comparisons and be stored as the position; an infinity ends at 0
// or at max.
float clampPos(float v, float max) {
    if (std::isnan(v) || v < 0) return 0;
    return v > max ? max : v;
}
}  // namespace

/// The listener the bar puts on one of its parts: the track's or the slave's mouse, the
/// arrows' and track's keys, its own keys.
struct EL::Part : MouseListener, MouseMotionListener, KeyListener {
    // One listener class serves four places, and the kind decides which events matter. Each
    // instance holds a plain pointer to the bar that owns it, so it must be taken off any
    // component that can outlive the bar.
    enum Kind { TRACK, SLAVE, PARTKEYS, SELFKEYS };
    EL* bar;
    Kind kind;
    Part(EL* b, Kind k) : bar(b), kind(k) {}
    void mousePressed(MouseEvent& e) override {
        // A press anywhere on the bar, of use or not, tells the slave (the arrows tell through
        // their press watchers).
        if (kind == TRACK && (e.getModifiers() & InputEvent::BUTTON1_MASK)) bar->tellSlavePressed();
        if (kind == TRACK)
            bar->trackPressed(e);
        else if (kind == SLAVE)
            bar->slavePressed(e);
    }
    void mouseDragged(MouseEvent& e) override {
        if (kind == TRACK)
            bar->trackDragged(e);
        else if (kind == SLAVE)
            bar->slaveDragged(e);
    }
    // A release of whichever button ends the drag. Nothing moves here, as the last drag event has
    // already set the position.
    void mouseReleased(MouseEvent&) override {
        if (kind == TRACK) {
            bar->drag_ = false;
            bar->dragoffset_ = -1;
        } else if (kind == SLAVE) {
            bar->slavedrag_ = false;
            bar->slavedragpos_ = -1;
        }
    }
    void mouseEntered(MouseEvent&) override {
        if (kind == SLAVE) bar->slavedrag_ = false;
    }
    // Leaving the content with button one held ends its drag, and coming back does not resume it:
    // slavedrag_ is set again only by a new press.
    void mouseExited(MouseEvent& e) override {
        if (kind == SLAVE && (e.getModifiers() & InputEvent::BUTTON1_MASK)) bar->slavedrag_ = false;
    }
    void keyPressed(KeyEvent& e) override {
        if (kind == PARTKEYS || kind == SELFKEYS) bar->keyPressed(e, kind == PARTKEYS);
    }
};

// Any value other than VERTICAL makes a horizontal bar.
EL::EL(int orientation) : orient_(orientation == VERTICAL ? VERTICAL : HORIZONTAL) {
    lf_ = make<LF>(orient_);
    setLayoutManager(lf_);
    setBorder(STANDARD);
    bool v = orient_ == VERTICAL;
    crtohome_ = make<CR>(v ? NORTH : WEST, 0, CR::SMALL, false);
    crawayhome_ = make<CR>(v ? SOUTH : EAST, 0, CR::SMALL, false);
    add(crtohome_, "T");
    add(crawayhome_, "A");
    crtohome_->setRepeatInterval(200);
    crawayhome_->setRepeatInterval(200);
    track_ = make<CB>();
    add(track_, "K");
    // The listeners must exist before the registrations below, which hand out their bare
    // addresses.
    trackPart_ = std::make_unique<Part>(this, Part::TRACK);
    slavePart_ = std::make_unique<Part>(this, Part::SLAVE);
    keyPart_ = std::make_unique<Part>(this, Part::PARTKEYS);
    selfKeys_ = std::make_unique<Part>(this, Part::SELFKEYS);
    for (CR* arrow : {crtohome_.get(), crawayhome_.get()})
        arrow->setPressWatcher([this] { tellSlavePressed(); });
    addComponentListener(this);
    crtohome_->addActionReceiver(this);
    crawayhome_->addActionReceiver(this);
    // Arrows and track report their focus to the bar, so focusflag_ is set whichever of them holds
    // it. Their keys go through keyPart_, which leaves the arrow keys out.
    for (AA* c : {static_cast<AA*>(crtohome_.get()), static_cast<AA*>(crawayhome_.get()),
                  static_cast<AA*>(track_.get())}) {
        c->addFocusListener(this);
        c->addKeyListener(keyPart_.get());
    }
    addFocusListener(this);
    addKeyListener(selfKeys_.get());
    addMouseWheelListener(this);
    track_->addMouseListener(trackPart_.get());
    track_->addMouseMotionListener(trackPart_.get());
}

EL::~EL() {
    // The arrows may outlive the bar (held while an event reaches them): they tell it no more.
    for (CR* arrow : {crtohome_.get(), crawayhome_.get()})
        if (arrow) arrow->setPressWatcher({});
    // Slave and portal are held weakly and may be gone already. If they are still there, they must
    // drop the bar and its parts as listeners, or later events would reach destroyed objects.
    if (AA* s = slave_.get()) {
        s->removeComponentListener(this);
        s->removeMouseListener(slavePart_.get());
        s->removeMouseMotionListener(slavePart_.get());
        if (auto* ig = dynamic_cast<IG*>(s)) {
            // The content may have been given another bar since, so its scroller is cleared only
            // where it is still this one.
            if (orient_ == VERTICAL && ig->getScrollerY() == this) ig->setScrollerY(nullptr);
            if (orient_ == HORIZONTAL && ig->getScrollerX() == this) ig->setScrollerX(nullptr);
        }
    }
    if (AA* p = portal_.get()) {
        p->removeComponentListener(this);
        p->removeMouseWheelListener(this);
    }
}

// ---- lengths ----

int EL::getTrackLength() const {
    return orient_ == VERTICAL ? track_->getHeight() : track_->getWidth();
}

float EL::getSlaveExtent() {
    AA* s = slave_.get();
    if (!s) return 0;
    Dimension d = s->getPreferredSize();
    return static_cast<float>(orient_ == VERTICAL ? d.height : d.width);
}

// With L = 200, P = 100 and E = 400 the slider is 50 long. With E = 10000 the ratio gives 2, and a
// track 16 thick raises that to 8 so that it can still be grabbed. The cap at L comes last, so on
// a very short track it wins over the minimum. Without content the slider fills the track.
float EL::getSliderLength() {
    float L = static_cast<float>(getTrackLength());
    int T = orient_ == VERTICAL ? track_->getWidth() : track_->getHeight();
    float E = getSlaveExtent();
    float S = E > 0 ? static_cast<float>(roundHalf(L * portalextent_ / E)) : L;
    if (S < static_cast<float>(T / 2)) S = static_cast<float>(T / 2);
    if (S > L) S = L;
    return S;
}

// The room the slider can travel: a track of 200 with a slider of 50 gives positions 0 to 150.
float EL::getMaxPosition() {
    if (getSlaveExtent() == 0) return 0;
    float m = static_cast<float>(getTrackLength()) - getSliderLength();
    return m < 0 ? 0 : m;
}

// This compares against the stored portal extent, not the portal's present size, so the answer is
// current only after setPortalExtent has run. Equal extents count as fitting.
bool EL::isSliderPainted() {
    return portalextent_ < getSlaveExtent();
}

int EL::getPosition() const {
    return roundHalf(trackpos_);
}

float EL::portalInner() {
    AA* p = portal_.get();
    if (!p) return 0;
    Insets in = p->getInsets();
    return static_cast<float>(orient_ == VERTICAL ? p->getHeight() - in.top - in.bottom
                                                  : p->getWidth() - in.left - in.right);
}

// 0 means the content stands at home; the further it is scrolled, the more negative the value.
int EL::slaveCoord() {
    AA* s = slave_.get();
    return s ? (orient_ == VERTICAL ? s->getY() : s->getX()) : 0;
}

// Needs a slave; callers check for one. The other coordinate is passed back unchanged, so a second
// bar on the other axis keeps its place.
void EL::moveSlaveTo(int c) {
    AA* s = slave_.get();
    if (orient_ == VERTICAL)
        s->setLocation(s->getX(), c);
    else
        s->setLocation(c, s->getY());
    repaintSlave();
}

// The rectangle is in the content's own coordinates: content at y = -120 is repainted from 120 on,
// over the portal's inner size, which is just the part in view.
void EL::repaintSlave() {
    AA* s = slave_.get();
    AA* p = portal_.get();
    if (!s || !p) return;
    Insets in = p->getInsets();
    s->repaintDirect(-s->getX(), -s->getY(), p->getWidth() - in.left - in.right,
                     p->getHeight() - in.top - in.bottom);
}

// ---- attaching ----

void EL::setSlave(AA* s) {
    // The cast also yields null for a null argument, and the throw comes before the old slave is
    // detached, so a refused call changes nothing.
    auto* ig = dynamic_cast<IG*>(s);
    if (!ig) throw RuntimeError("Slave must implement interface IG");
    if (AA* old = slave_.get()) {
        old->removeComponentListener(this);
        old->removeMouseListener(slavePart_.get());
        old->removeMouseMotionListener(slavePart_.get());
        if (auto* oig = dynamic_cast<IG*>(old)) {
            if (orient_ == VERTICAL)
                oig->setScrollerY(nullptr);
            else
                oig->setScrollerX(nullptr);
        }
    }
    slave_ = WeakRef<AA>(s);
    s->addComponentListener(this);
    s->addMouseListener(slavePart_.get());
    s->addMouseMotionListener(slavePart_.get());
    if (orient_ == VERTICAL)
        ig->setScrollerY(this);
    else
        ig->setScrollerX(this);
    if (AA* p = portal_.get()) {
        p->setBackground(s->getBackground());
        Insets in = p->getInsets();
        s->setLocation(in.left, in.top);
    }
    setPosition(0);
}

void EL::setPortal(AA* p) {
    if (!p) throw NullError("EL portal is null");
    if (AA* old = portal_.get()) {
        old->removeComponentListener(this);
        old->removeMouseWheelListener(this);
    }
    portal_ = WeakRef<AA>(p);
    p->setPaintBackground(true);
    p->addComponentListener(this);
    p->addMouseWheelListener(this);
    if (AA* s = slave_.get()) {
        p->setBackground(s->getBackground());
        Insets in = p->getInsets();
        s->setLocation(in.left, in.top);
    }
    // A portal that is not showing yet is not measured here; componentShown does that when it
    // appears.
    if (p->isShowing()) {
        setPortalExtent();
        repaintDirect();
    }
    setPosition(0);
}

// The new extent must be stored first, because setSlavePosition divides by it. Passing the
// content's own coordinate back in leaves the content in place and derives only the slider anew.
void EL::setPortalExtent() {
    portalextent_ = portalInner();
    setSlavePosition(getSlavePosition());
    checkEnabled();
}

void EL::setUnpopAllowed(bool b) {
    unpopallowed_ = b;
    crtohome_->setUnpopAllowed(b);
    crawayhome_->setUnpopAllowed(b);
}

// ---- positions ----

void EL::setPosition(float p) {
    // Here the slider leads and the content follows; setSlavePosition goes the other way. The
    // position is kept even while the content is not showing, so that componentShown can apply it
    // later.
    trackpos_ = clampPos(p, getMaxPosition());
    AA* s = slave_.get();
    if (s && s->isShowing()) {
        float L = static_cast<float>(getTrackLength()), E = getSlaveExtent(), S = getSliderLength();
        // Slider travel is scaled to content travel: with L = 200, S = 50, E = 400 and P = 100,
        // position 75 gives -75 * 300 / 150 = -150. If the slider fills the track although the
        // content does not fit, this is 0 / 0, which roundHalf turns into 0.
        float offset = (L == 0 || portalextent_ >= E) ? 0 : -trackpos_ * (E - portalextent_) / (L - S);
        int r = roundHalf(offset);
        if (slaveCoord() != r) {
            Insets in = portal_ ? portal_->getInsets() : Insets{};
            moveSlaveTo(r + (orient_ == VERTICAL ? in.top : in.left));
        }
    }
    checkEnabled();
}

void EL::setSlavePosition(int c) {
    float L = static_cast<float>(getTrackLength()), E = getSlaveExtent(), S = getSliderLength();
    // The product in 64 bits: track length times a coordinate of a long content passes 2^31.
    int64_t prod = static_cast<int64_t>(roundHalf(L - S)) * c;
    // The inverse of the formula in setPosition: with L - S = 150 and E - P = 300, coordinate -150
    // gives 22500 / 300 = 75. Equal extents give 0 / 0, which clampPos makes 0.
    trackpos_ = clampPos(-static_cast<float>(prod) / (E - portalextent_), getMaxPosition());
    AA* s = slave_.get();
    // Content that reports its own move stands at c already, so it is not moved and repainted a
    // second time.
    if (s && s->isShowing() && slaveCoord() != c) moveSlaveTo(c);
    checkEnabled();
    repaintDirect();
}

int EL::getSlavePosition() {
    return slaveCoord();
}

void EL::checkEnabled() {
    if (!isSliderPainted()) {
        crtohome_->setEnabled(false);
        crawayhome_->setEnabled(false);
        return;
    }
    // The focused arrow is noted before either is switched, so the hand-over at the end does not
    // depend on what disabling does to the focus.
    CR* focused = crtohome_->hasFocus()     ? crtohome_.get()
                  : crawayhome_->hasFocus() ? crawayhome_.get()
                                            : nullptr;
    AA* s = slave_.get();
    bool towards = false, away = false;
    if (s) {
        Insets in = s->getInsets();
        AA* parent = s->getParent();
        if (orient_ == VERTICAL) {
            // Both the slider and the content's real location must leave room. For content 400
            // high in a parent of 100 without insets, y = -250 gives 351 < 400 and the away arrow
            // may be enabled; y = -300 gives 401 and it is disabled.
            towards = trackpos_ > 0 && in.top < -s->getY();
            int ph = parent ? parent->getHeight() : 0;
            away = trackpos_ < getMaxPosition() && (-s->getY() + ph + in.bottom + 1) < s->getHeight();
        } else {
            towards = trackpos_ > 0 && in.left < -s->getX();
            int pw = parent ? parent->getWidth() : 0;
            away = trackpos_ < getMaxPosition() && (-s->getX() + pw + in.right + 1) < s->getWidth();
        }
    }
    crtohome_->setEnabled(towards);
    crawayhome_->setEnabled(away);
    // Without this, a user stepping by keyboard would be left on a dead arrow at the end of the
    // content. If the other arrow is disabled too, the focus is not moved.
    if (focused && !focused->isEnabled()) {
        CR* other = focused == crtohome_.get() ? crawayhome_.get() : crtohome_.get();
        if (other->isEnabled()) other->requestFocus();
    }
}

// ---- steps ----

void EL::actionSignalled(Object* source, int) {
    if (source == crtohome_.get())
        movetowards();
    else if (source == crawayhome_.get())
        moveaway();
}

void EL::movetowards() {
    step(true);
}
void EL::moveaway() {
    step(false);
}

void EL::step(bool towards) {
    if (towards ? trackpos_ <= 0 : trackpos_ >= getMaxPosition()) return;
    if (getSlaveExtent() == 0) return;
    auto* ig = dynamic_cast<IG*>(slave_.get());
    if (!ig) {
        repaintDirect();
        return;
    }
    // The content is asked for its increment at every step, so steps may differ in size from one
    // place to the next.
    if (shift(ig->getUnitIncrement(orient_, towards ? TOWARDSHOME : AWAYFROMHOME), towards)) showMoved();
}

bool EL::shift(int inc, bool towards) {
    float E = getSlaveExtent();
    int c = slaveCoord();
    // Never past either end, whatever the content's step: the last step brings the content's
    // edge just into view, so the content covers the portal and stands where the slider says.
    const int last = std::min(0, static_cast<int>(std::lround(portalextent_ - E)));
    // With E = 405, P = 100 and the content at -300, a step of 20 away from home aims at -320 and
    // is cut to -305. The min with 0 above keeps the bounds in order, as std::clamp requires, when
    // the content is shorter than the portal.
    int next = std::clamp(towards ? c + inc : c - inc, last, 0);
    if (next == c) return false;
    AA* s = slave_.get();
    Insets in = portal_ ? portal_->getInsets() : Insets{};
    int at = next + (orient_ == VERTICAL ? in.top : in.left);
    if (orient_ == VERTICAL)
        s->setLocation(s->getX(), at);
    else
        s->setLocation(at, s->getY());
    float L = static_cast<float>(getTrackLength()), S = getSliderLength();
    trackpos_ = clampPos((L - S) * static_cast<float>(-next) / (E - portalextent_), getMaxPosition());
    return true;
}

// Kept apart from shift so that wheelScroll can move many rows and paint once.
void EL::showMoved() {
    repaintSlave();
    checkEnabled();
    repaintDirect();
}

bool EL::wheelScroll(double notches) {
    auto* ig = dynamic_cast<IG*>(slave_.get());
    if (!ig || !isVisible() || !isEnabled() || !isSliderPainted() || getSlaveExtent() == 0) return false;
    // The turn is taken without effect. A value that is not a number, once added to wheelrest_,
    // would spoil the sums that follow.
    if (notches == 0 || !std::isfinite(notches)) return true;
    // A turn the other way starts afresh: the rest of the last one would hold it back.
    if ((notches > 0) != (wheelrest_ > 0)) wheelrest_ = 0;
    // A positive answer is a distance in pixels for one notch; otherwise a notch counts as three
    // unit increments. In that case two half notches give 1.5, so one row moves and 0.5 is kept,
    // then 2.0, so two rows move.
    const int px = ig->getWheelIncrement(orient_, roundHalf(portalextent_));
    wheelrest_ += notches * (px > 0 ? px : 3);  // pixels, or unit increments
    // Whole steps only, the rest kept (a hair over, so that ten tenths of a notch, summed in
    // binary, make the whole notch); a burst is cut to the content's length in pixels, or to
    // ten thousand rows.
    const double most = px > 0 ? static_cast<double>(getSlaveExtent()) : 10000.0;
    const double steps = std::trunc(std::clamp(wheelrest_ + std::copysign(1e-6, wheelrest_), -most, most));
    wheelrest_ -= steps;
    const bool towards = steps < 0;
    bool moved = false;
    if (px > 0) {
        moved = shift(static_cast<int>(std::fabs(steps)), towards);
    } else {
        // The increment is asked for anew in each round, since the content has moved in between
        // and the next row may have another height.
        for (int n = static_cast<int>(std::fabs(steps)); n > 0; --n) {
            if (towards ? trackpos_ <= 0 : trackpos_ >= getMaxPosition()) break;
            if (!shift(ig->getUnitIncrement(orient_, towards ? TOWARDSHOME : AWAYFROMHOME), towards)) break;
            moved = true;
        }
    }
    if (moved)
        showMoved();
    else if (steps != 0)
        wheelrest_ = 0;  // at the end: nothing is saved up against it
    return true;
}

void EL::mouseWheelMoved(MouseWheelEvent& e) {
    double along;
    // Over the bar itself the larger of the two turns counts, and a tie goes to the vertical one.
    if (e.getSource() == this)
        along = std::fabs(e.getWheelY()) >= std::fabs(e.getWheelX()) ? e.getWheelY() : e.getWheelX();
    else if (orient_ == VERTICAL)
        along = e.isShiftDown() ? 0 : e.getWheelY();
    else
        along = e.getWheelX() + (e.isShiftDown() ? e.getWheelY() : 0);
    // A turn that is not taken stays unconsumed. With two bars listening on one portal, the
    // vertical one sees 0 for a turn with Shift and leaves it to the horizontal one.
    if (along != 0 && wheelScroll(along)) e.consume();
}

// ---- painting and theme ----

void EL::paintBody(Graphics& g) {
    // The slider is no component of its own: the bar paints it over the track's bounds, shifted by
    // the rounded position along the axis.
    Rectangle t = track_->getBounds();
    g.setColor(getBackground());
    g.fillRect(t.x, t.y, t.width, t.height);
    if (!isSliderPainted()) return;
    int S = roundHalf(getSliderLength()), pos = roundHalf(trackpos_);
    Rectangle r =
        orient_ == VERTICAL ? Rectangle{t.x, t.y + pos, t.width, S} : Rectangle{t.x + pos, t.y, S, t.height};
    paintDragArea(g, focusflag_, r.x, r.y, r.width - 1, r.height - 1);
    g.setColor(getBorderColor());
    g.drawRect(r.x, r.y, r.width - 1, r.height - 1);
}

void EL::uiColors(IH& ih) {
    AA::uiColors(ih);
    setForeground(ih.getPrimary1());
}

void EL::uiFonts(IH& ih) {
    setFont(ih.getLabelFont());
}

void EL::uiCalc() {
    thickness_ = static_cast<int16_t>(crtohome_->getPreferredSize().width);
    lf_->setTrackThickness(thickness_);
    AA* s = slave_.get();
    AA* p = portal_.get();
    if (s && p) p->setBackground(s->getBackground());
}

void EL::setEnabled(bool b) {
    AA::setEnabled(b);
    track_->setEnabled(b);
    // Enabling the bar does not enable both arrows; checkEnabled decides each by the room left on
    // its side.
    if (b) {
        checkEnabled();
    } else {
        crtohome_->setEnabled(false);
        crawayhome_->setEnabled(false);
    }
}

// ---- mouse ----

void EL::tellSlavePressed() {
    if (auto* ig = dynamic_cast<IG*>(slave_.get())) ig->scrollerPressed();
}

void EL::trackPressed(MouseEvent& e) {
    if (!(e.getModifiers() & InputEvent::BUTTON1_MASK) || !isEnabled() || !isSliderPainted()) return;
    if (unpopallowed_) dropPopups();
    if (!focusflag_) requestFocus();
    int start = roundHalf(trackpos_);
    bool v = orient_ == VERTICAL;
    int across = v ? e.getX() : e.getY(), along = v ? e.getY() : e.getX();
    int thick = v ? track_->getWidth() : track_->getHeight(), len = getTrackLength();
    if (across > 0 && across < thick && along > start && along < len) {
        drag_ = true;
        // The distance from the slider's start to the pointer is kept so that the slider does not
        // jump when grabbed: at position 75 a press at 90 stores 15, and a drag to 110 then gives
        // 95.
        dragoffset_ = along - start;
    } else {
        drag_ = false;
        dragoffset_ = -1;
    }
}

void EL::trackDragged(MouseEvent& e) {
    int mods = e.getModifiers();
    // A drag event that carries no modifiers at all counts as one with button one held.
    if (!drag_ || !((mods & InputEvent::BUTTON1_MASK) || mods == 0) || !isEnabled() || !isSliderPainted())
        return;
    int m = roundHalf(getMaxPosition());
    int v = orient_ == VERTICAL ? e.getY() : e.getX();
    int p = v - dragoffset_;
    // At an end the slider is pinned and, while the pointer is still within the track, grabbed
    // anew under it, so that turning back moves it at once. With m = 150 and offset 15, a pointer
    // at 180 gives 165, pinned to 150 with offset 30; going back to 179 gives 149. Past the
    // track's end the offset stays.
    if (p > m) {
        p = m;
        if (v <= getTrackLength()) dragoffset_ = v - m;
    } else if (p < 0) {
        p = 0;
        if (v >= 0) dragoffset_ = v;
    }
    if (p != roundHalf(trackpos_)) {
        setPosition(static_cast<float>(p));
        repaintDirect();
    }
}

void EL::slavePressed(MouseEvent& e) {
    if (!(e.getModifiers() & InputEvent::BUTTON1_MASK) || !isEnabled() || !isSliderPainted()) return;
    // Pop-ups close even where dragging the content is not allowed.
    if (unpopallowed_) dropPopups();
    if (!slavedragallowed_) return;
    slavedrag_ = true;
    slavedragpos_ = orient_ == VERTICAL ? e.getY() : e.getX();
}

void EL::slaveDragged(MouseEvent& e) {
    int mods = e.getModifiers();
    if (!slavedrag_ || !((mods & InputEvent::BUTTON1_MASK) || mods == 0) || !isEnabled() ||
        !isSliderPainted())
        return;
    float E = getSlaveExtent();
    if (E <= 0) return;
    int v = orient_ == VERTICAL ? e.getY() : e.getX();
    if (v == slavedragpos_) return;
    float L = static_cast<float>(getTrackLength()), S = getSliderLength();
    // Pointer travel is scaled to slider travel and subtracted, as the content runs against the
    // slider. With L - S = 150 and E - P = 300, a pointer 20 further on takes the slider back by
    // 10, which moves the content 20 the pointer's way.
    float delta = (L - S) * static_cast<float>(v - slavedragpos_) / (E - portalextent_);
    if (delta == 0 || std::isnan(delta)) return;
    setPosition(trackpos_ - delta);
    slavedragpos_ = v;
    repaintDirect();
}

// ---- keys and focus ----

void EL::keyPressed(KeyEvent& e, bool fromPart) {
    // Keys with Shift, Control or Alt are left unconsumed for others.
    if (!isEnabled() || !isSliderPainted() || e.isShiftDown() || e.isControlDown() || e.isAltDown()) return;
    if (unpopallowed_) dropPopups();
    int code = e.getKeyCode();
    bool v = orient_ == VERTICAL;
    // Only the bar's own key events step by arrow key; from an arrow or the track these keys fall
    // through and are left unconsumed. Keys across the axis are consumed without a move.
    if (!fromPart) {
        switch (code) {
            case KeyEvent::VK_UP:
            case KeyEvent::VK_KP_UP:
                if (v) movetowards();
                e.consume();
                return;
            case KeyEvent::VK_DOWN:
            case KeyEvent::VK_KP_DOWN:
                if (v) moveaway();
                e.consume();
                return;
            case KeyEvent::VK_LEFT:
            case KeyEvent::VK_KP_LEFT:
                if (!v) movetowards();
                e.consume();
                return;
            case KeyEvent::VK_RIGHT:
            case KeyEvent::VK_KP_RIGHT:
                if (!v) moveaway();
                e.consume();
                return;
            default:
                break;
        }
    }
    float m = getMaxPosition();
    float target;
    if (code == KeyEvent::VK_HOME)
        target = 0;
    else if (code == KeyEvent::VK_END)
        target = m;
    else if (code == KeyEvent::VK_ESCAPE)
        target = m * 0.5f;
    else
        return;
    // If the slider is there already, the key is left unconsumed. Comparing exactly works because
    // setPosition stores an in-range target unchanged.
    if (code == KeyEvent::VK_END ? trackpos_ >= m : trackpos_ == target) return;
    setPosition(target);
    repaintDirect();
    e.consume();
}

void EL::focusGained(FocusEvent&) {
    focusflag_ = true;
    repaintDirect();
}

void EL::focusLost(FocusEvent&) {
    focusflag_ = false;
    repaintDirect();
}

// ---- resizes ----

void EL::fitAfterResize() {
    float E = getSlaveExtent();
    if (E <= portalextent_)
        setPosition(0);
    else if (static_cast<float>(slaveCoord()) + E < portalextent_)
        setPosition(static_cast<float>(getTrackLength()) - getSliderLength());
}

void EL::componentResized(ComponentEvent& e) {
    Object* src = e.getSource();
    if (src == this) {
        // A longer or shorter bar moves its slider, not the content: the content stays where it
        // stands (a list on a whole row), and the slider is derived again from it.
        AA* s = slave_.get();
        if (s && s->isShowing())
            setSlavePosition(slaveCoord());
        else
            setPosition(trackpos_);
        repaintDirect();
    } else if (src == slave_.get()) {
        fitAfterResize();
        checkEnabled();
        repaintDirect();
    } else if (src == portal_.get()) {
        // The new extent must be in place before fitAfterResize reads it. Only a portal that grew
        // can uncover space past the content's end, hence the comparison with the extent saved
        // last time.
        setPortalExtent();
        if (portalextent_ > savedportalextent_) fitAfterResize();
        savedportalextent_ = portalextent_;
        repaintDirect();
    }
}

void EL::componentShown(ComponentEvent& e) {
    Object* src = e.getSource();
    if (src == this) {
        setPosition(trackpos_);
    } else if (src == portal_.get()) {
        // Saved on showing, so that the next resize is compared with the size the portal had when
        // it appeared.
        savedportalextent_ = portalInner();
        setPortalExtent();
        repaintDirect();
    }
}

}  // namespace vexomir
