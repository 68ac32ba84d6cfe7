// app/reports/output/report_csv.cpp - ReportCsv: person lists as CSV files.
#include "app/reports/output/report_csv.h"

#include <string>

#include "app/services/file_window_services.h"
#include "platform/io/atomic_file_output.h"
#include "platform/io/file.h"
#include "platform/io/text_writer.h"
#include "platform/lang/lang_errors.h"

namespace stirpola {

using namespace vexomir;

namespace {

void field(std::u16string& out, const char16_t* p, int from, int to) {
    out += u'"';
    for (int i = from; i < to; i++) {
        if (p[i] == u'"') out += u'"';
        out += p[i];
    }
    out += u'"';
}

}  // namespace

String ReportCsv::row(const CharArray& line) {
    int n = line.isNull() ? 0 : line.length();
    const char16_t* p = line.isNull() ? nullptr : line.data();
    int b1 = 0;
    while (b1 < n && p[b1] != u' ') b1++;
    if (b1 == n) throw ArgumentError("the line has no blank");
    if (b1 == 0) throw ArgumentError("the line begins with a blank");
    int idFrom = p[0] == u'[' ? 1 : 0;
    int idTo = b1 > idFrom && p[b1 - 1] == u']' ? b1 - 1 : b1;
    int b2 = b1 + 1;
    while (b2 < n && p[b2] != u' ') b2++;
    std::u16string out;
    out.reserve(static_cast<size_t>(n) + 12);
    field(out, p, idFrom, idTo);
    out += u',';
    if (b2 >= n) {
        field(out, p, 0, 0);
        out += u',';
        field(out, p, b1 + 1, n);
    } else {
        int sTo = b2 > b1 + 1 && p[b2 - 1] == u',' ? b2 - 1 : b2;
        field(out, p, b1 + 1, sTo);
        out += u',';
        field(out, p, b2 + 1, n);
    }
    return String(std::move(out));
}

int ReportCsv::write(const String& path, const BH& lines) {
    // Written beside the file and put in its place only when whole, as the saves do: on any
    // failure the file there before stays as it was, and the error says so.
    // A device or a fifo is written straight into: what reached it before a failure stays there.
    File target(path);
    const bool existed = target.existsForWriting();
    const WriteTarget at = WriteTarget::of(target);
    bool opened = false;
    auto told = [&](const std::string& why) { return at.told(why, opened, existed); };
    int rows = 0;
    try {
        auto file = make<AtomicFileOutputStream>(target);
        opened = true;
        for (const std::string& gone : file->removedLeftovers())
            RunLog::line("Removed the leftover of an interrupted save: " + gone);
        auto w = make<BufferedWriter>(make<OutputStreamWriter>(file, String("UTF8")), 8192);
        w->write(String("\"Id\",\"Surname\",\"Other Names\""));
        w->newLine();
        for (int i = 3; i < lines.size(); i++) {
            const CharArray& line = lines.at(i);
            if (line.isNull() || line.length() == 0) break;
            String r;
            try {
                r = row(line);
            } catch (const ArgumentError& e) {
                throw ArgumentError("line " + std::to_string(i + 1) + ": " + e.getMessage());
            }
            w->write(r);
            w->newLine();
            rows++;
        }
        w->close();
        file->commit();
    } catch (const ArgumentError& e) {
        throw ArgumentError(told(e.getMessage()));
    } catch (const Error& e) {
        throw IOError(told(e.getMessage()));
    }
    return rows;
}

}  // namespace stirpola
