// tests/app/gedcom/rw_test_support.h - a record reader bound to an in-memory store, and records made from text.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "app/gedcom/RW_record_reader.h"
#include "app/gedcom/gedcom_load.h"

namespace stirpola::testing_support {

/// A reader bound to a fresh store named "test.ged" in fast mode.
struct Bound {
    PlainGedcomWindow win;
    GedcomLoad rw;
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
    /// The record a cross-reference was given, or null.
    vexomir::Ref<PA> byXref(const char* xref) {
        const int* id = rw.idtable.find(vexomir::String(xref).str());
        return id ? pl().get(*id) : nullptr;
    }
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

inline std::string user(const PA& r, int k) { return u8(GedcomLoad::getUser(r, k)); }

}  // namespace stirpola::testing_support
