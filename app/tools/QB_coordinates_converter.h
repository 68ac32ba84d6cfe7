// app/tools/QB_coordinates_converter.h - QB, the co-ordinates converter window: latitude and longitude to and
// from national grid references.
#pragma once

#include "app/tools/generic_receivers.h"
#include "app/tools/tool_window.h"
#include "toolkit/composites/EM_scroll_pane.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/core/LI_labelled_form_layout.h"
#include "toolkit/text/CD_marked_list.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CM_display_field.h"
#include "toolkit/text/ES_position_field.h"
#include "toolkit/util/BJ_char_buffer.h"
#include "toolkit/util/BW_grid_converter.h"

namespace stirpola {

/// The window "Stirpola   Co-ordinates Converter" (three blanks). Enter in the grid-reference
/// field converts the reference to latitude and longitude (the result line, and one line
/// added to the list of previous conversions, which is never cleared); Enter in the latitude or
/// longitude field converts the position to a grid reference (into the grid-reference field
/// and the result line; "n/a" into the UTM field off the grid). The UTM field converts nothing.
/// The arithmetic is the toolkit's BW. Nothing in the program opens it: only its stand-alone
/// start (`stirpola --converter`). Owns its fields; generic receivers are held weakly, each
/// once (nothing sends to them). Closing only hides it. Event thread only.
class QB : public ToolWindow, public vexomir::IT {
public:
    QB();
    const char* className() const override { return "QB"; }

    /// The stand-alone start: a packed converter at (100, 200), shown through the deferred call.
    static vexomir::Ref<QB> startAlone();

    /// Only ENTER (15) acts, by source (the grid field, the UTM field, or a part of the
    /// latitude or longitude field); every field is repainted afterwards.
    void actionSignalled(vexomir::Object* source, int code) override;
    /// The grid's cell sizes from the grid-reference field's font.
    void uiCalc() override;

    void addGenericReceiver(vexomir::IR* r);
    void removeGenericReceiver(vexomir::IR* r);
    /// Sends the code to every receiver with the window as source.
    void sendCharSelected(int code);

    vexomir::ES* latitudeField() const { return es1_.get(); }
    vexomir::ES* longitudeField() const { return es2_.get(); }
    vexomir::CG* gridField() const { return cg1_.get(); }
    vexomir::CG* utmField() const { return cg2_.get(); }
    vexomir::CG* resultLine() const { return cg3_.get(); }
    vexomir::CD* previousConversions() const { return cd_.get(); }

private:
    void cadd2(const vexomir::Ref<vexomir::AA>& c, int col, int row, int span);
    static vexomir::Ref<vexomir::CM> getLab(const char* text);
    void gridToPosition();
    void positionToGrid();

    vexomir::Ref<vexomir::CA> ca1_;
    vexomir::Ref<vexomir::LI> li_;
    vexomir::Ref<vexomir::ES> es1_, es2_;
    vexomir::Ref<vexomir::CG> cg1_, cg2_, cg3_;
    vexomir::Ref<vexomir::CD> cd_;
    vexomir::Ref<vexomir::EM> em_;
    vexomir::BJ bj_;
    vexomir::BW bw_;
    GenericReceivers gl_;
};

}  // namespace stirpola
