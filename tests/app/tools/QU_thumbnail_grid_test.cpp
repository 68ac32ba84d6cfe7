// tests/app/tools/QU_thumbnail_grid_test.cpp - the thumbnail grid: placement, preferred size, selection by mouse
// and keys, opening, painting.
#include "app/tools/QU_thumbnail_grid.h"

#include <gtest/gtest.h>

#include "tests/harness/widget_harness.h"

using namespace stirpola;
using namespace vexomir;

namespace {

Ref<Image> solid(int w, int h, int32_t argb) {
    auto img = RasterImage::create(w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) img->setRGB(x, y, argb);
    return img;
}

struct GridTest : ::testing::Test {
    harness::WidgetHarness h{640, 400};
    Ref<QU> qu = make<QU>();
    std::vector<std::string> opened;
    // n cells named as given (the default "P1.JPG", ...), thumbnails 96 x 96 green.
    void fill(std::vector<std::string> names, int width = 600) {
        int n = static_cast<int>(names.size());
        IntArray ids(n);
        Array<Ref<Image>> im(n);
        Array<CharArray> nm(n);
        for (int i = 0; i < n; i++) {
            ids[i] = 100 + i;
            im[i] = solid(96, 96, 0xFF00A000);
            nm[i] = String(names[static_cast<size_t>(i)]).toCharArray();
        }
        h.place(qu, 0, 0, width, 380);
        qu->setData(ids, im, nm);
        qu->setSpacing(96, 96, 48, 32);
        qu->setOpener([this](const CharArray& c) { opened.push_back(String::fromChars(c).toUtf8()); });
        qu->repaintDirect();
        h.idle();
        h.snapshot();  // paints: the frames are placed by painting
    }
    std::vector<std::string> names(int n) {
        std::vector<std::string> v;
        for (int i = 0; i < n; i++) v.push_back("P" + std::to_string(i) + ".JPG");
        return v;
    }
    Point mid(int i) {
        Rectangle r = qu->frameOf(i);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
};

TEST_F(GridTest, CellsFlowIntoRowsAsWideAsTheGrid) {
    fill(names(7));
    // Insets 16; cells 96 wide with gaps 48: 16, 160, 304, 448 fit below 584, the fifth starts a row.
    std::vector<int> xs, ys;
    for (int i = 0; i < 7; i++) {
        Rectangle c = qu->cellOf(i);
        xs.push_back(c.x);
        ys.push_back(c.y);
    }
    EXPECT_EQ(xs, (std::vector<int>{16, 160, 304, 448, 16, 160, 304}));
    int row = 96 + (qu->frameOf(0).height - 12 - 96) + 32;
    EXPECT_EQ(ys, (std::vector<int>{16, 16, 16, 16, 16 + row, 16 + row, 16 + row}));
    // The frame is 6 pixels outside the cell on every side.
    Rectangle f = qu->frameOf(5);
    EXPECT_EQ(f.x, 160 - 6);
    EXPECT_EQ(f.width, 96 + 12);
}

TEST_F(GridTest, WideNamesWidenTheirCellAndAWideCellStartsItsOwnRow) {
    std::string wide(60, 'W');
    fill({"A.JPG", wide, "B.JPG"}, 400);
    Rectangle a = qu->cellOf(0), w = qu->cellOf(1), b = qu->cellOf(2);
    EXPECT_GT(w.width, 96);
    EXPECT_EQ(w.x, 16) << "a cell wider than the row starts a row and is not moved down";
    EXPECT_GT(w.y, a.y);
    EXPECT_GT(b.y, w.y);
    // The thumbnail stands centred above the wide name.
    int green = 0x00A000;
    EXPECT_EQ(h.pixel(w.x + w.width / 2, w.y + 48), green);
    EXPECT_NE(h.pixel(w.x + 2, w.y + 48), green);
}

TEST_F(GridTest, PreferredSizeGrowsByWholeRowsAndFillsTheViewport) {
    fill(names(1));
    int fh = qu->frameOf(0).height - 12 - 96;
    Dimension d;
    // The parent (the content pane, 640 x 400) is wider than a third of the screen and taller
    // than one row: its size.
    qu->getComponentPreferredSize(d);
    EXPECT_EQ(d.width, 640);
    EXPECT_EQ(d.height, 400);
    fill({});
    qu->getComponentPreferredSize(d);
    EXPECT_EQ(d.height, 400) << "no thumbnails: still one row, or the viewport";
    // 20 cells, four a row at 640 (the fifth would reach 624): five rows of fh + 96 + 32.
    fill(names(20));
    qu->getComponentPreferredSize(d);
    EXPECT_EQ(d.height, 5 * (fh + 96 + 32) + 32);
}

TEST_F(GridTest, KeysMoveTheSelection) {
    fill(names(5));
    h.focus(qu.get());
    struct Step {
        int key, mods, expect;
    } steps[] = {
        {KeyEvent::VK_LEFT, 0, -1},  {KeyEvent::VK_HOME, 0, -1}, {KeyEvent::VK_END, 0, -1},
        {KeyEvent::VK_RIGHT, 0, 0},  {KeyEvent::VK_RIGHT, 0, 1}, {KeyEvent::VK_KP_RIGHT, 0, 2},
        {KeyEvent::VK_DOWN, 0, 2},   {KeyEvent::VK_UP, 0, 2},    {KeyEvent::VK_END, 0, 4},
        {KeyEvent::VK_RIGHT, 0, 4},  {KeyEvent::VK_KP_LEFT, 0, 3}, {KeyEvent::VK_LEFT, InputEvent::SHIFT_MASK, 3},
        {KeyEvent::VK_HOME, 0, 0},   {KeyEvent::VK_LEFT, 0, 0},
    };
    for (const Step& s : steps) {
        h.key(s.key, s.mods);
        EXPECT_EQ(qu->getSelectedIndex(), s.expect) << s.key;
    }
    EXPECT_TRUE(opened.empty());
    h.key(KeyEvent::VK_ENTER, InputEvent::CTRL_MASK);
    EXPECT_TRUE(opened.empty());
    h.key(KeyEvent::VK_ENTER);
    EXPECT_EQ(opened, std::vector<std::string>{"P0.JPG"});
}

TEST_F(GridTest, ClicksSelectAndADoubleClickOpens) {
    fill(names(5));
    Point p = mid(2);
    h.click(p.x, p.y);
    EXPECT_EQ(qu->getSelectedIndex(), 2);
    EXPECT_TRUE(qu->hasFocus());
    // The band just outside the last drawn pixel still counts.
    Rectangle f = qu->frameOf(3);
    h.click(f.x + f.width, f.y + 10);
    EXPECT_EQ(qu->getSelectedIndex(), 3);
    h.click(p.x, p.y, 1);
    h.click(p.x, p.y, 2);
    EXPECT_EQ(opened, std::vector<std::string>{"P2.JPG"});
    // Empty space between rows: no selection, nothing opened.
    Rectangle f0 = qu->frameOf(0);
    h.click(f0.x + 3, f0.y + f0.height + 8, 1);
    h.click(f0.x + 3, f0.y + f0.height + 8, 2);
    EXPECT_EQ(qu->getSelectedIndex(), -1);
    EXPECT_EQ(opened.size(), 1u);
    // The right button does nothing, not even take the selection.
    h.click(p.x, p.y, 1, InputEvent::BUTTON3_MASK);
    EXPECT_EQ(qu->getSelectedIndex(), -1);
}

TEST_F(GridTest, SelectionFrameIsGreyAndMovesWithTheSelection) {
    fill(names(3));
    h.focus(qu.get());
    h.key(KeyEvent::VK_RIGHT);
    Rectangle f = qu->frameOf(0);
    EXPECT_EQ(h.pixel(f.x, f.y + 20), 0x808080);
    EXPECT_EQ(h.pixel(f.x + f.width - 1, f.y + 20), 0x808080);
    h.key(KeyEvent::VK_RIGHT);
    EXPECT_EQ(h.pixel(f.x, f.y + 20), 0xFFFFFF) << "the old frame is wiped";
    Rectangle g = qu->frameOf(1);
    EXPECT_EQ(h.pixel(g.x, g.y + 20), 0x808080);
    EXPECT_TRUE(harness::matchesPicture(h.snapshot(qu.get()), "app/tools/QU_thumbnail_grid.png"));
}

TEST_F(GridTest, NewDataClearsTheSelection) {
    fill(names(3));
    h.focus(qu.get());
    h.key(KeyEvent::VK_RIGHT);
    fill(names(2));
    EXPECT_EQ(qu->getSelectedIndex(), -1);
}

}  // namespace
