// tests/app/gedcom/rw_test_support.h - the record reader's face bound to an in-memory store, records made
// from text, and what a load left in the store.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "app/gedcom/RW_record_reader.h"
#include "app/model/PL_record_store.h"

namespace stirpola::testing_support {

/// A user line of a record; the empty text when the record has none there.
inline vexomir::CharArray userLine(const PA& r, int k) {
    if (!r.user || r.user->size() <= k || r.user->get(k).isNull()) return vexomir::CharArray(0);
    return r.user->get(k);
}

/// Sets user line k of a record (a fixture's change to a record the load made).
inline void setUserLine(PA& r, int k, const vexomir::CharArray& text) {
    if (!r.user) r.user.make();
    while (r.user->size() <= k) r.user->add(vexomir::CharArray(0));
    r.user->set(k, text);
}

/// The record made for a cross-reference (the load gives each record it makes for one that text
/// as its other id of kind 0), the last made when several were; null when none.
inline vexomir::Ref<PA> recordOfXref(const PL& pl, const char* xref) {
    vexomir::String want(xref);
    vexomir::Ref<PA> found;
    for (PL::Iterator it = pl.getIterator(); it.hasNext();) {
        vexomir::Ref<PA> r = it.next();
        if (!r || (found && found->iid > r->iid)) continue;
        for (int i = 0; i < r->previds->size(); ++i)
            if (r->previdtypes->get(i) == 0 && vexomir::String::fromChars(r->previds->get(i)) == want)
                found = r;
    }
    return found;
}

/// A reader bound to a fresh store named "test.ged" in fast mode.
struct Bound {
    PlainGedcomWindow win;
    RW rw;
    explicit Bound(bool fast = true) : rw(fast) {
        win.persons = vexomir::make<PL>();
        win.persons->setFastMode(fast);
        win.persons->setFileName(vexomir::String("test.ged"));
        rw.setFile(&win, fast);
    }
    PL& pl() { return *win.persons; }
    /// Dispatches each record (lines of one record per entry).
    void feed(std::initializer_list<std::initializer_list<const char*>> records) {
        for (auto& r : records) {
            vexomir::BP bp;
            for (const char* l : r) bp.add(vexomir::String(l));
            rw.processGEDRecord(bp);
        }
    }
    /// Dispatches one record given as lines.
    void feedLines(const std::vector<std::string>& lines) {
        vexomir::BP bp;
        for (const auto& l : lines) bp.add(vexomir::String(l));
        rw.processGEDRecord(bp);
    }
    /// The record a cross-reference was given, or null.
    vexomir::Ref<PA> byXref(const char* xref) { return recordOfXref(pl(), xref); }
    std::vector<std::string> report() const { return text(*win.persons->loaderr); }
    /// Ends the load (EofProcessing) and gives the load report, with its count of records by tag.
    std::vector<std::string> finish() {
        rw.EofProcessing();
        return report();
    }
    template <class Lines>  // a line list or the load report
    static std::vector<std::string> text(const Lines& l) {
        std::vector<std::string> out;
        for (int i = 0; i < l.size(); ++i) out.push_back(vexomir::String::fromChars(l.get(i)).toUtf8());
        return out;
    }
    /// True when some report line equals `line`.
    bool reported(const std::string& line) const {
        for (const auto& l : report())
            if (l == line) return true;
        return false;
    }
    int countType(char16_t type) {
        int n = 0;
        for (auto it = pl().getIndexIterator(type); it.hasNext(); it.next()) ++n;
        return n;
    }
    /// The records of a type, oldest (lowest id) first.
    std::vector<vexomir::Ref<PA>> ofType(char16_t type) {
        std::vector<vexomir::Ref<PA>> out;
        for (auto it = pl().getIndexIterator(type); it.hasNext();) out.insert(out.begin(), it.next());
        return out;
    }
};

/// The count the load report's record count gives a level-0 tag ("00004 FAM"), 0 when it has none.
inline int reportedCount(const std::vector<std::string>& report, const std::string& tag) {
    for (const auto& l : report)
        if (l.size() == 6 + tag.size() && l[5] == ' ' && l.compare(6, std::string::npos, tag) == 0 &&
            l.find_first_not_of("0123456789") == 5)
            return std::stoi(l.substr(0, 5));
    return 0;
}

inline std::string u8(const vexomir::CharArray& a) {
    return a.isNull() ? std::string("<null>") : vexomir::String::fromChars(a).toUtf8();
}

inline vexomir::CharArray chars(const char* s) { return vexomir::String(s).toCharArray(); }

inline std::string user(const PA& r, int k) {
    return u8(userLine(r, k));
}

}  // namespace stirpola::testing_support
