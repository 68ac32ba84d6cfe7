// bench/text_area_bench.cpp - the text area and viewer over long texts: load, wrap, paint a screen, edits,
// scrolling.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/event/event_queue.h"
#include "platform/gfx/image.h"
#include "platform/window/toolkit.h"
#include "toolkit/composites/EM_scroll_pane.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/AC_frame.h"
#include "toolkit/core/AH_theme.h"
#include "toolkit/text/CI_text_area.h"
#include "toolkit/text/CV_text_viewer.h"

using namespace vexomir;

namespace {

// A shown headless frame holding one scroll pane of 600 x 400 around the content.
struct Window {
    // No screen is needed (nor opened) for the timing: the windows are headless.
    bool headless = setenv("STIRPOLA_DISPLAY", "headless", 0) == 0;
    // Members are built in the order they are declared, so the environment variable is set before
    // this frame is made; with 0 as its last argument setenv leaves a value already there alone.
    Ref<AC> frame = make<AC>(String("Bench"));
    Ref<EM> em;
    explicit Window(const Ref<AA>& content) {
        Toolkit::setScreenResolution(96);
        frame->getRootPane()->setIH(AH::createNewInstance());
        frame->setBounds(0, 0, 640, 480);
        frame->show();
        em = make<EM>(content, false, true);
        frame->getRootPane()->getContentPane()->add(em);
        em->setBounds(0, 0, 600, 400);
        frame->getRootPane()->trees();
        frame->getRootPane()->validate();
        idle();
    }
    ~Window() {
        frame->dispose();
        idle();
    }
    static void idle() {
        // Repeats until a round finds nothing to dispatch, since handling one event can post
        // another. The bound of 100,000 rounds ends the loop even if events keep coming.
        for (int i = 0; i < 100000 && EventQueue::getSystemEventQueue().dispatchPending() > 0; ++i) {
        }
    }
};

Ref<BH> report(int n) {
    auto h = make<BH>(n);
    for (int i = 0; i < n; ++i)
        h->add(String("Entry ") + String::valueOf(i) +
               String(": John William Smith, born 12 March 1850 in Hathersage"));
    return h;
}

// Prose-like rows of varying length (one paragraph once reflowed).
Ref<BH> prose(int n) {
    const char* words[] = {"the",    "family",   "moved", "to",     "Hathersage", "in",
                           "1850,",  "where",    "John",  "worked", "as",         "a",
                           "needle", "grinder;", "his",   "sons",   "followed",   "him."};
    auto h = make<BH>(n);
    // Row i has 4 + (i * 7) % 9 words, so from 4 to 12. Row 1 has 11 and takes words 5, 8, 11 and
    // so on: "in John a ...". Each word brings its own blank, so rows can be joined end to end
    // without running words together.
    for (int i = 0; i < n; ++i) {
        String row("");
        for (int k = 0; k < 4 + (i * 7) % 9; ++k)
            row = row + String(words[(i * 5 + k * 3) % 18]) + String(" ");
        h->add(row);
    }
    return h;
}

// Paints the rows the portal shows, as the window would.
void paintScreen(AA& c, Ref<RasterImage>& img) {
    Ref<Graphics> g = img->getGraphics();
    // With the component scrolled to y = -1000 the origin moves up by 1000, and the clip, set
    // afterwards and so in the component's coordinates, covers 1000 to 1400. That strip lands on 0
    // to 400 of the image.
    g->translate(0, c.getY());
    g->setClip(0, -c.getY(), 600, 400);
    c.paint(*g);
}

void BM_ViewerLoad50000Lines(benchmark::State& state) {
    auto cv = make<CV>();
    Window w(cv);
    Ref<BH> lines = report(50000);
    for (auto _ : state) {
        cv->setChars(*lines);
        Window::idle();
        benchmark::DoNotOptimize(cv->getPreferredSize());
    }
    state.SetItemsProcessed(state.iterations() * 50000);
}
BENCHMARK(BM_ViewerLoad50000Lines)->Unit(benchmark::kMillisecond);

void BM_ViewerScrollToEndAndBackAndPaint(benchmark::State& state) {
    auto cv = make<CV>();
    Window w(cv);
    cv->setChars(*report(50000));
    Window::idle();
    cv->getPreferredSize();
    Ref<RasterImage> img = RasterImage::create(600, 400);
    for (auto _ : state) {
        cv->requestFocus();
        KeyEvent end(WeakRef<Object>(cv.get()), KeyEvent::KEY_PRESSED, 0, 0, KeyEvent::VK_END,
                     KeyEvent::CHAR_UNDEFINED);
        cv->keyPressed(end);
        paintScreen(*cv, img);
        // HOME undoes the jump made by END, so each iteration starts from the top again; both ends
        // are painted before the pending events are handled.
        KeyEvent home(WeakRef<Object>(cv.get()), KeyEvent::KEY_PRESSED, 0, 0, KeyEvent::VK_HOME,
                      KeyEvent::CHAR_UNDEFINED);
        cv->keyPressed(home);
        paintScreen(*cv, img);
        Window::idle();
    }
}
BENCHMARK(BM_ViewerScrollToEndAndBackAndPaint)->Unit(benchmark::kMicrosecond);

void BM_AreaLoad50000LinesAndReflow(benchmark::State& state) {
    auto ci = make<CI>();
    Window w(ci);
    Ref<BH> lines = report(50000);
    for (auto _ : state) {
        // Loading the lines afresh undoes the reflow of the iteration before, so that reflow meets
        // the same 50,000 lines every time.
        ci->setChars(*lines);
        ci->reflow();
        Window::idle();
    }
    state.SetItemsProcessed(state.iterations() * 50000);
}
BENCHMARK(BM_AreaLoad50000LinesAndReflow)->Unit(benchmark::kMillisecond);

void BM_AreaEditInTheMiddleOf50000Lines(benchmark::State& state) {
    auto ci = make<CI>();
    Window w(ci);
    ci->setChars(*report(50000));
    Window::idle();
    ci->getPreferredSize();
    ci->setCurrentPos(AN(25000, 20));
    ci->showRow(25000);
    Window::idle();
    Ref<RasterImage> img = RasterImage::create(600, 400);
    for (auto _ : state) {
        ci->insertChar(u'x');
        // A typed event carries its character and no key code, so backspace arrives as the
        // character itself. It takes the x out again, and the text stays the same size however
        // many iterations run.
        KeyEvent bs(WeakRef<Object>(ci.get()), KeyEvent::KEY_TYPED, 0, 0, KeyEvent::VK_UNDEFINED, u'\b');
        ci->keyTyped(bs);
        paintScreen(*ci, img);
        Window::idle();
    }
}
BENCHMARK(BM_AreaEditInTheMiddleOf50000Lines)->Unit(benchmark::kMicrosecond);

// A note of 2,000 prose lines joined into lines of the longest a line may be typed to (32,767
// characters), shown wrapped to about 45,000 rows: a word typed in the middle of one and taken
// out again wraps only the rows near it.
void BM_AreaWrappingEditInTheMiddleOfALongLine(benchmark::State& state) {
    auto ci = make<CI>();
    Window w(ci);
    Ref<BH> rows = prose(50000);
    std::vector<std::u16string> lines(1);
    for (int i = 0; i < rows->size(); ++i) {
        std::u16string r = String::fromChars(rows->get(i)).str();
        // A row that would take the line past 32,000 characters starts a new one, which keeps each
        // line under the limit of 32,767.
        if (lines.back().size() + r.size() > 32000) lines.emplace_back();
        lines.back() += r;
    }
    ci->setLines(lines);
    Window::idle();
    int mid = static_cast<int>(lines.size()) / 2;
    ci->setCurrentPos(AN(mid, static_cast<int>(lines[static_cast<size_t>(mid)].size()) / 2));
    Window::idle();
    for (auto _ : state) {
        // Nine characters with the blank, matched by the nine backspaces below, so one iteration
        // times 18 edits. The string object leaves out the terminating null that a loop over the
        // bare literal would also yield.
        for (char16_t c : std::u16string(u"wrapping ")) ci->insertChar(c);
        for (int i = 0; i < 9; ++i) {
            KeyEvent bs(WeakRef<Object>(ci.get()), KeyEvent::KEY_TYPED, 0, 0, KeyEvent::VK_UNDEFINED, u'\b');
            ci->keyTyped(bs);
        }
        Window::idle();
    }
    state.counters["rows"] = ci->getDataSize();
    state.counters["lines"] = ci->getLineCount();
}
BENCHMARK(BM_AreaWrappingEditInTheMiddleOfALongLine)->Unit(benchmark::kMicrosecond);

void BM_AreaTypingAtTheEndOf5000Lines(benchmark::State& state) {
    auto ci = make<CI>();
    Window w(ci);
    ci->setChars(*report(5000));
    Window::idle();
    ci->setInsertAtEnd();
    int k = 0;
    for (auto _ : state) {
        // Types words of five letters: k = 1 to 5 give an a, k = 6 a blank. Nothing is taken out,
        // so the text grows by one character per iteration.
        ci->insertChar(++k % 6 == 0 ? u' ' : u'a');
        if (k % 500 == 0) Window::idle();
    }
    Window::idle();
}
BENCHMARK(BM_AreaTypingAtTheEndOf5000Lines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
