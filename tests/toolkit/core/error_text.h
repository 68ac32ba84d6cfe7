// tests/toolkit/core/error_text.h - the message of the error a call raises, for exact-message checks.
#pragma once

#include <functional>
#include <string>

#include "platform/lang/lang_errors.h"

namespace toolkit_test {

/// Runs f and gives the message of the vexomir::Error it raised, or "" when it raised none.
inline std::string errorText(const std::function<void()>& f) {
    try {
        f();
    } catch (const vexomir::Error& e) {
        return e.what();
    }
    return "";
}

}  // namespace toolkit_test
