// tests/app/reports/pdf/pdf_file_reading.h - reading back the PDF files SA writes: cross-reference rows,
// streams, outside tools.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "platform/io/deflater.h"

namespace stirpola::testing_support {

/// One row of the cross-reference table: its offset and whether it is in use ("n").
struct XrefRow {
    long long offset;
    bool used;
};

/// The rows of the table that "startxref" points at; empty when that is not a table.
inline std::vector<XrefRow> xrefRows(const std::string& pdf) {
    std::vector<XrefRow> rows;
    size_t sx = pdf.rfind("startxref\r\n");
    if (sx == std::string::npos) return rows;
    size_t at = std::stoull(pdf.substr(sx + 11));
    if (pdf.compare(at, 6, "xref\r\n") != 0) return rows;
    at += 6;
    size_t eol = pdf.find("\r\n", at);
    int count = std::stoi(pdf.substr(at + 2, eol - at - 2));
    at = eol + 2;
    for (int i = 0; i < count; ++i, at += 20) {
        if (at + 20 > pdf.size()) return {};
        rows.push_back({std::stoll(pdf.substr(at, 10)), pdf[at + 17] == 'n'});
    }
    return rows;
}

/// Every row in use points at "<its number> 0 obj"; the first failing row's text otherwise.
inline std::string xrefProblems(const std::string& pdf) {
    auto rows = xrefRows(pdf);
    if (rows.empty()) return "no cross-reference table";
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].used) continue;
        std::string expect = std::to_string(i) + " 0 obj\r\n";
        if (pdf.compare(size_t(rows[i].offset), expect.size(), expect) != 0)
            return "row " + std::to_string(i) + " at " + std::to_string(rows[i].offset);
    }
    return "";
}

/// The raw data of the stream of object `n` (found through the cross-reference table).
inline std::string streamData(const std::string& pdf, int n) {
    auto rows = xrefRows(pdf);
    if (n >= int(rows.size()) || !rows[n].used) return "<no object>";
    size_t at = size_t(rows[n].offset);
    size_t len = pdf.find("/Length ", at);
    long long length = std::stoll(pdf.substr(len + 8));
    size_t data = pdf.find("stream\r\n", len) + 8;
    return pdf.substr(data, size_t(length));
}

inline std::string inflate(const std::string& data) {
    vexomir::Inflater inf;
    vexomir::ByteArray in(int(data.size()));
    for (size_t i = 0; i < data.size(); ++i) in[int(i)] = int8_t(data[i]);
    inf.setInput(in);
    std::string out;
    vexomir::ByteArray buf(65536);
    while (!inf.finished()) {
        int n = inf.inflate(buf);
        if (n == 0 && inf.needsInput()) break;
        out.append(reinterpret_cast<const char*>(buf.data()), size_t(n));
    }
    return out;
}

/// Runs a command line of this test's own making; its standard output and exit status.
inline std::string runCommand(const std::string& cmd, int* status = nullptr) {
    std::string out;
    FILE* p = ::popen((cmd + " 2>&1").c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    int st = ::pclose(p);
    if (status) *status = st;
    return out;
}

inline bool haveTool(const std::string& name) {
    int st = 0;
    runCommand("command -v " + name + " >/dev/null", &st);
    return st == 0;
}

}  // namespace stirpola::testing_support
