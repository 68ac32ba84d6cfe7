// tests/app/reports/generators/QC_hostile_pedigree_test.cpp - the person reports over the three
// hostile family shapes, loaded from GEDCOM files the test writes: a male line of 100,000
// generations (20,000 in the sanitizer build), 64 generations of intermarried pairs (a
// collapsed pedigree) and one family of 100,000 children. Every report ends with output that
// grows with the persons, run twice.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <map>
#include <sstream>

#include "app/datafile/PF_data_file.h"
#include "app/services/file_window_services.h"
#include "tests/app/reports/generators/person_store.h"

namespace stirpola {
namespace {

using testing::Store;
using Lines = std::vector<std::string>;
namespace cs = rec::couple::slot;
namespace ps = rec::person::slot;

/// Generation g (from 0): man "Man<g>", woman "Woman<g>", a couple; the man is a child of the
/// couple before, and with `siblings` the woman too (as make_hostile_file.py deepline/collapsed).
std::string pairsFile(int n, bool siblings) {
    std::ostringstream o;
    o << "0 HEAD\n1 CHAR UTF-8\n1 GEDC\n2 VERS 5.5\n";
    for (int g = 0; g < n; g++) {
        int m = 2 * g + 1, w = 2 * g + 2;
        std::string famc = g > 0 ? "1 FAMC @F" + std::to_string(g) + "@\n" : "";
        o << "0 @I" << m << "@ INDI\n1 NAME Man" << g << " /Line/\n1 SEX M\n"
          << famc << "1 FAMS @F" << g + 1 << "@\n";
        o << "0 @I" << w << "@ INDI\n1 NAME Woman" << g << " /Line/\n1 SEX F\n"
          << (siblings ? famc : "") << "1 FAMS @F" << g + 1 << "@\n";
    }
    for (int g = 0; g < n; g++) {
        int m = 2 * g + 1, w = 2 * g + 2;
        o << "0 @F" << g + 1 << "@ FAM\n1 HUSB @I" << m << "@\n1 WIFE @I" << w << "@\n";
        if (g + 1 < n) {
            o << "1 CHIL @I" << m + 2 << "@\n";
            if (siblings) o << "1 CHIL @I" << w + 2 << "@\n";
        }
    }
    o << "0 TRLR\n";
    return o.str();
}

/// Adam, Eve and n children, each child also naming the family.
std::string familyFile(int n) {
    std::ostringstream o;
    o << "0 HEAD\n1 CHAR UTF-8\n1 GEDC\n2 VERS 5.5\n";
    o << "0 @I1@ INDI\n1 NAME Adam /Many/\n1 SEX M\n1 FAMS @F1@\n";
    o << "0 @I2@ INDI\n1 NAME Eve /Many/\n1 SEX F\n1 FAMS @F1@\n";
    for (int i = 0; i < n; i++)
        o << "0 @I" << i + 3 << "@ INDI\n1 NAME Child" << i << " /Many/\n1 SEX "
          << "MF"[i % 2] << "\n1 FAMC @F1@\n";
    o << "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n";
    for (int i = 0; i < n; i++) o << "1 CHIL @I" << i + 3 << "@\n";
    o << "0 TRLR\n";
    return o.str();
}

struct Hostile {
    testing::FixedClock clock;
    FileWindowServices services;
    Ref<PF> pf = vexomir::make<PF>(services);
    std::map<std::string, Ref<PA>> byForename;
    explicit Hostile(const std::string& text) {
        char dir[] = "/tmp/qc_hostile_XXXXXX";
        EXPECT_TRUE(::mkdtemp(dir));
        std::string path = std::string(dir) + "/hostile.ged";
        std::ofstream(path) << text;
        pf->loadFile(String(path));
        EXPECT_EQ(pf->getFileStatus().toUtf8(), "OK");
        ::unlink(path.c_str());
        ::rmdir(dir);
        vexomir::BZ bz(1024);
        for (auto it = store().getIndexIterator(PC::PERSON); it.hasNext();) {
            Ref<PA> p = it.next();
            bz.reset();
            PA::getForenames2(store(), p.get(), bz);
            byForename[String::fromChars(bz.getChars()).toUtf8()] = p;
        }
    }
    PL& store() { return *pf->persons; }
    PA* person(const std::string& forename) { return byForename.at(forename).get(); }
};

Lines run(QC& qc, const char* code, PA* p) {
    const vexomir::BE& names = qc.getReportList();
    for (int i = 0; i < names.size(); i++)
        if (names.get(i).startsWith(String(code))) return Store::lines(*qc.getReport(i, p, nullptr));
    return {};
}

bool has(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

/// Runs each walk report twice on the person: both runs give the same lines, the report ends
/// with its footer, and it holds at most `perPerson` lines per person of the file.
void runsEnd(Hostile& h, QC& qc, PA* p, std::initializer_list<const char*> codes, size_t perPerson) {
    const size_t bound = perPerson * h.byForename.size() + 40;
    for (const char* code : codes) {
        Lines first = run(qc, code, p);
        Lines again = run(qc, code, p);
        ASSERT_FALSE(first.empty()) << code;
        bool card = first.size() >= 2 && first.end()[-2].compare(0, 9, "Produced ") == 0;
        EXPECT_TRUE(card || first.back().compare(0, 32, "End of Report - Number of Lines ") == 0) << code;
        EXPECT_LE(first.size(), bound) << code;
        EXPECT_TRUE(first == again) << code;
    }
}

constexpr std::initializer_list<const char*> UP = {"RPT110", "RPT111", "RPT112", "RPT113"};
constexpr std::initializer_list<const char*> DOWN = {"RPT121", "RPT122", "RPT123"};
constexpr std::initializer_list<const char*> OTHERS = {"RPT101", "RPT109", "RPT125", "RPT126", "RPT127"};

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build (some twenty-five times slower here) walks 20,000 generations: deep
// enough that numbers written out whole are cut past 1024 characters (and padded ones too),
// and that a walk looking back along the line for each person takes several times longer.
constexpr int MALE_LINE = 20000;
#else
constexpr int MALE_LINE = 100000;
#endif

TEST(QCHostile, MaleLineOfAHundredThousandGenerations) {
    const int n = MALE_LINE;
    Hostile h(pairsFile(n, false));
    QC qc(nullptr);
    qc.setFile(h.pf->persons);
    PA* youngest = h.person("Man" + std::to_string(n - 1));
    PA* oldest = h.person("Man0");
    runsEnd(h, qc, youngest, UP, 4);
    runsEnd(h, qc, oldest, DOWN, 4);
    runsEnd(h, qc, youngest, OTHERS, 1);
    // Numbers past an int's range are written 2^(g-1) for the man and 2^(g-1)+1 for his wife.
    Lines ahnen = run(qc, "RPT110", youngest);
    const std::string top = "2^" + std::to_string(n - 1);
    EXPECT_TRUE(has(ahnen, top + "  [" + std::to_string(oldest->iid) + "]  Line, Man0  b. (not recorded)"));
    EXPECT_TRUE(has(ahnen, top + "+1  [" + std::to_string(h.person("Woman0")->iid) +
                               "]  Line, Woman0  b. (not recorded)"));
    EXPECT_TRUE(has(ahnen, "1073741824  [" + std::to_string(h.person("Man" + std::to_string(n - 31))->iid) +
                               "]  Line, Man" + std::to_string(n - 31) + "  b. (not recorded)"));
    EXPECT_TRUE(has(ahnen, "2^31  [" + std::to_string(h.person("Man" + std::to_string(n - 32))->iid) +
                               "]  Line, Man" + std::to_string(n - 32) + "  b. (not recorded)"));
    EXPECT_TRUE(has(ahnen, "0000000001  [" + std::to_string(youngest->iid) + "]  Line, Man" +
                               std::to_string(n - 1) + "  b. (not recorded)"));
    EXPECT_TRUE(has(ahnen, "Number of recorded ancestors: " + std::to_string(2 * n - 2) + "  (" +
                               std::to_string(2 * n - 2) + " unique individuals)"));
}

// A female line: the offset of each number inside its generation is 2^(g-1) - 1, exact up to
// generation 200 and "..." past it, so no line grows with the depth.
TEST(QCHostile, FemaleLineNumbersStayShort) {
    Store s;
    const int n = 3000;
    std::vector<Ref<PA>> women;
    for (int g = 0; g < n; g++) women.push_back(s.person(1000 * (g + 1), "Eve", "Line", 2));
    for (int g = 0; g + 1 < n; g++) {
        int id = 1000 * (g + 1);
        auto c = s.couple(id + 300, 0, id + 1000);
        s.child(id + 400, *c, *women[static_cast<size_t>(g)]);
    }
    QC qc(nullptr);
    Lines lines = s.run(qc, "RPT110", women[0].get());
    EXPECT_EQ(lines.back().compare(0, 32, "End of Report - Number of Lines "), 0);
    EXPECT_LE(lines.size(), 3u * n + 20);
    size_t longest = 0;
    for (const std::string& l : lines) longest = std::max(longest, l.size());
    EXPECT_LT(longest, 120u);
    // 2^31 - 1 in generation 32; 2^199 + (2^199 - 1) in generation 200; "..." in 201.
    EXPECT_TRUE(has(lines, "2^31+2147483647  [32000]  Line, Eve  b. (not recorded)"));
    EXPECT_TRUE(
        has(lines,
            "2^199+803469022129495137770981046170581301261101496891396417650687  [200000]  Line, Eve  b. "
            "(not recorded)"));
    EXPECT_TRUE(has(lines, "2^200+...  [201000]  Line, Eve  b. (not recorded)"));
    EXPECT_TRUE(has(lines, "2^2999+...  [3000000]  Line, Eve  b. (not recorded)"));
}

TEST(QCHostile, SixtyFourGenerationsOfIntermarriedPairs) {
    const int n = 64;
    Hostile h(pairsFile(n, true));
    QC qc(nullptr);
    qc.setFile(h.pf->persons);
    ASSERT_EQ(h.byForename.size(), 128u);
    PA* last = h.person("Man63");
    PA* first = h.person("Man0");
    runsEnd(h, qc, last, UP, 10);
    runsEnd(h, qc, first, DOWN, 10);
    runsEnd(h, qc, last, OTHERS, 10);
    runsEnd(h, qc, h.person("Woman32"), UP, 10);
    // Every offered report but the one that always fails, twice on one person.
    const vexomir::BE& names = qc.getReportList();
    for (int i = 0; i < names.size(); i++) {
        if (i == 44) continue;
        std::string code = names.get(i).toUtf8().substr(0, 6);
        runsEnd(h, qc, h.person("Woman32"), {code.c_str()}, 10);
    }
    auto id = [&](const std::string& name) { return std::to_string(h.person(name)->iid); };
    // The pair of each generation is reached twice: the second time with a reference to the
    // first listing, and its ancestors are not walked again.
    Lines ahnen = run(qc, "RPT110", last);
    EXPECT_TRUE(has(ahnen, "0000000006  [" + id("Man61") + "]  Line, Man61  b. (not recorded)  (see 4)"));
    EXPECT_TRUE(has(ahnen, "0000000007  [" + id("Woman61") + "]  Line, Woman61  b. (not recorded)  (see 5)"));
    EXPECT_TRUE(has(ahnen, "2^63  [" + id("Man0") + "]  Line, Man0  b. (not recorded)"));
    EXPECT_TRUE(has(ahnen, "2^63+3  [" + id("Woman0") + "]  Line, Woman0  b. (not recorded)  (see 2^63+1)"));
    EXPECT_TRUE(has(ahnen, "Number of recorded ancestors: 250  (126 unique individuals)"));
    Lines anc = run(qc, "RPT111", last);
    EXPECT_TRUE(has(anc, "[" + std::string(6 - id("Man0").size(), '0') + id("Man0") +
                             "]  Line, Man0  b. (not recorded)  (see gen 64)"));
    Lines down = run(qc, "RPT121", first);
    EXPECT_TRUE(has(down, "Number of recorded descendants: 250  (126 unique individuals)"));
    EXPECT_TRUE(has(down, "----[" + std::string(6 - id("Man2").size(), '0') + id("Man2") +
                              "] Line, Man2  b. (not recorded)  (see gen 3)"));
}

TEST(QCHostile, FamilyOfAHundredThousandChildren) {
    const int n = 100000;
    Hostile h(familyFile(n));
    ASSERT_EQ(h.byForename.size(), static_cast<size_t>(n + 2));
    // Every child is linked once, from both of the file's sides.
    PA* father = h.person("Adam");
    const vexomir::BB* couples = father->peekIds(ps::COUPLES).get();
    ASSERT_TRUE(couples);
    ASSERT_EQ(couples->size(), 1);
    Ref<PA> family = h.store().get(couples->get(0));
    EXPECT_EQ(family->peekIds(cs::CHILDREN)->size(), n);
    for (int i : {0, 1, n / 2, n - 1}) {
        PA* child = h.person("Child" + std::to_string(i));
        ASSERT_EQ(child->peekIds(ps::PARENTAGES)->size(), 1) << i;
    }
    QC qc(nullptr);
    qc.setFile(h.pf->persons);
    runsEnd(h, qc, father, DOWN, 3);
    runsEnd(h, qc, h.person("Child7"), UP, 3);
    runsEnd(h, qc, h.person("Child7"), {"RPT126", "RPT127", "RPT101", "RPT109"}, 2);
}

}  // namespace
}  // namespace stirpola
