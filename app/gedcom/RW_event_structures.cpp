// app/gedcom/RW_event_structures.cpp - the GEDCOM record reader's event structure, event place and address, and individual attribute structure.
#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app/gedcom/RW_line_tests.h"
#include "app/gedcom/event_names.h"
#include "app/gedcom/gedcom_load.h"
#include "app/gedcom/own_texts.h"
#include "app/model/PA_value_lists.h"
#include "app/model/shared_texts.h"

namespace stirpola {

using namespace vexomir;
using namespace gedtext;
using namespace std::string_view_literals;
namespace SS = rec::globaladdress::slot;
namespace SU = rec::globaladdress::user;
namespace TU = rec::globalevent::user;
// Attribute records (and the medical record, whose first line is the height) take their value here.
constexpr int ATTR = rec::attribute::user::TEXT;

// The event reader's working lists: the event's address, contact and note lines, the tag buffer of
// its change dates, its place text; no other reader reaches them.
struct GedcomLoad::EventLists {
    BP eventad{10, 10};
    BP eventphon{3, 3};
    BP eventemail{3, 3};
    BP eventfax{3, 3};
    BP eventwww{3, 3};
    BP eventnotes{5, 5};
    /// The notes under the PLAC line of the program's own export: its place's (its global
    /// address's) own, written under every event of that place and taken once.
    BP placenotes{5, 5};
    std::unordered_set<int> placesNoted;
    /// The places of the program's own file, by the whole of what the export writes of a place
    /// under each of its events (ownPlaceKey).
    std::unordered_map<std::u16string, int> ownPlaces;
    /// Its other texts, its choices and dates (owntexts), under the PLAC or ADDR line.
    GedcomLoad::OwnAddressLines placeown;
    CharArray chantag = CharArray(32);
    std::u16string eventplace;
    /// "UNRECOGNISED EVEN TAG: " messages by event and tag.
    KeyedMessages evenMessages;
};

void GedcomLoad::StateDrop::operator()(EventLists* p) const {
    delete p;
}

GedcomLoad::EventLists& GedcomLoad::eventLists() {
    if (!eventLists_) eventLists_.reset(new EventLists());
    return *eventLists_;
}

namespace {

using rwline::hasValue;

using LineTag = GedcomLineCursor::LineTag;
using rwline::tc;

// Position of the value of a line: behind the level, the tag and the blanks after them.
int valuePosition(const CharArray& line) {
    int n = line.lengthOrZero(), i = 0;
    const char16_t* p = n > 0 ? line.data() : nullptr;
    for (int w = 0; w < 2; ++w) {
        while (i < n && p[i] <= u' ') ++i;
        while (i < n && p[i] > u' ') ++i;
    }
    while (i < n && p[i] <= u' ') ++i;
    return i;
}

void moveLines(BP& from, BP& to) {
    to.appendNoCopy(from);
    from.removeAll();
}

// The lines of `from` from `at` on, moved to the end of `to`.
void moveTail(BP& from, int at, BP& to) {
    for (int i = at; i < from.size(); ++i) to.addNoCopy(from.get(i));
    while (from.size() > at) from.remove(from.size() - 1);
}

// Moves the gathered lines into a record's notes (made only when there are lines to move).
void moveNotes(BP& from, PA& to) {
    if (from.size() > 0) to.editNotes().appendNoCopy(from);
    from.removeAll();
}

const char16_t* const kEventWords[] = {u"UNSET",          u"BIRTH",          u"DEATH",      u"BURIAL",
                                       u"MARRIAGE",       u"ADOPTION",       u"RELIGIOUS",  u"CEREMONIAL",
                                       u"CENSUS",         u"ELECTORAL ROLL", u"EMIGRATION", u"IMIGRATION",
                                       u"NATURALISATION", u"NATURALIZATION", u"PROBATE",    u"WILL",
                                       u"OTHER LEGAL", u"OTHER", u"UNKNOWN"};
const int kEventCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 13, 14, 15, 16, 17};

// The category a TYPE value names, or -1. A value equal to a word takes that word; otherwise
// the first word that agrees with it over the shorter length ("BAPT" for baptism spellings,
// "B" for birth). Whole words come first so that "OTHER" is "other", not "other legal".
int eventCategory(const CharArray& v) {
    std::u16string_view text(v.data(), static_cast<std::size_t>(v.lengthOrZero()));
    for (size_t i = 0; i < std::size(kEventWords); ++i)
        if (text == kEventWords[i]) return kEventCodes[i];
    for (size_t i = 0; i < std::size(kEventWords); ++i) {
        std::u16string_view w(kEventWords[i]);
        std::size_t n = std::min(text.size(), w.size());
        if (text.substr(0, n) == w.substr(0, n)) return kEventCodes[i];
    }
    return -1;
}

}  // namespace

CharArray eventnames::typeWords(const CharArray& value) {
    CharArray v = gedtext::upperCopy(value);
    return v.lengthOrZero() == 0 || eventCategory(v) >= 0 ? CharArray() : v;
}

namespace {

// Role code of a ROLE line's role word under an event tag; 0 for any other pair.
int roleCode(std::u16string_view evtag, const CharArray& word) {
    struct R { const char16_t* tag; const char16_t* word; int code; };
    namespace role = rec::code::eventrole;
    static const R roles[] = {{u"BIRT", u"CHIL", role::BABY},        {u"BIRT", u"MOTH", role::MOTHER},
                              {u"BIRT", u"FATH", role::FATHER},      {u"DEAT", u"DEAD", role::SUBJECT},
                              {u"BURI", u"INTE", role::SUBJECT},     {u"MARR", u"BRID", role::BRIDE},
                              {u"MARR", u"GROO", role::GROOM},       {u"ADOP", u"ADOPE", role::SUBJECT},
                              {u"ADOP", u"AMOTH", rec::code::UNSET}, {u"ADOP", u"AFATH", rec::code::UNSET}};
    std::u16string_view w(word.data(), static_cast<std::size_t>(word.lengthOrZero()));
    for (const R& r : roles)
        if (evtag == r.tag && w == r.word) return r.code;
    return rec::code::UNSET;
}

// The structured address of an event or attribute without an ADDR line: six empty parts, as a
// copy of the list readAddressStruc would have filled.
void emptyStructuredAddress(BP& c) {
    for (int i = 0; i < 6; ++i) c.addNoCopy(CharArray(0));
}

// The structured address a new global address holds: a copy of the one read, or six empty parts.
void storeStructuredAddress(PA& a, const Ref<BP>& struc) {
    if (struc)
        a.setObjLines(SS::STRUCTURED_ADDRESS, *struc);
    else
        emptyStructuredAddress(a.resetLines(SS::STRUCTURED_ADDRESS, 6, 10));
}

// The list readAddressStruc fills, made when an ADDR line comes.
BP& structuredAddress(Ref<BP>& struc) {
    if (!struc) {
        struc = make<BP>(6, 1);
        struc->setMinimumElements(6);
    }
    return *struc;
}

std::u16string_view viewOf(const CharArray& c) {
    return c.isNull() ? std::u16string_view() : std::u16string_view(c.data(), static_cast<size_t>(c.length()));
}

// The program's own export writes one place's text, notes and own lines alike under each of its
// events: places of one text that differ in them are other places (and the same lines the same
// place), where another file's places of one text are one (QX).
std::u16string ownPlaceKey(const CharArray& place, const GedcomLoad::OwnAddressLines& own, const BP& notes) {
    std::u16string key(viewOf(place));
    auto add = [&key](char16_t part, std::u16string_view text) {
        key += u'\n';
        key += part;
        key.append(text);
    };
    for (int i = 0; i < notes.size(); ++i) add(u'N', viewOf(notes.get(i)));
    if (!own.held) return key;
    const PA& held = *own.held;
    for (int k = 0; k < SU::COUNT; ++k)
        if (own.texts & (1u << k)) add(static_cast<char16_t>(0x100 + k), viewOf(GedcomLoad::getUser(held, k)));
    for (size_t i = 0; i < std::size(owntexts::kOwnCodes); ++i)
        if (own.codes & (uint64_t{1} << i)) {
            const std::string v = std::to_string(owntexts::valueOf(held, owntexts::kOwnCodes[i]));
            add(static_cast<char16_t>(0x200 + i), std::u16string(v.begin(), v.end()));
        }
    if (own.dated) {
        add(u'D', owntexts::datesValue(held));
        for (int k = 0; k < 4; ++k) add(static_cast<char16_t>(u'0' + k), viewOf(owntexts::narrativeOf(held, k)));
    }
    return key;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// event place and address

bool GedcomLoad::resolveEventPlace(PA& gevent, const CharArray& place, const CharArray& form, bool addrflag,
                           const Ref<BP>& struc) {
    EventLists& own = eventLists();
    int count = own.eventad.size() + own.eventphon.size() + own.eventemail.size() + own.eventfax.size() +
                own.eventwww.size() + (addrflag ? 1 : 0);
    bool hasPlace = place.lengthOrZero() > 0, hasForm = form.lengthOrZero() > 0;
    // A place of a PLAC line alone is shared by the events of its place text; with an address, a
    // contact or a form the event has an address of its own, and no shared place is made.
    if (hasPlace && count == 0 && !hasForm) {
        if (!qx) qx = std::make_unique<QX>();
        const std::u16string key = ownfile ? ownPlaceKey(place, own.placeown, own.placenotes) : std::u16string();
        auto known = key.empty() ? own.ownPlaces.end() : own.ownPlaces.find(key);
        int id = !key.empty() ? (known == own.ownPlaces.end() ? -1 : known->second) : qx->find(place);
        Ref<PA> rec;
        if (id >= 0) {
            rec = store()->get(id);
            if (rec && rec->type != GLOBALADDRESS) rec = nullptr;
        } else {
            rec = create(GLOBALADDRESS);
            if (!rec) return false;
            store()->stamp(*rec);
            if (key.empty())
                qx->add(place, rec->iid);
            else
                own.ownPlaces.emplace(key, rec->iid);
            owntexts::giveMadeChoices(*rec, owntexts::AddressUse::Place, true, false);
        }
        if (rec) {
            // The notes the program's own export writes under every PLAC of a place are its
            // place's once.
            if (own.placenotes.size() > 0 && own.placesNoted.insert(rec->iid).second)
                moveNotes(own.placenotes, *rec);
            if (place.length() > getUser(*rec, SU::GEDCOM_PLAC).length())
                setUser(*rec, SU::GEDCOM_PLAC, place);
            gevent.fwdiid = rec->iid;
            rec->editRefby().add(gevent.iid);
            moveNotes(own.eventnotes, *rec);
            linked(gevent, *rec);
        }
    }
    if (addrflag || count > 0 || hasForm) {
        Ref<PA> a = create(GLOBALADDRESS);
        if (!a) return false;
        store()->stamp(*a);
        owntexts::giveMadeChoices(*a, owntexts::AddressUse::EventAddress, hasPlace, true);
        gevent.fwdiid = a->iid;
        a->editRefby().add(gevent.iid);
        linked(gevent, *a);
        BP* lines0 = &a->editLines(SS::ADDRESS_LINES);
        moveLines(own.eventad, *lines0);
        storeStructuredAddress(*a, struc);
        for (BP* l : {&own.eventphon, &own.eventemail, &own.eventfax, &own.eventwww}) {
            if (l->size() == 0) continue;
            lines0->addNoCopy(CharArray(0));
            moveLines(*l, *lines0);
        }
        if (hasPlace) setUser(*a, SU::GEDCOM_PLAC, place);
        if (hasForm) setUser(*a, SU::GEDCOM_FORM, form);
        moveNotes(own.eventnotes, *a);
        moveNotes(own.placenotes, *a);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// event structure

namespace {

/// One event structure being read: the global event its lines fill and what they gave so far.
struct EventRead {
    GedcomLoad& rw;
    BP& lines;
    PA& ge;
    PA* pe = nullptr;        // the private event of the line
    std::u16string_view et;  // the event's tag
    uint64_t ec;             // its code
    PA& owner;
    std::u16string& place;
    bool havePlace = false;
    CharArray form;
    CharArray name;         // the event's own name, from the program's own export (_NAME)
    bool addrflag = false;  // an ADDR line gave an address
    Ref<BP> struc;          // the structured address, made at an ADDR line

    EventRead(GedcomLoad& r, BP& l, PA& g, std::u16string_view tag, PA& o, std::u16string& p)
        : rw(r), lines(l), ge(g), et(tag), ec(GedcomLineCursor::tagCode(tag)), owner(o), place(p) {}

    void unrecognised(const char* msg, std::u16string_view t, const CharArray& l) {
        rw.line().bz.reset();
        rw.line().bz.append(msg).appendView(t);
        rw.reportWithLine(l, &ge);
    }
};

// The event tags whose TYPE line the program's own export writes a person's or couple's own
// kind on.
struct OwnersKind {
    uint64_t tag;
    char16_t owner;
    int field;  // 2..5: the owner's type2..type5
    const StringArray& (*list)();
    int other, line;
};

const OwnersKind kOwnersKinds[] = {
    {tc("BIRT"), PC::PERSON, 3, PAValueLists::getBirthTypeList, rec::code::birthtypes::OTHER,
     rec::person::user::OTHER_BIRTH_TYPE},
    {tc("DEAT"), PC::PERSON, 4, PAValueLists::getDeathTypeList, rec::code::deathtypes::OTHER,
     rec::person::user::OTHER_DEATH_TYPE},
    {tc("BURI"), PC::PERSON, 5, PAValueLists::getBurialTypeList, rec::code::burialtypes::OTHER,
     rec::person::user::OTHER_BURIAL_TYPE},
    {tc("CREM"), PC::PERSON, 5, PAValueLists::getBurialTypeList, rec::code::burialtypes::OTHER,
     rec::person::user::OTHER_BURIAL_TYPE},
    {tc("MARR"), PC::COUPLE, 2, PAValueLists::getCoupleTypeList, rec::code::coupletype::OTHER,
     rec::couple::user::OTHER_COUPLE_TYPE},
};

// The owner's field of the kind that an entry names.
int8_t& kindField(PA& owner, const OwnersKind& k) {
    return k.field == 2 ? owner.type2 : k.field == 3 ? owner.type3 : k.field == 4 ? owner.type4 : owner.type5;
}

const OwnersKind* ownersKind(char16_t ownerType, uint64_t tag) {
    for (const OwnersKind& k : kOwnersKinds)
        if (k.tag == tag && k.owner == ownerType) return &k;
    return nullptr;
}

// The entry of the kind's list that a TYPE value names, in capitals; 0 where none. "other" is
// never named so: its text is the value.
int kindEntry(const OwnersKind& k, const CharArray& value) {
    const StringArray& list = k.list();
    CharArray v = upperCopy(value);
    for (int i = 1; i < list.length(); ++i)
        if (i != k.other && gedtext::equals(v, upperCopy(list[i].toCharArray()))) return i;
    return 0;
}

}  // namespace

bool eventnames::typeIsOwnersKind(char16_t ownerType, uint64_t tag) {
    return ownersKind(ownerType, tag) != nullptr;
}

int eventnames::ownersKindEntry(char16_t ownerType, uint64_t tag, const CharArray& value) {
    const OwnersKind* k = ownersKind(ownerType, tag);
    return k && value.lengthOrZero() > 0 ? kindEntry(*k, value) : 0;
}

namespace {

// The kind a TYPE value gives: the entry of the list it names, else "other" with the value as its
// text.
void setKind(PA& owner, const OwnersKind& k, int entry, const CharArray& value) {
    if (entry > 0) {
        kindField(owner, k) = static_cast<int8_t>(entry);
    } else {
        kindField(owner, k) = static_cast<int8_t>(k.other);
        GedcomLoad::setUser(owner, k.line, value);
    }
}

}  // namespace

// Another program's file: the kind of the owner's own event of each kind (the last of that kind,
// or the one with a date or a place: RW_individual_reader.cpp), from that event's TYPE line, where
// nothing else gave the owner a kind.
void GedcomLoad::takeOwnersKinds(PA& owner) {
    if (ownersKindTypes.empty()) return;
    for (const OwnersKind& k : kOwnersKinds) {
        if (k.owner != owner.type) continue;
        namespace PS = rec::person::slot;
        const int own = owner.type == PC::COUPLE ? owner.fwdiid
                        : k.field == 3           ? owner.peekIntValue(PS::BIRTH_EVENT)
                        : k.field == 4           ? owner.peekIntValue(PS::DEATH_EVENT)
                                                 : owner.peekIntValue(PS::BURIAL_EVENT);
        auto typed = std::find_if(ownersKindTypes.begin(), ownersKindTypes.end(),
                                  [own](const auto& t) { return t.first == own; });
        if (own == 0 || typed == ownersKindTypes.end()) continue;
        if (kindField(owner, k) != rec::code::UNSET || getUser(owner, k.line).lengthOrZero() > 0) continue;
        setKind(owner, k, kindEntry(k, typed->second), typed->second);
    }
}

namespace {

// TYPE: an event category, or words added to the event's name. The text of a generic event (EVEN)
// that names no category is what the event was ("Military", "Arrival"): it is also kept, as
// written, as the event's own type text while that holds nothing but the tag, so that the export
// writes it back on its TYPE line. An event of a tag of its own keeps the tag there.
// A text too long for one line comes split over CONC lines (and CONT lines) under the TYPE line, as
// the export writes it: they are joined to it, CONC directly, CONT after one blank.
// Under a birth, death, burial or marriage the TYPE line is the person's or couple's kind: an
// entry of its list, or else a kind "other" with the value as its text, whose words the event's
// name takes too (eventnames::madeName). The program's own export writes the kind there, the
// list's entry in capitals or the text of a type "other"; in that file the line is the kind alone
// (the tag gives the category). Another program's line that names an event category is that
// category, not a kind.
// The program's own file writes the kind on the own event's line alone, so there the line is the
// kind at once; in another program's file the owner's own event of a kind is known once its record
// is read (GedcomLoad::takeOwnersKinds). True where the line names an entry of the kind's list,
// which is all it says.
bool ownerKindType(EventRead& e, const CharArray& written) {
    if (written.lengthOrZero() == 0) return false;
    const OwnersKind* k = ownersKind(e.owner.type, e.ec);
    if (!k) return false;
    const int entry = kindEntry(*k, written);
    if (e.rw.ownFile())
        setKind(e.owner, *k, entry, written);
    else if (e.pe && (entry > 0 || eventnames::typeWords(written).lengthOrZero() > 0))
        // (a line that names an event category is that category, not a kind: see eventType)
        e.rw.typedOwnersKind(e.pe->iid, written);
    return entry > 0;
}

void eventType(EventRead& e, const CharArray& sl) {
    GedcomLoad& rw = e.rw;
    CharArray written = rw.copyField(sl, rw.line().cur.aftertagpos);
    CharArray l3;
    LineTag t3;
    bool joined = false;
    std::u16string whole;
    while (rw.line().cur.nextTagLine(e.lines, 3, l3, t3)) {
        if (!t3.in({tc("CONC"), tc("CONT")}) || !hasValue(rw, l3)) continue;
        if (!joined) whole.assign(written.data(), written.data() + written.lengthOrZero());
        joined = true;
        if (t3.is(tc("CONT"))) whole += u' ';
        whole += gedtext::fieldView(l3, rw.line().cur.aftertagpos);
    }
    if (joined) written = CharArray::of(whole.data(), static_cast<int>(whole.size()));
    if (ownerKindType(e, written)) return;
    CharArray v = gedtext::upperCopy(written);
    if (v.length() == 0) return;
    int cat = eventCategory(v);
    if (cat >= 0) {
        if (!e.rw.ownFile() || !eventnames::typeIsOwnersKind(e.owner.type, e.ec))
            e.ge.type2 = static_cast<int8_t>(cat);
        return;
    }
    if (e.ec == tc("EVEN") && gedtext::equals2(GedcomLoad::getUser(e.ge, TU::OTHER_EVENT_TYPE), "EVEN"))
        GedcomLoad::setUser(e.ge, TU::OTHER_EVENT_TYPE, written);
    rw.line().bz.reset();
    CharArray old = GedcomLoad::getUser(e.ge, TU::EVENT_NAME);
    rw.line().bz.append(old);
    if (old.length() > 0) rw.line().bz.blank();
    rw.line().bz.append(v);
    GedcomLoad::setUserText(e.ge, TU::EVENT_NAME, rw.bzText());
}

// PLAC: the place text with its CONC lines, its form, sources and notes.
void eventPlace(EventRead& e, const CharArray& sl, bool hv) {
    GedcomLoad& rw = e.rw;
    if (hv) {
        e.place.assign(sl.data() + rw.line().cur.aftertagpos, sl.data() + sl.length());
        e.havePlace = true;
    }
    CharArray l3;
    LineTag t3;
    while (rw.line().cur.nextTagLine(e.lines, 3, l3, t3)) {
        if (t3.is(tc("CONC"))) {
            if (hasValue(rw, l3)) {
                e.place.append(l3.data() + rw.line().cur.aftertagpos, l3.data() + l3.length());
                e.havePlace = true;
            }
        } else if (t3.is(tc("FORM"))) {
            if (hasValue(rw, l3)) e.form = rw.concField(l3, e.lines);
        } else if (t3.is(tc("SOUR"))) {
            if (!rw.ownAddressCitation(rw.eventLists().placeown, l3, e.lines, e.ge))
                rw.readSourceStruc(l3, e.lines, &e.ge);
        } else if (t3.in({tc("NOTE"), tc("INFO"), tc("COMM")})) {
            int before = e.ge.notes->size();
            rw.readNoteStruc(l3, e.lines, &e.ge);
            // The program's own export writes there the notes of the place itself.
            if (rw.ownFile() && t3.is(tc("NOTE")))
                moveTail(e.ge.editNotes(), before, rw.eventLists().placenotes);
        } else if (rw.ownAddressLine(rw.eventLists().placeown, l3, e.lines, t3.code)) {
            // a text, choice or date of the place's own, for its address once it is known
        } else {
            e.unrecognised("UNRECOGNISED EVEN.PLAC TAG: ", t3.text, l3);
        }
    }
}

// HUSB and WIFE of a family event: the partner's age.
void eventPartnerAge(EventRead& e, const CharArray& sl, const LineTag& tt, bool husband) {
    GedcomLoad& rw = e.rw;
    CharArray l3;
    LineTag t3;
    while (rw.line().cur.nextTagLine(e.lines, 3, l3, t3)) {
        if (t3.is(tc("AGE"))) {
            rw.noteValue(e.ge, husband ? "Husband Age at Event " : "Wife Age at Event ", l3);
        } else {
            rw.line().bz.reset();
            rw.line().bz.append(husband ? "UNRECOGNISED EVEN.HUSB TAG: " : "UNRECOGNISED EVEN.WIFE TAG: ");
            rw.line().bz.appendView(e.et).append(u'.').appendView(tt.text).append(u'.').appendView(t3.text);
            rw.reportWithLine(sl, &e.ge);
        }
    }
}

// FAMC of an adoption, with who adopted.
void eventAdoptingFamily(EventRead& e, const CharArray& sl) {
    GedcomLoad& rw = e.rw;
    rw.noteValue(e.ge, "ADOP.FAMC: ", sl);
    CharArray l3;
    LineTag t3;
    while (rw.line().cur.nextTagLine(e.lines, 3, l3, t3)) {
        if (t3.is(tc("ADOP")))
            rw.noteValue(e.ge, "ADOP.FAMC.ADOP ", l3);
        else
            e.unrecognised("UNRECOGNISED ADOP.FAMC TAG: ", t3.text, l3);
    }
}

// TEXT: lines of the event's own text, kept in its notes.
void eventText(EventRead& e, const CharArray& sl, bool hv) {
    GedcomLoad& rw = e.rw;
    GedcomLoad::NoteLines text(rw, e.ge.editNotes());
    if (hv) text.begin(sl);
    CharArray l3;
    LineTag t3;
    while (rw.line().cur.nextTagLine(e.lines, 3, l3, t3)) {
        if (text.join(t3, l3)) {
            // a line of the text
        } else if (t3.in({tc("NOTE"), tc("INFO"), tc("COMM")})) {
            rw.readNoteStruc(l3, e.lines, &e.ge);
        } else {
            e.unrecognised("UNRECOGNISED EVEN.TEXT TAG: ", t3.text, l3);
        }
    }
}

// The tags of an event structure whose value is kept as a note, and the note's label.
const char* eventNoteLabel(uint64_t tag) {
    static constexpr struct {
        uint64_t tag;
        const char* label;
    } kLabels[] = {{tc("SITE"), "EVEN.SITE: "},     {tc("AGE"), "EVEN.AGE: "},
                   {tc("AGNC"), "EVEN.AGNC: "},     {tc("RELI"), "EVEN.RELI: "},
                   {tc("_SDATE"), "EVEN._SDATE: "}, {tc("MSTAT"), "EVEN.MSTAT: "},
                   {tc("QUAY"), "EVEN.QUAY: "},     {tc("RESN"), "EVEN.RESN: "}};
    for (const auto& l : kLabels)
        if (l.tag == tag) return l.label;
    return nullptr;
}

// The list of the event's address that a contact tag (telephone, e-mail, fax, web) adds to.
BP* eventContactList(GedcomLoad& rw, const LineTag& t) {
    GedcomLoad::EventLists& own = rw.eventLists();
    if (t.is(tc("PHON"))) return &own.eventphon;
    if (t.in({tc("EMAIL"), tc("EMAL"), tc("_EMAIL"), tc("_EMAL")})) return &own.eventemail;
    if (t.in({tc("FAX"), tc("_FAX")})) return &own.eventfax;
    if (t.in({tc("WWW"), tc("_WWW"), tc("URL"), tc("_URL")})) return &own.eventwww;
    return nullptr;
}

// The event's name: the kind's name, then the words of its TYPE lines in brackets.
void nameEvent(PA& ge, std::u16string_view name) {
    std::u16string made;
    eventnames::appendKindPart(made, name, GedcomLoad::getUser(ge, TU::EVENT_NAME));
    GedcomLoad::setUserText(ge, TU::EVENT_NAME, made);
}

// A private event of the owner that names the global event g.
void linkEventPair(GedcomLoad& rw, PA& owner, PA& p, PA& g) {
    if (owner.type == PC::PERSON)
        owner.editIds(rec::person::slot::PRIVATE_EVENTS).add(p.iid);
    else if (owner.type == PC::COUPLE)
        owner.editIds(rec::couple::slot::PRIVATE_EVENTS).add(p.iid);
    p.editRefby().add(owner.iid);
    p.fwdiid = g.iid;
    g.editRefby().add(p.iid);
    rw.linked(owner, p);
    rw.linked(p, g);
}

// ROLE: the owner's part in another global event, as a private event of its own. False when no
// record could be made (the event ends there).
bool eventRole(EventRead& e, PA& owner, const CharArray& sl) {
    GedcomLoad& rw = e.rw;
    rw.line().cur.getId3(sl, rw.line().tagt);
    CharArray word = gedtext::upperInPlace(rw.line().cur.tagparm.clone());
    if (rw.line().tagt[0] == 0) {
        // Reported and passed over: the rest of the event is still read.
        e.unrecognised("EVEN.ROLE WITHOUT POINTER: ", e.et, sl);
        return true;
    }
    Ref<PA> target = rw.findOrCreate(rw.line().tagt, PC::GLOBALEVENT, e.lines);
    if (!target) return true;  // a type conflict is reported; the event goes on
    Ref<PA> rp = rw.create(PC::PRIVATEEVENT);
    if (!rp) return false;
    rw.store()->stamp(*rp);
    linkEventPair(rw, owner, *rp, *target);
    rp->type3 = static_cast<int8_t>(roleCode(e.et, word));
    return true;
}

// _OVER: a value another program put over the event's own.
void eventOverride(EventRead& e, const CharArray& sl) {
    GedcomLoad& rw = e.rw;
    rw.noteValue(e.ge, "EVEN._OVER: ", sl);
    CharArray l3;
    LineTag t3;
    while (rw.line().cur.nextTagLine(e.lines, 3, l3, t3)) {
        if (t3.is(tc("CONC")))
            rw.noteValue(e.ge, "EVEN._OVER.CONC: ", l3);
        else
            e.unrecognised("UNRECOGNISED EVEN._OVER TAG: ", t3.text, l3);
    }
}

}  // namespace

Ref<PA> GedcomLoad::readEventStruc(CharArray& tagbuf, int type, const CharArray& line, BP& lines, PA* owner,
                           const String& name, BB& ids) {
    return readEventStruc(tagbuf, type, line, lines, owner,
                          name.isNull() ? std::u16string_view() : name.view(), ids);
}

namespace {

// The tags of a family event (whose HUSB and WIFE lines give the partners' ages).
bool isFamilyEvent(uint64_t ec) {
    return GedcomLineCursor::codeIn(
        ec, {tc("ANUL"), tc("CENS"), tc("DIV"), tc("DIVF"), tc("ENGA"), tc("MARR"), tc("MARB"), tc("MARC"),
             tc("MARL"), tc("MARS"), tc("EVEN")});
}

// The tags that name a person taking part in the event: their values are kept as notes.
bool isParticipantTag(const LineTag& t) {
    return t.in({tc("BUYR"), tc("CHIL"), tc("FATH"), tc("GODP"), tc("HDOH"), tc("HDOG"),   tc("HEIR"),
                 tc("HFAT"), tc("HMOT"), tc("HUSB"), tc("INFT"), tc("LEGA"), tc("MEMBER"), tc("MOTH"),
                 tc("OFFI"), tc("PARE"), tc("PHUS"), tc("PWIF"), tc("RECO"), tc("REL"),    tc("SELR"),
                 tc("TXPY"), tc("WFAT"), tc("WIFE"), tc("WITN"), tc("WMOT"), tc("INDI")});
}

// The line's value into the event's notes behind a label: `prefix`, then the texts of `parts`
// joined by full stops, then ": ". Nothing for a line without a value.
void eventNoteLine(EventRead& e, const CharArray& sl, const char* prefix,
                   std::initializer_list<std::u16string_view> parts) {
    GedcomLoad& rw = e.rw;
    if (!hasValue(rw, sl)) return;
    rw.line().bz.reset();
    rw.line().bz.append(prefix);
    bool first = true;
    for (std::u16string_view p : parts) {
        if (!first) rw.line().bz.append(u'.');
        rw.line().bz.appendView(p);
        first = false;
    }
    rw.line().bz.append(": ").append(sl, rw.line().cur.aftertagpos);
    e.ge.editNotes().addNoCopy(SharedTexts::of(rw.bzText()));
}

// CAUS: the cause of the event, and of the person's death for a DEAT event.
void eventCause(EventRead& e, const CharArray& sl) {
    GedcomLoad& rw = e.rw;
    if (!hasValue(rw, sl)) return;
    const CharArray cause = rw.concField(sl, e.lines);
    std::u16string_view v = gedtext::fieldView(cause, 0);
    GedcomLoad::setUserText(e.ge, TU::CAUSE, v);
    if (e.ec != tc("DEAT") || e.owner.type != PC::PERSON) return;
    // The program's own export writes the death type's name before the person's cause ("ILLNESS:
    // fever"), the type itself on the TYPE line before it: the cause is the text after the name.
    const int type = e.owner.type4;
    if (rw.ownFile() && type != rec::code::UNSET && type != rec::code::deathtypes::OTHER) {
        const CharArray name = gedtext::upperCopy(PAValueLists::getDeathType(type).toCharArray());
        const std::u16string_view n(name.data(), static_cast<size_t>(name.lengthOrZero()));
        if (v == n)
            v = {};
        else if (v.size() > n.size() + 1 && v.substr(0, n.size()) == n && v.substr(n.size(), 2) == u": ")
            v = v.substr(n.size() + 2);
    }
    GedcomLoad::setUserText(e.owner, rec::person::user::CAUSE_OF_DEATH, v);
}

// The tags that another program's events carry, kept as notes or read as the partners' ages and
// the adopting family; anything else is reported.
void eventOtherLine(EventRead& e, const CharArray& sl, const LineTag& t) {
    GedcomLoad& rw = e.rw;
    if (t.is(tc("_EDATE")) || t.text == u"_ALT_BIRTH"sv) {
        eventNoteLine(e, sl, "EVEN.", {t.text});
    } else if (t.in({tc("_HTITL"), tc("_WTITL")})) {
        eventNoteLine(e, sl, "FAM.", {e.et, t.text});
    } else if (t.in({tc("HUSB"), tc("WIFE")}) && isFamilyEvent(e.ec)) {
        eventPartnerAge(e, sl, t, t.is(tc("HUSB")));
    } else if (t.is(tc("FAMC")) && GedcomLineCursor::codeIn(e.ec, {tc("BIRT"), tc("CHR"), tc("CHRI")})) {
        eventNoteLine(e, sl, "", {e.et, u"FAMC"});
    } else if (t.is(tc("FAMC")) && e.ec == tc("ADOP")) {
        eventAdoptingFamily(e, sl);
    } else if (const char* label = eventNoteLabel(t.code)) {
        rw.noteValue(e.ge, label, sl);
    } else if (BP* contact = eventContactList(rw, t)) {
        if (hasValue(rw, sl)) contact->add(sl, rw.line().cur.aftertagpos);
    } else if (isParticipantTag(t)) {
        eventNoteLine(e, sl, "EVEN.", {t.text});
    } else {
        CharArray message = rw.eventLists().evenMessages.find(e.ec, t.code);
        if (message.isNull()) {
            rw.line().bz.reset();
            rw.line().bz.append("UNRECOGNISED EVEN TAG: ").appendView(e.et).append(u'.').appendView(t.text);
            message = SharedTexts::of(rw.bzText());
            rw.eventLists().evenMessages.put(e.ec, t.code, message);
        }
        rw.reportWithLine(message, rw.eventLists().evenMessages.number(e.ec, t.code), sl, &e.ge);
    }
}

// One line below the event's tag; false when a record could not be made (the event ends there).
bool eventLine(EventRead& e, const CharArray& sl, const LineTag& t) {
    GedcomLoad& rw = e.rw;
    GedcomLoad::EventLists& own = rw.eventLists();
    PA* ge = &e.ge;
    if (t.is(tc("TYPE"))) {
        eventType(e, sl);
    } else if (t.is(tc("DATE"))) {
        rw.dates().convertDate(sl, rw.line().cur.aftertagpos, ge, 1);
        rw.dated(ge);
    } else if (t.is(tc("_DATE2"))) {
        rw.dates().convertDate(sl, rw.line().cur.aftertagpos, ge, 2);
    } else if (t.is(tc("PLAC"))) {
        eventPlace(e, sl, hasValue(rw, sl));
    } else if (t.is(tc("SOUR"))) {
        rw.readSourceStruc(sl, e.lines, ge);
    } else if (t.in({tc("NOTE"), tc("INFO"), tc("COMM")})) {
        // A note the program's own export marks as the private event's goes to it, not to the
        // global event.
        int before = ge->notes->size();
        bool own = false;
        rw.readNoteStruc(sl, e.lines, ge, &own);
        if (own && e.pe) moveTail(ge->editNotes(), before, e.pe->editNotes());
    } else if (t.is(tc("ADDR"))) {
        e.addrflag = rw.readAddressStruc(sl, e.lines, &e.owner, own.eventad, structuredAddress(e.struc),
                                         own.eventnotes, &own.placeown);
    } else if (t.is(tc("CAUS"))) {
        eventCause(e, sl);
    } else if (t.is(tc("OBJE"))) {
        rw.readMultimediaStruc(sl, e.lines, ge);
    } else if (t.is(tc("TEXT"))) {
        eventText(e, sl, hasValue(rw, sl));
    } else if (t.is(tc("CHAN"))) {
        rw.readChangeDate(e.lines, ge, own.chantag);
    } else if (t.is(tc("ROLE"))) {
        return eventRole(e, e.owner, sl);
    } else if (t.is(tc("_OVER"))) {
        eventOverride(e, sl);
    } else if (t.is(tc("_NAME")) && rw.ownFile()) {
        e.name = rw.concField(sl, e.lines);
    } else if (t.is(tc(owntexts::kGlobalDatesTag)) && rw.ownFile()) {
        rw.ownValue(e.ge, rw.concField(sl, e.lines), e.lines, t.code);
    } else if (rw.ownText(e.pe, sl, e.lines, t.code) || rw.ownText(&e.ge, sl, e.lines, t.code) ||
               rw.ownGroupOrTask(&e.ge, sl, e.lines, t.code, {.own = e.pe})) {
        // a text, group or task of the program's own
    } else {
        eventOtherLine(e, sl, t);
    }
    return true;
}

}  // namespace

Ref<PA> GedcomLoad::readEventStruc(CharArray& tagbuf, int type, const CharArray& line, BP& lines, PA* owner,
                                   std::u16string_view name, BB& ids) {
    if (!owner) return nullptr;
    int vpos = valuePosition(line);
    int vlen = line.lengthOrZero() - vpos;
    if (vlen == 1 && line[vpos] == u'?') vlen = 0;
    if (vlen <= 0) {
        vlen = 0;
        if (cur.getRequestedLevel(lines, 2).isNull()) return nullptr;
        cur.backtrackLevel();
    }
    // The event's tag, kept apart from the tag buffer the lines below reuse.
    const std::u16string et(countedView(tagbuf));
    Ref<PA> pe = create(PRIVATEEVENT);
    if (!pe) return nullptr;
    Ref<PA> ge = create(GLOBALEVENT);
    if (!ge) return nullptr;
    store()->stamp(*pe);
    store()->stamp(*ge);
    linkEventPair(*this, *owner, *pe, *ge);
    if (vlen > 0) {
        bz.reset();
        bz.appendView(et).blank().append(line, vpos);
        ge->editNotes().addNoCopy(SharedTexts::of(bzText()));
    }
    setUserText(*ge, TU::OTHER_EVENT_TYPE, et);
    ge->type2 = static_cast<int8_t>(type);
    EventLists& own = eventLists();
    for (BP* l : {&own.eventad, &own.eventphon, &own.eventemail, &own.eventfax, &own.eventwww,
                  &own.eventnotes, &own.placenotes})
        l->removeAll();
    own.placeown.clear();
    // The place text keeps its room from one event to the next.
    EventRead e(*this, lines, *ge, et, *owner, own.eventplace);
    e.pe = pe.get();
    e.place.clear();
    CharArray sl;
    LineTag t;
    while (cur.nextTagLine(lines, 2, sl, t))
        if (!eventLine(e, sl, t)) return nullptr;
    CharArray placeText = e.havePlace ? CharArray::of(e.place.data(), static_cast<int>(e.place.size())) : zerochar;
    if (!resolveEventPlace(*ge, placeText, e.form.isNull() ? zerochar : e.form, e.addrflag, e.struc))
        return pe;
    if (own.placeown.any()) {
        Ref<PA> place = ge->fwdiid > 0 ? store()->get(ge->fwdiid) : nullptr;
        if (place && place->type == GLOBALADDRESS)
            giveOwnAddressLines(own.placeown, *place, lines);
        else
            // (a damaged file's PLAC line of no place: its blocks stay the event's)
            for (const HeldBlock& b : own.placeown.blocks) readHeldBlock(*ge, b, lines);
    }
    // Every file's event is named as it is read; where the program's own file gives it another
    // name (its _NAME line), that one stands, once the name is whole at the end of the load.
    nameEvent(*ge, name);
    if (ownfile && !e.name.isNull()) endOfLoad_.ownEventName(ge->iid, e.name);
    // The program's own export writes an event's category (the private event's, or else its
    // global event's) as its tag or TYPE line: the private event takes it back. "Other" is
    // written with the global event's own type text, which stays the global event's.
    if (ownfile && pe->type2 == rec::code::UNSET && ge->type2 > rec::code::UNSET &&
        ge->type2 != rec::code::eventtype::OTHER)
        pe->type2 = ge->type2;
    ids.add(ge->iid);
    return pe;
}

// ---------------------------------------------------------------------------------------------
// individual attribute structure

bool GedcomLoad::isChurch(const CharArray& v) {
    initChurches();
    CharArray up = upperInPlace(v.clone());
    return churches->count(std::u16string(up.begin(), up.end())) > 0;
}

// An attribute of the person itself (no record of its own): its lines go to the person's notes.
void GedcomLoad::attributeUnprocessed(BP& lines, PA& person, const CharArray& tagtext) {
    CharArray first = cur.getRequestedLevel(lines, 2);
    if (first.isNull()) return;
    // Only the attribute's own lines are kept: copying the whole record at every such
    // attribute would grow the notes with the square of the record's length.
    int start = cur.curr - 1;
    while (start > 0 && GedcomLineCursor::getLevel(lines.get(start)) != 1) --start;
    int end = cur.curr;
    while (end < lines.size() && GedcomLineCursor::getLevel(lines.get(end)) > 1) ++end;
    bz.reset();
    bz.append(tagtext).append(" unprocessed attribute");
    person.editNotes().addNoCopy(SharedTexts::of(bzText()));
    person.editNotes().add(String("Gedcom lines of the attribute follow:"));
    for (int i = start; i < end; ++i) person.editNotes().add(lines.get(i));
}

void GedcomLoad::attributePlace(BP& lines, const CharArray& sl, bool hv, PA& person, PA& target, bool rel,
                                std::u16string& place, CharArray& form) {
    auto unrecognised = [&](const char* msg, std::u16string_view t, const CharArray& l) {
        bz.reset();
        bz.append(msg).appendView(t);
        reportWithLine(l, &target);
    };
    if (hv) {
        CharArray v = copyField(sl, cur.aftertagpos);
        if (getUser(target, ATTR).length() > 0) {
            place.assign(v.begin(), v.end());
        } else if (rel) {
            if (isChurch(v)) {
                setUser(target, ATTR, v);
            } else {
                person.editNotes().add(v);
                place.assign(v.begin(), v.end());
            }
        } else {
            setUser(target, ATTR, v);
            person.editNotes().add(v);
        }
    }
    int L3 = cur.currlevel + 1;
    CharArray l3;
    LineTag t3;
    while (cur.nextTagLine(lines, L3, l3, t3)) {
        if (t3.is(tc("CONC"))) {
            if (hasValue(*this, l3)) place.append(l3.data() + cur.aftertagpos, l3.data() + l3.length());
        } else if (t3.is(tc("SOUR"))) {
            if (!((target.type == EDUCATION || target.type == OCCUPATION) &&
                  ownAddressCitation(eventLists().placeown, l3, lines, target)))
                readSourceStruc(l3, lines, &target);
        } else if (t3.in({tc("NOTE"), tc("INFO"), tc("COMM")})) {
            // The program's own file has an education's or occupation's address's notes there.
            int before = target.notes->size();
            readNoteStruc(l3, lines, &target);
            if (ownfile && (target.type == EDUCATION || target.type == OCCUPATION))
                moveTail(target.editNotes(), before, eventLists().eventnotes);
        } else if (t3.is(tc("FORM"))) {
            if (hasValue(*this, l3)) form = concField(l3, lines);
        } else if ((target.type == EDUCATION || target.type == OCCUPATION) &&
                   ownAddressLine(eventLists().placeown, l3, lines, t3.code)) {
            // a text, choice or date of the career's address's own, as under an event's PLAC line
        } else {
            unrecognised("UNRECOGNISED ATTR.PLAC TAG: ", t3.text, l3);
        }
    }
}

// A ROLE line: the attribute takes part in a global event; false when a record could not be made.
bool GedcomLoad::attributeRole(BP& lines, const CharArray& sl, PA& target, const CharArray& tagtext) {
    cur.getId3(sl, tagt);
    if (tagt[0] == 0) {
        // Reported and passed over: the rest of the attribute is still read.
        bz.reset();
        bz.append("ATTR.ROLE WITHOUT POINTER: ").append(String::fromChars(tagtext));
        reportWithLine(sl, &target);
        return true;
    }
    Ref<PA> gev = findOrCreate(tagt, GLOBALEVENT, lines);
    if (!gev) return true;
    Ref<PA> rp = create(PRIVATEEVENT);
    if (!rp) return false;
    store()->stamp(*rp);
    rp->editRefby().add(target.iid);
    rp->fwdiid = gev->iid;
    gev->editRefby().add(rp->iid);
    linked(target, *rp);
    linked(*rp, *gev);
    return true;
}

// The address an attribute's place, address or contact lines give, for the attribute itself
// (education, occupation) or through a private address of the person.
void GedcomLoad::attributeAddress(BP& lines, PA& person, PA& target, const Ref<BP>& struc, bool addrflag,
                                  const std::u16string& place, const CharArray& form) {
    EventLists& own = eventLists();
    bool anyContact = own.eventphon.size() + own.eventemail.size() + own.eventfax.size() +
                          own.eventwww.size() + own.eventnotes.size() >
                      0;
    if (!(addrflag || !place.empty() || form.lengthOrZero() > 0 || anyContact)) {
        // (a damaged file's PLAC line of no place: its blocks stay the attribute's)
        for (const HeldBlock& b : own.placeown.blocks) readHeldBlock(target, b, lines);
        return;
    }
    Ref<PA> a = create(GLOBALADDRESS);
    if (!a) return;
    store()->stamp(*a);
    BP* lines0 = &a->editLines(SS::ADDRESS_LINES);
    moveLines(own.eventad, *lines0);
    storeStructuredAddress(*a, struc);
    for (BP* l : {&own.eventphon, &own.eventemail, &own.eventfax, &own.eventwww}) {
        if (l->size() == 0) continue;
        lines0->addNoCopy(CharArray(0));
        moveLines(*l, *lines0);
    }
    moveNotes(own.eventnotes, *a);
    if (target.type == u'L' || target.type == u'M') {
        target.fwdiid = a->iid;
        a->editRefby().add(target.iid);
        linked(target, *a);
    } else {
        Ref<PA> n = create(PRIVATEADDRESS);
        if (!n) return;
        store()->stamp(*n);
        person.editIds(rec::person::slot::PRIVATE_ADDRESSES).add(n->iid);
        n->editRefby().add(person.iid);
        n->fwdiid = a->iid;
        a->editRefby().add(n->iid);
        linked(person, *n);
        linked(*n, *a);
    }
    if (!place.empty()) setUserText(*a, SU::GEDCOM_PLAC, place);
    // Another attribute's place is the person's residence, made as a RESI line's address is (the
    // export writes it as one).
    owntexts::giveMadeChoices(*a, target.type == u'L' || target.type == u'M' ? owntexts::AddressUse::Career
                                                                              : owntexts::AddressUse::Residence,
                              !place.empty(), lines0->size() > 0);
    if (form.lengthOrZero() > 0) setUser(*a, SU::GEDCOM_FORM, form);
    giveOwnAddressLines(own.placeown, *a, lines);
    own.placeown.clear();
}

void GedcomLoad::processAttribute(const CharArray& atag, BP& lines, PA& person, PA& target) {
    EventLists& own = eventLists();
    CharArray tagtext = countedText(atag);
    if (&target == &person) {
        attributeUnprocessed(lines, person, tagtext);
        return;
    }
    bool rel = gedtext::equals2(tagtext, "RELI");
    own.eventad.removeAll();
    own.eventphon.removeAll();
    own.eventemail.removeAll();
    own.eventfax.removeAll();
    own.eventwww.removeAll();
    own.eventnotes.removeAll();
    own.placeown.clear();
    Ref<BP> struc;  // made at an ADDR line
    bool addrflag = false;
    std::u16string place;
    CharArray form;
    auto unrecognised = [&](const char* msg, std::u16string_view t, const CharArray& l) {
        bz.reset();
        bz.append(msg).appendView(t);
        reportWithLine(l, &target);
    };
    CharArray sl;
    LineTag t;
    while (cur.nextTagLine(lines, 2, sl, t)) {
        bool hv = hasValue(*this, sl);
        if (t.is(tc("PLAC"))) {
            attributePlace(lines, sl, hv, person, target, rel, place, form);
        } else if (t.is(tc("TYPE"))) {
            if (!hv) continue;
            bz.reset();
            bz.append(getUser(target, ATTR)).blank().append(sl, cur.aftertagpos);
            setUserText(target, ATTR, bzText());
        } else if (t.is(tc("DATE"))) {
            ru.convertDate(sl, cur.aftertagpos, &target, 1);
            dated(&target);
        } else if (t.is(tc("_DATE2"))) {
            ru.convertDate(sl, cur.aftertagpos, &target, 2);
        } else if (t.in({tc("_SDATE"), tc("_EDATE")})) {
            if (!hv) continue;
            bz.reset();
            bz.append("ATTR.").appendView(t.text).append(": ").append(sl, cur.aftertagpos);
            target.editNotes().addNoCopy(SharedTexts::of(bzText()));
        } else if (t.is(tc("SITE"))) {
            noteValue(target, "ATTR.SITE: ", sl);
        } else if (t.is(tc("AGE"))) {
            noteValue(target, "ATTR.AGE: ", sl);
        } else if (t.is(tc("AGNC"))) {
            noteValue(target, "ATTR.AGNC: ", sl);
        } else if (t.is(tc("CAUS"))) {
            noteValue(target, "ATTR.CAUS: ", sl);
        } else if (t.is(tc("SOUR"))) {
            readSourceStruc(sl, lines, &target);
        } else if (t.is(tc("OBJE"))) {
            readMultimediaStruc(sl, lines, &target);
        } else if (t.is(tc("ADDR"))) {
            addrflag =
                readAddressStruc(sl, lines, &target, own.eventad, structuredAddress(struc), own.eventnotes,
                                 target.type == EDUCATION || target.type == OCCUPATION ? &own.placeown : nullptr);
        } else if (t.is(tc("PHON"))) {
            if (hv) own.eventphon.add(sl, cur.aftertagpos);
        } else if (t.in({tc("EMAIL"), tc("EMAL"), tc("_EMAIL"), tc("_EMAL")})) {
            if (hv) own.eventemail.add(sl, cur.aftertagpos);
        } else if (t.in({tc("FAX"), tc("_FAX")})) {
            if (hv) own.eventfax.add(sl, cur.aftertagpos);
        } else if (t.in({tc("WWW"), tc("_WWW"), tc("URL"), tc("_URL")})) {
            if (hv) own.eventwww.add(sl, cur.aftertagpos);
        } else if (t.is(tc("NOTE"))) {
            if (hv && !dateNarrativeNote(sl, &target)) {
                CharArray v = copyField(sl, cur.aftertagpos);
                bool empty = getUser(target, ATTR).length() == 0;
                // Line 1 of a medical record is the height, which a note does not give.
                if (empty && target.type != MEDICAL && (!rel || isChurch(v))) setUser(target, ATTR, v);
            }
            readNoteStruc(sl, lines, &target);
        } else if (t.in({tc("INFO"), tc("COMM")})) {
            readNoteStruc(sl, lines, &target);
        } else if (t.is(tc("ROLE"))) {
            if (!attributeRole(lines, sl, target, tagtext)) return;
        } else if (t.is(tc("_OVER"))) {
            noteValue(target, "ATTR._OVER: ", sl);
            int L3 = cur.currlevel + 1;
            CharArray l3;
            LineTag t3;
            while (cur.nextTagLine(lines, L3, l3, t3)) {
                if (t3.is(tc("CONC")))
                    noteValue(target, "ATTR._OVER.CONC: ", l3);
                else
                    unrecognised("UNRECOGNISED ATTR._OVER TAG: ", t3.text, l3);
            }
        } else if (ownfile && (target.type == NATIONALITY || target.type == RELIGION) && t.is(tc("_SPELL"))) {
            target.editLines(rec::culture::slot::SPELLINGS).addNoCopy(concField(sl, lines));
        } else if (ownfile && target.type == MEDICAL && t.is(tc("_COND"))) {
            target.editLines(rec::medical::slot::CONDITIONS).addNoCopy(concField(sl, lines));
        } else if (ownText(&target, sl, lines, t.code) || ownGroupOrTask(&target, sl, lines, t.code)) {
            // a text, group or task of the program's own
        } else {
            unrecognised("UNRECOGNISED ATTRIBUTE TAG: ", t.text, sl);
        }
    }
    attributeAddress(lines, person, target, struc, addrflag, place, form);
}

}  // namespace stirpola
