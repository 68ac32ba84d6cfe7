// app/gedcom/RW_line_helpers.cpp - the GEDCOM record reader's line helpers, character helpers, tag tables, change date and attribute helpers.
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "app/gedcom/RW_line_tests.h"
#include "app/gedcom/gedcom_load.h"
#include "app/gedcom/own_texts.h"
#include "app/model/PJ_record_event.h"
#include "app/model/shared_texts.h"
#include "platform/lang/lang_errors.h"
#include "platform/lang/lang_rules.h"
#include "toolkit/util/gap_sort.h"

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace stirpola {

using namespace vexomir;
using namespace gedtext;

void GedcomLoad::badLine(const CharArray& line) {
    report(String("INVALID GEDCOM LINE SKIPPED (NO LEVEL):"));
    report(line);
}

// ---------------------------------------------------------------------------------------------
// counted buffers and fields

int GedcomLoad::submitterId(const CharArray& line) {
    std::u16string_view v = fieldView(line, cur.aftertagpos);
    if (v.empty()) return -1;
    // The whole value, at signs included, is the key (unlike the pointers of family links).
    CharArray key(static_cast<int>(v.size()) + 1);
    key[0] = static_cast<char16_t>(v.size());
    std::copy(v.begin(), v.end(), key.data() + 1);
    return translateId(key);
}

CharArray GedcomLoad::copyField(const CharArray& line, int from) const {
    std::u16string_view v = fieldView(line, from);
    return v.empty() ? zerochar : SharedTexts::of(v);
}

// ---------------------------------------------------------------------------------------------
// ids and records

Ref<PA> GedcomLoad::findOrCreate(const CharArray& xref, char16_t type, const BP& lines) {
    bool fresh = false;
    int id = translateId(xref, fresh);
    Ref<PA> r = fresh ? nullptr : store()->get(id);
    if (!r) {
        r = create(type, id);
        if (!r) return nullptr;
        store()->stamp(*r);
        addPrevIdNoCopy(*r, countedText(xref), 0);
        return r;
    }
    if (r->type != type) {
        mismatch(*r, xref, type, lines);
        return nullptr;
    }
    return r;
}

void GedcomLoad::mismatch(const PA& rec, const CharArray& xref, char16_t wanted, const BP& lines) {
    bz.reset();
    bz.append("RECORD TYPE CONFLICT: ").append("ID ").append(rec.iid).blank().append(u'(').append3(xref);
    bz.append(u')').append(" Wanted ").append(wanted).append(" Got ").append(rec.type);
    reportBz();
    report(String("Whole Gedcom record follows:"));
    for (int i = 0; i < lines.size(); ++i) report(lines.get(i));
}

// ---------------------------------------------------------------------------------------------
// character helpers

void GedcomLoad::sort(BB& ids, const std::unordered_map<int, CharArray>& keys) {
    // Lists of equal keys (undated families, all the parentages of one child) keep the order of
    // the file's lines, so a file this program wrote is read back in the order it was written.
    gapsort::stableSortIds(ids, keys, [this](const CharArray& a, const CharArray& b) {
        return sortbh.compareCharArrays(a, b, true);
    });
}

void GedcomLoad::initChurches() {
    if (churches) return;
    churches = std::make_unique<std::unordered_set<std::u16string>>();
    for (const char* n : {"ANGLICAN", "CHURCH OF ENGLAND", "C OF E", "CHURCH OF SCOTLAND", "CHURCH OF WALES",
                          "CHURCH OF IRELAND", "EPISCOPALIAN", "METHODIST", "METHODISM", "CATHOLIC", "CATHOLICISM",
                          "ROMAN CATHOLIC", "ROMAN CATHOLICISM", "RC", "PROTESTANT", "PROTESTANTISM", "PRESBYTARIAN",
                          "BAPTIST", "CHAPEL", "KIRK", "PLYMOUTH BRETHREN", "QUAKER", "SOCIETY OF FRIENDS", "REFORMED",
                          "CONGREGATIONAL", "CONGREGATIONALIST", "CONGREGATIONALISM", "LUTHERAN", "FREE CHURCH",
                          "ORTHODOX", "RUSSIAN ORTHODOX", "GREEK ORTHODOX", "CHRISTADELPHIAN", "JEWISH", "MORMON",
                          "CHRISTIAN SCIENTIST", "UNITARIAN", "UNITARIANISM", "ATHEIST", "ATHEISM"})
        churches->insert(String(n).str());
}

namespace {

using rwline::tc;

// The level-1 INDI tags by their codes (GedcomLineCursor::tagCode), in a flat table probed from
// the code's multiplicative hash.
class IndiTagTable {
public:
    IndiTagTable() {
        struct E {
            uint64_t tag;
            int code;
        };
        static const E entries[] = {
            {tc("NAME"), 0},   {tc("SEX"), 1},    {tc("BIRT"), 2},   {tc("CHR"), 3},    {tc("CHRI"), 3},
            {tc("DEAT"), 4},   {tc("BURI"), 5},   {tc("CREM"), 6},   {tc("ADOP"), 8},   {tc("BAPM"), 9},
            {tc("BAPT"), 10},  {tc("BARM"), 11},  {tc("BASM"), 12},  {tc("BLES"), 13},  {tc("CHRA"), 14},
            {tc("FCOM"), 16},  {tc("ORDN"), 17},  {tc("NATU"), 18},  {tc("EMIG"), 19},  {tc("IMMI"), 20},
            {tc("IMIG"), 20},  {tc("CENS"), 21},  {tc("CEN1"), 21},  {tc("CEN2"), 21},  {tc("CEN3"), 21},
            {tc("CEN4"), 21},  {tc("CEN5"), 21},  {tc("PROB"), 22},  {tc("WILL"), 23},  {tc("GRAD"), 24},
            {tc("RETI"), 25},  {tc("CONF"), 26},  {tc("MARR"), 27},  {tc("ENGA"), 28},  {tc("MARL"), 29},
            {tc("MARC"), 30},  {tc("SEPA"), 31},  {tc("CLAW"), 32},  {tc("EVEN"), 33},  {tc("CAST"), 34},
            {tc("DSCR"), 35},  {tc("EDUC"), 36},  {tc("IDNO"), 37},  {tc("NATI"), 38},  {tc("NCHI"), 39},
            {tc("NMR"), 40},   {tc("OCCU"), 41},  {tc("PROP"), 42},  {tc("RELI"), 43},  {tc("RESI"), 44},
            {tc("SSN"), 45},   {tc("SSI"), 45},   {tc("TITL"), 46},  {tc("NAMM"), 47},  {tc("LVG"), 49},
            {tc("FACT"), 50},  {tc("_FA1"), 51},  {tc("_FA2"), 51},  {tc("_FA3"), 51},  {tc("_FA4"), 51},
            {tc("_FA5"), 51},  {tc("_FA6"), 51},  {tc("_FA7"), 51},  {tc("_FA8"), 51},  {tc("_FA9"), 51},
            {tc("CAUS"), 54},  {tc("HEAL"), 55},  {tc("HIST"), 56},  {tc("EYES"), 57},  {tc("EYEC"), 57},
            {tc("HAIR"), 58},  {tc("WEIG"), 59},  {tc("HEIG"), 60},  {tc("COLO"), 61},  {tc("_DEG"), 62},
            {tc("HOBB"), 63},  {tc("_MST"), 64},  {tc("BAPL"), 72},  {tc("CONL"), 73},  {tc("ENDL"), 74},
            {tc("SLGC"), 75},  {tc("FAMC"), 76},  {tc("FAMS"), 77},  {tc("SUBM"), 78},  {tc("ASSO"), 79},
            {tc("ALIA"), 80},  {tc("ANCI"), 81},  {tc("DESI"), 82},  {tc("SIGN"), 83},  {tc("NICK"), 84},
            {tc("NICN"), 84},  {tc("SOUR"), 86},  {tc("OBJE"), 87},  {tc("NOTE"), 88},  {tc("_MEN"), 88},
            {tc("INFO"), 88},  {tc("COMM"), 88},  {tc("REFN"), 89},  {tc("UID"), 90},   {tc("_UID"), 91},
            {tc("RIN"), 92},   {tc("_RIN"), 93},  {tc("RFN"), 94},   {tc("_RFN"), 95},  {tc("AFN"), 96},
            {tc("_AFN"), 97},  {tc("NUMB"), 98},  {tc("CHAN"), 99},  {tc("SITE"), 100}, {tc("RESN"), 102},
            {tc("DIV"), 103},  {tc("MMED"), 105}, {tc("FAMI"), 106}, {tc("QUAY"), 107}, {tc("ATTR"), 108},
            {tc("STIL"), 109}, {tc("_NAM"), 110},
        };
        for (const E& e : entries) {
            uint64_t key = e.tag;
            unsigned i = slotOf(key);
            while (slots_[i].key != 0 && slots_[i].key != key) i = (i + 1) & kMask;
            slots_[i] = {key, e.code};
        }
    }
    int find(uint64_t key) const {
        if (key == 0) return -1;
        for (unsigned i = slotOf(key);; i = (i + 1) & kMask) {
            if (slots_[i].key == key) return slots_[i].code;
            if (slots_[i].key == 0) return -1;
        }
    }

private:
    static constexpr unsigned kBits = 8, kMask = (1u << kBits) - 1;
    static unsigned slotOf(uint64_t key) {
        return static_cast<unsigned>((key * 0x9E3779B97F4A7C15ULL) >> (64 - kBits));
    }
    struct Slot {
        uint64_t key = 0;
        int code = -1;
    };
    Slot slots_[1u << kBits];
};

const IndiTagTable& indiTags() {
    static const IndiTagTable table;
    return table;
}

}  // namespace

int GedcomLoad::indiTagCodeOf(uint64_t code) {
    return indiTags().find(code);
}

// ---------------------------------------------------------------------------------------------
// quality values

int8_t GedcomLoad::quayCode(const CharArray& line, int pos, const char* path) {
    int len = line.lengthOrZero();
    if (pos < 0 || pos >= len) return 1;
    if (len - pos == 1 && line[pos] >= u'0' && line[pos] <= u'3') return static_cast<int8_t>(line[pos] - u'0' + 1);
    // Only 0 to 3 name a quality; anything else would index past the list or overflow.
    bz.reset();
    bz.append("INVALID ").append(path).append(" VALUE, TAKEN AS UNSET: ").append(line, pos);
    reportBz();
    report(line);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// change date, medical record, attribute continuations

void GedcomLoad::readChangeDate(BP& lines, PA* rec, CharArray& tbuf) {
    if (!rec) return;
    int L = cur.currlevel + 1;
    CharArray line;
    while (cur.nextTagLine(lines, L, line, tbuf)) {
        int pos = cur.aftertagpos;
        const uint64_t t = cur.tagcode;
        if (t == tc("DATE")) {
            ru.convertChanDate(line, pos, rec);
            CharArray l2;
            while (cur.nextTagLine(lines, L + 1, l2, tbuf)) {
                if (cur.tagcode == tc("TIME")) {
                    if (cur.aftertagpos >= l2.length()) continue;
                    std::u16string v(l2.data() + cur.aftertagpos, l2.data() + l2.length());
                    if (v.size() == 7) v.insert(v.begin(), u'0');
                    v.resize(8, u' ');
                    bz.reset();
                    bz.append(getUser(*rec, rec::STAMP));
                    bz.append(v[0]).append(v[1]).append(v[3]).append(v[4]).append(v[6]).append(v[7]);
                    setUserText(*rec, rec::STAMP, bzText());
                } else {
                    bz.reset();
                    bz.append("UNRECOGNISED CHAN.DATE TAG: ").append3(tbuf);
                    reportWithLine(l2, rec);
                }
            }
        } else if (t == tc("SOUR")) {
            readSourceStruc(line, lines, rec);
        } else if (GedcomLineCursor::codeIn(t, {tc("NOTE"), tc("INFO"), tc("COMM")})) {
            readNoteStruc(line, lines, rec);
        } else {
            bz.reset();
            bz.append("UNRECOGNISED CHAN TAG: ").append3(tbuf);
            reportWithLine(line, rec);
        }
    }
}

Ref<PA> GedcomLoad::getMedical(PA& person) {
    Ref<PA> m = store()->get(person.peekInt(rec::person::slot::MEDICAL));
    if (m && m->type == MEDICAL) return m;
    m = create(MEDICAL);
    if (!m) return nullptr;
    person.setObj(rec::person::slot::MEDICAL, make<QA>(m->iid));
    m->editRefby().add(person.iid);
    store()->stamp(person);
    return m;
}

void GedcomLoad::tryAttrCONC(BP& lines, PA& rec, int k) {
    // The value went into the notes' last line (k < 0), or into user line k: the lines below go
    // on with the notes as a note's text does.
    NoteLines text(*this, rec.editNotes());
    if (k < 0) text.adoptLast();
    gedtext::FieldJoin value;  // user line k with its CONC lines
    CharArray line;
    LineTag t;
    while (cur.nextTagLine(lines, 2, line, t)) {
        bool hasValue = cur.aftertagpos < line.length();
        if (t.is(tc("CONC")) && k >= 0) {
            if (!hasValue) continue;
            value.start(getUser(rec, k));
            value.append(fieldView(line, cur.aftertagpos));
        } else if (text.join(t, line)) {
            // a line of the notes
        } else {
            cur.backtrackLevel();
            break;
        }
    }
    if (value.started()) setUserText(rec, k, value.str());
}

void GedcomLoad::concRunOf(BP& lines, void* take, void (*call)(void*, const CharArray& line, int from)) {
    // The walk below leaves the cursor describing the line it was given, so a reader may still
    // look at that line's tag and positions, and go on with the lines below it.
    const GedcomLineCursor held = cur;
    const int below = cur.currlevel + 1;
    CharArray sl;
    LineTag t;
    while (cur.nextTagLine(lines, below, sl, t)) {
        if (!t.is(tc("CONC"))) {
            cur.backtrackLevel();
            break;
        }
        call(take, sl, cur.aftertagpos);
    }
    const int next = cur.curr;
    cur = held;
    cur.curr = next;
}

CharArray GedcomLoad::concField(const CharArray& line, BP& lines) {
    CharArray value = copyField(line, cur.aftertagpos);
    gedtext::FieldJoin joined;
    concRun(lines, [&](const CharArray& sl, int from) {
        joined.start(value);
        joined.append(fieldView(sl, from));
    });
    return joined.started() ? joined.text() : value;
}

bool GedcomLoad::ownText(PA* r, const CharArray& line, BP& lines, uint64_t code) {
    if (!ownfile || !r) return false;
    if (const owntexts::OwnText* t = owntexts::find(r->type, code)) {
        setUser(*r, t->line, concField(line, lines));
        return true;
    }
    if (code != tc("_DATES") && !owntexts::findCode(r->type, code)) return false;
    return ownValue(*r, concField(line, lines), lines, code);
}

bool GedcomLoad::ownValue(PA& r, const CharArray& value, BP& lines, uint64_t code, bool* taken) {
    if (!ownfile) return false;
    const std::u16string_view v = fieldView(value, 0);
    if (const owntexts::OwnCode* c = owntexts::findCode(r.type, code)) {
        if (int k = gedtext::smallNumber(v, c->field ? 128 : 1000); k >= 0) {
            owntexts::setValue(r, *c, k);
            if (r.type == PC::GLOBALEVIDENCE && c->field == 5) endOfLoad_.ownCategory(r.iid);
            if (r.type == PC::PERSON && c->field == 2) endOfLoad_.ownSex(r.iid);
            if (taken) *taken = true;
        }
        return true;
    }
    if (code != tc("_DATES") && code != tc("_PDATES") && code != tc(owntexts::kGlobalDatesTag)) return false;
    // The dates as held, in place of what a DATE line above made of them; their narratives below.
    if (!owntexts::takeDatesValue(v, r)) return true;
    if (taken) *taken = true;
    const int below = cur.currlevel + 1;
    CharArray sl;
    LineTag t;
    while (cur.nextTagLine(lines, below, sl, t))
        for (int k = 0; k < 4; ++k)
            if (t.code == owntexts::kNarrativeCodes[k]) owntexts::setNarrative(r, k, concField(sl, lines).clone());
    return true;
}

bool GedcomLoad::ownAddressLine(OwnAddressLines& into, const CharArray& line, BP& lines, uint64_t code) {
    if (!ownfile) return false;
    if (code == tc("_GROUP") || code == tc("_TASK")) {
        // (its lines below are passed over by the reader's walk, and read once the address is known)
        into.blocks.push_back({cur, line.clone(), code});
        return true;
    }
    const owntexts::OwnText* text = owntexts::findArchiveAddressText(code);
    const owntexts::OwnCode* c = text ? nullptr : owntexts::findCode(PC::GLOBALADDRESS, code);
    if (!text && !c && code != tc("_DATES")) return false;
    if (!into.held) into.held = make<PA>(PC::GLOBALADDRESS);
    if (text) {
        setUser(*into.held, text->line, concField(line, lines));
        into.texts |= 1u << text->line;
        return true;
    }
    bool taken = false;
    ownValue(*into.held, concField(line, lines), lines, code, &taken);
    if (taken && c)
        into.codes |= uint64_t{1} << (c - owntexts::kOwnCodes);
    else if (taken)
        into.dated = true;
    return true;
}

bool GedcomLoad::ownAddressCitation(OwnAddressLines& into, const CharArray& line, BP& lines, PA& holder) {
    if (!ownfile) return false;
    const int before = holder.evidid->size();
    readSourceStruc(line, lines, &holder);
    for (int i = before; i < holder.evidid->size(); ++i)
        if (Ref<PA> q = store()->get(holder.evidid->get(i))) into.cited.push_back(q);
    if (!into.cited.empty()) into.citedBy = store()->get(holder.iid);
    return true;
}

void GedcomLoad::readHeldBlock(PA& r, const HeldBlock& b, BP& lines) {
    const GedcomLineCursor after = cur;
    cur = b.at;
    if (b.code == tc(owntexts::kDatesTag))
        ownValue(r, concField(b.line, lines), lines, b.code);
    else
        ownGroupOrTask(&r, b.line, lines, b.code);
    cur = after;
}

void GedcomLoad::giveOwnAddressLines(const OwnAddressLines& from, PA& address, BP& lines) {
    for (const HeldBlock& b : from.blocks) readHeldBlock(address, b, lines);
    if (from.citedBy && from.citedBy.get() != &address) {
        PA& by = *from.citedBy;
        for (const Ref<PA>& q : from.cited) {
            if (BB* ids = by.evidid.ifHeld()) ids->removeValue(q->iid);
            BB& refby = q->editRefby();
            for (int i = 0; i < refby.size(); ++i)
                if (refby.get(i) == by.iid) refby.set(i, address.iid);
            address.editEvidid().add(q->iid);
        }
    }
    if (!from.held) return;
    const PA& held = *from.held;
    for (int k = 0; k < rec::globaladdress::user::COUNT; ++k)
        if (from.texts & (1u << k)) setUser(address, k, getUser(held, k));
    for (size_t i = 0; i < std::size(owntexts::kOwnCodes); ++i)
        if (from.codes & (uint64_t{1} << i))
            owntexts::setValue(address, owntexts::kOwnCodes[i], owntexts::valueOf(held, owntexts::kOwnCodes[i]));
    if (from.dated) {
        address.editSdp() = *held.sdp;
        address.editEdp() = *held.edp;
    }
}

bool GedcomLoad::ownGroupOrTask(PA* r, const CharArray& line, BP& lines, uint64_t code,
                                const BlockOwners& marked) {
    const bool group = code == tc("_GROUP");
    if (!ownfile || (!group && code != tc("_TASK"))) return false;
    PA* const owners[] = {marked.own, marked.evidence, marked.citation};
    const bool ownersHeld = std::any_of(std::begin(owners), std::end(owners), [](const PA* o) { return o; });
    if (group && r && PA::groupSlot(r->type) < 0 &&
        std::none_of(std::begin(owners), std::end(owners),
                     [](const PA* o) { return o && PA::groupSlot(o->type) >= 0; }))
        return false;
    // The block's line holds the group's name or the task's description; its _KEY line the key
    // every holder's block shares. (An export of an earlier version wrote the key on the block's
    // line and the name or description on `_NAME` or `_DESC`.) Dates (with their narratives on the
    // lines below them) are read as they come, into a record of their own until the block's
    // records are known. A block of neither a key nor a name is a private group of its own. A
    // block at level 0 belongs to no record.
    CharArray title = concField(line, lines).clone();
    const int below = cur.currlevel + 1;
    CharArray key;
    CharArray sl;
    LineTag t;
    {
        // (a marked block belongs to the record its mark names: the private record of a pair one
        // line stands for, such as an event's, or a picture's evidence or citation)
        const GedcomLineCursor start = cur;
        PA* markedFor = nullptr;
        bool markSeen = false;
        while ((key.isNull() || (ownersHeld && !markSeen)) && cur.nextTagLine(lines, below, sl, t)) {
            if (t.is(tc("_KEY")) && key.isNull()) {
                key = concField(sl, lines).clone();
            } else if (t.is(tc("_OWN")) && !markSeen) {
                markSeen = true;
                markedFor = marked.own;
            } else if (t.is(tc("_OF")) && !markSeen) {
                markSeen = true;
                const CharArray word = concField(sl, lines);
                markedFor = gedtext::equals2(word, owntexts::kOfEvidence)   ? marked.evidence
                            : gedtext::equals2(word, owntexts::kOfCitation) ? marked.citation
                                                                            : nullptr;
            }
        }
        cur = start;
        if (markedFor) r = markedFor;
    }
    const int slot = group && r ? PA::groupSlot(r->type) : 0;
    if (slot < 0) return true;
    const bool oldForm = key.isNull();
    if (oldForm) {
        key = title;
        title = CharArray();
    }
    auto& made = group ? ownGroups : ownTasks;
    std::u16string k(fieldView(key, 0));
    // A group block without a key is a private group of no global group: its own lines alone.
    const bool alone = group && k.empty();
    if (alone && !r) return true;
    Ref<PA> none;
    Ref<PA>& held = alone ? none : made[k];
    const bool fresh = !alone && !held;
    if (fresh) {
        held = create(group ? PC::GLOBALGROUP : PC::TASK);
        if (!held) return true;
        store()->stamp(*held);
    }
    Ref<PA> own;
    RecordEdits edit = edits();
    using Place = RecordEdits::Place;
    if (group && r) {
        own = create(PC::PRIVATEGROUP);
        if (!own) return true;
        store()->stamp(*own);
        edit.link(*r, Place::ids(slot), *own);
        if (held) edit.link(*own, Place::forward(), *held);
    } else if (r) {
        edit.link(*r, Place::tasks(), *held);
    }
    // The links of a record (its notes records, citations and the keys of the groups and tasks
    // it links to, which are taken at the end of the load, when every block is read): the private
    // group's in its _PGROUP block, the shared record's in the one block that holds them (the
    // first written, which need not be the first read: a name's blocks are read at the end of its
    // INDI record).
    auto readLink = [&](PA* to, const CharArray& l, const LineTag& tag) {
        if (tag.is(tc("NOTE"))) {
            if (to) readNoteStruc(l, lines, to);
        } else if (tag.is(tc("SOUR"))) {
            if (to) readSourceStruc(l, lines, to);
        } else if (tag.code == tc("_TASKKEY") || tag.code == tc("_UPKEY") || tag.code == tc("_SUBKEY")) {
            CharArray value = concField(l, lines);
            if (to) ownKeyLinks.push_back({to->iid, tag.code, std::u16string(fieldView(value, 0))});
        } else {
            return false;
        }
        return true;
    };
    PA* shared = held.get();
    std::vector<std::pair<uint64_t, CharArray>> texts;
    PA globalDates(group ? PC::GLOBALGROUP : PC::TASK), ownDates(PC::PRIVATEGROUP);
    bool globalDated = false, ownDated = false;
    while (cur.nextTagLine(lines, below, sl, t)) {
        if (readLink(shared, sl, t)) continue;
        if (t.is(tc("_PGROUP"))) {
            CharArray l2;
            LineTag t2;
            while (cur.nextTagLine(lines, below + 1, l2, t2)) readLink(own.get(), l2, t2);
            continue;
        }
        // (a long text goes on CONC lines below its line)
        CharArray value = concField(sl, lines).clone();
        if (t.is(tc("_KEY")) || t.is(tc("_OWN")) || t.is(tc("_OF")))
            continue;
        else if (t.is(tc("_DATES")))
            globalDated = ownValue(globalDates, value, lines, t.code);
        else if (t.is(tc("_PDATES")))
            ownDated = ownValue(ownDates, value, lines, t.code);
        else
            texts.emplace_back(t.code, value);
    }
    if (oldForm)
        for (auto& [tag, value] : texts)
            if (tag == (group ? tc("_NAME") : tc("_DESC"))) title = value;
    auto takeDates = [](PA& to, const PA& from) {
        to.editSdp() = *from.sdp;
        to.editEdp() = *from.edp;
    };
    // The private group's texts each time, the shared record's at its first block.
    if (own && ownDated) takeDates(*own, ownDates);
    for (auto& [tag, value] : texts)
        if (tag == tc("_PNOTE") && own) own->editNotes().addNoCopy(value);
    if (!fresh) return true;
    PA& target = *held;
    if (globalDated) takeDates(target, globalDates);
    if (title.lengthOrZero() > 0)
        setUser(target, group ? rec::globalgroup::user::NAME : rec::task::user::DESCRIPTION, title);
    for (auto& [tag, value] : texts) {
        if (tag == tc("_PNOTE")) {
            // taken above
        } else if (tag == tc("_PURP") && group) {
            setUser(target, rec::globalgroup::user::PURPOSE, value);
        } else if (tag == tc("_OTYPE") && group) {
            setUser(target, rec::globalgroup::user::OTHER_TYPE, value);
        } else if (tag == tc("_GNOTE") || tag == tc("_TNOTE")) {
            target.editNotes().addNoCopy(value);
        } else if (tag == tc("_TCAT") && !group) {
            target.editLines(rec::task::slot::CATEGORIES).addNoCopy(value);
        } else if (tag == tc("_PRIO") && !group) {
            if (int priority = gedtext::smallNumber(fieldView(value, 0), 1000); priority >= 0)
                target.setObjInt(rec::task::slot::PRIORITY, priority);
        } else {
            ownValue(target, value, lines, tag);
        }
    }
    return true;
}

bool GedcomLoad::ownRecordLink(PA& r, const CharArray& line, BP& lines, uint64_t code) {
    const bool up = code == tc(owntexts::kParentRecordTag);
    if (!ownfile || (!up && code != tc(owntexts::kSubRecordTag))) return false;
    cur.getId3(line, tagt);
    if (tagt[0] == 0) return true;
    Ref<PA> linked = findOrCreate(tagt, r.type, lines);
    if (!linked) return true;
    // As the file holds them, as a group's links are (a loop of parents too), but for a record
    // below itself.
    if (linked.get() == &r) {
        recordReport("RECORD NAMED BELOW ITSELF, LINK LEFT OUT: ", up ? u"_UPREC" : u"_SUBREC", r, line,
                     nullptr);
        return true;
    }
    if (up)
        r.getObjInt(RecordEdits::parentSlot(r.type))->setInt(linked->iid);
    else
        r.editIds(RecordEdits::subSlot(r.type)).add(linked->iid);
    return true;
}

void GedcomLoad::takeOwnKeyLinks() {
    // Each link as its block gave it, in the block's order: a parent, a sub-record at the end of
    // the list, a task. A loop of parents is kept as the file holds it (the linkage check tells of
    // it); a key that no block has is reported and its link left out.
    RecordEdits edit = edits();
    for (const OwnKeyLink& l : ownKeyLinks) {
        Ref<PA> holder = store()->get(l.holder);
        if (!holder) continue;
        const bool task = l.tag == tc("_TASKKEY") || holder->type == PC::TASK;
        auto& made = task ? ownTasks : ownGroups;
        auto at = made.find(l.key);
        PA* linked = at == made.end() ? nullptr : at->second.get();
        if (!linked) {
            bz.reset();
            bz.append(task ? "TASK" : "GROUP").append(" KEY NAMES NO BLOCK, LINK LEFT OUT: ");
            bz.append(l.tag == tc("_TASKKEY") ? "_TASKKEY " : l.tag == tc("_UPKEY") ? "_UPKEY " : "_SUBKEY ");
            bz.appendView(l.key);
            reportBz();
            continue;
        }
        if (l.tag == tc("_TASKKEY"))
            edit.link(*holder, RecordEdits::Place::tasks(), *linked);
        else if (l.tag == tc("_UPKEY"))
            holder->getObjInt(RecordEdits::parentSlot(holder->type))->setInt(linked->iid);
        else
            holder->editIds(RecordEdits::subSlot(holder->type)).add(linked->iid);
    }
    std::vector<OwnKeyLink>().swap(ownKeyLinks);
}

// ---------------------------------------------------------------------------------------------
// REFN

void GedcomLoad::readReference(BP& lines, int level, PA& r, const CharArray& line, ReferenceTypes types,
                               const std::function<void(const LineTag&, const CharArray&)>& other,
                               CharArray* tagbuf) {
    addPrevIdNoCopy(r, copyField(line, cur.aftertagpos), 9);
    bool typed = false;
    CharArray sl;
    LineTag t;
    while (tagbuf ? cur.nextTagLine(lines, level, sl, *tagbuf) : cur.nextTagLine(lines, level, sl, t)) {
        if (tagbuf) t = LineTag{cur.tagcode, countedView(*tagbuf)};
        if (t.is(tc("TYPE"))) {
            if (!typed || types == ReferenceTypes::Every)
                addPrevIdNoCopy(r, copyField(sl, cur.aftertagpos), 10);
            typed = true;
        } else {
            other(t, sl);
        }
    }
    if (!typed && types == ReferenceTypes::FirstOrEmpty) addPrevIdNoCopy(r, zerochar, 10);
}

}  // namespace stirpola
