// app/reports/generators/QD_couple_reports.cpp - QD's catalogue, dispatch, statistics and the whole-file
// couple lists.
#include "app/reports/generators/QD_couple_reports.h"

#include "app/model/PL_record_store.h"

namespace stirpola {

using vexomir::BB;
using vexomir::BE;
using vexomir::Ref;
using vexomir::String;

namespace cs = rec::couple::slot;

namespace {

// The settings in which the couple reports differ from the ReportTexts defaults. The constructor
// hands them to the base together with the REPORTS table.
ReportTexts::Knobs coupleKnobs() {
    ReportTexts::Knobs k;
    k.capacity = 2048;
    k.gapAfterCouple = true;
    k.missingBirth = "(not recorded)";
    return k;
}

}  // namespace

// Builds the catalogue on the first call and returns the same list afterwards. A name here and a
// row in REPORTS are tied only by the number, so a new report needs both; a row alone, such as
// 216, is never offered.
const BE& QD::getReportList() const {
    static const BE& r = []() -> const BE& {
        // Static, so the list outlives the lambda that fills it and the returned reference stays
        // valid.
        static BE list(50, 50);
        for (const char* name : {"RPT201 Selected Couple Summary Details",
                                 "?PT202 Selected Couple Parentage Summary Details",
                                 "?PT203 Selected Couple Full Details",
                                 "?PT204 Selected Couple Parentage Full Details",
                                 "RPT205 Selected Couple Index Card (5x3)",
                                 "RPT206 Selected Couple Index Card (6x4)",
                                 "RPT207 Selected Couple Index Card (8x5)",
                                 "?PT208 Selected Couple 3-gen Family Group Sheet",
                                 "?PT209 Selected Couple 5-gen Family Group Sheet",
                                 "?PT20x Selected Couple 7-gen Family Group Sheet",
                                 "RPT210 Selected Couple Record Statistics",
                                 "RPT211 Selected Couple Descendants List",
                                 "RPT212 Selected Couple Male Lines Descendants List",
                                 "RPT213 Selected Couple Female Lines Descendants List",
                                 "RPT221 Selected Couple Other Couples with a Partner in Common",
                                 "RPT251 All Couples Summary List",
                                 "RPT252 All Couples Parentage Summary List",
                                 "RPT260 All Couples by Type",
                                 "?PT2?? All Couples Detail List",
                                 "?PT2?? All Couples Parentage Detail List",
                                 "?PT2?2 Couple Evidence Confidence Score List",
                                 "?PT2?3 Parentage Evidence Confidence Score List",
                                 "RPT280 Unlinked Couple Records List",
                                 "RPT281 Unlinked Parentage Records List",
                                 "RPT282 Couple Records with a Missing Partner",
                                 "RPT283 Couples with Children",
                                 "?PT284 Couples with Twins etc",
                                 "RPT28? Couples with Unset List Values",
                                 "RPT285 Couples with No Children",
                                 "RPT292 Couples with No Addresses",
                                 "RPT293 Couples with No Events",
                                 "RPT294 Couples with No Marriage Event",
                                 "?PT296 Couples with No Evidence",
                                 "RPT297 Couples with No Group Records",
                                 "RPT298 Couples with No Note Records",
                                 "RPT299 Couples with No Task Records"})
            radd(list, name);
        return list;
    }();
    return r;
}

// Common body of the three card reports. It takes no size: the rows for 205, 206 and 207 carry
// that themselves, and it writes no header of its own, going straight to the card.
void QD::cardReport(PA& c) {
    indexCard(c);
    addEmpty();
    doReportFooter2();
}

// The couples family's reports by number.
// clang-format off
const ReportBody<QD> QD::REPORTS[] = {
    {201, Selected::couple, [](QD& f, const ReportRun& r) {
         // The rows marked Selected::couple are the ones that dereference r.current. Row 249 has
         // no such mark and passes the pointer on as it is; a new row that needs a couple should
         // carry the mark.
         f.header(r.index);
         f.reportSelectedCouple(*r.current);
         f.couple3(*r.current);
         f.footer();
     }},
    // The index cards, one size each.
    {205, Selected::couple, {Card::inch5x3}, [](QD& f, const ReportRun& r) { f.cardReport(*r.current); }},
    {206, Selected::couple, {Card::inch6x4}, [](QD& f, const ReportRun& r) { f.cardReport(*r.current); }},
    {207, Selected::couple, {Card::inch8x5}, [](QD& f, const ReportRun& r) { f.cardReport(*r.current); }},
    {210, Selected::couple, [](QD& f, const ReportRun& r) { f.statistics(r.index, *r.current); }},
    {211, Selected::couple, [](QD& f, const ReportRun& r) { f.descendantsReport(r.index, *r.current, 0); }},
    {212, Selected::couple, [](QD& f, const ReportRun& r) { f.descendantsReport(r.index, *r.current, 1); }},
    {213, Selected::couple, [](QD& f, const ReportRun& r) { f.descendantsReport(r.index, *r.current, 2); }},
    // Held in reserve: no catalogue name offers it.
    {216, [](QD& f, const ReportRun& r) {
         f.summaryList(r.index, COUPLE, [&f](PA& c) { f.couple2(c); });
         // Set after the list is written, so these values stand whatever the list writing leaves
         // in them. The sort column is -1 here and in 251, against 0 in the integrity lists.
         f.sortable = false;
         f.sorta = -1;
     }},
    {221, Selected::couple, [](QD& f, const ReportRun& r) { f.partnersInCommon(r.index, *r.current); }},
    // Held in reserve: no catalogue name offers 232 or 249.
    {232, [](QD& f, const ReportRun& r) {
         f.header(r.index);
         f.getConf(COUPLE, true);
         f.footer();
     }},
    {249, [](QD& f, const ReportRun& r) { f.couple249(r.index, r.current); }},
    {251, [](QD& f, const ReportRun& r) {
         f.filteredList(
             r.index, COUPLE, [](PA&) { return true; }, [&f](PA& c) { f.couple3(c); }, true);
         f.sortable = false;
         f.sorta = -1;
     }},
    {252, [](QD& f, const ReportRun& r) {
         f.filteredList(
             r.index, PARENTAGE, [](PA&) { return true; }, f.parentageWriter(), true);
     }},
    {260, [](QD& f, const ReportRun& r) { f.byType(r.index); }},
    {280, [](QD& f, const ReportRun& r) {
         f.integrityList(
             r.index, COUPLE,
             [&f](PA& c) {
                 // Tests the stored ids and not the records behind them. A partner id that leads
                 // nowhere still counts as a link here, and 282 is the report that lists such a
                 // couple.
                 return intSlot(c, cs::MALE_PARTNER) == 0 && intSlot(c, cs::FEMALE_PARTNER) == 0 &&
                        noIds(c, cs::CHILDREN);
             },
             f.typedWriter());
     }},
    {281, [](QD& f, const ReportRun& r) {
         // Both ends must be missing: no couple ahead and no person referring back. A parentage
         // record with a child but no couple is not listed.
         f.integrityList(
             r.index, PARENTAGE, [](PA& p) { return p.fwdiid == 0 && idCount(refbyOf(p)) == 0; },
             f.parentageWriter());
     }},
    {282, [](QD& f, const ReportRun& r) {
         f.integrityList(
             r.index, COUPLE,
             [&f](PA& c) {
                 // Looks the partners up, so an empty slot and an id without a record both count
                 // as missing. One absent partner is enough, which means that the couples listed
                 // by 280 appear here as well.
                 return !f.rec(intSlot(c, cs::MALE_PARTNER)) || !f.rec(intSlot(c, cs::FEMALE_PARTNER));
             },
             f.typedWriter());
     }},
    {283, [](QD& f, const ReportRun& r) {
         f.integrityList(
             r.index, COUPLE,
             [&f](PA& c) {
                 const BB* list = ids(c, cs::CHILDREN);
                 // A child counts only if its parentage record exists and some record refers to
                 // it. The first such child settles the matter.
                 for (int i = 0; i < idCount(list); i++)
                     if (PA* p = f.rec(list->get(i)); p && idCount(refbyOf(*p)) > 0) return true;
                 return false;
             },
             f.typedWriter());
     }},
    {285, [](QD& f, const ReportRun& r) {
         // Looks at the id list alone, so this is not the exact opposite of 283. A couple whose
         // single child id leads to a parentage record that nobody refers to appears in neither
         // list.
         f.integrityList(
             r.index, COUPLE, [](PA& c) { return noIds(c, cs::CHILDREN); }, f.typedWriter());
     }},
    {292, [](QD& f, const ReportRun& r) {
         // This and the other "no addresses, events, groups, notes or tasks" reports call
         // filteredList directly, so they do not get the sort settings that integrityList applies.
         f.filteredList(
             r.index, COUPLE, [](PA& c) { return noIds(c, cs::PRIVATE_ADDRESSES); }, f.untypedWriter());
     }},
    {293, [](QD& f, const ReportRun& r) {
         f.filteredList(
             r.index, COUPLE, [](PA& c) { return noIds(c, cs::PRIVATE_EVENTS); }, f.untypedWriter());
     }},
    {294, [](QD& f, const ReportRun& r) {
         f.filteredList(
             r.index, COUPLE,
             [&f](PA& c) {
                 // The couple's forward id leads to its marriage event, and that event's forward
                 // id to the global event. The couple is listed if either step fails, so a private
                 // event without its global record counts as no marriage.
                 PA* m = f.rec(c.fwdiid);
                 return !m || !f.rec(m->fwdiid);
             },
             f.typedWriter());
     }},
    // Held in reserve: no catalogue name offers it.
    {296, [](QD& f, const ReportRun& r) {
         f.header(r.index);
         f.noEvid1(COUPLE, "COUPLE");
         f.footer();
     }},
    {297, [](QD& f, const ReportRun& r) {
         f.filteredList(
             r.index, COUPLE, [](PA& c) { return noIds(c, cs::PRIVATE_GROUPS); }, f.untypedWriter());
     }},
    {298, [](QD& f, const ReportRun& r) {
         // Note ids, like the task ids in 299, come from their own accessor and not from a couple
         // slot, so they are counted directly.
         f.filteredList(
             r.index, COUPLE, [](PA& c) { return idCount(noteidOf(c)) == 0; }, f.typedWriter());
     }},
    {299, [](QD& f, const ReportRun& r) {
         f.filteredList(
             r.index, COUPLE, [](PA& c) { return idCount(taskidOf(c)) == 0; }, f.typedWriter());
     }},
};
// clang-format on

QD::QD(Ref<vexomir::BH> lines) : ReportTexts(std::move(lines), REPORTS, coupleKnobs()) {}

// Wraps filteredList for the reports on links between records, 280 to 285. keep decides which
// records are listed and writer prints each one; what this adds is the fixed sort state.
void QD::integrityList(int index, char16_t type, const std::function<bool(PA&)>& keep, const Writer& writer) {
    filteredList(index, type, keep, writer, true);
    // In id order: not sortable, sort column 0.
    sortable = false;
    sorta = 0;
}

void QD::statistics(int index, PA& c) {
    header(index);
    reportSelectedCouple(c);
    // Figures and labels are matched by position alone. The PARENTAGE figure is the length of the
    // CHILDREN list, since a couple's children are held as parentage records.
    const int counts[] = {idCount(ids(c, cs::CHILDREN)),
                          idCount(ids(c, cs::PRIVATE_ADDRESSES)),
                          idCount(ids(c, cs::PRIVATE_EVENTS)),
                          idCount(evididOf(c)),
                          idCount(ids(c, cs::PRIVATE_GROUPS)),
                          idCount(noteidOf(c)),
                          idCount(taskidOf(c)),
                          idCount(previdtypesOf(c))};
    const char* labels[] = {"PARENTAGE", "ADDRESSES",    "EVENTS",       "EVIDENCE",
                            "GROUPS",    "NOTE RECORDS", "TASK RECORDS", "OTHER IDS"};
    int total = 0;
    // The bound is written out, so a new figure needs three changes together: an entry in counts,
    // a label at the same position, and a higher limit here.
    for (int k = 0; k < 8; k++) {
        bz.reset();
        bz.a(counts[k], idlen()).b2().a(labels[k]);
        addLine(bz);
        total += counts[k];
    }
    countLine(total);
    footer();
}

// Lists the other couples of each partner, first the man's and then the woman's. The two passes
// are independent, so a second couple record for the same two people is written under both and
// adds 2 to the total.
void QD::partnersInCommon(int index, PA& c) {
    header(index);
    reportSelectedCouple(c);
    int n = 0;
    for (int slot : {cs::MALE_PARTNER, cs::FEMALE_PARTNER}) {
        // A slot with no partner leaves couples null, which counts as an empty list, so the loop
        // passes on to the other partner.
        PA* p = partner(c, slot);
        const BB* couples = p ? ids(*p, rec::person::slot::COUPLES) : nullptr;
        for (int i = 0; i < idCount(couples); i++) {
            PA* other = rec(couples->get(i), COUPLE);
            // The selected couple is in both partners' lists and is left out by id; ids without a
            // couple record are skipped too.
            if (!other || other->iid == c.iid) continue;
            couple1(*other, true);
            n++;
        }
    }
    countLine(n, "Number listed: ");
    footer();
}

// Gathers the couples into one group for each type, then prints the groups in the order of the
// type list. Types without couples still get a heading, followed by "(none recorded)".
void QD::byType(int index) {
    header(index, false);
    const StringArray& types = PA::getCoupleTypeList();
    std::vector<std::vector<int>> groups(static_cast<size_t>(types.length()));
    // The keys arrive in ascending order and are appended as they come, so each group is in id
    // order without a sort of its own.
    vexomir::IntArray all = persons->indexKeysToSortedIntArray(COUPLE);
    for (int i = 0; i < all.length(); i++) {
        PA* c = rec(all[i]);
        if (!c) continue;
        // A type outside the list goes to the first group, so the couple is still printed: with 10
        // types, a stored 12 or -1 becomes 0. getConf does the reverse and puts stray codes in the
        // last group.
        int k = c->type2 < 0 || c->type2 >= types.length() ? 0 : c->type2;
        groups[static_cast<size_t>(k)].push_back(c->iid);
    }
    int n = 0;
    for (int k = 0; k < types.length(); k++) {
        addEmpty();
        bz.reset();
        bz.a(types[k]).colon();
        addLine(bz);
        const auto& members = groups[static_cast<size_t>(k)];
        if (members.empty()) v->add(String("(none recorded)"));
        for (int id : members)
            if (PA* c = rec(id)) {
                couple3(*c);
                // Counted as each couple is written, so the total matches the entries printed and
                // not the number of index keys.
                n++;
            }
    }
    countLine(n);
    footer();
    // Only the sort column is set; unlike integrityList, this leaves sortable as it finds it.
    sorta = 0;
}

}  // namespace stirpola
