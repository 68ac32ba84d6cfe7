// app/tools/PU_clipboard_viewer.cpp - the clipboard viewer.
#include "app/tools/PU_clipboard_viewer.h"

#include "app/services/frame_services.h"
#include "toolkit/util/FB_static_services.h"

namespace stirpola {

using namespace vexomir;

// Shows a text in an editor and passes it on to the system clipboard. The clipboard is read once,
// at construction; after that, text comes in through setUserClipboardText, which updates the
// editor first and the clipboard second. The mode in nmode_ decides there whether new text
// replaces the old or is added to it. Clearing empties both sides.
PU::PU(int id) : ToolWindow(id, numberedTitle(id, String("Clipboard Viewer")), ToolClose::Stay) {
    useColumnLayout();
    dcWindow_ = addMenu(String("Window"), u'W');
    ddClear_ = addItem(*dcWindow_, String("Clear"), u'C', this);
    ddHide_ = addItem(*dcWindow_, String("Hide"), u'H', this);
    dcMode_ = addMenu(String("Mode"), u'M');
    dfAppend_ = addRadio(*dcMode_, dhMode_, String("Append"), u'A', this);
    dfReplace_ = addRadio(*dcMode_, dhMode_, String("Replace"), u'R', this);
    endMenus();
    mode_ = make<CM>(String(""), CM::RIGHT);
    menuBar()->add(mode_);
    // mode_ must exist by now, since setMode writes its caption. The radio button is selected
    // separately because setMode does not touch it.
    setMode(REPLACE);
    dfReplace_->setSelected(true);
    ed_ = make<ED>(2, nullptr);
    ed_->setEnabled(false);
    rp()->getContentPane()->add(ed_, Constraint("G"));
    finishFrame(false);
    String clip = FB::getClipboardContents();
    ed_->setText(clip.isNull() ? String("") : clip);
}

bool PU::mayShow() {
    return alone_ || FrameSettings::options().clipboard;
}

void PU::setMode(int m) {
    mode_->setText(String(m == APPEND ? "APPEND MODE" : "REPLACE MODE"));
    nmode_ = m;
    if (DB* bar = menuBar()) bar->repaintDirect();
}

String PU::getTextAsString() const {
    Ref<BP> lines = ed_->getCharsBP();
    std::u16string out;
    // Each line gets a line end, the last one too: "ab" and "c" give "ab\nc\n". A null line counts
    // as an empty line, and a null list gives an empty text.
    for (int i = 0; lines && i < lines->size(); i++) {
        const CharArray& c = lines->get(i);
        if (!c.isNull()) out.append(c.data(), static_cast<size_t>(c.length()));
        out += u'\n';
    }
    return String(out);
}

void PU::setUserClipboardText(const String& s) {
    String t = s.isNull() ? String("") : s;
    if (nmode_ == APPEND) {
        // The append has to come first, because getTextAsString reads the editor. The clipboard
        // then holds the whole collected text, whereas replace mode passes on just the new text,
        // unchanged.
        ed_->append(t);
        FB::setClipboardContents(getTextAsString());
    } else {
        ed_->setText(t);
        FB::setClipboardContents(t);
    }
    ed_->getPortal()->repaintDirect();
}

void PU::menuSignalled(Object* source, const String&) {
    if (source == ddClear_.get()) {
        ed_->setChars();
        FB::setClipboardContents(String(""));
        ed_->getPortal()->repaintDirect();
    } else if (source == ddHide_.get()) {
        setVisible(false);
        setMode(REPLACE);
        // With the option off, mayShow answers false for a viewer that is not alone.
        FrameSettings::options().clipboard = false;
        // Alone, nothing could show the viewer again: hidden, it is done with, as when closed.
        if (alone_) postClosing();
    } else if (source == dfAppend_.get()) {
        if (dfAppend_->isSelected()) setMode(APPEND);
    } else if (source == dfReplace_.get()) {
        if (dfReplace_->isSelected()) setMode(REPLACE);
    }
}

Ref<PU> PU::startAlone() {
    auto pu = make<PU>(1);
    // Set before showLater, so that mayShow already answers true whatever the clipboard option
    // says.
    pu->alone_ = true;
    pu->setBounds(300, 200, 400, 300);
    pu->showLater();
    return pu;
}

}  // namespace stirpola
