// tests/toolkit/controls/menu_test_support.h - a shown window with a menu bar, menus and a focusable field
// for menu tests.
#pragma once

#include "tests/harness/widget_harness.h"
#include "toolkit/controls/DB_menu_bar.h"
#include "toolkit/controls/DC_menu.h"
#include "toolkit/controls/DD_menu_item.h"
#include "toolkit/controls/DE_check_menu_item.h"
#include "toolkit/controls/DF_radio_menu_item.h"
#include "toolkit/controls/DH_radio_menu_group.h"
#include "toolkit/controls/DJ_popup_menu.h"

namespace menu_test {

using namespace harness;

/// Something outside the menus that takes the focus.
struct Field : AA {
    Field() {
        enableEvents(AWTEvent::FOCUS_EVENT_MASK | AWTEvent::KEY_EVENT_MASK | AWTEvent::MOUSE_EVENT_MASK);
    }
    bool isFocusTraversable() override { return true; }
    void processMouseEvent(MouseEvent& e) override {
        if (e.getID() == MouseEvent::MOUSE_PRESSED) requestFocus();
    }
};

/// A window whose shown bar holds File (Open, Recent > {one.per, two.per}, separator, a
/// disabled Close, Exit) and Edit (Copy), with a field in the content pane that has the focus.
/// Every entry reports to `rec`.
struct MenuWindow {
    WidgetHarness h{400, 300};
    DB* bar = nullptr;
    Ref<DC> file = make<DC>(String("File"), u'F'), edit = make<DC>(String("Edit"), u'E');
    Ref<DC> recent = make<DC>(String("Recent"), u'R');
    Ref<DD> open = make<DD>(String("Open..."), u'O'), one = make<DD>(String("one.per"), u'1'),
            two = make<DD>(String("two.per"), u'2'), close = make<DD>(String("Close"), u'C'),
            exit = make<DD>(String("Exit"), u'X'), copy = make<DD>(String("Copy"), u'C');
    Ref<Field> field;
    SignalRecorder rec;

    /// focusField false: nothing in the window has had the focus yet.
    explicit MenuWindow(bool focusField = true) {
        bar = dynamic_cast<DB*>(h.rootPane()->getMenuBar());
        bar->add(file);
        bar->add(edit);
        file->addMenuItem(open);
        file->addMenu(recent);
        recent->addMenuItem(one);
        recent->addMenuItem(two);
        file->addSeparator();
        file->addMenuItem(close);
        file->addMenuItem(exit);
        close->setEnabled(false);
        edit->addMenuItem(copy);
        for (MenuEntry* e :
             std::initializer_list<MenuEntry*>{file.get(), edit.get(), recent.get(), open.get(), one.get(),
                                               two.get(), close.get(), exit.get(), copy.get()}) {
            e->setCommand(String(e->getText()));
            e->addMenuReceiver(&rec);
        }
        h.rootPane()->showMenuBar(true);
        field = h.place(make<Field>(), 10, 100, 60, 20);
        if (focusField) h.focus(field.get());
    }
    AA* focused() const { return h.rootPane()->getCurrentFocussedRecord(); }
    std::vector<std::string> commands() const {
        std::vector<std::string> v;
        for (const Signal& s : rec.log) v.push_back(s.command);
        return v;
    }
    bool alt(int code) {
        bool down = h.keyDown(code, InputEvent::ALT_MASK);
        h.keyUp(code, InputEvent::ALT_MASK);
        return down;
    }
};

}  // namespace menu_test
