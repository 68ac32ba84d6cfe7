// app/gedcom/RW_event_structures.cpp - the GEDCOM record reader's event structure, event place and address, and individual attribute structure.
#include <cstdint>

#include "app/gedcom/RW_line_tests.h"
#include "app/gedcom/gedcom_load.h"

namespace stirpola {

using namespace vexomir;
using namespace std::string_view_literals;
namespace SS = rec::globaladdress::slot;
namespace SU = rec::globaladdress::user;
namespace TU = rec::globalevent::user;
// Attribute records (and the medical record, whose first line is the height) take their value here.
constexpr int ATTR = rec::attribute::user::TEXT;

namespace {

using rwline::hasValue;

// A tag of up to eight ASCII characters as one number (a character a byte), so that a tag is
// compared with another in one step; any other text gives 0, which no tag has.
constexpr uint64_t tagCode(std::u16string_view t) {
    if (t.empty() || t.size() > 8) return 0;
    uint64_t code = 0;
    for (char16_t c : t) {
        if (c == 0 || c >= 128) return 0;
        code = code << 8 | c;
    }
    return code;
}
consteval uint64_t operator""_tag(const char16_t* s, size_t n) {
    uint64_t code = tagCode(std::u16string_view(s, n));
    if (code == 0) throw "a tag of one to eight ASCII characters";
    return code;
}

bool isTag(uint64_t code, std::initializer_list<uint64_t> tags) {
    for (uint64_t t : tags)
        if (code == t) return true;
    return false;
}
// Tags of the lines below a tag line are compared as views of known length.
bool isTag(std::u16string_view t, std::initializer_list<std::u16string_view> tags) {
    for (std::u16string_view s : tags)
        if (t == s) return true;
    return false;
}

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
Ref<BP> emptyStructuredAddress() {
    auto c = make<BP>(6);
    for (int i = 0; i < 6; ++i) c->addNoCopy(CharArray(0));
    return c;
}

// The list readAddressStruc fills, made when an ADDR line comes.
BP& structuredAddress(Ref<BP>& struc) {
    if (!struc) {
        struc = make<BP>(6, 1);
        struc->setMinimumElements(6);
    }
    return *struc;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// event place and address

bool GedcomLoad::resolveEventPlace(PA& gevent, const CharArray& place, const CharArray& form, bool addrflag,
                           const Ref<BP>& struc) {
    int count = eventad.size() + eventphon.size() + eventemail.size() + eventfax.size() + eventwww.size() +
                (addrflag ? 1 : 0);
    bool hasPlace = place.lengthOrZero() > 0, hasForm = form.lengthOrZero() > 0;
    if (hasPlace && count == 0) {
        if (!qx) qx = std::make_unique<QX>();
        int id = qx->find(place);
        Ref<PA> rec;
        if (id >= 0) {
            rec = persons->get(id);
            if (rec && rec->type != GLOBALADDRESS) rec = nullptr;
        } else {
            rec = create(GLOBALADDRESS);
            if (!rec) return false;
            persons->stamp(*rec);
            qx->add(place, rec->iid);
            rec->type2 = rec::code::addrcat::GENERAL_LOCALITY;
        }
        if (rec) {
            if (place.length() > getUser(*rec, SU::GEDCOM_PLAC).length())
                setUser(*rec, SU::GEDCOM_PLAC, place);
            if (hasForm && form.length() > getUser(*rec, SU::GEDCOM_FORM).length())
                setUser(*rec, SU::GEDCOM_FORM, form);
            gevent.fwdiid = rec->iid;
            rec->editRefby().add(gevent.iid);
            moveNotes(eventnotes, *rec);
            linked(gevent, *rec);
        }
    }
    if (addrflag || count > 0 || hasForm) {
        Ref<PA> a = create(GLOBALADDRESS);
        if (!a) return false;
        persons->stamp(*a);
        a->type2 = rec::code::UNSET;
        gevent.fwdiid = a->iid;
        a->editRefby().add(gevent.iid);
        linked(gevent, *a);
        Ref<BP> lines0 = a->getObjLines(SS::ADDRESS_LINES);
        moveLines(eventad, *lines0);
        a->setObj(SS::STRUCTURED_ADDRESS, struc ? struc->clone() : emptyStructuredAddress());
        for (BP* l : {&eventphon, &eventemail, &eventfax, &eventwww}) {
            if (l->size() == 0) continue;
            lines0->addNoCopy(CharArray(0));
            moveLines(*l, *lines0);
        }
        if (hasPlace) setUser(*a, SU::GEDCOM_PLAC, place);
        if (hasForm) setUser(*a, SU::GEDCOM_FORM, form);
        moveNotes(eventnotes, *a);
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
    std::u16string_view et;  // the event's tag
    std::u16string& place;
    bool havePlace = false;
    CharArray form;

    void unrecognised(const char* msg, const String& t, const CharArray& l) {
        rw.bz.reset();
        rw.bz.append(msg).append(t);
        rw.reportWithLine(l, &ge);
    }
};

// TYPE: an event category, or words added to the event's name.
void eventType(EventRead& e, const CharArray& sl) {
    GedcomLoad& rw = e.rw;
    CharArray v = GedcomLoad::upperCopy(rw.copyField(sl, rw.cur.aftertagpos));
    if (v.length() == 0) return;
    int cat = eventCategory(v);
    if (cat >= 0) {
        e.ge.type2 = static_cast<int8_t>(cat);
        return;
    }
    rw.bz.reset();
    CharArray old = GedcomLoad::getUser(e.ge, TU::EVENT_NAME);
    rw.bz.append(old);
    if (old.length() > 0) rw.bz.blank();
    rw.bz.append(v);
    GedcomLoad::setUserText(e.ge, TU::EVENT_NAME, rw.bzText());
}

// PLAC: the place text with its CONC lines, its form, sources and notes.
void eventPlace(EventRead& e, const CharArray& sl, bool hv) {
    GedcomLoad& rw = e.rw;
    if (hv) {
        e.place.assign(sl.data() + rw.cur.aftertagpos, sl.data() + sl.length());
        e.havePlace = true;
    }
    CharArray l3;
    String t3;
    while (rw.cur.nextTagLine(e.lines, 3, l3, t3)) {
        if (t3.str() == u"CONC"sv) {
            if (hasValue(rw, l3)) {
                e.place.append(l3.data() + rw.cur.aftertagpos, l3.data() + l3.length());
                e.havePlace = true;
            }
        } else if (t3.str() == u"FORM"sv) {
            if (hasValue(rw, l3)) e.form = rw.copyField(l3, rw.cur.aftertagpos);
        } else if (t3.str() == u"SOUR"sv) {
            rw.readSourceStruc(l3, e.lines, &e.ge);
        } else if (isTag(t3.str(), {u"NOTE"sv, u"INFO"sv, u"COMM"sv})) {
            rw.readNoteStruc(l3, e.lines, &e.ge);
        } else {
            e.unrecognised("UNRECOGNISED EVEN.PLAC TAG: ", t3, l3);
        }
    }
}

// HUSB and WIFE of a family event: the partner's age.
void eventPartnerAge(EventRead& e, const CharArray& sl, const String& tt, bool husband) {
    GedcomLoad& rw = e.rw;
    CharArray l3;
    String t3;
    while (rw.cur.nextTagLine(e.lines, 3, l3, t3)) {
        if (t3.str() == u"AGE"sv) {
            rw.noteValue(e.ge, husband ? "Husband Age at Event " : "Wife Age at Event ", l3);
        } else {
            rw.bz.reset();
            rw.bz.append(husband ? "UNRECOGNISED EVEN.HUSB TAG: " : "UNRECOGNISED EVEN.WIFE TAG: ");
            rw.bz.appendView(e.et).append(u'.').append(tt).append(u'.').append(t3);
            rw.reportWithLine(sl, &e.ge);
        }
    }
}

// FAMC of an adoption, with who adopted.
void eventAdoptingFamily(EventRead& e, const CharArray& sl) {
    GedcomLoad& rw = e.rw;
    rw.noteValue(e.ge, "ADOP.FAMC: ", sl);
    CharArray l3;
    String t3;
    while (rw.cur.nextTagLine(e.lines, 3, l3, t3)) {
        if (t3.str() == u"ADOP"sv)
            rw.noteValue(e.ge, "ADOP.FAMC.ADOP ", l3);
        else
            e.unrecognised("UNRECOGNISED ADOP.FAMC TAG: ", t3, l3);
    }
}

// TEXT: lines of the event's own text, kept in its notes.
void eventText(EventRead& e, const CharArray& sl, bool hv) {
    GedcomLoad& rw = e.rw;
    if (hv) e.ge.editNotes().add(sl, rw.cur.aftertagpos);
    CharArray l3;
    String t3;
    while (rw.cur.nextTagLine(e.lines, 3, l3, t3)) {
        if (t3.str() == u"CONC"sv)
            e.ge.editNotes().conc(l3, rw.cur.aftertagpos, GedcomLoad::MAXL);
        else if (t3.str() == u"CONT"sv)
            e.ge.editNotes().add(l3, rw.cur.contpos <= l3.length() ? rw.cur.contpos : l3.length());
        else if (isTag(t3.str(), {u"NOTE"sv, u"INFO"sv, u"COMM"sv}))
            rw.readNoteStruc(l3, e.lines, &e.ge);
        else
            e.unrecognised("UNRECOGNISED EVEN.TEXT TAG: ", t3, l3);
    }
}

// The tags of an event structure whose value is kept as a note, and the note's label.
const char* eventNoteLabel(uint64_t tag) {
    static constexpr struct {
        uint64_t tag;
        const char* label;
    } kLabels[] = {{u"SITE"_tag, "EVEN.SITE: "},     {u"AGE"_tag, "EVEN.AGE: "},   {u"AGNC"_tag, "EVEN.AGNC: "},
                   {u"RELI"_tag, "EVEN.RELI: "},     {u"_SDATE"_tag, "EVEN._SDATE: "}, {u"MSTAT"_tag, "EVEN.MSTAT: "},
                   {u"QUAY"_tag, "EVEN.QUAY: "},     {u"RESN"_tag, "EVEN.RESN: "}};
    for (const auto& l : kLabels)
        if (l.tag == tag) return l.label;
    return nullptr;
}

// The list of the event's address that a contact tag (telephone, e-mail, fax, web) adds to.
BP* eventContactList(GedcomLoad& rw, uint64_t tag) {
    if (tag == u"PHON"_tag) return &rw.eventphon;
    if (isTag(tag, {u"EMAIL"_tag, u"EMAL"_tag, u"_EMAIL"_tag, u"_EMAL"_tag})) return &rw.eventemail;
    if (tag == u"FAX"_tag || tag == u"_FAX"_tag) return &rw.eventfax;
    if (isTag(tag, {u"WWW"_tag, u"_WWW"_tag, u"URL"_tag, u"_URL"_tag})) return &rw.eventwww;
    return nullptr;
}

// The event's name: the kind's name, then the words of its TYPE lines in brackets.
void nameEvent(GedcomLoad& rw, PA& ge, std::u16string_view name) {
    CharArray typeText = GedcomLoad::getUser(ge, TU::EVENT_NAME);
    rw.bz.reset();
    rw.bz.appendView(name).append(": ");
    if (typeText.length() > 0) rw.bz.append(u'(').append(typeText).append(")  ");
    GedcomLoad::setUserText(ge, TU::EVENT_NAME, rw.bzText());
}

// A private event of the owner that names the global event g.
void linkEventPair(GedcomLoad& rw, PA& owner, PA& p, PA& g) {
    if (owner.type == PC::PERSON)
        owner.getObjIds(rec::person::slot::PRIVATE_EVENTS)->add(p.iid);
    else if (owner.type == PC::COUPLE)
        owner.getObjIds(rec::couple::slot::PRIVATE_EVENTS)->add(p.iid);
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
    rw.cur.getId3(sl, rw.tagt);
    CharArray word = GedcomLoad::upperInPlace(rw.cur.tagparm.clone());
    if (rw.tagt[0] == 0) {
        // Reported and passed over: the rest of the event is still read.
        e.unrecognised("EVEN.ROLE WITHOUT POINTER: ", String(e.et), sl);
        return true;
    }
    Ref<PA> target = rw.findOrCreate(rw.tagt, PC::GLOBALEVENT, e.lines);
    if (!target) return true;  // a type conflict is reported; the event goes on
    Ref<PA> rp = rw.create(PC::PRIVATEEVENT);
    if (!rp) return false;
    rw.persons->stamp(*rp);
    linkEventPair(rw, owner, *rp, *target);
    rp->type3 = static_cast<int8_t>(roleCode(e.et, word));
    return true;
}

// _OVER: a value another program put over the event's own.
void eventOverride(EventRead& e, const CharArray& sl) {
    GedcomLoad& rw = e.rw;
    rw.noteValue(e.ge, "EVEN._OVER: ", sl);
    CharArray l3;
    String t3;
    while (rw.cur.nextTagLine(e.lines, 3, l3, t3)) {
        if (t3.str() == u"CONC"sv)
            rw.noteValue(e.ge, "EVEN._OVER.CONC: ", l3);
        else
            e.unrecognised("UNRECOGNISED EVEN._OVER TAG: ", t3, l3);
    }
}

}  // namespace


Ref<PA> GedcomLoad::readEventStruc(CharArray& tagbuf, int type, const CharArray& line, BP& lines, PA* owner,
                           const String& name, BB& ids) {
    return readEventStruc(tagbuf, type, line, lines, owner,
                          name.isNull() ? std::u16string_view() : name.view(), ids);
}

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
    const uint64_t ec = GedcomLineCursor::tagCode(et);
    Ref<PA> pe = create(PRIVATEEVENT);
    if (!pe) return nullptr;
    Ref<PA> ge = create(GLOBALEVENT);
    if (!ge) return nullptr;
    persons->stamp(*pe);
    persons->stamp(*ge);
    linkEventPair(*this, *owner, *pe, *ge);
    if (vlen > 0) {
        bz.reset();
        bz.appendView(et).blank().append(line, vpos);
        ge->editNotes().addNoCopy(bz.getChars());
    }
    setUserText(*ge, TU::OTHER_EVENT_TYPE, et);
    ge->type2 = static_cast<int8_t>(type);
    for (BP* l : {&eventad, &eventphon, &eventemail, &eventfax, &eventwww, &eventnotes}) l->removeAll();
    EventRead e{*this, lines, *ge, et, eventplace, false, CharArray()};  // the place keeps its room
    e.place.clear();
    bool addrflag = false;
    Ref<BP> struc;  // made at an ADDR line
    bool familyEvent = isTag(ec, {u"ANUL"_tag, u"CENS"_tag, u"DIV"_tag, u"DIVF"_tag, u"ENGA"_tag, u"MARR"_tag,
                                  u"MARB"_tag, u"MARC"_tag, u"MARL"_tag, u"MARS"_tag, u"EVEN"_tag});

    CharArray sl;
    String tt;
    while (cur.nextTagLine(lines, 2, sl, tt)) {
        const std::u16string_view t = tt.str();
        const uint64_t tc = GedcomLineCursor::tagCode(t);
        bool hv = hasValue(*this, sl);
        if (tc == u"TYPE"_tag) {
            eventType(e, sl);
        } else if (tc == u"DATE"_tag) {
            ru.convertDate(sl, cur.aftertagpos, ge.get(), 1);
        } else if (tc == u"PLAC"_tag) {
            eventPlace(e, sl, hv);
        } else if (tc == u"SOUR"_tag) {
            readSourceStruc(sl, lines, ge.get());
        } else if (isTag(tc, {u"NOTE"_tag, u"INFO"_tag, u"COMM"_tag})) {
            readNoteStruc(sl, lines, ge.get());
        } else if (tc == u"ADDR"_tag) {
            addrflag = readAddressStruc(sl, lines, owner, eventad, structuredAddress(struc), eventnotes);
        } else if (tc == u"CAUS"_tag) {
            if (!hv) continue;
            std::u16string_view v(sl.data() + cur.aftertagpos,
                                  static_cast<std::size_t>(sl.length() - cur.aftertagpos));
            setUserText(*ge, TU::CAUSE, v);
            if (ec == u"DEAT"_tag && owner->type == PERSON)
                setUserText(*owner, rec::person::user::CAUSE_OF_DEATH, v);
        } else if (tc == u"OBJE"_tag) {
            readMultimediaStruc(sl, lines, ge.get());
        } else if (tc == u"_DATE2"_tag) {
            ru.convertDate(sl, cur.aftertagpos, ge.get(), 2);
        } else if (tc == u"_EDATE"_tag || t == u"_ALT_BIRTH"sv) {
            if (!hv) continue;
            bz.reset();
            bz.append("EVEN.").append(tt).append(": ").append(sl, cur.aftertagpos);
            ge->editNotes().addNoCopy(bz.getChars());
        } else if (tc == u"_HTITL"_tag || tc == u"_WTITL"_tag) {
            if (!hv) continue;
            bz.reset();
            bz.append("FAM.").appendView(et).append(u'.').append(tt).append(": ").append(sl, cur.aftertagpos);
            ge->editNotes().addNoCopy(bz.getChars());
        } else if ((tc == u"HUSB"_tag || tc == u"WIFE"_tag) && familyEvent) {
            eventPartnerAge(e, sl, tt, tc == u"HUSB"_tag);
        } else if (tc == u"FAMC"_tag && isTag(ec, {u"BIRT"_tag, u"CHR"_tag, u"CHRI"_tag})) {
            if (!hv) continue;
            bz.reset();
            bz.appendView(et).append(".FAMC: ").append(sl, cur.aftertagpos);
            ge->editNotes().addNoCopy(bz.getChars());
        } else if (tc == u"FAMC"_tag && ec == u"ADOP"_tag) {
            eventAdoptingFamily(e, sl);
        } else if (tc == u"TEXT"_tag) {
            eventText(e, sl, hv);
        } else if (tc == u"CHAN"_tag) {
            readChangeDate(lines, ge.get(), chantag);
        } else if (tc == u"ROLE"_tag) {
            if (!eventRole(e, *owner, sl)) return nullptr;
        } else if (tc == u"_OVER"_tag) {
            eventOverride(e, sl);
        } else if (const char* label = eventNoteLabel(tc)) {
            noteValue(*ge, label, sl);
        } else if (BP* contact = eventContactList(*this, tc)) {
            if (hv) contact->add(sl, cur.aftertagpos);
        } else if (isTag(tc, {u"BUYR"_tag,   u"CHIL"_tag, u"FATH"_tag, u"GODP"_tag, u"HDOH"_tag, u"HDOG"_tag,
                              u"HEIR"_tag,   u"HFAT"_tag, u"HMOT"_tag, u"HUSB"_tag, u"INFT"_tag, u"LEGA"_tag,
                              u"MEMBER"_tag, u"MOTH"_tag, u"OFFI"_tag, u"PARE"_tag, u"PHUS"_tag, u"PWIF"_tag,
                              u"RECO"_tag,   u"REL"_tag,  u"SELR"_tag, u"TXPY"_tag, u"WFAT"_tag, u"WIFE"_tag,
                              u"WITN"_tag,   u"WMOT"_tag, u"INDI"_tag})) {
            if (!hv) continue;
            bz.reset();
            bz.append("EVEN.").append(tt).append(": ").append(sl, cur.aftertagpos);
            ge->editNotes().addNoCopy(bz.getChars());
        } else {
            bz.reset();
            bz.append("UNRECOGNISED EVEN TAG: ").appendView(et).append(u'.').append(tt);
            reportWithLine(sl, ge.get());
        }
    }
    CharArray placeText = e.havePlace ? CharArray::of(e.place.data(), static_cast<int>(e.place.size())) : zerochar;
    if (!resolveEventPlace(*ge, placeText, e.form.isNull() ? zerochar : e.form, addrflag, struc)) return pe;
    nameEvent(*this, *ge, name);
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
    person.editNotes().addNoCopy(bz.getChars());
    person.editNotes().add(String("Gedcom lines of the attribute follow:"));
    for (int i = start; i < end; ++i) person.editNotes().add(lines.get(i));
}

void GedcomLoad::attributePlace(BP& lines, const CharArray& sl, bool hv, PA& person, PA& target, bool rel,
                                std::u16string& place, CharArray& form) {
    auto unrecognised = [&](const char* msg, const String& t, const CharArray& l) {
        bz.reset();
        bz.append(msg).append(t);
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
    String t3;
    while (cur.nextTagLine(lines, L3, l3, t3)) {
        if (t3.str() == u"CONC"sv) {
            if (hasValue(*this, l3)) place.append(l3.data() + cur.aftertagpos, l3.data() + l3.length());
        } else if (t3.str() == u"SOUR"sv) {
            readSourceStruc(l3, lines, &target);
        } else if (isTag(t3.str(), {u"NOTE"sv, u"INFO"sv, u"COMM"sv})) {
            readNoteStruc(l3, lines, &target);
        } else if (t3.str() == u"FORM"sv) {
            if (hasValue(*this, l3)) form = copyField(l3, cur.aftertagpos);
        } else {
            unrecognised("UNRECOGNISED ATTR.PLAC TAG: ", t3, l3);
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
    persons->stamp(*rp);
    rp->editRefby().add(target.iid);
    rp->fwdiid = gev->iid;
    gev->editRefby().add(rp->iid);
    linked(target, *rp);
    linked(*rp, *gev);
    return true;
}

// The address an attribute's place, address or contact lines give, for the attribute itself
// (education, occupation) or through a private address of the person.
void GedcomLoad::attributeAddress(PA& person, PA& target, const Ref<BP>& struc, bool addrflag,
                                  const std::u16string& place, const CharArray& form) {
    bool anyContact = eventphon.size() + eventemail.size() + eventfax.size() + eventwww.size() + eventnotes.size() > 0;
    if (!(addrflag || !place.empty() || form.lengthOrZero() > 0 || anyContact)) return;
    Ref<PA> a = create(GLOBALADDRESS);
    if (!a) return;
    persons->stamp(*a);
    Ref<BP> lines0 = a->getObjLines(SS::ADDRESS_LINES);
    moveLines(eventad, *lines0);
    a->setObj(SS::STRUCTURED_ADDRESS, struc ? struc->clone() : emptyStructuredAddress());
    for (BP* l : {&eventphon, &eventemail, &eventfax, &eventwww}) {
        if (l->size() == 0) continue;
        lines0->addNoCopy(CharArray(0));
        moveLines(*l, *lines0);
    }
    moveNotes(eventnotes, *a);
    a->type4 = rec::code::exclusive::EXCLUSIVE;
    if (target.type == u'L' || target.type == u'M') {
        target.fwdiid = a->iid;
        a->editRefby().add(target.iid);
        linked(target, *a);
    } else {
        Ref<PA> n = create(PRIVATEADDRESS);
        if (!n) return;
        persons->stamp(*n);
        person.getObjIds(rec::person::slot::PRIVATE_ADDRESSES)->add(n->iid);
        n->editRefby().add(person.iid);
        n->fwdiid = a->iid;
        a->editRefby().add(n->iid);
        linked(person, *n);
        linked(*n, *a);
    }
    if (!place.empty()) {
        setUserText(*a, SU::GEDCOM_PLAC, place);
        a->type2 = rec::code::addrcat::GENERAL_LOCALITY;
    }
    if (form.lengthOrZero() > 0) setUser(*a, SU::GEDCOM_FORM, form);
}

void GedcomLoad::processAttribute(const CharArray& atag, BP& lines, PA& person, PA& target) {
    CharArray tagtext = countedText(atag);
    if (&target == &person) {
        attributeUnprocessed(lines, person, tagtext);
        return;
    }
    bool rel = equals2(tagtext, "RELI");
    eventad.removeAll();
    eventphon.removeAll();
    eventemail.removeAll();
    eventfax.removeAll();
    eventwww.removeAll();
    eventnotes.removeAll();
    Ref<BP> struc;  // made at an ADDR line
    bool addrflag = false;
    std::u16string place;
    CharArray form;
    auto unrecognised = [&](const char* msg, const String& t, const CharArray& l) {
        bz.reset();
        bz.append(msg).append(t);
        reportWithLine(l, &target);
    };
    CharArray sl;
    String tt;
    while (cur.nextTagLine(lines, 2, sl, tt)) {
        const std::u16string_view t = tt.str();
        const uint64_t tc = GedcomLineCursor::tagCode(t);
        bool hv = hasValue(*this, sl);
        if (tc == u"PLAC"_tag) {
            attributePlace(lines, sl, hv, person, target, rel, place, form);
        } else if (tc == u"TYPE"_tag) {
            if (!hv) continue;
            bz.reset();
            bz.append(getUser(target, ATTR)).blank().append(sl, cur.aftertagpos);
            setUserText(target, ATTR, bzText());
        } else if (tc == u"DATE"_tag) {
            ru.convertDate(sl, cur.aftertagpos, &target, 1);
        } else if (tc == u"_DATE2"_tag) {
            ru.convertDate(sl, cur.aftertagpos, &target, 2);
        } else if (tc == u"_SDATE"_tag || tc == u"_EDATE"_tag) {
            if (!hv) continue;
            bz.reset();
            bz.append("ATTR.").append(tt).append(": ").append(sl, cur.aftertagpos);
            target.editNotes().addNoCopy(bz.getChars());
        } else if (tc == u"SITE"_tag) {
            noteValue(target, "ATTR.SITE: ", sl);
        } else if (tc == u"AGE"_tag) {
            noteValue(target, "ATTR.AGE: ", sl);
        } else if (tc == u"AGNC"_tag) {
            noteValue(target, "ATTR.AGNC: ", sl);
        } else if (tc == u"CAUS"_tag) {
            noteValue(target, "ATTR.CAUS: ", sl);
        } else if (tc == u"SOUR"_tag) {
            readSourceStruc(sl, lines, &target);
        } else if (tc == u"OBJE"_tag) {
            readMultimediaStruc(sl, lines, &target);
        } else if (tc == u"ADDR"_tag) {
            addrflag = readAddressStruc(sl, lines, &target, eventad, structuredAddress(struc), eventnotes);
        } else if (tc == u"PHON"_tag) {
            if (hv) eventphon.add(sl, cur.aftertagpos);
        } else if (isTag(tc, {u"EMAIL"_tag, u"EMAL"_tag, u"_EMAIL"_tag, u"_EMAL"_tag})) {
            if (hv) eventemail.add(sl, cur.aftertagpos);
        } else if (tc == u"FAX"_tag || tc == u"_FAX"_tag) {
            if (hv) eventfax.add(sl, cur.aftertagpos);
        } else if (isTag(tc, {u"WWW"_tag, u"_WWW"_tag, u"URL"_tag, u"_URL"_tag})) {
            if (hv) eventwww.add(sl, cur.aftertagpos);
        } else if (tc == u"NOTE"_tag) {
            if (hv) {
                CharArray v = copyField(sl, cur.aftertagpos);
                bool empty = getUser(target, ATTR).length() == 0;
                // Line 1 of a medical record is the height, which a note does not give.
                if (empty && target.type != MEDICAL && (!rel || isChurch(v))) setUser(target, ATTR, v);
            }
            readNoteStruc(sl, lines, &target);
        } else if (tc == u"INFO"_tag || tc == u"COMM"_tag) {
            readNoteStruc(sl, lines, &target);
        } else if (tc == u"ROLE"_tag) {
            if (!attributeRole(lines, sl, target, tagtext)) return;
        } else if (tc == u"_OVER"_tag) {
            noteValue(target, "ATTR._OVER: ", sl);
            int L3 = cur.currlevel + 1;
            CharArray l3;
            String t3;
            while (cur.nextTagLine(lines, L3, l3, t3)) {
                if (t3.str() == u"CONC"sv)
                    noteValue(target, "ATTR._OVER.CONC: ", l3);
                else
                    unrecognised("UNRECOGNISED ATTR._OVER TAG: ", t3, l3);
            }
        } else {
            unrecognised("UNRECOGNISED ATTRIBUTE TAG: ", tt, sl);
        }
    }
    attributeAddress(person, target, struc, addrflag, place, form);
}

}  // namespace stirpola
