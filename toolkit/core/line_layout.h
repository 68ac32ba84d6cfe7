// toolkit/core/line_layout.h - LineLayout, the shared rules of the row and column layouts (LD, LE).
#pragma once
#include <unordered_map>

#include "platform/lang/lang_object.h"
#include "toolkit/core/ID_layout_manager.h"

namespace vexomir {

/// Children along one axis: "P" children get their preferred length, every other laid-out child
/// ("G" or any other text) an equal share of what is left, the remainder pixels going to the first
/// grid children. Across the axis a child spans the inner box, or with the centring flag keeps its
/// preferred size and is centred. Sizes are computed once per invalidation.
class LineLayout : public Object, public ID {
public:
    static constexpr const char* PREF = "P";
    static constexpr const char* GRID = "G";

    void addLayoutComponent(AA* child, const Constraint& c) override;
    void removeLayoutComponent(AA* child) override;
    void layoutContainer(AA* container) override;
    void invalidateLayout(AA*) override { sizes_ = IntArray(); }
    Dimension preferredLayoutSize(AA* container) override;
    int getGap() const { return gap_; }
    /// With this set, grid children are never given less than their preferred lengths while the
    /// free space holds all of them: one that wants more than an equal share keeps its length and
    /// the others share the rest equally (a row of captions of unequal lengths). Off by default.
    void setGridKeepsPreferred(bool b) {
        gridkeepspref_ = b;
        sizes_ = IntArray();
    }

protected:
    LineLayout(bool vertical, int gap, bool centre, const char* duplicate)
        : vertical_(vertical), gap_(gap < 0 ? 0 : gap), centre_(centre), duplicate_(duplicate) {}

private:
    void compute(AA* container);
    bool isPref(const AA* c) const;

    bool vertical_;
    int gap_;
    bool centre_;
    bool gridkeepspref_ = false;
    const char* duplicate_;
    /// The "P" children, by address (a table body's column holds a row per entry: a list
    /// searched at each child cost the square of the rows). An entry whose child is gone is
    /// no child's: dropped when found, and all such at a computation of a container with
    /// far fewer children.
    std::unordered_map<const AA*, WeakRef<AA>> prf_;
    IntArray sizes_;  // one length per child index; null when not computed
};

}  // namespace vexomir
