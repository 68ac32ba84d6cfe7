// tests/demo/widget_gallery_demo.cpp - the widget gallery in a real frame, for looking at it on a display.
// Not installed.   widget_gallery_demo [--menus | --popup | --form | --controls] [--snapshot FILE.png] [--seconds N]
// --menus shows the menu gallery with View and its sub-menu open, --popup with its pop-up menu
// open; --form shows the form gallery (composite fields, notes, chooser, open combo box);
// --controls the gallery of the table, toggles, navigator, slider, spin box, progress and image view;
// --snapshot writes the painted frame as PNG and ends; --seconds ends after N seconds.
// Otherwise it runs until closed.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/event/event_queue.h"
#include "tests/demo/demo_run.h"
#include "tests/harness/form_gallery.h"
#include "tests/harness/menu_gallery.h"
#include "tests/harness/controls_gallery.h"
#include "tests/harness/widget_gallery.h"
#include "toolkit/core/AH_theme.h"

using namespace vexomir;

int main(int argc, char** argv) {
    std::string snapshot;
    int seconds = 0;
    std::string menus;
    bool form = false;
    bool controls = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--form") {
            form = true;
        } else if (a == "--controls") {
            controls = true;
        } else if (a == "--menus" || a == "--popup") {
            menus = a;
        } else if (i + 1 < argc && a == "--snapshot") {
            snapshot = argv[++i];
        } else if (i + 1 < argc && a == "--seconds") {
            seconds = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr,
                         "usage: widget_gallery_demo [--menus | --popup | --form | --controls] [--snapshot FILE.png] "
                         "[--seconds N]\n");
            return 2;
        }
    }
    EventQueue& q = EventQueue::getSystemEventQueue();
    auto frame = make<demo::QuitOnCloseFrame>("Widget gallery");
    frame->getRootPane()->setIH(AH::createNewInstance());
    if (form)
        frame->setBounds(40, 40, harness::kFormGalleryWidth, harness::kFormGalleryHeight);
    else if (controls)
        frame->setBounds(40, 40, harness::kControlsGalleryWidth, harness::kControlsGalleryHeight);
    else if (menus.empty())
        frame->setBounds(40, 40, harness::kGalleryWidth, harness::kGalleryHeight);
    else
        frame->setBounds(40, 40, harness::kMenuGalleryWidth, harness::kMenuGalleryHeight);
    frame->setVisible(true);
    q.dispatchPending();
    harness::Gallery g;
    harness::MenuGallery mg;
    harness::FormGallery fg;
    if (form) {
        fg = harness::buildFormGallery(*frame);
    } else if (controls) {
        harness::buildControlsGallery(*frame);
    } else if (menus.empty()) {
        g = harness::buildWidgetGallery(*frame);
    } else {
        mg = harness::buildMenuGallery(*frame);
        if (menus == "--menus")
            harness::openViewMenu(mg);
        else
            harness::showPopup(mg, 150, 70);
    }
    return demo::finish(*frame, q, snapshot, seconds, "widget_gallery_demo");
}
