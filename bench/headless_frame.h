// bench/headless_frame.h - a themed 400 x 300 headless frame that one pane fills and paints into an image.
#pragma once
#include <cstdlib>

#include "platform/event/event_queue.h"
#include "platform/gfx/image.h"
#include "toolkit/core/AC_frame.h"
#include "toolkit/core/AH_theme.h"

namespace stirpola::bench {

// The frame and the image of a benchmark's scene; show() lays the pane out, paint() paints it whole.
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
