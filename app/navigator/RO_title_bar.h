// app/navigator/RO_title_bar.h - RO: the title bar of a record list.
#pragma once
#include "toolkit/core/AA_component.h"
#include "toolkit/text/CL_label.h"
#include "toolkit/text/CM_display_field.h"

namespace stirpola {

/// The one-line bar above a record list: the title at the left, the number of entries and the
/// word "entries" (or "entry   " for one) at the right, a gap apart from the title however narrow
/// the bar.
class RO : public vexomir::AA {
public:
    RO() : RO(vexomir::String("")) {}
    explicit RO(const vexomir::String& title);
    const char* className() const override { return "RO"; }

    void setText(const vexomir::String& s);
    void setChars(const vexomir::CharArray& c);
    void setShowCount(bool b);
    void setCount(int n);

    vexomir::String titleText() const { return title_->getText(); }
    vexomir::String countText() const { return count_->getText(); }
    vexomir::String literalText() const { return literal_->getText(); }
    int getCount() const { return k_; }

private:
    vexomir::Ref<vexomir::CL> title_;
    vexomir::Ref<vexomir::CM> count_;
    vexomir::Ref<vexomir::CL> literal_;
    bool showcount_ = true;
    int k_ = 0;
};

}  // namespace stirpola
