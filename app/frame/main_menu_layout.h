// app/frame/main_menu_layout.h - the main menu bar's entries and the commands they stand for.
#pragma once

#include <vector>

#include "platform/lang/lang_array.h"
#include "platform/lang/lang_string.h"

namespace stirpola {

/// The command of a fixed entry of the main menu bar, carried out by `RZ::runCommand`.
enum class MenuCommand {
    None,
    New,
    Load,
    FileSelect,
    FileSave,
    FileSaveAs,
    SaveBackup,
    FileClose,
    Exit,
    OpenNotePad,
    OpenCharacterMap,
    WindowSelect,
    WindowClose,
    Cut,
    Copy,
    Paste,
    EditCharacterMap,
    ColourTheme,
    FontSize,
    SaveSettingsNow,
    RunScript,
    DismissMenu,
    SaveSettingsOnExit,
    ShowStartup,
    ShowExitConfirm,
    SurnameUpper,
    SourceXref,
    AllowBeep,
    ShowClipboard,
    Compress,
    CompoundRecords,
    RememberFiles,
    FewerMessages,
    CachedImages,
    Help,
    SystemMessages,
    UserMemo,
    About,
};

/// One entry of the bar, as the menu builder makes it: a menu (or submenu) with its children,
/// a plain, check or radio item, a separator, or the spacer that pushes the later menus right.
/// `receiver` says whether the main frame hears the entry; `marked` is a check or radio item's
/// first mark; `index` a radio item's theme number.
struct MainMenuEntry {
    enum Kind { Menu, Item, Check, Radio, Separator, Spacer } kind = Item;
    vexomir::String caption{""};
    char16_t mnemonic = u' ';
    bool receiver = false;
    bool enabled = true;
    MenuCommand command = MenuCommand::None;
    bool marked = false;
    int index = -1;
    std::vector<MainMenuEntry> children;
};

/// The five menus and the spacer of the bar, in order, with the marks of the options as they
/// stand and the theme's colour and font lists (the names in force marked).
std::vector<MainMenuEntry> mainMenuLayout(const vexomir::Array<vexomir::String>& schemes,
                                          const vexomir::String& scheme,
                                          const vexomir::Array<vexomir::String>& fonts,
                                          const vexomir::String& font);

}  // namespace stirpola
