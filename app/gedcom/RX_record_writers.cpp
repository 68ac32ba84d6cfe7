// app/gedcom/RX_record_writers.cpp - RX: the INDI, FAM, NOTE, REPO and SOUR record writers.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "app/gedcom/QY_name_parser.h"
#include "app/gedcom/RX_gedcom_writer.h"
#include "app/gedcom/RX_own_code_check.h"
#include "app/gedcom/event_names.h"
#include "app/gedcom/evidence_description.h"
#include "app/gedcom/gedcom_text.h"
#include "app/gedcom/own_texts.h"
#include "app/model/record_slots.h"
#include "platform/lang/lang_errors.h"
#include "toolkit/util/gap_sort.h"

namespace stirpola {

using namespace vexomir;
namespace PS = rec::person::slot;
namespace PU = rec::person::user;
namespace ES = rec::couple::slot;
namespace GU = rec::forename::user;
namespace HU = rec::surname::user;
namespace IU = rec::title::user;
namespace SU = rec::globaladdress::user;
namespace TU = rec::globalevent::user;
namespace VS = rec::globalevidence::slot;
namespace VD = rec::globalevidence::details;
namespace VU = rec::globalevidence::user;
namespace XU = rec::archive::user;
namespace YU = rec::computerfile::user;
namespace MU = rec::medical::user;

// An archive has no slot of this number, so its assessment always reads as empty.
constexpr int ARCHIVE_ASSESSMENT = rec::archive::slot::COUNT;

namespace {

int len(const CharArray& a) {
    return a.isNull() ? 0 : a.length();
}
int size(const BB* b) {
    return b ? b->size() : 0;
}
int size(const BP* b) {
    return b ? b->size() : 0;
}
/// The note lines to write: none when every line is blank (a note nobody typed is no note).
int noteCount(const PA& r) {
    return r.notesHoldText() ? r.notes->size() : 0;
}

CharArray sub(const CharArray& a, int from, int to) {
    CharArray c(to - from);
    CharArray::copy(a, from, c, 0, to - from);
    return c;
}

/// Removes a closing character at the end and, only then, an opening one at the start.
CharArray strip(CharArray t, char16_t open, char16_t close) {
    int n = len(t);
    if (n > 0 && t[n - 1] == close) {
        t = sub(t, 0, n - 1);
        if (t.length() > 0 && t[0] == open) t = sub(t, 1, t.length());
    }
    return t;
}

/// Removes an opening and a closing character only when they enclose the text. A forename is
/// read back with such an enclosing pair taken off and any other bracket kept, so a forename
/// "Peronne?)" must be written as it is: stripping its lone ")" would lose it.
CharArray unwrap(CharArray t, char16_t open, char16_t close) {
    int n = len(t);
    if (n >= 2 && t[0] == open && t[n - 1] == close) return sub(t, 1, n - 1);
    return t;
}

using U16 = std::u16string;

U16 u16(const CharArray& a) {
    return len(a) == 0 ? U16() : U16(a.data(), a.data() + a.length());
}

/// True when the text holds one of the characters, or a blank when blanks count.
bool holds(const U16& s, const char16_t* chars, bool blanks) {
    for (char16_t c : s) {
        if (blanks && c <= 0x20) return true;
        for (const char16_t* b = chars; *b; ++b)
            if (c == *b) return true;
    }
    return false;
}

/// The blank-parted words of a text.
std::vector<U16> words(const U16& text) {
    std::vector<U16> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] <= 0x20) ++i;
        if (i >= text.size()) break;
        size_t b = i;
        while (i < text.size() && text[i] > 0x20) ++i;
        out.push_back(text.substr(b, i - b));
    }
    return out;
}

// What the import does to a NAME value before it reads words: "/" ends the forename part and the
// surname part, ",;:{}" become blanks, and so do "<" and ">" in the surname part.
constexpr const char16_t* FORENAME_BREAKS = u"/,;:{}";
constexpr const char16_t* SURNAME_BREAKS = u"/,;:{}<>";

/// The title parts of a side's titles, in order (see QY::titleParts).
std::vector<U16> titleParts(const std::vector<PA*>& titles) {
    std::vector<U16> out;
    for (const PA* r : titles)
        for (U16& part : QY::titleParts(r->user && r->user->size() > IU::NAME ? u16(r->user->get(IU::NAME)) : U16())) out.push_back(std::move(part));
    return out;
}

/// Title parts as an NPFX or NSFX value: separated by a comma and a blank.
U16 joinedParts(const std::vector<U16>& parts) {
    U16 out;
    for (const U16& part : parts) {
        if (!out.empty()) out += u", ";
        out += part;
    }
    return out;
}

CharArray chars(const U16& s) { return CharArray::of(s.data(), static_cast<int>(s.size())); }

namespace code = rec::code;

/// A name of the name group "group 2" alone is written in square brackets, as the import reads
/// it; a forename known as, written in quotes, cannot carry them too.
bool bracketed(const PA& r, bool forename) {
    return r.type5 == code::namegroupmask::GROUP_2 && !(forename && r.type4 == code::knownas::YES);
}

/// An event type from "birth" to "other": one that is set and known.
bool knownEventType(const PA& e) {
    return e.type2 >= code::eventtype::BIRTH && e.type2 <= code::eventtype::OTHER;
}

/// A couple type from "married" to "other": one that is set and known.
bool knownCoupleType(const PA& c) {
    return c.type2 >= code::coupletype::MARRIED && c.type2 <= code::coupletype::OTHER;
}

/// True when the import reads the forename back from its word in a NAME value as the name line
/// means it: the text without an enclosing pair of quotes or brackets, which the name line leaves
/// off. The parentheses of a name not in use are left out of the comparison: the import does not
/// read that mark of a forename (it would read them as "known as"). A forename of several words
/// ("New Forename", as the window makes one) is read back from the NAME value, as from the GIVN
/// line, as one forename a word; it fits when each word comes back as written, without a mark
/// around the whole that the words would split.
bool forenameFitsNameValue(const PA& g, const CharArray& stored, bool first) {
    CharArray cleaned = unwrap(unwrap(unwrap(stored, u'"', u'"'), u'(', u')'), u'[', u']');
    U16 t = u16(cleaned);
    if (t.empty()) return true;  // writes its marks at most, and nothing comes back either way
    std::vector<U16> parts = words(t);
    if (parts.size() > 1 || (!parts.empty() && parts[0] != t)) {
        if (g.type4 == code::knownas::YES || bracketed(g, true) || g.type3 == code::nameuse::NO) return false;
        bool knownAs, group2;
        for (size_t i = 0; i < parts.size(); ++i) {
            const U16& w = parts[i];
            if (holds(w, FORENAME_BREAKS, false) || QY::isUnknown(w) || ((!first || i > 0) && QY::isOr(w)) ||
                QY::forenameWord(w, knownAs, group2, true) != w || knownAs || group2)
                return false;
        }
        return true;
    }
    if (holds(t, FORENAME_BREAKS, true) || QY::isUnknown(t) || (!first && QY::isOr(t))) return false;
    U16 w = g.type4 == code::knownas::YES ? u'"' + t + u'"' : bracketed(g, true) ? u'[' + t + u']' : t;
    bool knownAs, group2;
    return QY::forenameWord(w, knownAs, group2, true) == t;
}

/// True for a nickname that a NICK line gives back as stored: one word without the characters the
/// import blanks there (",()"), a double quote at either end (which would also run into the
/// appellation the line may end with) or a final full stop.
bool nicknameFitsNickLine(const PA& g, const CharArray& stored) {
    U16 t = u16(stored);
    if (g.type2 != code::forenametype::NICKNAME || t.empty() || t.back() == u'"' || t.front() == u'"' ||
        holds(t, u",()", true) ||
        QY::isUnknown(t))
        return false;
    bool knownAs, group2;
    return QY::forenameWord(t, knownAs, group2, false) == t && !knownAs && !group2;
}

/// How a surname's word is read back.
enum class SurnameWord {
    Fits,      ///< in a NAME value wherever it stands (or by no line as stored: the NAME value then
               ///< gives the text that the next round keeps)
    Alone,     ///< as stored only as the one word of a NAME value's surname part (a title word,
               ///< "or", a particle)
    SurnOnly,  ///< as stored only from a SURN line (it holds "/" or a separator of the NAME value)
    SurnLine   ///< a matronym, which a SURN line makes of a name that no NAME value holds: on the
               ///< SURN line of a NAME line whose value holds no surname (a peer takes the SURN
               ///< line for the surnames of its NAME line)
};

SurnameWord surnameWord(const PA& h, const CharArray& stored) {
    U16 t = u16(stored);
    if (t.empty()) return SurnameWord::Fits;
    CharArray cleaned = strip(strip(stored, u'[', u']'), u'(', u')');
    if (len(cleaned) == 0) return SurnameWord::Fits;
    bool notInUse = h.type3 == code::nameuse::NO, group2 = bracketed(h, false);
    U16 w = group2 ? u'[' + u16(cleaned) + u']' : u16(cleaned);
    if (notInUse) w = u'(' + w + u')';
    // The NAME value and the SURN line read a surname word alike: ")" with its "(", "]" with its
    // "[", a final full stop.
    bool parenthesised = false, inBrackets = false;
    U16 back = w;
    if (!QY::isUnknown(back)) {
        parenthesised = QY::stripPair(back, u'(', u')');
        inBrackets = QY::stripPair(back, u'[', u']');
        QY::fullStop(back);
    }
    bool readsBack = back == t && inBrackets == group2 && !QY::isUnknown(w);
    U16 prefix = u16(h.user && h.user->size() > HU::PREFIX ? h.user->get(HU::PREFIX) : CharArray());
    bool nameValue = !holds(t, SURNAME_BREAKS, true) && !holds(prefix, SURNAME_BREAKS, false);
    if (nameValue && readsBack && parenthesised == notInUse) {
        // (a SURN line reads "or" and title words as names, a particle as the next name's prefix)
        if (h.type2 == code::surnametype::BIRTH_MATRONYM && !QY::isSurnameParticle(back) &&
            (prefix.empty() || QY::readsAsParticles(prefix)))
            return SurnameWord::SurnLine;
        if (QY::isOr(back) || QY::isSurnameParticle(back) || QY::isNamePrefix(back) || QY::isNameSuffix(back))
            return SurnameWord::Alone;
        return SurnameWord::Fits;
    }
    if (readsBack && !holds(t, u",<>", true) && !holds(prefix, u",<>", false)) return SurnameWord::SurnOnly;
    return SurnameWord::Fits;
}

/// The lines that carry a parentage record's two sides (`type4` towards the father, `type5`
/// towards the mother), each null where it is not written: FAMC's PEDI with the GEDCOM 5.5 value
/// and its `_HUSB` / `_WIFE` keywords, FAM.CHIL's `_FREL` / `_MREL` relation words.
///
/// A GEDCOM 5.5 reader sees only the PEDI value and takes a link without one as a birth link, so
/// PEDI is written only with a value both sides share ("foster" also stands for a guardian or an
/// informal parentage, "birth" for an assumed one), or where an assumed, guardian or informal side
/// needs a PEDI line to carry its keyword. Every other parentage (step, mixed sides, unset and the
/// rest) has no PEDI line: its sides go on the CHIL line, which the import reads whether the INDI
/// or the FAM record comes first. A keyword under PEDI sets its side whatever came before, the PEDI
/// value both sides; a relation word sets its side. A code that no word names ("relative",
/// "other", "unknown", whose words read as unset) has its number on a line of the program's own
/// after the word (RX::writeSideCode). Only an unset side beside an assumed, guardian or informal
/// one needs both lines (PEDI for the one, CHIL's word for the other): it comes back unset as the
/// export orders the records (persons first); read with the FAM record first, it takes the PEDI
/// value.
struct PedigreeLines {
    const char* pedi = nullptr;
    const char* husb = nullptr;
    const char* wife = nullptr;
    const char* frel = nullptr;
    const char* mrel = nullptr;
};

/// The words of one parentage code: the GEDCOM 5.5 value nearest to it (what a 5.5 reader is
/// told), whether that value alone reads back as the code, its keyword under PEDI and its relation
/// word on the CHIL line; null where the import has none.
struct ParentageWords {
    const char* value55;
    bool valueReadsBack;
    const char* keyword;
    const char* relation;
};

/// By code, 0 "unset" to 10 "unknown". "Relative" is a family member to the CHIL line; its word,
/// and those of unset, "other" and "unknown", read back as unset (owntexts::relationCode).
constexpr ParentageWords PARENTAGE_WORDS[] = {
    {nullptr, false, nullptr, "UNKNOWN"},        // unset
    {"birth", true, "BIRTH", "NATURAL"},         // natural
    {"birth", false, "ASSUMED", nullptr},        // assumed
    {nullptr, false, "STEP", "STEP"},            // step
    {"adopted", true, "ADOPTED", "ADOPTED"},     // adopted
    {"foster", false, "GUARDIAN", nullptr},      // guardian
    {nullptr, false, nullptr, "FAMILY MEMBER"},  // relative
    {"foster", true, "FOSTER", "FOSTER"},        // foster
    {"foster", false, "INFORMAL", nullptr},      // informal
    {nullptr, false, nullptr, "UNKNOWN"},        // other
    {nullptr, false, nullptr, "UNKNOWN"},        // unknown
};

/// The words of a code; a code outside the list has those of "unknown".
const ParentageWords& parentageWords(int code) {
    constexpr int n = static_cast<int>(std::size(PARENTAGE_WORDS));
    return PARENTAGE_WORDS[code >= 0 && code < n ? code : n - 1];
}

PedigreeLines pedigreeLines(int father, int mother) {
    const ParentageWords& f = parentageWords(father);
    const ParentageWords& m = parentageWords(mother);
    PedigreeLines l;
    if (f.value55 && m.value55 && std::strcmp(f.value55, m.value55) == 0) {
        l.pedi = f.value55;
        if (father != mother || !f.valueReadsBack) {
            l.husb = f.keyword;
            l.wife = m.keyword;
        }
        return l;
    }
    if (f.relation && m.relation) {
        l.frel = f.relation;
        l.mrel = m.relation;
        return l;
    }
    // An assumed, guardian or informal side: PEDI with that side's value (the father's first), a
    // keyword for each side that has one, a relation word for the side that has none.
    l.pedi = f.relation ? m.value55 : f.value55;
    l.husb = f.keyword;
    l.wife = m.keyword;
    if (!l.husb) l.frel = f.relation;
    if (!l.wife) l.mrel = m.relation;
    return l;
}

// The packed code of a tag the writer writes (GedcomLineCursor::tagCode).
uint64_t tagCode(const char* tag) {
    char16_t text[16];
    size_t n = 0;
    for (; tag[n] && n < std::size(text); ++n) text[n] = static_cast<char16_t>(tag[n]);
    return GedcomLineCursor::tagCode(std::u16string_view(text, n));
}

const char* const INDI_TAGS[] = {"EVEN", "CHR",  "ADOP", "BAPM", "BARM", "BASM", "BLES", "CHRA", "CONF", "FCOM",
                                 "ORDN", "NATU", "EMIG", "IMMI", "CENS", "PROB", "WILL", "GRAD", "RETI"};
const char* const FAM_TAGS[] = {"EVEN", "ANUL", "DIV", "DIVF", "ENGA", "MARR", "MARB", "MARC", "MARL", "MARS"};
// The tags of a person's birth, death and burial and of a couple's marriage, which an event of that
// kind beside the record's own is written under too (RX::ownKindTag).
const char* const PERSON_KIND_TAGS[] = {"BIRT", "DEAT", "BURI", "CREM"};
const char* const COUPLE_KIND_TAGS[] = {"MARR"};

}  // namespace

// ---------------------------------------------------------------- INDI

void RX::writeGEDIndividual(PA& p) {
    line_.reset();
    lit("0 ").xref(u'I', p.iid).lit(" INDI").writeLine();

    std::vector<PA*> prefixTitles, postfixTitles, forenames, surnames;
    if (auto t = p.idsIn(PS::TITLES))
        for (int i = 0; i < t->size(); ++i)
            if (auto r = rec(t->get(i)))
                (r->type2 == code::titlepos::POST_FIX ? postfixTitles : prefixTitles).push_back(r);
    if (auto f = p.idsIn(PS::FORENAMES))
        for (int i = 0; i < f->size(); ++i)
            if (auto r = rec(f->get(i))) forenames.push_back(r);
    if (auto s = p.idsIn(PS::SURNAMES))
        for (int i = 0; i < s->size(); ++i)
            if (auto r = rec(s->get(i))) surnames.push_back(r);

    NamePlan plan = planNames(forenames, surnames);
    std::vector<PA*> npfx, nsfx;
    writeNameLine(p, plan, npfx, nsfx);
    writeTitleLine("2 NPFX ", npfx);
    writeGivenNames(plan.givn, plan.valueForenames.size());
    // One NICK line at most: the nicknames, then the person's appellation in double quotes. The
    // import of this program's own file reads the text from the first double quote on as the
    // appellation, one text (it would make one nickname of each word of it otherwise), and the
    // words before it as nicknames, which never hold a double quote at either end.
    bool appellation = len(line(p, PU::APPELLATION)) > 0;
    if (!plan.nicknames.empty()) writeNamePieces("2 NICK ", plan.nicknames, !appellation);
    if (appellation) {
        if (plan.nicknames.empty()) lit("2 NICK");
        lit(" \"").val(line(p, PU::APPELLATION)).lit("\"").writeLine();
    }
    writeNicknamesKnownAs(plan.nicknames);
    writeTitleLine("2 NSFX ", nsfx);
    writeSurnLine(plan.lines.front());
    // Further NAME lines repeat the forenames, which the import does not make twice, so that other
    // programs show them as whole names; their GIVN line names them forenames there too (a
    // forename "Sir" would be read as a title otherwise).
    for (size_t i = 1; i < plan.lines.size(); ++i) {
        lit("1 NAME ");
        writeForenames(plan.valueForenames);
        lit(plan.valueForenames.empty() ? "/" : " /");
        writeSurnamesOnly(plan.lines[i].surnames);
        lit("/");
        writeNarrative(plan.lines[i]);
        writeLine();
        if (!plan.valueForenames.empty()) writeGivenNames(plan.valueForenames, plan.valueForenames.size());
        writeSurnLine(plan.lines[i]);
    }
    writeNameCitations(prefixTitles);
    writeNameNotes("2 NOTE Notes for Name Prefixes", prefixTitles);
    writeNameCitations(forenames);
    writeNameNotes("2 NOTE Notes for Given Names", forenames, true);
    writeNameCitations(surnames);
    writeNameNotes("2 NOTE Notes for Surnames", surnames);
    writeNameCitations(postfixTitles);
    writeNameNotes("2 NOTE Notes for Name Suffixes", postfixTitles);
    writeOwnNameTexts(p, plan, npfx, nsfx);

    if (p.type2 == code::sex::MALE) lit("1 SEX M").writeLine();
    if (p.type2 == code::sex::FEMALE) lit("1 SEX F").writeLine();

    writeBirthDeathBurial(p, PS::BIRTH_EVENT, "BIRT", p.type3, code::birthtypes::NATURAL,
                          code::birthtypes::OTHER, code::birthtypes::OTHER, line(p, PU::OTHER_BIRTH_TYPE),
                          PA::getBirthTypeList(), false);
    writeBirthDeathBurial(p, PS::DEATH_EVENT, "DEAT", p.type4, code::deathtypes::NOT_APPLICABLE,
                          code::deathtypes::OTHER, code::deathtypes::OTHER, line(p, PU::OTHER_DEATH_TYPE),
                          PA::getDeathTypeList(), false);
    writeBirthDeathBurial(p, PS::BURIAL_EVENT, p.type5 == code::burialtypes::CREMATION ? "CREM" : "BURI",
                          p.type5, code::burialtypes::NOT_APPLICABLE, code::burialtypes::OTHER,
                          code::burialtypes::OTHER, line(p, PU::OTHER_BURIAL_TYPE), PA::getBurialTypeList(),
                          true);
    writePersonEvents(p);

    writeMedical(p);
    writeAttributes(p, PS::EDUCATIONS, "1 EDUC ");
    writeAttributes(p, PS::NATIONALITIES, "1 NATI ");
    int children = 0;
    if (auto couples = p.idsIn(PS::COUPLES)) {
        for (int i = 0; i < couples->size(); ++i) {
            PA* c = rec(couples->get(i));
            if (!c) continue;
            if (auto kids = c->idsIn(ES::CHILDREN))
                for (int k = 0; k < kids->size(); ++k)
                    if (rec(kids->get(k))) ++children;
        }
    }
    if (children > 0) lit("1 NCHI ").num(children).writeLine();
    if (size(p.idsIn(PS::COUPLES)) > 0) lit("1 NMR ").num(size(p.idsIn(PS::COUPLES))).writeLine();
    writeAttributes(p, PS::OCCUPATIONS, "1 OCCU ");
    writeAttributes(p, PS::RELIGIONS, "1 RELI ");
    writeResidences(p);
    writeFamiliesAsChild(p);
    writeFamiliesAsSpouse(p);
    // Kept submitter ids name records of the imported file; this file has one submitter.
    if (size(p.idsIn(PS::RESERVED)) > 0) lit("1 SUBM @SUBM@").writeLine();
    writeAssociations(p);
    writeCitations(p, 1);
    writeNotes(&p, 1);
    writeOtherIds(p, "1 RFN ", 5, 6);
    writeOtherIds(p, "1 AFN ", 7, 8);
    writeOwnTexts(p, 1);
    // (SEX gives a male and a female back; the family role gives a partner of no sex one, which
    // an unset sex's own line keeps from it)
    auto partner = [&] {
        const BB* couples = p.idsIn(PS::COUPLES);
        for (int i = 0; couples && i < couples->size(); ++i)
            if (PA* c = rec(couples->get(i), COUPLE); c && (c->peekIntValue(ES::MALE_PARTNER) == p.iid ||
                                                            c->peekIntValue(ES::FEMALE_PARTNER) == p.iid))
                return true;
        return false;
    };
    madePerson_.type2 = p.type2 == code::sex::MALE || p.type2 == code::sex::FEMALE ? p.type2
                        : partner()                                                ? code::sex::MALE
                                                                                   : code::UNSET;
    writeOwnCodes(p, 1, &madePerson_);
    writeGroupsAndTasks(p);
    writeRecordTrailer(&p);
}

// The import reads a NAME value by words and marks only the last surname of each NAME line in use,
// so one NAME value cannot give back every name as stored. The plan:
// - The first NAME value gives the forenames up to the first one it cannot carry (a word holding
//   "/" or a separator, "or" after the first, a text the import would change); those from there on are given
//   by the GIVN line alone, which the import adds after the NAME value's forenames, in order.
// - Nicknames (forenames read from a NICK line) at the end of the forenames go on a NICK line of
//   their own, as they came, and not in the NAME value or the GIVN line: read from the NAME value
//   they would come back as plain forenames.
// - The surnames are cut into runs that end at a surname in use; the first run goes in the first
//   NAME value, each further run on a NAME line of its own with the same forenames. A surname that
//   the import reads as stored only when it stands alone (a title word, "or", a particle) gets a
//   NAME line of its own. A person of two NAME lines "/Workman/" and "/Grant/" thus keeps both
//   surnames in use.
// - A surname that no NAME value gives back (it holds "/" or a separator) goes on a SURN line under
//   the NAME line before it, which the import reads right after that line's surnames; a matronym,
//   which a SURN line makes, on the SURN line of a NAME line of no surname of its own.
// - A narrative surname (the married name) goes after the surnames of the NAME value before it,
//   one a NAME line, which the import makes a narrative of, read after that value's surnames.
// - A name whose text is "?" or "(?)" is not written: the import reads that word as "unknown" and
//   makes no name of it.
RX::NamePlan RX::planNames(const std::vector<PA*>& forenames, const std::vector<PA*>& surnames) const {
    NamePlan plan;
    std::vector<PA*>& given = plan.givn;
    for (auto& g : forenames)
        if (!QY::isUnknown(u16(line(*g, GU::NAME)))) given.push_back(g);
    size_t nick = given.size();
    while (nick > 0 && nicknameFitsNickLine(*given[nick - 1], line(*given[nick - 1], GU::NAME))) --nick;
    plan.nicknames.assign(given.begin() + static_cast<std::ptrdiff_t>(nick), given.end());
    given.resize(nick);
    size_t k = 0;
    // A forename word that reads like a title ("King" in front, "VIII" at the end) is read back as
    // a forename: the GIVN line names it.
    while (k < given.size() && forenameFitsNameValue(*given[k], line(*given[k], GU::NAME), k == 0)) ++k;
    plan.valueForenames.assign(given.begin(), given.begin() + static_cast<std::ptrdiff_t>(k));

    plan.lines.emplace_back();
    bool closed = false;  // the last line's run has ended: the next NAME surname starts a line
    auto startLine = [&] {
        plan.lines.emplace_back();
        closed = false;
    };
    for (size_t k = 0; k < surnames.size(); ++k) {
        PA* r = surnames[k];
        PA& h = *r;
        if (QY::isUnknown(u16(line(h, HU::NAME)))) continue;
        NameLine* last = &plan.lines.back();
        if (h.type2 == code::surnametype::NARRATIVE) {
            // The text after a NAME value's surnames, which the import makes one narrative surname
            // of, read after that value's surnames and before its SURN line's: one a NAME line.
            if (last->narrative || !last->surn.empty()) {
                startLine();
                last = &plan.lines.back();
            }
            last->narrative = r;
            closed = true;
            continue;
        }
        SurnameWord how = surnameWord(h, line(h, HU::NAME));
        if (how == SurnameWord::SurnOnly || how == SurnameWord::SurnLine) {
            if (plan.onSurnLine.empty()) plan.onSurnLine.assign(surnames.size(), false);
            plan.onSurnLine[k] = true;
        }
        if (how == SurnameWord::SurnLine && !last->surnames.empty()) {
            startLine();
            last = &plan.lines.back();
        }
        if (how == SurnameWord::SurnOnly || how == SurnameWord::SurnLine) {
            last->surn.push_back(r);
            continue;
        }
        if (closed || !last->surn.empty() || (how == SurnameWord::Alone && !last->surnames.empty())) {
            startLine();
            last = &plan.lines.back();
        }
        last->surnames.push_back(r);
        closed = how == SurnameWord::Alone || h.type3 != code::nameuse::NO;
    }
    return plan;
}

// The NAME value holds the name whole, as the person holds it: every front and in-fix title before
// the forenames, the surnames, every title after them, then its line's narrative surname. The NPFX and
// NSFX lines hold every title of their side, in order, one comma-separated part each, as GEDCOM
// parts name pieces: the import makes one title of each part ("Dr med" stays one title, "Dr" and
// "med" stay two), and reads the NAME value's words that these lines name as those titles, never
// as forenames. After the surname the NAME value has the NSFX line's very text, so that a reader
// that joins the value's suffix and the NSFX line finds them equal. In-fix titles follow the
// front titles.
void RX::writeNameLine(PA& p, const NamePlan& plan, std::vector<PA*>& npfx, std::vector<PA*>& nsfx) {
    lit("1 NAME");
    std::vector<PA*> infix;
    if (auto t = p.idsIn(PS::TITLES)) {
        for (int i = 0; i < t->size(); ++i) {
            PA* r = rec(t->get(i));
            if (!r) continue;
            if (r->type2 == code::titlepos::IN_FIX)
                infix.push_back(r);
            else if (r->type2 == code::titlepos::POST_FIX)
                nsfx.push_back(r);
            else
                npfx.push_back(r);
        }
    }
    npfx.insert(npfx.end(), infix.begin(), infix.end());
    // In the value a "/" of a title would end a name part: it stands there as a blank.
    for (const U16& part : titleParts(npfx))
        for (const U16& w : QY::nameWords(part)) lit(" ").val(chars(w));
    lit(" ");
    writeForenames(plan.valueForenames);
    lit(" /");
    writeSurnamesOnly(plan.lines.front().surnames);
    lit("/");
    U16 after = joinedParts(titleParts(nsfx));
    for (char16_t& c : after)
        if (c == u'/') c = u' ';
    if (!after.empty()) lit(" ").val(chars(after));
    writeNarrative(plan.lines.front());
    writeLine();
}

void RX::writeNarrative(const NameLine& l) {
    if (l.narrative && len(line(*l.narrative, HU::NAME)) > 0) lit(" ").val(line(*l.narrative, HU::NAME));
}

void RX::writeTitleLine(const char* tag, const std::vector<PA*>& titles) {
    U16 parts = joinedParts(titleParts(titles));
    if (!parts.empty()) lit(tag).val(chars(parts)).writeLine();
}

void RX::writeSurnLine(const NameLine& line) {
    if (line.surn.empty()) return;
    lit("2 SURN ");
    writeSurnamesOnly(line.surn);
    writeLine();
}

void RX::writeForenames(const std::vector<PA*>& forenames) {
    bool first = true;
    for (auto& r : forenames) {
        appendForename(*r, first);
        first = false;
    }
}

void RX::writeSurnamesOnly(const std::vector<PA*>& surnames) {
    bool first = true;
    for (auto& r : surnames) {
        appendSurname(*r, first);
        first = false;
    }
}

// The import takes name words that read like titles out of the NAME value ("Sir" in front, "VIII"
// at the end) and keeps only one of a pair that the NAME value holds twice, so a person's forename
// "VIII" beside the title VIII would not come back from the NAME line alone. The GIVN line repeats
// the forenames as stored; the import adds those the NAME value did not give, after them.
// Those the NAME value does not give are written as the import reads them back: a name known as
// in quotes, and one ending in a full stop with one more, as the import takes one off each word.
void RX::writeGivenNames(const std::vector<PA*>& forenames, size_t inNameValue) {
    bool any = false;
    for (size_t i = 0; i < forenames.size(); ++i) {
        PA& g = *forenames[i];
        CharArray t = line(g, GU::NAME);
        if (len(t) == 0 || QY::isUnknown(u16(t))) continue;
        lit(any ? " " : "2 GIVN ");
        any = true;
        if (bracketed(g, true)) {
            lit("[").val(unwrap(t, u'[', u']')).lit("]");
            continue;
        }
        if (i < inNameValue) {
            val(t);
            continue;
        }
        bool knownAs = g.type4 == code::knownas::YES;
        if (knownAs) t = unwrap(t, u'"', u'"');
        if (knownAs) lit("\"");
        val(t);
        if (len(t) > 0 && t[len(t) - 1] == u'.') lit(".");
        if (knownAs) lit("\"");
    }
    if (any) writeLine();
}

void RX::writeNamePieces(const char* tag, const std::vector<PA*>& titles, bool end) {
    bool any = false;
    for (auto& r : titles) {
        CharArray t = line(*r, IU::NAME);
        if (len(t) == 0) continue;
        if (!any) lit(tag);
        else lit(" ");
        val(t);
        any = true;
    }
    if (any && end) writeLine();
}

// A NICK line makes nicknames known as "yes", the reading of every program's file. A nickname of
// another Known As (the window makes them "unset") gets its value back from the keywords under the
// line, one a nickname in the line's order, which the import of this program's own file reads; no
// line where every nickname is known as "yes".
void RX::writeNicknamesKnownAs(const std::vector<PA*>& nicknames) {
    bool other = false;
    for (const PA* g : nicknames) other = other || g->type4 != code::knownas::YES;
    if (!other) return;
    const StringArray& words = PAValueLists::getKnownasList();
    lit("3 _KNOWNAS");
    for (const PA* g : nicknames) {
        int k = g->type4 >= 0 && g->type4 < words.length() ? g->type4 : code::UNSET;
        lit(" ").val(upper(words[k]));
    }
    writeLine();
}

void RX::appendForename(PA& g, bool first) {
    if (!first) lit(" ");
    if (g.type3 == code::nameuse::NO) lit("(");
    if (g.type4 == code::knownas::YES) lit("\"");
    CharArray t = line(g, GU::NAME);
    bool had = len(t) > 0;
    t = unwrap(t, u'"', u'"');
    t = unwrap(t, u'(', u')');
    t = unwrap(t, u'[', u']');
    if (had && len(t) == 0) return;
    if (bracketed(g, true)) lit("[");
    val(t);
    if (bracketed(g, true)) lit("]");
    if (g.type4 == code::knownas::YES) lit("\"");
    if (g.type3 == code::nameuse::NO) lit(")");
}

void RX::appendSurname(PA& h, bool first) {
    if (!first) lit(" ");
    // The prefix goes before the parenthesis: the import reads words, and "(van Berg)" would come
    // back as a surname "(van" and a surname "Berg", while "van (Berg)" is the prefix van of the
    // surname Berg, not in use.
    if (len(line(h, HU::PREFIX)) > 0) val(line(h, HU::PREFIX)).lit(" ");
    if (h.type3 == code::nameuse::NO) lit("(");
    CharArray t = line(h, HU::NAME);
    bool had = len(t) > 0;
    t = strip(t, u'[', u']');
    t = strip(t, u'(', u')');
    if (had && len(t) == 0) return;
    if (bracketed(h, false)) lit("[").val(t).lit("]");
    else val(t);
    if (h.type3 == code::nameuse::NO) lit(")");
}

// A name's texts that the NAME structure has no line for (its other spellings, a surname's prefix
// that the import would not read as one, the texts of owntexts::kOwnNameTexts) go under the first NAME line
// in a block of the program's own a name, named by the name's kind and its place among the person's names of
// that kind, which the import of the program's own file gives back to that name. A prefix of particles alone
// ("van", "de la") is read back from the NAME value and needs none.
//
// A block's number is the name's place among the names of its kind that the import makes: the
// forenames and surnames as the person holds them but for those not written ("?"), the titles as the NAME
// line writes them (front titles, in-fix titles, then those after the name), one for each part of a title of
// several parts.
void RX::writeOwnNameTexts(PA& p, const NamePlan& plan, const std::vector<PA*>& npfx,
                           const std::vector<PA*>& nsfx) {
    static const struct {
        int slot;
        const char* tag;
    } kinds[] = {{PS::FORENAMES, "2 _FORN "}, {PS::SURNAMES, "2 _SURN "}, {PS::TITLES, "2 _TITL "}};
    std::vector<WrittenName>& names = ownNames_;
    for (const auto& kind : kinds) {
        names.clear();
        if (kind.slot == PS::TITLES) {
            int made = 0;
            for (const std::vector<PA*>* side : {&npfx, &nsfx})
                for (PA* r : *side)
                    if (const int parts = static_cast<int>(titleParts({r}).size()); parts > 0) {
                        names.push_back({r, made, 0});
                        made += parts;
                    }
        } else if (const BB* ids = p.idsIn(kind.slot)) {
            int made = 0, at = 0;
            for (int i = 0; i < ids->size(); ++i) {
                PA* r = rec(ids->get(i));
                if (!r) continue;
                // ("?" is not written: the import makes no name of it)
                if (!QY::isUnknown(gedtext::fieldView(line(*r, rec::name::user::NAME), 0)))
                    names.push_back({r, made++, at});
                ++at;
            }
        }
        for (const auto& [r, i, at] : names) {
            const BP* spellings = r->linesIn(rec::name::slot::SPELLINGS);
            const auto texts = owntexts::nameTextsOfType(r->type);
            // (the lines past those a record holds read empty)
            const int held = r->user ? r->user->heldCount() : 0;
            auto own = [&](const owntexts::OwnText& t) -> const CharArray& {
                if (t.line >= held) return PA::zerochar();
                const CharArray& v = line(*r, t.line);
                if (t.type == SURNAME && t.line == HU::PREFIX && len(v) > 0 && QY::readsAsParticles(u16(v)))
                    return PA::zerochar();
                return v;
            };
            // (the NICK line's names are the last forenames written)
            const auto k = static_cast<size_t>(i), a = static_cast<size_t>(at);
            const bool placed = kind.slot == PS::FORENAMES  ? k + plan.nicknames.size() >= names.size()
                                : kind.slot == PS::SURNAMES ? a < plan.onSurnLine.size() && plan.onSurnLine[a]
                                                            : false;
            const PA& made = madeNameChoices(*r, placed);
            bool any = PA::holdsText(spellings) || holdsGroupsOrTasks(*r) || owntexts::holdsDates(*r);
            for (const owntexts::OwnText* t : texts) any = any || len(own(*t)) > 0;
            for (const owntexts::OwnCode* c : owntexts::codesOfType(r->type))
                any = any || ownCodeToWrite(*r, *c, &made);
            if (!any) continue;
            flushPending();
            lit(kind.tag).num(i + 1).writeLine();
            for (const owntexts::OwnText* t : texts)
                if (const CharArray& v = own(*t); len(v) > 0) lit("3 ").lit(t->tag).lit(" ").writeTextLine(v);
            writeOwnCodes(*r, 3, &made);
            writeOwnDates(*r, 3, owntexts::kDatesTag, false);
            for (int k = 0; spellings && k < spellings->size(); ++k)
                if (len(spellings->get(k)) > 0) lit("3 _SPELL ").writeTextLine(spellings->get(k));
            writeGroupsAndTasks(*r, 3);
        }
    }
}

// The choices the NAME lines give back as they are (the name parser's: a nickname on NICK, a
// surname in use or not by its place, a narrative surname after the name, a title before or
// after it, a name in brackets in the second name group, a matronym on a SURN line); any other
// goes in the name's block.
const PA& RX::madeNameChoices(PA& r, bool placed) {
    namespace code = rec::code;
    struct Back {
        char16_t type;
        int field;
        int made;  ///< what the import gives where the value is not one of `back`
        int back[3];
    };
    static constexpr int G2 = code::namegroupmask::GROUP_2, DEF = code::namegroupmask::DEFAULT;
    static constexpr Back kBack[] = {
        {FORENAME, 3, code::nameuse::YES, {code::nameuse::YES, code::nameuse::YES, code::nameuse::YES}},
        {FORENAME, 4, 0, {0, code::knownas::YES, 0}},
        {SURNAME, 3, code::nameuse::YES, {code::nameuse::YES, code::nameuse::NO, code::nameuse::YES}},
        {SURNAME, 4, 0, {0, 0, 0}},
        {SURNAME, 5, DEF, {DEF, G2, DEF}},
        {TITLE,
         2,
         code::titlepos::PRE_FIX,
         {code::titlepos::PRE_FIX, code::titlepos::POST_FIX, code::titlepos::PRE_FIX}},
        {TITLE, 3, code::nameuse::YES, {code::nameuse::YES, code::nameuse::YES, code::nameuse::YES}},
        {TITLE, 4, 0, {0, 0, 0}},
        {TITLE, 5, DEF, {DEF, DEF, DEF}},
    };
    PA& made = madeNames_[r.type == FORENAME ? 0 : r.type == SURNAME ? 1 : 2];
    for (const Back& b : kBack) {
        if (b.type != r.type) continue;
        int8_t PA::*f = b.field == 2   ? &PA::type2
                        : b.field == 3 ? &PA::type3
                        : b.field == 4 ? &PA::type4
                                       : &PA::type5;
        const int v = r.*f;
        made.*f = static_cast<int8_t>(v == b.back[0] || v == b.back[1] || v == b.back[2] ? v : b.made);
    }
    if (r.type == FORENAME) {
        // A NICK line gives its names the type "nickname" and the default group; the NAME value
        // and the GIVN line give no type, and the second group only to a name in brackets (not
        // to one known as, which stands in quotes).
        made.type2 = static_cast<int8_t>(placed ? code::forenametype::NICKNAME : 0);
        made.type5 = static_cast<int8_t>(!placed && r.type5 == G2 && bracketed(r, true) ? G2 : DEF);
    }
    if (r.type == SURNAME) {
        // A SURN line makes a matronym of a name the person does not hold yet, the text after a
        // NAME value's surnames a narrative, each of the use of a new surname; a NAME value gives
        // no type.
        static const PA fresh(SURNAME);
        if (placed) {
            made.type2 = code::surnametype::BIRTH_MATRONYM;
            made.type3 = fresh.type3;
            made.type5 = static_cast<int8_t>(bracketed(r, false) ? G2 : DEF);
        } else if (r.type2 == code::surnametype::NARRATIVE) {
            made.type2 = code::surnametype::NARRATIVE;
            made.type3 = fresh.type3;
            made.type5 = DEF;
        } else {
            made.type2 = 0;
        }
    }
    return made;
}

void RX::writeNameCitations(const std::vector<PA*>& names) {
    for (auto& r : names) writeCitations(*r, 2);
}

void RX::writeNameNotes(const char* header, const std::vector<PA*>& names, bool forenames) {
    bool started = false;
    for (auto& r : names) {
        int n = noteCount(*r);
        if (n == 0) continue;
        if (!started) lit(header).writeLine();
        started = true;
        // A forename of several words (as the window makes one) comes back as one forename a
        // word, its notes on the first of them: the name line names that first word, which is
        // what the export of the import writes, so that both exports are one text.
        CharArray name = line(*r, rec::name::user::NAME);
        if (forenames) {
            std::vector<U16> parts = words(u16(name));
            if (parts.size() > 1 && forenameFitsNameValue(*r, name, true)) name = chars(parts.front());
        }
        lit("3 CONT ").val(name).writeLine();
        for (int i = 0; i < n; ++i) lit("3 CONT ").writeTextLine(r->notes->get(i));
    }
}

void RX::writeBirthDeathBurial(PA& p, int slot, const char* tag, int type, int lo, int hi, int other,
                               const CharArray& text, const StringArray& list, bool burial) {
    auto entry = [&](int i) { return upper(i >= 0 && i < list.length() ? list[i] : String("???")); };
    PA* e = rec(p.peekIntValue(slot));
    line_.reset();
    if (!e) {
        if (type < lo || type > hi) return;
        lit("1 ").lit(tag).lit(" Y").writeLine();
        lit("2 TYPE ");
        if (type == other && len(text) > 0)
            val(text);
        else
            val(entry(type));
        writeLine();
        return;
    }
    lit("1 ").lit(tag);
    writeYesLine(*e, tag);
    // (the import names the event with the TYPE line's words: eventnames::madeName)
    CharArray written;
    if (type >= lo && (burial || type <= hi)) {
        if (type == other) {
            if (len(text) > 0 && !equals2(text, "EVEN")) written = text;
        } else {
            written = entry(type);
        }
    }
    if (len(written) > 0) {
        flushPending();
        lit("2 TYPE ").val(written).writeLine();
    }
    writeEventBody(*e, p, tag, written, slot == PS::DEATH_EVENT ? &p : nullptr);
}

// The import notes the value of an event line as "<tag> <value>", first of the event's notes:
// "1 DEAT Y" of a file comes back as the note "DEAT Y", which goes back onto the line, so the
// event reads back as it was and the line is the file's own again.
void RX::writeYesLine(PA& e, const char* tag) {
    PA* global = rec(e.fwdiid);
    if (!global || noteCount(e) > 0 || noteCount(*global) == 0) return;
    CharArray first = global->notes->get(0);
    int n = static_cast<int>(std::strlen(tag));
    bool yes = len(first) == n + 2 && first[n] == u' ' && first[n + 1] == u'Y';
    for (int i = 0; yes && i < n; ++i) yes = first[i] == static_cast<char16_t>(tag[i]);
    if (!yes) return;
    assertEventLine();
    yesNoteOf_ = global;
}

// The pending event line with "Y" as its value: "1 MARR Y", "1 EVEN Y".
void RX::assertEventLine() {
    if (line_.length() > 0 && line_.data()[line_.length() - 1] != u' ') lit(" ");
    lit("Y").writeLine();
}

// What an event's tag line has under it; an event with nothing to say there is asserted with "Y",
// as the import makes no event of a bare tag line (a marriage of a couple of no known type, an
// EVEN whose type is kept as its tag alone).
void RX::writeEventBody(PA& e, PA& owner, const char* tag, const CharArray& typeValue, PA* deathOf) {
    keepBareLine_ = true;
    if (deathOf)
        writeDeathEventDetail(*deathOf, e, 2);
    else
        writeEventDetail(e, 2);
    keepBareLine_ = false;
    yesNoteOf_ = nullptr;
    if (line_.length() > 0) assertEventLine();
    line_.reset();
    // After the "Y", so that the event line stays as it was.
    writeOwnTexts(e, 2);
    writeOwnCodes(e, 2);
    PA* global = rec(e.fwdiid, GLOBALEVENT);
    writeEventDates(e, global);
    if (global) {
        writeEventName(*global, owner, tag, typeValue);
        madeType_ = eventnames::madeTypeText(tag, typeValue);
        writeOwnTexts(*global, 2);
        writeOwnCodes(*global, 2);
        writeGroupsAndTasks(*global, 2);
    }
    // The private event's memberships are marked apart from its global event's.
    writeGroupsAndTasks(e, 2, BlockMark::Own);
}

// The import of any file names each event it reads of its kind, its TYPE words and its owner's
// names; the program's own file takes a _NAME line's name over that one. So the line is written
// only for a name the import would not make again: one the user typed, one another program's
// record gave, one the owner's names no longer give. An event that has no name (none was typed)
// is named by the import as any event is.
void RX::writeEventName(PA& global, PA& owner, const char* tag, const CharArray& typeValue) {
    const CharArray& name = line(global, TU::EVENT_NAME);
    if (len(name) == 0) return;
    if (eventnames::madeName(madeName_, owner.type, tagCode(tag), typeValue, ownerPartOf(owner)) &&
        gedtext::fieldView(name, 0) == madeName_)
        return;
    lit("2 _NAME ").writeTextLine(name);
}

// A birth, death or burial of a person beside its own, or a marriage of a couple beside its own,
// read under that tag and of that tag's category: written under the tag again, with no TYPE line
// (there the program's own import reads a TYPE as the person's or couple's kind, and the tag gives
// the category), after the record's own, which the import of the program's own file keeps as the
// record's. So the import names it as it was named. Null for any other event.
const char* RX::ownKindTag(PA& e, PA* global, char16_t ownerType, const char* const* tags, int n) {
    if (!global) return nullptr;
    const char* tag = eventTag(global, tags, n, true);
    if (std::string(tag) == "EVEN") return nullptr;
    const PA* src = knownEventType(e) ? &e : knownEventType(*global) ? global : nullptr;
    if (!src || src->type2 != eventnames::kindCategory(ownerType, tagCode(tag))) return nullptr;
    return tag;
}

const char* RX::eventTag(PA* global, const char* const* tags, int n, bool marrAllowed) {
    if (!global) return "EVEN";
    CharArray t = line(*global, TU::OTHER_EVENT_TYPE);
    if (len(t) == 0) return "EVEN";
    // Only a text that is exactly a tag becomes the tag: any other text would make an invalid line.
    for (int i = 0; i < n; ++i) {
        if (!marrAllowed && std::string(tags[i]) == "MARR") continue;
        if (equals2(t, tags[i])) return tags[i];
    }
    return "EVEN";
}

CharArray RX::writeEventType(PA& e, PA* global, const char* tag, PA& owner) {
    PA* src = nullptr;
    CharArray text;
    if (knownEventType(e)) {
        src = &e;
        text = line(e, rec::privateevent::user::OTHER_EVENT_TYPE);
    } else if (global && knownEventType(*global)) {
        src = global;
        text = line(*global, TU::OTHER_EVENT_TYPE);
    }
    if (!src) {
        // No category to write: an event read under a tag of its own that names none (a custom
        // fact's tag, a person's DIV) is written as EVEN, so its own type text, the tag it was
        // read under, goes on the TYPE line rather than being lost.
        CharArray own = global ? line(*global, TU::OTHER_EVENT_TYPE) : CharArray();
        if (len(own) == 0 || equals2(own, "EVEN") || equals2(own, tag)) return CharArray();
        flushPending();
        lit("2 TYPE ").val(own).writeLine();
        return own;
    }
    if (src->type2 == code::eventtype::OTHER) {
        if (len(text) == 0 || equals2(text, "EVEN")) return CharArray();
        if (std::string(tag) == "MARR" && equals2(text, "MARRIAGE")) return CharArray();
        // A global event's type text that is its own tag is what the import makes of the line.
        if (src == global && equals2(text, tag)) return CharArray();
        flushPending();
        lit("2 TYPE ").val(text).writeLine();
        return text;
    }
    // A category the tag gives the event anyway leaves the TYPE line to the words that the event's
    // name holds of the TYPE line it was read with ("1 ORDN" with "2 TYPE Bishop"), where there
    // are such words: so the import names it as it was named.
    CharArray words;
    if (global && src->type2 == eventnames::kindCategory(owner.type, tagCode(tag)))
        words = nameWords(*global, owner, tag);
    flushPending();
    CharArray value = len(words) > 0 ? words : upper(PA::getEventType(src->type2));
    lit("2 TYPE ").val(value).writeLine();
    return value;
}

// The words in brackets of an event's name that is the name the import gives an event line of
// that tag with a TYPE line of those words (eventnames::madeName); null where it is none such.
CharArray RX::nameWords(PA& global, PA& owner, const char* tag) {
    std::u16string_view name = gedtext::fieldView(line(global, TU::EVENT_NAME), 0);
    std::u16string_view kind = eventnames::kindName(owner.type, tagCode(tag));
    if (kind.empty() || name.size() < kind.size() + 3 || name.substr(0, kind.size()) != kind ||
        name.substr(kind.size(), 3) != u": (")
        return CharArray();
    const std::u16string& part = ownerPartOf(owner);
    size_t tail = part.size() + 3 + (owner.type == PERSON ? 1 : 0);  // ")  ", the blank, the owner's part
    if (name.size() < kind.size() + 3 + tail) return CharArray();
    std::u16string_view w = name.substr(kind.size() + 3, name.size() - kind.size() - 3 - tail);
    CharArray words = CharArray::of(w.data(), static_cast<int>(w.size()));
    if (!eventnames::madeName(madeName_, owner.type, tagCode(tag), words, part) || madeName_ != name)
        return CharArray();
    return words;
}

const std::u16string& RX::ownerPartOf(PA& owner) {
    if (namedOwner_ != owner.iid) {
        ownerPart_ = eventnames::ownerPart(*persons_, owner, wbz_);
        namedOwner_ = owner.iid;
    }
    return ownerPart_;
}

void RX::writePersonEvents(PA& p) {
    auto events = p.idsIn(PS::PRIVATE_EVENTS);
    if (!events) return;
    int skip[3] = {p.peekIntValue(PS::BIRTH_EVENT), p.peekIntValue(PS::DEATH_EVENT),
                   p.peekIntValue(PS::BURIAL_EVENT)};
    for (int i = 0; i < events->size(); ++i) {
        int id = events->get(i);
        if (id == skip[0] || id == skip[1] || id == skip[2]) continue;
        PA* e = rec(id);
        if (!e) continue;
        PA* g = rec(e->fwdiid);
        const char* kind = ownKindTag(*e, g, PERSON, PERSON_KIND_TAGS, 4);
        const char* tag = kind ? kind : eventTag(g, INDI_TAGS, 19, true);
        line_.reset();
        lit("1 ").lit(tag).lit(" ");
        writeYesLine(*e, tag);
        CharArray type = kind ? CharArray() : writeEventType(*e, g, tag, p);
        writeEventBody(*e, p, tag, type, nullptr);
    }
}

void RX::writeMedical(PA& p) {
    PA* m = rec(p.peekIntValue(PS::MEDICAL));
    if (!m) return;
    static const char* const labels[] = {"Height ", "Weight ", "Hair ", "Eyes ", "Skin ", "Description "};
    bool dscr = false;
    line_.reset();
    lit("1 DSCR ");
    bool any = false;
    for (int k = MU::HEIGHT; k <= MU::DESCRIPTION; ++k) {
        CharArray t = line(*m, k);
        if (len(t) == 0) continue;
        if (any) lit(", ");
        // The import keeps a whole DSCR value as the description, so a description that stands
        // alone is written without its label, which would otherwise be read into it.
        if (any || k < MU::DESCRIPTION) lit(labels[k - MU::HEIGHT]);
        val(t);
        any = true;
    }
    if (any) {
        writeLine();
        dscr = true;
    } else {
        line_.reset();
    }
    auto header = [&] {
        if (!dscr) lit("1 DSCR").writeLine();
        dscr = true;
    };
    // The import keeps the DSCR value as the description and the "Medical Terms:" note as notes;
    // the program's own file has each term, the description and each condition on a line of its
    // own as well, which its import takes back in their place. A description that stands alone
    // is the DSCR value itself and needs none.
    bool terms = false;
    for (int k = MU::HEIGHT; k < MU::DESCRIPTION; ++k) terms = terms || len(line(*m, k)) > 0;
    if (terms) writeOwnTexts(*m, 2);
    if (auto conditions = m->linesIn(rec::medical::slot::CONDITIONS); conditions && conditions->size() > 0) {
        header();
        lit("2 NOTE Medical Terms:").writeLine();
        for (int i = 0; i < conditions->size(); ++i) lit("3 CONT ").val(conditions->get(i)).writeLine();
        for (int i = 0; i < conditions->size(); ++i) lit("2 _COND ").writeTextLine(conditions->get(i));
    }
    if (hasNotesToWrite(*m)) {
        header();
        writeNotes(m, 2);
    }
    for (int i = 0; i < m->evidid->size(); ++i)
        if (auto v = rec(m->evidid->get(i))) {
                header();
                writeSourceDetail(*v, 2);
            }
    if (holdsGroupsOrTasks(*m)) {
        header();
        writeGroupsAndTasks(*m, 2);
    }
}

void RX::writeAttributes(PA& p, int slot, const char* tag) {
    auto ids = p.idsIn(slot);
    if (!ids) return;
    for (int i = 0; i < ids->size(); ++i) {
        PA* r = rec(ids->get(i));
        if (!r) continue;
        line_.reset();
        lit(tag).val(line(*r, rec::attribute::user::TEXT));
        // An attribute without a value and without anything below it would stand as a bare tag
        // line, which these attributes do not allow and which is read back as nothing.
        keepBareLine_ = len(line(*r, rec::attribute::user::TEXT)) == 0;
        writeAttributeDetail(*r, 2);
        if (r->type == NATIONALITY || r->type == RELIGION) writeSpellings(*r, 2);
        keepBareLine_ = false;
        line_.reset();
    }
}

// A person's residences, and a couple's addresses (FAM.RESI, which the import reads as it reads a
// person's; a FAM record has no identity numbers).
void RX::writeResidences(PA& p) {
    const bool person = p.type == PERSON;
    auto ids = p.idsIn(person ? PS::PRIVATE_ADDRESSES : ES::PRIVATE_ADDRESSES);
    if (!ids || ids->size() == 0) return;
    for (int i = 0; i < ids->size(); ++i) {
        PA* n = rec(ids->get(i));
        if (!n) continue;
        line_.reset();
        if (person && writeIdentityNumber(*n)) continue;
        lit("1 RESI");
        // The TYPE line holds the residence's kind, else its other type, which the import reads
        // from it; beside a kind, the other type is a line of the program's own.
        CharArray otherType = line(*n, rec::privateaddress::user::OTHER_TYPE);
        if (n->type3 > code::UNSET || len(otherType) > 0) {
            flushPending();
            lit("2 TYPE ");
            if (n->type3 > code::UNSET)
                val(upper(PA::getAddr1Type(n->type3)));
            else
                val(otherType);
            writeLine();
        }
        if (n->type3 > code::UNSET && len(otherType) > 0) lit("2 _OTYPE ").writeTextLine(otherType);
        writeResiAddress(*n, 2);
        writeCitations(*n, 2);
        writeNotes(n, 2);
        writeOwnTexts(*n, 2);
        writeOwnCodes(*n, 2);
        writeOwnDates(*n, 2, owntexts::kDatesTag, false);
        writeGroupsAndTasks(*n, 2);
        line_.reset();
    }
}

// An identity number (IDNO) or social security number (SSN, SSI) of an imported file is kept as
// an address of category "other" named after its tag, whose address type text is the number. Its
// address has neither address lines nor a place, so as a residence it would lose the number:
// written as its own attribute it reads back as it was.
bool RX::writeIdentityNumber(PA& n) {
    PA* g = rec(n.fwdiid);
    if (!g || g->type2 != code::addrcat::OTHER || n.type3 > code::UNSET || n.evidid->size() > 0 ||
        hasNotesToWrite(n) || noteCount(*g) > 0)
        return false;
    CharArray kind = line(*g, SU::OTHER_CATEGORY);
    const char* tag = equals2(kind, "IDNO") ? "1 IDNO " : equals2(kind, "SSN/SSI") ? "1 SSN " : nullptr;
    if (!tag || size(g->linesIn(rec::globaladdress::slot::ADDRESS_LINES)) > 0 ||
        len(line(*g, SU::GEDCOM_PLAC)) > 0)
        return false;
    CharArray number = line(*g, SU::OTHER_TYPE);
    if (len(number) == 0 || !identityAsImported(n, *g, number)) return false;
    lit(tag).val(number).writeLine();
    return true;
}

// Parentages in the order of their children's sort keys; one without a child, as a person
// without a birth date ("9999-99-99"). The persons' order of this export gives each person's key
// its place among the keys, so the parentages are ordered by those places; a child that is no
// person has no place there, and then the keys are made again.
void RX::sortByChild(BB& ids) {
    std::vector<uint64_t> order;
    if (!personRank_.empty()) {
        order.reserve(static_cast<size_t>(ids.size()));
        for (int i = 0; i < ids.size(); ++i) {
            PA* f = rec(ids.get(i));
            PA* child = f && f->refby->size() > 0 ? rec(f->refby->get0()) : nullptr;
            int32_t rank = !child                  ? noChildRank_
                           : child->type == PERSON ? personRank_[static_cast<size_t>(child->iid)]
                                                   : -1;
            if (rank < 0) break;
            order.push_back(static_cast<uint64_t>(static_cast<uint32_t>(rank)) << 32 |
                            static_cast<uint32_t>(i));
        }
    }
    if (order.size() == static_cast<size_t>(ids.size())) {
        std::vector<int> was(static_cast<size_t>(ids.size()));
        for (int i = 0; i < ids.size(); ++i) was[static_cast<size_t>(i)] = ids.get(i);
        gapsort::detail::mergeSort(order, [](uint64_t a, uint64_t b) { return a < b; });
        for (int i = 0; i < ids.size(); ++i) ids.set(i, was[order[static_cast<size_t>(i)] & 0xFFFFFFFFu]);
        return;
    }
    std::unordered_map<int, CharArray> keys;
    keys.reserve(static_cast<size_t>(ids.size()) * 2);
    for (int i = 0; i < ids.size(); ++i) {
        PA* f = rec(ids.get(i));
        PA* child = f && f->refby->size() > 0 ? rec(f->refby->get0()) : nullptr;
        keys[ids.get(i)] = child ? PA::getPersonSortKey(*persons_, child, wbz_, wbz2_)
                                 : String("9999-99-99").toCharArray();
    }
    sort(ids, keys);
}

void RX::writeFamiliesAsChild(PA& p) {
    auto slot = p.idsIn(PS::PARENTAGES);
    if (!slot || slot->size() == 0) return;
    BB ids(slot->size());
    for (int i = 0; i < slot->size(); ++i) ids.add(slot->get(i));
    if (ids.size() > 1) sortByChild(ids);
    for (int i = 0; i < ids.size(); ++i) {
        PA* f = rec(ids.get(i));
        if (!f) continue;
        // A family that is not written cannot be pointed at.
        if (!rec(f->fwdiid, COUPLE)) continue;
        line_.reset();
        lit("1 FAMC ").xref(u'F', f->fwdiid).writeLine();
        PedigreeLines pedigree = pedigreeLines(f->type4, f->type5);
        if (pedigree.pedi) {
            lit("2 PEDI ").lit(pedigree.pedi).writeLine();
            if (pedigree.husb) lit("3 _HUSB ").lit(pedigree.husb).writeLine();
            if (pedigree.wife) lit("3 _WIFE ").lit(pedigree.wife).writeLine();
        }
        writeNotes(f, 2);
        writeOwnTexts(*f, 2);
        writeOwnDates(*f, 2, owntexts::kDatesTag, false);
        writeOwnCodes(*f, 2);
        writeGroupsAndTasks(*f, 2);
    }
}

// The families as a spouse keep the person's own order, which the import reads back from the
// order of the FAMS lines: the first of them names the partner and children that the person's
// sort key takes, so a reordering here would re-sort and renumber the persons of a re-import.
void RX::writeFamiliesAsSpouse(PA& p) {
    auto slot = p.idsIn(PS::COUPLES);
    if (!slot) return;
    for (int i = 0; i < slot->size(); ++i)
        if (rec(slot->get(i), COUPLE)) lit("1 FAMS ").xref(u'F', slot->get(i)).writeLine();
}

void RX::writeAssociations(PA& p) {
    auto groups = p.idsIn(PS::PRIVATE_GROUPS);
    if (!groups) return;
    for (int i = 0; i < groups->size(); ++i) {
        PA* own = rec(groups->get(i));
        if (!own) continue;
        PA* global = rec(own->fwdiid);
        if (!global) continue;
        for (int m = 0; m < global->refby->size(); ++m) {
            PA* member = rec(global->refby->get(m));
            if (!member || member->refby->size() == 0) continue;
            int ownerId = member->refby->get0();
            if (ownerId == p.iid) continue;
            PA* owner = rec(ownerId);
            if (!owner || (owner->type != PERSON && owner->type != COUPLE)) continue;
            bool person = owner->type == PERSON;
            line_.reset();
            lit("1 ASSO ").xref(person ? u'I' : u'F', ownerId).writeLine();
            lit("2 TYPE ").lit(person ? "INDI" : "FAM").writeLine();
            CharArray name = line(*global, rec::globalgroup::user::NAME),
                      purpose = line(*global, rec::globalgroup::user::PURPOSE);
            lit("2 RELA ");
            if (len(name) > 0 || len(purpose) > 0)
                val(name).lit(" ").val(purpose);
            else
                lit("undetermined");
            writeLine();
            writeCitations(*own, 2);
            writeCitations(*global, 2);
            writeNotes(own, 2);
            writeNotes(global, 2);
        }
    }
}

void RX::writeOtherIds(PA& p, const char* tag, int code1, int code2) {
    int at = p.previdtypes->index(code1, 0);
    if (at < 0) at = p.previdtypes->index(code2, 0);
    if (at < 0 || at >= p.previds->size()) return;
    lit(tag).val(p.previds->get(at)).writeLine();
}

// ---------------------------------------------------------------- FAM

void RX::writeGEDCouple(PA& c) {
    line_.reset();
    lit("0 ").xref(u'F', c.iid).lit(" FAM").writeLine();
    bool married = false;
    auto typeEntry = [&] { return upper(PA::getCoupleType(c.type2)); };
    PA* marriage = rec(c.fwdiid);
    // A couple recorded as never married, or whose marriage is unknown, has no marriage to state.
    bool noMarriageClaim = c.type2 == code::coupletype::NEVER_MARRIED || c.type2 == code::coupletype::UNKNOWN;
    // The type the import gives the couple of the TYPE line written; its own code says the rest.
    madeCouple_.type2 = code::UNSET;
    if (c.fwdiid == 0 && c.type2 > code::UNSET && !noMarriageClaim) {
        lit("1 MARR Y").writeLine();
        lit("2 TYPE ").val(typeEntry()).writeLine();
        madeCouple_.type2 = c.type2;
        married = true;
    }
    if (!married && c.fwdiid != 0 && !marriage && knownCoupleType(c) && !noMarriageClaim) {
        lit("1 MARR Y").writeLine();
        lit("2 TYPE ").val(typeEntry()).writeLine();
        madeCouple_.type2 = c.type2;
        married = true;
    }
    if (marriage && !married) {
        line_.reset();
        lit("1 MARR");
        writeYesLine(*marriage, "MARR");
        CharArray written;
        if (knownCoupleType(c)) {
            CharArray text = line(c, rec::couple::user::OTHER_COUPLE_TYPE);
            if (c.type2 != code::coupletype::OTHER)
                written = typeEntry();
            else if (coupleTextOnTypeLine(text))
                written = text;
        }
        if (len(written) > 0) {
            flushPending();
            lit("2 TYPE ").val(written).writeLine();
            madeCouple_.type2 = c.type2;
        }
        writeEventBody(*marriage, c, "MARR", written, nullptr);
        married = true;
    }
    if (auto events = c.idsIn(ES::PRIVATE_EVENTS)) {
        for (int i = 0; i < events->size(); ++i) {
            int id = events->get(i);
            if (id == c.fwdiid) continue;
            PA* e = rec(id);
            if (!e) continue;
            PA* g = rec(e->fwdiid);
            const char* kind = married ? ownKindTag(*e, g, COUPLE, COUPLE_KIND_TAGS, 1) : nullptr;
            const char* tag = kind ? kind : eventTag(g, FAM_TAGS, 10, !married);
            line_.reset();
            lit("1 ").lit(tag).lit(" ");
            writeYesLine(*e, tag);
            CharArray type = kind ? CharArray() : writeEventType(*e, g, tag, c);
            writeEventBody(*e, c, tag, type, nullptr);
        }
    }
    writeResidences(c);
    // The other end reason, a text of the program's own.
    if (len(line(c, rec::couple::user::OTHER_END_REASON)) > 0)
        lit("1 _OEND ").writeTextLine(line(c, rec::couple::user::OTHER_END_REASON));
    writeOwnTexts(c, 1);
    writeOwnCodes(c, 1, &madeCouple_);
    writeTwins(c);
    writeGroupsAndTasks(c);
    int husb = c.peekIntValue(ES::MALE_PARTNER), wife = c.peekIntValue(ES::FEMALE_PARTNER);
    if (husb > 0 && rec(husb, PERSON)) lit("1 HUSB ").xref(u'I', husb).writeLine();
    if (wife > 0 && rec(wife, PERSON)) lit("1 WIFE ").xref(u'I', wife).writeLine();
    int children = 0;
    if (auto slot = c.idsIn(ES::CHILDREN); slot && slot->size() > 0) {
        BB ids(slot->size());
        for (int i = 0; i < slot->size(); ++i) ids.add(slot->get(i));
        if (ids.size() > 1) {
            sortByChild(ids);
            line_.reset();
        }
        for (int i = 0; i < ids.size(); ++i) {
            PA* f = rec(ids.get(i));
            if (!f || f->refby->size() == 0) continue;
            int child = f->refby->get0();
            if (!rec(child, PERSON)) continue;
            lit("1 CHIL ").xref(u'I', child).writeLine();
            PedigreeLines pedigree = pedigreeLines(f->type4, f->type5);
            if (pedigree.frel) lit("2 _FREL ").lit(pedigree.frel).writeLine();
            if (pedigree.mrel) lit("2 _MREL ").lit(pedigree.mrel).writeLine();
            writeSideCode(pedigree.frel, f->type4, owntexts::kFatherSideTag);
            writeSideCode(pedigree.mrel, f->type5, owntexts::kMotherSideTag);
            ++children;
        }
    }
    if (children > 0) lit("1 NCHI ").num(children).writeLine();
    if (size(c.idsIn(ES::SUBMITTERS)) > 0) lit("1 SUBM @SUBM@").writeLine();
    writeCitations(c, 1);
    writeNotes(&c, 1);
    writeRecordTrailer(&c);
}

// ---------------------------------------------------------------- NOTE and REPO

void RX::writeGEDNote(PA& n) {
    line_.reset();
    lit("0 ").xref(u'N', n.iid).lit(" NOTE");
    if (noteCount(n) == 0) {
        writeLine();
    } else {
        // One line of the note a line of the file: CONT where the note's text breaks its lines,
        // CONC where a line is too long for one.
        for (int i = 0; i < n.notes->size(); ++i) {
            if (i > 0) lit("1 CONT");
            lit(" ").writeTextLine(n.notes->get(i));
        }
    }
    // A title typed in the window, which the import would not make of the text again.
    CharArray title = line(n, rec::notesrecord::user::TITLE);
    if (len(title) > 0 &&
        !gedtext::equals(title, gedtext::notesRecordTitle(noteCount(n) > 0 ? n.notes->get(0) : CharArray())))
        lit("1 _TITL ").writeTextLine(title);
    for (int i = 0; i < n.evidid->size(); ++i)
        if (auto v = rec(n.evidid->get(i))) writeSourceDetail(*v, 1);
    writeGroupsAndTasks(n);
    writeRecordTrailer(&n);
}

void RX::writeTextLines(const char* first, const char* cont, const BP* lines, const char* prefix) {
    if (!lines) return;
    for (int i = 0; i < lines->size(); ++i) lit(i == 0 ? first : cont).lit(prefix).writeTextLine(lines->get(i));
}

void RX::writeGEDArchive(PA& x) {
    line_.reset();
    lit("0 ").xref(u'R', x.iid).lit(" REPO").writeLine();
    lit("1 NAME ").val(line(x, XU::NAME)).writeLine();
    if (PA* a = rec(x.fwdiid)) writeArchiveAddress(a, 1);
    writeNotes(&x, 1);
    const auto& labels = gedtext::kArchiveTextLabels;
    bool started = false;
    for (int k = XU::DESCRIPTION; k <= XU::OTHER_ACCESS; ++k) {
        CharArray t = line(x, k);
        if (len(t) == 0) continue;
        lit(started ? "2 CONT " : "1 NOTE ").lit(labels[k - XU::DESCRIPTION]).val(t).writeLine();
        started = true;
    }
    const BP* assessment = x.linesIn(ARCHIVE_ASSESSMENT);
    if (PA::holdsText(assessment))
        writeTextLines(noteCount(x) == 0 ? "1 NOTE " : "2 CONT ", "2 CONT ", assessment, "Assessment: ");
    writeOwnCodes(x, 1);
    writeOwnDates(x, 1, owntexts::kDatesTag, false);
    writeRecordLinks(x, rec::archive::slot::PARENT_ARCHIVE, rec::archive::slot::HELD, u'R');
    writeGroupsAndTasks(x);
    writeRecordTrailer(&x);
}

// ---------------------------------------------------------------- SOUR

// A source made in the window has its title in its description alone (what every list shows): that
// is its title in the export. A source the import made has its description from the file, and is
// written as it was read: from its own record (which names it by an other identity), from a
// multimedia link (the title or name of one of its computer files), or made of the lines written
// for it (see derivedEvidenceDescription).
bool RX::titledByDescription(PA& v) {
    CharArray description = line(v, VU::DESCRIPTION);
    if (len(description) == 0 || v.previds->size() > 0) return false;
    if (auto files = v.idsIn(VS::FILES))
        for (int i = 0; i < files->size(); ++i)
            if (PA* f = rec(files->get(i)))
                for (int k : {YU::DESCRIPTION, YU::FILE_NAME, YU::ORIGINAL_NAME})
                    if (gedtext::equals(description, line(*f, k))) return false;
    return !gedtext::equals(description, derivedEvidenceDescription(*persons_, v));
}

CharArray RX::madeDescription(PA& v) {
    // The first title of its own files' blocks (writeMediaBlock: a file without a name has none),
    // else what the end of the load makes.
    if (auto files = v.idsIn(VS::FILES))
        for (int i = 0; i < files->size(); ++i)
            if (PA* f = rec(files->get(i));
                f && (len(line(*f, YU::FILE_NAME)) > 0 || len(line(*f, YU::ORIGINAL_NAME)) > 0) &&
                len(line(*f, YU::DESCRIPTION)) > 0)
                return line(*f, YU::DESCRIPTION);
    return derivedEvidenceDescription(*persons_, v);
}

void RX::writeGEDSource(PA& v) {
    line_.reset();
    lit("0 ").xref(u'S', v.iid).lit(" SOUR").writeLine();
    const BP* details = v.linesIn(VS::DETAILS);
    auto entry = [&](int k) -> CharArray {
        if (!details || k >= details->size()) return CharArray(0);
        CharArray c = details->get(k);
        return c.isNull() ? CharArray(0) : c;
    };
    auto put = [&](const char* head, int k) {
        CharArray t = entry(k);
        if (t.length() > 0) lit(head).val(t).writeLine();
    };
    put("1 AUTH ", VD::AUTHOR);
    put("1 TITL ", VD::TITLE);
    const bool titled = entry(VD::TITLE).length() > 0;
    const bool asTitle = !titled && titledByDescription(v);
    if (asTitle) lit("1 TITL ").val(line(v, VU::DESCRIPTION)).writeLine();
    put("2 CONT ", VD::EDITION);
    // Beside a document title the TITL line is the title: a description of its own, which the
    // import would not make, is a line of the program's own. So is that of a source of no title
    // whose TITL line does not carry it (one the import made, then typed over), where the import
    // would not make it again of the record's lines.
    CharArray description = line(v, VU::DESCRIPTION);
    if (titled && len(description) > 0 && !gedtext::equals(description, entry(VD::TITLE)) &&
        !gedtext::equals(description, derivedEvidenceDescription(*persons_, v)))
        lit("1 _DESC ").writeTextLine(description);
    else if (!titled && !asTitle && len(description) > 0 && !gedtext::equals(description, madeDescription(v)))
        lit("1 _DESC ").writeTextLine(description);
    if (len(line(v, VU::ARCHIVE_LOCATION)) > 0) lit("1 ABBR ").val(line(v, VU::ARCHIVE_LOCATION)).writeLine();
    // The publisher, then the other entries behind their labels, continuing its PUBL line (a
    // bare one where there is no publisher: they would continue another line otherwise).
    bool published = entry(VD::PUBLISHER).length() > 0;
    for (const gedtext::PublicationLabel& l : gedtext::kPublicationLabels)
        published = published || entry(l.entry).length() > 0;
    if (published) {
        lit("1 PUBL");
        if (entry(VD::PUBLISHER).length() > 0) lit(" ").val(entry(VD::PUBLISHER));
        writeLine();
    }
    for (const gedtext::PublicationLabel& l : gedtext::kPublicationLabels)
        if (entry(l.entry).length() > 0) lit("2 CONT ").lit(l.label).val(entry(l.entry)).writeLine();
    const BP* text = v.linesIn(VS::TRANSCRIPTION);
    if (size(text) > 0) writeTextLines("1 TEXT ", "2 CONT ", text, "");
    // The document's type, dates and their narratives, its web address and search arguments, and
    // the kind of its transcription: lines of the program's own.
    for (const owntexts::OwnEvidenceText& t : owntexts::kOwnEvidenceTexts) {
        CharArray text = t.entry >= 0 ? entry(t.entry) : v.textIn(t.slot);
        if (!owntexts::holdsNothing(t, gedtext::fieldView(text, 0)))
            lit("1 ").lit(t.tag).lit(" ").writeTextLine(text);
    }
    if (int kind = v.peekIntValue(VS::TEMPLATE_TYPE); kind > 0) lit("1 _TMPL ").num(kind).writeLine();
    if (v.fwdiid > 0 && rec(v.fwdiid, ARCHIVE)) lit("1 REPO ").xref(u'R', v.fwdiid).writeLine();
    if (auto files = v.idsIn(VS::FILES))
        for (int i = 0; i < files->size(); ++i)
            if (PA* f = rec(files->get(i))) writeMediaBlock(*f, 1, true, true);
    // The citations this source holds of its own: the media that the import gave it as its
    // evidence (an OBJE block of its SOUR record, or under a citation of it) come back as blocks
    // of this record, as they were read; a citation that says something of its own (a page, a
    // date, a quality, notes) is a citation block of the program's own. A bare link to a source
    // that has a record of its own (the import's of a citation's OBJE pointer to an OBJE record)
    // is no value an editor shows, nor one the program's own file keeps: it is left out.
    for (int i = 0; i < v.evidid->size(); ++i) {
        PA* q = rec(v.evidid->get(i), PRIVATEEVIDENCE);
        PA* w = q ? rec(q->fwdiid, GLOBALEVIDENCE) : nullptr;
        if (w && (!citationSaysNothing(*q) || (w != &v && embeddedMedia(*w)))) writeSourceDetail(*q, 1, true);
    }
    writeNotes(&v, 1);
    // (an Apply leaves an empty assessment as blank lines: nothing to write)
    writeAssessmentNote(v, v.linesIn(VS::ASSESSMENT), 1);
    writeOwnTexts(v, 1);
    writeOwnCodes(v, 1);
    writeOwnDates(v, 1, owntexts::kDatesTag, false);
    writeRecordLinks(v, VS::PARENT_EVIDENCE, VS::GROUPED, u'S');
    writeGroupsAndTasks(v);
    writeRecordTrailer(&v);
}

void RX::writeRecordLinks(PA& r, int parentSlot, int subSlot, char16_t letter) {
    // (a source written inside another's record has no cross-reference)
    auto written = [&](int id) {
        PA* x = rec(id, r.type);
        return x && (r.type != GLOBALEVIDENCE || !embeddedMedia(*x));
    };
    if (int up = r.peekIntValue(parentSlot); up && written(up))
        lit("1 ").lit(owntexts::kParentRecordTag).lit(" ").xref(letter, up).writeLine();
    const BB* subs = r.idsIn(subSlot);
    for (int i = 0; subs && i < subs->size(); ++i)
        if (written(subs->get(i)))
            lit("1 ").lit(owntexts::kSubRecordTag).lit(" ").xref(letter, subs->get(i)).writeLine();
}

// One computer file of a source as a multimedia link: false for a file without a name.
bool RX::writeMediaBlock(PA& f, int level, bool titled, bool own, const std::function<void()>& evidenceLines) {
    CharArray original = line(f, YU::ORIGINAL_NAME);
    // A file named by a GEDCOM multimedia link that brought no picture has only the name the
    // file gave it, which FILE carries then.
    CharArray name = line(f, YU::FILE_NAME);
    bool originalOnly = len(name) == 0;
    if (originalOnly) name = original;
    if (len(name) == 0) return false;
    if (!originalOnly) {
        // A picture that is not moved (missing, or refused: the save's box lists it) keeps the
        // name the record holds.
        CharArray moved = media_->moveToMedia(f, *persons_, this);
        if (!moved.isNull()) name = moved;
    }
    line_.reset();
    num(level).lit(" OBJE").writeLine();
    // The record's format as the import read it (in the lower case of GEDCOM's formats); a
    // record with none, the format its file's name gives where the import reads the file's type
    // back from it (any, for a file of no type), else the name of its file type, which the
    // import of the program's own file reads back as that type. A file of no type whose name
    // gives no format has no format to write.
    CharArray format = line(f, YU::OTHER_FILE_TYPE);
    CharArray byName = gedtext::formatOfFileName(name);
    const bool byNameGivesType =
        len(byName) > 0 &&
        (f.type2 == code::UNSET || gedtext::fileTypeOfFormat(gedtext::upperCopy(byName)) == f.type2);
    const CharArray form = len(format) > 0          ? lower(format)
                           : byNameGivesType        ? byName
                           : f.type2 != code::UNSET ? PA::getFileType(f.type2).toCharArray()
                                                    : CharArray();
    if (len(form) > 0) num(level + 1).lit(" FORM ").val(form).writeLine();
    // The import reads a format in capitals: one held otherwise follows as it is held.
    if (len(format) > 0 && !gedtext::equals(format, gedtext::upperCopy(format)))
        num(level + 1).lit(" _OFORM ").val(format).writeLine();
    if (titled) num(level + 1).lit(" TITL ").val(line(f, YU::DESCRIPTION)).writeLine();
    num(level + 1).lit(" FILE ").val(name).writeLine();
    if (own) num(level + 1).lit(" _OWN").writeLine();
    // The file's dates (a multimedia link has no line for them), and a type chosen that FORM does
    // not give back, on the program's own lines. (A file of no type whose format gives one takes
    // that one, as the import gives it.)
    writeOwnDates(f, level + 1, owntexts::kDatesTag, false);
    if (f.type2 != code::UNSET) {
        PA made(COMPUTERFILE);
        made.type2 = static_cast<int8_t>(owntexts::madeFileType(form));
        writeOwnCodes(f, level + 1, &made);
    }
    // FILE names a file of the media folder: the note says so (the import of the program's own
    // file reads it back as the file's name), with the name the file had before, if any.
    if (!originalOnly) {
        num(level + 1).lit(" NOTE Original File Name:").writeLine();
        if (len(original) > 0) num(level + 2).lit(" CONT ").val(original).writeLine();
    }
    if (evidenceLines) evidenceLines();
    // The file's own notes follow an _FNOTE line, which the import of the program's own file
    // reads as the end of the evidence's notes: a peer reads them as the picture's notes.
    if (hasNotesToWrite(f) && (f.notesHoldText() || f.noteid->size() > 0)) {
        line_.reset();
        num(level + 1).lit(" _FNOTE").writeLine();
    }
    writeNotes(&f, level + 1);
    writeGroupsAndTasks(f, level + 1);
    return true;
}

// A global evidence that is nothing but media another source was given (the import makes one for
// each OBJE block of a SOUR record or of a citation: the source lists it as its own evidence): it
// is written inside that source's record, and has no record of its own, which every further round
// trip would have nested one level deeper. Only a record whose SOUR record would say nothing but
// its media and notes, and that no other record cites, is so written.
//
// A picture of a person, a couple or an event (an OBJE block of an INDI or FAM record or of one of
// their events: the import makes the picture's evidence and its computer file, cited by the record
// or the event) is written back as that block,
// in place of the citation, and has no SOUR record either: as a SOUR record holding the block it
// came back as two evidence records, the picture hanging on a second one below the first. Only an
// evidence that one citation alone links to one person, couple or event, whose pictures all have
// names, the last with the evidence's own description (the block's TITL gives both), and that has
// no identity of another file, is so written; the citation must say nothing of its own (no page, date, quality, notes).
bool RX::embeddedMedia(PA& w) {
    if (w.type != GLOBALEVIDENCE) return false;
    size_t id = static_cast<size_t>(w.iid);
    if (indexed_ && id < embedded_.size() && embedded_[id] != 0) return embedded_[id] == 1;
    bool yes = [&] {
        if (w.refby->size() == 0 || w.evidid->size() > 0) return false;
        for (int i = 0; i < w.refby->size(); ++i) {
            PA* q = rec(w.refby->get(i), PRIVATEEVIDENCE);
            if (!q || q->fwdiid != w.iid || q->refby->size() == 0) return false;
            if (pictureOwner(*q)) {
                if (!pictureEvidence(w, *q)) return false;
                continue;
            }
            // Written inside its owners' records only when each owner lists the citation among
            // its evidence (which a native file does not keep for a source): otherwise no owner
            // would write it, and the picture would be left out of the file. A citation that says
            // something of its own is a citation block of the source's record (writeGEDSource).
            if (!citationSaysNothing(*q)) return false;
            for (int k = 0; k < q->refby->size(); ++k) {
                PA* owner = rec(q->refby->get(k), GLOBALEVIDENCE);
                if (!owner || owner == &w || owner->evidid->index(q->iid) < 0) return false;
            }
        }
        bool named = false;
        if (auto files = w.idsIn(VS::FILES))
            for (int i = 0; i < files->size() && !named; ++i)
                if (PA* f = rec(files->get(i)))
                    named = len(line(*f, YU::FILE_NAME)) > 0 || len(line(*f, YU::ORIGINAL_NAME)) > 0;
        if (!named) return false;
        if (const BP* details = w.linesIn(VS::DETAILS))
            for (int k = VD::TITLE; k < details->size(); ++k)
                if (len(details->get(k)) > 0) return false;
        // (an assessment goes into the block's note: see writePictureBlock)
        if (len(line(w, VU::ARCHIVE_LOCATION)) > 0 || PA::holdsText(w.linesIn(VS::TRANSCRIPTION)) ||
            (w.fwdiid > 0 && rec(w.fwdiid, ARCHIVE)))
            return false;
        // The block has no line for a source's own texts, choices and dates: a source that holds
        // any has a record of its own, which carries them.
        if (ownValuesToWrite(w, nullptr, false)) return false;
        for (int i = 0; i < w.previdtypes->size(); ++i) {
            int kind = w.previdtypes->get(i);
            if (kind == 3 || kind == 4 || kind == 9) return false;  // RIN, _RIN, REFN: the trailer's
        }
        return true;
    }();
    if (indexed_) {
        if (id >= embedded_.size()) embedded_.resize(std::max(id + 1, byId_.size()), 0);
        embedded_[id] = yes ? 1 : 2;
    }
    return yes;
}

// One block a picture (a GEDCOM 5.5 multimedia link holds one file), the evidence's notes in the
// last. Pictures that picturesChain takes: all but the last block without a TITL line, which tells
// the program's own import that the next block adds its picture to the same evidence; the last
// block's TITL is the evidence's description. Any others (media a source holds, whose files have
// descriptions of their own): each block titled by its file, all but the last with an _MORE line
// (the next block adds its picture to the same evidence). The evidence's description, where it is
// not the one the import gives it (the first TITL's, else the one it makes), is the last block's
// _EVID line.
void RX::writePictureBlock(PA& w, int level, PA* citation) {
    flushPending();
    auto files = w.idsIn(VS::FILES);
    if (!files) return;
    auto named = [&](PA* f) { return f && (len(line(*f, YU::FILE_NAME)) > 0 || len(line(*f, YU::ORIGINAL_NAME)) > 0); };
    int last = -1;
    for (int i = 0; i < files->size(); ++i)
        if (named(rec(files->get(i)))) last = i;
    bool chain = picturesChain(w);
    CharArray given;
    bool titled = false;
    for (int i = 0; i <= last; ++i) {
        PA* f = rec(files->get(i));
        if (!named(f)) continue;
        bool title = !chain || i == last;
        if (title && !titled) given = line(*f, YU::DESCRIPTION);
        titled = titled || title;
        writeMediaBlock(*f, level, title, false, [&] {
            if (i < last) {
                if (!chain) num(level + 1).lit(" _MORE").writeLine();
                return;
            }
            CharArray description = line(w, VU::DESCRIPTION);
            // (no title gives none: the import makes it, as derivedEvidenceDescription does)
            CharArray imported = len(given) > 0 ? given : derivedEvidenceDescription(*persons_, w);
            if (len(description) > 0 && !gedtext::equals(description, imported))
                num(level + 1).lit(" _EVID ").val(description).writeLine();
            writeNotes(&w, level + 1);
            // The evidence's assessment goes on in its note, as a source record gives it.
            writeAssessmentNote(w, w.linesIn(VS::ASSESSMENT), level + 1);
            // The block stands for the file, the evidence and its citation: the blocks of the
            // two that are not the file are marked.
            writeGroupsAndTasks(w, level + 1, BlockMark::Evidence);
            if (citation) writeGroupsAndTasks(*citation, level + 1, BlockMark::Citation);
        });
    }
}

// The person, couple or event that the citation q alone belongs to, and that lists it among its
// evidence; null for any other citation. An event's citations are written under each line of it,
// so only an event that one person's or couple's line gives is such an owner.
PA* RX::pictureOwner(PA& q) {
    if (q.refby->size() != 1) return nullptr;
    PA* owner = rec(q.refby->get(0));
    if (!owner || owner->evidid->index(q.iid) < 0) return nullptr;
    if (owner->type == PERSON || owner->type == COUPLE) return owner;
    if (owner->type != GLOBALEVENT) return nullptr;
    int lines = 0;
    for (int i = 0; i < owner->refby->size(); ++i)
        if (PA* e = rec(owner->refby->get(i), PRIVATEEVENT); e && e->fwdiid == owner->iid) ++lines;
    return lines == 1 ? owner : nullptr;
}

bool RX::pictureEvidence(PA& w, PA& q) {
    if (w.refby->size() != 1 || w.previds->size() > 0) return false;
    return citationSaysNothing(q) && picturesChain(w);
}

bool RX::citationSaysNothing(PA& q) {
    namespace QU = rec::privateevidence::user;
    // An editor's Apply leaves an empty date as "--" and empty texts as blank lines: nothing to
    // write either.
    return !(len(line(q, QU::REFERENCE)) > 0 || owntexts::holdsDates(q) || quayOf(q.gconfi) >= 0 ||
             ownCitationCodes(q) || q.notesHoldText() || q.noteid->size() > 0 ||
             PA::holdsText(q.linesIn(rec::privateevidence::slot::RELEVANCE)) || q.evidid->size() > 0);
}

bool RX::picturesChain(PA& w) {
    // The last picture's TITL gives the evidence its description (the import gives a block's title
    // to the evidence and the block's file); the pictures before it have blocks without one, whose
    // files the import names from their file names: their descriptions must be none, or the last
    // part of the name that FILE carries (a file that the media step does not rename). A file
    // without a name writes no block.
    auto descriptionFromName = [](const PA& f) {
        CharArray d = line(f, YU::DESCRIPTION);
        if (len(d) == 0) return true;
        if (len(line(f, YU::FILE_NAME)) > 0) return false;
        CharArray name = line(f, YU::ORIGINAL_NAME);
        int sep = -1;
        for (int k = 0; k < len(name); ++k)
            if (name[k] == u'/' || name[k] == u'\\') sep = k;
        return sep >= 0 && gedtext::equals(d, name.copyOfRange(sep + 1, name.length()));
    };
    PA* last = nullptr;
    if (auto files = w.idsIn(VS::FILES))
        for (int i = 0; i < files->size(); ++i)
            if (PA* f = rec(files->get(i))) {
                if (len(line(*f, YU::FILE_NAME)) == 0 && len(line(*f, YU::ORIGINAL_NAME)) == 0) return false;
                if (last && !descriptionFromName(*last)) return false;
                last = f;
            }
    if (!last) return false;
    CharArray description = line(w, VU::DESCRIPTION);
    return len(description) == 0 || gedtext::equals(description, line(*last, YU::DESCRIPTION));
}

}  // namespace stirpola
