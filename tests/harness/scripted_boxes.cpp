// tests/harness/scripted_boxes.cpp - answering modal dialogs from a script.
#include "tests/harness/scripted_boxes.h"

#include <functional>

#include "toolkit/controls/CP_push_button.h"
#include "toolkit/core/AD_dialog.h"
#include "toolkit/text/CI_text_area.h"
#include "toolkit/text/CL_label.h"
#include "toolkit/text/CM_display_field.h"

namespace harness {

using namespace vexomir;

namespace {

// Visits the tree parent first, so lines and buttons come in the order of the components, and a
// hidden container hides all it holds. The buttons vector keeps the pointers that answer() later
// presses.
void walk(AA* c, ScriptedBoxes::Box& box, std::vector<CP*>& buttons) {
    if (!c || !c->isVisible()) return;
    if (auto* l = dynamic_cast<CL*>(c)) box.lines.push_back(l->getText().toUtf8());
    if (auto* m = dynamic_cast<CM*>(c)) box.lines.push_back(m->getText().toUtf8());
    // A text area gives one entry for each of its rows.
    if (auto* t = dynamic_cast<CI*>(c))
        for (int r = 0; r < t->getLineCount(); r++) box.lines.push_back(String::fromChars(t->getChars(r)).toUtf8());
    if (auto* b = dynamic_cast<CP*>(c)) {
        box.buttons.push_back(b->getText().toUtf8());
        buttons.push_back(b);
    }
    for (int i = 0; i < c->getComponentCount(); i++) walk(c->getComponent(i).get(), box, buttons);
}

}  // namespace

ScriptedBoxes::ScriptedBoxes() {
    // The hook captures this, which is why the class cannot be copied and why the destructor must
    // remove the hook.
    Dialog::setModalShowHook([this](Dialog& d) { answer(d); });
}

ScriptedBoxes::~ScriptedBoxes() {
    Dialog::setModalShowHook({});
}

ScriptedBoxes& ScriptedBoxes::expect(const std::string& titlePart, const std::string& button) {
    script_.emplace_back(titlePart, button);
    return *this;
}

ScriptedBoxes& ScriptedBoxes::standing(const std::string& titlePart, const std::string& button) {
    standing_.emplace_back(titlePart, button);
    return *this;
}

std::string ScriptedBoxes::lastText() const {
    std::string s;
    if (transcript_.empty()) return s;
    // The line break goes in only once there is text, so empty lines at the start leave no trace:
    // "", "a", "b" gives "a\nb".
    for (const auto& l : transcript_.back().lines) s += (s.empty() ? "" : "\n") + l;
    return s;
}

void ScriptedBoxes::answer(Dialog& d) {
    // The look comes before the box is read, so whatever it changes in the dialog is recorded too.
    if (look_) look_(d);
    Box box;
    box.title = d.getTitle().toUtf8();
    std::vector<CP*> buttons;
    // Other kinds of dialog give no lines and no buttons, so they can only be answered with an
    // empty caption.
    if (auto* ad = dynamic_cast<AD*>(&d)) walk(ad->getRootPane()->getContentPane(), box, buttons);
    if (script_.empty() || box.title.find(script_.front().first) == std::string::npos) {
        // A matching standing answer, the first in the order added, is put at the front of the
        // script. The code below then treats it as an expected box and pops it again, leaving the
        // real queue as it was.
        for (const auto& [title, button] : standing_)
            if (box.title.find(title) != std::string::npos) {
                script_.emplace_front(title, button);
                break;
            }
    }
    if (script_.empty() || box.title.find(script_.front().first) == std::string::npos) {
        ADD_FAILURE() << "unexpected box \"" << box.title << "\""
                      << (script_.empty() ? std::string() : ", expected \"" + script_.front().first + "\"");
        box.answer = "(unexpected)";
        transcript_.push_back(box);
        // The dialog must be closed even on failure, or its modal wait would hold up the test. The
        // script is left alone, so the expected box stays pending.
        d.nativeCloseRequested();
        return;
    }
    std::string caption = script_.front().second;
    // The entry is popped before the click, because doClick() may show another modal dialog and
    // enter answer() again, which must find the next entry in front. The transcript is filled
    // first for the same reason: outer box, then inner.
    script_.pop_front();
    if (caption.empty()) {
        box.answer = "(closed)";
        transcript_.push_back(box);
        d.nativeCloseRequested();
        return;
    }
    // A disabled button with the right caption is passed over and ends in the failure below.
    for (CP* b : buttons)
        if (b->getText().toUtf8() == caption && b->isEnabled()) {
            box.answer = caption;
            transcript_.push_back(box);
            b->doClick();
            return;
        }
    ADD_FAILURE() << "box \"" << box.title << "\" has no button \"" << caption << "\"";
    box.answer = "(unexpected)";
    transcript_.push_back(box);
    d.nativeCloseRequested();
}

}  // namespace harness
