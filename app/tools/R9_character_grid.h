// app/tools/R9_character_grid.h - R9, the character grid window: a tab of 192 character cells to pick from.
#pragma once

#include "app/tools/generic_receivers.h"
#include "app/tools/tool_window.h"
#include "platform/event/listeners.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/CH_tab_panel.h"
#include "toolkit/core/LK_grid_layout.h"
#include "toolkit/text/CM_display_field.h"

namespace stirpola {

/// The window "Stirpola Character Grids": one tab, "Basic Latin, Latin 1 Suppl", of 16 by 12
/// cells holding the printable characters 0x20-0x7E (the cell where 0x7F would stand is empty)
/// and 0xA0-0xFF. The cell under the pointer is highlighted; a left click on a cell sends its
/// character code (32 to 255; the empty cell sends 32) as the event code of `genericSignalled`
/// to every registered receiver, with the window as source. The window owns its panels and
/// cells; receivers are held weakly (a dead one is skipped), each at most once. Closing by the
/// close box only hides it; receivers stay registered. Never shown by its constructor.
/// Event thread only.
class R9 : public ToolWindow,
           public vexomir::MouseListener,
           public vexomir::MouseMotionListener {
public:
    static constexpr int COLS = 16, ROWS = 12, CELLS = COLS * ROWS;

    R9();
    const char* className() const override { return "R9"; }

    /// The stand-alone start: a packed grid at (100, 200), shown through the deferred call.
    static vexomir::Ref<R9> startAlone();

    /// Null and an already registered receiver are ignored.
    void addGenericReceiver(vexomir::IR* r);
    /// Nothing for null or a receiver not registered.
    void removeGenericReceiver(vexomir::IR* r);

    void mouseMoved(vexomir::MouseEvent& e) override;
    void mouseClicked(vexomir::MouseEvent& e) override;
    void mouseExited(vexomir::MouseEvent& e) override;

    vexomir::CH* tabs() const { return tabs_.get(); }
    vexomir::CA* gridPanel() const { return ca1_.get(); }
    /// Cell i in fill order (row by row), 0 to CELLS - 1.
    vexomir::CM* cell(int i) const { return cells_[static_cast<size_t>(i)].get(); }
    /// The highlighted cell, or null.
    vexomir::CM* highlighted() const { return savep_; }
    /// The cell's character: its text's first character, or a blank for the empty cell.
    static char16_t getChar(const vexomir::CM& cell);

private:
    vexomir::CM* cellAt(int x, int y);
    void sel(vexomir::CM* cell, bool on);
    void sendCharSelected(int code);

    vexomir::Ref<vexomir::CH> tabs_;
    vexomir::Ref<vexomir::CA> ca1_;
    vexomir::Ref<vexomir::LK> lk_;
    std::vector<vexomir::Ref<vexomir::CM>> cells_;
    GenericReceivers gl_;
    vexomir::CM* savep_ = nullptr;  // one of cells_, which the window owns
};

}  // namespace stirpola
