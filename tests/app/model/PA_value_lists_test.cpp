// tests/app/model/PA_value_lists_test.cpp - value list lookups, type names and the private test.
#include "app/model/PA_value_lists.h"

#include <gtest/gtest.h>

namespace stirpola {

using L = PAValueLists;

TEST(PAValueLists, LookupsAtTheEdgesOfTheirLists) {
    struct Case { const vexomir::String& got; const char* expect; } cases[] = {
        {L::getSex(4), "unknown"}, {L::getSex(5), "???"}, {L::getSex(0), "unset"},
        {L::getGroup(16), "unknown"}, {L::getGroup(17), "???"}, {L::getEvidCategory(26), "unknown"},
        {L::getTaskCategory(0), "general"}, {L::getNameGroup(0), "default"},
        {L::getAddrStyle(0), "unspecified address style"},
        {L::getTemplateType(13), "England & Wales Marriage Certificate"},
        {L::getTemplateType(10), "England & Wales \"Short\" Birth Certificate"},
        {L::getArchiveOperatorType(5), "cemetory/graveyard"}, {L::getInfirmityA(3), "deafdumb"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got.toUtf8(), c.expect);
    EXPECT_THROW(L::getSex(-1), vexomir::IndexError);
}

// Repeated calls hand out the same list, not a new copy. Length, first and last entry are pinned
// because values are indices into these lists: an entry put in the middle would shift the meaning
// of those after it.
TEST(PAValueLists, ListsAreSharedAndHaveTheirFixedLengths) {
    EXPECT_TRUE(L::getSexList().same(L::getSexList()));
    struct Case { const StringArray& list; int length; const char* first; const char* last; } cases[] = {
        {L::getSexList(), 5, "unset", "unknown"},
        {L::getTaskCategoryList(), 11, "general", "other"},
        {L::getNameGroupList(), 5, "default", "group 5"},
        {L::getAddrStyleList(), 3, "unspecified address style", "unknown address style"},
        {L::getEventRoleList(), 20, "unset", "unknown"},
        {L::getEvidMediumList(), 20, "unset", "unknown"},
        {L::getEventTypeList(), 18, "unset", "unknown"},
        {L::getFileTypeList(), 5, "unset", "unknown"},
        {L::getEvidFileTypeList(), 8, "unset", "unknown"},
    };
    for (const auto& c : cases) {
        // A wrong length must end the test here, since the last-entry check below indexes with the
        // expected length and could run past a shorter list.
        ASSERT_EQ(c.list.length(), c.length) << c.first;
        EXPECT_EQ(c.list[0].toUtf8(), c.first);
        EXPECT_EQ(c.list[c.length - 1].toUtf8(), c.last);
    }
}

// Letters that are no record type are named "?", whereas 'R' is answered with its own letter. The
// abbreviated names come from a separate lookup.
TEST(PAValueLists, RecordTypeNames) {
    EXPECT_EQ(L::getRecordTypeName(u'A').toUtf8(), "?");
    EXPECT_EQ(L::getRecordTypeName(u'z').toUtf8(), "?");
    EXPECT_EQ(L::getRecordTypeName(u'1').toUtf8(), "?");
    EXPECT_EQ(L::getRecordTypeName(u'R').toUtf8(), "R");
    EXPECT_EQ(L::getRecordTypeName(u'a').toUtf8(), "Medical Notes");
    EXPECT_EQ(L::getRecordTypeName(u'S').toUtf8(), "Global Address");
    EXPECT_EQ(L::getRecordTypeAbbrName(u'Y').toUtf8(), "Cmptr FIle");
    EXPECT_EQ(L::getRecordTypeAbbrName(u'O').toUtf8(), "Pr Event");
    // Private types are the capitals F to Q together with 'a'; the neighbours E and S, and letters
    // without a type such as 'A' and 'z', must answer false.
    for (char16_t c : std::u16string(u"FGHIJKLMNOPQa")) EXPECT_TRUE(L::isPrivate(c)) << char(c);
    for (char16_t c : std::u16string(u"ABCDESTUVXYRz")) EXPECT_FALSE(L::isPrivate(c)) << char(c);
}

}  // namespace stirpola
