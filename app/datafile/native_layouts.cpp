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
    if (!(first ? r.sdp : r.edp).held() && c1 == 0 && c2 == 0) return;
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

// Slot k holds the list, or nothing when there is none (a slot already empty is left alone).
template <class T>
void setList(PA& r, int k, Ref<T> list) {
    if (list)
        r.setObj(k, Slot(std::move(list)));
    else if (k < 0 || k >= r.objects.lengthOrZero() || r.objects.find(k) || r.objects.findInt(k))
        r.setObj(k, Slot(std::monostate{}));  // out of range: fails as it always did
}

void setIds(PA& r, int k, const NativeLines& lines, char16_t letter, BO& bo) {
    setList(r, k, L::readVIds(r, lines, letter, nullptr, bo));
}

void setText(PA& r, int k, const NativeLines& lines, char16_t letter, BO& bo) {
    setList(r, k, L::readVNotes(r, lines, letter, nullptr, bo));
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
    L::writeVIds(w, letter, r.peekIds(k), bz);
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

// ---- person "D" ----

constexpr char16_t PERSON_ID_LETTERS[] = u"GHIJKLMOPTUV";  // id slots COUPLES..RELIGIONS
static_assert(P::COUPLES + 11 == P::RELIGIONS);

void readPerson(PA& r, const NativeLines& lines, BO& bo) {
    Main m(r, lines, bo);
    r.type2 = m.code(PA::getSexList());
    r.type3 = m.code(PA::getBirthTypeList());
    r.type4 = m.code(PA::getDeathTypeList());
    r.type5 = m.code(PA::getBurialTypeList());
    for (int k = P::BIRTH_CERTIFICATE; k <= P::CENSUS_ENTRIES; k++) r.setObjInt(k, m.digit());
    m.fields();
    r.imageid = m.optional();
    m.reserved();
    for (int k = P::BIRTH_EVENT; k <= P::MEDICAL; k++) r.setObjInt(k, m.optional());
    begin(r, lines);
    rCommon(r, lines, bo, "ABDEF");
    for (int i = 0; i < 12; i++) setIds(r, P::COUPLES + i, lines, PERSON_ID_LETTERS[i], bo);
    L::readOtherIds(r, lines, bo);
}

void writePerson(PA& r, Writer& w, BZ& bz) {
    begin(bz, u'D');
    code(bz, PA::getSexList(), r.type2);
    code(bz, PA::getBirthTypeList(), r.type3);
    code(bz, PA::getDeathTypeList(), r.type4);
    code(bz, PA::getBurialTypeList(), r.type5);
    for (int k = P::BIRTH_CERTIFICATE; k <= P::CENSUS_ENTRIES; k++) digit(bz, r.peekIntValue(k));
    bz.slash();
    opt(bz, r.imageid);
    empty(bz);
    for (int k = P::BIRTH_EVENT; k <= P::MEDICAL; k++) opt(bz, r.peekIntValue(k));
    end(r, w, bz);
    wCommon(r, w, bz, "ABDEF");
    for (int i = 0; i < 12; i++) wIds(w, PERSON_ID_LETTERS[i], r, P::COUPLES + i, bz);
    L::writeOtherIds(r, w, bz);
}

// ---- couple "E" ----

void readCoupleMain(PA& r, const NativeLines& lines, BO& bo) {
    Main m(r, lines, bo);
    r.type2 = m.code(PA::getCoupleTypeList());
    r.type3 = m.code(PA::getCoupleEndList());
    r.setObjInt(E::PARTNER_LINK, m.digit());
    r.setObjInt(E::MARRIAGE_CERTIFICATE, m.digit());
    m.fields();
    r.imageid = m.optional();
    m.reserved();
    r.setObjInt(E::MALE_PARTNER, m.optional());
    r.setObjInt(E::FEMALE_PARTNER, m.optional());
    r.fwdiid = m.optional();
    begin(r, lines);
    rCommon(r, lines, bo, "ABDEF");
    setIds(r, E::PRIVATE_ADDRESSES, lines, u'M', bo);
    L::readVMBL(r, lines, E::MULTIPLE_BIRTHS);
    setIds(r, E::PRIVATE_EVENTS, lines, u'O', bo);
    setIds(r, E::PRIVATE_GROUPS, lines, u'P', bo);
    setIds(r, E::CHILDREN, lines, u'S', bo);
    L::readOtherIds(r, lines, bo);
}

void writeCoupleMain(PA& r, Writer& w, BZ& bz) {
    begin(bz, u'E');
    code(bz, PA::getCoupleTypeList(), r.type2);
    code(bz, PA::getCoupleEndList(), r.type3);
    digit(bz, r.peekIntValue(E::PARTNER_LINK));
    digit(bz, r.peekIntValue(E::MARRIAGE_CERTIFICATE));
    bz.slash();
    opt(bz, r.imageid);
    empty(bz);
    opt(bz, r.peekIntValue(E::MALE_PARTNER));
    opt(bz, r.peekIntValue(E::FEMALE_PARTNER));
    opt(bz, r.fwdiid);
    end(r, w, bz);
    wCommon(r, w, bz, "ABDEF");
    wIds(w, u'M', r, E::PRIVATE_ADDRESSES, bz);
    if (Ref<BE> strings = r.peekStrings(E::MULTIPLE_BIRTHS)) L::writeVMBL(w, strings, bz);
    wIds(w, u'O', r, E::PRIVATE_EVENTS, bz);
    wIds(w, u'P', r, E::PRIVATE_GROUPS, bz);
    wIds(w, u'S', r, E::CHILDREN, bz);
    L::writeOtherIds(r, w, bz);
}

// ---- parentage "F" ----

void readParentage(PA& r, const NativeLines& lines, BO& bo) {
    Main m(r, lines, bo);
    r.type4 = m.code(PA::getParentageList());
    r.type5 = m.code(PA::getParentageList());
    r.type3 = m.code(PA::getNameUseList());
    m.dates4();
    m.fields();
    m.reserved();
    r.fwdiid = m.optional();
    m.firstRefby();
    begin(r, lines);
    rCommon(r, lines, bo, "ABCDEF");
    setIds(r, rec::parentage::slot::PRIVATE_GROUPS, lines, u'P', bo);
    L::readOtherIds(r, lines, bo);
}

void writeParentage(PA& r, Writer& w, BZ& bz) {
    begin(bz, u'F');
    code(bz, PA::getParentageList(), r.type4);
    code(bz, PA::getParentageList(), r.type5);
    code(bz, PA::getNameUseList(), r.type3);
    dates4(bz, r);
    bz.slash();
    empty(bz);
    opt(bz, r.fwdiid);
    opt(bz, firstRefby(r));
    end(r, w, bz);
    wCommon(r, w, bz, "ABCDEF");
    wIds(w, u'P', r, rec::parentage::slot::PRIVATE_GROUPS, bz);
    L::writeOtherIds(r, w, bz);
}

// ---- task "B" ----

void readTask(PA& r, const NativeLines& lines, BO& bo) {
    Main m(r, lines, bo);
    r.type2 = static_cast<int8_t>(m.rawDigit());
    r.type3 = static_cast<int8_t>(m.rawDigit());
    r.type4 = static_cast<int8_t>(m.rawDigit());
    r.setObjInt(B::PRIORITY, L::toInt(m.line, 5, 7));
    m.pos = 8;
    m.fields();
    r.setObjInt(B::PARENT_TASK, m.optional());
    begin(r, lines);
    rCommon(r, lines, bo, "CDER");
    setIds(r, B::SUBTASKS, lines, u'Z', bo);
    setList(r, B::CATEGORIES, L::gBP(r, lines, u'a', nullptr));
    L::readOtherIds(r, lines, bo);
}

void writeTask(PA& r, Writer& w, BZ& bz) {
    begin(bz, u'B');
    digit(bz, r.type2);
    digit(bz, r.type3);
    digit(bz, r.type4);
    bz.a(static_cast<int32_t>(clampInt(r.peekIntValue(B::PRIORITY), 0, 999)), 3);
    bz.slash();
    opt(bz, r.peekIntValue(B::PARENT_TASK));
    end(r, w, bz);
    wCommon(r, w, bz, "CDER");
    wIds(w, u'Z', r, B::SUBTASKS, bz);
    L::writeBP(w, u'a', r.peekLines(B::CATEGORIES), bz);
    L::writeOtherIds(r, w, bz);
}

// ---- notes record "C" ----

void readNote(PA& r, const NativeLines& lines, BO& bo) {
    Main m(r, lines, bo);
    begin(r, lines);
    rCommon(r, lines, bo, "DEFR");
    L::readOtherIds(r, lines, bo);
}

void writeNote(PA& r, Writer& w, BZ& bz) {
    begin(bz, u'C');
    bz.slash();
    end(r, w, bz);
    wCommon(r, w, bz, "DEFR");
    L::writeOtherIds(r, w, bz);
}

// ---- forename "G", surname "H", title "I" ----

void readName(PA& r, const NativeLines& lines, char16_t type, BO& bo) {
    Main m(r, lines, bo);
    r.type2 = m.code(type == u'G'   ? PA::getForenameTypeList()
                     : type == u'H' ? PA::getSurnameTypeList()
                                    : PA::getTitlePositionList());
    r.type3 = m.code(PA::getNameUseList());
    r.type4 = m.code(type == u'G'   ? PA::getKnownasList()
                     : type == u'H' ? PA::getMononameList()
                                    : PA::getTitleTypeList());
    m.dates4();
    if (type == u'G') {
        r.setObjInt(rec::forename::slot::SEX, m.code(PA::getSexList()));
        r.setObjInt(rec::forename::slot::SURNAME_REF, m.code(PA::getSurnameRefList()));
    } else if (type == u'H') {
        r.setObjInt(rec::surname::slot::STRUCTURE, m.code(PA::getSurnameStrucList()));
    }
    m.fields();
    int t5 = m.optional();
    r.type5 = static_cast<int8_t>(t5 == 0 ? rec::code::namegroupmask::DEFAULT : t5);
    m.reserved();
    m.firstRefby();
    begin(r, lines);
    rCommon(r, lines, bo, "ABCDEF");
    setIds(r, PA::groupSlot(type), lines, u'P', bo);
    setText(r, rec::name::slot::SPELLINGS, lines, u'W', bo);
    L::readOtherIds(r, lines, bo);
}

void writeName(PA& r, Writer& w, char16_t type, BZ& bz) {
    begin(bz, type);
    code(bz,
         type == u'G'   ? PA::getForenameTypeList()
         : type == u'H' ? PA::getSurnameTypeList()
                        : PA::getTitlePositionList(),
         r.type2);
    code(bz, PA::getNameUseList(), r.type3);
    code(bz,
         type == u'G'   ? PA::getKnownasList()
         : type == u'H' ? PA::getMononameList()
                        : PA::getTitleTypeList(),
         r.type4);
    dates4(bz, r);
    if (type == u'G') {
        digit(bz, r.getObjInt(rec::forename::slot::SEX)->getInt());
        digit(bz, r.getObjInt(rec::forename::slot::SURNAME_REF)->getInt());
    } else if (type == u'H') {
        digit(bz, r.getObjInt(rec::surname::slot::STRUCTURE)->getInt());
    }
    bz.slash();
    opt(bz, r.type5);
    empty(bz);
    opt(bz, firstRefby(r));
    end(r, w, bz);
    wCommon(r, w, bz, "ABCDEF");
    wIds(w, u'P', r, PA::groupSlot(type), bz);
    L::writeVNotes(r, w, u'W', r.peekLines(rec::name::slot::SPELLINGS), bz);
    L::writeOtherIds(r, w, bz);
}

// ---- nationality "J", religion "K" ----

void readCulture(PA& r, const NativeLines& lines, BO& bo) {
    Main m(r, lines, bo);
    r.type3 = m.code(PA::getNameUseList());
    r.type4 = m.code(PA::getCultureTypeList());
    m.dates4();
    m.fields();
    m.reserved();
    m.firstRefby();
    begin(r, lines);
    rCommon(r, lines, bo, "ABCDEF");
    setIds(r, rec::culture::slot::PRIVATE_GROUPS, lines, u'P', bo);
    setText(r, rec::culture::slot::SPELLINGS, lines, u'W', bo);
    L::readOtherIds(r, lines, bo);
}

void writeCulture(PA& r, Writer& w, BZ& bz) {
    begin(bz, r.type);
    code(bz, PA::getNameUseList(), r.type3);
    code(bz, PA::getCultureTypeList(), r.type4);
    dates4(bz, r);
    bz.slash();
    empty(bz);
    opt(bz, firstRefby(r));
    end(r, w, bz);
    wCommon(r, w, bz, "ABCDEF");
    wIds(w, u'P', r, rec::culture::slot::PRIVATE_GROUPS, bz);
    L::writeVNotes(r, w, u'W', r.peekLines(rec::culture::slot::SPELLINGS), bz);
    L::writeOtherIds(r, w, bz);
}

// ---- education "L", occupation "M" ----

void readOcc(PA& r, const NativeLines& lines, BO& bo) {
    Main m(r, lines, bo);
    r.type3 = m.code(PA::getNameUseList());
    m.dates4();
    m.fields();
    m.reserved();
    r.fwdiid = m.optional();
    m.firstRefby();
    begin(r, lines);
    rCommon(r, lines, bo, "ABCDEF");
    setIds(r, rec::career::slot::PRIVATE_GROUPS, lines, u'P', bo);
    L::readOtherIds(r, lines, bo);
}

void writeOcc(PA& r, Writer& w, char16_t type, BZ& bz) {
    begin(bz, type);
    code(bz, PA::getNameUseList(), r.type3);
    dates4(bz, r);
    bz.slash();
    empty(bz);
    opt(bz, r.fwdiid);
    opt(bz, firstRefby(r));
    end(r, w, bz);
    wCommon(r, w, bz, "ABCDEF");
    wIds(w, u'P', r, rec::career::slot::PRIVATE_GROUPS, bz);
    L::writeOtherIds(r, w, bz);
}

// ---- medical "a" ----

void readMedical(PA& r, const NativeLines& lines, BO& bo) {
    Main m(r, lines, bo);
    m.fields();
    m.reserved();
    m.firstRefby();
    begin(r, lines);
    rCommon(r, lines, bo, "DEF");
    setIds(r, rec::medical::slot::PRIVATE_GROUPS, lines, u'P', bo);
    setText(r, rec::medical::slot::CONDITIONS, lines, u'W', bo);
}

void writeMedical(PA& r, Writer& w, BZ& bz) {
    begin(bz, u'a');
    bz.slash();
    empty(bz);
    opt(bz, firstRefby(r));
    end(r, w, bz);
    wCommon(r, w, bz, "DEF");
    wIds(w, u'P', r, rec::medical::slot::PRIVATE_GROUPS, bz);
    L::writeVNotes(r, w, u'W', r.peekLines(rec::medical::slot::CONDITIONS), bz);
}

// ---- private address "N", private event "O", private group "P" ----

void readPrivate(PA& r, const NativeLines& lines, BO& bo) {
    Main m(r, lines, bo);
    if (r.type == u'N') {
        r.type5 = m.code(PA::getNameUseList());
        r.type2 = m.code(PA::getAddrCatList());
        r.type3 = m.code(PA::getAddr1List());
        r.type4 = m.code(PA::getAddr2List());
    } else if (r.type == u'O') {
        r.type2 = m.code(PA::getEventTypeList());
        r.type3 = m.code(PA::getEventRoleList());
    }
    m.dates4();
    m.fields();
    m.reserved();
    r.fwdiid = m.optional();
    m.firstRefby();
    begin(r, lines);
    rCommon(r, lines, bo, "ABCDEF");
    if (r.type != u'P') setIds(r, PA::groupSlot(r.type), lines, u'P', bo);
    L::readOtherIds(r, lines, bo);
}

void writePrivate(PA& r, Writer& w, BZ& bz) {
    begin(bz, r.type);
    if (r.type == u'N') {
        code(bz, PA::getNameUseList(), r.type5);
        code(bz, PA::getAddrCatList(), r.type2);
        code(bz, PA::getAddr1List(), r.type3);
        code(bz, PA::getAddr2List(), r.type4);
    } else if (r.type == u'O') {
        code(bz, PA::getEventTypeList(), r.type2);
        code(bz, PA::getEventRoleList(), r.type3);
    }
    dates4(bz, r);
    bz.slash();
    empty(bz);
    opt(bz, r.fwdiid);
    opt(bz, firstRefby(r));
    end(r, w, bz);
    wCommon(r, w, bz, "ABCDEF");
    if (r.type != u'P') wIds(w, u'P', r, PA::groupSlot(r.type), bz);
    L::writeOtherIds(r, w, bz);
}

// ---- global address "S" ----

Ref<BP> readAddressRun(PA& r, const NativeLines& lines, Ref<BP> into) {
    int i;
    while ((i = L::nextLine(r, lines, u'f')) >= 0) into->addNoCopy(L::getChars(lines.get(i)));
    return into;
}

void readGlobalAddress(PA& r, const NativeLines& lines, BO& bo) {
    Main m(r, lines, bo);
    r.type2 = m.code(PA::getAddrCatList());
    r.type4 = m.code(PA::getExclusiveList());
    r.setObjInt(S::ADDRESS_TYPE, m.code(PA::getAddr2List()));
    m.dates4();
    m.fields();
    r.imageid = m.optional();
    L::Line style = m.field();
    if (style.size() == 1 && style[0] == u'z')
        r.type5 = static_cast<int8_t>(PA::getAddrStyleList().length() - 1);
    else
        r.type5 = static_cast<int8_t>(L::toInt(style));
    m.reserved();
    begin(r, lines);
    rCommon(r, lines, bo, "ABCDEF");
    setIds(r, S::PRIVATE_GROUPS, lines, u'P', bo);
    refbyIds(r, lines, bo);
    // readVAddr: the address lines, then the other ids, then the structured address lines.
    r.setObj(S::ADDRESS_LINES, readAddressRun(r, lines, r.getObjLines(S::ADDRESS_LINES)));
    L::readOtherIds(r, lines, bo, true);
    r.setObj(S::STRUCTURED_ADDRESS, readAddressRun(r, lines, make<BP>(9, 9)));
}

void writeGlobalAddress(PA& r, Writer& w, BZ& bz) {
    begin(bz, u'S');
    code(bz, PA::getAddrCatList(), r.type2);
    code(bz, PA::getExclusiveList(), r.type4);
    code(bz, PA::getAddr2List(), r.getObjInt(S::ADDRESS_TYPE)->getInt());
    dates4(bz, r);
    bz.slash();
    opt(bz, r.imageid);
    if (r.type5 == PA::getAddrStyleList().length() - 1)
        bz.a(u'z').slash();
    else
        opt(bz, r.type5);
    empty(bz);
    end(r, w, bz);
    wCommon(r, w, bz, "ABCDEF");
    wIds(w, u'P', r, S::PRIVATE_GROUPS, bz);
    L::writeVIds(w, u'R', *r.refby, bz);
    L::writeVNotes(r, w, u'f', r.peekLines(S::ADDRESS_LINES), bz);
    int others = L::writeOtherIds(r, w, bz);
    Ref<BP> struc = r.peekLines(S::STRUCTURED_ADDRESS);
    bool strucLines = struc && struc->size() > 0 && !(struc->size() == 1 && struc->get(0).length() == 0);
    if (strucLines && others == 0) {
        // A bare other-ids line parts the two runs of address lines; it reads as no other id.
        bz.a(u'B').a(u'g');
        bz.writeLineAndReset(w);
    }
    L::writeVNotes(r, w, u'f', struc, bz);
}

// ---- global event "T", global group "U" ----

void readGlobalEvent(PA& r, const NativeLines& lines, BO& bo) {
    Main m(r, lines, bo);
    r.type2 = m.code(PA::getEventTypeList());
    r.type4 = m.code(PA::getExclusiveList());
    m.dates4();
    m.fields();
    r.imageid = m.optional();
    m.reserved();
    r.fwdiid = m.optional();
    begin(r, lines);
    rCommon(r, lines, bo, "ABCDEF");
    setIds(r, rec::globalevent::slot::PRIVATE_GROUPS, lines, u'P', bo);
    refbyIds(r, lines, bo);
    L::readOtherIds(r, lines, bo);
}

void writeGlobalEvent(PA& r, Writer& w, BZ& bz) {
    begin(bz, u'T');
    code(bz, PA::getEventTypeList(), r.type2);
    code(bz, PA::getExclusiveList(), r.type4);
    dates4(bz, r);
    bz.slash();
    opt(bz, r.imageid);
    empty(bz);
    opt(bz, r.fwdiid);
    end(r, w, bz);
    wCommon(r, w, bz, "ABCDEF");
    wIds(w, u'P', r, rec::globalevent::slot::PRIVATE_GROUPS, bz);
    L::writeVIds(w, u'R', *r.refby, bz);
    L::writeOtherIds(r, w, bz);
}

void readGlobalGroup(PA& r, const NativeLines& lines, BO& bo) {
    Main m(r, lines, bo);
    r.type2 = m.code(PA::getGroupList());
    r.type4 = m.code(PA::getExclusiveList());
    m.dates4();
    m.fields();
    m.reserved();
    r.setObjInt(rec::globalgroup::slot::PARENT_GROUP, m.optional());
    begin(r, lines);
    rCommon(r, lines, bo, "ABCDEFR");
    setIds(r, rec::globalgroup::slot::SUBGROUPS, lines, u'Z', bo);
    L::readOtherIds(r, lines, bo);
}

void writeGlobalGroup(PA& r, Writer& w, BZ& bz) {
    begin(bz, u'U');
    code(bz, PA::getGroupList(), r.type2);
    code(bz, PA::getExclusiveList(), r.type4);
    dates4(bz, r);
    bz.slash();
    empty(bz);
    opt(bz, r.peekIntValue(rec::globalgroup::slot::PARENT_GROUP));
    end(r, w, bz);
    wCommon(r, w, bz, "ABCDEFR");
    wIds(w, u'Z', r, rec::globalgroup::slot::SUBGROUPS, bz);
    L::writeOtherIds(r, w, bz);
}

// ---- private evidence "Q", global evidence "V" ----

void readPrivateEvidence(PA& r, const NativeLines& lines, BO& bo) {
    Main m(r, lines, bo);
    r.type3 = m.code(PA::getEvidStatusList());
    r.type2 = m.code(PA::getEvidWeightList());
    r.confi = m.code(PA::getConfidenceList());
    r.gconfi = m.code(PA::getConfidenceList());
    int8_t c1 = m.dateCode(), c2 = m.dateCode();
    setCodes(r, true, c1, c2);
    m.fields();
    m.reserved();
    r.fwdiid = m.optional();
    m.firstRefby();
    begin(r, lines);
    rCommon(r, lines, bo, "ACDE");
    setIds(r, Q::PRIVATE_GROUPS, lines, u'P', bo);
    setText(r, Q::RELEVANCE, lines, u'X', bo);
    L::readOtherIds(r, lines, bo);
}

void writePrivateEvidence(PA& r, Writer& w, BZ& bz) {
    begin(bz, u'Q');
    code(bz, PA::getEvidStatusList(), r.type3);
    code(bz, PA::getEvidWeightList(), r.type2);
    code(bz, PA::getConfidenceList(), r.confi);
    code(bz, PA::getConfidenceList(), r.gconfi);
    const StringArray& q = RB::getDescriptionList();
    code(bz, q, r.sdp->date1type);
    code(bz, q, r.sdp->date2type);
    bz.slash();
    empty(bz);
    opt(bz, r.fwdiid);
    opt(bz, firstRefby(r));
    end(r, w, bz);
    wCommon(r, w, bz, "ACDE");
    wIds(w, u'P', r, Q::PRIVATE_GROUPS, bz);
    L::writeVNotes(r, w, u'X', r.peekLines(Q::RELEVANCE), bz);
    L::writeOtherIds(r, w, bz);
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
    auto d = make<BP>(16, 16);
    while ((i = L::nextLine(r, lines, u'd')) >= 0) d->addNoCopy(L::getChars(lines.get(i)));
    r.setObj(V::DETAILS, d);
    auto e = make<BP>(50, 50);
    while ((i = L::nextLine(r, lines, u'e')) >= 0) e->addNoCopy(L::getChars(lines.get(i)));
    r.setObj(V::TRANSCRIPTION, e);
}

CharArray charSlot(const PA& r, int k) {
    if (k >= r.slotCount()) return CharArray();
    if (const Slot* s = r.objects.find(k))
        if (auto* c = std::get_if<CharArray>(s)) return *c;
    return CharArray();
}

void writeVTemplates(PA& r, Writer& w, BZ& bz) {
    if (r.type != u'V') return;
    CharArray c9 = charSlot(r, V::WEB_ADDRESS);
    if (!c9.isNull() && c9.length() > 0) {
        bz.a(u'B').a(u'c').b2().slash();
        L::appendText(bz, c9);
        bz.writeLineAndReset(w);
        CharArray c10 = charSlot(r, V::SEARCH_ARGS);
        if (!c10.isNull() && c10.length() > 0) {
            bz.a(u'B').a(u'c').b2().slash();
            L::appendText(bz, c10);
            bz.writeLineAndReset(w);
        }
    }
    if (Ref<BP> d = r.peekLines(V::DETAILS)) {
        int last = -1;
        for (int i = 0; i < d->size(); i++)
            if (d->get(i).length() > 0) last = i;
        for (int i = 0; i <= last; i++) {
            bz.a(u'B').a(u'd');
            L::appendText(bz, d->get(i));
            bz.writeLineAndReset(w);
        }
    }
    L::writeBP(w, u'e', r.peekLines(V::TRANSCRIPTION), bz);
}

void readGlobalEvidence(PA& r, const NativeLines& lines, BO& bo) {
    Main m(r, lines, bo);
    r.type2 = m.code(PA::getEvidTypeList());
    r.type4 = m.code(PA::getExclusiveList());
    r.type5 = m.code(PA::getEvidCategoryList());
    r.setObjInt(V::IMPORTANCE, m.code(PA::getEvidImportanceList()));
    r.setObjInt(V::DIRECTNESS, m.code(PA::getEvidDirectnessList()));
    r.confi = m.code(PA::getEvidConfidenceList());
    r.gconfi = m.code(PA::getEvidConfidenceList());
    r.type3 = m.code(PA::getEvidMediumList());
    r.setObjInt(V::CONDITION, m.code(PA::getEvidConditionList()));
    r.setObjInt(V::SECURITY, m.code(PA::getEvidSecurityList()));
    r.setObjInt(V::TEMPLATE_TYPE, PA::getInputIndexToCurrent(m.code(PA::getTemplateTypeList())));
    int8_t c1 = m.dateCode(), c2 = m.dateCode();
    setCodes(r, true, c1, c2);
    setCodes(r, false, 0, 0);
    m.fields();
    m.reserved();
    r.fwdiid = m.optional();
    r.setObjInt(V::PARENT_EVIDENCE, m.optional());
    begin(r, lines);
    rCommon(r, lines, bo, "ACDE");
    // The evidence ids were once written after the evidence text; a second pass takes them from
    // such files too.
    setIds(r, V::PRIVATE_GROUPS, lines, u'P', bo);
    setList(r, V::ASSESSMENT, L::readVNotes(r, lines, u'Q', nullptr, bo, true));
    if (Ref<BB> late = L::readVIds(r, lines, u'P', r.peekIds(V::PRIVATE_GROUPS), bo))
        r.setObj(V::PRIVATE_GROUPS, late);
    refbyIds(r, lines, bo);
    setIds(r, V::GROUPED, lines, u'Z', bo);
    setIds(r, V::FILES, lines, u'b', bo);
    readVTemplates(r, lines);
    L::readOtherIds(r, lines, bo);
}

void writeGlobalEvidence(PA& r, Writer& w, BZ& bz) {
    begin(bz, u'V');
    code(bz, PA::getEvidTypeList(), r.type2);
    code(bz, PA::getExclusiveList(), r.type4);
    code(bz, PA::getEvidCategoryList(), r.type5);
    code(bz, PA::getEvidImportanceList(), r.getObjInt(V::IMPORTANCE)->getInt());
    code(bz, PA::getEvidDirectnessList(), r.getObjInt(V::DIRECTNESS)->getInt());
    code(bz, PA::getEvidConfidenceList(), r.confi);
    code(bz, PA::getEvidConfidenceList(), r.gconfi);
    code(bz, PA::getEvidMediumList(), r.type3);
    code(bz, PA::getEvidConditionList(), r.getObjInt(V::CONDITION)->getInt());
    code(bz, PA::getEvidSecurityList(), r.getObjInt(V::SECURITY)->getInt());
    code(bz, PA::getTemplateTypeList(), r.getObjInt(V::TEMPLATE_TYPE)->getInt());
    const StringArray& q = RB::getDescriptionList();
    code(bz, q, r.sdp->date1type);
    code(bz, q, r.sdp->date2type);
    bz.slash();
    empty(bz);
    opt(bz, r.fwdiid);
    opt(bz, r.peekIntValue(V::PARENT_EVIDENCE));
    end(r, w, bz);
    wCommon(r, w, bz, "ACDE");
    // Ascending letter order: the evidence ids "P" before the evidence text "Q", so both read back.
    wIds(w, u'P', r, V::PRIVATE_GROUPS, bz);
    L::writeVNotes(r, w, u'Q', r.peekLines(V::ASSESSMENT), bz);
    L::writeVIds(w, u'R', *r.refby, bz);
    wIds(w, u'Z', r, V::GROUPED, bz);
    wIds(w, u'b', r, V::FILES, bz);
    writeVTemplates(r, w, bz);
    L::writeOtherIds(r, w, bz);
}

// ---- archive "X", computer file "Y" ----

void readArchive(PA& r, const NativeLines& lines, BO& bo) {
    Main m(r, lines, bo);
    r.type2 = m.code(PA::getArchiveOperatorTypeList());
    r.type4 = m.code(PA::getExclusiveList());
    r.type3 = m.code(PA::getArchiveAccessList());
    m.dates4();
    m.fields();
    m.reserved();
    r.fwdiid = m.optional();
    r.setObjInt(X::PARENT_ARCHIVE, m.optional());
    begin(r, lines);
    rCommon(r, lines, bo, "ACDE");
    setIds(r, X::PRIVATE_GROUPS, lines, u'P', bo);
    refbyIds(r, lines, bo);
    setIds(r, X::HELD, lines, u'Z', bo);
    L::readOtherIds(r, lines, bo);
}

void writeArchive(PA& r, Writer& w, BZ& bz) {
    begin(bz, u'X');
    code(bz, PA::getArchiveOperatorTypeList(), r.type2);
    code(bz, PA::getExclusiveList(), r.type4);
    code(bz, PA::getArchiveAccessList(), r.type3);
    dates4(bz, r);
    bz.slash();
    empty(bz);
    opt(bz, r.fwdiid);
    opt(bz, r.peekIntValue(X::PARENT_ARCHIVE));
    end(r, w, bz);
    wCommon(r, w, bz, "ACDE");
    wIds(w, u'P', r, X::PRIVATE_GROUPS, bz);
    L::writeVIds(w, u'R', *r.refby, bz);
    wIds(w, u'Z', r, X::HELD, bz);
    L::writeOtherIds(r, w, bz);
}

void readComputerFile(PA& r, const NativeLines& lines, BO& bo) {
    Main m(r, lines, bo);
    r.type2 = m.code(PA::getFileTypeList());
    r.type4 = m.code(PA::getExclusiveList());
    int8_t c1 = m.dateCode(), c2 = m.dateCode();
    setCodes(r, true, c1, c2);
    m.fields();
    m.reserved();
    begin(r, lines);
    rCommon(r, lines, bo, "ACDE");
    setIds(r, rec::computerfile::slot::PRIVATE_GROUPS, lines, u'P', bo);
    refbyIds(r, lines, bo);
    L::readOtherIds(r, lines, bo);
}

void writeComputerFile(PA& r, Writer& w, BZ& bz) {
    begin(bz, u'Y');
    code(bz, PA::getFileTypeList(), r.type2);
    code(bz, PA::getExclusiveList(), r.type4);
    const StringArray& q = RB::getDescriptionList();
    code(bz, q, r.sdp->date1type);
    code(bz, q, r.sdp->date2type);
    bz.slash();
    empty(bz);
    end(r, w, bz);
    wCommon(r, w, bz, "ACDE");
    wIds(w, u'P', r, rec::computerfile::slot::PRIVATE_GROUPS, bz);
    L::writeVIds(w, u'R', *r.refby, bz);
    L::writeOtherIds(r, w, bz);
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

// clang-format off
bool read(PA& r, char16_t type, const NativeLines& lines, BO& bo) {
    switch (type) {
        case u'B': readTask(r, lines, bo); return true;
        case u'C': readNote(r, lines, bo); return true;
        case u'D': readPerson(r, lines, bo); return true;
        case u'E': readCoupleMain(r, lines, bo); return true;
        case u'F': readParentage(r, lines, bo); return true;
        case u'G': case u'H': case u'I': readName(r, lines, type, bo); return true;
        case u'J': case u'K': readCulture(r, lines, bo); return true;
        case u'L': case u'M': readOcc(r, lines, bo); return true;
        case u'N': case u'O': case u'P': readPrivate(r, lines, bo); return true;
        case u'Q': readPrivateEvidence(r, lines, bo); return true;
        case u'S': readGlobalAddress(r, lines, bo); return true;
        case u'T': readGlobalEvent(r, lines, bo); return true;
        case u'U': readGlobalGroup(r, lines, bo); return true;
        case u'V': readGlobalEvidence(r, lines, bo); return true;
        case u'X': readArchive(r, lines, bo); return true;
        case u'Y': readComputerFile(r, lines, bo); return true;
        case u'a': readMedical(r, lines, bo); return true;
        default: return false;
    }
}
// clang-format on

// clang-format off
bool write(PA& r, Writer& w, BZ& bz) {
    switch (r.type) {
        case u'B': writeTask(r, w, bz); return true;
        case u'C': writeNote(r, w, bz); return true;
        case u'D': writePerson(r, w, bz); return true;
        case u'E': writeCoupleMain(r, w, bz); return true;
        case u'F': writeParentage(r, w, bz); return true;
        case u'G': case u'H': case u'I': writeName(r, w, r.type, bz); return true;
        case u'J': case u'K': writeCulture(r, w, bz); return true;
        case u'L': case u'M': writeOcc(r, w, r.type, bz); return true;
        case u'N': case u'O': case u'P': writePrivate(r, w, bz); return true;
        case u'Q': writePrivateEvidence(r, w, bz); return true;
        case u'S': writeGlobalAddress(r, w, bz); return true;
        case u'T': writeGlobalEvent(r, w, bz); return true;
        case u'U': writeGlobalGroup(r, w, bz); return true;
        case u'V': writeGlobalEvidence(r, w, bz); return true;
        case u'X': writeArchive(r, w, bz); return true;
        case u'Y': writeComputerFile(r, w, bz); return true;
        case u'a': writeMedical(r, w, bz); return true;
        default: return false;
    }
}
// clang-format on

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
