// app/reports/generators/QC_pedigree_walks.cpp - QC's pedigree walks: ancestor tables, Ahnentafel and
// ancestor listings, descendants, generation labels.
#include "app/model/PL_record_store.h"
#include "app/reports/generators/QC_person_reports.h"

namespace stirpola {

using vexomir::BB;
using vexomir::String;

namespace {

/// 2k + plus for a decimal text k: exact at any length.
std::string twice(const std::string& k, int plus) {
    std::string out(k.size() + 1, '0');
    int carry = plus;
    for (size_t i = k.size(); i-- > 0;) {
        int d = (k[i] - '0') * 2 + carry;
        out[i + 1] = static_cast<char>('0' + d % 10);
        carry = d / 10;
    }
    out[0] = static_cast<char>('0' + carry);
    return carry ? out : out.substr(1);
}

/// The walk's own links, kept while a table is built: for each entry the position of the entry
/// it was reached from, and whether it must not be followed (it is already on its own line).
struct WalkLinks {
    std::vector<std::vector<int>> from;
    std::vector<std::vector<char>> stop;

    /// Whether `id` is the entry (gen, j) or one of the entries it was reached from.
    template <class Table>
    bool onPath(const Table& table, int id, int gen, int j) const {
        for (; gen >= 0 && j >= 0; gen--) {
            if (table[static_cast<size_t>(gen)][static_cast<size_t>(j)] == id) return true;
            j = from[static_cast<size_t>(gen)][static_cast<size_t>(j)];
        }
        return false;
    }
};

}  // namespace

void QC::getAncestorTable(int id, int mode) {
    buildAncestorTable(id, mode, false);
}

void QC::getAncestorTable2(int id, int mode) {
    buildAncestorTable(id, mode, true);
}

void QC::buildAncestorTable(int id, int mode, bool numbers) {
    anctab.clear();
    ahnentab.clear();
    idtable.removeAll();
    WalkLinks links;
    anctab.push_back({id});
    if (numbers) ahnentab.push_back({"1"});
    links.from.push_back({-1});
    links.stop.push_back({0});
    for (;;) {
        const int g = static_cast<int>(anctab.size()) + 1;
        const std::vector<int>& prev = anctab.back();
        const std::vector<char>& prevStop = links.stop.back();
        size_t room = prev.size() <= 4096 ? prev.size() * 2 : prev.size();
        std::vector<int> next, from;
        std::vector<char> stop;
        std::vector<std::string> nums;
        next.reserve(room);
        bool holdsPerson = false;
        for (size_t j = 0; j < prev.size(); j++) {
            if (prevStop[j]) continue;
            PA* r = rec(prev[j]);
            if (!r) continue;
            Ref<PA> couple = PA::getBestParentCouple(*persons, r, true, true);
            if (!couple) continue;
            for (int side = 0; side < 2; side++) {
                if ((mode == 1 && side == 1) || (mode == 2 && side == 0)) continue;
                int pid = intSlot(
                    *couple, side == 0 ? rec::couple::slot::MALE_PARTNER : rec::couple::slot::FEMALE_PARTNER);
                if (pid != 0) {
                    holdsPerson = true;
                    idtable.updateCount(pid, g);
                }
                bool loops = pid != 0 && links.onPath(anctab, pid, g - 2, static_cast<int>(j));
                next.push_back(pid);
                from.push_back(static_cast<int>(j));
                stop.push_back(loops ? 1 : 0);
                if (numbers) nums.push_back(twice(ahnentab.back()[j], side));
            }
        }
        if (!holdsPerson) break;
        anctab.push_back(std::move(next));
        links.from.push_back(std::move(from));
        links.stop.push_back(std::move(stop));
        if (numbers) ahnentab.push_back(std::move(nums));
    }
}

int QC::getAhnentafel(int id) {
    PA* subject = rec(id);
    if (!subject || subject->type != PERSON) return 0;
    getAncestorTable2(id, 0);
    const int G = static_cast<int>(anctab.size());
    std::string first = "1";
    for (int i = 1; i < G; i++) first = twice(first, 0);
    const int width = static_cast<int>(first.size());
    int count = 0;
    for (int g = 1; g <= G; g++) {
        addEmpty();
        bz.reset();
        bz.a("Generation ").a(g).colon().b2().a(getParentage(g));
        addLine(bz);
        const std::vector<int>& gen = anctab[static_cast<size_t>(g - 1)];
        const std::vector<std::string>& nums = ahnentab[static_cast<size_t>(g - 1)];
        for (size_t j = 0; j < gen.size(); j++) {
            if (gen[j] == 0) continue;
            bz.reset();
            const std::string& n = nums[j];
            for (size_t pad = n.size(); pad < static_cast<size_t>(width); pad++) bz.a(u'0');
            bz.a(String(n)).b2();
            plainId(bz, gen[j]);
            bz.b2();
            addPersonBasicDetails(rec(gen[j]), bz);
            addLine(bz);
            count++;
        }
    }
    anctab.clear();
    ahnentab.clear();
    return count - 1;
}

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
        for (int pid : anctab[g - 1]) {
            if (pid == 0) continue;
            PA* r = rec(pid);
            bz.reset();
            padId(bz, pid);
            bz.b2();
            addPersonBasicDetails(r, bz);
            addLine(bz);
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
            count++;
        }
    }
    anctab.clear();
    return count - 1;
}

int QC::getDescendants(PA* p, int mode) {
    idtable.removeAll();
    if (!p) return 0;
    return descendantWalk({p->iid}, 1, mode, false, idtable);
}

String QC::getParentage(int n) {
    return generationLabel(n, "Parents");
}

String QC::getRelationship(const std::string& number) {
    if (number.empty() || number.size() > 7) return String("");
    long n = std::stol(number);
    if (n < 1 || n >= 8388608) return String("");
    if (n == 1) return String("Subject");
    int g = 0;
    while ((1L << (g + 1)) <= n) g++;  // n lies in band 2^g .. 2^(g+1)-1
    const char* who = n % 2 == 0 ? "father" : "mother";
    const char* whoCap = n % 2 == 0 ? "Father" : "Mother";
    if (g == 1) return String(whoCap);
    if (g == 2) return String(std::string("Grand") + who);
    if (g == 3) return String(std::string("G-Grand") + who);
    return String("G" + std::to_string(g - 2) + "-Grand" + who);
}

}  // namespace stirpola
