// tests/app/reports/output/report_output_support.h - report-shaped line lists, a fixed-width metric and the
// outside PDF tools for the output tests.
#pragma once
#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/font_metrics.h"
#include "tests/app/reports/pdf/pdf_file_reading.h"
#include "tests/platform/io/temp_folder.h"
#include "toolkit/util/BH_observable_line_list.h"

namespace stirpola::output_test {

using vexomir::make;
using vexomir::Ref;
using vexomir::String;

/// Letters 10 units wide, blanks 6: widths that are easy to reckon with.
struct FixedWidths : vexomir::FontMetrics::Source {
    int ascent() const override { return 16; }
    int descent() const override { return 4; }
    int leading() const override { return 0; }
    int maxAscent() const override { return 16; }
    int maxDescent() const override { return 4; }
    int maxAdvance() const override { return 10; }
    int advance(char16_t c) const override { return c == u' ' ? 6 : 10; }
};

inline vexomir::FontMetrics fixedMetrics() {
    return vexomir::FontMetrics(vexomir::Font(String("Serif"), vexomir::Font::PLAIN, 20),
                                std::make_shared<FixedWidths>());
}

inline Ref<vexomir::BH> linesOf(const std::vector<std::string>& lines) {
    auto h = make<vexomir::BH>(static_cast<int>(lines.size()) + 1, 100);
    for (const auto& l : lines) h->add(String(l));
    return h;
}

inline std::vector<std::string> textsOf(const vexomir::BH& h) {
    std::vector<std::string> out;
    for (int i = 0; i < h.size(); i++) out.push_back(String::fromChars(h.get(i)).toUtf8());
    return out;
}

/// A report as the generators write it: title line with its date part, file line, a blank
/// line, `body` data lines "[00000n]  Name n", then the list trailer when `trailer`.
inline Ref<vexomir::BH> report(int body, bool trailer = true, const std::string& code = "RPT140") {
    std::vector<std::string> l = {
        code + " All Persons Summary List         Date Produced:  2026-01-02 03:04:05",
        "File name: family.ged", ""};
    for (int i = 1; i <= body; i++) {
        std::string id = std::to_string(i);
        l.push_back("[" + std::string(6 - id.size(), '0') + id + "]  Person number " + id);
    }
    if (trailer) {
        l.push_back("");
        l.push_back("Number listed:  " + std::to_string(body));
        l.push_back("");
        l.push_back("End of Report - Number of Lines " + std::to_string(body + 7));
    }
    return linesOf(l);
}

inline std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

/// qpdf's verdict ("" when clean), the page count and the text of a PDF file.
inline std::string qpdfProblems(const std::string& path) {
    int st = 0;
    std::string out = testing_support::runCommand("qpdf --check " + quoted(path), &st);
    return st == 0 ? std::string() : out;
}
inline int pdfPages(const std::string& path) {
    return std::atoi(testing_support::runCommand("qpdf --show-npages " + quoted(path)).c_str());
}
/// The text pdftotext gives back, each run of blanks made one blank (its layout spaces words by
/// their places, not by the blanks between them).
inline std::string pdfText(const std::string& path) {
    std::string t = testing_support::runCommand("pdftotext -enc UTF-8 -layout " + quoted(path) + " -"), out;
    for (char c : t)
        if (!(c == ' ' && !out.empty() && out.back() == ' ')) out += c;
    return out;
}

/// Puts a folder of stand-in programs first on PATH (or alone on it) for the object's life.
class FakePrograms {
public:
    explicit FakePrograms(bool alone = false) : old_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        setenv("PATH", alone ? t.path().c_str() : (t.path() + ":" + old_).c_str(), 1);
    }
    ~FakePrograms() { setenv("PATH", old_.c_str(), 1); }
    /// A recording `lp`: each argument on a line of "args", the spooled file copied to "printed.pdf".
    void recordingLp() {
        std::string p =
            t.write("lp", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + (t / "args") +
                              "'; last=\"$a\"; done\ncp \"$last\" '" + (t / "printed.pdf") + "'\n");
        ::chmod(p.c_str(), 0755);
    }
    vexomir::testing_support::TempFolder t;

private:
    std::string old_;
};

}  // namespace stirpola::output_test
