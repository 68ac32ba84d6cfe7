// app/model/QA_int_holder.cpp - int holder equality and text.
#include "app/model/QA_int_holder.h"

namespace stirpola {

bool QA::equals(const vexomir::Object* other) const {
    auto* q = dynamic_cast<const QA*>(other);
    return q != nullptr && q->v_ == v_;
}

vexomir::String QA::toString() const { return vexomir::String::valueOf(static_cast<int32_t>(v_)); }

}  // namespace stirpola
