// tests/toolkit/text/EN_EI_ES_fields_test.cpp - date, time and co-ordinate fields: texts, focus moves,
// clicks, receivers.
#include <gtest/gtest.h>

#include "tests/harness/widget_harness.h"
#include "toolkit/core/colour_styles.h"
#include "toolkit/text/EI_time_field.h"
#include "toolkit/text/EN_date_field.h"
#include "toolkit/text/ES_position_field.h"

using namespace harness;

namespace {

// The bar between the parts keeps an empty part visible: year 1901, no month and day 12 give
// "1901||12".
std::u16string parts(PartsField& f, int n) {
    std::u16string s;
    for (int i = 0; i < n; ++i) s += (i ? u"|" : u"") + f.part(i)->getText().str();
    return s;
}

// Which part holds the focus (-1: none) and its insert position.
std::pair<int, int> focusAt(PartsField& f, int n) {
    for (int i = 0; i < n; ++i)
        if (f.part(i)->hasFocus()) return {i, f.part(i)->getInsertPos()};
    return {-1, -1};
}

}  // namespace

TEST(CompositeFields, TextsSplitAndJoin) {
    // A text is split at its separators and each part then keeps what it can hold: "19011" is cut
    // to "1901", "ab" in a month leaves it empty, and a fourth piece in "1-2-3-4" is dropped.
    // Joining always writes every separator, so an empty date reads "--". A latitude takes two
    // digits of degrees and a longitude three, so 123 becomes 12 in the one and stays 123 in the
    // other.
    struct Case {
        const char* kind;
        const char16_t* in;
        // For a position the row order differs from the text: the hemisphere comes first in
        // "N-51-30-15" but is the last part of the row, so part(3) holds the N.
        const char16_t* parts;  // row order
        const char16_t* out;
    } cases[] = {
        {"EN", u"1901-05-12", u"1901|05|12", u"1901-05-12"},
        {"EN", u"-05-12", u"|05|12", u"-05-12"},
        {"EN", u"19011-5", u"1901|5|", u"1901-5-"},
        {"EN", u"1901-ab-12", u"1901||12", u"1901--12"},
        {"EN",
         u"18?"
         u"?-?-1",
         u"18?"
         u"?|?|1",
         u"18?"
         u"?-?-1"},
        {"EN", u"", u"||", u"--"},
        {"EN", u"1-2-3-4", u"1|2|3", u"1-2-3"},
        {"EI", u"12:30", u"12|30|", u"12:30:"},
        {"EI", u":45:pm", u"|45|pm", u":45:pm"},
        {"EI", u"1a:30", u"|30|", u":30:"},
        {"EI", u"123:456:a long free part", u"12|45|a long free part", u"12:45:a long free part"},
        {"EI", u"", u"||", u"::"},
        {"ESN", u"N-51-30-15", u"51|30|15|N", u"N-51-30-15"},
        {"ESN", u"-51-30", u"51|30||", u"-51-30-"},
        {"ESN", u"N-123-1-2", u"12|1|2|N", u"N-12-1-2"},
        {"ESE", u"E-123-1-2", u"123|1|2|E", u"E-123-1-2"},
        {"ESN", u"X-1-2-3", u"1|2|3|X", u"X-1-2-3"},
        {"ESN", u"North-1", u"1|||N", u"N-1--"},
        {"ESN", u"", u"|||", u"---"},
    };
    for (const Case& c : cases) {
        WidgetHarness h;
        Ref<PartsField> f;
        std::string k = c.kind;
        if (k == "EN") f = make<EN>();
        if (k == "EI") f = make<EI>();
        if (k == "ESN") f = make<ES>(ES::LATITUDE);
        if (k == "ESE") f = make<ES>(ES::LONGITUDE);
        h.place(f, 10, 10, 260, 24);
        f->setText(String(c.in));
        // A position has the hemisphere as its fourth part; a date and a time have three parts.
        int n = k == "EN" || k == "EI" ? 3 : 4;
        EXPECT_EQ(parts(*f, n), c.parts) << k << " " << String(c.in).toUtf8();
        EXPECT_EQ(f->getText().str(), c.out) << k << " " << String(c.in).toUtf8();
        EXPECT_EQ(String::fromChars(f->getChars()).str(), c.out);
    }
    auto en = make<EN>();
    en->setText(String());
    EXPECT_EQ(en->getText().str(), u"--") << "an absent text empties";
    // The text is "--" here while the length is 0, so the length and not the text tells whether
    // the field is empty.
    EXPECT_EQ(en->getLength(), 0);
    en->setText(String("1901-5-12"));
    // 1901, 5 and 12 count 4 + 1 + 2 = 7.
    EXPECT_EQ(en->getLength(), 7) << "separators are not counted";
}

TEST(CompositeFields, TypingMovesOnWhenAPartIsFull) {
    {
        WidgetHarness h;
        auto en = h.place(make<EN>(), 10, 10, 260, 24);
        h.focus();
        EXPECT_EQ(focusAt(*en, 3), std::make_pair(0, 0)) << "the field passes its focus to the first part";
        h.type(u"190");
        // Three digits leave room in the year, so the focus stays; the fourth digit fills it and
        // moves on.
        EXPECT_EQ(focusAt(*en, 3).first, 0);
        h.type(u"1");
        EXPECT_EQ(focusAt(*en, 3), std::make_pair(1, 0));
        h.type(u"05");
        EXPECT_EQ(focusAt(*en, 3), std::make_pair(2, 0));
        h.type(u"12");
        EXPECT_EQ(en->getText().str(), u"1901-05-12");
        EXPECT_EQ(focusAt(*en, 3), std::make_pair(2, 2)) << "the last part stays";
        // Home goes to the start of the day and not of the whole date, so the Left that follows is
        // the key that crosses into the month.
        h.key(KeyEvent::VK_HOME);
        h.key(KeyEvent::VK_LEFT);
        EXPECT_EQ(focusAt(*en, 3), std::make_pair(1, 2)) << "Left at the start: the end of the part before";
        h.key(KeyEvent::VK_RIGHT);
        EXPECT_EQ(focusAt(*en, 3), std::make_pair(2, 0)) << "Right at the end: the start of the next";
    }
    {
        WidgetHarness h;
        auto ei = h.place(make<EI>(), 10, 10, 260, 24);
        h.focus();
        h.type(u"12");
        EXPECT_EQ(focusAt(*ei, 3), std::make_pair(1, 0));
        // Unlike the month of a date, the second part of a time keeps the focus when full, and
        // Right is needed to reach the free text.
        h.type(u"30");
        EXPECT_EQ(focusAt(*ei, 3), std::make_pair(1, 2)) << "a full second part does not move on";
        h.key(KeyEvent::VK_RIGHT);
        EXPECT_EQ(focusAt(*ei, 3), std::make_pair(2, 0));
        h.type(u"pm");
        EXPECT_EQ(ei->getText().str(), u"12:30:pm");
    }
    for (int kind : {ES::LATITUDE, ES::LONGITUDE}) {
        WidgetHarness h;
        auto es = h.place(make<ES>(kind), 10, 10, 260, 24);
        h.focus();
        // The same two digits fill a latitude's degrees but leave room for one more in a
        // longitude, which gets its third digit below.
        h.type(kind == ES::LATITUDE ? u"51" : u"12");
        EXPECT_EQ(focusAt(*es, 4).first, kind == ES::LATITUDE ? 1 : 0) << "a longitude takes three degrees";
        if (kind == ES::LONGITUDE) h.type(u"3");
        // Typed in one run: 30 fills the minutes, the focus moves by itself, and 15 fills the
        // seconds.
        h.type(u"3015");
        EXPECT_EQ(focusAt(*es, 4), std::make_pair(3, 0)) << "full seconds move to the hemisphere";
        // Earlier typing may have beeped, so only the difference is checked.
        int before = h.beeps();
        h.type(u"x");
        EXPECT_EQ(h.beeps(), before + 1) << "a letter outside the hemisphere set beeps";
        // Small letters are taken as well and stay as typed; they are not turned into capitals.
        h.type(kind == ES::LATITUDE ? u"n" : u"w");
        EXPECT_EQ(es->getText().str(), kind == ES::LATITUDE ? u"n-51-30-15" : u"w-123-30-15");
        // The insert position is after the letter, so Home is needed first; a Left from there
        // would only step to the front of the letter.
        h.key(KeyEvent::VK_HOME);
        h.key(KeyEvent::VK_LEFT);
        EXPECT_EQ(focusAt(*es, 4), std::make_pair(2, 2))
            << "Left from the hemisphere: the end of the seconds";
    }
}

TEST(CompositeFields, PressesBesideThePartsGoToAPartsEnd) {
    WidgetHarness h;
    auto en = h.place(make<EN>(), 10, 10, 260, 24);
    en->setText(String("1901-05-12"));
    h.idle();
    // The point is in the coordinates of the composite field, as getX() and getY() count from the
    // parent.
    auto centre = [](AA* c) { return Point{c->getX() + c->getWidth() / 2, c->getY() + c->getHeight() / 2}; };
    Point p = centre(en->separator(1));
    h.click(p.x, p.y);
    EXPECT_EQ(focusAt(*en, 3), std::make_pair(1, 2)) << "the second separator: the end of the second part";
    p = centre(en->separator(0));
    h.click(p.x, p.y);
    EXPECT_EQ(focusAt(*en, 3), std::make_pair(0, 4));
    p = centre(en->filler());
    h.click(p.x, p.y);
    EXPECT_EQ(focusAt(*en, 3), std::make_pair(2, 2)) << "the filler: the end of the last part";

    // The parts hold one digit each here, so a position of 1 shows that a press goes to the end of
    // the text present and not to the part's full size.
    auto ei = h.place(make<EI>(), 10, 40, 260, 24);
    ei->setText(String("1:2:3"));
    h.idle();
    p = centre(ei->separator(1));
    h.click(p.x, p.y);
    EXPECT_EQ(focusAt(*ei, 3), std::make_pair(1, 1)) << "the empty separator: the end of the second part";
}

// The two kinds of field report differently: a date field passes its parts' signals on with itself
// as the source, while in a time or position field the part that changed is the source.
TEST(CompositeFields, ReceiversOfTheDateFieldAndOfTheParts) {
    WidgetHarness h;
    auto en = h.place(make<EN>(), 10, 10, 260, 24);
    auto rec = make<SignalRecorder>();
    en->addGenericReceiver(rec.get());
    en->setText(String("1901-05-12"));
    // One setText() fills three parts, and each part's change is told separately.
    EXPECT_EQ(rec->codes(), (std::vector<int>{IR::TEXT_CHANGED, IR::TEXT_CHANGED, IR::TEXT_CHANGED}));
    EXPECT_EQ(rec->log[0].source, en.get());
    rec->clear();
    // The emptying happens while receivers are still enabled and gives the three signals counted
    // below; the four digits typed afterwards must add none.
    en->setText();
    en->setGenericReceiverEnabled(false);
    h.focus();
    h.type(u"1901");
    EXPECT_TRUE(rec->codes().size() == 3u) << "only the emptying was heard";
    EXPECT_EQ(focusAt(*en, 3).first, 1) << "silenced receivers do not stop the focus moves";

    auto ei = h.place(make<EI>(), 10, 40, 260, 24);
    auto rec2 = make<SignalRecorder>();
    ei->addGenericReceiver(rec2.get());
    h.focus();
    h.type(u"1");
    ASSERT_EQ(rec2->codes(), (std::vector<int>{IR::TEXT_CHANGED}));
    EXPECT_EQ(rec2->log[0].source, ei->part(0)) << "the part is the source";
    // In a time field the moves depend on the parts' own signals, so silencing them stops the
    // moves as well: "12" fills the first part, yet the focus stays there. The date field above
    // keeps moving.
    ei->setGenericReceiverEnabled(false);
    h.type(u"2");
    EXPECT_EQ(rec2->codes().size(), 1u);
    EXPECT_EQ(focusAt(*ei, 3).first, 0) << "silencing the parts stops the moves too";

    auto es = h.place(make<ES>(), 10, 70, 260, 24);
    auto rec3 = make<SignalRecorder>();
    es->addActionReceiver(rec3.get());
    h.focus();
    h.type(u"5");
    h.key(KeyEvent::VK_ENTER, 0, u'\n');
    ASSERT_EQ(rec3->codes(), (std::vector<int>{IT::ENTER}));
    EXPECT_EQ(rec3->log[0].source, es->part(0));
}

TEST(CompositeFields, EditableAndPendingReachEveryPart) {
    WidgetHarness h;
    auto es = h.place(make<ES>(), 10, 10, 260, 24);
    // The flag reaches the children too: the separators change between style 7 when locked and 8
    // when editable, and the filler takes the background of the parts.
    es->setEditable(false);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(es->part(i)->isEditable());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(es->separator(i)->getColourStyle(), 7);
    EXPECT_EQ(es->filler()->getBackground(), es->part(0)->getBackground());
    es->setEditable(true);
    EXPECT_EQ(es->separator(0)->getColourStyle(), 8);
    EXPECT_FALSE(es->isPending());
    // One marked part is enough to make the field pending, and clearing the field clears that part
    // as well.
    es->part(2)->setPending(true);
    EXPECT_TRUE(es->isPending());
    es->setPending(false);
    EXPECT_FALSE(es->isPending());
    EXPECT_EQ(es->getBorderType(), AA::STANDARD);
    EXPECT_EQ(es->part(0)->getBorderType(), AA::NONE);
    // The border is either around the whole field or around each part, not both: with INDIVIDUAL
    // the field has none and the parts have the STANDARD one.
    auto single = make<EN>(EN::INDIVIDUAL);
    EXPECT_EQ(single->getBorderType(), AA::NONE);
    EXPECT_EQ(single->part(0)->getBorderType(), AA::STANDARD);
}

// Typing into a part shows the pending colour over the whole field, its separators and filler
// too, as an entry field shows it; a cleared mark takes it away, and a field whose pending marks
// are not allowed never shows it.
TEST(CompositeFields, ThePendingColourCoversTheWholeField) {
    WidgetHarness h;
    auto en = h.place(make<EN>(), 10, 10, 260, 24);
    const int noted = notedColour(*en->getIH()).getRGB() & 0xFFFFFF;
    const int white = en->part(0)->getBackground().getRGB() & 0xFFFFFF;
    // Looks at one point near the corner of both separators, the filler and the first part. The
    // first part is not the one edited below, so it shows whether the colour spreads.
    auto everywhere = [&](int colour) {
        for (AA* c : {static_cast<AA*>(en->separator(0)), static_cast<AA*>(en->separator(1)), en->filler()})
            if (h.pixel(3, 3, c) != colour) return false;
        return h.pixel(3, 3, en->part(0)) == colour;
    };
    ASSERT_TRUE(everywhere(white));
    en->setText(String("1901-05-12"));
    h.click(5, 12, 1, InputEvent::BUTTON1_MASK, en->part(2));
    // The day already holds two digits, so it is selected for the 3 to replace them.
    en->part(2)->selectAll();
    h.type(u"3");
    EXPECT_TRUE(en->isPending());
    EXPECT_TRUE(en->part(0)->isPending()) << "the day edited marks the year with it";
    EXPECT_TRUE(everywhere(noted)) << "the separators and the filler follow the parts";
    en->setPending(false);
    en->repaintDirect();
    EXPECT_TRUE(everywhere(white)) << "the mark cleared";
    en->setPendingAllowed(false);
    h.click(5, 12, 1, InputEvent::BUTTON1_MASK, en->part(1));
    h.type(u"05");
    EXPECT_TRUE(everywhere(white)) << "no pending colour where it is not allowed";
}

// A form fills its fields with their receivers silenced (the time field's parts then do not tell
// the field of their texts): the text given afresh takes the pending colour off the separator and
// the filler all the same, as off the parts.
TEST(CompositeFields, ATextGivenWhileSilencedTakesThePendingColourOffEveryPart) {
    WidgetHarness h;
    auto ei = h.place(make<EI>(), 10, 10, 200, 24);
    auto es = h.place(make<ES>(ES::LONGITUDE), 10, 50, 260, 24);
    const int noted = notedColour(*ei->getIH()).getRGB() & 0xFFFFFF;
    // The auto& parameter lets one check serve both field types. A failed ASSERT_EQ leaves only
    // the lambda, so the position field is still checked when the time field fails.
    auto check = [&](auto& field, const char16_t* typed, const char* text) {
        SCOPED_TRACE(text);
        field.setText(String(text));
        h.click(5, 12, 1, InputEvent::BUTTON1_MASK, field.part(1));
        field.part(1)->selectAll();
        h.type(typed);
        // The separator must have the pending colour first, or the checks at the end would pass
        // without showing anything.
        ASSERT_EQ(h.pixel(3, 3, field.separator(0)), noted);
        // The order matters: the text is set while the receivers are off and they are turned on
        // again only afterwards, so no signal from the parts can do the clearing.
        field.setGenericReceiverEnabled(false);
        field.setText(String(text));
        field.setGenericReceiverEnabled(true);
        field.repaintDirect();  // as the form repaints its fields after a fill
        h.idle();
        EXPECT_FALSE(field.isPending());
        // Goes over every child, the parts as well as the separators and the filler.
        for (int i = 0; i < field.getComponentCount(); ++i)
            EXPECT_NE(h.pixel(3, 3, field.getComponent(i).get()), noted) << "child " << i;
    };
    check(*ei, u"3", "12:30:");
    // Part 1 is the minutes here, as the hemisphere stands last in the row; the 4 typed replaces
    // the 3.
    check(*es, u"4", "E-2-3-4");
}
