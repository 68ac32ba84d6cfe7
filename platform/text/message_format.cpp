// platform/text/message_format.cpp - placeholder filling with apostrophe quoting.
#include "platform/text/message_format.h"

namespace vexomir {

String MessageFormat::format(const String& pattern, const std::vector<String>& args) {
    if (pattern.isNull()) throw NullError("pattern is null");
    const std::u16string& p = pattern.str();
    std::u16string out;
    bool quoted = false;
    for (size_t i = 0; i < p.size(); ++i) {
        char16_t c = p[i];
        if (c == u'\'') {
            if (i + 1 < p.size() && p[i + 1] == u'\'') {
                out.push_back(u'\'');
                ++i;
            } else {
                quoted = !quoted;
            }
            continue;
        }
        if (quoted || c != u'{') {
            out.push_back(c);
            continue;
        }
        size_t close = p.find(u'}', i + 1);
        if (close == std::u16string::npos) {
            out.append(p, i, std::u16string::npos);
            break;
        }
        std::u16string_view inner(p.data() + i + 1, close - i - 1);
        size_t comma = inner.find(u',');
        std::u16string_view number = inner.substr(0, comma);
        while (!number.empty() && number.front() == u' ') number.remove_prefix(1);
        while (!number.empty() && number.back() == u' ') number.remove_suffix(1);
        bool digits = !number.empty() && number.size() <= 9;
        size_t index = 0;
        for (char16_t d : number) {
            if (d < u'0' || d > u'9') digits = false;
            index = index * 10 + (d - u'0');
        }
        if (digits && index < args.size()) {
            const String& a = args[index];
            out += a.isNull() ? std::u16string(u"null") : a.str();
        } else {
            out.append(p, i, close - i + 1);
        }
        i = close;
    }
    return String(std::move(out));
}

}  // namespace vexomir
