// toolkit/core/AB_stamps_and_calls.cpp - the root pane's deferred calls and its date and time stamps.
#include "platform/event/event_queue.h"
#include "platform/sys/clock.h"
#include "platform/sys/system.h"
#include "platform/text/time_zone.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/IP_deferred_target.h"

namespace vexomir {

void AB::deliverDeferredCall(Object* target, int value) {
    if (!target) return;
    auto* ip = dynamic_cast<IP*>(target);
    if (!ip) throw TypeError("Cannot invoke supplied target object");
    ip->invokeIP(value);
}

void AB::invokeLater(Object* target, int value) {
    WeakRef<Object> t(target);
    EventQueue::invokeLater(WeakRef<Object>(this), [t, value] {
        // A target that died after posting is dropped; keep it alive while it runs.
        Ref<Object> keep = t.lock();
        if (keep) deliverDeferredCall(keep.get(), value);
    });
}

const Ref<TimeZone>& AB::getStampZone() {
    if (!tz_) {
        Ref<TimeZone> zone = TimeZone::getDefault();
        String vendor = System::getProperty(String("runtime.vendor"), String("")).toUpperCase();
        String home = System::getProperty(String("runtime.home"), String("")).toUpperCase();
        bool named = vendor.indexOf(String("IBM")) >= 0 && home.indexOf(String("\\RUNTIME\\BIN\\..")) >= 0;
        if (!named) zone = SimpleTimeZone::stampZone(zone);
        tz_ = zone;
    }
    return tz_;
}

CharArray AB::stamp(int which) {
    static const char* const kPatterns[6] = {"yyyy-MM-dd HH:mm:ss", "yyyyMMddHHmmss", "yyyy-MM-dd",
                                             "yyyyMMdd",            "HH:mm:ss",       "HHmmss"};
    std::lock_guard<std::mutex> g(stampLock_);
    if (!sd_[which]) sd_[which] = std::make_unique<SimpleDateFormat>(String(kPatterns[which]), getStampZone());
    return sd_[which]->format(Clock::currentTimeMillis()).toCharArray();
}

CharArray AB::getDateTimeStamp() { return stamp(0); }
CharArray AB::getDateTimeStampPlain() { return stamp(1); }
CharArray AB::getDateStamp() { return stamp(2); }
CharArray AB::getDateStampPlain() { return stamp(3); }
CharArray AB::getTimeStamp() { return stamp(4); }
CharArray AB::getTimeStampPlain() { return stamp(5); }

}  // namespace vexomir
