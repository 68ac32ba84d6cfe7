// tests/app/gedcom/gedcom_typed_texts_round_trip_test.cpp - every text an editor writes into a record,
// each a text of its own, is in the GEDCOM export, and the program's own import of the export gives
// it back to the same kind of record in the same slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/edit/record_edits.h"
#include "app/gedcom/own_texts.h"
#include "tests/app/gedcom/gedcom_text_round_trip.h"

using namespace stirpola;
using namespace vexomir;
using stirpola::testing_support::all;
using stirpola::testing_support::comparable;
using stirpola::testing_support::exportStore;
using stirpola::testing_support::importText;
using stirpola::testing_support::joined;
using stirpola::testing_support::linesOf;
using stirpola::testing_support::str;
using Lines = std::vector<std::string>;

namespace {

namespace PS = rec::person::slot;

/// One person of every kind of linked record the export writes (names, culture, career, residence,
/// medical notes, birth, death and burial events with their places, an event of its own), her couple
/// with its marriage and child, a note record, a source cited by her and the archive that holds it.
const std::string kFile =
    "0 HEAD\n1 SOUR OTHER\n2 NAME Another Program\n1 CHAR UTF-8\n"
    "0 @I1@ INDI\n1 NAME Lady Anne /Capet/\n2 NPFX Lady\n1 SEX F\n"
    "1 BIRT\n2 DATE 1 JAN 1600\n2 PLAC Fontainebleau\n"
    "1 DEAT\n2 DATE 2 FEB 1660\n2 PLAC Versailles\n"
    "1 BURI\n2 DATE 5 FEB 1660\n2 PLAC Saint-Denis\n"
    "1 EVEN\n2 TYPE Voyage\n2 DATE 1630\n2 PLAC Fontainebleau\n"
    "1 NATI French\n1 RELI Catholic\n1 EDUC Convent school\n2 PLAC Poissy\n1 OCCU Lady in waiting\n2 PLAC "
    "Louvre\n"
    "1 RESI\n2 PLAC Paris\n1 DSCR Tall\n"
    "1 SOUR @S1@\n2 PAGE folio 12\n1 NOTE @N1@\n1 FAMS @F1@\n"
    "0 @I2@ INDI\n1 NAME Sir Louis /Bourbon/\n2 NPFX Sir\n1 SEX M\n1 FAMS @F1@\n"
    "0 @I3@ INDI\n1 NAME Henri /Bourbon/\n1 SEX M\n1 FAMC @F1@\n"
    "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 CHIL @I3@\n1 MARR\n2 DATE 1620\n2 PLAC Reims\n"
    "0 @F2@ FAM\n1 HUSB @I3@\n0 @F3@ FAM\n1 HUSB @I3@\n1 MARR\n2 DATE 1650\n"
    "0 @N1@ NOTE A note record's text\n"
    "0 @S1@ SOUR\n1 TITL Registre paroissial\n1 REPO @R1@\n"
    "0 @R1@ REPO\n1 NAME Archives nationales\n1 ADDR H\u00f4tel de Soubise\n2 CITY Paris\n0 TRLR\n";

/// The records a case looks at, found by their place in the store (the person is the only woman).
struct Records {
    PL& pl;
    PA* person = nullptr;
    explicit Records(PL& p) : pl(p) {
        for (const Ref<PA>& r : all(pl, PC::PERSON))
            if (r->type2 == rec::code::sex::FEMALE) person = r.get();
    }
    PA* get(int id) const { return id > 0 ? pl.get(id).get() : nullptr; }
    PA* first(char16_t type) const {
        auto v = all(pl, type);
        return v.empty() ? nullptr : v.front().get();
    }
    PA* inSlot(int slot) const {
        const BB* ids = person ? person->idsIn(slot) : nullptr;
        return ids && ids->size() > 0 ? get(ids->get(0)) : nullptr;
    }
    PA* event(int slot) const { return person ? get(person->peekIntValue(slot)) : nullptr; }
    PA* forward(PA* r) const { return r ? get(r->fwdiid) : nullptr; }
    /// The person's event of her own (not her birth, death or burial).
    PA* ownEvent() const {
        const BB* ids = person ? person->idsIn(PS::PRIVATE_EVENTS) : nullptr;
        for (int i = 0; ids && i < ids->size(); ++i) {
            int id = ids->get(i);
            if (id != person->peekIntValue(PS::BIRTH_EVENT) && id != person->peekIntValue(PS::DEATH_EVENT) &&
                id != person->peekIntValue(PS::BURIAL_EVENT))
                return get(id);
        }
        return nullptr;
    }
    PA* couple() const { return inSlot(PS::COUPLES); }
    /// The archive that holds the source she cites (the file's one archive, which may hold others).
    PA* archive() const { return forward(forward(citation())); }
    /// r's first private group, and the global group it belongs to.
    PA* privateGroup(PA* r) const {
        const BB* ids = r ? r->idsIn(PA::groupSlot(r->type)) : nullptr;
        return ids && ids->size() > 0 ? get(ids->get(0)) : nullptr;
    }
    PA* task(PA* r) const {
        const BB* ids = r ? r->taskid.ifHeld() : nullptr;
        return ids && ids->size() > 0 ? get(ids->get(0)) : nullptr;
    }
    PA* citation() const {
        return person && person->evidid->size() > 0 ? get(person->evidid->get(0)) : nullptr;
    }
};

using Locate = std::function<PA*(const Records&)>;

/// Where a text goes in its record: a user line, a list of lines, the notes, a list's entry or a
/// text slot.
struct TextBox {
    enum Kind { User, List, Notes, Entry, Text } kind;
    int at;
    int entry = 0;  ///< of a list's entry (an evidence's document details)
};
TextBox user(int k) {
    return {TextBox::User, k};
}
TextBox list(int slot) {
    return {TextBox::List, slot};
}
TextBox notes() {
    return {TextBox::Notes, 0};
}
TextBox entry(int slot, int k) {
    return {TextBox::Entry, slot, k};
}
TextBox text(int slot) {
    return {TextBox::Text, slot};
}

struct Case {
    const char* kind;   ///< the kind of record, as its editor is called
    const char* field;  ///< the editor's field
    Locate locate;
    TextBox slot;
    std::function<void(PA&)> prepare = {};  ///< what the editor sets beside the text (a code "other")
};

Lines textIn(PA& r, const TextBox& s) {
    switch (s.kind) {
        case TextBox::User: {
            std::string t = r.user && r.user->size() > s.at ? str(r.user->get(s.at)) : "";
            return t.empty() ? Lines{} : Lines{t};
        }
        case TextBox::Entry: {
            const BP* l = r.linesIn(s.at);
            std::string t = l && l->size() > s.entry ? str(l->get(s.entry)) : "";
            return t.empty() ? Lines{} : Lines{t};
        }
        case TextBox::Text: {
            std::string t = str(r.textIn(s.at));
            return t.empty() ? Lines{} : Lines{t};
        }
        case TextBox::List:
        case TextBox::Notes: {
            return linesOf(s.kind == TextBox::Notes ? r.notes.ifHeld() : r.linesIn(s.at));
        }
    }
    return {};
}

void setText(PA& r, const TextBox& s, const Lines& text) {
    if (s.kind == TextBox::User) {
        r.user->set(s.at, String::fromUtf8(text.front()));
        return;
    }
    if (s.kind == TextBox::Entry) {
        BP& l = r.editLines(s.at);
        while (l.size() <= s.entry) l.add(String(""));
        l.set(s.entry, String::fromUtf8(text.front()).toCharArray());
        return;
    }
    if (s.kind == TextBox::Text) {
        r.setObj(s.at, String::fromUtf8(text.front()).toCharArray());
        return;
    }
    BP& l = s.kind == TextBox::Notes ? r.editNotes() : r.editLines(s.at);
    l.removeAll();
    for (const std::string& t : text) l.add(String::fromUtf8(t));
}

/// A global group shared by the person, her couple, the source and the archive (a private group
/// each), and a task of each of them and of the note record.
void addGroupsAndTasks(PL& pl, Records& r) {
    Ref<PA> global = pl.create(nullptr, PC::GLOBALGROUP);
    for (PA* holder :
         {r.person, r.couple(), r.forward(r.citation()), r.archive(), r.first(PC::NOTESRECORD)}) {
        if (PA::groupSlot(holder->type) >= 0) {
            Ref<PA> own = pl.create(nullptr, PC::PRIVATEGROUP);
            own->fwdiid = global->iid;
            global->editRefby().add(own->iid);
            holder->editIds(PA::groupSlot(holder->type)).add(own->iid);
            own->editRefby().add(holder->iid);
        }
        Ref<PA> task = pl.create(nullptr, PC::TASK);
        holder->editTaskid().add(task->iid);
        task->editRefby().add(holder->iid);
    }
}

/// Every text box of the editors of the records the export writes, with the record it writes to.
std::vector<Case> cases() {
    namespace PU = rec::person::user;
    namespace SU = rec::globaladdress::user;
    namespace TU = rec::globalevent::user;
    namespace MU = rec::medical::user;
    namespace NU = rec::privateaddress::user;
    namespace VU = rec::globalevidence::user;
    namespace VS = rec::globalevidence::slot;
    namespace VD = rec::globalevidence::details;
    namespace code = rec::code;
    auto person = [](const Records& r) { return r.person; };
    auto inSlot = [](int slot) { return [slot](const Records& r) { return r.inSlot(slot); }; };
    auto birth = [](const Records& r) { return r.event(PS::BIRTH_EVENT); };
    auto birthEvent = [](const Records& r) { return r.forward(r.event(PS::BIRTH_EVENT)); };
    auto birthPlace = [](const Records& r) { return r.forward(r.forward(r.event(PS::BIRTH_EVENT))); };
    auto ownEvent = [](const Records& r) { return r.forward(r.ownEvent()); };
    auto educationPlace = [](const Records& r) { return r.forward(r.inSlot(PS::EDUCATIONS)); };
    auto occupationPlace = [](const Records& r) { return r.forward(r.inSlot(PS::OCCUPATIONS)); };
    auto couple = [](const Records& r) { return r.couple(); };
    auto parentage = [](const Records& r) { return r.first(PC::PARENTAGE); };
    auto marriage = [](const Records& r) { return r.forward(r.forward(r.couple())); };
    auto marriagePlace = [](const Records& r) { return r.forward(r.forward(r.forward(r.couple()))); };
    auto residence = [](const Records& r) { return r.forward(r.inSlot(PS::PRIVATE_ADDRESSES)); };
    auto medical = [](const Records& r) { return r.get(r.person ? r.person->peekIntValue(PS::MEDICAL) : 0); };
    auto note = [](const Records& r) { return r.first(PC::NOTESRECORD); };
    auto citation = [](const Records& r) { return r.citation(); };
    auto source = [](const Records& r) { return r.forward(r.citation()); };
    auto archive = [](const Records& r) { return r.archive(); };
    auto archiveAddress = [](const Records& r) { return r.forward(r.archive()); };
    namespace SS = rec::globaladdress::slot;
    namespace part = rec::globaladdress::structured;
    auto personGroup = [](const Records& r) { return r.privateGroup(r.person); };
    auto coupleGroup = [](const Records& r) { return r.privateGroup(r.couple()); };
    auto globalGroup = [](const Records& r) { return r.forward(r.privateGroup(r.person)); };
    auto personTask = [](const Records& r) { return r.task(r.person); };
    auto coupleTask = [](const Records& r) { return r.task(r.couple()); };
    namespace GU = rec::globalgroup::user;
    return {
        {"global group", "Name", globalGroup, user(GU::NAME)},
        {"global group", "Purpose", globalGroup, user(GU::PURPOSE)},
        {"global group", "Other Type", globalGroup, user(GU::OTHER_TYPE)},
        {"global group", "Notes", globalGroup, notes()},
        {"private group (person)", "Notes", personGroup, notes()},
        {"private group (couple)", "Notes", coupleGroup, notes()},
        {"task (person)", "Description", personTask, user(rec::task::user::DESCRIPTION)},
        {"task (person)", "Categories", personTask, list(rec::task::slot::CATEGORIES)},
        {"task (person)", "Notes", personTask, notes()},
        {"task (couple)", "Description", coupleTask, user(rec::task::user::DESCRIPTION)},
        {"task (couple)", "Notes", coupleTask, notes()},
        {"private group (global evidence)", "Notes",
         [](const Records& r) { return r.privateGroup(r.forward(r.citation())); }, notes()},
        {"private group (archive)", "Notes", [](const Records& r) { return r.privateGroup(r.archive()); },
         notes()},
        {"task (global evidence)", "Description",
         [](const Records& r) { return r.task(r.forward(r.citation())); },
         user(rec::task::user::DESCRIPTION)},
        {"task (archive)", "Categories", [](const Records& r) { return r.task(r.archive()); },
         list(rec::task::slot::CATEGORIES)},
        {"task (notes record)", "Description",
         [](const Records& r) { return r.task(r.first(PC::NOTESRECORD)); },
         user(rec::task::user::DESCRIPTION)},
        {"person", "Notes", person, notes()},
        {"person", "Appellation", person, user(PU::APPELLATION)},
        {"person", "Cause of Death", person, user(PU::CAUSE_OF_DEATH)},
        {"forename", "Notes", inSlot(PS::FORENAMES), notes()},
        {"surname", "Notes", inSlot(PS::SURNAMES), notes()},
        {"title", "Notes", inSlot(PS::TITLES), notes()},
        {"nationality", "Notes", inSlot(PS::NATIONALITIES), notes()},
        {"religion", "Notes", inSlot(PS::RELIGIONS), notes()},
        {"education", "Notes", inSlot(PS::EDUCATIONS), notes()},
        {"occupation", "Notes", inSlot(PS::OCCUPATIONS), notes()},
        {"private address", "Notes", inSlot(PS::PRIVATE_ADDRESSES), notes()},
        {"global address (residence)", "Notes", residence, notes()},
        {"global address (education)", "Notes",
         [](const Records& r) { return r.forward(r.inSlot(PS::EDUCATIONS)); }, notes()},
        {"global address (residence)", "Address", residence, list(rec::globaladdress::slot::ADDRESS_LINES)},
        {"medical", "Notes", medical, notes()},
        {"medical", "Description", medical, user(rec::medical::user::DESCRIPTION)},
        {"private event (birth)", "Notes", birth, notes()},
        {"global event (birth)", "Notes", birthEvent, notes()},
        {"global event (birth)", "Name", birthEvent, user(TU::EVENT_NAME)},
        {"global event (own)", "Name", ownEvent, user(TU::EVENT_NAME)},
        {"global event (marriage)", "Name", marriage, user(TU::EVENT_NAME)},
        {"global address (birth place)", "Notes", birthPlace, notes()},
        {"global address (birth place)", "GEDCOM Place", birthPlace, user(SU::GEDCOM_PLAC)},
        {"global address (marriage place)", "Notes", marriagePlace, notes()},
        {"couple", "Notes", couple, notes()},
        {"parentage", "Notes", parentage, notes()},
        {"parentage", "Other Male Parentage", parentage, user(rec::parentage::user::OTHER_MALE_PARENTAGE)},
        {"parentage", "Other Female Parentage", parentage,
         user(rec::parentage::user::OTHER_FEMALE_PARENTAGE)},
        {"notes record", "Title", note, user(rec::notesrecord::user::TITLE)},
        {"notes record", "Notes", note, notes()},
        {"private evidence", "Reference", citation, user(rec::privateevidence::user::REFERENCE)},
        {"private evidence", "Notes", citation, notes()},
        {"private evidence", "Relevance", citation, list(rec::privateevidence::slot::RELEVANCE)},
        {"global evidence", "Notes", source, notes()},
        {"global evidence", "Assessment", source, list(rec::globalevidence::slot::ASSESSMENT)},
        {"archive", "Name", archive, user(rec::archive::user::NAME)},
        {"archive", "Notes", archive, notes()},
        {"global event (birth)", "Cause", birthEvent, user(TU::CAUSE)},
        {"global event (death)", "Cause",
         [](const Records& r) { return r.forward(r.event(PS::DEATH_EVENT)); }, user(TU::CAUSE)},
        {"global event (burial)", "Cause",
         [](const Records& r) { return r.forward(r.event(PS::BURIAL_EVENT)); }, user(TU::CAUSE)},
        {"archive", "Description", archive, user(rec::archive::user::DESCRIPTION)},
        {"archive", "Owner", archive, user(rec::archive::user::OWNER)},
        {"archive", "Contact", archive, user(rec::archive::user::CONTACT)},
        {"person", "Birth Weight", person, user(PU::BIRTH_WEIGHT)},
        {"nationality", "Abbreviation", inSlot(PS::NATIONALITIES), user(rec::culture::user::ABBREVIATION)},
        {"religion", "Abbreviation", inSlot(PS::RELIGIONS), user(rec::culture::user::ABBREVIATION)},
        {"religion", "Community", inSlot(PS::RELIGIONS), user(rec::culture::user::COMMUNITY)},
        {"education", "Role", inSlot(PS::EDUCATIONS), user(rec::career::user::ROLE)},
        {"occupation", "Role", inSlot(PS::OCCUPATIONS), user(rec::career::user::ROLE)},
        {"occupation", "Type", inSlot(PS::OCCUPATIONS), user(rec::career::user::TYPE)},
        {"private address", "Cause", inSlot(PS::PRIVATE_ADDRESSES), user(rec::privateaddress::user::CAUSE)},
        {"private event (birth)", "Time", birth, user(rec::privateevent::user::EVENT_TIME)},
        {"private event (birth)", "Other Role", birth, user(rec::privateevent::user::OTHER_ROLE)},
        {"global event (birth)", "Officiator", birthEvent, user(TU::OFFICIATOR)},
        {"global event (birth)", "Time", birthEvent, user(TU::EVENT_TIME)},
        {"global event (birth)", "Religion", birthEvent, user(TU::RELIGION)},
        {"global address (birth place)", "Description", birthPlace, user(SU::DESCRIPTION)},
        {"global address (birth place)", "Shortform", birthPlace, user(SU::SHORT_FORM)},
        {"global address (birth place)", "Map OS Reference", birthPlace, user(SU::MAP_OS_REF)},
        {"global address (birth place)", "Map UTM Reference", birthPlace, user(SU::MAP_UTM_REF)},
        {"global address (birth place)", "Map Other Reference", birthPlace, user(SU::OTHER_MAP_REF)},
        {"global evidence", "Suggested By", source, user(rec::globalevidence::user::SUGGESTED_BY)},
        {"global evidence", "Specifics", source, user(rec::globalevidence::user::SPECIFICS)},
        {"title", "Full Version", inSlot(PS::TITLES), user(rec::title::user::FULL_VERSION)},
        {"forename", "Other Spellings", inSlot(PS::FORENAMES), list(rec::name::slot::SPELLINGS)},
        {"surname", "Other Spellings", inSlot(PS::SURNAMES), list(rec::name::slot::SPELLINGS)},
        {"surname", "Prefix", inSlot(PS::SURNAMES), user(rec::surname::user::PREFIX)},
        {"title", "Other Spellings", inSlot(PS::TITLES), list(rec::name::slot::SPELLINGS)},
        {"nationality", "Other Spellings", inSlot(PS::NATIONALITIES), list(rec::culture::slot::SPELLINGS)},
        {"religion", "Other Spellings", inSlot(PS::RELIGIONS), list(rec::culture::slot::SPELLINGS)},
        {"medical", "Height", medical, user(MU::HEIGHT)},
        {"medical", "Weight", medical, user(MU::WEIGHT)},
        {"medical", "Hair", medical, user(MU::HAIR)},
        {"medical", "Eyes", medical, user(MU::EYES)},
        {"medical", "Skin", medical, user(MU::SKIN)},
        {"medical", "Conditions", medical, list(rec::medical::slot::CONDITIONS)},
        {"person", "Other Birth Type", person, user(PU::OTHER_BIRTH_TYPE),
         [](PA& p) { p.type3 = code::birthtypes::OTHER; }},
        {"person", "Other Death Type", person, user(PU::OTHER_DEATH_TYPE),
         [](PA& p) { p.type4 = code::deathtypes::OTHER; }},
        {"person", "Other Burial Type", person, user(PU::OTHER_BURIAL_TYPE),
         [](PA& p) { p.type5 = code::burialtypes::OTHER; }},
        {"couple", "Other Couple Type", couple, user(rec::couple::user::OTHER_COUPLE_TYPE),
         [](PA& c) { c.type2 = code::coupletype::OTHER; }},
        {"couple", "Other End Reason", couple, user(rec::couple::user::OTHER_END_REASON),
         [](PA& c) { c.type3 = code::coupleend::OTHER; }},
        {"private address", "Other Category", inSlot(PS::PRIVATE_ADDRESSES), user(NU::OTHER_CATEGORY)},
        {"private address", "Other Type", inSlot(PS::PRIVATE_ADDRESSES), user(NU::OTHER_TYPE)},
        {"private address", "Location", inSlot(PS::PRIVATE_ADDRESSES), user(NU::LOCATION)},
        {"global address (education)", "Description", educationPlace, user(SU::DESCRIPTION)},
        {"global address (education)", "Shortform", educationPlace, user(SU::SHORT_FORM)},
        {"global address (education)", "Map OS Reference", educationPlace, user(SU::MAP_OS_REF)},
        {"global address (education)", "Latitude", educationPlace, user(SU::LATITUDE)},
        {"global address (education)", "Longitude", educationPlace, user(SU::LONGITUDE)},
        {"global address (occupation)", "Description", occupationPlace, user(SU::DESCRIPTION)},
        {"global address (occupation)", "Map Other Reference", occupationPlace, user(SU::OTHER_MAP_REF)},
        {"global address (occupation)", "Other Type", occupationPlace, user(SU::OTHER_TYPE)},
        {"global address (birth place)", "Latitude", birthPlace, user(SU::LATITUDE)},
        {"global address (birth place)", "Longitude", birthPlace, user(SU::LONGITUDE)},
        {"global address (birth place)", "Other Category", birthPlace, user(SU::OTHER_CATEGORY)},
        {"global address (birth place)", "Other Type", birthPlace, user(SU::OTHER_TYPE)},
        {"global evidence", "Description", source, user(VU::DESCRIPTION)},
        {"global evidence", "Other Source", source, user(VU::OTHER_SOURCE)},
        {"global evidence", "Other Medium", source, user(VU::OTHER_MEDIUM)},
        {"archive", "Other Operator Type", archive, user(rec::archive::user::OTHER_OPERATOR_TYPE)},
        {"archive", "Other Access", archive, user(rec::archive::user::OTHER_ACCESS)},
        {"forename", "Other Forename Type", inSlot(PS::FORENAMES),
         user(rec::forename::user::OTHER_FORENAME_TYPE)},
        {"forename", "Other Surname Reference", inSlot(PS::FORENAMES),
         user(rec::forename::user::OTHER_SURNAME_REF)},
        {"surname", "Other Surname Type", inSlot(PS::SURNAMES), user(rec::surname::user::OTHER_SURNAME_TYPE)},
        {"surname", "Other Structure", inSlot(PS::SURNAMES), user(rec::surname::user::OTHER_STRUCTURE)},
        {"title", "Other Position", inSlot(PS::TITLES), user(rec::title::user::OTHER_POSITION)},
        {"title", "Other Title Type", inSlot(PS::TITLES), user(rec::title::user::OTHER_TITLE_TYPE)},
        {"nationality", "Other Category", inSlot(PS::NATIONALITIES),
         user(rec::culture::user::OTHER_CATEGORY)},
        {"religion", "Other Category", inSlot(PS::RELIGIONS), user(rec::culture::user::OTHER_CATEGORY)},
        {"nationality", "Name", inSlot(PS::NATIONALITIES), user(rec::culture::user::NAME)},
        {"education", "Description", inSlot(PS::EDUCATIONS), user(rec::career::user::DESCRIPTION)},
        {"occupation", "Description", inSlot(PS::OCCUPATIONS), user(rec::career::user::DESCRIPTION)},
        {"global address (birth place)", "GEDCOM Form", birthPlace, user(SU::GEDCOM_FORM)},
        {"global evidence", "Archive Location", source, user(VU::ARCHIVE_LOCATION)},
        {"global evidence", "Other Category", source, user(VU::OTHER_CATEGORY)},
        {"global evidence", "Other Condition", source, user(VU::OTHER_CONDITION)},
        {"global evidence", "Other Security", source, user(VU::OTHER_SECURITY)},
        {"global evidence", "Transcription", source, list(rec::globalevidence::slot::TRANSCRIPTION)},
        {"global evidence", "Title", source, entry(VS::DETAILS, VD::TITLE)},
        {"global evidence", "Author", source, entry(VS::DETAILS, VD::AUTHOR)},
        {"global evidence", "Edition", source, entry(VS::DETAILS, VD::EDITION)},
        {"global evidence", "Publisher", source, entry(VS::DETAILS, VD::PUBLISHER)},
        {"global evidence", "Publisher's Reference", source, entry(VS::DETAILS, VD::PUBLISHER_REF)},
        {"global evidence", "ISBN", source, entry(VS::DETAILS, VD::ISBN)},
        {"global evidence", "Library of Congress Number", source, entry(VS::DETAILS, VD::LOC_NUMBER)},
        {"global evidence", "Other Catalogue", source, entry(VS::DETAILS, VD::OTHER_CATALOGUE)},
        {"global evidence", "Rights", source, entry(VS::DETAILS, VD::RIGHTS)},
        {"global evidence", "Volume", source, entry(VS::DETAILS, VD::VOLUME)},
        {"global evidence", "Issue", source, entry(VS::DETAILS, VD::ISSUE)},
        {"global evidence", "Publication Narrative", source, entry(VS::DETAILS, VD::PUBLICATION_NARRATIVE)},
        {"global evidence", "Second Narrative", source, entry(VS::DETAILS, VD::SECOND_NARRATIVE)},
        {"private event (own)", "Other Event Type", [](const Records& r) { return r.ownEvent(); },
         user(rec::privateevent::user::OTHER_EVENT_TYPE)},
        {"global event (own)", "Other Event Type", ownEvent, user(TU::OTHER_EVENT_TYPE)},
        {"global event (birth)", "Other Event Type (beside its category)", birthEvent,
         user(TU::OTHER_EVENT_TYPE)},
        {"global event (death)", "Other Event Type (beside its category)",
         [](const Records& r) { return r.forward(r.event(PS::DEATH_EVENT)); }, user(TU::OTHER_EVENT_TYPE)},
        {"global event (marriage)", "Other Event Type (beside its category)", marriage,
         user(TU::OTHER_EVENT_TYPE)},
        {"global evidence", "Document Type", source, entry(VS::DETAILS, VD::DOCUMENT_TYPE)},
        {"global evidence", "Publication Date", source, entry(VS::DETAILS, VD::PUBLICATION_DATE)},
        {"global evidence", "Second Date", source, entry(VS::DETAILS, VD::SECOND_DATE)},
        {"global evidence", "Web Address", source, text(VS::WEB_ADDRESS)},
        {"global evidence", "Search Arguments", source, text(VS::SEARCH_ARGS)},
        {"global address (residence)", "ADR1", residence, entry(SS::STRUCTURED_ADDRESS, part::ADR1)},
        {"global address (residence)", "ADR2", residence, entry(SS::STRUCTURED_ADDRESS, part::ADR2)},
        {"global address (residence)", "CITY", residence, entry(SS::STRUCTURED_ADDRESS, part::CITY)},
        {"global address (residence)", "STAE", residence, entry(SS::STRUCTURED_ADDRESS, part::STAE)},
        {"global address (residence)", "POST", residence, entry(SS::STRUCTURED_ADDRESS, part::POST)},
        {"global address (residence)", "CTRY", residence, entry(SS::STRUCTURED_ADDRESS, part::CTRY)},
        {"global address (archive)", "Address", archiveAddress, list(SS::ADDRESS_LINES)},
        {"global address (archive)", "CITY", archiveAddress, entry(SS::STRUCTURED_ADDRESS, part::CITY)},
        {"global address (archive)", "Notes", archiveAddress, notes()},
        {"global address (archive)", "Description", archiveAddress, user(SU::DESCRIPTION)},
        {"global address (archive)", "Shortform", archiveAddress, user(SU::SHORT_FORM)},
        {"global address (archive)", "Map OS Reference", archiveAddress, user(SU::MAP_OS_REF)},
        {"global address (archive)", "Map UTM Reference", archiveAddress, user(SU::MAP_UTM_REF)},
        {"global address (archive)", "Map Other Reference", archiveAddress, user(SU::OTHER_MAP_REF)},
        {"global address (archive)", "Latitude", archiveAddress, user(SU::LATITUDE)},
        {"global address (archive)", "Longitude", archiveAddress, user(SU::LONGITUDE)},
        {"global address (archive)", "Other Category", archiveAddress, user(SU::OTHER_CATEGORY)},
        {"global address (archive)", "Other Type", archiveAddress, user(SU::OTHER_TYPE)},
        {"global address (archive)", "GEDCOM Place", archiveAddress, user(SU::GEDCOM_PLAC)},
        {"global address (archive)", "GEDCOM Form", archiveAddress, user(SU::GEDCOM_FORM)},
    };
}

/// A value of an editor other than a text: a choice or flag (a coded field), the dates (both date
/// pairs: qualifiers, dates and narratives; the start pair alone, where the editor has no end
/// date) or a couple's twins lists.
struct ValueCase {
    const char* kind;
    const char* field;
    Locate locate;
    enum What { Code, Dates, StartDates } what;
    int field2to5 = 0;  ///< of a Code: its coded field (6 confi, 7 gconfi), or 0 for a number in `slot`
    int value = 0;      ///< of a Code
    int slot = -1;
};

// An entry of the export's own codes for the case's field (its coded field, or its slot), which
// reads and sets the value as the import does.
const owntexts::OwnCode& entryOf(const ValueCase& v) {
    for (const owntexts::OwnCode& c : owntexts::kOwnCodes)
        if (c.field == v.field2to5 && (c.field != 0 || c.slot == v.slot)) return c;
    ADD_FAILURE() << "no own code for field " << v.field2to5 << ", slot " << v.slot;
    return owntexts::kOwnCodes[0];
}
int coded(const PA& r, const ValueCase& v) { return owntexts::valueOf(r, entryOf(v)); }
void setCoded(PA& r, const ValueCase& v) { owntexts::setValue(r, entryOf(v), v.value); }

/// The dates of a record as one comparable text.
std::string datesOf(const PA& r) {
    std::string out;
    for (const RB* d : {&*r.sdp, &*r.edp})
        out += std::to_string(d->date1type) + "/" + str(d->date1) + "/" + str(d->narrative1) + "/" +
               std::to_string(d->date2type) + "/" + str(d->date2) + "/" + str(d->narrative2) + "|";
    return out;
}

/// Dates of their own for case i, each of the four with a narrative (longer than a line when
/// `longer` is not empty).
void setDates(PA& r, size_t i, const std::string& longer, bool startOnly = false) {
    auto t = [&](const char* what) {
        return String::fromUtf8("narrative " + std::string(what) + " " + std::to_string(i) + longer).toCharArray();
    };
    auto d = [](const char* date) { return String(date).toCharArray(); };
    r.editSdp() = RB(RB::ABT, d("1850-03-12"), t("start"), RB::BEF, d("1851-04-"), t("start second"));
    if (!startOnly)
        r.editEdp() = RB(RB::TO, d("1860--"), t("end"), RB::EST, d("1861-01-02"), t("end second"));
}

/// Every choice, flag and date of the records the export writes, beside their texts.
std::vector<ValueCase> valueCases() {
    namespace code = rec::code;
    auto inSlot = [](int slot) { return [slot](const Records& r) { return r.inSlot(slot); }; };
    auto parentage = [](const Records& r) { return r.first(PC::PARENTAGE); };
    auto couple = [](const Records& r) { return r.couple(); };
    auto personGroup = [](const Records& r) { return r.privateGroup(r.person); };
    auto globalGroup = [](const Records& r) { return r.forward(r.privateGroup(r.person)); };
    auto personTask = [](const Records& r) { return r.task(r.person); };
    auto person = [](const Records& r) { return r.person; };
    auto source = [](const Records& r) { return r.forward(r.citation()); };
    auto citation = [](const Records& r) { return r.citation(); };
    auto archive = [](const Records& r) { return r.archive(); };
    auto husband = [](const Records& r) {
        return r.get(r.couple()->peekIntValue(rec::couple::slot::MALE_PARTNER));
    };
    auto husbandName = [husband](int slot) {
        return [husband, slot](const Records& r) -> PA* {
            PA* h = husband(r);
            const BB* ids = h ? h->idsIn(slot) : nullptr;
            return ids && ids->size() > 0 ? r.get(ids->get(0)) : nullptr;
        };
    };
    auto son = [](const Records& r) -> PA* {
        const BB* kids = r.couple() ? r.couple()->idsIn(rec::couple::slot::CHILDREN) : nullptr;
        PA* parentage = kids && kids->size() > 0 ? r.get(kids->get(0)) : nullptr;
        return parentage && parentage->refby->size() > 0 ? r.get(parentage->refby->get(0)) : nullptr;
    };
    // The son's two couples of no partner: one with no marriage event, one with a marriage.
    auto sonsCouple = [](bool married) {
        return [married](const Records& r) -> PA* {
            for (const Ref<PA>& c : all(r.pl, PC::COUPLE))
                if (c->peekIntValue(rec::couple::slot::FEMALE_PARTNER) == 0 && (c->fwdiid != 0) == married)
                    return c.get();
            return nullptr;
        };
    };
    auto birth = [](const Records& r) { return r.event(PS::BIRTH_EVENT); };
    auto birthGlobal = [](const Records& r) { return r.forward(r.event(PS::BIRTH_EVENT)); };
    auto ownPrivate = [](const Records& r) { return r.ownEvent(); };
    auto ownGlobal = [](const Records& r) { return r.forward(r.ownEvent()); };
    namespace VS = rec::globalevidence::slot;
    return {
        {"person (husband)", "Sex (anomalous, no SEX letter for it)", husband, ValueCase::Code, 2,
         code::sex::ANOMALOUS},
        // (the family role would give the partner one)
        {"person (son, a partner)", "Sex (unset)", son, ValueCase::Code, 2, code::UNSET},
        {"couple (no marriage event)", "Couple Type", sonsCouple(false), ValueCase::Code, 2,
         code::coupletype::NEVER_MARRIED},
        {"couple (a marriage event)", "Couple Type", sonsCouple(true), ValueCase::Code, 2,
         code::coupletype::UNKNOWN},
        {"private event (birth)", "Role", birth, ValueCase::Code, 3, code::eventrole::BABY},
        {"private event (own)", "Role", ownPrivate, ValueCase::Code, 3, code::eventrole::SUBJECT},
        {"global event (own)", "Exclusiveness", ownGlobal, ValueCase::Code, 4, code::exclusive::EXCLUSIVE},
        {"global event (birth)", "Exclusiveness", birthGlobal, ValueCase::Code, 4,
         code::exclusive::EXCLUSIVE_FIXED},
        // A name's choices that its NAME line does not give back (her forename, surname and title).
        {"forename", "Forename Type", inSlot(PS::FORENAMES), ValueCase::Code, 2,
         code::forenametype::PSEUDONYM},
        {"forename", "Use", inSlot(PS::FORENAMES), ValueCase::Code, 3, code::nameuse::NO},
        {"forename", "Known As (no)", inSlot(PS::FORENAMES), ValueCase::Code, 4, 2},
        {"forename", "Name Groups (the third alone)", inSlot(PS::FORENAMES), ValueCase::Code, 5,
         1 << code::namegroup::GROUP_3},
        {"surname", "Surname Type (patronym)", inSlot(PS::SURNAMES), ValueCase::Code, 2, 2},
        {"surname", "Use (unset)", inSlot(PS::SURNAMES), ValueCase::Code, 3, code::UNSET},
        {"surname", "Mononame", inSlot(PS::SURNAMES), ValueCase::Code, 4, 1},
        {"surname", "Name Groups (the first two)", inSlot(PS::SURNAMES), ValueCase::Code, 5,
         code::namegroupmask::DEFAULT | code::namegroupmask::GROUP_2},
        {"title", "Position (other)", inSlot(PS::TITLES), ValueCase::Code, 2, 4},
        {"title (husband)", "Position (in-fix)", husbandName(PS::TITLES), ValueCase::Code, 2,
         code::titlepos::IN_FIX},
        {"forename (husband)", "Name Groups (the second)", husbandName(PS::FORENAMES), ValueCase::Code, 5,
         code::namegroupmask::GROUP_2},
        {"forename (husband)", "Known As (yes, beside the second group)", husbandName(PS::FORENAMES),
         ValueCase::Code, 4, code::knownas::YES},
        {"surname (husband)", "Surname Type (matronym)", husbandName(PS::SURNAMES), ValueCase::Code, 2,
         code::surnametype::BIRTH_MATRONYM},
        {"title", "Use", inSlot(PS::TITLES), ValueCase::Code, 3, code::nameuse::NO},
        {"title", "Title Type (military)", inSlot(PS::TITLES), ValueCase::Code, 4, 3},
        {"title", "Name Groups (the second)", inSlot(PS::TITLES), ValueCase::Code, 5,
         code::namegroupmask::GROUP_2},
        {"forename", "Surname Reference", inSlot(PS::FORENAMES), ValueCase::Code, 0, 2,
         rec::forename::slot::SURNAME_REF},
        {"forename", "Associated Sex", inSlot(PS::FORENAMES), ValueCase::Code, 0, 2,
         rec::forename::slot::SEX},
        {"surname", "Surname Structure", inSlot(PS::SURNAMES), ValueCase::Code, 0, 2,
         rec::surname::slot::STRUCTURE},
        {"forename", "Dates", inSlot(PS::FORENAMES), ValueCase::Dates},
        {"surname", "Dates", inSlot(PS::SURNAMES), ValueCase::Dates},
        {"title", "Dates", inSlot(PS::TITLES), ValueCase::Dates},
        // An event's dates of a pair and an end date the DATE line has no place for, and a private
        // event's own dates, which its editor saves (the import gives the DATE line to the global
        // event).
        {"global event (own)", "Dates", ownGlobal, ValueCase::Dates},
        {"private event (birth)", "Dates", birth, ValueCase::Dates},
        {"person", "Birth Certificate", person, ValueCase::Code, 0, 1, PS::BIRTH_CERTIFICATE},
        {"person", "Death Certificate", person, ValueCase::Code, 0, 1, PS::DEATH_CERTIFICATE},
        {"person", "Census Entries", person, ValueCase::Code, 0, 1, PS::CENSUS_ENTRIES},
        {"couple", "Marriage Certificate", couple, ValueCase::Code, 0, 1,
         rec::couple::slot::MARRIAGE_CERTIFICATE},
        {"parentage", "Dates", parentage, ValueCase::Dates},
        {"parentage", "Use this", parentage, ValueCase::Code, 3, code::nameuse::NO},
        {"parentage", "Male Parentage (no word of GEDCOM for it)", parentage, ValueCase::Code, 4,
         code::parentage::RELATIVE},
        {"parentage", "Female Parentage (no word of GEDCOM for it)", parentage, ValueCase::Code, 5,
         code::parentage::UNKNOWN},
        {"couple", "Couple Type (a type chosen beside its text)", couple, ValueCase::Code, 2,
         code::coupletype::NEVER_MARRIED},
        {"couple", "End Reason", couple, ValueCase::Code, 3, code::coupleend::DEATH},
        {"nationality", "Dates", inSlot(PS::NATIONALITIES), ValueCase::Dates},
        {"nationality", "Use this", inSlot(PS::NATIONALITIES), ValueCase::Code, 3, code::nameuse::YES},
        {"nationality", "Category", inSlot(PS::NATIONALITIES), ValueCase::Code, 4, 1},
        {"religion", "Category", inSlot(PS::RELIGIONS), ValueCase::Code, 4, 2},
        {"religion", "Dates", inSlot(PS::RELIGIONS), ValueCase::Dates},
        {"religion", "Use this", inSlot(PS::RELIGIONS), ValueCase::Code, 3, code::nameuse::NO},
        {"education", "Dates", inSlot(PS::EDUCATIONS), ValueCase::Dates},
        {"education", "Use this", inSlot(PS::EDUCATIONS), ValueCase::Code, 3, code::nameuse::YES},
        {"occupation", "Dates", inSlot(PS::OCCUPATIONS), ValueCase::Dates},
        {"occupation", "Use this", inSlot(PS::OCCUPATIONS), ValueCase::Code, 3, code::nameuse::NO},
        {"private group (person)", "Dates", personGroup, ValueCase::Dates},
        {"global group", "Dates", globalGroup, ValueCase::Dates},
        {"global group", "Group Type", globalGroup, ValueCase::Code, 2, code::group::POSSIBLE_DUPLICATES},
        {"global group", "Exclusive", globalGroup, ValueCase::Code, 4, code::exclusive::EXCLUSIVE},
        {"task (person)", "Dates", personTask, ValueCase::Dates},
        {"task (person)", "Started", personTask, ValueCase::Code, 3, 1},
        {"task (person)", "Finished", personTask, ValueCase::Code, 4, 1},
        {"global evidence", "Source", source, ValueCase::Code, 2, code::evidsource::INTERVIEW},
        {"global evidence", "Medium", source, ValueCase::Code, 3, code::evidmedium::PHOTOGRAPH},
        {"global evidence", "Exclusive", source, ValueCase::Code, 4, code::exclusive::EXCLUSIVE},
        {"global evidence", "Category", source, ValueCase::Code, 5, 3},
        {"global evidence", "Confidence", source, ValueCase::Code, 6, 2},
        {"global evidence", "Global Confidence", source, ValueCase::Code, 7, 4},
        {"global evidence", "Importance", source, ValueCase::Code, 0, code::evidimportance::SECONDARY,
         VS::IMPORTANCE},
        {"global evidence", "Directness", source, ValueCase::Code, 0, code::eviddirectness::INDIRECT,
         VS::DIRECTNESS},
        {"global evidence", "Condition", source, ValueCase::Code, 0, 3, VS::CONDITION},
        {"global evidence", "Security", source, ValueCase::Code, 0, 2, VS::SECURITY},
        {"global evidence", "Dates", source, ValueCase::Dates},
        {"archive", "Operator Type", archive, ValueCase::Code, 2, 3},
        {"archive", "Access", archive, ValueCase::Code, 3, 2},
        {"archive", "Exclusive", archive, ValueCase::Code, 4, code::exclusive::EXCLUSIVE},
        {"archive", "Dates", archive, ValueCase::Dates},
        {"private evidence", "Status", citation, ValueCase::Code, 3, 2},
        {"private evidence", "Weight", citation, ValueCase::Code, 2, code::evidweight::NEGATIVE},
        {"private evidence", "Confidence", citation, ValueCase::Code, 6, 5},
        {"private evidence", "GEDCOM Confidence (unknown: no QUAY value)", citation, ValueCase::Code, 7, 5},
        {"private evidence", "Date Entered", citation, ValueCase::StartDates},
    };
}

/// The choices and dates of an address where the export writes it: an event's place (shared by
/// her birth and her own event), a career's, a residence's (and the residence's own), an
/// archive's; each value is not the one the import makes of such an address, "unset" among them.
std::vector<ValueCase> addressValueCases() {
    namespace code = rec::code;
    const int type = rec::globaladdress::slot::ADDRESS_TYPE;
    auto birthPlace = [](const Records& r) { return r.forward(r.forward(r.event(PS::BIRTH_EVENT))); };
    auto deathPlace = [](const Records& r) { return r.forward(r.forward(r.event(PS::DEATH_EVENT))); };
    auto educationPlace = [](const Records& r) { return r.forward(r.inSlot(PS::EDUCATIONS)); };
    auto occupationPlace = [](const Records& r) { return r.forward(r.inSlot(PS::OCCUPATIONS)); };
    auto residence = [](const Records& r) { return r.inSlot(PS::PRIVATE_ADDRESSES); };
    auto residencePlace = [](const Records& r) { return r.forward(r.inSlot(PS::PRIVATE_ADDRESSES)); };
    auto archiveAddress = [](const Records& r) { return r.forward(r.archive()); };
    return {
        {"global address (birth place)", "Category", birthPlace, ValueCase::Code, 2, 8},
        {"global address (birth place)", "Type", birthPlace, ValueCase::Code, 0, 3, type},
        {"global address (birth place)", "Exclusiveness", birthPlace, ValueCase::Code, 4,
         code::exclusive::EXCLUSIVE},
        {"global address (birth place)", "Address Style", birthPlace, ValueCase::Code, 5, 1},
        {"global address (birth place)", "Dates", birthPlace, ValueCase::Dates},
        {"global address (death place)", "Category (unset)", deathPlace, ValueCase::Code, 2, code::UNSET},
        {"global address (education)", "Category", educationPlace, ValueCase::Code, 2, 4},
        {"global address (education)", "Type", educationPlace, ValueCase::Code, 0, 2, type},
        {"global address (education)", "Exclusiveness", educationPlace, ValueCase::Code, 4, 1},
        {"global address (education)", "Address Style", educationPlace, ValueCase::Code, 5, 2},
        {"global address (education)", "Dates", educationPlace, ValueCase::Dates},
        {"global address (occupation)", "Category (unset)", occupationPlace, ValueCase::Code, 2, code::UNSET},
        {"global address (occupation)", "Dates", occupationPlace, ValueCase::Dates},
        {"global address (residence)", "Category", residencePlace, ValueCase::Code, 2, 2},
        {"global address (residence)", "Type", residencePlace, ValueCase::Code, 0, 2, type},
        {"global address (residence)", "Exclusiveness", residencePlace, ValueCase::Code, 4, 3},
        {"global address (residence)", "Address Style", residencePlace, ValueCase::Code, 5, 1},
        {"global address (residence)", "Dates", residencePlace, ValueCase::Dates},
        {"private address", "Category", residence, ValueCase::Code, 2, 2},
        {"private address", "Use this", residence, ValueCase::Code, 5, code::nameuse::NO},
        {"private address", "Dates", residence, ValueCase::Dates},
        {"global address (archive)", "Category", archiveAddress, ValueCase::Code, 2, 9},
        {"global address (archive)", "Type", archiveAddress, ValueCase::Code, 0, 1, type},
        {"global address (archive)", "Exclusiveness (unset)", archiveAddress, ValueCase::Code, 4, code::UNSET},
        {"global address (archive)", "Address Style", archiveAddress, ValueCase::Code, 5, 2},
        {"global address (archive)", "Dates", archiveAddress, ValueCase::Dates},
    };
}

/// The ids of a couple's twins lists, each list its children's first forenames.
std::vector<std::string> twinsOf(PL& pl, PA& c) {
    std::vector<std::string> out;
    Ref<BE> lists = c.peekStrings(rec::couple::slot::MULTIPLE_BIRTHS);
    for (int i = 0; lists && i < lists->size(); ++i) {
        std::string names;
        std::string list = lists->get(i).isNull() ? "" : lists->get(i).toUtf8();
        size_t from = 0;
        for (size_t k = list.find('/'); k != std::string::npos; from = k + 1, k = list.find('/', from)) {
            if (k == from) continue;
            Ref<PA> p = pl.get(std::stoi(list.substr(from, k - from)));
            const BB* f = p ? p->idsIn(PS::FORENAMES) : nullptr;
            Ref<PA> g = f && f->size() > 0 ? pl.get(f->get(0)) : nullptr;
            names += (g ? str(g->user->get(rec::forename::user::NAME)) : "?") + "/";
        }
        out.push_back(names);
    }
    return out;
}

/// A link between records that a group's or task's editor sets (a parent, sub-records, tasks,
/// evidence, notes records), made for case `i` on the record the case locates; records it needs
/// are made with titles of the case's own.
struct LinkCase {
    const char* kind;
    const char* field;
    Locate locate;
    std::function<void(PL&, RecordEdits&, PA&, const std::string& title)> make;
};

/// A new global group or task with that title, held by no record.
PA& madeRecord(RecordEdits& edits, char16_t type, const std::string& title) {
    Ref<PA> r = edits.create(type);
    r->user->set(type == PC::TASK ? rec::task::user::DESCRIPTION : rec::globalgroup::user::NAME,
                 String::fromUtf8(title));
    return *r;
}

/// A record's title as a link names it: a group's name, a task's description, a notes record's
/// title, a citation's source title.
std::string titleOf(PL& pl, int id) {
    Ref<PA> r = pl.get(id);
    if (!r) return "(missing " + std::to_string(id) + ")";
    if (r->type == PC::PRIVATEEVIDENCE) {
        Ref<PA> v = pl.get(r->fwdiid);
        return v ? "source " + str(v->user->get(rec::MAIN_TEXT)) : "(no source)";
    }
    return str(r->user->get(rec::MAIN_TEXT));
}

/// Every link of r the export carries, by the titles of the records it names, and the links of
/// those that are groups or tasks, one level down.
std::string linksOf(PL& pl, PA& r, int depth = 1) {
    std::string out;
    auto list = [&](const char* what, const BB* ids) {
        out += what;
        out += "[";
        for (int i = 0; ids && i < ids->size(); ++i) {
            out += titleOf(pl, ids->get(i));
            Ref<PA> l = pl.get(ids->get(i));
            if (depth > 0 && l && (l->type == PC::TASK || l->type == PC::GLOBALGROUP))
                out += "{" + linksOf(pl, *l, depth - 1) + "}";
            out += ";";
        }
        out += "]";
    };
    list("notes", r.noteid.ifHeld());
    list(" evidence", r.evidid.ifHeld());
    list(" tasks", r.taskid.ifHeld());
    if (int up = RecordEdits::parentSlot(r.type); up >= 0) {
        int parent = r.peekIntValue(up);
        out += " up[" + (parent ? titleOf(pl, parent) : std::string()) + "]";
        list(" subs", r.idsIn(RecordEdits::subSlot(r.type)));
    }
    return out;
}

/// The first record of the type with that title.
PA* titled(const Records& r, char16_t type, const std::string& title) {
    for (const Ref<PA>& x : all(r.pl, type))
        if (str(x->user->get(rec::MAIN_TEXT)) == title) return x.get();
    return nullptr;
}

/// Every link of the global group and task editors (and the Groups tab's panels of a private
/// group), on groups and tasks that records hold and on some that no record holds (a task made
/// from the Tasks tab, a parent group).
std::vector<LinkCase> linkCases() {
    using Place = RecordEdits::Place;
    auto globalGroup = [](const Records& r) { return r.forward(r.privateGroup(r.person)); };
    auto personGroup = [](const Records& r) { return r.privateGroup(r.person); };
    auto personTask = [](const Records& r) { return r.task(r.person); };
    auto coupleTask = [](const Records& r) { return r.task(r.couple()); };
    auto source = [](PL& pl) { return all(pl, PC::GLOBALEVIDENCE).front(); };
    auto note = [](PL& pl) { return all(pl, PC::NOTESRECORD).front(); };
    auto unheld = [](const char* title) {
        return [title](const Records& r) {
            PA* t = titled(r, PC::TASK, title);
            return t ? t : titled(r, PC::GLOBALGROUP, title);
        };
    };
    return {
        {"global group", "Parent Group", globalGroup,
         [](PL&, RecordEdits& e, PA& g, const std::string& t) {
             e.linkSub(madeRecord(e, PC::GLOBALGROUP, t), g);
         }},
        {"global group", "Sub-groups", globalGroup,
         [](PL&, RecordEdits& e, PA& g, const std::string& t) {
             PA& a = madeRecord(e, PC::GLOBALGROUP, t + " a");
             e.linkSub(g, a);
             e.linkSub(a, madeRecord(e, PC::GLOBALGROUP, t + " a below"));
             e.linkSub(g, madeRecord(e, PC::GLOBALGROUP, t + " b"));
         }},
        {"global group", "Tasks", globalGroup,
         [](PL& pl, RecordEdits& e, PA& g, const std::string& t) {
             e.link(g, Place::tasks(), madeRecord(e, PC::TASK, t));
             // a task a person holds too
             Records r(pl);
             e.link(g, Place::tasks(), *r.task(r.person));
         }},
        {"global group", "Evidence", globalGroup,
         [source](PL& pl, RecordEdits& e, PA& g, const std::string&) { e.assignEvidence(g, *source(pl)); }},
        {"global group", "Notes Records", globalGroup,
         [note](PL& pl, RecordEdits& e, PA& g, const std::string&) { e.link(g, Place::notes(), *note(pl)); }},
        {"private group (person)", "Evidence", personGroup,
         [source](PL& pl, RecordEdits& e, PA& g, const std::string&) { e.assignEvidence(g, *source(pl)); }},
        {"private group (person)", "Notes Records", personGroup,
         [note](PL& pl, RecordEdits& e, PA& g, const std::string&) { e.link(g, Place::notes(), *note(pl)); }},
        {"private group (person)", "Tasks", personGroup,
         [](PL&, RecordEdits& e, PA& g, const std::string& t) {
             e.link(g, Place::tasks(), madeRecord(e, PC::TASK, t));
         }},
        {"task (person)", "Parent Task", personTask,
         [](PL&, RecordEdits& e, PA& k, const std::string& t) { e.linkSub(madeRecord(e, PC::TASK, t), k); }},
        {"task (person)", "Sub-tasks", personTask,
         [](PL&, RecordEdits& e, PA& k, const std::string& t) {
             e.linkSub(k, madeRecord(e, PC::TASK, t + " a"));
             e.linkSub(k, madeRecord(e, PC::TASK, t + " b"));
         }},
        // A task the couple holds below one that comes later in the file (the archive's).
        {"task (couple)", "Parent Task", coupleTask,
         [](PL& pl, RecordEdits& e, PA& k, const std::string&) {
             Records r(pl);
             e.linkSub(*r.task(r.archive()), k);
         }},
        // Sources grouped under the cited source, archives held under the archive (their editors'
        // sub-record panels).
        {"global evidence", "Grouped Evidence", [](const Records& r) { return r.forward(r.citation()); },
         [](PL&, RecordEdits& e, PA& v, const std::string& t) {
             Ref<PA> sub = e.create(PC::GLOBALEVIDENCE);
             sub->user->set(rec::MAIN_TEXT, String::fromUtf8(t));
             e.linkSub(v, *sub);
         }},
        {"archive", "Held Archives", [](const Records& r) { return r.archive(); },
         [](PL&, RecordEdits& e, PA& a, const std::string& t) {
             Ref<PA> sub = e.create(PC::ARCHIVE);
             sub->user->set(rec::MAIN_TEXT, String::fromUtf8(t));
             e.linkSub(a, *sub);
         }},
        // A task made from the Tasks tab (held by no record) with a sub-task, and a global group of
        // no member holding a task.
        {"task (Tasks tab)", "Sub-tasks", unheld("task of the Tasks tab"),
         [](PL&, RecordEdits& e, PA&, const std::string& t) {
             e.linkSub(madeRecord(e, PC::TASK, "task of the Tasks tab"), madeRecord(e, PC::TASK, t));
         }},
        {"global group (no member)", "Tasks", unheld("group of no member"),
         [](PL&, RecordEdits& e, PA&, const std::string& t) {
             e.link(madeRecord(e, PC::GLOBALGROUP, "group of no member"), Place::tasks(),
                    madeRecord(e, PC::TASK, t));
         }},
    };
}

}  // namespace

// Each text box of the table given a text of its own (two lines where the box holds several), short
// and then longer than a GEDCOM line (in letters of two and three bytes, so the export cuts it onto
// CONC lines), and every choice, flag and date of the value table a value of its own: the export
// holds every text, and its import gives each text and value back to its record and slot (the
// narratives among the dates, not in the notes); the export of that import is the export. A
// failure lists each box that does not come back, with its record kind.
TEST(GedcomTypedTexts, EveryTextComesBackToItsRecordAndBox) {
    std::string tail;
    for (int k = 0; k < 60; ++k) tail += " \u00e9t\u00e9 \u6f22";
    for (const std::string& longer : {std::string(), tail}) {
        SCOPED_TRACE(longer.empty() ? "short texts" : "texts longer than a line");
        Ref<PL> first = importText(kFile);
        Records before(*first);
        ASSERT_TRUE(before.person);
        addGroupsAndTasks(*first, before);
        std::vector<Case> table = cases();
        std::vector<Lines> typed;
        std::string missing;
        for (size_t i = 0; i < table.size(); ++i) {
            const Case& c = table[i];
            std::string text =
                std::string("typed ") + c.kind + " " + c.field + " " + std::to_string(i) + longer;
            bool oneLine = c.slot.kind != TextBox::List && c.slot.kind != TextBox::Notes;
            typed.push_back(oneLine ? Lines{text} : Lines{text, text + " (second line)"});
            PA* r = c.locate(before);
            if (!r) {
                missing += std::string("\n  ") + c.kind + " / " + c.field + ": no such record in the fixture";
                continue;
            }
            if (c.prepare) c.prepare(*r);
            setText(*r, c.slot, typed.back());
        }
        ASSERT_EQ(missing, "");
        // Every choice, flag and date beside them, and a twins list of the couple's one child and
        // an empty one.
        std::vector<ValueCase> values = valueCases();
        for (ValueCase& v : addressValueCases()) values.push_back(std::move(v));
        std::vector<std::string> given;
        for (size_t i = 0; i < values.size(); ++i) {
            const ValueCase& v = values[i];
            PA* r = v.locate(before);
            ASSERT_TRUE(r) << v.kind << " / " << v.field;
            if (v.what == ValueCase::Code)
                setCoded(*r, v);
            else
                setDates(*r, i, longer, v.what == ValueCase::StartDates);
            given.push_back(v.what == ValueCase::Code ? std::to_string(v.value) : datesOf(*r));
        }
        {
            PA* c = before.couple();
            const BB* kids = c->idsIn(rec::couple::slot::CHILDREN);
            ASSERT_TRUE(kids && kids->size() == 1);
            int child = first->get(kids->get(0))->refby->get(0);
            c->getObjStrings(rec::couple::slot::MULTIPLE_BIRTHS)->add(String(std::to_string(child) + "/"));
            c->getObjStrings(rec::couple::slot::MULTIPLE_BIRTHS)->add(String(""));
        }
        // Every link of the link table (the records of no holder are made by the case itself).
        std::vector<LinkCase> linkTable = linkCases();
        std::vector<std::string> linked;
        {
            RecordEdits edits(*first, nullptr);
            PA dummy(PC::TASK);
            for (size_t i = 0; i < linkTable.size(); ++i) {
                const LinkCase& l = linkTable[i];
                PA* r = l.locate(before);
                l.make(*first, edits, r ? *r : dummy,
                       std::string("linked ") + l.kind + " " + l.field + " " + std::to_string(i));
            }
            for (const LinkCase& l : linkTable) {
                PA* r = l.locate(before);
                ASSERT_TRUE(r) << l.kind << " / " << l.field;
                linked.push_back(linksOf(*first, *r));
            }
        }
        const std::vector<std::string> twins = twinsOf(*first, *before.couple());
        ASSERT_EQ(twins, (std::vector<std::string>{"Henri/", ""}));
        // Two numbers typed beside them: the kind of the source's transcription and a task's priority.
        namespace VS = rec::globalevidence::slot;
        before.forward(before.citation())->setObjInt(VS::TEMPLATE_TYPE, 3);
        before.task(before.person)->setObjInt(rec::task::slot::PRIORITY, 42);

        const Lines once = exportStore(*first);
        const std::string file = joined(once);
        Ref<PL> second = importText(file);
        Records after(*second);
        std::string notWritten, notBack;
        for (size_t i = 0; i < table.size(); ++i) {
            const Case& c = table[i];
            // A long text stands on CONC lines: what the import gives back shows it was written.
            for (const std::string& line : typed[i])
                if (longer.empty() && file.find(line) == std::string::npos) {
                    notWritten += std::string("\n  ") + c.kind + " / " + c.field;
                    break;
                }
            PA* r = c.locate(after);
            Lines back = r ? textIn(*r, c.slot) : Lines{};
            if (back != typed[i]) {
                notBack += std::string("\n  ") + c.kind + " / " + c.field + ": ";
                for (const std::string& l : back) notBack += "[" + l + "]";
            }
        }
        for (size_t i = 0; i < values.size(); ++i) {
            const ValueCase& v = values[i];
            PA* r = v.locate(after);
            std::string back = !r                             ? "(no record)"
                               : v.what == ValueCase::Code ? std::to_string(coded(*r, v))
                                                              : datesOf(*r);
            if (back != given[i]) notBack += std::string("\n  ") + v.kind + " / " + v.field + ": " + back;
            // The narratives stand among the dates, not in the notes.
            if (r && v.what != ValueCase::Code)
                for (const std::string& l : textIn(*r, notes()))
                    if (l.find("narrative") != std::string::npos)
                        notBack += std::string("\n  ") + v.kind + " / notes: " + l;
        }
        if (twinsOf(*second, *after.couple()) != twins) notBack += "\n  couple / Twins lists";
        for (size_t i = 0; i < linkTable.size(); ++i) {
            PA* r = linkTable[i].locate(after);
            std::string back = r ? linksOf(*second, *r) : "(no record)";
            if (back != linked[i])
                notBack += std::string("\n  ") + linkTable[i].kind + " / " + linkTable[i].field + ": " +
                           back + "\n    held: " + linked[i];
        }
        EXPECT_EQ(all(*second, PC::TASK).size(), all(*first, PC::TASK).size());
        EXPECT_EQ(notWritten, "") << "texts the export does not hold";
        EXPECT_EQ(notBack, "") << "values the import of the export does not give back";
        EXPECT_EQ(comparable(exportStore(*second)), comparable(once));
        EXPECT_EQ(after.forward(after.citation())->peekIntValue(VS::TEMPLATE_TYPE), 3);
        EXPECT_EQ(after.task(after.person)->peekIntValue(rec::task::slot::PRIORITY), 42);
        // The group the person shares with the couple, the source and the archive comes back as one.
        EXPECT_EQ(after.forward(after.privateGroup(after.couple())),
                  after.forward(after.privateGroup(after.person)));
        EXPECT_EQ(all(*second, PC::GLOBALGROUP).size(), all(*first, PC::GLOBALGROUP).size());
    }
}

// A group's name and a task's note line longer than a GEDCOM line go on CONC lines and come back
// whole; a group's blank note line keeps its place.
TEST(GedcomTypedTexts, LongAndBlankGroupAndTaskTextsComeBackWhole) {
    Ref<PL> first = importText(kFile);
    Records before(*first);
    ASSERT_TRUE(before.person);
    addGroupsAndTasks(*first, before);
    const std::string longText = "A long text " + std::string(300, 'x') + " ends here";
    PA* group = before.forward(before.privateGroup(before.person));
    PA* task = before.task(before.person);
    ASSERT_TRUE(group && task);
    setText(*group, user(rec::globalgroup::user::NAME), {longText});
    setText(*group, notes(), {"first", "", "third"});
    setText(*task, notes(), {longText, "second"});
    const std::string file = joined(exportStore(*first));
    EXPECT_NE(file.find("3 CONC "), std::string::npos);
    Ref<PL> second = importText(file);
    Records after(*second);
    PA* group2 = after.forward(after.privateGroup(after.person));
    PA* task2 = after.task(after.person);
    ASSERT_TRUE(group2 && task2);
    EXPECT_EQ(textIn(*group2, user(rec::globalgroup::user::NAME)), Lines{longText});
    EXPECT_EQ(textIn(*group2, notes()), (Lines{"first", "", "third"}));
    EXPECT_EQ(textIn(*task2, notes()), (Lines{longText, "second"}));
}

// Another program's person with other identities: the import notes them in an "OTHER IDENTITIES:"
// block. A line of the block edited (or taken out) in the window, exported and loaded again, is as
// it was edited, with no second block; the export of that load is the first export.
TEST(GedcomTypedTexts, AnEditedOtherIdentitiesBlockSettles) {
    const std::string ged =
        "0 HEAD\n1 SOUR OTHER\n2 NAME Another Program\n1 CHAR UTF-8\n"
        "0 @I168@ INDI\n1 NAME John /Doe/\n1 REFN 168-A\n2 TYPE user\n1 RIN 168\n1 AFN 9X9X-1\n"
        "1 NOTE A note of his own\n0 TRLR\n";
    const struct Case {
        const char* name;
        std::function<void(BP&, int)> edit;  // given the notes and the place of the heading
    } cases[] = {
        {"as imported", [](BP&, int) {}},
        {"a line edited", [](BP& n, int at) { n.set(at + 2, String("REFN 168-A (checked)").toCharArray()); }},
        {"a line taken out",
         [](BP& n, int at) {
             n.remove(n.size() - 1);
             (void)at;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<PL> first = importText(ged);
        Ref<PA> person = all(*first, PC::PERSON).at(0);
        Lines imported = textIn(*person, notes());
        auto heading = std::find(imported.begin(), imported.end(), "OTHER IDENTITIES:");
        ASSERT_NE(heading, imported.end());
        c.edit(person->editNotes(), static_cast<int>(heading - imported.begin()));
        const Lines edited = textIn(*person, notes());

        const Lines once = exportStore(*first);
        Ref<PL> second = importText(joined(once));
        EXPECT_EQ(textIn(*all(*second, PC::PERSON).at(0), notes()), edited);
        EXPECT_EQ(comparable(exportStore(*second)), comparable(once));
    }
}

// The lines of the program's own tags are read only in its own file: in another program's file
// a NOTE record's _TITL leaves the title the import makes, an event's _NAME and _BWEIGHT give no
// text, an _OWN line leaves the note the global event's, notes under PLAC stay the event's, and
// _GROUP and _TASK blocks make no group or task; the unknown lines are reported as any other.
TEST(GedcomTypedTexts, AnotherProgramsOwnTagsAreNotTaken) {
    const std::string ged =
        "0 HEAD\n1 SOUR OTHER\n2 NAME Another Program\n1 CHAR UTF-8\n"
        "0 @I1@ INDI\n1 NAME Anne /of the Capet/\n2 _SURN 1\n3 _SPFX of the\n3 _SPELL Capets\n1 SEX F\n"
        "1 _BWEIGHT 3 kg\n"
        "1 BIRT\n2 TYPE Royal\n2 PLAC Fontainebleau\n3 NOTE Château royal\n2 NOTE Née au château\n3 _OWN\n"
        "2 _NAME A name\n1 NATI French\n2 _SPELL Française\n1 DSCR Height 5 ft\n2 _HEIGHT 5 ft\n"
        "1 FAMC @F1@\n2 NOTE A note of the link\n1 _GROUP 1\n2 _NAME Group name\n1 _TASK 2\n2 _DESC Task "
        "text\n"
        "1 NOTE @N1@\n0 @N1@ NOTE First line\n1 _TITL Typed title\n0 @F1@ FAM\n1 CHIL @I1@\n0 TRLR\n";
    Ref<PL> pl = importText(ged);
    Records r(*pl);
    ASSERT_TRUE(r.person);
    EXPECT_EQ(textIn(*r.person, user(rec::person::user::BIRTH_WEIGHT)), Lines{});
    PA* birth = r.event(PS::BIRTH_EVENT);
    PA* global = r.forward(birth);
    PA* place = r.forward(global);
    ASSERT_TRUE(birth && global && place);
    EXPECT_EQ(textIn(*birth, notes()), Lines{});
    // (the unknown lines follow as the import reports them)
    Lines eventNotes = textIn(*global, notes());
    eventNotes.resize(std::min<size_t>(eventNotes.size(), 2));
    EXPECT_EQ(eventNotes, (Lines{"Château royal", "Née au château"}));
    EXPECT_EQ(textIn(*place, notes()), Lines{});
    EXPECT_NE(textIn(*global, user(rec::globalevent::user::EVENT_NAME)), Lines{"A name"});
    EXPECT_EQ(textIn(*r.first(PC::NOTESRECORD), user(rec::notesrecord::user::TITLE)), Lines{"First line"});
    // A name block, a culture's spelling and a medical term are not taken: the NAME value's words
    // are the names, the DSCR value the description, a note under FAMC the person's.
    std::vector<std::string> surnames;
    for (const Ref<PA>& h : all(*pl, PC::SURNAME))
        surnames.push_back(str(h->user->get(rec::surname::user::NAME)));
    EXPECT_NE(std::find(surnames.begin(), surnames.end(), "Capet"), surnames.end());
    for (const Ref<PA>& h : all(*pl, PC::SURNAME))
        EXPECT_EQ(textIn(*h, list(rec::name::slot::SPELLINGS)), Lines{});
    EXPECT_EQ(textIn(*r.inSlot(PS::NATIONALITIES), list(rec::culture::slot::SPELLINGS)), Lines{});
    PA* medical = r.get(r.person->peekIntValue(PS::MEDICAL));
    ASSERT_TRUE(medical);
    EXPECT_EQ(textIn(*medical, user(rec::medical::user::HEIGHT)), Lines{});
    EXPECT_EQ(textIn(*medical, user(rec::medical::user::DESCRIPTION)), Lines{"Height 5 ft"});
    // (the birth's TYPE line is the person's birth type in any file)
    EXPECT_EQ(textIn(*r.person, user(rec::person::user::OTHER_BIRTH_TYPE)), Lines{"Royal"});
    Lines personNotes = textIn(*r.person, notes());
    EXPECT_NE(std::find(personNotes.begin(), personNotes.end(), "A note of the link"), personNotes.end());
    // _GROUP and _TASK blocks make no group and no task; they are reported with the person.
    EXPECT_EQ(all(*pl, PC::GLOBALGROUP).size(), 0u);
    EXPECT_EQ(all(*pl, PC::TASK).size(), 0u);
    auto reported = [&](const char* tag) {
        return std::any_of(personNotes.begin(), personNotes.end(),
                           [tag](const std::string& l) { return l.find(tag) != std::string::npos; });
    };
    EXPECT_TRUE(reported("_GROUP"));
    EXPECT_TRUE(reported("_TASK"));
}

// A death's CAUS line holds the person's cause of death behind the death type's name; the death
// event's own cause, typed in the global event editor, comes back beside it whatever the two hold.
TEST(GedcomTypedTexts, ADeathsOwnCauseAndTheCauseOfDeathBothComeBack) {
    namespace PU = rec::person::user;
    namespace TU = rec::globalevent::user;
    const struct Case {
        const char* name;
        int deathType;
        const char* causeOfDeath;
        const char* eventCause;
    } cases[] = {
        {"the event's cause edited", 0, "Dysenterie", "Dysenterie EVEDIT"},
        {"a death type and both causes", 2, "fever", "Dysenterie EVEDIT"},
        {"a death type, the event's cause the CAUS line", 2, "fever", "ILLNESS: fever"},
        {"the event's cause alone", 0, "", "Dysenterie"},
        {"the cause of death alone", 2, "fever", ""},
        {"the same text", 0, "Dysenterie", "Dysenterie"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<PL> first = importText(kFile);
        Records before(*first);
        ASSERT_TRUE(before.person);
        PA* death = before.forward(before.event(PS::DEATH_EVENT));
        ASSERT_TRUE(death);
        before.person->type4 = static_cast<int8_t>(c.deathType);
        setText(*before.person, user(PU::CAUSE_OF_DEATH), {c.causeOfDeath});
        setText(*death, user(TU::CAUSE), {c.eventCause});
        const Lines once = exportStore(*first);
        Ref<PL> second = importText(joined(once));
        Records after(*second);
        ASSERT_TRUE(after.person);
        EXPECT_EQ(after.person->type4, c.deathType);
        EXPECT_EQ(textIn(*after.person, user(PU::CAUSE_OF_DEATH)), c.causeOfDeath[0] ? Lines{c.causeOfDeath} : Lines{});
        EXPECT_EQ(textIn(*after.forward(after.event(PS::DEATH_EVENT)), user(TU::CAUSE)),
                  c.eventCause[0] ? Lines{c.eventCause} : Lines{});
        EXPECT_EQ(comparable(exportStore(*second)), comparable(once));
    }
}

// A matronym is what a SURN line makes of a surname the NAME lines do not hold: it goes on the
// SURN line of a NAME line whose value holds no surname; a narrative is what a NAME line makes of
// the text after its value's surnames: it goes there on the NAME line of the surnames before it,
// one a line. So each comes back in its place among the surnames, with no line of the program's
// own; every other surname keeps its type, its use and its prefix.
TEST(GedcomTypedTexts, MatronymsAndNarrativesComeBackInTheirPlaceAmongTheSurnames) {
    namespace SU = rec::surname::user;
    namespace code = rec::code;
    constexpr int M = code::surnametype::BIRTH_MATRONYM, N = code::surnametype::NARRATIVE,
                  YES = code::nameuse::YES, NO = code::nameuse::NO;
    struct Name {
        const char* text;
        int type, use;
        const char* prefix;
    };
    const struct Case {
        const char* name;
        std::vector<Name> surnames;
        bool ownLines;  ///< the case needs a name block
    } cases[] = {
        {"after the surname", {{"Capet", 0, YES, ""}, {"Valois", M, YES, ""}}, false},
        {"before the surname", {{"Valois", M, YES, ""}, {"Capet", 0, YES, ""}}, false},
        {"between two, \"or\" and one of a prefix",
         {{"Capet", 0, NO, ""}, {"or", M, YES, ""}, {"Berg", M, YES, "van"}, {"Anjou", 0, YES, ""}},
         false},
        {"two of no use and in use",
         {{"Valois", M, NO, ""}, {"Anjou", M, YES, ""}, {"Capet", 0, YES, ""}},
         true},
        {"a surname of a slash of no type", {{"Capet/Valois", 0, YES, ""}}, true},
        {"a matronym of a slash", {{"Capet", 0, YES, ""}, {"Valois/Anjou", M, YES, ""}}, false},
        {"a narrative before the surnames",
         {{"Grand", N, YES, ""}, {"Capet", 0, YES, ""}, {"Anjou", 0, YES, ""}},
         false},
        {"two narratives", {{"Capet", 0, YES, ""}, {"Grand", N, YES, ""}, {"Pieux", N, YES, ""}}, false},
        {"a narrative after a later line's surname",
         {{"Capet", 0, YES, ""}, {"Anjou", 0, YES, ""}, {"Grand", N, YES, ""}},
         false},
        {"a narrative of no use", {{"Capet", 0, YES, ""}, {"Grand", N, NO, ""}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<PL> first = importText(
            "0 HEAD\n1 SOUR OTHER\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Anne /A B C D/\n"
            "1 SEX F\n0 TRLR\n");
        PA* person = all(*first, PC::PERSON).front().get();
        BB& ids = person->editIds(PS::SURNAMES);
        ASSERT_EQ(ids.size(), 4);
        while (ids.size() > static_cast<int>(c.surnames.size())) ids.removeValue(ids.get(ids.size() - 1));
        auto held = [](PL& pl, PA& p) {
            std::vector<std::string> out;
            const BB* list = p.idsIn(PS::SURNAMES);
            for (int i = 0; list && i < list->size(); ++i) {
                Ref<PA> h = pl.get(list->get(i));
                out.push_back(str(h->user->get(SU::NAME)) + " type " + std::to_string(h->type2) + " use " +
                              std::to_string(h->type3) + " prefix [" + str(h->user->get(SU::PREFIX)) + "]");
            }
            return out;
        };
        for (size_t i = 0; i < c.surnames.size(); ++i) {
            PA& h = *first->get(ids.get(static_cast<int>(i)));
            h.user->set(SU::NAME, String::fromUtf8(c.surnames[i].text));
            h.user->set(SU::PREFIX, String::fromUtf8(c.surnames[i].prefix));
            h.type2 = static_cast<int8_t>(c.surnames[i].type);
            h.type3 = static_cast<int8_t>(c.surnames[i].use);
        }
        const std::vector<std::string> given = held(*first, *person);
        const Lines once = exportStore(*first);
        Ref<PL> second = importText(joined(once));
        EXPECT_EQ(held(*second, *all(*second, PC::PERSON).front()), given);
        EXPECT_EQ(joined(once).find("2 _SURN") != std::string::npos, c.ownLines) << joined(once);
        EXPECT_EQ(comparable(exportStore(*second)), comparable(once));
    }
}

// A name "?" is not written (the import makes no name of it): the blocks of the names after it
// name them by their places among the names the import makes.
TEST(GedcomTypedTexts, TheBlocksOfNamesAfterAnUnknownOneNameThem) {
    Ref<PL> first = importText(
        "0 HEAD\n1 SOUR OTHER\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Anne Marie /Lee Capet/\n"
        "1 SEX F\n0 TRLR\n");
    PA* person = all(*first, PC::PERSON).front().get();
    for (int slot : {PS::FORENAMES, PS::SURNAMES}) {
        const BB* ids = person->idsIn(slot);
        ASSERT_TRUE(ids && ids->size() == 2);
        first->get(ids->get(0))->user->set(rec::name::user::NAME, String("?"));
        PA& named = *first->get(ids->get(1));
        if (slot == PS::FORENAMES)
            named.type2 = rec::code::forenametype::PSEUDONYM;
        else
            named.type4 = 1;  // a mononame
    }
    const Lines once = exportStore(*first);
    Ref<PL> second = importText(joined(once));
    PA* back = all(*second, PC::PERSON).front().get();
    ASSERT_EQ(back->idsIn(PS::FORENAMES)->size(), 1);
    ASSERT_EQ(back->idsIn(PS::SURNAMES)->size(), 1);
    PA* marie = second->get(back->idsIn(PS::FORENAMES)->get(0)).get();
    PA* capet = second->get(back->idsIn(PS::SURNAMES)->get(0)).get();
    EXPECT_EQ(str(marie->user->get(rec::name::user::NAME)), "Marie");
    EXPECT_EQ(marie->type2, rec::code::forenametype::PSEUDONYM);
    EXPECT_EQ(str(capet->user->get(rec::name::user::NAME)), "Capet");
    EXPECT_EQ(capet->type4, 1);
    EXPECT_EQ(comparable(exportStore(*second)), comparable(once));
}

// A person's titles held in another order than the NAME line writes them (after the name, in-fix,
// in front): each title's choices come back to that title, its place among them too.
TEST(GedcomTypedTexts, TheChoicesOfTitlesHeldOutOfTheirWrittenOrderComeBackToThem) {
    namespace code = rec::code;
    const std::string file =
        "0 HEAD\n1 SOUR OTHER\n1 CHAR UTF-8\n"
        "0 @I1@ INDI\n1 NAME Dr Lady Anne /Capet/ Jr\n2 NPFX Dr, Lady\n2 NSFX Jr\n1 SEX F\n0 TRLR\n";
    const struct Want {
        const char* title;
        int position, type;
    } wants[] = {{"Jr", code::titlepos::POST_FIX, 3},
                 {"Lady", code::titlepos::IN_FIX, 2},
                 {"Dr", code::titlepos::PRE_FIX, 1}};
    auto titleNamed = [](PL& pl, const char* text) -> PA* {
        for (const Ref<PA>& t : all(pl, PC::TITLE))
            if (str(t->user->get(rec::name::user::NAME)) == text) return t.get();
        return nullptr;
    };
    Ref<PL> first = importText(file);
    PA* person = all(*first, PC::PERSON).front().get();
    BB& ids = person->editIds(PS::TITLES);
    ids.removeAll();
    for (const Want& w : wants) {
        PA* t = titleNamed(*first, w.title);
        ASSERT_TRUE(t) << w.title;
        t->type2 = static_cast<int8_t>(w.position);
        t->type4 = static_cast<int8_t>(w.type);
        ids.add(t->iid);
    }
    const Lines once = exportStore(*first);
    Ref<PL> second = importText(joined(once));
    for (const Want& w : wants) {
        SCOPED_TRACE(w.title);
        PA* t = titleNamed(*second, w.title);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->type2, w.position);
        EXPECT_EQ(t->type4, w.type);
    }
    EXPECT_EQ(all(*second, PC::TITLE).size(), 3u);
    EXPECT_EQ(comparable(exportStore(*second)), comparable(once));
}

// A couple of type "other" with a marriage has its type text on the marriage's TYPE line; a text
// that line would give back as the marriage's own words goes on a line of its own.
TEST(GedcomTypedTexts, ACoupleTypeTextComesBackWhateverItsWords) {
    namespace CU = rec::couple::user;
    for (const char* text : {"Handfasting", "MARRIAGE", "Marriage", "EVEN", "MARR"}) {
        SCOPED_TRACE(text);
        Ref<PL> first = importText(kFile);
        Records before(*first);
        PA* couple = before.couple();
        ASSERT_TRUE(couple && couple->fwdiid);
        couple->type2 = rec::code::coupletype::OTHER;
        setText(*couple, user(CU::OTHER_COUPLE_TYPE), {text});
        const Lines once = exportStore(*first);
        Ref<PL> second = importText(joined(once));
        Records after(*second);
        ASSERT_TRUE(after.couple());
        EXPECT_EQ(after.couple()->type2, rec::code::coupletype::OTHER);
        EXPECT_EQ(textIn(*after.couple(), user(CU::OTHER_COUPLE_TYPE)), Lines{text});
        EXPECT_EQ(comparable(exportStore(*second)), comparable(once));
    }
}

// A private group the window made without a global group comes back with its notes and dates, and
// still with no global group.
TEST(GedcomTypedTexts, APrivateGroupOfNoGlobalGroupComesBack) {
    Ref<PL> first = importText(kFile);
    Records before(*first);
    ASSERT_TRUE(before.person);
    Ref<PA> own = first->create(nullptr, PC::PRIVATEGROUP);
    before.person->editIds(PS::PRIVATE_GROUPS).add(own->iid);
    own->editRefby().add(before.person->iid);
    setText(*own, notes(), {"a group of her own", "second line"});
    setDates(*own, 0, "");
    const std::string dates = datesOf(*own);
    const Lines once = exportStore(*first);
    Ref<PL> second = importText(joined(once));
    Records after(*second);
    PA* back = after.privateGroup(after.person);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->fwdiid, 0);
    EXPECT_EQ(textIn(*back, notes()), (Lines{"a group of her own", "second line"}));
    EXPECT_EQ(datesOf(*back), dates);
    EXPECT_EQ(all(*second, PC::GLOBALGROUP).size(), 0u);
    EXPECT_EQ(comparable(exportStore(*second)), comparable(once));
}

// One place of two events (her birth and her own event at Fontainebleau) comes back one place
// with its values once; a second place of the same place text with other values (the window
// made it for her death at Versailles, renamed) comes back a place of its own, each with its own
// values, and the export of the import is the export.
TEST(GedcomTypedTexts, TwoPlacesOfOnePlaceTextStayTwoAndOneSharedPlaceStaysOne) {
    namespace SU = rec::globaladdress::user;
    Ref<PL> first = importText(kFile);
    Records before(*first);
    ASSERT_TRUE(before.person);
    auto placeOf = [](const Records& r, PA* own) { return r.forward(r.forward(own)); };
    PA* shared = placeOf(before, before.event(PS::BIRTH_EVENT));
    PA* other = placeOf(before, before.event(PS::DEATH_EVENT));
    ASSERT_TRUE(shared && other && shared == placeOf(before, before.ownEvent()) && shared != other);
    setText(*shared, user(SU::DESCRIPTION), {"the palace"});
    shared->type2 = 8;
    setDates(*shared, 0, "");
    setText(*other, user(SU::GEDCOM_PLAC), {"Fontainebleau"});
    setText(*other, user(SU::DESCRIPTION), {"the town"});
    setText(*other, notes(), {"a place of its own"});
    other->type4 = rec::code::exclusive::EXCLUSIVE;
    const std::string sharedDates = datesOf(*shared);

    const Lines once = exportStore(*first);
    Ref<PL> second = importText(joined(once));
    Records after(*second);
    ASSERT_TRUE(after.person);
    PA* birthPlace = placeOf(after, after.event(PS::BIRTH_EVENT));
    PA* deathPlace = placeOf(after, after.event(PS::DEATH_EVENT));
    ASSERT_TRUE(birthPlace && deathPlace);
    EXPECT_EQ(placeOf(after, after.ownEvent()), birthPlace);
    EXPECT_NE(deathPlace, birthPlace);
    EXPECT_EQ(textIn(*birthPlace, user(SU::DESCRIPTION)), Lines{"the palace"});
    EXPECT_EQ(birthPlace->type2, 8);
    EXPECT_EQ(birthPlace->type4, 0);
    EXPECT_EQ(datesOf(*birthPlace), sharedDates);
    EXPECT_EQ(textIn(*birthPlace, notes()), Lines{});
    EXPECT_EQ(textIn(*deathPlace, user(SU::GEDCOM_PLAC)), Lines{"Fontainebleau"});
    EXPECT_EQ(textIn(*deathPlace, user(SU::DESCRIPTION)), Lines{"the town"});
    EXPECT_EQ(textIn(*deathPlace, notes()), Lines{"a place of its own"});
    EXPECT_EQ(deathPlace->type2, rec::code::addrcat::GENERAL_LOCALITY);
    EXPECT_EQ(deathPlace->type4, rec::code::exclusive::EXCLUSIVE);
    EXPECT_EQ(comparable(exportStore(*second)), comparable(once));
}

// An address without a place text (an event's, a career's, a residence's) has its texts, choices
// and dates below its ADDR line, a bare one where it has no address lines either: they come back,
// and the export of the import is the export.
TEST(GedcomTypedTexts, AnAddressWithoutAPlaceHasItsValuesUnderItsAddrLine) {
    namespace SU = rec::globaladdress::user;
    namespace SS = rec::globaladdress::slot;
    const struct Case {
        const char* name;
        std::function<PA*(const Records&)> locate;
        bool lined;
    } cases[] = {
        {"an event's address with lines", [](const Records& r) { return r.forward(r.forward(r.event(PS::BURIAL_EVENT))); },
         true},
        {"an event's address of nothing else", [](const Records& r) { return r.forward(r.forward(r.event(PS::DEATH_EVENT))); },
         false},
        {"an education's address with lines", [](const Records& r) { return r.forward(r.inSlot(PS::EDUCATIONS)); }, true},
        {"an occupation's address of nothing else", [](const Records& r) { return r.forward(r.inSlot(PS::OCCUPATIONS)); },
         false},
        {"a residence's address with lines", [](const Records& r) { return r.forward(r.inSlot(PS::PRIVATE_ADDRESSES)); },
         true},
    };
    for (const Case& c : cases)
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(std::string(c.name) + (round ? ", residence of nothing else" : ""));
            Ref<PL> first = importText(kFile);
            Records before(*first);
            ASSERT_TRUE(before.person);
            PA* a = round ? before.forward(before.inSlot(PS::PRIVATE_ADDRESSES)) : c.locate(before);
            ASSERT_TRUE(a);
            setText(*a, user(SU::GEDCOM_PLAC), {""});
            if (c.lined && !round)
                setText(*a, list(SS::ADDRESS_LINES), {"12 rue Royale"});
            else
                a->editLines(SS::ADDRESS_LINES).removeAll();
            setText(*a, user(SU::DESCRIPTION), {"without a place"});
            a->type2 = 3;
            a->setObjInt(SS::ADDRESS_TYPE, 4);
            a->type4 = rec::code::exclusive::EXCLUSIVE_FIXED;
            a->type5 = 1;
            setDates(*a, 7, "");
            const std::string dates = datesOf(*a);
            const Lines once = exportStore(*first);
            Ref<PL> second = importText(joined(once));
            Records after(*second);
            ASSERT_TRUE(after.person);
            PA* back = round ? after.forward(after.inSlot(PS::PRIVATE_ADDRESSES)) : c.locate(after);
            ASSERT_TRUE(back);
            EXPECT_EQ(textIn(*back, user(SU::DESCRIPTION)), Lines{"without a place"});
            EXPECT_EQ(textIn(*back, list(SS::ADDRESS_LINES)), c.lined && !round ? Lines{"12 rue Royale"} : Lines{});
            EXPECT_EQ(back->type2, 3);
            EXPECT_EQ(back->peekIntValue(SS::ADDRESS_TYPE), 4);
            EXPECT_EQ(back->type4, rec::code::exclusive::EXCLUSIVE_FIXED);
            EXPECT_EQ(back->type5, 1);
            EXPECT_EQ(datesOf(*back), dates);
            EXPECT_EQ(comparable(exportStore(*second)), comparable(once));
        }
}
