// tests/app/frame/every_input.h - the inputs of an editor's page as a user finds them: every entry
// field, date, time and position field, choice box, text area and check box that shows and takes
// input, each with a name a reader finds on the screen (the caption before it), the value it shows
// and a record's change as the store holds it.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/editors/record_editor.h"
#include "app/model/PL_record_store.h"
#include "tests/app/datafile/datafile_test_support.h"
#include "toolkit/composites/EA_combo_box.h"
#include "toolkit/composites/ED_notes_editor.h"
#include "toolkit/composites/EF_two_list_chooser.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/controls/toggle_base.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CI_text_area.h"
#include "toolkit/text/CL_label.h"
#include "toolkit/text/CM_display_field.h"
#include "toolkit/text/parts_field.h"

namespace stirpola::everyinput {

using namespace vexomir;
using Lines = std::vector<std::string>;

/// Chooser: a two-list chooser's text box, whose text the chooser's Add puts in its list of
/// choices.
enum class Kind { Text, Parts, Choice, Area, Toggle, Chooser };

/// One input: the widget, its kind and its name ("Title", "Date of Birth #2").
struct Input {
    AA* widget;
    Kind kind;
    std::string name;
};

inline std::string utf8(const String& s) {
    return s.isNull() ? std::string() : s.toUtf8();
}
inline std::string utf8(const CharArray& c) {
    return c.isNull() ? std::string() : String::fromChars(c).toUtf8();
}

/// The text of a caption: a label or a display field that is not itself an input.
inline std::string captionOf(AA* c) {
    if (auto* cl = dynamic_cast<CL*>(c)) return utf8(cl->getText());
    if (auto* cm = dynamic_cast<CM*>(c); cm && !dynamic_cast<EA*>(cm->getParent()))
        return utf8(cm->getText());
    return "";
}

/// Whether the widget takes the user's input where it is now.
inline bool takesInput(AA* c) {
    if (!c->isShowing() || !c->isEnabled()) return false;
    if (auto* cg = dynamic_cast<CG*>(c)) return cg->isEditable();
    if (auto* pf = dynamic_cast<PartsField*>(c)) return pf->part(0)->isEditable() && pf->part(0)->isEnabled();
    if (auto* ci = dynamic_cast<CI*>(c)) return ci->isEditable();
    if (dynamic_cast<EA*>(c)) return static_cast<EA*>(c)->dataSize() > 1;
    if (auto* ef = dynamic_cast<EF*>(c)) return ef->getField()->isEditable() && ef->getField()->isEnabled();
    return dynamic_cast<ToggleBase*>(c) != nullptr;
}

/// Whether c is a record list (its search field is no field of a record).
inline bool recordList(AA* c) {
    return std::string(c->className()) == "PB";
}

/// The inputs inside `root` in the order of its tree; `skip` are left out (with what is inside),
/// and so are the record lists. A two-list chooser is one input, its text box.
inline void collect(AA* root, std::vector<Input>& out, const std::vector<AA*>& skip = {}) {
    std::string caption;
    std::map<std::string, int> seen;
    auto walk = [&](auto&& self, AA* c) -> void {
        if (!c->isShowing() || recordList(c) || std::find(skip.begin(), skip.end(), c) != skip.end()) return;
        std::string cap = captionOf(c);
        if (!cap.empty()) {
            caption = cap;
            return;
        }
        // A titled frame (a notes box, a group of fields) names what is inside it.
        if (String title = c->getBorderText(); !title.isNull() && title.length() > 0) caption = utf8(title);
        Kind kind;
        bool input = true;
        if (dynamic_cast<EF*>(c))
            kind = Kind::Chooser;
        else if (dynamic_cast<PartsField*>(c))
            kind = Kind::Parts;
        else if (dynamic_cast<CG*>(c))
            kind = Kind::Text;
        else if (dynamic_cast<EA*>(c))
            kind = Kind::Choice;
        else if (dynamic_cast<CI*>(c))
            kind = Kind::Area;
        else if (dynamic_cast<ToggleBase*>(c))
            kind = Kind::Toggle;
        else
            input = false;
        if (input) {
            if (takesInput(c)) {
                std::string name = caption.empty() ? c->className() : caption;
                int n = ++seen[name];
                out.push_back({c, kind, n > 1 ? name + " #" + std::to_string(n) : name});
            }
            return;
        }
        for (int i = 0; i < c->getComponentCount(); ++i) self(self, c->getComponent(i).get());
    };
    walk(walk, root);
}

/// What the input shows, as one text.
inline std::string shown(const Input& in) {
    switch (in.kind) {
        case Kind::Text:
            return utf8(static_cast<CG*>(in.widget)->getChars());
        case Kind::Parts:
            return utf8(static_cast<PartsField*>(in.widget)->getChars());
        case Kind::Choice:  // the text shown: the choice, or the choices of a multiple choice
            return utf8(static_cast<EA*>(in.widget)->getTextField()->getText());
        case Kind::Area: {
            Ref<BP> lines = static_cast<CI*>(in.widget)->getCharsBP();
            std::string out;
            for (int i = 0; lines && i < lines->size(); ++i) out += utf8(lines->get(i)) + "\n";
            return out;
        }
        case Kind::Toggle:
            return static_cast<ToggleBase*>(in.widget)->isSelected() ? "on" : "off";
        case Kind::Chooser: {  // the choices taken, in order
            Ref<BP> lines = static_cast<EF*>(in.widget)->getComposedListBP();
            std::string out;
            for (int i = 0; lines && i < lines->size(); ++i) out += (i ? ", " : "") + utf8(lines->get(i));
            return out;
        }
    }
    return "";
}

/// Every record in its native lines, by id.
inline std::map<int, Lines> records(PL& pl) {
    std::map<int, Lines> out;
    IntArray ids = pl.keysToSortedIntArray();
    for (int i = 0; i < ids.length(); ++i) out[ids[i]] = stirpola::testing::writeRecord(*pl.get(ids[i]));
    return out;
}

/// The ids of the records that differ between two listings (made, gone or changed).
inline std::vector<int> changedRecords(const std::map<int, Lines>& before,
                                       const std::map<int, Lines>& after) {
    std::vector<int> out;
    for (const auto& [id, lines] : after) {
        auto it = before.find(id);
        if (it == before.end() || it->second != lines) out.push_back(id);
    }
    for (const auto& [id, lines] : before)
        if (!after.count(id)) out.push_back(id);
    std::sort(out.begin(), out.end());
    return out;
}

/// The lines of `after` that `before` does not hold, line for line (a changed line, or a line
/// added), leaving out the record's change stamp.
inline Lines changedLines(const Lines& before, const Lines& after, const std::string& stampBefore,
                          const std::string& stampAfter) {
    Lines out;
    size_t n = std::max(before.size(), after.size());
    for (size_t i = 0; i < n; ++i) {
        std::string a = i < after.size() ? after[i] : "<none>", b = i < before.size() ? before[i] : "<none>";
        if (a == b) continue;
        if (!stampAfter.empty() && a.find(stampAfter) != std::string::npos &&
            b.find(stampBefore) != std::string::npos)
            continue;
        out.push_back(a);
    }
    return out;
}

/// The buttons an input's edit answers to: those of the nearest editor around it, or of the
/// nearest panel around it that shows an "Apply".
struct Owner {
    RecordEditor* editor = nullptr;
    CP* apply = nullptr;
    CP* reset = nullptr;
    CP* back = nullptr;  // "Return", where the panel has one
};

/// The showing push button captioned `caption` inside c; null for none.
inline CP* buttonIn(AA* c, const std::string& caption) {
    if (!c->isShowing()) return nullptr;
    if (auto* b = dynamic_cast<CP*>(c); b && b->getText().toUtf8() == caption) return b;
    for (int i = 0; i < c->getComponentCount(); ++i)
        if (CP* b = buttonIn(c->getComponent(i).get(), caption)) return b;
    return nullptr;
}

inline Owner ownerOf(AA* w) {
    for (AA* a = w->getParent(); a; a = a->getParent()) {
        CP* apply = buttonIn(a, "Apply");
        if (!apply) continue;
        Owner o{nullptr, apply, buttonIn(a, "Reset"), buttonIn(a, "Return")};
        for (AA* e = w->getParent(); e; e = e->getParent())
            if (auto* ed = dynamic_cast<RecordEditor*>(e); ed && ed->applyButton() == apply) o.editor = ed;
        return o;
    }
    return {};
}

}  // namespace stirpola::everyinput
