// app/reports/generators/QC_person_reports.cpp - QC's catalogue, dispatch, selected-person line and record
// reads.
#include "app/reports/generators/QC_person_reports.h"

#include "app/model/PL_record_store.h"

namespace stirpola {

namespace ps = rec::person::slot;

using vexomir::BE;
using vexomir::CharArray;
using vexomir::Ref;
using vexomir::String;

namespace {

// Names in catalogue order. The number in a name such as RPT101 is the one its body carries in
// REPORTS, so a change to either list has to be matched in the other. Names beginning with "?"
// mostly have no body there; 102, 141 and 145 do, and the table marks those as held in reserve.
const char* const NAMES[] = {
    "RPT101 Selected Person Summary Details",
    "?PT102 Selected Person Full Details",
    "RPT103 Selected Person Index Card (5x3)",
    "RPT104 Selected Person Index Card (6x4)",
    "RPT105 Selected Person Index Card (8x5)",
    "?PT10? Selected Person Medical Details",
    "RPT109 Selected Person Record Statistics",
    "RPT110 Selected Person Ahnentafel List",
    "RPT111 Selected Person Ancestor List",
    "RPT112 Selected Person Male Line Ancestor List",
    "RPT113 Selected Person Female Line Ancestor List",
    "?PT114 Selected Person Ancestry Convergence Points",
    "RPT121 Selected Person Descendants List",
    "RPT122 Selected Person Male Lines Descendants List",
    "RPT123 Selected Person Female Lines Descendants List",
    "?PT124 Selected Person Descendancy Convergence Points",
    "RPT125 Selected Person Couples List",
    "?PT12x Selected Person Uncles/Aunts List",
    "?PT12x Selected Person Nephews/Nieces List",
    "RPT126 Selected Person Siblings List",
    "RPT127 Selected Person First Cousins List",
    "?PT12x Selected Person All Cousins List",
    "?PT13x Selected Person 3-Generation Family List",
    "?PT13x Selected Person 5-Generation Family List",
    "?PT13x Selected Person 7-Generation Family List",
    "RPT140 All Persons Summary List",
    "?PT141 All Persons Detail List",
    "RPT142 All Persons Male List",
    "RPT143 All Persons Female List",
    "RPT144 All Persons Other Gender Value List",
    "?PT145 All Persons Evidence Confidence Score List",
    "RPT147 All Persons Surname Summary List",
    "?PT148 All Persons Prefixed Surname Summary List",
    "?PT149 All Persons Hyphenated Surname Summary List",
    "?PT150 All Persons Compound Surname Summary List",
    "?PT151 All Persons Surname Soundex List",
    "RPT152 All Persons Forename Summary List",
    "RPT153 All Persons Title Summary List",
    "RPT154 All Persons Nationality Summary List",
    "RPT155 All Persons Religion Summary List",
    "RPT156 All Persons Education Summary List",
    "RPT157 All Persons Occupation Summary List",
    "?PT158 All Persons Medical Summary List",
    "RPT161 All Persons Surname Values Counts",
    "RPT162 All Persons Forename Values Counts",
    "RPT163 All Persons Title Values Counts",
    "RPT164 All Persons Nationality Values Counts",
    "RPT165 All Persons Religion Values Counts",
    "RPT166 All Persons Education Values Counts",
    "RPT167 All Persons Occupation Values Counts",
    "RPT170 Persons with a Same Surname Value as Selected Person",
    "RPT171 Persons with a Same Forename Value as Selected Person",
    "RPT172 Persons with a Same Title Value as Selected Person",
    "RPT173 Persons with a Same Nationality Value as Selected Person",
    "RPT174 Persons with a Same Religion Value as Selected Person",
    "RPT175 Persons with a Same Education Value as Selected Person",
    "RPT176 Persons with a Same Occupation Value as Selected Person",
    "RPT180 Persons with no other Person connection",
    "RPT181 Persons with no Parentage",
    "RPT182 Persons with no Couple Records",
    "RPT183 Persons with Couple Records but no Children",
    "RPT18? Persons with Unset List Values",
    "RPT184 Persons with No Surname",
    "RPT185 Persons with No Forenames",
    "RPT186 Persons with No Titles",
    "RPT187 Persons with No Nationality",
    "RPT188 Persons with No Religion",
    "RPT189 Persons with No Education",
    "RPT190 Persons with missing Education Address",
    "RPT191 Persons with No Occupation",
    "RPT192 Persons with missing Occupation Address",
    "RPT193 Persons with No Medical Record",
    "RPT194 Persons with No Addresses",
    "RPT195 Persons with No Events",
    "?PT195 Persons with No Birth Event",
    "?PT195 Persons with No Death Event",
    "?PT195 Persons with No Burial Event",
    "?PT196 Persons with No Evidence",
    "RPT197 Persons with No Group Records",
    "RPT198 Persons with No Note Records",
    "RPT199 Persons with No Task Records",
};

}  // namespace

namespace {
// Settings in which the persons family differs; a knob not set here keeps its default. This is a
// free function because the constructor needs the result for its base class, before any member of
// QC exists.
ReportTexts::Knobs personKnobs() {
    ReportTexts::Knobs k;
    k.headerGap = 9;
    k.unknownNumberLine = false;
    k.footerCountsItself = false;
    k.missingBirth = "(not recorded)";
    return k;
}
}  // namespace

// The list is built on the first call and then shared by all QC objects. Both statics live until
// the program ends, so the returned reference stays valid; initialisation of a local static runs
// once, even with several threads calling.
const BE& QC::catalogue() {
    static const BE& r = []() -> const BE& {
        static BE list(50, 50);
        for (const char* name : NAMES) radd(list, name);
        return list;
    }();
    return r;
}

// Hands out the shared list itself, not a copy made for this object.
const BE& QC::getReportList() const {
    return catalogue();
}

// The persons family's reports by number.
// clang-format off
const ReportBody<QC> QC::REPORTS[] = {
    {101, Selected::person, [](QC& f, const ReportRun& r) {
         // Bodies of this kind dereference r.current without a test and rely on the
         // Selected::person mark of their entry. A new body that uses r.current needs the same
         // mark; the whole-file entries go without it and do not touch r.current.
         f.header(r.index);
         f.person2(*r.current);
         f.footer();
     }},
    // Held in reserve: no catalogue name offers it.
    {102, Selected::person, [](QC& f, const ReportRun& r) {
         f.header(r.index);
         f.person3(*r.current);
         f.footer();
     }},
    {103, 105, Selected::person, [](QC& f, const ReportRun& r) {
         // One body serves the whole range 103 to 105, and only the person is passed on, not the
         // number. The card comes without the header call that other bodies make, and it closes
         // with doReportFooter2 in place of footer.
         f.indexCard(*r.current);
         f.addEmpty();
         f.doReportFooter2();
     }},
    {109, Selected::person, [](QC& f, const ReportRun& r) { f.recordStatistics(r.index, *r.current); }},
    {110, Selected::person, [](QC& f, const ReportRun& r) {
         // The walk is passed as a closure that writes its own lines and returns the number for
         // the label, here the ancestors without the subject. It captures f and r by reference, so
         // it may be run only while walkReport is active and must not be stored.
         f.walkReport(r.index, *r.current, "Number of recorded ancestors: ",
                      [&] { return f.getAhnentafel(r.current->iid); });
     }},
    {111, Selected::person, [](QC& f, const ReportRun& r) {
         f.walkReport(r.index, *r.current, "Number of recorded ancestors: ",
                      [&] { return f.getAncestors(r.current->iid); });
     }},
    {112, Selected::person, [](QC& f, const ReportRun& r) {
         f.walkReport(r.index, *r.current, "Number of recorded male line ancestors: ",
                      [&] { return f.getMAncestors(r.current->iid); });
     }},
    {113, Selected::person, [](QC& f, const ReportRun& r) {
         f.walkReport(r.index, *r.current, "Number of recorded female line ancestors: ",
                      [&] { return f.getFAncestors(r.current->iid); });
     }},
    {121, Selected::person, [](QC& f, const ReportRun& r) {
         // The last argument picks the lines to follow: 0 for all descendants, 1 for male lines
         // and 2 for female lines, as the labels of the three entries tell. The pointer goes in
         // whole because getDescendants needs the record and answers null with 0.
         f.walkReport(r.index, *r.current, "Number of recorded descendants: ",
                      [&] { return f.getDescendants(r.current, 0); });
     }},
    {122, Selected::person, [](QC& f, const ReportRun& r) {
         f.walkReport(r.index, *r.current, "Number of recorded male lines descendants: ",
                      [&] { return f.getDescendants(r.current, 1); });
     }},
    {123, Selected::person, [](QC& f, const ReportRun& r) {
         f.walkReport(r.index, *r.current, "Number of recorded female lines descendants: ",
                      [&] { return f.getDescendants(r.current, 2); });
     }},
    {125, Selected::person, [](QC& f, const ReportRun& r) { f.couplesList(r.index, *r.current); }},
    {126, Selected::person, [](QC& f, const ReportRun& r) { f.siblingsList(r.index, *r.current); }},
    {127, Selected::person, [](QC& f, const ReportRun& r) { f.cousinsList(r.index, *r.current); }},
    // The whole-file lists: sortable from the column after the id.
    {140, [](QC& f, const ReportRun& r) { f.summaryList(r.index, PERSON, f.personWriter(false)); }},
    // Held in reserve: no catalogue name offers it.
    {141, [](QC& f, const ReportRun& r) { f.summaryList(r.index, PERSON, [&f](PA& p) { f.person3(p); }); }},
    {142, [](QC& f, const ReportRun& r) {
         f.filteredList(
             r.index, PERSON, [](PA& p) { return p.type2 == rec::code::sex::MALE; }, f.personWriter(false));
     }},
    {143, [](QC& f, const ReportRun& r) {
         f.filteredList(
             r.index, PERSON, [](PA& p) { return p.type2 == rec::code::sex::FEMALE; }, f.personWriter(false));
     }},
    {144, [](QC& f, const ReportRun& r) {
         // Takes exactly the persons that 142 and 143 leave out, so each person belongs to one of
         // the three lists. A further sex code would appear here until it gets a list of its own.
         // The flag given to personWriter is true here and false in those two.
         f.filteredList(
             r.index, PERSON,
             [](PA& p) { return p.type2 != rec::code::sex::MALE && p.type2 != rec::code::sex::FEMALE; },
             f.personWriter(true));
     }},
    // Held in reserve: no catalogue name offers it.
    {145, [](QC& f, const ReportRun& r) {
         f.header(r.index);
         f.getConf(PERSON, true);
         f.footer();
     }},
    {147, [](QC& f, const ReportRun& r) { f.summaryList(r.index, SURNAME, [&f](PA& s) { f.surname2(s); }); }},
    {152, [](QC& f, const ReportRun& r) {
         // This and the similar summary entries go through value records, not persons, so v is a
         // forename record here. The writer captures f by reference and is valid only during the
         // call.
         f.summaryList(r.index, FORENAME, [&f](PA& v) { f.forename1(v, false); });
     }},
    {153, [](QC& f, const ReportRun& r) {
         f.summaryList(r.index, TITLE, [&f](PA& v) { f.title1(v, false); });
     }},
    {154, [](QC& f, const ReportRun& r) {
         f.summaryList(r.index, NATIONALITY, [&f](PA& v) { f.nat1(v, false); });
     }},
    {155, [](QC& f, const ReportRun& r) {
         f.summaryList(r.index, RELIGION, [&f](PA& v) { f.rel1(v, false); });
     }},
    {156, [](QC& f, const ReportRun& r) {
         f.summaryList(r.index, EDUCATION, [&f](PA& v) { f.edu1(v, false); });
     }},
    {157, [](QC& f, const ReportRun& r) {
         f.summaryList(r.index, OCCUPATION, [&f](PA& v) { f.occ1(v, false); });
     }},
    {161, [](QC& f, const ReportRun& r) { f.valueCounts(r.index, SURNAME, "Surnames", "Surname"); }},
    {162, [](QC& f, const ReportRun& r) { f.valueCounts(r.index, FORENAME, "Forenames", "Forename"); }},
    {163, [](QC& f, const ReportRun& r) { f.valueCounts(r.index, TITLE, "Titles", "Title"); }},
    {164, [](QC& f, const ReportRun& r) {
         // The two words go into the footer of valueCounts, which here reads "Number of
         // Nationalities listed:" and "Total Nationality Records:". They are separate arguments
         // because the plural cannot be formed by adding an "s".
         f.valueCounts(r.index, NATIONALITY, "Nationalities", "Nationality");
     }},
    {165, [](QC& f, const ReportRun& r) { f.valueCounts(r.index, RELIGION, "Religions", "Religion"); }},
    {166, [](QC& f, const ReportRun& r) { f.valueCounts(r.index, EDUCATION, "Educations", "Education"); }},
    {167, [](QC& f, const ReportRun& r) { f.valueCounts(r.index, OCCUPATION, "Occupations", "Occupation"); }},
    {170, Selected::person, [](QC& f, const ReportRun& r) {
         // The slot is read from the selected person and from everyone else alike. Only the main
         // text of the surname records is compared, so "van Berg" matches "Berg" if "van" is
         // stored as the prefix, although report 161 counts the two apart.
         f.sameValueList(r.index, *r.current, ps::SURNAMES);
     }},
    {171, Selected::person, [](QC& f, const ReportRun& r) {
         // A person can hold several forenames, and each pair that agrees gives a line: sharing
         // both "Anna" and "Maria" with the selected person lists someone twice.
         f.sameValueList(r.index, *r.current, ps::FORENAMES);
     }},
    {172, Selected::person, [](QC& f, const ReportRun& r) {
         f.sameValueList(r.index, *r.current, ps::TITLES);
     }},
    {173, Selected::person, [](QC& f, const ReportRun& r) {
         f.sameValueList(r.index, *r.current, ps::NATIONALITIES);
     }},
    {174, Selected::person, [](QC& f, const ReportRun& r) {
         f.sameValueList(r.index, *r.current, ps::RELIGIONS);
     }},
    {175, Selected::person, [](QC& f, const ReportRun& r) {
         f.sameValueList(r.index, *r.current, ps::EDUCATIONS);
     }},
    {176, Selected::person, [](QC& f, const ReportRun& r) {
         f.sameValueList(r.index, *r.current, ps::OCCUPATIONS);
     }},
    // The integrity lists: sortable from the column after the id.
    {180, [](QC& f, const ReportRun& r) {
         // "No connection" means being neither a child nor a partner in a couple: both lists must
         // be empty. Other links, such as shared events or groups, are not looked at.
         f.filteredList(
             r.index, PERSON, [](PA& p) { return noIds(p, ps::PARENTAGES) && noIds(p, ps::COUPLES); },
             f.personWriter(false));
     }},
    {181, [](QC& f, const ReportRun& r) {
         f.filteredList(
             r.index, PERSON, [](PA& p) { return noIds(p, ps::PARENTAGES); }, f.personWriter(false));
     }},
    {182, [](QC& f, const ReportRun& r) { f.withoutCouples(r.index); }},
    {183, [](QC& f, const ReportRun& r) {
         // childlessCouples writes only its lines and its count, so this entry adds the header,
         // the sort column and the footer itself. withoutCouples does all of that on its own,
         // which is why entry 182 is a single call. The plain footer is used here because
         // countFooter would print a second count.
         f.header(r.index);
         f.sortFromId();
         f.childlessCouples();
         f.footer();
     }},
    {184, [](QC& f, const ReportRun& r) { f.withoutValue(r.index, ps::SURNAMES); }},
    {185, [](QC& f, const ReportRun& r) { f.withoutValue(r.index, ps::FORENAMES); }},
    {186, [](QC& f, const ReportRun& r) { f.withoutValue(r.index, ps::TITLES); }},
    {187, [](QC& f, const ReportRun& r) { f.withoutValue(r.index, ps::NATIONALITIES); }},
    {188, [](QC& f, const ReportRun& r) { f.withoutValue(r.index, ps::RELIGIONS); }},
    {189, [](QC& f, const ReportRun& r) { f.withoutValue(r.index, ps::EDUCATIONS); }},
    {190, [](QC& f, const ReportRun& r) { f.withoutValueAddress(r.index, ps::EDUCATIONS); }},
    {191, [](QC& f, const ReportRun& r) { f.withoutValue(r.index, ps::OCCUPATIONS); }},
    {192, [](QC& f, const ReportRun& r) { f.withoutValueAddress(r.index, ps::OCCUPATIONS); }},
    {193, [](QC& f, const ReportRun& r) {
         // The medical slot holds a single id, not a list, hence the comparison with 0. Any other
         // id passes as a medical record, without a look at whether the record exists or has text.
         f.filteredList(
             r.index, PERSON, [](PA& p) { return intSlot(p, ps::MEDICAL) == 0; }, f.detailsWriter());
     }},
    {194, [](QC& f, const ReportRun& r) {
         // Here an id in the list is enough to keep a person out of the report. The entries built
         // on withoutValue are stricter: they also list a person whose records are all missing or
         // have an empty main text.
         f.filteredList(
             r.index, PERSON, [](PA& p) { return noIds(p, ps::PRIVATE_ADDRESSES); }, f.detailsWriter());
     }},
    {195, [](QC& f, const ReportRun& r) {
         // Any private event counts, whatever its kind, so a person with only a burial event is
         // not listed here.
         f.filteredList(
             r.index, PERSON, [](PA& p) { return noIds(p, ps::PRIVATE_EVENTS); }, f.detailsWriter());
     }},
    {197, [](QC& f, const ReportRun& r) { f.withoutValue(r.index, ps::PRIVATE_GROUPS); }},
    {198, [](QC& f, const ReportRun& r) {
         // Notes, like the tasks of the next entry, are reached through an accessor instead of a
         // person slot, so the test goes through idCount and not noIds.
         f.filteredList(
             r.index, PERSON, [](PA& p) { return idCount(noteidOf(p)) == 0; }, f.detailsWriter());
     }},
    {199, [](QC& f, const ReportRun& r) {
         f.filteredList(
             r.index, PERSON, [](PA& p) { return idCount(taskidOf(p)) == 0; }, f.detailsWriter());
     }},
};
// clang-format on

QC::QC(Ref<vexomir::BH> lines) : ReportTexts(std::move(lines), REPORTS, personKnobs()) {}

// Opens a line with the padded id and, if asked for, a label. bz is emptied first, so the previous
// line must already have been added; the caller appends the rest and then calls addLine.
void QC::lineStart(const PA& r, bool label, const char* labelText) {
    bz.reset();
    padId(bz, r.iid);
    bz.b();
    if (label) bz.a(labelText);
}

// Closes a list with an empty line, the count and doReportFooter1. The number follows the label
// directly, so the label brings its own spacing: "Number listed:  " and 3 give "Number listed:
// 3". A count of 0 is printed as well, which tells an empty result from a report that stopped
// early. Nothing may be added to the list after this call, or it would land below the footer.
void QC::countFooter(const char* label, int count) {
    addEmpty();
    bz.reset();
    bz.a(label).a(count);
    addLine(bz);
    doReportFooter1();
}

}  // namespace stirpola
