// app/gedcom/gedcom_load_context.h - GedcomLoadContext, the binding and identities of one GEDCOM load: the
// file window and its store, fast mode, cross-references to ids, the records made.
#pragma once
#include <cstdint>
#include <string_view>
#include <unordered_set>

#include "app/edit/record_edits.h"
#include "app/gedcom/gedcom_load_target.h"
#include "app/gedcom/text_id_table.h"
#include "app/model/PA_record.h"
#include "app/model/PL_record_store.h"
#include "platform/lang/lang_array.h"
#include "platform/lang/lang_string.h"

namespace stirpola {

/// The context of one GEDCOM load, its state private behind a small face: the file window being
/// loaded and the store it holds (bound by the loader, `bind` then `rebind` once the window's new
/// store exists), fast mode, the table that gives each cross-reference (and each place record's
/// key) its record id for the whole load, and the making of records in the store with the load
/// as their source. The edit service over the store goes through it too.
///
/// The window is not owned; the store is shared with it. One load at a time, on the loader thread.
class GedcomLoadContext {
public:
    /// `source` is the object the records made and the edits are told to come from (the load).
    GedcomLoadContext(bool fast, vexomir::Object* source) : fast_(fast), source_(source) {}

    /// Binds to a window (which may be null) and its current store (which may be absent), and
    /// empties the id table.
    void bind(GedcomFileWindow* window, bool fast);
    /// Rebinds to the window's current store; true when that is another store than before.
    bool rebind(GedcomFileWindow* window);
    GedcomFileWindow* window() const { return pf_; }
    /// The store being loaded into; null while the window has none.
    const vexomir::Ref<PL>& store() const { return persons_; }
    bool isFast() const { return fast_; }
    /// The edit service over the store, in fast mode while the load is, with the load as source:
    /// the child and partner links of INDI and FAM records go through it.
    RecordEdits edits() {
        return RecordEdits(*persons_, source_, fast_ ? RecordEdits::Mode::Fast : RecordEdits::Mode::Normal);
    }

    /// The record id of a counted cross-reference; the same text gives the same id for the
    /// whole load. An empty text gets a fresh id at every call.
    int translateId(const vexomir::CharArray& xref);
    /// The same, `fresh` telling whether the id is new, given by this call. No record holds a new
    /// id (it is one the store's id list has free, and the store marks the id of every record it
    /// takes), so a caller need not look it up.
    int translateId(const vexomir::CharArray& xref, bool& fresh);
    /// The id an xref was given in this load, 0 when none (nothing is reserved).
    int lookupId(const vexomir::String& xref) const;
    /// Gives a key (a place record's cross-reference) the id of a record made for it.
    void setId(std::u16string_view key, int id) { idtable_.set(key, id); }
    /// Gives the id table and the pedigree sides back (the end of the load); they start empty if
    /// used again.
    void releaseIds() {
        idtable_.release();
        std::unordered_set<std::int64_t>().swap(pedigree_);
    }

    /// A new record of the type with the lowest free id, or with the given id; null when refused.
    vexomir::Ref<PA> create(char16_t type);
    vexomir::Ref<PA> create(char16_t type, int id);

    /// Sets one side of a parentage record (the father's, type4, or the mother's, type5) from a
    /// pedigree line of the file (FAMC's PEDI, _HUSB, _WIFE and ADOP, FAM.CHIL's _FREL and
    /// _MREL): `code` is a parentage code, or -1 for a value the program has no code for. A child
    /// link starts natural on both sides (a link without a pedigree is a birth link); a value
    /// without a code unsets a side that no earlier pedigree line of the load has set, and leaves
    /// one that a line has set as that line set it.
    void setPedigree(PA& parentage, bool father, int code);

private:
    /// The parentage sides a pedigree line of this load has set.
    static std::int64_t pedigreeKey(int parentage, bool father) {
        return static_cast<std::int64_t>(parentage) * 2 + (father ? 1 : 0);
    }
    GedcomFileWindow* pf_ = nullptr;
    vexomir::Ref<PL> persons_;
    bool fast_ = true;
    vexomir::Object* source_;
    TextIdTable idtable_;
    std::unordered_set<std::int64_t> pedigree_;
};

}  // namespace stirpola
