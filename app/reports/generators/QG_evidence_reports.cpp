// app/reports/generators/QG_evidence_reports.cpp - QG's catalogue, dispatch and the evidence reports.
#include "app/reports/generators/QG_evidence_reports.h"

#include "app/model/PL_record_store.h"

namespace stirpola {

using vexomir::BB;
using vexomir::BE;
using vexomir::Ref;

namespace gv = rec::globalevidence::slot;

// Offers the catalogue of RPT5xx names and maps report numbers to bodies that list global
// evidence, private evidence or computer file records. Control runs from a row of REPORTS, whose
// lambda receives the generator and the run, into a list routine of ReportTexts, usually with a
// record type, a filter or code picker, and a writer. The writers here build a line in the shared
// buffer bz by reset, appends and addLine, so one line must be finished before the next is begun.
// For a selected person or couple, linkSections hands an owner and its evidence ids to evidRef3 or
// cfRef3, which return the number of lines written.
const BE& QG::getReportList() const {
    // Initialised on the first call only, and the language guards that against concurrent first
    // calls. The list inside the lambda is static too, so the reference outlives the lambda and
    // all generators of this class share one list.
    static const BE& r = []() -> const BE& {
        static BE list(33, 33);
        // The three digits in a name are the report number and have to match a row of REPORTS:
        // "RPT509 ..." belongs to the row {509, ...}. Offering another report takes a name here
        // and a row there.
        for (const char* name : {"RPT501 All Global Evidence Records Summary List",
                                 "RPT502 All Global Evidence Records Referenced-By List",
                                 "RPT503 All Global Evidence Records Unreferenced List",
                                 "RPT509 Global Evidence Records by Template Type",
                                 "RPT510 Global Evidence Records by Source Type",
                                 "RPT511 Global Evidence Records by Category",
                                 "RPT512 Global Evidence Records by Importance Status",
                                 "RPT513 Global Evidence Records by Directness Status",
                                 "RPT514 Global Evidence Records by Confidence",
                                 "RPT515 Global Evidence Records by Gedcom Confidence",
                                 "RPT516 Global Evidence Records by Medium",
                                 "RPT517 Global Evidence Records by Condition Status",
                                 "RPT518 Global Evidence Records by Security Status",
                                 "RPT519 Global Evidence Records by Exclusive Status",
                                 "RPT520 All Private Evidence Records Summary List",
                                 "RPT521 All Private Evidence Records Referenced-By List",
                                 "RPT525 Private Evidence Records by Status",
                                 "RPT526 Private Evidence Records by Weight",
                                 "RPT527 Private Evidence Records by Confidence",
                                 "RPT528 Private Evidence Records by Gedcom Confidence",
                                 "RPT540 Global Evidence Records with No Archive Record",
                                 "RPT550 Global Evidence Records Referenced by Selected Person/Couple",
                                 "RPT571 All Computer File Records Summary List",
                                 "RPT572 All Computer File Records Referenced-By List",
                                 "RPT573 All Computer File Records Unreferenced List",
                                 "RPT580 Computer File Records By Exclusive Status",
                                 "RPT583 Computer File Records By File Suffix",
                                 "RPT584 Computer File Records By File Size Range",
                                 "RPT589 Computer File Records with No File Reference",
                                 "RPT590 Computer File Records Referenced by Selected Person/Couple"})
            radd(list, name);
        return list;
    }();
    return r;
}

// Uses just the id and the main text, so one writer serves the summaries of three record types
// (501, 520, 571) as well as the filtered lists 540 and 589.
void QG::gevid1(PA& r) {
    bz.reset();
    padId(bz, r.iid);
    bz.b();
    textOrNone(bz, userField(r, rec::MAIN_TEXT));
    addLine(bz);
}

// Follows two links for each id: private evidence p, then global evidence g through p's fwdiid.
// With ids 4, 5 and 6, where 4 leads to global 20 without an archive, 5 to global 21 with one, and
// 6 to no record, one line for 20 is written and 1 is returned. Two private records citing the
// same global one give two lines, because nothing is merged.
int QG::evidRef3(PA& owner, const BB* evidence) {
    int n = 0;
    for (int i = 0; i < idCount(evidence); i++) {
        PA* p = rec(evidence->get(i));
        // An id that resolves to no record ends the chain here, and the null g then makes the loop
        // skip it instead of following a null pointer.
        PA* g = p ? rec(p->fwdiid) : nullptr;
        // Only evidence that no archive holds: the archive reports list the rest.
        if (!g || rec(g->fwdiid)) continue;
        bz.reset();
        padId(bz, g->iid);
        bz.b();
        textOrNone(bz, userField(*g, rec::MAIN_TEXT));
        citedBy(bz, *p, owner);
        addLine(bz);
        n++;
    }
    return n;
}

// Goes one level deeper than evidRef3, to the files of the global evidence, and does not look at
// the archive. If two private records cite one global record with three existing files, six lines
// are written and 6 is returned, since a file is repeated for every citation that leads to it.
int QG::cfRef3(PA& owner, const BB* evidence) {
    int n = 0;
    for (int i = 0; i < idCount(evidence); i++) {
        PA* p = rec(evidence->get(i));
        PA* g = p ? rec(p->fwdiid) : nullptr;
        if (!g) continue;
        // The file ids hang on the global record, not on the private one, so g must be resolved
        // before they can be read.
        const BB* files = ids(*g, gv::FILES);
        for (int k = 0; k < idCount(files); k++) {
            PA* f = rec(files->get(k));
            // A file id without a record is left out of both the lines and the count; the other
            // files of the same evidence still follow.
            if (!f) continue;
            bz.reset();
            padId(bz, f->iid);
            bz.b();
            textOrNone(bz, userField(*f, rec::computerfile::user::FILE_NAME));
            bz.a("  Gl Evidence ");
            plainId(bz, g->iid);
            bz.b();
            textOrNone(bz, userField(*g, rec::MAIN_TEXT));
            citedBy(bz, *p, owner);
            addLine(bz);
            n++;
        }
    }
    return n;
}

// The evidence and computer files family's reports by number.
// clang-format off
const ReportBody<QG> QG::REPORTS[] = {
    {501, [](QG& f, const ReportRun& r) { f.summaryList(r.index, GLOBALEVIDENCE, f.summaryWriter()); }},
    {502, [](QG& f, const ReportRun& r) { f.refbyList(r.index, GLOBALEVIDENCE, f.refbyWriter()); }},
    {503, [](QG& f, const ReportRun& r) { f.unreferencedList(r.index, GLOBALEVIDENCE, f.idWriter()); }},
    {509, [](QG& f, const ReportRun& r) {
         // The value list and the code picker form a pair: the list names the values of exactly
         // the code the lambda returns. Changing one without the other would put records under
         // wrong headings.
         f.groupedList(r.index, GLOBALEVIDENCE, PA::getTemplateTypeList(),
                       [](PA& e) { return intSlot(e, gv::TEMPLATE_TYPE); });
     }},
    {510, [](QG& f, const ReportRun& r) {
         // What a type field means depends on the record type. For global evidence type2 is the
         // source type, while report 526 reads the same field of private evidence as its weight.
         f.groupedList(r.index, GLOBALEVIDENCE, PA::getEvidTypeList(), [](PA& e) { return e.type2; });
     }},
    {511, [](QG& f, const ReportRun& r) {
         f.groupedList(r.index, GLOBALEVIDENCE, PA::getEvidCategoryList(), [](PA& e) { return e.type5; });
     }},
    {512, [](QG& f, const ReportRun& r) {
         f.groupedList(r.index, GLOBALEVIDENCE, PA::getEvidImportanceList(),
                       [](PA& e) { return intSlot(e, gv::IMPORTANCE); });
     }},
    {513, [](QG& f, const ReportRun& r) {
         f.groupedList(r.index, GLOBALEVIDENCE, PA::getEvidDirectnessList(),
                       [](PA& e) { return intSlot(e, gv::DIRECTNESS); });
     }},
    {514, [](QG& f, const ReportRun& r) { f.byConfidence(r.index, GLOBALEVIDENCE); }},
    {515, [](QG& f, const ReportRun& r) { f.byGedcomConfidence(r.index, GLOBALEVIDENCE); }},
    {516, [](QG& f, const ReportRun& r) {
         // For global evidence type3 holds the medium; in private evidence the same field is the
         // status (report 525).
         f.groupedList(r.index, GLOBALEVIDENCE, PA::getEvidMediumList(), [](PA& e) { return e.type3; });
     }},
    {517, [](QG& f, const ReportRun& r) {
         f.groupedList(r.index, GLOBALEVIDENCE, PA::getEvidConditionList(),
                       [](PA& e) { return intSlot(e, gv::CONDITION); });
     }},
    {518, [](QG& f, const ReportRun& r) {
         f.groupedList(r.index, GLOBALEVIDENCE, PA::getEvidSecurityList(),
                       [](PA& e) { return intSlot(e, gv::SECURITY); });
     }},
    {519, [](QG& f, const ReportRun& r) {
         f.groupedList(r.index, GLOBALEVIDENCE, PA::getExclusiveList(), [](PA& e) { return e.type4; });
     }},
    {520, [](QG& f, const ReportRun& r) { f.summaryList(r.index, PRIVATEEVIDENCE, f.summaryWriter()); }},
    {521, [](QG& f, const ReportRun& r) { f.refbyList(r.index, PRIVATEEVIDENCE, f.refbyWriter()); }},
    {525, [](QG& f, const ReportRun& r) {
         f.groupedList(r.index, PRIVATEEVIDENCE, PA::getEvidStatusList(), [](PA& e) { return e.type3; });
     }},
    {526, [](QG& f, const ReportRun& r) {
         f.groupedList(r.index, PRIVATEEVIDENCE, PA::getEvidWeightList(), [](PA& e) { return e.type2; });
     }},
    {527, [](QG& f, const ReportRun& r) { f.byConfidence(r.index, PRIVATEEVIDENCE); }},
    {528, [](QG& f, const ReportRun& r) { f.byGedcomConfidence(r.index, PRIVATEEVIDENCE); }},
    {540, [](QG& f, const ReportRun& r) {
         // Tests whether the link resolves, not whether an id is set, so evidence pointing to an
         // archive record that no longer exists is listed too. evidRef3 uses the same test, which
         // keeps reports 540 and 550 in agreement.
         f.filteredList(
             r.index, GLOBALEVIDENCE, [&f](PA& e) { return f.rec(e.fwdiid) == nullptr; }, f.summaryWriter());
     }},
    {550, Selected::personOrCouple, [](QG& f, const ReportRun& r) {
         // The body dereferences r.current without a test of its own. It relies on the
         // Selected::personOrCouple mark of this row, which has the run frame check the selected
         // record first.
         f.linkSections(r.index, *r.current,
                        [&f](PA& owner, const BB* evidence) { return f.evidRef3(owner, evidence); });
     }},
    // The computer-file reports (QG_computer_files.cpp).
    {571, [](QG& f, const ReportRun& r) { f.summaryList(r.index, COMPUTERFILE, f.summaryWriter()); }},
    {572, [](QG& f, const ReportRun& r) { f.refbyList(r.index, COMPUTERFILE, f.refbyWriter()); }},
    {573, [](QG& f, const ReportRun& r) { f.unreferencedList(r.index, COMPUTERFILE, f.idWriter()); }},
    {580, [](QG& f, const ReportRun& r) {
         f.groupedList(r.index, COMPUTERFILE, PA::getExclusiveList(), [](PA& c) { return c.type4; });
     }},
    {583, [](QG& f, const ReportRun& r) { f.bySuffix(r.index); }},
    {584, [](QG& f, const ReportRun& r) { f.bySize(r.index); }},
    {589, [](QG& f, const ReportRun& r) {
         // Looks at the name stored in the record and not at the disk: a record naming a file that
         // is absent from the MEDIA folder does not appear here.
         f.filteredList(
             r.index, COMPUTERFILE, [](PA& c) { return fileName(c).length() == 0; }, f.summaryWriter());
     }},
    {590, Selected::personOrCouple, [](QG& f, const ReportRun& r) {
         f.linkSections(r.index, *r.current,
                        [&f](PA& owner, const BB* evidence) { return f.cfRef3(owner, evidence); });
     }},
    // Held in reserve: no catalogue name offers it.
    {595, [](QG& f, const ReportRun& r) { f.exclusiveEvidence(r.index); }},
};
// clang-format on

QG::QG(Ref<vexomir::BH> lines) : ReportTexts(std::move(lines), REPORTS, Knobs{}) {}

// Shared by reports 514 and 527, which differ just in the record type they pass. Both evidence
// types keep this value in confi, so one picker does for both.
void QG::byConfidence(int index, char16_t type) {
    Grouping conf;
    conf.none = "(none)";
    conf.prefix = "Confidence: ";
    groupedList(
        index, type, PA::getEvidConfidenceList(), [](PA& e) { return e.confi; }, conf);
}

// Reads gconfi with its own value list, independently of confi, so a record's group here says
// nothing about its group under byConfidence. Serves reports 515 and 528.
void QG::byGedcomConfidence(int index, char16_t type) {
    Grouping conf;
    conf.none = "(none)";
    conf.prefix = "Gedcom Confidence: ";
    groupedList(
        index, type, PA::getGedConfidenceList(), [](PA& e) { return e.gconfi; }, conf);
}

}  // namespace stirpola
