// tests/app/frame/main_road_help_test.cpp - the help window on the main road: a document opened from
// Help > "Help...", turned with Next and back with Previous, each page drawn as a fresh paint draws
// it; and a change of the font step while the help window is open, at the default step and the
// largest.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/frame/main_menu_layout.h"
#include "app/tools/RA_help_window.h"
#include "app/tools/help_documents.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/app/tools/tool_window_driver.h"
#include "toolkit/util/FB_static_services.h"

using namespace stirpola;
using namespace vexomir;

namespace {

class MainRoadHelp : public MainRoadTest {
protected:
    /// A click as a hand makes it on a component of another window than the main frame, at
    /// (x, y) in the component; `clicks` 2 is the second click of a double click.
    void clickIn(Window& w, AA* c, int x, int y, int clicks = 1) {
        Point p = at(c, x, y);
        for (int id : {MouseEvent::MOUSE_MOVED, MouseEvent::MOUSE_PRESSED, MouseEvent::MOUSE_RELEASED,
                       MouseEvent::MOUSE_CLICKED}) {
            bool move = id == MouseEvent::MOUSE_MOVED;
            w.postEvent(make<MouseEvent>(WeakRef<Object>(), id, TickClock::now(), move ? 0 : InputEvent::BUTTON1_MASK,
                                         p.x, p.y, move ? 0 : clicks, false));
        }
        settle();
    }
    void clickIn(Window& w, AA* c) { clickIn(w, c, c->getWidth() / 2, c->getHeight() / 2); }
    /// Help > "Help..." as the menu runs it; the help window it opened.
    RA* openHelp() {
        rz->runCommand(MenuCommand::Help);
        settle();
        RA* ra = rz->helpWindow(0);
        if (!ra || !ra->isVisible()) ADD_FAILURE() << "Help... shows the help window";
        return ra;
    }
    /// The shown document's words, one blank apart.
    static std::string shownWords(RA& ra) {
        std::string all;
        Ref<BP> lines = ra.shownLines();
        for (int k = 0; k < lines->size(); ++k)
            if (!lines->get(k).isNull()) all += String::fromChars(lines->get(k)).toUtf8() + " ";
        return words(all);
    }
    static std::string words(const std::string& t) {
        std::istringstream in(t);
        std::string w, out;
        while (in >> w) out += w + " ";
        return out;
    }
    /// The help window shows document `i` of the program's own, and shows it as a fresh whole
    /// paint of the window shows it.
    void showsDocument(RA& ra, size_t i, const std::string& after) {
        const auto& docs = HelpDocuments::all();
        EXPECT_EQ(ra.bsel(), static_cast<int>(i)) << after;
        EXPECT_EQ(shownWords(ra).rfind(words(HelpDocuments::title(docs[i])), 0), 0u) << after << ": " << shownWords(ra);
        EXPECT_TRUE(tooltest::paintedAsFresh(ra, "main-road-help-" + after)) << after;
    }
};

// A first start writes the program's own help documents; Help > "Help..." lists them. The first
// one opened with a double click, Next shows the second, Next the third, Previous the second
// again and Previous the first; Return goes back to the list. Each time the window on screen is
// what a fresh whole paint of it draws, at the default font step and after a start at the
// largest.
TEST_F(MainRoadHelp, AHelpDocumentTurnedWithNextAndBackWithPrevious) {
    for (int step : {0, 6}) {
        std::string at = "step-" + std::to_string(step);
        SCOPED_TRACE(at);
        if (step != 0) restartAtFontStep(step);
        RA* ra = openHelp();
        ASSERT_TRUE(ra);
        ASSERT_GE(ra->contents()->dataSize(), 3);
        PB* list = ra->contents();
        CD* cd = list->getCD();
        int y = cd->getInsets().top + cd->getRowHeight() / 2;
        for (int clicks : {1, 2}) clickIn(*ra, cd, 40, y, clicks);
        ASSERT_EQ(ra->currentCard().toUtf8(), "2") << "the double click opens the first document";
        showsDocument(*ra, 0, at + "-opened");
        clickIn(*ra, ra->nextButton());
        showsDocument(*ra, 1, at + "-next");
        harness::writeForViewing(tooltest::shownNow(*ra), "main-road-help-" + at + "-second.png");
        clickIn(*ra, ra->nextButton());
        showsDocument(*ra, 2, at + "-next-again");
        clickIn(*ra, ra->previousButton());
        showsDocument(*ra, 1, at + "-previous");
        clickIn(*ra, ra->previousButton());
        showsDocument(*ra, 0, at + "-previous-again");
        EXPECT_FALSE(ra->previousButton()->isEnabled()) << "the first document";
        EXPECT_EQ(list->getSelectedIndex(), 0) << "the list's selection stays";
        clickIn(*ra, ra->returnButton());
        EXPECT_EQ(ra->currentCard().toUtf8(), "1");
        EXPECT_TRUE(tooltest::paintedAsFresh(*ra, "main-road-help-" + at + "-return"));
        clickIn(*ra, ra->closeButton());
        EXPECT_EQ(rz->helpWindow(0), nullptr) << "Close closes it";
    }
}

// Options > "Font Size" with the help window open on a document, to the largest step and back:
// the main window and the help window each show what a fresh whole paint of them draws, and the
// document is broken into lines anew for the new font, so that none runs past the page.
TEST_F(MainRoadHelp, AFontChangeRedrawsTheMainWindowAndTheHelpWindow) {
    RA* ra = openHelp();
    ASSERT_TRUE(ra);
    ra->contents()->setSelectedIndex(1);
    settle();
    clickIn(*ra, ra->viewButton());
    ASSERT_EQ(ra->currentCard().toUtf8(), "2");
    for (int step : {6, 0}) {
        std::string at = "font-change-to-step-" + std::to_string(step);
        SCOPED_TRACE(at);
        rz->runCommand(MenuCommand::FontSize, true, step);
        settle();
        ASSERT_EQ(rz->getThemeFont(), step);
        EXPECT_TRUE(tooltest::paintedAsFresh(*rz, "main-road-help-" + at + "-main-window"));
        EXPECT_TRUE(tooltest::paintedAsFresh(*ra, "main-road-help-" + at + "-help-window"));
        // The document is broken into lines for the new font: each fits the page.
        showsDocument(*ra, 1, at);
        AA* view = ra->viewer()->getCV();
        int room = view->getWidth() - view->getInsets().left - view->getInsets().right;
        Ref<BP> lines = ra->shownLines();
        for (int k = 0; k < lines->size(); ++k) {
            const CharArray& l = lines->get(k);
            if (!l.isNull()) {
                EXPECT_LE(FB::getCharsWidth(l, 0, l.length(), view->getFont()), room) << String::fromChars(l).toUtf8();
            }
        }
        harness::writeForViewing(tooltest::shownNow(*ra), "main-road-help-" + at + ".png");
    }
}

}  // namespace
