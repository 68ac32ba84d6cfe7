// app/ui/sort_dialog.h - SortDialog: the modal "sort the shown lines" dialog that record lists and
// the report window open from their scroll pane's sorter.
#pragma once
#include "platform/event/listeners.h"
#include "toolkit/controls/CO_radio_button.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/controls/CQ_radio_group.h"
#include "toolkit/core/AD_dialog.h"
#include "toolkit/core/IT_action_receiver.h"

namespace stirpola {

/// The parts of one sort dialog: the order ("Ascending", "Descending"), the key ("Id", "Value"
/// and, where the list has one, "Data Sequence") and the "Sort" and "Close Window" buttons, in a
/// modal dialog centred on the screen. Built by `make`, which selects "Ascending" and "Id", tells
/// `receiver` of the key choices and both buttons, and `listener` of the dialog's window events;
/// the order buttons tell nobody (they are read when "Sort" is pressed). The owner keeps the
/// parts while the dialog is open and lets them go when it closes. Event thread only.
struct SortDialog {
    vexomir::Ref<vexomir::AD> dialog;
    vexomir::Ref<vexomir::CQ> order, key;
    vexomir::Ref<vexomir::CO> ascending, descending, id, value;
    vexomir::Ref<vexomir::CO> dataSequence;  ///< null unless asked for
    vexomir::Ref<vexomir::CP> sort, close;

    /// The dialog titled `title` owned by `owner` (may be null), not yet shown.
    static SortDialog make(vexomir::Window* owner, const vexomir::String& title, bool withDataSequence,
                           vexomir::IT* receiver, vexomir::WindowListener* listener);
};

}  // namespace stirpola
