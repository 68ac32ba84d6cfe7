// tests/app/gedcom/gedcom_text_round_trip.h - a small GEDCOM text imported, exported and imported again, in memory.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/app/gedcom/gedcom_writer_support.h"
#include "tests/app/gedcom/rw_test_support.h"

namespace stirpola::testing_support {

/// A GEDCOM text (lines parted by "\n") read by the record reader into a new store, record by
/// record, and the load ended.
inline vexomir::Ref<PL> importText(const std::string& ged) {
    Bound b;
    std::vector<std::string> record;
    size_t start = 0;
    while (start < ged.size()) {
        size_t end = ged.find('\n', start);
        if (end == std::string::npos) end = ged.size();
        std::string line = ged.substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        if (line.rfind("0 ", 0) == 0 && !record.empty()) {
            b.feedLines(record);
            record.clear();
        }
        record.push_back(line);
    }
    if (!record.empty()) b.feedLines(record);
    b.finish();
    return b.win.persons;
}

/// The whole store exported as GEDCOM, as lines (the header's moment left as written).
inline std::vector<std::string> exportStore(PL& pl) {
    StringWriter out;
    RX rx;
    GedcomExportFile file;
    file.shortName = vexomir::String("test.ged");
    rx.setFiles(pl, file, out);
    rx.writeGEDFile();
    std::vector<std::string> lines;
    std::u16string& t = out.text;
    size_t s = 0;
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i] == u'\n') {
            lines.push_back(vexomir::String(t.substr(s, i - s)).toUtf8());
            s = i + 1;
        }
    return lines;
}

/// A record text as UTF-8 (a null text is empty).
inline std::string str(const vexomir::CharArray& c) {
    return c.isNull() ? std::string() : vexomir::String::fromChars(c).toUtf8();
}

/// The lines of a line list as UTF-8 (none for a null list).
inline std::vector<std::string> linesOf(const vexomir::BP* list) {
    std::vector<std::string> v;
    for (int i = 0; list && i < list->size(); ++i) v.push_back(str(list->get(i)));
    return v;
}

/// The records of one type in the store, in id order.
inline std::vector<vexomir::Ref<PA>> all(PL& pl, char16_t type) {
    std::vector<vexomir::Ref<PA>> v;
    for (auto it = pl.getIndexIterator(type); it.hasNext();)
        if (vexomir::Ref<PA> r = it.next()) v.push_back(r);
    return v;
}

inline std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

/// The program's own round trip of a GEDCOM text: imported and exported, the export imported and
/// exported again.
struct TextRoundTrip {
    vexomir::Ref<PL> first, second;
    std::vector<std::string> exported, again;
    explicit TextRoundTrip(const std::string& ged) {
        first = importText(ged);
        exported = exportStore(*first);
        second = importText(joined(exported));
        again = exportStore(*second);
    }
    /// The lines of the level-0 record whose line starts with `head` in an export, to the next
    /// level-0 line; empty when there is none.
    static std::vector<std::string> record(const std::vector<std::string>& lines, const std::string& head) {
        std::vector<std::string> v;
        bool in = false;
        for (const auto& l : lines) {
            if (l.rfind("0 ", 0) == 0) in = l.rfind(head, 0) == 0 && v.empty();
            if (in) v.push_back(l);
        }
        return v;
    }
};

/// An export in the form two exports of the same records are compared in: without the header's
/// DATE and TIME lines (the moment of the export) and the blanks at line ends, and each record id
/// in a cross-reference ("@I17@") replaced by its place among the ids of its letter in the order
/// the text first names them ("@I1@" for the first person named): an import numbers its records
/// afresh. An "@@" (an at sign inside a value) is left as it is.
inline std::vector<std::string> comparable(const std::vector<std::string>& lines) {
    std::vector<std::string> v;
    std::map<std::string, int> places;
    std::map<char, int> counts;
    bool head = false;
    for (std::string l : lines) {
        while (!l.empty() && static_cast<unsigned char>(l.back()) <= ' ') l.pop_back();
        if (l.rfind("0 ", 0) == 0) head = l == "0 HEAD";
        if (head && (l.rfind("1 DATE ", 0) == 0 || l.rfind("2 TIME ", 0) == 0)) continue;
        std::string out;
        for (size_t i = 0; i < l.size(); ++i) {
            // "@@" is an at sign of a value (a note quoting a GEDCOM line, say), never a pointer's.
            if (l[i] == '@' && i + 1 < l.size() && l[i + 1] == '@') {
                out += "@@";
                ++i;
                continue;
            }
            size_t digits = i + 2;
            while (digits < l.size() && l[digits] >= '0' && l[digits] <= '9') ++digits;
            bool xref = l[i] == '@' && i + 1 < l.size() && l[i + 1] >= 'A' && l[i + 1] <= 'Z' && digits > i + 2 &&
                        digits < l.size() && l[digits] == '@';
            if (!xref) {
                out += l[i];
                continue;
            }
            std::string key = l.substr(i + 1, digits - i - 1);
            auto [at, added] = places.emplace(key, 0);
            if (added) at->second = ++counts[l[i + 1]];
            out += '@' + std::string(1, l[i + 1]) + std::to_string(at->second) + '@';
            i = digits;
        }
        v.push_back(out);
    }
    return v;
}

}  // namespace stirpola::testing_support
