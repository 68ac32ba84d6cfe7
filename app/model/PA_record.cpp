// app/model/PA_record.cpp - record construction, per-type set-up, object slots and release.
#include "app/model/PA_record.h"

#include "app/model/record_slots.h"
#include "platform/lang/lang_errors.h"
#include "platform/lang/pool_allocator.h"

namespace stirpola {

using vexomir::IndexError;
using vexomir::make;

namespace {

// Per-type set-up: user text room, slot count, refby, evidid and previds room (-1: absent).
struct TypeSetup {
    int user, slots, refby, evidid, previds;
};

// Codes 91 to 96 lie between 'Z' and 'a'. For these types personInit still makes the user texts
// and the slot table, with size 0; for a type where setupFor gives null it makes neither.
bool isUnknownType(char16_t t) { return t == u'R' || t == u'W' || t == u'Z' || (t >= 91 && t <= 96); }

const TypeSetup* setupFor(char16_t t) {
    static const TypeSetup unknown{0, 0, 0, 0, 0};
    // Indexed by t - 'B', so the rows must follow the alphabet: 'D' is index 2 and gets room for 7
    // user texts, 20 slots, no refby room, evidid room 2 and previds room 1. The R and W rows are
    // not returned, since isUnknownType is tested first, but they keep the later letters at their
    // index.
    static const TypeSetup table[] = {
        /*B*/ {2, 4, 2, 0, 0},  /*C*/ {2, 0, 2, 2, 1},  /*D*/ {7, 20, 0, 2, 1}, /*E*/ {3, 10, 0, 2, 1},
        /*F*/ {3, 1, 1, 2, 1},  /*G*/ {4, 4, 1, 2, 0},  /*H*/ {5, 3, 1, 2, 0},  /*I*/ {5, 2, 1, 2, 0},
        /*J*/ {4, 2, 1, 2, 0},  /*K*/ {5, 2, 1, 2, 0},  /*L*/ {4, 1, 1, 2, 0},  /*M*/ {4, 1, 1, 2, 0},
        /*N*/ {5, 1, 1, 2, 1},  /*O*/ {4, 1, 1, 2, 1},  /*P*/ {2, 1, 1, 2, 1},  /*Q*/ {2, 4, 1, 2, 1},
        /*R*/ {0, 0, 0, 0, 0},  /*S*/ {12, 4, 2, 2, 1}, /*T*/ {7, 1, 2, 2, 1},  /*U*/ {4, 2, 2, 2, 1},
        /*V*/ {10, 15, 2, 0, 1}, /*W*/ {0, 0, 0, 0, 0}, /*X*/ {7, 3, 2, 0, 1},  /*Y*/ {5, 1, 2, 2, 1},
    };
    static const TypeSetup medical{7, 2, 1, 2, 0};
    if (isUnknownType(t)) return &unknown;
    if (t >= u'B' && t <= u'Y') return &table[t - u'B'];
    if (t == u'a') return &medical;
    return nullptr;
}

// Each kind except None names one thing makeSlot can build. The edit accessors also compare it
// with the kind they were asked for.
enum class Kind : uint8_t { None, Int, Ids, Lines, Strings, Text };
struct SlotSpec {
    Kind kind;
    int a;  // int value, or initial room
    int b;  // growth step
};

constexpr SlotSpec I0{Kind::Int, 0, 0};
// For an Int slot, a is the value getObj gives a new holder and objIntValue reports for an empty
// slot. Only the first slot of type E starts at 1.
constexpr SlotSpec I1{Kind::Int, 1, 0};
constexpr SlotSpec ID(int c, int g) { return {Kind::Ids, c, g}; }
constexpr SlotSpec LN(int c, int g) { return {Kind::Lines, c, g}; }

// What getObj makes in slot k of a type; Kind::None for nothing.
SlotSpec specFor(char16_t t, int k) {
    // A row's length must equal both the type's slot count in setupFor and the n set in the switch
    // below. With a smaller n the last slots have no kind; with a larger one the lookup reads past
    // the row.
    static const SlotSpec B[] = {I0, I0, LN(3, 2), ID(1, 2)};
    static const SlotSpec D[] = {I0, I0, I0, I0, I0, I0, I0, ID(1, 1), ID(3, 2), ID(2, 1),
                                 ID(1, 2), ID(1, 2), ID(1, 2), ID(1, 2), ID(3, 2), ID(1, 2), ID(1, 1), ID(1, 1),
                                 ID(1, 1), ID(1, 1)};
    static const SlotSpec E[] = {I1, I0, I0, I0, ID(4, 2), {Kind::Strings, 1, 1}, ID(1, 2), ID(2, 2), ID(1, 2),
                                 ID(1, 1)};
    static const SlotSpec G[] = {ID(1, 2), LN(1, 2), I0, I0};
    static const SlotSpec H[] = {ID(1, 2), LN(1, 2), I0};
    static const SlotSpec NAMEISH[] = {ID(1, 2), LN(1, 2)};  // I, J, K, a
    static const SlotSpec ONE[] = {ID(1, 2)};                // F, L, M, N, O, P, T, Y
    static const SlotSpec Q[] = {ID(1, 2), ID(1, 2), LN(1, 2), I0};
    static const SlotSpec S[] = {LN(5, 2), ID(1, 2), I0, LN(6, 1)};
    static const SlotSpec U[] = {I0, ID(1, 2)};
    static const SlotSpec V[] = {I0, I0, I0, I0, I0, I0, ID(1, 2), ID(1, 2), ID(1, 1), {Kind::Text, 0, 0},
                                 {Kind::Text, 0, 0}, LN(16, 5), LN(4, 5), LN(1, 4), I0};
    static const SlotSpec X[] = {I0, ID(1, 2), ID(1, 2)};
    const SlotSpec* row = nullptr;
    int n = 0;
    switch (t) {
        case u'B': row = B, n = 4; break;
        case u'D': row = D, n = 20; break;
        case u'E': row = E, n = 10; break;
        case u'G': row = G, n = 4; break;
        case u'H': row = H, n = 3; break;
        case u'I': case u'J': case u'K': case u'a': row = NAMEISH, n = 2; break;
        case u'F': case u'L': case u'M': case u'N': case u'O': case u'P': case u'T': case u'Y':
            row = ONE, n = 1;
            break;
        case u'Q': row = Q, n = 4; break;
        case u'S': row = S, n = 4; break;
        case u'U': row = U, n = 2; break;
        case u'V': row = V, n = 15; break;
        case u'X': row = X, n = 3; break;
        default: break;
    }
    // A type or index without an entry is answered with None, not with an error: getObj then
    // leaves the slot empty, while the edit accessors throw TypeError.
    if (!row || k < 0 || k >= n) return {Kind::None, 0, 0};
    return row[k];
}

Slot makeSlot(const SlotSpec& s) {
    switch (s.kind) {
        case Kind::Int: return make<QA>(s.a);
        case Kind::Ids: return make<BB>(s.a, s.b);
        case Kind::Lines: return make<BP>(s.a, s.b);
        case Kind::Strings: return make<BE>(s.a, s.b);
        case Kind::Text: return CharArray(0);
        case Kind::None: break;
    }
    return std::monostate{};
}

PA::RecordReader& installedReader() {
    // One pointer serves the whole program and has no lock, so the reader has to be installed
    // before any record is built from its lines.
    static PA::RecordReader r = nullptr;
    return r;
}

// A handle to the list of class T slot k holds (a list the record owned alone is shared from
// then on), or null.
template <class T>
Ref<T> peekAs(const SlotTable& objects, int k) {
    // The list test comes first because std::get throws on a slot of another kind and an empty
    // slot may have nothing to dereference.
    if (!objects.list<T>(k)) return nullptr;
    return std::get<Ref<T>>(*objects.find(k));
}

// Builds a list that nothing owns yet; the callers pass the pointer straight to objects.own, which
// takes it over.
template <class T>
T* madeOwned(int initial, int increment) {
    vexomir::PoolAllocator<T> pool;
    T* made = pool.allocate(1);
    try {
        ::new (static_cast<void*>(made)) T(initial, increment);
    } catch (...) {
        // When the constructor throws there is no object to destroy, only raw memory, so the block
        // goes back to the pool before the error passes on.
        pool.deallocate(made, 1);
        throw;
    }
    return made;
}

}  // namespace

const CharArray& PA::zerochar() { return UserTexts::emptyText(); }

thread_local int PA::currline = 0;

static_assert(sizeof(void*) != 8 || sizeof(PA) == 48, "the record's fields pack behind its parts");

// type has to be set before personInit, which looks up the set-up by it, and personInit makes the
// user list that fillUser then fills.
PA::PA(char16_t t) : type(t) {
    personInit();
    fillUser();
}

template <class F>
void PA::readWhole(F&& read) {
    // The order matters: personInit makes the tables the reader writes into, and fillUser waits
    // until after the reading so that the texts read take their places before the filler does.
    personInit();
    objects.reserveAll();  // filled slot by slot: one block now, fitted below
    read();
    fillUser();
    objects.shrinkToFit();  // a record read whole keeps no room for slots it did not fill
}

PA::PA(char16_t t, const BP& lines, BO& bo) : type(t) {
    readWhole([&] { readPA(t, lines, bo); });
}

PA::PA(char16_t t, const Fill& read, BO& bo) : type(t) {
    readWhole([&] {
        read(*this, bo);
    });
}

void PA::setRecordReader(RecordReader reader) { installedReader() = reader; }

void PA::readPA(char16_t t, const BP& lines, BO& bo) {
    RecordReader r = installedReader();
    if (!r) throw vexomir::StateError("no record reader installed");
    r(*this, t, lines, bo);
}

void PA::personInit() {
    const TypeSetup* s = setupFor(type);
    // Types without set-up stop here, with user and objects still null and the codes at 0.
    if (!s) return;
    user.make(s->user, 10);
    objects = SlotTable(s->slots);
    switch (type) {
        // These are starting codes. They are set before any reading, so a reader can replace them.
        case u'F':
            type3 = rec::code::nameuse::YES, type4 = type5 = rec::code::parentage::NATURAL;
            break;
        case u'G':
        case u'H':
        case u'I':
            type3 = rec::code::nameuse::YES, type5 = rec::code::namegroup::DEFAULT;
            break;
        case u'S':
            // This list exists from the start, while the type's other slots wait for their first
            // access. editLines needs the slot table assigned above.
            editLines(rec::globaladdress::slot::STRUCTURED_ADDRESS);
            break;
        case u'V':
            // The lists owned by the record, the ints as plain values (a holder is made when
            // getObjInt asks for one), the texts as getObj makes them.
            for (int k = rec::globalevidence::slot::PARENT_EVIDENCE;
                 k <= rec::globalevidence::slot::TEMPLATE_TYPE; k++) {
                SlotSpec spec = specFor(type, k);
                if (spec.kind == Kind::Ids)
                    editIds(k);
                else if (spec.kind == Kind::Lines)
                    editLines(k);
                else if (spec.kind == Kind::Int)
                    setObjInt(k, spec.a);
                else
                    getObj(k);
            }
            break;
        default: break;
    }
}

void PA::fillUser() {
    if (user) user.fillToCapacity();
}

// ---- the dates and common lists, made at the first write ----

namespace {
// The room of the per-type lists; types without set-up get the smallest.
const TypeSetup& setupOrNone(char16_t type) {
    // Lets the edit accessors work on a type without set-up too: the lists sized by type start
    // with room 0 there.
    static const TypeSetup none{0, 0, 0, 0, 0};
    const TypeSetup* s = setupFor(type);
    return s ? *s : none;
}
}  // namespace

RB& PA::editSdp() { return sdp.orMake(); }
RB& PA::editEdp() { return edp.orMake(); }
BP& PA::editNotes() { return notes.orMake(1, 10); }

bool PA::holdsText(const BP* lines) {
    if (!lines) return false;
    for (int i = 0; i < lines->size(); ++i) {
        CharArray l = lines->get(i);
        // A null line counts as length 0. Tabs and other control characters lie below the blank,
        // so a line of tabs holds no text, while " x" does.
        for (int k = 0, n = l.lengthOrZero(); k < n; ++k)
            if (l[k] > u' ') return true;
    }
    return false;
}

bool PA::notesHoldText() const { return holdsText(notes.operator->()); }
BB& PA::editTaskid() { return taskid.orMake(1, 2); }
BB& PA::editNoteid() { return noteid.orMake(1, 2); }
BB& PA::editEvidid() { return evidid.orMake(setupOrNone(type).evidid, 2); }
BB& PA::editRefby() {
    // Returning early means the duplicate rule below is applied once, when the list is made, and
    // not again at each call.
    if (BB* held = refby.ifHeld()) return *held;
    BB& l = refby.orMake(setupOrNone(type).refby, 5);
    l.setAllowDups(setupFor(type) != nullptr);
    return l;
}
BP& PA::editPrevids() { return previds.orMake(setupOrNone(type).previds, 2); }
// Takes the previds room, since TypeSetup has no figure of its own for this list.
BB& PA::editPrevidtypes() { return previdtypes.orMake(setupOrNone(type).previds, 2); }

void PA::dispose() {
    // The lists are emptied before dropParts lets go of them, because someone else may still hold
    // a handle and must not go on seeing the old entries. ifHeld skips lists that were never made.
    for (BP* p : {notes.ifHeld(), previds.ifHeld()})
        if (p) p->removeAll();
    for (BB* p : {taskid.ifHeld(), noteid.ifHeld(), evidid.ifHeld(), refby.ifHeld(), previdtypes.ifHeld()})
        if (p) p->removeAll();
    dropParts();
    // Type B gets the same treatment for two lists kept in slots. It has to happen before
    // objects.clear(), after which the slots no longer lead to them. In other types a slot list is
    // only let go, so another holder keeps its contents.
    if (type == u'B' && objects) {
        if (BP* c = linesIn(rec::task::slot::CATEGORIES)) c->removeAll();
        if (BB* s = idsIn(rec::task::slot::SUBTASKS)) s->removeAll();
    }
    objects.clear();
}

Slot* PA::getObj(int k) {
    if (objects.isNull()) return nullptr;
    if (k < 0 || k >= objects.length()) throw IndexError(k);
    if (objects.holds(k)) {
        Slot* held = objects.find(k);
        // A slot can be present and still empty; it is filled here just like an absent one.
        if (std::holds_alternative<std::monostate>(*held)) *held = makeSlot(specFor(type, k));
        return held;
    }
    if (const int32_t* v = objects.findInt(k)) {
        // The value is copied into the holder before objects.at changes the slot that v points
        // into. After setObjInt(k, 7), the first getObj(k) builds a holder of 7, and later calls
        // return that same holder.
        auto holder = make<QA>(*v);
        Slot& s = objects.at(k);  // the plain int gives way to its holder
        s = std::move(holder);
        return &s;
    }
    // Made before the table is touched, so if the allocation throws, the slot stays absent.
    Slot made = makeSlot(specFor(type, k));
    Slot& s = objects.at(k);
    s = std::move(made);
    return &s;
}

namespace {
// Copies the handle out of the slot, so the result stays valid when the slot is later set or
// emptied.
template <class T>
T typed(Slot* s, int k) {
    if (!s) throw vexomir::NullError("record has no object slots");
    if (auto* p = std::get_if<T>(s)) return *p;
    // Also reached when the type gives the slot no kind and getObj left it empty. getObj has
    // already run by now, so asking an empty slot for the wrong kind still fills it with its own
    // kind.
    throw vexomir::TypeError("object slot " + std::to_string(k) + " holds another kind");
}
}  // namespace

Ref<QA> PA::getObjInt(int k) { return typed<Ref<QA>>(getObj(k), k); }
Ref<BB> PA::getObjIds(int k) { return typed<Ref<BB>>(getObj(k), k); }
Ref<BP> PA::getObjLines(int k) { return typed<Ref<BP>>(getObj(k), k); }
Ref<BE> PA::getObjStrings(int k) { return typed<Ref<BE>>(getObj(k), k); }
CharArray PA::getObjText(int k) { return typed<CharArray>(getObj(k), k); }

namespace {
void checkSlot(const SlotTable& objects, int k) {
    // Unlike getObj, which returns null for a record without slots, the callers of this check
    // fail.
    if (objects.isNull()) throw vexomir::NullError("record has no object slots");
    if (k < 0 || k >= objects.length()) throw IndexError(k);
}

// The list of class T slot k holds, made first (owned by the record) when the slot is empty
// and the type gives it that kind; TypeError for a slot of another kind.
template <class T>
T& editAs(SlotTable& objects, char16_t type, int k, Kind kind) {
    checkSlot(objects, k);
    if (T* held = objects.list<T>(k)) return *held;
    const Slot* box = objects.boxed(k);
    // list<T> found nothing above, so a box of type Ref<T> can only hold a null handle and counts
    // as empty. Without a box, the slot is empty only if it holds neither a list of another kind
    // nor a plain int.
    bool empty = box ? std::holds_alternative<std::monostate>(*box) || std::holds_alternative<Ref<T>>(*box)
                     : !objects.holds(k) && !objects.findInt(k);
    SlotSpec spec = specFor(type, k);
    // Even an empty slot accepts only the kind its type assigns: editIds on a Text slot of type V
    // throws.
    if (!empty || spec.kind != kind)
        throw vexomir::TypeError("object slot " + std::to_string(k) + " holds another kind");
    return objects.own(k, madeOwned<T>(spec.a, spec.b));
}
}  // namespace

BB& PA::editIds(int k) { return editAs<BB>(objects, type, k, Kind::Ids); }
BP& PA::editLines(int k) { return editAs<BP>(objects, type, k, Kind::Lines); }
BE& PA::editStrings(int k) { return editAs<BE>(objects, type, k, Kind::Strings); }

BB& PA::resetIds(int k, int initial, int increment) {
    checkSlot(objects, k);
    // specFor is not consulted, so any slot in range takes the list, whatever kind the type
    // assigns to it and whatever it held before.
    return objects.own(k, madeOwned<BB>(initial, increment));
}

BP& PA::resetLines(int k, int initial, int increment) {
    checkSlot(objects, k);
    return objects.own(k, madeOwned<BP>(initial, increment));
}

BP& PA::setObjLines(int k, const BP& from) {
    // The old content of slot k is dropped before the copying starts, so `from` must not be a list
    // that only this slot owns.
    BP& l = resetLines(k, from.size(), 10);  // the room and step BP::clone gives
    for (int i = 0; i < from.size(); i++) {
        CharArray line = from.get(i);
        // A null line stays null. The clone is already a separate copy, so addNoCopy stores it
        // without copying again.
        l.addNoCopy(line.isNull() ? CharArray() : line.clone());
    }
    return l;
}

Ref<QA> PA::peekInt(int k) const {
    if (const int32_t* v = objects.findInt(k)) return make<QA>(*v);
    // Here the caller gets the slot's own holder, so a change made through it shows in the record,
    // unlike with the fresh holder made above for a plain int.
    if (const Slot* s = objects.boxed(k))
        if (auto* q = std::get_if<Ref<QA>>(s)) return *q;
    return nullptr;
}
Ref<BB> PA::peekIds(int k) const { return peekAs<BB>(objects, k); }
Ref<BP> PA::peekLines(int k) const { return peekAs<BP>(objects, k); }
Ref<BE> PA::peekStrings(int k) const {
    return peekAs<BE>(objects, k);
}
std::optional<int> PA::peekIntIf(int k) const {
    if (const int32_t* v = objects.findInt(k)) return *v;
    const Slot* s = objects.boxed(k);
    if (!s) return std::nullopt;
    // A null holder counts as no int, just as an empty slot or another kind does.
    if (const auto* q = std::get_if<Ref<QA>>(s))
        if (*q) return (*q)->getInt();
    return std::nullopt;
}

int PA::objIntValue(int k) const {
    checkSlot(objects, k);
    if (const int32_t* v = objects.findInt(k)) return *v;
    // Present but not boxed, and not a plain int, means a list the record owns alone, which is
    // never an int.
    if (objects.holds(k) && !objects.boxed(k))
        throw vexomir::TypeError("object slot " + std::to_string(k) + " holds another kind");
    if (const Slot* held = objects.boxed(k); held && !std::holds_alternative<std::monostate>(*held)) {
        if (const auto* q = std::get_if<Ref<QA>>(held); q && *q) return (*q)->getInt();
        throw vexomir::TypeError("object slot " + std::to_string(k) + " holds another kind");
    }
    SlotSpec spec = specFor(type, k);
    if (spec.kind != Kind::Int) throw vexomir::TypeError("object slot " + std::to_string(k) + " holds another kind");
    // For a type E record with slot 0 empty this gives 1, the value getObj would start the holder
    // with, while peekIntValue(0) gives 0.
    return spec.a;
}

int PA::peekIntValue(int k) const {
    return peekIntIf(k).value_or(0);
}

void PA::setObjInt(int k, int value) {
    setObj(k, Slot(std::in_place_type<int>, value));
}

void PA::setObj(int k, Slot value) {
    if (objects.isNull()) throw vexomir::NullError("record has no object slots");
    if (k < 0 || k >= objects.length()) throw IndexError(k);
    // Storing the empty alternative removes the entry, so the next getObj makes the slot anew with
    // the type's starting value. An int is routed to setInt to stay a plain value; anything else
    // is stored as an object.
    if (std::holds_alternative<std::monostate>(value))
        objects.erase(k);
    else if (const int* v = std::get_if<int>(&value))
        objects.setInt(k, *v);
    else
        objects.set(k, std::move(value));
}

int PA::groupSlot(char16_t t) {
    switch (t) {
        case u'D':
            return rec::person::slot::PRIVATE_GROUPS;
        case u'E':
            return rec::couple::slot::PRIVATE_GROUPS;
        case u'S':
            return rec::globaladdress::slot::PRIVATE_GROUPS;
        case u'V':
            return rec::globalevidence::slot::PRIVATE_GROUPS;
        case u'X':
            return rec::archive::slot::PRIVATE_GROUPS;
        case u'T':
            return rec::globalevent::slot::PRIVATE_GROUPS;
        case u'Y':
            return rec::computerfile::slot::PRIVATE_GROUPS;
        case u'a':
            return rec::medical::slot::PRIVATE_GROUPS;
        default: break;
    }
    // F parentage to O private event and Q private evidence keep them in slot 0.
    static_assert(rec::parentage::slot::PRIVATE_GROUPS == 0 && rec::forename::slot::PRIVATE_GROUPS == 0 &&
                  rec::surname::slot::PRIVATE_GROUPS == 0 && rec::title::slot::PRIVATE_GROUPS == 0 &&
                  rec::culture::slot::PRIVATE_GROUPS == 0 && rec::career::slot::PRIVATE_GROUPS == 0 &&
                  rec::privateaddress::slot::PRIVATE_GROUPS == 0 &&
                  rec::privateevent::slot::PRIVATE_GROUPS == 0 &&
                  rec::privateevidence::slot::PRIVATE_GROUPS == 0);
    // P is left out of the range on purpose of the test and falls through to -1, although its slot
    // 0 is an id list as well.
    if ((t >= u'F' && t <= u'O') || t == u'Q') return 0;
    // Callers must test for -1 before using the result as a slot index; types B, C, P and U end
    // here.
    return -1;
}

}  // namespace stirpola
