// bench/chart_layout_bench.cpp - the charts: the descendant layout of a person with 5,000 descendants, and the
// ancestor worksheet drawn into a PDF file.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include "app/chartdraw/descendant_layout.h"
#include "app/chartdraw/worksheet_page.h"
#include "app/model/record_slots.h"

using namespace stirpola;
using vexomir::make;
using vexomir::Ref;

namespace {

/// A store of `total` descendants of person 1: every couple has `kids` children, each of whom
/// marries once (the partners come from outside), generation by generation.
struct Family {
    Ref<PL> pl = make<PL>(20011);
    // One counter numbers persons, couples and parentages alike. The root is made first, so it has
    // id 1.
    int next = 1;
    Ref<PA> person(int sex) {
        auto p = pl->createFastMode(nullptr, PC::PERSON, next++);
        p->type2 = static_cast<int8_t>(sex);
        return p;
    }
    // `made` counts the root and its descendants but not the partners. With total 40 and kids 2,
    // nineteen couples bring it from 1 to 39, and a twentieth gets a single child.
    Family(int total, int kids) {
        std::vector<Ref<PA>> gen{person(rec::code::sex::MALE)};
        int made = 1;
        // With kids 0 the next generation stays empty and `made` stops growing; the empty test is
        // what ends the loop then.
        while (made < total && !gen.empty()) {
            std::vector<Ref<PA>> nextGen;
            for (auto& p : gen) {
                // Tested before the partner is made, so no couple is left without children once
                // the total is reached.
                if (made >= total) break;
                auto partner = person(p->type2 == rec::code::sex::MALE ? rec::code::sex::FEMALE : rec::code::sex::MALE);
                auto c = pl->createFastMode(nullptr, PC::COUPLE, next++);
                bool male = p->type2 == rec::code::sex::MALE;
                c->setObjInt(rec::couple::slot::PARTNER_LINK, 1);
                c->setObjInt(rec::couple::slot::MALE_PARTNER, male ? p->iid : partner->iid);
                c->setObjInt(rec::couple::slot::FEMALE_PARTNER, male ? partner->iid : p->iid);
                p->getObjIds(rec::person::slot::COUPLES)->add(c->iid);
                partner->getObjIds(rec::person::slot::COUPLES)->add(c->iid);
                auto children = c->getObjIds(rec::couple::slot::CHILDREN);
                for (int k = 0; k < kids && made < total; k++, made++) {
                    auto child = person(k % 2 ? rec::code::sex::FEMALE : rec::code::sex::MALE);
                    // Child and couple are joined through this record: it holds both their ids,
                    // and each of them lists its id rather than the other's.
                    auto f = pl->createFastMode(nullptr, PC::PARENTAGE, next++);
                    f->type4 = f->type5 = static_cast<int8_t>(rec::code::parentage::NATURAL);
                    f->fwdiid = c->iid;
                    f->editRefby().add(child->iid);
                    child->getObjIds(rec::person::slot::PARENTAGES)->add(f->iid);
                    children->add(f->iid);
                    nextGen.push_back(child);
                }
            }
            gen.swap(nextGen);
        }
    }
};

void BM_DescendantLayout(benchmark::State& state) {
    Family f(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    DescendantLayout lay;
    Ref<PA> root = f.pl->get(1);
    for (auto _ : state) {
        lay.layout(f.pl.get(), root.get());
        benchmark::DoNotOptimize(lay.treey);
    }
    state.counters["rows"] = lay.treey;
    state.counters["columns"] = lay.treex;
    state.counters["passes"] = lay.passes;
}
// Args are total and kids, which set the depth: 3 kids give 9 generations, 8 give 6 (4681 persons
// in the first five, 319 in the last) and 2 give 13.
BENCHMARK(BM_DescendantLayout)->Args({5000, 3})->Args({5000, 8})->Args({5000, 2})->Unit(benchmark::kMillisecond);

void BM_WorksheetPdf(benchmark::State& state) {
    Family f(40, 2);
    WorksheetPage page;
    page.setFile(f.pl);
    page.setCurrentPerson(f.pl->get(f.next - 1));
    // The process id keeps runs going on at the same time from writing to one file. Each pass
    // reuses the path, and the file is removed after the timed loop.
    std::string path = "/tmp/chart_layout_bench_" + std::to_string(getpid()) + ".pdf";
    for (auto _ : state) page.writePdf(vexomir::String::fromUtf8(path));
    unlink(path.c_str());
}
BENCHMARK(BM_WorksheetPdf)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
