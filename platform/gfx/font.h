// platform/gfx/font.h - Font: a logical font name, a style and a pixel size.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/lang/lang_string.h"

namespace vexomir {

/// A font request by logical name ("Dialog", "DialogInput", "Serif", "SansSerif", "Monospaced",
/// "TimesRoman", "Helvetica", "Courier"), style (PLAIN, BOLD, ITALIC, BOLD|ITALIC) and size in
/// pixels per em. A cheap immutable handle: copies share the same value. A default Font is null;
/// getters on a null Font throw NullError. Names are matched without regard to letter case; an
/// unknown or null name is drawn as "Dialog" but keeps the name it was given. A style with bits
/// other than BOLD and ITALIC becomes PLAIN. Safe to share between threads.
class Font {
public:
    static constexpr int PLAIN = 0;
    static constexpr int BOLD = 1;
    static constexpr int ITALIC = 2;

    /// Which family a logical name is drawn with: Liberation Sans, Serif or Mono (DejaVu for
    /// the characters they lack).
    enum class Face { Sans, Serif, Mono };

    Font() = default;
    Font(std::nullptr_t) {}
    Font(const String& name, int style, int size);

    bool isNull() const noexcept { return !v_; }
    explicit operator bool() const noexcept { return static_cast<bool>(v_); }

    /// The name as given ("Dialog" for a null name).
    String getName() const;
    /// The logical family the name maps to: "Dialog", "Serif", "SansSerif", ... with its usual
    /// spelling, or "Dialog" for an unknown name.
    String getFamily() const;
    int getStyle() const;
    int getSize() const;
    bool isPlain() const { return getStyle() == PLAIN; }
    bool isBold() const { return (getStyle() & BOLD) != 0; }
    bool isItalic() const { return (getStyle() & ITALIC) != 0; }
    Face face() const;
    /// The same name with another style and size.
    Font derive(int style, int size) const { return Font(getName(), style, size); }

    /// Value equality on name (exact), style and size; false against a null Font.
    bool equals(const Font& o) const;
    int32_t hashCode() const;
    /// "Font[family=Dialog,name=Dialog,style=bold,size=12]".
    String toString() const;

    friend bool operator==(const Font& a, const Font& b) {
        if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
        return a.equals(b);
    }

private:
    struct Value;
    std::shared_ptr<const Value> v_;
    const Value& value() const;
};

}  // namespace vexomir
