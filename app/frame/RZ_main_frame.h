// app/frame/RZ_main_frame.h - RZ, the main window: start-up, layout, settings, theme, window registry.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "app/frame/QR_title_panel.h"
#include "app/frame/main_menu_layout.h"
#include "app/frame/stand_in_tool_window.h"
#include "app/tools/QZ_script_runner.h"
#include "app/tools/R9_character_grid.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/frame_helpers.h"
#include "app/services/frame_metrics.h"
#include "app/services/settings_file.h"
#include "app/tools/PS_note_pad.h"
#include "app/tools/PU_clipboard_viewer.h"
#include "app/tools/RA_help_window.h"
#include "app/ui/PM_message_dialog.h"
#include "app/ui/tool_host.h"
#include "toolkit/controls/DB_menu_bar.h"
#include "toolkit/controls/DC_menu.h"
#include "toolkit/controls/DD_menu_item.h"
#include "toolkit/controls/DH_radio_menu_group.h"
#include "toolkit/controls/IL_menu_receiver.h"
#include "toolkit/core/AC_frame.h"
#include "toolkit/core/AH_theme.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/IH_theme.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/core/LC_card_layout.h"
#include "toolkit/text/CM_display_field.h"
#include "toolkit/composites/EA_combo_box.h"
#include "toolkit/util/IR_generic_receiver.h"

namespace stirpola {

class OpenFiles;
class PFFileWindow;
class PT;

/// What the program's start takes from its surroundings; tests replace each part. A value left
/// at its default is asked of the platform.
struct StartupEnvironment {
    int screenWidth = -1, screenHeight = -1, dpi = -1, pix = -1;
    vexomir::String osName;   // null: the "os.name" property
    vexomir::String userdir;  // null: the "user.dir" property (the folder the program started in)
    /// Ends the program with the status (default: quit the event loop, then exit).
    std::function<void(int)> exit;
    /// The helper setting up the first picture's fonts, started before the display opens
    /// (`RZ::setUpFontsAhead`); null: the frame starts its own.
    std::shared_ptr<std::jthread> fontsAhead;
};

/// The main frame: the one main window and the owner of every other window. Built by `start`
/// on the event thread; steps that may take long (the tool windows, remembered windows, data
/// folders, the "File Load" box) are posted as continuations once the window shows, so it
/// paints and answers meanwhile. Lives until the program ends. The registry (`frames`) holds
/// the other top-level windows; `leave` and the exit path dispose of them.
class RZ : public vexomir::AC,
           public vexomir::IT,
           public vexomir::IR,
           public vexomir::IL,
           public vexomir::IH,
           public vexomir::WindowListener,
           public ToolHost,
           public FrameHelpers {
public:
    explicit RZ(bool viewonly, StartupEnvironment env = {});
    ~RZ() override;
    const char* className() const override { return "RZ"; }

    /// The program's entry after the run log is open: reads the arguments, builds the frame.
    /// Null when the start-up checks ended the program.
    static vexomir::Ref<RZ> start(const std::vector<vexomir::String>& args, StartupEnvironment env = {});
    /// Starts the helper thread that sets up the fonts of the main window's first picture, so
    /// that it runs while the display opens; the start takes it over (`fontsAhead`), and it
    /// joins when the last holder lets it go.
    static std::shared_ptr<std::jthread> setUpFontsAhead();
    /// Reads the command line: the view-only choice (also sets `vset`); other arguments that
    /// are not a name and a value get a run-log line.
    static bool readArguments(const std::vector<vexomir::String>& args);
    /// Shows the built frame and posts the rest of the start-up (what `start` does after making
    /// it; a frame is shown only once it is made). The window is laid out and painted at its
    /// place and size first, so it appears with its picture.
    void open();
    /// "Stirpola  Database Window".
    static vexomir::String doTitle();

    /// True once the start-up continuations have all run (or the program was left).
    bool startupDone() const { return startupDone_; }
    bool hasLeft() const { return left_; }

    // ---- message helpers (each makes a PM for one message and disposes of it) ----
    vexomir::Ref<PM> getPM();
    void showInfo(int n, const std::vector<vexomir::String>& args, bool log);
    void showInfo2(const vexomir::String& title, const vexomir::String& text);
    int showConfirm(const vexomir::String& title, const vexomir::String& text);
    /// A negative code does nothing; otherwise the frame is hidden, disposed and the program ends.
    void leave(int code);

    // ---- settings ----
    void loadSettings(const vexomir::String& path);
    void saveSettings(const vexomir::String& path);
    /// The settings file's path: the catalogue's ".\CONFIG\SETTINGS.PRP" under the working folder,
    /// written with "/" as every path of this system.
    vexomir::String settingsPath() const;
    SettingsState& settings() { return st_; }
    bool isViewOnly() const { return st_.viewonly; }

    // ---- theme and progress ----
    void setThemeColors(int scheme);
    void setThemeFonts(int size);
    int getThemeScheme() const { return st_.themescheme; }
    int getThemeFont() const { return st_.themefont; }
    /// Percent >= 0 shows the start text and the percent; below 0 clears the line. Any thread.
    void updateProgress(int percent);
    /// The fixed start of the progress text (the loader sets it per file).
    void setProgressStart(const vexomir::String& start);
    /// Visits the navigators after the source cross-reference option changed; changes nothing.
    void PDxrefp5() {}

    // ---- window registry ----
    int getNextWindowId() override { return ++openid_; }
    std::vector<vexomir::Ref<vexomir::Window>> getWindows() const override { return frames_; }
    void addWindow(vexomir::Window* w) override;
    void removeWindow(vexomir::Window* w);
    void openWindow(int i);
    /// A file has joined the open files: the tree windows reopened at start for it become its
    /// tree windows (attached, titled with the file), each showing the person it showed when the
    /// file still holds that person and the navigator has none current; otherwise the worksheet
    /// says that no person is chosen.
    void fileJoined(PFFileWindow& pf);
    PU* clipboardWindow() const { return clpbd_.get(); }
    /// The open help (0), system message (1) or user memo (2) window; null when none.
    RA* helpWindow(int k) const { return k >= 0 && k < 3 ? ra_[k].get() : nullptr; }
    R9* characterMap() const { return r9_.get(); }

    /// The root pane's menu bar (File, Window, Edit, Options, Help); null before it is built.
    vexomir::DB* menuBar() const { return mbar_; }
    /// The menu entry with that caption path ("Options", "Colour Theme", "Purple"); null when none.
    vexomir::MenuEntry* findMenuEntry(const std::vector<std::string>& path) const;

    // ---- parts of the window ----
    vexomir::EA* fileSelector() const { return eafile_.get(); }
    /// The selector's entries: 0 is "(None Selected)", then one per open file.
    int selectorCount() const { return eafile_->dataSize(); }
    vexomir::String selectorItem(int i) const;
    QR* titlePanel() const { return qr_.get(); }
    vexomir::CM* progressLine() const { return progress_.get(); }
    vexomir::LC* cards() const { return lc_.get(); }
    vexomir::CA* cardArea() const { return ca2_.get(); }
    /// The open data files: loading, closing, shut-down (open_files.h; made on first use).
    OpenFiles& openFiles();
    const vexomir::String& userdir() const { return userdir_; }
    const vexomir::String& loaddir() const { return loaddir_; }

    // ---- menu commands and the generated lists ----
    /// Carries out a fixed entry's command through its row of commandTable(); `mark` is a check
    /// item's new mark, `index` a radio item's theme number. A command without a row (the menus
    /// of the generated lists, which menuSignalled fills, and "Save Backup") does nothing.
    void runCommand(MenuCommand c, bool mark = false, int index = -1);
    /// One row of the menu commands' table: a command and what it runs on the frame.
    struct CommandRow {
        MenuCommand command;
        void (*run)(RZ& rz, bool mark, int index);
    };
    /// The menu commands, one row each (RZ_menu_commands.cpp).
    static const std::vector<CommandRow>& commandTable();
    /// The product information box (message 165 under the catalogue's g3 title).
    void showProdInfo();
    struct ListItem {
        vexomir::String caption, command;
    };
    /// File > "Select": one item per remembered or open name, the name as its command.
    std::vector<ListItem> fileSelectList() const;
    /// File > "Save" ('S'), "Save As" ('A'), "Close" ('C'): "File " + name, "S=i".
    std::vector<ListItem> fileList(char16_t letter) const;
    /// Window > "Select" ('S') or "Close" ('C'): each visible registered window by title,
    /// "S=i"/"C=i" with its registry index; the clipboard window is never offered for closing.
    std::vector<ListItem> windowDDList(char16_t letter) const;
    /// A chosen Window list item: "S=i" brings window i forward, "C=i" closes it (asking first
    /// while "Show exit confirm window" is on). A stale or damaged command does nothing.
    void chooseWindowItem(const vexomir::String& command);
    /// A chosen File > "Select" item: shows that open file, or logs "File select error " and
    /// the item's position.
    void chooseFileSelectItem(const vexomir::String& command, int position);
    /// A file saved under a new name takes it in the remembered names, the selector and its card.
    void renameFile(const vexomir::String& from, const vexomir::String& to);
    /// Remembered and open file names (the open-file list's names), in order.
    std::vector<vexomir::String>& loadednames() { return st_.loadednames; }

    // ---- receivers ----
    void actionSignalled(vexomir::Object* source, int action) override;
    void genericSignalled(vexomir::Object* source, int code) override;
    void menuSignalled(vexomir::Object* source, const vexomir::String& command) override;
    void windowClosing(vexomir::WindowEvent& e) override;

    // ---- the theme (IH), answered by the current theme ----
    vexomir::Color getPrimary1() const override { return ah_->getPrimary1(); }
    vexomir::Color getPrimary2() const override { return ah_->getPrimary2(); }
    vexomir::Color getPrimary3() const override { return ah_->getPrimary3(); }
    vexomir::Color getSecondary1() const override { return ah_->getSecondary1(); }
    vexomir::Color getSecondary2() const override { return ah_->getSecondary2(); }
    vexomir::Color getSecondary3() const override { return ah_->getSecondary3(); }
    vexomir::Color getBlack() const override { return ah_->getBlack(); }
    vexomir::Color getWhite() const override { return ah_->getWhite(); }
    vexomir::Color getOffWhite() const override { return ah_->getOffWhite(); }
    vexomir::Font getSystemFont() const override { return ah_->getSystemFont(); }
    vexomir::Font getBoldSystemFont() const override { return ah_->getBoldSystemFont(); }
    vexomir::Font getSmallSystemFont() const override { return ah_->getSmallSystemFont(); }
    vexomir::Font getSmallBoldSystemFont() const override { return ah_->getSmallBoldSystemFont(); }
    vexomir::Font getApplicationFont() const override { return ah_->getApplicationFont(); }
    vexomir::Font getLabelFont() const override { return ah_->getLabelFont(); }
    vexomir::Font getMenuFont() const override { return ah_->getMenuFont(); }

private:
    void writeHeader();
    void buildLayout();
    void placeWindow();
    void continueStartup();
    /// Removes the unfinished files of earlier interrupted saves and logs each one.
    void removeLeftovers();
    void finishStartup();
    template <class W>
    void placeToolWindow(W& w, int x, int y, int cw, int ch);
    /// Writes every note pad of the registry: a pad with a file into it, any other into a
    /// numbered pad file that no other pad holds; gives each registry index its pad file.
    std::vector<vexomir::String> savePads();
    SettingsSnapshot snapshot(const std::vector<vexomir::String>& padFiles) const;
    void walkTheme(bool colours);
    void buildMenus();
    void addEntries(vexomir::DC& menu, const std::vector<MainMenuEntry>& entries);
    // The menu commands of more than a line (commandTable's rows run the others in place).
    void loadFromMenu();
    void openNotePad();
    void showCharacterMap();
    /// Edit > "Cut", "Copy" and "Paste" on the entry field that had the focus last (only
    /// "Copy" in view-only mode).
    void clipboardCommand(MenuCommand c);
    void showClipboard(bool mark);
    /// Help > "Help..." (0), "System Messages..." (1), "User Memo Files..." (2): brings the
    /// window forward, or opens it in the place the three share.
    void openHelpWindow(int k);
    /// Refills a run-time submenu with generated items (the items it had lose the receiver).
    void fillList(vexomir::DC& menu, const std::vector<ListItem>& items,
                  std::vector<vexomir::Ref<vexomir::DD>>& dd);

    StartupEnvironment env_;
    QP& qp_;
    std::jthread fontsAhead_;  // sets up the first picture's fonts while the display starts
    bool left_ = false;
    bool startupDone_ = false;
    int openid_ = 0;
    SettingsState st_;
    vexomir::String userdir_{""}, loaddir_{""}, props_;
    vexomir::Ref<vexomir::AH> ah_;
    std::vector<vexomir::Ref<vexomir::Window>> frames_;
    vexomir::Ref<vexomir::CA> ca1_, ca2_;
    vexomir::Ref<vexomir::LC> lc_;
    vexomir::Ref<vexomir::EA> eafile_;
    vexomir::Ref<QR> qr_;
    vexomir::Ref<vexomir::CM> progress_;
    std::mutex progressLock_;
    std::u16string progressbz_;
    size_t progressbzlen_ = 0;
    vexomir::Ref<PU> clpbd_;
    vexomir::Ref<R9> r9_;      // the character grid, made at start; its clicks paste here
    // Tree windows reopened at start, with the file each waits for (untitled until it joins)
    // and the person it showed (id and name check, 0 for none).
    struct WaitingTree {
        vexomir::String file;
        vexomir::WeakRef<PT> window;
        int person = 0, check = 0;
    };
    std::vector<WaitingTree> waitingTrees_;
    vexomir::Ref<QZ> qz_;      // the script runner, made at its first use
    vexomir::Ref<RA> ra_[3];  // help, system messages, user memo windows
    int dwxorg_ = 0, dwyorg_ = 0;
    std::recursive_mutex themeLock_;
    // The windows the last font size change moved to keep them on the screen, with where each
    // stood before: a later change puts each back there when it fits.
    std::vector<std::pair<vexomir::WeakRef<vexomir::Window>, FrameMetrics::Moved>> movedByFonts_;
    vexomir::DB* mbar_ = nullptr;
    struct Bound {
        MenuCommand command;
        int index;
    };
    std::vector<std::pair<vexomir::WeakRef<vexomir::Object>, Bound>>
        bound_;  // fixed entries and their commands
    std::vector<vexomir::Ref<vexomir::DH>> groups_;
    std::vector<vexomir::Ref<vexomir::DD>> selfileDD_, fileDD_, winDD_;
    std::shared_ptr<OpenFiles> files_;
};

}  // namespace stirpola
