// app/model/PA_name_texts.cpp - person name texts, culture, address and couple texts, best parent couple.
#include "app/model/PA_record.h"
#include "app/model/PL_record_store.h"
#include "app/model/buffer_fit.h"
#include "app/model/model_settings.h"
#include "platform/lang/lang_rules.h"

namespace stirpola {

namespace {

constexpr int FORENAMES = rec::person::slot::FORENAMES, SURNAMES = rec::person::slot::SURNAMES,
              TITLES = rec::person::slot::TITLES;
// Name records and attribute records keep their text in the same user line.
constexpr int NAME_TEXT = rec::name::user::NAME;
// The walks below read names, titles and culture records alike through NAME_TEXT, which holds only
// while both constants are equal.
static_assert(NAME_TEXT == rec::attribute::user::TEXT);
namespace ES = rec::couple::slot;

// One buffer shared by all callers, used for the parts getTitle joins; two threads must not ask
// for the joined titles at once.
BZ& sbz() {
    static BZ b(512);
    return b;
}

CharArray copyOf(BZ& bz) { return bz.getChars(); }

// The id list a slot holds as it stands (never made), or null; read in place, no handle made.
const BB* idsOf(const PA& p, int slot) {
    return p.idsIn(slot);
}

// Calls f(record) for each record of the person's id list in a slot, in list order, as the
// slot stands (never made); ids without a record are passed over. The list and the records
// are read in place: no handle is copied, so a walk changes no count and may run on several
// threads at once over a store no one changes (the navigator's person list does so). f must
// not change the store or the person.
template <class F>
void walk(PL& pl, PA* p, int slot, F&& f) {
    // A null person counts as one without records, so the name methods built on walk write nothing
    // for it.
    if (!p) return;
    const BB* ids = idsOf(*p, slot);
    if (!ids) return;
    for (int i = 0; i < ids->size(); i++) {
        PA* r = pl.peek(ids->get(i));
        // f returns true to go on and false to end the walk, which is how the "first" methods stop
        // after one name.
        if (r && !f(*r)) return;
    }
}

// User line i of a name record, read in place.
const CharArray& userText(const PA& r, int i) {
    // A record without user lines reads as empty text.
    if (!r.user) return PA::zerochar();
    return r.user->at(i);
}

// type5 is a set of name group bits, so one name can belong to several groups, and a mask of
// several bits matches a name in any of them.
bool inGroup(const PA& r, int mask) { return (r.type5 & mask) != 0; }
// Any value but YES counts as not in use, an unset one included.
bool inUse(const PA& r) {
    return r.type3 == rec::code::nameuse::YES;
}
bool knownAs(const PA& r) {
    return r.type4 == rec::code::knownas::YES;
}

// Quotes mark the name the person is known as: John "Jack".
void forename(BZ& bz, const PA& r, bool quote) {
    if (quote) fit::ch(bz, u'"');
    fit::chars(bz, userText(r, NAME_TEXT));
    if (quote) fit::ch(bz, u'"');
}

// emptyMark stands in for an empty name, so the name keeps its place among the initials.
void initial(BZ& bz, const PA& r, char16_t emptyMark, bool quote) {
    const CharArray& f = userText(r, NAME_TEXT);
    if (quote) fit::ch(bz, u'"');
    fit::ch(bz, f.length() > 0 ? f[0] : emptyMark);
    if (quote) fit::ch(bz, u'"');
}

// Converts one character to one character, so the length does not change.
void upperChars(BZ& bz, const CharArray& a) {
    for (int i = 0; i < a.length(); i++) fit::ch(bz, PA::upper(a[i]));
}

// The prefix follows the same case rule as the name: van and Berg give "van Berg" or "VAN BERG".
void surname(BZ& bz, const PA& r, bool up) {
    const CharArray& prefix = userText(r, rec::surname::user::PREFIX);
    if (prefix.length() > 0) {
        if (up)
            upperChars(bz, prefix);
        else
            fit::chars(bz, prefix);
        fit::ch(bz, u' ');
    }
    if (up)
        upperChars(bz, userText(r, NAME_TEXT));
    else
        fit::chars(bz, userText(r, NAME_TEXT));
}

enum class Sel { InUse, NotInUse };

// Appends to what the buffer holds. The wrote flag, not the buffer's length, decides on the space,
// so none is put between the caller's own text and the first name.
void forenamesFlag(PL& pl, PA* p, int mask, BZ& bz, Sel sel) {
    bool wrote = false;
    walk(pl, p, FORENAMES, [&](PA& r) {
        if (!inGroup(r, mask) || inUse(r) != (sel == Sel::InUse)) return true;
        if (wrote) fit::ch(bz, u' ');
        forename(bz, r, knownAs(r));
        wrote = true;
        return true;
    });
}

// Surnames joined by "-": `bufferRule` puts the dash whenever the buffer holds text, otherwise
// only between the names this call writes.
void surnames(PL& pl, PA* p, int mask, BZ& bz, bool narrative, Sel sel, bool anyUse, bool up, bool bufferRule) {
    bool wrote = false;
    walk(pl, p, SURNAMES, [&](PA& r) {
        if (!inGroup(r, mask)) return true;
        // Narrative surnames and the others are never mixed in one call.
        if ((r.type2 == rec::code::surnametype::NARRATIVE) != narrative) return true;
        // With anyUse set, sel has no effect.
        if (!anyUse && inUse(r) != (sel == Sel::InUse)) return true;
        // The rules also differ for an empty first name: followed by Lee, the buffer rule gives
        // "Lee" and the other "-Lee".
        if (bufferRule ? bz.length() > 0 : wrote) fit::ch(bz, u'-');
        surname(bz, r, up);
        wrote = true;
        return true;
    });
}

// Takes only titles in use. The space depends on the buffer's length, so it also separates the
// first title from text the caller wrote before.
void titlesOf(PL& pl, PA* p, int8_t pos, int mask, BZ& bz, bool unsetAsPrefix) {
    walk(pl, p, TITLES, [&](PA& r) {
        if (!inUse(r) || !inGroup(r, mask)) return true;
        // With unsetAsPrefix, a title without a position is listed among the prefixes; otherwise
        // it is left out.
        if (r.type2 != pos &&
            !(unsetAsPrefix && pos == rec::code::titlepos::PRE_FIX && r.type2 == rec::code::UNSET))
            return true;
        if (bz.length() > 0) fit::ch(bz, u' ');
        fit::chars(bz, userText(r, NAME_TEXT));
        return true;
    });
}

// Writes one "surname, forenames" part per name group, the groups after the first in brackets:
// Berg, Anna  [Smith, Anna]. The scratch buffer is needed because getSurname and getForenames
// reset the buffer they are given, which would wipe the parts already in bz.
void fullName(PL& pl, PA* p, BZ& bz, bool up) {
    BZ scratch(512);
    bool written = false;
    const int groups = PA::getNameGroupList().length();
    // One bit per entry of the group list: three groups give the masks 1, 2 and 4.
    for (int b = 1; b <= (1 << (groups - 1)); b <<= 1) {
        // sur is still read after getForenames has reset scratch, so its characters must not
        // depend on the buffer's later content.
        CharArray sur = up ? PA::getSurnameUpper(pl, p, b, scratch) : PA::getSurname(pl, p, b, scratch);
        CharArray fore = PA::getForenames(pl, p, b, scratch);
        // A group without any name leaves no trace, not even a separator.
        if (sur.length() == 0 && fore.length() == 0) continue;
        if (written) fit::text(bz, u"  ");
        if (b > 1) fit::ch(bz, u'[');
        if (sur.length() > 0)
            fit::chars(bz, sur);
        else
            fit::text(bz, u"(none)");
        if (fore.length() > 0) {
            fit::text(bz, u", ");
            fit::chars(bz, fore);
        }
        if (b > 1) fit::ch(bz, u']');
        written = true;
    }
}

}  // namespace

// Characters below a are returned unchanged and a-z are shifted directly; just those above z need
// the language rules.
char16_t PA::upper(char16_t c) {
    if (c < u'a') return c;
    if (c <= u'z') return static_cast<char16_t>(c - 32);
    return vexomir::lang::toUpper(c);
}

// ---------------------------------------------------------------- forenames

CharArray PA::getForenames(PL& pl, PA* p, int mask, BZ& bz) {
    // Methods returning a CharArray start by emptying bz, while the void ones append to it. A
    // caller building a longer text in one buffer must use the void ones.
    bz.reset();
    walk(pl, p, FORENAMES, [&](PA& r) {
        if (!inGroup(r, mask) || !inUse(r)) return true;
        if (bz.length() > 0) fit::ch(bz, u' ');
        forename(bz, r, knownAs(r));
        return true;
    });
    return copyOf(bz);
}

void PA::getForenames2(PL& pl, PA* p, int mask, BZ& bz) { forenamesFlag(pl, p, mask, bz, Sel::InUse); }
// The complement of getForenames2: the group's forenames not in use.
void PA::getForenames3(PL& pl, PA* p, int mask, BZ& bz) { forenamesFlag(pl, p, mask, bz, Sel::NotInUse); }

// Ends at the first forename in use, even when its text is empty.
void PA::getFirstForename2(PL& pl, PA* p, int mask, BZ& bz) {
    walk(pl, p, FORENAMES, [&](PA& r) {
        if (!inGroup(r, mask) || !inUse(r)) return true;
        forename(bz, r, knownAs(r));
        return false;
    });
}

CharArray PA::getFirstForename(PL& pl, PA* p, int mask, BZ& bz) {
    bz.reset();
    getFirstForename2(pl, p, mask, bz);
    return copyOf(bz);
}

// Several known-as names are joined by spaces. They come without quotes, since nothing else stands
// beside them.
CharArray PA::getKnownas(PL& pl, PA* p, int mask, BZ& bz) {
    bz.reset();
    walk(pl, p, FORENAMES, [&](PA& r) {
        if (!inGroup(r, mask) || !inUse(r) || !knownAs(r)) return true;
        if (bz.length() > 0) fit::ch(bz, u' ');
        fit::chars(bz, userText(r, NAME_TEXT));
        return true;
    });
    return copyOf(bz);
}

// Writes the first forename in full and the others as initials: John William Henry gives "John W.
// H. ", with a trailing space ready for a surname. Known-as names, nicknames and assumed names are
// passed over.
void PA::getNameInitials2(PL& pl, PA* p, int mask, BZ& bz) {
    bool wrote = false;
    walk(pl, p, FORENAMES, [&](PA& r) {
        if (!inGroup(r, mask) || !inUse(r) || knownAs(r) || r.type2 == rec::code::forenametype::NICKNAME ||
            r.type2 == rec::code::forenametype::ASSUMED)
            return true;
        if (!wrote) {
            fit::chars(bz, userText(r, NAME_TEXT));
            fit::ch(bz, u' ');
        } else {
            // An empty later forename shows as "?. ".
            initial(bz, r, u'?', false);
            fit::text(bz, u". ");
        }
        wrote = true;
        return true;
    });
}

CharArray PA::getNameInitials(PL& pl, PA* p, int mask, BZ& bz) {
    bz.reset();
    getNameInitials2(pl, p, mask, bz);
    return copyOf(bz);
}

// Dots stand between the initials and not after the last: John William gives "J.W", and a known-as
// name has its initial in quotes.
void PA::getInitials2(PL& pl, PA* p, int mask, BZ& bz) {
    bool wrote = false;
    walk(pl, p, FORENAMES, [&](PA& r) {
        if (!inGroup(r, mask) || !inUse(r)) return true;
        if (wrote) fit::ch(bz, u'.');
        initial(bz, r, u' ', knownAs(r));
        wrote = true;
        return true;
    });
}

void PA::getFirstInitial2(PL& pl, PA* p, int mask, BZ& bz) {
    walk(pl, p, FORENAMES, [&](PA& r) {
        if (!inGroup(r, mask) || !inUse(r)) return true;
        initial(bz, r, u' ', knownAs(r));
        return false;
    });
}

// ---------------------------------------------------------------- surnames

CharArray PA::getSurname(PL& pl, PA* p, int mask, BZ& bz) {
    bz.reset();
    surnames(pl, p, mask, bz, false, Sel::InUse, false, false, true);
    return copyOf(bz);
}

// Appends, so it uses the dash rule that ignores the caller's text; with the buffer rule a dash
// would follow that text.
void PA::getSurname2(PL& pl, PA* p, int mask, BZ& bz) {
    surnames(pl, p, mask, bz, false, Sel::InUse, false, false, false);
}

void PA::getSurname3(PL& pl, PA* p, int mask, BZ& bz) {
    surnames(pl, p, mask, bz, false, Sel::NotInUse, false, false, false);
}

CharArray PA::getSurnameUpper(PL& pl, PA* p, int mask, BZ& bz) {
    bz.reset();
    surnames(pl, p, mask, bz, false, Sel::InUse, false, true, false);
    return copyOf(bz);
}

void PA::getSurnameUpper2(PL& pl, PA* p, int mask, BZ& bz) {
    surnames(pl, p, mask, bz, false, Sel::InUse, false, true, false);
}

// Narrative surnames are taken whether in use or not.
CharArray PA::getSurnameNarrative(PL& pl, PA* p, int mask, BZ& bz) {
    bz.reset();
    surnames(pl, p, mask, bz, true, Sel::InUse, true, false, true);
    return copyOf(bz);
}

// ---------------------------------------------------------------- titles

CharArray PA::getTitle(PL& pl, PA* p, int8_t pos, int mask, BZ& bz) {
    bz.reset();
    // An unset position asks for all positions at once, in the default name group whatever mask
    // says.
    if (pos == rec::code::UNSET) {
        for (int8_t part = rec::code::titlepos::PRE_FIX; part <= rec::code::titlepos::POST_FIX; part++) {
            // The separator is put even beside an empty part, so each part can be told by its
            // place: "Dr /  / PhD" has no infix title.
            if (part > rec::code::titlepos::PRE_FIX) fit::text(bz, u" / ");
            // The inner call resets its buffer, so it gets the shared one; bz already holds the
            // parts before.
            fit::chars(bz, getTitle(pl, p, part, rec::code::namegroupmask::DEFAULT, sbz()));
        }
    } else {
        titlesOf(pl, p, pos, mask, bz, true);
    }
    return copyOf(bz);
}

// Unlike getTitle, this leaves out titles whose position is unset, and it needs no second buffer
// because the inner calls append.
void PA::getTitle2(PL& pl, PA* p, int8_t pos, int mask, BZ& bz) {
    if (pos == rec::code::UNSET) {
        getTitle2(pl, p, rec::code::titlepos::PRE_FIX, rec::code::namegroupmask::DEFAULT, bz);
        fit::text(bz, u" / ");
        getTitle2(pl, p, rec::code::titlepos::IN_FIX, rec::code::namegroupmask::DEFAULT, bz);
        fit::text(bz, u" / ");
        getTitle2(pl, p, rec::code::titlepos::POST_FIX, rec::code::namegroupmask::DEFAULT, bz);
        return;
    }
    titlesOf(pl, p, pos, mask, bz, false);
}

// ---------------------------------------------------------------- full name and header

CharArray PA::getFullName(PL& pl, PA* p, BZ& bz) {
    bz.reset();
    fullName(pl, p, bz, false);
    return copyOf(bz);
}

void PA::getFullName2(PL& pl, PA* p, BZ& bz) { fullName(pl, p, bz, false); }

CharArray PA::getFullNameUpper(PL& pl, PA* p, BZ& bz) {
    bz.reset();
    fullName(pl, p, bz, true);
    return copyOf(bz);
}

void PA::getFullNameUpper2(PL& pl, PA* p, BZ& bz) { fullName(pl, p, bz, true); }

CharArray PA::getHeader(PL& pl, PA* r, BZ& bz) {
    bz.reset();
    const bool up = ModelSettings::surnameupper();
    if (r && r->type == PERSON) {
        fit::text(bz, u"PERSON ");
        fit::num(bz, r->iid, 0);
        fit::text(bz, u"  ");
        if (up)
            getFullNameUpper2(pl, r, bz);
        else
            getFullName2(pl, r, bz);
    } else if (r && r->type == COUPLE) {
        fit::text(bz, u"COUPLE ");
        fit::num(bz, r->iid, 0);
        fit::text(bz, u"  ");
        if (up)
            getCoupleSurnameUpper2(pl, r->iid, bz);
        else
            getCoupleSurname2(pl, r->iid, bz);
    } else {
        fit::text(bz, u"???");
    }
    return copyOf(bz);
}

// ---------------------------------------------------------------- culture and addresses

namespace {
// Takes the records in use, without a name group test, and joins them with a dash.
CharArray cultureLine(PL& pl, PA* p, int slot, BZ& bz) {
    bz.reset();
    walk(pl, p, slot, [&](PA& r) {
        if (!inUse(r)) return true;
        if (bz.length() > 0) fit::ch(bz, u'-');
        fit::chars(bz, userText(r, NAME_TEXT));
        return true;
    });
    return copyOf(bz);
}
}  // namespace

CharArray PA::getNationality(PL& pl, PA* p, BZ& bz) {
    return cultureLine(pl, p, rec::person::slot::NATIONALITIES, bz);
}
CharArray PA::getReligion(PL& pl, PA* p, BZ& bz) {
    return cultureLine(pl, p, rec::person::slot::RELIGIONS, bz);
}
CharArray PA::getEducation(PL& pl, PA* p, BZ& bz) {
    return cultureLine(pl, p, rec::person::slot::EDUCATIONS, bz);
}
CharArray PA::getOccupation(PL& pl, PA* p, BZ& bz) {
    return cultureLine(pl, p, rec::person::slot::OCCUPATIONS, bz);
}

// Joins the first address line of each main residence. The private record holds the use, and the
// lines come from the global address it points to; one without a global record or lines is passed
// over.
CharArray PA::getAddress(PL& pl, PA* r, BZ& bz) {
    bz.reset();
    if (!r || (r->type != PERSON && r->type != COUPLE)) return copyOf(bz);
    walk(pl, r, r->type == PERSON ? rec::person::slot::PRIVATE_ADDRESSES : ES::PRIVATE_ADDRESSES, [&](PA& n) {
        if (n.type3 != rec::code::addr1type::MAIN_RESIDENCE) return true;
        Ref<PA> s = pl.get(n.fwdiid);
        if (!s) return true;
        const BP* lines = s->linesIn(rec::globaladdress::slot::ADDRESS_LINES);
        if (!lines || lines->size() == 0) return true;
        if (bz.length() > 0) fit::ch(bz, u'-');
        fit::chars(bz, lines->get(0));
        return true;
    });
    return copyOf(bz);
}

// Appends a single line, the first found in this order: a non-empty line of the global address,
// its GEDCOM_PLAC text, then the private record's own LOCATION. The last also serves when the
// global record is missing.
void PA::getResiAddrLine(PL& pl, PA* n, BZ& bz) {
    if (!n) return;
    Ref<PA> s = pl.get(n->fwdiid);
    if (s) {
        if (const BP* lines = s->linesIn(rec::globaladdress::slot::ADDRESS_LINES)) {
            for (int i = 0; i < lines->size(); i++) {
                CharArray l = lines->get(i);
                if (l.lengthOrZero() > 0) {
                    fit::chars(bz, l, 0, 250);
                    return;
                }
            }
        }
        // The size is tested first because a record may hold fewer user lines than this index.
        if (s->user && s->user->size() > rec::globaladdress::user::GEDCOM_PLAC &&
            s->user->get(rec::globaladdress::user::GEDCOM_PLAC).lengthOrZero() > 0) {
            fit::chars(bz, s->user->get(rec::globaladdress::user::GEDCOM_PLAC), 0, 250);
            return;
        }
    }
    constexpr int LOCATION = rec::privateaddress::user::LOCATION;
    if (n->user && n->user->size() > LOCATION && n->user->get(LOCATION).lengthOrZero() > 0)
        fit::chars(bz, n->user->get(LOCATION), 0, 250);
}

// ---------------------------------------------------------------- couple surnames

namespace {
// The partner whose surname names the couple: the first partner when recorded (even when that
// id names no record), else the second. Null when none.
Ref<PA> namingPartner(PL& pl, const PA& c, bool& recorded) {
    recorded = false;
    for (int k : {ES::MALE_PARTNER, ES::FEMALE_PARTNER}) {
        int h = c.peekIntValue(k);
        // Zero or less means no partner is recorded, and the second slot is tried.
        if (h > 0) {
            recorded = true;
            return pl.get(h);
        }
    }
    return nullptr;
}
}  // namespace

// Empty for an id that names no couple, and for a couple whose naming partner is not found.
CharArray PA::getCoupleSurname(PL& pl, int coupleId, int mask, BZ& bz) {
    bz.reset();
    Ref<PA> c = pl.get(coupleId);
    if (!c || c->type != COUPLE) return copyOf(bz);
    bool recorded;
    Ref<PA> p = namingPartner(pl, *c, recorded);
    if (p) return getSurname(pl, p.get(), mask, bz);
    return copyOf(bz);
}

void PA::getCoupleSurname2(PL& pl, int coupleId, int mask, BZ& bz) {
    Ref<PA> c = pl.get(coupleId);
    if (!c || c->type != COUPLE) return;
    bool recorded;
    if (Ref<PA> p = namingPartner(pl, *c, recorded)) getSurname2(pl, p.get(), mask, bz);
}

void PA::getCoupleSurnameUpper2(PL& pl, int coupleId, int mask, BZ& bz) {
    Ref<PA> c = pl.get(coupleId);
    if (!c || c->type != COUPLE) return;
    bool recorded;
    if (Ref<PA> p = namingPartner(pl, *c, recorded)) getSurnameUpper2(pl, p.get(), mask, bz);
}

// Gives both surnames around "=", as in "Berg=Smith"; a missing partner leaves its side empty, as
// in "=Smith". Null or a record that is no couple gives an empty text without the sign.
CharArray PA::getCoupleDoubleSurname(PL& pl, PA* c, int mask, BZ& bz) {
    if (!c || c->type != COUPLE) {
        bz.reset();
        return copyOf(bz);
    }
    // Both surnames are collected before anything is written, because getSurname empties bz on
    // each call.
    CharArray s[2] = {CharArray(0), CharArray(0)};
    for (int k : {ES::MALE_PARTNER, ES::FEMALE_PARTNER}) {
        std::optional<int> h = c->peekIntIf(k);
        if (!h) continue;
        if (Ref<PA> p = pl.get(*h); p && p->type == PERSON)
            s[k - ES::MALE_PARTNER] = getSurname(pl, p.get(), mask, bz);
    }
    // Drops the surname the last getSurname call left in the buffer.
    bz.reset();
    fit::chars(bz, s[0]);
    fit::ch(bz, u'=');
    fit::chars(bz, s[1]);
    return copyOf(bz);
}

// Looks at the person's first couple alone and takes the recorded partner whose id is not the
// person's own.
CharArray PA::getPartnerSurname(PL& pl, PA* p, int mask, BZ& bz) {
    bz.reset();
    if (!p) return copyOf(bz);
    const BB* couples = p->idsIn(rec::person::slot::COUPLES);
    if (!couples || couples->size() == 0) return copyOf(bz);
    Ref<PA> c = pl.get(couples->get0());
    if (!c) return copyOf(bz);
    for (int k : {ES::MALE_PARTNER, ES::FEMALE_PARTNER}) {
        std::optional<int> h = c->peekIntIf(k);
        if (h && *h != p->iid) {
            if (Ref<PA> other = pl.get(*h)) return getSurname(pl, other.get(), mask, bz);
            return copyOf(bz);
        }
    }
    return copyOf(bz);
}

// Follows the first parentage to its couple through fwdiid; a missing link on the way gives an
// empty text.
CharArray PA::getParentCoupleSurname(PL& pl, PA* p, int mask, BZ& bz) {
    bz.reset();
    if (!p) return copyOf(bz);
    const BB* parentages = p->idsIn(rec::person::slot::PARENTAGES);
    if (!parentages || parentages->size() == 0) return copyOf(bz);
    Ref<PA> f = pl.get(parentages->get0());
    if (!f) return copyOf(bz);
    Ref<PA> c = pl.get(f->fwdiid);
    if (!c) return copyOf(bz);
    return getCoupleDoubleSurname(pl, c.get(), mask, bz);
}

// Picks the couple by the parentage codes, type4 for the male side and type5 for the female side.
// When both sides are asked for, both codes must match. Null when neither side is asked for or the
// person has no parentage.
Ref<PA> PA::getBestParentCouple(PL& pl, PA* p, bool male, bool female) {
    if (!p || p->type != PERSON || (!male && !female)) return nullptr;
    const BB* parentages = p->idsIn(rec::person::slot::PARENTAGES);
    if (!parentages || parentages->size() == 0) return nullptr;
    // A natural parentage anywhere in the list beats an unset one: with unset first and natural
    // second, the second is chosen.
    for (int want : {rec::code::parentage::NATURAL, rec::code::UNSET}) {
        for (int i = 0; i < parentages->size(); i++) {
            Ref<PA> f = pl.get(parentages->get(i));
            if (!f) continue;
            bool ok = male && female ? (f->type4 == want && f->type5 == want)
                                     : (male ? f->type4 == want : f->type5 == want);
            if (!ok) continue;
            // A match whose couple is missing does not end the search.
            if (Ref<PA> c = pl.get(f->fwdiid)) return c;
        }
    }
    // Without a match the first parentage decides, whatever its codes; its couple may be missing,
    // which gives null.
    Ref<PA> f = pl.get(parentages->get0());
    return f ? pl.get(f->fwdiid) : nullptr;
}

}  // namespace stirpola
