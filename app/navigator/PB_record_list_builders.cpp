// app/navigator/PB_record_list_builders.cpp - PB: the record list builders of the editors, link
// panels and tool windows (children, names, events, addresses, evidence, groups, tasks, notes,
// referring records, sub-groupings, a person's couples).
#include <algorithm>
#include <memory>
#include <utility>

#include "app/model/record_slots.h"
#include "app/navigator/PB_record_list.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_services.h"

namespace stirpola {

using namespace vexomir;

namespace {

/// User line k of a record, or null when the record has no such line (never made).
CharArray userLine(const PA* r, int k) {
    if (!r || !r->user || k < 0 || k >= r->user->size()) return CharArray();
    return r->user->get(k);
}

void appendText(BJ& b, const CharArray& t) {
    if (!t.isNull() && t.length() > 0) b.append(t);
}

int idlen() {
    return FileSettings::idlen();
}

// ---- where a list's ids come from: each calls each(n, idAt) for every id list in turn ----

/// The ids of one list.
auto fromList(const BB* ids) {
    return [ids](PL&, auto& each) {
        if (ids) each(ids->size(), [ids](int k) { return ids->get(k); });
    };
}

/// The ids of one slot of a record (none for a null record, an empty slot or slot -1).
auto fromSlot(PA* r, int slot) {
    return [r, slot](PL&, auto& each) {
        if (!r || slot < 0) return;
        if (const BB* ids = r->idsIn(slot)) each(ids->size(), [&ids](int k) { return ids->get(k); });
    };
}

/// The record when it is of the type, else null: a record of another kind has other slots.
PA* ofType(PA* r, char16_t type) {
    return r && r->type == type ? r : nullptr;
}

/// Slot `slot` of each couple of a person, in turn (a person's couples' events).
auto fromCouplesOf(PA* person, int slot) {
    return [person = ofType(person, PC::PERSON), slot](PL& pl, auto& each) {
        const BB* cs = person ? person->idsIn(rec::person::slot::COUPLES) : nullptr;
        for (int k = 0; cs && k < cs->size(); ++k)
            if (Ref<PA> c = pl.get(cs->get(k))) fromSlot(ofType(c.get(), PC::COUPLE), slot)(pl, each);
    };
}

/// Slot `slot` of a couple's first partner, then of its second.
auto fromPartners(PA* couple, int slot) {
    return [couple = ofType(couple, PC::COUPLE), slot](PL& pl, auto& each) {
        if (!couple) return;
        for (int partner : {rec::couple::slot::MALE_PARTNER, rec::couple::slot::FEMALE_PARTNER}) {
            int id = couple->peekIntValue(partner);
            if (Ref<PA> p = id != 0 ? pl.get(id) : nullptr)
                fromSlot(ofType(p.get(), PC::PERSON), slot)(pl, each);
        }
    };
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
    PB::appendBZ(b, z);
}

/// The couple line of a person's couple list, after the id and its two blanks.
void appendCoupleItem(BJ& b, PL& pl, PA& couple, PA& person, BZ& z) {
    appendSurname(b, pl, &person, z);
    b.append("  ");
    int m = couple.peekIntValue(rec::couple::slot::MALE_PARTNER);
    int f = couple.peekIntValue(rec::couple::slot::FEMALE_PARTNER);
    if (m != person.iid && f != person.iid) {
        b.append("(not found)");
        return;
    }
    int other = m == person.iid ? f : m;
    if (Ref<PA> q = pl.get(other); other != 0 && q) appendSurname(b, pl, q.get(), z);
}

// ---- the lines; each returns false to leave the record out, and may name another record
// whose highlight the line shows ----

void idThen(BJ& b, int id, int width) {
    b.append(id, width);
    b.append("  ");
}

void idThen(BJ& b, int id) {
    idThen(b, id, idlen());
}

/// The id and user line `k`.
auto mainTextLine(int k) {
    return [k](BJ& b, PL&, PA& r, PA*&) {
        idThen(b, r.iid);
        appendText(b, userLine(&r, k));
        return true;
    };
}

/// A private record: its forward id and the main text of the global record it points at, or
/// `missing` when that one is gone.
auto forwardLine(const char* missing) {
    return [missing](BJ& b, PL& pl, PA& r, PA*&) {
        idThen(b, r.iid);
        idThen(b, r.fwdiid);
        Ref<PA> g = r.fwdiid != 0 ? pl.get(r.fwdiid) : nullptr;
        if (g)
            appendText(b, userLine(g.get(), rec::MAIN_TEXT));
        else
            b.append(missing);
        return true;
    };
}

/// A private address: its forward id and the global address's text (empty when it is gone).
bool forwardAddressLine(BJ& b, PL& pl, PA& r, PA*&) {
    idThen(b, r.iid);
    idThen(b, r.fwdiid);
    Ref<PA> g = r.fwdiid != 0 ? pl.get(r.fwdiid) : nullptr;
    appendText(b, PB::getAddrLines(g.get()));
    return true;
}

/// A private event: its forward id, the global event's name ("(not found)" when it is gone)
/// and the year; the highlight is the global event's.
bool privateEventLine(BJ& b, PL& pl, PA& e, PA*& mark) {
    idThen(b, e.iid);
    int fwd = e.fwdiid;
    idThen(b, fwd);
    Ref<PA> g = fwd != 0 ? pl.get(fwd) : nullptr;
    if (g)
        appendText(b, userLine(g.get(), rec::MAIN_TEXT));
    else if (fwd != 0)
        b.append("(not found)");
    const RB* d = &*e.sdp;
    if (g && (d->date1.isNull() || d->date1.length() < 3)) d = &*g->sdp;
    appendEventYear(b, *d);
    mark = g.get();
    return true;
}

/// A global event: its name and the year (the id in `width` digits).
void globalEventLine(BJ& b, PA& e, int width = idlen()) {
    idThen(b, e.iid, width);
    appendText(b, userLine(&e, rec::globalevent::user::EVENT_NAME));
    appendEventYear(b, *e.sdp);
}

/// A task of one category: the id of the record it belongs to and its description.
auto taskLine(int8_t category) {
    return [category](BJ& b, PL&, PA& t, PA*&) {
        if (t.type2 != category) return false;
        idThen(b, t.iid);
        idThen(b, t.peekIntValue(rec::task::slot::PARENT_TASK));
        appendText(b, userLine(&t, rec::task::user::DESCRIPTION));
        return true;
    };
}

/// The slot of a record's sub-groupings, or -1 for types that have none.
int subGroupingSlot(char16_t type) {
    switch (type) {
        case PC::TASK:
            return rec::task::slot::SUBTASKS;
        case PC::GLOBALGROUP:
            return rec::globalgroup::slot::SUBGROUPS;
        case PC::GLOBALEVIDENCE:
            return rec::globalevidence::slot::GROUPED;
        case PC::ARCHIVE:
            return rec::archive::slot::HELD;
        default:
            return -1;
    }
}

}  // namespace

template <class Line>
bool PB::fillInRuns(GlobalListFill& f, char16_t type, int sorta, const char* title, Line line,
                    std::chrono::steady_clock::time_point until, CD::RowMaker maker) {
    HoldEvents hold(*cd_);
    if (!f.started) {
        f.started = true;
        start(f.store, sorta, title);
        if (f.store && maker) cd_->setRowMaker(std::move(maker), idlen());
    }
    const bool byId = cd_->hasRowMaker();
    if (f.store && f.ids.isNull()) {
        if (!f.walk.gather(*f.store, type, f.ids, until)) return false;
        cd_->setMinimumSpace(dataSize() + f.ids.length());
    }
    // Runs of rows with the clock read between them; the same rows in the same order as one pass.
    constexpr int kRun = 512;
    const int total = f.store ? f.ids.length() : 0;
    BJ b(120);
    while (f.next < total) {
        const int end = std::min(total, f.next + kRun);
        for (; f.next < end; ++f.next) {
            Ref<PA> r = f.store->get(f.ids[f.next]);
            if (!r) continue;
            b.reset();
            PA* mark = r.get();
            if (!line(b, *f.store, *r, mark)) continue;
            if (byId)
                addHeld(r->iid, b, mark);
            else
                addBuilt(b, mark);
        }
        if (f.next < total && std::chrono::steady_clock::now() >= until) return false;
    }
    cd_->showTop();
    if (ro_) ro_->setCount(dataSize());
    return true;
}

template <class Sources, class Line>
void PB::buildLines(PL* pl, int sorta, const char* title, Sources sources, Line line) {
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
        if (pl) {
            BJ b(120);
            auto each = [&](int n, auto idAt) {
                cd_->setMinimumSpace(dataSize() + n);
                for (int k = 0; k < n; ++k) {
                    Ref<PA> r = pl->get(idAt(k));
                    if (!r) continue;
                    b.reset();
                    PA* mark = r.get();
                    if (line(b, *pl, *r, mark)) addBuilt(b, mark);
                }
            };
            sources(*pl, each);
        }
        cd_->showTop();
    }
    if (ro_) ro_->setCount(dataSize());
}

// ---- the address text and the couple line ----

CharArray PB::getAddrLines(PA* address) {
    if (!address) return CharArray(0);
    const BP* lines = address->linesIn(rec::globaladdress::slot::ADDRESS_LINES);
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
    idThen(b, couple->iid);
    appendCoupleItem(b, *pl, *couple, *person, z);
    return b.getChars();
}

// ---- lists of a person, a couple, a family ----

void PB::setCoupleList(PL* pl, PA* person) {
    BZ z(2048);
    buildLines(pl, idlen() * 3 + 5, "Sort Couples List",
               fromSlot(ofType(person, PC::PERSON), rec::person::slot::COUPLES),
               [&](BJ& b, PL& store, PA& c, PA*&) {
                   idThen(b, c.iid);
                   appendCoupleItem(b, store, c, *person, z);
                   return true;
               });
}

void PB::setChildList(PL* pl, const BB* parentages) {
    BZ z(2048);
    BJ year(16);
    buildLines(pl, idlen() + 2, "Sort Children List", fromList(parentages),
               [&](BJ& b, PL& store, PA& f, PA*& mark) {
                   Ref<PA> child = f.refby->size() > 0 ? store.get(f.refby->get(0)) : nullptr;
                   if (!child) return false;
                   idThen(b, child->iid);
                   z.reset();
                   PA::getForenames2(store, child.get(), z);
                   PB::appendBZ(b, z);
                   year.reset();
                   Ref<PA> birth = store.get(child->peekIntValue(rec::person::slot::BIRTH_EVENT));
                   appendYear(year, store, birth.get(), false);
                   if (year.length() > 0) b.append("  D.O.B. ").append(year);
                   mark = child.get();
                   return true;
               });
}

void PB::setParentageList(PL* pl, const BB* parentages) {
    BZ z(2048);
    buildLines(pl, idlen() + 4, "Sort Parentage List", fromList(parentages),
               [&](BJ& b, PL& store, PA& f, PA*&) {
                   idThen(b, f.iid);
                   b.append("Couple ");
                   idThen(b, f.fwdiid);
                   z.reset();
                   if (FrameSettings::surnameupper())
                       PA::getCoupleSurnameUpper2(store, f.fwdiid, z);
                   else
                       PA::getCoupleSurname2(store, f.fwdiid, z);
                   PB::appendBZ(b, z);
                   return true;
               });
}

void PB::setNameList(PL* pl, int kind, const BB* ids, int option) {
    buildLines(
        pl, kind == 3 ? idlen() + 4 : idlen() + 2, "Sort Name List", fromList(ids),
        [&](BJ& b, PL&, PA& r, PA*&) {
            if (kind < 1 || kind > 3) return true;  // an empty line
            idThen(b, r.iid);
            if (kind == 3) {
                idThen(b, r.fwdiid);
            } else {
                if (kind == 1) b.append(static_cast<int32_t>(r.type5), 2).append("  ");
                CharArray second = userLine(&r, 2);
                if (option == 1 && r.user && r.user->size() > 2 && !second.isNull() && second.length() > 0)
                    b.append(second).append(u' ');
            }
            appendText(b, userLine(&r, rec::name::user::NAME));
            return true;
        });
}

// ---- events and addresses ----

void PB::wholeAtOnce(PL* pl, int type, bool (PB::*fill)(GlobalListFill&, std::chrono::steady_clock::time_point)) {
    GlobalListFill f;
    f.store = pl;
    f.type = type;
    (this->*fill)(f, std::chrono::steady_clock::time_point::max());
}

void PB::setGlobalEventList(PL* pl, int type) {
    wholeAtOnce(pl, type, &PB::fillGlobalEventList);
}

bool PB::fillGlobalEventList(GlobalEventFill& f, std::chrono::steady_clock::time_point until) {
    // The rows held by id: each line made again from its global event whenever it is read.
    const int width = idlen();
    PL* pl = f.store;
    auto made = std::make_shared<BJ>(120);
    CD::RowMaker maker = [life = WeakRef<Object>(pl), pl, width, made](int id, std::vector<char16_t>& out) {
        made->reset();
        if (PA* e = life.alive() ? pl->peek(id) : nullptr; e && e->type == PC::GLOBALEVENT)
            globalEventLine(*made, *e, width);
        else
            idThen(*made, id, width);  // a record gone: its id alone
        out.insert(out.end(), made->chars().data(), made->chars().data() + made->length());
    };
    return fillInRuns(f, PC::GLOBALEVENT, idlen() + 2, "Sort Global Event List",
                      [type = f.type](BJ& b, PL&, PA& e, PA*&) {
                          if (type != 0 && e.type2 != type) return false;
                          globalEventLine(b, e);
                          return true;
                      },
                      until, std::move(maker));
}

CharArray PB::getEventItem(PL* pl, PA* event) {
    if (!pl || !event) return CharArray();
    BJ b(120);
    PA* mark = event;
    if (event->type == PC::GLOBALEVENT)
        globalEventLine(b, *event);
    else
        privateEventLine(b, *pl, *event, mark);
    return b.getChars();
}

void PB::setEventList(PL* pl, const BB* ids) {
    buildLines(pl, idlen() + 4, "Sort Private Event List", fromList(ids), privateEventLine);
}

void PB::setPersonCouplesEventList(PL* pl, PA* person) {
    buildLines(pl, idlen() + 4, "Sort Private Event List",
               fromCouplesOf(person, rec::couple::slot::PRIVATE_EVENTS), privateEventLine);
}

void PB::setPartnersEventList(PL* pl, PA* couple) {
    buildLines(pl, idlen() + 4, "Sort Private Event List",
               fromPartners(couple, rec::person::slot::PRIVATE_EVENTS), privateEventLine);
}

void PB::setGlobalAddrList(PL* pl, int type) {
    wholeAtOnce(pl, type, &PB::fillGlobalAddrList);
}

bool PB::fillGlobalAddrList(GlobalListFill& f, std::chrono::steady_clock::time_point until) {
    return fillInRuns(f, PC::GLOBALADDRESS, idlen() + 2, "Sort Global Address List",
                      [type = f.type](BJ& b, PL&, PA& a, PA*&) {
                          if (type != 0 && a.type2 != type) return false;
                          idThen(b, a.iid);
                          appendText(b, getAddrLines(&a));
                          return true;
                      },
                      until);
}

void PB::setAddrList(PL* pl, const BB* ids) {
    buildLines(pl, idlen() + 4, "Sort Private Address List", fromList(ids), forwardAddressLine);
}

void PB::setPersonCouplesAddrList(PL* pl, PA* person) {
    buildLines(pl, idlen() + 4, "Sort Private Address List",
               fromCouplesOf(person, rec::couple::slot::PRIVATE_ADDRESSES), forwardAddressLine);
}

void PB::setPartnersAddrList(PL* pl, PA* couple) {
    buildLines(pl, idlen() + 4, "Sort Private Address List",
               fromPartners(couple, rec::person::slot::PRIVATE_ADDRESSES), forwardAddressLine);
}

// ---- evidence, archives, groups ----

void PB::setGlobalEvidList(PL* pl) {
    wholeAtOnce(pl, 0, &PB::fillGlobalEvidList);
}

bool PB::fillGlobalEvidList(GlobalListFill& f, std::chrono::steady_clock::time_point until) {
    return fillInRuns(f, PC::GLOBALEVIDENCE, idlen() + 2, "Sort Global Evidence List",
                      mainTextLine(rec::globalevidence::user::DESCRIPTION), until);
}

void PB::setEvidList(PL* pl, const BB* ids) {
    buildLines(pl, idlen() + 4, "Sort Private Evidence List", fromList(ids), forwardLine("?"));
}

void PB::setEvidFileList(PL* pl, const BB* ids) {
    buildLines(pl, idlen() + 2, "Sort Evidence File List", fromList(ids),
               mainTextLine(rec::computerfile::user::DESCRIPTION));
}

void PB::setArcList(PL* pl) {
    wholeAtOnce(pl, 0, &PB::fillArcList);
}

bool PB::fillArcList(GlobalListFill& f, std::chrono::steady_clock::time_point until) {
    return fillInRuns(f, PC::ARCHIVE, idlen() + 2, "Sort Archive List", mainTextLine(rec::archive::user::NAME),
                      until);
}

void PB::setGlobalGroupList(PL* pl) {
    wholeAtOnce(pl, 0, &PB::fillGlobalGroupList);
}

bool PB::fillGlobalGroupList(GlobalListFill& f, std::chrono::steady_clock::time_point until) {
    return fillInRuns(f, PC::GLOBALGROUP, idlen() + 2, "Sort Global Group List",
                      mainTextLine(rec::globalgroup::user::NAME), until);
}

void PB::setGroupList(PL* pl, const BB* ids) {
    buildLines(pl, idlen() + 4, "Sort Private Group List", fromList(ids), forwardLine("?"));
}

void PB::setPersonCouplesGroupList(PL* pl, PA* person) {
    buildLines(pl, idlen() + 4, "Sort Private Group List",
               fromCouplesOf(person, rec::couple::slot::PRIVATE_GROUPS), forwardLine("?"));
}

void PB::setPartnersGroupList(PL* pl, PA* couple) {
    buildLines(pl, idlen() + 4, "Sort Private Group List",
               fromPartners(couple, rec::person::slot::PRIVATE_GROUPS), forwardLine("?"));
}

// ---- tasks, notes, referring records, sub-groupings ----

void PB::setFileTaskList(PL* pl, int8_t category) {
    wholeAtOnce(pl, category, &PB::fillFileTaskList);
}

bool PB::fillFileTaskList(GlobalListFill& f, std::chrono::steady_clock::time_point until) {
    return fillInRuns(f, PC::TASK, idlen() + 2, "Sort File Task List", taskLine(static_cast<int8_t>(f.type)), until);
}

void PB::setTaskList(PL* pl, const BB* ids, int8_t category) {
    buildLines(pl, idlen() + 4, "Sort Private Task List", fromList(ids), taskLine(category));
}

void PB::setFileNotesList(PL* pl) {
    wholeAtOnce(pl, 0, &PB::fillFileNotesList);
}

bool PB::fillFileNotesList(GlobalListFill& f, std::chrono::steady_clock::time_point until) {
    return fillInRuns(f, PC::NOTESRECORD, idlen() + 2, "Sort File Notes List",
                      mainTextLine(rec::notesrecord::user::TITLE), until);
}

void PB::setNotesList(PL* pl, const BB* ids) {
    buildLines(pl, idlen() + 2, "Sort Private Notes List", fromList(ids),
               mainTextLine(rec::notesrecord::user::TITLE));
}

void PB::setRefByList(PL* pl, const BB* ids) {
    buildLines(pl, idlen() + 2, "Sort Referenced-By List", fromList(ids), [](BJ& b, PL& store, PA& r, PA*&) {
        appendId(b, r.iid);
        b.append(u' ').append(PA::getRecordTypeAbbrName(r.type));
        if (PA::isPrivate(r.type) && r.refby->size() > 0) {
            int first = r.refby->get(0);
            b.append(" <- ");
            appendId(b, first);
            if (Ref<PA> q = store.get(first))
                b.append(u' ').append(PA::getRecordTypeAbbrName(q->type));
            else
                b.append(" (null)");
        }
        return true;
    });
}

void PB::setSubGroupingList(PL* pl, PA* record) {
    buildLines(pl, 0, nullptr, fromSlot(record, record ? subGroupingSlot(record->type) : -1),
               mainTextLine(rec::MAIN_TEXT));
}

}  // namespace stirpola
