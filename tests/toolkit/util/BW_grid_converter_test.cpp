// tests/toolkit/util/BW_grid_converter_test.cpp - grid references, co-ordinate texts and the worked example of the grid.
#include "toolkit/util/BW_grid_converter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "buffer_test_support.h"

using namespace vexomir;
using namespace vexomir::testsupport;

namespace {
std::string ll(BW& w, const char* ref) { return utf8(w.OStoLL(String(ref))); }
std::string os(BW& w, double lat, double lng) { return utf8(w.LLtoOS(lat, lng)); }

/// Seconds of the n-th angle (0 latitude, 1 longitude) of a degrees, minutes and seconds text.
double secondsOf(const std::string& text, int n) {
    size_t at = 0;
    for (int i = 0; i <= n; i++) at = text.find('\'', at) + 1;
    return std::strtod(text.c_str() + at, nullptr);
}
}  // namespace

TEST(BW, WorkedExampleOfTheGridBothWays) {
    BW w;
    // 52 deg 39' 27.2531" N, 1 deg 43' 4.5177" E is E 651409.903, N 313177.270 in square TG.
    double lat = 52 + 39 / 60.0 + 27.2531 / 3600;
    double lng = 1 + 43 / 60.0 + 4.5177 / 3600;
    EXPECT_EQ(os(w, lat, lng), "TG5141013177");  // E rounds up to 651410

    std::string back = ll(w, "TG5140990313177270");
    EXPECT_EQ(back.substr(0, back.find('\'')), "52\u00B039");
    EXPECT_NEAR(secondsOf(back, 0), 27.2531, 0.001) << back;
    EXPECT_NE(back.find("\"N  1\u00B043'"), std::string::npos) << back;
    EXPECT_NEAR(secondsOf(back, 1), 4.5177, 0.001) << back;
    EXPECT_EQ(back.back(), 'E');

    // Shorter references name the south-west corner of their square; lower case is accepted.
    EXPECT_EQ(ll(w, "tg51401317"), ll(w, "TG5140013170"));
}

TEST(BW, InvalidReferencesGiveEmpty) {
    BW w;
    for (const char* bad : {"TG51401", "TG51 1317", "TG5140131", "TG", "TG1", "XG5140013170", "TI5140013170",
                            "SI00", "TG51x01317", "TG99999999999999999999", "", "TG5140013170 "}) {
        EXPECT_EQ(ll(w, bad), "") << bad;
    }
    EXPECT_EQ(w.OStoLL(String()).length(), 0);
    EXPECT_EQ(w.OStoLL(CharArray()).length(), 0);
    EXPECT_EQ(w.getErrorCode(), 0);
    EXPECT_EQ(w.getMessage().length(), 0);
    EXPECT_FALSE(ll(w, "TG20").empty());
    EXPECT_FALSE(ll(w, "SV0000000000").empty());  // the false origin corner
}

TEST(BW, PointsOutsideTheGridGiveEmpty) {
    BW w;
    struct Case { double lat, lng; } outside[] = {
        {0, -2}, {49, -10}, {52, 6}, {62, -2}, {NAN, 0}, {52, NAN},
    };
    for (const auto& c : outside) EXPECT_EQ(os(w, c.lat, c.lng), "") << c.lat << "," << c.lng;
    EXPECT_EQ(os(w, 52, 359), os(w, 52, -1));
    EXPECT_EQ(os(w, 51.5, -0.1).substr(0, 2), "TQ");
    EXPECT_TRUE(w.LLtoOS(chars("TG")).isNull());
}

TEST(BW, DegreesMinutesSecondsText) {
    BW w;
    EXPECT_EQ(utf8(w.getChars(51.5, -0.1)), "51\u00B030'0.0\"N  0\u00B06'0.0\"W");
    EXPECT_EQ(utf8(w.LLtoLL(-33.25, 370.5)), "33\u00B015'0.0\"S  10\u00B030'0.0\"E");
}

TEST(BW, CompactCoordinateTexts) {
    BW w;
    struct Case { const char* text; const char* dms; } cases[] = {
        {"N-52-39-27", "52\u00B039'27\"N"}, {"s-052-9", "052\u00B09'0\"S"}, {"W-1", "1\u00B00'0\"W"},
        {"E--90", "0\u00B090'0\"E"}, {"N-52-39-27-", "52\u00B039'27\"N"},
        {"X-52", ""}, {"N-5a", ""}, {"N-1000", ""}, {"N-1-2-3-4", ""}, {"-N-1", ""}, {"", ""}, {"NE-1", ""},
        {"N-1-123", ""},
    };
    for (const auto& c : cases) {
        CharArray text = chars(c.text);
        EXPECT_EQ(utf8(w.getChars(text)), c.dms) << c.text;
        EXPECT_EQ(utf8(text), c.text);  // the caller's text is not changed
    }
    EXPECT_EQ(w.getChars(CharArray()).length(), 0);

    // Compact texts to a reference: the same point as the decimal degrees they mean.
    EXPECT_EQ(utf8(w.LLtoOS2(chars("N-52-39-27"), chars("E-1-43-4"))), os(w, 52.6575, 1 + 43 / 60.0 + 4 / 3600.0));
    EXPECT_EQ(utf8(w.LLtoOS2(chars("E-52-39-27"), chars("W-1-30"))), os(w, 52.6575, -1.5));
    EXPECT_EQ(utf8(w.LLtoOS2(chars("N-52-90"), chars("W-361"))), os(w, 53.5, -1));
    // An unreadable text is refused, not taken as 0 degrees.
    EXPECT_EQ(utf8(w.LLtoOS2(chars("N-52-39"), chars("Q-1"))), "");
    EXPECT_EQ(utf8(w.LLtoOS2(chars("N-52-39"), chars(""))), "");
    EXPECT_EQ(utf8(w.LLtoOS2(chars("X"), chars("W-1"))), "");
}
