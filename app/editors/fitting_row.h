// app/editors/fitting_row.h - FittingRow: a row whose grid children keep the least width their
// texts need (a list's title bar, say), taken from the other children where the even share
// falls short.
#pragma once
#include <functional>
#include <vector>

#include "platform/lang/lang_object.h"
#include "toolkit/core/LD_row_layout.h"

namespace vexomir {
class AA;
}

namespace stirpola {

class PB;
class R1;

/// Children side by side as in the row layout: "P" children at their preferred width, every
/// other child an even share of what is left. A grid child given a least width (`least`) that its
/// share falls short of takes the missing pixels first from the other grid children's share above
/// their own least width, then from the preferred children marked as yielding (`yields`, in the
/// order they were marked, each down to nothing). When the preferred children alone are wider
/// than the row, the yielding ones give way the same way first. With room enough it lays out as
/// the row layout, and its preferred size is the row layout's.
class FittingRow : public vexomir::Object, public vexomir::ID {
public:
    explicit FittingRow(int gap) : gap_(gap < 0 ? 0 : gap), row_(vexomir::make<vexomir::LD>(gap)) {}
    const char* className() const override { return "FittingRow"; }

    void least(vexomir::AA* child, std::function<int()> width);
    void yields(vexomir::AA* child);
    /// From now on a hidden child takes no room and no gap: the shown ones share its place (a
    /// second list hidden while one list shows what the row has room for).
    void collapseHidden() { collapse_ = true; }

    void addLayoutComponent(vexomir::AA* child, const vexomir::Constraint& c) override;
    void removeLayoutComponent(vexomir::AA* child) override;
    void layoutContainer(vexomir::AA* container) override;
    void invalidateLayout(vexomir::AA*) override {}
    vexomir::Dimension preferredLayoutSize(vexomir::AA* container) override;

    /// A grid child beside one other child that yields: its least width is what it wants
    /// (`want`), at most what the row leaves beside the other child kept at `otherLeast`. So the
    /// grid child grows at the other's cost up to what it wants, and the other keeps its least.
    void besideYielding(vexomir::AA* row, vexomir::AA* grid, std::function<int()> want, vexomir::AA* other,
                        std::function<int()> otherLeast);

    /// The width a record list needs to show its title bar whole: the bar's preferred width and
    /// the list's side insets.
    static int titleWidth(PB& list);
    /// The least width of a side column that holds an evidence panel: the column's side insets
    /// and the wider of `widest` (what else the column must show whole) and the panel's row of
    /// buttons with the panel's insets.
    static int sideWidth(vexomir::AA& side, int widest, R1& panel);

private:
    struct Least {
        vexomir::WeakRef<vexomir::AA> child;
        std::function<int()> width;
    };
    int leastOf(const vexomir::AA* c) const;
    bool is(const std::vector<vexomir::WeakRef<vexomir::AA>>& v, const vexomir::AA* c) const;

    int gap_;
    bool collapse_ = false;
    vexomir::Ref<vexomir::LD> row_;  // the constraints' checks and the preferred size
    std::vector<vexomir::WeakRef<vexomir::AA>> pref_, yield_;
    std::vector<Least> least_;
};

}  // namespace stirpola
