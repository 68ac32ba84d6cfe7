// app/cli/stirpola_files.cpp - stirpola-files: loads, saves and dumps data files without any window, for tests, benchmarks and bug reports.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/chartdraw/worksheet_page.h"
#include "app/datafile/PA_native_lines.h"
#include "app/datafile/PF_data_file.h"
#include "app/model/run_log.h"
#include "app/reports/generators/report_families.h"
#include "app/reports/output/report_csv.h"
#include "app/reports/output/report_pdf.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_services.h"
#include "platform/io/file.h"
#include "platform/io/text_scan.h"
#include "platform/io/text_writer.h"
#include "platform/sys/clock.h"
#include "platform/sys/random_seed.h"
#include "platform/sys/system.h"

using namespace stirpola;
using namespace vexomir;

namespace {

const char* const USAGE =
    "usage: stirpola-files load FILE [options]\n"
    "       stirpola-files save IN OUT [--plain] [options]\n"
    "       stirpola-files dump FILE [options]\n"
    "       stirpola-files report FILE CODE [--current ID] [--pdf OUT.pdf] [--csv OUT.csv] [options]\n"
    "       stirpola-files reports\n"
    "       stirpola-files worksheet FILE ID --pdf OUT.pdf [options]\n"
    "options: --workdir DIR   working folder of the load (default: the current folder)\n"
    "         --stamp yyyyMMddHHmmss   fixes the clock (UTC) behind every time stamp\n"
    "         --seed N        fixes the random numbers\n"
    "         --current ID    the current record of a report (default: none)\n"
    "         --pdf OUT.pdf   writes the report as the report window's \"Write PDF...\" does\n"
    "         --csv OUT.csv   writes the report's person lines as the window's \"Write CSV...\" does\n"
    "                         (with worksheet, --pdf writes the ancestor worksheet of person ID)\n";

/// Whether a line the tool wrote to standard error itself (not a run-log line) was lost.
bool& messageLost() {
    static bool lost = false;
    return lost;
}

/// One line of the tool's own to standard error, written as the run log's lines are: after a
/// write that failed, it starts with a line end, so that it stands on a line of its own whatever
/// that write left.
void errorLine(const std::string& text) {
    if (!RunLog::writeLine(std::cerr, text)) messageLost() = true;
}

int usage(const std::string& why) {
    if (!why.empty()) errorLine("stirpola-files: " + why);
    std::string text = USAGE;
    for (size_t at = 0, end; at < text.size(); at = end + 1) {
        end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        errorLine(text.substr(at, end - at));
    }
    return 2;
}

std::string oneLine(const String& s) {
    std::string t = s.isNull() ? std::string() : s.toUtf8();
    while (!t.empty() && t.back() == '\n') t.pop_back();
    std::string out;
    for (char c : t) out += c == '\n' ? std::string(" | ") : std::string(1, c);
    return out;
}

/// Writes characters to standard output as UTF-8.
class StdoutWriter : public Writer {
public:
    void writeRaw(const char16_t* src, int len) override {
        std::cout << String(std::u16string(src, static_cast<size_t>(len))).toUtf8();
    }
};

bool parseStamp(const std::string& s, int64_t& millis) {
    if (s.size() != 14) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    std::tm t{};
    t.tm_year = std::stoi(s.substr(0, 4)) - 1900;
    t.tm_mon = std::stoi(s.substr(4, 2)) - 1;
    t.tm_mday = std::stoi(s.substr(6, 2));
    t.tm_hour = std::stoi(s.substr(8, 2));
    t.tm_min = std::stoi(s.substr(10, 2));
    t.tm_sec = std::stoi(s.substr(12, 2));
    millis = static_cast<int64_t>(timegm(&t)) * 1000;
    return true;
}

/// A path named on the command line, made absolute from the caller's folder before the working
/// folder changes, at any depth. `stays`: the current folder stays the caller's (no --workdir),
/// so where the system cannot take or name the absolute path the name as given still reaches the
/// file. Empty, with the reason in `why`, when the path cannot be formed.
std::string fromCaller(const std::string& p, bool stays, std::string& why) {
    if (!p.empty() && p[0] == '/') return p;
    std::string full;
    try {
        full = File::currentFolder() + "/" + p;
    } catch (const vexomir::Error& e) {
        if (stays) return p;
        why = e.getMessage();
        return {};
    }
    if (full.size() < PATH_MAX) return full;
    if (stays) return p;
    why = "from the current folder its path is " + std::to_string(full.size()) +
          " bytes long, more than the system takes (" + std::to_string(PATH_MAX - 1) + "), and --workdir leaves that folder";
    return {};
}

/// A line to standard output, or to standard error as errorLine writes it.
void lineTo(std::ostream& to, const std::string& text) {
    if (&to == &std::cerr)
        errorLine(text);
    else
        to << text << "\n";
}

void printWarnings(const FileWindowServices& services, size_t from, std::ostream& to = std::cout) {
    const auto& shown = services.shown();
    for (size_t i = from; i < shown.size(); i++)
        lineTo(to, (shown[i].question ? "question: " : "warning: ") + oneLine(shown[i].title) + ": " +
                       oneLine(shown[i].text));
}

/// The lines of a GEDCOM load report that tell what the load left out or could not read as it
/// stood: every line between the title and "End of File Load Report" but the empty ones,
/// "Nothing to report" and the block of the media files it made.
std::vector<std::u16string_view> loadProblems(const LoadReport& report) {
    std::vector<std::u16string_view> lines;
    bool created = false;
    for (int i = 2; i < report.size(); i++) {
        std::u16string_view l = report.view(i);
        if (l == u"End of File Load Report") break;
        if (l.empty()) {
            created = false;
        } else if (l == u"IMAGE FILES CREATED:") {
            created = true;
        } else if (!created && l != u"Nothing to report") {
            lines.push_back(l);
        }
    }
    return lines;
}

/// Tells, for a command that does not print the load report, that the load left something out:
/// the count of the report's lines about it and the first of them ("load report: 1 problem
/// line:", then the lines indented).
void printLoadProblems(const PF& pf, std::ostream& to) {
    if (!pf.typeg55 || !pf.persons || !pf.persons->loaderr) return;
    std::vector<std::u16string_view> lines = loadProblems(*pf.persons->loaderr);
    if (lines.empty()) return;
    constexpr size_t SHOWN = 20;
    lineTo(to, "load report: " + std::to_string(lines.size()) + (lines.size() == 1 ? " problem line:" : " problem lines:"));
    for (size_t i = 0; i < lines.size() && i < SHOWN; i++) lineTo(to, "  " + utf16ToUtf8(lines[i]));
    if (lines.size() > SHOWN)
        lineTo(to, "  and " + std::to_string(lines.size() - SHOWN) + " more (the load command lists them all)");
}

void printCounts(const PF& pf) {
    // Counted by type code, ASCII codes (all the usual types) in a table; in code order.
    int ascii[128] = {};
    std::map<char16_t, int> other;
    int total = 0;
    // The store keeps the count of each letter's records; only a store holding records of other
    // type codes is walked.
    if (pf.persons) {
        for (char16_t type = u'A'; type <= u'z'; type++) total += ascii[type] = pf.persons->sizeForIndex(type);
        if (total != pf.persons->size()) {
            std::fill(std::begin(ascii), std::end(ascii), 0);
            total = 0;
        }
    }
    if (pf.persons && total == 0) {
        for (auto it = pf.persons->getIterator(); it.hasNext();) {
            Ref<PA> r = it.next();
            if (!r) break;
            if (r->type < 128) ascii[r->type]++;
            else other[r->type]++;
            total++;
        }
    }
    std::cout << "records: " << total << "\n";
    auto print = [](char16_t type, int n) {
        std::cout << "type " << String::valueOf(type).toUtf8() << ": " << n << "\n";
    };
    for (char16_t type = 0; type < 128; type++)
        if (ascii[type] > 0) print(type, ascii[type]);
    for (const auto& [type, n] : other) print(type, n);
}

/// The GEDCOM parts of a load: the load report, the header lines, "File Notes" and the
/// unrecognised records.
/// A large load reports hundreds of thousands of lines: they are gathered and written in blocks
/// of about 64 KB, so the output costs no memory beside the loaded store.
void printGedcom(PF& pf) {
    constexpr size_t kBlock = 64 * 1024;
    std::string out;
    out.reserve(kBlock + 4096);
    auto line = [&out](std::u16string_view text) {
        if (out.size() >= kBlock) {
            std::cout << out;
            out.clear();
        }
        // The common case, ASCII, is narrowed in place; any other text is converted whole.
        out += "  ";
        size_t at = out.size();
        out.resize(at + text.size());
        if (text_scan::narrowAscii(text.data(), text.size(), out.data() + at) < text.size()) {
            out.resize(at);
            out += utf16ToUtf8(text);
        }
        out += '\n';
    };
    auto section = [&](const char* name, const vexomir::LineListBase* lines) {
        if (!lines || lines->size() == 0) return;
        out += name;
        out += ":\n";
        for (int i = 0; i < lines->size(); i++) {
            const CharArray& l = lines->get(i);
            line(std::u16string_view(l.data(), static_cast<size_t>(l.length())));
        }
    };
    const LoadReport* report = pf.persons->loaderr.get();
    if (report && report->size() > 0) {
        out += "load report:\n";
        for (int i = 0; i < report->size(); i++) line(report->view(i));
    }
    section("gedcom header", pf.persons->gedhead.get());
    section("file notes", pf.notes.get());
    section("unrecognised records", pf.persons->unrec.get());
    std::cout << out;
}

/// Every offered report name of every family, one per line.
int listReports() {
    ReportFamilies families;
    for (const ReportEntry& e : families.entries()) std::cout << e.name.toUtf8() << "\n";
    return 0;
}

/// Runs the first offered report whose name begins with `code` over the loaded store. With a
/// PDF or CSV path the report is written there (through the report window's writers) instead
/// of being printed.
int runReport(PF& pf, const std::string& code, int current, const std::string& pdf, const std::string& csv) {
    ReportFamilies families;
    ReportFamilies::Found found = families.find(String::fromUtf8(code));  // main checked that one is offered
    families.setFile(pf.persons);
    Ref<PA> record = current > 0 ? pf.persons->get(current) : nullptr;
    Ref<BH> lines;
    try {
        lines = found.generator->getReport(found.index, record.get(), nullptr);
    } catch (const vexomir::Error& e) {
        errorLine(std::string("stirpola-files: the report was not produced: ") + e.className() + ": " + e.getMessage());
        return 1;
    } catch (const std::bad_alloc&) {
        errorLine("stirpola-files: the report was not produced: not enough memory");
        return 1;
    }
    if (!pdf.empty() || !csv.empty()) {
        std::string file = pdf;
        try {
            if (!pdf.empty()) {
                int pages = ReportPdf::write(String::fromUtf8(pdf), lines, found.entry->layout.card,
                                             !found.entry->isIndexCard());
                std::cout << "pdf: " << pdf << ": " << pages << (pages == 1 ? " page\n" : " pages\n");
            }
            file = csv;
            if (!csv.empty()) {
                int rows = ReportCsv::write(String::fromUtf8(csv), *lines);
                std::cout << "csv: " << csv << ": " << rows << (rows == 1 ? " row\n" : " rows\n");
            }
        } catch (const vexomir::Error& e) {
            errorLine("stirpola-files: " + file + " was not written: " + e.className() + ": " + e.getMessage());
            return 1;
        }
        return 0;
    }
    std::string out;
    for (int i = 0; i < lines->size(); i++) {
        out += String::fromChars(lines->get(i)).toUtf8();
        out += '\n';
    }
    std::cout << out;
    return 0;
}

/// Writes the ancestor worksheet of person `id` as the tree window's "Write PDF" does.
int writeWorksheet(PF& pf, int id, const std::string& pdf) {
    Ref<PA> person = pf.persons->get(id);
    if (!person || person->type != u'D') {
        errorLine("stirpola-files: no person has the id " + std::to_string(id));
        return 1;
    }
    WorksheetPage page;
    page.setFile(pf.persons);
    page.setCurrentPerson(person);
    try {
        page.writePdf(String::fromUtf8(pdf));
    } catch (const vexomir::Error& e) {
        errorLine("stirpola-files: " + pdf + " was not written: " + e.className() + ": " + e.getMessage());
        return 1;
    }
    std::cout << "pdf: " << pdf << ": 1 page\n";
    return 0;
}

}  // namespace

namespace {

/// The lines of the run log that standard error did not take (a full disk under a redirected
/// standard error); the lines after each are written all the same.
long& runLogLost() {
    static long lost = 0;
    return lost;
}

/// The run log's sink: a line to standard error, written as RunLog writes its own streams.
void toStandardError(const std::string& line) {
    if (!RunLog::writeLine(std::cerr, line)) runLogLost()++;
}

/// Ends the program without taking the store apart record by record: the system frees it all
/// at once, and a large store's teardown would cost as much as its load. A command whose output
/// or run log could not be written in full fails (1, unless it failed already) and says so on
/// standard error, where that can still be written.
[[noreturn]] void finish(int code) {
    std::cout.flush();
    errno = 0;
    const bool outLost = !std::cout.good() || std::fflush(stdout) != 0 || std::ferror(stdout);
    const int outError = errno;
    std::cerr.flush();
    const bool errLost = runLogLost() > 0 || messageLost() || !std::cerr.good();
    if (outLost || errLost) {
        // Each notice on a line of its own, also after a write that failed within a line.
        if (outLost)
            RunLog::writeLine(std::cerr, "stirpola-files: the output could not be written in full to standard output" +
                                             (outError ? std::string(" (") + std::strerror(outError) + ")" : std::string()));
        if (runLogLost() > 0)
            RunLog::writeLine(std::cerr, "stirpola-files: " + std::to_string(runLogLost()) +
                                             (runLogLost() == 1 ? " line" : " lines") +
                                             " of the run log could not be written to standard error");
        else if (errLost)
            RunLog::writeLine(std::cerr, "stirpola-files: a message could not be written in full to standard error");
        std::cerr.flush();
        if (code == 0) code = 1;
    }
    std::_Exit(code);
}

}  // namespace

int run(int argc, char** argv);

int main(int argc, char** argv) { finish(run(argc, argv)); }

int run(int argc, char** argv) {
    std::vector<std::string> args;
    std::string workdir, stamp, seed, current, pdf, csv;
    bool plain = false;
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        if (a == "--workdir" || a == "--stamp" || a == "--seed" || a == "--current" || a == "--pdf" || a == "--csv") {
            if (i + 1 >= argc) return usage(a + " needs a value");
            std::string v = argv[++i];
            if (v.empty()) return usage(a + " needs a value");
            (a == "--workdir" ? workdir
             : a == "--stamp" ? stamp
             : a == "--seed"  ? seed
             : a == "--pdf"   ? pdf
             : a == "--csv"   ? csv
                              : current) = v;
        } else if (a == "--plain") {
            plain = true;
        } else if (a == "--help" || a == "-h") {
            return usage("");
        } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
            return usage("unknown option " + a);
        } else {
            args.push_back(a);
        }
    }
    if (args.empty()) return usage("no command");
    const std::string& cmd = args[0];
    size_t want = cmd == "save" || cmd == "report" || cmd == "worksheet" ? 3 : (cmd == "load" || cmd == "dump") ? 2 : cmd == "reports" ? 1 : 0;
    if (want == 0) return usage("unknown command " + cmd);
    if (args.size() != want) return usage("wrong number of arguments for " + cmd);
    if (plain && cmd != "save") return usage("--plain belongs to save");
    if (!current.empty() && cmd != "report") return usage("--current belongs to report");
    if (!csv.empty() && cmd != "report") return usage("--csv belongs to report");
    if (!pdf.empty() && cmd != "report" && cmd != "worksheet") return usage("--pdf belongs to report and worksheet");
    if (cmd == "worksheet" && pdf.empty()) return usage("worksheet needs --pdf OUT.pdf");
    if (cmd == "worksheet") current = args[2];
    int currentId = 0;
    if (!current.empty()) {
        bool digits = current.size() <= 9;
        for (char c : current) digits = digits && c >= '0' && c <= '9';
        if (!digits) return usage(cmd == "worksheet" ? "worksheet needs a person id" : "--current needs a record id");
        currentId = std::stoi(current);
    }
    if (cmd == "report" && (args[2].empty() || !ReportFamilies().find(String::fromUtf8(args[2])).generator))
        return usage("no report offered whose name begins with " + args[2]);
    if (cmd == "reports") return listReports();

    if (!stamp.empty()) {
        int64_t millis = 0;
        if (!parseStamp(stamp, millis)) return usage("--stamp needs yyyyMMddHHmmss");
        setenv("TZ", "UTC", 1);
        tzset();
        Clock::setFixed(millis);
    }
    if (!seed.empty()) {
        char* end = nullptr;
        long long v = std::strtoll(seed.c_str(), &end, 10);
        if (!end || *end) return usage("--seed needs a number");
        vexomir::RandomSeed::setFixed(static_cast<uint64_t>(v));
    }

    // FILE and the outputs are named from the caller's folder. An output is written under the
    // name given, byte for byte, or not at all.
    std::string in, out = cmd == "save" ? args[2] : std::string();
    using Named = std::pair<const std::string*, std::string*>;
    for (auto [path, target] : {Named{&args[1], &in}, Named{&out, &out}, Named{&pdf, &pdf}, Named{&csv, &csv}}) {
        if (path->empty()) continue;
        std::string given = *path, why;
        *target = fromCaller(given, workdir.empty(), why);
        if (target->empty()) {
            errorLine("stirpola-files: cannot name " + File::printable(given) + " from the current folder: " + why);
            return 2;
        }
        if (target == &in) continue;
        why = File::whyNotWritableName(*target);
        if (!why.empty()) {
            errorLine("stirpola-files: " + File::printable(*target) + " cannot be written: " + why + ". Nothing was written.");
            return 1;
        }
    }
    if (!workdir.empty()) {
        std::string folder, why;
        if (chdir(workdir.c_str()) != 0) {
            why = std::strerror(errno);
        } else {
            try {
                folder = File::currentFolder();
                if (folder.size() >= PATH_MAX)
                    why = "its path is " + std::to_string(folder.size()) + " bytes long, more than the system takes (" +
                          std::to_string(PATH_MAX - 1) + ")";
            } catch (const vexomir::Error& e) {
                why = e.getMessage();
            }
        }
        if (!why.empty()) {
            errorLine("stirpola-files: cannot use working folder " + File::printable(workdir) + ": " + why);
            return 2;
        }
        System::setProperty(String("user.dir"), String::fromUtf8(folder));
        FrameSettings::userdir() = String::fromUtf8(folder);
    }

    // The run log (statistics with timings, unknown record types) goes to standard error, so
    // standard output stays the same from run to run.
    RunLog::setSink([](const std::string& line) { toStandardError(line); });
    RW::setRunLogSink([](const String& line) { toStandardError(line.toUtf8()); });
    // Both live until the program ends (see finish).
    FileWindowServices& services = *new FileWindowServices;
    PF& pf = *new PF(services);
    // The store is never taken apart (see finish), yet the temporary media files of the load go
    // whatever the command's outcome, through the store's own step of the program's close.
    struct CloseTemps {
        PF& pf;
        ~CloseTemps() {
            if (pf.persons) pf.persons->deleteTemps();
        }
    } closeTemps{pf};
    pf.loadFile(String::fromUtf8(in));
    bool ok = pf.getFileStatus() == String("OK");

    if (cmd == "load") {
        std::cout << "status: " << pf.getFileStatus().toUtf8() << "\n";
        printCounts(pf);
        printWarnings(services, 0);
        if (pf.typeg55 && pf.persons) printGedcom(pf);
        return ok ? 0 : 1;
    }
    // The commands whose standard output is their data tell on standard error what the load
    // said and left out; save tells it beside its status lines.
    if (cmd == "report" || cmd == "worksheet" || cmd == "dump") {
        printWarnings(services, 0, std::cerr);
        printLoadProblems(pf, std::cerr);
    }
    if (cmd == "report") {
        if (!ok) {
            errorLine("status: " + pf.getFileStatus().toUtf8());
            return 1;
        }
        return runReport(pf, args[2], currentId, pdf, csv);
    }
    if (cmd == "worksheet") {
        if (!ok) {
            errorLine("status: " + pf.getFileStatus().toUtf8());
            return 1;
        }
        return writeWorksheet(pf, currentId, pdf);
    }
    if (cmd == "dump") {
        if (!ok) {
            errorLine("status: " + pf.getFileStatus().toUtf8());
            return 1;
        }
        StdoutWriter w;
        BZ bz(1024);
        IntArray ids = pf.persons->keysToSortedIntArray();
        for (int i = 0; i < ids.length(); i++)
            if (Ref<PA> r = pf.persons->get(ids[i])) PANativeLines::writeRecord(*r, w, bz);
        std::cout.flush();
        return 0;
    }
    // save
    std::cout << "load status: " << pf.getFileStatus().toUtf8() << "\n";
    size_t before = services.shown().size();
    printWarnings(services, 0);
    printLoadProblems(pf, std::cout);
    if (!ok) return 1;
    FileSettings::compress() = !plain;
    pf.saveFileAs(String::fromUtf8(out));
    std::cout << "save status: " << pf.getFileStatus().toUtf8() << "\n";
    printWarnings(services, before);
    return pf.getFileStatus() == String("OK") ? 0 : 1;
}
