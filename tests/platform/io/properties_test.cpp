// tests/platform/io/properties_test.cpp - properties files: syntax, escapes, order, UTF-8, round trip.
#include <gtest/gtest.h>

#include "platform/io/file_streams.h"
#include "platform/io/properties.h"
#include "platform/sys/clock.h"
#include "platform/text/time_zone.h"
#include "tests/platform/io/temp_folder.h"

using namespace vexomir;
using vexomir::testing_support::TempFolder;

namespace {
// Feeds text held in memory to Properties::load and compares what comes out, then sends a second
// set through a file with store and load. Keys must keep the order in which they were first set,
// and several checks index keys() by position. The round trip fixes the process-wide clock and
// default time zone so that the date line is predictable, and has to put both back before it ends.
void loadText(Properties& p, const std::string& s) {
    ByteArrayInputStream in(ByteArray::of(reinterpret_cast<const int8_t*>(s.data()), static_cast<int>(s.size())));
    p.load(in);
}
}  // namespace

TEST(Properties, ReadsTheFileSyntax) {
    Properties p;
    // The lines end in LF, CR and CR LF in turn. "long" runs over three lines: a backslash at the
    // end joins the next line without its leading blanks, and a "#" there is ordinary text.
    loadText(p,
             "# comment\n"
             "! other comment\r\n"
             "  \n"
             "a=1\n"
             "b : two words \r"
             "c three\n"
             "d\n"
             "long = first \\\n"
             "       second\\\r\n"
             "  # not a comment\n"
             "path=C:\\\\DATA\\\\x\n"
             "tab\\ key=\\tx\\u00e9\\n\n"
             "name=Jos\xC3\xA9\n"
             "a=replaced\n"
             "slash=end\\\\\n");
    // "b" keeps its trailing blank; only the blanks around the separator are dropped.
    struct Case { const char* key; const char* value; } cases[] = {
        {"a", "replaced"}, {"b", "two words "}, {"c", "three"}, {"d", ""},
        {"long", "first second# not a comment"}, {"path", "C:\\DATA\\x"}, {"tab key", "\tx\u00e9\n"},
        {"name", "Jos\u00e9"}, {"slash", "end\\"},
    };
    for (const auto& c : cases) EXPECT_EQ(p.getProperty(String(c.key)).toUtf8(), c.value) << c.key;
    std::vector<String> keys = p.keys();
    // Ten assignments give nine keys, since "a" is set twice.
    ASSERT_EQ(keys.size(), 9u);
    EXPECT_EQ(keys[0].toUtf8(), "a");  // a replaced value keeps its place
    EXPECT_EQ(keys[8].toUtf8(), "slash");
    EXPECT_TRUE(p.getProperty(String("missing")).isNull());
    EXPECT_EQ(p.getProperty(String("missing"), String("dflt")).toUtf8(), "dflt");

    Properties bad;
    bad.setProperty(String("kept"), String("1"));
    // "x=1" is well formed and comes before the bad escape, yet it must not be kept, so load has
    // to read everything before it changes the object.
    EXPECT_THROW(loadText(bad, "x=1\ny=\\u12G4\n"), ArgumentError);
    EXPECT_EQ(bad.size(), 1);  // nothing of the malformed file was taken
}

TEST(Properties, StoreAndLoadRoundTripThroughAFile) {
    TempFolder t;
    // store writes the time into its second line. Months count from 1 here, so 12 gives "Dec".
    Clock::setFixed(DateFields::utcMillis(2026, 12, 21, 19, 7, 35));
    TimeZone::setDefault(make<SimpleTimeZone>(0, String("UTC")));
    Properties p;
    // Each row holds something that would be misread if written plainly, such as a separator in a
    // key, a leading blank or a line end.
    struct Case { const char* key; const char* value; } cases[] = {
        {"awt.print.paperSize", "a4"}, {"zeta", "last?"}, {"key with = and : and #", " leading blank"},
        {"unicode", "\u00C5ngstr\u00F6m \u20AC"}, {"lines", "one\ntwo\r\tthree"}, {"empty", ""},
        {"back\\slash", "C:\\x\\"}, {"!bang", "#hash"},
    };
    for (const auto& c : cases) p.setProperty(String(c.key), String(c.value));
    std::string path = t / "SETTINGS.PRP";
    {
        FileOutputStream out{String::fromUtf8(path)};
        p.store(out, String("Stirpola"));
        out.close();
    }
    Clock::useSystemTime();
    TimeZone::setDefault(nullptr);
    std::string text = TempFolder::read(path);
    // The key starting with "awt" was set first and so is stored first; everything before it is
    // the header.
    EXPECT_EQ(text.substr(0, text.find("awt")), "#Stirpola\n#Mon Dec 21 19:07:35 UTC 2026\n");
    EXPECT_NE(text.find("unicode=\xC3\x85ngstr\xC3\xB6m \xE2\x82\xAC\n"), std::string::npos);  // UTF-8, unescaped

    Properties back;
    FileInputStream in{String::fromUtf8(path)};
    back.load(in);
    ASSERT_EQ(back.size(), 8);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(back.keys()[i].toUtf8(), cases[i].key);
        EXPECT_EQ(back.getProperty(String(cases[i].key)).toUtf8(), cases[i].value) << cases[i].key;
    }
    EXPECT_EQ(back.remove(String("zeta")).toUtf8(), "last?");
    EXPECT_FALSE(back.containsKey(String("zeta")));
    // With "zeta" gone from place 1, the key after it moves up.
    EXPECT_EQ(back.keys()[1].toUtf8(), "key with = and : and #");
}
