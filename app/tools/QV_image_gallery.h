// app/tools/QV_image_gallery.h - QV, the image gallery: one-inch thumbnails of the pictures of a file or of
// its current person or couple.
#pragma once

#include <unordered_map>

#include "app/model/PA_record.h"
#include "app/model/PK_record_listener.h"
#include "app/model/PL_record_store.h"
#include "app/tools/QU_thumbnail_grid.h"
#include "app/tools/gallery_thumbnails.h"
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
/// rebuilds nothing. A rebuild collects the names at once and shows the grid; the thumbnails
/// come from the gallery's cache (GalleryThumbnails, bounded in bytes) and are made on the event
/// thread in slices of about 25 ms, 2 ms apart (the window shows and answers between them; a newer
/// rebuild stops an older one): first those the window shows, then the rest in order, as far
/// as the cache holds this rebuild's thumbnails; a cell scrolled into view later is made then.
/// A picture is read only when its thumbnail is not kept or its file has changed since (with
/// "Allow Cached Images" off each rebuild starts with nothing kept),
/// through the platform within its picture size limit and only from inside the working
/// folder's MEDIA folder, and is let go once its thumbnail is drawn; a picture that cannot be
/// shown gets a thumbnail "NOT" / "FOUND" with a short reason under it (the full reason goes to
/// the run log at each rebuild that shows it). A double click, Enter or "View Selected
/// Image..." opens the viewer.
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
    /// The store was saved under a new name: the file line names it; nothing is rebuilt.
    void fileRenamed() { setText(); }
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
    /// Each cell's thumbnail as it is now (null: not made yet or no longer kept).
    vexomir::Array<vexomir::Ref<vexomir::Image>> thumbnails();
    /// The short reason of each thumbnail that shows no picture, "" for a picture.
    const std::vector<std::string>& reasons() const { return reasons_; }
    QU* grid() const { return qu_.get(); }
    vexomir::EM* scrollPane() const { return em_.get(); }
    vexomir::CL* fileLabel() const { return cl1_.get(); }
    vexomir::CL* selectionLabel() const { return cl2_.get(); }
    vexomir::DD* arrangeItem() const { return m1Arrange_.get(); }
    vexomir::DD* viewItem() const { return m1View_.get(); }
    /// The number of rebuilds so far.
    int rebuilds() const { return rebuilds_; }
    /// Whether thumbnails of the last rebuild are still to be made (a slice is waiting).
    bool building() const { return posted_; }
    /// Whether every cell the window shows has its thumbnail.
    bool screenReady();

protected:
    void beforeClose() override { setFile(nullptr); }

private:
    void setText();
    void setList();
    /// Makes the next slice of thumbnails of rebuild `generation`, then posts the rest.
    void buildMore(int generation);
    /// Posts a slice unless one is waiting.
    void post();
    /// Collects the computer-file ids to show, in order, duplicates kept.
    void collect(std::vector<int>& out);
    /// Cell i's key in the cache: its file's path.
    const std::u16string& keyOf(int i);
    /// Cell i's kept thumbnail entry, its file's stamp checked once per rebuild; null when it
    /// has to be made.
    const GalleryThumbnails::Entry* lookUp(int i);
    /// Makes cell i's entry (reading its picture) and keeps it; returns it.
    const GalleryThumbnails::Entry* makeEntry(int i);
    /// Cell i's thumbnail now: kept in the cache or held as one on screen; null when not made.
    vexomir::Ref<vexomir::Image> imageAt(int i);
    /// The image a cell shows for an entry: its thumbnail or the "NOT FOUND" one of its reason.
    vexomir::Ref<vexomir::Image> imageOf(const GalleryThumbnails::Entry& e);
    /// The thumbnail of one media name, or the reasons why there is none.
    GalleryThumbnails::Entry thumbnail(const vexomir::CharArray& name);
    /// The grid's area that the window shows (the first screen before it is laid out).
    vexomir::Rectangle shownArea();

    bool viewonly_;
    vexomir::String title_;
    vexomir::Ref<PL> persons_;
    vexomir::Ref<PA> currentPA_;
    vexomir::IntArray list_ = vexomir::IntArray(0);
    vexomir::Array<vexomir::CharArray> names_ = vexomir::Array<vexomir::CharArray>(0);
    std::vector<std::u16string> keys_;
    /// Per cell: 0 not yet looked at in this rebuild, 1 its entry checked and kept.
    std::vector<char> checked_;
    std::vector<std::string> reasons_;
    /// The "NOT FOUND" thumbnails by reason, at the current extents.
    std::vector<std::pair<std::string, vexomir::Ref<vexomir::Image>>> notShown_;
    GalleryThumbnails& cache_ = GalleryThumbnails::shared();
    /// The thumbnails of the cells on screen at the last slice, by cell.
    std::unordered_map<int, vexomir::Ref<vexomir::Image>> pinned_;
    int xext_ = 0, yext_ = 0;
    vexomir::Ref<vexomir::DC> menu1_;
    vexomir::Ref<vexomir::DD> m1Arrange_, m1View_;
    vexomir::Ref<vexomir::CA> ca1_;
    vexomir::Ref<vexomir::CL> cl1_, cl2_;
    vexomir::Ref<QU> qu_;
    vexomir::Ref<vexomir::EM> em_;
    vexomir::BZ wbz_{1024};
    int rebuilds_ = 0, generation_ = 0;
    int next_ = 0;              // the background pass's next cell
    size_t rebuildBytes_ = 0;   // the bytes of the entries this rebuild has checked or made
    bool posted_ = false;
};

}  // namespace stirpola
