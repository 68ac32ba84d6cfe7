// app/model/PJ_record_event.cpp - record event construction and diagnostic text.
#include "app/model/PJ_record_event.h"

#include "app/model/PL_record_store.h"

namespace stirpola {

using vexomir::String;

PJ::PJ(PL* pl, vexomir::Object* source, int type, const String& command, int index, int id)
    : source_(source), pl_(pl), type_(type), st_(command.isNull() ? String("") : command), index1_(index),
      iid1_(id) {}

PJ::PJ(PL* pl, vexomir::Object* source, int type, int id1, int id2, const String& command)
    : source_(source), pl_(pl), type_(type), st_(command.isNull() ? String("") : command), iid1_(id1),
      iid2_(id2) {}

PL* PJ::getPL() const { return static_cast<PL*>(pl_.get()); }

String PJ::toString1() const {
    vexomir::Object* src = source_.get();
    if (!src) throw vexomir::NullError("event source is gone");
    std::string s = std::string(className()) + "[source=" + src->className() + ",type=" + std::to_string(type_) +
                    ",command=" + st_.toUtf8() + ",index1=" + std::to_string(index1_) +
                    ",iid1=" + std::to_string(iid1_) + ",iid2=" + std::to_string(iid2_) + "]";
    return String(s);
}

}  // namespace stirpola
