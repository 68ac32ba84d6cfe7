// app/reports/generators/QF_address_reports.cpp - QF's catalogue and the address reports.
#include "app/reports/generators/QF_address_reports.h"

#include "app/model/PL_record_store.h"

namespace stirpola {

using vexomir::BE;
using vexomir::CharArray;
using vexomir::Ref;
using vexomir::String;

namespace gau = rec::globaladdress::user;

namespace {

// Supplies the address reports: the catalogue of names, the one-line and referenced-by forms of a
// global address, and the table that ties report numbers to their bodies. The one-line forms share
// addressLine and differ in the label after the id, while addressRefby1 spreads the same parts
// over several lines. Both read the address lines, the place and the short form in that order and
// leave out empty parts. Table entries hand these writers, with a record type and a test or
// grouping value, to the list methods of the base class.
ReportTexts::Knobs addressKnobs() {
    ReportTexts::Knobs k;
    k.unknownNumberLine = false;
    return k;
}

}  // namespace

// Filled on the first call and kept in a static, so the returned reference stays valid. Of the 22
// names, the nine that begin with RPT are the offered ones; the other 13 begin with a question
// mark.
const BE& QF::getReportList() const {
    static const BE& r = []() -> const BE& {
        static BE list(22, 22);
        for (const char* name : {"RPT401 All Global Addresses Summary List",
                                 "RPT402 All Global Addresses Referenced-By List",
                                 "RPT403 All Global Addresses Unreferenced List",
                                 "RPT405 Global Addresses by Residence Type",
                                 "RPT406 Global Addresses by Exclusive Status",
                                 "RPT407 Global Addresses by Complete Status",
                                 "?PT409 All Global Addresses Detail List",
                                 "?PT420 Global Addresses with Unset List Values",
                                 "RPT421 Global Addresses with no Evidence Records",
                                 "?PT451 All Private Addresses Summary List",
                                 "?PT452 All Private Addresses Referenced-By List",
                                 "?PT453 All Private Addresses Unreferenced List",
                                 "?PT455 Private Addresses by Usethis Status",
                                 "?PT456 Private Addresses by Category",
                                 "?PT457 Private Addresses by ???? cat",
                                 "?PT458 Private Addresses by ???? cat",
                                 "RPT460 Private Addresses with no Global Address",
                                 "?PT481 Selected Address Full Details",
                                 "RPT482 Selected Person/Couple Summary Address Details",
                                 "?PT483 Selected Person/Couple Full Address Details",
                                 "?PT4x1 Private Address Evidence Confidence Score List",
                                 "?PT4x2 Global Address Evidence Confidence Score List"})
            radd(list, name);
        return list;
    }();
    return r;
}

// Puts the whole address on one line. Address lines A and B with place C give "ADDRESS=A, B
// PLAC=C"; an address with none of the parts still gives a line with its id and label.
void QF::addressLine(PA& a, const char* label) {
    bz.reset();
    padId(bz, a.iid);
    bz.b().a(label);
    // Both a missing list and an empty one are passed over, so "ADDRESS=" does not appear without
    // text after it.
    if (auto lines = a.linesIn(rec::globaladdress::slot::ADDRESS_LINES); lines && lines->size() > 0) {
        bz.a("ADDRESS=");
        for (int i = 0; i < lines->size(); i++) {
            bz.a(lines->get(i));
            // A comma follows each address line but the last, which gets a blank to part it from
            // the place.
            bz.a(i + 1 < lines->size() ? ", " : " ");
        }
    }
    CharArray place = userField(a, gau::GEDCOM_PLAC);
    if (place.length() > 0) bz.a("PLAC=").a(place);
    CharArray shortForm = userField(a, gau::SHORT_FORM);
    if (shortForm.length() > 0) bz.a("SHORTFORM=").a(shortForm);
    addLine(bz);
}

void QF::address1(PA& a) {
    addressLine(a, "");
}

void QF::globalAddress1(PA& a) {
    addressLine(a, "Global Address: ");
}

void QF::addressRefby1(PA& a) {
    addEmpty();
    // The id, then the address lines, the place and the short form, each part on a line of its
    // own; the later parts stand behind six blanks.
    bz.reset();
    padId(bz, a.iid);
    bz.b();
    // True while bz holds the id and nothing of it has been added yet. It decides whether the next
    // part shares the id's line or starts a line of its own.
    bool pending = true;
    if (auto lines = a.linesIn(rec::globaladdress::slot::ADDRESS_LINES); lines && lines->size() > 0) {
        bz.a("ADDRESS=");
        for (int i = 0; i < lines->size(); i++) {
            // This blank and the comma below together make the ", " between two address lines.
            if (i > 0) bz.b();
            bz.a(lines->get(i));
            if (i + 1 < lines->size()) bz.comma();
        }
        addLine(bz);
        bz.reset();
        pending = false;
    }
    for (auto [label, field] :
         {std::pair{"PLAC=", gau::GEDCOM_PLAC}, std::pair{"SHORTFORM=", gau::SHORT_FORM}}) {
        CharArray t = userField(a, field);
        // An empty field leaves both bz and pending as they are, so the id still waits for the
        // next part that has text.
        if (t.length() == 0) continue;
        // Indents once the id's line is out. An address with a short form alone prints it right
        // after the id; one with address lines as well prints it on the second line, behind the
        // blanks.
        if (!pending) bz.a(u' ', 6);
        bz.a(label).a(t);
        addLine(bz);
        bz.reset();
        pending = false;
    }
    // Reached with pending still true when the address has no lines, place or short form; the id
    // then gets a line to itself, and the referrers below still have a heading.
    if (pending) addLine(bz);
    referrerLines(
        a,
        [this](PA& f) {
            // This callback appends to bz without adding a line. It gives a global event its
            // description and leaves other referrers unchanged.
            if (f.type == GLOBALEVENT) bz.a(":  ").a(userField(f, rec::MAIN_TEXT));
        },
        [this](PA& f) { privateOwners(f); });
}

// The addresses family's reports by number.
// clang-format off
const ReportBody<QF> QF::REPORTS[] = {
    {401, [](QF& f, const ReportRun& r) { f.summaryList(r.index, GLOBALADDRESS, f.lineWriter()); }},
    {402, [](QF& f, const ReportRun& r) {
         f.refbyList(
             r.index, GLOBALADDRESS, [&f](PA& a) { f.addressRefby1(a); }, false);
     }},
    {403, [](QF& f, const ReportRun& r) { f.unreferencedList(r.index, GLOBALADDRESS, f.lineWriter()); }},
    {405, [](QF& f, const ReportRun& r) {
         // The callback's value chooses the heading from the category list; reports 406 and 407 do
         // the same with type4 and type3.
         f.groupedList(r.index, GLOBALADDRESS, PA::getAddrCatList(), [](PA& a) { return a.type2; });
     }},
    {406, [](QF& f, const ReportRun& r) {
         f.groupedList(r.index, GLOBALADDRESS, PA::getExclusiveList(), [](PA& a) { return a.type4; });
     }},
    {407, [](QF& f, const ReportRun& r) {
         // The headings are made on the first run and then reused. Their order is tied to type3: 0
         // stands for not complete and 1 for complete, so swapping them would put addresses under
         // the wrong heading.
         static const StringArray complete = [] {
             StringArray s(2);
             s[0] = String("Address not Complete:");
             s[1] = String("Address Complete:");
             return s;
         }();
         f.groupedList(r.index, GLOBALADDRESS, complete, [](PA& a) { return a.type3; });
     }},
    // Held in reserve: no catalogue name offers it.
    {409, [](QF& f, const ReportRun& r) {
         // The test turns down every record, so no address passes the filter.
         f.filteredList(
             r.index, GLOBALADDRESS, [](PA&) { return false; }, f.lineWriter());
     }},
    {421, [](QF& f, const ReportRun& r) {
         // Keeps the addresses whose list of evidence ids is empty; the ids themselves are not
         // looked up.
         f.filteredList(
             r.index, GLOBALADDRESS, [](PA& a) { return idCount(evididOf(a)) == 0; }, f.lineWriter());
     }},
    // Held in reserve: no catalogue name offers them.
    {425, 426, Selected::person, [](QF& f, const ReportRun& r) {
         // The body does not branch on the report number: a header and a footer are written in
         // either case.
         f.header(r.index, false);
         f.footer();
     }},
    {460, [](QF& f, const ReportRun& r) {
         // An address id that leads to no record counts as no global address, because the test is
         // on the record and not on the id.
         f.filteredList(
             r.index, PRIVATEADDRESS, [&f](PA& p) { return f.rec(p.fwdiid) == nullptr; },
             [&f](PA& p) { f.firstOwnerLine(p); });
     }},
    {482, Selected::personOrCouple, [](QF& f, const ReportRun& r) {
         // r.current must point to a record, as it is dereferenced here. The slot constants say
         // where a person and a couple keep their private addresses, and the two callbacks write
         // the private and the global lines.
         f.selectedSummary(
             r.index, *r.current, rec::person::slot::PRIVATE_ADDRESSES, rec::couple::slot::PRIVATE_ADDRESSES,
             [&f](PA& p) { f.privateRefersLine(p, " Private Address: "); },
             [&f](PA& g) { f.globalAddress1(g); }, "Number of Global Addresses listed:  ");
         // Follows the summary so that this value is the one left at the end; with an id width of
         // 5 it is 7.
         f.sorta = idlen() + 2;
     }},
};
// clang-format on

QF::QF(Ref<vexomir::BH> lines) : ReportTexts(std::move(lines), REPORTS, addressKnobs()) {}

}  // namespace stirpola
