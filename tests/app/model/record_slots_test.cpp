// tests/app/model/record_slots_test.cpp - the slot, user-line and code names against the record set-up.
#include "app/model/record_slots.h"

#include <gtest/gtest.h>

#include "app/model/PA_record.h"
#include "app/model/RB_qualified_date.h"
#include "tests/app/model/model_test_util.h"

namespace stirpola {

using testing::utf8;

namespace {
// The tables below state a slot's expected kind in these five values, and kindOf turns a live slot
// into the same values for comparison. A new kind of slot content needs a value here and a branch
// in kindOf before a row can ask for it.
enum class K { Int, Ids, Lines, Strings, Text };

// Asks the slot's std::variant which alternative is active, which tells what the record set-up put
// there and not whether the handle inside points anywhere. Text is the remainder, returned when
// none of the four tests match, so an alternative added to Slot without its own branch would be
// reported as Text. std::holds_alternative also needs each tested type to occur exactly once in
// the variant, or the code does not compile.
K kindOf(PA& r, int k) {
    // The pointer is used at once with no null check, so k has to be an index that the record's
    // type really has.
    Slot* s = r.getObj(k);
    if (std::holds_alternative<Ref<QA>>(*s)) return K::Int;
    if (std::holds_alternative<Ref<BB>>(*s)) return K::Ids;
    if (std::holds_alternative<Ref<BP>>(*s)) return K::Lines;
    if (std::holds_alternative<Ref<BE>>(*s)) return K::Strings;
    return K::Text;
}
}  // namespace

// Every type's slot and user-line counts, and the kind of each named slot, are those the
// record set-up gives the type.
TEST(RecordSlots, NamesMatchTheSetUpOfEachType) {
    namespace r = rec;
    // Each row sets a type's named counts against those of a newly built record. Some types share
    // a set of names: NATIONALITY and RELIGION have the same slots but separate user-line counts,
    // while EDUCATION and OCCUPATION share both. Changing a shared count therefore has to suit
    // both types, and a slot added to the set-up needs its COUNT raised with it.
    struct Count {
        char16_t type;
        int slots, users;
    } counts[] = {
        {PC::TASK, r::task::slot::COUNT, r::task::user::COUNT},
        {PC::NOTESRECORD, r::notesrecord::slot::COUNT, r::notesrecord::user::COUNT},
        {PC::PERSON, r::person::slot::COUNT, r::person::user::COUNT},
        {PC::COUPLE, r::couple::slot::COUNT, r::couple::user::COUNT},
        {PC::PARENTAGE, r::parentage::slot::COUNT, r::parentage::user::COUNT},
        {PC::FORENAME, r::forename::slot::COUNT, r::forename::user::COUNT},
        {PC::SURNAME, r::surname::slot::COUNT, r::surname::user::COUNT},
        {PC::TITLE, r::title::slot::COUNT, r::title::user::COUNT},
        {PC::NATIONALITY, r::culture::slot::COUNT, r::culture::user::NATIONALITY_COUNT},
        {PC::RELIGION, r::culture::slot::COUNT, r::culture::user::RELIGION_COUNT},
        {PC::EDUCATION, r::career::slot::COUNT, r::career::user::COUNT},
        {PC::OCCUPATION, r::career::slot::COUNT, r::career::user::COUNT},
        {PC::PRIVATEADDRESS, r::privateaddress::slot::COUNT, r::privateaddress::user::COUNT},
        {PC::PRIVATEEVENT, r::privateevent::slot::COUNT, r::privateevent::user::COUNT},
        {PC::PRIVATEGROUP, r::privategroup::slot::COUNT, r::privategroup::user::COUNT},
        {PC::PRIVATEEVIDENCE, r::privateevidence::slot::COUNT, r::privateevidence::user::COUNT},
        {PC::GLOBALADDRESS, r::globaladdress::slot::COUNT, r::globaladdress::user::COUNT},
        {PC::GLOBALEVENT, r::globalevent::slot::COUNT, r::globalevent::user::COUNT},
        {PC::GLOBALGROUP, r::globalgroup::slot::COUNT, r::globalgroup::user::COUNT},
        {PC::GLOBALEVIDENCE, r::globalevidence::slot::COUNT, r::globalevidence::user::COUNT},
        {PC::ARCHIVE, r::archive::slot::COUNT, r::archive::user::COUNT},
        {PC::COMPUTERFILE, r::computerfile::slot::COUNT, r::computerfile::user::COUNT},
        {PC::MEDICAL, r::medical::slot::COUNT, r::medical::user::COUNT},
    };
    for (const auto& c : counts) {
        PA rec(c.type);
        // EXPECT lets the loop go on after a mismatch, so one run reports each type that is out of
        // step. The type is narrowed to char so that the message shows it as a character.
        EXPECT_EQ(rec.slotCount(), c.slots) << char(c.type);
        EXPECT_EQ(rec.user->size(), c.users) << char(c.type);
    }

    // The counts above cannot tell whether a name points at the right slot, so these rows check
    // what the slot holds. A row proves the kind, not the place among slots of the same kind:
    // FORENAMES and SURNAMES are both Ids and would pass if exchanged. Where two types share
    // names, the rows may be split between them, as with PRIVATE_GROUPS tried on NATIONALITY and
    // SPELLINGS on RELIGION.
    struct Named {
        char16_t type;
        int slot;
        K kind;
    } named[] = {
        {PC::TASK, r::task::slot::PARENT_TASK, K::Int},
        {PC::TASK, r::task::slot::PRIORITY, K::Int},
        {PC::TASK, r::task::slot::CATEGORIES, K::Lines},
        {PC::TASK, r::task::slot::SUBTASKS, K::Ids},
        {PC::PERSON, r::person::slot::BIRTH_EVENT, K::Int},
        {PC::PERSON, r::person::slot::DEATH_EVENT, K::Int},
        {PC::PERSON, r::person::slot::BURIAL_EVENT, K::Int},
        {PC::PERSON, r::person::slot::MEDICAL, K::Int},
        {PC::PERSON, r::person::slot::BIRTH_CERTIFICATE, K::Int},
        {PC::PERSON, r::person::slot::DEATH_CERTIFICATE, K::Int},
        {PC::PERSON, r::person::slot::CENSUS_ENTRIES, K::Int},
        {PC::PERSON, r::person::slot::COUPLES, K::Ids},
        {PC::PERSON, r::person::slot::FORENAMES, K::Ids},
        {PC::PERSON, r::person::slot::SURNAMES, K::Ids},
        {PC::PERSON, r::person::slot::TITLES, K::Ids},
        {PC::PERSON, r::person::slot::EDUCATIONS, K::Ids},
        {PC::PERSON, r::person::slot::OCCUPATIONS, K::Ids},
        {PC::PERSON, r::person::slot::PRIVATE_ADDRESSES, K::Ids},
        {PC::PERSON, r::person::slot::PRIVATE_EVENTS, K::Ids},
        {PC::PERSON, r::person::slot::PRIVATE_GROUPS, K::Ids},
        {PC::PERSON, r::person::slot::PARENTAGES, K::Ids},
        {PC::PERSON, r::person::slot::NATIONALITIES, K::Ids},
        {PC::PERSON, r::person::slot::RELIGIONS, K::Ids},
        {PC::PERSON, r::person::slot::RESERVED, K::Ids},
        {PC::COUPLE, r::couple::slot::PARTNER_LINK, K::Int},
        {PC::COUPLE, r::couple::slot::MALE_PARTNER, K::Int},
        {PC::COUPLE, r::couple::slot::FEMALE_PARTNER, K::Int},
        {PC::COUPLE, r::couple::slot::MARRIAGE_CERTIFICATE, K::Int},
        {PC::COUPLE, r::couple::slot::CHILDREN, K::Ids},
        {PC::COUPLE, r::couple::slot::MULTIPLE_BIRTHS, K::Strings},
        {PC::COUPLE, r::couple::slot::PRIVATE_ADDRESSES, K::Ids},
        {PC::COUPLE, r::couple::slot::PRIVATE_EVENTS, K::Ids},
        {PC::COUPLE, r::couple::slot::PRIVATE_GROUPS, K::Ids},
        {PC::COUPLE, r::couple::slot::SUBMITTERS, K::Ids},
        {PC::PARENTAGE, r::parentage::slot::PRIVATE_GROUPS, K::Ids},
        {PC::FORENAME, r::forename::slot::PRIVATE_GROUPS, K::Ids},
        {PC::FORENAME, r::forename::slot::SPELLINGS, K::Lines},
        {PC::FORENAME, r::forename::slot::SURNAME_REF, K::Int},
        {PC::FORENAME, r::forename::slot::SEX, K::Int},
        {PC::SURNAME, r::surname::slot::PRIVATE_GROUPS, K::Ids},
        {PC::SURNAME, r::surname::slot::SPELLINGS, K::Lines},
        {PC::SURNAME, r::surname::slot::STRUCTURE, K::Int},
        {PC::TITLE, r::title::slot::PRIVATE_GROUPS, K::Ids},
        {PC::TITLE, r::title::slot::SPELLINGS, K::Lines},
        {PC::NATIONALITY, r::culture::slot::PRIVATE_GROUPS, K::Ids},
        {PC::RELIGION, r::culture::slot::SPELLINGS, K::Lines},
        {PC::EDUCATION, r::career::slot::PRIVATE_GROUPS, K::Ids},
        {PC::PRIVATEADDRESS, r::privateaddress::slot::PRIVATE_GROUPS, K::Ids},
        {PC::PRIVATEEVENT, r::privateevent::slot::PRIVATE_GROUPS, K::Ids},
        {PC::PRIVATEGROUP, r::privategroup::slot::UNUSED, K::Ids},
        {PC::PRIVATEEVIDENCE, r::privateevidence::slot::PRIVATE_GROUPS, K::Ids},
        {PC::PRIVATEEVIDENCE, r::privateevidence::slot::UNUSED, K::Ids},
        {PC::PRIVATEEVIDENCE, r::privateevidence::slot::RELEVANCE, K::Lines},
        {PC::PRIVATEEVIDENCE, r::privateevidence::slot::RELEVANCE_TOP, K::Int},
        {PC::GLOBALADDRESS, r::globaladdress::slot::ADDRESS_LINES, K::Lines},
        {PC::GLOBALADDRESS, r::globaladdress::slot::PRIVATE_GROUPS, K::Ids},
        {PC::GLOBALADDRESS, r::globaladdress::slot::ADDRESS_TYPE, K::Int},
        {PC::GLOBALADDRESS, r::globaladdress::slot::STRUCTURED_ADDRESS, K::Lines},
        {PC::GLOBALEVENT, r::globalevent::slot::PRIVATE_GROUPS, K::Ids},
        {PC::GLOBALGROUP, r::globalgroup::slot::PARENT_GROUP, K::Int},
        {PC::GLOBALGROUP, r::globalgroup::slot::SUBGROUPS, K::Ids},
        {PC::GLOBALEVIDENCE, r::globalevidence::slot::PARENT_EVIDENCE, K::Int},
        {PC::GLOBALEVIDENCE, r::globalevidence::slot::IMPORTANCE, K::Int},
        {PC::GLOBALEVIDENCE, r::globalevidence::slot::DIRECTNESS, K::Int},
        {PC::GLOBALEVIDENCE, r::globalevidence::slot::CONDITION, K::Int},
        {PC::GLOBALEVIDENCE, r::globalevidence::slot::SECURITY, K::Int},
        {PC::GLOBALEVIDENCE, r::globalevidence::slot::TEMPLATE_TYPE, K::Int},
        {PC::GLOBALEVIDENCE, r::globalevidence::slot::PRIVATE_GROUPS, K::Ids},
        {PC::GLOBALEVIDENCE, r::globalevidence::slot::GROUPED, K::Ids},
        {PC::GLOBALEVIDENCE, r::globalevidence::slot::FILES, K::Ids},
        {PC::GLOBALEVIDENCE, r::globalevidence::slot::WEB_ADDRESS, K::Text},
        {PC::GLOBALEVIDENCE, r::globalevidence::slot::SEARCH_ARGS, K::Text},
        {PC::GLOBALEVIDENCE, r::globalevidence::slot::DETAILS, K::Lines},
        {PC::GLOBALEVIDENCE, r::globalevidence::slot::TRANSCRIPTION, K::Lines},
        {PC::GLOBALEVIDENCE, r::globalevidence::slot::ASSESSMENT, K::Lines},
        {PC::GLOBALEVIDENCE, r::globalevidence::slot::ASSESSMENT_TOP, K::Int},
        {PC::ARCHIVE, r::archive::slot::PARENT_ARCHIVE, K::Int},
        {PC::ARCHIVE, r::archive::slot::PRIVATE_GROUPS, K::Ids},
        {PC::ARCHIVE, r::archive::slot::HELD, K::Ids},
        {PC::COMPUTERFILE, r::computerfile::slot::PRIVATE_GROUPS, K::Ids},
        {PC::MEDICAL, r::medical::slot::PRIVATE_GROUPS, K::Ids},
        {PC::MEDICAL, r::medical::slot::CONDITIONS, K::Lines},
    };
    for (const auto& n : named) {
        PA rec(n.type);
        EXPECT_EQ(kindOf(rec, n.slot), n.kind) << char(n.type) << " slot " << n.slot;
    }
    // The private-group slot of each type that has one is the named one.
    for (const auto& n : named)
        if (PA::groupSlot(n.type) == n.slot) {
            // A row gets here when groupSlot gives the very slot it names; the type's other rows
            // are passed over without failing. For PERSON that leaves at most one of its many
            // rows, and that slot has to hold Ids.
            PA rec(n.type);
            EXPECT_EQ(kindOf(rec, n.slot), K::Ids) << char(n.type);
        }
    // Capacity is compared because the named parts are positions in the lines: COUNT has to equal
    // the room that the set-up makes, whether or not a line has been filled in. The temporary
    // record lives until the end of the whole statement, so it is still there when capacity() is
    // read.
    EXPECT_EQ(PA(PC::GLOBALADDRESS).peekLines(r::globaladdress::slot::STRUCTURED_ADDRESS)->capacity(),
              r::globaladdress::structured::COUNT);
    EXPECT_EQ(PA(PC::GLOBALEVIDENCE).getObjLines(r::globalevidence::slot::DETAILS)->capacity(),
              r::globalevidence::details::COUNT);
}

// Each named code is the entry of its value list that the name says.
TEST(RecordSlots, CodesNameTheirValueListEntries) {
    namespace c = rec::code;
    // Each row looks a code up in its value list and gives the text it must find. An entry
    // inserted in the middle of a list moves the later ones up by one, and the codes behind it
    // then fail here. The entry member is a reference: brace initialisation of this plain struct
    // keeps even a temporary bound to it alive as long as the table, which a constructor taking
    // the reference would not do.
    struct Case {
        const vexomir::String& entry;
        const char* text;
    } cases[] = {
        {PA::getSex(c::sex::MALE), "male"},
        {PA::getSex(c::sex::FEMALE), "female"},
        {PA::getSex(c::sex::ANOMALOUS), "anomalous"},
        {PA::getBirthType(c::birthtypes::NATURAL), "natural"},
        {PA::getBirthType(c::birthtypes::CAESAREAN), "caesarean"},
        {PA::getBirthType(c::birthtypes::OTHER), "other"},
        {PA::getDeathType(c::deathtypes::NOT_APPLICABLE), "not applicable"},
        {PA::getDeathType(c::deathtypes::WAR), "war"},
        {PA::getDeathType(c::deathtypes::OTHER), "other"},
        {PA::getBurialType(c::burialtypes::NOT_APPLICABLE), "not applicable"},
        {PA::getBurialType(c::burialtypes::CREMATION), "cremation"},
        {PA::getBurialType(c::burialtypes::OTHER), "other"},
        {PA::getNameUse(c::nameuse::YES), "yes"},
        {PA::getNameUse(c::nameuse::NO), "no"},
        {PA::getNameGroup(c::namegroup::DEFAULT), "default"},
        {PA::getNameGroup(c::namegroup::GROUP_2), "group 2"},
        {PA::getNameGroup(c::namegroup::GROUP_3), "group 3"},
        {PA::getParentage(c::parentage::NATURAL), "natural"},
        {PA::getParentage(c::parentage::ASSUMED), "assumed"},
        {PA::getParentage(c::parentage::STEP), "step"},
        {PA::getParentage(c::parentage::ADOPTED), "adopted"},
        {PA::getParentage(c::parentage::GUARDIAN), "guardian"},
        {PA::getParentage(c::parentage::FOSTER), "foster"},
        {PA::getParentage(c::parentage::INFORMAL), "informal"},
        {PAValueLists::getKnownas(c::knownas::YES), "yes"},
        {PA::getForenameType(c::forenametype::NICKNAME), "nickname"},
        {PA::getForenameType(c::forenametype::PSEUDONYM), "pseudonym"},
        {PA::getForenameType(c::forenametype::ASSUMED), "assumed"},
        {PA::getSurnameType(c::surnametype::BIRTH_MATRONYM), "birth (matronym)"},
        {PA::getSurnameType(c::surnametype::MARRIAGE), "marriage"},
        {PA::getSurnameType(c::surnametype::NARRATIVE_EPITHET), "narrative / epithet"},
        // The narrative surname of the name texts is entry 5, not the list's "narrative / epithet".
        {PA::getSurnameType(c::surnametype::NARRATIVE), "marriage"},
        {PA::getTitlePosition(c::titlepos::PRE_FIX), "pre-fix"},
        {PA::getTitlePosition(c::titlepos::IN_FIX), "in-fix"},
        {PA::getTitlePosition(c::titlepos::POST_FIX), "post-fix"},
        {PA::getCoupleType(c::coupletype::MARRIED), "married"},
        {PA::getCoupleType(c::coupletype::NEVER_MARRIED), "never married"},
        {PA::getCoupleType(c::coupletype::COMMON_LAW), "common law"},
        {PA::getCoupleType(c::coupletype::OTHER), "other"},
        {PA::getCoupleType(c::coupletype::UNKNOWN), "unknown"},
        {PA::getEventType(c::eventtype::BIRTH), "birth"},
        {PA::getEventType(c::eventtype::DEATH), "death"},
        {PA::getEventType(c::eventtype::BURIAL), "burial"},
        {PA::getEventType(c::eventtype::MARRIAGE), "marriage"},
        {RB::getDescription(c::datequal::ACTUAL), "actual"},
        {RB::getDescription(c::datequal::ON_OR_AFTER), "on or after"},
        {RB::getDescription(c::datequal::UNKNOWN), "unknown"},
        {PA::getEventType(c::eventtype::OTHER_LEGAL), "other legal"},
        {PA::getEventType(c::eventtype::OTHER), "other"},
        {PA::getEventRole(c::eventrole::BRIDE), "bride"},
        {PA::getEventRole(c::eventrole::GROOM), "groom"},
        {PA::getEventRole(c::eventrole::MOTHER), "mother"},
        {PA::getEventRole(c::eventrole::FATHER), "father"},
        {PA::getEventRole(c::eventrole::BABY), "baby"},
        {PA::getEventRole(c::eventrole::SUBJECT), "subject"},
        {PA::getGroup(c::group::POSSIBLE_DUPLICATES), "possible duplicates"},
        {PA::getFileType(c::filetype::IMAGE), "image"},
        {PA::getFileType(c::filetype::OTHER), "other"},
        {PA::getAddr1Type(c::addr1type::MAIN_RESIDENCE), "main residence"},
        {PA::getCoupleEnd(c::coupleend::DEATH), "death"},
        {PA::getCoupleEnd(c::coupleend::SEPARATION), "separation"},
        {PA::getCoupleEnd(c::coupleend::ANNULMENT), "annulment"},
        {PA::getCoupleEnd(c::coupleend::DIVORCE), "divorce"},
        {PA::getCoupleEnd(c::coupleend::OTHER), "other"},
        {PA::getExclusive(c::exclusive::EXCLUSIVE), "exclusive"},
        {PA::getExclusive(c::exclusive::EXCLUSIVE_FIXED), "exclusive (fixed)"},
        {PA::getConfidence(c::confidence::NOT_APPLICABLE), "not applicable"},
        {PA::getConfidence(c::confidence::UNKNOWN), "unknown"},
        {PA::getEvidType(c::evidsource::DOCUMENTATION), "documentation"},
        {PA::getEvidType(c::evidsource::INTERVIEW), "interview"},
        {PA::getEvidType(c::evidsource::OTHER), "other"},
        {PA::getAddrCat(c::addrcat::GENERAL_LOCALITY), "general locality"},
        {PA::getAddrCat(c::addrcat::OTHER), "other"},
        {PA::getEvidCategory(c::evidcategory::UNKNOWN), "unknown"},
        {PA::getEvidDirectness(c::eviddirectness::DIRECT), "direct"},
        {PA::getEvidDirectness(c::eviddirectness::INDIRECT), "indirect"},
        {PA::getEvidImportance(c::evidimportance::PRIMARY), "primary"},
        {PA::getEvidImportance(c::evidimportance::SECONDARY), "secondary"},
        {PA::getEvidImportance(c::evidimportance::UNKNOWN), "unknown"},
        {PA::getEvidMedium(c::evidmedium::PHOTOGRAPH), "photograph"},
        {PA::getEvidMedium(c::evidmedium::OTHER), "other"},
        {PA::getEvidWeight(c::evidweight::POSITIVE), "positive"},
        {PA::getEvidWeight(c::evidweight::NEGATIVE), "negative"},
        {PA::getEvidWeight(c::evidweight::UNKNOWN), "unknown"},
        {PA::getAddr2Type(c::addr2type::OTHER), "other"},
    };
    for (const auto& k : cases) EXPECT_EQ(utf8(k.entry), k.text) << k.text;
    // Every list but namegroup starts with "unset".
    EXPECT_EQ(utf8(PA::getSex(c::UNSET)), "unset");
    // One UNSET code serves the lists in common, so it is tried on three of them. It must not be
    // used for name groups, whose list has no such entry.
    EXPECT_EQ(utf8(PA::getParentage(c::UNSET)), "unset");
    EXPECT_EQ(utf8(PA::getEventRole(c::UNSET)), "unset");
}

// The range helpers of the writers rely on "other" being the last entry before "unknown".
TEST(RecordSlots, OtherIsTheLastKnownEntryOfTheTypeLists) {
    namespace c = rec::code;
    // OTHER has to be the last entry but one. In a list of ten it would be 8, with "unknown" at 9;
    // adding an eleventh entry at the end makes length() - 2 equal 9 and fails the check. A new
    // type therefore goes just before "other", which leaves the smaller codes as they are, and the
    // OTHER constant is raised by one.
    EXPECT_EQ(c::eventtype::OTHER, PA::getEventTypeList().length() - 2);
    EXPECT_EQ(c::coupletype::OTHER, PA::getCoupleTypeList().length() - 2);
    // The couple types also have a named UNKNOWN, so both ends of the tail are fixed for them and
    // the two constants have to be raised together.
    EXPECT_EQ(c::coupletype::UNKNOWN, PA::getCoupleTypeList().length() - 1);
}

// A name's type5 is a set of name groups: the bit of namegroup entry i is 1 << i.
TEST(RecordSlots, NameGroupMaskBitsAreTheNameGroupEntries) {
    namespace c = rec::code;
    // Masks and entry numbers are different scales, so passing a namegroup code where a mask is
    // wanted selects the wrong group. Being bits, masks can be joined with | to put one name in
    // several groups. The test fixture casts the set to int8_t for type5, where the highest bit
    // with a positive value is 1 << 6.
    struct Case {
        int mask;
        const char* text;
    } cases[] = {{c::namegroupmask::DEFAULT, "default"}, {c::namegroupmask::GROUP_2, "group 2"}};
    for (const auto& k : cases) {
        // Finds the lowest entry whose bit is not below the mask. A mask of 4 passes 1 and 2 and
        // stops at entry 2, where the bit equals it. A mask of 6, having two bits, would stop at
        // entry 3 with 8, and a mask of 0 at entry 0 with 1; the comparison after the loop rejects
        // both.
        int entry = 0;
        while ((1 << entry) < k.mask) ++entry;
        EXPECT_EQ(1 << entry, k.mask) << k.text << ": one bit";
        // The entry found from the bit is looked up in the list, which ties the mask's name to the
        // text without using the namegroup constants.
        EXPECT_EQ(utf8(PA::getNameGroup(entry)), k.text);
    }
}

}  // namespace stirpola
