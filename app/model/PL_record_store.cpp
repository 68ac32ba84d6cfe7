// app/model/PL_record_store.cpp - record store table, insertion, removal, ids, events and time stamps.
#include "app/model/PL_record_store.h"

#include <cstdio>
#include <optional>
#include <unordered_set>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <iostream>

#include "app/model/model_settings.h"
#include "app/model/open_media_folder.h"
#include "app/model/run_log.h"
#include "platform/lang/lang_errors.h"
#include "platform/sys/clock.h"
#include "platform/sys/system.h"
#include "platform/text/date_format.h"
#include "platform/text/time_zone.h"

namespace stirpola {

using vexomir::IndexError;
using vexomir::make;
using vexomir::Object;

namespace {

const int kPrimes[] = {3,      23,     53,     101,    211,    307,    401,    503,    601,    809,
                       1009,   1201,   1409,   1601,   1801,   2003,   3001,   4001,   5003,   6007,
                       8009,   10007,  15013,  20011,  25013,  30011,  40009,  50021,  60013,  70001,
                       80021,  90001,  101741, 112643, 125429, 134753, 142759, 153871, 160583, 176347,
                       180361, 198943, 209819, 251677, 312931, 361523, 403729, 471391, 508187, 543841,
                       601981, 634817, 701969, 746743, 801989, 850529, 918257, 1000003};

int capacityFor(int slots) { return static_cast<int>(static_cast<float>(slots) * PL::LOADFACTOR); }

// Fast-mode switch for one call, restored on every exit path.
struct FastModeScope {
    PL& pl;
    bool old;
    explicit FastModeScope(PL& p) : pl(p), old(p.isFastMode()) { pl.setFastMode(true); }
    ~FastModeScope() { pl.setFastMode(old); }
};

}  // namespace

// ---------------------------------------------------------------- listener list

PL::L::L(int room) : room_(room > 0 ? room : 1) { list_.reserve(room_); }

PK* PL::L::get(int i) const {
    if (i < 0 || i >= k_) throw IndexError(i);
    return list_[i].pk;
}

PK* PL::L::live(int i) const {
    const Entry& e = list_.at(i);
    if (e.tracked && !e.life.alive()) return nullptr;
    return e.pk;
}

void PL::L::add(PK* l) {
    if (static_cast<size_t>(k_) + 1 > room_) room_ = std::max(room_ + incr_, static_cast<size_t>(k_) + 1);
    Entry e;
    e.pk = l;
    if (auto* o = dynamic_cast<Object*>(l)) {
        e.life = vexomir::WeakRef<Object>(o);
        e.tracked = true;
    }
    list_.push_back(e);
    k_++;
}

int PL::L::index(const PK* l) const {
    for (int i = 0; i < k_; i++)
        if (list_[i].pk == l) return i;
    return -1;
}

void PL::L::remove(int i) {
    if (i < 0 || i >= k_) throw IndexError(i);
    list_.erase(list_.begin() + i);
    k_--;
}

void PL::L::remove(PK* l) {
    int i = index(l);
    if (i >= 0) remove(i);
}

void PL::L::removeAll() {
    list_.clear();
    k_ = 0;
}

// ---------------------------------------------------------------- construction

int PL::bucketCount(int n) {
    if (n <= 3) return 3;
    for (int p : kPrimes)
        if (p >= n) return p;
    return (n & 1) ? n : n + 1;
}

PL::PL(int n) {
    slotcount_ = bucketCount(n);
    bucketOf_ = vexomir::FastModulo(static_cast<uint32_t>(slotcount_));
    slots_.assign(slotcount_, 0);
    pool_.push_back(std::make_unique<A[]>(kPoolBlock));  // entry 0 and the type-list heads
    poolUsed_ = kFirstRecordEntry;
    capacity_ = capacityFor(slotcount_);
    idlist_.add(0);
    gedhead = make<BP>(100, 100);
    submrec = make<BP>(20, 50);
    unrec = make<BP>(20, 1000);
    loaderr = make<LoadReport>();
    Ref<vexomir::TimeZone> tz = storeTimeZone();
    sd1_ = std::make_unique<vexomir::SimpleDateFormat>(String("yyyy-MM-dd HH:mm:ss"), tz);
    sd2_ = std::make_unique<vexomir::SimpleDateFormat>(String("yyyyMMddHHmmss"), tz);
}

namespace {
// While a whole store is freed, the C allocator's small-block caches ("fast bins") are put
// aside: freeing the blocks of half a million records into them made the next large free merge
// them all at once, which took most of the time of a close. Freed blocks are merged as they
// come instead, and the caches are back afterwards. Other threads may allocate meanwhile (a
// little slower, nothing else changes).
class BulkRelease {
public:
    BulkRelease() {
#ifdef __GLIBC__
        mallopt(M_MXFAST, 0);
#endif
    }
    ~BulkRelease() {
#ifdef __GLIBC__
        mallopt(M_MXFAST, kDefaultMaxFast);
#endif
    }
    BulkRelease(const BulkRelease&) = delete;
    BulkRelease& operator=(const BulkRelease&) = delete;

private:
    static constexpr int kDefaultMaxFast =
        64 * static_cast<int>(sizeof(size_t)) / 4;  // the C library's default
};
}  // namespace

PL::~PL() {
    // Records may still be held by panels; the store only drops its own references.
    if (count_ > kBulkRecords) {
        BulkRelease bulk;
        pool_.clear();
        slots_.clear();
    }
}

int PL::typeIndex(char16_t type) { return type >= u'A' && type <= u'z' ? type - u'A' : -1; }

// Entry numbers stay far below A::kDying: a store holds at most BU::MAX_ID records (ids are
// unique), and freed entries are used again before the pool grows.
uint32_t PL::newEntry(int id, const Ref<PA>& r) {
    static_assert(static_cast<uint32_t>(vexomir::BU::MAX_ID) + kPoolBlock < A::kDying);
    uint32_t n = empty_;
    A* e;
    if (n) {
        e = at(n);
        empty_ = e->next;
        e->next = 0;
    } else {
        if (poolUsed_ == kPoolBlock) {
            pool_.push_back(std::make_unique<A[]>(kPoolBlock));
            poolUsed_ = 0;
        }
        n = static_cast<uint32_t>(pool_.size() - 1) << kPoolShift | poolUsed_++;
        e = at(n);
    }
    e->hash = id;
    e->value = r;
    return n;
}

void PL::freeEntry(uint32_t n) {
    A* e = at(n);
    e->value = nullptr;
    e->fwd = e->bkd = 0;
    e->hash = 0;
    e->next = empty_;
    empty_ = n;
}

void PL::grow() {
    int s = slotcount_;
    int request = s <= 5002 ? 2 * s : (s <= 50020 ? s + s / 2 : s + s / 8);
    int ns = bucketCount(request);
    std::vector<uint32_t> fresh(ns, 0);
    const vexomir::FastModulo to(static_cast<uint32_t>(ns));
    for (int b = s - 1; b >= 0; b--) {
        uint32_t n = slots_[b];
        while (n) {
            A* e = at(n);
            uint32_t nx = e->next;
            uint32_t nb = to.of(static_cast<uint32_t>(e->hash));
            e->next = fresh[nb];
            fresh[nb] = n;
            n = nx;
        }
    }
    slots_.swap(fresh);
    slotcount_ = ns;
    bucketOf_ = to;
    capacity_ = capacityFor(ns);
}

uint32_t PL::findEntry(int id) const {
    if (id < 0 || slots_.empty()) return 0;
    for (uint32_t n = slots_[bucket(id)]; n;) {
        const A* e = at(n);
        if (e->hash == id) return n;
        n = e->next;
    }
    return 0;
}

// ---------------------------------------------------------------- lookups

Ref<PA> PL::get(int id) const {
    A* e = find(id);
    return e ? e->value : nullptr;
}

Ref<PA> PL::get(const String& text) const { return get(PA::parseInt(text)); }

bool PL::containsKey(int id) const { return find(id) != nullptr; }

// ---------------------------------------------------------------- ids

int PL::getFirstAvailableId() { return idlist_.getNextFree(); }

bool PL::addId(int id) { return idlist_.add(id); }

bool PL::removeId(int id) { return id > 0 && idlist_.remove(id); }

void PL::removeAllIds() {
    idlist_.removeAll();
    idlist_.add(0);
}

// ---------------------------------------------------------------- insertion

void PL::refuse() {
    // Only the first refusal since the count was reset asks the owner: a file with many
    // duplicate ids would otherwise stop the load once per record.
    if (dropped_ == 0 && w_.alive() && sink_) sink_->showInfo(w_.get(), 155, vexomir::Array<String>(0));
    dropped_++;
}

bool PL::markId(const Ref<PA>& r) {
    int id = r->iid;
    if (id < 0 || id > vexomir::BU::MAX_ID || typeIndex(r->type) < 0) return false;
    return idlist_.add(id);
}

bool PL::insert(Object* src, const Ref<PA>& r, bool events, bool markFirst) {
    if (!r) return false;
    if (markFirst) {
        if (!markId(r)) {
            refuse();
            return false;
        }
        if (count_ > capacity_) grow();
    } else {
        if (count_ > capacity_) grow();
        if (!markId(r)) {
            refuse();
            return false;
        }
    }
    const int id = r->iid;
    const uint32_t n = newEntry(id, r);
    A* e = at(n);
    int b = bucket(id);
    if (!slots_[b]) {
        slots_[b] = n;
    } else {
        A* t = at(slots_[b]);
        while (t->next) t = at(t->next);
        t->next = n;
    }
    const int t = typeIndex(r->type);
    A* h = head(t);
    e->fwd = h->fwd;
    h->fwd = n;
    e->bkd = static_cast<uint32_t>(1 + t);
    if (e->fwd) at(e->fwd)->bkd = n | (at(e->fwd)->bkd & A::kDying);
    h->hash++;
    count_++;
    changes_++;
    if (events && !fastmode_) sendPersonEvent(src, PJ::RECORD_ADDED, r.get());
    changed_ = true;
    countChanged();
    return true;
}

bool PL::put(Object* src, const Ref<PA>& r) { return insert(src, r, true, false); }

bool PL::putFastMode(Object* src, const Ref<PA>& r) {
    FastModeScope fm(*this);
    return put(src, r);
}

bool PL::put2(Object* src, const Ref<PA>& r) { return insert(src, r, false, true); }

// ---------------------------------------------------------------- creation

Ref<PA> PL::created(const Ref<PA>& r, bool inserted, bool keepId, bool addRecordBox, char16_t type) {
    if (inserted) return r;
    if (keepId && r->iid >= 0 && r->iid <= vexomir::BU::MAX_ID) idlist_.add(r->iid);
    r->dispose();
    if (addRecordBox && w_.alive() && sink_ && notcreated_ < 5) {
        notcreated_++;
        if (sink_->isShowing(w_.get())) {
            std::u16string text = u"Problem:\nAdd Record operation failed.\nRecord type ";
            text += type;
            text += u"\n(This message will display a maximum of 5 times).\n";
            sink_->showInfo(w_.get(), String("Add Record"), String(text));
        }
    }
    return nullptr;
}

Ref<PA> PL::create(Object* src, char16_t type) { return create(src, type, getFirstAvailableId()); }

Ref<PA> PL::create(Object* src, char16_t type, int id) {
    auto r = make<PA>(type);
    r->setId(id);
    return created(r, put(src, r), false, false, type);
}

Ref<PA> PL::create(Object* src, char16_t type, const BP& lines) {
    if (!bo_) bo_ = std::make_unique<BO>();
    auto r = make<PA>(type, lines, *bo_);
    return created(r, put(src, r), true, false, type);
}

Ref<PA> PL::create(Object* src, char16_t type, const PA::Fill& read) {
    if (!bo_) bo_ = std::make_unique<BO>();
    auto r = make<PA>(type, read, *bo_);
    return created(r, put(src, r), true, false, type);
}

Ref<PA> PL::createFastMode(Object* src, char16_t type, const PA::Fill& read) {
    FastModeScope fm(*this);
    return create(src, type, read);
}

Ref<PA> PL::createFastMode(Object* src, char16_t type) {
    FastModeScope fm(*this);
    return create(src, type);
}

Ref<PA> PL::createFastMode(Object* src, char16_t type, int id) {
    FastModeScope fm(*this);
    return create(src, type, id);
}

Ref<PA> PL::createFastMode(Object* src, char16_t type, const BP& lines) {
    FastModeScope fm(*this);
    return create(src, type, lines);
}

Ref<PA> PL::createFastMode2(Object* src, char16_t type, int id) {
    auto r = make<PA>(type);
    r->setId(id);
    return created(r, put2(src, r), false, true, type);
}

// ---------------------------------------------------------------- removal

void PL::unlink(uint32_t n) {
    A* e = at(n);
    int b = bucket(e->hash);
    uint32_t* pp = &slots_[b];
    while (*pp && *pp != n) pp = &at(*pp)->next;
    if (*pp) *pp = e->next;
    if (e->before()) at(e->before())->fwd = e->fwd;
    if (e->fwd) {
        A* f = at(e->fwd);
        f->bkd = e->before() | (f->bkd & A::kDying);
    }
    head(typeIndex(e->value->type))->hash--;
    if (e->dying()) dyingCount_--;
    changes_++;
    freeEntry(n);
}

void PL::removeImpl(Object* src, int id) {
    if (id > 0) idlist_.remove(id);  // 0 stays reserved
    const uint32_t n = findEntry(id);
    A* e = ptr(n);
    // A record whose deletion is being sent is already on its way out: a listener asking to
    // remove it again changes nothing.
    if (!e || e->dying()) return;
    Ref<PA> r = e->value;  // keeps the record alive through the send
    count_--;
    e->bkd |= A::kDying;
    dyingCount_++;
    // Listeners see the record intact and findable by id; it is disposed after delivery. A
    // listener that fails ends the send, but the record still leaves the store whole.
    try {
        if (!fastmode_) sendPersonEvent(src, PJ::RECORD_DELETED, r.get());
    } catch (...) {
        changed_ = true;
        unlink(n);
        r->dispose();
        countChanged();
        throw;
    }
    changed_ = true;
    unlink(n);  // a dying entry is unlinked by nobody else
    r->dispose();
    countChanged();
}

void PL::remove(Object* src, int id) { removeImpl(src, id); }

void PL::removeFastMode(Object* src, int id) {
    FastModeScope fm(*this);
    removeImpl(src, id);
}

void PL::releaseAllFast() {
    // No event is sent, so nothing reaches the store meanwhile: each record is disposed and
    // dropped where it stands and its entry freed (an iterator left on it stops there); the
    // table and the type lists are emptied once instead of unlinking entry by entry.
    for (int b = 0; b < slotcount_; b++) {
        for (uint32_t n = slots_[b]; n;) {
            A* e = at(n);
            uint32_t next = e->next;
            Ref<PA> r = std::move(e->value);
            freeEntry(n);
            r->dispose();
            n = next;
        }
        slots_[b] = 0;
    }
    for (int t = 0; t < 64; t++) {
        head(t)->fwd = 0;
        head(t)->hash = 0;
    }
    count_ = 0;
    changes_++;
}

void PL::removeAllImpl(Object* src) {
    deleteTemps();
    if (fastmode_ && dyingCount_ == 0) {
        releaseAllFast();
        removeAllIds();
        changed_ = true;
        return;
    }
    std::vector<Ref<PA>> all;
    all.reserve(count_);
    for (int b = 0; b < slotcount_; b++)
        for (A* e = ptr(slots_[b]); e; e = ptr(e->next)) all.push_back(e->value);
    for (const Ref<PA>& r : all) {
        const uint32_t n = findEntry(r->iid);
        A* e = ptr(n);
        // Passed over: removed by a listener meanwhile, or already being removed by a caller up
        // the stack (that caller unlinks it).
        if (!e || e->value != r || e->dying()) continue;
        count_--;
        e->bkd |= A::kDying;
        dyingCount_++;
        try {
            if (!fastmode_) sendPersonEvent(src, PJ::RECORD_DELETED, r.get());
        } catch (...) {
            changed_ = true;
            unlink(n);
            r->dispose();
            throw;  // the records not reached yet stay in the store, their ids marked
        }
        unlink(n);
        r->dispose();
    }
    removeAllIds();
    changed_ = true;
}

void PL::removeAll(Object* src) { removeAllImpl(src); }

void PL::removeAllFastMode(Object* src) {
    FastModeScope fm(*this);
    std::optional<BulkRelease> bulk;
    if (count_ > kBulkRecords) bulk.emplace();
    removeAllImpl(src);
}

// ---------------------------------------------------------------- texts and files

Ref<vexomir::TimeZone> PL::storeTimeZone() {
    using vexomir::String;
    Ref<vexomir::TimeZone> zone = vexomir::TimeZone::getDefault();
    String vendor = vexomir::System::getProperty("runtime.vendor", "").toUpperCase();
    String home = vexomir::System::getProperty("runtime.home", "").toUpperCase();
    if (vendor.indexOf(String("IBM")) >= 0 && home.indexOf(String("\\RUNTIME\\BIN\\..")) >= 0) return zone;
    return vexomir::SimpleTimeZone::stampZone(zone);
}

CharArray PL::getDateTime() const { return sd1_->format(vexomir::Clock::currentTimeMillis()).toCharArray(); }
CharArray PL::getStamp() const {
    int64_t millis = vexomir::Clock::coarseTimeMillis();
    int64_t second = millis / 1000 - (millis % 1000 < 0 ? 1 : 0);
    if (stampText_.isNull() || second != stampSecond_) {
        stampText_ = sd2_->format(millis).toCharArray();
        stampSecond_ = second;
    }
    return stampText_;
}

void PL::stamp(PA& r) const {
    if (!r.user) r.user.make();
    if (r.user->size() <= rec::STAMP) r.user->setMinimumElements(rec::STAMP + 1);
    r.user->setNoCopy(rec::STAMP, getStamp());
}

void PL::deleteTemps() {
    if (loadMedia_.empty()) return;
    std::vector<std::pair<std::string, MediaFileIdentity>> files;
    files.swap(loadMedia_);
    // Only inside a real MEDIA/TEMP of the working folder, opened a step at a time: nothing is
    // deleted through a link, and only real files are.
    OpenMediaFolder temp(ModelSettings::userdir(), {"MEDIA", "TEMP"}, false);
    if (!temp.ok()) {
        if (!temp.refusal().empty())
            RunLog::line(temp.refusedLine() + ". The " + std::to_string(files.size()) +
                         " temporary media file(s) of this file were not deleted.");
        return;
    }
    for (const auto& [name, file] : files) {
        std::string why;
        OpenMediaFolder::Removal removal = temp.removeFile(name, why, &file);
        if (removal == OpenMediaFolder::Removal::Refused || removal == OpenMediaFolder::Removal::Kept)
            RunLog::line("MEDIA FILE NOT DELETED: " + why + ".");
    }
}

void PL::addLoadMedia(const std::string& name, const MediaFileIdentity& file) { loadMedia_.emplace_back(name, file); }

void PL::keepLoadMedia(const std::string& name) {
    std::erase_if(loadMedia_, [&name](const auto& f) { return f.first == name; });
}

void PL::keepNamedMedia() {
    if (loadMedia_.empty() || slots_.empty()) return;
    // Letter case aside, as the program's paths find a picture by its name.
    auto key = [](const std::string& n) { return vexomir::String::fromUtf8(n).toUpperCase().toUtf8(); };
    std::unordered_set<std::string> named;
    for (A* e = ptr(head(u'Y' - u'A')->fwd); e; e = ptr(e->fwd)) {
        const UserTexts& user = e->value->user;
        if (!user || user->size() <= rec::computerfile::user::FILE_NAME) continue;
        std::string name = tempMediaComponent(user->get(rec::computerfile::user::FILE_NAME));
        if (!name.empty()) named.insert(key(name));
    }
    std::erase_if(loadMedia_, [&](const auto& f) { return named.count(key(f.first)) > 0; });
}

std::vector<std::string> PL::loadMedia() const {
    std::vector<std::string> v;
    for (const auto& f : loadMedia_) v.push_back(f.first);
    return v;
}

void PL::dispose() {
    deleteTemps();
    slots_.clear();
    slots_.shrink_to_fit();
    changes_++;
}

// ---------------------------------------------------------------- listeners and events

void PL::addPersonReceiver(PK* l) {
    if (l && list_.index(l) < 0) list_.add(l);
}

void PL::removePersonReceiver(PK* l) {
    if (l) list_.remove(l);
}

void PL::setCountWatcher(CountWatcher* w) {
    watcher_ = w;
    auto* o = dynamic_cast<Object*>(w);
    watcherLife_ = o ? vexomir::WeakRef<Object>(o) : vexomir::WeakRef<Object>();
    watcherTracked_ = o != nullptr;
}

PL::CountWatcher* PL::countWatcher() const {
    return watcher_ && !(watcherTracked_ && !watcherLife_.alive()) ? watcher_ : nullptr;
}

void PL::tellWatcher() {
    if (CountWatcher* w = countWatcher()) w->recordCountChanged(*this);
}

void PL::deliver(const PJ& ev, void (PK::*op)(const PJ&), bool marksChanged) {
    if (marksChanged) changed_ = true;
    for (int i = 0; i < list_.size(); i++) {
        PK* l = list_.live(i);
        if (l) (l->*op)(ev);
    }
}

void PL::sendPersonEvent(Object* src, int type, PA* r) {
    if (!r || list_.size() == 0) return;
    void (PK::*op)(const PJ&) = nullptr;
    switch (type) {
        case PJ::RECORD_ADDED: op = &PK::personAdded; break;
        case PJ::RECORD_CHANGED: op = &PK::personChanged; break;
        case PJ::RECORD_DELETED: op = &PK::personDeleted; break;
        case PJ::RECORD_MARKED: op = &PK::personMarked; break;
        default:
            std::cout << "send event for wrong type" << std::endl;
            return;
    }
    PJ ev(this, src, type, r->iid, 0, String(""));
    // Marks are not saved with the file, so marking does not make it changed.
    deliver(ev, op, type != PJ::RECORD_MARKED);
}

void PL::sendPersonEvent(Object* src, int type, PA* r1, PA* r2) { sendPersonEvent(src, type, r1, r2, String("")); }

void PL::sendPersonEvent(Object* src, int type, PA* r1, PA* r2, const String& command) {
    if (!r1 || !r2 || list_.size() == 0) return;
    void (PK::*op)(const PJ&) = nullptr;
    if (type == PJ::RECORD_LINKED)
        op = &PK::personLinked;
    else if (type == PJ::RECORD_UNLINKED)
        op = &PK::personUnLinked;
    else {
        std::cout << "send event not for LINKED/UNLINKED" << std::endl;
        return;
    }
    PJ ev(this, src, type, r1->iid, r2->iid, command);
    deliver(ev, op, true);
}

}  // namespace stirpola
