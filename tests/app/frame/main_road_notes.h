// tests/app/frame/main_road_notes.h - what the main roads of notes share: a store's records in their
// native lines, the first line where two listings differ, the notes editors inside a window part,
// and a record's note lines.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/model/PL_record_store.h"
#include "tests/app/datafile/datafile_test_support.h"
#include "toolkit/composites/ED_notes_editor.h"

namespace stirpola::notesroad {

using namespace vexomir;

inline std::string text(const CharArray& c) {
    return c.isNull() ? std::string() : String::fromChars(c).toUtf8();
}

/// Every record in its native lines (notes, first shown row and change stamp with them), in id
/// order, then the file's changed flag.
inline std::vector<std::string> storeLines(PL& pl) {
    std::vector<std::string> out;
    IntArray ids = pl.keysToSortedIntArray();
    for (int i = 0; i < ids.length(); ++i) {
        Ref<PA> r = pl.get(ids[i]);
        for (const std::string& l : stirpola::testing::writeRecord(*r)) out.push_back(l);
    }
    out.push_back("changed " + std::to_string(pl.isChanged()));
    return out;
}

/// "" when equal, else the first line that differs in both.
inline std::string firstDifference(const std::vector<std::string>& now, const std::vector<std::string>& before) {
    for (size_t i = 0; i < std::max(now.size(), before.size()); ++i) {
        std::string a = i < now.size() ? now[i] : "<end>", b = i < before.size() ? before[i] : "<end>";
        if (a != b) return "line " + std::to_string(i) + ": now [" + a + "] was [" + b + "]";
    }
    return "";
}

/// The notes editors inside a component.
inline void notesEditors(AA* c, std::vector<ED*>& out) {
    if (!c) return;
    if (auto* ed = dynamic_cast<ED*>(c)) out.push_back(ed);
    for (int i = 0; i < c->getComponentCount(); i++) notesEditors(c->getComponent(i).get(), out);
}

/// The lines of a record's list (its notes, an assessment, a relevance); none for an empty one.
inline std::vector<std::string> listLines(const BP* list) {
    std::vector<std::string> v;
    if (list)
        for (int i = 0; i < list->size(); ++i) v.push_back(text(list->get(i)));
    return v;
}

/// A record's note lines.
inline std::vector<std::string> noteLines(const PA& r) {
    return listLines(r.notes.ifHeld());
}

}  // namespace stirpola::notesroad
