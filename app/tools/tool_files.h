// app/tools/tool_files.h - ToolFiles, the tool windows' files: names kept inside their folder, saves that
// replace whole.
#pragma once

#include <string>

#include "platform/lang/lang_string.h"
#include "toolkit/util/BP_line_list.h"

namespace stirpola {

/// The files of the tool windows (note pads in "PAD", help and message documents in "HELP"
/// and "MSG", user memos in "USERMEMO" of the working folder). Stateless; any thread.
struct ToolFiles {
    /// The working folder's sub-folder `folder`, as a path.
    static vexomir::String folderPath(const char* folder);
    /// The path of `name` strictly inside the working folder's `folder`: a name relative to that
    /// folder ("PAD00002.PAD"), or a path into it (absolute, or relative to the working folder
    /// with the folder first: "PAD\PAD00002.PAD"). Null when it leads out (a ".." part, a link
    /// out, another folder), is empty, or names a folder.
    static vexomir::String inside(const char* folder, const vexomir::String& name);
    /// Writes the lines (UTF-8, each followed by a newline) to a new file beside `path` and
    /// renames it over `path`, so the file holds the old text or the whole new one. "" when
    /// written, else why not.
    static std::string writeLines(const vexomir::String& path, const vexomir::BP& lines);
};

}  // namespace stirpola
