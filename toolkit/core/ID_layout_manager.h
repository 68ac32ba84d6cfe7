// toolkit/core/ID_layout_manager.h - ID, the toolkit layout manager contract, and the layout constraint value.
#pragma once
#include <climits>
#include <cstdint>

#include "platform/gfx/geometry.h"
#include "platform/lang/lang_array.h"
#include "platform/lang/lang_errors.h"
#include "platform/lang/lang_string.h"

namespace vexomir {

class AA;

/// What a child is added with: absent, a text ("P", "G", a card name, "donotlayout") or an int
/// array (the cell layouts' column, row and span). A cheap value.
class Constraint {
public:
    Constraint() = default;
    Constraint(std::nullptr_t) {}
    /// A null String gives an absent constraint.
    Constraint(const String& s) : kind_(s.isNull() ? Kind::None : Kind::Text), text_(s) {}
    Constraint(const char* s) : Constraint(String(s)) {}
    /// A null array gives an absent constraint.
    Constraint(const IntArray& a) : kind_(a.isNull() ? Kind::None : Kind::Ints), ints_(a) {}

    bool isNull() const { return kind_ == Kind::None; }
    bool isString() const { return kind_ == Kind::Text; }
    bool isIntArray() const { return kind_ == Kind::Ints; }
    /// The text; null when the constraint is not a text.
    const String& string() const { return text_; }
    /// The array; null when the constraint is not an int array.
    const IntArray& ints() const { return ints_; }
    /// True when this is the text s (UTF-8). An ASCII s is compared in place, with no text made.
    bool is(const char* s) const {
        if (!isString()) return false;
        std::u16string_view v = text_.view();
        size_t i = 0;
        for (; s[i] != 0; ++i) {
            auto b = static_cast<unsigned char>(s[i]);
            if (b >= 0x80) return text_ == String(s);
            if (i >= v.size() || v[i] != b) return false;
        }
        return i == v.size();
    }

private:
    enum class Kind { None, Text, Ints };
    Kind kind_ = Kind::None;
    String text_;
    IntArray ints_;
};

/// A toolkit layout manager. The base component calls addLayoutComponent after a child joined it
/// (with the caller's constraint unchanged), removeLayoutComponent after a child left it by
/// reference, layoutContainer from doLayout, invalidateLayout from invalidate and
/// preferredLayoutSize from getPreferredSize. Children with doNotLayout() set are skipped and
/// "donotlayout" is accepted as a constraint that records nothing. Event thread only; an
/// instance serves one container unless its class says otherwise. The pointers are valid for the
/// call only.
class ID {
public:
    virtual ~ID() = default;
    virtual void addLayoutComponent(AA* child, const Constraint& constraint) = 0;
    virtual void removeLayoutComponent(AA* child) = 0;
    virtual void layoutContainer(AA* container) = 0;
    virtual void invalidateLayout(AA* container) = 0;
    virtual Dimension preferredLayoutSize(AA* container) = 0;
};

/// Layout sums are formed in 64 bits and capped at the largest int.
inline int capInt(int64_t v) { return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v); }

}  // namespace vexomir
