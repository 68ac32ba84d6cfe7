// tests/app/services/catalogue_and_helpers_test.cpp - the text catalogue, the frame helpers and spacings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/services/QQ_english_catalogue.h"
#include "app/services/frame_helpers.h"

using namespace stirpola;
using vexomir::String;

// Pins down the text catalogue, the string and number helpers and the window spacings by calling
// them with fixed inputs. The catalogue is one shared object, compared here by address, so a
// language code changes nothing. The spacings are static too: init() recomputes them and they stay
// until the next init().
TEST(QP, EveryCodeGivesTheOneEnglishCatalogue) {
    QP& q = QP::getInstance();
    EXPECT_EQ(&q, &QP::getInstance(String("")));
    EXPECT_EQ(&q, &QP::getInstance(String("en_gb")));
    EXPECT_EQ(&q, &QP::getInstance(String("FR")));
    EXPECT_EQ(&q, static_cast<QP*>(&QQ::getQQInstance()));
    EXPECT_EQ(q.getLongCode(), String("EN_GB"));
    EXPECT_EQ(q.getShortCode(), String("EN"));
}

TEST(QP, TextsKeysAndMnemonics) {
    QP& q = QP::getInstance();
    EXPECT_EQ(q.stxt(0), String("?"));
    EXPECT_EQ(q.atxt(0), String("?"));
    EXPECT_EQ(q.stxt(q.g5), String("?"));  // a key the catalogue does not set
    EXPECT_EQ(q.stxt(q.PI), String("Panel PI"));
    EXPECT_EQ(q.PI, 18);
    EXPECT_EQ(q.RU, 50);
    EXPECT_EQ(q.stxt(q.PF), String("Panel PF"));
    EXPECT_EQ(q.stxt(q.P1sz), String("PERSON SUMMARY for Id 999999  "));
    // Not every key without a text answers "?": this one gives a null String, so callers can meet
    // both.
    EXPECT_TRUE(q.stxt(140).isNull());
    struct Case {
        int key, index;
        const char* text;
    } cases[] = {
        {q.g12, 65, "  YYYY-MM-DD  "},
        {q.g1, 70, " unrecognised Action Value:"},
        {q.g3, 72, "Stirpola Suite  Product Information"},
        {q.g22, 86, "viewonly"},
        {q.g23, 87, "Unrecognised parm: "},
        {q.g24, 88, "Database Window"},
        {q.g26, 90, "STIRLOGA.TXT"},
        {q.g41, 105, "(None Selected)"},
        {q.g51, 115, "CURRENT FILE:"},
        {q.g52, 116, ".\\CONFIG\\SETTINGS.PRP"},
    };
    // Checks the index as well as the text, because it cannot be worked out from a key's name: g52
    // is 116 and g22 is 86, both 64 more, but g1 is 70 and g12 is 65.
    for (const Case& c : cases) {
        EXPECT_EQ(c.key, c.index) << c.text;
        EXPECT_EQ(q.stxt(c.key), String(c.text));
    }
    EXPECT_EQ(q.atxt(q.a[9]), String("Reset"));
    EXPECT_EQ(q.m[9][1], u'S');
    // One entry can hold several mnemonics after its leading blank, here three. An entry of length
    // 1, as for "Cross-Reference", has none.
    EXPECT_EQ(std::u16string(&q.m[18][0], 4), u" UVP");
    EXPECT_EQ(q.m[25].length(), 1);
    EXPECT_EQ(q.atxt(q.a[25]), String("Cross-Reference"));
    EXPECT_EQ(q.m[6].length(), 2);
    EXPECT_EQ(q.m[6][1], u' ');
    for (int n = 2; n <= 33; n++) EXPECT_EQ(q.m[n][0], u' ') << n;
}

TEST(FrameHelpers, ParseStringArray) {
    struct Case {
        const char* text;
        std::vector<std::string> fields;
    } cases[] = {
        {"a,,b", {"a", "", "b"}}, {",a", {"a"}}, {",,a", {"", "a"}}, {"a,", {"a"}},
        {"a,,", {"a", ""}},       {",", {}},     {"", {}},           {" x , y ", {"x", "y"}},
    };
    // One leading separator is skipped and an empty last field is dropped, while other empty
    // fields stay: ",,a" gives "" and "a", and "a,," gives "a" and "". Blanks around a field are
    // trimmed.
    for (const Case& c : cases) {
        auto f = FrameHelpers::parseStringArray(String(c.text), String(","), true);
        std::vector<std::string> got;
        for (int i = 0; i < f.length(); i++) got.push_back(f[i].toUtf8());
        EXPECT_EQ(got, c.fields) << "'" << c.text << "'";
    }
    auto eq = FrameHelpers::parseStringArray(String("viewonly="), String("="), true);
    // With nothing after the "=" there is no second field, so the length must be checked before
    // reading a value.
    EXPECT_EQ(eq.length(), 1);
}

TEST(FrameHelpers, VerifyAndBase62) {
    struct Case {
        const char* text;
        bool sign;
        int expect;
    } cases[] = {{"123", false, -1}, {"123", true, -1}, {"12a4", false, 2}, {"1a2b", false, 1},
                 {"-12", false, 0},  {"-12", true, -1}, {"-", true, -1},    {"", false, 0}};
    // The result is the index of the first bad character, or -1 when there is none: "12a4" gives
    // 2. Empty text fails at 0, yet a lone "-" passes when a sign is allowed.
    for (const Case& c : cases) EXPECT_EQ(FrameHelpers::verify(String(c.text), c.sign), c.expect) << c.text;
    // For a single character the sense is different: 1 means a digit and -1 means none.
    EXPECT_EQ(FrameHelpers::verify(u'7'), 1);
    EXPECT_EQ(FrameHelpers::verify(u'A'), -1);
    EXPECT_EQ(std::u16string({FrameHelpers::getSuffix(9), FrameHelpers::getSuffix(10),
                              FrameHelpers::getSuffix(35), FrameHelpers::getSuffix(36),
                              FrameHelpers::getSuffix(61), FrameHelpers::getSuffix(70)}),
              u"9AZazz");
    EXPECT_EQ(FrameHelpers::setSuffix(u'Z'), 35);
    EXPECT_EQ(FrameHelpers::setSuffix(u'a'), 36);
    EXPECT_EQ(FrameHelpers::setSuffix(u'['), 0);
    EXPECT_EQ(FrameHelpers::setSuffix(u'{'), 61);
    // Only 0 to 61 survive the round trip. 70 becomes 'z', which reads back as 61.
    for (int v = 0; v <= 61; v++) EXPECT_EQ(FrameHelpers::setSuffix(FrameHelpers::getSuffix(v)), v);
    EXPECT_EQ(FrameHelpers::sysget(String("no.such.property")), String(""));
    EXPECT_EQ(FrameHelpers::Int(String()), 0);
    EXPECT_EQ(FrameHelpers::Int(String("2147483647")), 2147483647);
}

#include "app/services/frame_metrics.h"

TEST(FrameMetrics, SpacingsFollowTheResolution) {
    FrameMetrics::init(1280, 1024, 96, 24);
    std::vector<int> at96 = {FrameMetrics::GAP2,  FrameMetrics::GAP3,  FrameMetrics::GAP4,
                             FrameMetrics::GAP5,  FrameMetrics::GAP6,  FrameMetrics::GAP8,
                             FrameMetrics::GAP10, FrameMetrics::GAP12, FrameMetrics::GAP16,
                             FrameMetrics::GAP20, FrameMetrics::GAP24, FrameMetrics::GAP30,
                             FrameMetrics::GAP40, FrameMetrics::GAP50};
    // Each spacing is 96 divided by the number in its name, rounded down: 96/5 gives 19 and 96/50
    // gives 1.
    EXPECT_EQ(at96, (std::vector<int>{48, 32, 24, 19, 16, 12, 9, 8, 6, 4, 4, 3, 2, 1}));
    FrameMetrics::init(1280, 1024, 40, 24);
    // Plain division would give 2 here, but GAP20 stays at 4, while GAP16 does follow, 40/16
    // giving 2.
    EXPECT_EQ(FrameMetrics::GAP20, 4);
    EXPECT_EQ(FrameMetrics::GAP16, 2);
    FrameMetrics::init(1280, 1024, 96, 24);
}
