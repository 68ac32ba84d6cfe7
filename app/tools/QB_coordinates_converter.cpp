// app/tools/QB_coordinates_converter.cpp - the co-ordinates converter window: layout and conversions.
#include "app/tools/QB_coordinates_converter.h"

#include "app/services/frame_metrics.h"
#include "platform/gfx/font_metrics.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;

QB::QB() : ToolWindow(1, String("Stirpola   Co-ordinates Converter"), ToolClose::HideOnly) {
    using M = FrameMetrics;
    AA* con = rp()->getContentPane();
    con->setLayoutManager(make<LE>(M::GAP3, false));
    con->setBorder(String(), AA::EMPTY, 0, M::GAP4, M::GAP4, M::GAP4, M::GAP4);

    li_ = make<LI>();
    ca1_ = make<CA>(li_);
    con->add(ca1_, Constraint("P"));
    es1_ = make<ES>(ES::OVERALL, ES::LATITUDE);
    es2_ = make<ES>(ES::OVERALL, ES::LONGITUDE);
    cg1_ = make<CG>(18);
    cg2_ = make<CG>(18);
    // The field is held as the common base type, so position fields and entry fields can stand in
    // one table.
    struct Row {
        int row;
        const char* caption;
        Ref<AA> field;
        const char* example;
    };
    // Row 2 holds nothing; it lies between the two position fields and the two references.
    const Row rows[] = {
        {0, "Latitude", es1_, "eg.  50\u00b022'54\"N"},
        {1, "Longitude", es2_, "eg.  3\u00b013'59\"W"},
        {3, "O.S. Reference", cg1_, "eg.  SY1234554321"},
        {4, "UTM Reference", cg2_, "eg.  ??????????????"},
    };
    // Each entry fills three columns: caption, field and example.
    for (const Row& r : rows) {
        cadd2(getLab(r.caption), 0, r.row, 1);
        cadd2(r.field, 1, r.row, 1);
        cadd2(getLab(r.example), 2, r.row, 1);
    }
    es1_->addActionReceiver(this);
    es2_->addActionReceiver(this);
    cg1_->addActionReceiver(this);
    cg2_->addActionReceiver(this);
    es1_->setPendingAllowed(false);
    es2_->setPendingAllowed(false);
    cg1_->setPendingAllowed(false);
    cg2_->setPendingAllowed(false);

    // Shows results and messages only, so it takes no typing.
    cg3_ = make<CG>(100);
    cg3_->setEditable(false);
    cg3_->setPendingAllowed(false);
    con->add(cg3_, Constraint("P"));

    cd_ = make<CD>(20);
    cd_->setSizingLines(8);
    // The list has no horizontal scroll bar: the window is as wide as its widest line, a position
    // of two figures everywhere and a reference of all 18 characters the field takes.
    cd_->setSizingText(String("00\u00b000'00.0000\"N  00\u00b000'00.0000\"W  OS WW9999999999999999  UTM ???"));
    em_ = make<EM>(cd_, false, true);
    em_->setBorder(String("Previous Conversions"), AA::EMPTY);
    con->add(em_, Constraint("G"));

    setResizable(false);
    finishFrame(true);
}

Ref<QB> QB::startAlone() {
    auto qb = make<QB>();
    qb->setLocation(100, 200);
    qb->showLater();
    return qb;
}

void QB::cadd2(const Ref<AA>& c, int col, int row, int span) {
    ca1_->add(c, Constraint(IntArray{col, row, span}));
}

Ref<CM> QB::getLab(const char* text) {
    auto cm = make<CM>(String(text));
    cm->setFontStyle(1);
    return cm;
}

void QB::uiCalc() {
    // Does nothing until the grid field and the layout exist, as both are used below.
    if (!cg1_ || !li_) return;
    FontMetrics fm(cg1_->getFont());
    // Widths are measured from sample texts in the field's present font, so they follow a font
    // change. The caption column is sized by "O.S. Reference", the longest caption, with one
    // letter to spare.
    li_->updateSizes(fm.stringWidth(String("WW99999999999999XX")), fm.getHeight(),
                     FrameMetrics::GAP8, FrameMetrics::GAP20, fm.stringWidth(String("O.S. ReferenceX")));
    // The layout object does not belong to the screen tree, so the panel is marked here to be laid
    // out again with the new sizes.
    ca1_->invalidate();
}

void QB::actionSignalled(Object* source, int code) {
    if (code != IT::ENTER) return;
    // The two reference fields are told apart by identity. A position field may signal through one
    // of its parts, so any other source counts as latitude or longitude.
    if (source == cg1_.get())
        gridToPosition();
    else if (source == cg2_.get())
        return;  // no UTM conversion exists
    else
        positionToGrid();
    es1_->repaintDirect();
    es2_->repaintDirect();
    cg1_->repaintDirect();
    cg3_->repaintDirect();
}

// A reference that cannot be converted changes the result line only and adds nothing to the list.
// The latitude and longitude fields keep their contents in either case.
void QB::gridToPosition() {
    CharArray typed = cg1_->getChars();
    CharArray ll = bw_.OStoLL(typed);
    if (ll.isNull() || ll.length() == 0) {
        cg3_->setText(String("O.S. value is invalid"));
        return;
    }
    cg3_->setChars(ll);
    bj_.reset();
    bj_.append(ll).blank2().append(String("OS ")).append(typed).blank2().append(String("UTM ")).append(String("???"));
    cd_->add(bj_.getChars());
    cd_->repaintDirect();
}

// Both position fields are read, whichever one Enter was pressed in.
void QB::positionToGrid() {
    CharArray os = bw_.LLtoOS2(es1_->getChars(), es2_->getChars());
    if (os.isNull() || os.length() == 0) {
        cg2_->setText(String("n/a"));
        cg2_->repaintDirect();
        return;
    }
    // The result also goes into the grid field, so Enter there converts it back. This direction
    // adds no line to the previous conversions.
    cg1_->setChars(os);
    cg3_->setChars(os);
}

void QB::addGenericReceiver(IR* r) {
    gl_.add(r);
}

void QB::removeGenericReceiver(IR* r) {
    gl_.remove(r);
}

void QB::sendCharSelected(int code) {
    gl_.send(this, code);
}

}  // namespace stirpola
