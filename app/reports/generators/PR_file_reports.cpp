// app/reports/generators/PR_file_reports.cpp - PR's catalogue, dispatch, GEDCOM side data, report types list
// and record type statistics.
#include "app/reports/generators/PR_file_reports.h"

#include "app/model/PL_record_store.h"

namespace stirpola {

using vexomir::BE;
using vexomir::BH;
using vexomir::CharArray;
using vexomir::Ref;
using vexomir::String;

namespace {

// The digits of a name starting with "RPT" match an entry in PR::REPORTS, as "RPT057" does {57,
// ...}; a new report needs both. The names with "0xx" or 299 have no entry there.
const char* const NAMES[] = {
    "RPT001 Gedcom File Load Report",
    "RPT002 Gedcom Header Report",
    "RPT003 Gedcom Submitter Report",
    "RPT007 Stirpola Record Type Statistics",
    "RPT011 All Files in DATA Folder",
    "RPT012 All Files in MEDIA Folder",
    "RPT013 All Files in PAD Folder",
    "RPT014 All Files in PDF Folder",
    "RPT015 All Files in CSV Folder",
    "?PT0xx Current File File Links",
    "?PT0xx Current File Collaboration Points",
    "?PT0xx Current File Cross-File References",
    "RPT057 Current File Record Ids List (may be long)",
    "RPT058 Current File Hidden Data List (may be long)",
    "?PT059 Current File Primary Relationships List",
    "?PT091 Records with No Evidence",
    "?PT092 User Fields Array Size Check",
    "?PT093 Current File Null Records List",
    "RPT098 All Records Linkage Validity Check",
    "RPT099 Available Report Types List",
    "?PT299 Complete Detail List",
};

/// The record types of the statistics, in the order of their lines.
struct TypeLabel {
    char16_t type;
    const char* label;
};
// Two reports walk this table: recordStatistics takes all of it, noEvidence stops after
// GLOBALGROUP. A type added below that row is therefore counted in the statistics but left out of
// the evidence report.
const TypeLabel STATISTICS[] = {
    {PC::PERSON, "PERSON"},
    {PC::COUPLE, "COUPLE"},
    {PC::PARENTAGE, "PARENTAGE"},
    {PC::FORENAME, "FORENAME"},
    {PC::SURNAME, "SURNAME"},
    {PC::TITLE, "TITLE"},
    {PC::NATIONALITY, "NATIONALITY"},
    {PC::RELIGION, "RELIGION"},
    {PC::EDUCATION, "EDUCATION"},
    {PC::OCCUPATION, "OCCUPATION"},
    {PC::PRIVATEADDRESS, "PRIVATEADDRESS"},
    {PC::PRIVATEEVENT, "PRIVATEEVENT"},
    {PC::PRIVATEGROUP, "PRIVATEGROUP"},
    {PC::PRIVATEEVIDENCE, "PRIVATEEVIDENCE"},
    {PC::GLOBALADDRESS, "GLOBALADDRESS"},
    {PC::GLOBALEVENT, "GLOBALEVENT"},
    {PC::GLOBALGROUP, "GLOBALGROUP"},
    {PC::GLOBALEVIDENCE, "GLOBALEVIDENCE"},
    {PC::ARCHIVE, "ARCHIVE"},
    {PC::COMPUTERFILE, "COMPUTERFILE"},
    {PC::MEDICAL, "MEDICAL"},
    {PC::NOTESRECORD, "NOTES"},
    {PC::TASK, "TASK"},
};

}  // namespace

const BE& PR::catalogue() {
    // The lambda runs only for the first call, so the names are appended once; filling the list in
    // the function body itself would add them again at each call. Every PR shares this one list.
    static const BE& r = []() -> const BE& {
        static BE list(100, 50);
        for (const char* name : NAMES) radd(list, name);
        return list;
    }();
    return r;
}

const BE& PR::getReportList() const {
    return catalogue();
}

void PR::setFile(Ref<PL> store) {
    // The base goes first: the store is moved into it and the parameter must not be read
    // afterwards, so texts is given the base's persons.
    ReportFrame::setFile(std::move(store));
    texts.setFile(persons);
}

// The file-level family's reports by number.
// clang-format off
const ReportBody<PR> PR::REPORTS[] = {
    {1, [](PR& f, const ReportRun& r) {
         // A null or empty loaderr gives the fallback text, which is how a file without load lines
         // is reported.
         f.copyLines(r.index, f.persons->loaderr.get(), "Input file was not Gedcom");
     }},
    {2, [](PR& f, const ReportRun& r) {
         f.copyLines(r.index, f.persons->gedhead.get(), "Input file was not Gedcom");
     }},
    {3, [](PR& f, const ReportRun& r) {
         f.copyLines(r.index, f.persons->submrec.get(), "No Gedcom Submitter record available");
     }},
    {7, [](PR& f, const ReportRun& r) { f.recordStatistics(r.index); }},
    {11, [](PR& f, const ReportRun& r) { f.folderListing(r.index, "DATA"); }},
    {12, [](PR& f, const ReportRun& r) { f.folderListing(r.index, "MEDIA"); }},
    {13, [](PR& f, const ReportRun& r) { f.folderListing(r.index, "PAD"); }},
    {14, [](PR& f, const ReportRun& r) { f.folderListing(r.index, "PDF"); }},
    {15, [](PR& f, const ReportRun& r) { f.folderListing(r.index, "CSV"); }},
    {57, [](PR& f, const ReportRun& r) { f.recordIds(r.index); }},
    {58, [](PR& f, const ReportRun& r) { f.hiddenData(r.index); }},
    // Held in reserve: no catalogue name offers 59, 91, 92 or 93.
    {59, [](PR& f, const ReportRun& r) { f.relationships(r.index); }},
    {91, [](PR& f, const ReportRun& r) { f.noEvidence(r.index); }},
    {92, [](PR& f, const ReportRun& r) { f.userFieldCheck(r.index); }},
    {93, [](PR& f, const ReportRun& r) { f.nullRecords(r.index); }},
    {98, [](PR& f, const ReportRun& r) { f.linkageCheck(r.index); }},
    {99, [](PR& f, const ReportRun& r) { f.reportTypes(r.index); }},
};
// clang-format on

PR::PR(Ref<BH> lines) : ReportFrame(std::move(lines), REPORTS), texts(v) {
    // The base is complete by now, so texts starts with the same store as the base; setFile later
    // changes both together.
    texts.setFile(persons);
}

// A template so that the lists passed from REPORTS may differ in type; each needs size() and a
// get(i) that addText accepts. A null list and an empty one are treated alike: the report still
// has its header and footer, with noneText between them.
template <class Lines>
void PR::copyLines(int index, const Lines* list, const char* noneText) {
    header(index);
    if (!list || list->size() == 0) {
        v->add(String(noneText));
    } else {
        for (int i = 0; i < list->size(); i++) addText(list->get(i));
    }
    footer();
}

void PR::reportTypes(int index) {
    header(index);
    int count = 0;
    // Without a list the loop is skipped and the total reads 0.
    for (int i = 0; allreports && i < allreports->size(); i++) {
        v->addNoCopy(allreports->get(i));
        // Empty entries are put out as lines but not counted as report types.
        if (allreports->getLength(i) > 0) count++;
    }
    addEmpty();
    bz.reset();
    bz.a(count).a("  report types in total.");
    addLine(bz);
    footer();
}

void PR::recordStatistics(int index) {
    header(index);
    // pitk adds each type's count to totk, so it has to start from zero here or a second run would
    // include the first run's total.
    totk = 0;
    for (const TypeLabel& t : STATISTICS) pitk(t.type, t.label);
    addEmpty();
    bz.reset();
    bz.a(totk).a("  records in total.");
    addLine(bz);
    footer();
    sortable = true;
    // Derived from the same idlen() that pitk uses as the width of the count, so the two move
    // together: a width of 6 gives 7.
    sorta = idlen() + 1;
}

void PR::noEvidence(int index) {
    header(index);
    // The statistics' types up to the global groups, private evidence left out.
    for (const TypeLabel& t : STATISTICS) {
        if (t.type != PC::PRIVATEEVIDENCE) noEvid1(t.type, t.label);
        // The test follows the call, so GLOBALGROUP is itself reported before the loop ends. With
        // PRIVATEEVIDENCE skipped, that makes 16 of the first 17 types.
        if (t.type == PC::GLOBALGROUP) break;
    }
    footer();
}

void PR::pitk(char16_t type, const char* label) {
    int n = 0;
    // The count comes from walking the store's index for the type, so its cost grows with the
    // number of records, and a store must be set. A type with no records still gets its line, with
    // 0.
    for (auto it = persons->getIndexIterator(type); it.hasNext(); it.next()) n++;
    bz.reset();
    bz.a(n, idlen()).b2().a(label);
    addLine(bz);
    totk += n;
}

// ---- reads of record fields ----

PA* PR::rec(int id) const {
    // Ids of 0 or below stand for no record and give null without asking the store, so callers
    // have to test the result.
    return id > 0 ? persons->get(id).get() : nullptr;
}

CharArray PR::userField(const PA& r, int k) {
    // No user array, an index past its end and a null entry all end in zerochar(): with 4 fields,
    // k = 4 takes this return. k itself must not be negative.
    if (!r.user || k >= r.user->size()) return PA::zerochar();
    CharArray c = r.user->get(k);
    return c.isNull() ? PA::zerochar() : c;
}

int PR::userCount(const PA& r) {
    // A record without a user array counts as having 0 fields, so a loop up to this count does
    // nothing for it.
    return r.user ? r.user->size() : 0;
}

int PR::firstReferrer(const PA& r) {
    // The count is tested first so that get(0) is reached only when there is an entry. The 0 given
    // otherwise is an id that rec() turns into null.
    return referrerCount(r) > 0 ? refbyOf(r)->get(0) : 0;
}

int PR::lineBufferCapacity() const {
    // The largest single buffer counts, not the sum: lengths of 200, 350 and 120 give 350. Another
    // line buffer added to this class has to join the list to be included.
    return std::max({ReportFrame::lineBufferCapacity(), texts.lineBufferCapacity(), bz.chars().length(),
                     bz2.chars().length(), wbz.chars().length()});
}

}  // namespace stirpola
