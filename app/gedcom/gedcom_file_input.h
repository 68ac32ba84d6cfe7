// app/gedcom/gedcom_file_input.h - opens a GEDCOM file on a line reader in the encoding its bytes and header name.
#pragma once
#include <cstdint>

#include "app/gedcom/RV_line_reader.h"
#include "platform/lang/lang_string.h"

namespace stirpola {

/// The two passes over a GEDCOM file that the loader makes: the header record read in a
/// provisional encoding taken from the first bytes, then the whole file again in the encoding the
/// header's CHAR line names, or in ANSEL mode. Byte evidence wins over the CHAR line: a file with
/// a byte-order mark, or whose first bytes are 16-bit, is read in that form whatever its header
/// says. "ANSI" is read as windows-1252, "IBMPC" as code page 437, "ASCII" and unknown names as
/// windows-1252 (so no byte is lost), "UTF-8" and "UNICODE" in an 8-bit file as UTF-8.
/// Holds the reader by reference: the reader outlives this object. One thread at a time.
class GedcomFileInput {
public:
    explicit GedcomFileInput(RV& reader) : rv_(reader) {}

    /// Reads the header of the file at `path` and sets the reader on the file for the main pass.
    /// Returns the header's character-set code (RV::DEFAULT .. RV::UTF8). Fails with
    /// FileNotFoundError when the file cannot be opened.
    int open(const vexomir::String& path);
    /// The next record in the chosen mode (RV::readGEDRecord or RV::readAnselGEDRecord).
    vexomir::BP& next();
    bool eof() const { return rv_.eof(); }
    /// The platform encoding of the main pass ("UTF8", "Cp437", ...), or null in ANSEL mode.
    const char* encoding() const { return encoding_; }
    /// The load report line for a 16-bit file whose CHAR line names another character set
    /// ("HEAD.CHAR MISMATCH: ANSEL named, file read as UTF-16"); empty otherwise. The bytes win:
    /// such a file is read as UTF-16.
    const vexomir::String& charsetNote() const { return charsetNote_; }

    /// The provisional encoding of a file that begins with bytes head[0, n): "UTF8" after a UTF-8
    /// byte-order mark, "UnicodeLittle" or "UnicodeBig" after a 16-bit mark or when one of the
    /// first two bytes is 0, else "Cp1252".
    static const char* sniffEncoding(const uint8_t* head, int n);
    /// The encoding of the main pass for a header code and the sniffed encoding; null for ANSEL.
    static const char* encodingFor(int code, const char* sniffed);

private:
    RV& rv_;
    const char* encoding_ = nullptr;
    vexomir::String charsetNote_{u""};
};

}  // namespace stirpola
