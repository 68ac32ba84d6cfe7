// app/gedcom/gedcom_end_of_load.h - GedcomEndOfLoad, what the GEDCOM readers hand to the end of the load, and
// its steps.
#pragma once
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app/model/PA_record.h"
#include "platform/lang/lang_array.h"
#include "platform/lang/lang_string.h"
#include "toolkit/util/BB_int_list.h"
#include "toolkit/util/BE_string_list.h"
#include "toolkit/util/BP_line_list.h"

namespace stirpola {

class GedcomLoad;

/// What the readers of one GEDCOM load hand to the end of the load, which owns it from then on:
/// the family events whose names wait for the partners' surnames, the sources to complete, the
/// computer files that may name a media file written from BLOB data, the child and marriage
/// status references and the texts of the CSTA and MSTA records, and the records given an other
/// id. The readers only hand things in; the steps of the end of the load (GedcomLoad::EofProcessing,
/// RW_end_of_file.cpp) use them in order and give each table back after its last use.
///
/// Owned by the load (GedcomLoad); one load at a time, on the loader thread.
class GedcomEndOfLoad {
public:
    /// Empties every table for a new load; `storeWasEmpty` tells whether the store held no
    /// record as the load began (then only the records given an other id need their report).
    void begin(bool storeWasEmpty);
    /// The same for the records given an other id alone (the load is bound to another store).
    void rebind(bool storeWasEmpty);

    /// A couple and the ids of the global events its FAM record made.
    void coupleEvents(const vexomir::Ref<PA>& couple, const vexomir::Ref<vexomir::BB>& ids) {
        coupleEvents_.emplace_back(couple, ids);
    }
    /// The name the program's own file gives a global event (its _NAME line), which stands over
    /// the one the load makes.
    void ownEventName(int id, const vexomir::CharArray& name) { ownEventNames_.emplace_back(id, name); }
    /// A source whose category the program's own file gives (its _VCAT line): completing it
    /// leaves the category as given.
    void ownCategory(int id) { ownCategories_.insert(id); }
    bool categoryGiven(int id) const { return ownCategories_.count(id) > 0; }
    /// A person whose sex the program's own file gives (its _SEX line, "unset" too): the family
    /// role of a partner does not give one over it.
    void ownSex(int id) { ownSexes_.insert(id); }
    bool sexGiven(int id) const { return ownSexes_.count(id) > 0; }
    /// A source to complete, unless it is listed already.
    void addSource(int id) {
        if (sourcesSet_.insert(id).second) sources_.add(id);
    }
    /// A source to complete, listed again when it is listed already.
    void appendSource(int id) {
        sources_.add(id);
        sourcesSet_.insert(id);
    }
    /// True when listSource listed the source before (it needs no second look).
    bool listedBefore(int id) const {
        auto i = static_cast<std::size_t>(id);
        return i < sourceListed_.size() && sourceListed_[i];
    }
    /// A source to complete, unless listed already, marked as listed by listSource.
    void listSource(int id);
    /// A computer file a multimedia link named.
    void computerFile(int id) { computerFiles_.add(id); }
    /// The CSTA or MSTA reference (the record's id and the status record's cross-reference).
    void statusReference(bool marriage, const vexomir::String& id, const vexomir::String& xref);
    /// The text of a CSTA or MSTA record, by the id its cross-reference was given.
    void statusText(bool marriage, int id, const vexomir::CharArray& text) {
        (marriage ? marriageTexts_ : childTexts_)[id] = text;
    }
    /// A record the load gave an other id.
    void otherIdRecord(int id) { otherIdRecords_.push_back(id); }

    // ---- the steps of the end of the load, in order (RW_end_of_file.cpp) ----
    /// Files named by multimedia links that turned out to be media files written from BLOB data
    /// (`oldNames` the names in the file, `newNames` those written).
    void computerFileNames(GedcomLoad& rw, const vexomir::BP& oldNames, const vexomir::BP& newNames);
    /// Family event descriptions: the partners' surnames, now that every INDI record is read;
    /// then the names the program's own file gave its events.
    void familyEventNames(GedcomLoad& rw);
    /// The status texts into the records that refer to them.
    void statusTexts(GedcomLoad& rw);
    /// Fills the listed sources' empty descriptions.
    void completeSources(GedcomLoad& rw);
    /// The other ids' notes of the records that need them.
    void otherIds(GedcomLoad& rw);

private:
    std::vector<std::pair<vexomir::Ref<PA>, vexomir::Ref<vexomir::BB>>> coupleEvents_;
    std::vector<std::pair<int, vexomir::CharArray>> ownEventNames_;
    vexomir::BB sources_{10, 10};
    std::unordered_set<int> ownCategories_;  // sources whose category the own file gives
    std::unordered_set<int> ownSexes_;       // persons whose sex the own file gives
    std::unordered_set<int> sourcesSet_;  // the ids of `sources_`, for a constant-time "unless present"
    std::vector<bool> sourceListed_;      // by id, true for the sources listSource put in sourcesSet_
    vexomir::BB computerFiles_{10, 10};
    vexomir::BE childRefs_, marriageRefs_;  // pairs of record id and status cross-reference
    std::unordered_map<int, vexomir::CharArray> childTexts_, marriageTexts_;
    std::vector<int> otherIdRecords_;  // an id given again after a removal may be listed twice
    bool storeWasEmpty_ = true;
};

}  // namespace stirpola
