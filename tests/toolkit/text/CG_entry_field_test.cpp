// tests/toolkit/text/CG_entry_field_test.cpp - entry field editing, signals, keys, mouse, blink, scrolling.
#include "toolkit/text/CG_entry_field.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "tests/harness/widget_harness.h"
#include "tests/toolkit/core/error_text.h"
#include "toolkit/util/FB_static_services.h"

using namespace harness;
using toolkit_test::errorText;

namespace {
// ENTER is an action code from IT and the others are generic codes from IR. One recorder is
// registered for both kinds, so a single log shows their relative order.
constexpr int TEXT_CHANGED = IR::TEXT_CHANGED, MAX = IR::MAX_CHARS_REACHED, EXIT_L = IR::CURSOR_EXIT_LEFT,
              EXIT_R = IR::CURSOR_EXIT_RIGHT, ENTER = IT::ENTER;

// A harness with one entry field of 160 x 24 at (10, 10), focused, its signals recorded.
struct Field {
    // Declared first and therefore destroyed last, after the references to the field and the
    // recorder are released.
    WidgetHarness h;
    Ref<CG> cg;
    Ref<SignalRecorder> rec = make<SignalRecorder>();
    explicit Field(Ref<CG> field = make<CG>(), int w = 160) : cg(field) {
        h.place(cg, 10, 10, w, 24);
        cg->addGenericReceiver(rec.get());
        cg->addActionReceiver(rec.get());
        h.focus();
    }
    std::u16string text() const { return cg->getText().str(); }
};

}  // namespace

// Each case gets a new field whose filters are set before typing, so nothing carries over from one
// row of the table to the next.
TEST(CG, TypingRespectsTheLimitsAndFilters) {
    struct Case {
        const char* what;
        int max;
        int numeric;  // 0 no, 1 digits, 2 digits and "?"
        // Null means that no set is installed at all, while an empty string installs a set that
        // admits no character. The last case relies on this difference.
        const char16_t* allowed;
        std::u16string typed, expect;
        // One beep for each refused character: with digits only, "1a2?" loses 'a' and '?', which
        // makes 2.
        int beeps;
    } cases[] = {
        {"limit 3", 3, 0, nullptr, u"abcde", u"abc", 2},
        {"negative limit", -1, 0, nullptr, u"ab", u"", 2},
        {"digits only", 10, 1, nullptr, u"1a2?", u"12", 2},
        {"digits and ?", 10, 2, nullptr, u"1a2?", u"12?", 1},
        {"allowed set", 10, 0, u"xy", u"xaybz", u"xy", 3},
        {"empty allowed set", 10, 0, u"", u"ab", u"", 2},
    };
    for (const Case& c : cases) {
        Field f(make<CG>(c.max));
        if (c.numeric) f.cg->setNumericOnly(true, c.numeric == 2);
        if (c.allowed) f.cg->setAllowedCharacters(String(c.allowed).toCharArray());
        f.h.type(c.typed);
        EXPECT_EQ(f.text(), c.expect) << c.what;
        EXPECT_EQ(f.h.beeps(), c.beeps) << c.what;
    }
    EXPECT_EQ(make<CG>(40000)->getLength(), 0);
    Field big(make<CG>(40000));
    // The constructor was asked for 40000, but the field keeps its own upper bound, and setText
    // cuts the text to that bound instead of rejecting it.
    big.cg->setText(String(std::u16string(40000, u'x')));
    EXPECT_EQ(big.cg->getLength(), 32767) << "the maximum is limited to 32767";
}

TEST(CG, SignalsComeInOrderAndCanBeSilenced) {
    Field f(make<CG>(3));
    f.h.type(u"ab");
    EXPECT_EQ(f.rec->codes(), (std::vector<int>{TEXT_CHANGED, TEXT_CHANGED}));
    f.rec->clear();
    // The field holds two of three characters. 'c' fills it and sends the change first, then the
    // limit signal; 'd' is refused with a beep and adds nothing to the log.
    f.h.type(u"cd");
    EXPECT_EQ(f.rec->codes(), (std::vector<int>{TEXT_CHANGED, MAX})) << "the last character that fits";
    EXPECT_EQ(f.h.beeps(), 1) << "the next one beeps";
    EXPECT_EQ(f.rec->log[0].source, f.cg.get());

    f.rec->clear();
    // Home and End only move the caret and log nothing. Left at the start and Right at the end
    // have nowhere to go, and those are the two exit signals expected.
    f.h.key(KeyEvent::VK_HOME);
    f.h.key(KeyEvent::VK_LEFT);
    f.h.key(KeyEvent::VK_END);
    f.h.key(KeyEvent::VK_RIGHT);
    EXPECT_EQ(f.rec->codes(), (std::vector<int>{EXIT_L, EXIT_R}));

    f.rec->clear();
    // The next steps would each signal otherwise: a deletion, a character that refills the field
    // to its limit, and a Right at the end. Only the action signal of Enter takes another road.
    f.cg->setGenericReceiverEnabled(false);
    f.h.key(KeyEvent::VK_BACK_SPACE, 0, 8);
    f.h.type(u"z");
    f.h.key(KeyEvent::VK_RIGHT);
    f.h.key(KeyEvent::VK_ENTER, 0, u'\n');
    EXPECT_EQ(f.rec->codes(), (std::vector<int>{ENTER})) << "ENTER is never silenced";

    // A receiver added twice is told twice; setMaximumChars cuts with a signal.
    f.cg->setGenericReceiverEnabled(true);
    // The recorder is now registered twice, so the single change below is logged as two entries.
    // The cut from five characters to three adds no limit signal, unlike typing.
    f.cg->addGenericReceiver(f.rec.get());
    f.rec->clear();
    f.cg->setText(String("ABCDE"));
    EXPECT_EQ(f.text(), u"ABC");
    EXPECT_EQ(f.rec->codes(), (std::vector<int>{TEXT_CHANGED, TEXT_CHANGED}));
    // Removal takes away one registration, not both, which is why the next change is still logged,
    // and logged once.
    f.cg->removeGenericReceiver(f.rec.get());
    f.rec->clear();
    f.cg->setMaximumChars(2);
    EXPECT_EQ(f.text(), u"AB");
    EXPECT_EQ(f.rec->codes(), (std::vector<int>{TEXT_CHANGED}));
    f.rec->clear();
    // Raising the limit does not bring back characters cut earlier: the text stays "AB" and
    // nothing is sent.
    f.cg->setMaximumChars(3);
    EXPECT_TRUE(f.rec->log.empty()) << "a shorter text stays as it is";
}

TEST(CG, SettersPasteAndValues) {
    Field f(make<CG>(4));
    f.cg->setNumericOnly(true);
    f.cg->setText(String("9"));
    f.h.setClipboard(String("12345"));
    f.h.key(KeyEvent::VK_END);
    // Pasting runs on the key release. The limit of 4 leaves room for three characters after "9",
    // so "123" goes in and the lost rest costs one beep, however long it is.
    f.h.keyUp(86, InputEvent::CTRL_MASK);
    EXPECT_EQ(f.text(), u"9123") << "paste ignores the filters and is cut at the limit";
    EXPECT_EQ(f.h.beeps(), 1);
    EXPECT_TRUE(f.cg->isPending());

    f.rec->clear();
    // Unlike a paste, setText applies the numeric filter, and to the text as a whole: one letter
    // empties the field instead of leaving "12". The beep count is cumulative, so 2 means one
    // more.
    f.cg->setText(String("12a"));
    EXPECT_EQ(f.text(), u"");
    EXPECT_EQ(f.h.beeps(), 2);
    EXPECT_EQ(f.rec->codes(), (std::vector<int>{TEXT_CHANGED}));
    EXPECT_FALSE(f.cg->isPending()) << "setting a text clears the pending state";

    // Covers the results of getValue: an empty numeric field is 0, leading zeros are dropped, and
    // -1 stands for no number, be it because of a '?' or because the field is not numeric. The
    // last row is the largest 32-bit int.
    struct V {
        const char16_t* text;
        bool numeric, question;
        int value;
    } values[] = {{u"", true, false, 0},
                  {u"0042", true, false, 42},
                  {u"1?", true, true, -1},
                  {u"12", false, false, -1},
                  {u"2147483647", true, false, 2147483647}};
    for (const V& v : values) {
        auto cg = make<CG>();
        cg->setNumericOnly(v.numeric, v.question);
        cg->setText(String(v.text));
        EXPECT_EQ(cg->getValue(), v.value) << String(v.text).toUtf8();
    }
    auto big = make<CG>();
    big->setNumericOnly(true);
    big->setText(String("99999999999999999999999"));
    // A number too large for an int is neither wrapped nor reported as -1: getValue fails, and the
    // message is the digits themselves.
    EXPECT_EQ(errorText([&] { big->getValue(); }), "99999999999999999999999");
    // Letters pasted past the typing filter are no number (not code - 48 summed).
    Field p(make<CG>());
    p.cg->setNumericOnly(true);
    p.h.setClipboard(String("1a"));
    p.h.keyUp(86, InputEvent::CTRL_MASK);
    EXPECT_EQ(p.text(), u"1a");
    EXPECT_EQ(p.cg->getValue(), -1);
    auto n = make<CG>();
    n->setText(String("12a"));
    // The filter is applied to the text already present, not just to later input.
    n->setNumericOnly(true);
    EXPECT_EQ(n->getLength(), 0) << "turning numeric-only on empties a field holding a letter";
}

TEST(CG, PastedLineBreaksBecomeBlanksAndNoCopyTextStaysTheCallers) {
    Field f;
    f.h.setClipboard(String(u"one\r\ntwo\tthree"));
    f.h.keyUp(86, InputEvent::CTRL_MASK);
    // Each control character becomes one blank of its own, so the pair \r\n leaves two blanks and
    // the tab one.
    EXPECT_EQ(f.text(), u"one  two three");

    CharArray mine = String("abcdef").toCharArray();
    // The field starts out on the caller's array, so its first edit has to go to storage of its
    // own. Delete at the start and Backspace at the end give "bcde", then 'Z' is appended; working
    // in place would show up in the caller's array.
    f.cg->setCharsNoCopy(mine);
    f.h.key(KeyEvent::VK_HOME);
    f.h.key(KeyEvent::VK_DELETE);
    f.h.key(KeyEvent::VK_END);
    f.h.key(KeyEvent::VK_BACK_SPACE, 0, 8);
    f.h.type(u"Z");
    EXPECT_EQ(f.text(), u"bcdeZ");
    EXPECT_EQ(String::fromChars(mine).str(), u"abcdef") << "the caller's array is not edited";

    f.cg->setText(String("  padded  "));
    f.rec->clear();
    // getCharsTrimmed leaves the field and the log alone. trimAndGetChars returns the same
    // characters but also writes them back, which marks the field pending and sends one change
    // signal.
    EXPECT_EQ(String::fromChars(f.cg->getCharsTrimmed()).str(), u"padded");
    EXPECT_TRUE(f.rec->log.empty());
    EXPECT_EQ(String::fromChars(f.cg->trimAndGetChars()).str(), u"padded");
    EXPECT_EQ(f.text(), u"padded");
    EXPECT_TRUE(f.cg->isPending());
    EXPECT_EQ(f.rec->codes(), (std::vector<int>{TEXT_CHANGED}));
    // Whether trimming would change the field, read without a copy.
    for (auto [text, trimmed] : std::vector<std::pair<const char*, bool>>{
             {"", true}, {"a", true}, {"a b", true}, {" a", false}, {"a ", false}, {" ", false}, {"\ta", false}}) {
        // The empty text counts as trimmed, a lone blank does not, and a leading tab is treated
        // like a blank. Blanks between words do not matter.
        f.cg->setText(String(text));
        EXPECT_EQ(f.cg->isTrimmed(), trimmed) << '"' << text << '"';
    }
}

TEST(CG, KeysMoveSelectAndEdit) {
    Field f;
    f.cg->setText(String("abc"));
    f.h.key(KeyEvent::VK_HOME);
    // keyDown returns whether the field consumed the key, which the checks below use to tell
    // handled keys from refused ones.
    EXPECT_TRUE(f.h.keyDown(KeyEvent::VK_RIGHT, InputEvent::SHIFT_MASK));
    f.h.keyUp(KeyEvent::VK_RIGHT, InputEvent::SHIFT_MASK);
    f.h.key(KeyEvent::VK_RIGHT, InputEvent::SHIFT_MASK);
    EXPECT_EQ(f.cg->getSelectionStart(), 0);
    // The selection end is the index of the last selected character, not one past it: 0 to 1
    // covers two characters.
    EXPECT_EQ(f.cg->getSelectionEnd(), 1) << "Shift+Right twice from the start selects 'ab'";
    EXPECT_EQ(f.cg->getInsertPos(), 0) << "the selection grows without moving the insert position";
    EXPECT_FALSE(f.h.keyDown(KeyEvent::VK_LEFT, InputEvent::SHIFT_MASK)) << "the selection starts at 0";
    f.h.keyUp(67, InputEvent::CTRL_MASK);
    EXPECT_EQ(f.h.clipboard().str(), u"ab");
    // Up and the keypad's Down are consumed although a single line has nowhere to go, whereas
    // Shift+Ctrl+Left is left unconsumed.
    EXPECT_TRUE(f.h.keyDown(KeyEvent::VK_UP));
    EXPECT_TRUE(f.h.keyDown(KeyEvent::VK_KP_DOWN));
    EXPECT_FALSE(f.h.keyDown(KeyEvent::VK_LEFT, InputEvent::SHIFT_MASK | InputEvent::CTRL_MASK));
    EXPECT_FALSE(f.h.keyDown(KeyEvent::VK_HOME)) << "already at the start: not consumed";
    f.rec->clear();
    // "ab" is still selected here. The log must show the text change before ENTER, so that an
    // action receiver that reads the field finds "c" and not the old text.
    f.h.key(KeyEvent::VK_ENTER, 0, u'\n');
    EXPECT_EQ(f.text(), u"c") << "Enter deletes the selection first";
    EXPECT_EQ(f.rec->codes(), (std::vector<int>{TEXT_CHANGED, ENTER}));

    f.cg->setText(String("hello"));
    f.h.keyUp(KeyEvent::VK_A, InputEvent::CTRL_MASK);
    EXPECT_TRUE(f.cg->hasSelection());
    f.h.keyUp(KeyEvent::VK_A, InputEvent::CTRL_MASK);
    EXPECT_FALSE(f.cg->hasSelection()) << "Ctrl+A twice selects all, then nothing";
    // Ctrl+A is a toggle, so acting on both press and release would undo itself with one stroke.
    f.h.keyDown(KeyEvent::VK_A, InputEvent::CTRL_MASK);
    EXPECT_FALSE(f.cg->hasSelection()) << "Ctrl+A acts on release";
    f.h.key(KeyEvent::VK_END);
    // Selecting backwards from the end takes in all five characters. The cut then moves them to
    // the clipboard and empties the field.
    f.h.key(KeyEvent::VK_HOME, InputEvent::SHIFT_MASK);
    f.h.keyUp(88, InputEvent::CTRL_MASK);
    EXPECT_EQ(f.text(), u"");
    EXPECT_EQ(f.h.clipboard().str(), u"hello");

    // A read-only field moves and copies but refuses every change.
    f.cg->setText(String("fixed"));
    f.cg->setEditable(false);
    // The harness counts beeps from its start, so the read-only checks compare against this value
    // rather than zero.
    int before = f.h.beeps();
    f.h.type(u"x");
    f.h.key(KeyEvent::VK_BACK_SPACE, 0, 8);
    f.h.key(KeyEvent::VK_DELETE);
    // With everything selected the cut is refused, and the selection must survive the refusal,
    // because the copy further down takes "fixed" from it.
    f.h.keyUp(KeyEvent::VK_A, InputEvent::CTRL_MASK);
    f.h.keyUp(88, InputEvent::CTRL_MASK);
    EXPECT_EQ(f.text(), u"fixed");
    EXPECT_EQ(f.h.beeps(), before + 1) << "only the printable character beeps";
    f.h.keyUp(67, InputEvent::CTRL_MASK);
    EXPECT_EQ(f.h.clipboard().str(), u"fixed");
}

TEST(CG, MousePlacesTheCaretByThirdsAndSelectsWords) {
    Field f;
    f.cg->setText(String("one two"));
    // Field x of a text offset: the offset counts from the left inset.
    int x0 = f.cg->getInsets().left;
    // Inside the 'w' of "two" (index 5): left two thirds before it, right third after it.
    int left = f.cg->tabAt(4), right = f.cg->tabAt(5), w = right - left;
    // tabAt(i) is the right edge of character i measured from the start of the text, so tabAt(4)
    // is where index 5 begins and tabAt(5) where it ends. A click just inside the left edge puts
    // the caret before the 'w'.
    f.h.click(x0 + left + 1, 12);
    EXPECT_EQ(f.cg->getInsertPos(), 5);
    // The point lies just inside the last third of the 'w', so the caret goes behind it, to
    // position 6.
    f.h.click(x0 + right - w / 3 + 1, 12);
    EXPECT_EQ(f.cg->getInsertPos(), 6);

    f.h.click(x0 + left + 2, 12, 1);
    // The last argument is the click count. The single click before it mirrors a real double
    // click, and the word "two" is selected as indexes 4 to 6, the end included.
    f.h.click(x0 + left + 2, 12, 2);
    EXPECT_EQ(f.cg->getSelectionStart(), 4);
    EXPECT_EQ(f.cg->getSelectionEnd(), 6);
    f.h.keyDown(67, InputEvent::CTRL_MASK);
    EXPECT_EQ(f.h.clipboard().str(), u"") << "Ctrl+C acts on release only";
    f.h.keyUp(67, InputEvent::CTRL_MASK);
    EXPECT_EQ(f.h.clipboard().str(), u"two");
    int blank = f.cg->tabAt(3) - 1;
    // One pixel left of the right edge of index 3 is still inside the blank. Start and end both at
    // 3 mean one selected character.
    f.h.click(x0 + blank, 12, 2);
    EXPECT_EQ(f.cg->getSelectionStart(), 3);
    EXPECT_EQ(f.cg->getSelectionEnd(), 3) << "a double click on the blank selects the blank";
    // Three clicks select the whole text, wherever in it they land: 0 to 6 are its seven
    // characters.
    f.h.click(x0 + 2, 12, 3);
    EXPECT_EQ(f.cg->getSelectionStart(), 0);
    EXPECT_EQ(f.cg->getSelectionEnd(), 6);
}

TEST(CG, CursorBlinksFromTheSecondTickAfterFocus) {
    WidgetHarness h;
    auto cg = h.place(make<CG>(), 10, 10, 160, 24);
    cg->setText(String("ab"));
    h.advance(50);
    h.focus();  // t = 50: ticks at 100, 600, 1100, ...
    // Taken once and used until typing starts, since the caret does not move while it only blinks.
    int cx = cg->caretX();
    int ink = 0;
    h.advance(500);  // t = 550: the first tick was skipped
    EXPECT_FALSE(cg->isCursorShown());
    EXPECT_EQ(h.pixel(cx, 12), 0xFFFFFF);
    // The tick at 600 has shown the caret; the one at 1100 hides it again in the next step.
    h.advance(500);  // t = 1050
    EXPECT_TRUE(cg->isCursorShown());
    EXPECT_EQ(h.pixel(cx, 12), ink);
    h.advance(500);
    EXPECT_FALSE(cg->isCursorShown());
    h.type(u"c");
    EXPECT_TRUE(cg->isCursorShown()) << "typing shows the cursor at once";
    // Now t = 2050. The tick at 1600 would have hidden the caret, but typing made it skip that
    // one.
    h.advance(500);
    EXPECT_TRUE(cg->isCursorShown()) << "and keeps it for a full period";
    cg->setEditable(false);
    // Two ticks pass, at 2100 and 2600. Ordinary blinking would hide the caret and show it again,
    // so finding it hidden proves that the read-only state suppresses it.
    h.advance(1000);
    EXPECT_FALSE(cg->isCursorShown()) << "a read-only field shows no cursor";
}

TEST(CG, TheCaretGoesWithTheFocusWithinOneBlinkOfTypingOrAPress) {
    // Each road leaves field a with its caret shown and (but for the last) the next blink tick
    // to be skipped, then takes the focus to field b.
    struct Road {
        const char* name;
        // The first three choose how the caret comes to be shown in field a; clickB chooses
        // between a mouse click and a focus change made by the program.
        bool typed, pressed, blinked, clickB;
    } roads[] = {
        {"typed, then a click into the other field", true, false, false, true},
        {"typed, then the focus moved by the program (a mnemonic, a dialog)", true, false, false, false},
        {"pressed, then a click into the other field", false, true, false, true},
        {"shown by the blink, then a click into the other field", false, false, true, true},
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.name);
        // A new harness for each road starts the clock and the blink ticks afresh, so the timing
        // of one road cannot shift the next.
        WidgetHarness h;
        auto a = h.place(make<CG>(), 10, 10, 160, 24);
        auto b = h.place(make<CG>(), 10, 50, 160, 24);
        h.focus(a.get());
        if (r.typed) h.type(u"Wilcke");
        if (r.pressed) {
            a->setText(String("Wilcke"));
            // The press lands to the right of the short text and, like typing, shows the caret at
            // once and holds off the next blink tick.
            h.press(100, 12, InputEvent::BUTTON1_MASK, 1, a.get());
            h.release(100, 12, InputEvent::BUTTON1_MASK, 1, a.get());
        }
        if (r.blinked) {
            a->setText(String("Wilcke"));
            a->repaintDirect();  // a setter leaves the repaint to its caller
            h.advance(700);  // the tick after the focus (100 ms) is skipped, the next one shows the caret
        }
        // Without a visible caret to begin with, the checks after the focus change would pass
        // without testing anything.
        ASSERT_TRUE(a->isCursorShown());
        const int cx = a->caretX();
        // Right of the caret the field shows its bare background (white, or the noted colour
        // after typing).
        const int bare = h.pixel(cx + 3, 12, a.get());
        ASSERT_EQ(h.pixel(cx, 12, a.get()), 0) << "the caret is drawn";
        if (r.clickB)
            h.click(20, 12, 1, InputEvent::BUTTON1_MASK, b.get());
        else
            h.focus(b.get());
        ASSERT_TRUE(b->hasFocus());
        EXPECT_FALSE(a->isCursorShown());
        EXPECT_EQ(h.pixel(cx, 12, a.get()), bare) << "the caret stays drawn in the field left";
        // What shows is what a full paint of the field draws now.
        Ref<RasterImage> shown = h.snapshot(a.get());
        // The snapshot above was taken before this forced paint. Comparing whole images finds
        // leftovers anywhere in the field, not just in the one pixel sampled at the caret.
        a->repaintDirect();
        h.idle();
        EXPECT_TRUE(samePixels(shown, h.snapshot(a.get()), "cg_caret_left"));
        // Blinking goes on in the field that has the focus, none in the one left.
        h.advance(1000);
        EXPECT_FALSE(a->isCursorShown());
        EXPECT_EQ(h.pixel(cx, 12, a.get()), bare);
    }
}

TEST(CG, LongTextScrollsAndKeepsItsTailInView) {
    WidgetHarness h;
    auto cg = h.place(make<CG>(), 10, 10, 100, 24);
    h.focus();
    cg->setText(String(std::u16string(200, u'm')));
    cg->repaintDirect();  // setters leave repainting to the caller; painting finds the text scrolls
    h.idle();
    h.key(KeyEvent::VK_END);
    // The scroll position counts the characters hidden on the left. In a field 100 pixels wide,
    // more than 150 of the 200 must be hidden once the caret is at the end.
    int sp = cg->getScrollPos();
    EXPECT_GT(sp, 150);
    for (int i = 0; i < 30; ++i) h.key(KeyEvent::VK_BACK_SPACE, 0, 8);
    h.idle();
    EXPECT_EQ(cg->getLength(), 170);
    EXPECT_LT(cg->getScrollPos(), sp) << "deleting lowers the scroll position";
    // The last character ends close to the right inset: the tail fills the field.
    int x0 = cg->textOriginX();
    // The next line reads the table at the scroll position minus 1, so a position of 0 would index
    // before its start.
    ASSERT_GT(cg->getScrollPos(), 0);
    // Right edge of the last character on screen: the full text width less the hidden part. With
    // characters 10 wide and 160 of 170 hidden, that is 1700 - 1600 = 100 past the origin.
    int end = x0 + cg->tabAt(169) - cg->tabAt(cg->getScrollPos() - 1);
    int right = cg->getWidth() - cg->getInsets().right;
    // The gap on the right may be at most one character wide; a larger one means the view did not
    // scroll back far enough after the deletions.
    EXPECT_GE(end, right - FB::getCharWidth(u'm', cg->getFont()));
    EXPECT_NE(h.pixel(right - 4, 12), 0xFFFFFF) << "text is drawn up to the right edge";

    // Once the field is empty the scroll position has to return to 0, or text entered later would
    // begin out of view.
    for (int i = 0; i < 170; ++i) h.key(KeyEvent::VK_BACK_SPACE, 0, 8);
    EXPECT_EQ(cg->getLength(), 0);
    EXPECT_EQ(cg->getScrollPos(), 0);

    cg->setText(String(std::u16string(6000, u'm')));
    cg->repaintDirect();
    h.idle();
    h.key(KeyEvent::VK_END);
    // Selects backwards across the whole text, most of it scrolled out of view, so that the cut
    // has to take hidden characters too.
    h.key(KeyEvent::VK_HOME, InputEvent::SHIFT_MASK);
    h.keyUp(88, InputEvent::CTRL_MASK);
    EXPECT_EQ(cg->getLength(), 0);
    EXPECT_EQ(h.clipboard().length(), 6000);
    // A million-character paste is cut at the limit with one beep.
    h.setClipboard(String(std::u16string(1000000, u'q')));
    int beeps = h.beeps();
    h.keyUp(86, InputEvent::CTRL_MASK);
    EXPECT_EQ(cg->getLength(), 32767);
    EXPECT_EQ(h.beeps(), beeps + 1);
    // Positions past 32767 pixels stay right: the caret at the end is the sum of the widths.
    EXPECT_EQ(cg->tabAt(32766), 32767 * FB::getCharWidth(u'q', cg->getFont()));
}

TEST(CG, DragPastTheEdgeScrollsOneCharacterPer120ms) {
    WidgetHarness h;
    auto cg = h.place(make<CG>(), 10, 10, 100, 24);
    cg->setText(String(std::u16string(60, u'w')));
    h.focus();
    h.key(KeyEvent::VK_END);
    int start = cg->getScrollPos();
    ASSERT_GT(start, 5);
    // The press lands inside the field near its right edge, and the drag then moves the pointer 5
    // pixels beyond the left edge, which starts the scroll timer.
    h.press(90, 12);
    h.drag(-5, 12);
    EXPECT_TRUE(cg->isScrolling());
    EXPECT_EQ(cg->getScrollPos(), start - 1) << "the first step at once";
    EXPECT_EQ(cg->getSelectionStart(), 0) << "the selection reaches the start of the text";
    // One millisecond short of the period, so the position must not have moved; the single
    // millisecond that follows brings the second step.
    h.advance(119);
    EXPECT_EQ(cg->getScrollPos(), start - 1);
    h.advance(1);
    EXPECT_EQ(cg->getScrollPos(), start - 2);
    // Two more periods of 120 ms: steps three and four.
    h.advance(240);
    EXPECT_EQ(cg->getScrollPos(), start - 4);
    h.drag(50, 12);
    EXPECT_FALSE(cg->isScrolling()) << "back over the field stops the scrolling";
    // Long enough for four further steps, had the timer still been running.
    h.advance(500);
    EXPECT_EQ(cg->getScrollPos(), start - 4);
    // Starts the scrolling again so that the release is tested by itself, with the pointer still
    // outside the field.
    h.drag(-5, 12);
    h.release(-5, 12);
    EXPECT_FALSE(cg->isScrolling()) << "the release stops it";
}

TEST(CG, ADeadFieldsScrollTimerEnds) {
    WidgetHarness h;
    // Declared outside the block so that it outlives the field and can be asked about it
    // afterwards.
    WeakRef<CG> gone;
    {
        auto cg = h.place(make<CG>(), 10, 10, 100, 24);
        cg->setText(String(std::u16string(60, u'w')));
        h.focus();
        h.key(KeyEvent::VK_END);
        h.press(90, 12);
        h.drag(-5, 12);
        ASSERT_TRUE(cg->isScrolling());
        gone = WeakRef<CG>(cg.get());
        // Removes the container's reference while the timer is still running; the local one ends
        // with the block. If the timer itself owned the field, the weak reference would still be
        // alive below.
        h.content()->removeAll();
    }
    EXPECT_FALSE(gone.alive());
    h.advance(1000);  // nothing reaches the field that is gone (the sanitizer run checks)
}

TEST(CG, CaretAndGlyphsAgreeForHardStrings) {
    // Each string drawn whole must equal each of its characters drawn at its width-table offset,
    // and the table must be the running sum of the character widths.
    const char16_t* strings[] = {u"AV",
                                 u"fi",
                                 u"Wa",
                                 u"\u00e9t\u00e9",
                                 u"\u5bb6\u65cfx",
                                 u"e\u0301a",
                                 u"a\xd800"
                                 u"b"};
    for (const char16_t* s : strings) {
        WidgetHarness h(200, 60);
        auto cg = h.place(make<CG>(), 0, 0, 180, 30);
        cg->setText(String(s));
        Font f = cg->getFont();
        int sum = 0;
        for (int i = 0; i < cg->getLength(); ++i) {
            // tabAt(i) includes character i itself, so the width is added before the comparison.
            // For widths 9 and 7 the table reads 9, 16.
            sum += FB::getCharWidth(cg->getText().charAt(i), f);
            EXPECT_EQ(cg->tabAt(i), sum) << String(s).toUtf8() << " at " << i;
        }
        EXPECT_EQ(FB::getStringWidth(cg->getText(), f), sum);
        // Both images get the same text at x = 5 on baseline 20: one in a single call, the other
        // character by character. Kerning or a ligature in the single call would move glyphs and
        // make them differ.
        auto whole = RasterImage::create(120, 30), parts = RasterImage::create(120, 30);
        CharArray a = cg->getChars();
        {
            auto g = whole->getGraphics();
            g->setColor(Color(0, 0, 0));
            g->setFont(f);
            g->drawChars(a, 0, a.length(), 5, 20);
        }
        {
            auto g = parts->getGraphics();
            g->setColor(Color(0, 0, 0));
            g->setFont(f);
            // Character i starts where character i - 1 ends, and the first has no predecessor and
            // starts at 0. With a first width of 9 the second character is drawn at 5 + 9 = 14.
            for (int i = 0; i < a.length(); ++i) g->drawChars(a, i, 1, 5 + (i ? cg->tabAt(i - 1) : 0), 20);
        }
        // Where two glyphs overlap ("f" reaching over "i") their grey edges blend a little
        // differently drawn at once or one by one; a glyph drawn elsewhere differs by far more.
        auto far = [](int a, int b) {
            // Compares the three colour bytes one by one, at shifts 0, 8 and 16. A difference of
            // more than 64 in a single one makes the pixel count as different.
            for (int sh = 0; sh <= 16; sh += 8)
                if (std::abs(((a >> sh) & 0xFF) - ((b >> sh) & 0xFF)) > 64) return true;
            return false;
        };
        int differ = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 120; ++x) differ += far(whole->getRGB(x, y), parts->getRGB(x, y));
        // A combining mark is drawn on its own advance either way; nothing may move.
        EXPECT_EQ(differ, 0) << String(s).toUtf8();
        // The caret after each character sits at the origin plus the table entry, scrolled or not.
        h.focus();
        h.key(KeyEvent::VK_HOME);
        // Starting from Home, i steps to the right leave the caret behind character i - 1, hence
        // the table index.
        for (int i = 1; i <= cg->getLength(); ++i) {
            h.key(KeyEvent::VK_RIGHT);
            EXPECT_EQ(cg->caretX(), cg->textOriginX() + cg->tabAt(i - 1));
        }
    }
}

TEST(CG, MisuseFailsWithItsMessage) {
    auto cg = make<CG>();
    // errorText runs the call and hands back the message of the failure, so the wording is part of
    // what is checked.
    EXPECT_EQ(errorText([&] { cg->add(make<AA>()); }), "CG cannot have children");
    EXPECT_EQ(errorText([&] { cg->setHorizontalAlignment(1); }), "CG invalid horizontal alignment");
    // Only the low 16 bits count: 65536 + 4 is 0x10004, which leaves 4.
    cg->setHorizontalAlignment(65536 + 4);  // taken as 16 bits: RIGHT
    EXPECT_EQ(cg->getHorizontalAlignment(), AA::RIGHT);
    Dimension d;
    // The field was never placed in a window, so it has no font to measure with and reports a size
    // of zero instead of failing.
    cg->getComponentPreferredSize(d);
    EXPECT_EQ(d, (Dimension{0, 0})) << "no font yet";
}

TEST(CG, ColoursSizesAndAlignment) {
    WidgetHarness h;
    auto cg = h.place(make<CG>(), 10, 10, 120, 24);
    Ref<IH> ih = h.rootPane()->getIH();
    Insets in = cg->getInsets();
    EXPECT_EQ(in.left, 2) << "the standard border's 1 plus 1";
    Dimension d = cg->getPreferredSize();
    // The preferred width leaves room for 32 letters 'm' plus both insets and 2 more pixels,
    // although the field is empty.
    EXPECT_EQ(d.width, 32 * FB::getCharWidth(u'm', cg->getFont()) + in.left + in.right + 2);
    // The mask drops the top byte of the colour, since the sampled pixel is compared as plain red,
    // green and blue.
    EXPECT_EQ(h.pixel(20, 12), ih->getWhite().getRGB() & 0xFFFFFF);
    cg->setEditable(false);
    cg->repaintDirect();
    EXPECT_EQ(h.pixel(20, 12), ih->getOffWhite().getRGB() & 0xFFFFFF);
    cg->setUseSystemBackground(true);
    cg->repaintDirect();
    EXPECT_EQ(h.pixel(20, 12), ih->getSecondary3().getRGB() & 0xFFFFFF);
    // The system background stays switched on from here, yet the field shows the pending colour
    // and later white: the setting matters only while the field is read-only.
    cg->setEditable(true);
    cg->setPending(true);
    cg->repaintDirect();
    EXPECT_EQ(h.pixel(20, 12), 0xCCFFCC) << "the noted colour (204, 255, 204)";
    cg->setPending(false);
    cg->repaintDirect();
    EXPECT_EQ(h.pixel(20, 12), 0xFFFFFF);

    cg->setText(String("ab"));
    cg->setHorizontalAlignment(AA::RIGHT);
    // Width available to the text, with the same extra pixel on the left that the origin has.
    int w = cg->getWidth() - (in.left + 1 + in.right);
    EXPECT_EQ(cg->textOriginX(), in.left + 1 + w - cg->tabAt(1) - 1) << "one pixel stays free on the right";
    cg->setHorizontalAlignment(AA::CENTER);
    EXPECT_EQ(cg->textOriginX(), in.left + 1 + (w - cg->tabAt(1)) / 2);
    cg->setText(String(std::u16string(40, u'm')));
    // The field is still centred, and half of the negative free space would put the start left of
    // the field, so the origin is held at the left edge.
    EXPECT_EQ(cg->textOriginX(), in.left + 1) << "a text wider than the field starts at the left";
}
