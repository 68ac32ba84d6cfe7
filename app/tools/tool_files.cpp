// app/tools/tool_files.cpp - the tool windows' files.
#include "app/tools/tool_files.h"

#include "app/services/frame_services.h"
#include "platform/io/atomic_file_output.h"
#include "platform/io/file.h"
#include "platform/io/text_writer.h"

namespace stirpola {

using namespace vexomir;

// Keeps the tool windows' files within one sub-folder of the working folder and saves lists of
// lines. A name goes through inside, which reduces it to a part relative to the folder from
// folderPath and answers with a null String as refusal. writeLines uses its path as given, so the
// name is resolved before it.
String ToolFiles::folderPath(const char* folder) {
    return String(FrameSettings::userdir().toUtf8() + "/" + folder);
}

String ToolFiles::inside(const char* folder, const String& name) {
    if (name.isNull() || name.length() == 0) return String();
    File base(folderPath(folder));
    // The closing slash ends the prefix test at a folder boundary: for base /w/PAD, /w/PAD/a
    // matches and /w/PADS/a does not.
    std::string b = base.getAbsolutePath().toUtf8() + "/";
    std::string n = name.toUtf8();
    std::string rest;
    std::string lead = std::string(folder) + "\\", lead2 = std::string(folder) + "/";
    if (File(name).isAbsolute() || n.rfind("/", 0) == 0) {
        std::string m = File(name).getAbsolutePath().toUtf8();
        if (m.compare(0, b.size(), b) != 0) return String();
        rest = m.substr(b.size());
    } else if (n.rfind(lead, 0) == 0 || n.rfind(lead2, 0) == 0) {
        rest = n.substr(lead.size());
    } else {
        rest = n;
    }
    String in = File::resolveInside(base, String(rest));
    if (in.isNull()) return String();
    File f(in);
    // A path that does not exist yet passes, so a new file can be named.
    if (f.exists() && !f.isFile()) return String();
    return in;
}

std::string ToolFiles::writeLines(const String& path, const BP& lines) {
    try {
        auto out = make<AtomicFileOutputStream>(File(path));
        {
            OutputStreamWriter w(out, String("UTF8"));
            for (int i = 0; i < lines.size(); i++) {
                const CharArray& c = lines.get(i);
                // A null line still gets its newline, which keeps the line count.
                if (!c.isNull()) w.write(c, 0, c.length());
                w.write(int(u'\n'));
            }
            w.flush();
        }
        // The writer is flushed and out of scope before the commit, so no buffered text misses the
        // file.
        out->commit();
        return std::string();
    } catch (const Error& e) {
        return e.what();
    }
}

}  // namespace stirpola
