// app/navigator/PB_record_list.cpp - PB: the record list component and its builders.
#include "app/navigator/PB_record_list.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <system_error>
#include <thread>

#include "app/edit/record_edits.h"
#include "app/model/record_slots.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_metrics.h"
#include "app/services/frame_services.h"
#include "app/ui/sort_dialog.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"
#include "toolkit/util/heap_sort.h"
#include "toolkit/util/text_order.h"

namespace stirpola {

using namespace vexomir;

PB::PB(PK* receiver, bool sortable, bool titlebar, int capacity) {
    setLayoutManager(make<LE>());
    if (titlebar) {
        ro_ = make<RO>();
        AA::add(ro_, "P");
    }
    cd_ = make<CD>(std::max(capacity, 2));
    em_ = make<EM>(cd_, false, true, sortable ? 3 : 0);
    AA::add(em_, "G");
    cd_->setMarkable(true);
    cd_->keepIds();  // records are looked up by id on every record event: never a pass over the lines
    if (sortable) em_->setSorter(this);
    setPaintBackground(false);
    cd_->addGenericReceiver(this);
    addPersonReceiver(receiver);
}

void PB::doLayout() {
    AA::doLayout();
    const int rh = cd_->getRowHeight();
    if (rh <= 0) return;
    // The viewport as a list's sizing lines size it: whole rows between the list's top and
    // bottom margins. A list too short for its scroll bar's arrows then keeps its height.
    const Insets in = cd_->getInsets();
    const int portal = em_->portalHeightFor(em_->getHeight());
    const int rows = portal - in.top - in.bottom;
    if (rows < rh) return;
    const int part = rows % rh;
    EL* bar = em_->getVerticalSlider();
    if (part == 0 || (bar && portal - part < bar->getPreferredSize().height)) return;
    em_->setBounds(em_->getX(), em_->getY(), em_->getWidth(), em_->getHeight() - part);
}

void PB::setTitle(const String& s) {
    title_ = s.toCharArray();
    if (ro_) ro_->setText(s);
}

void PB::setTitle(const CharArray& c) {
    title_ = c;
    if (ro_) ro_->setChars(c);
}

CharArray PB::zf(int id) const {
    BJ b(16);
    appendId(b, id);
    return b.getChars();
}

void PB::appendId(BJ& b, int id) {
    b.append(id, FileSettings::idlen());
}

void PB::appendBZ(BJ& b, const BZ& z) {
    if (z.length() > 0) b.append(z.chars(), 0, z.length());
}

// ---- ready-made lines ----

void PB::setListData() {
    em_->resetSearch();
    persons_ = nullptr;
    {
        HoldEvents s(*cd_);
        cd_->removeAll();
        cd_->setRowMaker(nullptr, 0);
        sorta_ = sortb_ = -1;
    }
    if (ro_) ro_->setCount(dataSize());
}

void PB::setListData(const BE& strings) {
    em_->resetSearch();
    persons_ = nullptr;
    {
        HoldEvents s(*cd_);
        cd_->removeAll();
        cd_->setRowMaker(nullptr, 0);
        sorta_ = sortb_ = -1;
        sorttitle_ = String("Sort un-named list");
        for (int i = 0; i < strings.size(); ++i) cd_->addNoShow(strings.get(i));
    }
    if (ro_) ro_->setCount(dataSize());
}

// ---- lines ----

int PB::indexStartsWith(int id) const {
    // By the leading number of each line: also finds lines whose id is not zero-filled.
    return cd_->indexStartsWith(id);
}

int PB::rowStartingWith(int id) const {
    int i = cd_->rowOfId(id);
    if (i == -1) return -1;
    CharArray p = zf(id);
    if (i >= 0 && cd_->rowStartsWith(i, p)) return i;
    return cd_->indexStartsWith(p);  // lines of another form: by the lines themselves
}

void PB::add(const CharArray& c) {
    cd_->add(c);
    cd_->addToBothIndexes(dataSize() - 1);
    if (ro_) ro_->setCount(dataSize());
}

void PB::addNoCopy(const CharArray& c) {
    cd_->addNoCopy(c);
    cd_->addToBothIndexes(dataSize() - 1);
    if (ro_) ro_->setCount(dataSize());
}

void PB::addAndSelect(const CharArray& c) {
    add(c);
    setSelectedIndex(dataSize() - 1);
}

int PB::merge(const CharArray& c) {
    int i = cd_->mergeAndNote(c);
    if (ro_) ro_->setCount(dataSize());
    return i;
}

int PB::mergeAndSelect(const CharArray& c) {
    int i = merge(c);
    if (i >= 0) setSelectedIndex(i);
    return i;
}

void PB::swapEntries(int a, int b) {
    if (a < 0 || b < 0 || a >= dataSize() || b >= dataSize() || a == b) return;
    cd_->swap(a, b);
}

void PB::set(int i, const CharArray& c) {
    if (i < 0 || i >= dataSize()) return;
    cd_->set(i, c);
}

void PB::setAndSelect(int i, const CharArray& c) {
    if (i < 0 || i >= dataSize()) return;
    set(i, c);
    setSelectedIndex(i);
}

void PB::setStartsWith(int id, const CharArray& c) {
    int i = rowStartingWith(id);
    if (i >= 0) set(i, c);
}

String PB::get(int i) const {
    if (i < 0 || i >= dataSize()) return String("");
    return String::fromChars(cd_->get(i));
}

int PB::getId(int i) const {
    if (i < 0 || i >= dataSize()) return 0;
    CharArray c = cd_->get(i);
    int p = 0;
    while (p < c.length() && c[p] != u' ') ++p;
    if (p == 0) return 0;
    int64_t v = 0;
    for (int k = 0; k < p; ++k) {
        if (c[k] < u'0' || c[k] > u'9') return 0;
        v = v * 10 + (c[k] - u'0');
        if (v > 2147483647) return 0;
    }
    return static_cast<int>(v);
}

void PB::remove(int i) {
    if (i < 0 || i >= dataSize()) return;
    cd_->remove(i);
    if (ro_) ro_->setCount(dataSize());
}

void PB::removeSelectedIndex() {
    remove(getSelectedIndex());
}

void PB::removeStartsWith(int id) {
    remove(rowStartingWith(id));
}

void PB::removeAll() {
    cd_->removeAll();
    if (ro_) ro_->setCount(0);
}

void PB::setSelectedIndex(int i) {
    if (i < -1 || i >= dataSize()) return;
    if (i == -1)
        cd_->clearSelection();
    else
        cd_->setSelectedIndexAndRepaint(i);
}

String PB::getSelectedValue() const {
    int i = getSelectedIndex();
    return i < 0 ? String("") : get(i);
}

int PB::getSelectedId() const {
    return getSelectedIndex() < 0 ? 0 : getId(getSelectedIndex());
}

void PB::setIndex1WordAtEquals(int position, const String& text) {
    if (position < 0 || text.isNull() || text.length() == 0) return;
    CharArray t = text.toCharArray();
    for (int r = 0; r < dataSize(); ++r) {
        if (int held = position == 0 ? cd_->heldIdOf(r) : -1; held >= 0) {
            // The first word of a row held by id is its id, zero-filled: no text made for it.
            BJ b(16);
            b.append(held, cd_->heldIdWidth());
            if (b.equals(text)) cd_->setIndex1ValueAt(1, r);
            continue;
        }
        CharArray c = cd_->get(r);
        int word = 0, s = 0, n = c.length();
        if (n > 0 && c[0] == u' ') continue;  // a blank at 0 yields no word
        while (s <= n && word <= position) {
            int e = s;
            while (e < n && c[e] != u' ') ++e;
            if (word == position) {
                int a = s, z = e;
                while (a < z && c[a] <= u' ') ++a;
                while (z > a && c[z - 1] <= u' ') --z;
                bool eq = z - a == t.length();
                for (int k = 0; eq && k < t.length(); ++k) eq = c[a + k] == t[k];
                if (eq) cd_->setIndex1ValueAt(1, r);
                break;
            }
            ++word;
            s = e + 1;
        }
    }
}

void PB::setIndex1WordAtEquals(int position, int number) {
    setIndex1WordAtEquals(position, String::fromChars(zf(number)));
}

void PB::repaintRow(int id) {
    int i = rowStartingWith(id);
    if (i >= 0) cd_->repaintRow(i);
}

void PB::repaintFrom(int id) {
    int i = rowStartingWith(id);
    for (; i >= 0 && i < dataSize(); ++i) cd_->repaintRow(i);
}

// ---- receivers ----

void PB::addPersonReceiver(PK* r) {
    if (!r) return;
    for (auto& e : al_)
        if (e.first == r) return;
    al_.emplace_back(r, WeakRef<Object>(dynamic_cast<Object*>(r)));
}

void PB::removePersonReceiver(PK* r) {
    al_.erase(std::remove_if(al_.begin(), al_.end(), [r](auto& e) { return e.first == r; }), al_.end());
}

void PB::sendSelected(const char* command) {
    if (al_.empty()) return;
    PJ ev(nullptr, this, PJ::RECORD_SELECTED, String(command), getSelectedIndex(), getSelectedId());
    auto copy = al_;
    for (auto& e : copy)
        if (e.second.alive() || !dynamic_cast<Object*>(e.first)) e.first->personSelected(ev);
}

void PB::sendMarked(int, PA* r) {
    if (!persons_) return;
    if (!al_.empty() && r) {
        PJ ev(nullptr, this, PJ::RECORD_MARKED, r->iid, 0, String(""));
        auto copy = al_;
        for (auto& e : copy)
            if (e.second.alive() || !dynamic_cast<Object*>(e.first)) e.first->personMarked(ev);
    }
    persons_->sendPersonEvent(this, PJ::RECORD_MARKED, r);
}

void PB::genericSignalled(Object* source, int code) {
    if (source != cd_.get()) return;
    bool sel = getSelectedIndex() >= 0;
    if (code == IR::INDEX_VALUE_CHANGED) {
        sendSelected(sel ? "VC" : "MC0");
    } else if (code == IR::MOUSE_CLICKED1) {
        if (sel) sendSelected("MC1");
    } else if (code == IR::MOUSE_CLICKED2 || code == IR::SET_ACTIVE) {
        if (sel) sendSelected("MC2");
    } else if (code >= IR::USER_BASE) {
        int row = code - IR::USER_BASE;
        if (!persons_) return;
        Ref<PA> r = persons_->get(getId(row));
        if (!r) return;
        RecordEdits(*persons_, this).mark(*r, cd_->getIndex2ValueAt(row) != 0);
        sendMarked(row, r.get());
    }
}

// ---- builders ----

namespace {

/// The line of a whole-file list, written in place. Those lists write a line per person or
/// couple of the file, a million of them in the largest files, and the char buffers' appends
/// (a checked call per piece, a UTF-8 literal decoded each time) cost more there than the
/// records the line reads. The same texts as a BJ would hold; grows as needed.
class LineText {
public:
    void reset() { n_ = 0; }
    int length() const { return n_; }
    void truncate(int n) { n_ = n; }
    void append(char16_t c) { *room(1) = c; }
    void append(const char16_t* s) {
        while (*s) append(*s++);
    }
    /// count chars of a from offset (the caller keeps within a).
    void append(const CharArray& a, int offset, int count) {
        if (count > 0) std::copy(a.data() + offset, a.data() + offset + count, room(count));
    }
    /// The text gathered in z.
    void append(const BZ& z) { append(z.chars(), 0, z.length()); }
    /// The id with leading zeros to `width` digits, as BJ::append(int, int) writes it.
    void appendId(int v, int width) {
        if (v < 0) {
            append(u'-');
            if (v == INT_MIN) {
                append(u"2147483648");
                return;
            }
            v = -v;
        }
        char16_t digits[10];
        int d = 0;
        do {
            digits[d++] = static_cast<char16_t>(u'0' + v % 10);
            v /= 10;
        } while (v > 0);
        char16_t* p = room(std::max(width, d));
        for (int k = d; k < width; ++k) *p++ = u'0';
        while (d > 0) *p++ = digits[--d];
    }
    /// Appends the whole line.
    void appendTo(std::vector<char16_t>& out) const { out.insert(out.end(), c_.data(), c_.data() + n_); }

private:
    /// Room for `add` more chars: where they go (the length already counts them).
    char16_t* room(int add) {
        size_t need = static_cast<size_t>(n_) + static_cast<size_t>(add);
        if (need > c_.size()) c_.resize(std::max(c_.size() * 2, need));
        char16_t* at = c_.data() + n_;
        n_ += add;
        return at;
    }
    std::vector<char16_t> c_ = std::vector<char16_t>(256);
    int n_ = 0;
};

/// appendYear into either kind of line. Reads the records in place (no handle copied).
template <class Line>
void appendYearTo(Line& b, PL& pl, const PA* r, bool circa) {
    if (!r) return;
    const RB* d = &*r->sdp;
    const PA* f;
    if ((d->date1.isNull() || d->date1.length() == 0) && r->fwdiid != 0 && (f = pl.peek(r->fwdiid)))
        d = &*f->sdp;
    const CharArray& t = d->date1;
    const int n = t.lengthOrZero();
    const char16_t* c = n > 0 ? t.data() : nullptr;
    if (n == 0 || c[0] == u'-') return;
    if (circa && d->date1type == 2) b.append(u"c.");
    int e = 0;
    while (e < n && c[e] != u'-') ++e;
    b.append(t, 0, e);
}

/// What the writers of the whole-file lists' lines share: the store, the surname case and
/// the id width, the line and the name buffer they reuse. One writer per thread: it reads the
/// records in place and changes nothing (no count, no cache).
class LineWriter {
protected:
    LineWriter(PL& pl, bool upper, int width) : pl_(pl), upper_(upper), width_(width) {}
    /// The record's surname, in upper case when asked.
    void appendSurname(PA& p) {
        z_.reset();
        if (upper_)
            PA::getSurnameUpper2(pl_, &p, z_);
        else
            PA::getSurname2(pl_, &p, z_);
        b_.append(z_);
    }

    PL& pl_;
    const bool upper_;
    const int width_;
    LineText b_;
    BZ z_{2048};
};

/// The line of a person of the whole-file person list: id, surname, ", ", the forename and
/// initials, the post-fix titles and " (birth-death)" when either year is known.
class PersonLineWriter : LineWriter {
public:
    PersonLineWriter(PL& pl, bool upper, int width) : LineWriter(pl, upper, width) {}
    /// The person's line; valid until the next call.
    const LineText& operator()(PA& p) {
        b_.reset();
        b_.appendId(p.iid, width_);
        b_.append(u"  ");
        appendSurname(p);
        b_.append(u", ");
        z_.reset();
        PA::getNameInitials2(pl_, &p, z_);
        b_.append(z_);
        z_.reset();
        PA::getTitle2(pl_, &p, rec::code::titlepos::POST_FIX, rec::code::namegroupmask::DEFAULT, z_);
        if (z_.length() > 0) {
            b_.append(u' ');
            b_.append(z_);
        }
        // " (birth-death)", left out when neither year is known.
        const int years = b_.length();
        b_.append(u" (");
        if (int birth = p.peekIntValue(rec::person::slot::BIRTH_EVENT)) appendYearTo(b_, pl_, pl_.peek(birth), true);
        b_.append(u'-');
        if (int death = p.peekIntValue(rec::person::slot::DEATH_EVENT)) appendYearTo(b_, pl_, pl_.peek(death), true);
        b_.append(u')');
        if (b_.length() - years <= 4) b_.truncate(years);
        return b_;
    }
};

/// The line of a couple of the whole-file couple list: its id, the partners' ids, each
/// partner's surname and first initial joined by " = " (" ~ " for a couple not married), and
/// the year of its event.
class CoupleLineWriter : LineWriter {
public:
    CoupleLineWriter(PL& pl, bool upper, int width) : LineWriter(pl, upper, width) {}
    /// The couple's line; valid until the next call.
    const LineText& operator()(PA& c) {
        int m = c.peekIntValue(rec::couple::slot::MALE_PARTNER);
        int f = c.peekIntValue(rec::couple::slot::FEMALE_PARTNER);
        b_.reset();
        b_.appendId(c.iid, width_);
        b_.append(u"  ");
        b_.appendId(m, width_);
        b_.append(u'-');
        b_.appendId(f, width_);
        b_.append(u"  ");
        partner(m);
        b_.append(c.type2 < 2 ? u" = " : u" ~ ");
        partner(f);
        if (const PA* ev = c.fwdiid != 0 ? pl_.peek(c.fwdiid) : nullptr) {
            const RB* d = &*ev->sdp;
            const PA* g;
            if (d->date1.length() < 3 && ev->fwdiid != 0 && (g = pl_.peek(ev->fwdiid))) d = &*g->sdp;
            if (d->date1.length() > 3) {
                b_.append(u"  (");
                if (d->date1type == 2) b_.append(u"c.");
                b_.append(d->date1, 0, 4);
                b_.append(u')');
            }
        }
        return b_;
    }

private:
    void partner(int id) {
        PA* q = id != 0 ? pl_.peek(id) : nullptr;
        if (!q) return;
        appendSurname(*q);
        b_.append(u',');
        z_.reset();
        PA::getFirstInitial2(pl_, q, z_);
        b_.append(z_);
    }
};

/// The number of parts a whole-file list of n lines is made in, each on a thread of its own:
/// the list is bound by waits for memory (each line reads a few dozen scattered cache lines),
/// which threads overlap. One part, on the calling thread alone, below two parts' worth of
/// lines, where a thread's start would cost more than it saves.
int linePartsFor(size_t n) {
    constexpr size_t kLinesPerPart = 16384;
    constexpr unsigned kMostParts = 8;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return static_cast<int>(std::clamp<size_t>(n / kLinesPerPart, 1, std::min(cores, kMostParts)));
}

}  // namespace

/// The lines one part of a whole-file list made, as characters: the list's texts are made
/// from them on the list's thread, so that every line's text comes from that thread's blocks
/// of the small-block pool, where the list's former lines went back (texts made on a part's
/// thread would take new blocks at every fill, while the former ones wait on the list's
/// thread).
struct WholeFileLines::Part {
    /// Where a line ends in `chars`, its record, and whether that is highlighted (its mark 2).
    struct Line {
        size_t end;
        int id;
        bool marked;
    };
    std::vector<char16_t> chars;  ///< the lines' characters, each line whole, one after another
    std::vector<Line> lines;
};

WholeFileLines::WholeFileLines(PL* pl, char16_t type) : pl_(pl), type_(type) {}

WholeFileLines::~WholeFileLines() = default;

void PB::appendYear(BJ& b, PL& pl, PA* r, bool circa) {
    appendYearTo(b, pl, r, circa);
}

void PB::start(PL* pl, int sorta, const char* title) {
    em_->resetSearch();
    persons_ = pl;
    cd_->setSuppressEvents(true);
    cd_->clearSelection();
    sorta_ = sorta;
    sortb_ = -1;
    sorttitle_ = String(title);
    cd_->removeAll();
    cd_->setRowMaker(nullptr, 0);  // a whole-file fill gives its own after this
    if (ro_) ro_->setCount(0);
    cd_->setActiveIndex(-1);
    cd_->clearBothIndexes();
}

void PB::finish() {
    cd_->showTop();
    cd_->setSuppressEvents(false);
    if (ro_) ro_->setCount(dataSize());
}

void PB::addBuilt(const BJ& b, PA* markFrom) {
    addLine(b.getChars(), markFrom);
}

void PB::addLine(const CharArray& line, const PA* markFrom) {
    cd_->addNoCopyNoShow(line);
    if (markFrom && markFrom->hilite == 1) cd_->setIndex2ValueAt(1, dataSize() - 1);
}

IntArray PB::idsInOrder(const PL& pl, char16_t type) {
    // The ids as the store's list of the type holds them, oldest first, read from its entries
    // alone (the records are read by the parts that write their lines): for a file as loaded
    // they are in ascending order already and need no sort.
    return sortedIds(pl.indexKeysToIntArray(type));
}

bool IdWalk::gather(PL& store, char16_t type, IntArray& out, std::chrono::steady_clock::time_point until) {
    // A run of entries between looks at the clock: the walk of a million entries, a memory wait
    // each, would hold the window for a tenth of a second and more.
    constexpr int kRun = 8192;
    if (!at) {
        ids.clear();
        at = std::make_unique<PL::IndexIterator>(store, type);
    }
    while (at->hasNext()) {
        for (int i = 0; i < kRun && at->hasNext(); ++i)
            if (Ref<PA> r = at->next()) ids.push_back(r->iid);
        if (at->hasNext() && std::chrono::steady_clock::now() >= until) return false;
    }
    at.reset();
    std::reverse(ids.begin(), ids.end());
    out = PB::sortedIds(IntArray::of(ids.data(), static_cast<int>(ids.size())));
    std::vector<int>().swap(ids);
    return true;
}

IntArray PB::sortedIds(IntArray ids) {
    if (!std::is_sorted(ids.begin(), ids.end()))
        heapsort::sortAll(ids.data(), ids.length(), [](int x, int y) { return x > y; });
    return ids;
}

template <class MakeWriter>
void PB::makeLines(WholeFileLines& made, const IntArray& ids, MakeWriter makeWriter) {
    PL* pl = made.pl_;
    const char16_t type = made.type_;
    const size_t n = ids.isNull() ? 0 : static_cast<size_t>(ids.length());
    // The lines of disjoint runs of ids are made at once, a run per thread, and taken in in
    // order: the same lines in the same order as one pass would add. A writer only reads the
    // store (no record, count or cache changes), and every thread has ended when the block
    // below is left. A failure in a run is passed on once the lines before it are in the list,
    // as one pass would have left it.
    const int parts = linePartsFor(n);
    made.parts_.resize(static_cast<size_t>(parts));
    made.failed_.resize(static_cast<size_t>(parts));
    const int* id = ids.isNull() ? nullptr : ids.data();
    auto makePart = [&](int k) noexcept {
        WholeFileLines::Part& out = made.parts_[static_cast<size_t>(k)];
        try {
            auto line = makeWriter();
            const size_t from = n * static_cast<size_t>(k) / static_cast<size_t>(parts);
            const size_t to = n * static_cast<size_t>(k + 1) / static_cast<size_t>(parts);
            out.lines.reserve(to - from);
            out.chars.reserve((to - from) * 64);
            for (size_t i = from; i < to; ++i) {
                PA* r = pl->peek(id[i]);
                if (!r || r->type != type) continue;
                line(*r).appendTo(out.chars);
                out.lines.push_back({out.chars.size(), r->iid, r->hilite == 1});
            }
        } catch (...) {
            made.failed_[static_cast<size_t>(k)] = std::current_exception();
        }
    };
    std::vector<std::jthread> threads;  // joined as the function ends, on every way out
    threads.reserve(static_cast<size_t>(parts));
    for (int k = 1; k < parts; ++k) {
        try {
            threads.emplace_back(makePart, k);
        } catch (const std::system_error&) {
            makePart(k);  // no thread to be had: this one makes the run
        }
    }
    makePart(0);
}

void PB::addMade(WholeFileLines& made) {
    for (size_t k = 0; k < made.parts_.size(); ++k) {
        WholeFileLines::Part& part = made.parts_[k];
        const char16_t* chars = part.chars.data();
        size_t at = 0;
        const bool byId = cd_->hasRowMaker();
        for (const WholeFileLines::Part::Line& m : part.lines) {
            if (byId)
                cd_->addMadeNoShow(m.id, chars + at, static_cast<int>(m.end - at));
            else
                cd_->addNoCopyNoShow(CharArray::of(chars + at, static_cast<int>(m.end - at)));
            at = m.end;
            if (m.marked) cd_->setIndex2ValueAt(1, dataSize() - 1);
        }
        part = WholeFileLines::Part();
        if (made.failed_[k]) std::rethrow_exception(made.failed_[k]);
    }
}

void PB::holdById(PL* pl, char16_t type, bool upper) {
    // The rows as their ids, each line made again from its record whenever it is read: the
    // writer of the fill's own lines, with the fill's surname case and id width.
    const int width = FileSettings::idlen();
    WeakRef<Object> life(pl);
    std::shared_ptr<PersonLineWriter> person;
    std::shared_ptr<CoupleLineWriter> couple;
    if (type == PC::COUPLE)
        couple = std::make_shared<CoupleLineWriter>(*pl, upper, width);
    else
        person = std::make_shared<PersonLineWriter>(*pl, upper, width);
    cd_->setRowMaker(
        [life, pl, type, width, person, couple](int id, std::vector<char16_t>& out) {
            if (PA* r = life.alive() ? pl->peek(id) : nullptr; r && r->type == type) {
                (couple ? (*couple)(*r) : (*person)(*r)).appendTo(out);
                return;
            }
            LineText t;  // a record gone: its id alone
            t.appendId(id, width);
            t.append(u"  ");
            t.appendTo(out);
        },
        width);
}

void PB::addHeld(int id, const BJ& b, const PA* markFrom) {
    cd_->addMadeNoShow(id, b.chars().data(), b.length());
    if (markFrom && markFrom->hilite == 1) cd_->setIndex2ValueAt(1, dataSize() - 1);
}

void PB::showAsFilled() {
    HoldEvents s(*cd_);
    em_->resetSearch();
    cd_->clearSelection();
    cd_->setActiveIndex(-1);
    cd_->clearIndex1Values();  // the highlights (index 2) are the fill's own marks
    cd_->showTop();
}

void PB::endFill() {
    cd_->showTop();
    cd_->setSuppressEvents(false);
    if (ro_) ro_->setCount(dataSize());
}

template <class MakeWriter>
void PB::fillList(PL* pl, const IntArray& ids, char16_t type, bool upper, MakeWriter makeWriter) {
    HoldEvents s(*cd_);
    persons_ = pl;
    cd_->removeAll();
    cd_->clearBothIndexes();
    if (!pl || ids.isNull()) {
        cd_->setRowMaker(nullptr, 0);
        if (ro_) ro_->setCount(0);
        return;
    }
    holdById(pl, type, upper);
    cd_->setMinimumSpace(ids.length());
    WholeFileLines made(pl, type);
    makeLines(made, ids, makeWriter);
    addMade(made);
    endFill();
}

bool PB::fillWholeFileList(WholeFileFill& f, std::chrono::steady_clock::time_point until) {
    HoldEvents s(*cd_);
    if (!f.started) {
        f.started = true;
        if (f.type == PC::COUPLE)
            start(f.store, FileSettings::idlen() * 3 + 5, "Sort Couples List");
        else
            start(f.store, FileSettings::idlen() + 2, "Sort Person List");
        holdById(f.store, f.type, f.upper);
    }
    using Clock = std::chrono::steady_clock;
    if (f.ended) return true;
    if (f.ids.isNull()) {
        if (!f.walk.gather(*f.store, f.type, f.ids, until)) return false;
        cd_->setMinimumSpace(f.ids.length());
        if (Clock::now() >= until) return false;
    }
    // Runs of ids, each made at once (on a few threads when long enough) and added, as fillList
    // makes the whole: the same lines in the same order whatever the runs' lengths. A run's length
    // comes from the time a line took in the last run, so that a run takes about kRunTime and ends
    // by `until` whatever the machine's load (the first run is short, to learn the pace).
    constexpr int kFirstRun = 4096, kLeastRun = 1024, kMostRun = 65536;
    constexpr auto kRunTime = std::chrono::microseconds(25000);
    const int width = FileSettings::idlen();
    PL* store = f.store;
    const bool upper = f.upper;
    for (Clock::time_point now = Clock::now();;) {
        const int left = f.ids.length() - f.next;
        if (left <= 0) break;
        int n = f.run > 0 ? f.run : kFirstRun;
        if (f.run > 0 && until != Clock::time_point::max()) {
            // No longer than the time to `until` allows at the last run's pace.
            const auto rest = std::chrono::duration_cast<std::chrono::microseconds>(until - now).count();
            const auto fits = static_cast<long long>(f.run) * std::max<long long>(rest, 0) / kRunTime.count();
            n = static_cast<int>(std::min<long long>(n, fits));
        }
        n = std::min(std::max(n, kLeastRun), left);
        IntArray run = IntArray::of(f.ids.data() + f.next, n);
        f.next += n;
        {
            WholeFileLines made(store, f.type);
            if (f.type == PC::COUPLE)
                makeLines(made, run, [store, upper, width] { return CoupleLineWriter(*store, upper, width); });
            else
                makeLines(made, run, [store, upper, width] { return PersonLineWriter(*store, upper, width); });
            addMade(made);
        }
        const Clock::time_point end = Clock::now();
        const auto took = std::max<long long>(
            std::chrono::duration_cast<std::chrono::microseconds>(end - now).count(), 1);
        f.run = static_cast<int>(std::clamp<long long>(static_cast<long long>(n) * kRunTime.count() / took,
                                                       kLeastRun, kMostRun));
        now = end;
        if (now >= until) break;
    }
    if (f.next < f.ids.length()) return false;
    f.ids = IntArray();  // not held while the rest of the attach runs
    f.ended = true;
    endFill();
    return true;
}

void PB::setPersonList(PL* pl, bool upper) {
    start(pl, FileSettings::idlen() + 2, "Sort Person List");
    if (!pl) {
        finish();
        return;
    }
    setPersonList(pl, upper, idsInOrder(*pl, PC::PERSON));
}

void PB::setPersonList(PL* pl, bool upper, const IntArray& ids) {
    const int width = FileSettings::idlen();
    fillList(pl, ids, PC::PERSON, upper, [pl, upper, width] { return PersonLineWriter(*pl, upper, width); });
}

void PB::setCoupleList(PL* pl, bool upper) {
    start(pl, FileSettings::idlen() * 3 + 5, "Sort Couples List");
    if (!pl) {
        finish();
        return;
    }
    setCoupleList(pl, upper, idsInOrder(*pl, PC::COUPLE));
}

void PB::setCoupleList(PL* pl, bool upper, const IntArray& ids) {
    const int width = FileSettings::idlen();
    fillList(pl, ids, PC::COUPLE, upper, [pl, upper, width] { return CoupleLineWriter(*pl, upper, width); });
}

namespace {

/// One record's line as the whole-file list's writer makes it.
template <class Writer>
CharArray lineOf(PL& pl, PA& r, bool upper) {
    std::vector<char16_t> out;
    Writer(pl, upper, FileSettings::idlen())(r).appendTo(out);
    return CharArray::of(out.data(), static_cast<int>(out.size()));
}

}  // namespace

CharArray PB::personLine(PL& pl, PA& person, bool upper) {
    return lineOf<PersonLineWriter>(pl, person, upper);
}

CharArray PB::coupleLine(PL& pl, PA& couple, bool upper) {
    return lineOf<CoupleLineWriter>(pl, couple, upper);
}

void PB::sortDataSequence(bool upper) {
    if (!persons_ || sortopt_ == 0) return;
    ++sorts_;
    int active = cd_->getActiveIndex();
    int keep = active >= 0 ? getId(active) : active;
    char16_t t = sortopt_ == 1 ? u'D' : u'E';
    IntArray ids = persons_->indexKeysToIntArray(t);
    std::vector<std::pair<CharArray, int>> keys;
    keys.reserve(static_cast<size_t>(ids.length()));
    BZ key(512), work(512);
    for (int i = 0; i < ids.length(); ++i) {
        Ref<PA> r = persons_->get(ids[i]);
        CharArray k = sortopt_ == 1 ? PA::getPersonSortKey(*persons_, r.get(), key, work)
                                    : PA::getCoupleSortKey(*persons_, r.get(), key, work);
        keys.emplace_back(k, ids[i]);
    }
    // Key sort: the shell sort over the keys, comparing with the line table's order.
    int n = static_cast<int>(keys.size());
    int g = n == 2 ? 2 : n - 1;
    while (g > 1) {
        int d = g > 15 ? 8 : 4;
        g = 2 * (g / d) + 1;
        for (int i = 0; i + g < n; ++i) {
            auto v = keys[static_cast<size_t>(i + g)];
            int j = i;
            while (j >= 0 && vexomir::compareCharArrays(keys[static_cast<size_t>(j)].first, v.first) >= 0) {
                keys[static_cast<size_t>(j + g)] = keys[static_cast<size_t>(j)];
                j -= g;
            }
            keys[static_cast<size_t>(j + g)] = v;
        }
    }
    IntArray sorted(n);
    for (int i = 0; i < n; ++i) sorted[i] = keys[static_cast<size_t>(i)].second;
    if (sortopt_ == 1)
        setPersonList(persons_, upper, sorted);
    else
        setCoupleList(persons_, upper, sorted);
    cd_->setActiveIndex(keep > 0 ? indexStartsWith(keep) : -1);
    repaintDirect();
}

// ---- sort dialog ----

void PB::sortSignalled(Object* source) {
    if (source != em_.get()) return;
    auto* rp = dynamic_cast<AB*>(getRootPane());
    SortDialog s = SortDialog::make(rp ? rp->getWindow() : nullptr, sorttitle_, sortopt_ == 1 || sortopt_ == 2,
                                    this, this);
    cq1_ = s.order;
    cq2_ = s.key;
    co1_ = s.ascending;
    co2_ = s.descending;
    co3_ = s.id;
    co4_ = s.value;
    co5_ = s.dataSequence;
    cp1_ = s.sort;
    cp2_ = s.close;
    sw_ = s.dialog;
    Ref<AD> keep = sw_;
    keep->setVisible(true);
}

void PB::sortBy(int key, bool descending) {
    ++sorts_;
    int active = cd_->getActiveIndex();
    int keep = active >= 0 ? getId(active) : active;
    if (key == 0) {
        cd_->sort(descending ? 1 : 0, 0, -1);
    } else if (key == 1) {
        cd_->sort(descending ? 1 : 0, sorta_, sortb_);
    } else if (key == 2 && sortopt_ != 0) {
        sortDataSequence(FrameSettings::surnameupper());
    }
    cd_->setActiveIndex(keep > 0 ? indexStartsWith(keep) : -1);
    repaintDirect();
}

void PB::actionSignalled(Object* source, int action) {
    if (!sw_) return;
    if (source == co3_.get() || source == co4_.get()) {
        if (!co1_->isEnabled()) {
            co1_->setEnabled(true);
            co2_->setEnabled(true);
        }
    } else if (co5_ && source == co5_.get()) {
        co2_->setEnabled(false);
        co1_->setSelected(true);
        co1_->setEnabled(false);
    } else if (action == 72) {
        bool desc = co2_->isSelected();
        sortBy(co3_->isSelected() ? 0 : co4_->isSelected() ? 1 : co5_ && co5_->isSelected() ? 2 : -1, desc);
    } else if (action == 48) {
        Ref<AD> d = sw_;
        d->setVisible(false);
        d->removeWindowListener(this);
        d->dispose();
    }
}

void PB::windowClosing(WindowEvent&) {
    if (sw_) sw_->setVisible(false);
}

void PB::windowClosed(WindowEvent&) {
    if (!sw_) return;
    Ref<AD> d = sw_;
    d->removeWindowListener(this);
    d->dispose();
}

}  // namespace stirpola
