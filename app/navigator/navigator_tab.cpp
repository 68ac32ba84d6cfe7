// app/navigator/navigator_tab.cpp - NavigatorTab, the placeholder page of a navigator tab.
#include "app/navigator/navigator_tab.h"

#include <string_view>
#include <unordered_map>

#include "toolkit/core/CA_panel.h"
#include "toolkit/core/LA_single_child_layout.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;

NavigatorTab::NavigatorTab(const String& title, bool viewonly) : title_(title), viewonly_(viewonly) {
    setLayoutManager(make<LA>());
    text_ = make<CM>(title, CM::CENTER, CM::CENTER);
    add(text_);
}

void NavigatorTab::setReport(const Ref<LoadReport>& lines, const String& name) {
    if (!lines) return;
    if (!viewer_) {
        viewer_ = make<CV>();
        scroller_ = make<EM>(viewer_, true, true);
        heading_ = make<CM>(String(""), CM::LEFT, CM::CENTER);
        report_ = make<CA>(make<LE>(0, false));
        report_->add(heading_, Constraint("P"));
        report_->add(scroller_, Constraint("G"));
    }
    reportname_ = name.isNull() ? String("") : name;
    heading_->setText(reportname_);
    // The viewer only reads its rows, so lines of the same text share one array: a large
    // file's report repeats a few texts many times over.
    BH rows(lines->size() + 1, 100);
    std::unordered_map<std::u16string_view, CharArray> texts;
    for (int i = 0; i < lines->size(); i++) {
        auto [at, added] = texts.try_emplace(lines->view(i));
        if (added) at->second = lines->get(i);
        rows.addNoCopy(at->second);
    }
    viewer_->setCharsNoCopy(rows);
    show(report_);
}

void NavigatorTab::clearReport() {
    if (reportname_.isNull()) return;
    reportname_ = String();
    show(text_);
}

void NavigatorTab::show(const Ref<AA>& page) {
    if (page->getParent() != this) {
        // One page at a time: the single-child layout lets go of the page taken out.
        while (getComponentCount() > 0) remove(getComponent(0).get());
        add(page);
        if (getABOrNull()) trees(page.get());
    }
    invalidate();
    validate();
    repaintDirect();
}

}  // namespace stirpola
