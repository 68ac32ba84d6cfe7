// tests/harness/scripted_boxes.h - ScriptedBoxes: modal dialogs answered from a script.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/window/dialog.h"

namespace harness {

/// While it lives, each modal dialog that shows (on the event thread, before its wait) is
/// matched against the next expected box: its title must contain the expected text, and the
/// visible button with the expected caption is pressed (an empty caption closes the box with
/// its close control instead). A box with nothing expected, or with no such button, fails the
/// test and is closed. Every box met is kept in the transcript: its title, its text lines (the
/// labels and display fields of its content pane, in order), its visible buttons and the answer
/// given. One at a time; made and destroyed on the test's (event) thread.
class ScriptedBoxes {
public:
    struct Box {
        std::string title;
        std::vector<std::string> lines;
        std::vector<std::string> buttons;
        std::string answer;  // the caption pressed, "(closed)" or "(unexpected)"
    };
    ScriptedBoxes();
    ~ScriptedBoxes();
    ScriptedBoxes(const ScriptedBoxes&) = delete;
    ScriptedBoxes& operator=(const ScriptedBoxes&) = delete;

    /// Queues the next box: a part of its title and the button to press ("" closes it).
    ScriptedBoxes& expect(const std::string& titlePart, const std::string& button);
    const std::vector<Box>& transcript() const { return transcript_; }
    /// Expected boxes not met yet.
    int pending() const { return static_cast<int>(script_.size()); }
    /// Drops the expected boxes not met yet (a box that should have come and did not, noted by
    /// the test).
    void forget() { script_.clear(); }
    /// A standing answer: a box whose title holds `titlePart`, met while no expected box matches
    /// it, is answered with `button` (and kept in the transcript) wherever it comes.
    ScriptedBoxes& standing(const std::string& titlePart, const std::string& button);
    /// The text lines of the last box joined by "\n" ("" before the first).
    std::string lastText() const;
    /// Called with each box as it shows, before it is answered (to look at its picture or text).
    void onShow(std::function<void(vexomir::Dialog&)> look) { look_ = std::move(look); }

private:
    void answer(vexomir::Dialog& d);
    std::deque<std::pair<std::string, std::string>> script_;
    std::vector<std::pair<std::string, std::string>> standing_;
    std::vector<Box> transcript_;
    std::function<void(vexomir::Dialog&)> look_;
};

}  // namespace harness
