// tests/toolkit/text/CI_text_area_test.cpp - text area typing, wrap, Enter, joins, reflow, selection,
// clipboard, files, signals.
#include "toolkit/text/CI_text_area.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "tests/harness/widget_harness.h"
#include "tests/toolkit/core/error_text.h"
#include "tests/toolkit/text/text_files.h"
#include "toolkit/util/FB_static_services.h"

using namespace harness;
using text_files::fileBytes;
using text_files::tempPath;
using toolkit_test::errorText;

namespace {

std::vector<std::u16string> rows(const CI& ci) {
    std::vector<std::u16string> out;
    for (int i = 0; i < ci.getDataSize(); ++i)
        out.push_back(ci.getChars(i).isNull() ? u"" : String::fromChars(ci.getChars(i)).str());
    return out;
}

// A focused text area of w x 120 at (10, 10), its signals recorded.
struct Area {
    WidgetHarness h;
    Ref<CI> ci = make<CI>();
    Ref<SignalRecorder> rec = make<SignalRecorder>();
    explicit Area(int w = 200) {
        h.place(ci, 10, 10, w, 120);
        ci->addGenericReceiver(rec.get());
        ci->addActionReceiver(rec.get());
        h.focus();
    }
    int width(const std::u16string& s) { return FB::getStringWidth(String(s), ci->getFont()); }
};

}  // namespace

TEST(CI, TypingWrapsAtTheLineWidthAndKeepsTheText) {
    Area a;
    ASSERT_EQ(a.ci->getLineWidth(), 200 - 3 - 3 - 4)
        << "width less insets (STANDARD line 1, margins 2) less 4";
    std::u16string text = u"the quick brown fox jumps over the lazy dog and keeps running round the field";
    a.h.type(text);
    auto r = rows(*a.ci);
    ASSERT_GT(r.size(), 2u);
    std::u16string joined;
    for (auto& row : r) {
        EXPECT_LE(a.width(row), a.ci->getLineWidth()) << String(row).toUtf8();
        if (!joined.empty() && joined.back() != u' ' && !row.empty() && row.front() != u' ') joined += u' ';
        joined += row;
    }
    EXPECT_EQ(joined, text);
    AN p = a.ci->getCurrentPos();
    EXPECT_EQ(p.row, static_cast<int>(r.size()) - 1);
    EXPECT_EQ(p.col, static_cast<int>(r.back().size()))
        << "the insertion point stays after the last typed character";
    EXPECT_TRUE(a.ci->isPending());
}

TEST(CI, ALongWordMovesOneCharacterAtATimeAndBlanksAtAFullRowAreDroppedButOne) {
    Area a(60);
    std::u16string word(40, u'w');
    a.h.type(word);
    auto r = rows(*a.ci);
    ASSERT_GE(r.size(), 2u);
    for (auto& row : r) EXPECT_LE(a.width(row), a.ci->getLineWidth() + a.width(u"w"));
    std::u16string joined;
    for (auto& row : r) joined += row;
    EXPECT_EQ(joined, word) << "nothing lost, nothing added";

    Area b(60);
    while (a.width(rows(*b.ci)[0] + u"x") <= b.ci->getLineWidth()) b.h.type(u"x");
    std::u16string full = rows(*b.ci)[0];
    b.h.type(u"   ");
    EXPECT_EQ(rows(*b.ci), std::vector<std::u16string>{full + u" "})
        << "one blank past the width is kept to end the word, more are dropped";
    b.h.type(u"yz");
    EXPECT_EQ(rows(*b.ci), (std::vector<std::u16string>{full, u"yz"}))
        << "the word typed after a full row starts the next row, apart from the last word";
}

TEST(CI, EnterSplitsAndReflowsTheRestOfTheParagraph) {
    Area a;
    a.ci->setText(String(u"alpha beta gamma delta"));
    a.ci->setCurrentPos(AN(0, 6));  // before "beta"
    a.rec->clear();
    a.h.key(KeyEvent::VK_ENTER, 0, u'\n');
    EXPECT_EQ(rows(*a.ci), (std::vector<std::u16string>{u"alpha ", u"beta gamma delta"}));
    EXPECT_EQ(a.ci->getCurrentPos().row, 1);
    EXPECT_EQ(a.ci->getCurrentPos().col, 0);
    ASSERT_GE(a.rec->log.size(), 2u);
    EXPECT_EQ(a.rec->log[a.rec->log.size() - 2].code, IR::TEXT_CHANGED);
    EXPECT_EQ(a.rec->log.back().kind, 'T');
    EXPECT_EQ(a.rec->log.back().code, IT::ENTER) << "TEXT_CHANGED, then ENTER";

    // Backspace at the start of the row joins with exactly one blank after the word.
    a.ci->setChars(*[] {
        auto d = make<BD>();
        d->add(String("one two"));
        d->add(String("three"));
        return d;
    }());
    a.ci->setCurrentPos(AN(1, 0));
    a.h.key(KeyEvent::VK_BACK_SPACE, 0, u'\b');
    EXPECT_EQ(rows(*a.ci), std::vector<std::u16string>{u"one two three"});
    EXPECT_EQ(a.ci->getCurrentPos().col, 7) << "right after the word before the join";

    // Backspace at (0, 0) and Delete at the very end change nothing but still count as edits.
    a.ci->setText(String("ab"));
    a.rec->clear();
    a.h.key(KeyEvent::VK_HOME);
    a.h.key(KeyEvent::VK_BACK_SPACE, 0, u'\b');
    a.h.key(KeyEvent::VK_END);
    a.h.key(KeyEvent::VK_DELETE);
    EXPECT_EQ(rows(*a.ci), std::vector<std::u16string>{u"ab"});
    EXPECT_EQ(a.rec->codes(), (std::vector<int>{IR::TEXT_CHANGED, IR::TEXT_CHANGED}));
    EXPECT_TRUE(a.ci->isPending());
}

TEST(CI, ReflowJoinsParagraphsKeepsIndentsAndBreaksAtDashes) {
    Area a(400);
    auto d = make<BD>();
    for (const char* s :
         {"First words.", "more words", "", "  indented start", "and its rest", "-dash item", ""})
        d->add(String(s));
    a.ci->setChars(*d);
    a.ci->reflow();
    EXPECT_EQ(rows(*a.ci),
              (std::vector<std::u16string>{u"First words. more words", u"", u"  indented start and its rest",
                                           u"  -dash item", u""}));

    // Narrow: the continuation rows keep the indent.
    Area b(120);
    auto e = make<BD>();
    e->add(String("    aaa bbb ccc ddd eee fff"));
    b.ci->setChars(*e);
    b.ci->reflow();
    auto r = rows(*b.ci);
    ASSERT_GT(r.size(), 1u);
    for (auto& row : r) {
        EXPECT_EQ(row.substr(0, 4), u"    ") << String(row).toUtf8();
        EXPECT_LE(b.width(row) + 8, 120);
    }

    // The word wrap while typing puts two blanks after a full stop within a row.
    Area c(400);
    c.ci->setText(String(u"end. next"));
    c.ci->setCurrentPos(AN(0, 4));
    c.h.key(KeyEvent::VK_RIGHT);
    c.h.key(KeyEvent::VK_ENTER, 0, u'\n');
    c.h.key(KeyEvent::VK_BACK_SPACE, 0, u'\b');
    EXPECT_EQ(rows(*c.ci), std::vector<std::u16string>{u"end.  next"}) << "a join reformats the paragraph";
}

TEST(CI, PositionsAndSelections) {
    Area a;
    auto d = make<BD>();
    for (const char* s : {"a long first row here", "abc"}) d->add(String(s));
    a.ci->setChars(*d);
    a.ci->setCurrentPos(AN(1, 3));
    EXPECT_EQ(a.ci->getCurrentPos().col, 2) << "a column at the row's length goes before its last character";
    a.ci->setCurrentPos(AN(9, -4));
    EXPECT_EQ(a.ci->getCurrentPos().row, 1);
    EXPECT_EQ(a.ci->getCurrentPos().col, 0);
    a.ci->setInsertAtEnd();
    EXPECT_EQ(a.ci->getCurrentPos().col, 3);
    a.ci->setCurrentPos(AN(0, 18));
    a.h.key(KeyEvent::VK_END, InputEvent::CTRL_MASK);
    EXPECT_EQ(a.ci->getCurrentPos().row, 1);
    EXPECT_EQ(a.ci->getCurrentPos().col, 3) << "Ctrl+End ends at the end of the shorter last row";
    a.h.key(KeyEvent::VK_UP);
    EXPECT_EQ(a.ci->getCurrentPos().col, 21) << "Up goes to the end of the row above";
    a.h.key(KeyEvent::VK_DOWN);
    EXPECT_EQ(a.ci->getCurrentPos().col, 0) << "Down to the start of the row below";

    a.h.keyDown(KeyEvent::VK_A, InputEvent::CTRL_MASK);
    a.h.keyUp(KeyEvent::VK_A, InputEvent::CTRL_MASK);
    EXPECT_EQ(a.ci->getHilitedString().str(), u"a long first row here\nabc");
    a.h.keyDown(KeyEvent::VK_A, InputEvent::CTRL_MASK);
    a.h.keyUp(KeyEvent::VK_A, InputEvent::CTRL_MASK);
    EXPECT_FALSE(a.ci->hasSelection()) << "Ctrl+A again clears";

    // Double click on "first" selects exactly the word; Shift+End to the row's end.
    int x = 4 + a.width(u"a long fi");
    int y = 4 + a.ci->getRowHeight() / 2;
    a.h.click(x, y, 1);
    a.h.click(x, y, 2);
    EXPECT_EQ(a.ci->getHilitedString().str(), u"first");
    a.h.key(KeyEvent::VK_END, InputEvent::SHIFT_MASK);
    EXPECT_EQ(a.ci->getHilitedString().str(), u"first row here");
    a.h.key(KeyEvent::VK_LEFT, InputEvent::SHIFT_MASK);
    EXPECT_EQ(a.ci->getHilitedString().str(), u" first row here");

    // A click below the last row lands at its end; the first drag anchors where it happens.
    a.h.click(30, 110);
    EXPECT_EQ(a.ci->getCurrentPos().row, 1);
    EXPECT_EQ(a.ci->getCurrentPos().col, 3);
    a.h.press(4, y);
    a.h.drag(4 + a.width(u"a "), y);
    a.h.drag(4 + a.width(u"a long"), y);
    a.h.release(4 + a.width(u"a long"), y);
    EXPECT_EQ(a.ci->getHilitedString().str(), u"long");
}

TEST(CI, ClipboardAndTheNewLineRule) {
    Area a;
    a.ci->setText(String("copy me"));
    a.ci->selectAll();
    a.h.keyDown(67, InputEvent::CTRL_MASK);
    EXPECT_EQ(a.h.clipboard().str(), u"") << "the press alone copies nothing";
    a.h.keyUp(67, InputEvent::CTRL_MASK);
    EXPECT_EQ(a.h.clipboard().str(), u"copy me");
    a.h.setClipboard(String("system"));
    a.ci->paste();
    EXPECT_EQ(rows(*a.ci), std::vector<std::u16string>{u"system"}) << "paste replaces the selection";

    a.h.setClipboard(String("one\r\ntwo\rthree\tend"));
    a.ci->setText();
    a.ci->insert();
    EXPECT_EQ(rows(*a.ci), std::vector<std::u16string>{u"one two three end"}) << "no new lines: blanks";
    a.ci->setAllowNewLines(true);
    a.ci->setText();
    a.ci->insert();
    EXPECT_EQ(rows(*a.ci), (std::vector<std::u16string>{u"one", u"two", u"three\tend"}));
    a.ci->setText(String("x\r\ny\nz"));
    EXPECT_EQ(rows(*a.ci), (std::vector<std::u16string>{u"x", u"y", u"z"})) << "CR LF is one line end";
}

TEST(CI, ZeroRowsAndAStaleRowAfterRead) {
    Area a;
    a.ci->setText(BE());
    EXPECT_EQ(a.ci->getDataSize(), 0);
    a.h.key(KeyEvent::VK_ENTER, 0, u'\n');
    a.ci->selectAll();
    a.h.click(50, 50);
    a.h.key(KeyEvent::VK_DOWN);
    a.h.key(KeyEvent::VK_END);
    a.h.key(KeyEvent::VK_LEFT, InputEvent::SHIFT_MASK);
    a.h.idle();
    EXPECT_EQ(a.ci->getDataSize(), 0) << "Enter, selectAll, clicks and keys do nothing without rows";
    a.h.type(u"hi");
    EXPECT_EQ(rows(*a.ci), std::vector<std::u16string>{u"hi"}) << "typing makes row 0";

    std::string path = tempPath("short\r\nx\r\n");
    auto d = make<BD>();
    for (int i = 0; i < 20; ++i) d->add(String("a row of text"));
    a.ci->setChars(*d);
    a.ci->setCurrentPos(AN(19, 10));
    EXPECT_EQ(a.ci->read(String(path)), nullptr);
    EXPECT_EQ(rows(*a.ci), (std::vector<std::u16string>{u"short", u"x"})) << "CR LF ends one line";
    a.h.type(u"!");
    a.h.key(KeyEvent::VK_BACK_SPACE, 0, u'\b');
    a.h.type(u"?");
    EXPECT_EQ(rows(*a.ci), (std::vector<std::u16string>{u"short", u"x?"}))
        << "the stale position is brought back";
    unlink(path.c_str());

    EXPECT_NE(a.ci->read(String("/tmp/no/such/file.txt")), nullptr);
}

TEST(CI, SignalsReceiversAndMisuse) {
    Area a;
    auto other = make<SignalRecorder>();
    a.ci->addGenericReceiver(other.get());
    a.ci->addGenericReceiver(other.get());
    a.ci->addActionReceiver(other.get());
    a.ci->addActionReceiver(other.get());
    a.ci->setText(String("x"));
    EXPECT_EQ(other->codes(), std::vector<int>{IR::TEXT_SET}) << "a generic receiver is held once";
    other->clear();
    a.ci->setGenericReceiverEnabled(false);
    a.h.type(u"a");
    a.h.key(KeyEvent::VK_ENTER, 0, u'\n');
    EXPECT_EQ(other->codes(), (std::vector<int>{IT::ENTER, IT::ENTER})) << "silenced edits; Enter twice";
    a.ci->setGenericReceiverEnabled(true);

    a.ci->setEditable(false);
    int beeps = a.h.beeps();
    a.h.type(u"z");
    EXPECT_EQ(a.h.beeps(), beeps + 1);
    a.ci->selectAll();
    a.ci->cut();
    a.ci->paste();
    EXPECT_EQ(a.ci->getLength(), 2) << "a read-only area refuses cut and paste";
    EXPECT_EQ(errorText([&] { a.ci->add(make<CI>()); }), "CI cannot have children");
}

TEST(CI, ALoneSurrogateIsWrittenAsAReplacementCharacter) {
    Area a;
    std::u16string s = u"a";
    s += char16_t(0xD800);
    s += u"b";
    a.ci->setText(String(s));
    a.h.idle();
    std::string path = tempPath("");
    EXPECT_EQ(a.ci->write(String(path)), nullptr);
    EXPECT_EQ(fileBytes(path).substr(0, 5),
              "a\xEF\xBF\xBD"
              "b");
    unlink(path.c_str());
}

TEST(CI, BlinkAndPainting) {
    Area a;
    a.ci->setText(String("blink"));
    a.h.focus();
    a.h.advance(100);
    EXPECT_FALSE(a.ci->isCursorShown()) << "the first tick after the focus is skipped";
    a.h.advance(500);
    EXPECT_TRUE(a.ci->isCursorShown());
    a.h.advance(500);
    EXPECT_FALSE(a.ci->isCursorShown());
    a.ci->setText(String("b      b"));
    a.ci->selectAll();
    int y = 3 + a.ci->getRowHeight() / 2;
    EXPECT_EQ(a.h.pixel(3 + a.width(u"b   "), y) & 0xFFFFFF, a.ci->getFocusColor().getRGB() & 0xFFFFFF)
        << "the band";
    a.ci->selectNone();
    a.ci->setPending(true);
    EXPECT_EQ(a.h.pixel(150, 60) & 0xFFFFFF, 0xCCFFCC) << "the noted colour while pending";
}

TEST(CI, AnEditInALongParagraphLaysOutAsTheWholeParagraphWould) {
    Area a(220);
    auto d = make<BD>();
    const char* words[] = {"a",    "family", "moved",  "to",  "the", "valley;",
                           "John", "worked", "there.", "His", "sons"};
    for (int r = 0; r < 300; ++r) {
        std::string row;
        for (int k = 0; k < 3 + r % 5; ++k) row += std::string(words[(r * 3 + k) % 11]) + " ";
        d->add(String(row));
    }
    a.ci->setChars(*d);
    a.ci->setCurrentPos(AN(0, 1));
    a.h.key(KeyEvent::VK_ENTER, 0, u'\n');
    a.h.key(KeyEvent::VK_BACK_SPACE, 0, u'\b');
    int mid = a.ci->getDataSize() / 2;
    a.ci->setCurrentPos(AN(mid, 2));
    a.h.type(u"inserted words here ");
    a.h.key(KeyEvent::VK_BACK_SPACE, 0, u'\b');
    a.h.key(KeyEvent::VK_BACK_SPACE, 0, u'\b');

    // The whole paragraph through the formatter once more changes nothing.
    BV bv;
    bv.setSingleParagraph(true);
    bv.setAvailableWidth(a.ci->getLineWidth());
    bv.setFont(a.ci->getFont());
    Ref<BD> now = a.ci->getCharsBD();
    bv.setCharsNoCopy(*now);
    bv.format(0);
    Ref<BD> whole = bv.getChars();
    ASSERT_EQ(whole->size(), now->size());
    for (int i = 0; i < now->size(); ++i)
        ASSERT_EQ(String::fromChars(whole->get(i), 0, whole->getLength(i)).str(),
                  String::fromChars(now->get(i), 0, now->getLength(i)).str())
            << "row " << i;
}

TEST(CI, HugePastesArriveWholeOrSayWhatWasCut) {
    Area a;
    a.ci->setAllowNewLines(true);
    std::u16string many;
    for (int i = 0; i < 100000; ++i) many += u"line\n";
    a.h.setClipboard(String(many));
    a.ci->insert();
    EXPECT_EQ(a.ci->getDataSize(), 100001) << "each line a row, the rest of the row after them";
    EXPECT_EQ(a.ci->getCurrentPos().row, 100000);

    a.ci->setText();
    a.h.setClipboard(String(std::u16string(40000, u'z')));
    int beeps = a.h.beeps();
    a.ci->insert();
    EXPECT_EQ(a.ci->getLength(), 32767) << "a row holds at most 32767 characters";
    EXPECT_EQ(a.h.beeps(), beeps + 1) << "the cut is told";
}
