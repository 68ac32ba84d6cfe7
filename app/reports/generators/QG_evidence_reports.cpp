// app/reports/generators/QG_evidence_reports.cpp - QG's catalogue, dispatch and the evidence reports.
#include "app/reports/generators/QG_evidence_reports.h"

#include "app/model/PL_record_store.h"

namespace stirpola {

using vexomir::BB;
using vexomir::BE;
using vexomir::Ref;

namespace gv = rec::globalevidence::slot;

QG::QG(Ref<vexomir::BH> lines) : ReportTexts(std::move(lines), Knobs{}) {}

const BE& QG::getReportList() const {
    static const BE& r = []() -> const BE& {
        static BE list(33, 33);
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

void QG::gevid1(PA& r) {
    bz.reset();
    padId(bz, r.iid);
    bz.b();
    textOrNone(bz, userField(r, rec::MAIN_TEXT));
    addLine(bz);
}

int QG::evidRef3(PA& owner, const BB* evidence) {
    int n = 0;
    for (int i = 0; i < idCount(evidence); i++) {
        PA* p = rec(evidence->get(i));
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

int QG::cfRef3(PA& owner, const BB* evidence) {
    int n = 0;
    for (int i = 0; i < idCount(evidence); i++) {
        PA* p = rec(evidence->get(i));
        PA* g = p ? rec(p->fwdiid) : nullptr;
        if (!g) continue;
        const BB* files = ids(*g, gv::FILES);
        for (int k = 0; k < idCount(files); k++) {
            PA* f = rec(files->get(k));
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

void QG::produce(int number, int index, PA* current) {
    Writer summary = [this](PA& r) { gevid1(r); };
    Grouping conf;
    conf.none = "(none)";
    switch (number) {
        case 501:
            summaryList(index, GLOBALEVIDENCE, summary);
            return;
        case 502:
            refbyList(index, GLOBALEVIDENCE, [this](PA& r) { refby1(r); });
            return;
        case 503:
            unreferencedList(index, GLOBALEVIDENCE, [this](PA& r) { idText(r); });
            return;
        case 509:
            groupedList(index, GLOBALEVIDENCE, PA::getTemplateTypeList(),
                        [](PA& r) { return intSlot(r, gv::TEMPLATE_TYPE); });
            return;
        case 510:
            groupedList(index, GLOBALEVIDENCE, PA::getEvidTypeList(), [](PA& r) { return r.type2; });
            return;
        case 511:
            groupedList(index, GLOBALEVIDENCE, PA::getEvidCategoryList(), [](PA& r) { return r.type5; });
            return;
        case 512:
            groupedList(index, GLOBALEVIDENCE, PA::getEvidImportanceList(),
                        [](PA& r) { return intSlot(r, gv::IMPORTANCE); });
            return;
        case 513:
            groupedList(index, GLOBALEVIDENCE, PA::getEvidDirectnessList(),
                        [](PA& r) { return intSlot(r, gv::DIRECTNESS); });
            return;
        case 514:
        case 527:
            conf.prefix = "Confidence: ";
            groupedList(
                index, number == 514 ? GLOBALEVIDENCE : PRIVATEEVIDENCE, PA::getEvidConfidenceList(),
                [](PA& r) { return r.confi; }, conf);
            return;
        case 515:
        case 528:
            conf.prefix = "Gedcom Confidence: ";
            groupedList(
                index, number == 515 ? GLOBALEVIDENCE : PRIVATEEVIDENCE, PA::getGedConfidenceList(),
                [](PA& r) { return r.gconfi; }, conf);
            return;
        case 516:
            groupedList(index, GLOBALEVIDENCE, PA::getEvidMediumList(), [](PA& r) { return r.type3; });
            return;
        case 517:
            groupedList(index, GLOBALEVIDENCE, PA::getEvidConditionList(),
                        [](PA& r) { return intSlot(r, gv::CONDITION); });
            return;
        case 518:
            groupedList(index, GLOBALEVIDENCE, PA::getEvidSecurityList(),
                        [](PA& r) { return intSlot(r, gv::SECURITY); });
            return;
        case 519:
            groupedList(index, GLOBALEVIDENCE, PA::getExclusiveList(), [](PA& r) { return r.type4; });
            return;
        case 520:
            summaryList(index, PRIVATEEVIDENCE, summary);
            return;
        case 521:
            refbyList(index, PRIVATEEVIDENCE, [this](PA& r) { refby1(r); });
            return;
        case 525:
            groupedList(index, PRIVATEEVIDENCE, PA::getEvidStatusList(), [](PA& r) { return r.type3; });
            return;
        case 526:
            groupedList(index, PRIVATEEVIDENCE, PA::getEvidWeightList(), [](PA& r) { return r.type2; });
            return;
        case 540:
            filteredList(
                index, GLOBALEVIDENCE, [this](PA& r) { return rec(r.fwdiid) == nullptr; }, summary);
            return;
        case 550:
            if (checkPersonOrCouple(current))
                linkSections(index, *current,
                             [this](PA& owner, const BB* evidence) { return evidRef3(owner, evidence); });
            return;
        default:
            computerFileReport(number, index, current);
    }
}

}  // namespace stirpola
