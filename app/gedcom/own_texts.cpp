// app/gedcom/own_texts.cpp - the dates and codes of a record that the program's own tags carry.
#include "app/gedcom/own_texts.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "app/gedcom/gedcom_text.h"
#include "app/model/RB_qualified_date.h"

namespace stirpola::owntexts {

using vexomir::CharArray;

namespace {

// Reads, writes, compares and classifies the dates of a record, and works out the codes that a
// newly made record, address or media file gets. The date functions share one index k from 0 to 3:
// 0 and 1 lie in sdp, 2 and 3 in edp, and an even k means the first date of the pair. The text
// form carries codes and dates but no narratives, which travel separately through narrativeOf()
// and setNarrative(). Default codes are read from sample records built once, on first use, and
// shared afterwards.
bool empty(const CharArray& t) {
    return t.isNull() || t.length() == 0;
}
// Null and zero length count as the same text.
bool same(const CharArray& a, const CharArray& b) {
    if (empty(a) || empty(b)) return empty(a) && empty(b);
    if (a.length() != b.length()) return false;
    for (int i = 0; i < a.length(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}
/// True for a date text that holds no part: none, or only the dashes an empty date box saves ("--").
bool noDate(const CharArray& t) {
    for (int i = 0; i < (t.isNull() ? 0 : t.length()); ++i)
        if (t[i] != u'-') return false;
    return true;
}
// Null, "" and "--" are all equal here, while "1850--" holds a digit and is compared character by
// character.
bool sameDate(const CharArray& a, const CharArray& b) {
    return noDate(a) || noDate(b) ? noDate(a) && noDate(b) : same(a, b);
}
const RB& half(const PA& r, int k) {
    return k < 2 ? *r.sdp : *r.edp;
}

}  // namespace

// A nonzero field counts from 2, so field 2 is the first entry of kCodedFields, and its value must
// fit in int8_t. Field 0 means the value is kept in the object slot.
void setValue(PA& r, const OwnCode& c, int value) {
    if (c.field)
        r.*kCodedFields[c.field - 2] = static_cast<int8_t>(value);
    else
        r.setObjInt(c.slot, value);
}

// The code a fresh record of that type holds before anything is set, read once for each entry of
// kOwnCodes.
int importedCode(const OwnCode& c) {
    static const std::array<int, std::size(kOwnCodes)> held = [] {
        std::array<int, std::size(kOwnCodes)> out{};
        for (size_t i = 0; i < out.size(); ++i) out[i] = valueOf(PA(kOwnCodes[i].type), kOwnCodes[i]);
        return out;
    }();
    // The index comes from the address of c, so c must be an element of kOwnCodes itself; a copy
    // would give a meaningless index.
    return held[static_cast<size_t>(&c - kOwnCodes)];
}

// The word must match exactly, capitals included. An unknown word gives -1, because 0 is already
// the answer for "UNKNOWN" and "FAMILY MEMBER".
int relationCode(std::u16string_view word) {
    namespace pc = rec::code::parentage;
    static constexpr std::pair<std::u16string_view, int> words[] = {
        {u"NATURAL", pc::NATURAL}, {u"BIRTH", pc::NATURAL}, {u"STEP", pc::STEP},   {u"ADOPTED", pc::ADOPTED},
        {u"FOSTER", pc::FOSTER},   {u"UNKNOWN", 0},         {u"FAMILY MEMBER", 0},
    };
    for (const auto& [w, code] : words)
        if (w == word) return code;
    return -1;
}

void giveMadeChoices(PA& address, AddressUse use, bool placed, bool lined) {
    namespace code = rec::code;
    // Each use sets only the fields named in its case; the others keep what the address already
    // held.
    switch (use) {
        case AddressUse::Place:
            address.type2 = code::addrcat::GENERAL_LOCALITY;
            break;
        case AddressUse::EventAddress:
            address.type2 = code::UNSET;
            break;
        case AddressUse::Career:
            address.type4 = code::exclusive::EXCLUSIVE;
            if (placed) address.type2 = code::addrcat::GENERAL_LOCALITY;
            break;
        case AddressUse::Residence:
            // The place makes a locality of it, its address lines an address again.
            address.type2 = placed && !lined ? code::addrcat::GENERAL_LOCALITY : code::UNSET;
            break;
        case AddressUse::Archive:
            address.type4 = code::exclusive::EXCLUSIVE;
            break;
        case AddressUse::Identity:
            address.type2 = code::addrcat::OTHER;
            address.setObjInt(rec::globaladdress::slot::ADDRESS_TYPE, code::addr2type::OTHER);
            break;
    }
}

const PA& madeAddress(AddressUse use, bool placed, bool lined) {
    // Identity must stay the last enumerator, since the size of the table is taken from it.
    constexpr int kUses = static_cast<int>(AddressUse::Identity) + 1;
    static const std::vector<std::unique_ptr<PA>> made = [] {
        std::vector<std::unique_ptr<PA>> out;
        for (int u = 0; u < kUses; ++u)
            for (int k = 0; k < 4; ++k) {
                // Bit 0 of k is `placed` and bit 1 is `lined`, the same weights as in the index
                // below.
                out.push_back(std::make_unique<PA>(PC::GLOBALADDRESS));
                giveMadeChoices(*out.back(), static_cast<AddressUse>(u), (k & 1) != 0, (k & 2) != 0);
            }
        return out;
    }();
    // A use numbered 2 with both flags set reads entry 2 * 4 + 1 + 2 = 11. The record is shared by
    // all callers and lives until the program ends.
    return *made[static_cast<size_t>(static_cast<int>(use) * 4 + (placed ? 1 : 0) + (lined ? 2 : 0))];
}

int fileTypeNamed(const CharArray& form) {
    const String f = String::fromChars(form);
    for (int i = 0; i < PA::getFileTypeList().length(); ++i)
        if (f.equals(PA::getFileType(i))) return i;
    return -1;
}

// An empty form gives type 0. A name from the program's own list wins over the format lookup,
// which gets the text in upper case.
int madeFileType(const CharArray& form) {
    if (form.lengthOrZero() == 0) return 0;
    const int named = fileTypeNamed(form);
    return named >= 0 ? named : gedtext::fileTypeOfFormat(gedtext::upperCopy(form));
}

bool holdsDates(const PA& r) {
    // (most records the export asks hold no dates at all)
    if (!r.sdp.held() && !r.edp.held()) return false;
    // A nonzero code or a narrative counts even without a date text; dashes alone do not.
    for (const RB* d : {&*r.sdp, &*r.edp})
        if (d->date1type || d->date2type || !noDate(d->date1) || !noDate(d->date2) || !empty(d->narrative1) ||
            !empty(d->narrative2))
            return true;
    return false;
}

// Code 3 with "1850-03-12" and nothing else gives "3/1850-03-12/0//0//0/": four pairs of code and
// date, with empty dates kept as empty fields.
std::u16string datesValue(const PA& r) {
    std::u16string v;
    for (int k = 0; k < 4; ++k) {
        const RB& d = half(r, k);
        int type = k % 2 == 0 ? d.date1type : d.date2type;
        const CharArray& date = k % 2 == 0 ? d.date1 : d.date2;
        if (k > 0) v += u'/';
        for (char16_t c : std::to_string(type)) v += c;
        v += u'/';
        if (!empty(date)) v.append(date.data(), static_cast<size_t>(date.length()));
    }
    return v;
}

// Everything is parsed before the record is touched, so a refused value leaves it unchanged.
bool takeDatesValue(std::u16string_view value, PA& r) {
    // Eight fields: a code of 0-14, a date text without "/".
    std::array<std::u16string_view, 8> parts;
    size_t n = 0, from = 0;
    // The pass at i == size closes the last field, so a value ending in "/" still yields its empty
    // eighth field.
    for (size_t i = 0; i <= value.size(); ++i) {
        if (i < value.size() && value[i] != u'/') continue;
        if (n == parts.size()) return false;
        parts[n++] = value.substr(from, i - from);
        from = i + 1;
    }
    if (n != parts.size()) return false;
    std::array<int, 4> codes{};
    for (int k = 0; k < 4; ++k) {
        std::u16string_view c = parts[static_cast<size_t>(2 * k)];
        // One or two digits keep v at 99 or less, so the sum cannot overflow; "07" reads as 7.
        if (c.empty() || c.size() > 2) return false;
        int v = 0;
        for (char16_t ch : c) {
            if (ch < u'0' || ch > u'9') return false;
            v = v * 10 + (ch - u'0');
        }
        if (v > RB::NAR + 1) return false;
        codes[static_cast<size_t>(k)] = v;
    }
    // Both narratives of each pair are emptied along with the dates, so setNarrative() has to come
    // after this call, not before. The date texts are taken as they stand.
    for (int k = 0; k < 4; ++k) {
        RB& d = k < 2 ? r.editSdp() : r.editEdp();
        std::u16string_view t = parts[static_cast<size_t>(2 * k + 1)];
        CharArray date = CharArray::of(t.data(), static_cast<int>(t.size()));
        if (k % 2 == 0) {
            d.date1type = static_cast<int8_t>(codes[static_cast<size_t>(k)]);
            d.date1 = date;
            d.narrative1 = CharArray(0);
        } else {
            d.date2type = static_cast<int8_t>(codes[static_cast<size_t>(k)]);
            d.date2 = date;
            d.narrative2 = CharArray(0);
        }
    }
    return true;
}

const CharArray& narrativeOf(const PA& r, int k) {
    const RB& d = half(r, k);
    return k % 2 == 0 ? d.narrative1 : d.narrative2;
}

void setNarrative(PA& r, int k, const CharArray& text) {
    RB& d = k < 2 ? r.editSdp() : r.editEdp();
    (k % 2 == 0 ? d.narrative1 : d.narrative2) = text;
}

namespace {
/// A held date the DATE grammar writes as it is: "1850-03-12", "1850-03-", "1850--".
bool plainDate(const CharArray& d) {
    const int n = d.lengthOrZero();
    auto digits = [&](int from, int count) {
        for (int i = from; i < from + count; ++i)
            if (d[i] < u'0' || d[i] > u'9') return false;
        return true;
    };
    // Lengths 6, 8 and 10 stand for a year, a year and month, and a full date. Only the shape is
    // tested, not the range of month or day, and the length test comes first so that no index runs
    // past the end.
    if ((n != 6 && n != 8 && n != 10) || !digits(0, 4) || d[4] != u'-') return false;
    if (n == 6) return d[5] == u'-';
    return digits(5, 2) && d[7] == u'-' && (n == 8 || digits(8, 2));
}
}  // namespace

DateForm dateForm(const PA& r) {
    if (!holdsDates(r)) return DateForm::Plain;
    const RB &S = *r.sdp, &E = *r.edp;
    // The tests run from the strongest answer down: one of these codes in any position gives
    // Beyond, even when a narrative is present too.
    for (int q : {S.date1type, S.date2type, E.date1type, E.date2type})
        if (q == RB::SIM || q == RB::CNJ || q == RB::INC || q == RB::EXC) return DateForm::Beyond;
    // The second date of edp must be wholly unused, which is why the tests below look at three
    // positions only.
    if (E.date2type || !noDate(E.date2) || !empty(E.narrative2)) return DateForm::Beyond;
    if (!empty(S.narrative1) || !empty(S.narrative2) || !empty(E.narrative1)) return DateForm::Narrated;
    // The first date is required, so a record with only a second or an end date is Other.
    if (!plainDate(S.date1)) return DateForm::Other;
    // Plain forms are one date with a simple code, AFT with BEF inside sdp, or FRM in sdp with TO
    // in edp. A second date together with an end date is Other.
    const bool second = S.date2type || !noDate(S.date2), end = E.date1type || !noDate(E.date1);
    bool plain;
    if (!second && !end)
        plain = S.date1type == RB::EQU || S.date1type == RB::ABT || S.date1type == RB::EST ||
                S.date1type == RB::BEF || S.date1type == RB::AFT;
    else if (second && !end)
        plain = S.date1type == RB::AFT && S.date2type == RB::BEF && plainDate(S.date2);
    else
        plain = !second && S.date1type == RB::FRM && E.date1type == RB::TO && plainDate(E.date1);
    return plain ? DateForm::Plain : DateForm::Other;
}

// Codes must match even where no date is held. Narratives are compared too, so two records with
// equal datesValue() texts can still differ here.
bool sameDates(const PA& a, const PA& b) {
    for (int k = 0; k < 4; ++k) {
        const RB &x = half(a, k), &y = half(b, k);
        bool first = k % 2 == 0;
        if ((first ? x.date1type : x.date2type) != (first ? y.date1type : y.date2type)) return false;
        if (!sameDate(first ? x.date1 : x.date2, first ? y.date1 : y.date2)) return false;
        if (!same(narrativeOf(a, k), narrativeOf(b, k))) return false;
    }
    return true;
}

}  // namespace stirpola::owntexts
