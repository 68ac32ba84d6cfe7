// app/navigator/PB_record_list_builders.cpp - PB: the record list builders of the editors, link
// panels and tool windows (children, names, events, addresses, evidence, groups, tasks, notes,
// referring records, sub-groupings, a person's couples).
#include <utility>

#include "app/model/record_slots.h"
#include "app/navigator/PB_record_list.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_services.h"

namespace stirpola {

using namespace vexomir;

namespace {

/// Restores a list's event suppression on every way out of a refill.
struct HoldEvents {
    CD& cd;
    explicit HoldEvents(CD& c) : cd(c) { cd.setSuppressEvents(true); }
    ~HoldEvents() { cd.setSuppressEvents(false); }
    HoldEvents(const HoldEvents&) = delete;
    HoldEvents& operator=(const HoldEvents&) = delete;
};

/// User line k of a record, or null when the record has no such line (never made).
CharArray userLine(const PA* r, int k) {
    if (!r || !r->user || k < 0 || k >= r->user->size()) return CharArray();
    return r->user->get(k);
}

void appendText(BJ& b, const CharArray& t) {
    if (!t.isNull() && t.length() > 0) b.append(t);
}

void appendBZ(BJ& b, const BZ& z) {
    if (z.length() > 0) b.append(z.getChars());
}

int idlen() { return FileSettings::idlen(); }

/// The ids of one list, one record at a time; ids without a record are skipped.
template <class Each>
void eachRecord(PL& pl, const BB* ids, Each each) {
    if (!ids) return;
    for (int k = 0; k < ids->size(); ++k)
        if (Ref<PA> r = pl.get(ids->get(k))) each(r);
}

/// The id lists of slot `inner` of every record listed in slot `outer` of `owner`, in turn
/// (a person's couples' events, a couple's partners' addresses).
template <class Each>
void eachOfEach(PL& pl, const BB* owners, int inner, Each each) {
    eachRecord(pl, owners, [&](const Ref<PA>& o) {
        Ref<BB> ids = o->peekIds(inner);
        eachRecord(pl, ids.get(), each);
    });
}

/// The year of a date text for event lines: "(", "c." for a circa date, the text up to the
/// first "-", ")", after two blanks. Nothing for a text of two characters or fewer or one
/// beginning with "-" (a date without a year: its month is no year).
void appendEventYear(BJ& b, const RB& d) {
    const CharArray& t = d.date1;
    if (t.isNull() || t.length() <= 2 || t[0] == u'-') return;
    int e = 0;
    while (e < t.length() && t[e] != u'-') ++e;
    b.append("  (");
    if (d.date1type == 2) b.append("c.");
    b.append(t, 0, e).append(u')');
}

void appendSurname(BJ& b, PL& pl, PA* p, BZ& z) {
    z.reset();
    if (FrameSettings::surnameupper())
        PA::getSurnameUpper2(pl, p, z);
    else
        PA::getSurname2(pl, p, z);
    appendBZ(b, z);
}

/// The couple line of a person's couple list, after the id and its two blanks.
void appendCoupleItem(BJ& b, PL& pl, PA& couple, PA& person, BZ& z) {
    appendSurname(b, pl, &person, z);
    b.append("  ");
    int m = couple.peekIntValue(rec::couple::slot::MALE_PARTNER);
    int f = couple.peekIntValue(rec::couple::slot::FEMALE_PARTNER);
    int other = m == person.iid ? f : f == person.iid ? m : -1;
    if (other < 0) {
        b.append("(not found)");
        return;
    }
    if (Ref<PA> q = pl.get(other); other != 0 && q) appendSurname(b, pl, q.get(), z);
}

/// A private event's line after the id and its two blanks; returns the record whose highlight
/// the line shows (the global event, null when it is gone).
PA* appendPrivateEvent(BJ& b, PL& pl, PA& e) {
    int fwd = e.fwdiid;
    PB::appendId(b, fwd);
    b.append("  ");
    Ref<PA> g = fwd != 0 ? pl.get(fwd) : nullptr;
    if (g)
        appendText(b, userLine(g.get(), rec::MAIN_TEXT));
    else if (fwd != 0)
        b.append("(not found)");
    const RB* d = &*e.sdp;
    if (g && (d->date1.isNull() || d->date1.length() < 3)) d = &*g->sdp;
    appendEventYear(b, *d);
    return g.get();
}

/// A private record's line after the id and its two blanks: its forward id, two blanks and the
/// main text of the global record it points at, or `missing` when that one is gone.
void appendForwardText(BJ& b, PL& pl, PA& r, const char* missing) {
    PB::appendId(b, r.fwdiid);
    b.append("  ");
    Ref<PA> g = r.fwdiid != 0 ? pl.get(r.fwdiid) : nullptr;
    if (g)
        appendText(b, userLine(g.get(), rec::MAIN_TEXT));
    else
        b.append(missing);
}

void appendForwardAddress(BJ& b, PL& pl, PA& r) {
    PB::appendId(b, r.fwdiid);
    b.append("  ");
    Ref<PA> g = r.fwdiid != 0 ? pl.get(r.fwdiid) : nullptr;
    appendText(b, PB::getAddrLines(g.get()));
}

/// The slot of a record's sub-groupings, or -1 for types that have none.
int subGroupingSlot(char16_t type) {
    switch (type) {
        case PC::TASK: return rec::task::slot::SUBTASKS;
        case PC::GLOBALGROUP: return rec::globalgroup::slot::SUBGROUPS;
        case PC::GLOBALEVIDENCE: return rec::globalevidence::slot::GROUPED;
        case PC::ARCHIVE: return rec::archive::slot::HELD;
        default: return -1;
    }
}

}  // namespace

template <class Fill>
void PB::refill(PL* pl, int sorta, const char* title, Fill fill) {
    int keepA = sorta_, keepB = sortb_;
    String keepTitle = sorttitle_;
    start(pl, sorta, title ? title : "");
    if (!title) {
        sorta_ = keepA;
        sortb_ = keepB;
        sorttitle_ = keepTitle;
    }
    {
        HoldEvents hold(*cd_);
        if (pl) fill(*pl);
        cd_->showTop();
    }
    if (ro_) ro_->setCount(dataSize());
}

// ---- the address text and the couple line ----

CharArray PB::getAddrLines(PA* address) {
    if (!address) return CharArray(0);
    Ref<BP> lines = address->peekLines(rec::globaladdress::slot::ADDRESS_LINES);
    if (!lines || lines->size() == 0) {
        CharArray shortForm = userLine(address, rec::globaladdress::user::SHORT_FORM);
        if (!shortForm.isNull() && shortForm.length() > 0) return shortForm.clone();
        CharArray place = userLine(address, rec::globaladdress::user::GEDCOM_PLAC);
        return place.isNull() ? CharArray(0) : place.clone();
    }
    int last = lines->size() - 1;
    while (last >= 0 && (lines->get(last).isNull() || lines->get(last).length() == 0)) --last;
    BJ b(80);
    for (int i = 0; i <= last; ++i) {
        appendText(b, lines->get(i));
        if (i == last) break;
        if (b.length() > 0 && b.charAt(b.length() - 1) == u',')
            b.append(u' ');
        else
            b.append(", ");
    }
    return b.getChars();
}

CharArray PB::getCoupleItem(PL* pl, PA* couple, PA* person) {
    em_->resetSearch();
    persons_ = pl;
    if (!pl || !couple || !person) return CharArray(0);
    BJ b(120);
    BZ z(2048);
    appendId(b, couple->iid);
    b.append("  ");
    appendCoupleItem(b, *pl, *couple, *person, z);
    return b.getChars();
}

// ---- lists of a person or couple ----

void PB::setCoupleList(PL* pl, PA* person) {
    refill(pl, idlen() * 3 + 5, "Sort Couples List", [&](PL& store) {
        if (!person) return;
        Ref<BB> couples = person->peekIds(rec::person::slot::COUPLES);
        if (couples) cd_->setMinimumSpace(couples->size());
        BJ b(120);
        BZ z(2048);
        eachRecord(store, couples.get(), [&](const Ref<PA>& c) {
            b.reset();
            appendId(b, c->iid);
            b.append("  ");
            appendCoupleItem(b, store, *c, *person, z);
            addBuilt(b, c.get());
        });
    });
}

void PB::setChildList(PL* pl, const BB* parentages) {
    refill(pl, idlen() + 2, "Sort Children List", [&](PL& store) {
        if (parentages) cd_->setMinimumSpace(parentages->size());
        BJ b(120), year(16);
        BZ z(2048);
        eachRecord(store, parentages, [&](const Ref<PA>& f) {
            if (f->refby->size() == 0) return;
            Ref<PA> child = store.get(f->refby->get(0));
            if (!child) return;
            b.reset();
            appendId(b, child->iid);
            b.append("  ");
            z.reset();
            PA::getForenames2(store, child.get(), z);
            appendBZ(b, z);
            year.reset();
            Ref<PA> birth = store.get(child->peekIntValue(rec::person::slot::BIRTH_EVENT));
            appendYear(year, store, birth.get(), false);
            if (year.length() > 0) b.append("  D.O.B. ").append(year);
            addBuilt(b, child.get());
        });
    });
}

void PB::setParentageList(PL* pl, const BB* parentages) {
    refill(pl, idlen() + 4, "Sort Parentage List", [&](PL& store) {
        if (parentages) cd_->setMinimumSpace(parentages->size());
        BJ b(120);
        BZ z(2048);
        eachRecord(store, parentages, [&](const Ref<PA>& f) {
            b.reset();
            appendId(b, f->iid);
            b.append("  Couple ");
            appendId(b, f->fwdiid);
            b.append("  ");
            z.reset();
            if (FrameSettings::surnameupper())
                PA::getCoupleSurnameUpper2(store, f->fwdiid, z);
            else
                PA::getCoupleSurname2(store, f->fwdiid, z);
            appendBZ(b, z);
            addBuilt(b, f.get());
        });
    });
}

void PB::setNameList(PL* pl, int kind, const BB* ids, int option) {
    refill(pl, kind == 3 ? idlen() + 4 : idlen() + 2, "Sort Name List", [&](PL& store) {
        if (ids) cd_->setMinimumSpace(ids->size());
        BJ b(120);
        eachRecord(store, ids, [&](const Ref<PA>& r) {
            b.reset();
            if (kind == 1 || kind == 2 || kind == 3) {
                appendId(b, r->iid);
                b.append("  ");
            }
            if (kind == 3) {
                appendId(b, r->fwdiid);
                b.append("  ");
            } else if (kind == 1) {
                b.append(static_cast<int32_t>(r->type5), 2).append("  ");
            }
            if (kind == 1 || kind == 2) {
                CharArray second = userLine(r.get(), 2);
                if (option == 1 && r->user && r->user->size() > 2 && !second.isNull() && second.length() > 0)
                    b.append(second).append(u' ');
            }
            if (kind == 1 || kind == 2 || kind == 3) appendText(b, userLine(r.get(), rec::name::user::NAME));
            addBuilt(b, r.get());
        });
    });
}

// ---- events ----

void PB::setGlobalEventList(PL* pl, int type) {
    refill(pl, idlen() + 2, "Sort Global Event List", [&](PL& store) {
        IntArray ids = store.indexKeysToSortedIntArray(PC::GLOBALEVENT);
        cd_->setMinimumSpace(ids.length());
        BJ b(120);
        for (int k = 0; k < ids.length(); ++k) {
            Ref<PA> e = store.get(ids[k]);
            if (!e || (type != 0 && e->type2 != type)) continue;
            b.reset();
            appendId(b, e->iid);
            b.append("  ");
            appendText(b, userLine(e.get(), rec::globalevent::user::EVENT_NAME));
            appendEventYear(b, *e->sdp);
            addBuilt(b, e.get());
        }
    });
}

void PB::setEventList(PL* pl, const BB* ids) {
    refill(pl, idlen() + 4, "Sort Private Event List", [&](PL& store) {
        if (ids) cd_->setMinimumSpace(ids->size());
        BJ b(120);
        eachRecord(store, ids, [&](const Ref<PA>& e) {
            b.reset();
            appendId(b, e->iid);
            b.append("  ");
            PA* mark = appendPrivateEvent(b, store, *e);
            addBuilt(b, mark);
        });
    });
}

void PB::setPersonCouplesEventList(PL* pl, PA* person) {
    refill(pl, idlen() + 4, "Sort Private Event List", [&](PL& store) {
        if (!person) return;
        BJ b(120);
        Ref<BB> couples = person->peekIds(rec::person::slot::COUPLES);
        eachOfEach(store, couples.get(), rec::couple::slot::PRIVATE_EVENTS, [&](const Ref<PA>& e) {
            b.reset();
            appendId(b, e->iid);
            b.append("  ");
            addBuilt(b, appendPrivateEvent(b, store, *e));
        });
    });
}

void PB::setPartnersEventList(PL* pl, PA* couple) {
    refill(pl, idlen() + 4, "Sort Private Event List", [&](PL& store) {
        if (!couple) return;
        BJ b(120);
        for (int slot : {rec::couple::slot::MALE_PARTNER, rec::couple::slot::FEMALE_PARTNER}) {
            int id = couple->peekIntValue(slot);
            Ref<PA> p = id != 0 ? store.get(id) : nullptr;
            if (!p) continue;
            Ref<BB> events = p->peekIds(rec::person::slot::PRIVATE_EVENTS);
            eachRecord(store, events.get(), [&](const Ref<PA>& e) {
                b.reset();
                appendId(b, e->iid);
                b.append("  ");
                addBuilt(b, appendPrivateEvent(b, store, *e));
            });
        }
    });
}

// ---- addresses ----

void PB::setGlobalAddrList(PL* pl, int type) {
    refill(pl, idlen() + 2, "Sort Global Address List", [&](PL& store) {
        IntArray ids = store.indexKeysToSortedIntArray(PC::GLOBALADDRESS);
        cd_->setMinimumSpace(ids.length());
        BJ b(120);
        for (int k = 0; k < ids.length(); ++k) {
            Ref<PA> a = store.get(ids[k]);
            if (!a || (type != 0 && a->type2 != type)) continue;
            b.reset();
            appendId(b, a->iid);
            b.append("  ");
            appendText(b, getAddrLines(a.get()));
            addBuilt(b, a.get());
        }
    });
}

void PB::setAddrList(PL* pl, const BB* ids) {
    refill(pl, idlen() + 4, "Sort Private Address List", [&](PL& store) {
        if (ids) cd_->setMinimumSpace(ids->size());
        BJ b(120);
        eachRecord(store, ids, [&](const Ref<PA>& a) {
            b.reset();
            appendId(b, a->iid);
            b.append("  ");
            appendForwardAddress(b, store, *a);
            addBuilt(b, a.get());
        });
    });
}

void PB::setPersonCouplesAddrList(PL* pl, PA* person) {
    refill(pl, idlen() + 4, "Sort Private Address List", [&](PL& store) {
        if (!person) return;
        BJ b(120);
        Ref<BB> couples = person->peekIds(rec::person::slot::COUPLES);
        eachOfEach(store, couples.get(), rec::couple::slot::PRIVATE_ADDRESSES, [&](const Ref<PA>& a) {
            b.reset();
            appendId(b, a->iid);
            b.append("  ");
            appendForwardAddress(b, store, *a);
            addBuilt(b, a.get());
        });
    });
}

void PB::setPartnersAddrList(PL* pl, PA* couple) {
    refill(pl, idlen() + 4, "Sort Private Address List", [&](PL& store) {
        if (!couple) return;
        BJ b(120);
        for (int slot : {rec::couple::slot::MALE_PARTNER, rec::couple::slot::FEMALE_PARTNER}) {
            int id = couple->peekIntValue(slot);
            Ref<PA> p = id != 0 ? store.get(id) : nullptr;
            if (!p) continue;
            Ref<BB> addresses = p->peekIds(rec::person::slot::PRIVATE_ADDRESSES);
            eachRecord(store, addresses.get(), [&](const Ref<PA>& a) {
                b.reset();
                appendId(b, a->iid);
                b.append("  ");
                appendForwardAddress(b, store, *a);
                addBuilt(b, a.get());
            });
        }
    });
}

// ---- evidence, archives, groups ----

namespace {
/// Whole-file lists of one type whose line is the record's main text.
template <class Add>
void mainTextLines(PL& store, char16_t type, Add add) {
    IntArray ids = store.indexKeysToSortedIntArray(type);
    BJ b(120);
    for (int k = 0; k < ids.length(); ++k) {
        Ref<PA> r = store.get(ids[k]);
        if (!r) continue;
        b.reset();
        PB::appendId(b, r->iid);
        b.append("  ");
        appendText(b, userLine(r.get(), rec::MAIN_TEXT));
        add(b, r.get());
    }
}
}  // namespace

void PB::setGlobalEvidList(PL* pl) {
    refill(pl, idlen() + 2, "Sort Global Evidence List", [&](PL& store) {
        cd_->setMinimumSpace(store.sizeForIndex(PC::GLOBALEVIDENCE));
        mainTextLines(store, PC::GLOBALEVIDENCE, [&](const BJ& b, PA* r) { addBuilt(b, r); });
    });
}

void PB::setArcList(PL* pl) {
    refill(pl, idlen() + 2, "Sort Archive List", [&](PL& store) {
        cd_->setMinimumSpace(store.sizeForIndex(PC::ARCHIVE));
        mainTextLines(store, PC::ARCHIVE, [&](const BJ& b, PA* r) { addBuilt(b, r); });
    });
}

void PB::setGlobalGroupList(PL* pl) {
    refill(pl, idlen() + 2, "Sort Global Group List", [&](PL& store) {
        cd_->setMinimumSpace(store.sizeForIndex(PC::GLOBALGROUP));
        mainTextLines(store, PC::GLOBALGROUP, [&](const BJ& b, PA* r) { addBuilt(b, r); });
    });
}

void PB::setFileNotesList(PL* pl) {
    refill(pl, idlen() + 2, "Sort File Notes List", [&](PL& store) {
        cd_->setMinimumSpace(store.sizeForIndex(PC::NOTESRECORD));
        mainTextLines(store, PC::NOTESRECORD, [&](const BJ& b, PA* r) { addBuilt(b, r); });
    });
}

void PB::setEvidList(PL* pl, const BB* ids) {
    refill(pl, idlen() + 4, "Sort Private Evidence List", [&](PL& store) {
        if (ids) cd_->setMinimumSpace(ids->size());
        BJ b(120);
        eachRecord(store, ids, [&](const Ref<PA>& q) {
            b.reset();
            appendId(b, q->iid);
            b.append("  ");
            appendForwardText(b, store, *q, "?");
            addBuilt(b, q.get());
        });
    });
}

void PB::setEvidFileList(PL* pl, const BB* ids) {
    refill(pl, idlen() + 2, "Sort Evidence File List", [&](PL& store) {
        if (ids) cd_->setMinimumSpace(ids->size());
        BJ b(120);
        eachRecord(store, ids, [&](const Ref<PA>& y) {
            b.reset();
            appendId(b, y->iid);
            b.append("  ");
            appendText(b, userLine(y.get(), rec::computerfile::user::DESCRIPTION));
            addBuilt(b, y.get());
        });
    });
}

void PB::setGroupList(PL* pl, const BB* ids) {
    refill(pl, idlen() + 4, "Sort Private Group List", [&](PL& store) {
        if (ids) cd_->setMinimumSpace(ids->size());
        BJ b(120);
        eachRecord(store, ids, [&](const Ref<PA>& g) {
            b.reset();
            appendId(b, g->iid);
            b.append("  ");
            appendForwardText(b, store, *g, "?");
            addBuilt(b, g.get());
        });
    });
}

void PB::setPersonCouplesGroupList(PL* pl, PA* person) {
    refill(pl, idlen() + 4, "Sort Private Group List", [&](PL& store) {
        if (!person) return;
        BJ b(120);
        Ref<BB> couples = person->peekIds(rec::person::slot::COUPLES);
        eachOfEach(store, couples.get(), rec::couple::slot::PRIVATE_GROUPS, [&](const Ref<PA>& g) {
            b.reset();
            appendId(b, g->iid);
            b.append("  ");
            appendForwardText(b, store, *g, "?");
            addBuilt(b, g.get());
        });
    });
}

void PB::setPartnersGroupList(PL* pl, PA* couple) {
    refill(pl, idlen() + 4, "Sort Private Group List", [&](PL& store) {
        if (!couple) return;
        BJ b(120);
        for (int slot : {rec::couple::slot::MALE_PARTNER, rec::couple::slot::FEMALE_PARTNER}) {
            int id = couple->peekIntValue(slot);
            Ref<PA> p = id != 0 ? store.get(id) : nullptr;
            if (!p) continue;
            Ref<BB> groups = p->peekIds(rec::person::slot::PRIVATE_GROUPS);
            eachRecord(store, groups.get(), [&](const Ref<PA>& g) {
                b.reset();
                appendId(b, g->iid);
                b.append("  ");
                appendForwardText(b, store, *g, "?");
                addBuilt(b, g.get());
            });
        }
    });
}

// ---- tasks, notes, referring records, sub-groupings ----

namespace {
void appendTask(BJ& b, PA& t) {
    PB::appendId(b, t.iid);
    b.append("  ");
    PB::appendId(b, t.peekIntValue(rec::task::slot::PARENT_TASK));
    b.append("  ");
    appendText(b, userLine(&t, rec::task::user::DESCRIPTION));
}
}  // namespace

void PB::setFileTaskList(PL* pl, int8_t category) {
    refill(pl, idlen() + 2, "Sort File Task List", [&](PL& store) {
        IntArray ids = store.indexKeysToSortedIntArray(PC::TASK);
        cd_->setMinimumSpace(ids.length());
        BJ b(120);
        for (int k = 0; k < ids.length(); ++k) {
            Ref<PA> t = store.get(ids[k]);
            if (!t || t->type2 != category) continue;
            b.reset();
            appendTask(b, *t);
            addBuilt(b, t.get());
        }
    });
}

void PB::setTaskList(PL* pl, const BB* ids, int8_t category) {
    refill(pl, idlen() + 4, "Sort Private Task List", [&](PL& store) {
        if (ids) cd_->setMinimumSpace(ids->size());
        BJ b(120);
        eachRecord(store, ids, [&](const Ref<PA>& t) {
            if (t->type2 != category) return;
            b.reset();
            appendTask(b, *t);
            addBuilt(b, t.get());
        });
    });
}

void PB::setNotesList(PL* pl, const BB* ids) {
    refill(pl, idlen() + 2, "Sort Private Notes List", [&](PL& store) {
        if (ids) cd_->setMinimumSpace(ids->size());
        BJ b(120);
        eachRecord(store, ids, [&](const Ref<PA>& n) {
            b.reset();
            appendId(b, n->iid);
            b.append("  ");
            appendText(b, userLine(n.get(), rec::notesrecord::user::TITLE));
            addBuilt(b, n.get());
        });
    });
}

void PB::setRefByList(PL* pl, const BB* ids) {
    refill(pl, idlen() + 2, "Sort Referenced-By List", [&](PL& store) {
        if (ids) cd_->setMinimumSpace(ids->size());
        BJ b(64);
        eachRecord(store, ids, [&](const Ref<PA>& r) {
            b.reset();
            appendId(b, r->iid);
            b.append(u' ').append(PA::getRecordTypeAbbrName(r->type));
            if (PA::isPrivate(r->type) && r->refby->size() > 0) {
                int first = r->refby->get(0);
                b.append(" <- ");
                appendId(b, first);
                if (Ref<PA> q = store.get(first))
                    b.append(u' ').append(PA::getRecordTypeAbbrName(q->type));
                else
                    b.append(" (null)");
            }
            addBuilt(b, r.get());
        });
    });
}

void PB::setSubGroupingList(PL* pl, PA* record) {
    refill(pl, 0, nullptr, [&](PL& store) {
        if (!record) return;
        int slot = subGroupingSlot(record->type);
        if (slot < 0) return;
        Ref<BB> ids = record->peekIds(slot);
        if (ids) cd_->setMinimumSpace(ids->size());
        BJ b(120);
        eachRecord(store, ids.get(), [&](const Ref<PA>& s) {
            b.reset();
            appendId(b, s->iid);
            b.append("  ");
            appendText(b, userLine(s.get(), rec::MAIN_TEXT));
            addBuilt(b, s.get());
        });
    });
}

}  // namespace stirpola
