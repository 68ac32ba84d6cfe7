// app/navigator/navigator_tab.h - the stand-in record tabs of the navigator until their
// editors' issues fill them: each takes setFile, setCurrentPerson and changePending and shows
// its title.
#pragma once
#include "app/model/PA_record.h"
#include "app/model/PL_record_store.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/text/CM_display_field.h"

namespace stirpola {

class NavigatorTab : public vexomir::AA {
public:
    explicit NavigatorTab(const vexomir::String& title, bool viewonly);
    const char* className() const override { return "NavigatorTab"; }

    void setFile(PL* pl) { pl_ = pl; }
    PL* getFile() const { return pl_; }
    void setCurrentPerson(PA* r) { current_ = r ? r->iid : 0; ++calls_; }
    /// The person editor's form with a list position.
    void setCurrentPerson(PA* r, int) { setCurrentPerson(r); }
    bool changePending() const { return pending_; }
    void setChangePending(bool b) { pending_ = b; }  // for tests
    int currentId() const { return current_; }
    int calls() const { return calls_; }
    const vexomir::String& title() const { return title_; }
    bool viewOnly() const { return viewonly_; }

private:
    vexomir::String title_;
    bool viewonly_;
    PL* pl_ = nullptr;
    int current_ = 0;
    int calls_ = 0;
    bool pending_ = false;
    vexomir::Ref<vexomir::CM> text_;
};

}  // namespace stirpola
