// toolkit/util/BW_grid_converter.cpp - transverse Mercator formulae of the national grid and the co-ordinate texts.
#include "toolkit/util/BW_grid_converter.h"

#include <cmath>

#include "platform/lang/lang_rules.h"

namespace vexomir {

namespace {

// Degrees per radian as the grid's tables use it (not 180 / pi).
constexpr double kDeg = 57.295779513;
// Converts between national grid references and latitude and longitude, and writes angles as text
// in degrees, minutes and seconds. OStoLL turns letters and digits into metres, finds a latitude
// by iteration, corrects it with series and formats the result through getChars; LLtoOS goes the
// opposite way with direct series. Compact texts pass through readCompact, which checks them, and
// getDecimal2, which makes signed degrees. Refused references and points outside the lettered
// squares give an empty array. bz_ and bo_ are scratch space shared by the calls, so calls on one
// object must not overlap.
constexpr double kAiryA = 6377563.396;
constexpr double kAiryB = 6356256.910;
constexpr double kF0 = 0.9996012717;
// In metres, the grid co-ordinates of the projection's origin at kLat0 and kLng0. The offsets put
// the zero point of the grid west and north of that origin.
constexpr double kE0 = 400000;
constexpr double kN0 = -100000;
const double kLat0 = 49 / kDeg;
const double kLng0 = -2 / kDeg;
// kE2 is the squared eccentricity of the ellipsoid, used for the radii of curvature; kN below is
// the ratio that drives the arc series.
const double kE2 = (kAiryA * kAiryA - kAiryB * kAiryB) / (kAiryA * kAiryA);
const double kN = (kAiryA - kAiryB) / (kAiryA + kAiryB);
const double kN2 = kN * kN;
const double kN3 = kN * kN * kN;
// These four are the coefficients of meridionalArc, in the order it uses them, cut off after the
// third power of kN.
const double kA1 = 1 + kN + 5.0 / 4 * kN2 + 5.0 / 4 * kN3;
const double kA2 = 3 * kN + 3 * kN2 + 21.0 / 8 * kN3;
const double kA3 = 15.0 / 8 * kN2 + 15.0 / 8 * kN3;
const double kA4 = 35.0 / 24 * kN3;
// The scale factor is multiplied in here once, so arcs and radii built from these three are
// already in grid metres and must not be scaled again.
const double kB1 = kAiryA * kF0;
const double kB2 = kAiryA * kF0 * (1 - kE2);
const double kB3 = kAiryB * kF0;

// The 100 km squares, indexed [northing / 100 km][easting / 100 km], row 0 in the south.
const char* const kLetters[13][7] = {
    {"SV", "SW", "SX", "SY", "SZ", "TV", "TW"}, {"SQ", "SR", "SS", "ST", "SU", "TQ", "TR"},
    {"SL", "SM", "SN", "SO", "SP", "TL", "TM"}, {"SF", "SG", "SH", "SJ", "SK", "TF", "TG"},
    {"SA", "SB", "SC", "SD", "SE", "TA", "TB"}, {"NV", "NW", "NX", "NY", "NZ", "OV", "OW"},
    {"NQ", "NR", "NS", "NT", "NU", "OQ", "OR"}, {"NL", "NM", "NN", "NO", "NP", "OL", "OM"},
    {"NF", "NG", "NH", "NJ", "NK", "OF", "OG"}, {"NA", "NB", "NC", "ND", "NE", "OA", "OB"},
    {"HV", "HW", "HX", "HY", "HZ", "JV", "JW"}, {"HQ", "HR", "HS", "HT", "HU", "JQ", "JR"},
    {"HL", "HM", "HN", "HO", "HP", "JL", "JM"},
};

bool isAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool allDigits(const CharArray& a) {
    for (char16_t c : a)
        if (!isAsciiDigit(c)) return false;
    return true;
}

/// Value of a run of ASCII digits, or -1 when it passes the largest int.
int64_t digitsValue(const char16_t* p, int n) {
    // The limit is tested after each digit, so v stays far inside 64 bits however long the run is.
    // An empty run gives 0.
    int64_t v = 0;
    for (int i = 0; i < n; i++) {
        v = v * 10 + (p[i] - u'0');
        if (v > 2147483647) return -1;
    }
    return v;
}

}  // namespace

BW::BW() : msg_(0), bz_(256) {}

void BW::clearError() {
    error_ = 0;
    msg_ = CharArray(0);
}

double BW::meridionalArc(double phi) const {
    // The arc is measured from kLat0: there d is 0 and so is the result, and further south it is
    // negative.
    double d = phi - kLat0;
    double s = phi + kLat0;
    return kB3 * (kA1 * d - kA2 * std::sin(d) * std::cos(s) + kA3 * std::sin(2 * d) * std::cos(2 * s) -
                  kA4 * std::sin(3 * d) * std::cos(3 * s));
}

CharArray BW::OStoLL(const String& ref) {
    if (ref.isNull()) {
        clearError();
        return CharArray(0);
    }
    return OStoLL(ref.toCharArray());
}

CharArray BW::OStoLL(const CharArray& ref) {
    clearError();
    if (ref.isNull()) return CharArray(0);
    int len = ref.length();
    // Two letters and two equal halves of digits make the length even, with at least one digit in
    // each half.
    if (len % 2 != 0 || len < 4) return CharArray(0);
    char16_t l1 = lang::toUpper(ref[0]);
    char16_t l2 = lang::toUpper(ref[1]);
    int col = -1, row = -1;
    // The inner break leaves only one row of the table, so the outer loop also stops once col is
    // set.
    for (int r = 0; r < 13 && col < 0; r++) {
        for (int c = 0; c < 7; c++) {
            if (kLetters[r][c][0] == l1 && kLetters[r][c][1] == l2) {
                row = r;
                col = c;
                break;
            }
        }
    }
    if (col < 0) return CharArray(0);
    const char16_t* p = ref.data();
    for (int i = 2; i < len; i++)
        if (!isAsciiDigit(p[i])) return CharArray(0);
    int k = (len - 2) / 2;
    int64_t east = digitsValue(p + 2, k);
    int64_t north = digitsValue(p + 2 + k, k);
    // digitsValue answers -1 for a half above 2147483647, and such a reference is refused.
    if (east < 0 || north < 0) return CharArray(0);
    double e = static_cast<double>(east);
    double n = static_cast<double>(north);
    // Both halves are brought to metres within the square. "SU1234" has k = 2 and so f = 1000,
    // giving 12000 and 34000; SU is column 4 of row 1, so E is 412000 and N is 134000. With six
    // digits a half, 123456 stands for 12345.6 metres.
    if (k < 5) {
        double f = std::pow(10.0, 5 - k);
        e *= f;
        n *= f;
    } else if (k > 5) {
        double f = std::pow(10.0, k - 5);
        e /= f;
        n /= f;
    }
    double E = col * 100000.0 + e;
    double N = row * 100000.0 + n;

    // The first guess treats the meridian as a circle of radius kB1. Each round then turns the
    // northing that the arc does not yet cover into an angle and adds it, until less than a
    // hundredth of a millimetre is missing.
    double phi = (N - kN0) / kB1 + kLat0;
    M_ = meridionalArc(phi);
    // Converges in a few rounds for any point of the grid; the bound only guards odd arithmetic.
    for (int round = 0; N - kN0 - M_ >= 0.00001 && round < 1000; round++) {
        phi = (N - kN0 - M_) / kB1 + phi;
        M_ = meridionalArc(phi);
    }
    double s = std::sin(phi), c = std::cos(phi), t = std::tan(phi);
    double sec = 1 / c;
    // nu and rho are the scaled radii of curvature across and along the meridian at phi, and eta2
    // is their ratio less 1.
    double nu = kB1 * std::pow(1 - kE2 * s * s, -0.5);
    double rho = kB2 * std::pow(1 - kE2 * s * s, -1.5);
    double eta2 = nu / rho - 1;
    C_ = nu;
    D_ = rho;
    J_ = eta2;
    double t2 = t * t, t4 = t2 * t2, t6 = t4 * t2;
    double VII = t / (2 * rho * nu);
    double VIII = t / (24 * rho * std::pow(nu, 3)) * (5 + 3 * t2 + eta2 - 9 * t2 * eta2);
    double IX = t / (720 * rho * std::pow(nu, 5)) * (61 + 90 * t2 + 45 * t4);
    double X = sec / nu;
    double XI = sec / (6 * std::pow(nu, 3)) * (nu / rho + 2 * t2);
    double XII = sec / (120 * std::pow(nu, 5)) * (5 + 28 * t2 + 24 * t4);
    double XIIA = sec / (5040 * std::pow(nu, 7)) * (61 + 662 * t2 + 1320 * t4 + 720 * t6);
    // Distance from the central meridian. Latitude uses even powers of it, so points equally far
    // east and west get the same latitude; longitude uses odd powers and mirrors about kLng0. At
    // dE = 0 the results are phi and kLng0 themselves.
    double dE = E - kE0;
    double lat = phi - VII * std::pow(dE, 2) + VIII * std::pow(dE, 4) - IX * std::pow(dE, 6);
    double lng = kLng0 + X * dE - XI * std::pow(dE, 3) + XII * std::pow(dE, 5) - XIIA * std::pow(dE, 7);
    return getChars(lat * kDeg, lng * kDeg);
}

CharArray BW::LLtoOS(double lat, double lng) {
    clearError();
    double phi = lat / kDeg;
    double r = std::fmod(lng, 360.0);  // keeps the sign of the longitude
    // A longitude of 358 becomes -2, the same meridian, so that d below is 0 and not a whole turn,
    // for which the series would be useless.
    if (r > 180) r -= 360;
    double lambda = r / kDeg;

    double s = std::sin(phi), c = std::cos(phi), t = std::tan(phi);
    double nu = kB1 * std::pow(1 - kE2 * s * s, -0.5);
    double rho = kB2 * std::pow(1 - kE2 * s * s, -1.5);
    double eta2 = nu / rho - 1;
    C_ = nu;
    D_ = rho;
    J_ = eta2;
    M_ = meridionalArc(phi);
    double t2 = t * t, t4 = t2 * t2;
    double c3 = c * c * c, c5 = c3 * c * c;
    double I = M_ + kN0;
    double II = nu / 2 * s * c;
    double III = nu / 24 * s * c3 * (5 - t2 + 9 * eta2);
    double IIIA = nu / 720 * s * c5 * (61 - 58 * t2 + t4);
    double IV = nu * c;
    double V = nu / 6 * c3 * (nu / rho - t2);
    double VI = nu / 120 * c5 * (5 - 18 * t2 + t4 + 14 * eta2 - 58 * t2 * eta2);
    double d = lambda - kLng0;
    double N = I + II * d * d + III * std::pow(d, 4) + IIIA * std::pow(d, 6);
    double E = kE0 + IV * d + V * std::pow(d, 3) + VI * std::pow(d, 5);

    // Written as !(x >= 0) so that a not-a-number co-ordinate is refused as well.
    if (!(E >= 0) || !(N >= 0)) return CharArray(0);
    int col = lang::d2i(E / 100000);
    int row = lang::d2i(N / 100000);
    // kLetters has 7 columns and 13 rows, so a point further east or north has no letters.
    // Negative indexes are ruled out by the test of E and N above.
    if (col > 6 || row > 12) return CharArray(0);
    int64_t east = lang::d2l(E + 0.5);
    int64_t north = lang::d2l(N + 0.5);
    bz_.reset();
    bz_.a(kLetters[row][col]);
    bz_.a(static_cast<int32_t>(east % 100000), 5);
    bz_.a(static_cast<int32_t>(north % 100000), 5);
    return bz_.getChars();
}

CharArray BW::LLtoOS(const CharArray&) { return CharArray(); }

CharArray BW::LLtoOS2(const CharArray& lat, const CharArray& lng) {
    clearError();
    bool latOk = false, lngOk = false;
    double la = getDecimal2(lat, latOk);
    double lo = getDecimal2(lng, lngOk);
    // An unreadable text would otherwise read as 0 degrees, a real place on the grid.
    if (!latOk || !lngOk) return CharArray(0);
    return LLtoOS(la, lo);
}

CharArray BW::LLtoLL(double lat, double lng) {
    clearError();
    return getChars(lat, lng);
}

void BW::appendAngle(double a, char16_t hemisphere) {
    // Expects an angle not below zero, as both calls supply through fabs; the side is shown by the
    // hemisphere letter alone.
    int degrees = lang::d2i(a);
    double f = a - std::floor(a);
    int minutes = lang::d2i(f * 60);
    // Seconds are kept to four decimals by way of whole ten-thousandths. For 51.515625, f * 60 is
    // 30.9375, which gives 30 minutes and 0.9375 * 60 = 56.25 seconds.
    double seconds = static_cast<double>(lang::d2l((f * 60 - minutes) * 60 * 10000)) / 10000;
    bz_.a(degrees).a(u'\u00B0').a(minutes).a(u'\'').a(seconds).a(u'"').a(hemisphere);
}

CharArray BW::getChars(double lat, double lng) {
    bz_.reset();
    appendAngle(std::fabs(lat), lat >= 0 ? u'N' : u'S');
    bz_.b2();
    // Whole turns are dropped, so 365 is written as 5 degrees E. Zero counts as east here and as
    // north above.
    appendAngle(std::fmod(std::fabs(lng), 360.0), lng >= 0 ? u'E' : u'W');
    return bz_.getChars();
}

BW::Compact BW::readCompact(const CharArray& text) {
    // The expected form is a hemisphere letter, degrees, minutes and seconds parted by hyphens,
    // such as N-51-30-56. Each refusal returns before valid is set, and callers must test it
    // before using the parts.
    Compact out;
    if (text.isNull() || text.length() == 0 || text[0] == u'-') return out;
    bo_.setDelimiter(u'-');
    bo_.setTrim(false);
    bo_.setString(text);
    CharArray letter = bo_.nextChars();
    out.deg = bo_.nextChars();
    out.min = bo_.nextChars();
    out.sec = bo_.nextChars();
    // The fifth part is read only so that a text with something after the seconds, such as
    // N-51-30-56-1, can be refused.
    CharArray fifth = bo_.nextChars();
    bo_.dispose();  // the caller's text is not referenced after the read
    if (letter.length() != 1) return out;
    char16_t h = lang::toUpper(letter[0]);
    if (h != u'N' && h != u'S' && h != u'E' && h != u'W') return out;
    // These limits also keep the values at 999 or below, so getDecimal2 can narrow them to int
    // without meeting the -1 of digitsValue.
    if (out.deg.length() > 3 || out.min.length() > 2 || out.sec.length() > 2) return out;
    if (fifth.length() != 0) return out;
    if (!allDigits(out.deg) || !allDigits(out.min) || !allDigits(out.sec)) return out;
    out.hemisphere = h;
    out.valid = true;
    return out;
}

double BW::getDecimal2(const CharArray& text, bool& valid) {
    Compact c = readCompact(text);
    valid = c.valid;
    if (!c.valid) return 0;
    auto value = [](const CharArray& digits) {
        return digits.length() == 0 ? 0 : static_cast<int>(digitsValue(digits.data(), digits.length()));
    };
    // W-2-30-36 gives 2 + 0.5 + 0.01 = 2.51 and is returned as -2.51. Degrees wrap, so 360 counts
    // as 0.
    double v = (value(c.deg) % 360) + value(c.min) / 60.0 + value(c.sec) / 3600.0;
    return (c.hemisphere == u'S' || c.hemisphere == u'W') ? -v : v;
}

CharArray BW::getChars(const CharArray& compact) {
    Compact c = readCompact(compact);
    if (!c.valid) return CharArray(0);
    bz_.reset();
    // The digits are written as they were given, without a detour through decimal degrees, so
    // leading zeros survive; an empty part is shown as 0.
    auto part = [this](const CharArray& digits) {
        if (digits.length() == 0)
            bz_.a(u'0');
        else
            bz_.a(digits);
    };
    part(c.deg);
    bz_.a(u'\u00B0');
    part(c.min);
    bz_.a(u'\'');
    part(c.sec);
    bz_.a(u'"').a(c.hemisphere);
    return bz_.getChars();
}

}  // namespace vexomir
