// platform/window/file_dialog.h - FileDialog: choosing a file to open or save; FilenameFilter.
#pragma once
#include <string>
#include <vector>

#include "platform/window/dialog.h"

namespace vexomir {

/// Decides which names a file dialog lists.
class FilenameFilter {
public:
    virtual ~FilenameFilter() = default;
    /// `dir` ends with a separator.
    virtual bool accept(const String& dir, const String& name) = 0;
};

/// A modal dialog for choosing a file to open (LOAD) or a name to save under (SAVE), starting
/// in a folder with a proposed name. Showing it returns when the choice is made:
/// - a scripted answer (scriptNextAnswer) is taken first, without showing anything;
/// - otherwise, on a display, the desktop's chooser `zenity` when it is on the PATH (started
///   directly with an argument list, never through a shell; the event loop keeps running);
/// - otherwise a small chooser of the platform's own, drawn in this dialog in the window's font
///   (setFont; 440 x 330 pixels at 12 pixels, every measure growing with the font's size): the
///   folder's entries (".." first, then folders, then the files the filter accepts), a name
///   field and OK / Cancel. Up/Down move in the list, Enter opens a folder or accepts, Escape cancels,
///   typed characters edit the name; a click selects, a double click opens or accepts.
/// After the show, getFile() is the chosen name (null after Cancel) and getDirectory() its
/// folder ending with "/". The filter is not owned and must outlive the show.
class FileDialog : public Dialog {
public:
    static constexpr int LOAD = 0, SAVE = 1;

    FileDialog(Window* owner, const String& title, int mode = LOAD);
    const char* className() const override { return "FileDialog"; }

    int getMode() const { return mode_; }
    /// Anything but SAVE is LOAD.
    void setMode(int m) { mode_ = m == SAVE ? SAVE : LOAD; }
    /// The folder, ending with "/" once a choice is made; null when never set.
    String getDirectory() const { return directory_; }
    void setDirectory(const String& dir) { directory_ = dir; }
    String getFile() const { return file_; }
    void setFile(const String& name) { file_ = name; }
    FilenameFilter* getFilenameFilter() const { return filter_; }
    void setFilenameFilter(FilenameFilter* f) { filter_ = f; }

    void setVisible(bool b) override;

    /// Tests: the next file dialog shown answers at once with `dir` and `file` (a null file is
    /// Cancel) instead of showing. Answers queue up in order.
    static void scriptNextAnswer(const String& dir, const String& file);
    /// Tests: drops the answers not yet used.
    static void clearScriptedAnswers();
    /// Tests: the program used as the desktop chooser, on any backend; "" goes back to
    /// `zenity` on a display only.
    static void setDesktopChooserProgram(const std::string& path);

    /// The own chooser's heading for `folder` in font `f` within `width` pixels: the folder
    /// whole when it fits, else "..." and as much of its end as fits, from a "/" where one is
    /// near, so that the user sees where the file goes.
    static String headingFor(const String& folder, const Font& f, int width);

    /// The desktop chooser's arguments for this dialog's title, mode, folder and name.
    std::vector<std::string> desktopChooserArguments() const;

    void paint(Graphics& g) override;
    void processKeyEvent(KeyEvent& e) override;
    void processMouseEvent(MouseEvent& e) override;
    void processWindowEvent(WindowEvent& e) override;

private:
    struct Entry {
        String name;
        bool folder;
    };
    bool runDesktopChooser(const std::string& program);
    void runOwnChooser();
    void readFolder();
    void activate(int index);
    void accept();
    void cancel();
    void finish(const String& dir, const String& file);
    std::string folderPath() const;

    int mode_;
    String directory_, file_;
    FilenameFilter* filter_ = nullptr;
    // The own chooser's state (event thread while shown).
    std::string folder_;
    std::vector<Entry> entries_;
    std::u16string name_;
    int selected_ = -1, top_ = 0;
};

}  // namespace vexomir
