// app/gedcom/gedcom_file_input.cpp - encoding sniffing and the header pass of a GEDCOM load.
#include "app/gedcom/gedcom_file_input.h"

#include <cstring>

#include "platform/io/file_streams.h"
#include "platform/io/text_reader.h"

namespace stirpola {

using namespace vexomir;

const char* GedcomFileInput::sniffEncoding(const uint8_t* head, int n) {
    if (n >= 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF) return "UTF8";
    if (n >= 2 && head[0] == 0xFF && head[1] == 0xFE) return "UnicodeLittle";
    if (n >= 2 && head[0] == 0xFE && head[1] == 0xFF) return "UnicodeBig";
    // Without a mark, a file starting with the character 0 gives 30 00 in little-endian UTF-16 and
    // 00 30 in big-endian; two zero bytes match neither test and fall through to Cp1252.
    if (n >= 2 && head[0] != 0 && head[1] == 0) return "UnicodeLittle";
    if (n >= 2 && head[0] == 0 && head[1] != 0) return "UnicodeBig";
    return "Cp1252";
}

const char* GedcomFileInput::encodingFor(int code, const char* sniffed) {
    // Cp1252 is also what sniffing gives when it finds no evidence, so only then does the header
    // code decide.
    if (std::strcmp(sniffed, "Cp1252") != 0) return sniffed;  // the bytes have told
    switch (code) {
        case RV::ANSEL: return nullptr;
        case RV::IBMPC: return "Cp437";
        case RV::UTF8:
        // Reached only when no 16-bit form was sniffed, so UNICODE cannot mean UTF-16 here.
        case RV::UNICODE: return "UTF8";
        default: return "Cp1252";  // ANSI, ASCII, no header or an unknown name
    }
}

int GedcomFileInput::open(const String& path) {
    uint8_t head[4] = {0, 0, 0, 0};
    int n = 0;
    {
        FileInputStream probe(path);
        ByteArray b(4);
        // A read may give fewer bytes than asked; n counts what really came, and stays below 4 for
        // a shorter file.
        int k;
        while (n < 4 && (k = probe.read(b, n, 4 - n)) > 0) n += k;
        for (int i = 0; i < n; ++i) head[i] = static_cast<uint8_t>(b[i]);
    }
    const char* sniffed = sniffEncoding(head, n);
    rv_.setFile(path, make<InputStreamReader>(make<FileInputStream>(path), String(sniffed)));
    // The list belongs to the reader, so code and name are taken from it before rv_ is set on the
    // file again.
    const BP& header = rv_.readGEDRecord();
    int code = RV::getGEDEncoding(header);
    String declared = RV::getGEDCharName(header);
    encoding_ = encodingFor(code, sniffed);
    bool utf16 = std::strcmp(sniffed, "UnicodeLittle") == 0 || std::strcmp(sniffed, "UnicodeBig") == 0;
    charsetNote_ = String(u"");
    if (utf16 && declared.length() > 0 && code != RV::UNICODE)
        charsetNote_ = String("HEAD.CHAR MISMATCH: ") + declared + String(" named, file read as UTF-16");
    // A new stream starts at byte 0, so next() delivers the header record again.
    if (encoding_) rv_.setFile(path, make<InputStreamReader>(make<FileInputStream>(path), String(encoding_)));
    else rv_.setAnselFile(path, make<FileInputStream>(path));
    return code;
}

// Tests the same null as open(), keeping the read call matched to the mode set there; call open()
// first.
BP& GedcomFileInput::next() { return encoding_ ? rv_.readGEDRecord() : rv_.readAnselGEDRecord(); }

}  // namespace stirpola
