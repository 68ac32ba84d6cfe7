// bench/headless_frame.h - a themed 400 x 300 headless frame that a pane (or several) fills and paints
// into an image.
#pragma once
#include <cstdlib>
#include <initializer_list>

#include "platform/event/event_queue.h"
#include "platform/gfx/image.h"
#include "toolkit/core/AC_frame.h"
#include "toolkit/core/AH_theme.h"
#include "toolkit/core/CA_panel.h"

namespace stirpola::bench {

// The frame and the image of a benchmark's scene; show() lays the pane out, add() and showAll() put
// more panes in it, paint() paints a pane whole.
struct HeadlessFrame {
    vexomir::Ref<vexomir::AC> frame = vexomir::make<vexomir::AC>(vexomir::String("bench"));
    vexomir::Ref<vexomir::RasterImage> img = vexomir::RasterImage::create(400, 300);

    template <class Pane>
    void show(const vexomir::Ref<Pane>& pane) {
        vexomir::AB* ab = frame->getRootPane();
        ab->setIH(vexomir::AH::createNewInstance());
        ab->getContentPane()->add(pane);
        pane->setBounds(0, 0, 400, 300);
        ab->setWindowShowing(true);
        frame->setBounds(0, 0, 400, 300);
        frame->show();
        ab->trees();
        ab->validate();
        vexomir::EventQueue::getSystemEventQueue().dispatchPending();
    }

    /// Adds `pane` to `into` (the content pane when null), which the frame shows already, and gives
    /// it the theme.
    template <class Pane>
    const vexomir::Ref<Pane>& add(const vexomir::Ref<Pane>& pane, vexomir::AA* into = nullptr) {
        vexomir::AB* ab = frame->getRootPane();
        (into ? into : ab->getContentPane())->add(pane);
        ab->trees(pane.get());
        return pane;
    }

    /// Shows a plain pane holding `panes` (each themed): the scene of several panels.
    void showAll(std::initializer_list<vexomir::Ref<vexomir::AA>> panes) {
        auto holder = vexomir::make<vexomir::CA>();
        show(holder);
        for (const vexomir::Ref<vexomir::AA>& p : panes) add(p, holder.get());
    }

    template <class Pane>
    void paint(Pane& pane) {
        vexomir::Ref<vexomir::Graphics> g = img->getGraphics();
        pane.paint(*g);
        g->dispose();
    }
};

// The one scene of a benchmark program, made on first use on the headless display.
template <class Scene>
Scene& headlessScene() {
    static Scene* s = [] {
        setenv("STIRPOLA_DISPLAY", "headless", 0);
        return new Scene();
    }();
    return *s;
}

}  // namespace stirpola::bench
