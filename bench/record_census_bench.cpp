// bench/record_census_bench.cpp - what a loaded store's records hold: user texts, id lists by length, repeated texts.
//
// Counts, over every record of one loaded file, the figures that decide which change of a
// record's layout saves memory: records whose user texts are all empty (a user-text list made
// only when a text is stored), id lists of one or two values (lists held in the record), line
// lists of one line with the bytes of their line arrays (a first line held inside the list), and
// texts that other records repeat (texts shared between records). The file is the one named by
// STIRPOLA_CENSUS_FILE, else tests/data/gedcom/pres2020.ged. The time is that of one pass.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "app/model/PA_record.h"
#include "app/model/PL_record_store.h"
#include "big_gedcom.h"

using namespace stirpola;
using namespace vexomir;

namespace {

PF& censusFile() {
    static PF* pf = [] {
        const char* f = std::getenv("STIRPOLA_CENSUS_FILE");
        return loadedFile(f ? f : std::string(STIRPOLA_TEST_DATA) + "/gedcom/pres2020.ged");
    }();
    return *pf;
}

struct Census {
    double records = 0, userAllEmpty = 0, userOnlyStamp = 0, userEntries = 0, userEmptyEntries = 0;
    double lists[2][4] = {};  // common id lists, slot id lists: by length 0, 1, 2, more
    double texts = 0, textChars = 0, distinctTexts = 0, distinctChars = 0;
    double arrays = 0, arrayChars = 0;  // the arrays that hold them (a shared text counts once)
    double lineLists[3][4] = {};  // notes, previds, slot line lists: by length 0, 1, 2, more
    double oneLineArrayBytes = 0;  // the line arrays of the lists of one line (pool slots)
};

void countList(double* by, int n) { by[n > 2 ? 3 : n]++; }

// A line list's array of one line as its first line makes it: room for min(capacity, 16)
// handles behind an 8-byte head, in a pool slot of a multiple of 8 bytes.
void countLines(Census& c, int kind, const BP& l) {
    countList(c.lineLists[kind], l.size());
    if (l.size() == 1) c.oneLineArrayBytes += 8 + 8 * (l.capacity() < 16 ? l.capacity() : 16);
}

Census take(PL& store) {
    Census c;
    std::unordered_map<std::u16string_view, int> seen;
    std::unordered_set<const char16_t*> held;
    auto text = [&](const CharArray& t) {
        if (t.lengthOrZero() == 0) return;
        c.texts++;
        c.textChars += t.length();
        if (held.insert(t.data()).second) {
            c.arrays++;
            c.arrayChars += t.length();
        }
        if (seen.emplace(std::u16string_view(t.data(), static_cast<size_t>(t.length())), 0).second) {
            c.distinctTexts++;
            c.distinctChars += t.length();
        }
    };
    IntArray ids = store.keysToSortedIntArray();
    for (int i = 0; i < ids.length(); i++) {
        Ref<PA> r = store.get(ids[i]);
        if (!r) continue;
        c.records++;
        bool allEmpty = true, othersEmpty = true;
        const int n = r->user ? r->user->size() : 0;
        for (int k = 0; k < n; k++) {
            bool empty = r->user->getLength(k) == 0;
            c.userEntries++;
            c.userEmptyEntries += empty;
            allEmpty = allEmpty && empty;
            othersEmpty = othersEmpty && (empty || k == rec::STAMP);
            text(r->user->at(k));
        }
        c.userAllEmpty += allEmpty;
        c.userOnlyStamp += !allEmpty && othersEmpty;
        for (int k = 0; k < r->notes->size(); k++) text(r->notes->at(k));
        if (r->notes.held()) countLines(c, 0, *r->notes);
        if (r->previds.held()) countLines(c, 1, *r->previds);
        for (int k = 0; k < r->objects.lengthOrZero(); k++)
            if (Ref<BP> b = r->peekLines(k)) countLines(c, 2, *b);
        for (const BB* l : {r->taskid.ifHeld(), r->noteid.ifHeld(), r->evidid.ifHeld(), r->refby.ifHeld()})
            if (l) countList(c.lists[0], l->size());
        for (int k = 0; k < r->objects.lengthOrZero(); k++)
            if (Ref<BB> b = r->peekIds(k)) countList(c.lists[1], b->size());
    }
    return c;
}

// One pass over every record of the file; the counters are totals over the store.
void BM_RecordCensus(benchmark::State& state) {
    PF& pf = censusFile();
    if (!pf.persons) {
        state.SkipWithError("the file did not load");
        return;
    }
    Census c;
    for (auto _ : state) c = take(*pf.persons);
    auto& k = state.counters;
    k["records"] = c.records;
    k["user_all_empty"] = c.userAllEmpty;
    k["user_only_stamp"] = c.userOnlyStamp;
    k["user_entries"] = c.userEntries;
    k["user_empty_entries"] = c.userEmptyEntries;
    const char* names[2] = {"ids", "slot_ids"};
    const char* lengths[4] = {"_0", "_1", "_2", "_more"};
    for (int l = 0; l < 2; l++)
        for (int n = 0; n < 4; n++) k[std::string(names[l]) + lengths[n]] = c.lists[l][n];
    const char* lineNames[3] = {"notes_lines", "previds_lines", "slot_lines"};
    for (int l = 0; l < 3; l++)
        for (int n = 0; n < 4; n++) k[std::string(lineNames[l]) + lengths[n]] = c.lineLists[l][n];
    k["one_line_array_bytes"] = c.oneLineArrayBytes;
    k["texts"] = c.texts;
    k["text_chars"] = c.textChars;
    k["distinct_texts"] = c.distinctTexts;
    k["distinct_chars"] = c.distinctChars;
    k["arrays"] = c.arrays;
    k["array_chars"] = c.arrayChars;
}
BENCHMARK(BM_RecordCensus)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
