// app/gedcom/gedcom_load_context.cpp - the binding, id table and record making of one GEDCOM load.
#include "app/gedcom/gedcom_load_context.h"

#include "app/model/record_slots.h"

namespace stirpola {

using namespace vexomir;

// Binds one load to its window's store, hands out record ids for cross-references and makes the
// records. Binding empties the id table and the pedigree set, while rebinding swaps only the
// store, so ids already given survive it. The id and record methods use the store without a null
// check, so a window with a store must be bound first.
void GedcomLoadContext::bind(GedcomFileWindow* window, bool fast) {
    pf_ = window;
    persons_ = window ? window->getPersons() : nullptr;
    fast_ = fast;
    idtable_.clear();
    pedigree_.clear();
}

bool GedcomLoadContext::rebind(GedcomFileWindow* window) {
    pf_ = window;
    Ref<PL> before = persons_;
    persons_ = window ? window->getPersons() : nullptr;
    return persons_ != before;
}

int GedcomLoadContext::translateId(const CharArray& xref) {
    bool fresh = false;
    return translateId(xref, fresh);
}

int GedcomLoadContext::translateId(const CharArray& xref, bool& fresh) {
    int n = xref.lengthOrZero() > 0 ? xref[0] : 0;
    // Set before the empty case returns, so an id given to an empty text also counts as new.
    fresh = true;
    if (n == 0) return persons_->getFirstAvailableId();
    std::u16string_view key(xref.data() + 1, n);
    if (const int* known = idtable_.find(key)) {
        fresh = false;
        return *known;
    }
    int id = persons_->getFirstAvailableId();
    idtable_.set(key, id);
    return id;
}

int GedcomLoadContext::lookupId(const String& xref) const {
    if (xref.isNull() || xref.isEmpty()) return 0;
    const int* id = idtable_.find(xref.str());
    return id ? *id : 0;
}

Ref<PA> GedcomLoadContext::create(char16_t type) {
    return create(type, persons_->getFirstAvailableId());
}

Ref<PA> GedcomLoadContext::create(char16_t type, int id) {
    return fast_ ? persons_->createFastMode2(source_, type, id) : persons_->create(source_, type, id);
}

void GedcomLoadContext::setPedigree(PA& parentage, bool father, int code) {
    // The side is marked even when the code is negative. Codes -1, 2, -1 in turn leave UNSET, then
    // 2, and the last changes nothing.
    bool setBefore = !pedigree_.insert(pedigreeKey(parentage.iid, father)).second;
    if (code < 0) {
        if (setBefore) return;
        code = rec::code::UNSET;
    }
    (father ? parentage.type4 : parentage.type5) = static_cast<int8_t>(code);
}

}  // namespace stirpola
