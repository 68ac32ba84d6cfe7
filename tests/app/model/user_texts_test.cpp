// tests/app/model/user_texts_test.cpp - a record's user texts read and change as the line list they replace.
#include "app/model/user_texts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/model/PA_record.h"
#include "platform/lang/lang_errors.h"
#include "tests/app/model/model_test_util.h"
#include "toolkit/util/BP_line_list.h"

namespace stirpola {

using vexomir::BP;
using vexomir::CharArray;
using vexomir::String;

namespace {
// What a call did: the kind of error it threw, or "ok".
template <class F>
std::string outcome(F&& f) {
    try {
        f();
        return "ok";
    } catch (const vexomir::IndexError&) {
        return "IndexError";
    } catch (const vexomir::NullError&) {
        return "NullError";
    } catch (const vexomir::NegativeSizeError&) {
        return "NegativeSizeError";
    }
}

void expectSame(const BP& want, const UserTexts& got, const std::string& where) {
    ASSERT_EQ(got.size(), want.size()) << where;
    ASSERT_EQ(got.capacity(), want.capacity()) << where;
    for (int i = 0; i < want.size(); i++) {
        ASSERT_EQ(got.get(i).isNull(), want.get(i).isNull()) << where << " entry " << i;
        ASSERT_EQ(testing::utf8(got.get(i)), testing::utf8(want.get(i))) << where << " entry " << i;
    }
    ASSERT_EQ(got.getString().toUtf8(), want.getString().toUtf8()) << where;
}

// A small deterministic generator, so a failing step can be replayed.
struct Steps {
    uint32_t s;
    int next(int n) {
        s = s * 1103515245u + 12345u;
        return static_cast<int>((s >> 8) % static_cast<uint32_t>(n));
    }
};
}  // namespace

TEST(UserTexts, EveryCallGivesWhatTheLineListGives) {
    // The same calls on a line list and on the user texts, with empty, null, short and long
    // texts, indexes in and out of range, growth past the first block and a fill to the capacity,
    // compared after each.
    const CharArray texts[] = {CharArray(), CharArray(0), PA::zerochar(), testing::chars("stamp"),
                               testing::chars(std::string(300, 'x').c_str())};
    struct Start { int initial, increment; } starts[] = {{7, 10}, {0, 0}, {1, 2}, {4, 10}, {12, 1}};
    for (uint32_t seed = 1; seed <= 40; seed++) {
        Steps r{seed};
        Start st = starts[seed % 5];
        BP want(st.initial, st.increment);
        UserTexts got;
        got.make(st.initial, st.increment);
        if (seed % 3 == 0) {  // a record's set-up: a list just made, filled to its capacity
            want.setMinimumElements(want.capacity(), PA::zerochar());
            got.fillToCapacity();
            expectSame(want, got, "filled at the start, seed " + std::to_string(seed));
        }
        for (int step = 0; step < 300; step++) {
            int i = r.next(want.size() + 3) - 1;
            const CharArray& c = texts[r.next(5)];
            String s = r.next(4) == 0 ? String() : String::fromChars(c.isNull() ? PA::zerochar() : c);
            int n = r.next(40) - 2;
            std::string a, b;
            switch (r.next(12)) {
                case 0: a = outcome([&] { want.set(i, c); }), b = outcome([&] { got.set(i, c); }); break;
                case 1: a = outcome([&] { want.set(i, s); }), b = outcome([&] { got.set(i, s); }); break;
                case 2: case 3: a = outcome([&] { want.setNoCopy(i, c); }), b = outcome([&] { got.setNoCopy(i, c); }); break;
                case 4: a = outcome([&] { want.add(c); }), b = outcome([&] { got.add(c); }); break;
                case 5: a = outcome([&] { want.add(s); }), b = outcome([&] { got.add(s); }); break;
                case 6: want.addNoCopy(c), got.addNoCopy(c); break;
                case 7: want.setMinimumElements(n), got.setMinimumElements(n); break;
                case 8: want.setMinimumElements(n, c), got.setMinimumElements(n, c); break;
                case 9: want.setMinimumSpace(n), got.setMinimumSpace(n); break;
                case 10:
                    if (r.next(8) == 0) want.removeAll(), got.removeAll();
                    a = outcome([&] { want.getLength(i); }), b = outcome([&] { got.getLength(i); });
                    break;
                case 11: want.setMinimumElements(want.capacity(), PA::zerochar()), got.fillToCapacity(); break;
            }
            ASSERT_EQ(b, a) << "seed " << seed << " step " << step;
            expectSame(want, got, "seed " + std::to_string(seed) + " step " + std::to_string(step));
        }
    }
}

TEST(UserTexts, OnlyATextPastTheStampTakesABlock) {
    PA r(PC::PERSON);
    ASSERT_TRUE(r.user);
    EXPECT_TRUE(r.user.compact());
    r.user->setNoCopy(rec::STAMP, testing::chars("20260101120000"));
    r.user->set(rec::person::user::CAUSE_OF_DEATH, CharArray(0));  // an empty text stays compact
    EXPECT_TRUE(r.user.compact());
    EXPECT_TRUE(r.user->get(rec::person::user::CAUSE_OF_DEATH).same(PA::zerochar()));
    r.user->set(rec::person::user::CAUSE_OF_DEATH, testing::chars("fever"));
    EXPECT_FALSE(r.user.compact());
    EXPECT_EQ(testing::utf8(r.user->get(rec::STAMP)), "20260101120000");
    EXPECT_EQ(testing::utf8(r.user->get(rec::person::user::CAUSE_OF_DEATH)), "fever");
    r.user->setNoCopy(1, CharArray());  // a null entry is held as null
    EXPECT_TRUE(r.user->get(1).isNull());
    EXPECT_EQ(r.user->size(), 7);

    PA bare(u'A');  // a type without user texts
    EXPECT_FALSE(bare.user);
    EXPECT_EQ(bare.user->size(), 0);
    EXPECT_THROW(bare.user->set(0, testing::chars("x")), vexomir::IndexError);
    bare.user->setMinimumElements(1);  // adding makes the list, as a new one
    EXPECT_TRUE(bare.user);
    EXPECT_EQ(bare.user->capacity(), 10);
    bare.user = nullptr;
    EXPECT_FALSE(bare.user);
}

TEST(UserTexts, FiguresPastSixteenBitsAreKeptWithTheEntries) {
    // A record read from a hostile file may carry tens of thousands of user lines.
    UserTexts t;
    t.make(4, 10);
    t.setMinimumElements(70000);
    EXPECT_EQ(t.size(), 70000);
    EXPECT_EQ(t.capacity(), 70000);
    EXPECT_TRUE(t.get(69999).same(PA::zerochar()));
    EXPECT_EQ(t.getLength(1), 0);
    t.addNoCopy(testing::chars("last"));
    EXPECT_EQ(t.size(), 70001);
    EXPECT_EQ(t.capacity(), 70010);
    EXPECT_EQ(testing::utf8(t.get(70000)), "last");
    UserTexts big;
    big.make(100000, 100000);
    EXPECT_EQ(big.capacity(), 100000);
    big.setMinimumSpace(99999);
    EXPECT_EQ(big.capacity(), 200000);
    // A block made while its figures were small keeps its texts when they outgrow 16 bits.
    UserTexts grown;
    grown.make(4, 10);
    grown.addNoCopy(testing::chars("stamp"));
    grown.addNoCopy(testing::chars("one"));
    grown.addNoCopy(testing::chars("two"));
    EXPECT_FALSE(grown.compact());
    grown.setMinimumElements(70000, testing::chars("filler"));
    EXPECT_EQ(grown.size(), 70000);
    EXPECT_EQ(testing::utf8(grown.get(1)), "one");
    EXPECT_EQ(testing::utf8(grown.get(2)), "two");
    EXPECT_EQ(testing::utf8(grown.get(69999)), "filler");
    grown.setNoCopy(2, testing::chars("again"));
    EXPECT_EQ(testing::utf8(grown.get(2)), "again");
    grown.removeAll();
    EXPECT_EQ(grown.size(), 0);
    EXPECT_EQ(grown.capacity(), 70000);
}

}  // namespace stirpola
