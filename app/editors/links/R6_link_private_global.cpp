// app/editors/links/R6_link_private_global.cpp - R6: the three pairs and their texts, the available
// list per opening, Link with the exclusive and one-counterpart rules, Unlink, the marks.
#include "app/editors/links/R6_link_private_global.h"

#include "app/editors/editor_support.h"
#include "app/services/frame_services.h"
#include "platform/event/event_queue.h"
#include "platform/event/tick_clock.h"

namespace stirpola {

using namespace vexomir;

R6::R6(LC* lc, bool viewonly) : ForwardLinkDialog(lc, viewonly, "R6", 112) {
    availableList()->setTitle(String(""));
}

bool& R6::crossReference() const {
    return FrameSettings::options().xrefr6;
}

namespace {
// The first run, inside the opening, and each later slice on the timer.
std::chrono::milliseconds firstRun{10}, slice{25};
}  // namespace

void R6::setRunTimes(std::chrono::milliseconds first, std::chrono::milliseconds later) {
    firstRun = first;
    slice = later;
}

void R6::fillAvailable(PB& list, PL* store) {
    stopFill();
    EditorLines::empty(list);
    // setFile leaves the list empty: it belongs to one opening, which fills it.
    if (!filling_) return;
    startFill(store, std::chrono::steady_clock::now() + firstRun);
}

void R6::startFill(PL* store, std::chrono::steady_clock::time_point until) {
    if (rec2type_ != u'V' && rec2type_ != u'U' && rec2type_ != u'T') return;
    fill_ = GlobalListFill();
    fill_.store = store;
    running_ = true;
    ++generation_;
    fillMore(until);
}

void R6::fillMore(std::chrono::steady_clock::time_point until) {
    if (!running_) return;
    if (restart_) {
        restart_ = false;
        clearAvailableSelection();
        fill_ = GlobalListFill();
        fill_.store = store();
    }
    PB& list = *availableList();
    bool whole = true;
    switch (rec2type_) {
        case u'V': whole = list.fillGlobalEvidList(fill_, until); break;
        case u'U': whole = list.fillGlobalGroupList(fill_, until); break;
        case u'T': whole = list.fillGlobalEventList(fill_, until); break;
        default: break;
    }
    if (!whole) {
        WeakRef<Object> self(this);
        const int generation = generation_;
        EventQueue::getSystemEventQueue().scheduleTimer(TickClock::isVirtual() ? 0 : 2, [self, generation] {
            if (Ref<Object> o = self.lock()) {
                auto* r6 = static_cast<R6*>(o.get());
                if (r6->generation_ == generation) r6->fillMore(std::chrono::steady_clock::now() + slice);
            }
        });
        list.repaintDirect();
        return;
    }
    stopFill();
    remark();  // the marks of the pair, now that every row is in
}

void R6::stopFill() {
    running_ = restart_ = false;
    ++generation_;
    fill_ = GlobalListFill();
}

void R6::personAdded(const PJ& e) {
    if (running_ && e.getSource() != this)
        restart_ = true;  // the ids being gathered may have moved: the next slice starts again
    else
        ForwardLinkDialog::personAdded(e);
}

void R6::personDeleted(const PJ& e) {
    // Told before the record goes: the next slice starts again once it has gone.
    if (running_ && e.getSource() != this)
        restart_ = true;
    else
        ForwardLinkDialog::personDeleted(e);
}

void R6::setText(const String& path, int kind, const CharArray& line) {
    struct Kind {
        char16_t type, global;
        const char *caption, *current, *available;
    };
    static const Kind kinds[] = {
        {u'Q', u'V', "Link Private Evidence and Global Evidence", "Current Evidence", "Available Evidence Records"},
        {u'P', u'U', "Link Private Group and Global Group", "Current Group", "Available Group Records"},
        {u'O', u'T', "Link Private Event and Global Event", "Current Private Event", "Available Global Events"},
    };
    path_ = path.isNull() ? String("") : path;
    ++calls_;
    showPath(path);
    action_ = kind;
    corner()->setText(String("Panel R6") + String::valueOf(static_cast<int32_t>(kind)));
    showCurrentLine(line);
    const Kind* k = nullptr;
    for (const Kind& c : kinds)
        if (c.type == kind) k = &c;
    if (!k) throw ArgumentError("Panel R6 Invalid Format " + std::to_string(kind));
    rec1type_ = k->type;
    rec2type_ = k->global;
    caption()->setText(String(k->caption));
    currentList()->setTitle(String(k->current));
    title_ = String(k->available);
    availableList()->setTitle(title_);
    startPair();
    {
        FlagGuard fill(filling_);
        fillAvailable(*availableList(), store());
    }
    clearAvailableSelection();
    remeasure(*this);
}

void R6::returned() {
    stopFill();
    title_ = String("");
    availableList()->setTitle(title_);
    EditorLines::empty(*availableList());
    clearAvailableSelection();
}

}  // namespace stirpola
