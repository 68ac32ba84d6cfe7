// toolkit/core/GC_title_bar.cpp - the title bar's parts, state icons, colours, images and mouse handling.
#include "toolkit/core/GC_title_bar.h"

#include "platform/event/events.h"
#include "toolkit/core/GB_internal_frame.h"

namespace vexomir {

namespace {
// Keeps an internal frame's title bar in step with its selection, its minimised or maximised state
// and whether it may be resized. Theme colours are stored by uiColors, drawn into two sets of icon
// images by uiCalc, and the set matching the selection is handed to the icons by paintIcons, so
// uiColors has to run before uiCalc. A click on a state icon goes through setState, which updates
// the flags and the visible icons and then drives the frame. The frame is held weakly and locked
// for each use, so a bar that outlives it simply stops forwarding.
enum Glyph { PLAIN, MINIMISE, NORMAL, MAXIMISE };
}

GC::GC(GB* frame)
    : applei_(make<DesktopIcon>()),
      maxiei_(make<DesktopIcon>()),
      miniei_(make<DesktopIcon>()),
      normei_(make<DesktopIcon>()),
      title_(make<DesktopLabel>()),
      lo_(make<LO>()),
      owner_(frame) {
    // The layout is installed before the parts are added, so that each add reaches it with the
    // part's constraint.
    setLayoutManager(lo_);
    setBorder(this, OWN);
    enableEvents(AWTEvent::MOUSE_EVENT_MASK | AWTEvent::MOUSE_MOTION_EVENT_MASK);
    add(applei_, LO::APPLICON);
    add(title_, LO::TITLE);
    add(miniei_, LO::MINIICON);
    add(normei_, LO::NORMICON);
    add(maxiei_, LO::MAXIICON);
    // These four calls match the initial flags: resizable, neither minimised nor maximised. The
    // application icon stays hidden because showIcons never touches it.
    applei_->setVisible(false);
    normei_->setVisible(false);
    miniei_->setVisible(true);
    maxiei_->setVisible(true);
    miniei_->addMouseListener(this);
    normei_->addMouseListener(this);
    maxiei_->addMouseListener(this);
}

void GC::setTitle(const String& text) {
    title_->setText(text);
    invalidate();
    repaintDirect();
}

void GC::paintIcons() {
    Color bg = getBackground();
    for (DesktopIcon* i : {applei_.get(), miniei_.get(), normei_.get(), maxiei_.get()}) i->setBackground(bg);
    // Only uiCalc fills the image fields, so a setSelected that comes before it has no images to
    // hand to the icons.
    applei_->setImage(selected_ ? applsel_ : applunsel_);
    miniei_->setImage(selected_ ? minisel_ : miniunsel_);
    normei_->setImage(selected_ ? normsel_ : normunsel_);
    maxiei_->setImage(selected_ ? maxisel_ : maxiunsel_);
}

void GC::setSelected(bool b) {
    selected_ = b;
    // Has to precede paintIcons, which copies getBackground() to the icons.
    setBackground(b ? selbackground_ : background_);
    title_->setBackground(getBackground());
    paintIcons();
    invalidate();
    repaintDirect();
}

void GC::showIcons() {
    // Hides the icons but leaves the state flags as they are, so a later setResizable(true) brings
    // back the right pair.
    if (!resizable_) {
        miniei_->setVisible(false);
        normei_->setVisible(false);
        maxiei_->setVisible(false);
    } else if (minimized_) {
        miniei_->setVisible(false);
        normei_->setVisible(true);
        maxiei_->setVisible(true);
    } else if (maximized_) {
        miniei_->setVisible(true);
        normei_->setVisible(true);
        maxiei_->setVisible(false);
    } else {
        miniei_->setVisible(true);
        normei_->setVisible(false);
        maxiei_->setVisible(true);
    }
}

void GC::setState(bool minimised, bool maximised) {
    // The flags and icons change before the frame is called, so a frame that asks the bar during
    // that call sees the new state.
    minimized_ = minimised;
    maximized_ = maximised;
    showIcons();
    Ref<GB> owner = owner_.lock();
    if (owner) {
        if (minimised) owner->setMinimized();
        else if (maximised) owner->setMaximized();
        else owner->setNormalized();
    }
    invalidate();
    repaintDirect();
}

void GC::setResizable(bool b) {
    resizable_ = b;
    showIcons();
    invalidate();
    repaintDirect();
}

void GC::uiColors(IH& ih) {
    AA::uiColors(ih);
    background_ = ih.getSecondary3();
    selbackground_ = ih.getPrimary3();
    setBorderColor(ih.getSecondary1());
    selbordercolor_ = ih.getPrimary1();
    // The label and icons copy getBackground() below, so the bar's own colour is set first. The
    // icon images keep their old fill until uiCalc remakes them.
    setBackground(selected_ ? selbackground_ : background_);
    title_->setBackground(getBackground());
    title_->setForeground(getForeground());
    for (DesktopIcon* i : {applei_.get(), miniei_.get(), normei_.get(), maxiei_.get()}) i->setBackground(getBackground());
}

Ref<Image> GC::makeImage(const Color& fill, int glyph) {
    Ref<RasterImage> img = RasterImage::create(14, 14);
    Ref<Graphics> g = img->getGraphics();
    if (!fill.isNull()) {
        g->setColor(fill);
        g->fillRect(0, 0, 14, 14);
    }
    g->setColor(Color(0, 0, 0));
    switch (glyph) {
        case MINIMISE:  // a small window low at the left, an arrow into it from the upper right
            g->drawRect(1, 8, 5, 5);
            g->drawLine(12, 1, 6, 7);
            g->drawLine(6, 7, 9, 7);
            g->drawLine(6, 7, 6, 4);
            break;
        case NORMAL:  // a larger window with a short arrow at its upper right
            g->drawRect(1, 4, 8, 8);
            g->drawLine(1, 5, 9, 5);
            g->drawLine(10, 3, 12, 1);
            g->drawLine(12, 1, 10, 1);
            g->drawLine(12, 1, 12, 3);
            break;
        case MAXIMISE:  // a window with a long arrow to its upper right corner
            g->drawRect(1, 1, 12, 12);
            g->drawLine(3, 10, 11, 2);
            g->drawLine(11, 2, 8, 2);
            g->drawLine(11, 2, 11, 5);
            break;
        // PLAIN ends here: the image is the bare fill, as used for the application icon.
        default:
            break;
    }
    g->dispose();
    return img;
}

void GC::uiCalc() {
    applunsel_ = makeImage(background_, PLAIN);
    applsel_ = makeImage(selbackground_, PLAIN);
    miniunsel_ = makeImage(background_, MINIMISE);
    minisel_ = makeImage(selbackground_, MINIMISE);
    normunsel_ = makeImage(background_, NORMAL);
    normsel_ = makeImage(selbackground_, NORMAL);
    maxiunsel_ = makeImage(background_, MAXIMISE);
    maxisel_ = makeImage(selbackground_, MAXIMISE);
    paintIcons();
    // The icons now prefer the images' size: drop their cached sizes.
    for (DesktopIcon* i : {applei_.get(), miniei_.get(), normei_.get(), maxiei_.get()}) i->invalidate();
    invalidate();
}

void GC::paintBody(Graphics& g) {
    const Rectangle& d = lo_->getDragArea();
    paintDragArea(g, selected_, d.x, d.y, d.width, d.height);
}

void GC::paintOwnBorder(Graphics& g) {
    g.setColor(selected_ ? selbordercolor_ : getBorderColor());
    // Draws on the bottom pixel row, the one getBorderInsets reserves: a bar 20 high gets its line
    // at y 19.
    g.drawLine(0, getHeight() - 1, getWidth() - 1, getHeight() - 1);
}

void GC::mouseClicked(MouseEvent& e) {
    if (!(e.getModifiers() & InputEvent::BUTTON1_MASK)) return;
    // Locked before setState, so the frame stays alive until the selection step after it.
    Ref<GB> owner = owner_.lock();
    Object* s = e.getSource();
    if (s == miniei_.get()) {
        setState(true, false);
    } else if (s == normei_.get() || s == maxiei_.get()) {
        // The comparison picks the state: the normal icon gives setState(false, false), which ends
        // in setNormalized, and the maximise icon gives setState(false, true), which ends in
        // setMaximized.
        setState(false, s == maxiei_.get());
        if (owner && !owner->isSelected()) owner->setSelected(true);
    }
}

void GC::processMouseEvent(MouseEvent& e) {
    AA::processMouseEvent(e);
    if (Ref<GB> owner = owner_.lock()) owner->takeMouseEvent(this, e);
}

}  // namespace vexomir
