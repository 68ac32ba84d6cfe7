// app/charts/PT_tree_window.h - PT, the tree window: the ancestor worksheet of one file's current person.
#pragma once

#include "app/charts/QS_ancestor_worksheet.h"
#include "app/model/PK_record_listener.h"
#include "app/tools/tool_window.h"
#include "toolkit/text/CL_label.h"
#include "toolkit/composites/EM_scroll_pane.h"

namespace stirpola {

/// The tree window: a tool window ("Stirpola Window <id>  Tree: <file>") that shows the
/// five-generation ancestor worksheet `QS` of one open file in a scroll pane, prints it or writes
/// it as a PDF file (menu Window), and sets the program-wide box styles and marks of the charts
/// (menu Options; every tree window shares them, the worksheets read them at each paint). Its
/// subject is the navigator's current record, handed over by its file window: a person is
/// shown, anything else shows the empty form.
///
/// The Options marks are set from the program-wide settings when the window is built, without
/// changing them, so a new window keeps the styles the user chose (from the settings file or
/// another tree window).
///
/// While attached it is a record listener of its store (held weakly there); it holds the store
/// by Ref and detaches on close. Closing disposes the window. Event thread only.
class PT : public ToolWindow, public PK, public vexomir::IL {
public:
    PT(int wid, bool viewonly);
    /// The stand-alone start: a tree window without a file, default size, centred, shown later.
    static vexomir::Ref<PT> startAlone();
    ~PT() override;
    const char* className() const override { return "PT"; }

    /// 3/4 of the screen width + 9 by 3/4 of its height.
    void setDefaultSize() { sizeFromScreen(3, 4, 9, 3, 4); }
    /// Attaches the window to a store, or detaches it with null (the worksheet is then empty).
    void setFile(const Ref<PL>& pl);
    /// The record to show (a person; a couple or none clears the worksheet); nothing while detached.
    void setCurrentPerson(const Ref<PA>& p);
    void setCurrentCouple(const Ref<PA>& c);
    /// The file's new name (after a save under another name): the title names it, and so does
    /// the window's line in the settings; the store stays attached.
    void setFileName(const vexomir::String& name);
    const vexomir::String& getFileName() const { return filename_; }
    PL* getFile() const { return persons_.get(); }
    void editPerson(PA*) {}
    void holdDiagram(bool) {}
    void invalidateDiagram() {}
    /// True once the window has closed (it has let go of its store).
    bool isClosed() const { return closed_; }

    /// The person the worksheet shows, as the settings file keeps it with the window: the
    /// record's id and a check number made from the person's name, so that a later start finds
    /// that person again and no other one (a file replaced or changed meanwhile). Both 0: none.
    struct ShownPerson {
        int id = 0, check = 0;
    };
    ShownPerson shownPerson() const;
    /// The worksheet shows the remembered person when the attached file still holds it: a person
    /// record under that id whose name gives the same check. False, nothing changed, otherwise
    /// (and while detached).
    bool showRemembered(const ShownPerson& p);
    /// The check number of a person's name (forenames and surname as stored): 1..2^31-1.
    static int nameCheck(PL& pl, PA* person);

    QS* worksheet() const { return qs_.get(); }
    /// The menu items, for hosts and tests: Window's "Print", "Write PDF", "Close"; the Options
    /// style radios 0..8 (in menu order) and the two marks.
    vexomir::DD* printItem() const { return print_.get(); }
    vexomir::DD* pdfItem() const { return pdf_.get(); }
    vexomir::DD* closeItem() const { return close_.get(); }
    vexomir::DD* showDataItem() const { return show_.get(); }
    vexomir::DF* styleItem(int i) const { return style_[i].get(); }
    vexomir::DE* certificatesItem() const { return cert_.get(); }
    vexomir::DE* parentageItem() const { return parentage_.get(); }
    vexomir::EM* scrollPane() const { return em_.get(); }

    void personSelected(const PJ& e) override;
    void menuSignalled(vexomir::Object* source, const vexomir::String& command) override;

protected:
    void beforeClose() override;

private:
    void showTitle();
    void repaintSheet();

    vexomir::String title_, filename_{""};
    Ref<PL> persons_;
    Ref<QS> qs_;
    Ref<vexomir::EM> em_;
    Ref<vexomir::DC> menu1_, menu4_, menu5_;
    Ref<vexomir::DD> show_, print_, pdf_, close_, dismiss_;
    Ref<vexomir::DF> worksheetView_;
    Ref<vexomir::DF> style_[9];
    vexomir::DH dh51_, dh52_, dh53_, dh41_;
    Ref<vexomir::DE> cert_, parentage_;
    Ref<vexomir::CL> mode_;
    bool building_ = true;
    bool closed_ = false;
};

}  // namespace stirpola
