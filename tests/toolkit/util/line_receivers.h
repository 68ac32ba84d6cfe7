// tests/toolkit/util/line_receivers.h - a receiver that counts the notifications it gets.
#pragma once

#include <functional>

#include "toolkit/util/IR_generic_receiver.h"

// Counts notifications and keeps the source and code of the latest one. onCall runs after those
// fields are set, so a hook can read them, and take() resets the count between steps.
struct CountingReceiver : vexomir::Object, vexomir::IR {
    int calls = 0;
    vexomir::Object* lastSource = nullptr;
    int lastCode = -1;
    std::function<void()> onCall;
    void genericSignalled(vexomir::Object* source, int code) override {
        ++calls;
        lastSource = source;
        lastCode = code;
        if (onCall) onCall();
    }
    int take() {
        int c = calls;
        calls = 0;
        return c;
    }
};
