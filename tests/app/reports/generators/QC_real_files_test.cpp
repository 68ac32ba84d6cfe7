// tests/app/reports/generators/QC_real_files_test.cpp - every person report over real GEDCOM files, deep
// Ahnentafel numbers and looping parentage.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/datafile/PF_data_file.h"
#include "app/services/file_window_services.h"
#include "tests/app/reports/generators/person_store.h"

namespace stirpola {
namespace {

using testing::Store;
using Lines = std::vector<std::string>;

struct Loaded {
    testing::FixedClock clock;
    FileWindowServices services;
    Ref<PF> pf = vexomir::make<PF>(services);
    explicit Loaded(const char* name) {
        pf->loadFile(String(std::string(STIRPOLA_TEST_DATA) + "/gedcom/" + name));
        EXPECT_EQ(pf->getFileStatus().toUtf8(), "OK") << name;
    }
    PL& store() { return *pf->persons; }
};

bool isSelectedPersonReport(const std::string& name) {
    return name.find("Selected Person") != std::string::npos;
}

/// Checks the frame of one report's lines; returns false (with a failure) when it is broken.
void checkShape(const std::string& name, const Lines& lines, bool sortable) {
    ASSERT_FALSE(lines.empty()) << name;
    if (lines.size() == 3 && lines[1] == "Cannot process request - ") return;
    const std::string end = "End of Report - Number of Lines ";
    if (lines.back().compare(0, end.size(), end) == 0) {
        EXPECT_EQ(std::stoul(lines.back().substr(end.size())), lines.size() - 1) << name;
        EXPECT_EQ(lines[0].compare(0, name.size(), name), 0) << name;
    } else {
        EXPECT_EQ(lines.end()[-2].compare(0, 9, "Produced "), 0) << name;  // an index card
    }
    if (sortable) {
        ASSERT_GE(lines.size(), 7u) << name;
        EXPECT_EQ(lines[2], "") << name;
        EXPECT_EQ(lines.end()[-4], "") << name;
        EXPECT_EQ(lines.end()[-3].compare(0, 7, "Number "), 0) << name;
        EXPECT_EQ(lines.end()[-2], "") << name;
        if (lines.size() > 7) {
            EXPECT_NE(lines[3], "") << name;  // the first data line follows at once
        }
    }
}

TEST(QCRealFiles, EveryOfferedReportForEveryPersonOfBach) {
    Loaded bach("bach.ged");
    QC qc(nullptr);
    qc.setFile(bach.pf->persons);
    const vexomir::BE& names = qc.getReportList();
    std::vector<Ref<PA>> people;
    for (auto it = bach.store().getIndexIterator(PC::PERSON); it.hasNext();) people.push_back(it.next());
    ASSERT_GT(people.size(), 30u);
    for (int i = 0; i < names.size(); i++) {
        std::string name = names.get(i).toUtf8();
        if (i == 44) {
            EXPECT_THROW(qc.getReport(i, people[0].get(), nullptr), vexomir::NumberFormatError);
            continue;
        }
        if (!isSelectedPersonReport(name)) {
            Lines lines = Store::lines(*qc.getReport(i, people[0].get(), nullptr));
            checkShape(name, lines, qc.isSortable());
            continue;
        }
        for (const auto& p : people) {
            Lines lines = Store::lines(*qc.getReport(i, p.get(), nullptr));
            EXPECT_FALSE(qc.isSortable()) << name;
            checkShape(name, lines, false);
            // The same report again on the same person: nothing of the first run is left over.
            EXPECT_TRUE(Store::lines(*qc.getReport(i, p.get(), nullptr)) == lines) << name;
            if (HasFailure()) return;
        }
    }
}

// An imported child link without a pedigree line is a birth link: the summary and the index card
// of bach.ged's Wilhelm Friedemann name his parents as those of a family made in the window do.
TEST(QCRealFiles, ImportedChildNamesItsNaturalParents) {
    Loaded bach("bach.ged");
    QC qc(nullptr);
    qc.setFile(bach.pf->persons);
    Ref<PA> p = bach.store().get(112);
    ASSERT_TRUE(p);
    const std::string parents = "son of Johann BACH [93] and Maria BACH [42]    Couple [50]  Parentage [120]";
    const vexomir::BE& names = qc.getReportList();
    for (const char* code : {"RPT101", "RPT103"}) {
        int i = 0;
        while (i < names.size() && names.get(i).toUtf8().rfind(code, 0) != 0) ++i;
        ASSERT_LT(i, names.size()) << code;
        Lines lines = Store::lines(*qc.getReport(i, p.get(), nullptr));
        EXPECT_NE(std::find(lines.begin(), lines.end(), parents), lines.end()) << code;
        EXPECT_EQ(std::find(lines.begin(), lines.end(), "Natural parents not recorded"), lines.end()) << code;
    }
}

/// 2^k as a decimal text.
std::string power(int k) {
    std::string n = "1";
    for (int i = 0; i < k; i++) {
        int carry = 0;
        for (size_t j = n.size(); j-- > 0;) {
            int d = (n[j] - '0') * 2 + carry;
            n[j] = static_cast<char>('0' + d % 10);
            carry = d / 10;
        }
        if (carry) n.insert(n.begin(), '1');
    }
    return n;
}

bool less(const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

/// Generations of the best-parent line above each person, found without recursion; a person
/// met again while its own line is open counts as the end of that line.
int deepestPerson(PL& pl, int& depthOut) {
    std::map<int, int> depth;
    int best = 0, bestDepth = 0;
    for (auto it = pl.getIndexIterator(PC::PERSON); it.hasNext();) {
        Ref<PA> start = it.next();
        std::vector<std::pair<int, int>> stack{{start->iid, 0}};
        std::map<int, bool> open;
        while (!stack.empty()) {
            auto& [id, side] = stack.back();
            if (depth.count(id)) {
                stack.pop_back();
                continue;
            }
            open[id] = true;
            Ref<PA> p = pl.get(id);
            Ref<PA> c = p ? PA::getBestParentCouple(pl, p.get(), true, true) : nullptr;
            int partners[2] = {c ? c->peekIntValue(rec::couple::slot::MALE_PARTNER) : 0,
                               c ? c->peekIntValue(rec::couple::slot::FEMALE_PARTNER) : 0};
            if (side < 2) {
                int next = partners[side++];
                if (next && pl.get(next) && !depth.count(next) && !open[next]) stack.push_back({next, 0});
                continue;
            }
            int d = 1;
            for (int q : partners)
                if (depth.count(q)) d = std::max(d, depth[q] + 1);
            depth[id] = d;
            open[id] = false;
            stack.pop_back();
        }
        if (depth[start->iid] > bestDepth) {
            bestDepth = depth[start->iid];
            best = start->iid;
        }
    }
    depthOut = bestDepth;
    return best;
}

void checkAhnentafel(const char* file, int minGenerations) {
    Loaded f(file);
    int depth = 0;
    int id = deepestPerson(f.store(), depth);
    ASSERT_GE(depth, minGenerations) << file;
    QC qc(nullptr);
    qc.setFile(f.pf->persons);
    Lines lines = Store::lines(*qc.getReport(5, f.store().get(id).get(), nullptr));
    int g = 0, numbered = 0;
    for (const std::string& line : lines) {
        if (line.compare(0, 11, "Generation ") == 0) {
            g = std::stoi(line.substr(11));
            continue;
        }
        if (g == 0 || line.empty() || line[0] < '0' || line[0] > '9') continue;
        // Up to generation 31 the number itself, zero-padded; then 2^(g-1) + the offset m < 2^(g-1).
        std::string n = line.substr(0, line.find(' '));
        if (g <= 31) {
            n.erase(0, std::min(n.find_first_not_of('0'), n.size() - 1));
            EXPECT_FALSE(less(n, power(g - 1))) << file << " generation " << g << ": " << line;
            EXPECT_TRUE(less(n, power(g))) << file << " generation " << g << ": " << line;
        } else {
            const std::string base = "2^" + std::to_string(g - 1);
            ASSERT_EQ(n.compare(0, base.size(), base), 0) << file << ": " << line;
            if (n.size() > base.size()) {
                ASSERT_EQ(n[base.size()], '+') << line;
                std::string m = n.substr(base.size() + 1);
                EXPECT_NE(m, "0") << line;
                EXPECT_NE(m[0], '0') << line;
                EXPECT_TRUE(less(m, power(g - 1))) << file << " generation " << g << ": " << line;
            }
        }
        numbered++;
        if (::testing::Test::HasFailure()) return;
    }
    // An ancestor met again is walked only where it was first (nearest) listed, so the listing
    // may end before the longest line of descent does.
    EXPECT_GE(g, minGenerations) << file;
    EXPECT_LE(g, depth) << file;
    EXPECT_GT(numbered, g);
}

TEST(QCRealFiles, AhnentafelNumbersOfTheDeepestLinesStayInTheirGenerations) {
    checkAhnentafel("IrishKings-ansi.ged", 90);
    checkAhnentafel("royal92.ged", 70);
}

TEST(QCRealFiles, LoopingParentageEnds) {
    Store s;
    // Ann is the child of Bob and Cat; Bob is the child of Ann and Dan: Ann is her own
    // grandmother, and Bob his own grandchild.
    auto ann = s.person(1, "Ann", "Loop", 2);
    auto bob = s.person(2, "Bob", "Loop", 1);
    auto cat = s.person(3, "Cat", "Loop", 2);
    auto dan = s.person(4, "Dan", "Loop", 1);
    s.child(11, *s.couple(10, 2, 3), *ann);
    s.child(13, *s.couple(12, 4, 1), *bob);
    QC qc(nullptr);
    Lines ahnen = s.run(qc, "RPT110", ann.get());
    EXPECT_EQ(Lines(ahnen.begin() + 5, ahnen.begin() + 17),
              (Lines{"Generation 1:  Subject", "1  [1]  Loop, Ann  b. (not recorded)", "",
                     "Generation 2:  Parents", "2  [2]  Loop, Bob  b. (not recorded)",
                     "3  [3]  Loop, Cat  b. (not recorded)", "", "Generation 3:  Grand Parents",
                     "4  [4]  Loop, Dan  b. (not recorded)", "5  [1]  Loop, Ann  b. (not recorded)  (see 1)",
                     "", "Number of recorded ancestors: 4  (4 unique individuals)"}));
    for (const char* code : {"RPT111", "RPT112", "RPT113", "RPT121", "RPT122", "RPT123", "RPT127"}) {
        for (PA* p : {ann.get(), bob.get(), cat.get(), dan.get()}) {
            Lines lines = s.run(qc, code, p);
            EXPECT_LT(lines.size(), 60u) << code;
            EXPECT_EQ(lines.back().compare(0, 15, "End of Report -"), 0) << code;
        }
    }
    Lines down = s.run(qc, "RPT121", dan.get());
    EXPECT_EQ(Lines(down.end() - 6, down.end() - 2),
              (Lines{"Number of recorded descendants: 3  (2 unique individuals)", "",
                     "The following individuals appear more than once:",
                     "[000002]  Loop, Bob  b. (not recorded)  (2 times, gen 2-4)"}));
}

}  // namespace
}  // namespace stirpola
