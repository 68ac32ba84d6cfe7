// tests/app/gedcom/shared_texts_reading_test.cpp - a load's repeated texts are one array, and no reader writes into one.
#include <gtest/gtest.h>

#include "app/model/shared_texts.h"
#include "tests/app/gedcom/rw_test_support.h"

using namespace stirpola;
using namespace stirpola::testing_support;

namespace {

std::string note(Bound& b, const char* xref, int i = 0) { return u8(b.byXref(xref)->notes->get(i)); }

}  // namespace

TEST(RWSharedTexts, RepeatedTextsOfALoadAreOneArray) {
    SharedTexts::Scope shared;
    Bound b;
    b.feed({{"0 @I1@ INDI", "1 NOTE Born at sea", "1 ZZZZ odd line"},
            {"0 @I2@ INDI", "1 NOTE Born at sea", "1 ZZZZ odd line"},
            {"0 @N1@ NOTE Leeds"}});
    PA& i1 = *b.byXref("I1");
    PA& i2 = *b.byXref("I2");
    ASSERT_GE(i1.notes->size(), 3);
    ASSERT_GE(i2.notes->size(), 3);
    EXPECT_EQ(u8(i1.notes->get(0)), "Born at sea");
    EXPECT_TRUE(i1.notes->get(0).same(i2.notes->get(0))) << "a note text";
    EXPECT_TRUE(i1.notes->get(2).same(i2.notes->get(2))) << "a line of a tag the reader does not know";
    EXPECT_TRUE(b.byXref("N1")->notes->get(0).same(SharedTexts::of(u"Leeds")));
}

// The readers that compare a value in capitals take it from the same maker as the texts they
// keep: were the value upper-cased where it lies, every record holding that text would change.
TEST(RWSharedTexts, ValuesReadInCapitalsLeaveTheSharedTextAlone) {
    SharedTexts::Scope shared;
    Bound b;
    b.feed({{"0 @N1@ NOTE divorce"}, {"0 @N2@ NOTE adopted"}, {"0 @N3@ NOTE civil"},
            {"0 @N4@ NOTE undefined"}, {"0 @N5@ NOTE jpg"},
            {"0 @F1@ FAM", "1 _MEND divorce"},
            {"0 @I1@ INDI", "1 FAMC @F1@", "2 PEDI adopted", "1 EVEN", "2 TYPE civil", "1 BIRTS undefined",
             "1 OBJE", "2 FORM jpg", "2 FILE photo.jpg"}});
    for (const auto& [xref, text] : std::vector<std::pair<const char*, const char*>>{
             {"N1", "divorce"}, {"N2", "adopted"}, {"N3", "civil"}, {"N4", "undefined"}, {"N5", "jpg"}})
        EXPECT_EQ(note(b, xref), text) << xref;
    EXPECT_EQ(b.byXref("F1")->type3, rec::code::coupleend::DIVORCE) << "the value was still read";
}

// A line that names one record (its own cross-reference among its other ids, a report message
// with its id) never repeats: the table keeps only the texts records share, so it stays the same
// size however many records a file holds, and the records still get every line.
TEST(RWSharedTexts, LinesThatNameOneRecordStayOutOfTheTable) {
    auto load = [](int persons) {
        SharedTexts::Scope shared;
        Bound b;
        for (int i = 1; i <= persons; ++i) {
            std::string xref = "@I" + std::to_string(i) + "@";
            b.feedLines({"0 " + xref + " INDI", "1 RIN 7", "1 ZZZZ odd line", "1 FAMS @F" + std::to_string(i) + "@",
                         "1 OBJE", "2 ZZZZ odd line"});
            b.feedLines({"0 @F" + std::to_string(i) + "@ FAM", "1 HUSB " + xref, "1 ZZZZ odd line"});
        }
        b.finish();
        PA& last = *b.byXref(("I" + std::to_string(persons)).c_str());
        std::vector<std::string> notes = Bound::text(*last.notes);
        for (const std::string& want : {std::string("OTHER IDENTITIES:"), " I" + std::to_string(persons), std::string("RIN 7")})
            EXPECT_NE(std::find(notes.begin(), notes.end(), want), notes.end()) << want;
        return shared.texts().distinct();
    };
    int few = load(20);
    EXPECT_GT(few, 0);
    EXPECT_EQ(load(200), few);
}
