// platform/text/date_format.h - formats moments with date-pattern letters in a time zone.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/text/time_zone.h"

namespace vexomir {

/// Formats a moment by a pattern of the common date-pattern letters: y year (yy the last two
/// digits), M month 1..12, d day, H hour 0..23, m minute, s second, S millisecond; a run of n
/// letters is zero-padded to n digits ("yyyy-MM-dd HH:mm:ss"). Text in apostrophes is copied as
/// it stands, '' gives one apostrophe, and other characters that are not letters are copied.
/// An unknown letter fails at construction with ArgumentError. Immutable apart from the zone;
/// one formatter is not to be shared between threads while its zone is changed.
class SimpleDateFormat {
public:
    /// In the default zone.
    explicit SimpleDateFormat(const String& pattern);
    SimpleDateFormat(const String& pattern, Ref<TimeZone> zone);

    String format(int64_t utcMillis) const;
    void setTimeZone(Ref<TimeZone> zone);
    const Ref<TimeZone>& getTimeZone() const noexcept { return zone_; }
    const String& toPattern() const noexcept { return pattern_; }

private:
    struct Piece {
        char16_t letter;  // 0 for literal text
        int count;
        std::u16string text;
    };
    String pattern_;
    Ref<TimeZone> zone_;
    std::vector<Piece> pieces_;
};

}  // namespace vexomir
