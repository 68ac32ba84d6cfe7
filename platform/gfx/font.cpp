// platform/gfx/font.cpp - Font values and the mapping of logical names to font families.
#include "platform/gfx/font.h"

namespace vexomir {

// The state behind a Font, shared by its copies through a pointer to const, so it must be complete
// before the constructor stores it in v_. The family and face are derived from the name.
struct Font::Value {
    String name;
    String family;
    int style;
    int size;
    Face face;
};

namespace {

struct Logical {
    const char16_t* lower;
    const char* family;
    Font::Face face;
};

// The keys must be in lower case, because the constructor compares them with a lower-cased name.
const Logical kLogical[] = {
    {u"dialog", "Dialog", Font::Face::Sans},
    {u"sansserif", "SansSerif", Font::Face::Sans},
    {u"helvetica", "Helvetica", Font::Face::Sans},
    {u"serif", "Serif", Font::Face::Serif},
    {u"timesroman", "TimesRoman", Font::Face::Serif},
    {u"monospaced", "Monospaced", Font::Face::Mono},
    {u"dialoginput", "DialogInput", Font::Face::Mono},
    {u"courier", "Courier", Font::Face::Mono},
};

}  // namespace

Font::Font(const String& name, int style, int size) {
    auto v = std::make_shared<Value>();
    v->name = name.isNull() ? String("Dialog") : name;
    // Any bit beyond BOLD and ITALIC discards the whole style: 5 has bit 4 set and becomes PLAIN,
    // not BOLD.
    v->style = (style & ~(BOLD | ITALIC)) == 0 ? style : PLAIN;
    v->size = size;
    v->family = String("Dialog");
    v->face = Face::Sans;
    std::u16string lower = v->name.toLowerCase().str();
    for (const auto& l : kLogical) {
        if (lower == l.lower) {
            v->family = String(l.family);
            v->face = l.face;
            break;
        }
    }
    v_ = std::move(v);
}

const Font::Value& Font::value() const {
    if (!v_) throw NullError("font is null");
    return *v_;
}

String Font::getName() const { return value().name; }
String Font::getFamily() const { return value().family; }
int Font::getStyle() const { return value().style; }
int Font::getSize() const { return value().size; }
Font::Face Font::face() const { return value().face; }

// A null Font on the left throws, while a null argument gives false. Names compare exactly, so
// "dialog" and "Dialog" are unequal although both map to the same family.
bool Font::equals(const Font& o) const {
    const Value& a = value();
    if (o.isNull()) return false;
    if (o.v_ == v_) return true;
    return a.style == o.v_->style && a.size == o.v_->size && a.name.equals(o.v_->name);
}

int32_t Font::hashCode() const {
    const Value& a = value();
    // Uses the same three fields as equals(), so equal fonts hash alike. Unequal ones may collide:
    // for one name, style 1 with size 12 and style 0 with size 13 both contribute 13.
    return a.name.hashCode() ^ a.style ^ a.size;
}

String Font::toString() const {
    const Value& a = value();
    const char* st = a.style == PLAIN ? "plain" : a.style == BOLD ? "bold" : a.style == ITALIC ? "italic" : "bolditalic";
    return String("Font[family=") + a.family + String(",name=") + a.name + String(",style=") + String(st) +
           String(",size=") + String::valueOf(static_cast<int32_t>(a.size)) + String("]");
}

}  // namespace vexomir
