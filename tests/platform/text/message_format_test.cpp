// tests/platform/text/message_format_test.cpp - placeholders, missing arguments and apostrophe quoting.
#include <gtest/gtest.h>

#include "platform/text/message_format.h"

using namespace vexomir;

// Formats a table of patterns with their arguments and compares the text, covering quoting,
// missing or null arguments and braces that form no placeholder.
TEST(MessageFormat, FillsPlaceholdersAndHonoursQuoting) {
    std::vector<String> three = {String("I12"), String("Smith"), String("child")};
    // An index beyond the argument list leaves its placeholder as written, but a null argument
    // that is present prints as "null". With "7", "{0,number} and {x} and {" gives "7 and {x} and
    // {": the part after the comma goes with the placeholder, while a non-numeric name and an
    // unclosed brace stay as text.
    struct Case { const char* pattern; std::vector<String> args; const char* out; } cases[] = {
        {"Cannot delete Couple {0}.", three, "Cannot delete Couple I12."},
        {"Person {1} is still linked ({2}).", three, "Person Smith is still linked (child)."},
        {"{0} {1}", {String("a")}, "a {1}"},                       // a missing argument stays
        {"Unable to find {0} item {1}.", {}, "Unable to find {0} item {1}."},
        {"Press 'Yes' or 'No'.", {}, "Press Yes or No."},           // quotes are not shown
        {"It''s {0}''s", {String("Ann")}, "It's Ann's"},           // '' is one apostrophe
        {"'{0}' is {0}", {String("x")}, "{0} is x"},                // quoted braces are text
        {"'it''s' {0}", {String("x")}, "it's x"},
        {"{0,number} and {x} and {", {String("7")}, "7 and {x} and {"},
        {"{10}{0}", {String("z")}, "{10}z"},
        {"null: {0}", {String()}, "null: null"},
        {"", {}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageFormat::format(String(c.pattern), c.args).toUtf8(), c.out) << c.pattern;
}
