// app/tools/R9_character_grid.cpp - the character grid window: cells, highlight and the character sent.
#include "app/tools/R9_character_grid.h"

#include "toolkit/core/LA_single_child_layout.h"

namespace stirpola {

using namespace vexomir;

namespace {

// The code shown in cell i: rows 1-6 hold 0x20-0x7F (0x7F left empty), rows 7-12 0xA0-0xFF.
int cellCode(int i) {
    // Skips the codes 0x80-0x9F: cell 95 gives 0x7F, cell 96 gives 0xA0 and cell 191 gives 0xFF.
    return i < 96 ? 0x20 + i : 0xA0 + (i - 96);
}

}  // namespace

R9::R9() : ToolWindow(1, String("Stirpola Character Grids"), ToolClose::HideOnly) {
    AA* con = rp()->getContentPane();
    con->setLayoutManager(make<LA>());
    tabs_ = make<CH>();
    con->add(tabs_);
    lk_ = make<LK>(COLS, ROWS);
    ca1_ = make<CA>(lk_);
    ca1_->setBorder(String(), AA::STANDARD, 1, 0, 0, 0, 0);
    tabs_->addTab(String("Basic Latin, Latin 1 Suppl"), ca1_);
    cells_.reserve(CELLS);
    for (int i = 0; i < CELLS; i++) {
        int code = cellCode(i);
        std::u16string text;
        // 0x7F is a control code with nothing to draw. Its cell is still made, with empty text, so
        // that the cells after it keep their places in the grid.
        if (code != 0x7F) text.push_back(static_cast<char16_t>(code));
        auto cm = make<CM>(String(text), CM::CENTER, CM::CENTER);
        cm->setBorder(String(), AA::STANDARD, 1, 0, 0, 0, 0);
        cm->setPaintBackground(true);
        cm->setColourStyle(8);
        cm->setFontStyle(1);
        ca1_->add(cm);
        cells_.push_back(cm);
    }
    tabs_->setSelectedIndex(0);
    // The panel is listened to, not the cells, so one pair of listeners serves the grid and
    // cellAt() turns a position into a cell.
    ca1_->addMouseListener(this);
    ca1_->addMouseMotionListener(this);
    finishFrame(true);
}

Ref<R9> R9::startAlone() {
    auto r9 = make<R9>();
    r9->setLocation(100, 200);
    r9->showLater();
    return r9;
}

void R9::addGenericReceiver(IR* r) {
    gl_.add(r);
}

void R9::removeGenericReceiver(IR* r) {
    gl_.remove(r);
}

char16_t R9::getChar(const CM& cell) {
    String s = cell.getText();
    return s.length() > 0 ? s.charAt(0) : u' ';
}

CM* R9::cellAt(int x, int y) {
    AA* c = lk_->getGridComponent(ca1_.get(), x, y);
    // Matching against cells_ gives the typed cell without a cast, and null when the layout's
    // answer is not one of them.
    for (const Ref<CM>& cm : cells_)
        if (cm.get() == c) return cm.get();
    return nullptr;
}

void R9::sel(CM* cell, bool on) {
    if (!cell) return;
    Ref<IH> ih = getRootPane()->getIH();
    if (!ih) return;
    cell->setBackground(on ? ih->getPrimary2() : ih->getWhite());
    cell->repaintDirect();
}

void R9::mouseMoved(MouseEvent& e) {
    CM* under = cellAt(e.getX(), e.getY());
    // The old cell is whitened before the new one is coloured. Moving within one cell changes
    // neither, so nothing is repainted.
    if (savep_ && savep_ != under) sel(savep_, false);
    if (under && under != savep_) sel(under, true);
    savep_ = under;
}

void R9::mouseExited(MouseEvent&) {
    // sel() accepts null, so leaving the grid with no cell highlighted is harmless.
    sel(savep_, false);
    savep_ = nullptr;
}

void R9::mouseClicked(MouseEvent& e) {
    if ((e.getModifiers() & MouseEvent::BUTTON1_MASK) == 0) return;
    if (CM* cell = cellAt(e.getX(), e.getY())) sendCharSelected(getChar(*cell));
}

void R9::sendCharSelected(int code) {
    gl_.send(this, code);
}

}  // namespace stirpola
