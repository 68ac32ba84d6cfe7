// app/ui/sort_dialog.cpp - SortDialog: the parts and layout of the sort dialog.
#include "app/ui/sort_dialog.h"

#include "app/services/frame_metrics.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;

// Builds the contents from the inside out, then the dialog around them, and measures only once
// everything is in place. The inner panels are not kept in the struct; they are reached only
// through the dialog's content pane.
SortDialog SortDialog::make(Window* owner, const String& title, bool withDataSequence, IT* receiver,
                            WindowListener* listener) {
    using FM = FrameMetrics;
    SortDialog s;
    auto pane = vexomir::make<CA>(vexomir::make<LE>(0));
    auto choices = vexomir::make<CA>(vexomir::make<LD>(0));
    s.order = vexomir::make<CQ>(vexomir::make<LE>(FM::GAP20));
    s.order->setBorder(String(), AA::EMPTY, 0, 0, FM::GAP4, FM::GAP6);
    s.ascending = vexomir::make<CO>(String("Ascending"), u' ');
    s.descending = vexomir::make<CO>(String("Descending"), u' ');
    s.order->add(s.ascending, "P");
    s.order->add(s.descending, "P");
    s.key = vexomir::make<CQ>(vexomir::make<LE>(FM::GAP20));
    s.key->setBorder(String(), AA::STANDARD, 0, FM::GAP6, FM::GAP4, 0);
    s.key->setBorderDrops(true, false, true, true);
    s.id = vexomir::make<CO>(String("Id"), u' ');
    s.value = vexomir::make<CO>(String("Value"), u' ');
    s.key->add(s.id, "P");
    s.key->add(s.value, "P");
    // Without this choice dataSequence stays null, so code that reads the key must test it first,
    // as the receiver loop below does.
    if (withDataSequence) {
        s.dataSequence = vexomir::make<CO>(String("Data Sequence"), u' ');
        s.key->add(s.dataSequence, "P");
    }
    choices->add(s.order, "P");
    choices->add(s.key, "P");
    auto buttons = vexomir::make<CA>(vexomir::make<LD>(0));
    buttons->setBorder(String(), AA::STANDARD, FM::GAP4, 0, 0, 0);
    buttons->setBorderDrops(false, true, true, true);
    s.sort = vexomir::make<CP>(String("Sort"), IT::SORT, u' ', true);
    s.close = vexomir::make<CP>(String("Close Window"), IT::CLOSE, u' ', true);
    buttons->add(vexomir::make<CB>(), "G");
    buttons->add(s.sort, "P");
    buttons->add(vexomir::make<CB>(), "G");
    buttons->add(s.close, "P");
    buttons->add(vexomir::make<CB>(), "G");
    pane->add(choices, "P");
    pane->add(buttons, "P");
    // The starting choices are set before any receiver is attached, so setting them cannot call
    // the receiver while the dialog member is still null.
    s.ascending->setSelected(true);
    s.id->setSelected(true);
    for (CO* c : {s.id.get(), s.value.get(), s.dataSequence.get()})
        if (c) c->addActionReceiver(receiver);
    s.sort->addActionReceiver(receiver);
    s.close->addActionReceiver(receiver);

    s.dialog = vexomir::make<AD>(owner, title, true);
    s.dialog->setResizable(false);
    AA* cp = s.dialog->getRootPane()->getContentPane();
    cp->setLayoutManager(vexomir::make<LE>(0));
    cp->setBorder(String(), AA::EMPTY, FM::GAP4, FM::GAP4, FM::GAP4, FM::GAP4);
    cp->add(pane, "P");
    s.dialog->getRootPane()->trees();
    s.dialog->addWindowListener(listener);
    // The size is taken after the content, its border and the layout are set, since it fixes the
    // bounds of a dialog that cannot be resized.
    Dimension d = s.dialog->getRootPane()->getPreferredSize();
    // Half the space left over goes on each side: a 300 by 200 dialog on a 1024 by 768 screen
    // lands at 362, 284. One larger than the screen gets a negative position.
    s.dialog->setBounds((FM::screenWidth - d.width) / 2, (FM::screenHeight - d.height) / 2, d.width, d.height);
    // The root pane fills the dialog from its own origin, so it takes the same width and height
    // but not the screen offset.
    s.dialog->getRootPane()->setBounds(0, 0, d.width, d.height);
    s.dialog->getRootPane()->setDefaultFirstFocus(s.sort.get());
    return s;
}

}  // namespace stirpola
