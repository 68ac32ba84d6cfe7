// app/reports/generators/QC_pedigree_walks.cpp - QC's pedigree walks: ancestor tables, Ahnentafel and
// ancestor listings, descendants, generation labels.
#include <algorithm>

#include "app/model/PL_record_store.h"
#include "app/reports/generators/QC_person_reports.h"

namespace stirpola {

using vexomir::BB;
using vexomir::String;

namespace {

/// 2k + plus for a decimal text k: exact at any length.
std::string twice(const std::string& k, int plus) {
    // Schoolbook doubling from the last digit, with one spare place in front. For "47" and plus 1,
    // 7 gives 15, so 5 is written and 1 carried; 4 gives 9, and the result is "95". As plus is 0
    // or 1, the carry cannot exceed 1.
    std::string out(k.size() + 1, '0');
    int carry = plus;
    for (size_t i = k.size(); i-- > 0;) {
        int d = (k[i] - '0') * 2 + carry;
        out[i + 1] = static_cast<char>('0' + d % 10);
        carry = d / 10;
    }
    out[0] = static_cast<char>('0' + carry);
    // The spare place is kept only when a carry fills it: "50" becomes "100", while "0" doubled
    // stays "0", the exact text that ahnentafelText tests for.
    return carry ? out : out.substr(1);
}

}  // namespace

/// Ahnentafel numbers that an int holds (generations 1 to 31) are written in decimal; from
/// generation 32 on, the number 2^(g-1) + m of generation g is written "2^(g-1)+m" ("2^(g-1)"
/// when m is 0), m being the exact decimal offset inside the generation. A male line thus stays
/// a few characters wide at any depth.
/// An offset longer than MAX_OFFSET_DIGITS (which no line of 200 generations or fewer reaches)
/// is not carried further: it is written "...", so a line stays short whatever the depth.
std::string QC::ahnentafelText(int g, const std::string& offset) {
    // Generation 3 with offset "2" gives 4 + 2 = 6. std::stoll throws on an empty text, but
    // offsets become empty only when they outgrow MAX_OFFSET_DIGITS, far beyond these generations.
    if (g <= INT_GENERATIONS) return std::to_string((1LL << (g - 1)) + std::stoll(offset));
    std::string out = "2^" + std::to_string(g - 1);
    if (offset.empty())
        out += "+...";
    else if (offset != "0")
        out += "+" + offset;
    return out;
}

void QC::getAncestorTable(int id, int mode) {
    buildAncestorTable(id, mode, false);
}

void QC::getAncestorTable2(int id, int mode) {
    buildAncestorTable(id, mode, true);
}

// Fills parallel tables, read as [generation - 1][position]: anctab holds ids, seenat the
// generation in which a repeated ancestor was first listed or -1, and ahnentab, only when numbers
// is set, the offsets. Mode 1 follows male partners only, mode 2 female partners only, and 0 both.
// The caller empties the tables with clearTables.
void QC::buildAncestorTable(int id, int mode, bool numbers) {
    anctab.clear();
    ahnentab.clear();
    seenat.clear();
    firstAt.clear();
    idtable.removeAll();
    anctab.push_back({id});
    if (numbers) ahnentab.push_back({"0"});
    seenat.push_back({-1});
    firstAt.emplace(id, std::make_pair(1, 0));
    for (;;) {
        const int g = static_cast<int>(anctab.size()) + 1;
        // These references point into the outer vectors and may dangle once push_back below moves
        // them, so they are taken afresh in each pass and not used after it.
        const std::vector<int>& prev = anctab.back();
        const std::vector<int>& prevSeen = seenat.back();
        // A position yields at most two parents. Up to 4096 positions get that full room; a wider
        // generation starts with its own size and grows if needed, which avoids claiming memory
        // that repeated or unknown ancestors would leave unused.
        size_t room = prev.size() <= 4096 ? prev.size() * 2 : prev.size();
        std::vector<int> next, seen;
        std::vector<std::string> nums;
        next.reserve(room);
        bool holdsPerson = false;
        for (size_t j = 0; j < prev.size(); j++) {
            // An ancestor met again was walked where it was first listed.
            if (prevSeen[j] >= 0) continue;
            PA* r = rec(prev[j]);
            if (!r) continue;
            Ref<PA> couple = PA::getBestParentCouple(*persons, r, true, true);
            if (!couple) continue;
            for (int side = 0; side < 2; side++) {
                if ((mode == 1 && side == 1) || (mode == 2 && side == 0)) continue;
                int pid = intSlot(
                    *couple, side == 0 ? rec::couple::slot::MALE_PARTNER : rec::couple::slot::FEMALE_PARTNER);
                int again = -1;
                if (pid != 0) {
                    holdsPerson = true;
                    idtable.updateCount(pid, g);
                    // emplace leaves an existing entry alone, so firstAt keeps the first place of
                    // each person. It has to run before the push_back below, while next.size() is
                    // still the position this person will get.
                    auto [at, fresh] = firstAt.emplace(pid, std::make_pair(g, static_cast<int>(next.size())));
                    if (!fresh) again = at->second.first;
                }
                // An unknown partner is stored as 0 instead of being dropped, so that next, seen
                // and nums share the same index.
                next.push_back(pid);
                seen.push_back(again);
                if (numbers) {
                    const std::string& k = ahnentab.back()[j];
                    // The father of offset m stands at 2m in the next generation and the mother at
                    // 2m + 1. Person 5 is offset 1 of generation 3, so the father is offset 2 of
                    // generation 4: 8 + 2 = 10. An empty offset stays empty for all ancestors
                    // beyond it.
                    std::string m = k.empty() ? k : twice(k, side);
                    nums.push_back(m.size() > MAX_OFFSET_DIGITS ? std::string() : std::move(m));
                }
            }
        }
        // A generation of unknown partners only is not stored. The walk also ends when records
        // form a circle, because a person met again is not expanded and each id is therefore
        // expanded at most once.
        if (!holdsPerson) break;
        anctab.push_back(std::move(next));
        seenat.push_back(std::move(seen));
        if (numbers) ahnentab.push_back(std::move(nums));
    }
}

// Writes the numbered list and returns how many ancestor lines it holds, repeated ones included
// and the subject excluded. A missing record or one that is no person gives 0 and writes nothing.
int QC::getAhnentafel(int id) {
    PA* subject = rec(id);
    if (!subject || subject->type != PERSON) return 0;
    getAncestorTable2(id, 0);
    const int G = static_cast<int>(anctab.size());
    // The width of the first number of the last generation, at most that of 2^31.
    const int width = static_cast<int>(std::to_string(1LL << (std::min(G, INT_GENERATIONS + 1) - 1)).size());
    int count = 0;
    for (int g = 1; g <= G; g++) {
        addEmpty();
        bz.reset();
        bz.a("Generation ").a(g).colon().b2().a(getParentage(g));
        addLine(bz);
        const std::vector<int>& gen = anctab[static_cast<size_t>(g - 1)];
        const std::vector<std::string>& nums = ahnentab[static_cast<size_t>(g - 1)];
        const std::vector<int>& seen = seenat[static_cast<size_t>(g - 1)];
        for (size_t j = 0; j < gen.size(); j++) {
            if (gen[j] == 0) continue;
            bz.reset();
            const std::string n = ahnentafelText(g, nums[j]);
            if (g <= INT_GENERATIONS)
                for (size_t pad = n.size(); pad < static_cast<size_t>(width); pad++) bz.a(u'0');
            bz.a(String(n)).b2();
            plainId(bz, gen[j]);
            bz.b2();
            addPersonBasicDetails(rec(gen[j]), bz);
            if (seen[j] >= 0) {
                // The entry is sure to exist, since seen is set only from firstAt. Its generation
                // and position lead to the first number: an ancestor first listed as 9 and met
                // again as 12 is written as 12 with "(see 9)".
                auto first = firstAt.at(gen[j]);
                bz.b2().a("(see ").a(String(ahnentafelText(
                    first.first,
                    ahnentab[static_cast<size_t>(first.first - 1)][static_cast<size_t>(first.second)])));
                bz.a(u')');
            }
            addLine(bz);
            count++;
        }
    }
    clearTables();
    return count - 1;
}

// Lists ancestors with a block for their parents. The mode narrows which ancestors are walked, but
// both partners are shown under each one, even in a single-line listing. Repeated ancestors count
// again in the result, and the subject does not.
int QC::ancestorListing(int id, int mode) {
    PA* subject = rec(id);
    if (!subject || subject->type != PERSON) return 0;
    getAncestorTable(id, mode);
    int count = 0;
    for (size_t g = 1; g <= anctab.size(); g++) {
        addEmpty();
        bz.reset();
        bz.a("Generation ").a(static_cast<int>(g)).colon().b2().a(getParentage(static_cast<int>(g)));
        addLine(bz);
        const std::vector<int>& seen = seenat[g - 1];
        for (size_t j = 0; j < anctab[g - 1].size(); j++) {
            int pid = anctab[g - 1][j];
            if (pid == 0) continue;
            PA* r = rec(pid);
            bz.reset();
            padId(bz, pid);
            bz.b2();
            addPersonBasicDetails(r, bz);
            count++;
            if (seen[j] >= 0) {
                // Listed again with where its parents were shown; not walked again.
                bz.b2().a("(see gen ").a(seen[j]).a(u')');
                addLine(bz);
                continue;
            }
            addLine(bz);
            // Must ask for the couple with the same flags as buildAncestorTable, or the parents
            // shown here could differ from the ones the next generation lists.
            Ref<PA> couple = r ? PA::getBestParentCouple(*persons, r, true, true) : nullptr;
            bz.reset();
            bz.a("--Parents: ");
            if (couple)
                plainId(bz, couple->iid);
            else
                bz.a("(not known)");
            addLine(bz);
            if (couple) {
                for (int slot : {rec::couple::slot::MALE_PARTNER, rec::couple::slot::FEMALE_PARTNER}) {
                    int partner = intSlot(*couple, slot);
                    PA* pr = rec(partner);
                    bz.reset();
                    bz.a("----");
                    padId(bz, partner);
                    bz.b2();
                    if (pr)
                        addPersonBasicDetails(pr, bz);
                    else
                        bz.a("(not known)");
                    addLine(bz);
                }
            }
        }
    }
    clearTables();
    return count - 1;
}

// Leaves idtable alone, so the counts of the last walk outlive the tables; the next walk empties
// it.
void QC::clearTables() {
    anctab.clear();
    ahnentab.clear();
    seenat.clear();
    firstAt.clear();
}

int QC::getDescendants(PA* p, int mode) {
    idtable.removeAll();
    if (!p) return 0;
    return descendantWalk({p->iid}, 1, mode, false, idtable);
}

String QC::getParentage(int n) {
    return generationLabel(n, "Parents");
}

// Expects decimal digits; std::stol throws on text without a leading number. Seven characters
// bound the value before it is converted, and the second test stops it below 2^23. For 11, the
// band is 8 to 15, so g is 3, and the odd number makes it "G-Grandmother"; 22 gives
// "G2-Grandfather".
String QC::getRelationship(const std::string& number) {
    if (number.empty() || number.size() > 7) return String("");
    long n = std::stol(number);
    if (n < 1 || n >= 8388608) return String("");
    if (n == 1) return String("Subject");
    int g = 0;
    while ((1L << (g + 1)) <= n) g++;  // n lies in band 2^g .. 2^(g+1)-1
    // Parity tells only the sex of that one ancestor, not the side of the family: 4 and 6 are both
    // "Grandfather".
    const char* who = n % 2 == 0 ? "father" : "mother";
    const char* whoCap = n % 2 == 0 ? "Father" : "Mother";
    if (g == 1) return String(whoCap);
    if (g == 2) return String(std::string("Grand") + who);
    // Handled apart because the general form below would write "G1-Grand" here.
    if (g == 3) return String(std::string("G-Grand") + who);
    return String("G" + std::to_string(g - 2) + "-Grand" + who);
}

}  // namespace stirpola
