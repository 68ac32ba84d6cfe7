// app/navigator/navigator_page.h - the navigator's tabs by name (NavTab), the contract of a tab's page
// (NavigatorPage) and the one place where a tab's page is made (NavigatorPages).
#pragma once
#include <chrono>
#include <functional>

#include "app/model/PA_record.h"
#include "app/model/PL_record_store.h"
#include "app/model/load_report.h"
#include "toolkit/core/AA_component.h"

namespace stirpola {

class PD;

/// The tabs of the navigator, in the tab panel's order (the value is the tab's index).
enum class NavTab : int {
    Selection,  ///< the selection page of the navigator itself
    Persons,    ///< the person editor
    Couples,    ///< the couple editor
    Events,     ///< the events tab
    Addresses,  ///< the addresses tab
    Evidence,   ///< the evidence and archive tab
    Groups,     ///< the groups tab
    Notes,      ///< the notes tab
    Reports,    ///< the report window
    Utilities,  ///< never enabled: "NOT IMPLEMENTED"
    Tasks,      ///< the tasks tab
    Misc,       ///< the file window once a file is attached
};

/// How many tabs the navigator has.
inline constexpr int kNavTabCount = 12;

/// The tab's index in the tab panel.
constexpr int tabIndex(NavTab t) {
    return static_cast<int>(t);
}
/// The tab at an index of the tab panel; Misc for any index past the last.
constexpr NavTab tabAt(int index) {
    return index >= 0 && index < kNavTabCount ? static_cast<NavTab>(index) : NavTab::Misc;
}

/// What the navigator knows of each tab.
struct NavTabInfo {
    const char* title;      ///< the tab's caption
    char16_t mnemonic;      ///< its mnemonic letter
    bool gapAfter;          ///< a gap follows the tab in the tab row
    bool hasPage;           ///< its page is a NavigatorPage (told the file and the current record)
    bool enabledWithFile;   ///< enabled while a file is attached (Persons and Couples follow the record)
    bool asksPending;       ///< its pending changes count in the navigator's and refuse a tab change
};
const NavTabInfo& navTabInfo(NavTab t);

/// The pages told of a new file, in this order.
inline constexpr NavTab kFileOrder[] = {NavTab::Persons,  NavTab::Couples, NavTab::Addresses,
                                        NavTab::Events,   NavTab::Evidence, NavTab::Groups,
                                        NavTab::Notes,    NavTab::Reports,  NavTab::Tasks};
/// The selection and attachment tabs, told of every new current record in this order (after the
/// person and couple editors).
inline constexpr NavTab kRecordOrder[] = {NavTab::Addresses, NavTab::Events, NavTab::Evidence,
                                          NavTab::Groups,    NavTab::Tasks,  NavTab::Notes};

/// The contract between the navigator and the page of one of its tabs: what the page is told and
/// asked. The navigator owns its pages; every call comes on the event thread. Records are passed
/// for the call only: a page keeps their ids and looks them up in the store when it acts. Apart
/// from `component`, every operation has a default that a page without it keeps.
class NavigatorPage {
public:
    virtual ~NavigatorPage() = default;
    /// The component shown as the tab's page; the same object as the page.
    virtual vexomir::AA& component() = 0;
    /// The file's store (none: no file). The store outlives the page's use of it.
    virtual void setFile(PL* store) = 0;
    /// setFile(store) in steps, for an attach that lets the window paint between them: each
    /// call goes on until `until` and gives true once the page stands as setFile leaves it (the
    /// first call for a store starts it). By default setFile at once.
    virtual bool attachFile(PL* store, std::chrono::steady_clock::time_point until) {
        (void)until;
        setFile(store);
        return true;
    }
    /// The navigator's current record changed: a person, a couple or none (the whole file).
    virtual void setCurrentPerson(PA* record) = 0;
    /// The person editor's form (Persons tab): the person and its index in the people list (0
    /// with no record, -1 when a couple became current). Others: `setCurrentPerson(record)`.
    virtual void setCurrentPersonAt(PA* record, int listIndex) {
        (void)listIndex;
        setCurrentPerson(record);
    }
    /// The id of the record the page shows (0 none): the navigator tells the person and couple
    /// editors only of a record they do not show yet.
    virtual int currentId() const = 0;
    /// True while the page holds edits not yet applied or reset.
    virtual bool changePending() const { return false; }
    /// The page's "Apply" and "Reset", where it has them.
    virtual void applyChanges() {}
    virtual void resetChanges() {}
    /// The Reports tab: shows a finished report (the GEDCOM load report) under its name until
    /// the next current record or file. Null lines do nothing.
    virtual void setReport(const vexomir::Ref<LoadReport>& lines, const vexomir::String& name) {
        (void)lines;
        (void)name;
    }
    /// setReport in steps, for an attach that lets the window paint between them: each call
    /// goes on until `until` and gives true once the report is shown as setReport shows it (the
    /// first call for a report starts it). By default setReport at once.
    virtual bool showReport(const vexomir::Ref<LoadReport>& lines, const vexomir::String& name,
                            std::chrono::steady_clock::time_point until) {
        (void)until;
        setReport(lines, name);
        return true;
    }
};

/// The one place where the page of a navigator tab is made. Every tab with a page gets the
/// placeholder (NavigatorTab) until its editor is set here: `setMaker(NavTab::Events, ...)`, once,
/// by the frame at start-up before the first navigator is built. A navigator asks for its pages
/// while it is built. Event thread only.
class NavigatorPages {
public:
    /// Makes the page of a tab for a navigator with its view-only flag.
    using Maker = std::function<vexomir::Ref<NavigatorPage>(PD& navigator, bool viewonly)>;
    /// Sets the maker of a tab's page (none: the placeholder again); gives the one it replaces.
    static Maker setMaker(NavTab tab, Maker maker);
    /// The page of the tab for the navigator: the maker's, or the placeholder. Null for a tab
    /// without a page (Selection, Utilities, Misc).
    static vexomir::Ref<NavigatorPage> make(NavTab tab, PD& navigator, bool viewonly);
};

}  // namespace stirpola
