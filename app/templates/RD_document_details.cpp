// app/templates/RD_document_details.cpp - format 1 of the evidence document panel: the document details of
// a global evidence record (document type, publication fields and dates, web address, search arguments).
#include "app/model/RB_qualified_date.h"
#include "app/services/QP_text_catalogue.h"
#include "app/templates/RD_evidence_document_panel.h"
#include "app/templates/template_support.h"
#include "toolkit/composites/EA_combo_box.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CM_display_field.h"
#include "toolkit/text/EN_date_field.h"

namespace stirpola {

using namespace vexomir;
using templates::label;
using templates::place;
namespace details = rec::globalevidence::details;
namespace evslot = rec::globalevidence::slot;

namespace {

// These two places must lie beyond the list entries: the loops up to details::COUNT fill the lower
// places of the same arrays, while web address and search arguments live in record slots of their
// own.
constexpr int WEB = 16, SEARCH = 17;  // dstored_/dshown_ places of slots 9 and 10

Ref<CM> aligned(const String& text, int align) {
    Ref<CM> cm = make<CM>(text, align, AA::TOP);
    cm->setFontStyle(1);
    return cm;
}

void drops(AA& w, bool top, bool left, bool bottom = false) {
    w.setBorderDrops(top, left, bottom, false);
}

/// "/" + index + "/" + text, as entries 0, 2 and 4 are stored.
CharArray pair(int index, const CharArray& text) {
    // Example: index 2 with the text "1901" gives "/2/1901", 7 characters; a null text gives
    // "/2/". A "/" inside the text is not escaped, because loadDetails splits off only the index.
    std::string head = "/" + std::to_string(index) + "/";
    int n = static_cast<int>(head.size()) + (text.isNull() ? 0 : text.length());
    CharArray out(n);
    int k = 0;
    for (char ch : head) out[k++] = static_cast<char16_t>(ch);
    for (int i = 0; !text.isNull() && i < text.length(); ++i) out[k++] = text[i];
    return out;
}

/// A text slot as it stands (empty when it holds none); never made.
CharArray peekText(const PA& r, int k) {
    // A slot without text answers a null array, not one of length 0; saveDetails relies on that
    // difference. The clone keeps the remembered text apart from the record's own array.
    CharArray c = r.textIn(k);
    return c.isNull() ? CharArray() : c.clone();
}

}  // namespace

// This numbering is separate from that of detailEntry: 0 to 10 are the captioned fields, and the
// others follow in an order of their own. The panel keeps ownership of the field, and any other
// index, negative ones included, answers null.
CG* RD::detailField(int i) const {
    if (i >= 0 && i < 11) return fa_[static_cast<size_t>(i)].get();
    switch (i) {
        case 11:
            return fl_.get();
        case 12:
            return n1_.get();
        case 13:
            return n2_.get();
        case 14:
            return wa_.get();
        case 15:
            return wasa_.get();
        default:
            return nullptr;
    }
}

void RD::buildDetails() {
    // The order is tied to the stored data: caption i labels fa_[i], which is loaded from and
    // saved to entry details::TITLE + i. Moving a caption alone would put existing texts under the
    // wrong label.
    static const char* const captions[11] = {"Title",          "Author",
                                             "Edition",        "Publisher",
                                             "Publisher Ref",  "Publication Id (ISBN)",
                                             "Lib of Congress Cat", "Other Catalogue Ref",
                                             "Copyright",      "Volume No.",
                                             "Issue No."};
    // Kept in a member because sizeDetails() works on this layout later, so buildDetails() has to
    // run first.
    li1_ = make<LI>(0, 0, 0, 0, 0);
    Ref<CA> grid = make<CA>(li1_);
    QP& qp = QP::getInstance();
    f1_ = make<CG>();
    place(*grid, label("Evidence Id"), 0, 0, 1);
    place(*grid, f1_, 1, 0, 1);
    // Records store the selected position, not the wording, so reordering this list would change
    // what saved records mean. The same holds for the two description lists below.
    ea1_ = make<EA>(PA::getEvidDocTypeList());
    ea1_->setPendingAllowed(true);
    ea1_->setBorderDrops(true);
    fl_ = make<CG>(templates::ENTRY_MAX);
    drops(*fl_, false, true);
    place(*grid, label("Document Type"), 0, 2, 1);
    place(*grid, ea1_, 1, 2, 1);
    place(*grid, fl_, 2, 2, 1);
    for (int i = 0; i < 11; ++i) {
        size_t k = static_cast<size_t>(i);
        fa_[k] = make<CG>(templates::ENTRY_MAX);
        drops(*fa_[k], true, false, i == 10);
        // With i from 0 to 10 these take rows 3 to 13; the publication date starts at the fixed
        // row 14, so another caption would need the later rows moved.
        place(*grid, label(captions[i]), 0, 3 + i, 1);
        place(*grid, fa_[k], 1, 3 + i, 2);
    }
    q1_ = make<EA>(RB::getDescriptionList());
    q1_->setPendingAllowed(true);
    q1_->setBorderDrops(true);
    q2_ = make<EA>(RB::getDescriptionList());
    q2_->setPendingAllowed(true);
    q2_->setBorderDrops(false, true, false, false);
    place(*grid, label("Publication Date"), 0, 14, 1);
    place(*grid, q1_, 1, 14, 1);
    place(*grid, q2_, 2, 14, 1);
    d1_ = make<EN>();
    d2_ = make<EN>();
    drops(*d1_, true, false);
    drops(*d2_, true, true);
    place(*grid, aligned(qp.stxt(qp.g16), RIGHT), 0, 15, 1);
    place(*grid, d1_, 1, 15, 1);
    place(*grid, d2_, 2, 15, 1);
    n1_ = make<CG>(templates::ENTRY_MAX);
    n2_ = make<CG>(templates::ENTRY_MAX);
    drops(*n1_, true, false);
    drops(*n2_, true, true);
    place(*grid, aligned(String("Date Narrative  "), RIGHT), 0, 16, 1);
    place(*grid, n1_, 1, 16, 1);
    place(*grid, n2_, 2, 16, 1);
    wa_ = make<CG>(templates::ENTRY_MAX);
    wasa_ = make<CG>(templates::ENTRY_MAX);
    drops(*wasa_, true, false);
    place(*grid, aligned(String("Web Address "), LEFT), 0, 18, 1);
    place(*grid, wa_, 1, 18, 2);
    place(*grid, aligned(String("Search Arguments "), LEFT), 0, 19, 1);
    place(*grid, wasa_, 1, 19, 2);
    add(grid, Constraint("G"));
}

void RD::sizeDetails() {
    templates::sizeGrid(*this, *li1_, "range excludesXXXZZZZZZZZ", 1, "Publication Id (ISBN)  Z");
    f1_->setEditable(false);
}

// Gives the text that the widgets would store for one place. Both the snapshot in dshown_ and the
// later comparison come from here, so any normalising, such as trimming, affects both sides alike
// and does not look like an edit.
CharArray RD::detailEntry(int i) const {
    switch (i) {
        case details::PUBLICATION_DATE:
            return pair(q1_->getSelectedIndex(), d1_->getChars());
        case details::PUBLICATION_NARRATIVE:
            return templates::trimmed(n1_->getChars());
        case details::SECOND_DATE:
            return pair(q2_->getSelectedIndex(), d2_->getChars());
        case details::SECOND_NARRATIVE:
            return templates::trimmed(n2_->getChars());
        case details::DOCUMENT_TYPE:
            // The text of an index pair is taken untrimmed, unlike the plain entries.
            return pair(ea1_->getSelectedIndex(), fl_->getChars());
        case WEB:
            return templates::trimmed(wa_->getChars());
        case SEARCH:
            return templates::trimmed(wasa_->getChars());
        default:
            // Valid only for the eleven entries from details::TITLE on; TITLE + 3, for example,
            // reads fa_[3], the publisher. Any other unhandled number would index outside the
            // fields.
            return templates::trimmed(fa_[static_cast<size_t>(i - details::TITLE)]->getChars());
    }
}

void RD::loadDetails() {
    f1_->setEditable(false);
    f1_->setText(String(std::to_string(pa_->iid).c_str()));
    Ref<BP> list = pa_->peekLines(evslot::DETAILS);
    // Reverses pair(): "/2/1901/02" selects position 2 and leaves "1901/02" for the field. The
    // field parameter is generic because date fields and plain entry fields both pass through
    // here.
    auto split = [&](int entry, EA& box, auto& field) {
        // One leading "/", the index, "/", then the rest of the entry whole ("/" included).
        std::vector<CharArray> t = templates::packedTokens(templates::entryAt(list.get(), entry), 2, 1);
        box.setSelectedIndex(templates::positionToken(t[0], 0));
        field.setChars(t[1]);
    };
    split(details::PUBLICATION_DATE, *q1_, *d1_);
    split(details::SECOND_DATE, *q2_, *d2_);
    split(details::DOCUMENT_TYPE, *ea1_, *fl_);
    n1_->setChars(templates::entryAt(list.get(), details::PUBLICATION_NARRATIVE));
    n2_->setChars(templates::entryAt(list.get(), details::SECOND_NARRATIVE));
    for (int i = 0; i < 11; ++i)
        fa_[static_cast<size_t>(i)]->setChars(templates::entryAt(list.get(), details::TITLE + i));
    CharArray web = peekText(*pa_, evslot::WEB_ADDRESS);
    CharArray search = peekText(*pa_, evslot::SEARCH_ARGS);
    // The fields get an empty array in place of null, while web and search stay null for dstored_
    // below, which records that the slot was absent.
    wa_->setChars(web.isNull() ? CharArray(0) : web);
    wasa_->setChars(search.isNull() ? CharArray(0) : search);
    // Runs after the widgets are filled, since dshown_ must hold what they make of the stored
    // text. A stored narrative with trailing spaces, for instance, reads back trimmed: dstored_
    // and dshown_ then differ, yet the entry still counts as untouched.
    for (int i = 0; i < details::COUNT; ++i) {
        size_t k = static_cast<size_t>(i);
        // An entry beyond the end of a short list, or of no list at all, is remembered as null.
        dstored_[k] = list && i < list->size() ? templates::entryAt(list.get(), i) : CharArray();
        dshown_[k] = detailEntry(i);
    }
    dstored_[WEB] = web;
    dstored_[SEARCH] = search;
    dshown_[WEB] = detailEntry(WEB);
    dshown_[SEARCH] = detailEntry(SEARCH);
}

// Compares the widgets with the snapshots taken by the last loadDetails() or by the last save that
// found a change, so a load must come first.
void RD::saveDetails(PA& record) {
    // An entry the user did not change goes back as stored (a text longer than its field, a
    // date the date field cannot hold); every other is written from the widgets.
    // An entry the record did not hold goes back empty (a date box shows "--" for none).
    auto untouched = [&](int i) { return templates::sameText(detailEntry(i), dshown_[static_cast<size_t>(i)]); };
    auto value = [&](int i) {
        size_t k = static_cast<size_t>(i);
        if (!untouched(i)) return detailEntry(i);
        return dstored_[k].isNull() ? CharArray(0) : dstored_[k];
    };
    bool edited = false;
    // Runs over the whole of dshown_, so a change to the web address or search arguments alone is
    // noticed too. The loop ends at the first difference.
    for (int i = 0; i < static_cast<int>(dshown_.size()) && !edited; ++i) edited = !untouched(i);
    // Nothing changed: the record keeps its slots as they are (none made for a record without
    // document details).
    if (!edited) return;
    // One edit anywhere rewrites the full list, so a record that held a shorter one gets it filled
    // up to details::COUNT entries.
    Ref<BP> list = make<BP>(details::COUNT);
    for (int i = 0; i < details::COUNT; ++i) list->addNoCopy(value(i));
    // Both values are taken before the snapshots are renewed below, because value() decides by
    // comparing with them.
    CharArray web = value(WEB), search = value(SEARCH);
    record.setObj(evslot::DETAILS, list);
    // An empty address or search text is not made where the record held none.
    if (web.length() > 0 || !dstored_[WEB].isNull()) record.setObj(evslot::WEB_ADDRESS, web);
    // Example: if the user clears a stored search text, its length is 0 but dstored_ is not null,
    // so the empty text is written and replaces the old one.
    if (search.length() > 0 || !dstored_[SEARCH].isNull()) record.setObj(evslot::SEARCH_ARGS, search);
    // Brings the fields into line with what was saved: " Smith " was stored as "Smith" and now
    // shows that way. Document type and dates are left alone, as detailEntry() does not trim them
    // either.
    for (int i = details::TITLE; i < details::COUNT; ++i) fa_[static_cast<size_t>(i - details::TITLE)]->trimAndGetChars();
    n1_->trimAndGetChars();
    n2_->trimAndGetChars();
    wa_->trimAndGetChars();
    wasa_->trimAndGetChars();
    // Makes the saved state the new baseline, so that a second save without further edits finds
    // nothing changed and returns early. It follows the trimming so that dshown_ is read from the
    // final field contents.
    for (int i = 0; i < details::COUNT; ++i) {
        dstored_[static_cast<size_t>(i)] = templates::entryAt(list.get(), i);
        dshown_[static_cast<size_t>(i)] = detailEntry(i);
    }
    dstored_[WEB] = web;
    dstored_[SEARCH] = search;
    dshown_[WEB] = detailEntry(WEB);
    dshown_[SEARCH] = detailEntry(SEARCH);
}

}  // namespace stirpola
