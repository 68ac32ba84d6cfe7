// app/navigator/PB_record_list.h - PB: the record list component and its list builders.
#pragma once
#include <chrono>
#include <exception>
#include <memory>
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
#include "toolkit/util/BZ_fixed_buffer.h"
#include "toolkit/util/IR_generic_receiver.h"

namespace stirpola {

/// The lines of part of a whole-file person or couple list, made at once on a few threads.
class WholeFileLines {
public:
    ~WholeFileLines();
    WholeFileLines(const WholeFileLines&) = delete;
    WholeFileLines& operator=(const WholeFileLines&) = delete;

private:
    friend class PB;
    struct Part;
    WholeFileLines(PL* pl, char16_t type);
    PL* pl_;
    char16_t type_;
    std::vector<Part> parts_;
    std::vector<std::exception_ptr> failed_;
};

/// The ids of one type of a store gathered a run at a time along the store's list of the type
/// (its entries newest first), as PL::indexKeysToIntArray gives them, then put in ascending order.
struct IdWalk {
    std::unique_ptr<PL::IndexIterator> at;
    std::vector<int> ids;
    /// Starts the walk, or goes on with it: true once `out` holds every id, in ascending order.
    bool gather(PL& store, char16_t type, vexomir::IntArray& out, std::chrono::steady_clock::time_point until);
};

/// A whole-file person or couple list being filled a part at a time (PB::fillWholeFileList).
struct WholeFileFill {
    PL* store = nullptr;
    char16_t type = 0;   ///< PC::PERSON or PC::COUPLE
    bool upper = false;  ///< surnames in capitals
    vexomir::IntArray ids;
    int next = 0;
    bool started = false;
    int run = 0;  ///< the next run's ids, from the time the last run took (0 before the first)
    bool ended = false;
    IdWalk walk;
};

/// A whole-file list of one record type being filled a run of rows at a time
/// (PB::fillGlobalEventList, fillGlobalEvidList, fillArcList, fillGlobalGroupList, fillFileTaskList,
/// fillFileNotesList).
struct GlobalListFill {
    PL* store = nullptr;
    int type = 0;  ///< type2 of the records listed, 0 all (the global events, global addresses and tasks only)
    vexomir::IntArray ids;
    int next = 0;
    bool started = false;
    IdWalk walk;
};
using GlobalEventFill = GlobalListFill;

/// A titled, scrollable, markable list of record lines, each beginning with the record id with
/// leading zeros. Lines are built in growable buffers (never a fixed 512-character one) and kept
/// whole, as the editors' own lines are when a row is rebuilt after a change. Whole-file builders take the sorted id array of one type
/// once: time proportional to the records. Used on the event thread; the whole-file person and
/// couple lists of a large store are made in parts on a few threads of their own, which only
/// read the store and have all ended when the fill returns (the store must not change
/// meanwhile, as it cannot while the event thread fills the list).
class PB : public vexomir::AA,
           public vexomir::IR,
           public vexomir::IU,
           public vexomir::IT,
           public vexomir::WindowListener {
public:

    PB(PK* receiver, bool sortable, bool titlebar, int capacity);
    explicit PB(PK* receiver) : PB(receiver, false, false, 20) {}
    PB(PK* receiver, bool sortable) : PB(receiver, sortable, false, 20) {}
    PB(PK* receiver, bool sortable, bool titlebar) : PB(receiver, sortable, titlebar, 20) {}
    const char* className() const override { return "PB"; }
    /// The title bar on top and the list under it, its viewport whole rows high between the
    /// list's margins: what a row would show only in part is left below the list, so its last
    /// row shows whole.
    void doLayout() override;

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
    /// The lines the list's viewport is sized for (its preferred height: that many rows of the
    /// list's font, whatever rows it holds); 0 sizes it for the rows it holds.
    void setSizingLines(int n) { cd_->setSizingLines(n); }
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
    /// Inserts the line before the first line that sorts after it (character by character: id
    /// order for zero-padded ids) and returns its index; the title bar counts it.
    int merge(const vexomir::CharArray& c);
    /// merge, then selects the new line (reported as a selection) and returns its index.
    int mergeAndSelect(const vexomir::CharArray& c);
    /// Exchanges two lines with their marks; indexes outside the list do nothing.
    void swapEntries(int a, int b);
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
    /// setPersonList(f.store, f.upper) (type PERSON) or setCoupleList(f.store, f.upper)
    /// (COUPLE) a part at a time, so that the window can paint between: the same lines, marks,
    /// sort fields, first line shown and count. The first call empties the list; each call adds
    /// runs of lines, each sized from the time the last one took to take about 25 ms and to end
    /// by `until` (1,024 lines at least, so that a call always gains), and gives true once the
    /// list is whole. The store must not change until then.
    bool fillWholeFileList(WholeFileFill& f, std::chrono::steady_clock::time_point until);

    // ---- the other builders (PB_record_list_builders.cpp) ----
    // Each empties the list, sets the "Value" sort columns and the sort dialog's title, adds one
    // line per record (a missing record is skipped) with the record's highlight flag as mark 2,
    // shows the first line and gives the title bar the count. A null store, record or id list,
    // or a person or couple of another type than asked for, leaves the list empty. They only
    // read the records: no slot, list or date is made.

    /// The person's couples (slot COUPLES): couple id, the person's surname, the other
    /// partner's surname ("(not found)" when the person is neither partner).
    void setCoupleList(PL* pl, PA* person);
    /// One child per parentage (the first record of its refby; none skipped): the child's id and
    /// forenames, "  D.O.B. " and the birth year when there is one.
    void setChildList(PL* pl, const BB* parentages);
    /// "Couple ", the couple's id and its couple surname.
    void setParentageList(PL* pl, const BB* parentages);
    /// Name records: kind 3 forward id and name; kind 2 the name, after line 2 when `option` is 1;
    /// kind 1 the name groups (type5, two digits) before kind 2's text; other kinds empty lines.
    void setNameList(PL* pl, int kind, const BB* ids, int option);
    /// All global events, or those whose type2 is `type` (0 all): the name and the year.
    /// fillGlobalEventList with no end.
    void setGlobalEventList(PL* pl, int type);
    /// setGlobalEventList(f.store, f.type) a run of rows at a time, so that the window can
    /// paint between: the first call empties the list; each call adds rows until `until` (one
    /// run at least) and gives true once the list is whole. The store must not change until then.
    bool fillGlobalEventList(GlobalEventFill& f, std::chrono::steady_clock::time_point until);
    /// The list as a fill leaves it, for lines still those the last fill made: no search, no
    /// selection, active line or cross-reference mark (the highlights kept), the first line
    /// shown.
    void showAsFilled();
    /// Counts the sorts of the lines (sortBy, sortDataSequence): while it stays the same, a
    /// fill's lines are still in its order.
    int sortCount() const { return sorts_; }
    /// Private events: forward id, the global event's name ("(not found)" when it is gone) and
    /// year; the mark is the global event's.
    void setEventList(PL* pl, const BB* ids);
    /// The private events of each of the person's couples, couple by couple.
    void setPersonCouplesEventList(PL* pl, PA* person);
    /// The couple's first partner's private events, then the second's.
    void setPartnersEventList(PL* pl, PA* couple);
    /// All global addresses, or those whose type2 is `type` (0 all): the address text.
    void setGlobalAddrList(PL* pl, int type);
    /// setGlobalAddrList(f.store, f.type) a run of rows at a time, as fillGlobalEventList.
    bool fillGlobalAddrList(GlobalListFill& f, std::chrono::steady_clock::time_point until);
    /// Private addresses: forward id and the global address's text (empty when it is gone).
    void setAddrList(PL* pl, const BB* ids);
    void setPersonCouplesAddrList(PL* pl, PA* person);
    void setPartnersAddrList(PL* pl, PA* couple);
    /// Every global evidence record: the description. fillGlobalEvidList with no end.
    void setGlobalEvidList(PL* pl);
    /// setGlobalEvidList(f.store) a run of rows at a time, as fillGlobalEventList.
    bool fillGlobalEvidList(GlobalListFill& f, std::chrono::steady_clock::time_point until);
    /// Private evidence: forward id and the global evidence's description, "?" when it is gone.
    void setEvidList(PL* pl, const BB* ids);
    /// Computer-file records: the description (user line 3).
    void setEvidFileList(PL* pl, const BB* ids);
    /// Every archive: the name. fillArcList with no end.
    void setArcList(PL* pl);
    /// setArcList(f.store) a run of rows at a time, as fillGlobalEventList.
    bool fillArcList(GlobalListFill& f, std::chrono::steady_clock::time_point until);
    /// Every global group: the name. fillGlobalGroupList with no end.
    void setGlobalGroupList(PL* pl);
    /// setGlobalGroupList(f.store) a run of rows at a time, as fillGlobalEventList.
    bool fillGlobalGroupList(GlobalListFill& f, std::chrono::steady_clock::time_point until);
    /// Private groups: forward id and the global group's name, "?" when it is gone.
    void setGroupList(PL* pl, const BB* ids);
    void setPersonCouplesGroupList(PL* pl, PA* person);
    void setPartnersGroupList(PL* pl, PA* couple);
    /// All tasks of one category (type2); no value lists every task. Owner id and description.
    void setFileTaskList(PL* pl, int8_t category);
    /// The given tasks of one category.
    void setTaskList(PL* pl, const BB* ids, int8_t category);
    /// setFileTaskList(f.store, f.type) a run of rows at a time, as fillGlobalEventList.
    bool fillFileTaskList(GlobalListFill& f, std::chrono::steady_clock::time_point until);
    void setFileNotesList(PL* pl);
    /// setFileNotesList(f.store) a run of rows at a time, as fillGlobalEventList.
    bool fillFileNotesList(GlobalListFill& f, std::chrono::steady_clock::time_point until);
    void setNotesList(PL* pl, const BB* ids);
    /// Referring records, one blank after the id: the type's short name; a private record adds
    /// " <- ", its first referrer's id and short name (" (null)" when that one is gone).
    void setRefByList(PL* pl, const BB* ids);
    /// The sub-groupings of a task, global group, global evidence or archive (none for other
    /// types); keeps the sort columns and title.
    void setSubGroupingList(PL* pl, PA* record);

    /// The line setCoupleList(pl, person) shows for one couple, not added; resets
    /// the search and sets the store. Empty for a null store, couple or person.
    vexomir::CharArray getCoupleItem(PL* pl, PA* couple, PA* person);
    /// The line the event lists show for one global event (as the global event list) or private
    /// event (as the private event lists). Empty for a null store or event.
    static vexomir::CharArray getEventItem(PL* pl, PA* event);
    /// A global address's text: its address lines up to the last non-empty one joined by ", "
    /// (a blank alone after a line ending in ","); without lines the short form, else the
    /// GEDCOM place. Empty for null. Reads without making the line list.
    static vexomir::CharArray getAddrLines(PA* address);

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

    /// The ids in ascending order (sorted only when they are not).
    static vexomir::IntArray sortedIds(vexomir::IntArray ids);
    /// Appends id with leading zeros to idlen digits.
    static void appendId(vexomir::BJ& b, int id);
    /// Appends the text gathered in z, read where it lies (no copy of it is made).
    static void appendBZ(vexomir::BJ& b, const vexomir::BZ& z);
    /// The year of a record's start date (forward-record fallback when its first text is empty);
    /// "c." before a circa year; nothing for an empty text or one beginning with "-".
    static void appendYear(vexomir::BJ& b, PL& pl, PA* r, bool circa);
    /// The line of a person as the whole-file person list writes it (setPersonList(pl, upper)):
    /// the line a list rewritten after an edit shows, the same as a fresh fill's.
    static vexomir::CharArray personLine(PL& pl, PA& person, bool upper);
    /// The line of a couple as the whole-file couple list writes it (setCoupleList(pl, upper)):
    /// the line a list rewritten after an edit shows, the same as a fresh fill's.
    static vexomir::CharArray coupleLine(PL& pl, PA& couple, bool upper);

private:
    /// Holds the list's events back from construction to destruction (every way out of a refill).
    struct HoldEvents {
        vexomir::CD& cd;
        explicit HoldEvents(vexomir::CD& c) : cd(c) { cd.setSuppressEvents(true); }
        ~HoldEvents() { cd.setSuppressEvents(false); }
        HoldEvents(const HoldEvents&) = delete;
        HoldEvents& operator=(const HoldEvents&) = delete;
    };
    void start(PL* pl, int sorta, const char* title);
    void finish();
    void sendSelected(const char* command);
    void sendMarked(int row, PA* r);
    void addBuilt(const vexomir::BJ& b, PA* markFrom);
    /// Adds a finished line, with markFrom's highlight as its mark 2.
    void addLine(const vexomir::CharArray& line, const PA* markFrom);
    /// Every id of the type in ascending order, read from the store's list of the type.
    static vexomir::IntArray idsInOrder(const PL& pl, char16_t type);

    /// Empties the list and, with the events held back, adds a line for each record of the
    /// type among `ids`, in their order (ids of no record or of a record of another type are
    /// left out), with the record's highlight as its mark 2; then counts the lines in the title
    /// bar. A null store or a null `ids` leaves it empty. `makeWriter()` gives a writer whose
    /// `writer(record)` returns a record's line; a large list is made in parts on a few
    /// threads, a writer each, so a writer must only read the store and what it owns.
    template <class MakeWriter>
    void fillList(PL* pl, const vexomir::IntArray& ids, char16_t type, bool upper, MakeWriter makeWriter);
    /// Gives the (empty) list the maker of the whole-file person or couple list's rows, so that
    /// the fill's rows are held by id (see CD).
    void holdById(PL* pl, char16_t type, bool upper);
    /// Adds a row held by id whose text the buffer holds, with markFrom's highlight as its mark 2.
    void addHeld(int id, const vexomir::BJ& b, const PA* markFrom);
    /// The lines of the records of the type among `ids`, made as fillList adds them.
    template <class MakeWriter>
    static void makeLines(WholeFileLines& made, const vexomir::IntArray& ids, MakeWriter makeWriter);
    /// Adds made lines with the events held back by the caller; a failure in a part is passed
    /// on once the lines before it are in.
    void addMade(WholeFileLines& made);
    /// The end of a fill: shows the first line, lets events through, counts the lines.
    void endFill();
    vexomir::CharArray zf(int id) const;
    /// The first row beginning with the zero-filled id (what setStartsWith, removeStartsWith,
    /// repaintRow and repaintFrom act on), or -1; found by the list's id index, the lines
    /// themselves searched only when a line of another form comes first.
    int rowStartingWith(int id) const;
    /// The refill every builder of PB_record_list_builders.cpp runs: start (a null title keeps
    /// the sort fields); with a store, `sources(store, each)` hands each id list in turn to
    /// `each`, and `line(b, store, record, mark)` writes the line of each record found (false
    /// leaves it out; `mark` starts as the record); the events are held back until the end on
    /// every way out; shows the first line; counts the lines.
    template <class Sources, class Line>
    void buildLines(PL* pl, int sorta, const char* title, Sources sources, Line line);
    /// A whole-file list of the records of `type` in ascending id order, filled a run of rows
    /// at a time as fillGlobalEventList: the lines buildLines(f.store, sorta, title,
    /// every record of the type, line) makes, in the same order.
    /// With a maker the rows are held by id (see CD), the maker giving each row's line as `line`
    /// writes it.
    template <class Line>
    bool fillInRuns(GlobalListFill& f, char16_t type, int sorta, const char* title, Line line,
                    std::chrono::steady_clock::time_point until, vexomir::CD::RowMaker maker = {});
    /// One of the stepped whole-file fills with no end: the list of the store's records (type2
    /// `type`, 0 all, where the fill reads it) made whole at once.
    void wholeAtOnce(PL* pl, int type, bool (PB::*fill)(GlobalListFill&, std::chrono::steady_clock::time_point));

    vexomir::Ref<vexomir::EM> em_;
    vexomir::Ref<vexomir::CD> cd_;
    vexomir::Ref<RO> ro_;
    vexomir::CharArray title_;
    vexomir::String sorttitle_{"Sort un-named list"};
    int sorta_ = -1, sortb_ = -1;
    int sortopt_ = 0;
    int sorts_ = 0;
    PL* persons_ = nullptr;
    std::vector<std::pair<PK*, vexomir::WeakRef<vexomir::Object>>> al_;
    vexomir::BJ bz_{512}, wbz_{512};
    vexomir::Ref<vexomir::AD> sw_;
    vexomir::Ref<vexomir::CQ> cq1_, cq2_;
    vexomir::Ref<vexomir::CO> co1_, co2_, co3_, co4_, co5_;
    vexomir::Ref<vexomir::CP> cp1_, cp2_;
};

}  // namespace stirpola
