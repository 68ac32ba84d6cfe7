// app/services/settings_file.h - SettingsFile, reading and writing the settings file.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/lang/lang_string.h"

namespace stirpola {

/// What the settings file holds besides the program-wide options (FrameSettings,
/// FileSettings): the main frame's per-run choices, the remembered places of its windows, the
/// remembered further windows and files, and the keys the reader does not know.
struct SettingsState {
    bool viewonly = false;
    int themescheme = 0, themefont = 0;
    int mxorg = 0, myorg = 0, mxext = 0, myext = 0;  // main window
    int cxorg = 0, cyorg = 0, cxext = 0, cyext = 0;  // clipboard window
    int hxorg = 0, hyorg = 0, hxext = 0, hyext = 0;  // help window
    int pxorg = 0, pyorg = 0, pxext = 0, pyext = 0;  // character map
    bool helpvis = false, charvis = false;
    /// Further windows, index-parallel: kind ("tree", "pad" as written, or "???kind???").
    std::vector<vexomir::String> wintype, winfile;
    std::vector<int> winxorg, winyorg, winxext, winyext;
    /// The person a tree window showed: its id and the check of its name (0, 0 for none).
    std::vector<int> winperson, wincheck;
    /// Remembered data file paths, in file order.
    std::vector<vexomir::String> loadednames;
    /// Unrecognised keys (lower case) with their values, in first-seen order.
    std::vector<std::pair<vexomir::String, vexomir::String>> unknown;
};

/// One window's line as the writer needs it.
struct SettingsWindow {
    bool exists = false;
    bool visible = false;
    int x = 0, y = 0, w = 0, h = 0;
};

/// A tree or note pad window of the registry at `index` (its line key is "w." index + 4).
struct SettingsFurtherWindow {
    int index = 0;
    bool pad = false;
    int x = 0, y = 0, w = 0, h = 0;
    vexomir::String file;  // tree: its data file name ("" for none); pad: where its text was saved
    int person = 0, check = 0;  // tree: the person it shows and the check of its name; 0 for none
};

/// What the writer takes from the running program beyond the state.
struct SettingsSnapshot {
    vexomir::String stamp;  // "yyyy-MM-dd HH:mm:ss"
    int screenW = 0, screenH = 0, dpi = 96;
    SettingsWindow main, clip, cmap;
    int clipMode = 0;  // the clipboard window's mode, 0 without one
    std::vector<SettingsFurtherWindow> further;
    std::vector<vexomir::String> openFiles;  // in open-file order
};

/// Reading and writing of the settings file (UTF-8, key=value lines; written with line feeds,
/// read with any line end). Progress notes go to the run log. Event thread (or the thread
/// that builds the main frame, before it shows).
class SettingsFile {
public:
    /// Reads the file into `st` and the program-wide options. `screenW`/`screenH` fit the
    /// four fixed window lines. A missing file: an empty one is made when its folder exists.
    /// Damaged lines are dropped or read as 0, never refused as a whole.
    static void load(const vexomir::String& path, SettingsState& st, int screenW, int screenH);
    /// The 24-character option string of the current options.
    static vexomir::String optionString(const SettingsState& st, int clipMode);
    /// Applies an option string (the "p.3" value) to the options and `st`.
    static void applyOptionString(const vexomir::String& s, SettingsState& st);
    /// The lines the writer puts in the file, in order.
    static std::vector<vexomir::String> lines(const SettingsState& st, const SettingsSnapshot& now);
    /// Writes the lines to a new file beside `path` and renames it over the old one, so a failed
    /// write leaves the previous settings whole. False (with the reason in the run log) on failure.
    static bool save(const vexomir::String& path, const SettingsState& st, const SettingsSnapshot& now);
    /// The note pad file name of registry index i: "<userdir>/PAD/PAD" + five digits of i + 1 + ".PAD"
    /// (written into the settings as it is: with "/", as every path of this system).
    static vexomir::String padPath(const vexomir::String& userdir, int index);
    /// The path of a remembered note pad file when it is a regular file (or nothing yet) strictly
    /// inside "<userdir>/PAD", else null: a settings file never leads a note pad elsewhere.
    static vexomir::String padPathInside(const vexomir::String& userdir, const vexomir::String& path);
};

}  // namespace stirpola
