// app/model/QA_int_holder.h - changeable box around one int, kept in record object slots.
#pragma once
#include "platform/lang/lang_object.h"

namespace stirpola {

/// Holder of one 32-bit int. Records keep single ids and small codes in object slots as QA
/// holders so that a slot can be handed out and changed in place. Value identity: two holders of
/// the same value are equal and hash alike.
class QA : public vexomir::Object {
public:
    /// Made by the million and never referred to weakly: keeps no Ref to itself (see Object).
    static constexpr bool keepsSelfRef = false;
    explicit QA(int v) : v_(v) {}

    int getInt() const { return v_; }
    void setInt(int v) { v_ = v; }
    bool isZero() const { return v_ == 0; }

    const char* className() const override { return "QA"; }
    int32_t hashCode() const override { return v_; }
    /// True only for another QA holding the same value; false for null and other classes.
    bool equals(const vexomir::Object* other) const override;
    vexomir::String toString() const override;

private:
    QA() = default;
    int v_ = 0;
};

}  // namespace stirpola
