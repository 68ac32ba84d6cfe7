// app/tools/help_documents.h - HelpDocuments, the program's own help documents and their seeding into
// the working folder's HELP folder.
#pragma once

#include <string>
#include <vector>

namespace stirpola {

/// The help documents that come with the program: a short guide, one document per topic, each
/// in the help window's file format (its name HELPnnnn.HLP, UTF-8 text in the dot-command
/// markup, the first line its title). They are compiled into the program, so that a program
/// built from its sources alone has them. Stateless; any thread.
struct HelpDocuments {
    struct Document {
        const char* name;  ///< the file name, such as "HELP0001.HLP"
        const char* text;  ///< the whole file: its first line the title, then the markup
    };
    /// Every document, in file-name order.
    static const std::vector<Document>& all();
    /// The title of a document: its first line.
    static std::string title(const Document& d);

    /// At start: writes the documents into the working folder's HELP folder when it holds no
    /// file the help window lists. Never over a file (each is made new, and a name taken is
    /// passed over), never through a link, never outside the working folder (a HELP folder that
    /// is a link or not a folder gets nothing). A file that cannot be written whole is removed
    /// again. The lines for the run log: what was written, or why nothing was.
    static std::vector<std::string> seed();
};

}  // namespace stirpola
