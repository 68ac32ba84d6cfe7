// tests/toolkit/core/AA_component_test.cpp - children, preferred size, painting, repaint path and focus of the base component.
#include "toolkit/core/AA_component.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "platform/gfx/image.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/AH_theme.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/line_layout.h"

using namespace vexomir;

namespace {

// A layout that records the calls it gets.
struct RecordingLayout : Object, ID {
    std::vector<std::string> calls;
    void addLayoutComponent(AA*, const Constraint& c) override {
        // Tells an add without a constraint apart from one with text, so the log shows what add()
        // handed over.
        calls.push_back("add:" + (c.isNull() ? std::string("null") : c.string().toUtf8()));
    }
    void removeLayoutComponent(AA*) override { calls.push_back("remove"); }
    void layoutContainer(AA*) override { calls.push_back("layout"); }
    void invalidateLayout(AA*) override { calls.push_back("invalidate"); }
    Dimension preferredLayoutSize(AA*) override {
        calls.push_back("pref");
        // A fixed size different from the empty component's 0 by 0, so a test can tell that the
        // answer came from the layout.
        return {40, 30};
    }
};

// A panel filled with one colour, no theme needed.
Ref<AA> solid(Color c, int x, int y, int w, int h) {
    auto a = make<AA>();
    a->setBackground(c);
    a->setBounds(x, y, w, h);
    return a;
}

int rgb(const Ref<RasterImage>& img, int x, int y) { return img->getRGB(x, y) & 0xFFFFFF; }

struct FocusTaker : AA {
    bool traversable = true;
    // Without this mask or a focus listener, requestFocus would have no effect, however
    // traversable the component is.
    FocusTaker() { enableEvents(AWTEvent::FOCUS_EVENT_MASK); }
    bool isFocusTraversable() override { return traversable; }
};

}  // namespace

TEST(AA, AddHandsConstraintToLayoutAndRemoveByReferenceTellsIt) {
    auto p = make<AA>();
    auto lm = make<RecordingLayout>();
    p->setLayoutManager(lm);
    auto a = make<AA>(), b = make<AA>();
    p->add(a, "P");
    p->add(b);
    EXPECT_EQ(p->getComponentCount(), 2);
    p->remove(a.get());
    p->remove(0);  // by index: the layout is not told
    std::vector<std::string> want{"add:P", "invalidate", "add:null", "invalidate", "remove", "invalidate"};
    // Invalidations are taken out of both lists, so the test fixes the order of adds and removes
    // and not how often the layout is invalidated.
    std::erase(lm->calls, "invalidate");
    std::erase(want, "invalidate");
    EXPECT_EQ(lm->calls, want);
    EXPECT_EQ(p->getComponentCount(), 0);
    EXPECT_EQ(a->getParent(), nullptr);
}

TEST(AA, MisusedAddsFailAndAddNothing) {
    auto p = make<AA>();
    try {
        p->add(Ref<AA>());
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "AA child must be instance of AA");
    }
    auto child = make<AA>();
    p->add(child);
    // Adding p under its own child would close a loop in the tree, which the walks up and down
    // could not end.
    EXPECT_THROW(child->add(p), ArgumentError);  // an ancestor
    auto cb = make<CB>();
    try {
        cb->add(make<AA>());
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "CB cannot have children");
    }
    EXPECT_EQ(cb->getComponentCount(), 0);
}

TEST(AA, AddingAChildElsewhereMovesIt) {
    auto p1 = make<AA>(), p2 = make<AA>(), c = make<AA>();
    p1->add(c);
    // A component has one parent at a time, so the second add also takes it out of p1.
    p2->add(c);
    EXPECT_EQ(p1->getComponentCount(), 0);
    EXPECT_EQ(c->getParent(), p2.get());
}

TEST(AA, PreferredSizeOrderAndCache) {
    auto p = make<AA>();
    EXPECT_EQ(p->getPreferredSize(), (Dimension{0, 0}));
    auto lm = make<RecordingLayout>();
    p->setLayoutManager(lm);
    EXPECT_EQ(p->getPreferredSize(), (Dimension{40, 30}));
    p->getPreferredSize();
    EXPECT_EQ(std::count(lm->calls.begin(), lm->calls.end(), "pref"), 1) << "cached until invalidate";
    p->invalidate();
    p->getPreferredSize();
    EXPECT_EQ(std::count(lm->calls.begin(), lm->calls.end(), "pref"), 2);
    // An explicit size wins over the 40 by 30 the layout would give and is not part of the cache
    // that invalidate() clears.
    p->setPreferredSize(7, 9);
    p->invalidate();
    EXPECT_EQ(p->getPreferredSize(), (Dimension{7, 9})) << "an explicit size survives invalidate";
}

TEST(AA, InvalidateMarksAncestorsAndValidateLaysOut) {
    auto root = make<AA>(), mid = make<AA>(), leaf = make<AA>();
    auto lm = make<RecordingLayout>();
    mid->setLayoutManager(lm);
    root->add(mid);
    mid->add(leaf);
    // Starts from a fully valid tree; otherwise the checks after leaf->invalidate() could pass
    // without any walk up to the ancestors.
    root->validate();
    EXPECT_TRUE(root->isValid() && mid->isValid() && leaf->isValid());
    leaf->invalidate();
    EXPECT_FALSE(mid->isValid());
    EXPECT_FALSE(root->isValid());
    lm->calls.clear();
    root->validate();
    // The list was cleared after the invalidation, so the one entry is mid being laid out once by
    // the validation that started at the root.
    EXPECT_EQ(lm->calls, std::vector<std::string>{"layout"});
}

// A layout that runs a step at its next layout.
struct StepLayout : RecordingLayout {
    std::function<void()> step;
    void layoutContainer(AA* c) override {
        RecordingLayout::layoutContainer(c);
        // The step is taken out before it runs, so a layout set off by the step itself cannot run
        // it again.
        if (auto f = std::exchange(step, nullptr)) f();
    }
};

// An invalidation stops at an ancestor already invalid: it must still reach every container
// whose layout it needs, also after a validation left a child invalid inside a valid parent.
TEST(AA, InvalidationReachesTheRootAfterAValidationLeftAChildInvalid) {
    auto root = make<AA>(), a = make<AA>(), a1 = make<AA>(), b = make<AA>();
    auto la = make<RecordingLayout>();
    auto lb = make<StepLayout>();
    a->setLayoutManager(la);
    b->setLayoutManager(lb);
    root->add(a);
    a->add(a1);
    root->add(b);
    root->validate();
    // The counter is shared by the components of all tests in the process, so later checks compare
    // against this start value and not against 0.
    const int before = AA::strayInvalidCount();  // other tests' components

    // Added into a valid tree: every ancestor is invalid again.
    auto deep = make<AA>();
    a1->add(deep);
    EXPECT_FALSE(a1->isValid() || a->isValid() || root->isValid());
    root->validate();
    deep->invalidate();
    deep->invalidate();  // the second stops at once, the chain is already invalid
    EXPECT_FALSE(a1->isValid() || a->isValid() || root->isValid());
    root->validate();

    // b's layout invalidates a1 after a was validated: a stays invalid inside a valid root.
    b->invalidate();
    // Children are validated in the order they were added: a is already finished when b's layout
    // runs this step, and nothing in the same pass goes back to it.
    lb->step = [&] { a1->invalidate(); };
    root->validate();
    EXPECT_TRUE(root->isValid());
    EXPECT_FALSE(a->isValid());
    // Both a and a1 are invalid, yet the count rises by one: a sits in a valid parent, while a1
    // sits in the invalid a.
    EXPECT_EQ(AA::strayInvalidCount(), before + 1);
    // A later invalidation below a reaches the root, and the next validation lays a out.
    deep->invalidate();
    // The walk meets a1 and a already invalid. If it stopped there as usual, the root would stay
    // valid and a would never be laid out again, so the stray count has to make it go on.
    EXPECT_FALSE(root->isValid());
    la->calls.clear();
    root->validate();
    EXPECT_EQ(la->calls, std::vector<std::string>{"layout"});
    EXPECT_TRUE(a->isValid());
    EXPECT_EQ(AA::strayInvalidCount(), before);

    // A child left invalid and then taken out, or dying, is not counted any more.
    b->invalidate();
    lb->step = [&] { a1->invalidate(); };
    root->validate();
    EXPECT_EQ(AA::strayInvalidCount(), before + 1);
    root->remove(a.get());
    // Once out of the tree, a has no valid parent above it, so it no longer counts although it is
    // still invalid.
    EXPECT_EQ(AA::strayInvalidCount(), before);
    {
        auto other = make<AA>(), c = make<AA>(), c1 = make<AA>(), d = make<AA>();
        auto ld = make<StepLayout>();
        d->setLayoutManager(ld);
        other->add(c);
        c->add(c1);
        other->add(d);
        // Same set-up as above: c is added before d, so d's layout makes c invalid after its turn.
        // The block's end then destroys the tree while c is still counted.
        ld->step = [&] { c1->invalidate(); };
        other->validate();
        EXPECT_EQ(AA::strayInvalidCount(), before + 1);
    }
    EXPECT_EQ(AA::strayInvalidCount(), before);
}

TEST(AA, PaintsBodyThenChildrenLastFirstClippedAndTranslated) {
    auto img = RasterImage::create(40, 30);
    auto root = solid(Color(0, 0, 255), 0, 0, 40, 30);
    // child 0 overlaps child 1: child 0 is painted last and shows on top
    auto top = solid(Color(255, 0, 0), 5, 5, 10, 10);
    auto under = solid(Color(0, 255, 0), 10, 10, 10, 10);
    root->add(top);
    root->add(under);
    // a grandchild reaching past its parent is cut at the parent's edge
    auto inner = solid(Color(255, 255, 0), 15, 15, 20, 20);
    under->add(inner);
    auto hidden = solid(Color(0, 0, 0), 30, 0, 10, 10);
    hidden->setVisible(false);
    root->add(hidden);
    auto skipped = solid(Color(0, 0, 0), 30, 20, 10, 10);
    // Left out of painting just like the invisible child, although it is still visible: (35,25)
    // keeps the root's blue.
    skipped->setDoNotLayout(true);
    root->add(skipped);
    auto g = img->getGraphics();
    root->paint(*g);
    // The point (12,12) lies in both children and shows red, the colour of child 0, which is
    // painted last.
    struct Case { int x, y, want; } cases[] = {
        {0, 0, 0x0000FF}, {7, 7, 0xFF0000}, {12, 12, 0xFF0000}, {16, 16, 0x00FF00},
        {19, 19, 0x00FF00},  // inner starts at (25,25) in root coordinates
        {26, 26, 0x0000FF},  // outside `under`: the grandchild is clipped away
        {35, 5, 0x0000FF}, {35, 25, 0x0000FF},
    };
    for (const auto& c : cases) EXPECT_EQ(rgb(img, c.x, c.y), c.want) << c.x << "," << c.y;
    // Move the grandchild inside: it paints translated by its parent's origin.
    inner->setBounds(5, 5, 3, 3);
    root->paint(*g);
    EXPECT_EQ(rgb(img, 16, 16), 0xFFFF00);
    EXPECT_EQ(rgb(img, 18, 18), 0x00FF00);
}

TEST(AA, PaintRespectsTheIncomingClip) {
    auto img = RasterImage::create(20, 20);
    auto root = solid(Color(0, 0, 255), 0, 0, 20, 20);
    auto g = img->getGraphics();
    g->setClip(5, 5, 5, 5);
    root->paint(*g);
    EXPECT_EQ(rgb(img, 4, 4), 0xFFFFFF);
    EXPECT_EQ(rgb(img, 5, 5), 0x0000FF);
    // A clip 5 wide starting at 5 ends with pixel 9, so 10 is the first one left at the image's
    // initial white.
    EXPECT_EQ(rgb(img, 10, 10), 0xFFFFFF);
}

TEST(AA, RepaintDirectPostsAClippedRequestOnlyWhenShowing) {
    auto ab = make<AB>();
    ab->setBounds(0, 0, 100, 80);
    ab->validate();
    auto panel = make<CA>();
    // The explicit width must be 0 for an EMPTY border, so the insets of 5 come from the margins
    // alone.
    panel->setBorder(String(), AA::EMPTY, 0, 5, 5, 5, 5);  // insets 5 all round
    panel->setBounds(10, 10, 50, 40);
    ab->getContentPane()->add(panel);
    auto child = make<AA>();
    child->setBounds(-3, 2, 20, 10);
    panel->add(child);

    child->repaintDirect();
    EXPECT_EQ(ab->pendingPaintRequests(), 0) << "the window does not show";
    ab->setWindowShowing(true);
    int posted = 0;
    // Counts how often the pane asks for painting to be scheduled: one request, one call.
    ab->setPaintPoster([&posted] { ++posted; });
    child->repaintDirect();
    ASSERT_EQ(ab->pendingPaintRequests(), 1);
    EXPECT_EQ(posted, 1);
    // The child spans panel x -3..16 and y 2..11; the request is cut at the panel's insets (5)
    // keeping its right and bottom edges, then moved by the panel's location: root x 15..26, y 15..21.
    auto img = RasterImage::create(100, 80);
    auto g = img->getGraphics();
    // Set after the request was posted: the request carries an area, and the colour is read when
    // processPaintRequests paints.
    child->setBackground(Color(255, 0, 0));
    ab->processPaintRequests(*g);
    EXPECT_EQ(rgb(img, 15, 16), 0xFF0000);
    EXPECT_EQ(rgb(img, 26, 21), 0xFF0000);
    EXPECT_EQ(rgb(img, 14, 16), 0xFFFFFF) << "left of the inset is not painted";
    EXPECT_EQ(rgb(img, 20, 14), 0xFFFFFF) << "above the inset is not painted";
    EXPECT_EQ(rgb(img, 20, 22), 0xFFFFFF) << "below the child";
    EXPECT_EQ(ab->pendingPaintRequests(), 0);
    child->setVisible(false);
    child->repaintDirect();
    EXPECT_EQ(ab->pendingPaintRequests(), 0);
}

TEST(AA, RootPaneSearchAndLayers) {
    auto ab = make<AB>();
    auto a = make<AA>(), b = make<AA>();
    a->setBounds(3, 4, 50, 50);
    b->setBounds(5, 6, 10, 10);
    ab->getContentPane()->add(a);
    a->add(b);
    EXPECT_EQ(b->getAB(), ab.get());
    // For a component inside, getRootPane() gives the content pane, and getAB() the AB around it.
    // The AB itself answers nullptr.
    EXPECT_EQ(b->getRootPane(), ab->getContentPane());
    EXPECT_EQ(ab->getRootPane(), nullptr);
    Rectangle r;
    ASSERT_TRUE(b->getRectInRootPane(r));
    // The origins add up on the way: 3 + 5 = 8 and 4 + 6 = 10, with the size unchanged.
    EXPECT_EQ(r, (Rectangle{8, 10, 10, 10}));
    auto loose = make<AA>();
    EXPECT_EQ(loose->getABOrNull(), nullptr);
    try {
        loose->getAB();
        FAIL();
    } catch (const Error& e) {
        // getABOrNull() is the form for components that may stand outside a tree; getAB() throws
        // there.
        EXPECT_STREQ(e.what(), "No instance of AB found");
    }
    EXPECT_EQ(loose->getIH().get(), static_cast<IH*>(AH::getCurrentInstance().get()));
}

TEST(AA, FocusTraversalAmongSiblings) {
    auto ab = make<AB>();
    auto row = make<AA>();
    ab->getContentPane()->add(row);
    auto a = make<FocusTaker>(), b = make<FocusTaker>(), c = make<FocusTaker>();
    b->traversable = false;
    row->add(a);
    row->add(b);
    row->add(c);
    EXPECT_TRUE(row->requestFirstFocus());
    EXPECT_TRUE(a->hasFocus());
    EXPECT_EQ(ab->getCurrentFocussedRecord(), a.get());
    a->requestNextFocus();  // b does not take the focus
    EXPECT_TRUE(c->hasFocus());
    EXPECT_FALSE(a->hasFocus());
    EXPECT_EQ(ab->getPreviousFocussedRecord(), a.get());
    c->requestNextFocus();  // the last child asks the parent, which does not take it
    EXPECT_TRUE(c->hasFocus());
    // The walk back skips b as well, going from c straight to a.
    c->requestPreviousFocus();
    EXPECT_TRUE(a->hasFocus());
    auto none = make<AA>();
    none->add(make<AA>());
    // Neither the component nor its child takes the focus, so the search reports false instead of
    // choosing one anyway.
    EXPECT_FALSE(none->requestFirstFocus());
}

TEST(AA, ThemeWalksVisitParentBeforeChildrenAndCalcAfterColours) {
    struct Tracer : AA {
        std::vector<std::string>* log;
        std::string name;
        void uiColors(IH& ih) override {
            AA::uiColors(ih);
            // The first letter names the step (c colours, f fonts, k calculation) and the rest the
            // component, so "cx" is the colour step of a1.
            log->push_back("c" + name);
        }
        void uiFonts(IH& ih) override {
            AA::uiFonts(ih);
            log->push_back("f" + name);
        }
        void uiCalc() override { log->push_back("k" + name); }
    };
    std::vector<std::string> log;
    auto mk = [&log](const char* n) {
        auto t = make<Tracer>();
        // The theme methods write through this pointer, so it must be set before the tracer is
        // part of a walk.
        t->log = &log;
        t->name = n;
        return t;
    };
    auto ab = make<AB>();
    auto p = mk("p"), a = mk("a"), b = mk("b"), a1 = mk("x");
    p->add(a);
    p->add(b);
    a->add(a1);
    ab->getContentPane()->add(p);
    p->colorTree(p.get());
    // The calculation is a second walk over the tree, begun after the last component has its
    // colours, so uiCalc can rely on colours being set throughout. Joined into one walk, "kp"
    // would come before "ca".
    EXPECT_EQ(log, (std::vector<std::string>{"cp", "ca", "cx", "cb", "kp", "ka", "kx", "kb"}));
    log.clear();
    p->trees(p.get());
    // trees() sets colours and fonts together at each component, again with the calculation as a
    // walk of its own.
    EXPECT_EQ(log, (std::vector<std::string>{"cp", "fp", "ca", "fa", "cx", "fx", "cb", "fb", "kp", "ka", "kx", "kb"}));
    auto theme = AH::getCurrentInstance();
    EXPECT_EQ(p->getBackground(), theme->getSecondary3());
    EXPECT_EQ(p->getFont(), theme->getSystemFont());
}

TEST(AA, NumberHelpers) {
    auto chars = [](const char* s) { return String(s).toCharArray(); };
    // The width counts digits and not the sign: -7 at width 3 is a minus followed by three digits.
    // It is a minimum, so 1234 at width 2 is not cut.
    EXPECT_EQ(AA::parseString(-7, 3), String("-007"));
    EXPECT_EQ(AA::parseString(1234, 2), String("1234"));
    // The smallest int has no positive counterpart, so turning the sign round before taking digits
    // would overflow.
    EXPECT_EQ(AA::parseString(-2147483647 - 1), String("-2147483648"));
    EXPECT_EQ(AA::parseChars(5, 2).length(), 2);
    EXPECT_EQ(AA::parseInt(String()), 0);
    EXPECT_EQ(AA::parseInt(String("")), 0);
    EXPECT_EQ(AA::parseInt(String("0042")), 42);
    EXPECT_EQ(AA::parseInt(String("2147483647")), 2147483647);
    // The first value is one more than the largest int, the second has more digits than any int.
    // The error carries the text as its message.
    for (const char* bad : {"2147483648", "12345678901"}) {
        try {
            AA::parseInt(String(bad));
            ADD_FAILURE() << bad;
        } catch (const NumberFormatError& e) {
            EXPECT_EQ(std::string(e.what()), bad);
        }
    }
    // The array form does not check for digits: 'a' counts as 97 - 48 = 49, and 1 * 10 + 49 = 59.
    // The single-character form below does throw.
    EXPECT_EQ(AA::parseInt(chars("1a")), 59);
    EXPECT_EQ(AA::parseInt(chars("x123y"), 1, 3), 123);
    EXPECT_THROW(AA::parseInt(u'x'), NumberFormatError);
    // Digits run 0 to 9, then A to Z as 10 to 35, then a to z as 36 to 61.
    EXPECT_EQ(AA::parseLong(chars("z"), 62), 61);
    EXPECT_EQ(AA::parseLong(chars("-10"), 62), -62);
    EXPECT_EQ(AA::parseLong(chars("+A"), 62), 10);
    // The digit is not checked against the radix: 'g' is 36 + 6 = 42 even in base 16.
    EXPECT_EQ(AA::parseLong(chars("g"), 16), 42);
    EXPECT_EQ(AA::parseLong(chars("9223372036854775807")), INT64_MAX);
    EXPECT_THROW(AA::parseLong(chars("9223372036854775808")), NumberFormatError);
    CharArray abc = chars("abc");
    CharArray same = AA::upperSameCopy(abc);
    EXPECT_TRUE(same.same(abc));
    // The upper-casing works in place and hands back the same array, so abc itself has changed.
    EXPECT_EQ(String::fromChars(abc), String("ABC"));
    CharArray low = AA::lowerNewCopy(abc);
    EXPECT_FALSE(low.same(abc));
    EXPECT_EQ(String::fromChars(low), String("abc"));
}
