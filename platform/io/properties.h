// platform/io/properties.h - a table of text settings read from and written to a properties file.
#pragma once
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/io/byte_streams.h"

namespace vexomir {

/// Key-value texts kept in the order keys were first added; every key read is kept, known or
/// not. Files are UTF-8: "key=value", "key: value" or "key value" lines, "#" and "!" comment
/// lines, backslash escapes (\t \n \r \f \uXXXX, and any other character stands for itself)
/// and a backslash at the end of a line continuing it on the next. Safe on any thread.
class Properties : public Object {
public:
    const char* className() const override { return "Properties"; }
    /// The value, or null when the key is absent.
    String getProperty(const String& key) const;
    String getProperty(const String& key, const String& fallback) const;
    /// Sets a value; the previous one or null. A null key or value is a NullError.
    String setProperty(const String& key, const String& value);
    /// Removes a key; its value or null.
    String remove(const String& key);
    bool containsKey(const String& key) const;
    int size() const;
    /// The keys in their order.
    std::vector<String> keys() const;
    void clear();

    /// Adds the settings of a UTF-8 stream (read to its end; not closed). A later line for a key
    /// replaces its value in place. A malformed \u escape is an ArgumentError.
    void load(InputStream& in);
    /// Writes "#" + header (when not null), "#" + the current date and time, then one escaped
    /// "key=value" line per key, in UTF-8, each line ended by the platform line separator. The
    /// stream is flushed, not closed.
    void store(OutputStream& out, const String& header) const;

private:
    mutable std::mutex lock_;
    std::vector<String> order_;
    std::unordered_map<String, String> values_;
};

}  // namespace vexomir
