// app/reports/generators/report_frame.cpp - the run frame, header and footers shared by every report family.
#include "app/reports/generators/report_frame.h"

#include <algorithm>
#include <string>

#include "app/model/PL_record_store.h"
#include "app/services/file_window_services.h"

namespace stirpola {

using vexomir::BH;
using vexomir::BZ;
using vexomir::CharArray;
using vexomir::make;
using vexomir::Ref;
using vexomir::String;

namespace {
/// The store of a generator without a file: empty, with the smallest bucket table.
Ref<PL> emptyStore() {
    // Each call makes a new store, so generators without a file do not share one.
    return make<PL>(3);
}
}  // namespace

// Both references are replaced when null, which is why the other methods use persons and v without
// a check. zerochar is the one zero-length array that addEmpty() adds for each blank line.
ReportFrame::ReportFrame(Ref<BH> lines, ReportTable reports, int lineLength)
    : persons(emptyStore()),
      v(lines ? std::move(lines) : make<BH>()),
      rname(""),
      zerochar(CharArray(0)),
      reports_(reports),
      lineLength_(lineLength) {}

CharArray ReportFrame::cutText(const CharArray& text, int length) {
    if (length <= 0 || text.length() <= length) return text;
    // A text of 1030 characters cut to 1024 keeps 1021 and ends in three dots.
    int keep = std::max(length - 3, 0);
    CharArray cut(keep + 3);
    std::copy(text.data(), text.data() + keep, cut.data());
    cut[keep] = cut[keep + 1] = cut[keep + 2] = u'.';
    return cut;
}

void ReportFrame::appendFitting(BZ& b, const CharArray& text, int reserve) const {
    if (lineLength_ <= 0) {
        b.a(text);
        return;
    }
    // Room depends on what the buffer already holds, so the parts of a line must be appended in
    // order. With a line length of 1024, a reserve of 20 and 1000 characters in the buffer, room
    // is 4: a longer text adds one character and the dots. Below 3 not even the dots fit, and
    // nothing is added.
    int room = lineLength_ - reserve - b.length();
    if (text.length() <= room) {
        b.a(text);
    } else if (room >= 3) {
        b.a(text, 0, room - 3).a("...");
    }
}

void ReportFrame::setFile(Ref<PL> store) {
    persons = store ? std::move(store) : emptyStore();
}

Ref<BH> ReportFrame::getReport(int index, PA* current, const vexomir::BE* /*ids*/) {
    // Sort state is cleared on every run, so a body whose report can be sorted has to set it again
    // each time.
    sortable = false;
    sorta = -1;
    clearRunTables();
    // The reset comes before the index check, so a bad index returns an empty list and not the
    // previous report.
    v->reset();
    const std::vector<ReportEntry>& rows = entries();
    if (index < 0 || index >= static_cast<int>(rows.size())) return v;
    const ReportEntry& e = rows[static_cast<size_t>(index)];
    // A name whose code holds no number fails here, with the characters it holds.
    writeReport(ReportRun{e.number >= 0 ? e.number : reportNumber(e.name), index, current});
    return v;
}

const std::vector<ReportEntry>& ReportFrame::entries() const {
    // Read on first use and not in the constructor, because getReportList() is supplied by the
    // deriving class. The flag, unlike a test for an empty vector, also covers an empty catalogue.
    if (entriesRead_) return entries_;
    const vexomir::BE& names = getReportList();
    entries_.reserve(static_cast<size_t>(names.size()));
    for (int i = 0; i < names.size(); i++) {
        ReportEntry e = readName(names.get(i), i);
        if (e.number >= 0) {
            reports_.describe(e.number, e.about, e.layout);
            e.layout = layoutOf(e.number, e.layout);
        }
        // A name without a number still gets its row, so positions here stay equal to catalogue
        // positions; the failure is left to getReport().
        entries_.push_back(std::move(e));
    }
    entriesRead_ = true;
    return entries_;
}

ReportEntry ReportFrame::readName(const String& name, int index) {
    ReportEntry e;
    e.index = index;
    e.name = name;
    e.code = name.length() > 6 ? name.substring(0, 6) : name;
    // Skips the separator at position 6; a name of seven characters or fewer has an empty title.
    e.title = name.length() > 7 ? name.substring(7) : String("");
    bool ok = name.length() >= 6;
    int n = 0;
    for (int i = 3; ok && i < 6; i++) {
        char16_t c = name.charAt(i);
        ok = c >= u'0' && c <= u'9';
        // "RPT207" gives 2, 20, 207. The first three characters are not checked, and n is dropped
        // once a character is no digit.
        n = n * 10 + (c - u'0');
    }
    e.number = ok ? n : -1;
    return e;
}

void ReportFrame::noBody(int index) {
    fbz.reset();
    fbz.a(":ERROR: Report ").a(getReportList().get(index)).a(" not found.");
    addLine(fbz);
}

// Empties the list for all generators that share it, but forgets only this generator's name.
void ReportFrame::clearPreviousReport() {
    v->reset();
    rname = String("");
}

String ReportFrame::getPreviousReportName() const {
    return rname.length() <= 6 ? rname : rname.substring(0, 6);
}

int ReportFrame::reportNumber(const String& name) {
    if (int n = readName(name, 0).number; n >= 0) return n;
    // Picks the text for the error message: "RPT18?" reports "18?", the shorter "RPT18" reports
    // "18".
    String digits = name.length() >= 6  ? name.substring(3, 6)
                    : name.length() > 3 ? name.substring(3)
                                        : String("");
    throw vexomir::NumberFormatError("For input string: \"" + digits.toUtf8() + "\"");
}

void ReportFrame::radd(vexomir::BE& catalogue, const char* name) {
    // A skipped name takes no index, so the names after it move up by one.
    if (name[0] != '?') catalogue.add(String(name));
}

int ReportFrame::idlen() {
    return FileSettings::idlen();
}

String ReportFrame::productVersion() {
    return String(PC::PRODUCTVERSION);
}

void ReportFrame::shortFileName(BZ& b) const {
    b.reset();
    CharArray name = persons->getFileName().toCharArray();
    int n = name.length();
    if (n > 75) {
        // The result is 73 characters long, whatever the length of the name.
        b.a(name, 0, 30).a("...").a(name, n - 40, 40);
    } else {
        b.a(name);
    }
}

void ReportFrame::doReportHeader(int index, int gap, bool emptyLine) {
    fbz.reset();
    fbz.a(getReportList().get(index)).a(u' ', gap).a(" Date Produced:  ").a(persons->getDateTime());
    // Must be added before fileNameLine(), which resets and reuses fbz.
    addLine(fbz);
    fileNameLine("File name: ");
    if (emptyLine) addEmpty();
}

void ReportFrame::fileNameLine(const char* label) {
    // A separate buffer is needed because shortFileName() empties the one it is given, while fbz
    // collects the label and the name.
    BZ name = lineBuffer(LINE_LENGTH);
    shortFileName(name);
    fbz.reset();
    fbz.a(label).a(name);
    addLine(fbz);
}

void ReportFrame::doReportFooter1(int self) {
    // The size test keeps getLength() from being asked for line -1 of an empty list.
    if (v->size() > 0 && v->getLength(v->size() - 1) > 0) addEmpty();
    fbz.reset();
    fbz.a("End of Report - Number of Lines ")
        .a(v->size() + self)
        .a("   Produced by  Stirpola Suite ")
        .a(productVersion());
    addLine(fbz);
}

void ReportFrame::doReportFooter2() {
    fbz.reset();
    fbz.a("Produced ").a(persons->getDateTime()).a("  by  Stirpola Suite ").a(productVersion());
    addLine(fbz);
    fileNameLine("Data from File:  ");
}

bool ReportFrame::checkSelected(PA* current, char16_t type, const char* noneText, const char* wrongTypeText) {
    if (current && current->type == type) return true;
    addEmpty();
    v->add(String("Cannot process request - "));
    v->add(String(current ? wrongTypeText : noneText));
    // False only keeps the body from running; the table still reports the number as found, so
    // noBody() adds no line after the refusal.
    return false;
}

bool ReportFrame::checkSelected(PA* current, Selected needs) {
    switch (needs) {
        case Selected::none:
            return true;
        case Selected::person:
            return checkSelected(current, PC::PERSON, "No individual currently selected",
                                 "Selected record is not of PERSON type");
        case Selected::couple:
            return checkSelected(current, PC::COUPLE, "No couple currently selected",
                                 "Selected record is not of COUPLE type");
        case Selected::personOrCouple:
            // Couples are accepted first; the person check then settles the rest, with a refusal
            // text that names both types.
            if (current && current->type == PC::COUPLE) return true;
            return checkSelected(current, PC::PERSON, "No individual currently selected",
                                 "Selected record is not of PERSON or COUPLE type");
    }
    return true;
}

}  // namespace stirpola
