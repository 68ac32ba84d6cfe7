// app/tools/PV_image_viewer.h - PV, the image viewer window: one picture of the media folder at a chosen
// resolution and scale, printed or written as a one-page PDF file.
#pragma once

#include "app/tools/tool_window.h"
#include "toolkit/composites/EA_combo_box.h"
#include "toolkit/composites/EM_scroll_pane.h"
#include "toolkit/controls/CC_image_view.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/controls/EG_slider.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/text/CM_display_field.h"
#include "toolkit/util/IR_generic_receiver.h"

namespace stirpola {

class PH;

/// "Stirpola Window 1  Image Viewer", retitled "NAME (w x h) (shown w x h)": one picture file
/// shown at the physical size its pixels have at the resolution chosen in the list ("screen",
/// 75 ... 9600 dots per inch), scaled 50 % to 150 % by the slider; first fitted to the screen.
/// A change of resolution resizes the window to the new size; the slider does not (the scroll
/// pane scrolls). "Print..." prints one page (name, sizes, the picture reduced to fit);
/// "Write PDF..." writes the same as a one-page A4 PDF file to a file chosen in a save dialog
/// (opening in "PDF" under the working folder, then in the folder last used; an existing file
/// is replaced only after a question). The picture is decoded once, through the image view,
/// bounded by the platform's picture size limit; a picture that cannot be read shows nothing,
/// counts as 2 x DPI by DPI, and leaves "Print..." and "Write PDF..." disabled.
///
/// Opened by `createInstance` with a name relative to the media folder (names that lead out of
/// it are refused and show no picture; a save that moves the picture's file out of the
/// temporary folder is followed: the title names the new name); every viewer is independent, numbered 1, and
/// in no window list: the class keeps each new viewer until its deferred show, after which the platform's
/// registry holds it until its close disposes it. Event thread only.
class PV : public ToolWindow, public vexomir::IT, public vexomir::IR {
public:
    static constexpr int PICTURE = 5;

    /// False for a null name; otherwise opens a viewer of the media folder's file and returns
    /// true. The viewer shows itself through the deferred call.
    static bool createInstance(const vexomir::CharArray& name);
    static bool createInstance(const vexomir::String& name);
    /// The path of a media name inside the working folder's "MEDIA" folder; null when the name
    /// is empty or leads out of it.
    static vexomir::String mediaPath(const vexomir::CharArray& name);
    /// True when the media file exists, can be read and is no folder.
    static bool isImageFile(const vexomir::String& name);
    /// The viewer made last, while it lives (for tests).
    static vexomir::WeakRef<PV> lastInstance();

    /// Builds, sizes and places the viewer and posts its deferred show. A null path shows no
    /// picture.
    PV(int id, int kind, const vexomir::String& path);
    ~PV() override;
    const char* className() const override { return "PV"; }

    vexomir::CC* getPanel() const { return lab3_.get(); }
    void actionSignalled(vexomir::Object* source, int code) override;
    void genericSignalled(vexomir::Object* source, int code) override;
    void uiCalc() override;
    /// Value 1 shows the viewer; the class lets go of it then.
    void invokeIP(int value) override;
    /// The PDF output: the save dialog, then one A4 page.
    void writePDF();

    // For tests and the printer.
    int imageWidth() const { return x1_; }
    int imageHeight() const { return y1_; }
    int shownWidth() const { return x2_; }
    int shownHeight() const { return y2_; }
    int resolution() const { return reso_; }
    const vexomir::String& writeDir() const { return writedir_; }
    vexomir::CharArray shortFileName() const { return shortfilename_; }
    vexomir::EA* resolutionList() const { return ea_.get(); }
    vexomir::EG* scaleSlider() const { return scale_.get(); }
    vexomir::CM* scaleLabel() const { return lab1_.get(); }
    vexomir::CP* printButton() const { return b_print_.get(); }
    vexomir::CP* pdfButton() const { return b_pdf_.get(); }
    vexomir::CP* closeButton() const { return b_close_.get(); }

    /// The path of the picture shown ("" for none).
    const vexomir::String& fileName() const { return filename_; }

private:
    /// The short name and the first part of the title from the path.
    void nameTitle();
    /// A save moved the media file `from` to `to`: the viewer of `from` names `to`.
    void fileMoved(const vexomir::CharArray& from, const vexomir::CharArray& to);
    void set2();
    void layOut();
    void setImage2();
    void setScaleFactor();
    void showScale(int percent);
    void print();

    int type_;
    vexomir::String filename_, writedir_;
    vexomir::CharArray shortfilename_, title_;
    vexomir::Ref<vexomir::CA> bar_;
    vexomir::Ref<vexomir::CP> b_close_, b_print_, b_pdf_;
    vexomir::Ref<vexomir::EA> ea_;
    vexomir::Ref<vexomir::CM> lab1_;
    vexomir::Ref<vexomir::EG> scale_;
    vexomir::Ref<vexomir::CC> lab3_;
    vexomir::Ref<vexomir::EM> em_;
    vexomir::Ref<PH> ph_;
    vexomir::Ref<vexomir::Image> im_;
    int x1_ = 0, y1_ = 0, reso_ = 0, xtrue_ = 0, ytrue_ = 0, x2_ = 0, y2_ = 0, ratio_ = 100;
    int xsub_ = 0, ysub_ = 0;
    int moves_ = 0;  // the MediaMoves token
};

}  // namespace stirpola
