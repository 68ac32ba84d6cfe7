// app/model/model_settings.cpp - the model's program-wide settings with their start-up values.
#include "app/model/model_settings.h"

namespace stirpola {

vexomir::String& ModelSettings::userdir() {
    static vexomir::String dir(".");
    return dir;
}

bool& ModelSettings::surnameupper() {
    static bool on = false;
    return on;
}

}  // namespace stirpola
