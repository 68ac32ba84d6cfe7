// toolkit/composites/EM_scroll_pane.h - EM, the scroll pane: portal, scroll bars and the Find and Sort bar.
#pragma once

#include "toolkit/controls/CP_push_button.h"
#include "toolkit/controls/EL_scroll_bar.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/core/IU_sort_receiver.h"
#include "toolkit/core/IW_popup_owner.h"
#include "toolkit/core/IX_owned_popup.h"
#include "toolkit/core/IY_sortable_container.h"
#include "toolkit/core/LA_single_child_layout.h"
#include "toolkit/core/LF_scroll_bar_layout.h"
#include "toolkit/core/LG_scroll_pane_layout.h"
#include "toolkit/core/sortable_content.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/util/IR_generic_receiver.h"

namespace vexomir {

/// Shows one scrollable child (IG) through a portal with a vertical bar, a horizontal bar,
/// both or neither, and optionally a bar above them with a "Sort" button (sized for "Sort...")
/// and a Find field with a "Find"/"Next" button. The pane owns its parts and the child (in its
/// portal); the sorter and owner are held weakly. The parts are fixed at construction. The Find
/// button reads "Find" before the first hit of a search text and "Next" after it; a miss
/// disables it until the text changes. Event thread only.
class EM : public AA, public IR, public IT, public IX, public IY {
public:
    static constexpr int ASCENDING = 0, DESCENDING = 1;
    static constexpr int NEITHER = 0, SORT = 1, SEARCH = 2, BOTH = 3;

    /// Content that a pane can sort (the marked list and the text viewer).
    using Sortable = SortableContent;

    /// Fails with "Child must implement interface IG" for null or content that is not IG.
    EM(const Ref<AA>& child, bool horizontal, bool vertical, int mode);
    EM(const Ref<AA>& child, bool horizontal, bool vertical) : EM(child, horizontal, vertical, NEITHER) {}
    const char* className() const override { return "EM"; }

    void setOwner(AA* owner) override { owner_ = WeakRef<AA>(owner); }
    AA* getOwner() override { return owner_.get(); }
    /// Null removes it; the sort button then reads "Sort", otherwise "Sort...".
    void setSorter(IU* sorter);
    void setSortEnabled(bool b) override;
    void sort();
    void sort(int order, int first, int last);
    void sort(int order, int first, int last, int firstRow, int lastRow);
    void setNoBorderTop(bool b);
    void setNoBorderBottom(bool b);
    AA* getPortal() const { return portal_.get(); }
    /// The portal's height were the pane `height` high.
    int portalHeightFor(int height) { return lg_->portalHeight(this, height); }
    EL* getVerticalSlider() const { return ver_.get(); }
    EL* getHorizontalSlider() const { return hor_.get(); }
    /// Empties the Find field and starts searching again from the beginning.
    void resetSearch();
    /// Lists and text children get their inner margins.
    void uiCalc() override;
    void genericSignalled(Object* source, int code) override;
    void actionSignalled(Object* source, int action) override;

    AA* getChild() const { return child_.get(); }
    CP* getSortButton() const { return cp1_.get(); }
    CG* getFindField() const { return cg_.get(); }
    CP* getFindButton() const { return cp2_.get(); }

private:
    void search();
    void dropBorders(bool top, bool left, bool bottom, bool right) {
        setBorderDrops(top, left, bottom, right);
    }

    Ref<AA> child_;
    Ref<CA> portal_;
    Ref<LG> lg_;
    Ref<LA> la_;
    Ref<EL> ver_, hor_;
    Ref<CA> corner_, ca1_;
    Ref<CP> cp1_, cp2_;
    Ref<CG> cg_;
    bool cp2first_ = false;
    IU* iu_ = nullptr;
    WeakRef<Object> iuLife_;
    bool iuIsObject_ = false;
    WeakRef<AA> owner_;
};

}  // namespace vexomir
