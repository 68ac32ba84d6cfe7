// app/gedcom/own_texts.h - the record texts GEDCOM 5.5 has no line for, with the tags of the program's own that carry them.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app/gedcom/RW_line_cursor.h"
#include "app/model/PA_record.h"
#include "app/model/PC_record_constants.h"
#include "app/model/record_slots.h"

namespace stirpola::owntexts {

/// One user line of a record type, written by the export under the record's structure (its INDI
/// record, event, attribute, residence, event place or SOUR record) behind `tag`, which the
/// import of the program's own file reads back into that line; other readers pass it over.
/// Tags are unique within a structure: a private and a global event share one.
struct OwnText {
    char16_t type;
    int line;
    const char* tag;
    uint64_t code;
    /// The text the line's box saves when left empty (a time box's two colons): nothing to write.
    const char* blank;
    consteval OwnText(char16_t ty, int l, const char* t, const char* b = "")
        : type(ty), line(l), tag(t), code(GedcomLineCursor::tc(t)), blank(b) {}
};

inline constexpr OwnText kOwnTexts[] = {
    {PC::PERSON, rec::person::user::BIRTH_WEIGHT, "_BWEIGHT"},
    // A cause of death without a death event, and a type text beside a chosen birth, death or
    // burial type (the TYPE line holds it where the type is "other").
    {PC::PERSON, rec::person::user::CAUSE_OF_DEATH, "_DCAUSE"},
    {PC::PERSON, rec::person::user::OTHER_BIRTH_TYPE, "_OBIRT"},
    {PC::PERSON, rec::person::user::OTHER_DEATH_TYPE, "_ODEAT"},
    {PC::PERSON, rec::person::user::OTHER_BURIAL_TYPE, "_OBURI"},
    {PC::PARENTAGE, rec::parentage::user::OTHER_MALE_PARENTAGE, "_OHUSB"},
    {PC::PARENTAGE, rec::parentage::user::OTHER_FEMALE_PARENTAGE, "_OWIFE"},
    {PC::NATIONALITY, rec::culture::user::ABBREVIATION, "_ABBR"},
    {PC::NATIONALITY, rec::culture::user::OTHER_CATEGORY, "_OCAT"},
    {PC::RELIGION, rec::culture::user::ABBREVIATION, "_ABBR"},
    {PC::RELIGION, rec::culture::user::OTHER_CATEGORY, "_OCAT"},
    {PC::RELIGION, rec::culture::user::COMMUNITY, "_COMMUN"},
    {PC::EDUCATION, rec::career::user::ROLE, "_ROLE"},
    {PC::EDUCATION, rec::career::user::TYPE, "_KIND"},
    {PC::OCCUPATION, rec::career::user::ROLE, "_ROLE"},
    {PC::OCCUPATION, rec::career::user::TYPE, "_KIND"},
    {PC::PRIVATEADDRESS, rec::privateaddress::user::CAUSE, "_CAUSE"},
    {PC::PRIVATEADDRESS, rec::privateaddress::user::OTHER_CATEGORY, "_PCAT"},
    {PC::PRIVATEADDRESS, rec::privateaddress::user::LOCATION, "_LOCN"},
    {PC::PRIVATEEVENT, rec::privateevent::user::EVENT_TIME, "_PTIME", "::"},
    {PC::PRIVATEEVENT, rec::privateevent::user::OTHER_ROLE, "_PROLE"},
    {PC::PRIVATEEVENT, rec::privateevent::user::OTHER_EVENT_TYPE, "_PTYPE"},
    {PC::GLOBALEVENT, rec::globalevent::user::OFFICIATOR, "_OFFI"},
    {PC::GLOBALEVENT, rec::globalevent::user::EVENT_TIME, "_TIME", "::"},
    {PC::COUPLE, rec::couple::user::OTHER_COUPLE_TYPE, "_CTYPE"},
    {PC::GLOBALEVENT, rec::globalevent::user::RELIGION, "_RELI"},
    // An event's type text where the import would not make it of its tag and TYPE line again.
    {PC::GLOBALEVENT, rec::globalevent::user::OTHER_EVENT_TYPE, "_ETYPE"},
    // A death event's own cause beside the person's cause of death on its CAUS line (only there).
    {PC::GLOBALEVENT, rec::globalevent::user::CAUSE, "_CAUSE"},
    {PC::GLOBALADDRESS, rec::globaladdress::user::DESCRIPTION, "_DESC"},
    {PC::GLOBALADDRESS, rec::globaladdress::user::SHORT_FORM, "_SHORT"},
    {PC::GLOBALADDRESS, rec::globaladdress::user::MAP_OS_REF, "_MAPOS"},
    {PC::GLOBALADDRESS, rec::globaladdress::user::MAP_UTM_REF, "_MAPUTM"},
    {PC::GLOBALADDRESS, rec::globaladdress::user::OTHER_MAP_REF, "_MAPREF"},
    {PC::GLOBALADDRESS, rec::globaladdress::user::LATITUDE, "_LATI"},
    {PC::GLOBALADDRESS, rec::globaladdress::user::LONGITUDE, "_LONG"},
    {PC::GLOBALADDRESS, rec::globaladdress::user::OTHER_CATEGORY, "_OCAT"},
    {PC::GLOBALADDRESS, rec::globaladdress::user::OTHER_TYPE, "_OTYPE"},
    {PC::MEDICAL, rec::medical::user::HEIGHT, "_HEIGHT"},
    {PC::MEDICAL, rec::medical::user::WEIGHT, "_WEIGHT"},
    {PC::MEDICAL, rec::medical::user::HAIR, "_HAIR"},
    {PC::MEDICAL, rec::medical::user::EYES, "_EYES"},
    {PC::MEDICAL, rec::medical::user::SKIN, "_SKIN"},
    {PC::MEDICAL, rec::medical::user::DESCRIPTION, "_DESCR"},
    {PC::GLOBALEVIDENCE, rec::globalevidence::user::SUGGESTED_BY, "_SUGG"},
    {PC::GLOBALEVIDENCE, rec::globalevidence::user::SPECIFICS, "_SPEC"},
    {PC::GLOBALEVIDENCE, rec::globalevidence::user::OTHER_SOURCE, "_OSRC"},
    {PC::GLOBALEVIDENCE, rec::globalevidence::user::OTHER_MEDIUM, "_OMED"},
    {PC::GLOBALEVIDENCE, rec::globalevidence::user::OTHER_CATEGORY, "_OCAT"},
    {PC::GLOBALEVIDENCE, rec::globalevidence::user::OTHER_CONDITION, "_OCOND"},
    {PC::GLOBALEVIDENCE, rec::globalevidence::user::OTHER_SECURITY, "_OSEC"},
};

/// The texts of an archive's address that an event's place has on its PLAC and FORM lines: a REPO
/// record's address has no place structure, so they go on lines of the program's own under its
/// ADDR line, beside the address's other texts (`kOwnTexts`) and notes.
inline constexpr OwnText kOwnArchiveAddressTexts[] = {
    {PC::GLOBALADDRESS, rec::globaladdress::user::GEDCOM_PLAC, "_PLAC"},
    {PC::GLOBALADDRESS, rec::globaladdress::user::GEDCOM_FORM, "_FORM"},
};

/// A choice or flag of a record (its coded field type2..type5, or a number in an object slot) that
/// GEDCOM 5.5 has no line for, written as its number on `tag` under the record's structure where it
/// is not the value the import gives a record of the type (the one a new record holds,
/// `importedCode`), and read back by the import of the program's own file.
struct OwnCode {
    char16_t type;
    int field;  ///< 2..5, 6 the confidence, 7 the global confidence, or 0 for the object slot `slot`
    const char* tag;
    uint64_t code;
    int slot;
    consteval OwnCode(char16_t ty, int f, const char* t, int s = -1)
        : type(ty), field(f), tag(t), code(GedcomLineCursor::tc(t)), slot(s) {}
};

inline constexpr OwnCode kOwnCodes[] = {
    {PC::PERSON, 0, "_BCERT", rec::person::slot::BIRTH_CERTIFICATE},
    {PC::PERSON, 0, "_DCERT", rec::person::slot::DEATH_CERTIFICATE},
    {PC::PERSON, 0, "_CENS", rec::person::slot::CENSUS_ENTRIES},
    // A sex that SEX has no letter for (anomalous); a male's and a female's go on SEX, which the
    // writer gives as what the import makes (RX::writeGEDPerson).
    {PC::PERSON, 2, "_SEX"},
    {PC::PARENTAGE, 3, "_USE"},    // "Use this"
    {PC::NATIONALITY, 4, "_CAT"},  // the category
    {PC::NATIONALITY, 3, "_USE"},
    {PC::RELIGION, 4, "_CAT"},
    {PC::RELIGION, 3, "_USE"},
    {PC::EDUCATION, 3, "_USE"},
    {PC::OCCUPATION, 3, "_USE"},
    {PC::COUPLE, 3, "_END"},  // the end reason
    // The couple's type where its marriage's TYPE line does not carry it (a couple never married
    // or of unknown marriage, with no marriage event or none of that type written): the writer
    // gives the type that line makes (RX::writeGEDCouple).
    {PC::COUPLE, 2, "_CKIND"},
    {PC::COUPLE, 0, "_MCERT", rec::couple::slot::MARRIAGE_CERTIFICATE},
    {PC::GLOBALGROUP, 2, "_GTYPE"},  // the group's type
    {PC::GLOBALGROUP, 4, "_EXCL"},   // exclusive
    {PC::PRIVATEEVENT, 3, "_ROLE"},  // the owner's role in the event
    {PC::GLOBALEVENT, 4, "_EXCL"},   // the event's exclusiveness
    {PC::TASK, 3, "_STRT"},          // started
    {PC::TASK, 4, "_DONE"},          // finished
    // An archive's operator type, access and exclusive flag.
    {PC::ARCHIVE, 2, "_AOPR"},
    {PC::ARCHIVE, 3, "_AACC"},
    {PC::ARCHIVE, 4, "_EXCL"},
    // A source's kind, medium, exclusive flag, category and two confidences, then its importance,
    // directness, condition and security.
    {PC::GLOBALEVIDENCE, 2, "_VSRC"},
    {PC::GLOBALEVIDENCE, 3, "_VMED"},
    {PC::GLOBALEVIDENCE, 4, "_EXCL"},
    {PC::GLOBALEVIDENCE, 5, "_VCAT"},
    {PC::GLOBALEVIDENCE, 6, "_CONF"},
    {PC::GLOBALEVIDENCE, 7, "_GCONF"},
    {PC::GLOBALEVIDENCE, 0, "_IMPO", rec::globalevidence::slot::IMPORTANCE},
    {PC::GLOBALEVIDENCE, 0, "_DIRE", rec::globalevidence::slot::DIRECTNESS},
    {PC::GLOBALEVIDENCE, 0, "_VCOND", rec::globalevidence::slot::CONDITION},
    {PC::GLOBALEVIDENCE, 0, "_SECU", rec::globalevidence::slot::SECURITY},
    // A computer file's type where the FORM line written does not give it back (madeFileType).
    {PC::COMPUTERFILE, 2, "_FKIND"},
    // A residence's category and "Use this" (its type goes on its TYPE line).
    {PC::PRIVATEADDRESS, 2, "_CAT"},
    {PC::PRIVATEADDRESS, 5, "_USE"},
    // A name's choices in its block under the first NAME line (`_FORN`, `_SURN`, `_TITL`), where
    // its NAME line does not give them back (RX::madeNameChoices): a forename's type, use, "known
    // as", name groups, surname reference and associated sex, a surname's type, use, mononame, name
    // groups and structure, a title's position, use, type and name groups (their dates follow on
    // kDatesTag).
    {PC::FORENAME, 2, "_FTYPE"},
    {PC::FORENAME, 3, "_USE"},
    {PC::FORENAME, 4, "_KNOWN"},
    {PC::FORENAME, 5, "_NGRP"},
    {PC::FORENAME, 0, "_SREF", rec::forename::slot::SURNAME_REF},  // its surname reference
    {PC::FORENAME, 0, "_ASEX", rec::forename::slot::SEX},          // its associated sex
    {PC::SURNAME, 2, "_STYPE"},
    {PC::SURNAME, 3, "_USE"},
    {PC::SURNAME, 4, "_MONO"},
    {PC::SURNAME, 5, "_NGRP"},
    {PC::SURNAME, 0, "_STRUC", rec::surname::slot::STRUCTURE},  // its structure
    {PC::TITLE, 2, "_TPOS"},
    {PC::TITLE, 3, "_USE"},
    {PC::TITLE, 4, "_TTYPE"},
    {PC::TITLE, 5, "_NGRP"},
    // An address's category, type, exclusive flag and style, under its place or ADDR line where
    // they are not what the import makes of the address there (madeAddress).
    {PC::GLOBALADDRESS, 2, "_CAT"},
    {PC::GLOBALADDRESS, 0, "_ATYPE", rec::globaladdress::slot::ADDRESS_TYPE},
    {PC::GLOBALADDRESS, 4, "_EXCL"},
    {PC::GLOBALADDRESS, 5, "_STYLE"},
    // A citation's status, weight and confidence (its own list, not a source's), and its GEDCOM
    // confidence where its QUAY line does not give it back (unknown: QUAY has no value for it).
    {PC::PRIVATEEVIDENCE, 3, "_CSTAT"},
    {PC::PRIVATEEVIDENCE, 2, "_WGHT"},
    {PC::PRIVATEEVIDENCE, 6, "_CCONF"},
    {PC::PRIVATEEVIDENCE, 7, "_GCONF"},
};

static_assert(std::size(kOwnCodes) <= 64, "the import gathers an address's codes a bit each");

/// The value an entry names in a record, and its setting.
/// The record's coded fields by an entry's `field` (2..7).
inline constexpr int8_t PA::*kCodedFields[] = {&PA::type2, &PA::type3, &PA::type4,
                                               &PA::type5, &PA::confi, &PA::gconfi};
inline int valueOf(const PA& r, const OwnCode& c) {
    // (a record whose slots were never filled holds 0 in each)
    return c.field ? r.*kCodedFields[c.field - 2] : r.slotCount() > c.slot ? r.peekIntValue(c.slot) : 0;
}
void setValue(PA& r, const OwnCode& c, int value);
/// The value a new record of the entry's type holds: what the import gives a record that has no
/// line of the entry's tag.
int importedCode(const OwnCode& c);

/// The file type the import of the program's own file gives a computer file of the FORM line
/// `form`: the type that `form` names ("image", "plain text", as the export writes a file of no
/// format of its own), else the type of the format; 0 where there is no FORM line.
int madeFileType(const CharArray& form);
/// The entry of the file-type list named `form` exactly; -1 for none.
int fileTypeNamed(const CharArray& form);

/// Where the export writes an address, which tells what the import makes of it: an event's place
/// of a PLAC line alone (shared by every event of the place text), an event's address of its own
/// (an ADDR or FORM line beside or in place of PLAC), an education's or occupation's address, a
/// residence's, an archive's, an identity number's (IDNO, SSN: an address of category "other").
enum class AddressUse { Place, EventAddress, Career, Residence, Archive, Identity };

/// Gives a new address the choices the import gives an address of that use, where it has a place
/// text (`placed`) and address or contact lines (`lined`). The import sets them so, and the export
/// writes an address's own codes only where they differ from them (madeAddress).
void giveMadeChoices(PA& address, AddressUse use, bool placed, bool lined);
/// A new address as the import makes it there (giveMadeChoices), the same record at every call.
const PA& madeAddress(AddressUse use, bool placed, bool lined);

/// The entry of a record type that a tag code names; null when none.
inline const OwnCode* findCode(char16_t type, uint64_t code) {
    for (const OwnCode& e : kOwnCodes)
        if (e.type == type && e.code == code) return &e;
    return nullptr;
}

/// A record's dates (its start and end dates, each a pair of a qualified date and its narrative)
/// on a line of the program's own where the standard lines do not give them back as held: the
/// four qualifier codes and date texts on `_DATES` ("1/1850-03-12/0//10/1860--/0//", the start's
/// first and second, then the end's), each narrative that is not empty on a line below it
/// (`kNarrativeTags`, in the same order). `_PDATES` holds a private group's beside its global
/// group's in a group's block.
/// A source grouped under another, an archive held under another (their editors' sub-record
/// panels): on the record, `kParentRecordTag` with the cross-reference of its parent and one
/// `kSubRecordTag` line for each record below it, in order, which the import of the program's own
/// file sets as the file holds them.
inline constexpr const char* kParentRecordTag = "_UPREC";
inline constexpr const char* kSubRecordTag = "_SUBREC";
inline constexpr const char* kDatesTag = "_DATES";
inline constexpr const char* kPrivateDatesTag = "_PDATES";
/// An event's global event's dates, where its DATE line does not give them back (a private event's
/// own dates, on kDatesTag, are the event line's).
inline constexpr const char* kGlobalDatesTag = "_GDATES";
inline constexpr const char* kNarrativeTags[4] = {"_NARR1", "_NARR2", "_NARR3", "_NARR4"};
inline constexpr uint64_t kNarrativeCodes[4] = {GedcomLineCursor::tc("_NARR1"), GedcomLineCursor::tc("_NARR2"),
                                                GedcomLineCursor::tc("_NARR3"), GedcomLineCursor::tc("_NARR4")};

/// True when the record holds a date, a qualifier or a narrative (a date of only the dashes an
/// empty date box saves, "--", is none).
bool holdsDates(const PA& r);
/// The `_DATES` value of the record's dates.
std::u16string datesValue(const PA& r);
/// Sets the record's dates from a `_DATES` value (their narratives left empty); false, and nothing
/// changed, for a value of another form.
bool takeDatesValue(std::u16string_view value, PA& r);
/// The narrative `k` (0..3, in `kNarrativeTags` order) of the record's dates, for reading and writing.
const vexomir::CharArray& narrativeOf(const PA& r, int k);
void setNarrative(PA& r, int k, const vexomir::CharArray& text);
/// True when the two records hold the same dates (an empty text and none alike, and "--").
bool sameDates(const PA& a, const PA& b);
/// How a record's dates stand to the GEDCOM 5.5 DATE value the export writes of them.
enum class DateForm {
    Plain,     ///< none, or a form an import makes of a DATE line, which the line gives back as held:
               ///< one date with no qualifier or about, estimated, before or after; between two; from
               ///< one to another (dates of the held forms "1850-03-12", "1850-03-", "1850--")
    Narrated,  ///< a narrative: back from its date phrase or the note beside the DATE line, as the
               ///< import of any file reads it (a phrase that reads as a date with its keywords in capitals)
    Beyond,    ///< what the grammar has no word or place for: a similar, conjectured, inclusive or
               ///< exclusive date, an end date's second date
    Other      ///< any other: only the date parser tells (RX::datesReadBack)
};
DateForm dateForm(const PA& r);

/// A list of texts of a record (slot `slot`, strings) that GEDCOM 5.5 has no line for: a couple's
/// twins lists, one line a list, each a run of the children's cross-references.
inline constexpr const char* kTwinsTag = "_TWINS";

/// A citation a source holds of its own (GEDCOM 5.5 gives a SOUR record no source citation): a
/// citation block under the SOUR record with this tag in place of SOUR, the citation's lines below
/// it as under any other record, which the import of the program's own file gives back to the
/// source. A source's own citation of media that its SOUR record gives back as OBJE blocks (the
/// citation saying nothing of its own) is written as those blocks instead.
inline constexpr const char* kSourceCitationTag = "_SOUR";
inline constexpr uint64_t kSourceCitationCode = GedcomLineCursor::tc("_SOUR");

/// The tag of a death event's own cause where it is not the CAUS line's text.
inline constexpr const char* kEventCauseTag = "_CAUSE";

/// Which of the records one structure stands for holds a group's or task's block written there: an
/// `_OWN` line in the block marks an event line's private event (beside its global event), an `_OF`
/// line with one of these words a picture's evidence or its citation in the picture's OBJE block
/// (beside its computer file, whose blocks have no mark).
inline constexpr const char* kOfEvidence = "EVIDENCE";
inline constexpr const char* kOfCitation = "CITATION";

/// The parentage code that a relation word of a family's child (the value of FAM.CHIL's `_FREL`
/// or `_MREL`, in capitals) gives that side of the child's parentage; -1 for a word that names
/// none. A side whose word gives another code (a relative's, an "other" or "unknown" side, all
/// read as unset) has its code as a number on the tag of the program's own below, after the word.
int relationCode(std::u16string_view word);
inline constexpr const char* kFatherSideTag = "_FPAR";
inline constexpr const char* kMotherSideTag = "_MPAR";

/// The user lines of forename, surname and title records, written under the first NAME line in the
/// name's block (`_FORN`, `_SURN`, `_TITL`), which the import of the program's own file gives back
/// to that name. A surname's prefix stands in the NAME value as well (see RX::writeOwnNameTexts).
inline constexpr OwnText kOwnNameTexts[] = {
    {PC::FORENAME, rec::forename::user::OTHER_FORENAME_TYPE, "_OTYPE"},
    {PC::FORENAME, rec::forename::user::OTHER_SURNAME_REF, "_OREF"},
    {PC::SURNAME, rec::surname::user::PREFIX, "_SPFX"},
    {PC::SURNAME, rec::surname::user::OTHER_SURNAME_TYPE, "_OTYPE"},
    {PC::SURNAME, rec::surname::user::OTHER_STRUCTURE, "_OSTRU"},
    {PC::TITLE, rec::title::user::FULL_VERSION, "_FULL"},
    {PC::TITLE, rec::title::user::OTHER_POSITION, "_OPOS"},
    {PC::TITLE, rec::title::user::OTHER_TITLE_TYPE, "_OTYPE"},
};

/// A text of a global evidence record held outside its user lines, which GEDCOM 5.5 has no line
/// for: an entry of its document details (slot DETAILS) or a text slot of its own (`entry` -1),
/// written under its SOUR record behind `tag` and read back by the import of the program's own
/// file. A packed entry holds a choice's index and a text ("/2/1850-03-01", as the document
/// details panel keeps its document type and dates): while its index is 0 and its text empty
/// it holds nothing to write.
struct OwnEvidenceText {
    int slot;
    int entry;
    const char* tag;
    uint64_t code;
    bool packed;
    consteval OwnEvidenceText(int s, int e, const char* t, bool p = false)
        : slot(s), entry(e), tag(t), code(GedcomLineCursor::tc(t)), packed(p) {}
};

inline constexpr OwnEvidenceText kOwnEvidenceTexts[] = {
    {rec::globalevidence::slot::DETAILS, rec::globalevidence::details::PUBLICATION_NARRATIVE, "_PNARR"},
    {rec::globalevidence::slot::DETAILS, rec::globalevidence::details::SECOND_NARRATIVE, "_SNARR"},
    {rec::globalevidence::slot::DETAILS, rec::globalevidence::details::DOCUMENT_TYPE, "_DTYPE", true},
    {rec::globalevidence::slot::DETAILS, rec::globalevidence::details::PUBLICATION_DATE, "_PUBDT", true},
    {rec::globalevidence::slot::DETAILS, rec::globalevidence::details::SECOND_DATE, "_SECDT", true},
    {rec::globalevidence::slot::WEB_ADDRESS, -1, "_WEB"},
    {rec::globalevidence::slot::SEARCH_ARGS, -1, "_SRCH"},
};

/// The evidence text a tag code names; null when none.
inline const OwnEvidenceText* findEvidenceText(uint64_t code) {
    for (const OwnEvidenceText& e : kOwnEvidenceTexts)
        if (e.code == code) return &e;
    return nullptr;
}

/// True when a text holds nothing to write: empty, or a packed entry of index 0 whose text is
/// only dashes and blanks (an empty date box's "--").
inline bool holdsNothing(const OwnEvidenceText& e, std::u16string_view text) {
    if (text.empty()) return true;
    if (!e.packed) return false;
    size_t at = 0;
    if (text[at++] != u'/') return false;
    while (at < text.size() && text[at] == u'0') ++at;
    if (at >= text.size() || text[at++] != u'/') return false;
    for (; at < text.size(); ++at)
        if (text[at] != u'-' && text[at] != u' ') return false;
    return true;
}

/// The entries of a table of the program's own lines (kOwnTexts, kOwnCodes, kOwnNameTexts) of a
/// record type, in table order (an export asks at every record).
template <const auto& Table>
auto entriesOfType(char16_t type) {
    using Entry = std::remove_cvref_t<decltype(Table[0])>;
    struct Index {
        std::vector<const Entry*> of[128];
        Index() {
            for (const Entry& e : Table)
                if (e.type < 128) of[e.type].push_back(&e);
        }
    };
    static const Index index;
    if (type >= 128) return std::span<const Entry* const>();
    return std::span<const Entry* const>(index.of[type]);
}
inline std::span<const OwnText* const> ofType(char16_t type) {
    return entriesOfType<kOwnTexts>(type);
}
inline std::span<const OwnCode* const> codesOfType(char16_t type) {
    return entriesOfType<kOwnCodes>(type);
}
inline std::span<const OwnText* const> nameTextsOfType(char16_t type) {
    return entriesOfType<kOwnNameTexts>(type);
}

/// The entry of a record type that a tag code names; null when none.
inline const OwnText* find(char16_t type, uint64_t code) {
    for (const OwnText& e : kOwnTexts)
        if (e.type == type && e.code == code) return &e;
    return nullptr;
}

/// The text of an archive's address under its ADDR line that a tag code names; null when none.
inline const OwnText* findArchiveAddressText(uint64_t code) {
    for (const OwnText& e : kOwnArchiveAddressTexts)
        if (e.code == code) return &e;
    return find(PC::GLOBALADDRESS, code);
}

/// The entry of a name's block that a tag code names; null when none.
inline const OwnText* findNameText(char16_t type, uint64_t code) {
    for (const OwnText& e : kOwnNameTexts)
        if (e.type == type && e.code == code) return &e;
    return nullptr;
}

}  // namespace stirpola::owntexts
