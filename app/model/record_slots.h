// app/model/record_slots.h - names of every record type's object slots, user lines and coded values.
#pragma once

// Code reads a record's object slots (PA::getObj and its typed and peek forms), its user lines
// (PA::user) and its coded fields (type2 to type5) by these names, never by number. Each record
// type has a namespace under `rec` named after the type; in it `slot` names the object slots and
// `user` the user lines. The coded fields hold indexes into the value lists of PAValueLists; the
// indexes that code tests or sets are named per list in `rec::code`, after the list's entry.
// tests/app/model/record_slots_test.cpp checks the names against the per-type set-up of
// PA_record.cpp and against the value lists.
//
// Only constants: no state, no threads.

namespace stirpola::rec {

/// User line 0 of every type: the change stamp (PL::getStamp).
inline constexpr int STAMP = 0;
/// User line 1 of most types: the record's own name, title or description (see each type).
inline constexpr int MAIN_TEXT = 1;

namespace task {  // B
namespace slot {
inline constexpr int PARENT_TASK = 0;  ///< int: id of the task this task is a sub-task of, 0 none
inline constexpr int PRIORITY = 1;     ///< int: priority, 0-999
inline constexpr int CATEGORIES = 2;   ///< lines: assigned task categories
inline constexpr int SUBTASKS = 3;     ///< ids: sub-tasks
inline constexpr int COUNT = 4;
}  // namespace slot
namespace user {
inline constexpr int STAMP = 0;
inline constexpr int DESCRIPTION = 1;
inline constexpr int COUNT = 2;
}  // namespace user
}  // namespace task

namespace notesrecord {  // C: no slots
namespace slot {
inline constexpr int COUNT = 0;
}
namespace user {
inline constexpr int STAMP = 0;
inline constexpr int TITLE = 1;
inline constexpr int COUNT = 2;
}  // namespace user
}  // namespace notesrecord

namespace person {  // D
namespace slot {
inline constexpr int BIRTH_EVENT = 0;         ///< int: private event of the birth
inline constexpr int DEATH_EVENT = 1;         ///< int: private event of the death
inline constexpr int BURIAL_EVENT = 2;        ///< int: private event of the burial or cremation
inline constexpr int MEDICAL = 3;             ///< int: medical notes record
inline constexpr int BIRTH_CERTIFICATE = 4;   ///< int: 1 when recorded
inline constexpr int DEATH_CERTIFICATE = 5;   ///< int: 1 when recorded
inline constexpr int CENSUS_ENTRIES = 6;      ///< int: 1 when recorded
inline constexpr int COUPLES = 7;             ///< ids: couples the person is a partner of
inline constexpr int FORENAMES = 8;           ///< ids: forenames in name order
inline constexpr int SURNAMES = 9;            ///< ids
inline constexpr int TITLES = 10;             ///< ids
inline constexpr int EDUCATIONS = 11;         ///< ids
inline constexpr int OCCUPATIONS = 12;        ///< ids
inline constexpr int PRIVATE_ADDRESSES = 13;  ///< ids
inline constexpr int PRIVATE_EVENTS = 14;     ///< ids: birth, death and burial events included
inline constexpr int PRIVATE_GROUPS = 15;     ///< ids
inline constexpr int PARENTAGES = 16;         ///< ids: parentages of the person as a child
inline constexpr int NATIONALITIES = 17;      ///< ids
inline constexpr int RELIGIONS = 18;          ///< ids
inline constexpr int RESERVED = 19;           ///< ids: filled by nothing, not saved
inline constexpr int COUNT = 20;
}  // namespace slot
namespace user {
inline constexpr int STAMP = 0;
inline constexpr int APPELLATION = 1;
inline constexpr int BIRTH_WEIGHT = 2;
inline constexpr int CAUSE_OF_DEATH = 3;
inline constexpr int OTHER_BIRTH_TYPE = 4;
inline constexpr int OTHER_DEATH_TYPE = 5;
inline constexpr int OTHER_BURIAL_TYPE = 6;
inline constexpr int COUNT = 7;
}  // namespace user
}  // namespace person

namespace couple {  // E
namespace slot {
inline constexpr int PARTNER_LINK = 0;          ///< int (starts at 1): partner-link flag
inline constexpr int MALE_PARTNER = 1;          ///< int: person id
inline constexpr int FEMALE_PARTNER = 2;        ///< int: person id
inline constexpr int MARRIAGE_CERTIFICATE = 3;  ///< int: 1 when recorded
inline constexpr int CHILDREN = 4;              ///< ids: parentages of the children
inline constexpr int MULTIPLE_BIRTHS = 5;       ///< strings: one text per set born together
inline constexpr int PRIVATE_ADDRESSES = 6;     ///< ids
inline constexpr int PRIVATE_EVENTS = 7;        ///< ids
inline constexpr int PRIVATE_GROUPS = 8;        ///< ids
inline constexpr int SUBMITTERS = 9;            ///< ids: GEDCOM submitter references, not saved
inline constexpr int COUNT = 10;
}  // namespace slot
namespace user {
inline constexpr int STAMP = 0;
inline constexpr int OTHER_END_REASON = 1;
inline constexpr int OTHER_COUPLE_TYPE = 2;
inline constexpr int COUNT = 3;
}  // namespace user
}  // namespace couple

namespace parentage {  // F
namespace slot {
inline constexpr int PRIVATE_GROUPS = 0;
inline constexpr int COUNT = 1;
}  // namespace slot
namespace user {
inline constexpr int STAMP = 0;
inline constexpr int OTHER_MALE_PARENTAGE = 1;
inline constexpr int OTHER_FEMALE_PARENTAGE = 2;
inline constexpr int COUNT = 3;
}  // namespace user
}  // namespace parentage

namespace forename {  // G
namespace slot {
inline constexpr int PRIVATE_GROUPS = 0;
inline constexpr int SPELLINGS = 1;    ///< lines: other spellings
inline constexpr int SURNAME_REF = 2;  ///< int: code of surnameref
inline constexpr int SEX = 3;          ///< int: code of sex
inline constexpr int COUNT = 4;
}  // namespace slot
namespace user {
inline constexpr int STAMP = 0;
inline constexpr int NAME = 1;
inline constexpr int OTHER_FORENAME_TYPE = 2;
inline constexpr int OTHER_SURNAME_REF = 3;
inline constexpr int COUNT = 4;
}  // namespace user
}  // namespace forename

namespace surname {  // H
namespace slot {
inline constexpr int PRIVATE_GROUPS = 0;
inline constexpr int SPELLINGS = 1;
inline constexpr int STRUCTURE = 2;  ///< int: code of surnamestruc
inline constexpr int COUNT = 3;
}  // namespace slot
namespace user {
inline constexpr int STAMP = 0;
inline constexpr int NAME = 1;
inline constexpr int PREFIX = 2;
inline constexpr int OTHER_SURNAME_TYPE = 3;
inline constexpr int OTHER_STRUCTURE = 4;
inline constexpr int COUNT = 5;
}  // namespace user
}  // namespace surname

namespace title {  // I
namespace slot {
inline constexpr int PRIVATE_GROUPS = 0;
inline constexpr int SPELLINGS = 1;
inline constexpr int COUNT = 2;
}  // namespace slot
namespace user {
inline constexpr int STAMP = 0;
inline constexpr int NAME = 1;
inline constexpr int FULL_VERSION = 2;
inline constexpr int OTHER_POSITION = 3;
inline constexpr int OTHER_TITLE_TYPE = 4;
inline constexpr int COUNT = 5;
}  // namespace user
}  // namespace title

/// What forename, surname and title records (G, H, I) have alike.
namespace name {
namespace slot {
inline constexpr int PRIVATE_GROUPS = 0;
inline constexpr int SPELLINGS = 1;
}  // namespace slot
namespace user {
inline constexpr int NAME = 1;
}
static_assert(slot::SPELLINGS == forename::slot::SPELLINGS && slot::SPELLINGS == surname::slot::SPELLINGS &&
              slot::SPELLINGS == title::slot::SPELLINGS);
static_assert(user::NAME == forename::user::NAME && user::NAME == surname::user::NAME &&
              user::NAME == title::user::NAME);
}  // namespace name

/// J nationality and K religion share their slots and first lines.
namespace culture {
namespace slot {
inline constexpr int PRIVATE_GROUPS = 0;
inline constexpr int SPELLINGS = 1;
inline constexpr int COUNT = 2;
}  // namespace slot
namespace user {
inline constexpr int STAMP = 0;
inline constexpr int NAME = 1;
inline constexpr int ABBREVIATION = 2;
inline constexpr int OTHER_CATEGORY = 3;
inline constexpr int COMMUNITY = 4;  ///< religion only
inline constexpr int NATIONALITY_COUNT = 4;
inline constexpr int RELIGION_COUNT = 5;
}  // namespace user
}  // namespace culture

/// L education and M occupation.
namespace career {
namespace slot {
inline constexpr int PRIVATE_GROUPS = 0;
inline constexpr int COUNT = 1;
}  // namespace slot
namespace user {
inline constexpr int STAMP = 0;
inline constexpr int DESCRIPTION = 1;
inline constexpr int ROLE = 2;
inline constexpr int TYPE = 3;
inline constexpr int COUNT = 4;
}  // namespace user
}  // namespace career

/// Nationality, religion, education and occupation records read as a person's attributes keep
/// their text in one user line.
namespace attribute::user {
inline constexpr int TEXT = 1;
static_assert(TEXT == culture::user::NAME && TEXT == career::user::DESCRIPTION);
}  // namespace attribute::user

namespace privateaddress {  // N
namespace slot {
inline constexpr int PRIVATE_GROUPS = 0;
inline constexpr int COUNT = 1;
}  // namespace slot
namespace user {
inline constexpr int STAMP = 0;
inline constexpr int LOCATION = 1;
inline constexpr int OTHER_CATEGORY = 2;
inline constexpr int OTHER_TYPE = 3;
inline constexpr int CAUSE = 4;
inline constexpr int COUNT = 5;
}  // namespace user
}  // namespace privateaddress

namespace privateevent {  // O
namespace slot {
inline constexpr int PRIVATE_GROUPS = 0;
inline constexpr int COUNT = 1;
}  // namespace slot
namespace user {
inline constexpr int STAMP = 0;
inline constexpr int OTHER_ROLE = 1;
inline constexpr int OTHER_EVENT_TYPE = 2;
inline constexpr int EVENT_TIME = 3;
inline constexpr int COUNT = 4;
}  // namespace user
}  // namespace privateevent

namespace privategroup {  // P
namespace slot {
inline constexpr int UNUSED = 0;
inline constexpr int COUNT = 1;
}  // namespace slot
namespace user {
inline constexpr int STAMP = 0;
inline constexpr int COUNT = 2;
}  // namespace user
}  // namespace privategroup

namespace privateevidence {  // Q
namespace slot {
inline constexpr int PRIVATE_GROUPS = 0;
inline constexpr int UNUSED = 1;
inline constexpr int RELEVANCE = 2;      ///< lines: relevance notes
inline constexpr int RELEVANCE_TOP = 3;  ///< int: first visible line of the relevance text
inline constexpr int COUNT = 4;
}  // namespace slot
namespace user {
inline constexpr int STAMP = 0;
inline constexpr int REFERENCE = 1;
inline constexpr int COUNT = 2;
}  // namespace user
}  // namespace privateevidence

namespace globaladdress {  // S
namespace slot {
inline constexpr int ADDRESS_LINES = 0;       ///< lines
inline constexpr int PRIVATE_GROUPS = 1;      ///< ids
inline constexpr int ADDRESS_TYPE = 2;        ///< int: code of addr2type
inline constexpr int STRUCTURED_ADDRESS = 3;  ///< lines: the six fields below, made at set-up
inline constexpr int COUNT = 4;
}  // namespace slot
/// Entries of the structured address (slot STRUCTURED_ADDRESS).
namespace structured {
inline constexpr int ADR1 = 0;
inline constexpr int ADR2 = 1;
inline constexpr int CITY = 2;
inline constexpr int STAE = 3;
inline constexpr int POST = 4;
inline constexpr int CTRY = 5;
inline constexpr int COUNT = 6;
}  // namespace structured
namespace user {
inline constexpr int STAMP = 0;
inline constexpr int DESCRIPTION = 1;
inline constexpr int MAP_OS_REF = 2;
inline constexpr int LATITUDE = 3;
inline constexpr int LONGITUDE = 4;
inline constexpr int SHORT_FORM = 5;
inline constexpr int OTHER_CATEGORY = 6;
inline constexpr int GEDCOM_PLAC = 7;
inline constexpr int MAP_UTM_REF = 8;
inline constexpr int OTHER_MAP_REF = 9;
inline constexpr int OTHER_TYPE = 10;
inline constexpr int GEDCOM_FORM = 11;
inline constexpr int COUNT = 12;
}  // namespace user
}  // namespace globaladdress

namespace globalevent {  // T
namespace slot {
inline constexpr int PRIVATE_GROUPS = 0;
inline constexpr int COUNT = 1;
}  // namespace slot
namespace user {
inline constexpr int STAMP = 0;
inline constexpr int EVENT_NAME = 1;
inline constexpr int OFFICIATOR = 2;
inline constexpr int EVENT_TIME = 3;
inline constexpr int RELIGION = 4;
inline constexpr int OTHER_EVENT_TYPE = 5;
inline constexpr int CAUSE = 6;
inline constexpr int COUNT = 7;
}  // namespace user
}  // namespace globalevent

namespace globalgroup {  // U
namespace slot {
inline constexpr int PARENT_GROUP = 0;  ///< int: group this one is a sub-group of, 0 none
inline constexpr int SUBGROUPS = 1;     ///< ids
inline constexpr int COUNT = 2;
}  // namespace slot
namespace user {
inline constexpr int STAMP = 0;
inline constexpr int NAME = 1;
inline constexpr int PURPOSE = 2;
inline constexpr int OTHER_TYPE = 3;
inline constexpr int COUNT = 4;
}  // namespace user
}  // namespace globalgroup

namespace globalevidence {  // V
namespace slot {
inline constexpr int PARENT_EVIDENCE = 0;  ///< int: evidence this one is grouped under, 0 none
inline constexpr int IMPORTANCE = 1;       ///< int: code of evidimportance
inline constexpr int DIRECTNESS = 2;       ///< int: code of eviddirectness
inline constexpr int CONDITION = 3;        ///< int: code of evidcondition
inline constexpr int SECURITY = 4;         ///< int: code of evidsecurity
inline constexpr int TEMPLATE_TYPE = 5;    ///< int: code of templatetype
inline constexpr int PRIVATE_GROUPS = 6;   ///< ids
inline constexpr int GROUPED = 7;          ///< ids: evidence grouped under this one
inline constexpr int FILES = 8;            ///< ids: computer files
inline constexpr int WEB_ADDRESS = 9;      ///< text
inline constexpr int SEARCH_ARGS = 10;     ///< text
inline constexpr int DETAILS = 11;         ///< lines: document details, entries below
inline constexpr int TRANSCRIPTION = 12;   ///< lines
inline constexpr int ASSESSMENT = 13;      ///< lines
inline constexpr int ASSESSMENT_TOP = 14;  ///< int: first visible line of the assessment
inline constexpr int COUNT = 15;
}  // namespace slot
/// Entries of the document details (slot DETAILS).
namespace details {
inline constexpr int PUBLICATION_DATE = 0;
inline constexpr int PUBLICATION_NARRATIVE = 1;
inline constexpr int SECOND_DATE = 2;
inline constexpr int SECOND_NARRATIVE = 3;
inline constexpr int DOCUMENT_TYPE = 4;
inline constexpr int TITLE = 5;
inline constexpr int AUTHOR = 6;
inline constexpr int EDITION = 7;
inline constexpr int PUBLISHER = 8;
inline constexpr int PUBLISHER_REF = 9;
inline constexpr int ISBN = 10;
inline constexpr int LOC_NUMBER = 11;
inline constexpr int OTHER_CATALOGUE = 12;
inline constexpr int RIGHTS = 13;
inline constexpr int VOLUME = 14;
inline constexpr int ISSUE = 15;
inline constexpr int COUNT = 16;
}  // namespace details
namespace user {
inline constexpr int STAMP = 0;
inline constexpr int DESCRIPTION = 1;
inline constexpr int SUGGESTED_BY = 2;
inline constexpr int ARCHIVE_LOCATION = 3;
inline constexpr int OTHER_SOURCE = 4;
inline constexpr int OTHER_MEDIUM = 5;
inline constexpr int OTHER_CATEGORY = 6;
inline constexpr int OTHER_CONDITION = 7;
inline constexpr int OTHER_SECURITY = 8;
inline constexpr int SPECIFICS = 9;
inline constexpr int COUNT = 10;
}  // namespace user
}  // namespace globalevidence

namespace archive {  // X
namespace slot {
inline constexpr int PARENT_ARCHIVE = 0;  ///< int
inline constexpr int PRIVATE_GROUPS = 1;  ///< ids
inline constexpr int HELD = 2;            ///< ids: archives held under this one
inline constexpr int COUNT = 3;
}  // namespace slot
namespace user {
inline constexpr int STAMP = 0;
inline constexpr int NAME = 1;
inline constexpr int DESCRIPTION = 2;
inline constexpr int OWNER = 3;
inline constexpr int CONTACT = 4;
inline constexpr int OTHER_OPERATOR_TYPE = 5;
inline constexpr int OTHER_ACCESS = 6;
inline constexpr int COUNT = 7;
}  // namespace user
}  // namespace archive

namespace computerfile {  // Y
namespace slot {
inline constexpr int PRIVATE_GROUPS = 0;
inline constexpr int COUNT = 1;
}  // namespace slot
namespace user {
inline constexpr int STAMP = 0;
inline constexpr int FILE_NAME = 1;
inline constexpr int ORIGINAL_NAME = 2;
inline constexpr int DESCRIPTION = 3;
inline constexpr int OTHER_FILE_TYPE = 4;
inline constexpr int COUNT = 5;
}  // namespace user
}  // namespace computerfile

namespace medical {  // a
namespace slot {
inline constexpr int PRIVATE_GROUPS = 0;
inline constexpr int CONDITIONS = 1;  ///< lines
inline constexpr int COUNT = 2;
}  // namespace slot
namespace user {
inline constexpr int STAMP = 0;
inline constexpr int HEIGHT = 1;
inline constexpr int WEIGHT = 2;
inline constexpr int HAIR = 3;
inline constexpr int EYES = 4;
inline constexpr int SKIN = 5;
inline constexpr int DESCRIPTION = 6;
inline constexpr int COUNT = 7;
}  // namespace user
}  // namespace medical

/// Indexes of value-list entries that code tests or sets, per list (PAValueLists), named after
/// the entry's text. Index 0 of every list but namegroup and addrstyle is "unset".
namespace code {
inline constexpr int UNSET = 0;
namespace sex {  // person type2, forename slot SEX
inline constexpr int MALE = 1, FEMALE = 2, ANOMALOUS = 3;
}
namespace birthtypes {  // person type3
inline constexpr int NATURAL = 1, CAESAREAN = 2, OTHER = 4;
}
namespace deathtypes {  // person type4
inline constexpr int NOT_APPLICABLE = 1, WAR = 5, OTHER = 6;
}
namespace burialtypes {  // person type5
inline constexpr int NOT_APPLICABLE = 1, CREMATION = 3, OTHER = 6;
}
namespace nameuse {  // type3 of parentages, names, cultures, careers; type5 of private addresses
inline constexpr int YES = 1, NO = 2;
}
namespace knownas {  // forename type4
inline constexpr int YES = 1;
}
namespace forenametype {  // forename type2
inline constexpr int NICKNAME = 2, PSEUDONYM = 3, ASSUMED = 4;
}
namespace surnametype {  // surname type2
inline constexpr int BIRTH_MATRONYM = 3, MARRIAGE = 5, NARRATIVE_EPITHET = 9;
/// The code the name texts, the name parser and the GEDCOM writer take for a narrative surname
/// (the text after a name, an epithet): entry 5, which the list calls "marriage", not entry 9.
inline constexpr int NARRATIVE = MARRIAGE;
}  // namespace surnametype
namespace titlepos {  // title type2
inline constexpr int PRE_FIX = 1, IN_FIX = 2, POST_FIX = 3;
}
namespace namegroup {  // entries of the name-group list
inline constexpr int DEFAULT = 0, GROUP_2 = 1, GROUP_3 = 2;
}
/// Names' type5 is a set of name groups, one bit per namegroup entry: entry i is the bit 1 << i.
namespace namegroupmask {
inline constexpr int DEFAULT = 1 << namegroup::DEFAULT, GROUP_2 = 1 << namegroup::GROUP_2;
}
namespace addrcat {  // private and global address type2
inline constexpr int GENERAL_LOCALITY = 1, OTHER = 11;
}
namespace addr1type {  // private address type3
inline constexpr int MAIN_RESIDENCE = 1;
}
namespace addr2type {  // global address slot ADDRESS_TYPE, private address type4
inline constexpr int OTHER = 10;
}
namespace coupletype {  // couple type2
inline constexpr int MARRIED = 1, NEVER_MARRIED = 2, COMMON_LAW = 3, OTHER = 6, UNKNOWN = 7;
}
namespace eventtype {  // private and global event type2
inline constexpr int BIRTH = 1, DEATH = 2, BURIAL = 3, MARRIAGE = 4, OTHER_LEGAL = 15, OTHER = 16;
}
namespace datequal {  // date1type and date2type of a qualified date (RB)
inline constexpr int ACTUAL = 1, ON_OR_AFTER = 8, UNKNOWN = 14;
}
namespace eventrole {  // private event type3
inline constexpr int COUPLE = 1, BRIDE = 2, GROOM = 3, MOTHER = 6, FATHER = 7, BABY = 8, SUBJECT = 13;
}
namespace group {  // global group type2
inline constexpr int POSSIBLE_DUPLICATES = 2;
}
namespace filetype {  // computer file type2
inline constexpr int IMAGE = 1, OTHER = 3;
}
namespace coupleend {  // couple type3
inline constexpr int DEATH = 2, SEPARATION = 3, ANNULMENT = 4, DIVORCE = 5, OTHER = 6;
}
namespace exclusive {  // type4 of global records
inline constexpr int EXCLUSIVE = 2, EXCLUSIVE_FIXED = 3;
}
namespace confidence {  // private evidence confi
inline constexpr int NOT_APPLICABLE = 1, UNKNOWN = 7;
}
namespace evidsource {  // global evidence type2
inline constexpr int DOCUMENTATION = 2, INTERVIEW = 3, OTHER = 7;
}
namespace eviddirectness {  // global evidence slot DIRECTNESS
inline constexpr int DIRECT = 1, INDIRECT = 2;
}
namespace evidimportance {  // global evidence slot IMPORTANCE
inline constexpr int PRIMARY = 1, SECONDARY = 2, UNKNOWN = 3;
}
namespace evidcategory {  // global evidence type5
inline constexpr int UNKNOWN = 26;
}
namespace evidmedium {  // global evidence type3
inline constexpr int PHOTOGRAPH = 14, OTHER = 18;
}
namespace evidweight {  // private evidence type2
inline constexpr int POSITIVE = 1, NEGATIVE = 2, UNKNOWN = 3;
}
namespace parentage {  // parentage type4 (male parent) and type5 (female parent)
inline constexpr int NATURAL = 1, ASSUMED = 2, STEP = 3, ADOPTED = 4, GUARDIAN = 5, RELATIVE = 6, FOSTER = 7,
                     INFORMAL = 8, OTHER = 9, UNKNOWN = 10;
}
}  // namespace code

}  // namespace stirpola::rec
