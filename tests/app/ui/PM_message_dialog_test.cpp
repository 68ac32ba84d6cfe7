// tests/app/ui/PM_message_dialog_test.cpp - the message dialog: boxes, buttons, answers, picture.
#include "app/ui/PM_message_dialog.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/event/event_queue.h"
#include "platform/event/events.h"
#include "platform/event/tick_clock.h"
#include "tests/harness/scripted_boxes.h"
#include "tests/harness/widget_harness.h"
#include "toolkit/util/FB_static_services.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace stirpola;
using vexomir::String;

namespace {
void idle() {
    auto& q = vexomir::EventQueue::getSystemEventQueue();
    for (int i = 0; i < 1000 && q.dispatchPending() > 0; i++) {
    }
}
}  // namespace

TEST(PM, NumberedInformationBox) {
    harness::WidgetHarness h;
    harness::ScriptedBoxes boxes;
    boxes.expect("MSG1010  Unconfirmed Changes", "OK");
    auto pm = vexomir::make<PM>(h.frame(), true);
    pm->showInfo(110, {});
    ASSERT_EQ(boxes.transcript().size(), 1u);
    const auto& box = boxes.transcript()[0];
    EXPECT_EQ(box.title, "MSG1010  Unconfirmed Changes");
    EXPECT_EQ(box.buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(box.lines.at(0), "Problem:");
    EXPECT_EQ(box.lines.at(10), "Confirming these changes by pressing the Yes key will");
    EXPECT_EQ(pm->dialog()->getRootPane()->getContentPane()->getBorderColor().getRGB() & 0xffffff, 0x00ff00);
    pm->dispose();
    idle();
    EXPECT_EQ(pm->dialog(), nullptr);
}

TEST(PM, ConfirmationAnswers) {
    harness::WidgetHarness h;
    struct Case {
        const char* button;
        int result;
    } cases[] = {{"Yes", 0}, {"No", 1}, {"Cancel", 2}, {"", -1}};
    for (const Case& c : cases) {
        harness::ScriptedBoxes boxes;
        boxes.expect("Save", c.button);
        auto pm = vexomir::make<PM>(h.frame(), true);
        EXPECT_EQ(pm->showConfirm(String("Save"), String("Free {0} 'text'\n")), c.result) << c.button;
        EXPECT_EQ(boxes.transcript().at(0).buttons, (std::vector<std::string>{"Yes", "No", "Cancel"}));
        EXPECT_EQ(boxes.lastText(), "Free {0} 'text'");      // free texts are not formatted
        EXPECT_EQ(pm->dialog() == nullptr, c.result == -1);  // closing tears the box down
        EXPECT_EQ(pm->dialog()
                      ? pm->dialog()->getRootPane()->getContentPane()->getBorderColor().getRGB() & 0xffffff
                      : 0x0000ff,
                  0x0000ff);
        pm->dispose();
        idle();
    }
}

TEST(PM, OptionBoxes) {
    harness::WidgetHarness h;
    harness::ScriptedBoxes boxes;
    boxes.expect("Pick", "Two").expect("Pick", "Cancel").expect("After", "OK");
    auto pm = vexomir::make<PM>(h.frame(), true);
    EXPECT_EQ(
        pm->showOptions(String("Pick"), String("Which?\n"), {String("One"), String("Two"), String("Three")}),
        1);
    EXPECT_EQ(boxes.transcript().at(0).buttons, (std::vector<std::string>{"One", "Two", "Three"}));
    EXPECT_EQ(pm->dialog()->getRootPane()->getCurrentFocussedRecord()->className(), std::string("CP"));
    EXPECT_EQ(pm->showOptions(String("Pick"), String("None\n"), {}), PM::CANCEL);
    EXPECT_EQ(boxes.transcript().at(1).buttons, std::vector<std::string>{"Cancel"});
    pm->showInfo(String("After"), String("x"));
    EXPECT_EQ(boxes.transcript().at(2).buttons,
              std::vector<std::string>{"OK"});  // earlier option buttons gone
    EXPECT_THROW(pm->actionSignalled(nullptr, 77), vexomir::Error);
    pm->dispose();
    idle();
    EXPECT_EQ(boxes.pending(), 0);
}

TEST(PM, UnexpectedBoxFailsTheTest) {
    harness::WidgetHarness h;
    auto pm = vexomir::make<PM>(h.frame(), true);
    {
        harness::ScriptedBoxes boxes;
        EXPECT_NONFATAL_FAILURE(pm->showInfo(String("Surprise"), String("x")), "unexpected box \"Surprise\"");
        EXPECT_EQ(boxes.transcript().at(0).answer, "(unexpected)");
    }
    pm->dispose();
    idle();
}

TEST(PM, InformationBoxPicture) {
    harness::WidgetHarness h;
    vexomir::Ref<vexomir::RasterImage> shot;
    vexomir::Dialog::setModalShowHook([&](vexomir::Dialog& d) {
        auto* ad = dynamic_cast<vexomir::AD*>(&d);
        idle();
        ad->getRootPane()->validate();
        shot = ad->getSurfaceImage();
        d.setVisible(false);
    });
    auto pm = vexomir::make<PM>(h.frame(), true);
    pm->showInfo(104, {String("Task"), String("12")});
    vexomir::Dialog::setModalShowHook({});
    ASSERT_TRUE(shot);
    harness::writeForViewing(shot, "message-box.png");
    EXPECT_TRUE(harness::matchesPicture(shot, "app/ui/message-box.png"));
    pm->dispose();
    idle();
}

namespace {
// Keys as the keyboard sends them to the box: each a press or a release of Return, Escape or Space.
struct Key {
    int id, code;
};
constexpr int PRESS = vexomir::KeyEvent::KEY_PRESSED, RELEASE = vexomir::KeyEvent::KEY_RELEASED;
constexpr int RETURN = vexomir::KeyEvent::VK_ENTER, ESCAPE = vexomir::KeyEvent::VK_ESCAPE,
              SPACE = vexomir::KeyEvent::VK_SPACE;
std::vector<Key> typed(int code) { return {{PRESS, code}, {RELEASE, code}}; }

// Shows a box with `show` and sends it the keys through its window, as the keyboard does; a box
// the keys left open is then closed with its close control. What `show` returned and whether the
// keys answered the box (-2 and false when they did not: the box was closed).
struct KeyAnswer {
    int result;
    bool answered;
};
KeyAnswer answerWithKeys(PM& pm, const std::vector<Key>& keys, const std::function<int()>& show,
                         const std::string& focusOn = "") {
    auto closed = std::make_shared<bool>(false);
    vexomir::Dialog::setModalShowHook([&](vexomir::Dialog& d) {
        auto* ad = dynamic_cast<vexomir::AD*>(&d);
        if (!focusOn.empty()) {
            // The focus on another button of the box, as a press that slid off it leaves it.
            std::function<vexomir::AA*(vexomir::AA*)> find = [&](vexomir::AA* c) -> vexomir::AA* {
                if (auto* b = dynamic_cast<vexomir::CP*>(c); b && b->isVisible() && b->getText().toUtf8() == focusOn)
                    return b;
                for (int i = 0; i < c->getComponentCount(); i++)
                    if (vexomir::AA* f = find(c->getComponent(i).get())) return f;
                return nullptr;
            };
            vexomir::AA* b = find(ad->getRootPane()->getContentPane());
            ASSERT_TRUE(b) << focusOn;
            ad->getRootPane()->requestFocusFor(b);
        } else {
            ad->getRootPane()->windowActivated(true);  // the first focus, as the shown box gets it
        }
        for (const Key& k : keys)
            d.postEvent(vexomir::make<vexomir::KeyEvent>(vexomir::WeakRef<vexomir::Object>(), k.id,
                                                         vexomir::TickClock::now(), 0, k.code,
                                                         k.code == SPACE ? u' ' : vexomir::KeyEvent::CHAR_UNDEFINED));
        // After the keys: a box they left open is closed (this may run once the show is over).
        vexomir::WeakRef<vexomir::Dialog> box(&d);
        vexomir::EventQueue::invokeLater([box, closed] {
            vexomir::Dialog* w = box.get();
            if (!w || !w->isVisible()) return;
            *closed = true;
            w->nativeCloseRequested();
        });
    });
    int result = show();
    vexomir::Dialog::setModalShowHook({});
    idle();
    return {*closed ? -2 : result, !*closed && pm.dialog() != nullptr};
}
}  // namespace

// Return presses the box's default button (the one with the focus), Escape its harmless one: OK
// of a plain message, Cancel of a question, the option named Cancel; each once released, so that
// the release never reaches the window below. Space presses the focused button as before.
TEST(PM, ReturnPressesTheDefaultButtonAndEscapeTheHarmlessOne) {
    harness::WidgetHarness h;
    const std::vector<String> partner{String("Link as Male"), String("Link as Female"), String("Cancel")};
    const std::vector<String> two{String("One"), String("Two")};
    struct Case {
        const char* what;
        char box;  // i information, c confirmation, p the partner options, t two options, e no options
        std::vector<Key> keys;
        const char* focusOn;
        int result;  // -2: the keys left the box open
    } cases[] = {
        {"Return on a message", 'i', typed(RETURN), "", 0},
        {"Escape on a message", 'i', typed(ESCAPE), "", 0},
        {"Return on a question: Yes", 'c', typed(RETURN), "", PM::YES},
        {"Escape on a question: Cancel", 'c', typed(ESCAPE), "", PM::CANCEL},
        {"Return on No, which has the focus", 'c', typed(RETURN), "No", PM::NO},
        {"Escape with the focus on Yes: still Cancel", 'c', typed(ESCAPE), "Yes", PM::CANCEL},
        {"Space on Yes", 'c', typed(SPACE), "", PM::YES},
        {"Return's press alone", 'c', {{PRESS, RETURN}}, "", -2},
        {"Escape's press alone", 'c', {{PRESS, ESCAPE}}, "", -2},
        {"a release whose press came before the box", 'c', {{RELEASE, RETURN}, {RELEASE, ESCAPE}}, "", -2},
        {"Return on options: the first", 'p', typed(RETURN), "", 0},
        {"Escape on options: the option Cancel", 'p', typed(ESCAPE), "", 2},
        {"Escape on options without Cancel: nothing", 't', typed(ESCAPE), "", -2},
        {"Return on Cancel alone", 'e', typed(RETURN), "", PM::CANCEL},
        {"Escape on Cancel alone", 'e', typed(ESCAPE), "", PM::CANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto pm = vexomir::make<PM>(h.frame(), true);
        KeyAnswer a = answerWithKeys(*pm, c.keys, [&] {
            switch (c.box) {
                case 'i':
                    pm->showInfo(String("About"), String("Stirpola\n"));
                    return 0;
                case 'c':
                    return pm->showConfirm(String("File has Unsaved Changes"), String("Save them?\n"));
                case 'p':
                    return pm->showOptions(String("Link Couple/Partner"), String("Which?\n"), partner);
                case 't':
                    return pm->showOptions(String("Pick"), String("Which?\n"), two);
                default:
                    return pm->showOptions(String("Pick"), String("None\n"), {});
            }
        }, c.focusOn);
        EXPECT_EQ(a.result, c.result);
        EXPECT_EQ(a.answered, c.result != -2) << "answered by a button, not closed";
        pm->dispose();
        idle();
    }
}

namespace {
std::string squeezedText(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ' ' && c != '\n') out += c;
    return out;
}
}  // namespace

// A text whose lines are far wider than the screen (words, a long path, a word of 300 letters):
// the box stays within the screen with its button on it, the path is cut into pieces of 60, every
// line is folded to the room, and the text is whole. The same text twice on one PM.
TEST(PM, ABoxNeverWiderThanTheScreen) {
    harness::WidgetHarness h;
    std::string words;
    for (int i = 0; i < 80; i++) words += "word" + std::to_string(i) + " ";
    std::string path = "/home/user";
    while (path.size() < 300) path += "/folder" + std::to_string(path.size());
    const std::string text = "Problem:\n\n" + words + "\nThe file " + path + " could not be read.\n" +
                             std::string(300, 'x') + "\n";
    auto pm = vexomir::make<PM>(h.frame(), true);
    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE(round);
        harness::ScriptedBoxes boxes;
        vexomir::Rectangle box, ok;
        std::string shown;
        boxes.onShow([&](vexomir::Dialog& d) {
            idle();
            box = d.getBounds();
            ok = harness::inWindow(pm->dialog()->getRootPane()->getContentPane()->getComponent(1)->getComponent(1).get());
            harness::writeForViewing(pm->dialog()->getSurfaceImage(), "pm-box-never-wider-than-the-screen.png");
        });
        boxes.expect("Long", "OK");
        pm->showInfo(String("Long"), String(text));
        for (const auto& l : boxes.transcript().at(0).lines) shown += l + "\n";
        const vexomir::Dimension screen = vexomir::FB::getScreenSize();
        EXPECT_GE(box.x, 0);
        EXPECT_LE(box.x + box.width, screen.width);
        EXPECT_GE(box.x + ok.x, 0);
        EXPECT_LE(box.x + ok.x + ok.width, screen.width) << "the button stands on the screen";
        EXPECT_EQ(squeezedText(shown), squeezedText(text)) << shown;
        EXPECT_NE(shown.find("\n" + path.substr(60, 60) + "\n"), std::string::npos) << "pieces of 60: " << shown;
        EXPECT_GT(std::count(shown.begin(), shown.end(), '\n'), std::count(text.begin(), text.end(), '\n') + 6);
    }
    pm->dispose();
    idle();
}

// Folding costs time in proportion to the text: a line of a million characters, with and without
// blanks, is folded whole, each line within the room.
TEST(PM, FoldingAHugeLine) {
    harness::WidgetHarness h;
    vexomir::Font font(String("Dialog"), vexomir::Font::BOLD, 16);
    for (const std::string& line : {std::string(1000000, 'm'), [] {
                                        std::string s;
                                        while (s.size() < 1000000) s += "abc defgh ";
                                        return s;
                                    }()}) {
        String fitted = PM::fitText(String(line), font, 600);
        std::string out = fitted.toUtf8();
        EXPECT_EQ(squeezedText(out), squeezedText(line));
        size_t at = 0, lines = 0;
        for (size_t e; lines < 50 && (e = out.find('\n', at)) != std::string::npos; at = e + 1, lines++)
            EXPECT_LE(vexomir::FB::getStringWidth(String(out.substr(at, e - at)), font), 600);
        EXPECT_EQ(lines, 50u);
    }
}
