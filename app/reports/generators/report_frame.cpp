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
    return make<PL>(3);
}
}  // namespace

ReportFrame::ReportFrame(Ref<BH> lines, ReportTable reports, int lineLength)
    : persons(emptyStore()),
      v(lines ? std::move(lines) : make<BH>()),
      rname(""),
      zerochar(CharArray(0)),
      reports_(reports),
      lineLength_(lineLength) {}

CharArray ReportFrame::cutText(const CharArray& text, int length) {
    if (length <= 0 || text.length() <= length) return text;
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
    sortable = false;
    sorta = -1;
    clearRunTables();
    v->reset();
    const vexomir::BE& names = getReportList();
    if (index < 0 || index >= names.size()) return v;
    writeReport(ReportRun{reportNumber(names.get(index)), index, current});
    return v;
}

void ReportFrame::noBody(int index) {
    fbz.reset();
    fbz.a(":ERROR: Report ").a(getReportList().get(index)).a(" not found.");
    addLine(fbz);
}

void ReportFrame::clearPreviousReport() {
    v->reset();
    rname = String("");
}

String ReportFrame::getPreviousReportName() const {
    return rname.length() <= 6 ? rname : rname.substring(0, 6);
}

int ReportFrame::reportNumber(const String& name) {
    String digits = name.length() >= 6  ? name.substring(3, 6)
                    : name.length() > 3 ? name.substring(3)
                                        : String("");
    bool ok = digits.length() == 3;
    int n = 0;
    for (int i = 0; ok && i < 3; i++) {
        char16_t c = digits.charAt(i);
        ok = c >= u'0' && c <= u'9';
        n = n * 10 + (c - u'0');
    }
    if (!ok) throw vexomir::NumberFormatError("For input string: \"" + digits.toUtf8() + "\"");
    return n;
}

void ReportFrame::radd(vexomir::BE& catalogue, const char* name) {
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
        b.a(name, 0, 30).a("...").a(name, n - 40, 40);
    } else {
        b.a(name);
    }
}

void ReportFrame::doReportHeader(int index, int gap, bool emptyLine) {
    fbz.reset();
    fbz.a(getReportList().get(index)).a(u' ', gap).a(" Date Produced:  ").a(persons->getDateTime());
    addLine(fbz);
    fileNameLine("File name: ");
    if (emptyLine) addEmpty();
}

void ReportFrame::fileNameLine(const char* label) {
    BZ name = lineBuffer(LINE_LENGTH);
    shortFileName(name);
    fbz.reset();
    fbz.a(label).a(name);
    addLine(fbz);
}

void ReportFrame::doReportFooter1(int self) {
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
            if (current && current->type == PC::COUPLE) return true;
            return checkSelected(current, PC::PERSON, "No individual currently selected",
                                 "Selected record is not of PERSON or COUPLE type");
    }
    return true;
}

}  // namespace stirpola
