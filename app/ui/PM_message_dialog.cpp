// app/ui/PM_message_dialog.cpp - building, filling, answering and tearing down a message box.
#include "app/ui/PM_message_dialog.h"

#include "app/services/frame_metrics.h"
#include "app/services/message_table.h"
#include "platform/event/event_queue.h"
#include "platform/lang/lang_errors.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"
#include "toolkit/util/FB_static_services.h"

namespace stirpola {

using namespace vexomir;

namespace {
Window* ownerOf(AB* rp) {
    return rp ? rp->getWindow() : nullptr;
}
}  // namespace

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
    ea2_ = make<CA>();
    ea2_->setLayoutManager(make<LD>(FrameMetrics::GAP8, false));
    ea2_->setBorder(String(), AA::EMPTY, 0, dpi / 5, FrameMetrics::GAP20, FrameMetrics::GAP20,
                    FrameMetrics::GAP20);
    ea1_->add(ea2_, Constraint("P"));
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
    options_ = kind == Kind::Options;
    dg1_->setTitle(title.isNull() ? String("") : title);
    ci1_->setText(text);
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
    AB* rp = dg1_->getRootPane();
    rp->trees();
    Dimension d = rp->getPreferredSize();
    ea1_->setBorderColor(kind == Kind::Info ? Color(0, 255, 0) : Color(0, 0, 255));
    Dimension screen = FB::getScreenSize();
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

void PM::actionSignalled(Object* source, int action) {
    int value = UNSET;
    bool known = true;
    if (!options_) {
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
    if (!known) throw StateError(options_ ? "Invalid Action Value (2)" : "Invalid Action Value (1)");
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
