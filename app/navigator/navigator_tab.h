// app/navigator/navigator_tab.h - NavigatorTab, the placeholder page of a navigator tab until its
// editor fills it: it keeps the file, the current record and pending changes and shows its title.
#pragma once
#include "app/navigator/navigator_page.h"
#include "toolkit/text/CM_display_field.h"

namespace stirpola {

/// The placeholder page of a tab (NavigatorPages makes it for a tab without its editor). Made by
/// the navigator, which owns it; event thread only. The store may be null.
class NavigatorTab : public vexomir::AA, public NavigatorPage {
public:
    explicit NavigatorTab(const vexomir::String& title, bool viewonly);
    const char* className() const override { return "NavigatorTab"; }

    vexomir::AA& component() override { return *this; }
    void setFile(PL* pl) override { pl_ = pl; }
    PL* getFile() const { return pl_; }
    void setCurrentPerson(PA* r) override {
        current_ = r ? r->iid : 0;
        ++calls_;
    }
    bool changePending() const override { return pending_; }
    void setChangePending(bool b) { pending_ = b; }  // for tests
    int currentId() const override { return current_; }
    /// How many times it was told of a current record.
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
