// toolkit/core/LO_title_bar_layout.h - LO, the internal frame's title-bar layout: icons, title and drag area.
#pragma once

#include "platform/lang/lang_object.h"
#include "toolkit/core/ID_layout_manager.h"

namespace vexomir {

/// Five positions by constraint: "A" application icon at the left, "T" the title after it,
/// "M", "N", "X" the minimise, normal and maximise icons from the right edge leftwards (maximise
/// outermost); each add replaces the earlier holder. What is left between the title and the
/// icons is the drag area. Positions are held weakly; an empty or hidden position takes no room.
class LO : public Object, public ID {
public:
    static constexpr short icongap = 4;
    static constexpr const char* APPLICON = "A";
    static constexpr const char* TITLE = "T";
    static constexpr const char* MINIICON = "M";
    static constexpr const char* NORMICON = "N";
    static constexpr const char* MAXIICON = "X";

    const char* className() const override { return "LO"; }
    /// A constraint other than one of the five letters (absent or not a text included) fails
    /// with "LO Invalid constraint - Object not added to layout" and changes nothing.
    void addLayoutComponent(AA* child, const Constraint& c) override;
    void addLayoutComponent(const String& name, AA* child);
    /// Empties the first position (application icon, title, minimise, normal, maximise) that
    /// holds that very component.
    void removeLayoutComponent(AA* child) override;
    void layoutContainer(AA* container) override;
    void invalidateLayout(AA*) override {}
    /// Width: application icon (current width + gap, when visible), twice the title's preferred
    /// width, each visible state icon's current width + gap, and the insets; height: the tallest
    /// current height of the visible icons or the title's preferred height, plus the insets.
    Dimension preferredLayoutSize(AA* container) override;
    /// The free part of the bar after the last layout, (0, 0, 0, 0) before the first; the
    /// rectangle itself.
    Rectangle& getDragArea() { return dragarea_; }

    /// The holder of a position ("A", "T", "M", "N", "X"); null when empty or unknown.
    AA* get(const char* name) const;

private:
    WeakRef<AA> applicon_, title_, miniicon_, normicon_, maxiicon_;
    Rectangle dragarea_;
};

}  // namespace vexomir
