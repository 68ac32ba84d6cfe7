// app/templates/certificate_forms.h - the five England and Wales certificate forms RH, RI, RJ, RK and RL
// on one form engine, CertificateForm.
#pragma once
#include <vector>

#include "app/model/PA_record.h"
#include "app/model/PC_record_constants.h"
#include "app/model/PL_record_store.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/LI_labelled_form_layout.h"
#include "toolkit/util/IR_generic_receiver.h"

namespace vexomir {
class CG;
class EN;
}  // namespace vexomir

namespace stirpola {

/// The grid of one certificate: its fields in entry (screen) order, its further captions and
/// its two sizing samples.
struct CertificateGrid {
    enum Kind : int8_t { TEXT, DATE };
    static constexpr int TOP = 1, LEFT = 2, BOTTOM = 4;  ///< border sides dropped
    struct Field {
        Kind kind;
        int row, first, last;  ///< grid row and first and last cell (1-based)
        int drops;
        const char* caption;  ///< the row caption in column 0
    };
    struct Caption {
        int row, first, last;
        const char* text;
    };
    const char* code;  ///< "RH" to "RL"
    std::vector<Field> fields;
    std::vector<Caption> captions;
    bool halfCells;              ///< cell width half the width of the 12 "X" sample
    const char* captionSample;  ///< the caption column is as wide as this text needs
};

/// A certificate transcription form: captioned entry fields (100 characters) and date fields
/// in a cell grid laid out like the paper certificate, one template-list entry per field in
/// entry order (a text trimmed; a date its parts joined by "-", "--" when empty).
///
/// Contract (as the record detail form's): loadInfo shows a global evidence record's template
/// list and never changes the record (the list is read as it stands, never made or padded; a
/// short list shows empty fields); saveInfo writes a new list of fresh arrays into the record
/// and returns it, or null when it wrote nothing (no record, not a global evidence record).
/// What the form cannot show is kept: a stored text longer than a field, or a date entry the
/// date field cannot hold, is written back as it was stored unless the user changed that
/// field, and entries past the form's own are carried over unchanged. The form stamps
/// nothing, sends no record event and marks nothing changed: the host does that through the
/// edit service. No receiver hears a load or a save fill the fields; the fields' reporting
/// is restored to what the host last asked when the work ends, also when it fails.
///
/// Ownership: owns its fields; receivers are the host's (held by the fields, not owned); the
/// store is not kept. Event thread only.
class CertificateForm : public vexomir::AA, public PC {
public:
    explicit CertificateForm(const CertificateGrid& grid);
    const char* className() const override { return grid_.code; }

    /// Shows the template list of `record`; a null store or record changes nothing.
    void loadInfo(const vexomir::Ref<PL>& store, const vexomir::Ref<PA>& record);
    /// Writes the fields into `record`'s template list; returns `record`, or null when
    /// nothing was written. Clears the pending marks.
    vexomir::Ref<PA> saveInfo(const vexomir::Ref<PA>& record);
    /// Whether a field shows another text than after the last load or save.
    bool edited() const;
    /// True when no field holds a character (untrimmed; a date counts its three parts).
    bool isEmpty() const;
    void setEditable(bool b) override;
    void setPending(bool b) override;
    void addGenericReceiver(vexomir::IR* r);
    void removeGenericReceiver(vexomir::IR* r);
    void setGenericReceiverEnabled(bool b);
    void repaintFields();
    void uiCalc() override;

    /// The number of entries the form writes (N).
    int entryCount() const { return static_cast<int>(grid_.fields.size()); }
    const CertificateGrid& grid() const { return grid_; }
    /// The field of entry i (a CG or an EN); null outside 0..N-1.
    vexomir::AA* field(int i) const;
    vexomir::CG* textField(int i) const;
    vexomir::EN* dateField(int i) const;

private:
    void inputsOn(bool b);
    vexomir::CharArray current(int i) const;

    const CertificateGrid& grid_;
    vexomir::Ref<vexomir::LI> li_;
    std::vector<vexomir::Ref<vexomir::AA>> fields_;
    /// Per entry: what the record held and what the field showed after the last load.
    std::vector<vexomir::CharArray> stored_, shown_;
    bool notifying_ = true;
};

/// England & Wales Certificate of Registry of Birth (10 entries).
class RH : public CertificateForm {
public:
    RH();
    static const CertificateGrid GRID;
};
/// England & Wales "Short" Birth Certificate (13 entries).
class RI : public CertificateForm {
public:
    RI();
    static const CertificateGrid GRID;
};
/// England & Wales Birth Certificate (26 entries).
class RJ : public CertificateForm {
public:
    RJ();
    static const CertificateGrid GRID;
};
/// England & Wales Death Certificate (25 entries).
class RK : public CertificateForm {
public:
    RK();
    static const CertificateGrid GRID;
};
/// England & Wales Marriage Certificate (29 entries).
class RL : public CertificateForm {
public:
    RL();
    static const CertificateGrid GRID;
};

}  // namespace stirpola
