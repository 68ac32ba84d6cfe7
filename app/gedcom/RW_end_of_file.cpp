// app/gedcom/RW_end_of_file.cpp - the GEDCOM record reader's end of a load: links left open by forward references, other ids, and the close of the load report.
#include <algorithm>
#include <vector>

#include "app/gedcom/event_names.h"
#include "app/gedcom/evidence_description.h"
#include "app/gedcom/gedcom_load.h"
#include "app/model/shared_texts.h"

namespace stirpola {

using namespace vexomir;
using namespace gedtext;
namespace VU = rec::globalevidence::user;
namespace YU = rec::computerfile::user;

namespace {

const char* const kOtherIdLabels[] = {"",     "UID", "_UID", "RIN",  "_RIN",      "RFN",  "_RFN",
                                      "AFN",  "_AFN", "REFN", "REFN.TYPE", "NUMB", "_NUMB"};

const CharArray& otherIdsHeading() {
    static const CharArray heading = String("OTHER IDENTITIES:").toCharArray();
    return heading;
}

/// The two texts are equal but for blanks at their ends: a file's lines come back trimmed.
bool sameTrimmedText(const CharArray& a, const CharArray& b) {
    int n = a.lengthOrZero(), m = b.lengthOrZero();
    while (n > 0 && a[n - 1] == u' ') --n;
    while (m > 0 && b[m - 1] == u' ') --m;
    if (n != m) return false;
    for (int i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

bool sameText(const CharArray& a, const CharArray& b) {
    int n = a.lengthOrZero();
    if (n != b.lengthOrZero()) return false;
    for (int i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

}  // namespace

void GedcomLoad::reportOtherIds(PA& rec) {
    const BB& types = *rec.previdtypes;
    if (rec.previds->size() == 1 && types.size() >= 1 && types.get(0) == 0) return;
    reportOtherIds2(rec);
}

void GedcomLoad::reportOtherIds2(PA& rec) {
    // The lists are looked up once: each look through a record field finds its part again.
    const BP& ids = *rec.previds;
    const BB& types = *rec.previdtypes;
    int n = ids.size(), typed = types.size();
    if (n == 0) return;
    std::vector<CharArray>& block = otherIdBlock;  // reused from record to record
    block.clear();
    for (int i = 0; i < n; ++i) {
        int kind = i < typed ? types.get(i) : -1;
        bz.reset();
        bz.append(kind >= 0 && kind <= 12 ? kOtherIdLabels[kind] : "???").blank().append(ids.get(i));
        // Kind 0 is the record's cross-reference in this file, which names this record alone:
        // its line never repeats, and taken through the shared texts it would only grow their
        // table (most of a large file's distinct texts were these lines).
        std::u16string_view text = bzText();
        block.push_back(kind == 0 ? CharArray::of(text.data(), static_cast<int>(text.size())) : SharedTexts::of(text));
    }
    if (!otherIdsAlreadyNoted(rec, block)) {
        BP& notes = rec.editNotes();
        notes.addNoCopy(SharedTexts::of(otherIdsHeading(), 0));
        for (const CharArray& line : block) notes.addNoCopy(line);
    }
    block.clear();
}

bool GedcomLoad::otherIdsAlreadyNoted(const PA& rec, const std::vector<CharArray>& block) const {
    // A record whose notes hold a block came through a file this program wrote, which names
    // each record by the letter of its kind and the id it had in the store that wrote it: that
    // cross-reference is no identity of the record's own (the record is renumbered by every
    // import), so only the other identities are looked for, and a block of nothing new would
    // only repeat.
    const BP& notes = *rec.notes;
    bool heading = false;
    for (int k = 0; k < notes.size() && !heading; ++k) heading = sameText(notes.get(k), otherIdsHeading());
    if (!heading) return false;
    // In the program's own file the block is the user's text since the import that made it:
    // lines edited in the window do not call for another block.
    if (ownfile) return true;
    const BB& types = *rec.previdtypes;
    for (size_t i = 0; i < block.size(); ++i) {
        int kind = static_cast<int>(i) < types.size() ? types.get(static_cast<int>(i)) : -1;
        if (kind == 0) continue;
        bool found = false;
        for (int k = 0; k < notes.size() && !found; ++k) found = sameTrimmedText(notes.get(k), block[i]);
        if (!found) return false;
    }
    return true;
}

void GedcomLoad::applyStatusReferences(const BE& refs, const std::unordered_map<int, CharArray>& table, const char* label) {
    for (int i = 0; i + 1 < refs.size(); i += 2) {
        Ref<PA> rec = store()->get(refs.get(i));
        if (!rec) continue;
        auto it = table.find(lookupId(refs.get(i + 1)));
        bz.reset();
        bz.append(label);
        if (it == table.end() || it->second.isNull())
            bz.append("(null)");
        else
            bz.append(it->second);
        rec->editNotes().addNoCopy(SharedTexts::of(bzText()));
    }
}

void GedcomLoad::completeEvidence(int id) {
    Ref<PA> ge = store()->get(id);
    if (!ge) return;
    Ref<PA> owner = citingEvent(*store(), *ge);
    if (owner && getUser(*ge, VU::OTHER_CATEGORY).length() == 0) {
        setUser(*ge, VU::OTHER_CATEGORY, getUser(*owner, rec::globalevent::user::OTHER_EVENT_TYPE));
        if (ge->type5 == rec::code::UNSET && !endOfLoad_.categoryGiven(id))
            ge->type5 = rec::code::evidcategory::UNKNOWN;
    }
    if (getUser(*ge, VU::DESCRIPTION).length() == 0) {
        CharArray description = derivedEvidenceDescription(*store(), *ge);
        if (description.length() > 0) setUser(*ge, VU::DESCRIPTION, description);
    }
}

void GedcomLoad::closeLoadReport() {
    if (!store()->loaderr) store()->loaderr = make<LoadReport>();
    LoadReport& le = *store()->loaderr;
    if (le.size() == 2) le.add(String("Nothing to report"));
    le.add(String(""));
    le.add(String("End of File Load Report"));
    le.add(String(""));
    le.add(String("GEDCOM Record Count"));
    struct Count { int n; const char* label; bool always;
    } counts[] = {
        {counts_.indi, " INDI", true},    {counts_.fam, " FAM", true},    {counts_.sour, " SOUR", false},
        {counts_.repo, " REPO", false},   {counts_.obje, " OBJE", false}, {counts_.plac, " PLAC", false},
        {counts_.even, " EVEN", false},   {counts_.note, " NOTE", false}, {counts_.subm, " SUBM", false},
        {counts_.unrec, " other", false},
    };
    int total = 0;
    for (const Count& k : counts) {
        total += k.n;
        if (!k.always && k.n <= 0) continue;
        bz.reset();
        bz.append(k.n, 5).append(k.label);
        le.add(bzText());
    }
    bz.reset();
    bz.append(total, 5).append(" Total Gedcom Records input");
    le.add(bzText());
    le.add(String("End of GEDCOM Record Count"));
}

String GedcomLoad::reportName(const String& fileName) {
    std::u16string s = fileName.str();
    // Names stored by other systems may use either separator; both end a folder part here.
    size_t sep = s.find_last_of(u"/\\");
    if (sep != std::u16string::npos) s = s.substr(sep + 1);
    size_t dot = s.find(u'.');
    if (dot != std::u16string::npos) s = s.substr(0, dot);
    return String(s);
}

void GedcomEndOfLoad::begin(bool storeWasEmpty) {
    rebind(storeWasEmpty);
    childRefs_.removeAll();
    marriageRefs_.removeAll();
    childTexts_.clear();
    marriageTexts_.clear();
    coupleEvents_.clear();
    ownEventNames_.clear();
    ownCategories_.clear();
    ownSexes_.clear();
    sources_.removeAll();
    sourcesSet_.clear();
    sourceListed_.clear();
    computerFiles_.removeAll();
}

void GedcomEndOfLoad::rebind(bool storeWasEmpty) {
    otherIdRecords_.clear();
    storeWasEmpty_ = storeWasEmpty;
}

void GedcomEndOfLoad::listSource(int id) {
    addSource(id);
    if (id < 0) return;
    auto i = static_cast<std::size_t>(id);
    if (i >= sourceListed_.size()) sourceListed_.resize(std::max(i + 1, 2 * sourceListed_.size()));
    sourceListed_[i] = true;
}

void GedcomEndOfLoad::statusReference(bool marriage, const String& id, const String& xref) {
    BE& refs = marriage ? marriageRefs_ : childRefs_;
    refs.add(id);
    refs.add(xref);
}

void GedcomEndOfLoad::computerFileNames(GedcomLoad& rw, const BP& oldNames, const BP& newNames) {
    for (int i = 0; i < computerFiles_.size(); ++i) {
        Ref<PA> f = rw.store()->get(computerFiles_.get(i));
        if (!f || f->type != PC::COMPUTERFILE) continue;
        CharArray name = GedcomLoad::getUser(*f, YU::ORIGINAL_NAME);
        for (int k = 0; k < oldNames.size(); ++k) {
            if (!sameText(name, oldNames.get(k))) continue;
            GedcomLoad::setUser(*f, YU::FILE_NAME, newNames.get(k));
            f->editNotes().add(String("Note that the file referenced by "));
            f->editNotes().add(String("this Computer File record may also "));
            f->editNotes().add(String("be referenced by at least one other "));
            f->editNotes().add(String("Computer File record."));
            break;
        }
    }
}

void GedcomEndOfLoad::familyEventNames(GedcomLoad& rw) {
    BZ names(4096);
    PL& pl = *rw.store();
    std::u16string name;
    for (auto& [couple, ids] : coupleEvents_) {
        if (!couple || !ids) continue;
        const std::u16string suffix = eventnames::couplePart(pl, *couple, names);
        for (int i = 0; i < ids->size(); ++i) {
            Ref<PA> ev = pl.get(ids->get(i));
            if (!ev || ev->type != PC::GLOBALEVENT) continue;
            name.assign(gedtext::fieldView(GedcomLoad::getUser(*ev, rec::globalevent::user::EVENT_NAME), 0));
            name += suffix;
            GedcomLoad::setUserText(*ev, rec::globalevent::user::EVENT_NAME, name);
        }
    }
    decltype(coupleEvents_)().swap(coupleEvents_);
    // The names the program's own file gave its events, over those made.
    for (auto& [id, name] : ownEventNames_)
        if (Ref<PA> ev = pl.get(id); ev && ev->type == PC::GLOBALEVENT)
            GedcomLoad::setUser(*ev, rec::globalevent::user::EVENT_NAME, name);
    decltype(ownEventNames_)().swap(ownEventNames_);
    decltype(ownSexes_)().swap(ownSexes_);
}

void GedcomEndOfLoad::statusTexts(GedcomLoad& rw) {
    rw.applyStatusReferences(childRefs_, childTexts_, "CSTA value translates as: ");
    rw.applyStatusReferences(marriageRefs_, marriageTexts_, "MSTA value translates as: ");
    childRefs_.removeAll();
    marriageRefs_.removeAll();
    decltype(childTexts_)().swap(childTexts_);
    decltype(marriageTexts_)().swap(marriageTexts_);
}

void GedcomEndOfLoad::completeSources(GedcomLoad& rw) {
    for (int i = 0; i < sources_.size(); ++i) rw.completeEvidence(sources_.get(i));
    sources_.removeAll();
    decltype(ownCategories_)().swap(ownCategories_);
    decltype(sourcesSet_)().swap(sourcesSet_);
    decltype(sourceListed_)().swap(sourceListed_);
}

void GedcomEndOfLoad::otherIds(GedcomLoad& rw) {
    if (storeWasEmpty_) {
        // Only records this load gave an other id can need the report: the rest of the store is
        // not touched.
        std::sort(otherIdRecords_.begin(), otherIdRecords_.end());
        otherIdRecords_.erase(std::unique(otherIdRecords_.begin(), otherIdRecords_.end()),
                              otherIdRecords_.end());
        for (int id : otherIdRecords_) {
            Ref<PA> r = rw.store()->get(id);
            if (r) rw.reportOtherIds(*r);
        }
    } else {
        for (auto it = rw.store()->getIterator(); it.hasNext();) {
            Ref<PA> r = it.next();
            if (r) rw.reportOtherIds(*r);
        }
    }
    decltype(otherIdRecords_)().swap(otherIdRecords_);
}

GedcomLoadReport GedcomLoad::EofProcessing() {
    if (!store()) return {};
    writeMediaFiles();
    endOfLoad_.computerFileNames(*this, fnold, fnnew);

    // Computer-file titles from the last part of their file names.
    for (auto it = store()->getIndexIterator(COMPUTERFILE); it.hasNext();) {
        Ref<PA> f = it.next();
        if (!f || getUser(*f, YU::DESCRIPTION).length() > 0) continue;
        CharArray name = getUser(*f, YU::ORIGINAL_NAME);
        int sep = -1;
        for (int k = 0; k < name.length(); ++k)
            if (name[k] == u'/' || name[k] == u'\\') sep = k;
        if (sep >= 0) setUser(*f, YU::DESCRIPTION, name.copyOfRange(sep + 1, name.length()));
    }

    // The load's own tables go as soon as their last use is done: the other ids' notes below are
    // where a large load reaches its peak, and the reader lives on with its file window.
    takeOwnKeyLinks();
    endOfLoad_.familyEventNames(*this);
    endOfLoad_.statusTexts(*this);
    releaseIds();
    qx.reset();
    endOfLoad_.completeSources(*this);
    endOfLoad_.otherIds(*this);

    closeLoadReport();

    GedcomLoadReport report;
    String name = store()->getFileName();
    if (name.isNull() || name.isEmpty()) {
        runLog(String("GedcomLoad Load Report Filename empty"));
    } else {
        report = {store()->loaderr, reportName(name)};
    }
    mvlist.clear();
    dropReaderLists();
    return report;
}

}  // namespace stirpola
