// toolkit/core/AH_theme.cpp - the scheme table and the font steps of the theme.
#include "toolkit/core/AH_theme.h"

#include <algorithm>
#include <mutex>

namespace vexomir {

namespace {


// Primary 1-3 and secondary 1-3 of schemes 0 to 15.
constexpr int kSchemes[16][6][3] = {
    {{102, 102, 153}, {170, 170, 226}, {204, 204, 255}, {102, 102, 102}, {162, 162, 162}, {204, 204, 204}},
    {{176, 27, 27}, {234, 38, 38}, {255, 48, 48}, {160, 135, 135}, {198, 172, 172}, {230, 198, 198}},
    {{176, 132, 27}, {234, 170, 38}, {255, 188, 48}, {160, 156, 135}, {198, 193, 172}, {230, 223, 198}},
    {{176, 176, 27}, {234, 234, 38}, {255, 255, 48}, {160, 160, 135}, {198, 198, 172}, {230, 230, 198}},
    {{27, 176, 27}, {38, 234, 38}, {48, 255, 48}, {135, 160, 135}, {172, 198, 172}, {198, 230, 198}},
    {{27, 176, 176}, {38, 234, 234}, {48, 255, 255}, {135, 160, 160}, {172, 198, 198}, {198, 230, 230}},
    // Blue: primary 2's blue lies between primary 1's (220) and primary 3's (255).
    {{80, 80, 220}, {95, 95, 240}, {120, 120, 255}, {135, 135, 160}, {172, 172, 198}, {198, 198, 230}},
    {{176, 27, 176}, {234, 38, 234}, {255, 48, 255}, {160, 135, 160}, {198, 172, 198}, {230, 198, 230}},
    {{176, 86, 86}, {244, 119, 119}, {255, 140, 140}, {150, 110, 110}, {204, 151, 151}, {245, 180, 180}},
    {{86, 176, 86}, {119, 244, 119}, {140, 255, 140}, {110, 150, 110}, {151, 204, 151}, {180, 245, 180}},
    {{86, 86, 176}, {119, 119, 244}, {140, 140, 255}, {110, 110, 150}, {151, 151, 204}, {180, 180, 245}},
    {{120, 120, 27}, {159, 159, 35}, {174, 174, 38}, {145, 145, 127}, {177, 177, 156}, {200, 200, 175}},
    {{27, 120, 120}, {35, 159, 159}, {38, 174, 174}, {127, 145, 145}, {156, 177, 177}, {175, 200, 200}},
    {{120, 27, 120}, {159, 35, 159}, {174, 38, 174}, {145, 127, 145}, {177, 156, 177}, {200, 175, 200}},
    {{64, 64, 64}, {124, 124, 124}, {175, 175, 175}, {112, 112, 112}, {155, 155, 155}, {200, 200, 200}},
    {{175, 175, 175}, {124, 124, 124}, {64, 64, 64}, {200, 200, 200}, {155, 155, 155}, {112, 112, 112}},
};

// Copies the names into an array of exactly that many places, in the order given. The lists below
// are looked up by position, so the order of the names matters.
Array<String> makeList(std::initializer_list<const char*> names) {
    Array<String> a(static_cast<int>(names.size()));
    int i = 0;
    for (const char* n : names) a[i++] = String(n);
    return a;
}

// The position is the scheme number that setColors() keeps in scheme_: 0 to 15 follow the rows of
// kSchemes and 16 is "System". A name moved here without its row would make getSchemeName() report
// the wrong scheme.
const Array<String>& colorList() {
    static const Array<String> l = makeList({"Default", "Red", "Orange", "Yellow", "Green", "Cyan", "Blue", "Magenta",
                                             "Pink", "Lime", "Azure", "Brown", "Olive", "Purple", "Monochrome",
                                             "Reverse Monochrome", "System"});
    return l;
}
// Positions 0 to 6 match the first seven steps of kSystem in setFonts(): position 3 says "10 pt"
// and kSystem[3] is 10.
const Array<String>& sizeList() {
    static const Array<String> l =
        makeList({"Default", "8 pt", "9 pt", "10 pt", "12 pt (Default)", "14 pt", "16 pt"});
    return l;
}
const Array<String>& styleList() {
    static const Array<String> l = makeList({"Default", "Serif", "SansSerif", "Fixed"});
    return l;
}

// Guards current(). As a function-local static it is built on first use, so it exists even when
// another static's initialiser asks for the theme.
std::mutex& instanceLock() {
    static std::mutex m;
    return m;
}
// The slot of the current theme, empty until first asked for and again after a delete. Hold
// instanceLock() while reading or changing it.
Ref<AH>& current() {
    static Ref<AH> ah;
    return ah;
}

// Rebuilds a colour from its packed RGB value, so a derived shade is held as a plain Color.
Color fromRgbOf(const Color& c) { return Color(c.getRGB()); }

}  // namespace

// The family must be set before the sizes, because setFonts() builds its fonts from fontfamily_.
AH::AH() {
    setColors(0);
    setFontStyle(0);
    setFonts(0);
}

Ref<AH> AH::getCurrentInstance() {
    // The test and the creation share one lock, so two threads asking at once cannot each make a
    // current theme. The returned reference is taken before the lock is released.
    std::lock_guard<std::mutex> g(instanceLock());
    if (!current()) current() = make<AH>();
    return current();
}

Ref<AH> AH::createNewInstance() { return make<AH>(); }

void AH::deleteCurrentInstance() {
    std::lock_guard<std::mutex> g(instanceLock());
    // Drops just the reference held here. The next getCurrentInstance() builds a fresh theme with
    // scheme 0 and font step 0.
    current().reset();
}

// Fills the six shades, black and white from one of four sources, then derives the off-white from
// the result. scheme_ stays within 0 to 16 on all paths, which getSchemeName() relies on.
void AH::setColors(int i) {
    auto rgb = [](const int (&v)[3]) { return Color(v[0], v[1], v[2]); };
    if (i >= 0 && i <= 15) {
        const auto& s = kSchemes[i];
        p1_ = rgb(s[0]);
        p2_ = rgb(s[1]);
        p3_ = rgb(s[2]);
        s1_ = rgb(s[3]);
        s2_ = rgb(s[4]);
        s3_ = rgb(s[5]);
        // The reversed scheme swaps black and white as well, so code that paints with getBlack()
        // on getWhite() turns into light on dark without knowing about it. Row 15 likewise holds
        // the triples of row 14 in reverse order.
        if (i == 15) {
            black_ = Color(255, 255, 255);
            white_ = Color(0, 0, 0);
        } else {
            black_ = Color(0, 0, 0);
            white_ = Color(255, 255, 255);
        }
        scheme_ = i;
    } else if (i == 16) {
        p1_ = SystemColor::controlText;
        p2_ = SystemColor::desktop;
        // Derived from primary 2, which must therefore be set first.
        p3_ = fromRgbOf(p2_.brighter());
        s1_ = SystemColor::controlDkShadow;
        s2_ = SystemColor::controlShadow;
        s3_ = SystemColor::control;
        black_ = Color(0, 0, 0);
        white_ = Color(255, 255, 255);
        scheme_ = 16;
    } else if (i == 99) {
        // Two base colours are given and the lighter shades are brightened one from another, so
        // the order of these lines matters. getScheme() then returns 0, not 99.
        p1_ = Color(160, 160, 48);
        p2_ = fromRgbOf(p1_.brighter());
        p3_ = fromRgbOf(p2_.brighter());
        s1_ = Color(160, 160, 128);
        s2_ = fromRgbOf(s1_.brighter());
        s3_ = fromRgbOf(s2_.brighter());
        black_ = Color(0, 0, 0);
        white_ = Color(255, 255, 255);
        scheme_ = 0;
    } else {
        // These differ from scheme 0 in the middle shades: primary 2 is (153, 153, 204) here and
        // (170, 170, 226) there, although both report scheme 0.
        p1_ = Color(102, 102, 153);
        p2_ = Color(153, 153, 204);
        p3_ = Color(204, 204, 255);
        s1_ = Color(102, 102, 102);
        s2_ = Color(153, 153, 153);
        s3_ = Color(204, 204, 204);
        black_ = Color(0, 0, 0);
        white_ = Color(255, 255, 255);
        scheme_ = 0;
    }
    // The mean of two channels, rounded down: white 255 and secondary 3 of 204 give 459 * 50 / 100
    // = 229. It has to run after the branches above, since it reads the white_ and s3_ they set;
    // in scheme 15 it gives (0 + 112) * 50 / 100 = 56.
    auto mix = [](int a, int b) { return std::min(255, (a + b) * 50 / 100); };
    offwhite_ = Color(mix(white_.getRed(), s3_.getRed()), mix(white_.getGreen(), s3_.getGreen()),
                      mix(white_.getBlue(), s3_.getBlue()));
}

void AH::setFontStyle(int family) {
    // Stores the name alone; the fonts already built keep their old family until setFonts() runs
    // again.
    fontfamily_ = family == 1 ? String("Serif") : family == 2 ? String("SansSerif") : String("Dialog");
}

void AH::setFonts(int step) {
    static constexpr int kSystem[9] = {12, 8, 9, 10, 12, 14, 16, 18, 20};
    static constexpr int kSmall[9] = {10, 7, 8, 9, 10, 12, 14, 16, 18};
    // Keeps the index inside both nine-entry tables. Step 5, for example, gives 14 for the system
    // fonts and 12 for the small ones.
    if (step < 0 || step > 8) step = 0;
    system_ = Font(fontfamily_, Font::PLAIN, kSystem[step]);
    boldsystem_ = Font(fontfamily_, Font::BOLD, kSystem[step]);
    smallsystem_ = Font(fontfamily_, Font::PLAIN, kSmall[step]);
    smallboldsystem_ = Font(fontfamily_, Font::BOLD, kSmall[step]);
    application_ = system_;
    font_ = step;
}

Array<String> AH::getAvailableColorThemes() { return colorList(); }
Array<String> AH::getAvailableFontSizes() { return sizeList(); }
Array<String> AH::getAvailableFontStyles() { return styleList(); }

// Needs no range check, because setColors() never stores a number outside the 17 names.
String AH::getSchemeName() const { return colorList()[scheme_]; }

String AH::getFontName() const {
    const auto& l = sizeList();
    // There are nine steps but seven names: step 8 becomes min(8, 6) = 6, the last name.
    return l[std::min(font_, l.length() - 1)];
}

}  // namespace vexomir
