// platform/io/properties.cpp - properties-file reading and writing.
#include "platform/io/properties.h"

#include <algorithm>

#include "platform/io/charset.h"
#include "platform/sys/clock.h"
#include "platform/sys/system.h"
#include "platform/text/time_zone.h"

namespace vexomir {
namespace {

// Reads settings text into an ordered table and writes it back in a form that reads the same. On
// load, bytes are decoded, cut into logical lines, split into raw key and value, and only then
// unescaped; store runs the other way through escapeInto. The table is a map for lookup beside a
// vector for order, and the two must hold the same keys, so each change to the key set touches
// both under one mutex.
bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\f'; }

// The logical lines of a file: comments and blank lines dropped, continuations joined.
std::vector<std::u16string> logicalLines(const std::u16string& text) {
    // Handles one physical line per turn: i is its start and e its end, while cur gathers the
    // logical line across turns.
    std::vector<std::u16string> out;
    std::u16string cur;
    bool continuing = false;
    size_t i = 0, n = text.size();
    while (i <= n) {
        size_t e = i;
        while (e < n && text[e] != u'\n' && text[e] != u'\r') ++e;
        // Text that ends in a line break gives no extra empty line, unless a continuation is still
        // waiting to be completed.
        if (i == n && e == n && !continuing) break;
        std::u16string_view line(text.data() + i, e - i);
        size_t b = 0;
        while (b < line.size() && isBlank(line[b])) ++b;
        // Leading blanks go from continuation lines too, so "a=b\" followed by "   c" joins to
        // "a=bc".
        line.remove_prefix(b);
        // While continuing, a blank line or one starting with # or ! is content of the setting,
        // not something to drop.
        bool skip = !continuing && (line.empty() || line[0] == u'#' || line[0] == u'!');
        if (!skip) {
            size_t slashes = 0;
            while (slashes < line.size() && line[line.size() - 1 - slashes] == u'\\') ++slashes;
            // Backslashes pair up as escaped backslashes, so only an odd run continues the line:
            // two at the end are one literal backslash, three are a literal one plus a
            // continuation.
            bool more = slashes % 2 == 1;
            cur.append(line.substr(0, line.size() - (more ? 1 : 0)));
            // At the end of the text there is nothing to join, so the odd backslash is dropped and
            // the line is finished as it stands.
            if (more && e < n) {
                continuing = true;
            } else {
                out.push_back(std::move(cur));
                cur.clear();
                continuing = false;
            }
        }
        if (e >= n) break;
        // CR LF counts as one line end; stepping by 1 there would turn the LF into an empty line
        // and end a continuation too early.
        i = e + (text[e] == u'\r' && e + 1 < n && text[e + 1] == u'\n' ? 2 : 1);
    }
    if (continuing) out.push_back(std::move(cur));
    return out;
}

// The digit's value 0 to 15, or -1 for any other character, which unescape turns into an error.
int hexValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// Unescapes line[from, to).
std::u16string unescape(std::u16string_view s) {
    std::u16string out;
    for (size_t i = 0; i < s.size(); ++i) {
        char16_t c = s[i];
        // A backslash with nothing after it is kept as a literal character.
        if (c != u'\\' || i + 1 >= s.size()) {
            out.push_back(c);
            continue;
        }
        c = s[++i];
        switch (c) {
            case u't': out.push_back(u'\t'); break;
            case u'n': out.push_back(u'\n'); break;
            case u'r': out.push_back(u'\r'); break;
            case u'f': out.push_back(u'\f'); break;
            case u'u': {
                int v = 0;
                for (int k = 1; k <= 4; ++k) {
                    int h = i + k < s.size() ? hexValue(s[i + k]) : -1;
                    if (h < 0) throw ArgumentError("Malformed \\uxxxx encoding.");
                    v = v * 16 + h;
                }
                out.push_back(static_cast<char16_t>(v));
                // Leaves i on the last digit; the loop's own step then moves past it.
                i += 4;
                break;
            }
            default: out.push_back(c);
        }
    }
    return out;
}

// Appends s to out so that load gives the same text back. Separators and comment marks are escaped
// wherever they stand, in keys and values alike.
void escapeInto(std::u16string& out, const std::u16string& s, bool isKey) {
    for (size_t i = 0; i < s.size(); ++i) {
        char16_t c = s[i];
        switch (c) {
            case u'\\': out += u"\\\\"; break;
            case u'\t': out += u"\\t"; break;
            case u'\n': out += u"\\n"; break;
            case u'\r': out += u"\\r"; break;
            case u'\f': out += u"\\f"; break;
            case u'=': case u':': case u'#': case u'!':
                out.push_back(u'\\');
                out.push_back(c);
                break;
            case u' ':
                // An unescaped blank would end a key, and load skips blanks before a value. Later
                // spaces in a value need no escape.
                if (isKey || i == 0) out.push_back(u'\\');
                out.push_back(c);
                break;
            default:
                if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
                    static const char16_t* hex = u"0123456789ABCDEF";
                    out += u"\\u";
                    for (int sh = 12; sh >= 0; sh -= 4) out.push_back(hex[(c >> sh) & 15]);
                } else {
                    out.push_back(c);
                }
        }
    }
}

std::u16string dateComment() {
    static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    Ref<TimeZone> zone = TimeZone::getDefault();
    DateFields f = DateFields::of(Clock::currentTimeMillis(), *zone);
    char buf[96];
    // Weekday and month count from 1, hence the - 1 on both table indexes. The zone ID and year
    // are appended afterwards.
    std::snprintf(buf, sizeof buf, "%s %s %02d %02d:%02d:%02d ", days[f.dayOfWeek - 1], months[f.month - 1], f.day,
                  f.hour, f.minute, f.second);
    return (String(buf) + zone->getID() + String(" ") + String::valueOf(static_cast<int32_t>(f.year))).str();
}

}  // namespace

String Properties::getProperty(const String& key) const {
    std::lock_guard<std::mutex> g(lock_);
    auto it = values_.find(key);
    return it == values_.end() ? String() : it->second;
}

String Properties::getProperty(const String& key, const String& fallback) const {
    String v = getProperty(key);
    // setProperty refuses null values, so null here can only mean an absent key. The lock is taken
    // inside the call above and must not be held here, as std::mutex is not recursive.
    return v.isNull() ? fallback : v;
}

String Properties::setProperty(const String& key, const String& value) {
    if (key.isNull() || value.isNull()) throw NullError("property key or value is null");
    std::lock_guard<std::mutex> g(lock_);
    auto it = values_.find(key);
    // Only a new key joins order_; a replaced value leaves the key at its old place.
    if (it == values_.end()) {
        order_.push_back(key);
        values_.emplace(key, value);
        return String();
    }
    String old = it->second;
    it->second = value;
    return old;
}

String Properties::remove(const String& key) {
    std::lock_guard<std::mutex> g(lock_);
    auto it = values_.find(key);
    if (it == values_.end()) return String();
    String old = it->second;
    values_.erase(it);
    // The key was in values_, so the search finds it. It walks the whole order, which makes
    // removal linear in the number of keys. A key added again later goes to the end.
    order_.erase(std::find(order_.begin(), order_.end(), key));
    return old;
}

bool Properties::containsKey(const String& key) const {
    std::lock_guard<std::mutex> g(lock_);
    return values_.count(key) > 0;
}

int Properties::size() const {
    std::lock_guard<std::mutex> g(lock_);
    return static_cast<int>(order_.size());
}

std::vector<String> Properties::keys() const {
    std::lock_guard<std::mutex> g(lock_);
    // A copy made under the lock, so the caller can walk it while other threads change the table.
    return order_;
}

void Properties::clear() {
    std::lock_guard<std::mutex> g(lock_);
    order_.clear();
    values_.clear();
}

void Properties::load(InputStream& in) {
    std::string bytes;
    int8_t buf[8192];
    // All bytes are gathered before decoding, so a character whose bytes straddle two reads is
    // decoded whole.
    for (int n; (n = in.readRaw(buf, sizeof buf)) > 0;) bytes.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(n));
    std::u16string text = Charset::require(String("UTF8")).decode(bytes);
    // Parse everything first, so a malformed line leaves the table as it was.
    std::vector<std::pair<String, String>> parsed;
    for (const std::u16string& line : logicalLines(text)) {
        size_t k = 0;
        bool escaped = false;
        // Finds the first unescaped separator or blank, which ends the key at k. In "a\:b = c" the
        // escaped colon is passed over, k is 4 and v ends at 7, giving key "a:b" and value "c".
        for (; k < line.size(); ++k) {
            char16_t c = line[k];
            if (escaped) {
                escaped = false;
            } else if (c == u'\\') {
                escaped = true;
            } else if (c == u'=' || c == u':' || isBlank(c)) {
                break;
            }
        }
        size_t v = k;
        while (v < line.size() && isBlank(line[v])) ++v;
        // At most one separator is taken, so "a==b" has the value "=b". A line with no separator
        // leaves v at its end and gets an empty value.
        if (v < line.size() && (line[v] == u'=' || line[v] == u':')) ++v;
        while (v < line.size() && isBlank(line[v])) ++v;
        std::u16string_view lv(line);
        // The cut is made on raw text; unescaping first would make an escaped separator look like
        // a real one.
        parsed.emplace_back(String(unescape(lv.substr(0, k))), String(unescape(lv.substr(v))));
    }
    // setProperty takes the lock for each pair, so it must not be held here, and other threads may
    // see some pairs before the rest.
    for (auto& [key, value] : parsed) setProperty(key, value);
}

void Properties::store(OutputStream& out, const String& header) const {
    std::u16string text;
    std::u16string sep = System::lineSeparator().str();
    if (!header.isNull()) {
        // A header of several lines stays comment lines.
        text += u"#";
        for (char16_t c : header.str()) {
            // Dropping CR lets a CR LF header line end count once, through its LF.
            if (c == u'\r') continue;
            if (c == u'\n')
                text += sep + u"#";
            else
                text.push_back(c);
        }
        text += sep;
    }
    text += u"#" + dateComment() + sep;
    {
        // The lock covers only the building of the text; a slow stream does not hold up other
        // users of the table.
        std::lock_guard<std::mutex> g(lock_);
        for (const String& key : order_) {
            escapeInto(text, key.str(), true);
            text.push_back(u'=');
            escapeInto(text, values_.at(key).str(), false);
            text += sep;
        }
    }
    std::string bytes = Charset::require(String("UTF8")).encode(text);
    out.writeRaw(reinterpret_cast<const int8_t*>(bytes.data()), static_cast<int>(bytes.size()));
    out.flush();
}

}  // namespace vexomir
