// platform/text/date_format.cpp - pattern parsing and field formatting.
#include "platform/text/date_format.h"

#include <string>

namespace vexomir {
namespace {

bool isLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

void appendPadded(std::u16string& out, int64_t value, int width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) out.push_back(u'-');
    for (int i = static_cast<int>(digits.size()); i < width; ++i) out.push_back(u'0');
    for (char c : digits) out.push_back(static_cast<char16_t>(c));
}

}  // namespace

SimpleDateFormat::SimpleDateFormat(const String& pattern) : SimpleDateFormat(pattern, TimeZone::getDefault()) {}

SimpleDateFormat::SimpleDateFormat(const String& pattern, Ref<TimeZone> zone) : pattern_(pattern), zone_(std::move(zone)) {
    if (pattern.isNull()) throw NullError("pattern is null");
    if (!zone_) throw NullError("time zone is null");
    const std::u16string& p = pattern.str();
    std::u16string literal;
    auto flush = [&] {
        if (!literal.empty()) pieces_.push_back({0, 0, std::move(literal)});
        literal.clear();
    };
    for (size_t i = 0; i < p.size();) {
        char16_t c = p[i];
        if (c == u'\'') {
            if (i + 1 < p.size() && p[i + 1] == u'\'') {
                literal.push_back(u'\'');
                i += 2;
                continue;
            }
            // Quoted text up to the closing apostrophe ('' inside stands for one).
            for (++i; i < p.size(); ++i) {
                if (p[i] == u'\'') {
                    if (i + 1 < p.size() && p[i + 1] == u'\'') {
                        literal.push_back(u'\'');
                        ++i;
                        continue;
                    }
                    break;
                }
                literal.push_back(p[i]);
            }
            if (i >= p.size()) throw ArgumentError("Unterminated quote");
            ++i;
            continue;
        }
        if (!isLetter(c)) {
            literal.push_back(c);
            ++i;
            continue;
        }
        if (std::u16string(u"yMdHmsS").find(c) == std::u16string::npos)
            throw ArgumentError(std::string("Illegal pattern character '") + static_cast<char>(c) + "'");
        size_t j = i;
        while (j < p.size() && p[j] == c) ++j;
        flush();
        pieces_.push_back({c, static_cast<int>(j - i), {}});
        i = j;
    }
    flush();
}

void SimpleDateFormat::setTimeZone(Ref<TimeZone> zone) {
    if (!zone) throw NullError("time zone is null");
    zone_ = std::move(zone);
}

String SimpleDateFormat::format(int64_t utcMillis) const {
    DateFields f = DateFields::of(utcMillis, *zone_);
    std::u16string out;
    for (const Piece& piece : pieces_) {
        switch (piece.letter) {
            case 0: out += piece.text; break;
            case u'y':
                if (piece.count == 2)
                    appendPadded(out, ((f.year % 100) + 100) % 100, 2);
                else
                    appendPadded(out, f.year, piece.count);
                break;
            case u'M': appendPadded(out, f.month, piece.count); break;
            case u'd': appendPadded(out, f.day, piece.count); break;
            case u'H': appendPadded(out, f.hour, piece.count); break;
            case u'm': appendPadded(out, f.minute, piece.count); break;
            case u's': appendPadded(out, f.second, piece.count); break;
            case u'S': appendPadded(out, f.millis, piece.count); break;
        }
    }
    return String(std::move(out));
}

}  // namespace vexomir
