// app/tools/working_folder.h - WorkingFolder, what every start makes in the working folder before its
// first window: the program's folders and its help documents.
#pragma once

#include <string>
#include <vector>

namespace stirpola {

/// The working folder (`FrameSettings::userdir()`) as a start leaves it: the program's folders
/// made where missing and its help documents in a HELP folder that held none. The main window's
/// start and each tool window's start alone run the same `prepare`, so that a window started
/// alone finds what it finds under the main window. Stateless; any thread.
struct WorkingFolder {
    /// The program's folders, each after the one it lies in: "DATA", "MEDIA", "MEDIA/TEMP",
    /// "PAD", "REPORTS", "PDF", "CSV", "CONFIG", "HELP", "MSG", "USERMEMO".
    static const std::vector<const char*>& folders();
    /// Makes each missing folder (one inside another only inside a real folder, never through a
    /// link: a MEDIA that leads out of the working folder gets no TEMP there), then writes the
    /// help documents (`HelpDocuments::seed`). The lines for the run log: "Generated NAME
    /// Directory" for each folder made, then what the help documents' writing says.
    static std::vector<std::string> prepare();
};

}  // namespace stirpola
