// tests/harness/widget_harness.cpp - the harness frame, input and time helpers, recorder and picture compare.
#include "tests/harness/widget_harness.h"

#include <algorithm>

#include <cstdlib>
#include <filesystem>

#include "platform/event/event_queue.h"
#include "platform/event/tick_clock.h"
#include "platform/window/toolkit.h"
#include "platform/window/window_backend.h"
#include "toolkit/core/AH_theme.h"
#include "toolkit/util/FB_static_services.h"

namespace harness {

namespace {
// Runs widgets in a headless frame for tests and compares what they paint with pictures. Mouse
// calls turn component coordinates into window coordinates and post to the frame, while key calls
// go directly to the root pane's window key handling. Input calls then drain the queue through
// idle(), except a wheel call marked as queued, so handlers and repaints have run when they
// return; pixel and picture reads drain it first. The clock, the queue and the clipboard are
// shared by the whole process, which is why the constructor and destructor set and restore them in
// a fixed order. The picture checks share one pixel comparison and one folder for failures.
EventQueue& queue() {
    return EventQueue::getSystemEventQueue();
}

// The key code a typed character comes with on a real keyboard (letters and digits; others none).
int codeFor(char16_t ch) {
    // Letter codes follow on from VK_A, so 'c' gives VK_A + 2. The capital gives the same code,
    // since it is the same key; Shift is told only by the modifiers.
    if (ch >= u'a' && ch <= u'z') return KeyEvent::VK_A + (ch - u'a');
    if (ch >= u'A' && ch <= u'Z') return KeyEvent::VK_A + (ch - u'A');
    if (ch >= u'0' && ch <= u'9') return KeyEvent::VK_0 + (ch - u'0');
    if (ch == u' ') return KeyEvent::VK_SPACE;
    if (ch == u'\n' || ch == u'\r') return KeyEvent::VK_ENTER;
    if (ch == 8) return KeyEvent::VK_BACK_SPACE;
    // Such a character is still sent: the event carries it in its character field, with no key
    // code.
    return KeyEvent::VK_UNDEFINED;
}

std::filesystem::path failureFolder() {
    std::filesystem::path p = std::filesystem::current_path() / "picture-failures";
    std::filesystem::create_directories(p);
    return p;
}
}  // namespace

WidgetHarness::WidgetHarness(int frameWidth, int frameHeight) {
    // Events left over from earlier work run out here, before the clock changes and the new frame
    // exists.
    queue().dispatchPending();
    Toolkit::setScreenResolution(96);
    TickClock::useVirtual(0);
    frame_ = make<AC>(String("Harness"));
    rootPane()->setIH(AH::createNewInstance());
    frame_->setBounds(0, 0, frameWidth, frameHeight);
    frame_->show();
    rootPane()->trees();
    idle();
    FB::setClipboardContents(String(""));
    idle();
    // Taken last, so beeps made while setting up are not counted by beeps().
    beepBase_ = HeadlessScreen::beepCount();
}

WidgetHarness::~WidgetHarness() {
    frame_->dispose();
    // What the disposal posted runs while frame_ still holds the frame; the second drain takes
    // what letting go of it may post.
    idle();
    frame_.reset();
    idle();
    // The clock goes back last, so both drains above still run on virtual time.
    TickClock::useSteady();
}

void WidgetHarness::placeImpl(const Ref<AA>& c, int x, int y, int w, int h, AA* parent) {
    if (!parent) parent = content();
    // The content pane has no layout manager: the bounds stay as given.
    parent->add(c);
    c->setBounds(x, y, w, h);
    widget_ = WeakRef<AA>(c.get());
    // The component came in after the last theme walk, so it needs one of its own before it is
    // measured or painted.
    retheme();
}

void WidgetHarness::retheme() {
    // Theme before layout, since fonts and borders can change sizes; the repaint of the whole pane
    // comes last, to show the result of both.
    rootPane()->trees();
    rootPane()->validate();
    rootPane()->postPaintEventFor(0, 0, rootPane()->getWidth(), rootPane()->getHeight(), nullptr);
    idle();
}

void WidgetHarness::focus(AA* c) {
    if (!c) c = widget_.get();
    // With c null, a placed widget must still be alive, as the pointer is used as it is.
    c->requestFocus();
    idle();
}

bool WidgetHarness::keyEvent(int id, int code, int modifiers, char16_t ch) {
    KeyEvent e(WeakRef<Object>(frame_.get()), id, TickClock::now(), modifiers, code, ch);
    // Handed over directly and not posted, because a posted event could not answer whether it was
    // consumed.
    bool consumed = rootPane()->windowKeyEvent(e);
    idle();
    return consumed;
}

bool WidgetHarness::keyDown(int code, int modifiers, char16_t ch) {
    return keyEvent(KeyEvent::KEY_PRESSED, code, modifiers, ch);
}
bool WidgetHarness::keyTyped(char16_t ch, int modifiers) {
    return keyEvent(KeyEvent::KEY_TYPED, KeyEvent::VK_UNDEFINED, modifiers, ch);
}
bool WidgetHarness::keyUp(int code, int modifiers, char16_t ch) {
    return keyEvent(KeyEvent::KEY_RELEASED, code, modifiers, ch);
}

void WidgetHarness::key(int code, int modifiers, char16_t ch) {
    keyDown(code, modifiers, ch);
    // The typed event follows even when the press was consumed. Keys without a character, such as
    // arrows, send only press and release.
    if (ch != KeyEvent::CHAR_UNDEFINED) keyTyped(ch, modifiers);
    keyUp(code, modifiers, ch);
}

void WidgetHarness::type(const std::u16string& text, int modifiers) {
    // "Ab" sends six events, three for each character. The capital A adds no Shift: a test that
    // needs it passes the modifier itself.
    for (char16_t ch : text) key(codeFor(ch), modifiers, ch);
}

Rectangle inWindow(AA* c) {
    if (!c) return Rectangle{0, 0, 0, 0};
    Rectangle r{0, 0, c->getWidth(), c->getHeight()};
    // Adds up the offsets and stops before the root pane, whose own position does not belong to
    // window coordinates. A component at (5, 6) in a panel at (20, 10) directly under the root
    // pane gives (25, 16). The size is the full one, not cut by ancestors.
    for (AA* k = c; k && !k->isRootPane(); k = k->getParent()) {
        r.x += k->getX();
        r.y += k->getY();
    }
    return r;
}

Point WidgetHarness::origin(AA* c) const {
    // With neither c nor a live placed widget this is (0, 0), so mouse points then count from the
    // window's corner.
    Rectangle r = inWindow(c ? c : widget_.get());
    return Point{r.x, r.y};
}

void WidgetHarness::mouse(int id, int x, int y, int modifiers, int clicks, AA* c) {
    Point o = origin(c);
    // Only a press with button 3 and without button 1 asks for a popup; releases and clicks never
    // carry the flag.
    bool popup = id == MouseEvent::MOUSE_PRESSED && (modifiers & InputEvent::BUTTON3_MASK) &&
                 !(modifiers & InputEvent::BUTTON1_MASK);
    // The event names no source and has window coordinates, so finding the component under the
    // point is left to the window, as with real input.
    frame_->postEvent(make<MouseEvent>(WeakRef<Object>(), id, TickClock::now(), modifiers, o.x + x, o.y + y,
                                       clicks, popup));
    idle();
}

void WidgetHarness::press(int x, int y, int modifiers, int clicks, AA* c) {
    mouse(MouseEvent::MOUSE_PRESSED, x, y, modifiers, clicks, c);
}
void WidgetHarness::release(int x, int y, int modifiers, int clicks, AA* c) {
    mouse(MouseEvent::MOUSE_RELEASED, x, y, modifiers, clicks, c);
}
void WidgetHarness::click(int x, int y, int clicks, int modifiers, AA* c) {
    // As a hand does: the pointer comes to the point before the button goes down.
    move(x, y, 0, c);
    press(x, y, modifiers, clicks, c);
    release(x, y, modifiers, clicks, c);
    // press() and release() post only their own events, so the click has to be posted separately,
    // after the release.
    mouse(MouseEvent::MOUSE_CLICKED, x, y, modifiers, clicks, c);
}
void WidgetHarness::drag(int x, int y, int modifiers, AA* c) {
    mouse(MouseEvent::MOUSE_DRAGGED, x, y, modifiers, 0, c);
}
void WidgetHarness::move(int x, int y, int modifiers, AA* c) {
    mouse(MouseEvent::MOUSE_MOVED, x, y, modifiers, 0, c);
}
void WidgetHarness::wheel(int x, int y, double dy, double dx, int modifiers, AA* c, bool queued) {
    Point o = origin(c);
    HeadlessScreen::wheel(*frame_, o.x + x, o.y + y, dy, dx, modifiers);
    // Queued wheel events wait for the next drain, which any other input call, pixel() or
    // snapshot() also brings about.
    if (!queued) idle();
}
void WidgetHarness::leaveWindow() {
    frame_->postEvent(
        make<MouseEvent>(WeakRef<Object>(), MouseEvent::MOUSE_EXITED, TickClock::now(), 0, -1, -1, 0, false));
    idle();
}

void WidgetHarness::advance(int ms) {
    // Steps of one millisecond let a timer see its own due time: one due at 250 runs at 250 within
    // advance(300), not at 300. A timer that a handler sets for later in the span still runs
    // within the same call.
    for (int i = 0; i < ms; ++i) {
        TickClock::advance(1);
        queue().dispatchPending();
    }
    idle();
}

void WidgetHarness::idle() {
    // Handlers may post more events, so rounds go on until one dispatches nothing. The limit of
    // 1000 keeps a handler that posts anew every time from hanging the test; events may then
    // remain.
    for (int i = 0; i < 1000 && queue().dispatchPending() > 0; ++i) {
    }
}

int WidgetHarness::beeps() {
    idle();
    return HeadlessScreen::beepCount() - beepBase_;
}
String WidgetHarness::clipboard() const {
    return FB::getClipboardContents();
}
void WidgetHarness::setClipboard(const String& s) {
    FB::setClipboardContents(s);
}

int WidgetHarness::pixel(int x, int y, AA* c) {
    idle();
    Point o = origin(c);
    // The mask drops the alpha byte. Points outside the component, even negative ones, are allowed
    // as long as they fall inside the window.
    return frame_->getSurfaceImage()->getRGB(o.x + x, o.y + y) & 0xFFFFFF;
}

Ref<RasterImage> WidgetHarness::snapshot(AA* c) {
    idle();
    Ref<RasterImage> all = frame_->getSurfaceImage();
    int x = 0, y = 0, w = all->getWidth(), h = all->getHeight();
    if (c) {
        Point o = origin(c);
        x = o.x;
        y = o.y;
        w = c->getWidth();
        h = c->getHeight();
    }
    // A copy, so later painting does not change it; shownAsFresh() depends on that. The rectangle
    // is not clipped here, so c must lie wholly within the window.
    IntArray px(w * h);
    all->getRGB(x, y, w, h, px, 0, w);
    return RasterImage::fromPixels(w, h, px, 0, w);
}

std::vector<int> SignalRecorder::codes() const {
    std::vector<int> out;
    for (const Signal& s : log) out.push_back(s.code);
    return out;
}

Ref<RasterImage> part(const Ref<RasterImage>& img, int x, int y, int w, int h) {
    x = std::clamp(x, 0, img->getWidth());
    y = std::clamp(y, 0, img->getHeight());
    // Size is cut to what remains right of and below the corner: from an 8x8 picture, (6, 0, 5, 3)
    // gives 2x3.
    w = std::clamp(w, 1, std::max(1, img->getWidth() - x));
    h = std::clamp(h, 1, std::max(1, img->getHeight() - y));
    IntArray px(w * h);
    img->getRGB(x, y, w, h, px, 0, w);
    return RasterImage::fromPixels(w, h, px, 0, w);
}

std::string writeForViewing(const Ref<RasterImage>& img, const std::string& name) {
    // Only the folder itself is created, so name must not contain subfolders. An older file of the
    // same name is replaced.
    std::string path = (failureFolder() / name).string();
    img->writePng(String(path));
    return path;
}

namespace {

// Compares actual with want pixel by pixel (see matchesPicture); on failure writes the actual
// picture and a difference picture named after `stem`, and says what `want` was.
::testing::AssertionResult comparePictures(const Ref<RasterImage>& actual, const Ref<RasterImage>& want,
                                           const std::string& wantName, const std::string& stem, int tolerance,
                                           double maxShare) {
    int w = actual->getWidth(), h = actual->getHeight();
    int n = 0;
    Ref<RasterImage> diff;
    bool sameSize = want->getWidth() == w && want->getHeight() == h;
    if (sameSize) {
        diff = RasterImage::create(w, h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                int p = actual->getRGB(x, y), q = want->getRGB(x, y);
                bool differs = false;
                // Shifts 0, 8 and 16 take blue, green and red; alpha is not compared. With
                // tolerance 48, 200 against 248 still passes and 249 differs.
                for (int s = 0; s < 24; s += 8)
                    if (std::abs(((p >> s) & 255) - ((q >> s) & 255)) > tolerance) differs = true;
                if (differs) ++n;
                // Faded copy of the actual picture, differing pixels in red.
                int grey = (((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255)) / 3;
                // Maps 0..255 to 160..255, so even black turns pale and the red stands out.
                grey = 160 + grey * 95 / 255;
                diff->setRGB(x, y,
                             differs ? static_cast<int32_t>(0xFFFF0000u)
                                     : static_cast<int32_t>(0xFF000000u | (grey << 16) | (grey << 8) | grey));
            }
        }
        // The limit is cut to a whole number: 1% of an 8x8 picture is 0.64, so 0, and a single
        // differing pixel fails.
        if (n <= static_cast<int>(maxShare * w * h)) return ::testing::AssertionSuccess();
    }
    std::string got = writeForViewing(actual, stem + "-actual.png");
    auto r = ::testing::AssertionFailure();
    if (!sameSize) {
        r << "picture is " << w << "x" << h << ", " << wantName << " " << want->getWidth() << "x"
          << want->getHeight();
    } else {
        std::string d = writeForViewing(diff, stem + "-diff.png");
        r << n << " pixels differ from " << wantName << "; difference picture " << d;
    }
    return r << "; actual picture " << got;
}

}  // namespace

::testing::AssertionResult matchesPicture(const Ref<RasterImage>& actual, const std::string& name,
                                          int tolerance, double maxShare) {
    std::string ref = std::string(STIRPOLA_TEST_DATA) + "/" + name;
    // Being set is enough, whatever the value. Nothing is compared in this mode.
    if (std::getenv("STIRPOLA_UPDATE_PICTURES")) {
        std::filesystem::create_directories(std::filesystem::path(ref).parent_path());
        actual->writePng(String(ref));
        return ::testing::AssertionSuccess() << "reference written: " << ref;
    }
    std::string flat = name;
    for (char& ch : flat)
        if (ch == '/') ch = '_';
    // Drops the last four characters, taken to be ".png": "toolkit/frame_split.png" gives
    // "toolkit_frame_split", a plain file name for the failure folder.
    std::string stem = flat.substr(0, flat.size() > 4 ? flat.size() - 4 : flat.size());
    if (!std::filesystem::exists(ref)) {
        std::string got = writeForViewing(actual, stem + "-actual.png");
        return ::testing::AssertionFailure() << "reference picture missing: " << ref << " (actual written to "
                                             << got << "; set STIRPOLA_UPDATE_PICTURES=1 to make it)";
    }
    return comparePictures(actual, RasterImage::read(String(ref)), ref, stem, tolerance, maxShare);
}

::testing::AssertionResult samePixels(const Ref<RasterImage>& actual, const Ref<RasterImage>& want,
                                      const std::string& stem) {
    auto r = comparePictures(actual, want, "the picture expected", stem, 0, 0.0);
    // The expected picture may exist only in memory, so it is written out too.
    if (!r) r << "; expected picture " << writeForViewing(want, stem + "-expected.png");
    return r;
}

::testing::AssertionResult shownAsFresh(WidgetHarness& h, const std::string& stem) {
    h.idle();
    // Taken before the repaint: this is what the ordinary updates left on the screen, and the full
    // repaint is the measure for it.
    Ref<RasterImage> shown = h.snapshot();
    h.frame()->repaint();  // the window painted anew, as when it is uncovered
    h.idle();
    return samePixels(shown, h.snapshot(), stem);
}

}  // namespace harness
