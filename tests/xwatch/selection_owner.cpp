// tests/xwatch/selection_owner.cpp - a second X client that owns the clipboard with a long text and hands it
// out in pieces.
//
//   selection_owner LENGTH READY_FILE [SECONDS]
//
// Takes the selection CLIPBOARD with a text of LENGTH characters ("0123456789" repeated, ending
// in "END"), writes READY_FILE once it owns it, and serves requests for UTF8_STRING (and
// TARGETS) until SECONDS (default the bound of tests/xwatch/wait_bound.h) have passed or it is
// ended: a text longer than 4000 bytes goes by the
// incremental transfer (INCR) in pieces of 4000 bytes, as many programs send large texts.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "wait_bound.h"

namespace {

struct Transfer {
    Atom property;
    size_t sent = 0;
    bool done = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: selection_owner LENGTH READY_FILE [SECONDS]\n");
        return 2;
    }
    size_t length = std::strtoul(argv[1], nullptr, 10);
    double seconds = argc > 3 ? std::atof(argv[3]) : xwatch::kWaitSeconds;
    std::string text;
    while (text.size() + 3 < length) text += char('0' + text.size() % 10);
    text += "END";
    text.resize(length);
    const size_t CHUNK = 4000;

    Display* d = XOpenDisplay(nullptr);
    if (!d) return 1;
    Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    Atom clipboard = XInternAtom(d, "CLIPBOARD", False), utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom targets = XInternAtom(d, "TARGETS", False), incr = XInternAtom(d, "INCR", False);
    XSetSelectionOwner(d, clipboard, w, CurrentTime);
    XSync(d, False);
    if (XGetSelectionOwner(d, clipboard) != w) return 1;
    std::ofstream(argv[2]) << "owner\n";

    std::map<Window, Transfer> transfers;
    auto end =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(seconds));
    while (std::chrono::steady_clock::now() < end) {
        if (XPending(d) == 0) {
            pollfd p{ConnectionNumber(d), POLLIN, 0};
            ::poll(&p, 1, 100);
            continue;
        }
        XEvent ev;
        XNextEvent(d, &ev);
        if (ev.type == SelectionRequest) {
            XSelectionRequestEvent& r = ev.xselectionrequest;
            XSelectionEvent reply{};
            reply.type = SelectionNotify;
            reply.requestor = r.requestor;
            reply.selection = r.selection;
            reply.target = r.target;
            reply.time = r.time;
            reply.property = r.property == None ? r.target : r.property;
            if (r.target == targets) {
                Atom list[2] = {targets, utf8};
                XChangeProperty(d, r.requestor, reply.property, XA_ATOM, 32, PropModeReplace,
                                reinterpret_cast<unsigned char*>(list), 2);
            } else if (r.target == utf8 && text.size() > CHUNK) {
                long size = long(text.size());
                XSelectInput(d, r.requestor, PropertyChangeMask);
                XChangeProperty(d, r.requestor, reply.property, incr, 32, PropModeReplace,
                                reinterpret_cast<unsigned char*>(&size), 1);
                transfers[r.requestor] = Transfer{reply.property};
            } else if (r.target == utf8) {
                XChangeProperty(d, r.requestor, reply.property, utf8, 8, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
            } else {
                reply.property = None;
            }
            XSendEvent(d, r.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
            XFlush(d);
        } else if (ev.type == PropertyNotify && ev.xproperty.state == PropertyDelete) {
            auto it = transfers.find(ev.xproperty.window);
            if (it == transfers.end() || it->second.property != ev.xproperty.atom) continue;
            Transfer& t = it->second;
            size_t n = std::min(CHUNK, text.size() - t.sent);
            XChangeProperty(d, ev.xproperty.window, t.property, utf8, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(text.data() + t.sent), int(n));
            t.sent += n;
            if (n == 0) transfers.erase(it);  // the empty piece ends the transfer
            XFlush(d);
        }
    }
    XCloseDisplay(d);
    return 0;
}
