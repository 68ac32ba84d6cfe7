// toolkit/text/CD_marked_list.h - CD, the list of text rows with two marks per row and a selection.
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <vector>

#include "platform/gfx/font_metrics.h"
#include "toolkit/core/sortable_content.h"
#include "toolkit/text/row_list.h"
#include "toolkit/util/BE_string_list.h"
#include "toolkit/util/BH_observable_line_list.h"
#include "toolkit/util/BJ_char_buffer.h"
#include "toolkit/util/BP_line_list.h"
#include "toolkit/util/IR_generic_receiver.h"
#include "toolkit/util/signal_list.h"

namespace vexomir {

/// Rows of 16-bit text in a line list (display order), with two int marks per row index (shown
/// as set when exactly 1; they move with their rows on merge, remove and swap), at most one
/// selected and one active row, divider lines and generic receivers (each held once; dead ones
/// skipped) that hear of selection moves (INDEX_VALUE_CHANGED), clicks (MOUSE_CLICKED1/2),
/// activation (SET_ACTIVE), row-count changes (LINE_COUNT_CHANGED) and user flips of mark 2
/// (USER_BASE + row). Normally the child of a scroll pane: as tall as all its rows, scrolled by
/// the pane's vertical bar. Painting, hit testing and scrolling cost what is visible, not what
/// is held; a row height of 0 (before theming) never divides. Takes no children ("CD cannot
/// have children"): remove(int) and removeAll act on rows. Event thread only.
///
/// Rows held by record id: with a row maker (setRowMaker) a row whose text is what the maker gives
/// for the id its text begins with is kept as that id alone, a null line in the line list, and
/// its text made whenever it is read (get, painting, searches, sorts, look-ups by text); a row of
/// any other text is kept as its text. A whole-file list of a million rows so costs a few bytes a
/// row instead of its texts. Every read of a row goes through the list (get and the rest): the
/// line list itself shows held rows as null lines, so getBH and getListNoCopy first give every
/// held row its text and hold none from then on, until the next setRowMaker.
class CD : public RowList, public IR, public SortableContent {
public:
    static constexpr int ASCENDING = 0, DESCENDING = 1;

    CD() : CD(20) {}
    explicit CD(int n);
    const char* className() const override { return "CD"; }

    bool isFocusTraversable() override { return isEnabled() && list_->size() > 0; }
    /// Removes row i (an index outside fails with IndexError before anything changes).
    void remove(int i);
    void removeAll() override;
    void uiColors(IH& ih) override;
    void uiFonts(IH& ih) override;
    void paintBody(Graphics& g) override;

    // ---- configuration ----
    void setDividers(const IntArray& d) { div_ = d.isNull() ? IntArray(0) : d.clone(); }
    void setMarkable(bool b) { markable_ = b; }
    void setActiveIndexAllowed(bool b) { activeindexallowed_ = b; }
    void setMinimumSpace(int n);
    void setSuppressEvents(bool b);

    // ---- IG ----
    int searchFor(const CharArray& text) override;
    void positionTo(int r) override { setSelectedIndexAndRepaint(r); }
    void resetSearch(int row, int col) override { list_->resetSearch(row, col); }

    // ---- sorting ----
    void sort() override;
    void sort(int order, int first, int last) override;
    void sort(int order, int first, int last, int fromRow, int toRow) override;

    // ---- rows ----
    void setListNoCopy(const Ref<BE>& strings);
    void setListNoCopy(const Ref<BH>& lines);
    /// The line list itself (rows held by id first given their texts: see the class).
    const Ref<BH>& getListNoCopy() const;
    const Ref<BH>& getBH() const { return getListNoCopy(); }
    Ref<BP> getBP() const;
    void setListData();
    void add(const String& s) { add(s.toCharArray()); }
    void add(const CharArray& c);
    void addNoShow(const String& s);
    void addNoShow(const CharArray& c);
    void addNoCopyNoShow(const CharArray& c);
    void addNoCopy(const CharArray& c);
    void addAtFront(const String& s);
    void addAtFront(const CharArray& c);
    int addAndNote(const String& s) { return addAndNote(s.toCharArray()); }
    int addAndNote(const CharArray& c);
    int addNoCopyAndNote(const CharArray& c);
    void set(int i, const String& s) { set(i, s.toCharArray()); }
    void set(int i, const CharArray& c);
    void swap(int a, int b);
    void merge(const String& s) { mergeAndNote(s.toCharArray()); }
    void merge(const CharArray& c) { mergeAndNote(c); }
    void mergeNoShow(const String& s) { mergeImpl(s.toCharArray(), false); }
    void mergeNoShow(const CharArray& c) { mergeImpl(c, false); }
    void mergeNoCopy(const CharArray& c) { mergeAndNote(c); }
    int mergeAndNote(const String& s) { return mergeAndNote(s.toCharArray()); }
    int mergeAndNote(const CharArray& c) { return mergeImpl(c, true); }
    void remove(const String& s) { remove(s.toCharArray()); }
    void remove(const CharArray& c);
    int index(const String& s) const { return s.isNull() ? -1 : index(s.toCharArray()); }
    int index(const CharArray& c) const;
    int indexOfContains(const CharArray& c) const { return indexOfContains(c, 0); }
    int indexOfContains(const CharArray& c, int from) const;
    int indexOfContains(const String& s, int from) const { return indexOfContains(s.toCharArray(), from); }
    int indexStartsWith(const String& s) const { return s.isNull() ? -1 : indexStartsWith(s.toCharArray()); }
    int indexStartsWith(const CharArray& c) const;
    /// Whether row i is at least as long as p and begins with it (the test of indexStartsWith);
    /// a row held by id is told by its id where that decides, without making its text.
    bool rowStartsWith(int i, const CharArray& p) const;
    /// The line list's indexStartsWith(int), answered from the rows' ids (see the id index below)
    /// without a pass over every line.
    int indexStartsWith(int id) const;
    /// The first row whose first token is the number id written in one to nine digits (after at
    /// most one blank), every row before it having such a token too; -1 when no row has it and
    /// every row has such a token; -2 when a row without one comes first (the caller then searches
    /// the lines themselves). Costs a scan of the ids, not of the lines.
    int rowOfId(int id) const;
    /// Keeps the id index from now on (as after a first look-up by id), through fills, sorts and
    /// whole new line lists, so that no later look-up waits for it to be made.
    void keepIds();
    static bool startsWith(const CharArray& a, const CharArray& b) { return BH::startsWith(a, b); }
    static bool startsWith(const CharArray& a, const String& b) { return BH::startsWith(a, b); }
    /// Row i itself (the stored array), or the text made for a row held by id.
    CharArray get(int i) const { return text(i); }
    int getDataSize() const { return list_->size(); }

    // ---- rows held by record id ----
    /// Writes the text of the row for record id `id` into `out` (empty on the call). The text
    /// begins with the id zero-filled to the width given with the maker (more digits for a larger
    /// id) and a blank; it is made on the event thread whenever a held row is read.
    using RowMaker = std::function<void(int id, std::vector<char16_t>& out)>;
    /// From now on rows whose text is what `maker` gives for their id (zero-filled to `width`
    /// digits, 1 to 9) are held by id, each row decided as it comes in; a null maker holds every
    /// row as its text. Rows held under a former maker are given their texts first.
    void setRowMaker(RowMaker maker, int width);
    bool hasRowMaker() const { return static_cast<bool>(maker_); }
    /// Appends, without showing it, a row held by `id` whose text (`n` chars) is what the maker
    /// gives for it now: the text is measured and not kept. Without a maker (or after getBH) the
    /// text is added as a row of its own.
    void addMadeNoShow(int id, const char16_t* chars, int n);
    /// Row i's id when it is held by id, else -1; the width its id is written in.
    int heldIdOf(int i) const { return held(i) ? rowids_[static_cast<size_t>(i)] : -1; }
    int heldIdWidth() const { return idwidth_; }
    /// The rows held by id (a pass over the rows).
    int rowsHeldById() const;
    /// How many row texts the maker has made (for measures).
    long long textsMade() const { return textsmade_; }

    // ---- active row and marks ----
    void setActiveIndex(int i);
    int getActiveIndex() const { return activeindex_; }
    int getIndex1(int r) const;
    int getIndex2(int r) const;
    void clearBothIndexes();
    void clearIndex1Values();
    void clearIndex2Values();
    void addToBothIndexes(int r);
    void insertBothIndexesAt(int i);
    void removeBothIndexesAt(int i);
    void setIndex1ValueAt(int value, int r);
    void setIndex2ValueAt(int value, int r);
    int getIndex1ValueAt(int r) const;
    int getIndex2ValueAt(int r) const;
    void flipIndex1ValueAt(int r);
    void flipIndex2ValueAt(int r);
    int markCapacity() const { return ind1_.length(); }

    // ---- receivers and selection ----
    /// Each receiver is held once.
    void addGenericReceiver(IR* r);
    void removeGenericReceiver(IR* r) { sl_.remove(r); }
    void setSelectedIndex(int i);
    void setSelectedIndexAndRepaint(int i);
    void clearSelection();
    int getSelectedIndex() const { return selectedindex_; }
    /// The selected row itself, or an empty array.
    CharArray getSelectedValue() const;

    // ---- geometry ----
    Dimension getSizeFor(const String& s);
    Dimension getSizeFor(const BJ& b) { return getSizeFor(b.getChars()); }
    Dimension getSizeFor(const CharArray& c);

    // ---- listeners ----
    void mousePressed(MouseEvent& e) override;
    void mouseClicked(MouseEvent& e) override;
    void focusGained(FocusEvent&) override { repaintRow(selectedindex_); }
    void focusLost(FocusEvent&) override { repaintRow(selectedindex_); }
    void keyPressed(KeyEvent& e) override;
    /// From the own line list only: the row count changed.
    void genericSignalled(Object* source, int code) override;

protected:
    void checkAddable(AA*) override;
    int rowCount() const override { return list_->size(); }
    CharArray rowAt(int i) const override { return text(i); }
    bool scrollSuppressed() const override { return suppress_; }
    int currentRow() const override { return selectedindex_; }
    /// From the widths of the rows kept by the list's own row operations (see RowWidths).
    int widestRow(const Font& f) override;

private:
    void setup(int n);
    void iszs(int r);
    void sendIndexChanged() { send(IR::INDEX_VALUE_CHANGED); }
    void sendMouseClicked(int count);
    void sendStateChanged(int r) { send(IR::USER_BASE + r); }
    void sendSetActive() { send(IR::SET_ACTIVE); }
    void sendLineCountChanged() { send(IR::LINE_COUNT_CHANGED); }
    void send(int code);
    int mergeImpl(const CharArray& c, bool show);
    void clearMarks(IntArray& a);

    // ---- rows held by id (CD_marked_list_ids.cpp) ----
    /// Row i's text: the stored line, or the maker's text for a row held by id.
    CharArray text(int i) const;
    /// Whether row i is held by id.
    bool held(int i) const {
        return byid_ && list_->at(i).isNull() && static_cast<size_t>(i) < rowids_.size() &&
               rowids_[static_cast<size_t>(i)] != kNoId;
    }
    /// The maker's text for id, in the shared buffer (valid until the next make).
    const std::vector<char16_t>& makeText(int id) const;
    CharArray madeArray(int id) const;
    /// The id written in the held rows' form (its digits, zero-filled to the width, and a blank)
    /// at the start of c, or -1.
    int formId(const CharArray& c) const;
    /// The id c would be held by (its form's id when the maker gives c for it), or -1.
    int heldId(const CharArray& c) const;
    /// Writes the start of a held row's text (its id's digits and the blank) to out (room for 11);
    /// returns its length.
    int heldPrefix(int id, char16_t* out) const;
    /// Where mergeAndNote puts c among rows some of which are held (the line list's rule).
    int heldMergePosition(const CharArray& c) const;
    /// The row operations of a list with a maker: the row goes in held by id when it can.
    void heldAppend(const CharArray& c, bool copy, bool note, bool show);
    int heldMerge(const CharArray& c, bool show);
    void heldSet(int i, const CharArray& c);
    void heldRemove(int i);
    void heldAddAtFront(const CharArray& c);
    void heldSwap(int a, int b);
    /// Sorts by texts made for the held rows, in the line list's own sort (`sort` on a list of
    /// the texts), then holds by id again the rows that were held.
    void heldSort(const std::function<void(BH&)>& sort);
    /// Gives every held row its text; no row is held from then on (until setRowMaker).
    void giveTexts() const;
    /// The held-mode widths: the width of c (n chars) counted in, clamped to a row's entry.
    uint16_t heldWidthIn(const char16_t* c, int n);
    uint16_t heldWidthIn(const CharArray& c) { return heldWidthIn(c.isNull() ? nullptr : c.data(), c.lengthOrZero()); }
    void heldWidthOut(int i);
    /// Empties the held-mode arrays and starts the width counts afresh in the list's font.
    void heldEmptied();
    int heldWidest(const Font& f);
    void heldInserted(int i, int id, uint16_t w);
    void rowsOut(int i);

    /// The rows' widths in the list's font as counts by width, so that the preferred size, asked
    /// at every row-count change, costs a look-up and not a pass over every row. The list's own
    /// row operations add the width of a row they put in and take out that of a row they remove
    /// or replace, before the line list changes (its count events ask for the size at once);
    /// while events are suppressed (a fill) they drop the counts instead, so that a fill is
    /// measured once, at its end; rows a fill only adds at the end are measured when the size is
    /// next asked, those rows alone (a fill made in steps measures each row once). Any other change to the line list (a count event outside those operations, a row count
    /// that differs from the counted one, another font, a failure inside an operation) drops
    /// the counts; the next size measures every row once.
    class RowWidths {
    public:
        explicit RowWidths(CD& cd) : cd_(cd), failures_(std::uncaught_exceptions()) { ++cd_.ownchanges_; }
        ~RowWidths() {
            --cd_.ownchanges_;
            if (std::uncaught_exceptions() > failures_) cd_.widthsvalid_ = false;
        }
        RowWidths(const RowWidths&) = delete;
        RowWidths& operator=(const RowWidths&) = delete;

    private:
        CD& cd_;
        int failures_;
    };
    void noteRowIn(const CharArray& c, bool atEnd = false);
    void noteRowOut(int i);
    int measureRow(const CharArray& c) const;
    std::map<int, int> widths_;
    int widthrows_ = 0;
    /// Rows appendedfrom_ .. appendedto_ - 1, added at the end while events were held back, are
    /// not counted yet (appendedfrom_ -1: none); every row before them is.
    int appendedfrom_ = -1, appendedto_ = 0;
    int ownchanges_ = 0;
    mutable bool widthsvalid_ = false;
    Font widthfont_;
    FontMetrics widthfm_;  ///< widthfont_'s metrics, for rows held by id

    /// The id index: the leading number of each row (kNoId for a row without one), in row order,
    /// so that a row is found by its record id with a scan of these ints instead of the lines. Made
    /// by the first look-up by id or keepIds() (and again after anything it cannot follow); from
    /// then on kept by the list's own row operations (appends, merges, sets, removals, emptying),
    /// which a fill goes through too, and made again after a sort or a whole new line list. A
    /// change of the line count made to the line list from outside drops it; a row it names is
    /// checked against the line before it is returned, and a mismatch drops it too. Changes made
    /// to the line list itself that keep its count are not seen: rows change through the list.
    static constexpr int kNoId = -2147483647 - 1;
    static int leadingId(const CharArray& line);
    void idsBuild() const;
    void idsDrop() const;
    void idsRemade();
    void idsAppended();
    void idsInserted(int i);
    void idsSet(int i);
    void idsRemoved(int i);
    void idsEmptied();
    mutable std::vector<int> rowids_;
    mutable bool idsvalid_ = false;
    mutable bool idsused_ = false;

    /// With a maker (byid_): rows held by id are null lines whose id is in rowids_, which is then
    /// the rows' own data, kept by every row operation and never dropped; rowwidths_ holds each
    /// row's width as counted in (kWide: too wide for an entry, measured again when it goes out),
    /// so that a row going out takes out the width it came in with, whatever its record has
    /// become since.
    static constexpr uint16_t kWide = 0xFFFF;
    RowMaker maker_;
    int idwidth_ = 0;
    mutable bool byid_ = false;
    mutable std::vector<uint16_t> rowwidths_;
    mutable std::vector<char16_t> madebuf_;
    /// The texts last handed out for held rows, by id (direct-mapped): a row read again while its
    /// text stays the same gives the same array, as a row holding its text does, until the list
    /// is emptied.
    struct Handed {
        int id = kNoId;
        CharArray text;
    };
    static constexpr int kHanded = 64;
    mutable std::array<Handed, kHanded> handed_;
    void forgetHanded() const;
    mutable long long textsmade_ = 0;
    CharArray scratch_;

    Ref<BH> list_;
    int selectedindex_ = -1;
    SignalList<IR> sl_;
    IntArray ind1_, ind2_;
    /// Every mark at or past this index is 0, so that clearing and moving marks cost the rows
    /// marked, not the arrays' length (which never shrinks).
    int marksend_ = 0;
    int activeindex_ = -1;
    bool activeindexallowed_ = false, markable_ = true;
    Color backhilite1_, backhilite2_;
    IntArray div_;
    bool suppress_ = false;
};

}  // namespace vexomir
