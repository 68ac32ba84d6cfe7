// app/navigator/PB_record_list.h - PB: the record list component and its person and couple
// builders.
#pragma once
#include <utility>
#include <vector>

#include "app/model/PK_record_listener.h"
#include "app/model/PL_record_store.h"
#include "app/navigator/RO_title_bar.h"
#include "toolkit/controls/CO_radio_button.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/controls/CQ_radio_group.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/AD_dialog.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/core/IU_sort_receiver.h"
#include "toolkit/text/CD_marked_list.h"
#include "toolkit/composites/EM_scroll_pane.h"
#include "toolkit/util/BJ_char_buffer.h"
#include "toolkit/util/IR_generic_receiver.h"

namespace stirpola {

/// A titled, scrollable, markable list of record lines, each beginning with the record id with
/// leading zeros. Lines are built in growable buffers (never a fixed 512-character one) and cut
/// to MAXLEN characters plus "...". Whole-file builders take the sorted id array of one type
/// once: time proportional to the records.
class PB : public vexomir::AA,
           public vexomir::IR,
           public vexomir::IU,
           public vexomir::IT,
           public vexomir::WindowListener {
public:
    static constexpr int MAXLEN = 100;

    PB(PK* receiver, bool sortable, bool titlebar, int capacity);
    explicit PB(PK* receiver) : PB(receiver, false, false, 20) {}
    PB(PK* receiver, bool sortable) : PB(receiver, sortable, false, 20) {}
    PB(PK* receiver, bool sortable, bool titlebar) : PB(receiver, sortable, titlebar, 20) {}
    const char* className() const override { return "PB"; }

    // ---- settings and parts ----
    void setTitle(const vexomir::String& s);
    void setTitle(const vexomir::CharArray& c);
    vexomir::CharArray getTitle() const { return title_; }
    void setShowCount(bool b) {
        if (ro_) ro_->setShowCount(b);
    }
    void setSortTitle(const vexomir::String& s) { sorttitle_ = s; }
    const vexomir::String& getSortTitle() const { return sorttitle_; }
    void setSortOption(char16_t c) { sortopt_ = c == u'D' ? 1 : c == u'E' ? 2 : 0; }
    int getSortOption() const { return sortopt_; }
    void setMarkable(bool b) { cd_->setMarkable(b); }
    void setDraggable(bool) {}
    void setPersons(PL* pl) { persons_ = pl; }
    vexomir::CD* getCD() const { return cd_.get(); }
    vexomir::EM* getEM() const { return em_.get(); }
    vexomir::AA* getPortal() const { return em_->getPortal(); }
    RO* getRO() const { return ro_.get(); }
    int getSortA() const { return sorta_; }
    int getSortB() const { return sortb_; }

    // ---- ready-made lines ----
    void setListData();
    void setListData(const vexomir::BE& strings);

    // ---- line operations ----
    int dataSize() const { return cd_->getDataSize(); }
    int index(const vexomir::String& s) const { return cd_->index(s); }
    int indexStartsWith(const vexomir::String& s) const { return cd_->indexStartsWith(s); }
    int indexStartsWith(int id) const;
    void add(const vexomir::CharArray& c);
    void add(const vexomir::String& s) { add(s.toCharArray()); }
    void addNoCopy(const vexomir::CharArray& c);
    void addAndSelect(const vexomir::CharArray& c);
    void set(int i, const vexomir::CharArray& c);
    void setAndSelect(int i, const vexomir::CharArray& c);
    void setStartsWith(int id, const vexomir::CharArray& c);
    vexomir::String get(int i) const;
    int getId(int i) const;
    void remove(int i);
    void removeSelectedIndex();
    void removeStartsWith(int id);
    void removeAll();
    void setSelectedIndex(int i);
    void clearSelection() { cd_->clearSelection(); }
    int getSelectedIndex() const { return cd_->getSelectedIndex(); }
    vexomir::String getSelectedValue() const;
    int getSelectedId() const;
    void setIndex1WordAtEquals(int position, const vexomir::String& text);
    void setIndex1WordAtEquals(int position, int number);
    void repaintRow(int id);
    void repaintFrom(int id);

    // ---- receivers and events ----
    void addPersonReceiver(PK* r);
    void removePersonReceiver(PK* r);
    void genericSignalled(vexomir::Object* source, int code) override;

    // ---- builders ----
    void setPersonList(PL* pl, bool upper);
    void setPersonList(PL* pl, bool upper, const vexomir::IntArray& ids);
    void setCoupleList(PL* pl, bool upper);
    void setCoupleList(PL* pl, bool upper, const vexomir::IntArray& ids);

    /// The "Data Sequence" sort of the sort dialog: rebuilds the list from all persons (sort
    /// option 1) or couples (2) of the store in sort-key order, keeping the active line by id.
    void sortDataSequence(bool upper);

    /// The sort dialog (built anew by the scroll pane's "Sort" button) and its actions.
    void sortSignalled(vexomir::Object* source) override;
    void actionSignalled(vexomir::Object* source, int action) override;
    void windowClosing(vexomir::WindowEvent& e) override;
    void windowClosed(vexomir::WindowEvent& e) override;
    /// One sort as the dialog's "Sort" button runs it: key 0 Id, 1 Value, 2 Data Sequence.
    void sortBy(int key, bool descending);
    vexomir::AD* getSortDialog() const { return sw_.get(); }

    /// Appends id with leading zeros to idlen digits.
    static void appendId(vexomir::BJ& b, int id);
    /// The year of a record's start date (forward-record fallback when its first text is empty);
    /// "c." before a circa year; nothing for an empty text or one beginning with "-".
    static void appendYear(vexomir::BJ& b, PL& pl, PA* r, bool circa);
    /// The line cut to MAXLEN characters plus "...".
    static vexomir::CharArray cut(const vexomir::BJ& b);

private:
    void start(PL* pl, int sorta, const char* title);
    void finish();
    void sendSelected(const char* command);
    void sendMarked(int row, PA* r);
    void addBuilt(const vexomir::BJ& b, PA* markFrom);
    /// Empties the list and, with the events held back, gives `line` every record of `type` among
    /// `ids` in their order; then counts the lines in the title bar.
    template <class Line>
    void fillList(PL* pl, const vexomir::IntArray& ids, char16_t type, Line line);
    vexomir::CharArray zf(int id) const;

    vexomir::Ref<vexomir::EM> em_;
    vexomir::Ref<vexomir::CD> cd_;
    vexomir::Ref<RO> ro_;
    vexomir::CharArray title_;
    vexomir::String sorttitle_{"Sort un-named list"};
    int sorta_ = -1, sortb_ = -1;
    int sortopt_ = 0;
    PL* persons_ = nullptr;
    std::vector<std::pair<PK*, vexomir::WeakRef<vexomir::Object>>> al_;
    vexomir::BJ bz_{512}, wbz_{512};
    vexomir::Ref<vexomir::AD> sw_;
    vexomir::Ref<vexomir::CQ> cq1_, cq2_;
    vexomir::Ref<vexomir::CO> co1_, co2_, co3_, co4_, co5_;
    vexomir::Ref<vexomir::CP> cp1_, cp2_;
};

}  // namespace stirpola
