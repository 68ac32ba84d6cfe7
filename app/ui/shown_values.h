// app/ui/shown_values.h - ShownValues: what a panel's input widgets show, remembered after a load
// so that a save writes only what the user changed.
#pragma once

#include <string>
#include <vector>

#include "toolkit/core/AA_component.h"

namespace stirpola {

/// What a set of input widgets show, remembered once a panel has shown a record (and again after
/// each save), so that the panel can tell whether the user changed any of them: a panel whose
/// widgets all still show what it put there writes nothing, and the record keeps its slots as
/// they are (no empty date stored as "--", no choice or empty list made a slot).
///
/// The value of a widget: an entry field's text; a date, time or position field's text; a combo
/// box's choice (and, in multi mode, every chosen row); a check box's or check cell's state; a
/// notes editor's lines. Any other widget shows no value. A value object; event thread only.
class ShownValues {
public:
    /// The value one widget shows (empty for none or a widget of another kind).
    static std::u16string of(vexomir::AA* w);

    /// Remembers what the widgets show now.
    void take(const std::vector<vexomir::AA*>& widgets);
    /// Whether any widget shows something other than when `take` was last called with them
    /// (true before the first `take`).
    bool changed(const std::vector<vexomir::AA*>& widgets) const;
    /// Whether widget `i` of the list given to `take` shows something else now.
    bool changedAt(size_t i, vexomir::AA* w) const;

private:
    std::vector<std::u16string> values_;
    bool taken_ = false;
};

}  // namespace stirpola
