// app/ui/shown_values.cpp - ShownValues: what a panel's input widgets show.
#include "app/ui/shown_values.h"

#include "toolkit/composites/EA_combo_box.h"
#include "toolkit/composites/ED_notes_editor.h"
#include "toolkit/controls/toggle_base.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/parts_field.h"

namespace stirpola {

using namespace vexomir;

namespace {
// A null String and an empty one both become an empty string, so a field that goes from null to ""
// does not count as changed.
std::u16string text(const String& s) {
    return s.isNull() ? std::u16string() : s.str();
}
std::u16string number(int v) {
    return text(String::valueOf(static_cast<int32_t>(v)));
}
}  // namespace

std::u16string ShownValues::of(AA* w) {
    if (!w) return {};
    if (auto* cg = dynamic_cast<CG*>(w)) return text(cg->getText());
    if (auto* parts = dynamic_cast<PartsField*>(w)) return text(parts->getText());
    if (auto* ea = dynamic_cast<EA*>(w)) {
        // The selected index comes first, then in multi mode each chosen row after a comma: index
        // 2 with rows 2 and 5 chosen gives "2,2,5". A null row list adds nothing.
        std::u16string v = number(ea->getSelectedIndex());
        if (ea->isMultiMode())
            if (Ref<BB> chosen = ea->getSelectedIndexes())
                for (int i = 0; i < chosen->size(); ++i) v += u"," + number(chosen->get(i));
        return v;
    }
    if (auto* toggle = dynamic_cast<ToggleBase*>(w)) return toggle->isSelected() ? u"1" : u"0";
    if (auto* ed = dynamic_cast<ED*>(w)) {
        std::u16string v;
        if (Ref<BP> lines = ed->getCharsBP())
            for (int i = 0; i < lines->size(); ++i) {
                CharArray l = lines->get(i);
                if (!l.isNull()) v.append(l.data(), static_cast<size_t>(l.length()));
                // Each line ends in a newline, null lines included, so "ab","c" and "a","bc" give
                // different values and an added blank line shows as a change.
                v += u'\n';
            }
        return v;
    }
    return {};
}

void ShownValues::take(const std::vector<AA*>& widgets) {
    values_.clear();
    values_.reserve(widgets.size());
    for (AA* w : widgets) values_.push_back(of(w));
    taken_ = true;
}

bool ShownValues::changed(const std::vector<AA*>& widgets) const {
    // Values are matched by position, so callers must pass the same widgets in the same order as
    // to take. A different count reads as changed, which also keeps the index below within
    // values_.
    if (!taken_ || widgets.size() != values_.size()) return true;
    for (size_t i = 0; i < widgets.size(); ++i)
        if (of(widgets[i]) != values_[i]) return true;
    return false;
}

bool ShownValues::changedAt(size_t i, AA* w) const {
    return !taken_ || i >= values_.size() || of(w) != values_[i];
}

}  // namespace stirpola
