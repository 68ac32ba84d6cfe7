// tests/toolkit/util/BO_tokenizer_test.cpp - token boundaries, look-ahead and step-back of the tokenizer.
#include "toolkit/util/BO_tokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buffer_test_support.h"
#include "toolkit/util/BJ_char_buffer.h"
#include "toolkit/util/BZ_fixed_buffer.h"

using namespace vexomir;
using namespace vexomir::testsupport;

namespace {

using Tokens = std::vector<std::string>;

Tokens all(BO& t) {
    Tokens out;
    for (int guard = 0; t.hasNext() && guard < 100; guard++) out.push_back(t.next().toUtf8());
    return out;
}

Tokens split(const char* text, char16_t delim = u'/', bool trim = false) {
    BO t;
    t.setDelimiter(delim);
    t.setTrim(trim);
    t.setString(chars(text));
    return all(t);
}

}  // namespace

TEST(BO, TokenBoundaries) {
    struct Case { const char* text; char16_t delim; bool trim; Tokens expect; } cases[] = {
        {"a/b/c", u'/', false, {"a", "b", "c"}},
        {"/a", u'/', false, {"a"}},
        {"//a", u'/', false, {"", "a"}},
        {"a//b", u'/', false, {"a", "", "b"}},
        {"a/", u'/', false, {"a"}},
        {"a//", u'/', false, {"a", ""}},
        {"", u'/', false, {}},
        {"/", u'/', false, {}},
        {"//", u'/', false, {""}},
        {" a b /c ", u'/', true, {"a b", "c"}},
        {" / ", u'/', true, {"", ""}},
        {" / ", u'/', false, {" ", " "}},
        {"a  b\tc ", u' ', false, {"a", "b", "c"}},
        {" a", u' ', false, {"a"}},
        {"  a", u' ', false, {"", "a"}},
        {"\ta", u' ', false, {"", "a"}},
        {"a \t\n", u' ', false, {"a"}},
        {"a,b,,c", u',', false, {"a", "b", "", "c"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(split(c.text, c.delim, c.trim), c.expect) << '\'' << c.text << '\'';
        // A view source splits alike, and its tokens are views of the caller's chars.
        BO t;
        t.setDelimiter(c.delim);
        t.setTrim(c.trim);
        CharArray a = chars(c.text);
        std::u16string_view v(a.data(), static_cast<size_t>(a.length()));
        t.setString(v);
        Tokens got;
        for (int guard = 0; t.hasNext() && guard < 100; guard++) {
            std::u16string_view tok = t.nextView();
            if (!tok.empty()) {
                EXPECT_TRUE(tok.data() >= v.data() && tok.data() + tok.size() <= v.data() + v.size());
            }
            got.push_back(String(tok).toUtf8());
        }
        EXPECT_EQ(got, c.expect) << "view '" << c.text << '\'';
        EXPECT_TRUE(t.nextView().empty());
        if (c.delim != u' ' && !c.trim) {
            Tokens each;
            BO::eachToken(v, c.delim, [&each](std::u16string_view tok) { each.push_back(String(tok).toUtf8()); });
            EXPECT_EQ(each, c.expect) << "eachToken '" << c.text << '\'';
        }
    }
}

TEST(BO, ViewSourcesResetAndRefuseEdits) {
    BO t;
    std::u16string text = u"/a//b/";
    t.setString(std::u16string_view(text).substr(1));
    EXPECT_EQ(all(t), (Tokens{"a", "", "b"}));
    t.reset();
    EXPECT_EQ(String(t.nextView()).toUtf8(), "a");
    EXPECT_EQ(t.nextChars().length(), 0);
    BJ b(8);
    t.nextChars(b);
    EXPECT_EQ(b.getString().toUtf8(), "b");
    t.reset();
    t.backspace();
    EXPECT_THROW(t.edit(u'a'), StateError);
    EXPECT_EQ(text, u"/a//b/");
    t.setString(std::u16string_view());
    EXPECT_FALSE(t.hasNext());
    t.setString(chars("x y"));  // an array source after a view edits again
    t.edit(u'y');
    EXPECT_EQ(t.next().toUtf8(), "x  ");
}

TEST(BO, PositionRestsBeforeTheNextToken) {
    BO t;
    t.setDelimiter(u' ');
    t.setString(String("0 HEAD  value"));
    EXPECT_EQ(t.getPosition(), 0);
    t.ignore();
    t.ignore();
    EXPECT_EQ(t.getPosition(), 8);
    EXPECT_EQ(t.next().toUtf8(), "value");
    EXPECT_FALSE(t.hasNext());
}

TEST(BO, SourcesReadInPlaceOrCopied) {
    BO t;
    t.setDelimiter(u' ');
    t.setString3(counted("a b", 4));
    EXPECT_EQ(all(t), (Tokens{"a", "b"}));

    t.setDelimiter(u'/');
    CharArray a = chars("abcdef");
    t.setString(a, 3);
    EXPECT_EQ(all(t), (Tokens{"def"}));
    t.setString(a, 6);
    EXPECT_FALSE(t.hasNext());
    expectIndexError([&] { t.setString(a, -1); }, -1);
    expectIndexError([&] { t.setString(a, 7); }, 7);
    CharArray lying = counted("ab");
    lying[0] = 9;
    EXPECT_THROW(t.setString3(lying), IndexError);

    for (auto set : {+[](BO& b) { b.setString(CharArray()); }, +[](BO& b) { b.setString(String()); },
                     +[](BO& b) { b.setString3(CharArray()); }}) {
        set(t);
        EXPECT_FALSE(t.hasNext());
        EXPECT_EQ(t.nextChars().length(), 0);
        EXPECT_EQ(t.next().toUtf8(), "");
    }

    // A buffer source ends at its used length, not its capacity; stale chars after it are ignored.
    BJ line(64);
    line.append("x/y/stale").setLength(3);
    t.setString(line);
    EXPECT_EQ(all(t), (Tokens{"x", "y"}));
    t.reset();  // the whole storage array again
    EXPECT_EQ(t.next().toUtf8(), "x");
    BZ fixed(8);
    fixed.a("p/q");
    t.setString(fixed);
    EXPECT_EQ(all(t), (Tokens{"p", "q"}));

    String s("m/n");
    t.setString(s, 2);
    EXPECT_EQ(all(t), (Tokens{"n"}));

    t.dispose();
    EXPECT_FALSE(t.hasNext());
    t.backspace();
    EXPECT_FALSE(t.hasNext());
}

TEST(BO, OutputForms) {
    BO t;
    t.setString(String("Ab/cD/ß/xyz/last"));
    EXPECT_EQ(utf8(t.nextCharsUpper()), "AB");
    EXPECT_EQ(t.nextLower().toUtf8(), "cd");
    EXPECT_EQ(t.nextUpper(), String(u"ß"));  // mapped per char, so the token keeps its length
    BJ grow(1);
    t.nextChars(grow);
    EXPECT_EQ(grow.getString().toUtf8(), "xyz");
    BZ small(2);
    EXPECT_THROW(t.nextChars(small), IndexError);
    EXPECT_EQ(small.length(), 0);
    EXPECT_FALSE(t.hasNext());  // the position had moved past the token
    t.nextChars(grow);
    t.nextChars(small);
    EXPECT_EQ(grow.length(), 3);

    t.setString(String("ab/abc/a"));
    CharArray buf(3);
    t.nextChars3(buf);
    EXPECT_EQ(countedText(buf), "ab");
    try {
        t.nextChars3(buf);
        ADD_FAILURE() << "token of 3 fitted into 3 elements";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.getMessage(), "BO nextChars buffer size exceeded");
    }
    t.nextChars3(buf);  // the failed read had moved on
    EXPECT_EQ(countedText(buf), "a");
    buf[0] = 7;
    t.nextChars3(buf);  // finished: element 0 is still written
    EXPECT_EQ(buf[0], 0);
    EXPECT_THROW(t.nextChars3(CharArray(0)), IndexError);
    EXPECT_THROW(t.nextChars3(CharArray()), NullError);
}

TEST(BO, DroppingFullStops) {
    struct Case { const char* text; bool trim; Tokens expect; } cases[] = {
        {"St./x.", false, {"St", "x"}},
        {"./.", false, {".", "."}},
        {"St..", false, {"St."}},
        {"A. . /...", true, {"A", "."}},
        {" St. /  ", true, {"St", ""}},
    };
    for (const auto& c : cases) {
        BO t;
        t.setTrim(c.trim);
        t.setString(chars(c.text));
        Tokens out;
        while (t.hasNext()) out.push_back(utf8(t.nextCharsNoFullStop()));
        EXPECT_EQ(out, c.expect) << '\'' << c.text << '\'';
    }
}

TEST(BO, PeekAndPop) {
    BO t;
    CharArray buf(10);
    t.setString(String("a/b/c"));
    t.peek(buf);
    EXPECT_EQ(countedText(buf), "c");
    EXPECT_EQ(t.getPosition(), 0);
    t.convertPeekToPop();
    EXPECT_EQ(all(t), (Tokens{"a", "b"}));

    t.setString(String("a/b/"));
    EXPECT_EQ(t.pop(buf), 1);
    EXPECT_EQ(countedText(buf), "b");
    EXPECT_EQ(all(t), (Tokens{"a"}));

    t.setString(String("a"));
    EXPECT_EQ(t.pop(buf), 1);
    EXPECT_TRUE(t.hasNext());
    EXPECT_EQ(all(t), (Tokens{""}));

    t.setDelimiter(u' ');
    t.setString(String("one two  three \t"));
    EXPECT_EQ(t.pop(buf), 5);
    EXPECT_EQ(countedText(buf), "three");
    EXPECT_EQ(t.pop(buf), 3);
    EXPECT_EQ(countedText(buf), "two");
    EXPECT_EQ(all(t), (Tokens{"one"}));

    t.setDelimiter(u'/');
    t.setTrim(true);
    t.setString(String("a/ b c /"));
    t.peek(buf);
    EXPECT_EQ(countedText(buf), "b c");
    t.setTrim(false);

    CharArray three(3);
    t.setString(String("x/ab"));
    EXPECT_THROW(t.peek(three), RuntimeError);  // a peek needs one element more than nextChars3
    t.convertPeekToPop();  // the cut point was already recorded
    EXPECT_EQ(all(t), (Tokens{"x"}));

    // A counted source: the scan back never takes the count element into the token.
    t.setDelimiter(u' ');
    CharArray c(41);
    c[0] = 40;  // '(' as a char
    for (int i = 1; i <= 40; i++) c[i] = u'z';
    CharArray wide(50);
    t.setString3(c);
    t.peek(wide);
    EXPECT_EQ(wide[0], 40);
}

TEST(BO, Backspace) {
    BO t;
    t.setString(String("a/b/c"));
    t.backspace();  // before the first read: nothing
    EXPECT_EQ(t.next().toUtf8(), "a");
    EXPECT_EQ(t.next().toUtf8(), "b");
    t.backspace();
    EXPECT_EQ(all(t), (Tokens{"b", "c"}));
    t.backspace();
    EXPECT_TRUE(t.hasNext());
    EXPECT_EQ(t.next().toUtf8(), "c");

    t.setDelimiter(u' ');
    t.setString(String("one  two three"));
    t.ignore();
    t.ignore();
    t.backspace();
    EXPECT_EQ(t.next().toUtf8(), "two");
    t.backspace();
    t.backspace();
    EXPECT_EQ(all(t), (Tokens{"one", "two", "three"}));

    // A counted source with a count that reads as a letter: stepping back stops at the text.
    CharArray big(5 + 97);
    big[0] = 97;  // 'a'
    for (int i = 1; i <= 97; i++) big[i] = i == 2 ? u' ' : u'z';
    t.setString3(big);
    t.ignore();
    t.backspace();
    EXPECT_EQ(t.next().toUtf8(), "z");
}

TEST(BO, EditBlanksCharsInTheCallersText) {
    BO t;
    t.setDelimiter(u' ');
    CharArray a = chars("1,2;3");
    t.setString(a);
    t.edit(u',', u';');
    EXPECT_EQ(all(t), (Tokens{"1", "2", "3"}));
    EXPECT_EQ(utf8(a), "1 2 3");

    t.setDelimiter(u'/');
    CharArray b = chars("a,b/c,d");
    t.setString(b);
    t.ignore();
    t.edit(u',', u'x', u'y', u'z', u'q');  // only the unread part changes
    EXPECT_EQ(utf8(b), "a,b/c d");
}

TEST(BO, SkipAndDelimiterChangesBetweenReads) {
    BO t;
    t.setString(String("a/b/c/d e"));
    t.skip(2);
    t.skip(0);
    t.skip(-4);
    EXPECT_EQ(t.next().toUtf8(), "c");
    t.setDelimiter(u' ');
    EXPECT_EQ(all(t), (Tokens{"d", "e"}));
}
