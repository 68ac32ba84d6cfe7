// app/gedcom/RX_substructures.cpp - RX: event, attribute, address, citation and note substructures and the record trailer.
#include "app/edit/record_edits.h"
#include "app/gedcom/RX_gedcom_writer.h"
#include "app/gedcom/RX_own_code_check.h"
#include "app/gedcom/evidence_description.h"
#include "app/gedcom/gedcom_text.h"
#include "app/gedcom/own_texts.h"

namespace stirpola {

using namespace vexomir;

namespace {

int len(const CharArray& a) {
    return a.isNull() ? 0 : a.length();
}
/// The note lines to write: none when every line is blank (a note nobody typed is no note).
int noteCount(const PA& r) {
    return r.notesHoldText() ? r.notes->size() : 0;
}

}  // namespace

void RX::writeDateLine(const CharArray& v, int level, int noteLevel) {
    if (len(v) == 0 && dateRest_.empty()) return;
    flushPending();
    if (len(v) > 0) num(level).lit(" DATE ").val(v).writeLine();
    for (const DateRest& r : dateRest_) num(noteLevel).lit(" NOTE ").val(RU::dateNarrativeNote(r.slot, r.text)).writeLine();
}

void RX::writeEventDate(PA& e, int level, int noteLevel) {
    PA* fallback = rec(e.fwdiid);
    CharArray v = reformatDate(&e, fallback);
    writeDateLine(v, level, noteLevel < 0 ? level : noteLevel);
}

void RX::writeAttributeDate(PA& r, int level) {
    CharArray v = reformatDate(&r, nullptr);
    writeDateLine(v, level, level);
}

void RX::writeCitations(PA& r, int level) {
    for (int i = 0; i < r.evidid->size(); ++i)
        if (PA* v = rec(r.evidid->get(i))) writeSourceDetail(*v, level);
}

// The citations of an event: the private event's own, then those of its global event, where the
// import puts the citations of an event line, as the notes carry the global event's notes.
void RX::writeEventCitations(PA& e, int level) {
    writeCitations(e, level);
    if (PA* global = rec(e.fwdiid, GLOBALEVENT)) writeCitations(*global, level);
}

void RX::writeEventDetail(PA& e, int level) {
    writeEventDate(e, level);
    writeEventAddress(e, level);
    // The cause of an event; a death's is written with the person's cause of death.
    if (PA* global = rec(e.fwdiid, GLOBALEVENT)) {
        CharArray cause = line(*global, rec::globalevent::user::CAUSE);
        if (len(cause) > 0) {
            flushPending();
            num(level).lit(" CAUS ").val(cause).writeLine();
        }
    }
    writeEventCitations(e, level);
    writeNotes(&e, level);
}

void RX::writeDeathEventDetail(PA& p, PA& e, int level) {
    writeEventDate(e, level);
    writeEventAddress(e, level);
    // The CAUS line holds the person's cause of death (behind the death type's name), which the
    // import gives the death event too; the event's own cause, where it is another text, follows
    // on a line of the program's own (with no value where the event has none).
    CharArray cause = line(p, rec::person::user::CAUSE_OF_DEATH);
    BJ value(len(cause) + 24);
    if (p.type4 != rec::code::UNSET && p.type4 != rec::code::deathtypes::OTHER) {
        value.append(upper(PA::getDeathType(p.type4)));
        if (len(cause) > 0) value.append(": ").append(cause);
    } else if (len(cause) > 0) {
        value.append(cause);
    }
    CharArray written = value.getChars();
    if (len(written) > 0) {
        flushPending();
        num(level).lit(" CAUS ").val(written).writeLine();
    }
    if (PA* global = rec(e.fwdiid, GLOBALEVENT)) {
        CharArray own = line(*global, rec::globalevent::user::CAUSE);
        if (!gedtext::equals(own, written)) {
            flushPending();
            num(level).lit(" ").lit(owntexts::kEventCauseTag);
            if (len(own) > 0)
                lit(" ").writeTextLine(own);
            else
                writeLine();
        }
    }
    writeEventCitations(e, level);
    writeNotes(&e, level);
}

void RX::writeAttributeDetail(PA& r, int level) {
    writeAttributeDate(r, level);
    if (r.type == EDUCATION || r.type == OCCUPATION) writeEventAddress(r, level);
    writeCitations(r, level);
    writeNotes(&r, level);
    writeOwnTexts(r, level);
    writeOwnDates(r, level, owntexts::kDatesTag, true);
    writeOwnCodes(r, level);
    writeGroupsAndTasks(r, level);
}

// True when the import gives evidence v the category "unknown" of its own: cited by one event and
// of no other category written (the import takes the event's type text for it).
bool RX::categoryMadeByImport(PA& v) {
    namespace VU = rec::globalevidence::user;
    if (!citingEvent(*persons_, v)) return false;
    const CharArray& other = line(v, VU::OTHER_CATEGORY);
    return len(other) == 0 || carriedElsewhere(v, VU::OTHER_CATEGORY, other);
}

inline bool RX::ownTextToWrite(PA& r, const owntexts::OwnText& t) {
    // (the lines past those a record holds read empty)
    if (!r.user || t.line >= r.user->heldCount()) return false;
    const CharArray& v = line(r, t.line);
    return len(v) > 0 && (*t.blank == '\0' || !equals2(v, t.blank)) && !carriedElsewhere(r, t.line, v);
}

void RX::writeOwnCodes(PA& r, int level, const PA* made) {
    for (const owntexts::OwnCode* c : owntexts::codesOfType(r.type)) {
        if (!ownCodeToWrite(r, *c, made)) continue;
        flushPending();
        num(level).lit(" ").lit(c->tag).lit(" ").num(owntexts::valueOf(r, *c)).writeLine();
    }
}

void RX::writeOwnAddressValues(PA& g, int level, const PA& made, bool standard) {
    writeOwnTexts(g, level);
    writeOwnCodes(g, level, &made);
    writeOwnDates(g, level, owntexts::kDatesTag, standard);
}

bool RX::ownValuesToWrite(PA& g, const PA* made, bool standard) {
    for (const owntexts::OwnText* t : owntexts::ofType(g.type))
        if (ownTextToWrite(g, *t)) return true;
    for (const owntexts::OwnCode* c : owntexts::codesOfType(g.type))
        if (ownCodeToWrite(g, *c, made)) return true;
    return owntexts::holdsDates(g) && !(standard && datesReadBack(g));
}

// True when the identity's two records hold nothing but what the import makes of its IDNO or SSN
// line (its number and kind); else it goes out as a residence, which carries the rest.
bool RX::identityAsImported(PA& n, PA& g, const CharArray& number) {
    for (const owntexts::OwnText* t : owntexts::ofType(n.type))
        if (ownTextToWrite(n, *t)) return false;
    for (const owntexts::OwnCode* c : owntexts::codesOfType(n.type))
        if (ownCodeToWrite(n, *c, nullptr)) return false;
    for (const owntexts::OwnText* t : owntexts::ofType(g.type))
        if (t->line != rec::globaladdress::user::OTHER_CATEGORY &&
            t->line != rec::globaladdress::user::OTHER_TYPE && ownTextToWrite(g, *t))
            return false;
    const PA& made = owntexts::madeAddress(owntexts::AddressUse::Identity, false, false);
    for (const owntexts::OwnCode* c : owntexts::codesOfType(g.type))
        if (ownCodeToWrite(g, *c, &made)) return false;
    if (owntexts::holdsDates(n) || owntexts::holdsDates(g) ||
        len(line(g, rec::globaladdress::user::GEDCOM_FORM)) > 0)
        return false;
    const BP* parts = g.linesIn(rec::globaladdress::slot::STRUCTURED_ADDRESS);
    for (int i = 0; parts && i < parts->size(); ++i)
        if (i == 0 ? !gedtext::equals(parts->get(i), number) : len(parts->get(i)) > 0) return false;
    return true;
}

void RX::readBackDates(PA& r, PA& probe) {
    CharArray v = reformatDate(&r, nullptr);
    if (len(v) > 0) dates_.convertDate(CharArray::of(v.data(), v.length()), 0, &probe, RU::DATE1);
    for (const DateRest& d : dateRest_) {
        CharArray note = RU::dateNarrativeNote(d.slot, d.text);
        RU::takeDateNarrative(std::u16string_view(note.data(), static_cast<size_t>(len(note))), probe);
    }
}

bool RX::datesReadBack(PA& r) {
    PA probe(r.type);
    readBackDates(r, probe);
    return owntexts::sameDates(probe, r);
}

// The import gives an event's DATE line to its global event, whose dates a private event of none
// shows. The line holds the private event's dates where it has its own (its editor saves the dates
// it shows), else the global event's: the dates it does not give back go on lines of their own.
void RX::writeEventDates(PA& e, PA* global) {
    const bool own = owntexts::holdsDates(e);
    if (!own && !global) return;
    using owntexts::DateForm;
    if (isSet(*e.sdp)) {
        PA probe(e.type);
        readBackDates(e, probe);
        if (!owntexts::sameDates(probe, e)) writeOwnDates(e, 2, owntexts::kDatesTag, false);
        if (global && owntexts::holdsDates(*global) && !owntexts::sameDates(probe, *global))
            writeOwnDates(*global, 2, owntexts::kGlobalDatesTag, false);
        return;
    }
    if (own) writeOwnDates(e, 2, owntexts::kDatesTag, false);
    if (!global) return;
    const DateForm form = owntexts::dateForm(*global);
    if (form == DateForm::Beyond || (form == DateForm::Other && !datesReadBack(*global)))
        writeOwnDates(*global, 2, owntexts::kGlobalDatesTag, false);
}

void RX::writeOwnDates(PA& r, int level, const char* tag, bool standard) {
    if (!owntexts::holdsDates(r) || (standard && datesReadBack(r))) return;
    flushPending();
    const std::u16string value = owntexts::datesValue(r);
    num(level).lit(" ").lit(tag).lit(" ").val(CharArray::of(value.data(), static_cast<int>(value.size()))).writeLine();
    for (int k = 0; k < 4; ++k) {
        const CharArray& n = owntexts::narrativeOf(r, k);
        if (len(n) > 0) num(level + 1).lit(" ").lit(owntexts::kNarrativeTags[k]).lit(" ").writeTextLine(n);
    }
}

void RX::writeSideCode(const char* word, int code, const char* tag) {
    if (!word) return;
    std::u16string w;
    for (const char* c = word; *c; ++c) w += static_cast<char16_t>(*c);
    if (owntexts::relationCode(w) != code) lit("2 ").lit(tag).lit(" ").num(code).writeLine();
}

void RX::writeTwins(PA& c) {
    const BE* lists = c.peekStrings(rec::couple::slot::MULTIPLE_BIRTHS).get();
    for (int i = 0; lists && i < lists->size(); ++i) {
        lit("1 ").lit(owntexts::kTwinsTag).writeLine();
        String list = lists->get(i);
        if (list.isNull()) continue;
        std::u16string_view text = list.view();
        size_t from = 0;
        for (size_t k = 0; k <= text.size(); ++k) {
            if (k < text.size() && text[k] != u'/') continue;
            int id = gedtext::smallNumber(text.substr(from, k - from), 1 << 30);
            from = k + 1;
            if (id > 0 && rec(id, PERSON)) lit("2 _CHIL ").xref(u'I', id).writeLine();
        }
    }
}

// A nationality's or religion's other spellings, one a line of the program's own (a blank line
// among them too, where they hold a text).
void RX::writeSpellings(PA& r, int level) {
    const BP* spellings = r.linesIn(rec::culture::slot::SPELLINGS);
    if (!PA::holdsText(spellings)) return;
    flushPending();
    writeLinesOn(spellings, level, "_SPELL");
}

// True for a user line whose text the file carries on another line already, or which the import
// makes of the others as it is: a residence's location written as its address (it has no address
// record), a private event's type text on its TYPE line (its category is "other"), a source's
// other category that its one citing event's type gives, a place's short form that is its place
// text (the PLAC line's value, which the import of a place record makes its short form).
bool RX::carriedElsewhere(PA& r, int k, const CharArray& text) {
    // An event's cause is its CAUS line's, or for a death the line beside it (writeDeathEventDetail).
    if (r.type == GLOBALEVENT && k == rec::globalevent::user::CAUSE) return true;
    // The type text the import gives the event of its tag and TYPE line (writeEventBody).
    if (r.type == GLOBALEVENT && k == rec::globalevent::user::OTHER_EVENT_TYPE)
        return gedtext::fieldView(text, 0) == madeType_;
    if (r.type == PERSON) {
        namespace PS = rec::person::slot;
        namespace PU = rec::person::user;
        namespace C = rec::code;
        // The death event's CAUS line holds the cause of death.
        if (k == PU::CAUSE_OF_DEATH) return rec(r.peekIntValue(PS::DEATH_EVENT)) != nullptr;
        // The TYPE line holds a type text where the type is "other", or the import makes it there
        // ("EVEN") (writeBirthDeathBurial).
        const int type = k == PU::OTHER_BIRTH_TYPE ? r.type3 : k == PU::OTHER_DEATH_TYPE ? r.type4 : r.type5;
        const int other = k == PU::OTHER_BIRTH_TYPE   ? C::birthtypes::OTHER
                          : k == PU::OTHER_DEATH_TYPE ? C::deathtypes::OTHER
                                                      : C::burialtypes::OTHER;
        if (k == PU::OTHER_BIRTH_TYPE || k == PU::OTHER_DEATH_TYPE || k == PU::OTHER_BURIAL_TYPE)
            return type == other;
    }
    // A couple's type text is its marriage's TYPE line where its type is "other" and it has a
    // marriage, but for a text that line would not give back.
    if (r.type == COUPLE && k == rec::couple::user::OTHER_COUPLE_TYPE)
        return r.type2 == rec::code::coupletype::OTHER && rec(r.fwdiid) && coupleTextOnTypeLine(text);
    // (A residence's location, written as its address lines where it has no global address, is
    // not read back as its location: the import makes a global address of those lines.)
    if (r.type == GLOBALADDRESS && k == rec::globaladdress::user::SHORT_FORM)
        return gedtext::equals(text, line(r, rec::globaladdress::user::GEDCOM_PLAC));
    if (r.type == PRIVATEEVENT && k == rec::privateevent::user::OTHER_EVENT_TYPE)
        return r.type2 == rec::code::eventtype::OTHER;
    if (r.type == GLOBALEVIDENCE && k == rec::globalevidence::user::OTHER_CATEGORY) {
        Ref<PA> owner = citingEvent(*persons_, r);
        return owner && gedtext::equals(text, line(*owner, rec::globalevent::user::OTHER_EVENT_TYPE));
    }
    return false;
}

bool RX::coupleTextOnTypeLine(const CharArray& text) {
    return len(text) > 0 && !equals2(text, "EVEN") && !equals2(text, "MARRIAGE");
}

void RX::writeOwnTexts(PA& r, int level) {
    // (a record that holds no line past its stamp has none to write)
    if (!r.user || r.user->heldCount() <= 1) return;
    for (const owntexts::OwnText* own : owntexts::ofType(r.type)) {
        if (!ownTextToWrite(r, *own)) continue;
        flushPending();
        num(level).lit(" ").lit(own->tag).lit(" ").writeTextLine(line(r, own->line));
    }
}

void RX::writeLinesOn(const BP* list, int level, const char* tag) {
    if (!PA::holdsText(list)) return;
    for (int i = 0; i < list->size(); ++i) {
        num(level).lit(" ").lit(tag);
        if (len(list->get(i)) > 0) lit(" ").val(list->get(i));
        writeLine();
    }
}

// A person's alias group as the import makes it of the person's ALIA lines, and nothing added:
// written back as those lines, one a note line (a cross-reference to the person it cites, or the
// value it names). False, and nothing written, for any other group.
bool RX::writeAliasLines(PA& r, PA& own, PA& global) {
    namespace GU = rec::globalgroup::user;
    if (r.type != PERSON || global.type2 != rec::code::group::POSSIBLE_DUPLICATES ||
        !gedtext::equals2(line(global, GU::NAME), gedtext::kAliasGroupName) ||
        !gedtext::equals2(line(global, GU::PURPOSE), gedtext::kAliasGroupPurpose) ||
        len(line(global, GU::OTHER_TYPE)) > 0 || global.refby->size() != 1 || global.notes->size() == 0 ||
        global.evidid->size() > 0 || global.noteid->size() > 0 || global.taskid->size() > 0 ||
        global.peekIntValue(rec::globalgroup::slot::PARENT_GROUP) != 0 ||
        (global.idsIn(rec::globalgroup::slot::SUBGROUPS) &&
         global.idsIn(rec::globalgroup::slot::SUBGROUPS)->size() > 0) ||
        isSet(*global.sdp) || isSet(*global.edp) || own.notes->size() > 0 || own.evidid->size() > 0 ||
        own.noteid->size() > 0 || own.taskid->size() > 0 || isSet(*own.sdp) || isSet(*own.edp) ||
        // (nor a date's narrative, nor a flag the ALIA line does not give)
        owntexts::holdsDates(global) || owntexts::holdsDates(own) || global.type4 != 0)
        return false;
    std::u16string_view value;
    for (int i = 0; i < global.notes->size(); ++i) {
        int id = gedtext::aliasOfNote(global.notes->get(i), value);
        if (id < 0 || (id > 0 && !rec(id, PERSON))) return false;
    }
    for (int i = 0; i < global.notes->size(); ++i) {
        flushPending();
        int id = gedtext::aliasOfNote(global.notes->get(i), value);
        lit("1 ALIA ");
        if (id > 0)
            xref(u'I', id);
        else
            val(CharArray::of(value.data(), static_cast<int>(value.size())));
        writeLine();
    }
    return true;
}

// A group membership: the global group's name on the _GROUP line (what a reader that shows the
// block shows), its key (shared by every member) on _KEY, its purpose, other type and notes,
// then the private group's notes. A task: its description on the _TASK line, its key, priority,
// categories and notes. The import of the program's own file makes each global group and task
// once and links every record that names its key. A person's alias group goes back as the ALIA
// lines it was made of.
bool RX::holdsGroupsOrTasks(PA& r) {
    const int slot = PA::groupSlot(r.type);
    const BB* groups = slot >= 0 ? r.idsIn(slot) : nullptr;
    const BB* tasks = r.taskid.ifHeld();
    return (groups && groups->size() > 0) || (tasks && tasks->size() > 0);
}

bool RX::blocksToWrite(PA& r) {
    const int slot = PA::groupSlot(r.type);
    const BB* groups = slot >= 0 ? r.idsIn(slot) : nullptr;
    for (int i = 0; groups && i < groups->size(); ++i)
        if (rec(groups->get(i), PRIVATEGROUP)) return true;
    const BB* tasks = r.taskid.ifHeld();
    for (int i = 0; tasks && i < tasks->size(); ++i)
        if (rec(tasks->get(i), TASK)) return true;
    return false;
}

void RX::writeGroupsAndTasks(PA& r, int level, BlockMark mark) {
    // (a record's blocks stand inside its own blocks where a damaged file links a citation of a
    // private group back to the group's holder: written once, at the outer place)
    if (!holdsGroupsOrTasks(r) || std::find(heldOpen_.begin(), heldOpen_.end(), r.iid) != heldOpen_.end())
        return;
    heldOpen_.push_back(r.iid);
    writeHeldBlocks(r, level, mark);
    heldOpen_.pop_back();
}

void RX::writeBlockMark(int level, BlockMark mark) {
    if (mark == BlockMark::None) return;
    num(level);
    if (mark == BlockMark::Own)
        lit(" _OWN");
    else
        lit(" _OF ").lit(mark == BlockMark::Evidence ? owntexts::kOfEvidence : owntexts::kOfCitation);
    writeLine();
}

void RX::writeHeldBlocks(PA& r, int level, BlockMark mark) {
    int slot = PA::groupSlot(r.type);
    const BB* groups = slot >= 0 ? r.idsIn(slot) : nullptr;
    for (int i = 0; groups && i < groups->size(); ++i) {
        PA* own = rec(groups->get(i), PRIVATEGROUP);
        if (!own) continue;
        PA* global = rec(own->fwdiid, GLOBALGROUP);
        if (!global) {
            // A private group of no global group (the window makes one so): a block without a key.
            flushPending();
            num(level).lit(" _GROUP").writeLine();
            writeBlockMark(level + 1, mark);
            writeLinesOn(own->notes.ifHeld(), level + 1, "_PNOTE");
            writeOwnDates(*own, level + 1, owntexts::kPrivateDatesTag, false);
            writeBlockLinks(*own, level + 1);
            continue;
        }
        if (level == 1 && writeAliasLines(r, *own, *global)) {
            blocked_.insert(global->iid);
            continue;
        }
        writeGroupBlock(*global, own, level, mark);
    }
    const BB* tasks = r.taskid.ifHeld();
    for (int i = 0; tasks && i < tasks->size(); ++i)
        if (PA* task = rec(tasks->get(i), TASK)) writeTaskBlock(*task, level, mark);
}

void RX::writeGroupBlock(PA& global, PA* own, int level, BlockMark mark) {
    namespace GU = rec::globalgroup::user;
    const int below = level + 1;
    flushPending();
    writeBlockLine(level, " _GROUP", line(global, GU::NAME));
    writeBlockMark(below, mark);
    num(below).lit(" _KEY ").num(ownKey(global.iid)).writeLine();
    const std::pair<int, const char*> texts[] = {{GU::PURPOSE, " _PURP "}, {GU::OTHER_TYPE, " _OTYPE "}};
    for (const auto& [k, tag] : texts)
        if (len(line(global, k)) > 0) num(below).lit(tag).writeTextLine(line(global, k));
    writeLinesOn(global.notes.ifHeld(), below, "_GNOTE");
    if (own) writeLinesOn(own->notes.ifHeld(), below, "_PNOTE");
    writeOwnCodes(global, below);
    writeOwnDates(global, below, owntexts::kDatesTag, false);
    if (own) writeOwnDates(*own, below, owntexts::kPrivateDatesTag, false);
    if (blocked_.insert(global.iid).second) writeBlockLinks(global, below);
    if (own) writeBlockLinks(*own, below);
}

void RX::writeTaskBlock(PA& task, int level, BlockMark mark) {
    const int below = level + 1;
    flushPending();
    writeBlockLine(level, " _TASK", line(task, rec::task::user::DESCRIPTION));
    writeBlockMark(below, mark);
    num(below).lit(" _KEY ").num(ownKey(task.iid)).writeLine();
    if (int priority = task.peekIntValue(rec::task::slot::PRIORITY); priority != 0)
        num(below).lit(" _PRIO ").num(priority).writeLine();
    writeLinesOn(task.linesIn(rec::task::slot::CATEGORIES), below, "_TCAT");
    writeLinesOn(task.notes.ifHeld(), below, "_TNOTE");
    writeOwnCodes(task, below);
    writeOwnDates(task, below, owntexts::kDatesTag, false);
    if (blocked_.insert(task.iid).second) writeBlockLinks(task, below);
}

// A private group's links stand in a `_PGROUP` block of their own, apart from its global group's.
void RX::writeBlockLinks(PA& r, int level) {
    if (r.type == PRIVATEGROUP) {
        bool any = false;
        for (int i = 0; i < r.noteid->size() && !any; ++i) any = rec(r.noteid->get(i), NOTESRECORD);
        for (int i = 0; i < r.evidid->size() && !any; ++i) any = rec(r.evidid->get(i));
        for (int i = 0; i < r.taskid->size() && !any; ++i) any = rec(r.taskid->get(i), TASK);
        if (!any) return;
        num(level).lit(" _PGROUP").writeLine();
        ++level;
    }
    for (int i = 0; i < r.noteid->size(); ++i)
        if (int id = r.noteid->get(i); rec(id, NOTESRECORD))
            num(level).lit(" NOTE ").xref(u'N', id).writeLine();
    writeCitations(r, level);
    for (int i = 0; i < r.taskid->size(); ++i) writeKeyLine(level, " _TASKKEY ", r.taskid->get(i), TASK);
    if (const int up = RecordEdits::parentSlot(r.type); up >= 0) {
        writeKeyLine(level, " _UPKEY ", r.peekIntValue(up), r.type);
        if (const BB* subs = r.idsIn(RecordEdits::subSlot(r.type)))
            for (int i = 0; i < subs->size(); ++i) writeKeyLine(level, " _SUBKEY ", subs->get(i), r.type);
    }
}

void RX::writeKeyLine(int level, const char* tag, int id, char16_t type) {
    if (rec(id, type)) num(level).lit(tag).num(ownKey(id)).writeLine();
}

void RX::writeUnheldGroupsAndTasks() {
    // A block names the groups and tasks it links to by keys given as they are named, so the
    // blocks of those not yet written follow in the order of their keys; a record that nothing
    // names takes the next key when its turn comes in the order of ids.
    std::vector<int> rest;
    for (char16_t type : {GLOBALGROUP, TASK})
        for (auto it = persons_->getIndexIterator(type); it.hasNext();)
            if (Ref<PA> r = it.next(); r && !blocked_.count(r->iid)) rest.push_back(r->iid);
    std::sort(rest.begin(), rest.end());
    auto write = [this](int id) {
        PA* r = rec(id);
        if (!r || blocked_.count(id)) return;
        if (r->type == GLOBALGROUP)
            writeGroupBlock(*r, nullptr, 0);
        else if (r->type == TASK)
            writeTaskBlock(*r, 0);
    };
    size_t keyed = 0, next = 0;
    for (;;) {
        while (keyed < keyOrder_.size()) write(keyOrder_[keyed++]);
        while (next < rest.size() && blocked_.count(rest[next])) ++next;
        if (next == rest.size()) break;
        write(rest[next++]);
    }
}

// A block's first line with its text as the value (on CONC lines below where it is long), or
// none.
void RX::writeBlockLine(int level, const char* tag, const CharArray& text) {
    num(level).lit(tag);
    if (len(text) > 0)
        lit(" ").writeTextLine(text);
    else
        writeLine();
}

void RX::writeEventAddress(PA& r, int level) {
    PA* a = rec(r.iid);
    if (!a) return;
    PA* b = rec(a->fwdiid);
    if (!b) return;
    // A private event reaches its address through its global event; an education or an
    // occupation links its address itself.
    const bool career = b->type == GLOBALADDRESS;
    PA* c = career ? b : rec(b->fwdiid);
    if (!c) return;
    CharArray place = line(*c, rec::globaladdress::user::GEDCOM_PLAC);
    const BP* lines = c->linesIn(rec::globaladdress::slot::ADDRESS_LINES);
    const bool placed = len(place) > 0, lined = addressToWrite(lines, *c);
    // What the import makes of the address these lines give: an event's PLAC alone is a shared
    // place, an ADDR or FORM line (or no PLAC) an address of the event's own.
    using owntexts::AddressUse;
    const AddressUse use = career ? AddressUse::Career
                           : !placed || lined || len(line(*c, rec::globaladdress::user::GEDCOM_FORM)) > 0
                               ? AddressUse::EventAddress
                               : AddressUse::Place;
    const PA& made = owntexts::madeAddress(use, placed, lined);
    if (placed) {
        flushPending();
        num(level).lit(" PLAC ").val(place).writeLine();
        writePlaceForm(*c, level + 1);
        // The notes and other values of an event's place, two links away, and of an education's
        // or occupation's address go under its PLAC line (the place structure takes notes).
        writePlaceNotes(*c, level + 1);
        writeOwnAddressValues(*c, level + 1, made, false);
        writeAddressLinks(*c, level + 1);
        writeAddress(level, lines, *c);
        return;
    }
    // Without a place they go under the ADDR line, a bare one where the address has no lines.
    if (!writeAddress(level, lines, *c)) {
        if (!ownValuesToWrite(*c, &made, false) && !addressLinksToWrite(*c)) return;
        flushPending();
        num(level).lit(" ADDR").writeLine();
    }
    writeOwnAddressValues(*c, level + 1, made, false);
    writeAddressLinks(*c, level + 1);
}

bool RX::addressLinksToWrite(PA& g) {
    bool cited = false;
    for (int i = 0; i < g.evidid->size() && !cited; ++i)
        if (PA* v = rec(g.evidid->get(i)); v && rec(v->fwdiid, GLOBALEVIDENCE)) cited = true;
    if (!cited && !(holdsGroupsOrTasks(g) && blocksToWrite(g))) return false;
    return !linkedAddresses_.count(g.iid);
}

// The place structure takes source citations (so does an address's block in the program's own
// import, which gives them back to the address), and the address's group and task blocks follow
// (the import gives them to the address once it is known).
void RX::writeAddressLinks(PA& g, int level) {
    if (!addressLinksToWrite(g)) return;
    linkedAddresses_.insert(g.iid);
    writeCitations(g, level);
    writeGroupsAndTasks(g, level);
}

bool RX::addressToWrite(const BP* lines, PA& g) {
    for (int i = 0; lines && i < lines->size(); ++i)
        if (len(lines->get(i)) > 0) return true;
    return hasAddressParts(g);
}

// An identity number kept as an address of category "other" holds the number, not an address
// part, in its structured list.
bool RX::isIdentityAddress(PA& g) {
    if (g.type2 != rec::code::addrcat::OTHER) return false;
    CharArray kind = line(g, rec::globaladdress::user::OTHER_CATEGORY);
    return equals2(kind, "IDNO") || equals2(kind, "SSN/SSI");
}

bool RX::hasAddressParts(PA& g) {
    const BP* parts = g.linesIn(rec::globaladdress::slot::STRUCTURED_ADDRESS);
    if (!parts || isIdentityAddress(g)) return false;
    for (int i = 0; i < parts->size() && i < 6; ++i)
        if (len(parts->get(i)) > 0) return true;
    return false;
}

// The free-form lines under one ADDR line, then the structured parts of g (ADR1, ADR2, CITY,
// STAE, POST, CTRY) that are not empty. Without free-form lines but with parts the ADDR line
// has no value of its own, which an import reads back as an address of those parts alone.
bool RX::writeAddress(int level, const BP* lines, PA& g) {
    bool written = false;
    if (lines)
        for (int i = 0; i < lines->size() && !written; ++i) written = len(lines->get(i)) > 0;
    bool parts = hasAddressParts(g);
    if (written) {
        writeLines(level, " ADDR ", *lines);
    } else if (parts) {
        flushPending();
        num(level).lit(" ADDR").writeLine();
    }
    if (!parts) return written;
    static const char* const tags[] = {" ADR1 ", " ADR2 ", " CITY ", " STAE ", " POST ", " CTRY "};
    const BP* list = g.linesIn(rec::globaladdress::slot::STRUCTURED_ADDRESS);
    for (int i = 0; i < list->size() && i < rec::globaladdress::structured::COUNT; ++i) {
        CharArray v = list->get(i);
        if (len(v) == 0) continue;
        num(level + 1).lit(tags[i]).val(v).writeLine();
    }
    return true;
}

// Empty address lines (the blank line that parts phone numbers from the address, say) are left
// out: an empty ADDR or CONT line is read back as no line at all, so writing it would only move
// the lines that follow.
void RX::writeLines(int level, const char* tag, const BP& lines) {
    bool first = true;
    for (int i = 0; i < lines.size(); ++i) {
        if (len(lines.get(i)) == 0) continue;
        flushPending();
        if (first)
            num(level).lit(tag);
        else
            num(level + 1).lit(" CONT ");
        first = false;
        val(lines.get(i)).writeLine();
    }
}

bool RX::writeAddressLines(PA& g, int level) {
    const BP* lines = g.linesIn(rec::globaladdress::slot::ADDRESS_LINES);
    if (lines && lines->size() > 0) return writeAddress(level, lines, g);
    CharArray place = line(g, rec::globaladdress::user::GEDCOM_PLAC);
    return writeAddress(level, len(place) > 0 ? &parsePLAC(place) : nullptr, g);
}

// The import keeps a residence's dates and place in its global address: they are written as
// DATE and PLAC lines, which it reads back there. (Written as address lines alone, the dates were
// lost and the place came back as address lines.)
void RX::writeResiAddress(PA& n, int level) {
    PA* g = rec(n.fwdiid);
    if (g) {
        writeDateLine(reformatDate(g, nullptr), level, level);
        CharArray place = line(*g, rec::globaladdress::user::GEDCOM_PLAC);
        const BP* lines = g->linesIn(rec::globaladdress::slot::ADDRESS_LINES);
        // The import makes a locality of a residence's place, and an address again of one with
        // address lines; its own values go under the PLAC line, or else under the ADDR line.
        bool lined = false;
        for (int i = 0; lines && i < lines->size() && !lined; ++i) lined = len(lines->get(i)) > 0;
        const PA& made = owntexts::madeAddress(owntexts::AddressUse::Residence, len(place) > 0, lined);
        if (len(place) > 0) {
            flushPending();
            num(level).lit(" PLAC ").val(place).writeLine();
            writePlaceForm(*g, level + 1);
            writePlaceNotes(*g, level + 1);
            writeOwnAddressValues(*g, level + 1, made, true);
            writeAddressLinks(*g, level + 1);
            writeAddress(level, lines, *g);
            return;
        }
        // Without a place the address's notes go under its ADDR line, which every import reads
        // as the address's notes (under RESI they would be read as the residence's).
        if (!writeAddressLines(*g, level)) {
            if (!ownValuesToWrite(*g, &made, true) && noteCount(*g) == 0 && !addressLinksToWrite(*g))
                return;
            flushPending();
            num(level).lit(" ADDR").writeLine();
        }
        writePlaceNotes(*g, level + 1);
        writeOwnAddressValues(*g, level + 1, made, true);
        writeAddressLinks(*g, level + 1);
        return;
    }
    CharArray location = line(n, rec::privateaddress::user::LOCATION);
    if (len(location) == 0) return;
    BP& parts = parsePLAC(location);
    if (parts.size() > 0) writeLines(level, " ADDR ", parts);
}

// A REPO record's address has no place structure: its notes (NOTE, as under an address of any
// file) and its texts go below its ADDR line, a bare one where it has no lines or parts.
void RX::writeArchiveAddress(PA* g, int level) {
    if (!g) return;
    if (!writeAddressLines(*g, level)) num(level).lit(" ADDR");
    // (the bare line stays pending until a line below it comes)
    writeOwnAddressValues(*g, level + 1, owntexts::madeAddress(owntexts::AddressUse::Archive, false, true), false);
    for (const owntexts::OwnText& t : owntexts::kOwnArchiveAddressTexts) {
        const CharArray& v = line(*g, t.line);
        if (len(v) == 0) continue;
        flushPending();
        num(level + 1).lit(" ").lit(t.tag).lit(" ").writeTextLine(v);
    }
    if (noteCount(*g) > 0) flushPending();
    writePlaceNotes(*g, level + 1);
    writeAddressLinks(*g, level + 1);
    line_.reset();
}

void RX::writeSourceDetail(PA& v, int level, bool ofSource) {
    // A citation points at the SOUR record of its global evidence; without one there is
    // nothing to point at, and the citation is left out.
    // Media written inside other sources' records have no record to point at either.
    PA* global = rec(v.fwdiid, GLOBALEVIDENCE);
    if (!global) return;
    if (embeddedMedia(*global)) {
        // A picture of a person, couple or event, or media a source holds: its OBJE block, as
        // the file gave it.
        if (ofSource || pictureOwner(v)) writePictureBlock(*global, level, &v);
        return;
    }
    flushPending();
    num(level).lit(" ").lit(ofSource ? owntexts::kSourceCitationTag : "SOUR").lit(" ");
    xref(u'S', global->iid).writeLine();
    CharArray ref = line(v, rec::privateevidence::user::REFERENCE);
    if (len(ref) > 0) num(level + 1).lit(" PAGE ").val(ref).writeLine();
    // A date of nothing but its separators ("--", what an empty date box saves) writes no DATE
    // line, and then no DATA line either: an empty DATA block is nothing a reader can use.
    if (isSet(*v.sdp)) {
        CharArray date = reformatDate(&v, rec(v.fwdiid));
        if (len(date) > 0 || !dateRest_.empty()) {
            num(level + 1).lit(" DATA").writeLine();
            writeDateLine(date, level + 2, level + 1);
        }
    }
    // Positions 1-4 are QUAY 0-3; "unknown" has no QUAY value.
    if (quayOf(v.gconfi) >= 0) num(level + 1).lit(" QUAY ").num(quayOf(v.gconfi)).writeLine();
    writeNotes(&v, level + 1);
    writeAssessmentNote(v, v.linesIn(rec::privateevidence::slot::RELEVANCE), level + 1);
    if (ownCitationCodes(v)) writeOwnCodes(v, level + 1);
    // The date entered where its DATE line and the narrative notes beside it do not give it back.
    writeOwnDates(v, level + 1, owntexts::kDatesTag, true);
    writeGroupsAndTasks(v, level + 1);
}

void RX::writeAssessmentNote(PA& r, const BP* lines, int level) {
    if (!PA::holdsText(lines)) return;
    for (int i = 0; i < lines->size(); ++i) {
        if (i == 0 && noteCount(r) == 0)
            num(level).lit(" NOTE ");
        else
            num(level + 1).lit(" CONT ");
        lit("Evidence Assessment: ").writeTextLine(lines->get(i));
    }
}

// The place's form (its hierarchy's names), which the place structure holds on its FORM line.
void RX::writePlaceForm(PA& place, int level) {
    CharArray form = line(place, rec::globaladdress::user::GEDCOM_FORM);
    if (len(form) > 0) num(level).lit(" FORM ").val(form).writeLine();
}

void RX::writePlaceNotes(PA& place, int level) {
    for (int i = 0; i < noteCount(place); ++i) writeNoteLine(level, i == 0, place.notes->get(i));
}

bool RX::notesUnderPlace(const PA& r, const PA& linked) {
    if (r.type == ARCHIVE) return linked.type == GLOBALADDRESS;
    // A residence's address has its notes under its PLAC or ADDR line (writeResiAddress).
    if (r.type == PRIVATEADDRESS) return linked.type == GLOBALADDRESS;
    return (r.type == EDUCATION || r.type == OCCUPATION) && linked.type == GLOBALADDRESS &&
           len(line(linked, rec::globaladdress::user::GEDCOM_PLAC)) > 0;
}

bool RX::hasNotesToWrite(PA& r) {
        for (int i = 0; i < r.noteid->size(); ++i)
            if (rec(r.noteid->get(i), NOTESRECORD)) return true;
    if (noteCount(r) > 0) return true;
    PA* linked = rec(r.fwdiid);
    return linked && !writtenAsRecord(linked->type) && !notesUnderPlace(r, *linked) && noteCount(*linked) > 0;
}

bool RX::writtenAsRecord(char16_t type) {
    return type == PERSON || type == COUPLE || type == NOTESRECORD || type == GLOBALEVIDENCE || type == ARCHIVE;
}

void RX::writeNotes(PA* r, int level) {
    if (!keepBareLine_ || (r && hasNotesToWrite(*r))) flushPending();
    if (!r) return;
        for (int i = 0; i < r->noteid->size(); ++i) {
            int id = r->noteid->get(i);
            if (rec(id, NOTESRECORD)) num(level).lit(" NOTE ").xref(u'N', id).writeLine();
        }
    int own = noteCount(*r);
    for (int i = 0; i < own; ++i) writeNoteLine(level, i == 0, r->notes->get(i));
    // A private event's own note is marked so, for the import of the program's own file, which
    // otherwise gives an event's notes to its global event; the global event's follow in a note
    // of their own.
    bool marked = own > 0 && r->type == PRIVATEEVENT;
    if (marked) num(level + 1).lit(" _OWN").writeLine();
    // The notes of a linked record that has no record of its own in the export (a global event,
    // a global address) continue this note; a residence's place has them under its PLAC line.
    // Those of a linked family, source or repository are left to its own record: repeated here
    // they would be read back as this record's notes, and every further round trip would add
    // them once more.
    PA* linked = rec(r->fwdiid);
    if (linked && !writtenAsRecord(linked->type) && !notesUnderPlace(*r, *linked) && noteCount(*linked) > 0) {
        int from = linked == yesNoteOf_ ? 1 : 0;
        for (int i = from; i < linked->notes->size(); ++i)
            writeNoteLine(level, i == from && (own == 0 || marked), linked->notes->get(i));
    }
}

void RX::writeNoteLine(int level, bool first, const CharArray& text) {
    if (!first) {
        num(level + 1).lit(" CONT ");
    } else if (readAsPointer(text)) {
        // Below an empty NOTE line, a CONC line gives the same text, and no reader takes it for a
        // pointer.
        num(level).lit(" NOTE").writeLine();
        num(level + 1).lit(" CONC ");
    } else {
        num(level).lit(" NOTE ");
    }
    writeTextLine(text);
}

bool RX::readAsPointer(const CharArray& text) {
    int n = len(text), s = 0;
    while (s < n && text[s] <= u' ') ++s;
    while (n > s && text[n - 1] <= u' ') --n;
    if (n - s < 3 || text[s] != u'@' || text[n - 1] != u'@') return false;
    for (int i = s + 1; i < n - 1; ++i)
        if (text[i] == u'@') return false;
    return true;
}

bool& RX::showCHAN() {
    static bool flag = false;
    return flag;
}

void RX::writeRecordTrailer(PA* r) {
    if (!r) return;
    line_.reset();
        int n = std::min(r->previds->size(), r->previdtypes->size());
        for (int i = 0; i < n; ++i) {
            if (r->previdtypes->get(i) != 9) continue;
            lit("1 REFN ").val(r->previds->get(i)).writeLine();
            if (i + 1 < n && r->previdtypes->get(i + 1) == 10 && len(r->previds->get(i + 1)) > 0)
                lit("2 TYPE ").val(r->previds->get(i + 1)).writeLine();
    }
    int at = r->previdtypes->index(3, 0);
    if (at < 0) at = r->previdtypes->index(4, 0);
    if (at >= 0 && at < r->previds->size()) lit("1 RIN ").val(r->previds->get(at)).writeLine();
    CharArray stamp = line(*r, rec::STAMP);
    if (showCHAN() && len(stamp) >= 8) {
        lit("1 CHAN").writeLine();
        lit("2 DATE ").val(getDDMMMYYYY(stamp)).writeLine();
        if (stamp.length() == 14) lit("3 TIME ").val(getHHMMSS(stamp)).writeLine();
    }
}

}  // namespace stirpola
