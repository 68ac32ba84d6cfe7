// tests/app/tools/QB_coordinates_converter_test.cpp - the co-ordinates converter: points both ways, refusals,
// the list of previous conversions, the UTM field, its picture.
#include "app/tools/QB_coordinates_converter.h"

#include <gtest/gtest.h>

#include "tests/app/tools/tool_window_driver.h"
#include "tests/harness/text_fit.h"
#include "toolkit/core/AH_theme.h"
#include "toolkit/text/CM_display_field.h"
#include "toolkit/util/BW_grid_converter.h"

using namespace stirpola;
using namespace vexomir;

namespace {

struct ConverterFixture : ::testing::Test {
    harness::WidgetHarness h;
    Ref<QB> qb = make<QB>();
    tooltest::ToolWindowDriver<QB> d{h, *qb};
    void SetUp() override { tooltest::showThemed(h, *qb); }
    void TearDown() override {
        qb->dispose();
        h.idle();
    }
    void enter(Object* source) { qb->actionSignalled(source, IT::ENTER); }
    std::string result() { return qb->resultLine()->getText().toUtf8(); }
    std::string row(int i) { return String::fromChars(qb->previousConversions()->getBH()->get(i)).toUtf8(); }
};

TEST_F(ConverterFixture, TitleAndLayout) {
    EXPECT_EQ(qb->getTitle().toUtf8(), "Stirpola   Co-ordinates Converter");
    EXPECT_FALSE(qb->isResizable());
    EXPECT_FALSE(qb->resultLine()->isEditable());
    // Rows 0, 1, then a gap where row 2 stays empty, then 3 and 4.
    int y0 = qb->latitudeField()->getY(), y1 = qb->longitudeField()->getY(), y3 = qb->gridField()->getY(),
        y4 = qb->utmField()->getY();
    EXPECT_LT(y0, y1);
    EXPECT_GT(y3 - y1, y1 - y0);
    EXPECT_EQ(y4 - y3, y1 - y0);
}

// Reference points of the grid, as the toolkit's own conversion gives them back.
TEST_F(ConverterFixture, GridReferenceToPositionAddsOneListLine) {
    BW bw;
    const char* refs[] = {"SY1234554321", "TG5140913177", "sy1234554321", "NN1665071250"};
    int n = 0;
    for (const char* ref : refs) {
        qb->gridField()->setText(String(ref));
        enter(qb->gridField());
        std::string ll = String::fromChars(bw.OStoLL(String(ref))).toUtf8();
        ASSERT_FALSE(ll.empty()) << ref;
        EXPECT_EQ(result(), ll);
        ASSERT_EQ(qb->previousConversions()->getDataSize(), ++n);
        EXPECT_EQ(row(n - 1), ll + "  OS " + ref + "  UTM ???");
    }
    EXPECT_EQ(String::fromChars(qb->latitudeField()->getChars()).toUtf8(), "---") << "position fields untouched";
}

TEST_F(ConverterFixture, InvalidReferencesAreRefusedWithoutAListLine) {
    for (const char* ref : {"", "ZZ1234554321", "SY12345", "SY12A4554321", "SY123455432"}) {
        qb->gridField()->setText(String(ref));
        enter(qb->gridField());
        EXPECT_EQ(result(), "O.S. value is invalid") << ref;
    }
    EXPECT_EQ(qb->previousConversions()->getDataSize(), 0);
}

TEST_F(ConverterFixture, PositionToGridAndBack) {
    BW bw;
    struct Case {
        const char* lat;
        const char* lng;
    } cases[] = {{"N-50-22-54", "W-3-13-59"}, {"N-52-39-27", "E-1-43-4"}, {"N-57-0-0", "W-4-0-0"}};
    for (const Case& c : cases) {
        qb->latitudeField()->setText(String(c.lat));
        qb->longitudeField()->setText(String(c.lng));
        enter(qb->latitudeField()->part(0));
        std::string os =
            String::fromChars(bw.LLtoOS2(String(c.lat).toCharArray(), String(c.lng).toCharArray())).toUtf8();
        ASSERT_EQ(os.size(), 12u) << c.lat;
        EXPECT_EQ(qb->gridField()->getText().toUtf8(), os);
        EXPECT_EQ(result(), os);
    }
    EXPECT_EQ(qb->previousConversions()->getDataSize(), 0) << "position to grid adds nothing";
    // The reference written there converts back, adding the line.
    enter(qb->gridField());
    EXPECT_EQ(qb->previousConversions()->getDataSize(), 1);
    EXPECT_NE(result().find("N"), std::string::npos);
}

TEST_F(ConverterFixture, OffTheGridWritesNotApplicableIntoTheUtmField) {
    qb->gridField()->setText(String("SY1234554321"));
    qb->resultLine()->setText(String("kept"));
    qb->latitudeField()->setText(String("S-33-52-0"));
    qb->longitudeField()->setText(String("E-151-12-0"));
    enter(qb->longitudeField()->part(1));
    EXPECT_EQ(qb->utmField()->getText().toUtf8(), "n/a");
    EXPECT_EQ(qb->gridField()->getText().toUtf8(), "SY1234554321");
    EXPECT_EQ(result(), "kept");
}

TEST_F(ConverterFixture, UtmFieldAndOtherCodesConvertNothing) {
    qb->gridField()->setText(String("SY1234554321"));
    qb->utmField()->setText(String("30U 123 456"));
    enter(qb->utmField());
    qb->actionSignalled(qb->gridField(), IT::ESCAPE);
    qb->actionSignalled(qb->gridField(), IT::TAB);
    EXPECT_EQ(result(), "");
    EXPECT_EQ(qb->previousConversions()->getDataSize(), 0);
    EXPECT_EQ(qb->utmField()->getText().toUtf8(), "30U 123 456");
}

TEST_F(ConverterFixture, EnterKeyInTheGridFieldConverts) {
    qb->gridField()->requestFocus();
    h.idle();
    d.type(u"SY1234554321");
    d.type(u"\n");
    EXPECT_EQ(qb->previousConversions()->getDataSize(), 1);
    EXPECT_TRUE(harness::matchesPicture(d.snapshot(), "app/tools/QB_coordinates_converter.png"));
}

TEST_F(ConverterFixture, ClosingOnlyHidesAndKeepsTheList) {
    qb->gridField()->setText(String("SY1234554321"));
    enter(qb->gridField());
    qb->postEvent(make<WindowEvent>(qb.get(), WindowEvent::WINDOW_CLOSING));
    h.idle();
    EXPECT_FALSE(qb->isVisible());
    qb->invokeIP(1);
    EXPECT_TRUE(qb->isVisible());
    EXPECT_EQ(qb->previousConversions()->getDataSize(), 1);
}

}  // namespace

namespace {

/// A converter shown in the current theme, laid out at its font step.
Ref<QB> shownThemed(harness::WidgetHarness& h) {
    Ref<QB> qb = make<QB>();
    qb->getRootPane()->setIH(AH::getCurrentInstance());
    qb->getRootPane()->trees();
    qb->show();
    h.idle();
    return qb;
}

/// The texts the converter cuts, less the position fields' separators (see below).
std::string cutTexts(QB& qb) {
    std::vector<harness::TextCut> cuts;
    for (const auto& c : harness::textCuts(qb.getRootPane()))
        if (c.component.find("/ES/") == std::string::npos) cuts.push_back(c);
    return harness::describe(cuts);
}

// The converter's rows are as high as a line of its fields' font, less than its captions and
// examples need with their margins: the captions and examples keep the tails of "Longitude"
// and "eg." and the whole line of every other text, at the default and the largest font step.
// (The separators of the position fields are marks at the top of the line, °, ' and ", in
// parts the grid gives less than a line; they are left out.)
TEST(ConverterTexts, CaptionsAndExamplesKeepTheirTailsAtEveryStep) {
    for (int step : {0, 6}) {
        SCOPED_TRACE("step " + std::to_string(step));
        harness::WidgetHarness h;
        tooltest::FontStep fonts(step);
        Ref<QB> qb = shownThemed(h);
        EXPECT_EQ(cutTexts(*qb), "");
        CM* longitude = nullptr;
        AA* grid = qb->gridField()->getParent();
        for (int i = 0; i < grid->getComponentCount(); ++i)
            if (auto* cm = dynamic_cast<CM*>(grid->childAt(i)); cm && cm->getText().toUtf8() == "Longitude") longitude = cm;
        ASSERT_TRUE(longitude);
        // The tail of the "g" shows: ink in the caption's last rows, below the baseline.
        Font f = longitude->getFont();
        Point at = longitude->textPosition();
        int baseline = at.y, g = at.x + FontMetrics(f).stringWidth(String("Lon"));
        tooltest::ToolWindowDriver<QB> d{h, *qb};
        auto shot = d.snapshot(longitude);
        int ink = 0;
        for (int y = baseline + 1; y < longitude->getHeight(); ++y)
            for (int x = g; x < g + FontMetrics(f).charWidth(u'g'); ++x)
                ink += (shot->getRGB(x, y) & 0xFF) < 0xA0;
        EXPECT_GT(ink, 0) << "the tail of the g";
        qb->dispose();
        h.idle();
    }
}

}  // namespace

namespace {

// After a conversion the result line and the list line of previous conversions show whole inside
// the window, at the default and the largest font step: the window is wide enough for the list
// line of the longest reference, and the result line displays its text without a cut.
TEST(ConverterTexts, TheResultAndTheListLineShowWholeAtEveryStep) {
    for (int step : {0, 6}) {
        SCOPED_TRACE("step " + std::to_string(step));
        harness::WidgetHarness h;
        tooltest::FontStep fonts(step);
        Ref<QB> qb = shownThemed(h);
        // References in the grid's middle and its far north-west, and one of all the 18
        // characters the field takes (the list line gives it as typed).
        const char* refs[] = {"NN1665071250", "NF7788899777", "HW7788899777", "NF7778888899997777"};
        int lines = 0;
        for (const char* ref : refs) {
            qb->gridField()->setText(String(ref));
            qb->actionSignalled(qb->gridField(), IT::ENTER);
            h.idle();
            ASSERT_EQ(qb->previousConversions()->getDataSize(), ++lines) << ref;
        }
        tooltest::ToolWindowDriver<QB> d{h, *qb};
        harness::writeForViewing(d.snapshot(), "converter-step" + std::to_string(step) + ".png");
        EXPECT_EQ(cutTexts(*qb), "");
        // The list's line ends inside the part of the list that shows (left of its scroll bar).
        CD* list = qb->previousConversions();
        AA* view = list->getParent();
        std::vector<harness::DrawnText> texts = harness::drawnTexts(list);
        ASSERT_FALSE(texts.empty());
        int shown = view->getWidth() - list->getX() - view->getInsets().right;
        for (const auto& t : texts) EXPECT_LE(t.right, shown) << t.text;
        qb->dispose();
        h.idle();
    }
}

}  // namespace
