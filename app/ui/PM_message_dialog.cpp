// app/ui/PM_message_dialog.cpp - building, filling, answering and tearing down a message box.
#include "app/ui/PM_message_dialog.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "app/services/frame_metrics.h"
#include "app/services/message_table.h"
#include "platform/event/event_queue.h"
#include "platform/event/events.h"
#include "platform/lang/lang_errors.h"
#include "toolkit/core/AK_action_key_binding.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/IK_action_key_receiver.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"
#include "toolkit/util/FB_static_services.h"

namespace stirpola {

using namespace vexomir;

namespace {
Window* ownerOf(AB* rp) {
    return rp ? rp->getWindow() : nullptr;
}

bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }

/// The box's button row, which also takes its Return and Escape: bound as action keys of the
/// dialog's root pane, so that they reach it whichever button has the focus. It tells `released`
/// of each key's release.
class ButtonRow : public CA, public IK {
public:
    const char* className() const override { return "PM$ButtonRow"; }
    std::function<void(int key)> released;
    void keySignalled(int key, int, bool pressed) override {
        if (!pressed && released) released(key);
    }
};

/// The text with every path in it longer than PATH_PIECE characters (a run of characters
/// without blanks that holds a "/" or "\\", the system's reasons included) cut into pieces of
/// that many, each piece after the first on a line of its own.
std::u16string cutPaths(const std::u16string& text) {
    std::u16string out;
    out.reserve(text.size() + text.size() / PM::PATH_PIECE + 1);
    for (size_t i = 0; i < text.size();) {
        if (isBlank(text[i]) || text[i] == u'\n' || text[i] == u'\r') {
            out += text[i++];
            continue;
        }
        size_t end = i;
        bool path = false;
        while (end < text.size() && !isBlank(text[end]) && text[end] != u'\n' && text[end] != u'\r') {
            path = path || text[end] == u'/' || text[end] == u'\\';
            end++;
        }
        // Punctuation after a path (a comma, a closing bracket) is the sentence's, not the path's.
        size_t last = end;
        while (last > i && std::u16string_view(u",;:.)]'\"").find(text[last - 1]) != std::u16string_view::npos) last--;
        for (size_t k = i; k < end; k++) {
            if (path && k > i && k < last && (k - i) % PM::PATH_PIECE == 0) out += u'\n';
            out += text[k];
        }
        i = end;
    }
    return out;
}

/// Each line of the text no wider than `room` pixels in the font: a wider line is folded at its
/// last blank that fits (the blank gives way to the line end), or, without one, after the last
/// character that fits. Nothing else changes. Each piece is measured once or a few times, so a
/// line of any length costs time in proportion to it.
std::u16string foldLines(const std::u16string& text, const Font& font, int room) {
    std::u16string out;
    out.reserve(text.size() + 16);
    std::vector<int> widths(128, -1);
    auto width = [&](char16_t c) {
        if (c < widths.size() && widths[c] >= 0) return widths[c];
        int w = FB::getStringWidth(String(std::u16string(1, c)), font);
        if (c < widths.size()) widths[c] = w;
        return w;
    };
    for (size_t start = 0;;) {
        size_t end = text.find(u'\n', start);
        if (end == std::u16string::npos) end = text.size();
        for (size_t pos = start; pos < end;) {
            // The longest piece that fits, added up a character at a time, then measured whole.
            size_t fit = pos;
            for (int used = 0; fit < end && used + width(text[fit]) <= room; fit++) used += width(text[fit]);
            while (fit > pos + 1 && FB::getStringWidth(String(text.substr(pos, fit - pos)), font) > room) fit--;
            if (fit >= end) {
                out.append(text, pos, end - pos);
                break;
            }
            fit = std::max(fit, pos + 1);
            size_t cut = fit, next = fit;
            for (size_t b = fit; b > pos + 1; b--)
                if (isBlank(text[b - 1])) {
                    cut = b - 1;
                    next = b;
                    break;
                }
            out.append(text, pos, cut - pos);
            out += u'\n';
            pos = next;
        }
        if (end == text.size()) break;
        out += u'\n';
        start = end + 1;
    }
    return out;
}
}  // namespace

String PM::fitText(const String& text, const Font& font, int room) {
    if (text.isNull()) return text;
    std::u16string cut = cutPaths(text.str());
    return String(font.isNull() || room <= 0 ? cut : foldLines(cut, font, room));
}

PM::PM(AB* rp, bool modal) : PM(ownerOf(rp), modal) {}

PM::PM(Window* owner, bool modal) {
    const int dpi = FrameMetrics::DPI;
    dg1_ = make<AD>(owner, String(""), modal);
    dg1_->setResizable(false);
    ea1_ = dg1_->getRootPane()->getContentPane();
    ea1_->setLayoutManager(make<LE>(0, false));
    ea1_->setBorder(String(), AA::STANDARD, dpi / 10, dpi / 3, dpi / 3, dpi / 4, dpi / 3);
    // The message text: bold, left-aligned, read-only and disabled on the system background,
    // each line feed starting a new line.
    ci1_ = make<CI>(AA::LEFT, true);
    ci1_->setBorder(AA::NONE);
    ci1_->setAllowNewLines(true);
    ci1_->setEditable(false);
    ci1_->setEnabled(false);
    ci1_->setUseSystemBackground(true);
    ea1_->add(ci1_, Constraint("G"));
    auto row = make<ButtonRow>();
    WeakRef<PM> self(this);
    row->released = [self](int key) {
        if (PM* pm = self.get()) pm->keyReleased(key);
    };
    ea2_ = row;
    ea2_->setLayoutManager(make<LD>(FrameMetrics::GAP8, false));
    ea2_->setBorder(String(), AA::EMPTY, 0, dpi / 5, FrameMetrics::GAP20, FrameMetrics::GAP20,
                    FrameMetrics::GAP20);
    ea1_->add(ea2_, Constraint("P"));
    for (int key : {KeyEvent::VK_ENTER, KeyEvent::VK_ESCAPE}) ea2_->registerActionKey(ea2_.get(), key, 0, AK::ANY);
    ok_ = make<CP>(String("OK"), IT::OK, u'O', true);
    yes_ = make<CP>(String("Yes"), IT::YES, u'Y', true);
    no_ = make<CP>(String("No"), IT::NO, u'N', true);
    cancel_ = make<CP>(String("Cancel"), IT::CANCEL, u' ', true);
    ea2_->add(make<CB>(), Constraint("G"));
    for (auto* b : {&ok_, &yes_, &no_, &cancel_}) {
        (*b)->setStyle(CP::LARGE);
        ea2_->add(*b, Constraint("P"));
        (*b)->addActionReceiver(this);
    }
    ea2_->add(make<CB>(), Constraint("G"));
    savedw_ = WeakRef<Window>(owner);
    dg1_->getRootPane()->trees();
    dg1_->addWindowListener(this);
}

PM::~PM() {
    // A PM dropped without dispose still lets go of its dialog.
    if (dg1_) {
        dg1_->removeWindowListener(this);
        Ref<AD> d = dg1_;
        if (EventQueue::isDispatchThread())
            d->dispose();
        else
            EventQueue::invokeLater([d] { d->dispose(); });
    }
}

String PM::getMsg(int n) {
    return MessageTable::getMsg(n);
}

void PM::showInfo(int n, const std::vector<String>& args) {
    show(Kind::Info, MessageTable::title(n), MessageTable::text(n, args), nullptr);
}

void PM::showInfo(const String& title, const String& text) {
    show(Kind::Info, title, text, nullptr);
}

int PM::showConfirm(int n, const std::vector<String>& args) {
    result_ = UNSET;
    show(Kind::Confirm, MessageTable::title(n), MessageTable::text(n, args), nullptr);
    return result_;
}

int PM::showConfirm(const String& title, const String& text) {
    result_ = UNSET;
    show(Kind::Confirm, title, text, nullptr);
    return result_;
}

int PM::showOptions(const String& title, const String& text, const std::vector<String>& options) {
    result_ = UNSET;
    show(Kind::Options, title, text, &options);
    return result_;
}

void PM::show(Kind kind, const String& title, const String& text, const std::vector<String>* options) {
    if (!dg1_) throw StateError("PM has been disposed");
    // Window work belongs to the event thread; another thread waits for the answer there.
    if (!EventQueue::isDispatchThread()) {
        Ref<Object> keep = selfRef();
        EventQueue::invokeAndWait([&] { show(kind, title, text, options); });
        return;
    }
    for (auto& b : optcp_) {
        ea2_->remove(b.get());
        b->removeActionReceiver(this);
    }
    optcp_.clear();
    copt_.clear();
    kind_ = kind;
    dg1_->setTitle(title.isNull() ? String("") : title);
    AB* rp = dg1_->getRootPane();
    // The box stays within the screen: paths are cut into pieces and any line still wider than
    // the room the screen leaves the text is folded.
    Dimension screen = FB::getScreenSize();
    rp->trees();
    Insets frame = ea1_->getInsets(), inner = ci1_->getInsets();
    int room = screen.width - frame.left - frame.right - inner.left - inner.right;
    ci1_->setText(fitText(text, ci1_->getFont(), room));
    auto set = [](CP& b, bool shown) {
        b.setVisible(shown);
        b.setDoNotLayout(!shown);
        b.setEnabled(shown);
    };
    set(*ok_, kind == Kind::Info);
    set(*yes_, kind == Kind::Confirm);
    set(*no_, kind == Kind::Confirm);
    set(*cancel_, kind == Kind::Confirm || (kind == Kind::Options && (!options || options->empty())));
    if (kind == Kind::Options && options && !options->empty()) {
        copt_ = *options;
        for (size_t i = 0; i < copt_.size(); i++) {
            auto b = make<CP>(copt_[i], 99 + static_cast<int>(i), u' ', true);
            b->setStyle(CP::LARGE);
            ea2_->add(b, Constraint("P"));
            b->addActionReceiver(this);
            optcp_.push_back(b);
        }
    }
    rp->trees();
    Dimension d = rp->getPreferredSize();
    ea1_->setBorderColor(kind == Kind::Info ? Color(0, 255, 0) : Color(0, 0, 255));
    dg1_->setBounds((screen.width - d.width) / 2, (screen.height - d.height) / 2, d.width, d.height);
    rp->setBounds(0, 0, d.width, d.height);
    rp->validate();
    result_ = UNSET;
    AA* first = kind == Kind::Info      ? static_cast<AA*>(ok_.get())
                : kind == Kind::Confirm ? static_cast<AA*>(yes_.get())
                : optcp_.empty()        ? nullptr
                                        : static_cast<AA*>(optcp_[0].get());
    if (first) rp->setDefaultFirstFocus(first);
    Ref<Object> keep = selfRef();  // an answer may drop the caller's last reference
    dg1_->setVisible(true);
}

void PM::restoreOwner() {
    Window* w = savedw_.get();
    if (w && w->isVisible()) {
        w->toFront();
        savedw_ = WeakRef<Window>();
    }
}

CP* PM::defaultButton() const {
    AA* focused = dg1_ ? dg1_->getRootPane()->getCurrentFocussedRecord() : nullptr;
    std::vector<CP*> shown;
    for (CP* b : {ok_.get(), yes_.get(), no_.get(), cancel_.get()})
        if (b->isVisible()) shown.push_back(b);
    for (const auto& b : optcp_) shown.push_back(b.get());
    for (CP* b : shown)
        if (b == focused && focused->hasFocus()) return b;
    switch (kind_) {
        case Kind::Info:
            return ok_.get();
        case Kind::Confirm:
            return yes_.get();
        case Kind::Options:
            break;
    }
    return optcp_.empty() ? cancel_.get() : optcp_[0].get();
}

CP* PM::harmlessButton() const {
    switch (kind_) {
        case Kind::Info:
            return ok_.get();
        case Kind::Confirm:
            return cancel_.get();
        case Kind::Options:
            break;
    }
    if (optcp_.empty()) return cancel_.get();
    for (const auto& b : optcp_)
        if (b->getText() == String("Cancel")) return b.get();
    return nullptr;
}

void PM::keyReleased(int key) {
    if (!dg1_ || !dg1_->isVisible()) return;
    CP* b = key == KeyEvent::VK_ENTER ? defaultButton() : key == KeyEvent::VK_ESCAPE ? harmlessButton() : nullptr;
    if (b && b->isEnabled() && b->isVisible()) b->doClick();
}

void PM::actionSignalled(Object* source, int action) {
    int value = UNSET;
    bool known = true;
    const bool options = kind_ == Kind::Options;
    if (!options) {
        if (action == IT::OK || action == IT::YES)
            value = 0;
        else if (action == IT::NO)
            value = 1;
        else if (action == IT::CANCEL)
            value = 2;
        else
            known = false;
    } else {
        known = false;
        for (size_t i = 0; i < optcp_.size(); i++)
            if (action == 99 + static_cast<int>(i) && optcp_[i].get() == source) {
                value = static_cast<int>(i);
                known = true;
            }
        if (!known && action == IT::CANCEL && optcp_.empty()) {
            value = CANCEL;
            known = true;
        }
    }
    if (known) result_ = value;
    if (dg1_) dg1_->setVisible(false);
    restoreOwner();
    if (!known) throw StateError(options ? "Invalid Action Value (2)" : "Invalid Action Value (1)");
}

void PM::dispose() {
    if (!dg1_) return;
    WeakRef<PM> self(this);
    Ref<AD> d = dg1_;
    // The tear-down runs after the events already queued, as a closing event would.
    EventQueue::invokeLater([self, d] {
        if (PM* pm = self.get())
            pm->tearDown();
        else
            d->dispose();
    });
}

void PM::windowClosing(WindowEvent&) {
    tearDown();
}

void PM::tearDown() {
    if (dg1_) {
        Ref<AD> d = dg1_;
        d->setVisible(false);
        d->removeWindowListener(this);
        d->dispose();
        dg1_.reset();
    }
    ci1_->setText(String(""));
    for (auto* b : {&ok_, &yes_, &no_, &cancel_}) (*b)->removeActionReceiver(this);
    restoreOwner();
}

}  // namespace stirpola
