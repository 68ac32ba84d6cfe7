// tests/app/model/model_test_util.h - small helpers shared by the record model tests.
#pragma once
#include <string>

#include "platform/lang/lang_string.h"

namespace stirpola::testing {

inline vexomir::CharArray chars(const char* s) { return vexomir::String(s).toCharArray(); }
inline std::string utf8(const vexomir::CharArray& a) {
    return a.isNull() ? std::string("<null>") : vexomir::String::fromChars(a).toUtf8();
}
inline std::string utf8(const vexomir::String& s) { return s.toUtf8(); }

}  // namespace stirpola::testing
