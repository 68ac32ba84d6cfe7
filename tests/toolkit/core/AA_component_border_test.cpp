// tests/toolkit/core/AA_component_border_test.cpp - border insets, misuse messages and painted lines.
#include <gtest/gtest.h>

#include "tests/toolkit/core/error_text.h"

#include "platform/gfx/image.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/AH_theme.h"
#include "toolkit/util/FB_static_services.h"

using namespace vexomir;

using toolkit_test::errorText;

namespace {

// Paints c (themed, white body) into a fresh image and returns which pixels are line colour.
std::vector<std::string> lines(const Ref<AA>& c) {
    // The theme has to come first: uiColors sets the background itself and would replace the white
    // body chosen on the next line.
    c->uiColors(*AH::getCurrentInstance());
    c->setBackground(Color::white);
    c->setBorderColor(Color::black);
    auto img = RasterImage::create(c->getWidth(), c->getHeight());
    auto g = img->getGraphics();
    c->paint(*g);
    std::vector<std::string> rows;
    for (int y = 0; y < c->getHeight(); ++y) {
        std::string r;
        // The mask drops the alpha byte, so pure black becomes '#' and any other colour '.'. The
        // rows can then be compared as text.
        for (int x = 0; x < c->getWidth(); ++x) r += (img->getRGB(x, y) & 0xFFFFFF) == 0 ? '#' : '.';
        rows.push_back(r);
    }
    return rows;
}


}  // namespace

// With width 3 and margins 1, 2, 3, 4, modifier 2 expects left 2+3=5 and right 4+3=7, while top
// and bottom keep their bare margins 1 and 3. Modifier 3 adds the width at the bottom too, 3+3=6.
// In the standard rows that draw a top line, the top is the larger of margin and width: margin 2
// with width 1 gives 2, margin 1 with width 3 gives 3.
TEST(AABorder, InsetsByTypeModifierMarginsAndDrops) {
    struct Case {
        const char* what;
        std::function<void(AA&)> set;
        // Order is top, left, bottom, right.
        Insets want;
    } cases[] = {
        {"standard", [](AA& a) { a.setBorder(AA::STANDARD); }, {1, 1, 1, 1}},
        {"standard margins 2", [](AA& a) { a.setBorder(String(), AA::STANDARD, 2, 2, 2, 2); }, {2, 3, 3, 3}},
        {"empty gives width 0", [](AA& a) { a.setBorder(AA::EMPTY); }, {0, 0, 0, 0}},
        {"empty via margins gets width 1", [](AA& a) { a.setBorder(String(), AA::EMPTY, 0, 0, 0, 0); }, {1, 1, 1, 1}},
        {"type 9 is standard", [](AA& a) { a.setBorder(String(), 9, 0, 0, 0, 0); }, {1, 1, 1, 1}},
        {"type -1 is none", [](AA& a) { a.setBorder(-1); }, {0, 0, 0, 0}},
        {"width -3 is 0", [](AA& a) { a.setBorder(String(), AA::STANDARD, -3, 1, 1, 1, 1); }, {1, 1, 1, 1}},
        {"dropped top", [](AA& a) { a.setBorder(String(), AA::STANDARD, 2, 1, 1, 1, 1); a.setBorderDrops(true, false, false, false); }, {1, 3, 3, 3}},
        {"modifier 1", [](AA& a) { a.setBorder(String(), AA::STANDARD, 3, 1, 2, 3, 4); a.setBorderModifier(1); }, {3, 2, 3, 4}},
        {"modifier 2", [](AA& a) { a.setBorder(String(), AA::STANDARD, 3, 1, 2, 3, 4); a.setBorderModifier(2); }, {1, 5, 3, 7}},
        {"modifier 3", [](AA& a) { a.setBorder(String(), AA::STANDARD, 3, 1, 2, 3, 4); a.setBorderModifier(3); }, {1, 5, 6, 7}},
        {"modifier 5", [](AA& a) { a.setBorder(AA::STANDARD); a.setBorderModifier(5); }, {0, 0, 0, 0}},
        {"back to none", [](AA& a) { a.setBorder(AA::STANDARD); a.getBorderInsets(); a.setBorder(AA::NONE); }, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // A fresh component for each row, since modifiers and drops set by one row would otherwise
        // carry into the next.
        auto a = make<AA>();
        c.set(*a);
        EXPECT_EQ(a->getInsets(), c.want) << c.what;
    }
    auto a = make<AA>();
    // The one-argument form stores type 9 as STANDARD but leaves the width at 0. The form with
    // margins, given the same 9 in the table above, ends up with insets of 1.
    a->setBorder(9);
    EXPECT_EQ(a->getBorderType(), AA::STANDARD);
    EXPECT_EQ(a->getBorderWidth(), 0) << "the width follows the type as given";
}

TEST(AABorder, TitleAddsLabelHeightToTheTopUntilRemoved) {
    auto a = make<AA>();
    a->setBorder("Names");
    // The title's height takes the place of the 1 pixel top line in the insets rather than being
    // added to it: the top is h, not h + 1.
    int h = FB::getHeight(AH::getCurrentInstance()->getLabelFont()) + 4;
    // Makes sure the font reports a real height; with a height of 0 the inset check below would
    // prove little.
    EXPECT_GT(h, 4);
    EXPECT_EQ(a->getInsets(), (Insets{h, 1, 1, 1}));
    EXPECT_EQ(a->getBorderTextWidth(), FB::getStringWidth(String("Names"), AH::getCurrentInstance()->getLabelFont()));
    a->setBorderText(String());
    EXPECT_EQ(a->getInsets(), (Insets{1, 1, 1, 1}));
    EXPECT_EQ(a->getBorderTextWidth(), 0);
}

TEST(AABorder, MisuseMessages) {
    auto a = make<AA>(), other = make<AA>();
    EXPECT_EQ(errorText([&] { a->setBorder(AA::OTHER); }), "Invalid use of type OTHER");
    EXPECT_EQ(errorText([&] { a->setBorder(String("t"), AA::OTHER); }), "Invalid use of type OTHER");
    EXPECT_EQ(errorText([&] { a->setBorder(nullptr, AA::OTHER); }), "Object must be specified with type OTHER");
    EXPECT_EQ(errorText([&] { a->setBorder(other.get(), AA::OWN); }), "Object must be 'this' with type OWN");
    // Seven arguments select the form with an explicit width, here 1. The six-argument form takes
    // EMPTY without complaint, as the insets table shows.
    EXPECT_EQ(errorText([&] { a->setBorder(String(), AA::EMPTY, 1, 0, 0, 0, 0); }), "EMPTY border must be zero thickness");
    a->setBorder(AA::STANDARD);
    a->setBounds(0, 0, 10, 4);
    // Setting modifier 5 raises nothing, and getInsets answers zeros for it; the error comes when
    // the border is painted. The bounds above give lines() an area to paint.
    a->setBorderModifier(5);
    EXPECT_EQ(errorText([&] { lines(a); }), "Invalid Border Modifier");
}

TEST(AABorder, OtherPainterSuppliesInsetsAndPaints) {
    struct Painter : AA {
        int painted = 0;
        Insets getCustomBorderInsets() override { return {2, 3, 4, 5}; }
        void paintCustomBorder(AA*, Graphics&) override { ++painted; }
    };
    // The painter is created before the component that gets a bare pointer to it, so it is
    // destroyed after it.
    auto p = make<Painter>();
    auto a = make<AA>();
    a->setBorder(p.get(), AA::OTHER);
    a->setBounds(0, 0, 5, 5);
    EXPECT_EQ(a->getInsets(), (Insets{2, 3, 4, 5}));
    // The returned rows are ignored: what matters is that one paint leads to one paintCustomBorder
    // call.
    lines(a);
    EXPECT_EQ(p->painted, 1);
}

// In the "width 2" row the top line covers rows 0 and 1 and the bottom line rows 2 and 3, which
// fills a component 4 high completely. The 6 by 6 test below shows the same width with its hollow
// middle.
TEST(AABorder, PaintedLinesByModifierAndDrops) {
    struct Case {
        const char* what;
        // setBorderDrops takes its flags as top, left, bottom, right, so (false, true, true,
        // false) leaves the top and right lines standing.
        std::function<void(AA&)> set;
        std::vector<std::string> want;
    } cases[] = {
        {"full", [](AA& a) { a.setBorder(AA::STANDARD); },
         {"##########", "#........#", "#........#", "##########"}},
        {"full, left and bottom dropped", [](AA& a) { a.setBorder(AA::STANDARD); a.setBorderDrops(false, true, true, false); },
         {"##########", ".........#", ".........#", ".........#"}},
        {"no bottom line", [](AA& a) { a.setBorder(AA::STANDARD); a.setBorderModifier(1); },
         {"##########", "#........#", "#........#", "#........#"}},
        {"sides", [](AA& a) { a.setBorder(AA::STANDARD); a.setBorderModifier(AA::SIDES); },
         {"#........#", "#........#", "#........#", "#........#"}},
        {"no top line", [](AA& a) { a.setBorder(AA::STANDARD); a.setBorderModifier(3); },
         {"..........", "#........#", "#........#", "##########"}},
        {"width 2", [](AA& a) { a.setBorder(String(), AA::STANDARD, 2, 0, 0, 0, 0); },
         {"##########", "##########", "##########", "##########"}},
        {"empty draws no lines", [](AA& a) { a.setBorder(AA::EMPTY); },
         {"..........", "..........", "..........", ".........."}},
    };
    for (const auto& c : cases) {
        auto a = make<AA>();
        a->setBounds(0, 0, 10, 4);
        c.set(*a);
        EXPECT_EQ(lines(a), c.want) << c.what;
    }
}

TEST(AABorder, WidthTwoRingsOnALargerComponent) {
    auto a = make<AA>();
    a->setBounds(0, 0, 6, 6);
    a->setBorder(String(), AA::STANDARD, 2, 0, 0, 0, 0);
    // Two rings, at offsets 0 and 1 from the edge, leave the 2 by 2 middle at rows and columns 2
    // and 3.
    EXPECT_EQ(lines(a), (std::vector<std::string>{"######", "######", "##..##", "##..##", "######", "######"}));
}

TEST(AABorder, TitledBorderLeavesAGapForTheTitle) {
    auto a = make<AA>();
    a->setBounds(0, 0, 80, 30);
    a->setBorder("Ab");
    auto rows = lines(a);
    int A = FB::getAscent(AH::getCurrentInstance()->getLabelFont());
    // The row of the top line, by integer division: an ascent of 11 would give 5 + 2 = 7. Rows
    // above it stay free of the side lines.
    int L = A / 2 + 2;
    int T = a->getBorderTextWidth();
    const std::string& top = rows[static_cast<size_t>(L)];
    EXPECT_EQ(top[0], '#');
    EXPECT_EQ(top[6], '#');
    // The line resumes at T + 10: a title 14 wide would leave column 23 blank and column 24 drawn.
    // The title must be short enough to keep T + 10 inside the 80 columns.
    EXPECT_EQ(top[static_cast<size_t>(T + 10)], '#');
    EXPECT_EQ(top[79], '#');
    EXPECT_EQ(top[static_cast<size_t>(T + 9)], '.') << "gap right of the title";
    EXPECT_EQ(rows[0][0], '.') << "the left line starts at the title's middle";
    EXPECT_EQ(rows[29], std::string(80, '#'));
}
