// bench/pdf_writer_bench.cpp - speed of the PDF writer SA on a 500-page text document, as a long report makes
// one.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/reports/pdf/SA_pdf_writer.h"

using namespace vexomir;

namespace {

// An A4 report page: a header, 62 body lines of about 90 characters and two rules, drawn the
// way the report window lays it out (font size 20, line height 24).
void drawReportPage(stirpola::SA& sa, int page, int pages, const CharArray& line) {
    sa.drawString(String(("RPT110 Ancestors of the selected person    Page " + std::to_string(page + 1) +
                          " of " + std::to_string(pages))
                             .c_str()),
                  100, 84);
    sa.drawLine(100, 115, 1118, 115);
    for (int i = 0; i < 62; ++i) sa.drawChars(line, 0, line.length() - (i * 7) % 30, 100, 156 + 24 * i);
    sa.drawLine(100, 1635, 1118, 1635);
}

void BM_PdfWriterTextDocument(benchmark::State& state) {
    const int pages = int(state.range(0));
    std::string dir = (std::filesystem::temp_directory_path() / "stirpola-bench-XXXXXX").string();
    if (!::mkdtemp(dir.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    String path((dir + "/report.pdf").c_str());
    CharArray line = String(
                         u"[000123]  Smith, John William   b. 12 Mar 1850 Hathersage, Derbyshire, England "
                         u"\u2013 d. 1921 \u2019s")
                         .toCharArray();
    int64_t bytes = 0;
    for (auto _ : state) {
        auto sa = make<stirpola::SA>();
        sa->setColor(Color::black);
        sa->setFont(Font("Serif", Font::PLAIN, 20));
        sa->setPageSize(1190, 1683);
        sa->startFile(path, pages);
        for (int p = 0; p < pages; ++p) {
            sa->initPage();
            drawReportPage(*sa, p, pages, line);
            sa->writePage();
        }
        sa->finishFile();
        bytes = int64_t(std::filesystem::file_size(dir + "/report.pdf"));
    }
    state.SetItemsProcessed(state.iterations() * pages);
    state.counters["file_bytes"] = double(bytes);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PdfWriterTextDocument)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
