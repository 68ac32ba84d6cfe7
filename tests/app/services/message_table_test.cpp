// tests/app/services/message_table_test.cpp - titles, raw texts and filled-in texts of the numbered messages.
#include "app/services/message_table.h"

#include <gtest/gtest.h>

using namespace stirpola;
using vexomir::String;

TEST(MessageTable, Titles) {
    EXPECT_EQ(MessageTable::title(100), String("MSG1000  Internal Error"));
    EXPECT_EQ(MessageTable::title(110), String("MSG1010  Unconfirmed Changes"));
    EXPECT_EQ(MessageTable::title(140), String("MSG1040  Stirpola Suite - Screen Size Too Small"));
    EXPECT_EQ(MessageTable::title(165), String("MSG1065  "));
    EXPECT_EQ(MessageTable::title(166), String("MSG1066  "));
    EXPECT_EQ(MessageTable::getMsg(166), String(""));
}

TEST(MessageTable, FormattingAndQuotes) {
    EXPECT_EQ(MessageTable::text(104, {String("Task"), String("12")}),
              String("Confirmation:\n\nAre you sure you want to delete\nTask 12\n\n"
                     "Private Record information may be lost as a result.\n"));
    EXPECT_NE(MessageTable::text(104, {String("Task")}).toUtf8().find("Task {1}\n"), std::string::npos);
    EXPECT_EQ(MessageTable::text(142, {String("os/2")}),
              String("The operating system\nos/2\nis not supported.\n"));
    EXPECT_EQ(
        MessageTable::text(140, {String("1023")}),
        String("The installed screen width of\n1023 is too small.\nA screen width of 1024 or greater\n"
               "is required.\n\nIf possible, Set the computer to a\nscreen width of 1024 or greater.\n"));
    String raw = MessageTable::getMsg(110);
    EXPECT_NE(raw.toUtf8().find("'Yes'"), std::string::npos);
    std::string shown = MessageTable::text(110, {}).toUtf8();
    EXPECT_EQ(shown.find('\''), std::string::npos);
    EXPECT_NE(shown.find("pressing the Yes key will\n"), std::string::npos);
    EXPECT_NE(shown.find("Then press Apply or Reset as required.\n"), std::string::npos);
    EXPECT_EQ(MessageTable::text(158, {String("1"), String("2"), String("Partner")})
                      .toUtf8()
                      .find("Person 2 is still linked (Partner).\n") != std::string::npos,
              true);
    EXPECT_EQ(MessageTable::getMsg(156).toUtf8().find("Reason"), std::string::npos);
    // A number outside the table shows message 100 about it.
    EXPECT_EQ(MessageTable::title(99), MessageTable::title(100));
    EXPECT_NE(MessageTable::text(200, {}).toUtf8().find("message 200 cannot"), std::string::npos);
}

TEST(MessageTable, EveryTextLineEndsAndIsShort) {
    for (int n = 100; n <= 166; n++) {
        std::string t = MessageTable::getMsg(n).toUtf8();
        if (n == 165 || t.empty()) continue;
        EXPECT_EQ(t.back(), '\n') << n;
        size_t start = 0;
        for (size_t e = t.find('\n'); e != std::string::npos; start = e + 1, e = t.find('\n', start))
            EXPECT_LE(e - start, 60u) << n << ": " << t.substr(start, e - start);
    }
}
