// app/tools/QV_image_gallery.h - QV, the image gallery: one-inch thumbnails of the pictures of a file or of
// its current person or couple.
#pragma once

#include "app/model/PA_record.h"
#include "app/model/PK_record_listener.h"
#include "app/model/PL_record_store.h"
#include "app/tools/QU_thumbnail_grid.h"
#include "app/tools/tool_window.h"
#include "toolkit/composites/EM_scroll_pane.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/text/CL_label.h"
#include "toolkit/util/BZ_fixed_buffer.h"

namespace stirpola {

/// "Stirpola Window N  Image Gallery": the pictures of the computer-file records of one store
/// as a grid of one-inch thumbnails (QU) with their file names, either of the whole file (no
/// current record) or those reached from the current person or couple through its evidence
/// (evidence, its global evidence, that record's computer files; a file reached twice shows
/// twice). It follows the store's selections of persons and couples; the same record again
/// rebuilds nothing. Each rebuild decodes every picture once, one after the other on the event
/// thread in slices of about 40 ms (the window paints and answers between them; a newer
/// rebuild stops an older one), through the platform within its picture size limit and only
/// from inside the working folder's MEDIA folder, draws its thumbnail and lets the picture go; a picture that cannot be
/// shown gets a thumbnail "NOT" / "FOUND" with a short reason under it (the full reason goes to
/// the run log). A double click, Enter or "View Selected Image..." opens the viewer.
///
/// Made by the file window of one open file, which owns it (Ref) and is its window listener;
/// the gallery holds its store (Ref) and is a record listener of it (held weakly by the store),
/// and the current record (Ref) while it is shown. Closing by the close control detaches it
/// from its store and disposes it: the file window makes a new one at its next press. Event
/// thread only.
class QV : public ToolWindow, public vexomir::IL, public PK {
public:
    QV(int id, bool viewonly);
    ~QV() override;
    const char* className() const override { return "QV"; }

    /// The stand-alone start: a gallery without a store, default size, centred, shown later.
    static vexomir::Ref<QV> startAlone();

    /// Attaches the store (null detaches), clears the current record and rebuilds.
    void setFile(const vexomir::Ref<PL>& store);
    /// A record other than the current one (compared as objects) becomes current and the
    /// gallery rebuilds; the same record does nothing.
    void setCurrentPerson(const vexomir::Ref<PA>& record);
    /// Three quarters of the screen's width by two thirds of its height.
    void setDefaultSize() { sizeFromScreen(3, 4, 0, 2, 3); }
    /// Hides, detaches and disposes the window.
    void closeWindow();

    void menuSignalled(vexomir::Object* source, const vexomir::String& command) override;
    void personSelected(const PJ& e) override;
    void personChanged(const PJ& e) override;

    // What it shows, for tests and the file window.
    PL* store() const { return persons_.get(); }
    PA* current() const { return currentPA_.get(); }
    const vexomir::IntArray& ids() const { return list_; }
    const vexomir::Array<vexomir::CharArray>& names() const { return names_; }
    const vexomir::Array<vexomir::Ref<vexomir::Image>>& thumbnails() const { return im_; }
    /// The short reason of each thumbnail that shows no picture, "" for a picture.
    const std::vector<std::string>& reasons() const { return reasons_; }
    QU* grid() const { return qu_.get(); }
    vexomir::EM* scrollPane() const { return em_.get(); }
    vexomir::CL* fileLabel() const { return cl1_.get(); }
    vexomir::CL* selectionLabel() const { return cl2_.get(); }
    vexomir::DD* arrangeItem() const { return m1Arrange_.get(); }
    vexomir::DD* viewItem() const { return m1View_.get(); }
    /// The number of rebuilds so far (each decodes every picture once).
    int rebuilds() const { return rebuilds_; }
    /// Whether the thumbnails of the last rebuild are still being made.
    bool building() const { return built_ < im_.length(); }

protected:
    void beforeClose() override { setFile(nullptr); }

private:
    void setText();
    void setList();
    /// Makes the next slice of thumbnails of rebuild `generation`, then posts the rest.
    void buildMore(int generation);
    /// Collects the computer-file ids to show, in order, duplicates kept.
    void collect(std::vector<int>& out);
    /// The thumbnail of one media name; `reason` gets "" or why there is no picture.
    vexomir::Ref<vexomir::Image> thumbnail(const vexomir::CharArray& name, std::string& reason);

    bool viewonly_;
    vexomir::String title_;
    vexomir::Ref<PL> persons_;
    vexomir::Ref<PA> currentPA_;
    vexomir::IntArray list_ = vexomir::IntArray(0);
    vexomir::Array<vexomir::CharArray> names_ = vexomir::Array<vexomir::CharArray>(0);
    vexomir::Array<vexomir::Ref<vexomir::Image>> im_ = vexomir::Array<vexomir::Ref<vexomir::Image>>(0);
    std::vector<std::string> reasons_;
    int xext_ = 0, yext_ = 0;
    vexomir::Ref<vexomir::DC> menu1_;
    vexomir::Ref<vexomir::DD> m1Arrange_, m1View_;
    vexomir::Ref<vexomir::CA> ca1_;
    vexomir::Ref<vexomir::CL> cl1_, cl2_;
    vexomir::Ref<QU> qu_;
    vexomir::Ref<vexomir::EM> em_;
    vexomir::BZ wbz_{1024};
    int rebuilds_ = 0, generation_ = 0, built_ = 0;
};

}  // namespace stirpola
