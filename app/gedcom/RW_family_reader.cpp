// app/gedcom/RW_family_reader.cpp - the GEDCOM record reader's FAM records: partners, children, family events and the other family tags.
#include <algorithm>
#include <iterator>
#include <vector>

#include "app/gedcom/RW_line_tests.h"
#include "app/gedcom/event_names.h"
#include "app/gedcom/gedcom_load.h"
#include "app/gedcom/own_texts.h"
#include "app/model/shared_texts.h"
#include "app/services/file_window_services.h"

namespace stirpola {

using namespace vexomir;
using namespace gedtext;
namespace ES = rec::couple::slot;

// The FAM reader's working address and note lines; no other reader reaches them.
struct GedcomLoad::FamilyLists {
    BP famaddr{5, 2};
    BP famnotes{5, 5};
    /// The ids of the global events of the FAM record being read (handed to the end of the load).
    Ref<BB> cevents;
    /// Whether the FAM record being read has had its HUSB line, its WIFE line.
    bool husbandNamed = false, wifeNamed = false;
};

void GedcomLoad::StateDrop::operator()(FamilyLists* p) const {
    delete p;
}

GedcomLoad::FamilyLists& GedcomLoad::familyLists() {
    if (!familyLists_) familyLists_.reset(new FamilyLists());
    return *familyLists_;
}

namespace {

// Thrown when a partner or child pointer names a record of another type: the conflict is
// reported and the rest of the FAM record is not read.
struct FamilyConflict {};

using rwline::hasValue;
using rwline::tc;

struct FamilyEvent {
    uint64_t tag;
    int kind;
    const char16_t* label;
};

const FamilyEvent kFamilyEvents[] = {
    {tc("MARR"), 4, u"Marriage"},
    {tc("EVEN"), 16, u"Event"},
    {tc("ANUL"), 16, u"Annulment"},
    {tc("DIV"), 15, u"Divorce"},
    {tc("DIVF"), 15, u"Divorce Filed"},
    {tc("ENGA"), 16, u"Engagement"},
    {tc("MARB"), 15, u"Marriage Banns"},
    {tc("MARC"), 15, u"Marriage Contract"},
    {tc("MARL"), 15, u"Marriage License"},
    {tc("MARS"), 15, u"Marriage Settlement"},
    {tc("SEPA"), 16, u"Separation"},
    {tc("_SEPR"), 16, u"Separation"},
    {tc("_FA1"), 0, u"_FAn"},
    {tc("_FA2"), 0, u"_FAn"},
    {tc("_FA3"), 0, u"_FAn"},
    {tc("_FA4"), 0, u"_FAn"},
    {tc("_FA5"), 0, u"_FAn"},
    {tc("_FA6"), 0, u"_FAn"},
    {tc("_FA7"), 0, u"_FAn"},
    {tc("_FA8"), 0, u"_FAn"},
    {tc("_FA9"), 0, u"_FAn"},
    {tc("CENS"), 8, u"Census"},
    {tc("CEN1"), 8, u"Census"},
    {tc("CEN2"), 8, u"Census"},
    {tc("CEN3"), 8, u"Census"},
    {tc("CEN4"), 8, u"Census"},
    {tc("CEN5"), 8, u"Census"},
};

}  // namespace

std::u16string_view eventnames::coupleKindName(uint64_t tag) {
    for (const FamilyEvent& e : kFamilyEvents)
        if (e.tag == tag) return e.label;
    return {};
}

int eventnames::coupleKindCategory(uint64_t tag) {
    for (const FamilyEvent& e : kFamilyEvents)
        if (e.tag == tag) return e.kind;
    return -1;
}

namespace {

struct NoteTag {
    uint64_t tag;
    const char* prefix;
};

const NoteTag kFamilyNoteTags[] = {
    {tc("UMAR"), "FAM.UMAR: "},   {tc("SITE"), "FAM.SITE: "},  {tc("PHON"), "FAM.PHON: "},
    {tc("EMAIL"), "FAM.EMAIL: "}, {tc("EMAL"), "FAM.EMAIL: "}, {tc("_EMAIL"), "FAM.EMAIL: "},
    {tc("_EMAL"), "FAM.EMAIL: "}, {tc("FAX"), "FAM.FAX: "},    {tc("_FAX"), "FAM.FAX: "},
    {tc("WWW"), "FAM.WWW: "},     {tc("_WWW"), "FAM.WWW: "},   {tc("URL"), "FAM.WWW: "},
    {tc("_URL"), "FAM.WWW: "},    {tc("RESN"), "FAM.RESN: "},  {tc("_NONE"), "FAM._NONE: "},
};

}  // namespace

void GedcomLoad::familyReport(PA& couple, const char* path, const CharArray& line) {
    bz.reset();
    bz.append("UNRECOGNISED ").append(path).append(" TAG: ").append3(tag).append(" in ").append(couple.iid);
    bz.append(u'/').append3(recid);
    reportWithLine(line, &couple, true);
}

void GedcomLoad::familyNote(PA& couple, const char* prefix, const CharArray& line) { noteValue(couple, prefix, line); }

// A line without a pointer still makes a new person, and the load report names the line's
// path, the person made and the family: "FAM.CHIL WITHOUT A POINTER: new person 57 in 12/F1".
Ref<PA> GedcomLoad::familyPerson(PA& couple, const char* path, const CharArray& line, BP& lines) {
    cur.getId3(line, tag);
    bool fresh = false;
    int id = translateId(tag, fresh);
    Ref<PA> p = fresh ? nullptr : store()->get(id);
    if (!p) {
        p = create(PERSON, id);
        if (!p) return nullptr;
        store()->stamp(*p);
        addPrevIdNoCopy(*p, countedText(tag), 0);
        if (tag.lengthOrZero() == 0 || tag[0] == 0) {
            bz.reset();
            bz.append(path)
                .append(" WITHOUT A POINTER: new person ")
                .append(p->iid)
                .append(" in ")
                .append(couple.iid);
            bz.append(u'/').append3(recid);
            reportBz();
        }
        return p;
    }
    if (p->type != PERSON) {
        mismatch(*p, tag, PERSON, lines);
        throw FamilyConflict{};
    }
    return p;
}

namespace {

// Puts a person id into a partner slot of a couple that the person is already a partner of (a
// move between the slots); the loader fills int slots as plain values.
void setPartnerSlot(GedcomLoad& rw, PA& couple, int slot, int id) {
    if (rw.isFast())
        couple.setObjInt(slot, id);
    else
        couple.getObjInt(slot)->setInt(id);
}

}  // namespace

// HUSB and WIFE decide the partner slots. A slot that a person's FAMS line (or an earlier record
// of the same family) filled makes room: the person named moves there from the other slot, and
// whoever held it takes the other slot when that is free, or leaves the couple (reported). Only a
// second HUSB or WIFE line of the same record naming another person is refused.
void GedcomLoad::familyPartner(PA& couple, const CharArray& line, BP& lines, bool husband) {
    const char* path = husband ? "FAM.HUSB" : "FAM.WIFE";
    Ref<PA> p = familyPerson(couple, path, line, lines);
    if (!p) return;
    FamilyLists& own = familyLists();
    bool& named = husband ? own.husbandNamed : own.wifeNamed;
    const bool otherNamed = husband ? own.wifeNamed : own.husbandNamed;
    const int partnerSlot = husband ? ES::MALE_PARTNER : ES::FEMALE_PARTNER;
    const int otherSlot = husband ? ES::FEMALE_PARTNER : ES::MALE_PARTNER;
    const int held = GedcomLoad::heldInt(couple, partnerSlot);
    const int otherHeld = GedcomLoad::heldInt(couple, otherSlot);
    // The line is reported with its person (in the load report and the family's notes) and the
    // person is not linked.
    auto refuse = [&](const char* message) {
        bz.reset();
        bz.append(message).append(p->iid).append(" in ").append(couple.iid);
        bz.append(u'/').append3(recid);
        reportWithLine(line, &couple, true);
        CharArray l2;
        while (cur.nextTagLine(lines, 2, l2, tag)) familyReport(couple, path, l2);
    };
    if (held != p->iid) {
        if (named) {
            // A family names one husband and one wife: the first line stays.
            refuse(husband ? "SECOND FAM.HUSB NOT LINKED: person " : "SECOND FAM.WIFE NOT LINKED: person ");
            return;
        }
        if (otherHeld == p->iid && otherNamed) {
            refuse(husband ? "FAM.HUSB NOT LINKED, ALREADY FAM.WIFE: person "
                           : "FAM.WIFE NOT LINKED, ALREADY FAM.HUSB: person ");
            return;
        }
        if (otherHeld == p->iid) {
            // The person changes places with whoever held this slot.
            setPartnerSlot(*this, couple, otherSlot, held);
        } else if (held != 0) {
            if (otherHeld == 0) {
                setPartnerSlot(*this, couple, otherSlot, held);
            } else {
                // The person replaced leaves the couple; the report and the notes of both say so.
                bz.reset();
                bz.append(husband ? "FAM.HUSB REPLACES PARTNER: person " : "FAM.WIFE REPLACES PARTNER: person ")
                    .append(held)
                    .append(" in ")
                    .append(couple.iid);
                bz.append(u'/').append3(recid);
                Ref<PA> displaced = store()->get(held);
                if (displaced && displaced->type == PERSON) {
                    if (BB* list = displaced->idsIn(rec::person::slot::COUPLES)) list->removeValue(couple.iid);
                    displaced->editNotes().addNoCopy(SharedTexts::of(bzText()));
                }
                reportWithLine(line, &couple, true);
            }
        }
        setPartnerSlot(*this, couple, partnerSlot, 0);
    }
    named = true;
    // A sex the person's own record gave is kept, so a same-sex couple or an unknown sex is not
    // overwritten, nor a sex the program's own file says is unset.
    if (p->type2 == rec::code::UNSET && !endOfLoad().sexGiven(p->iid))
        p->type2 = husband ? rec::code::sex::MALE : rec::code::sex::FEMALE;
    edits().linkPartner(*p, couple, partnerSlot);
    CharArray l2;
    while (cur.nextTagLine(lines, 2, l2, tag)) {
        if (cur.tagcode == tc("_PREF"))
            familyNote(couple, husband ? "FAM.HUSB._PREF: " : "FAM.WIFE._PREF: ", l2);
        else
            familyReport(couple, path, l2);
    }
}

void GedcomLoad::familyChild(PA& couple, const CharArray& line, BP& lines) {
    Ref<PA> child = familyPerson(couple, "FAM.CHIL", line, lines);
    if (!child) return;
    RecordEdits edit = edits();
    Ref<PA> par = edit.findParentage(*child, couple);
    // A link without a pedigree is a birth link.
    if (!par) par = edit.linkChild(*child, couple, rec::code::parentage::NATURAL);
    if (!par) return;
    CharArray l2;
    while (cur.nextTagLine(lines, 2, l2, tag)) {
        const uint64_t t = cur.tagcode;
        if (t == tc("_STAT")) {
            familyNote(couple, "FAM.CHIL._STAT: ", l2);
        } else if (t == tc("CSTA")) {
            cur.getId3(l2, tagt);
            endOfLoad_.statusReference(false, String(std::to_string(par->iid)), String(countedView(tagt)));
        } else if (t == tc("_MREL") || t == tc("_FREL")) {
            bool mother = t == tc("_MREL");
            std::u16string v(fieldView(l2, cur.aftertagpos));
            if (v.empty()) continue;
            for (char16_t& c : v) c = upper(c);
            const int code = owntexts::relationCode(v);
            setPedigree(*par, !mother, code);
            if (code < 0) {
                bz.reset();
                bz.append(mother ? "FAM.CHIL._MREL: " : "FAM.CHIL._FREL: ").appendView(v);
                couple.editNotes().addNoCopy(SharedTexts::of(bzText()));
            }
        } else if (ownfile && (t == tc(owntexts::kFatherSideTag) || t == tc(owntexts::kMotherSideTag))) {
            // The side's code, which its relation word above does not give.
            const int code =
                gedtext::smallNumber(fieldView(l2, cur.aftertagpos), rec::code::parentage::UNKNOWN + 1);
            if (code >= 0) setPedigree(*par, t == tc(owntexts::kFatherSideTag), code);
        } else if (t == tc("_PREF")) {
            familyNote(couple, "FAM.CHIL._PREF: ", l2);
        } else if (t == tc("ADOP")) {
            if (!hasValue(*this, l2)) continue;
            familyNote(couple, "FAM.CHIL.ADOP: ", l2);
            familyNote(*child, "FAM.CHIL.ADOP: ", l2);
        } else {
            familyReport(couple, "FAM.CHIL", l2);
        }
    }
}

// The handlers of every family tag other than partners and children, found by the tag's code;
// false for a tag that no handler knows.
bool GedcomLoad::familyOther(PA& couple, const CharArray& line, BP& lines, uint64_t t) {
    // A handler and what it takes besides the couple, the line and the record's lines: the index
    // of its entry in kFamilyEvents or kFamilyNoteTags, or the kind of other id.
    using Run = void (*)(GedcomLoad&, PA&, const CharArray&, BP&, int);
    struct Handler {
        uint64_t tag;
        Run run;
        int arg;
    };
    static const std::vector<Handler> handlers = [] {
        std::vector<Handler> h;
        // The first handler given a tag is the one it keeps.
        auto add = [&h](uint64_t tag, Run run, int arg = 0) {
            for (const Handler& e : h)
                if (e.tag == tag) return;
            h.push_back({tag, run, arg});
        };
        auto notes = [](GedcomLoad& g, PA& c, const CharArray& l, BP& ls, int) { g.readNoteStruc(l, ls, &c); };
        auto ignored = [](GedcomLoad&, PA&, const CharArray&, BP&, int) {};
        auto otherType = [](GedcomLoad& g, PA& c, const CharArray& l, BP&, int) {
            setUserText(c, rec::couple::user::OTHER_COUPLE_TYPE, fieldView(l, g.cur.aftertagpos));
        };
        for (int i = 0; i < static_cast<int>(std::size(kFamilyEvents)); ++i)
            add(kFamilyEvents[i].tag, [](GedcomLoad& g, PA& c, const CharArray& l, BP& ls, int k) {
                g.familyEvent(c, kFamilyEvents[k].tag, kFamilyEvents[k].kind, kFamilyEvents[k].label, l, ls);
            }, i);
        for (int i = 0; i < static_cast<int>(std::size(kFamilyNoteTags)); ++i)
            add(kFamilyNoteTags[i].tag, [](GedcomLoad& g, PA& c, const CharArray& l, BP&, int k) {
                g.familyNote(c, kFamilyNoteTags[k].prefix, l);
            }, i);
        for (const rwline::OtherIdKind& k : rwline::kOtherIdKinds)
            add(k.tag, [](GedcomLoad& g, PA& c, const CharArray& l, BP&, int kind) {
                g.addPrevIdNoCopy(c, g.copyField(l, g.cur.aftertagpos), kind);
            }, k.kind);
        add(tc("SOUR"), [](GedcomLoad& g, PA& c, const CharArray& l, BP& ls, int) { g.readSourceStruc(l, ls, &c); });
        add(tc("QUAY"), [](GedcomLoad& g, PA& c, const CharArray& l, BP& ls, int) { g.familyQuay(c, l, ls); });
        for (uint64_t tag : {tc("NOTE"), tc("_MEN"), tc("INFO"), tc("COMM")}) add(tag, notes);
        add(tc("OBJE"), [](GedcomLoad& g, PA& c, const CharArray& l, BP& ls, int) { g.readMultimediaStruc(l, ls, &c); });
        add(tc("CHAN"), [](GedcomLoad& g, PA& c, const CharArray&, BP& ls, int) { g.readChangeDate(ls, &c, g.tag); });
        add(tc("MSTA"), [](GedcomLoad& g, PA& c, const CharArray& l, BP&, int) {
            g.cur.getId3(l, g.tagt);
            g.endOfLoad_.statusReference(true, String(std::to_string(c.iid)), String(countedView(g.tagt)));
        });
        add(tc("SUBM"), [](GedcomLoad& g, PA& c, const CharArray& l, BP&, int) {
            if (int id = g.submitterId(l); id >= 0) c.editIds(ES::SUBMITTERS).add(id);
        });
        add(tc("_MST"), [](GedcomLoad& g, PA& c, const CharArray&, BP& ls, int) { g.familyMarriageStatus(c, ls); });
        add(tc("SLGS"), [](GedcomLoad& g, PA& c, const CharArray&, BP& ls, int) { g.familySealing(c, ls); });
        add(tc("REFN"), [](GedcomLoad& g, PA& c, const CharArray& l, BP& ls, int) {
            g.readReference(
                ls, 2, c, l, ReferenceTypes::Every,
                [&](const LineTag&, const CharArray& l2) { g.familyReport(c, "FAM.REFN", l2); }, &g.tag);
        });
        add(tc("ADDR"), [](GedcomLoad& g, PA& c, const CharArray& l, BP& ls, int) { g.familyAddress(c, l, ls); });
        add(tc("RESI"),
            [](GedcomLoad& g, PA& c, const CharArray& l, BP& ls, int) { g.readCoupleResidence(c, l, ls); });
        for (uint64_t tag : {tc("UID"), tc("_UID"), tc("HTML"), tc("_HTML")}) add(tag, ignored);
        add(tc("_STAT"), otherType);
        add(tc("_MSTAT"), otherType);
        add(tc("_MEND"), [](GedcomLoad& g, PA& c, const CharArray& l, BP&, int) { g.familyEnd(c, l); });
        std::sort(h.begin(), h.end(), [](const Handler& a, const Handler& b) { return a.tag < b.tag; });
        return h;
    }();
    if (ownfile && t == tc("_OEND")) {
        setUser(couple, rec::couple::user::OTHER_END_REASON, concField(line, lines));
        return true;
    }
    if (ownfile && t == tc("_TWINS")) {
        // A twins list: the children's ids, each zero-padded as the window writes them and
        // followed by "/".
        BJ list(64);
        CharArray l2;
        LineTag t2;
        while (cur.nextTagLine(lines, 2, l2, t2)) {
            if (!t2.is(tc("_CHIL"))) continue;
            cur.getId3(l2, tagt);
            if (tagt[0] == 0) continue;
            list.append(translateId(tagt), FileSettings::idlen()).append(u'/');
        }
        couple.getObjStrings(rec::couple::slot::MULTIPLE_BIRTHS)->add(list.getString());
        return true;
    }
    if (ownText(&couple, line, lines, t)) return true;
    if (ownGroupOrTask(&couple, line, lines, t)) return true;
    auto it = std::lower_bound(handlers.begin(), handlers.end(), t,
                               [](const Handler& h, uint64_t tag) { return h.tag < tag; });
    if (it == handlers.end() || it->tag != t) return false;
    it->run(*this, couple, line, lines, it->arg);
    return true;
}

// A family event; a MARR event is the couple's marriage, the last of the record's, but in the
// program's own file, which writes the couple's marriage first and any other after it, the first.
void GedcomLoad::familyEvent(PA& couple, uint64_t t, int kind, const char16_t* label, const CharArray& line,
                             BP& lines) {
    Ref<PA> pe = readEventStruc(tag, kind, line, lines, &couple, std::u16string_view(label), *familyLists().cevents);
    if (pe && t == tc("MARR") && (!ownfile || couple.fwdiid == 0)) couple.fwdiid = pe->iid;
}

// _MST: the marriage status's notes.
void GedcomLoad::familyMarriageStatus(PA& couple, BP& lines) {
    CharArray l2;
    while (cur.nextTagLine(lines, 2, l2, tag)) {
        if (cur.tagcode == tc("NOTE"))
            familyNote(couple, "FAM._MST.NOTE: ", l2);
        else
            familyReport(couple, "FAM._MST", l2);
    }
}

// QUAY: the quality of the family's evidence, given to the sources cited under it.
void GedcomLoad::familyQuay(PA& couple, const CharArray& line, BP& lines) {
    int8_t q = quayCode(line, cur.aftertagpos, "FAM.QUAY");
    CharArray l2;
    while (cur.nextTagLine(lines, 2, l2, tag)) {
        if (cur.tagcode == tc("SOUR")) {
            Ref<PA> pe = readSOURStruc(l2, lines, &couple);
            if (pe) pe->gconfi = q;
        } else {
            familyReport(couple, "FAM.QUAY", l2);
        }
    }
}

// SLGS: the sealing's lines kept as notes, its sources and notes read as the family's.
void GedcomLoad::familySealing(PA& couple, BP& lines) {
    CharArray l2;
    while (cur.nextTagLine(lines, 2, l2, tagt)) {
        const uint64_t t = cur.tagcode;
        if (t == tc("STAT"))
            familyNote(couple, "FAM.SLGS.STAT: ", l2);
        else if (t == tc("DATE"))
            familyNote(couple, "FAM.SLGS.DATE: ", l2);
        else if (t == tc("TEMP"))
            familyNote(couple, "FAM.SLGS.TEMP: ", l2);
        else if (t == tc("PLAC"))
            familyNote(couple, "FAM.SLGS.PLAC: ", l2);
        else if (t == tc("SOUR"))
            readSourceStruc(l2, lines, &couple);
        else if (GedcomLineCursor::codeIn(t, {tc("NOTE"), tc("_MEN"), tc("INFO"), tc("COMM")}))
            readNoteStruc(l2, lines, &couple);
        else {
            CharArray saved = tag;
            tag = tagt;
            familyReport(couple, "FAM.SLGS", l2);
            tag = saved;
        }
    }
}

// ADDR: the family's address, a private address record over a global one.
void GedcomLoad::familyAddress(PA& couple, const CharArray& line, BP& lines) {
    FamilyLists& own = familyLists();
    own.famaddr.removeAll();
    Ref<BP> struc = make<BP>(rec::globaladdress::structured::COUNT, 1);
    struc->setMinimumElements(rec::globaladdress::structured::COUNT);
    own.famnotes.removeAll();
    if (!readAddressStruc(line, lines, &couple, own.famaddr, *struc, own.famnotes)) return;
    Ref<PA> n = create(PRIVATEADDRESS);
    if (!n) return;
    Ref<PA> s = create(GLOBALADDRESS);
    if (!s) return;
    store()->stamp(*n);
    store()->stamp(*s);
    couple.editIds(ES::PRIVATE_ADDRESSES).add(n->iid);
    n->editRefby().add(couple.iid);
    n->fwdiid = s->iid;
    s->editRefby().add(n->iid);
    s->editLines(rec::globaladdress::slot::ADDRESS_LINES).appendNoCopy(own.famaddr);
    own.famaddr.removeAll();
    s->resetLines(rec::globaladdress::slot::STRUCTURED_ADDRESS, rec::globaladdress::structured::COUNT, 1)
        .appendNoCopy(*struc);
    s->editNotes().appendNoCopy(own.famnotes);
    own.famnotes.removeAll();
    linked(couple, *n);
    linked(*n, *s);
}

// _MEND: why the couple ended.
void GedcomLoad::familyEnd(PA& couple, const CharArray& line) {
    CharArray v = upperCopy(copyField(line, cur.aftertagpos));
    if (v.length() == 0) return;
    if (gedtext::equals2(v, "DIVORCE"))
        couple.type3 = rec::code::coupleend::DIVORCE;
    else if (gedtext::equals2(v, "ANNULMENT"))
        couple.type3 = rec::code::coupleend::ANNULMENT;
    else if (gedtext::equals2(v, "SEPARATION"))
        couple.type3 = rec::code::coupleend::SEPARATION;
    else if (gedtext::equals2(v, "DEATH"))
        couple.type3 = rec::code::coupleend::DEATH;
    else {
        couple.type3 = rec::code::coupleend::OTHER;
        setUser(couple, rec::couple::user::OTHER_END_REASON, v);
    }
}

void GedcomLoad::readGEDCouple(BP& lines, CharArray& xref, CharArray&) {
    if (!store()) return;
    Ref<PA> couple = findOrCreate(xref, COUPLE, lines);
    if (!couple) return;
    FamilyLists& own = familyLists();
    own.husbandNamed = own.wifeNamed = false;
    startOwnersKinds();
    Ref<BB>& cevents = own.cevents;
    if (!cevents || cevents->size() > 0) cevents = make<BB>(5, 10);
    try {
        CharArray line;
        while (cur.nextTagLine(lines, 1, line, tag)) {
            const uint64_t t = cur.tagcode;
            if (t == tc("CHIL")) {
                familyChild(*couple, line, lines);
            } else if (t == tc("HUSB") || t == tc("WIFE")) {
                familyPartner(*couple, line, lines, t == tc("HUSB"));
            } else if (t == tc("NCHI")) {
                // nothing kept
            } else if (!familyOther(*couple, line, lines, t)) {
                familyReport(*couple, "FAM", line);
            }
        }
    } catch (const FamilyConflict&) {
        return;
    }
    takeOwnersKinds(*couple);
    if (cevents->size() > 0) endOfLoad_.coupleEvents(couple, cevents);
}

}  // namespace stirpola
