// bench/person_list_lines.cpp - writes every line of the navigator's person and couple lists of a
// file, so that two builds' lines can be compared byte for byte (bench/compare_person_lists.sh).
//
// usage: person_list_lines FILE [--no-sequence]
// For each list (persons, then couples), with surnames as written and in upper case: a header
// line, then each line as "MARK<TAB>LINE" in UTF-8 (MARK is the line's second mark). Then the
// person list in the order of the sort dialog's "Data Sequence" (left out with --no-sequence:
// that sort compares keys by shell sort, long over a million persons).
#include <cstdio>
#include <cstring>
#include <string>

#include "app/navigator/PB_record_list.h"
#include "bench/big_gedcom.h"

using namespace stirpola;

namespace {

void write(PB& pb, const char* title) {
    std::printf("== %s: %d lines\n", title, pb.dataSize());
    for (int i = 0; i < pb.dataSize(); ++i)
        std::printf("%d\t%s\n", pb.getCD()->getIndex2ValueAt(i), pb.get(i).toUtf8().c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: person_list_lines FILE [--no-sequence]\n");
        return 2;
    }
    bool sequence = !(argc > 2 && std::strcmp(argv[2], "--no-sequence") == 0);
    PF* pf = loadedFile(argv[1]);
    PL* pl = pf->persons.get();
    if (!pl) {
        std::fprintf(stderr, "person_list_lines: %s not loaded (%s)\n", argv[1],
                     pf->getFileStatus().toUtf8().c_str());
        return 1;
    }
    auto pb = vexomir::make<PB>(nullptr, true, true, 20);
    for (bool upper : {false, true}) {
        pb->setPersonList(pl, upper);
        write(*pb, upper ? "persons, upper" : "persons");
        // A second fill over the first: nothing of the first may be left over.
        pb->setPersonList(pl, upper);
        write(*pb, upper ? "persons again, upper" : "persons again");
        pb->setCoupleList(pl, upper);
        write(*pb, upper ? "couples, upper" : "couples");
        if (sequence) {
            pb->setPersonList(pl, upper);
            pb->setSortOption(u'D');
            pb->sortDataSequence(upper);
            write(*pb, upper ? "persons in data sequence, upper" : "persons in data sequence");
            pb->setSortOption(u' ');
        }
    }
    std::fflush(stdout);
    std::_Exit(0);  // the loaded store is left to the system: freeing a million records is slow
}
