// app/charts/PT_tree_window.cpp - PT, the tree window: menus, file and person, closing.
#include "app/charts/PT_tree_window.h"

#include <cstdint>

#include "app/model/PA_record.h"
#include "app/model/PL_record_store.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/frame_services.h"
#include "toolkit/util/BZ_fixed_buffer.h"

namespace stirpola {

using namespace vexomir;

// building_ stays true for the whole constructor, so menuSignalled drops every signal raised while
// the menus are filled. The window starts without a store: persons_ is null, and Print and Write
// PDF do nothing until setFile attaches one.
PT::PT(int wid, bool viewonly) : ToolWindow(wid, numberedTitle(wid, String("Tree")), ToolClose::Dispose) {
    title_ = numberedTitle(wid, String("Tree"));
    useColumnLayout(0);
    qs_ = make<QS>(this);
    em_ = make<EM>(qs_, true, true);
    rp()->getContentPane()->add(em_, Constraint("G"));

    // "View" and "Print" and their mnemonics (the second character of each choice) come from
    // the text catalogue.
    QP& qp = QP::getInstance();
    // A null or empty catalogue text gives way to the fallback, so the item is never blank.
    auto caption = [&](int n, const char* fallback) {
        String t = qp.atxt(qp.a[n]);
        return t.isNull() || t.length() == 0 ? String(fallback) : t;
    };
    // The length is checked before m[1] is read; a choice of one character or none takes the
    // fallback letter.
    auto mnemonic = [&](int n, char16_t fallback) {
        const CharArray& m = qp.m[n];
        return !m.isNull() && m.length() > 1 ? m[1] : fallback;
    };
    menu1_ = addMenu(String("Window"), u'W');
    show_ = addItem(*menu1_, String("Show Data Window"), u'S', this);
    print_ = addItem(*menu1_, caption(26, "Print"), mnemonic(26, u'P'), this);
    pdf_ = addItem(*menu1_, String("Write PDF"), u'D', this);
    close_ = addItem(*menu1_, String("Close"), u'C', this);
    menu4_ = addMenu(caption(13, "View"), mnemonic(13, u'V'));
    worksheetView_ = addRadio(*menu4_, dh41_, String("5-Generation Ancestor Worksheet"), u' ', this);
    worksheetView_->setEnabled(false);
    menu5_ = addMenu(String("Options"), u'O');
    static const char* const captions[9] = {
        "1  Male Sharp-Cornered",    "2  Male Round-Cornered",    "3  Male Flat-Cornered",
        "4  Female Sharp-Cornered",  "5  Female Round-Cornered",  "6  Female Flat-Cornered",
        "7  Unknown Sharp-Cornered", "8  Unknown Round-Cornered", "9  Unknown Flat-Cornered"};
    // Three groups of three radios, so one style can be marked for each sex. Item 4, for example,
    // joins groups[4 / 3], which is dh52_, and gets the mnemonic '5'.
    DH* groups[3] = {&dh51_, &dh52_, &dh53_};
    for (int i = 0; i < 9; i++) {
        if (i == 3 || i == 6) menu5_->addSeparator();
        style_[i] = addRadio(*menu5_, *groups[i / 3], String(captions[i]), static_cast<char16_t>(u'1' + i), this);
    }
    menu5_->addSeparator();
    menu5_->addSeparator();
    cert_ = addCheck(*menu5_, String("Show Certificate Flags"), u'C', this);
    menu5_->addSeparator();
    parentage_ = addCheck(*menu5_, String("Distinguish Parentage"), u'P', this);
    menu5_->addSeparator();
    dismiss_ = addItem(*menu5_, String("Dismiss menu"), u'D', nullptr);
    endMenus();
    mode_ = make<CL>(String(viewonly ? "VIEW MODE" : "EDIT MODE"));
    menuBar()->add(mode_);

    // The marks show the program-wide settings; building the window changes none of them
    // (the receivers ignore the signals while it is built).
    const FrameOptions& o = FrameSettings::options();
    int styles[3] = {o.boxmalestyle, o.boxfemalestyle, o.boxunknownstyle};
    static const int defaults[3] = {1, 2, 3};
    for (int g = 0; g < 3; g++) {
        // A setting outside 1..3 is shown as the default for its group but is not written back.
        // The check also keeps the index below within style_: g = 1 with s = 2 marks style_[1 * 3
        // + 2 - 1], item 4, "5  Female Round-Cornered".
        int s = styles[g] >= 1 && styles[g] <= 3 ? styles[g] : defaults[g];
        style_[g * 3 + s - 1]->setSelected(true);
    }
    cert_->setSelected(o.certificates);
    parentage_->setSelected(o.parentage);
    // Must come after the last setSelected above; from here on a signal writes to the shared
    // options.
    building_ = false;

    finishFrame(true);
    setTitle(title_);
}

// After beforeClose persons_ is already null and nothing is left to remove; a window destroyed
// without closing still leaves its store's receiver list here.
PT::~PT() {
    if (persons_) persons_->removePersonReceiver(this);
}

void PT::showTitle() {
    setTitle(title_ + String(": ") + filename_);
}

// The old store is left before persons_ is overwritten, because that Ref is the way to reach it.
// Passing the same store again removes and re-adds the window, so it is not registered twice. A
// null store gives an empty file name and an empty worksheet.
void PT::setFile(const Ref<PL>& pl) {
    if (persons_) persons_->removePersonReceiver(this);
    persons_ = pl;
    filename_ = pl ? pl->getFileName() : String("");
    if (persons_) persons_->addPersonReceiver(this);
    showTitle();
    qs_->setFile(persons_);
    qs_->setCurrentPerson(nullptr);
}

void PT::setCurrentPerson(const Ref<PA>& p) {
    if (!persons_) return;
    qs_->setCurrentPerson(p);
}

// The worksheet has one person as its subject, so a couple clears it whichever couple it is.
void PT::setCurrentCouple(const Ref<PA>&) {
    if (!persons_) return;
    qs_->setCurrentPerson(nullptr);
}

// Changes the name alone; the store and the person shown stay as they are. A null name is kept as
// an empty string.
void PT::setFileName(const String& name) {
    filename_ = name.isNull() ? String("") : name;
    showTitle();
}

// The separator keeps the two names apart: "AB" + "C" hashes as AB/C, "A" + "BC" as A/BC. A null
// name adds nothing. Checks are remembered between runs, so a change to this calculation makes
// showRemembered turn down people saved earlier.
int PT::nameCheck(PL& pl, PA* person) {
    BZ bz(512);
    // FNV-1a over the forenames, a separator and the surname, kept positive and never 0.
    uint32_t h = 2166136261u;
    auto add = [&h](const CharArray& a) {
        for (int i = 0; !a.isNull() && i < a.length(); i++) {
            h ^= static_cast<uint32_t>(a[i]);
            h *= 16777619u;
        }
    };
    add(PA::getForenames(pl, person, bz));
    add(String("/").toCharArray());
    add(PA::getSurname(pl, person, bz));
    // Dropping the top bit can leave 0, as for h = 0x80000000; that becomes 1, since 0 stands for
    // no person.
    int check = static_cast<int>(h & 0x7fffffffu);
    return check == 0 ? 1 : check;
}

// With no store or no person both numbers are 0, which showRemembered turns down by its id test.
PT::ShownPerson PT::shownPerson() const {
    PA* p = qs_->getCurrentPerson();
    if (!persons_ || !p) return {};
    return {p->iid, nameCheck(*persons_, p)};
}

// The order of the tests matters: the record must exist and be of type 'D' before its name is
// read. The id alone is not enough, because another file may use the same id for someone else.
bool PT::showRemembered(const ShownPerson& p) {
    if (!persons_ || p.id <= 0) return false;
    Ref<PA> r = persons_->get(p.id);
    if (!r || r->type != u'D' || nameCheck(*persons_, r.get()) != p.check) return false;
    setCurrentPerson(r);
    return true;
}

// Events this window sent itself are skipped. The event carries an id, which is looked up in the
// attached store.
void PT::personSelected(const PJ& e) {
    if (!persons_ || e.getSource() == this) return;
    setCurrentPerson(persons_->get(e.getId1()));
}

void PT::repaintSheet() {
    qs_->repaintDirect();
}

// Items are told apart by object identity, not by the command text, so captions can change freely.
// A source that matches none of the tests is ignored.
void PT::menuSignalled(Object* source, const String&) {
    if (building_) return;
    FrameOptions& o = FrameSettings::options();
    if (source == show_.get()) return;
    if (source == print_.get()) {
        if (persons_) qs_->printBody();
        return;
    }
    // Without a store the item does nothing, not even open the save dialog.
    if (source == pdf_.get()) {
        if (persons_) qs_->writePDF();
        return;
    }
    if (source == close_.get()) {
        postClosing();
        return;
    }
    // Finds the radio by its place in style_, which the constructor filled in menu order, so the
    // two must keep the same order.
    for (int i = 0; i < 9; i++) {
        if (source != style_[i].get()) continue;
        // A radio item acts only when the signal leaves it selected.
        if (!style_[i]->isSelected()) return;
        int& style = i < 3 ? o.boxmalestyle : i < 6 ? o.boxfemalestyle : o.boxunknownstyle;
        // Turns the index back into a setting of 1..3, the reverse of the constructor's marking: i
        // = 7 falls in the last group and stores 7 % 3 + 1 = 2 in boxunknownstyle.
        style = i % 3 + 1;
        repaintSheet();
        return;
    }
    // Unlike the radios, a check mark acts on both changes, so its new state is stored whether on
    // or off.
    if (source == cert_.get()) {
        o.certificates = cert_->isSelected();
        repaintSheet();
    } else if (source == parentage_.get()) {
        o.parentage = parentage_->isSelected();
        repaintSheet();
    }
}

// Detaching removes the window from the store's receivers and releases its Ref. With persons_
// null, later calls to setCurrentPerson or personSelected return at once.
void PT::beforeClose() {
    closed_ = true;
    setFile(nullptr);
}

// Takes window id 1 and edit mode. The size is set before centring, which depends on it.
Ref<PT> PT::startAlone() {
    auto pt = make<PT>(1, false);
    pt->setDefaultSize();
    pt->centreOnScreen();
    pt->showLater();
    return pt;
}

}  // namespace stirpola
