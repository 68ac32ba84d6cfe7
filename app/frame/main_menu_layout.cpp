// app/frame/main_menu_layout.cpp - the entries of the File, Window, Edit, Options and Help menus.
#include "app/frame/main_menu_layout.h"

#include "app/services/file_window_services.h"
#include "app/services/frame_services.h"

namespace stirpola {

using vexomir::Array;
using vexomir::String;
using C = MenuCommand;

namespace {

// Builds the main menu bar as a tree of plain MainMenuEntry values and creates no widgets itself.
// The small helpers funnel through this function, each fixing the kind and flags of one sort of
// entry, and mainMenuLayout nests their results into menus. Option flags are read during that
// call, so the marks are a snapshot and a later change of an option does not reach a tree already
// returned.
MainMenuEntry entry(MainMenuEntry::Kind k, const char* caption, char16_t m, bool receiver, C c,
                    bool enabled = true, bool marked = false) {
    MainMenuEntry e;
    e.kind = k;
    e.caption = String(caption);
    e.mnemonic = m;
    e.receiver = receiver;
    e.command = c;
    e.enabled = enabled;
    e.marked = marked;
    return e;
}
MainMenuEntry item(const char* caption, char16_t m, C c, bool enabled = true) {
    return entry(MainMenuEntry::Item, caption, m, true, c, enabled);
}
// Unlike the plain menus, which carry None and no receiver, this one has a command of its own and
// is returned without children.
MainMenuEntry sub(const char* caption, char16_t m, C c) {
    return entry(MainMenuEntry::Menu, caption, m, true, c);
}
MainMenuEntry check(const char* caption, char16_t m, C c, bool marked) {
    return entry(MainMenuEntry::Check, caption, m, true, c, true, marked);
}
MainMenuEntry sep() {
    return entry(MainMenuEntry::Separator, "", u' ', false, C::None);
}

// Marks by comparing names, so a name in force that is missing from the list leaves every radio
// unmarked. The submenu itself has no command; each radio carries the shared command and is told
// apart by its index.
MainMenuEntry radios(const char* caption, char16_t m, C c, const Array<String>& names, const String& inForce,
                     bool enabled, bool separators) {
    MainMenuEntry menu = entry(MainMenuEntry::Menu, caption, m, false, C::None, enabled);
    for (int i = 0; i < names.lengthOrZero(); i++) {
        MainMenuEntry r = entry(MainMenuEntry::Radio, "", u' ', true, c, true, names[i] == inForce);
        // Set after the call because entry takes a C string, while the names are already String
        // values.
        r.caption = names[i];
        // Counts names, not children. With separators on, the names Default, Magenta and a third
        // unlisted one get indexes 0, 1 and 2 but sit at child positions 0, 2 and 4.
        r.index = i;
        menu.children.push_back(r);
        if (separators) {
            // Group breaks follow these exact captions; a scheme spelled differently simply gets
            // no separator after it.
            for (const char* s : {"Default", "Magenta", "Azure", "Purple", "Reverse Monochrome"})
                if (names[i] == String(s)) menu.children.push_back(sep());
        }
    }
    return menu;
}

}  // namespace

std::vector<MainMenuEntry> mainMenuLayout(const Array<String>& schemes, const String& scheme,
                                          const Array<String>& fonts, const String& font) {
    const FrameOptions& o = FrameSettings::options();
    MainMenuEntry file = entry(MainMenuEntry::Menu, "File", u'F', false, C::None);
    // Captions repeat across menus, as Select and Close do under Window, so the command is what
    // distinguishes such entries. Save Backup is listed but disabled.
    file.children = {item("Load...", u'L', C::Load),
                     sub("Select", u'E', C::FileSelect),
                     item("New", u'N', C::New),
                     sep(),
                     sub("Save", u'S', C::FileSave),
                     sub("Save As", u'A', C::FileSaveAs),
                     item("Save Backup", u'B', C::SaveBackup, false),
                     sep(),
                     sub("Close", u'C', C::FileClose),
                     sep(),
                     item("Exit Program", u'X', C::Exit)};
    // Must be complete before it goes into the Window menu, because the list there takes a copy
    // and later additions would be lost.
    MainMenuEntry open = entry(MainMenuEntry::Menu, "Open", u'N', false, C::None);
    open.children = {item("Note Pad", u'P', C::OpenNotePad),
                     item("Character Map", u'M', C::OpenCharacterMap)};
    MainMenuEntry window = entry(MainMenuEntry::Menu, "Window", u'W', false, C::None);
    window.children = {open, sub("Select", u'S', C::WindowSelect), sub("Close", u'C', C::WindowClose)};
    MainMenuEntry edit = entry(MainMenuEntry::Menu, "Edit", u'E', false, C::None);
    edit.children = {item("Cut", u'T', C::Cut), item("Copy", u'Y', C::Copy), item("Paste", u'P', C::Paste),
                     sep(), item("Character Map...", u'C', C::EditCharacterMap)};
    MainMenuEntry options = entry(MainMenuEntry::Menu, "Options", u'O', false, C::None);
    // Holds the entries without separators; the loop below puts them in. Dismiss menu calls entry
    // directly because item would set the receiver flag.
    std::vector<MainMenuEntry> opts = {
        radios("Colour Theme", u'T', C::ColourTheme, schemes, scheme, true, true),
        radios("Font Size", u'F', C::FontSize, fonts, font, true, false),
        item("Save Settings Now", u'N', C::SaveSettingsNow),
        check("Save Settings on Exit", u'X', C::SaveSettingsOnExit, o.savesetonexit),
        check("Show start-up window", u'U', C::ShowStartup, o.showstartup),
        check("Show exit confirm window", u'M', C::ShowExitConfirm, o.confirmonexit),
        check("Show surname in uppercase", u'U', C::SurnameUpper, FrameSettings::surnameupper()),
        check("Show source cross-references", u'S', C::SourceXref, o.xrefp5),
        check("Allow Beep", u'B', C::AllowBeep, o.allowbeep),
        check("Show Clipboard", u'C', C::ShowClipboard, o.clipboard),
        check("Compress Output Files", u'R', C::Compress, FileSettings::compress()),
        check("Create Compound Records", u'R', C::CompoundRecords, o.createrec),
        check("Remember Open Files on Exit", u' ', C::RememberFiles, o.remfiles),
        check("Show Fewer Messages", u' ', C::FewerMessages, FileSettings::fewermsgs()),
        check("Allow Cached Images", u' ', C::CachedImages, o.cacheallowed),
        item("Run Script...", u' ', C::RunScript, false),
        entry(MainMenuEntry::Item, "Dismiss menu", u' ', false, C::DismissMenu),
    };
    // Separators go between entries only, so none trails the last: the 17 entries here become 33
    // children. Comparing i + 1 with the size also avoids subtracting from an unsigned count.
    for (size_t i = 0; i < opts.size(); i++) {
        options.children.push_back(opts[i]);
        if (i + 1 < opts.size()) options.children.push_back(sep());
    }
    MainMenuEntry help = entry(MainMenuEntry::Menu, "Help", u'H', false, C::None);
    help.children = {item("Help...", u'P', C::Help),
                     sep(),
                     item("System Messages...", u'M', C::SystemMessages, false),
                     sep(),
                     item("User Memo Files...", u'U', C::UserMemo),
                     sep(),
                     item("About...", u'A', C::About)};
    // The order here is the order on the bar, and the spacer has to stay directly before Help for
    // that menu alone to be pushed right.
    return {file, window, edit, options, entry(MainMenuEntry::Spacer, "", u' ', false, C::None), help};
}

}  // namespace stirpola
