// app/templates/census_tables.h - the census household tables: the shared row table CensusTable, the
// 1841 table RG and the 1851-1901 table RF.
#pragma once
#include <vector>

#include "app/model/PA_record.h"
#include "app/model/PC_record_constants.h"
#include "app/model/PL_record_store.h"
#include "toolkit/composites/ER_table_row.h"
#include "toolkit/composites/ET_table.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/core/LI_labelled_form_layout.h"
#include "toolkit/util/IR_generic_receiver.h"

namespace vexomir {
class CM;
class CP;
}  // namespace vexomir

namespace stirpola {

/// One household row: its cells (ER), and what the record held for it and what the row
/// showed after the load, so that an entry the row cannot show goes back unchanged.
class CensusRow : public vexomir::ER {
public:
    const char* className() const override { return "CensusRow"; }
    std::vector<vexomir::CharArray> stored;  ///< the row's entries as loaded (fewer when the list was short)
    std::vector<vexomir::CharArray> shown;   ///< the entries the row made right after the load
    /// A cell of the row reported a change since the row was filled or saved (the cells report
    /// every change of their text, choice or check): a save writes an untouched row as it was.
    bool touched = false;
    /// A text cell held leading or trailing blanks when the row was filled (a save trims them).
    bool untrimmed = false;
};

/// The census household table: the rows of one household below a titles pane, with "Add" and
/// "Delete" and the row count at the right. The template list of a global evidence record
/// holds four header entries (the host's) and then a fixed number of entries per row.
///
/// Contract: loadInfo(store, record) shows the rows the record holds and never changes the
/// record (the list is read as it stands); saveInfo(record) writes the header entries found in
/// the list and every row into a new list of fresh arrays and returns the record (null when it
/// wrote nothing). An entry a row cannot show (a text longer than its cell, a token the cell
/// cannot hold, a "/" in the last field) is written back as stored unless the user changed what
/// it feeds. "Add" and "Delete" change the rows only, as a typed cell does: the record gets
/// them at the next save, and a load (the host's Reset) shows the record's rows again. The host's
/// action receiver hears ADD (34) or DELETE (33) with the table as source; a Delete that
/// removes nothing reports nothing. A load or save reports no cell change to the receivers
/// (their reporting is off, restored by a scope guard).
///
/// Ownership: owns its rows and widgets, and the rows a load of a shorter household took out
/// (kept for the next longer one, dropped at a theme change and with the table); the store is
/// held weakly; receivers are the host's. Event thread only.
class CensusTable : public vexomir::AA, public PC, public vexomir::IT {
public:
    ~CensusTable() override;

    void loadInfo(const vexomir::Ref<PL>& store, const vexomir::Ref<PA>& record);
    vexomir::Ref<PA> saveInfo(const vexomir::Ref<PA>& record);
    /// Whether a cell of a row changed, or a row was added or deleted, since the rows were
    /// loaded or saved.
    bool edited() const;
    bool isEmpty() const;
    int getCount() const { return et_->getRowCount(); }
    void setEditable(bool b) override;
    void setPending(bool b) override;
    void setGenericReceiverEnabled(bool b);
    void repaintFields();
    void uiCalc() override;
    void actionSignalled(vexomir::Object* source, int action) override;

    /// Entries per row.
    virtual int perRow() const = 0;
    CensusRow* row(int i) const;
    vexomir::ET* table() const { return et_.get(); }
    vexomir::CP* addButton() const { return cp1_.get(); }
    vexomir::CP* deleteButton() const { return cp2_.get(); }
    vexomir::CM* countLabel() const { return cl2_.get(); }
    /// The row that holds c (c itself when it is a row), or null.
    static CensusRow* getAncestorER(vexomir::AA* c);

protected:
    /// `lines`: the body's height in rows; `xs`: the cell-width sample; `divisor`: the
    /// sample's width is divided by it.
    CensusTable(vexomir::IR* ir, vexomir::IT* it, int lines, const char* xs, int divisor);
    struct Column {
        enum Kind : int8_t { TEXT, NUMBER, LIST, CHECK } kind;
        const char* title;
        int gridRow, col, width, drops;
        const vexomir::Array<vexomir::String>* list;
    };
    static constexpr int TOP = 1, LEFT = 2, BOTTOM = 4;
    virtual const std::vector<Column>& columns() const = 0;
    /// Title border drops of a grid row.
    virtual int titleDrops(int gridRow) const = 0;
    /// Fills the row's cells from its entries (each present, empty when missing).
    virtual void readRow(CensusRow& r, const std::vector<vexomir::CharArray>& e) = 0;
    /// The row's entries as a save writes them.
    virtual std::vector<vexomir::CharArray> writeRow(const CensusRow& r) const = 0;

    vexomir::IR* ir_;
    vexomir::IT* it_;

private:
    vexomir::Ref<AA> createTitlesPane();
    vexomir::Ref<CensusRow> createRow();
    void removeAndDisposeRow(CensusRow* r);
    /// Takes the rows from `first` out of the table into the spare rows.
    void removeRowsFrom(int first);
    /// A spare row, or a new one.
    vexomir::Ref<CensusRow> takeRow();
    void dropSpareRows();
    void disposeCells(CensusRow& r);
    void inputsOff(CensusRow& r);
    void updateRowCount();
    void fill(CensusRow& r, const vexomir::BP* list, int index);
    /// Trims the row's text cells that need it; whether any did.
    bool trimCells(CensusRow& r, bool trim) const;
    void afterLoad();
    void inputsOn(bool b);
    void addRowNow();
    void deleteRowNow();
    void tell(int action);
    /// Marks the row of a cell that reported a change (not while a load or save fills the cells).
    void touched(vexomir::Object* cell);

    /// What every cell reports to: it passes the reports on to the host's receivers while the
    /// table reports (on_), so that a load or save switches one flag, not every cell.
    class Relay : public vexomir::Object, public vexomir::IR, public vexomir::IT {
    public:
        explicit Relay(CensusTable& t) : t_(t) {}
        const char* className() const override { return "CensusTable::Relay"; }
        void genericSignalled(vexomir::Object* source, int code) override {
            t_.touched(source);
            if (t_.on_ && t_.ir_) t_.ir_->genericSignalled(source, code);
        }
        void actionSignalled(vexomir::Object* source, int action) override {
            t_.touched(source);
            if (t_.on_ && t_.it_) t_.it_->actionSignalled(source, action);
        }

    private:
        CensusTable& t_;  // its owner
    };

    vexomir::Ref<Relay> relay_;
    std::vector<vexomir::Ref<CensusRow>> spare_;  ///< rows a shorter household left, for the next load
    vexomir::Ref<vexomir::ET> et_;
    vexomir::Ref<AA> titles_;
    vexomir::Ref<vexomir::CM> cl1_, cl2_;
    vexomir::Ref<vexomir::CP> cp1_, cp2_;
    vexomir::WeakRef<PL> persons_;
    int lines_, divisor_;
    const char* xs_;
    int xcellext_ = 0, ycellext_ = 0;
    bool editable_ = true;
    bool notifying_ = true;  ///< what the host last asked
    bool on_ = true;         ///< whether the cells report now (off during a load or save)
    bool filling_ = false;   ///< a load or save sets the cells
    bool rowsChanged_ = false;  ///< a row added or deleted since the load or save
};

/// The 1841 household table: Name, Age if Male, Age if Female, Employment, Born in County (a
/// check box) and Born S/I/Frn; three entries a row: Name, Employment and "/m/f/Y|N/born".
class RG : public CensusTable {
public:
    /// `ir` hears every cell's text changes, `it` the check boxes and the Add and Delete
    /// reports.
    RG(vexomir::IR* ir, vexomir::IT* it);
    const char* className() const override { return "RG"; }
    int perRow() const override { return 3; }

protected:
    const std::vector<Column>& columns() const override;
    int titleDrops(int) const override { return TOP | LEFT | BOTTOM; }
    void readRow(CensusRow& r, const std::vector<vexomir::CharArray>& e) override;
    std::vector<vexomir::CharArray> writeRow(const CensusRow& r) const override;
};

/// The household table of 1851, 1861, 1871, 1881, 1891 or 1901, two lines a row with the
/// columns and value lists of its year; four entries a row: Full Name, Occupation, Where Born
/// and "/m/f/mar/emp/wah/inf/rel" (emp and wah empty before 1901).
class RF : public CensusTable {
public:
    /// Fails with ArgumentError("Invalid year for census format: <year>") for another year.
    RF(vexomir::IR* ir, int year, vexomir::IT* it = nullptr);
    const char* className() const override { return "RF"; }
    int perRow() const override { return 4; }
    int getYear() const { return year_; }
    static bool isCensusYear(int year);

protected:
    const std::vector<Column>& columns() const override;
    int titleDrops(int gridRow) const override { return gridRow == 0 ? TOP | LEFT : TOP | LEFT | BOTTOM; }
    void readRow(CensusRow& r, const std::vector<vexomir::CharArray>& e) override;
    std::vector<vexomir::CharArray> writeRow(const CensusRow& r) const override;

private:
    static int checkedYear(int year);
    int year_;
    std::vector<Column> columns_;
};

}  // namespace stirpola
