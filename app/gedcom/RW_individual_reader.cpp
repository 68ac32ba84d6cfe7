// app/gedcom/RW_individual_reader.cpp - the INDI record reader of GedcomLoad: the person with its names, events, attributes, links and closing steps.
#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

#include "app/gedcom/RW_line_tests.h"
#include "app/gedcom/event_names.h"
#include "app/gedcom/gedcom_load.h"
#include "app/gedcom/own_texts.h"
#include "app/model/PA_value_lists.h"
#include "app/model/PJ_record_event.h"
#include "app/model/shared_texts.h"
#include "platform/lang/lang_rules.h"

namespace stirpola {

using namespace vexomir;
using namespace gedtext;

// The INDI reader's working lists: the record's address and contact lines, a residence's, the room
// of the names that title its events and the ids of the events it made; no other reader reaches them.
struct GedcomLoad::IndiLists {
    IndiLists() { recstrad.setMinimumElements(6); }
    BP recad{7, 5};
    BP recstrad{6, 1};
    BP recphon{3, 3};
    BP recemail{3, 3};
    BP recfax{3, 3};
    BP recwww{3, 3};
    BP recnotes{5, 5};
    BP resiad{7, 5};
    BP resiphon{3, 3};
    BP resiemail{3, 3};
    BP resifax{3, 3};
    BP resiwww{3, 3};
    BP resinotes{5, 5};
    /// The lines of a residence's address's own in the program's own file.
    GedcomLoad::OwnAddressLines resiown;
    vexomir::BZ namework{4096};
    BB events{5, 10};
};

void GedcomLoad::StateDrop::operator()(IndiLists* p) const {
    delete p;
}

GedcomLoad::IndiLists& GedcomLoad::indiLists() {
    if (!indiLists_) indiLists_.reset(new IndiLists());
    return *indiLists_;
}

namespace {

using rwline::tc;
namespace PS = rec::person::slot;
namespace ES = rec::couple::slot;
namespace SS = rec::globaladdress::slot;
namespace SU = rec::globaladdress::user;

// The state one INDI record shares between its handlers.
struct Indi {
    BP& lines;
    PA& person;
    CharArray& tag;  // the reader's tag buffer, reused for every line of the record
    std::u16string xref;  // the record's own cross-reference text, without at signs
    Ref<PA> name;    // the record the last NAME line made, or none
    Ref<PA> alias;   // the record's alias group, made at its first ALIA line
    std::vector<Ref<PA>> couples;  // the couples of its FAMS lines, in order
    bool addrflag = false;
    /// The program's own file: the texts of its name blocks (`_FORN`, `_SURN`, `_TITL`), given to
    /// the names once the record is read, and the surname prefixes they name, which the NAME
    /// values hold before their surnames and which are no name words.
    struct OwnName {
        int slot;
        int place;                                          // 0-based, among the person's names of that kind
        std::vector<std::pair<uint64_t, CharArray>> texts;  // by tag code
        std::vector<CharArray> spellings;
        /// Its `_GROUP` and `_TASK` blocks, read once the name is known.
        std::vector<GedcomLoad::HeldBlock> blocks;
    };
    std::vector<OwnName> ownNames = {};
    std::vector<std::u16string> ownPrefixes = {};
    /// Whose residences the record's RESI lines are: a person's, or a couple's (FAM.RESI), with
    /// the path its report and note lines name and the slot of its address list.
    const char* resiPath = "INDI.RESI";
    int resiSlot = PS::PRIVATE_ADDRESSES;
};

// A handler's verdict: go on with the next level-1 line, or drop the rest of the record.
constexpr bool NEXT = true;
constexpr bool END = false;

CharArray chars(const char* utf8) { return String(utf8).toCharArray(); }

bool hasValue(const CharArray& line, int pos) { return pos >= 0 && pos < line.length(); }

// A value that is empty or exactly "?" counts as none in event, attribute and residence lines.
bool realValue(const CharArray& line, int pos) {
    if (!hasValue(line, pos)) return false;
    return !(line.length() - pos == 1 && line[pos] == u'?');
}

void addRef(PA& rec, int id) {
    rec.editRefby().add(id);
}

void addNote(PA& rec, const CharArray& text) {
    rec.editNotes().addNoCopy(text);
}

void stamp(GedcomLoad& rw, PA& rec) {
    rw.store()->stamp(rec);
}

void linkedEvent(GedcomLoad& rw, PA& a, PA& b) {
    rw.linked(a, b);
}

// "UNRECOGNISED <path> TAG: <tag>", with " in <id>/<xref>" in the long form, and the line, into
// the load report and the person's notes.
void unrecognised(GedcomLoad& rw, Indi& st, const char* path, const CharArray& line, bool longForm = true) {
    rw.line().bz.reset();
    rw.line().bz.append("UNRECOGNISED ").append(path).append(" TAG: ").append3(st.tag);
    if (longForm) rw.line().bz.append(" in ").append(st.person.iid).append(u'/').appendView(st.xref);
    rw.reportWithLine(line, &st.person, longForm);
}

// The report line goes to the load report, and a different label with the line to `rec`'s notes.
void misplaced(GedcomLoad& rw, Indi& st, const char* path, const CharArray& line, PA& rec, const char* noteLabel) {
    rw.line().bz.reset();
    rw.line().bz.append("UNRECOGNISED ").append(path).append(" TAG: ").append3(st.tag);
    rw.line().bz.append(" in ").append(st.person.iid).append(u'/').appendView(st.xref);
    rw.reportWithLine(line, nullptr);
    addNote(rec, chars(noteLabel));
    addNote(rec, line.clone());
}

// True for the code of a tag that holds a note (the code of the tag just cut: GedcomLineCursor::tagcode).
bool isNoteCode(uint64_t c) {
    return GedcomLineCursor::codeIn(c, {tc("NOTE"), tc("_MEN"), tc("INFO"), tc("COMM")});
}

// When the line has no value, whether a level-2 line follows (the cursor is left before it).
bool subordinateFollows(GedcomLoad& rw, BP& lines) {
    if (rw.line().cur.getRequestedLevel(lines, 2).isNull()) return false;
    rw.line().cur.backtrackLevel();
    return true;
}

// The record of a pointer in `xref`: found, made with its stamp and the pointer as other id 0,
// refused by the store, or held by a record of another type (reported).
enum class Found { Ok, Refused, Conflict };
Found findOrMake(GedcomLoad& rw, const CharArray& xref, char16_t type, BP& lines, Ref<PA>& out) {
    bool fresh = false;
    int id = rw.translateId(xref, fresh);
    out = fresh ? nullptr : rw.store()->get(id);
    if (!out) {
        out = rw.create(type, id);
        if (!out) return Found::Refused;
        stamp(rw, *out);
        rw.addPrevIdNoCopy(*out, gedtext::countedText(xref), 0);
        return Found::Ok;
    }
    if (out->type != type) {
        rw.mismatch(*out, xref, type, lines);
        out = nullptr;
        return Found::Conflict;
    }
    return Found::Ok;
}

// A private address of the person with its global address behind it; false when refused.
bool addressPair(GedcomLoad& rw, PA& person, Ref<PA>& priv, Ref<PA>& glob, int slot = PS::PRIVATE_ADDRESSES) {
    priv = rw.create(PC::PRIVATEADDRESS);
    if (!priv) return false;
    glob = rw.create(PC::GLOBALADDRESS);
    if (!glob) return false;
    stamp(rw, *priv);
    stamp(rw, *glob);
    person.editIds(slot).add(priv->iid);
    addRef(*priv, person.iid);
    priv->fwdiid = glob->iid;
    addRef(*glob, priv->iid);
    linkedEvent(rw, person, *priv);
    linkedEvent(rw, *priv, *glob);
    return true;
}

// An identity number kept as an address of category "other" (IDNO, SSN, SSI).
void identityAddress(PA& glob, const char* label, const CharArray& value) {
    glob.resetLines(SS::STRUCTURED_ADDRESS, 10, 10).add(value);
    owntexts::giveMadeChoices(glob, owntexts::AddressUse::Identity, false, false);
    GedcomLoad::setUser(glob, SU::OTHER_CATEGORY, chars(label));
    GedcomLoad::setUser(glob, SU::OTHER_TYPE, value.clone());
}

// ---------------------------------------------------------------------------------------------
// NAME and ALIA

void aliasLine(GedcomLoad& rw, Indi& st, const CharArray& line) {
    rw.line().cur.getId3(line, rw.line().tagt);
    if (!st.alias) {
        Ref<PA> group = rw.create(PC::GLOBALGROUP);
        if (!group) return;
        stamp(rw, *group);
        group->type2 = rec::code::group::POSSIBLE_DUPLICATES;
        GedcomLoad::setUser(*group, rec::globalgroup::user::NAME, chars(gedtext::kAliasGroupName));
        GedcomLoad::setUser(*group, rec::globalgroup::user::PURPOSE, chars(gedtext::kAliasGroupPurpose));
        st.alias = group;
        Ref<PA> priv = rw.create(PC::PRIVATEGROUP);
        if (priv) {
            stamp(rw, *priv);
            priv->fwdiid = group->iid;
            addRef(*group, priv->iid);
            st.person.editIds(PS::PRIVATE_GROUPS).add(priv->iid);
            addRef(*priv, st.person.iid);
            linkedEvent(rw, st.person, *priv);
            linkedEvent(rw, *priv, *group);
        }
    }
    // A value that is no cross-reference (a name, as many programs write) is kept as written.
    rw.line().bz.reset();
    CharArray& value = rw.line().cur.tagparm;
    if (rw.line().tagt[0] == 0 && value.lengthOrZero() > 0)
        rw.line().bz.append(gedtext::kAliasNames).append(value);
    else
        rw.line().bz.append(gedtext::kAliasCites).append(rw.translateId(rw.line().tagt));
    addNote(*st.alias, rw.line().bz.getChars());
}

// The export writes the notes of a person's name records as one note under NAME per kind of
// name: a heading ("Notes for Given Names" ...), then for each name record with notes its name
// and its note lines, in the order of the person's list. Read into one record, such a note would
// carry its headings and names along and grow with every round trip, so it goes back to the
// records it came from. A note that does not fit the layout stays where it was read.
bool returnNameNotes(GedcomLoad& rw, PA& person, PA& holder, int from) {
    BP* held = holder.notes.ifHeld();
    if (!held) return false;
    BP& notes = *held;
    int n = notes.size();
    if (n - from < 2) return false;
    static const char* const headings[] = {"Notes for Name Prefixes", "Notes for Given Names", "Notes for Surnames",
                                           "Notes for Name Suffixes"};
    int kind = -1;
    for (int k = 0; k < 4; ++k)
        if (BP::equals(notes.get(from), String(headings[k]))) kind = k;
    if (kind < 0) return false;
    std::vector<Ref<PA>> group;
    if (const BB* ids = person.idsIn(kind == 1 ? PS::FORENAMES : kind == 2 ? PS::SURNAMES : PS::TITLES))
        for (int i = 0; i < ids->size(); ++i) {
            Ref<PA> r = rw.store()->get(ids->get(i));
            if (!r) continue;
            bool suffix = r->type2 == rec::code::titlepos::POST_FIX;
            if (kind == 0 && suffix) continue;
            if (kind == 3 && !suffix) continue;
            group.push_back(r);
        }
    // Each name line starts the notes of the next record of that name; the first line after the
    // heading must be one. A name of several words that came back as one record a word (a
    // forename "Magnus Eduard" typed in the window) is the run of those records: its notes go to
    // the first of them.
    auto text = [](const CharArray& c) {
        return c.isNull() ? std::u16string() : std::u16string(c.data(), static_cast<size_t>(c.length()));
    };
    auto runAt = [&](size_t at, const std::u16string& l) -> size_t {
        std::u16string joined;
        for (size_t k = at; k < group.size(); ++k) {
            if (k > at) joined += u' ';
            joined += text(GedcomLoad::getUser(*group[k], rec::name::user::NAME));
            if (joined == l) return k - at + 1;
            if (joined.size() >= l.size()) break;
        }
        return 0;
    };
    std::vector<std::pair<Ref<PA>, std::vector<CharArray>>> found;
    size_t next = 0;
    for (int i = from + 1; i < n; ++i) {
        CharArray l = notes.get(i);
        std::u16string lt = text(l);
        size_t at = next, run = 0;
        while (at < group.size() && (run = runAt(at, lt)) == 0) ++at;
        if (at < group.size()) {
            found.push_back({group[at], {}});
            next = at + run;
        } else if (found.empty()) {
            return false;
        } else {
            found.back().second.push_back(l);
        }
    }
    notes.remove(from, n - 1);
    for (auto& [rec, lines] : found)
        for (auto& l : lines) addNote(*rec, l);
    return true;
}

// A value too long for one line goes on in CONC lines one level down (the export writes long
// NAME, GIVN, SURN and NICK values so): they are joined to it before it is read, up to a length far
// above any real name; a CONC line past it is reported with its line, not dropped unsaid.
constexpr int kMaxJoinedValue = 32768;

CharArray joinContinuations(GedcomLoad& rw, Indi& st, const CharArray& value) {
    gedtext::FieldJoin joined;
    int64_t total = value.length();
    rw.concRun(st.lines, [&](const CharArray& c, int from) {
        if (from >= c.length()) return;
        if (total + c.length() - from > kMaxJoinedValue) {
            rw.line().bz.reset();
            rw.line().bz.append("VALUE LONGER THAN ")
                .append(kMaxJoinedValue)
                .append(" CHARACTERS, CONC LINE NOT JOINED in ");
            rw.line().bz.append(st.person.iid).append(u'/').appendView(st.xref);
            rw.reportWithLine(c, &st.person, true);
            return;
        }
        joined.start(value);
        joined.append(gedtext::fieldView(c, from));
        total += c.length() - from;
    });
    return joined.started() ? joined.text() : value;
}

/// This program's own export ends its NICK value with the person's appellation in double quotes,
/// after the nicknames (which hold no double quote at either end): in such a file the text from
/// the first double quote to the last character is the appellation, one text, no nickname made
/// of its words, and the words before it are nicknames. Another program's NICK line is read as
/// nicknames.
bool ownAppellation(GedcomLoad& rw, PA& person, const CharArray& line, int start, std::vector<Ref<PA>>& made) {
    int n = line.length();
    if (!rw.ownFile() || start < 0 || n - start < 2 || line[n - 1] != u'"') return false;
    int open = start;
    while (open < n && line[open] != u'"') ++open;
    if (open >= n - 1) return false;
    rw.setUser(person, rec::person::user::APPELLATION, CharArray::of(line.data() + open + 1, n - open - 2));
    if (open > start) rw.names().extractNICK(CharArray::of(line.data(), open), start, &person, made);
    return true;
}

/// The Known As code that a keyword of a `_KNOWNAS` line names (an entry of the Known As list, in
/// any case), or -1.
int knownAsCode(std::u16string_view word) {
    const StringArray& list = PAValueLists::getKnownasList();
    for (int i = 0; i < list.length(); ++i) {
        CharArray entry = list[i].toCharArray();
        bool same = entry.length() == static_cast<int>(word.size());
        for (int c = 0; same && c < entry.length(); ++c)
            same = lang::toUpper(entry[c]) == lang::toUpper(word[static_cast<size_t>(c)]);
        if (same) return i;
    }
    return -1;
}

/// A NICK line under NAME. In this program's own file it may end with the appellation, and a
/// `3 _KNOWNAS` line under it gives each nickname of the line its Known As (one keyword a word of
/// the line, in order; the line is written only where one is not "yes"), so that a nickname comes
/// back as it was made. Another program's NICK line makes nicknames known as "yes", and the lines
/// under it are passed over as before.
void readNick(GedcomLoad& rw, Indi& st, PA& person, const CharArray& line, int start) {
    if (!rw.ownFile()) {
        rw.names().extractNICK(line, start, &person);
        return;
    }
    std::vector<Ref<PA>> made;
    if (!ownAppellation(rw, person, line, start, made)) rw.names().extractNICK(line, start, &person, made);
    CharArray l3;
    while (rw.line().cur.nextTagLine(st.lines, 3, l3, st.tag)) {
        if (rw.line().cur.tagcode != tc("_KNOWNAS")) continue;
        int from = rw.line().cur.aftertagpos;
        if (!hasValue(l3, from)) continue;
        std::u16string_view value(l3.data() + from, static_cast<size_t>(l3.length() - from));
        size_t k = 0, at = 0;
        bool bad = false;
        while (at < value.size()) {
            while (at < value.size() && value[at] <= u' ') ++at;
            if (at >= value.size()) break;
            size_t b = at;
            while (at < value.size() && value[at] > u' ') ++at;
            int code = knownAsCode(value.substr(b, at - b));
            if (code < 0 || k >= made.size()) bad = true;
            else if (made[k]) made[k]->type4 = static_cast<int8_t>(code);
            ++k;
        }
        if (bad) rw.noteValue(person, "INDI.NAME.NICK._KNOWNAS: ", l3);
    }
}

/// The name pieces under the NAME line just read (its level-2 GIVN, NPFX, NSFX, TITL, SPFX and
/// SURN lines, with the CONC lines under them), looked at ahead of the value from the cursor on,
/// without moving it: the lines are read again one by one afterwards. A line without a level is
/// passed over here and reported by that reading.
QY::NamePieces namePiecesAhead(GedcomLoad& rw, Indi& st) {
    QY::NamePieces pieces;
    BP& lines = st.lines;
    std::u16string tag, value;
    auto flush = [&] {
        if (!tag.empty()) pieces.add(tag, value);
        tag.clear();
        value.clear();
    };
    for (int i = rw.line().cur.curr; i < lines.size(); ++i) {
        const CharArray& l = lines.at(i);
        int level = GedcomLineCursor::getLevel(l);
        if (level < 0) continue;
        if (level <= 1) break;
        std::u16string_view text(l.data(), static_cast<size_t>(l.length()));
        size_t at = 0;
        while (at < text.size() && text[at] > u' ') ++at;  // the level
        auto word = [&] {
            while (at < text.size() && text[at] <= u' ') ++at;
            size_t b = at;
            while (at < text.size() && text[at] > u' ') ++at;
            return text.substr(b, at - b);
        };
        std::u16string_view t = word();
        while (at < text.size() && text[at] <= u' ') ++at;
        std::u16string_view rest = text.substr(at);
        if (level == 2) {
            flush();
            tag.assign(t);
            value.assign(rest);
        } else if (level == 3 && !tag.empty() && (t == u"CONC" || t == u"conc")) {
            value.append(rest);
        }
    }
    flush();
    return pieces;
}

/// The program's own file: the prefixes that the `_SPFX` lines of the name blocks under the NAME
/// line just read name, looked at ahead of its value without moving the cursor.
void ownPrefixesAhead(GedcomLoad& rw, Indi& st) {
    bool surname = false, inPrefix = false;
    std::u16string prefix;  // a long one goes on in the CONC lines below its line
    auto keep = [&] {
        if (inPrefix && !prefix.empty() &&
            std::find(st.ownPrefixes.begin(), st.ownPrefixes.end(), prefix) == st.ownPrefixes.end())
            st.ownPrefixes.push_back(prefix);
        inPrefix = false;
    };
    for (int i = rw.line().cur.curr; i < st.lines.size(); ++i) {
        const CharArray& l = st.lines.at(i);
        int level = GedcomLineCursor::getLevel(l);
        if (level < 0) continue;
        if (level <= 1) break;
        std::u16string_view text(l.data(), static_cast<size_t>(l.length()));
        size_t at = text.find(u' ');
        if (at == std::u16string_view::npos) continue;
        std::u16string_view rest = text.substr(at + 1);
        size_t end = rest.find(u' ');
        std::u16string_view tag = rest.substr(0, end);
        if (inPrefix && level == 4 && tag == u"CONC") {
            if (end != std::u16string_view::npos) prefix.append(rest.substr(end + 1));
            continue;
        }
        keep();
        if (level == 2) surname = tag == u"_SURN";
        if (level != 3 || !surname || tag != u"_SPFX" || end == std::u16string_view::npos) continue;
        prefix.assign(rest.substr(end + 1));
        inPrefix = true;
    }
    keep();
}

/// The NAME value with each prefix of the program's own name blocks taken out of its surname part
/// (the text between its first two slashes), where it stands as whole words before a surname.
CharArray withoutOwnPrefixes(const Indi& st, const CharArray& value, int start) {
    if (st.ownPrefixes.empty() || start >= value.length()) return value;
    std::u16string v(value.data(), static_cast<size_t>(value.length()));
    size_t open = v.find(u'/', static_cast<size_t>(start));
    if (open == std::u16string::npos) return value;
    size_t close = v.find(u'/', open + 1);
    if (close == std::u16string::npos) close = v.size();
    std::u16string part = v.substr(open + 1, close - open - 1);
    for (const std::u16string& p : st.ownPrefixes) {
        const std::u16string cut = p + u' ';
        for (size_t at = part.find(cut); at != std::u16string::npos; at = part.find(cut, at)) {
            if (at == 0 || part[at - 1] == u' ')
                part.erase(at, cut.size());
            else
                at += cut.size();
        }
    }
    return String(v.substr(0, open + 1) + part + v.substr(close)).toCharArray();
}

/// A name block of the program's own (`_FORN`, `_SURN` or `_TITL` with the name's place) and
/// its lines, kept for the end of the record.
void readOwnName(GedcomLoad& rw, Indi& st, const CharArray& line, int slot) {
    const int place = gedtext::smallNumber(gedtext::fieldView(line, rw.line().cur.aftertagpos), 1000000);
    Indi::OwnName name{slot, place - 1, {}, {}, {}};
    CharArray l3;
    while (rw.line().cur.nextTagLine(st.lines, 3, l3, st.tag)) {
        const uint64_t t = rw.line().cur.tagcode;
        // (the dates with their narratives below, read as a block is once the name is known)
        if (t == tc("_GROUP") || t == tc("_TASK") || t == tc(owntexts::kDatesTag)) {
            name.blocks.push_back({rw.line().cur, l3.clone(), t});
            continue;
        }
        CharArray text = rw.concField(l3, st.lines);
        if (t == tc("_SPELL"))
            name.spellings.push_back(text);
        else
            name.texts.emplace_back(t, text);
    }
    if (place > 0) st.ownNames.push_back(std::move(name));
}

/// The texts of the name blocks given to the names they name.
void takeOwnNames(GedcomLoad& rw, Indi& st) {
    for (const Indi::OwnName& n : st.ownNames) {
        const BB* ids = st.person.idsIn(n.slot);
        if (!ids || n.place >= ids->size()) continue;
        Ref<PA> r = rw.store()->get(ids->get(n.place));
        if (!r) continue;
        for (const auto& [code, text] : n.texts)
            if (const owntexts::OwnText* t = owntexts::findNameText(r->type, code))
                GedcomLoad::setUser(*r, t->line, text);
            else if (const owntexts::OwnCode* c = owntexts::findCode(r->type, code))
                if (int k = gedtext::smallNumber(gedtext::fieldView(text, 0), 128); k >= 0)
                    owntexts::setValue(*r, *c, k);
        for (const GedcomLoad::HeldBlock& b : n.blocks) rw.readHeldBlock(*r, b, st.lines);
        if (n.spellings.empty()) continue;
        BP& spellings = r->editLines(rec::name::slot::SPELLINGS);
        spellings.removeAll();
        for (const CharArray& t : n.spellings) spellings.addNoCopy(t);
    }
}

bool readName(GedcomLoad& rw, Indi& st, const CharArray& line) {
    PA& person = st.person;
    int start = rw.line().cur.aftertagpos;
    CharArray value = joinContinuations(rw, st, line);
    if (rw.ownFile()) {
        ownPrefixesAhead(rw, st);
        value = withoutOwnPrefixes(st, value, start);
    }
    QY::NamePieces pieces = namePiecesAhead(rw, st);
    rw.names().setTitlesAsWritten(rw.ownFile());
    st.name = rw.names().extractNAME(value, start, &person, &pieces);
    CharArray l2;
    while (rw.line().cur.nextTagLine(st.lines, 2, l2, st.tag)) {
        int p = rw.line().cur.aftertagpos;
        const uint64_t t = rw.line().cur.tagcode;
        PA& noteHolder = st.name ? *st.name : person;
        if (t == tc("GIVN"))
            rw.names().extractGIVN(joinContinuations(rw, st, l2), p, &person);
        else if (t == tc("SURN"))
            rw.names().extractSURN(joinContinuations(rw, st, l2), p, &person);
        else if (t == tc("NPFX"))
            rw.names().extractNPFX(l2, p, &person);
        else if (t == tc("NSFX") || t == tc("TITL"))
            rw.names().extractNSFX(l2, p, &person);
        else if (t == tc("SPFX"))
            rw.names().extractSPFX(l2, p, &person);
        else if (t == tc("NICK")) {
            readNick(rw, st, person, joinContinuations(rw, st, l2), p);
        } else if (t == tc("SOUR"))
            rw.readSourceStruc(l2, st.lines, &person);
        else if (isNoteCode(t)) {
            int from = noteHolder.notes->size();
            rw.readNoteStruc(l2, st.lines, &noteHolder);
            returnNameNotes(rw, person, noteHolder, from);
        } else if (t == tc("AKA") || t == tc("_AKA") || t == tc("_AKAN"))
            rw.names().extractAKA(l2, p, &person);
        else if (t == tc("ALIA"))
            aliasLine(rw, st, l2);
        else if (t == tc("_MARN"))
            rw.noteValue(person, "NAME._MARN: ", l2);
        else if (t == tc("_MARNM"))
            rw.noteValue(person, "NAME._MARNM: ", l2);
        else if (t == tc("TYPE"))
            rw.noteValue(noteHolder, "NAME.TYPE: ", l2);
        else if (t == tc("_ADATE"))
            rw.noteValue(noteHolder, "NAME._ADATE: ", l2);
        else if (rw.ownFile() && t == tc("_FORN"))
            readOwnName(rw, st, l2, PS::FORENAMES);
        else if (rw.ownFile() && t == tc("_SURN"))
            readOwnName(rw, st, l2, PS::SURNAMES);
        else if (rw.ownFile() && t == tc("_TITL"))
            readOwnName(rw, st, l2, PS::TITLES);
        else misplaced(rw, st, "INDI.NAME", l2, person, "INDI.NAME UNIDENTIFIED OR MISPLACED TAG:");
    }
    rw.names().endOfTag();
    return NEXT;
}

// ---------------------------------------------------------------------------------------------
// SEX and events

struct EventKind {
    const char16_t* name;
    int type;
    int slot;  // person slot that points at the event, or -1
};

// Codes 2 to 33 of the tag table. Confirmation is a religious event, not a marriage.
const EventKind* eventKind(int code) {
    static const EventKind kinds[] = {
        {u"Birth", 1, 0},          {u"Christening", 6, -1},      {u"Death", 2, 1},
        {u"Burial", 3, 2},         {u"Cremation", 3, 2},         {nullptr, 0, -1},
        {u"Adoption", 5, -1},      {u"Baptism", 6, -1},          {u"Baptism", 6, -1},
        {u"Bar Mitzvah", 6, -1},   {u"Bas Mitzvah", 6, -1},      {u"Blessing", 6, -1},
        {u"Adult Christening", 6, -1}, {nullptr, 0, -1},        {u"First Communion", 6, -1},
        {u"Ordination", 6, -1},    {u"Naturalization", 12, -1},  {u"Emigration", 10, -1},
        {u"Immigration", 11, -1},  {u"Census", 8, -1},           {u"Probate", 13, -1},
        {u"Will", 14, -1},         {u"Graduation", 7, -1},       {u"Retirement", 16, -1},
        {u"Confirmation", 6, -1},  {u"Marriage", 4, -1},         {u"Engagement", 16, -1},
        {u"Marriage License", 15, -1}, {u"Marriage Contract", 15, -1}, {u"Separation", 16, -1},
        {u"Common Law", 16, -1},   {u"Event", 16, -1},
    };
    if (code < 2 || code > 33 || !kinds[code - 2].name) return nullptr;
    return &kinds[code - 2];
}

}  // namespace

std::u16string_view eventnames::personKindName(uint64_t tag) {
    const EventKind* kind = eventKind(GedcomLoad::indiTagCodeOf(tag));
    return kind ? std::u16string_view(kind->name) : std::u16string_view();
}

int eventnames::personKindCategory(uint64_t tag) {
    const EventKind* kind = eventKind(GedcomLoad::indiTagCodeOf(tag));
    return kind ? kind->type : -1;
}

namespace {

bool hasDate(const RB& d) {
    return d.date1type != 0 || d.date2type != 0 || d.date1.lengthOrZero() > 0 || d.date2.lengthOrZero() > 0 ||
           d.narrative1.lengthOrZero() > 0 || d.narrative2.lengthOrZero() > 0;
}

// Whether a private event or its global event holds a date, or the global event a place.
bool hasDateOrPlace(GedcomLoad& rw, int privateId) {
    Ref<PA> pe = rw.store()->get(privateId);
    if (!pe || pe->type != PC::PRIVATEEVENT) return false;
    if (hasDate(*pe->sdp) || hasDate(*pe->edp)) return true;
    Ref<PA> ge = rw.store()->get(pe->fwdiid);
    return ge && (hasDate(*ge->sdp) || hasDate(*ge->edp) || ge->fwdiid != 0);
}

// An event the person points at (birth, death, burial) is the last of its kind in the record,
// except that one without a date and a place leaves an earlier one that has either: that stays
// the person's event and the other stays one of the person's events. The program's own export
// writes the person's own first, and any other of that kind after it: there the first stands.
void readEvent(GedcomLoad& rw, Indi& st, const CharArray& line, int type, std::u16string_view name, int slot) {
    Ref<PA> ev = rw.readEventStruc(st.tag, type, line, st.lines, &st.person, name, rw.indiLists().events);
    if (!ev || slot < 0) return;
    int earlier = st.person.peekIntValue(slot);
    if (rw.ownFile() && earlier != 0) return;
    if (earlier != 0 && earlier != ev->iid && !hasDateOrPlace(rw, ev->iid) && hasDateOrPlace(rw, earlier)) return;
    st.person.setObjInt(slot, ev->iid);
}

// An event labelled by its own tag (a copy: the tag buffer is reused by the event's lines).
void readTagEvent(GedcomLoad& rw, Indi& st, const CharArray& line) {
    const std::u16string label(gedtext::countedView(st.tag));
    readEvent(rw, st, line, 0, label, -1);
}

void readSex(GedcomLoad& rw, Indi& st, const CharArray& line) {
    int p = rw.line().cur.aftertagpos;
    if (!hasValue(line, p)) return;
    char16_t c = line[p];
    st.person.type2 = c == u'M'   ? rec::code::sex::MALE
                      : c == u'F' ? rec::code::sex::FEMALE
                                  : rec::code::UNSET;
}

// ---------------------------------------------------------------------------------------------
// attributes

struct CultureKind {
    char16_t type;
    int slot;
    bool conc;
};

// CAST, EDUC, NATI, OCCU, RELI and the military tags read as occupations.
bool readCulture(GedcomLoad& rw, Indi& st, const CharArray& line, const CultureKind& kind) {
    int p = rw.line().cur.aftertagpos;
    bool value = realValue(line, p);
    if (!value && !subordinateFollows(rw, st.lines)) return NEXT;
    Ref<PA> rec = rw.create(kind.type);
    if (!rec) return kind.type == PC::NATIONALITY ? NEXT : END;
    stamp(rw, *rec);
    st.person.editIds(kind.slot).add(rec->iid);
    addRef(*rec, st.person.iid);
    linkedEvent(rw, st.person, *rec);
    if (kind.conc) {
        GedcomLoad::setUserText(*rec, rec::attribute::user::TEXT, gedtext::fieldView(line, p));
        rw.tryAttrCONC(st.lines, *rec, rec::attribute::user::TEXT);
    } else if (value) {
        GedcomLoad::setUser(*rec, rec::attribute::user::TEXT, rw.concField(line, st.lines));
    }
    rw.processAttribute(st.tag, st.lines, st.person, *rec);
    return NEXT;
}

// Physical description and medical tags: the value joined with ". " to a user field of the
// medical record, or (field -1) added as a line of its notes.
bool readMedical(GedcomLoad& rw, Indi& st, const CharArray& line, int field) {
    int p = rw.line().cur.aftertagpos;
    Ref<PA> med = rw.getMedical(st.person);
    if (!med) return END;
    if (hasValue(line, p)) {
        CharArray value = rw.concField(line, st.lines);
        if (field < 0) {
            addNote(*med, value);
        } else {
            CharArray old = GedcomLoad::getUser(*med, field);
            rw.line().bz.reset();
            rw.line().bz.append(old);
            if (old.length() > 0) rw.line().bz.append(". ");
            rw.line().bz.append(value);
            GedcomLoad::setUserText(*med, field, rw.bzText());
        }
    }
    rw.processAttribute(st.tag, st.lines, st.person, *med);
    return NEXT;
}

bool readIdentity(GedcomLoad& rw, Indi& st, const CharArray& line, const char* label) {
    int p = rw.line().cur.aftertagpos;
    if (hasValue(line, p)) {
        Ref<PA> priv, glob;
        if (!addressPair(rw, st.person, priv, glob)) return END;
        identityAddress(*glob, label, rw.copyField(line, p));
    }
    rw.tryAttrCONC(st.lines, st.person, -1);
    rw.processAttribute(st.tag, st.lines, st.person, st.person);
    return NEXT;
}

// Attributes kept as labelled note lines of the person.
void readNoteAttribute(GedcomLoad& rw, Indi& st, const CharArray& line, const char* label, bool conc) {
    rw.noteValue(st.person, label, line);
    if (conc) rw.tryAttrCONC(st.lines, st.person, -1);
    rw.processAttribute(st.tag, st.lines, st.person, st.person);
}

// ---------------------------------------------------------------------------------------------
// RESI

void parseDate(GedcomLoad& rw, const CharArray& text, int start, PA& rec, int slot) { rw.dates().convertDate(text, start, &rec, slot); }

// FROM and TO of a residence: the bare date, then marked as the start or end of a period when
// it parsed as a plain date. (Handing "TO 1861" to the end date would always give a narrative.)
void periodDate(GedcomLoad& rw, const CharArray& line, int p, PA& rec, bool from) {
    if (!hasValue(line, p)) return;
    parseDate(rw, line, p, rec, from ? RU::DATE1 : RU::DATE2);
    if ((from ? *rec.sdp : *rec.edp).date1type == 1)
        (from ? rec.editSdp() : rec.editEdp()).date1type = from ? 9 : 10;  // actual -> range from / range to
}

// The lines below a residence's PLAC: its form, sources, notes and continuation.
void residencePlace(GedcomLoad& rw, Indi& st, PA& priv, PA& glob) {
    PA& person = st.person;
    CharArray l3;
    while (rw.line().cur.nextTagLine(st.lines, 3, l3, st.tag)) {
        int r = rw.line().cur.aftertagpos;
        const uint64_t t3 = rw.line().cur.tagcode;
        if (t3 == tc("FORM")) {
            if (hasValue(l3, r)) GedcomLoad::setUser(glob, SU::GEDCOM_FORM, rw.concField(l3, st.lines));
        } else if (t3 == tc("SOUR")) {
            // The program's own export writes the citations of the residence's place there.
            rw.readSourceStruc(l3, st.lines, rw.ownFile() ? &glob : &priv);
        } else if (t3 == tc("NOTE") || t3 == tc("_MEN") || t3 == tc("COMM")) {
            // The program's own export writes the notes of the residence's place there.
            rw.readNoteStruc(l3, st.lines, rw.ownFile() && t3 == tc("NOTE") ? &glob : &priv);
        } else if (t3 == tc("CONC")) {
            if (hasValue(l3, r)) {
                rw.line().bz.reset();
                rw.line().bz.append(GedcomLoad::getUser(glob, SU::GEDCOM_PLAC)).append(l3, r);
                GedcomLoad::setUserText(glob, SU::GEDCOM_PLAC, rw.bzText());
            }
        } else if (rw.ownAddressLine(rw.indiLists().resiown, l3, st.lines, t3)) {
            // a text, choice or date of the residence's place's own, as under an event's PLAC line
        } else {
            rw.line().bz.reset();
            rw.line().bz.append("UNRECOGNISED ").append(st.resiPath).append(".PLAC TAG: ").append3(st.tag);
            rw.line().bz.append(" in ").append(person.iid).append(u'/').appendView(st.xref);
            rw.reportWithLine(l3, &priv, true);
        }
    }
}

// The end of a residence: its address lines, then each kind of contact line after an empty
// line, its structured address and its notes into the global address.
void residenceAddress(GedcomLoad& rw, PA& glob, const Ref<BP>& struc, BP& lines) {
    GedcomLoad::IndiLists& own = rw.indiLists();
    BP* contact[] = {&own.resiphon, &own.resiemail, &own.resifax, &own.resiwww};
    bool any = own.resiad.size() > 0;
    for (BP* l : contact) any = any || l->size() > 0;
    if (any) {
        BP* addr = &glob.editLines(SS::ADDRESS_LINES);
        addr->append(own.resiad);
        own.resiad.removeAll();
        for (BP* l : contact) {
            if (l->size() == 0) continue;
            addr->add(CharArray(0));
            addr->append(*l);
            l->removeAll();
        }
    }
    owntexts::giveMadeChoices(glob, owntexts::AddressUse::Residence,
                              GedcomLoad::getUser(glob, SU::GEDCOM_PLAC).length() > 0, any);
    glob.resetLines(SS::STRUCTURED_ADDRESS, 10, 10).appendNoCopy(*struc);
    glob.editNotes().append(own.resinotes);
    own.resinotes.removeAll();
    rw.giveOwnAddressLines(own.resiown, glob, lines);
    own.resiown.clear();
    // An identity number that the program's own export wrote as a residence (it held more than
    // its IDNO or SSN line carries) has its number as its type text; its structured list, which
    // holds the number too, is not written (RX::isIdentityAddress).
    const BP* parts = glob.linesIn(SS::STRUCTURED_ADDRESS);
    const CharArray kind = GedcomLoad::getUser(glob, SU::OTHER_CATEGORY);
    if (rw.ownFile() && glob.type2 == rec::code::addrcat::OTHER &&
        (gedtext::equals2(kind, "IDNO") || gedtext::equals2(kind, "SSN/SSI")) && !PA::holdsText(parts))
        glob.resetLines(SS::STRUCTURED_ADDRESS, 10, 10)
            .add(GedcomLoad::getUser(glob, SU::OTHER_TYPE).clone());
}

/// Sets the residence's kind that a TYPE text names in capitals; false when it names none.
bool residenceKind(PA& priv, std::u16string_view text) {
    const StringArray& kinds = PAValueLists::getAddr1List();
    const CharArray written = CharArray::of(text.data(), static_cast<int>(text.size()));
    for (int i = 1; i < kinds.length(); ++i) {
        if (!gedtext::equals(written, upperCopy(kinds[i].toCharArray()))) continue;
        priv.type3 = static_cast<int8_t>(i);
        return true;
    }
    return false;
}

bool readResidence(GedcomLoad& rw, Indi& st, const CharArray& line) {
    GedcomLoad::IndiLists& own = rw.indiLists();
    PA& person = st.person;
    int p = rw.line().cur.aftertagpos;
    bool value = realValue(line, p);
    if (!value && !subordinateFollows(rw, st.lines)) return NEXT;
    Ref<PA> priv, glob;
    if (!addressPair(rw, person, priv, glob, st.resiSlot)) return END;
    const std::string path = st.resiPath;
    own.resiad.removeAll();
    auto struc = make<BP>();
    own.resiphon.removeAll();
    own.resiemail.removeAll();
    own.resifax.removeAll();
    own.resiwww.removeAll();
    own.resinotes.removeAll();
    own.resiown.clear();
    if (value) own.resiad.add(line, p);
    CharArray l2;
    while (rw.line().cur.nextTagLine(st.lines, 2, l2, st.tag)) {
        int q = rw.line().cur.aftertagpos;
        bool hv = hasValue(l2, q);
        const uint64_t t = rw.line().cur.tagcode;
        if (t == tc("TYPE")) {
            // The program's own file names the residence's kind there, in capitals.
            const CharArray text = hv ? rw.concField(l2, st.lines) : CharArray();
            if (hv && !(rw.ownFile() && residenceKind(*priv, gedtext::fieldView(text, 0))))
                GedcomLoad::setUser(*priv, rec::privateaddress::user::OTHER_TYPE, text);
        } else if (rw.ownFile() && t == tc("_OTYPE")) {
            GedcomLoad::setUser(*priv, rec::privateaddress::user::OTHER_TYPE, rw.concField(l2, st.lines));
        } else if (t == tc("PLAC")) {
            if (hv) GedcomLoad::setUserText(*glob, SU::GEDCOM_PLAC, gedtext::fieldView(l2, q));
            residencePlace(rw, st, *priv, *glob);
        } else if (t == tc("CAUS")) {
            if (hv) GedcomLoad::setUser(*priv, rec::privateaddress::user::CAUSE, rw.concField(l2, st.lines));
        } else if (t == tc("AGE")) {
            rw.noteValue(*priv, (path + ".AGE: ").c_str(), l2);
        } else if (t == tc("AGNC")) {
            rw.noteValue(*priv, (path + ".AGNC: ").c_str(), l2);
        } else if (t == tc("DATE")) {
            parseDate(rw, l2, q, *glob, RU::DATE1);
            rw.dated(glob.get());
        } else if (t == tc("_DATE2")) {
            parseDate(rw, l2, q, *glob, RU::DATE2);
        } else if (t == tc("FROM")) {
            periodDate(rw, l2, q, *glob, true);
        } else if (t == tc("TO")) {
            periodDate(rw, l2, q, *glob, false);
        } else if (t == tc("ADDR")) {
            rw.readAddressStruc(l2, st.lines, &person, own.resiad, *struc, own.resinotes, &own.resiown);
        } else if (t == tc("PHON")) {
            if (hv) own.resiphon.add(l2, q);
        } else if (GedcomLineCursor::codeIn(t, {tc("EMAIL"), tc("EMAL"), tc("_EMAIL"), tc("_EMAL")})) {
            if (hv) own.resiemail.add(l2, q);
        } else if (GedcomLineCursor::codeIn(t, {tc("FAX"), tc("_FAX")})) {
            if (hv) own.resifax.add(l2, q);
        } else if (GedcomLineCursor::codeIn(t, {tc("WWW"), tc("_WWW"), tc("URL"), tc("_URL")})) {
            if (hv) own.resiwww.add(l2, q);
        } else if (t == tc("TOWN") || t == tc("DWEL")) {
            if (hv) {
                rw.line().bz.reset();
                rw.line().bz.append(st.resiPath).append(".").append3(st.tag).append(": ").append(l2, q);
                addNote(*priv, SharedTexts::of(rw.bzText()));
            }
        } else if (t == tc("SITE")) {
            rw.noteValue(*priv, "Site Name: ", l2);
        } else if (t == tc("SOUR")) {
            rw.readSourceStruc(l2, st.lines, priv.get());
        } else if (isNoteCode(t)) {
            // The program's own export writes the narratives of the residence's dates (its
            // address's) in notes below them, which go back into those dates.
            rw.readNoteStruc(l2, st.lines, rw.dateNarrativeNote(l2, glob.get()) ? glob.get() : priv.get());
        } else if (t == tc("OBJE")) {
            rw.readMultimediaStruc(l2, st.lines, priv.get());
        } else if (rw.ownText(priv.get(), l2, st.lines, t) ||
                   rw.ownGroupOrTask(priv.get(), l2, st.lines, t)) {
            // a text, group or task of the program's own
        } else {
            misplaced(rw, st, st.resiPath, l2, *priv, (path + " UNIDENTIFIED OR MISPLACED TAG:").c_str());
        }
    }
    residenceAddress(rw, *glob, struc, st.lines);
    return NEXT;
}

// ---------------------------------------------------------------------------------------------
// FAMC, FAMS, ASSO, ANCI, DESI

// The parentage code of a pedigree keyword (upper case); -1 for a value that is none.
int pedigree(const CharArray& upper) {
    namespace pc = rec::code::parentage;
    static const std::pair<const char*, int> words[] = {
        {"BIRTH", pc::NATURAL}, {"NATURAL", pc::NATURAL},   {"ASSUMED", pc::ASSUMED},
        {"STEP", pc::STEP},     {"ADOPTED", pc::ADOPTED},   {"GUARDIAN", pc::GUARDIAN},
        {"FOSTER", pc::FOSTER}, {"INFORMAL", pc::INFORMAL},
    };
    for (const auto& w : words)
        if (gedtext::equals2(upper, String(w.first))) return w.second;
    return -1;
}

bool readFamilyChild(GedcomLoad& rw, Indi& st, const CharArray& line) {
    PA& person = st.person;
    rw.line().cur.getId3(line, rw.line().tagt);
    Ref<PA> couple;
    Found found = findOrMake(rw, rw.line().tagt, PC::COUPLE, st.lines, couple);
    if (found == Found::Conflict) return END;
    if (found == Found::Refused) return NEXT;
    RecordEdits edits = rw.edits();
    Ref<PA> f = edits.findParentage(person, *couple);
    // A link without a pedigree is a birth link.
    if (!f) f = edits.linkChild(person, *couple, rec::code::parentage::NATURAL);
    if (!f) return NEXT;
    CharArray l2;
    while (rw.line().cur.nextTagLine(st.lines, 2, l2, st.tag)) {
        int p = rw.line().cur.aftertagpos;
        if (rw.line().cur.tagcode == tc("PEDI")) {
            if (hasValue(l2, p)) {
                int k = pedigree(gedtext::upperCopy(rw.copyField(l2, p)));
                rw.setPedigree(*f, true, k);
                rw.setPedigree(*f, false, k);
            }
            CharArray l3;
            while (rw.line().cur.nextTagLine(st.lines, 3, l3, st.tag)) {
                int r = rw.line().cur.aftertagpos;
                bool husb = rw.line().cur.tagcode == tc("_HUSB");
                if (husb || rw.line().cur.tagcode == tc("_WIFE")) {
                    if (!hasValue(l3, r)) continue;
                    int k = pedigree(gedtext::upperCopy(rw.copyField(l3, r)));
                    rw.setPedigree(*f, husb, k);
                    if (k < 0) rw.noteValue(*f, husb ? "INDI.FAMC.PEDI._HUSB: " : "INDI.FAMC.PEDI._WIFE: ", l3);
                } else {
                    unrecognised(rw, st, "INDI.FAMC.PEDI", l3);
                }
            }
        } else if (rw.line().cur.tagcode == tc("STAT")) {
            rw.noteValue(*f, "INDI.FAMC.STAT: ", l2);
        } else if (isNoteCode(rw.line().cur.tagcode)) {
            // The program's own file writes the parentage's notes there; another file's are the
            // person's.
            rw.readNoteStruc(l2, st.lines, rw.ownFile() ? f.get() : &person);
        } else if (rw.ownText(f.get(), l2, st.lines, rw.line().cur.tagcode) ||
                   rw.ownGroupOrTask(f.get(), l2, st.lines, rw.line().cur.tagcode)) {
            // a text, group or task of the program's own
        } else if (rw.line().cur.tagcode == tc("ADOP")) {
            rw.setPedigree(*f, true, rec::code::parentage::ADOPTED);
            rw.setPedigree(*f, false, rec::code::parentage::ADOPTED);
            rw.noteValue(*f, "INDI.FAMC.ADOP: ", l2);
        } else if (rw.line().cur.tagcode == tc("_PRIMARY")) {
            rw.noteValue(person, "INDI.FAMC._PRIMARY: ", l2);
        } else {
            unrecognised(rw, st, "INDI.FAMC", l2);
        }
    }
    return NEXT;
}

bool readFamilySpouse(GedcomLoad& rw, Indi& st, const CharArray& line) {
    rw.line().cur.getId3(line, rw.line().tagt);
    Ref<PA> couple;
    Found found = findOrMake(rw, rw.line().tagt, PC::COUPLE, st.lines, couple);
    if (found == Found::Conflict) return END;
    if (found == Found::Refused) return NEXT;
    st.couples.push_back(couple);
    CharArray l2;
    while (rw.line().cur.nextTagLine(st.lines, 2, l2, st.tag)) {
        if (isNoteCode(rw.line().cur.tagcode))
            rw.readNoteStruc(l2, st.lines, &st.person);
        else unrecognised(rw, st, "INDI.FAMS", l2, false);
    }
    return NEXT;
}

// In the program's own file an association stands for a group the person shares with another
// record, whose texts the person's _GROUP block carries: its type, relation and notes are not
// noted again.
void readAssociation(GedcomLoad& rw, Indi& st) {
    CharArray l2;
    while (rw.line().cur.nextTagLine(st.lines, 2, l2, st.tag)) {
        if (rw.ownFile() && rw.line().cur.tagcode != tc("SOUR"))
            continue;
        else if (rw.line().cur.tagcode == tc("TYPE"))
            rw.noteValue(st.person, "INDI.ASSO.TYPE: ", l2);
        else if (rw.line().cur.tagcode == tc("RELA"))
            rw.noteValue(st.person, "INDI.ASSO.RELA: ", l2);
        else if (isNoteCode(rw.line().cur.tagcode))
            rw.readNoteStruc(l2, st.lines, &st.person);
        else if (rw.line().cur.tagcode == tc("SOUR"))
            rw.readSourceStruc(l2, st.lines, &st.person);
        else unrecognised(rw, st, "INDI.ASSO", l2);
    }
}

void readInterest(GedcomLoad& rw, Indi& st, const CharArray& line, bool ancestors) {
    rw.noteValue(st.person, ancestors ? "INDI.ANCI: " : "INDI.DESI: ", line);
    CharArray l2;
    while (rw.line().cur.nextTagLine(st.lines, 2, l2, st.tag)) {
        int p = rw.line().cur.aftertagpos;
        if (rw.line().cur.tagcode == tc("SUBM")) {
            if (!hasValue(l2, p)) continue;
            rw.line().cur.getId3(l2, rw.line().tagt);
            rw.line().bz.reset();
            rw.line().bz.append(ancestors ? "INDI.ANCI.SUBM: " : "INDI.DESI.SUBM: ").append(l2, p).append(u' ');
            rw.line().bz.append(rw.translateId(rw.line().tagt)).append(" (").append3(rw.line().tagt).append(u')');
            addNote(st.person, rw.line().bz.getChars());
        } else {
            unrecognised(rw, st, ancestors ? "INDI.ANCI" : "INDI.DESI", l2);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// QUAY, MMED, identifiers

void readQuality(GedcomLoad& rw, Indi& st, const CharArray& line) {
    int8_t q = rw.quayCode(line, rw.line().cur.aftertagpos, "INDI.QUAY");
    CharArray l2;
    while (rw.line().cur.nextTagLine(st.lines, 2, l2, st.tag)) {
        if (rw.line().cur.tagcode == tc("SOUR")) {
            Ref<PA> ev = rw.readSOURStruc(l2, st.lines, &st.person);
            if (ev) ev->gconfi = q;
        } else {
            unrecognised(rw, st, "INDI.QUAY", l2);
        }
    }
}

bool readMediaLink(GedcomLoad& rw, Indi& st, const CharArray& line) {
    PA& person = st.person;
    rw.line().cur.getId3(line, rw.line().tagt);
    if (rw.line().tagt[0] == 0) {
        // A MMED line must point at a media record; without one the line is reported and
        // skipped rather than silently dropping the rest of the person.
        rw.line().bz.reset();
        rw.line().bz.append("INDI.MMED WITHOUT POINTER in ").append(person.iid).append(u'/').appendView(st.xref);
        rw.reportWithLine(line, &person, true);
        return NEXT;
    }
    Ref<PA> file;
    if (findOrMake(rw, rw.line().tagt, PC::COMPUTERFILE, st.lines, file) != Found::Ok) return END;
    Ref<PA> link;
    CharArray l2;
    while (rw.line().cur.nextTagLine(st.lines, 2, l2, st.tag)) {
        if (rw.line().cur.tagcode != tc("QUAY")) {
            unrecognised(rw, st, "INDI.MMED", l2);
            continue;
        }
        int8_t q = rw.quayCode(l2, rw.line().cur.aftertagpos, "INDI.MMED.QUAY");
        CharArray l3;
        while (rw.line().cur.nextTagLine(st.lines, 3, l3, st.tag)) {
            if (rw.line().cur.tagcode == tc("SOUR")) {
                Ref<PA> ev = rw.readSOURStruc(l3, st.lines, &person);
                if (ev) {
                    ev->gconfi = q;
                    link = ev;
                }
            } else {
                unrecognised(rw, st, "INDI.MMED.QUAY", l3);
            }
        }
    }
    if (!link) {
        Ref<PA> priv = rw.create(PC::PRIVATEEVIDENCE);
        if (priv) {
            stamp(rw, *priv);
            Ref<PA> glob = rw.create(PC::GLOBALEVIDENCE);
            if (glob) {
                stamp(rw, *glob);
                person.editEvidid().add(priv->iid);
                addRef(*priv, person.iid);
                priv->fwdiid = glob->iid;
                addRef(*glob, priv->iid);
                linkedEvent(rw, person, *priv);
                linkedEvent(rw, *priv, *glob);
            }
            link = priv;
        }
    }
    if (link) {
        Ref<PA> glob = link->fwdiid > 0 ? rw.store()->get(link->fwdiid) : nullptr;
        if (glob && glob->type == PC::GLOBALEVIDENCE) {
            glob->editIds(rec::globalevidence::slot::FILES).add(file->iid);
            addRef(*file, glob->iid);
            rw.endOfLoad().addSource(glob->iid);
        }
    }
    return NEXT;
}

void readOtherId(GedcomLoad& rw, Indi& st, const CharArray& line, int code) {
    CharArray value = rw.copyField(line, rw.line().cur.aftertagpos);
    if (st.person.previds->index(value) >= 0) return;
    rw.addPrevIdNoCopy(st.person, std::move(value), code);
}

void readReference(GedcomLoad& rw, Indi& st, const CharArray& line) {
    rw.readReference(
        st.lines, 2, st.person, line, GedcomLoad::ReferenceTypes::FirstOrEmpty,
        [&](const GedcomLoad::LineTag&, const CharArray& l2) { unrecognised(rw, st, "INDI.REFN", l2); },
        &st.tag);
}

void readSubmitter(GedcomLoad& rw, Indi& st, const CharArray& line) {
    if (int id = rw.submitterId(line); id >= 0) st.person.editIds(PS::RESERVED).add(id);
}

// ---------------------------------------------------------------------------------------------
// tags outside the table

void collect(GedcomLoad& rw, BP& list, const CharArray& line) {
    if (hasValue(line, rw.line().cur.aftertagpos)) list.add(line, rw.line().cur.aftertagpos);
}

bool readOtherTag(GedcomLoad& rw, Indi& st, const CharArray& line) {
    GedcomLoad::IndiLists& own = rw.indiLists();
    PA& person = st.person;
    // The tag just cut; a tag that does not pack (code 0) is none of these.
    auto is = [code = rw.line().cur.tagcode](std::initializer_list<uint64_t> tags) {
        return GedcomLineCursor::codeIn(code, tags);
    };
    if (is({tc("_NAMS")})) {
        rw.noteValue(person, "INDI._NAMS: ", line);
    } else if (is({tc("_FA10"), tc("_FA11"), tc("_FA12"), tc("_FA13"), tc("_FA14"), tc("_FA15")})) {
        readTagEvent(rw, st, line);
    } else if (is({tc("ADDR"), tc("_ADDR")})) {
        st.addrflag = rw.readAddressStruc(line, st.lines, &person, own.recad, own.recstrad, own.recnotes);
    } else if (is({tc("PHON"), tc("_PHON")})) {
        collect(rw, own.recphon, line);
    } else if (is({tc("EMAIL"), tc("EMAL"), tc("_EMAIL"), tc("_EMAL")})) {
        collect(rw, own.recemail, line);
    } else if (is({tc("FAX"), tc("_FAX")})) {
        collect(rw, own.recfax, line);
    } else if (is({tc("WWW"), tc("_WWW"), tc("URL"), tc("_URL")})) {
        collect(rw, own.recwww, line);
    } else if (is({tc("_FNRL")})) {
        readEvent(rw, st, line, 3, u"Funeral", 2);
    } else if (is({tc("_STAT")})) {
        rw.noteValue(person, "INDI._STAT: ", line);
    } else if (is({tc("MILT"), tc("MILI"), tc("MILF"), tc("_MILT"), tc("MILI_DIS")})) {
        return readCulture(rw, st, line, {PC::OCCUPATION, PS::OCCUPATIONS, true});
    } else if (is({tc("_MDC"), tc("_MDCL")})) {
        return readMedical(rw, st, line, -1);
    } else if (is({tc("BIRTS")})) {
        CharArray value = rw.copyField(line, rw.line().cur.aftertagpos);
        if (value.length() > 0 && !gedtext::equals2(gedtext::upperCopy(value), "UNDEFINED"))
            rw.noteValue(person, "INDI.BIRTS: ", line);
    } else if (is({tc("_OTHN")})) {
        readNoteAttribute(rw, st, line, "INDI._OTHN: ", false);
    } else if (is({tc("NMAR")})) {
        readNoteAttribute(rw, st, line, "INDI.NMAR: ", false);
    } else if (is({tc("_IFLAGS")})) {
        rw.noteValue(person, "INDI._IFLAGS: ", line);
    } else if (is({tc("HTML"), tc("_HTML")})) {
        // written by some programs for their own pages; nothing to keep
    } else if (rw.ownText(&person, line, st.lines, rw.line().cur.tagcode) ||
               rw.ownGroupOrTask(&person, line, st.lines, rw.line().cur.tagcode)) {
        // a text, group or task of the program's own
    } else {
        unrecognised(rw, st, "INDI", line);
    }
    return NEXT;
}

// ---------------------------------------------------------------------------------------------
// dispatch of one level-1 line

// DSCR: the physical description, joined to the person's medical record.
// The program's own file has a medical record's terms, description and conditions on lines of
// their own under DSCR as well: where they are, the DSCR value is not the description, and the
// "Medical Terms:" note of the conditions is not notes.
void takeOwnMedicalTexts(PA& med, const CharArray& oldDescription, const CharArray& read,
                         const std::array<bool, 5>& termsBefore, int notesBefore, int conditionsBefore) {
    namespace MU = rec::medical::user;
    bool terms = false;
    for (int k = MU::HEIGHT; k < MU::DESCRIPTION; ++k)
        terms = terms || (!termsBefore[static_cast<size_t>(k - MU::HEIGHT)] &&
                          GedcomLoad::getUser(med, k).length() > 0);
    if (terms && gedtext::equals(GedcomLoad::getUser(med, MU::DESCRIPTION), read))
        GedcomLoad::setUser(med, MU::DESCRIPTION, oldDescription);
    const BP* conditions = med.linesIn(rec::medical::slot::CONDITIONS);
    int n = conditions ? conditions->size() - conditionsBefore : 0;
    if (n <= 0) return;
    const BP& notes = *med.notes;
    for (int i = notesBefore; i + n < notes.size(); ++i) {
        if (!equals2(notes.get(i), "Medical Terms:")) continue;
        bool same = true;
        for (int k = 0; same && k < n; ++k)
            same = gedtext::equals(notes.get(i + 1 + k), conditions->get(conditionsBefore + k));
        if (!same) continue;
        med.editNotes().remove(i, i + n);
        return;
    }
}

bool readDescription(GedcomLoad& rw, Indi& st, const CharArray& line) {
    int p = rw.line().cur.aftertagpos;
    Ref<PA> med = rw.getMedical(st.person);
    if (!med) return END;
    namespace MU = rec::medical::user;
    const CharArray oldDescription = GedcomLoad::getUser(*med, MU::DESCRIPTION);
    std::array<bool, 5> termsBefore{};
    for (int k = MU::HEIGHT; k < MU::DESCRIPTION; ++k)
        termsBefore[static_cast<size_t>(k - MU::HEIGHT)] = GedcomLoad::getUser(*med, k).length() > 0;
    const int notesBefore = med->notes->size();
    const BP* conditions = med->linesIn(rec::medical::slot::CONDITIONS);
    const int conditionsBefore = conditions ? conditions->size() : 0;
    if (hasValue(line, p)) {
        CharArray old = GedcomLoad::getUser(*med, rec::medical::user::DESCRIPTION);
        rw.line().bz.reset();
        rw.line().bz.append(old);
        if (old.length() > 0) rw.line().bz.append(". ");
        rw.line().bz.append(rw.concField(line, st.lines));
        GedcomLoad::setUserText(*med, rec::medical::user::DESCRIPTION, rw.bzText());
    }
    const CharArray read = GedcomLoad::getUser(*med, MU::DESCRIPTION);
    rw.processAttribute(st.tag, st.lines, st.person, *med);
    if (rw.ownFile())
        takeOwnMedicalTexts(*med, oldDescription, read, termsBefore, notesBefore, conditionsBefore);
    return NEXT;
}

// BAPL, CONL, ENDL and SLGC (which = 0..3): the ordinance's lines kept as notes, its sources and
// notes read as the person's.
void readOrdinance(GedcomLoad& rw, Indi& st, int which) {
    static const char* const paths[] = {"INDI.BAPL", "INDI.CONL", "INDI.ENDL", "INDI.SLGC"};
    const char* path = paths[which];
    PA& person = st.person;
    CharArray l2;
    while (rw.line().cur.nextTagLine(st.lines, 2, l2, st.tag)) {
        const uint64_t t = rw.line().cur.tagcode;
        if (GedcomLineCursor::codeIn(t, {tc("STAT"), tc("DATE"), tc("TEMP"), tc("PLAC")}) ||
            (which == 3 && t == tc("FAMC"))) {
            if (!hasValue(l2, rw.line().cur.aftertagpos)) continue;
            rw.line().bz.reset();
            rw.line().bz.append(path).append(u'.').append3(st.tag).append(": ").append(l2, rw.line().cur.aftertagpos);
            addNote(person, SharedTexts::of(rw.bzText()));
        } else if (t == tc("SOUR")) {
            rw.readSourceStruc(l2, st.lines, &person);
        } else if (isNoteCode(t)) {
            rw.readNoteStruc(l2, st.lines, &person);
        } else {
            unrecognised(rw, st, path, l2);
        }
    }
}

bool dispatch(GedcomLoad& rw, Indi& st, const CharArray& line, int code) {
    PA& person = st.person;
    if (const EventKind* ev = eventKind(code)) {
        readEvent(rw, st, line, ev->type, ev->name, ev->slot);
        return NEXT;
    }
    switch (code) {
        case -1: return readOtherTag(rw, st, line);
        case 0: return readName(rw, st, line);
        case 1: readSex(rw, st, line); return NEXT;
        case 34:
            return readCulture(rw, st, line, {PC::RELIGION, PS::RELIGIONS, true});  // CAST
        case 35: return readDescription(rw, st, line);                           // DSCR
        case 36:
            return readCulture(rw, st, line, {PC::EDUCATION, PS::EDUCATIONS, true});  // EDUC
        case 37: return readIdentity(rw, st, line, "IDNO");                      // IDNO
        case 38:
            return readCulture(rw, st, line, {PC::NATIONALITY, PS::NATIONALITIES, false});  // NATI
        case 41:
            return readCulture(rw, st, line, {PC::OCCUPATION, PS::OCCUPATIONS, true});  // OCCU
        case 42: rw.noteValue(person, "INDI.PROP: ", line); return NEXT;         // PROP
        case 43:
            return readCulture(rw, st, line, {PC::RELIGION, PS::RELIGIONS, true});  // RELI
        case 44: return readResidence(rw, st, line);
        case 45: return readIdentity(rw, st, line, "SSN/SSI");
        case 46: readNoteAttribute(rw, st, line, "Detached INDI.TITL: ", true); return NEXT;
        case 47: readNoteAttribute(rw, st, line, "INDI.NAMM: ", true); return NEXT;
        case 49: readNoteAttribute(rw, st, line, "INDI.LVG: ", false); return NEXT;
        case 50: readNoteAttribute(rw, st, line, "INDI.FACT: ", true); return NEXT;
        case 51: readTagEvent(rw, st, line); return NEXT;
        case 54:
        case 55: return readMedical(rw, st, line, -1);                          // CAUS, HEAL
        case 56:                                                                 // HIST
            if (hasValue(line, rw.line().cur.aftertagpos)) addNote(person, rw.copyField(line, rw.line().cur.aftertagpos));
            return NEXT;
        case 57: return readMedical(rw, st, line, 4);                           // EYES, EYEC
        case 58: return readMedical(rw, st, line, 3);                           // HAIR
        case 59: return readMedical(rw, st, line, 2);                           // WEIG
        case 60: return readMedical(rw, st, line, 1);                           // HEIG
        case 61: return readMedical(rw, st, line, 5);                           // COLO
        case 62: readNoteAttribute(rw, st, line, "INDI._DEG: ", true); return NEXT;
        case 63: readNoteAttribute(rw, st, line, "INDI.HOBB: ", true); return NEXT;
        case 64: readNoteAttribute(rw, st, line, "INDI._MST: ", true); return NEXT;
        case 72:
        case 73:
        case 74:
        case 75: readOrdinance(rw, st, code - 72); return NEXT;  // BAPL, CONL, ENDL, SLGC
        case 76: return readFamilyChild(rw, st, line);
        case 77: return readFamilySpouse(rw, st, line);
        case 78: readSubmitter(rw, st, line); return NEXT;
        case 79: readAssociation(rw, st); return NEXT;
        case 80: aliasLine(rw, st, line); return NEXT;
        case 81: readInterest(rw, st, line, true); return NEXT;
        case 82: readInterest(rw, st, line, false); return NEXT;
        case 83: rw.noteValue(person, "INDI.SIGN: ", line); return NEXT;
        case 84: rw.names().extractNICK(line, rw.line().cur.aftertagpos, &person); return NEXT;
        case 86: rw.readSourceStruc(line, st.lines, &person); return NEXT;
        case 87: rw.readMultimediaStruc(line, st.lines, &person); return NEXT;
        case 88: rw.readNoteStruc(line, st.lines, &person); return NEXT;
        case 89: readReference(rw, st, line); return NEXT;
        case 92: readOtherId(rw, st, line, 3); return NEXT;   // RIN
        case 93: readOtherId(rw, st, line, 4); return NEXT;   // _RIN
        case 94: readOtherId(rw, st, line, 5); return NEXT;   // RFN
        case 95: readOtherId(rw, st, line, 6); return NEXT;   // _RFN
        case 96: readOtherId(rw, st, line, 7); return NEXT;   // AFN
        case 97: readOtherId(rw, st, line, 8); return NEXT;   // _AFN
        case 98: readOtherId(rw, st, line, 11); return NEXT;  // NUMB
        case 99: rw.readChangeDate(st.lines, &person, st.tag); return NEXT;
        case 100: rw.noteValue(person, "INDI.SITE: ", line); return NEXT;
        case 102: rw.noteValue(person, "INDI.RESN: ", line); return NEXT;
        case 103: readEvent(rw, st, line, 0, u"Divorce", -1); return NEXT;
        case 105: return readMediaLink(rw, st, line);
        case 106: readEvent(rw, st, line, 0, u"Family", -1); return NEXT;
        case 107: readQuality(rw, st, line); return NEXT;
        case 108: rw.noteValue(person, "INDI.ATTR: ", line); return NEXT;
        case 109: readEvent(rw, st, line, 1, u"Stillbirth", 0); return NEXT;
        case 110: rw.noteValue(person, "INDI._NAM: ", line); return NEXT;
        default: return NEXT;  // NCHI, NMR, UID, _UID: dropped with their lines
    }
}

// ---------------------------------------------------------------------------------------------
// end of the record

// The date text of a private event, or of its global event when its own is empty.
CharArray eventDate(GedcomLoad& rw, int privateId, const CharArray& none) {
    Ref<PA> ev = rw.store()->get(privateId);
    if (!ev) return none;
    if (ev->sdp->date1.length() > 0) return ev->sdp->date1;
    Ref<PA> glob = rw.store()->get(ev->fwdiid);
    if (!glob || glob->sdp->date1.isNull()) return none;
    return glob->sdp->date1;
}

void titleEvents(GedcomLoad& rw, PA& person) {
    GedcomLoad::IndiLists& own = rw.indiLists();
    if (own.events.size() == 0) return;
    const std::u16string names = eventnames::personPart(*rw.store(), person, own.namework);
    std::u16string name;
    for (int i = 0; i < own.events.size(); ++i) {
        Ref<PA> ev = rw.store()->get(own.events.get(i));
        if (!ev) continue;
        name.assign(gedtext::fieldView(GedcomLoad::getUser(*ev, rec::globalevent::user::EVENT_NAME), 0));
        eventnames::appendPersonPart(name, names);
        GedcomLoad::setUserText(*ev, rec::globalevent::user::EVENT_NAME, name);
    }
    own.events.removeAll();
}

// Enters the person as a partner of each couple its FAMS lines name. The slot follows the sex
// (second partner for a woman, first otherwise), but a partner already entered (by the family's
// own HUSB or WIFE line, which decides, or by another person's FAMS line) is never replaced: the
// person takes the other slot when that one is free, and a couple whose two slots hold two other
// persons keeps them and the clash is reported (the person does not list that couple). A family
// read later moves or replaces the partners entered here as its HUSB and WIFE lines say
// (RW_family_reader.cpp).
void joinCouples(GedcomLoad& rw, Indi& st) {
    PA& person = st.person;
    for (const Ref<PA>& couple : st.couples) {
        int cid = couple->iid;
        int first = GedcomLoad::heldInt(*couple, ES::MALE_PARTNER), second = GedcomLoad::heldInt(*couple, ES::FEMALE_PARTNER);
        if (first == person.iid || second == person.iid) {
            BB* mine = &person.editIds(PS::COUPLES);
            if (mine->index(cid) < 0) mine->add(cid);
            continue;
        }
        bool female = person.type2 == rec::code::sex::FEMALE;
        int wantedSlot = female ? ES::FEMALE_PARTNER : ES::MALE_PARTNER;
        int otherSlot = female ? ES::MALE_PARTNER : ES::FEMALE_PARTNER;
        RecordEdits edits = rw.edits();
        if ((female ? second : first) == 0) {
            edits.linkPartner(person, *couple, wantedSlot);
        } else if ((female ? first : second) == 0) {
            edits.linkPartner(person, *couple, otherSlot);
        } else {
            rw.line().bz.reset();
            rw.line().bz.append("INDI.FAMS COUPLE ").append(cid).append(" ALREADY HAS PARTNERS ");
            rw.line().bz.append(first).append(" AND ").append(second);
            rw.line().bz.append(" in ").append(person.iid).append(u'/').appendView(st.xref);
            rw.reportBz();
            // The person is no partner of the couple, so the couple is not among its couples;
            // the person's notes keep what the FAMS line said.
            addNote(person, SharedTexts::of(rw.bzText()));
        }
    }
}

// Collected address data becomes one private address with its global address; false when the
// store refuses one of them.
bool collectedAddress(GedcomLoad& rw, Indi& st) {
    GedcomLoad::IndiLists& own = rw.indiLists();
    BP* lists[] = {&own.recad, &own.recphon, &own.recemail, &own.recfax, &own.recwww};
    bool any = st.addrflag || own.recnotes.size() > 0;
    for (BP* l : lists) any = any || l->size() > 0;
    if (!any) return true;
    Ref<PA> priv, glob;
    if (!addressPair(rw, st.person, priv, glob)) return false;
    BP* addr = &glob->editLines(SS::ADDRESS_LINES);
    for (BP* l : lists) {
        addr->appendNoCopy(*l);
        l->removeAll();
    }
    glob->setObjLines(SS::STRUCTURED_ADDRESS, own.recstrad);
    glob->editNotes().appendNoCopy(own.recnotes);
    own.recnotes.removeAll();
    return true;
}

void sortParentages(GedcomLoad& rw, PA& person) {
    BB* list = person.idsIn(PS::PARENTAGES);
    if (!list || list->size() < 2) return;
    std::unordered_map<int, CharArray> keys;
    keys.reserve(2 * list->size());
    for (int i = 0; i < list->size(); ++i) {
        int id = list->get(i);
        CharArray key = rw.line().zerochar;
        Ref<PA> f = rw.store()->get(id);
        if (f && f->refby->size() > 0) {
            Ref<PA> child = rw.store()->get(f->refby->get(0));
            Ref<QA> birth = child ? child->peekInt(PS::BIRTH_EVENT) : nullptr;
            if (birth) key = eventDate(rw, birth->getInt(), rw.line().zerochar);
        }
        keys[id] = key;
    }
    rw.sort(*list, keys);
}

void sortCouples(GedcomLoad& rw, PA& person) {
    BB* list = person.idsIn(PS::COUPLES);
    if (!list || list->size() < 2) return;
    std::unordered_map<int, CharArray> keys;
    keys.reserve(2 * list->size());
    for (int i = 0; i < list->size(); ++i) {
        int id = list->get(i);
        Ref<PA> couple = rw.store()->get(id);
        keys[id] = couple ? eventDate(rw, couple->fwdiid, rw.line().zerochar) : rw.line().zerochar;
    }
    rw.sort(*list, keys);
}

}  // namespace

void GedcomLoad::readCoupleResidence(PA& couple, const CharArray& line, BP& lines) {
    Indi st{lines, couple, tag, std::u16string(countedView(recid)), nullptr, nullptr, {}, false};
    st.resiPath = "FAM.RESI";
    st.resiSlot = ES::PRIVATE_ADDRESSES;
    readResidence(*this, st, line);
}

void GedcomLoad::readGEDIndividual(BP& lines, CharArray& xref, CharArray& tagbuf) {
    IndiLists& own = indiLists();
    if (!store()) return;
    bool fresh = false;
    int id = translateId(xref, fresh);
    Ref<PA> person = fresh ? nullptr : store()->get(id);
    if (!person) {
        person = create(PERSON, id);
        if (!person) return;
        store()->stamp(*person);
        addPrevIdNoCopy(*person, countedText(xref), 0);
    } else if (person->type != PERSON) {
        mismatch(*person, xref, PERSON, lines);
        return;
    }
    Indi st{lines, *person, tagbuf, std::u16string(countedView(xref)), nullptr, nullptr, {}, false};
    startOwnersKinds();
    own.events.removeAll();
    own.recad.removeAll();
    own.recstrad.removeAll();
    own.recphon.removeAll();
    own.recemail.removeAll();
    own.recfax.removeAll();
    own.recwww.removeAll();
    own.recnotes.removeAll();
    qy->startOfTag();

    CharArray line;
    while (cur.nextTagLine(lines, 1, line, tagbuf)) {
        // A tag that packs is looked up by its code; one that does not by its characters.
        if (!dispatch(*this, st, line, indiTagCodeOf(cur.tagcode))) return;
    }

    takeOwnNames(*this, st);
    takeOwnersKinds(*person);
    titleEvents(*this, *person);
    joinCouples(*this, st);
    if (!collectedAddress(*this, st)) return;
    sortParentages(*this, *person);
    sortCouples(*this, *person);
}

}  // namespace stirpola
