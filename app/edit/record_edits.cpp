// app/edit/record_edits.cpp - RecordEdits: record creation, the couple links, generic links and
// deletion, with their events.
#include "app/edit/record_edits.h"

#include <vector>

#include "app/model/record_slots.h"

namespace stirpola {

using namespace vexomir;

namespace ps = rec::person::slot;
namespace cs = rec::couple::slot;

namespace {
// Looks only at which kind of value the slot holds, so an empty id list still counts; a null slot
// gives false.
bool isIdList(const Slot* s) {
    return s && std::holds_alternative<Ref<BB>>(*s);
}
// An int slot comes in two shapes, a holder object or a plain int (linkPartner writes a plain
// value in fast mode and goes through a holder otherwise), so both must pass as the same kind.
bool isIntSlot(const Slot* s) {
    return s && (std::holds_alternative<Ref<QA>>(*s) || std::holds_alternative<int>(*s));
}
/// Whether int slot k of a record of the type holds a record id (the others hold codes, flags
/// and counts).
bool holdsId(char16_t type, int k) {
    // remove clears an int slot only when it is named here, and setCode refuses the slots named
    // here. A new slot that holds an id must therefore be added, or deleting record 7 would leave
    // a 7 standing in it. The reverse matters too: a code that happens to equal 7 must not be
    // zeroed, which is why unlisted slots answer false.
    switch (type) {
        case PC::PERSON:
            return k == ps::BIRTH_EVENT || k == ps::DEATH_EVENT || k == ps::BURIAL_EVENT || k == ps::MEDICAL;
        case PC::COUPLE: return k == cs::MALE_PARTNER || k == cs::FEMALE_PARTNER;
        case PC::TASK: return k == rec::task::slot::PARENT_TASK;
        case PC::GLOBALGROUP: return k == rec::globalgroup::slot::PARENT_GROUP;
        case PC::GLOBALEVIDENCE: return k == rec::globalevidence::slot::PARENT_EVIDENCE;
        case PC::ARCHIVE: return k == rec::archive::slot::PARENT_ARCHIVE;
        default: return false;
    }
}
}  // namespace

// ---- events ----

void RecordEdits::added(PA& r) const {
    // Tests fast_ alone and not held_, so a command can announce its records by hand while its own
    // Hold is open. The operations ask sending() before they call this, and that is where a Hold
    // takes effect.
    if (!fast_) pl_.sendPersonEvent(src_, PJ::RECORD_ADDED, &r);
}
void RecordEdits::changed(PA& r) const {
    if (!fast_) pl_.sendPersonEvent(src_, PJ::RECORD_CHANGED, &r);
}
void RecordEdits::deleted(PA& r) const {
    if (!fast_) pl_.sendPersonEvent(src_, PJ::RECORD_DELETED, &r);
}
namespace {
// The command text of a link told without one (made once, not at every link).
const String& noCommand() {
    static const String none("");
    return none;
}
}  // namespace

void RecordEdits::linked(PA& a, PA& b) const { linked(a, b, noCommand()); }
void RecordEdits::unlinked(PA& a, PA& b) const { unlinked(a, b, noCommand()); }
void RecordEdits::linked(PA& a, PA& b, const String& command) const {
    if (!fast_) pl_.sendPersonEvent(src_, PJ::RECORD_LINKED, &a, &b, command);
}
void RecordEdits::unlinked(PA& a, PA& b, const String& command) const {
    if (!fast_) pl_.sendPersonEvent(src_, PJ::RECORD_UNLINKED, &a, &b, command);
}

// Compares the object and not just the number: a record of another store may carry the same id,
// and a record already removed may still be referenced by a caller. Both fail here, as the store
// does not give back that very object for the id.
bool RecordEdits::mine(const PA& r) const {
    return pl_.peek(r.iid) == &r;
}

// ---- records ----

Ref<PA> RecordEdits::create(char16_t type) {
    // The loader's form shows the store's "Add Record" box on a refusal; neither sends an event.
    Ref<PA> r = fast_ ? pl_.createFastMode2(src_, type, pl_.getFirstAvailableId()) : pl_.createFastMode(src_, type);
    // The stamp is set before the caller has filled the record in. Callers that only add links
    // afterwards rely on it and do not stamp the new record again.
    if (r) stamp(*r);
    return r;
}

Ref<PA> RecordEdits::add(char16_t type) {
    Ref<PA> r = create(type);
    // The event is skipped under a Hold although the record exists, so the command that opened the
    // Hold has to call added itself.
    if (r && sending()) added(*r);
    return r;
}

bool RecordEdits::change(PA& r) {
    if (!mine(r)) return false;
    // Stamp and changed mark come before the event, so a listener that reads the record or the
    // store during the event sees the final state. Both are set even when the event is held back.
    stamp(r);
    pl_.setChanged(true);
    if (sending()) changed(r);
    return true;
}

bool RecordEdits::touch(PA& r) {
    if (!mine(r)) return false;
    stamp(r);
    pl_.setChanged(true);
    return true;
}

// Works in two passes: first it gathers the ids of the records that may be linked with r, then it
// visits them and strikes out this id. The gathering relies on links being recorded at r's end
// too, through its refby or its own lists and slots; the rest of the store is not searched.
bool RecordEdits::remove(int id) {
    Ref<PA> r = pl_.get(id);
    if (!r) return false;
    // Sent before the first link is cut, so a listener can still look the record up and follow its
    // lists.
    if (sending()) deleted(*r);
    // Every record on either side of a link with r: those in its refby, its forward record and
    // the records of its lists and slots.
    std::vector<int> others;
    // The ids are copied out, so the second pass can edit lists without disturbing a list it is
    // walking. An id may be gathered twice; the second visit finds nothing left to strike out, so
    // touched stays false and no second stamp is made.
    auto addAll = [&others](const BB* l) {
        if (l)
            for (int k = 0; k < l->size(); ++k) others.push_back(l->get(k));
    };
    addAll(r->refby.ifHeld());
    addAll(r->noteid.ifHeld());
    addAll(r->taskid.ifHeld());
    addAll(r->evidid.ifHeld());
    if (r->fwdiid > 0) others.push_back(r->fwdiid);
    for (int k = 0; k < r->slotCount(); ++k) {
        if (BB* l = r->idsIn(k)) addAll(l);
        // Without holdsId a plain code, say 3, would be taken for record 3, and that unrelated
        // record would be visited.
        if (auto v = r->peekIntIf(k); v && *v > 0 && holdsId(r->type, k)) others.push_back(*v);
    }
    for (int oid : others) {
        // A record that names itself needs no cleaning, as it leaves the store at the end.
        if (oid == id) continue;
        Ref<PA> o = pl_.get(oid);
        if (!o) continue;
        bool touched = false;
        // An id can stand in a list more than once, so the removal repeats until index finds none.
        // A list that was never made is null and is passed over.
        for (BB* l : {o->refby.ifHeld(), o->noteid.ifHeld(), o->taskid.ifHeld(), o->evidid.ifHeld()})
            while (l && l->index(id) >= 0) {
                l->removeValue(id);
                touched = true;
            }
        if (o->fwdiid == id) {
            o->fwdiid = 0;
            touched = true;
        }
        for (int k = 0; k < o->slotCount(); ++k) {
            if (BB* l = o->idsIn(k)) {
                while (l->index(id) >= 0) {
                    l->removeValue(id);
                    touched = true;
                }
            } else if (auto v = o->peekIntIf(k); v && *v == id && holdsId(o->type, k)) {
                o->getObjInt(k)->setInt(0);
                touched = true;
            }
        }
        // Only records that really lost an id get a new stamp; one that was gathered but did not
        // name this id keeps its old one.
        if (touched && !fast_) stamp(*o);
    }
    // Comes last, so the record stays findable by its id while its links are being struck out.
    pl_.removeFastMode(src_, id);
    return true;
}

// ---- children and partners ----

Ref<PA> RecordEdits::findParentage(PA& child, PA& couple) const {
    // A parentage record is listed by both ends: the couple's children and the child's
    // parentage. Look along the shorter list, so that a family of many children costs no more
    // per link than a small one (and a person with many parent couples neither).
    const BB* children = couple.idsIn(cs::CHILDREN);
    const BB* parents = child.idsIn(ps::PARENTAGES);
    // A missing list at either end means no link, and since parentages are entered in both lists
    // there is no need to try the other side.
    if (!children || !parents) return nullptr;
    // Example: a person with 1 parentage and a couple with 12 children gives 1 <= 12, so one
    // record is read instead of up to 12. The method gives the same answer from either side only
    // while both lists are kept in step, as linkChild and removeParentage do.
    if (parents->size() <= children->size()) {
        // Records are only read until one matches (a handle is taken on that one alone).
        for (int i = 0; i < parents->size(); ++i) {
            const PA* f = pl_.peek(parents->get(i));
            // Coming from the child's side the couple has to be checked through fwdiid, as the
            // child may have other parent couples. The size test must precede get(0), since a
            // damaged parentage may have an empty refby.
            if (f && f->type == PC::PARENTAGE && f->fwdiid == couple.iid && f->refby->size() > 0 &&
                f->refby->get(0) == child.iid)
                return pl_.get(parents->get(i));
        }
        return nullptr;
    }
    for (int i = 0; i < children->size(); ++i) {
        const PA* f = pl_.peek(children->get(i));
        // Here the list already belongs to the couple, so only the child, the first id in refby,
        // is left to compare.
        if (f && f->refby->size() > 0 && f->refby->get(0) == child.iid) return pl_.get(children->get(i));
    }
    return nullptr;
}

Ref<PA> RecordEdits::linkChild(PA& child, PA& couple, int code, PA* parentage) {
    // This and the refusals below run before create, so a refused link leaves no stray parentage
    // record in the store.
    if (child.type != PC::PERSON || couple.type != PC::COUPLE || !mine(child) || !mine(couple)) return nullptr;
    if (findParentage(child, couple)) return nullptr;
    // A parentage handed in must still be unlinked at both ends. If its refby already held an id,
    // the child would not land in first place, where findParentage and removeParentage look for
    // it.
    if (parentage && (parentage->type != PC::PARENTAGE || !mine(*parentage) || parentage->fwdiid != 0 ||
                      parentage->refby->size() > 0))
        return nullptr;
    if (!fast_) {
        int m = couple.peekIntValue(cs::MALE_PARTNER), w = couple.peekIntValue(cs::FEMALE_PARTNER);
        if (child.iid == m || child.iid == w) return nullptr;
    }
    // For a parentage handed in, get only fetches an owning handle to the same object, as mine has
    // already shown that the store holds it under that id.
    Ref<PA> f = parentage ? pl_.get(parentage->iid) : create(PC::PARENTAGE);
    if (!f) return nullptr;
    // The code is narrowed to 8 signed bits, so it has to lie within -128 to 127; 200 would be
    // kept as -56.
    f->type4 = f->type5 = static_cast<int8_t>(code);
    couple.editIds(cs::CHILDREN).add(f->iid);
    f->fwdiid = couple.iid;
    f->editRefby().add(child.iid);
    child.editIds(ps::PARENTAGES).add(f->iid);
    // The parentage needs no stamp here, having had one from create.
    if (!fast_) {
        stamp(child);
        stamp(couple);
    }
    // Events wait until both ends are complete, so a listener that calls findParentage during the
    // first of them already gets the new record.
    if (sending()) {
        added(*f);
        linked(child, couple);
        linked(child, *f);
        linked(*f, couple);
    }
    return f;
}

bool RecordEdits::unlinkChild(PA& child, PA& couple) {
    Ref<PA> f = findParentage(child, couple);
    // The local handle f keeps the parentage alive while removeParentage takes it out of the store
    // and still works on the reference.
    return f && removeParentage(*f);
}

bool RecordEdits::removeParentage(PA& f) {
    if (f.type != PC::PARENTAGE || !mine(f)) return false;
    // The two ends are looked up independently, so a parentage with only one surviving end can
    // still be cleared away.
    Ref<PA> couple = f.fwdiid != 0 ? pl_.get(f.fwdiid) : nullptr;
    Ref<PA> child = f.refby->size() > 0 ? pl_.get(f.refby->get(0)) : nullptr;
    // An id that leads to a record of another type is treated as a missing end; otherwise a slot
    // number meant for a couple or a person would be applied to a record with a different layout.
    if (couple && couple->type != PC::COUPLE) couple = nullptr;
    if (child && child->type != PC::PERSON) child = nullptr;
    if (couple) {
        // Only the couple's and the child's lists are cut. The parentage keeps its own fwdiid and
        // refby, so listeners can still read from it which records it joined.
        if (BB* l = couple->idsIn(cs::CHILDREN)) l->removeValue(f.iid);
        stamp(*couple);
    }
    if (child) {
        if (BB* l = child->idsIn(ps::PARENTAGES)) l->removeValue(f.iid);
        stamp(*child);
    }
    if (sending()) {
        if (child && couple) unlinked(*child, *couple);
        if (child) unlinked(*child, f);
        if (couple) unlinked(f, *couple);
    }
    // The private records go while their owner is still in the store, and before the event that
    // announces the owner's deletion.
    f.deletePrivate(pl_, f.evidid.ifHeld());
    f.deletePrivate(pl_, f.peekIds(rec::parentage::slot::PRIVATE_GROUPS).get());
    if (sending()) deleted(f);
    pl_.removeFastMode(src_, f.iid);
    return true;
}

bool RecordEdits::linkPartner(PA& person, PA& couple, int slot) {
    if (person.type != PC::PERSON || couple.type != PC::COUPLE || !mine(person) || !mine(couple)) return false;
    if (slot != cs::MALE_PARTNER && slot != cs::FEMALE_PARTNER) return false;
    int other = slot == cs::MALE_PARTNER ? cs::FEMALE_PARTNER : cs::MALE_PARTNER;
    int held = couple.peekIntValue(slot);
    // A slot that already holds this same person is let through. A load may meet the link from
    // both ends, and the second call then changes nothing in the list or the slot.
    if (held != 0 && held != person.iid) return false;
    // Keeps a person from holding both partner slots or being a child and a partner of one couple;
    // linkChild has the matching test for the other order of linking.
    if (!fast_ && (couple.peekIntValue(other) == person.iid || findParentage(person, couple))) return false;
    BB* list = &person.editIds(ps::COUPLES);
    // The test is needed because the person's list may already name the couple, for instance from
    // an earlier call for the same pair.
    if (list->index(couple.iid) < 0) list->add(couple.iid);
    if (fast_) {
        // The loader fills int slots as plain values (no holder objects).
        couple.setObjInt(slot, person.iid);
    } else {
        couple.getObjInt(slot)->setInt(person.iid);
        stamp(person);
        stamp(couple);
    }
    if (sending()) linked(person, couple);
    return true;
}

bool RecordEdits::unlinkPartner(PA& person, PA& couple) {
    if (person.type != PC::PERSON || couple.type != PC::COUPLE) return false;
    int slot = couple.peekIntValue(cs::MALE_PARTNER) == person.iid     ? cs::MALE_PARTNER
               : couple.peekIntValue(cs::FEMALE_PARTNER) == person.iid ? cs::FEMALE_PARTNER
                                                                       : -1;
    if (slot < 0) return false;
    person.editIds(ps::COUPLES).removeValue(couple.iid);
    couple.getObjInt(slot)->setInt(0);
    stamp(person);
    stamp(couple);
    if (sending()) unlinked(person, couple);
    return true;
}

// ---- any two records ----

BB* RecordEdits::list(PA& owner, const Place& place, bool make) const {
    // With make false this only looks and may return null, which lets callers test a place without
    // creating a list they then refuse to fill. With make true the list is created when absent. An
    // int slot or fwdiid has no list and gives null.
    switch (place.kind) {
        case Place::NOTES: return make ? &owner.editNoteid() : owner.noteid.ifHeld();
        case Place::TASKS: return make ? &owner.editTaskid() : owner.taskid.ifHeld();
        case Place::EVIDENCE: return make ? &owner.editEvidid() : owner.evidid.ifHeld();
        case Place::ID_SLOT: return make ? &owner.editIds(place.slot) : owner.idsIn(place.slot);
        default: return nullptr;
    }
}

namespace {
/// Whether the place is one the owner's type has: an id-list or int slot of that kind.
bool fits(PA& owner, const RecordEdits::Place& p) {
    using P = RecordEdits::Place;
    // The common lists and fwdiid belong to the record itself and not to its type's slots, so they
    // fit without a look at the type.
    if (p.kind != P::ID_SLOT && p.kind != P::INT_SLOT) return true;
    // The range test has to come first, as the slot number is used as an index right after it.
    if (p.slot < 0 || p.slot >= owner.slotCount()) return false;
    if (p.kind == P::ID_SLOT && owner.idsIn(p.slot)) return true;  // read in place, no handle made
    const Slot* s = owner.getObj(p.slot);  // made empty of its kind when unused
    return p.kind == P::ID_SLOT ? isIdList(s) : isIntSlot(s);
}
}  // namespace

bool RecordEdits::setCode(PA& r, int slot, int value) {
    // holdsId shuts out the id slots: writing a number there would make a link that the other
    // record's refby knows nothing of.
    if (!mine(r) || holdsId(r.type, slot) || !fits(r, Place::holder(slot))) return false;
    r.setObjInt(slot, value);
    pl_.setChanged(true);
    return true;
}

bool RecordEdits::mark(PA& r, bool on) {
    if (!mine(r)) return false;
    r.hilite = on ? 1 : 0;
    pl_.setChanged(true);
    return true;
}

void RecordEdits::fileChanged() { pl_.setChanged(true); }

bool RecordEdits::unlinkGone(PA& owner, Place place, int id) {
    // Id 0 is refused because an empty int slot or fwdiid also reads 0 and would pass for a match.
    // An id that still has a record is refused too, since clearing it here would leave owner in
    // that record's refby.
    if (id == 0 || !mine(owner) || pl_.get(id) || !fits(owner, place)) return false;
    if (place.kind == Place::FORWARD) {
        if (owner.fwdiid != id) return false;
        owner.fwdiid = 0;
    } else if (place.kind == Place::INT_SLOT) {
        if (owner.peekIntValue(place.slot) != id) return false;
        owner.getObjInt(place.slot)->setInt(0);
    } else {
        BB* l = list(owner, place, false);
        if (!l || l->index(id) < 0) return false;
        while (l->index(id) >= 0) l->removeValue(id);
    }
    // Stamps, marks the store changed and sends the event in one go, with the usual silence under
    // a Hold.
    return change(owner);
}

bool RecordEdits::link(PA& owner, Place place, PA& item) {
    if (&owner == &item || !mine(owner) || !mine(item) || !fits(owner, place)) return false;
    // This chain only tests and the one after it only writes, so a refusal cannot leave half a
    // link. An int slot or fwdiid must be 0: even one that already names item is refused, and
    // another item has to be unlinked first.
    if (place.kind == Place::FORWARD) {
        if (owner.fwdiid != 0) return false;
    } else if (place.kind == Place::INT_SLOT) {
        if (owner.peekIntValue(place.slot) != 0) return false;
    } else if (BB* l = list(owner, place, false); l && l->index(item.iid) >= 0) {
        return false;
    }
    if (place.kind == Place::FORWARD)
        owner.fwdiid = item.iid;
    else if (place.kind == Place::INT_SLOT)
        owner.getObjInt(place.slot)->setInt(item.iid);
    else
        list(owner, place, true)->add(item.iid);
    // Added without looking for an earlier entry, so an owner that links the same item at two
    // places is entered once for each link.
    item.editRefby().add(owner.iid);
    stamp(owner);
    stamp(item);
    if (sending()) linked(owner, item);
    return true;
}

bool RecordEdits::unlink(PA& owner, Place place, PA& item) {
    if (&owner == &item || !fits(owner, place)) return false;
    if (place.kind == Place::FORWARD) {
        if (owner.fwdiid != item.iid) return false;
        owner.fwdiid = 0;
    } else if (place.kind == Place::INT_SLOT) {
        if (owner.peekIntValue(place.slot) != item.iid) return false;
        owner.getObjInt(place.slot)->setInt(0);
    } else {
        BB* l = list(owner, place, false);
        if (!l || l->index(item.iid) < 0) return false;
        l->removeValue(item.iid);
    }
    // An item without a refby list has nothing to remove and is not given a list just for this.
    if (BB* r = item.refby.ifHeld()) r->removeValue(owner.iid);
    stamp(owner);
    stamp(item);
    if (sending()) unlinked(owner, item);
    return true;
}

bool RecordEdits::linkSpecial(PA& owner, Place place, PA& item, const String& command) {
    if (&owner == &item || !mine(owner) || !mine(item) || !fits(owner, place)) return false;
    if (place.kind != Place::FORWARD && place.kind != Place::INT_SLOT) return false;
    int named = place.kind == Place::FORWARD ? owner.fwdiid : owner.peekIntValue(place.slot);
    // Example: person 12 with a birth slot of 0 and an event whose refby holds 12 is accepted; the
    // same event with an empty refby is refused, as naming it would leave a link the event does
    // not record.
    if (named != 0 || !item.refby.ifHeld() || item.refby->index(owner.iid) < 0) return false;
    if (place.kind == Place::FORWARD)
        owner.fwdiid = item.iid;
    else
        owner.getObjInt(place.slot)->setInt(item.iid);
    stamp(owner);
    stamp(item);
    if (sending()) linked(owner, item, command);
    return true;
}

bool RecordEdits::unlinkSpecial(PA& owner, Place place, PA& item, const String& command) {
    // Item id 0 is refused because an empty place also reads 0: the comparison below would match
    // and an unlink would be announced where nothing was linked.
    if (&owner == &item || !mine(owner) || !fits(owner, place) || item.iid == 0) return false;
    if (place.kind != Place::FORWARD && place.kind != Place::INT_SLOT) return false;
    int named = place.kind == Place::FORWARD ? owner.fwdiid : owner.peekIntValue(place.slot);
    if (named != item.iid) return false;
    if (place.kind == Place::FORWARD)
        owner.fwdiid = 0;
    else
        owner.getObjInt(place.slot)->setInt(0);
    stamp(owner);
    stamp(item);
    if (sending()) unlinked(owner, item, command);
    return true;
}

}  // namespace stirpola

namespace stirpola {

bool RecordEdits::swap(PA& owner, Place place, int a, int b) {
    if (!mine(owner) || place.kind == Place::FORWARD || place.kind == Place::INT_SLOT) return false;
    BB* l = list(owner, place, false);
    if (!l) return false;
    int pa = -1, pb = -1;
    // One pass from the end finds the last place of both ids and stops once it has them. With the
    // list 4, 9, 4, 7 and the ids 4 and 9 it finds places 2 and 1, and the result is 4, 4, 9, 7.
    // Equal ids find the same place and leave the list as it is.
    for (int i = l->size() - 1; i >= 0 && (pa < 0 || pb < 0); i--) {
        if (pa < 0 && l->get(i) == a) pa = i;
        if (pb < 0 && l->get(i) == b) pb = i;
    }
    if (pa < 0 || pb < 0) return false;
    l->set(pa, b);
    l->set(pb, a);
    stamp(owner);
    pl_.setChanged(true);
    return true;
}

}  // namespace stirpola

namespace stirpola {

// ---- global records and evidence assignments ----

bool RecordEdits::closed(const PA& global) {
    // type4 is read as an exclusivity code here, while linkChild stores a parentage code in the
    // same field, so the answer means something only for a global record. An exclusive global with
    // an empty refby is still open and takes its first link.
    bool exclusive = global.type4 == rec::code::exclusive::EXCLUSIVE || global.type4 == rec::code::exclusive::EXCLUSIVE_FIXED;
    return exclusive && global.refby->size() > 0;
}

bool RecordEdits::linkGlobal(PA& owner, PA& global) {
    if (closed(global)) return false;
    return link(owner, Place::forward(), global);
}

bool RecordEdits::unlinkGlobal(PA& owner) {
    // The owner must be of this store before its fwdiid is looked up: the same number from another
    // store could lead to an unrelated record here.
    if (owner.fwdiid == 0 || !mine(owner)) return false;
    if (Ref<PA> g = pl_.get(owner.fwdiid)) return unlink(owner, Place::forward(), *g);
    return unlinkGone(owner, Place::forward(), owner.fwdiid);
}

Ref<PA> RecordEdits::addGlobalAddress(PA& owner, const String& line) {
    if (!mine(owner) || (owner.fwdiid != 0 && pl_.get(owner.fwdiid))) return nullptr;
    // Created before the owner is touched, so a store that refuses leaves the owner's old fwdiid
    // in place.
    Ref<PA> s = create(PC::GLOBALADDRESS);
    if (!s) return nullptr;
    owner.fwdiid = s->iid;
    stamp(owner);
    s->editRefby().add(owner.iid);
    s->getObjLines(rec::globaladdress::slot::ADDRESS_LINES)->add(line);
    s->type2 = rec::code::UNSET;
    // create stamped the address while it was still empty; this stamp covers the line and category
    // filled in since.
    stamp(*s);
    if (sending()) {
        added(*s);
        linked(owner, *s);
    }
    return s;
}

Ref<PA> RecordEdits::assignEvidence(PA& c, PA& v) {
    if (v.type != PC::GLOBALEVIDENCE || &c == &v || !mine(c) || !mine(v) || closed(v)) return nullptr;
    Ref<PA> q = create(PC::PRIVATEEVIDENCE);
    if (!q) return nullptr;
    {
        // Keeps the two links below from announcing themselves before the new record has been
        // announced. The inner braces matter: the Hold must end before sending() is asked, or the
        // three events would be lost.
        Hold quiet(*this);
        // Linked first while the new record's refby is empty, which puts c in first place there.
        link(c, Place::evidence(), *q);
        link(*q, Place::forward(), v);
    }
    if (sending()) {
        added(*q);
        linked(c, *q);
        linked(*q, v);
    }
    return q;
}

Ref<PA> RecordEdits::findAssignment(const PA& c, const PA& v) const {
    const BB* l = c.evidid.ifHeld();
    if (!l) return nullptr;
    for (int i = 0; i < l->size(); i++) {
        Ref<PA> q = pl_.get(l->get(i));
        // The evidence list may also hold ids without a record or records of another type; both
        // are passed over.
        if (q && q->type == PC::PRIVATEEVIDENCE && q->fwdiid == v.iid) return q;
    }
    return nullptr;
}

bool RecordEdits::withdrawEvidence(PA& c, PA& v) {
    if (!mine(c) || !mine(v)) return false;
    Ref<PA> q = findAssignment(c, v);
    if (!q) return false;
    // The list cannot be null here, as findAssignment has just found the record in it.
    c.evidid.ifHeld()->removeValue(q->iid);
    stamp(c);
    if (BB* r = v.refby.ifHeld()) r->removeValue(q->iid);
    stamp(v);
    // Sent while the private evidence record is still in the store, with its fwdiid and refby
    // untouched. Its own private records go next and the record itself last.
    if (sending()) unlinked(c, v);
    q->deletePrivate(pl_, q->peekIds(rec::privateevidence::slot::PRIVATE_GROUPS).get());
    if (sending()) deleted(*q);
    pl_.removeFastMode(src_, q->iid);
    return true;
}

// ---- record hierarchies ----

int RecordEdits::subSlot(char16_t type) {
    // Must list the same types as parentSlot. Callers test only parentSlot for -1 and then use
    // this result as a slot number, so a type added to one switch alone would lead them to slot
    // -1.
    switch (type) {
        case PC::TASK: return rec::task::slot::SUBTASKS;
        case PC::GLOBALGROUP: return rec::globalgroup::slot::SUBGROUPS;
        case PC::GLOBALEVIDENCE: return rec::globalevidence::slot::GROUPED;
        case PC::ARCHIVE: return rec::archive::slot::HELD;
        default: return -1;
    }
}

int RecordEdits::parentSlot(char16_t type) {
    switch (type) {
        case PC::TASK: return rec::task::slot::PARENT_TASK;
        case PC::GLOBALGROUP: return rec::globalgroup::slot::PARENT_GROUP;
        case PC::GLOBALEVIDENCE: return rec::globalevidence::slot::PARENT_EVIDENCE;
        case PC::ARCHIVE: return rec::archive::slot::PARENT_ARCHIVE;
        default: return -1;
    }
}

int RecordEdits::subStatus(const PA& a, const PA& b) const {
    // Within this function ps is a slot number and hides the file's namespace alias of the same
    // name.
    int ps = parentSlot(a.type);
    if (ps < 0 || a.type != b.type || a.iid == b.iid) return 0;
    int bparent = b.peekIntValue(ps);
    Ref<BB> subs = a.peekIds(subSlot(a.type));
    // One half of the link is enough for verdict 2, so a link stored at only one end can still be
    // taken apart by unlinkSub. This must be asked before the next test, which would turn away a b
    // whose parent is a.
    if ((bparent > 0 && bparent == a.iid) || (subs && subs->index(b.iid) >= 0)) return 2;
    if (bparent > 0) return 0;
    // Up from a: b must be none of a's ancestors. Each ancestor is visited once, so a loop in
    // the stored parents ends the walk (and refuses, as the hierarchy is broken there).
    std::vector<int> seen{a.iid};
    // Example: a is 3, its parent 5, and the parent of 5 is 8. With b as 8 the walk reads 5, then
    // 8, and refuses; with b as 9 it reaches a parent of 0 and allows the link.
    for (int id = a.peekIntValue(ps); id > 0;) {
        if (id == b.iid) return 0;
        for (int s : seen)
            if (s == id) return 0;
        seen.push_back(id);
        Ref<PA> up = pl_.get(id);
        // A parent id without a record counts as the top of the chain, so a damaged parent does
        // not block new links below a.
        if (!up) return 1;
        // An ancestor of another type ends the walk, as the slot number applies only to records of
        // a's type.
        id = up->type == a.type ? up->peekIntValue(ps) : 0;
    }
    return 1;
}

bool RecordEdits::linkSub(PA& a, PA& b) {
    if (!mine(a) || !mine(b) || subStatus(a, b) != 1) return false;
    // Both ends are written, the parent slot in b and the list in a, and neither record's refby is
    // involved.
    b.getObjInt(parentSlot(b.type))->setInt(a.iid);
    stamp(b);
    a.editIds(subSlot(a.type)).add(b.iid);
    stamp(a);
    if (sending()) linked(a, b);
    return true;
}

bool RecordEdits::unlinkSub(PA& a, PA& b) {
    if (!mine(a) || !mine(b) || subStatus(a, b) != 2) return false;
    // The list may be missing or may lack b when only b's parent slot recorded the link, so each
    // end is cleared on its own.
    if (BB* subs = a.idsIn(subSlot(a.type))) subs->removeValue(b.iid);
    stamp(a);
    int ps = parentSlot(b.type);
    if (b.peekIntValue(ps) == a.iid) b.getObjInt(ps)->setInt(0);
    stamp(b);
    if (sending()) unlinked(a, b);
    return true;
}

Ref<PA> RecordEdits::addSub(PA& a, const String& text) {
    if (parentSlot(a.type) < 0 || !mine(a)) return nullptr;
    // No subStatus is needed: a record just created has no sub-records and so cannot be an
    // ancestor of a.
    Ref<PA> r = create(a.type);
    if (!r) return nullptr;
    // The title is set only when the new record has a line at that index; a shorter list is left
    // as it is and the record is still linked.
    if (r->user && r->user->size() > rec::MAIN_TEXT) r->user->set(rec::MAIN_TEXT, text);
    r->getObjInt(parentSlot(r->type))->setInt(a.iid);
    a.editIds(subSlot(a.type)).add(r->iid);
    stamp(a);
    if (sending()) {
        added(*r);
        linked(a, *r);
    }
    return r;
}

// ---- choices and pictures ----

bool RecordEdits::choose(PA& owner, Place place, PA& item) {
    if (&owner == &item || !mine(owner) || !mine(item)) return false;
    if (place.kind == Place::FORWARD) {
        // A choice is never overwritten: the old one has to go through unchoose first, so
        // listeners hear of both changes.
        if (owner.fwdiid != 0) return false;
        owner.fwdiid = item.iid;
    } else if (place.kind == Place::INT_SLOT && fits(owner, place)) {
        if (owner.peekIntValue(place.slot) != 0) return false;
        owner.getObjInt(place.slot)->setInt(item.iid);
    } else {
        return false;
    }
    // Marked directly, as no stamp is made here and under a Hold no event goes out either.
    pl_.setChanged(true);
    if (sending()) linked(owner, item);
    return true;
}

bool RecordEdits::unchoose(PA& owner, Place place, PA& item) {
    if (!mine(owner)) return false;
    if (place.kind == Place::FORWARD) {
        // The test for 0 keeps an empty fwdiid from matching an item without an id.
        if (owner.fwdiid != item.iid || item.iid == 0) return false;
        owner.fwdiid = 0;
    } else if (place.kind == Place::INT_SLOT && fits(owner, place)) {
        if (owner.peekIntValue(place.slot) != item.iid || item.iid == 0) return false;
        owner.getObjInt(place.slot)->setInt(0);
    } else {
        return false;
    }
    pl_.setChanged(true);
    if (sending()) unlinked(owner, item);
    return true;
}

bool RecordEdits::clearImage(PA& owner) {
    if (owner.imageid == 0 || !mine(owner)) return false;
    Ref<PA> file = pl_.get(owner.imageid);
    // The file record may be gone already; the owner's imageid is cleared all the same, and only
    // the owner is then announced.
    if (file)
        if (BB* r = file->refby.ifHeld()) r->removeValue(owner.iid);
    owner.imageid = 0;
    pl_.setChanged(true);
    if (sending()) {
        if (file) changed(*file);
        changed(owner);
    }
    return true;
}

bool RecordEdits::setImage(PA& owner, PA& file) {
    // Any imageid other than 0 blocks a new picture, even one whose file record no longer exists,
    // so replacing a picture means calling clearImage first.
    if (file.type != PC::COMPUTERFILE || owner.imageid != 0 || &owner == &file || !mine(owner) || !mine(file))
        return false;
    file.editRefby().add(owner.iid);
    owner.imageid = file.iid;
    pl_.setChanged(true);
    if (sending()) {
        changed(file);
        changed(owner);
    }
    return true;
}

}  // namespace stirpola
