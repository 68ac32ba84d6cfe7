// app/editors/person/P6_naming_tab.h - P6, the naming, culture and occupation tab of the person panel
// (three formats), and its detail card NameCard.
#pragma once
#include <array>

#include "app/editors/links/R1_evidence_panel.h"
#include "app/editors/links/R2_global_address_panel.h"
#include "app/editors/person/person_tab_support.h"
#include "app/forms/PI_record_detail_form.h"
#include "app/navigator/PB_record_list.h"
#include "toolkit/composites/ED_notes_editor.h"

namespace stirpola {

class P6;

/// The detail card of one list of the tab: a name or culture record in its detail form layout
/// (20 surname, 4 forename, 21 title, 7 nationality and religion, 5 education and occupation),
/// its notes, its other spellings (formats 1 and 2) or its global address (format 3) and its
/// evidence; an editor of the shared pattern (Apply rewrites the record's list line and sends
/// RECORD_CHANGED, the card as source). Owned by its tab; event thread only.
class NameCard : public PersonCard {
public:
    NameCard(P6& tab, char16_t kind, PI::Layout layout, int format, vexomir::LC* lc, bool viewonly);
    const char* className() const override { return "NameCard"; }
    void setFile(PL* store) override;
    PI* form() const { return ip2_.get(); }
    vexomir::ED* notesEditor() const { return ednotes_.get(); }
    vexomir::ED* spellings() const { return edspell_.get(); }
    R1* evidence() const { return r1_.get(); }
    R2* address() const { return r2_.get(); }

protected:
    void loadFields(PA* record) override;
    void saveFields(PA& record) override;
    void setFieldsEditable(bool editable) override;
    vexomir::CharArray listLine(PA& record) override;

private:
    vexomir::WeakRef<P6> tab_;
    vexomir::Ref<PI> ip2_;
    vexomir::Ref<vexomir::ED> ednotes_, edspell_;
    vexomir::Ref<R1> r1_;
    vexomir::Ref<R2> r2_;
};

/// One tab of the person's name or culture records: format 1 "NAMING" (surnames, forenames,
/// titles), 2 "CULTURE" (nationalities, religions), 3 "OCCUPATIONS" (education, occupations).
/// Each list follows one id-list slot of the person, in its order. Per list: View... (or a
/// double click) opens the record on its card; Add makes a record through the edit service
/// (made, linked into the person's list, then RECORD_ADDED with the list as source); Delete asks
/// message 104, then takes a record another person also uses only out of the current person
/// (RECORD_UNLINKED person, record) and deletes one nobody else uses (an occupation's global
/// address unlinked first, RECORD_UNLINKED record, address; its private records; then
/// RECORD_DELETED with the list as source); the moves reorder the person's list (stamped, no
/// event); the tasks and notes panels of the selected record open as cards.
///
/// A format other than 1-3 fails with StateError("Panel P6 Invalid Format N"). The person and
/// the records are held by id. Owned by the person panel; event thread only.
class P6 : public PersonTab, public vexomir::IT {
public:
    static constexpr int LISTS = 3;

    P6(int format, bool viewonly);
    const char* className() const override { return "P6"; }

    void setFile(PL* store) override;
    void setCurrentPerson(const vexomir::String& caption, PA* person) override;
    void setText();
    bool changePending() const override;
    int getFormat() const { return format_; }

    void uiCalc() override;
    void actionSignalled(vexomir::Object* source, int action) override;
    void personSelected(const PJ& e) override;
    void personAdded(const PJ& e) override { personSelected(e); }
    void personDeleted(const PJ& e) override { personSelected(e); }
    void personChanged(const PJ& e) override;

    /// The number of lists of the format (3 or 2).
    int listCount() const { return format_ == 1 ? 3 : 2; }
    PB* list(int k) const { return lists_[static_cast<size_t>(k)].pl.get(); }
    NameCard* card(int k) const { return lists_[static_cast<size_t>(k)].card.get(); }
    vexomir::CP* viewButton(int k) const { return lists_[static_cast<size_t>(k)].view.get(); }
    vexomir::CP* addButton(int k) const { return lists_[static_cast<size_t>(k)].add.get(); }
    vexomir::CP* deleteButton(int k) const { return lists_[static_cast<size_t>(k)].del.get(); }
    vexomir::CP* taskListButton(int k) const { return lists_[static_cast<size_t>(k)].tasks.get(); }
    vexomir::CP* notesListButton(int k) const { return lists_[static_cast<size_t>(k)].notes.get(); }
    vexomir::CP* moveUpButton(int k) const { return lists_[static_cast<size_t>(k)].up.get(); }
    vexomir::CP* moveDownButton(int k) const { return lists_[static_cast<size_t>(k)].down.get(); }
    int selection(int k) const { return lists_[static_cast<size_t>(k)].sel; }

    /// The record's list line: id, then per type the name groups, prefix, address id, name and
    /// role (cut to the list's length).
    vexomir::CharArray line(const PA& r) const;

private:
    struct List {
        char16_t type = 0;
        int slot = -1;
        const char* title = "";
        const char* word = "";
        const char* fresh = "";
        vexomir::Ref<PB> pl;
        vexomir::Ref<NameCard> card;
        vexomir::String cardName;
        vexomir::Ref<vexomir::CP> view, add, del, tasks, notes, up, down;
        int sel = -1;
    };
    int listOf(vexomir::Object* source) const;
    void buttons(int k);
    void addRecord(int k);
    void deleteRecord(int k);
    void move(int k, int step);
    void openRecord(int k);

    int format_;
    std::array<List, LISTS> lists_;
};

}  // namespace stirpola
