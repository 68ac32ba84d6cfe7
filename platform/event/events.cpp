// platform/event/events.cpp - event texts and key classification.
#include "platform/event/events.h"

namespace vexomir {

// Builds the readable text of an event, with toString() wrapping paramString() in the class name
// and consumed mark, and sorts key codes into action keys by range.
String AWTEvent::paramString() const { return String("id=") + String::valueOf(int32_t(id_)); }

String AWTEvent::toString() const {
    return String(className()) + String("[") + paramString() + String(consumed_ ? ",consumed]" : "]");
}

bool KeyEvent::isActionKey() const {
    int k = keyCode_;
    // The ranges rely on consecutive codes: VK_PAGE_UP to VK_DOWN is 33 to 40.
    return (k >= VK_PAGE_UP && k <= VK_DOWN) || (k >= VK_F1 && k <= VK_F12) || k == VK_PAUSE || k == VK_CAPS_LOCK ||
           k == VK_NUM_LOCK || k == VK_SCROLL_LOCK || k == VK_PRINTSCREEN || k == VK_INSERT || k == VK_HELP ||
           (k >= VK_KP_UP && k <= VK_KP_RIGHT);
}

}  // namespace vexomir
