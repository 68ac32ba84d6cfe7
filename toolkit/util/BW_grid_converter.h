// toolkit/util/BW_grid_converter.h - BW, latitude/longitude and national grid reference conversion.
#pragma once
#include "platform/lang/lang_array.h"
#include "platform/lang/lang_string.h"
#include "toolkit/util/BO_tokenizer.h"
#include "toolkit/util/BZ_fixed_buffer.h"

namespace vexomir {

/// Converts between latitude/longitude on the Airy 1830 ellipsoid and national grid references
/// (two square letters, then equal-length easting and northing digits), with the transverse
/// Mercator formulae of the grid; no datum shift. Also writes degrees, minutes and seconds text
/// and reads the compact text "N-52-39-27" (hemisphere letter, degrees, minutes, seconds).
/// Every invalid input gives an empty array, never an error. Each caller owns its own
/// converter and uses it on one thread; it keeps nothing between conversions that changes a result.
class BW {
public:
    BW();

    /// The latitude and longitude of a reference such as "TG5140913177" as degrees, minutes and
    /// seconds text; empty when the reference is null or invalid. Lower case is accepted.
    CharArray OStoLL(const CharArray& ref);
    CharArray OStoLL(const String& ref);
    /// The 12-character reference of a point given in decimal degrees (north and east positive);
    /// empty outside the grid.
    CharArray LLtoOS(double lat, double lng);
    /// The reference of two compact texts; empty when either text is invalid or the point lies
    /// outside the grid. The hemisphere letters are not checked against their axis.
    CharArray LLtoOS2(const CharArray& lat, const CharArray& lng);
    /// Not a conversion: returns null and changes nothing.
    CharArray LLtoOS(const CharArray& text);
    /// The degrees, minutes and seconds text of the pair, as getChars.
    CharArray LLtoLL(double lat, double lng);
    /// "52°39'27.2531\"N  1°43'4.5177\"E": seconds cut to four decimals; the latitude is not
    /// reduced, the longitude taken modulo 360.
    CharArray getChars(double lat, double lng);
    /// One compact text as "52°39'27\"N" with its digits as written; empty when invalid.
    CharArray getChars(const CharArray& compact);
    /// Always 0: no conversion reports an error code.
    int getErrorCode() const { return error_; }
    /// A copy of the message, always empty.
    CharArray getMessage() const { return msg_.clone(); }

private:
    struct Compact {
        bool valid = false;
        char16_t hemisphere = 0;
        CharArray deg, min, sec;  // digits as written; empty parts are empty arrays
    };
    Compact readCompact(const CharArray& text);
    /// Decimal degrees of a compact text; `valid` says whether the text was well formed.
    double getDecimal2(const CharArray& text, bool& valid);
    double meridionalArc(double phi) const;
    void clearError();
    void appendAngle(double a, char16_t hemisphere);

    double C_ = 0, D_ = 0, J_ = 0, M_ = 0;  // nu, rho, eta squared and the meridional arc
    int error_ = 0;
    CharArray msg_;
    BZ bz_;
    BO bo_;
};

}  // namespace vexomir
