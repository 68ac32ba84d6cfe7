// toolkit/controls/CO_radio_button.h - CO, the radio button: a square indicator with a caption.
#pragma once

#include "toolkit/controls/captioned_toggle.h"
#include "toolkit/core/II_radio_group.h"

namespace vexomir {

/// A radio button: the box of a check box with a filled square when selected and a square
/// outline when not, followed by a caption with an underlined mnemonic. Without a group it
/// toggles like a check box. In a group (set by the radio group panel CQ) selecting it first
/// clears the group's previous selection (which sends its TOGGLE_DESELECTED, 66), then sends
/// its own TOGGLE_SELECTED (65); the group's selected button cannot be cleared, neither by the
/// user nor by setSelected(false). "CO cannot have children", "CO cannot have border set".
/// The group is held weakly. Event thread only.
class CO : public CaptionedToggle {
public:
    CO() = default;
    CO(const String& text, char16_t mnemonic) : CaptionedToggle(text, mnemonic) {}
    const char* className() const override { return "CO"; }

    /// Null removes the group. Called by CQ.
    void setGroup(II* g);
    II* getGroup() const { return group_.get() ? group_i_ : nullptr; }
    void setSelected(bool b) override;

protected:
    void paintIndicator(Graphics& g, int bx, int by) override;

private:
    WeakRef<Object> group_;
    II* group_i_ = nullptr;
};

}  // namespace vexomir
