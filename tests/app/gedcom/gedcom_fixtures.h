// tests/app/gedcom/gedcom_fixtures.h - paths of the GEDCOM fixture files, with the UTF-16 variants made on first use.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "platform/lang/lang_string.h"

namespace stirpola::testing_support {

/// The path of a fixture of tests/data/gedcom. The names "bronte-utf16le.ged",
/// "bronte-utf16be.ged", "bronte-utf16le-bom.ged" and "bronte-utf16be-bom.ged" are bronte.ged
/// written as UTF-16 in that byte order, with or without a byte-order mark; they are made in the
/// temporary folder the first time they are asked for, so no binary copy is kept in the tree,
/// and removed when the test process ends.
inline std::string gedcomFixture(const std::string& name) {
    const std::string dir = std::string(STIRPOLA_TEST_DATA) + "/gedcom/";
    const std::string stem = "bronte-utf16";
    if (name.rfind(stem, 0) != 0) return dir + name;
    bool big = name.compare(stem.size(), 2, "be") == 0;
    bool bom = name.find("-bom") != std::string::npos;
    auto path = std::filesystem::temp_directory_path() /
                ("stirpola-" + std::to_string(getpid()) + "-" + name);
    struct MadeFiles {
        std::vector<std::filesystem::path> paths;
        ~MadeFiles() {
            std::error_code ec;
            for (const auto& p : paths) std::filesystem::remove(p, ec);
        }
    };
    static MadeFiles made;
    if (!std::filesystem::exists(path)) {
        made.paths.push_back(path);
        std::ifstream in(dir + "bronte.ged", std::ios::binary);
        std::string utf8((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::u16string text = vexomir::utf8ToUtf16(utf8);
        if (bom) text.insert(text.begin(), u'\uFEFF');
        std::string bytes;
        for (char16_t c : text) {
            char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
            bytes += big ? std::string{hi, lo} : std::string{lo, hi};
        }
        std::ofstream(path, std::ios::binary) << bytes;
    }
    return path.string();
}

}  // namespace stirpola::testing_support
