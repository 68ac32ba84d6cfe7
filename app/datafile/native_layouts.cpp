// app/datafile/native_layouts.cpp - main and continuation line layouts of every record type, and unknown types.
#include "app/datafile/native_layouts.h"

#include <string>

#include "app/datafile/PA_native_lines.h"
#include "app/model/record_slots.h"
#include "app/services/file_window_services.h"

namespace stirpola::native_layouts {

using namespace vexomir;
using L = PANativeLines;
namespace B = rec::task::slot;
namespace P = rec::person::slot;
namespace E = rec::couple::slot;
namespace Q = rec::privateevidence::slot;
namespace S = rec::globaladdress::slot;
namespace V = rec::globalevidence::slot;
namespace X = rec::archive::slot;

namespace {

// Sets the two qualifier codes of the first or second date; a date the record does not hold is
// made only for a code that is not 0 (a date not held reads as codes 0).
void setCodes(PA& r, bool first, int8_t c1, int8_t c2) {
    if (!(first ? r.sdp.held() : r.edp.held()) && c1 == 0 && c2 == 0) return;
    RB& d = first ? r.editSdp() : r.editEdp();
    d.date1type = c1;
    d.date2type = c2;
}

// ---- reading the main line ----

/// The main line under reading: codes from position 2, then the fields through the tokenizer.
struct Main {
    Main(PA& rec, const NativeLines& lines, BO& tokenizer) : r(rec), line(lines.get(0)), bo(tokenizer) {
        r.iid = readId(line);
    }
    int8_t code(const StringArray& list) { return PA::setSuffix(list, L::at(line, pos++)); }
    int8_t dateCode() { return code(RB::getDescriptionList()); }
    /// One decimal digit; anything else fails with "Invalid digit".
    int digit() { return PA::parseInt(L::at(line, pos++)); }
    /// The character's code minus that of "0", unchecked.
    int rawDigit() { return L::at(line, pos++) - u'0'; }
    void fields() {
        if (pos > static_cast<int>(line.size())) throw IndexError(pos);
        bo.setString(line.substr(static_cast<size_t>(pos)));
    }
    L::Line field() { return bo.nextView(); }
    int optional() { return L::toInt(field()); }
    void reserved() { L::checkLong62(field()); }
    /// A first referring id: appended to refby unless the field is empty (an absent referrer is
    /// not a referrer with id 0).
    void firstRefby() {
        L::Line t = field();
        if (t.empty()) return;
        r.editRefby().add(L::toInt(t));
    }
    void dates4() {
        int8_t s1 = dateCode(), s2 = dateCode(), e1 = dateCode(), e2 = dateCode();
        setCodes(r, true, s1, s2);
        setCodes(r, false, e1, e2);
    }
    PA& r;
    L::Line line;
    BO& bo;
    int pos = 2;
};

void begin(PA& r, const NativeLines&) {
    r.currline = 1;
}

// Slot k holds nothing after a read found no list for it (a slot already empty is left alone;
// out of range fails as it always did). A list read is made in its slot by the reading itself.
void emptySlot(PA& r, int k) {
    if (k < 0 || k >= r.objects.lengthOrZero() || r.objects.holds(k) || r.objects.findInt(k))
        r.setObj(k, Slot(std::monostate{}));
}

// The slot is checked first: a slot out of range fails before any line is read.
void checkSlot(PA& r, int k) {
    if (k < 0 || k >= r.objects.lengthOrZero()) emptySlot(r, k);
}

void setIds(PA& r, int k, const NativeLines& lines, char16_t letter, BO& bo) {
    checkSlot(r, k);
    if (!L::readSlotIds(r, lines, letter, k, false, bo)) emptySlot(r, k);
}

void setText(PA& r, int k, const NativeLines& lines, char16_t letter, BO& bo) {
    checkSlot(r, k);
    if (!L::readSlotNotes(r, lines, letter, k, bo)) emptySlot(r, k);
}

void taskIds(PA& r, const NativeLines& lines, BO& bo) {
    L::readFieldIds(r, lines, u'A', &PA::editTaskid, bo);
}
void noteIds(PA& r, const NativeLines& lines, BO& bo) {
    L::readFieldIds(r, lines, u'B', &PA::editNoteid, bo);
}
void notesText(PA& r, const NativeLines& lines, BO& bo) {
    L::readFieldNotes(r, lines, u'E', &PA::editNotes, bo);
}
void evidIds(PA& r, const NativeLines& lines, BO& bo) {
    L::readFieldIds(r, lines, u'F', &PA::editEvidid, bo);
}
void refbyIds(PA& r, const NativeLines& lines, BO& bo) {
    L::readFieldIds(r, lines, u'R', &PA::editRefby, bo);
}

// ---- writing the main line ----

int clampInt(int v, int lo, int hi) {
    return v < lo ? lo : v > hi ? hi : v;
}

void begin(BZ& bz, char16_t type) {
    bz.reset();
    bz.a(u'A').a(type);
}

void code(BZ& bz, const StringArray& list, int v) {
    bz.a(PA::getSuffix(list, static_cast<int8_t>(clampInt(v, -128, 127))));
}

void dates4(BZ& bz, const PA& r) {
    const StringArray& q = RB::getDescriptionList();
    code(bz, q, r.sdp->date1type);
    code(bz, q, r.sdp->date2type);
    code(bz, q, r.edp->date1type);
    code(bz, q, r.edp->date2type);
}

/// A value kept in one decimal digit. Out-of-range values are clamped: a longer number would
/// shift every later code position and fail the record when it is read again.
void digit(BZ& bz, int v) {
    bz.a(static_cast<char16_t>(u'0' + clampInt(v, 0, 9)));
}

void opt(BZ& bz, int v) {
    bz.az(static_cast<int32_t>(v)).slash();
}
void empty(BZ& bz) {
    bz.slash();
}
int firstRefby(const PA& r) {
    return r.refby->size() > 0 ? r.refby->get0() : 0;
}

void end(PA& r, Writer& w, BZ& bz) {
    bz.a(static_cast<int32_t>(r.iid));
    bz.writeLineAndReset(w);
}

void wIds(Writer& w, char16_t letter, const PA& r, int k, BZ& bz) {
    L::writeVIds(w, letter, r.idsIn(k), bz);
}
// clang-format off
void wCommon(PA& r, Writer& w, BZ& bz, const char* letters) {
    for (const char* p = letters; *p; p++) {
        switch (*p) {
            case 'A': L::writeVIds(w, u'A', *r.taskid, bz); break;
            case 'B': L::writeVIds(w, u'B', *r.noteid, bz); break;
            case 'C': L::writeVDates(r, w, bz); break;
            case 'D': L::writeVUser(r, w, bz); break;
            case 'E': L::writeVNotes(r, w, u'E', *r.notes, bz); break;
            case 'F': L::writeVIds(w, u'F', *r.evidid, bz); break;
            case 'R': L::writeVIds(w, u'R', *r.refby, bz); break;
            default: break;
        }
    }
}
// clang-format on
// clang-format off
void rCommon(PA& r, const NativeLines& lines, BO& bo, const char* letters) {
    for (const char* p = letters; *p; p++) {
        switch (*p) {
            case 'A': taskIds(r, lines, bo); break;
            case 'B': noteIds(r, lines, bo); break;
            case 'C': L::readVDates(r, lines); break;
            case 'D': L::readVUser(r, lines); break;
            case 'E': notesText(r, lines, bo); break;
            case 'F': evidIds(r, lines, bo); break;
            case 'R': refbyIds(r, lines, bo); break;
            default: break;
        }
    }
}
// clang-format on

void readAddressRun(PA& r, const NativeLines& lines, BP& into) {
    int i;
    while ((i = L::nextLine(r, lines, u'f')) >= 0) into.addNoCopy(L::keptChars(lines.get(i)));
}

CharArray templateText(const CharArray& payload) {
    if (payload.length() < 3) return CharArray(0);
    return payload.copyOfRange(3, payload.length());
}

void readVTemplates(PA& r, const NativeLines& lines) {
    int i, n = 0;
    while ((i = L::nextLine(r, lines, u'c')) >= 0) {
        CharArray t = templateText(L::getChars(lines.get(i)));
        if (n == 0) r.setObj(V::WEB_ADDRESS, t);
        if (n == 1) r.setObj(V::SEARCH_ARGS, t);
        n++;
    }
    BP& d = r.resetLines(V::DETAILS, 16, 16);
    while ((i = L::nextLine(r, lines, u'd')) >= 0) d.addNoCopy(L::keptChars(lines.get(i)));
    BP& e = r.resetLines(V::TRANSCRIPTION, 50, 50);
    while ((i = L::nextLine(r, lines, u'e')) >= 0) e.addNoCopy(L::keptChars(lines.get(i)));
}

void writeVTemplates(PA& r, Writer& w, BZ& bz) {
    if (r.type != u'V') return;
    CharArray c9 = r.textIn(V::WEB_ADDRESS);
    if (!c9.isNull() && c9.length() > 0) {
        bz.a(u'B').a(u'c').b2().slash();
        L::appendText(bz, c9);
        bz.writeLineAndReset(w);
        CharArray c10 = r.textIn(V::SEARCH_ARGS);
        if (!c10.isNull() && c10.length() > 0) {
            bz.a(u'B').a(u'c').b2().slash();
            L::appendText(bz, c10);
            bz.writeLineAndReset(w);
        }
    }
    if (const BP* d = r.linesIn(V::DETAILS)) {
        int last = -1;
        for (int i = 0; i < d->size(); i++)
            if (d->get(i).length() > 0) last = i;
        for (int i = 0; i <= last; i++) {
            bz.a(u'B').a(u'd');
            L::appendText(bz, d->get(i));
            bz.writeLineAndReset(w);
        }
    }
    L::writeBP(w, u'e', r.linesIn(V::TRANSCRIPTION), bz);
}

// ---- the layout tables ----

/// What a step of a layout reads and writes. The main line's steps come first, in the order of
/// their characters and fields, up to End; the continuation lines' steps follow in letter order.
enum class Op : uint8_t {
    // main line
    Code,        // a value code of `list` (field)
    CodeDigit,   // read as a code of `list`, written as one digit (an int slot)
    CodeHeld,    // a code of `list` in an int slot, written from the slot's holder
    TemplateType,  // the template type code of global evidence (an int slot, its holder written)
    Digit,       // one decimal digit (field), for each slot from `slot` to `last`
    Raw,         // one digit read unchecked (field)
    Priority,    // the three-digit priority of a task at positions 5-7
    Dates4,      // the qualifier codes of both dates
    Dates2,      // the qualifier codes of the first date
    Dates2Only,  // the same, the second date's codes set to none
    Fields,      // the "/" that ends the codes; the fields follow
    Slash,       // the same, written only: the line has no fields to read
    Opt,         // an optional number field (field), for each slot from `slot` to `last`
    NameGroup,   // the name group mask (type 5), its default for 0
    Style,       // the address style (type 5), "z" for the last style
    Reserved,    // an empty field
    FirstRefby,  // the first referring id
    End,         // the record id: the end of the main line
    // continuation lines
    Common,      // the shared lines of `letters`: A task ids, B note ids, C dates, D user lines,
                 // E notes, F evidence ids, R referrers
    Ids,         // an id list (`slot`; -1: the group slot of the type)
    Text,        // a notes-like text list
    Mbl,         // the multiple-birth strings
    Lines,       // a plain line list
    Refby,       // the referrers
    Assessment,  // the evidence text of global evidence (read in its own way)
    LateIds,     // read only: the ids once written after the evidence text
    Templates,   // the template lines of global evidence
    AddressTail, // the address lines, the other ids and the structured address lines
    OtherIds,    // the other ids
};

/// The value a main-line step reads into and writes from.
enum class Fld : uint8_t { Type2, Type3, Type4, Type5, Confi, Gconfi, Image, Fwd, Slot };

using ListFn = const StringArray& (*)();

struct Step {
    Op op;
    Fld fld = Fld::Slot;
    int slot = 0;
    int last = -1;  // the last slot of a run, -1 for `slot` alone
    ListFn list = nullptr;
    char16_t letter = 0;
    const char* letters = nullptr;
};

constexpr Step code(Fld f, ListFn l) { return {Op::Code, f, 0, -1, l}; }
constexpr Step code(int slot, ListFn l) { return {Op::Code, Fld::Slot, slot, -1, l}; }
constexpr Step codeDigit(int slot, ListFn l) { return {Op::CodeDigit, Fld::Slot, slot, -1, l}; }
constexpr Step codeHeld(int slot, ListFn l) { return {Op::CodeHeld, Fld::Slot, slot, -1, l}; }
constexpr Step digits(int first, int last) { return {Op::Digit, Fld::Slot, first, last}; }
constexpr Step digitOf(int slot) { return {Op::Digit, Fld::Slot, slot}; }
constexpr Step raw(Fld f) { return {Op::Raw, f}; }
constexpr Step opt(Fld f) { return {Op::Opt, f}; }
constexpr Step opt(int slot) { return {Op::Opt, Fld::Slot, slot}; }
constexpr Step opts(int first, int last) { return {Op::Opt, Fld::Slot, first, last}; }
constexpr Step op(Op o) { return {o}; }
constexpr Step common(const char* letters) { return {Op::Common, Fld::Slot, 0, -1, nullptr, 0, letters}; }
constexpr Step ids(char16_t letter, int slot) { return {Op::Ids, Fld::Slot, slot, -1, nullptr, letter}; }
constexpr Step text(char16_t letter, int slot) { return {Op::Text, Fld::Slot, slot, -1, nullptr, letter}; }
constexpr Step lines(char16_t letter, int slot) { return {Op::Lines, Fld::Slot, slot, -1, nullptr, letter}; }
constexpr Step mbl(int slot) { return {Op::Mbl, Fld::Slot, slot}; }
constexpr Step lateIds(char16_t letter, int slot) { return {Op::LateIds, Fld::Slot, slot, -1, nullptr, letter}; }
constexpr int kGroupSlot = -1;

const StringArray& dateCodes() { return RB::getDescriptionList(); }

constexpr Step kEnd = op(Op::End), kFields = op(Op::Fields), kReserved = op(Op::Reserved),
               kRefby1 = op(Op::FirstRefby), kDates4 = op(Op::Dates4), kOther = op(Op::OtherIds),
               kRefby = op(Op::Refby);

// clang-format off
constexpr Step kPerson[] = {   // "D"
    code(Fld::Type2, PA::getSexList), code(Fld::Type3, PA::getBirthTypeList),
    code(Fld::Type4, PA::getDeathTypeList), code(Fld::Type5, PA::getBurialTypeList),
    digits(P::BIRTH_CERTIFICATE, P::CENSUS_ENTRIES), kFields, opt(Fld::Image), kReserved,
    opts(P::BIRTH_EVENT, P::MEDICAL), kEnd,
    common("ABDEF"),
    ids(u'G', P::COUPLES), ids(u'H', P::COUPLES + 1), ids(u'I', P::COUPLES + 2), ids(u'J', P::COUPLES + 3),
    ids(u'K', P::COUPLES + 4), ids(u'L', P::COUPLES + 5), ids(u'M', P::COUPLES + 6), ids(u'O', P::COUPLES + 7),
    ids(u'P', P::COUPLES + 8), ids(u'T', P::COUPLES + 9), ids(u'U', P::COUPLES + 10), ids(u'V', P::COUPLES + 11),
    kOther};
static_assert(P::COUPLES + 11 == P::RELIGIONS);
constexpr Step kCouple[] = {   // "E"
    code(Fld::Type2, PA::getCoupleTypeList), code(Fld::Type3, PA::getCoupleEndList),
    digitOf(E::PARTNER_LINK), digitOf(E::MARRIAGE_CERTIFICATE), kFields, opt(Fld::Image), kReserved,
    opt(E::MALE_PARTNER), opt(E::FEMALE_PARTNER), opt(Fld::Fwd), kEnd,
    common("ABDEF"), ids(u'M', E::PRIVATE_ADDRESSES), mbl(E::MULTIPLE_BIRTHS), ids(u'O', E::PRIVATE_EVENTS),
    ids(u'P', E::PRIVATE_GROUPS), ids(u'S', E::CHILDREN), kOther};
constexpr Step kParentage[] = {   // "F"
    code(Fld::Type4, PA::getParentageList), code(Fld::Type5, PA::getParentageList),
    code(Fld::Type3, PA::getNameUseList), kDates4, kFields, kReserved, opt(Fld::Fwd), kRefby1, kEnd,
    common("ABCDEF"), ids(u'P', rec::parentage::slot::PRIVATE_GROUPS), kOther};
constexpr Step kTask[] = {   // "B"
    raw(Fld::Type2), raw(Fld::Type3), raw(Fld::Type4), {Op::Priority, Fld::Slot, B::PRIORITY}, kFields,
    opt(B::PARENT_TASK), kEnd,
    common("CDER"), ids(u'Z', B::SUBTASKS), lines(u'a', B::CATEGORIES), kOther};
constexpr Step kNote[] = {   // "C"
    op(Op::Slash), kEnd, common("DEFR"), kOther};
constexpr Step kForename[] = {   // "G"
    code(Fld::Type2, PA::getForenameTypeList), code(Fld::Type3, PA::getNameUseList),
    code(Fld::Type4, PA::getKnownasList), kDates4, codeDigit(rec::forename::slot::SEX, PA::getSexList),
    codeDigit(rec::forename::slot::SURNAME_REF, PA::getSurnameRefList), kFields, op(Op::NameGroup), kReserved,
    kRefby1, kEnd,
    common("ABCDEF"), ids(u'P', kGroupSlot), text(u'W', rec::name::slot::SPELLINGS), kOther};
constexpr Step kSurname[] = {   // "H"
    code(Fld::Type2, PA::getSurnameTypeList), code(Fld::Type3, PA::getNameUseList),
    code(Fld::Type4, PA::getMononameList), kDates4, codeDigit(rec::surname::slot::STRUCTURE, PA::getSurnameStrucList),
    kFields, op(Op::NameGroup), kReserved, kRefby1, kEnd,
    common("ABCDEF"), ids(u'P', kGroupSlot), text(u'W', rec::name::slot::SPELLINGS), kOther};
constexpr Step kTitle[] = {   // "I"
    code(Fld::Type2, PA::getTitlePositionList), code(Fld::Type3, PA::getNameUseList),
    code(Fld::Type4, PA::getTitleTypeList), kDates4, kFields, op(Op::NameGroup), kReserved, kRefby1, kEnd,
    common("ABCDEF"), ids(u'P', kGroupSlot), text(u'W', rec::name::slot::SPELLINGS), kOther};
constexpr Step kCulture[] = {   // "J", "K"
    code(Fld::Type3, PA::getNameUseList), code(Fld::Type4, PA::getCultureTypeList), kDates4, kFields, kReserved,
    kRefby1, kEnd,
    common("ABCDEF"), ids(u'P', rec::culture::slot::PRIVATE_GROUPS), text(u'W', rec::culture::slot::SPELLINGS),
    kOther};
constexpr Step kCareer[] = {   // "L", "M"
    code(Fld::Type3, PA::getNameUseList), kDates4, kFields, kReserved, opt(Fld::Fwd), kRefby1, kEnd,
    common("ABCDEF"), ids(u'P', rec::career::slot::PRIVATE_GROUPS), kOther};
constexpr Step kMedical[] = {   // "a"
    kFields, kReserved, kRefby1, kEnd,
    common("DEF"), ids(u'P', rec::medical::slot::PRIVATE_GROUPS), text(u'W', rec::medical::slot::CONDITIONS)};
constexpr Step kPrivateAddress[] = {   // "N"
    code(Fld::Type5, PA::getNameUseList), code(Fld::Type2, PA::getAddrCatList), code(Fld::Type3, PA::getAddr1List),
    code(Fld::Type4, PA::getAddr2List), kDates4, kFields, kReserved, opt(Fld::Fwd), kRefby1, kEnd,
    common("ABCDEF"), ids(u'P', kGroupSlot), kOther};
constexpr Step kPrivateEvent[] = {   // "O"
    code(Fld::Type2, PA::getEventTypeList), code(Fld::Type3, PA::getEventRoleList), kDates4, kFields, kReserved,
    opt(Fld::Fwd), kRefby1, kEnd,
    common("ABCDEF"), ids(u'P', kGroupSlot), kOther};
constexpr Step kPrivateGroup[] = {   // "P"
    kDates4, kFields, kReserved, opt(Fld::Fwd), kRefby1, kEnd, common("ABCDEF"), kOther};
constexpr Step kPrivateEvidence[] = {   // "Q"
    code(Fld::Type3, PA::getEvidStatusList), code(Fld::Type2, PA::getEvidWeightList),
    code(Fld::Confi, PA::getConfidenceList), code(Fld::Gconfi, PA::getConfidenceList), op(Op::Dates2), kFields,
    kReserved, opt(Fld::Fwd), kRefby1, kEnd,
    common("ACDE"), ids(u'P', Q::PRIVATE_GROUPS), text(u'X', Q::RELEVANCE), kOther};
constexpr Step kGlobalAddress[] = {   // "S"
    code(Fld::Type2, PA::getAddrCatList), code(Fld::Type4, PA::getExclusiveList),
    codeHeld(S::ADDRESS_TYPE, PA::getAddr2List), kDates4, kFields, opt(Fld::Image), op(Op::Style), kReserved, kEnd,
    common("ABCDEF"), ids(u'P', S::PRIVATE_GROUPS), kRefby, op(Op::AddressTail)};
constexpr Step kGlobalEvent[] = {   // "T"
    code(Fld::Type2, PA::getEventTypeList), code(Fld::Type4, PA::getExclusiveList), kDates4, kFields,
    opt(Fld::Image), kReserved, opt(Fld::Fwd), kEnd,
    common("ABCDEF"), ids(u'P', rec::globalevent::slot::PRIVATE_GROUPS), kRefby, kOther};
constexpr Step kGlobalGroup[] = {   // "U"
    code(Fld::Type2, PA::getGroupList), code(Fld::Type4, PA::getExclusiveList), kDates4, kFields, kReserved,
    opt(rec::globalgroup::slot::PARENT_GROUP), kEnd,
    common("ABCDEFR"), ids(u'Z', rec::globalgroup::slot::SUBGROUPS), kOther};
constexpr Step kGlobalEvidence[] = {   // "V"
    code(Fld::Type2, PA::getEvidTypeList), code(Fld::Type4, PA::getExclusiveList),
    code(Fld::Type5, PA::getEvidCategoryList), codeHeld(V::IMPORTANCE, PA::getEvidImportanceList),
    codeHeld(V::DIRECTNESS, PA::getEvidDirectnessList), code(Fld::Confi, PA::getEvidConfidenceList),
    code(Fld::Gconfi, PA::getEvidConfidenceList), code(Fld::Type3, PA::getEvidMediumList),
    codeHeld(V::CONDITION, PA::getEvidConditionList), codeHeld(V::SECURITY, PA::getEvidSecurityList),
    {Op::TemplateType, Fld::Slot, V::TEMPLATE_TYPE, -1, PA::getTemplateTypeList}, op(Op::Dates2Only), kFields,
    kReserved, opt(Fld::Fwd), opt(V::PARENT_EVIDENCE), kEnd,
    // The evidence ids were once written after the evidence text; a second pass takes them from
    // such files too. Ascending letter order on writing: "P" before "Q", so both read back.
    common("ACDE"), ids(u'P', V::PRIVATE_GROUPS), op(Op::Assessment), lateIds(u'P', V::PRIVATE_GROUPS), kRefby,
    ids(u'Z', V::GROUPED), ids(u'b', V::FILES), op(Op::Templates), kOther};
constexpr Step kArchive[] = {   // "X"
    code(Fld::Type2, PA::getArchiveOperatorTypeList), code(Fld::Type4, PA::getExclusiveList),
    code(Fld::Type3, PA::getArchiveAccessList), kDates4, kFields, kReserved, opt(Fld::Fwd),
    opt(X::PARENT_ARCHIVE), kEnd,
    common("ACDE"), ids(u'P', X::PRIVATE_GROUPS), kRefby, ids(u'Z', X::HELD), kOther};
constexpr Step kComputerFile[] = {   // "Y"
    code(Fld::Type2, PA::getFileTypeList), code(Fld::Type4, PA::getExclusiveList), op(Op::Dates2), kFields,
    kReserved, kEnd,
    common("ACDE"), ids(u'P', rec::computerfile::slot::PRIVATE_GROUPS), kRefby, kOther};
// clang-format on

struct Layout {
    const Step* steps = nullptr;
    int count = 0;
};

template <std::size_t N>
constexpr Layout layout(const Step (&s)[N]) {
    return {s, static_cast<int>(N)};
}

/// The layout of a type letter; none (count 0) for a letter without one.
Layout layoutOf(char16_t type) {
    switch (type) {
    case u'B': return layout(kTask);
    case u'C': return layout(kNote);
    case u'D': return layout(kPerson);
    case u'E': return layout(kCouple);
    case u'F': return layout(kParentage);
    case u'G': return layout(kForename);
    case u'H': return layout(kSurname);
    case u'I': return layout(kTitle);
    case u'J': case u'K': return layout(kCulture);
    case u'L': case u'M': return layout(kCareer);
    case u'N': return layout(kPrivateAddress);
    case u'O': return layout(kPrivateEvent);
    case u'P': return layout(kPrivateGroup);
    case u'Q': return layout(kPrivateEvidence);
    case u'S': return layout(kGlobalAddress);
    case u'T': return layout(kGlobalEvent);
    case u'U': return layout(kGlobalGroup);
    case u'V': return layout(kGlobalEvidence);
    case u'X': return layout(kArchive);
    case u'Y': return layout(kComputerFile);
    case u'a': return layout(kMedical);
    default: return {};
    }
}

int8_t& field(PA& r, Fld f) {
    switch (f) {
    case Fld::Type2: return r.type2;
    case Fld::Type3: return r.type3;
    case Fld::Type4: return r.type4;
    case Fld::Type5: return r.type5;
    case Fld::Confi: return r.confi;
    default: return r.gconfi;
    }
}

void setValue(PA& r, Fld f, int slot, int v) {
    if (f == Fld::Slot)
        r.setObjInt(slot, v);
    else if (f == Fld::Image)
        r.imageid = v;
    else if (f == Fld::Fwd)
        r.fwdiid = v;
    else
        field(r, f) = static_cast<int8_t>(v);
}

int value(PA& r, Fld f, int slot) {
    if (f == Fld::Slot) return r.peekIntValue(slot);
    if (f == Fld::Image) return r.imageid;
    if (f == Fld::Fwd) return r.fwdiid;
    return field(r, f);
}

int lastOf(const Step& s) {
    return s.last < 0 ? s.slot : s.last;
}

int slotOf(const Step& s, char16_t type) {
    return s.slot == kGroupSlot ? PA::groupSlot(type) : s.slot;
}

void readMainStep(PA& r, Main& m, const Step& s, const NativeLines& lines) {
    switch (s.op) {
    case Op::Code: case Op::CodeDigit: case Op::CodeHeld: setValue(r, s.fld, s.slot, m.code(s.list())); break;
    case Op::TemplateType: r.setObjInt(s.slot, PA::getInputIndexToCurrent(m.code(s.list()))); break;
    case Op::Digit:
        for (int k = s.slot; k <= lastOf(s); k++) setValue(r, s.fld, k, m.digit());
        break;
    case Op::Raw: setValue(r, s.fld, s.slot, m.rawDigit()); break;
    case Op::Priority:
        r.setObjInt(s.slot, L::toInt(m.line, 5, 7));
        m.pos = 8;
        break;
    case Op::Dates4: m.dates4(); break;
    case Op::Dates2: case Op::Dates2Only: {
        int8_t c1 = m.dateCode(), c2 = m.dateCode();
        setCodes(r, true, c1, c2);
        if (s.op == Op::Dates2Only) setCodes(r, false, 0, 0);
        break;
    }
    case Op::Fields: m.fields(); break;
    case Op::Opt:
        for (int k = s.slot; k <= lastOf(s); k++) setValue(r, s.fld, k, m.optional());
        break;
    case Op::NameGroup: {
        int t5 = m.optional();
        r.type5 = static_cast<int8_t>(t5 == 0 ? rec::code::namegroupmask::DEFAULT : t5);
        break;
    }
    case Op::Style: {
        L::Line style = m.field();
        if (style.size() == 1 && style[0] == u'z')
            r.type5 = static_cast<int8_t>(PA::getAddrStyleList().length() - 1);
        else
            r.type5 = static_cast<int8_t>(L::toInt(style));
        break;
    }
    case Op::Reserved: m.reserved(); break;
    case Op::FirstRefby: m.firstRefby(); break;
    case Op::End: begin(r, lines); break;
    default: break;
    }
}

void readLinesStep(PA& r, char16_t type, const Step& s, const NativeLines& lines, BO& bo) {
    switch (s.op) {
    case Op::Common: rCommon(r, lines, bo, s.letters); break;
    case Op::Ids: setIds(r, slotOf(s, type), lines, s.letter, bo); break;
    case Op::Text: setText(r, s.slot, lines, s.letter, bo); break;
    case Op::Mbl: L::readVMBL(r, lines, s.slot); break;
    case Op::Lines:
        // The lines go to the task categories' list, the slot this step names.
        static_assert(rec::task::slot::CATEGORIES == B::CATEGORIES);
        checkSlot(r, s.slot);
        if (!L::gBP(r, lines, s.letter, nullptr)) emptySlot(r, s.slot);
        break;
    case Op::Refby: refbyIds(r, lines, bo); break;
    case Op::Assessment:
        if (!L::readSlotNotes(r, lines, u'Q', V::ASSESSMENT, bo, true)) emptySlot(r, V::ASSESSMENT);
        break;
    case Op::LateIds:
        checkSlot(r, s.slot);
        L::readSlotIds(r, lines, s.letter, s.slot, true, bo);
        break;
    case Op::Templates: readVTemplates(r, lines); break;
    case Op::AddressTail:
        // The address lines, then the other ids, then the structured address lines.
        readAddressRun(r, lines, r.editLines(S::ADDRESS_LINES));
        L::readOtherIds(r, lines, bo, true);
        readAddressRun(r, lines, r.resetLines(S::STRUCTURED_ADDRESS, 9, 9));
        break;
    case Op::OtherIds: L::readOtherIds(r, lines, bo); break;
    default: break;
    }
}

void readLayout(PA& r, char16_t type, const Layout& lay, const NativeLines& lines, BO& bo) {
    Main m(r, lines, bo);
    int i = 0;
    for (; i < lay.count; i++) {
        readMainStep(r, m, lay.steps[i], lines);
        if (lay.steps[i].op == Op::End) break;
    }
    for (i++; i < lay.count; i++) readLinesStep(r, type, lay.steps[i], lines, bo);
}

void writeMainStep(PA& r, BZ& bz, const Step& s) {
    switch (s.op) {
    case Op::Code: code(bz, s.list(), value(r, s.fld, s.slot)); break;
    case Op::CodeDigit: digit(bz, r.objIntValue(s.slot)); break;
    case Op::CodeHeld: case Op::TemplateType: code(bz, s.list(), r.objIntValue(s.slot)); break;
    case Op::Digit:
        for (int k = s.slot; k <= lastOf(s); k++) digit(bz, value(r, s.fld, k));
        break;
    case Op::Raw: digit(bz, value(r, s.fld, s.slot)); break;
    case Op::Priority: bz.a(static_cast<int32_t>(clampInt(r.peekIntValue(s.slot), 0, 999)), 3); break;
    case Op::Dates4: dates4(bz, r); break;
    case Op::Dates2: case Op::Dates2Only:
        code(bz, dateCodes(), r.sdp->date1type);
        code(bz, dateCodes(), r.sdp->date2type);
        break;
    case Op::Fields: case Op::Slash: bz.slash(); break;
    case Op::Opt:
        for (int k = s.slot; k <= lastOf(s); k++) opt(bz, value(r, s.fld, k));
        break;
    case Op::NameGroup: opt(bz, r.type5); break;
    case Op::Style:
        if (r.type5 == PA::getAddrStyleList().length() - 1)
            bz.a(u'z').slash();
        else
            opt(bz, r.type5);
        break;
    case Op::Reserved: empty(bz); break;
    case Op::FirstRefby: opt(bz, firstRefby(r)); break;
    default: break;
    }
}

void writeAddressTail(PA& r, Writer& w, BZ& bz) {
    L::writeVNotes(r, w, u'f', r.linesIn(S::ADDRESS_LINES), bz);
    int others = L::writeOtherIds(r, w, bz);
    const BP* struc = r.linesIn(S::STRUCTURED_ADDRESS);
    bool strucLines = struc && struc->size() > 0 && !(struc->size() == 1 && struc->get(0).length() == 0);
    if (strucLines && others == 0) {
        // A bare other-ids line parts the two runs of address lines; it reads as no other id.
        bz.a(u'B').a(u'g');
        bz.writeLineAndReset(w);
    }
    L::writeVNotes(r, w, u'f', struc, bz);
}

void writeLinesStep(PA& r, Writer& w, BZ& bz, const Step& s) {
    switch (s.op) {
    case Op::Common: wCommon(r, w, bz, s.letters); break;
    case Op::Ids: wIds(w, s.letter, r, slotOf(s, r.type), bz); break;
    case Op::Text: L::writeVNotes(r, w, s.letter, r.linesIn(s.slot), bz); break;
    case Op::Mbl: L::writeVMBL(w, r.stringsIn(s.slot), bz); break;
    case Op::Lines: L::writeBP(w, s.letter, r.linesIn(s.slot), bz); break;
    case Op::Refby: L::writeVIds(w, u'R', *r.refby, bz); break;
    case Op::Assessment: L::writeVNotes(r, w, u'Q', r.linesIn(V::ASSESSMENT), bz); break;
    case Op::Templates: writeVTemplates(r, w, bz); break;
    case Op::AddressTail: writeAddressTail(r, w, bz); break;
    case Op::OtherIds: L::writeOtherIds(r, w, bz); break;
    default: break;
    }
}

void writeLayout(PA& r, const Layout& lay, Writer& w, BZ& bz) {
    begin(bz, r.type);
    int i = 0;
    for (; i < lay.count && lay.steps[i].op != Op::End; i++) writeMainStep(r, bz, lay.steps[i]);
    end(r, w, bz);
    for (i++; i < lay.count; i++) writeLinesStep(r, w, bz, lay.steps[i]);
}

std::string letter(char16_t c) {
    return String::valueOf(c).toUtf8();
}

}  // namespace

int lastSlash(std::u16string_view line) {
    for (int i = static_cast<int>(line.size()) - 1; i >= 0; i--)
        if (line[static_cast<size_t>(i)] == u'/') return i;
    throw ArgumentError("record line without id: " + String(line).toUtf8());
}

int readId(std::u16string_view line) {
    int s = lastSlash(line);
    return L::toInt(line, s + 1, static_cast<int>(line.size()) - 1);
}

bool read(PA& r, char16_t type, const NativeLines& lines, BO& bo) {
    Layout lay = layoutOf(type);
    if (lay.count == 0) return false;
    readLayout(r, type, lay, lines, bo);
    return true;
}

bool write(PA& r, Writer& w, BZ& bz) {
    Layout lay = layoutOf(r.type);
    if (lay.count == 0) return false;
    writeLayout(r, lay, w, bz);
    return true;
}

void unknownReadType(PA& r, char16_t type, const NativeLines& lines) {
    std::u16string_view first = lines.get(0);
    r.iid = readId(first);
    BP& notes = r.editNotes();
    for (int i = 0; i < lines.size(); i++) {
        std::u16string_view l = lines.get(i);
        notes.addNoCopy(CharArray::of(l.data(), static_cast<int>(l.size())));
    }
    RunLog::line("Input: unknown type: " + letter(type) + " id: " + std::to_string(r.iid));
    RunLog::line(String(first));
}

void unknownWriteType(PA& r, Writer& w, BZ& bz) {
    if (r.notes->size() > 0) {
        CharArray first = r.notes->get(0);
        int s = -1;
        for (int i = first.length() - 1; i >= 0 && s < 0; i--)
            if (first[i] == u'/') s = i;
        for (int i = 0; i < r.notes->size(); i++) {
            CharArray line = r.notes->get(i);
            if (i == 0 && s >= 0 && PA::parseInt(first, s + 1, first.length() - 1) != r.iid) {
                PANativeLines::room(bz, s + 12);
                bz.a(first, 0, s + 1).a(static_cast<int32_t>(r.iid));
            } else {
                // The lines of an unknown type are kept as they were read and go back unchanged.
                PANativeLines::room(bz, line.lengthOrZero());
                if (!line.isNull()) bz.a(line);
            }
            bz.writeLineAndReset(w);
        }
    }
    RunLog::line("Output: unknown type: " + letter(r.type) + " id: " + std::to_string(r.iid));
}

}  // namespace stirpola::native_layouts
