// tests/toolkit/composites/mouse_wheel_test.cpp - the mouse wheel over every kind of scrolled content: the step,
// the bar that follows, the ends, sideways turns, what lies under a modal box or does not scroll.
#include <gtest/gtest.h>

#include <functional>

#include "platform/window/dialog.h"
#include "tests/harness/widget_harness.h"
#include "toolkit/composites/EA_combo_box.h"
#include "toolkit/composites/EJ_file_viewer.h"
#include "toolkit/composites/EM_scroll_pane.h"
#include "toolkit/composites/ET_table.h"
#include "toolkit/controls/CC_image_view.h"
#include "toolkit/controls/EG_slider.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/text/CD_marked_list.h"
#include "toolkit/text/CE_string_list.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CI_text_area.h"
#include "toolkit/text/CV_text_viewer.h"
#include "toolkit/text/EN_date_field.h"
#include "toolkit/util/BE_string_list.h"
#include "toolkit/util/BH_observable_line_list.h"

using namespace harness;

namespace {

Array<String> names(int n) {
    Array<String> a(n);
    for (int i = 0; i < n; ++i) a[i] = String(("choice " + std::to_string(i)).c_str());
    return a;
}

// One scrolled thing on the harness: where the pointer goes, which bar drives it, and what
// it shows first (a row, or the pixels scrolled for pictures).
struct Scrolled {
    AA* over = nullptr;  // the portal: what the pointer stays over while the content moves
    EL* bar = nullptr;
    std::function<int()> first;
    int notch = 3;           // what one notch moves `first` by
    bool arrowRows = true;  // the bar's arrow steps a row (the table's steps a few pixels)
};

using Setup = std::function<Scrolled(WidgetHarness&)>;

Scrolled markedList(WidgetHarness& h) {
    auto cd = make<CD>();
    for (int i = 0; i < 60; ++i) cd->addNoShow(String(("person " + std::to_string(i)).c_str()));
    auto em = h.place(make<EM>(cd, false, true, EM::BOTH), 10, 10, 220, 200);
    return {em->getPortal(), em->getVerticalSlider(), [p = cd.get()] { return p->getFirstShowingRow(); }};
}

Scrolled textArea(WidgetHarness& h) {
    auto ci = make<CI>();
    auto em = h.place(make<EM>(ci, false, true), 10, 10, 220, 200);
    BE lines;
    for (int i = 0; i < 60; ++i) lines.add(String(("line " + std::to_string(i)).c_str()));
    ci->setText(lines);
    h.idle();
    return {em->getPortal(), em->getVerticalSlider(), [p = ci.get()] { return p->getFirstShowingRow(); }};
}

Scrolled viewer(WidgetHarness& h) {
    auto ej = h.place(make<EJ>(false, String("Report"), EM::BOTH), 10, 10, 260, 220);
    CV* cv = ej->getCV();
    BH lines;
    for (int i = 0; i < 60; ++i) lines.add(String(("report line " + std::to_string(i)).c_str()));
    cv->setChars(lines);
    h.idle();
    return {ej->getEM()->getPortal(), ej->getEM()->getVerticalSlider(), [cv] { return cv->getFirstShowingRow(); }};
}

Scrolled table(WidgetHarness& h) {
    auto titles = make<CA>(make<LD>(0));
    auto l = make<CG>();
    l->setPreferredSize(200, 20);
    titles->add(l, "P");
    auto et = make<ET>(titles);
    BA rows(41, 10);
    for (int i = 0; i < 40; ++i) {
        auto row = make<ER>();
        auto cells = make<CA>(make<LD>(0));
        auto cell = make<CG>();
        cell->setPreferredSize(200, 20);
        cell->reportMouseEventToParent(true);
        cells->add(cell, "P");
        row->addObject(cells);
        rows.add(row);
    }
    et->loadRows(&rows);
    h.place(et, 10, 10, 260, 200);
    EP* body = et->getPane();
    // The pointer over a cell: the wheel goes past the entry field to the table's pane.
    return {et->getPortal(), et->getScrollPane()->getVerticalSlider(), [body] { return body->getFirstShowingRow(); }, 3,
            false};
}

Scrolled picture(WidgetHarness& h) {
    auto cc = make<CC>();
    auto em = h.place(make<EM>(cc, true, true), 10, 10, 220, 200);
    cc->setImage(Ref<Image>(RasterImage::create(800, 900)));
    cc->invalidate();
    h.rootPane()->validate();
    h.idle();
    EL* bar = em->getVerticalSlider();
    int share = IG::wheelShare(em->getPortal()->getHeight() - em->getPortal()->getInsets().top -
                               em->getPortal()->getInsets().bottom);
    return {em->getPortal(), bar, [p = cc.get()] { return -p->getY(); }, share, false};
}

Scrolled openCombo(WidgetHarness& h) {
    // Near the frame's bottom the list opens in a scroll pane of its own, in the pop-up pane.
    auto ea = h.place(make<EA>(names(40)), 10, 150, 150, 22);
    CR* arrow = ea->getArrow();
    h.click(arrow->getWidth() / 2, arrow->getHeight() / 2, 1, InputEvent::BUTTON1_MASK, arrow);
    EM* em = ea->getPopupScrollPane();
    EXPECT_NE(em, nullptr);
    if (!em) return {};
    CE* ce = ea->getList();
    return {em->getPortal(), em->getVerticalSlider(), [ce] { return ce->getFirstShowingRow(); }};
}

struct Kind {
    const char* name;
    Setup setup;
};

const Kind kKinds[] = {{"marked list", markedList}, {"text area", textArea}, {"text viewer", viewer},
                       {"table", table},            {"picture", picture},    {"open combo list", openCombo}};

}  // namespace

// One notch moves the first row shown by the step, the bar's slider with it, exactly as the
// bar's own arrow steps would; a notch back returns; a long turn stops at the end with the
// slider at its end, and a turn on from there changes nothing.
TEST(MouseWheel, EachKindOfContentScrollsByItsStepAndTheBarFollows) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        WidgetHarness h(300, 260);
        Scrolled s = k.setup(h);
        ASSERT_TRUE(s.over && s.bar);
        ASSERT_TRUE(s.bar->isSliderPainted()) << "the content is longer than the view";
        int cx = s.over->getWidth() / 2, cy = std::min(s.over->getHeight() / 2, 20);
        ASSERT_EQ(s.first(), 0);
        h.wheel(cx, cy, 1, 0, 0, s.over);
        EXPECT_EQ(s.first(), s.notch) << "one notch down";
        int pos = s.bar->getPosition(), at = s.bar->getSlavePosition();
        EXPECT_GT(pos, 0) << "the slider follows";
        h.wheel(cx, cy, -1, 0, 0, s.over);
        EXPECT_EQ(s.first(), 0) << "one notch back up";
        EXPECT_EQ(s.bar->getPosition(), 0);
        s.bar->setSlavePosition(at);
        h.idle();
        EXPECT_EQ(s.bar->getPosition(), pos) << "the slider stands where the bar puts it for that place";
        s.bar->setPosition(0);
        h.idle();
        if (s.arrowRows) {
            // The same three rows by the bar's arrow model: the same place and slider.
            for (int i = 0; i < 3; ++i) s.bar->moveaway();
            h.idle();
            EXPECT_EQ(s.first(), 3);
            EXPECT_EQ(s.bar->getPosition(), pos) << "the wheel moves the bar as its arrows do";
            s.bar->setPosition(0);
            h.idle();
        }
        h.wheel(cx, cy, 200, 0, 0, s.over);
        EXPECT_EQ(s.bar->getPosition(), static_cast<int>(s.bar->getMaxPosition() + 0.5f)) << "at the end";
        int last = s.first();
        EXPECT_GT(last, 0);
        h.wheel(cx, cy, 5, 0, 0, s.over);
        EXPECT_EQ(s.first(), last) << "nothing past the end";
    }
}

namespace {
// A tall page of fields, as a form in a scroll pane: scrolled by the rows it is made of.
struct Page : CA, IG {
    IF *sx = nullptr, *sy = nullptr;
    Page() { setPreferredSize(240, 900); }
    const char* className() const override { return "Page"; }
    void setScrollerX(IF* b) override { sx = b; }
    void setScrollerY(IF* b) override { sy = b; }
    IF* getScrollerX() override { return sx; }
    IF* getScrollerY() override { return sy; }
    int getUnitIncrement(int, int) override { return 20; }
    Dimension getPortalPreferredSize() override { return {240, 200}; }
    int searchFor(const CharArray&) override { return -1; }
    void positionTo(int) override {}
    void resetSearch(int, int) override {}
};

// A page in a scroll pane, holding a short list (it fits), a long list, a date field and a
// slider, each at fixed bounds.
struct Form {
    WidgetHarness h{300, 260};
    Ref<Page> page = make<Page>();
    Ref<EM> outer;
    Ref<CD> longList = make<CD>(), shortList = make<CD>();
    Ref<EM> longPane, shortPane;
    Ref<EN> date = make<EN>();
    Ref<EG> slider = make<EG>(0, 100, 10, 1);
    Form() {
        for (int i = 0; i < 40; ++i) longList->addNoShow(String(("long " + std::to_string(i)).c_str()));
        for (int i = 0; i < 2; ++i) shortList->addNoShow(String(("short " + std::to_string(i)).c_str()));
        longPane = make<EM>(longList, false, true);
        shortPane = make<EM>(shortList, false, true);
        outer = h.place(make<EM>(page, false, true), 10, 10, 260, 220);
        h.place(longPane, 10, 10, 200, 100, page.get());
        h.place(shortPane, 10, 115, 200, 50, page.get());
        h.place(date, 10, 170, 150, 22, page.get());
        h.place(slider, 10, 195, 150, 20, page.get());
        date->setText(String("1851-03-12"));
        slider->setValue(40);
        h.idle();
    }
    int pageScrolled() const { return -page->getY(); }
};
}  // namespace

// The wheel goes to the innermost content that can scroll that way: a long list at its end
// takes the turn and nothing moves (the page around it does not jump); a list that fits,
// or a field that does not scroll, leaves the turn to the page around it; neither the date
// nor the slider change.
TEST(MouseWheel, TheInnermostScrollableTakesTheTurnAndAtItsEndNothingMoves) {
    Form f;
    f.h.wheel(50, 30, 1, 0, 0, f.longPane.get());
    EXPECT_EQ(f.longList->getFirstShowingRow(), 3);
    EXPECT_EQ(f.pageScrolled(), 0) << "the list under the pointer takes it, not the page";
    f.h.wheel(50, 30, 100, 0, 0, f.longPane.get());
    int last = f.longList->getFirstShowingRow();
    EXPECT_GT(last, 3);
    f.h.wheel(50, 30, 3, 0, 0, f.longPane.get());
    EXPECT_EQ(f.longList->getFirstShowingRow(), last);
    EXPECT_EQ(f.pageScrolled(), 0) << "at the list's end the turn passes to nothing";

    f.h.wheel(50, 10, 1, 0, 0, f.shortPane.get());
    EXPECT_EQ(f.pageScrolled(), 60) << "a list that fits does not scroll: the page moves three of its steps";
    f.h.wheel(20, 10, -1, 0, 0, f.date.get());
    EXPECT_EQ(f.pageScrolled(), 0) << "over the date field the page scrolls";
    EXPECT_EQ(f.date->getText().str(), u"1851-03-12") << "the date never changes";
    f.h.wheel(20, 10, 1, 0, 0, f.slider.get());
    EXPECT_EQ(f.slider->getValue(), 40) << "nor the slider's value";
    EXPECT_EQ(f.pageScrolled(), 60);
}

// Alone, with no scroll pane around them, a date field and a slider do nothing with the wheel.
TEST(MouseWheel, ADateFieldOrASliderOnItsOwnChangesNothing) {
    WidgetHarness h(300, 200);
    auto date = h.place(make<EN>(), 10, 10, 150, 22);
    date->setText(String("1851-03-12"));
    auto slider = h.place(make<EG>(0, 100, 10, 1), 10, 60, 150, 30);
    slider->setValue(40);
    h.idle();
    for (int x : {5, 40, 70, 110}) {
        h.click(x, 10, 1, InputEvent::BUTTON1_MASK, date.get());
        h.wheel(x, 10, 1, 0, 0, date.get());
        h.wheel(x, 10, -2, 0, InputEvent::SHIFT_MASK, date.get());
    }
    EXPECT_EQ(date->getText().str(), u"1851-03-12");
    h.focus(slider.get());
    h.wheel(20, 15, 1, 0, 0, slider.get());
    h.wheel(20, 15, -3, 1, 0, slider.get());
    EXPECT_EQ(slider->getValue(), 40);
}

// Shift with the wheel, or a sideways turn, scrolls sideways where the content does; a list
// that only scrolls down takes neither. Over a bar itself, any turn moves that bar.
TEST(MouseWheel, ShiftOrASidewaysTurnScrollsSidewaysWhereTheContentDoes) {
    WidgetHarness h(300, 260);
    Scrolled s = picture(h);
    auto* em = static_cast<EM*>(s.over->getParent());
    AA* cc = s.over->getComponent(0).get();
    EL* hor = em->getHorizontalSlider();
    int share = IG::wheelShare(em->getPortal()->getWidth());
    h.wheel(40, 40, 1, 0, InputEvent::SHIFT_MASK, s.over);
    EXPECT_EQ(-cc->getX(), share);
    EXPECT_EQ(s.first(), 0) << "Shift: not down";
    EXPECT_GT(hor->getPosition(), 0);
    h.wheel(40, 40, 0, -1, 0, s.over);
    EXPECT_EQ(-cc->getX(), 0) << "a turn to the left";
    h.wheel(hor->getWidth() / 2, hor->getHeight() / 2, 2, 0, 0, hor);
    EXPECT_EQ(-cc->getX(), 2 * share) << "over the sideways bar a plain turn goes sideways";
    h.wheel(s.bar->getWidth() / 2, s.bar->getHeight() / 2, 1, 0, 0, s.bar);
    EXPECT_EQ(s.first(), s.notch) << "over the bar that goes down";

    WidgetHarness h2(300, 260);
    Scrolled l = markedList(h2);
    h2.wheel(40, 20, 1, 0, InputEvent::SHIFT_MASK, l.over);
    h2.wheel(40, 20, 0, 2, 0, l.over);
    EXPECT_EQ(l.first(), 0) << "the list does not scroll sideways";
    EXPECT_EQ(l.over->getComponent(0)->getX(), 0);
}

// Small turns (a trackpad's tenths of a notch) add up; a burst of turns queued behind one
// another scrolls once by their sum.
TEST(MouseWheel, SmallTurnsAddUpAndABurstScrollsByItsSum) {
    WidgetHarness h(300, 260);
    Scrolled s = markedList(h);
    // The row under the resting pointer is the list's hover row, before the turns and after.
    auto* list = static_cast<CD*>(s.over->getComponent(0).get());
    h.move(40, 20 + 2 * list->getRowHeight(), 0, s.over);
    const int hovered = list->getMouseRow();
    EXPECT_GE(hovered, 1);
    for (int i = 0; i < 10; ++i) h.wheel(40, 20 + 2 * list->getRowHeight(), 0.1, 0, 0, s.over, true);
    h.idle();
    EXPECT_EQ(s.first(), 3) << "ten tenths are a notch";
    EXPECT_EQ(list->getMouseRow(), hovered + 3) << "the hover row follows the pointer over the moved rows";
    for (int i = 0; i < 3; ++i) {
        h.wheel(40, 20, 0.1, 0, 0, s.over);
        EXPECT_EQ(s.first(), 3) << "a tenth alone moves no row yet";
    }
    for (int i = 0; i < 7; ++i) h.wheel(40, 20, 0.1, 0, 0, s.over);
    EXPECT_EQ(s.first(), 6) << "one at a time, the tenths add up as well";
    for (int i = 0; i < 5; ++i) h.wheel(40, 20, 1, 0, 0, s.over, true);
    h.idle();
    EXPECT_EQ(s.first(), 21);
    h.wheel(40, 20, -0.4, 0, 0, s.over);
    EXPECT_EQ(s.first(), 20) << "a turn back starts afresh, without the rest of the other way";
}

// A window that a modal box blocks does not scroll: neither a turn while the box shows nor one
// gathered just before it came up.
TEST(MouseWheel, NothingMovesUnderAModalBox) {
    WidgetHarness h(300, 260);
    Scrolled s = markedList(h);
    auto box = make<Dialog>(h.frame(), "Confirm", true);
    box->setBounds(400, 400, 100, 60);
    int during = -1;
    // The first turn is gathered as the queue reaches it; the box shows before it is sent.
    h.wheel(40, 20, 2, 0, 0, s.over, true);
    EventQueue::invokeLater([&] {
        EventQueue::invokeLater([&] {
            h.wheel(40, 20, 2, 0, 0, s.over, true);  // a turn while the box shows
            EventQueue::invokeLater([&] {
                during = s.first();
                box->dispose();
            });
        });
        box->setVisible(true);
    });
    h.idle();
    EXPECT_EQ(during, 0) << "nothing moved while the box showed";
    EXPECT_EQ(s.first(), 0);
    h.wheel(40, 20, 1, 0, 0, s.over);
    EXPECT_EQ(s.first(), 3) << "after the box the wheel works again";
}

// A turn over the window elsewhere than an open drop-down list closes it, as a press does,
// and scrolls what lies under the pointer.
TEST(MouseWheel, ATurnOutsideAnOpenDropDownListClosesIt) {
    WidgetHarness h(300, 260);
    auto cd = make<CD>();
    for (int i = 0; i < 60; ++i) cd->addNoShow(String(("person " + std::to_string(i)).c_str()));
    auto em = h.place(make<EM>(cd, false, true), 170, 10, 120, 200);
    auto ea = h.place(make<EA>(names(5)), 10, 10, 150, 22);
    CR* arrow = ea->getArrow();
    h.click(arrow->getWidth() / 2, arrow->getHeight() / 2, 1, InputEvent::BUTTON1_MASK, arrow);
    ASSERT_TRUE(ea->isPoppedUp());
    h.wheel(5, 5, 1, 0, 0, ea->getList());
    EXPECT_TRUE(ea->isPoppedUp()) << "a list that fits takes the turn and stays open";
    h.wheel(30, 30, 1, 0, 0, cd.get());
    EXPECT_FALSE(ea->isPoppedUp());
    EXPECT_EQ(cd->getFirstShowingRow(), 3);
}
