// platform/window/x11_selection.cpp - X11Selection: the clipboard's text through the selection protocol, with incremental transfers.
#include "platform/window/x11_selection.h"

#include <poll.h>

#include <chrono>
#include <mutex>

#if VEXOMIR_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace vexomir {

#if VEXOMIR_HAVE_X11

namespace {

struct Connection {
    Display* d = nullptr;
    ::Window w = 0;
    Atom clipboard = 0, utf8 = 0, incr = 0, prop = 0;
    ::Window own = 0;  // the owner that is this process's window library
    bool tried = false;
};

Connection& conn() {
    static Connection c;
    if (!c.tried) {
        c.tried = true;
        c.d = XOpenDisplay(nullptr);
        if (c.d) {
            c.w = XCreateSimpleWindow(c.d, DefaultRootWindow(c.d), -10, -10, 1, 1, 0, 0, 0);
            XSelectInput(c.d, c.w, PropertyChangeMask);
            c.clipboard = XInternAtom(c.d, "CLIPBOARD", False);
            c.utf8 = XInternAtom(c.d, "UTF8_STRING", False);
            c.incr = XInternAtom(c.d, "INCR", False);
            c.prop = XInternAtom(c.d, "VEXOMIR_SELECTION", False);
        }
    }
    return c;
}

using Clock = std::chrono::steady_clock;

// Waits for an event of the connection's window that `match` accepts; false on time-out.
template <class Match>
bool waitFor(Connection& c, XEvent& ev, Match match) {
    auto deadline = Clock::now() + std::chrono::milliseconds(X11Selection::TIMEOUT_MS);
    for (;;) {
        while (XPending(c.d) > 0) {
            XNextEvent(c.d, &ev);
            if (match(ev)) return true;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd p{ConnectionNumber(c.d), POLLIN, 0};
        ::poll(&p, 1, int(left));
    }
}

// Reads and deletes the property; appends its bytes. False when it is not there.
bool take(Connection& c, std::string& out, Atom& type) {
    int format = 0;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(c.d, c.w, c.prop, 0, 0x1FFFFFFF, True, AnyPropertyType, &type, &format, &n, &after, &data) !=
        Success)
        return false;
    if (data && format == 8) out.append(reinterpret_cast<const char*>(data), n);
    if (data) XFree(data);
    return type != None;
}

std::string latin1ToUtf8(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (unsigned char ch : s) {
        if (ch < 0x80) {
            out += char(ch);
        } else {
            out += char(0xC0 | (ch >> 6));
            out += char(0x80 | (ch & 0x3F));
        }
    }
    return out;
}

}  // namespace

X11Selection::Result X11Selection::read(std::string& utf8, std::string& error) {
    static std::mutex m;
    std::lock_guard<std::mutex> l(m);
    utf8.clear();
    Connection& c = conn();
    if (!c.d) {
        error = "no display connection";
        return Result::Failed;
    }
    ::Window owner = XGetSelectionOwner(c.d, c.clipboard);
    if (owner == None) return Result::Text;
    if (owner == c.own) return Result::OwnWindow;
    for (Atom target : {c.utf8, Atom(XA_STRING)}) {
        XDeleteProperty(c.d, c.w, c.prop);
        XConvertSelection(c.d, c.clipboard, target, c.prop, c.w, CurrentTime);
        XFlush(c.d);
        XEvent ev;
        if (!waitFor(c, ev, [&](XEvent& e) { return e.type == SelectionNotify && e.xselection.requestor == c.w; })) {
            error = "the program that holds the clipboard did not answer";
            return Result::Failed;
        }
        if (ev.xselection.property == None) continue;  // not offered in this form
        std::string first;
        Atom type = None;
        if (!take(c, first, type)) continue;
        std::string text;
        if (type == c.incr) {
            // The owner sends the text in pieces, each put into the property once the last was
            // taken (deleted); an empty piece ends it.
            for (;;) {
                if (!waitFor(c, ev, [&](XEvent& e) {
                        return e.type == PropertyNotify && e.xproperty.window == c.w && e.xproperty.atom == c.prop &&
                               e.xproperty.state == PropertyNewValue;
                    })) {
                    error = "the program that holds the clipboard stopped sending its text";
                    return Result::Failed;
                }
                size_t before = text.size();
                if (!take(c, text, type)) continue;
                if (text.size() == before) break;
                if (text.size() > LIMIT) {
                    // Deleting the property made the owner send the next piece; it gives up on
                    // its own once nobody takes them.
                    error = "the text is larger than " + std::to_string(LIMIT >> 20) + " MB";
                    return Result::Failed;
                }
            }
        } else {
            text = std::move(first);
        }
        utf8 = target == c.utf8 ? std::move(text) : latin1ToUtf8(text);
        return Result::Text;
    }
    return Result::Text;  // no text among the owner's forms
}

void X11Selection::noteOwnOwner() {
    Connection& c = conn();
    if (c.d) c.own = XGetSelectionOwner(c.d, c.clipboard);
}

#else

X11Selection::Result X11Selection::read(std::string&, std::string&) { return Result::OwnWindow; }
void X11Selection::noteOwnOwner() {}

#endif

}  // namespace vexomir
