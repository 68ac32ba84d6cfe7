// app/reports/generators/QG_computer_files.cpp - QG's computer-file reports: lists, suffixes, file sizes,
// files reached from a record.
#include <algorithm>
#include <set>
#include <string>

#include "app/model/PL_record_store.h"
#include "app/reports/generators/QG_evidence_reports.h"
#include "app/services/frame_services.h"
#include "app/services/media_folder.h"
#include "platform/io/file.h"
#include "platform/lang/lang_rules.h"

namespace stirpola {

using vexomir::BH;
using vexomir::CharArray;
using vexomir::String;

// Lists computer-file records by name suffix and by the size of their media file, and evidence
// records by exclusive status. The two file lists work in two stages: a pass over the index sorts
// record ids into groups, then the groups are written in heading order with ascending ids.
// bySuffix needs an extra pass beforehand to learn which suffixes exist, while bySize has fixed
// ranges and asks mediaFileLength for each length. Both set sorta to 0 at the end.
CharArray QG::getSuffix(const CharArray& name) {
    int dot = -1;
    for (int i = 0; i < name.length(); i++)
        if (name[i] == u'.') dot = i;
    // The last dot decides: "photo.tar.gz" has it at 9, so copying starts at 10 and gives "GZ".
    // Without a dot, dot stays -1 and the whole name is taken, so "readme" gives "README". A name
    // ending in a dot gives an empty suffix.
    int from = dot + 1;
    CharArray out(name.length() - from);
    for (int i = from; i < name.length(); i++) out[i - from] = vexomir::lang::toUpper(name[i]);
    return out;
}

// Returns -1 when there is no length to give: an empty name, a path that resolveInside does not
// grant, or something that is not a file. 0 is a real result, the length of an empty file, so
// callers must test for less than zero.
int64_t QG::mediaFileLength(const CharArray& name) {
    if (name.length() == 0) return -1;
    vexomir::File media(FrameSettings::userdir(), String("MEDIA"));
    String path = vexomir::File::resolveInside(media, String::fromChars(name));
    if (path.isNull()) return -1;
    vexomir::File f(path);
    return f.isFile() ? f.length() : -1;
}

void QG::bySuffix(int index) {
    header(index);
    // The suffixes in the line list's own (accent-insensitive) order, then the records of each.
    std::set<std::u16string> seen;
    BH suffixes(10, 10);
    for (auto it = persons->getIndexIterator(COMPUTERFILE); it.hasNext();) {
        auto r = it.next();
        if (!r || fileName(*r).length() == 0) continue;
        CharArray s = getSuffix(fileName(*r));
        // insert reports true the first time a suffix is met, so each one enters the list once
        // however many files share it.
        if (seen.insert(std::u16string(s.data(), static_cast<size_t>(s.length()))).second)
            suffixes.addNoCopy(s);
    }
    // Has to come before order and groups are filled, because a suffix's position after sorting is
    // the index of its group.
    suffixes.sort();
    std::vector<std::vector<int>> groups(static_cast<size_t>(suffixes.size()));
    std::vector<std::u16string> order;
    for (int i = 0; i < suffixes.size(); i++) {
        CharArray s = suffixes.get(i);
        order.emplace_back(s.data(), static_cast<size_t>(s.length()));
    }
    for (auto it = persons->getIndexIterator(COMPUTERFILE); it.hasNext();) {
        auto r = it.next();
        if (!r || fileName(*r).length() == 0) continue;
        CharArray s = getSuffix(fileName(*r));
        std::u16string key(s.data(), static_cast<size_t>(s.length()));
        // The search finds a match because this pass skips the same records as the first one and
        // derives the suffix in the same way. A change to the condition in one loop must be made
        // in the other too, or the index would fall outside groups.
        auto at = std::find(order.begin(), order.end(), key);
        groups[static_cast<size_t>(at - order.begin())].push_back(r->iid);
    }
    int n = 0;
    for (size_t k = 0; k < groups.size(); k++) {
        addText(suffixes.get(static_cast<int>(k)));
        std::sort(groups[k].begin(), groups[k].end());
        for (int id : groups[k])
            if (PA* r = rec(id)) {
                idText(*r);
                n++;
            }
    }
    countLine(n);
    footer();
    sorta = 0;
}

void QG::bySize(int index) {
    // These are the highest lengths of the first ten groups, both ends included. The headings
    // follow the same order and have one more entry, for everything above the last bound.
    static const int64_t upper[] = {9999,    49999,   99999,   499999,  999999,
                                    1999999, 2999999, 3999999, 4999999, 9999999};
    static const char* const headings[] = {"0-9,999:",
                                           "10,000-49,999:",
                                           "50,000-99,999:",
                                           "100,000-499,999:",
                                           "500,000-999,999:",
                                           "1,000,000-1,999,999:",
                                           "2,000,000-2,999,999:",
                                           "3,000,000-3,999,999:",
                                           "4,000,000-4,999,999:",
                                           "5,000,000-9,999,999:",
                                           "10,000,000 and over:"};
    header(index);
    std::vector<std::vector<int>> groups(11);
    // The files are looked at only in a real media folder of the working folder, as the loads
    // write them: a linked MEDIA is refused, and no file is looked at.
    OpenMediaFolder media(FrameSettings::userdir(), {"MEDIA"}, false);
    if (!media.refusal().empty()) {
        bz.reset();
        appendFitting(bz, String::fromUtf8(media.refusedLine() + ". No media file was looked at.").toCharArray());
        addLine(bz);
    }
    // The refusal is part of the loop condition, so a refused folder leaves the groups empty and
    // each heading is followed by "(none referenced)".
    for (auto it = persons->getIndexIterator(COMPUTERFILE); media.refusal().empty() && it.hasNext();) {
        auto r = it.next();
        if (!r) continue;
        int64_t length = mediaFileLength(fileName(*r));
        // Files without a known length join no group, so they are missing from the lines and from
        // the count.
        if (length < 0) continue;
        // Stops at the first bound that is not exceeded: 10,000 is above 9,999 but not 49,999 and
        // lands in group 1, while 12,000,000 passes all ten bounds and lands in group 10.
        size_t g = 0;
        while (g < 10 && length > upper[g]) g++;
        groups[g].push_back(r->iid);
    }
    int n = 0;
    int64_t total = 0;
    for (size_t g = 0; g < groups.size(); g++) {
        v->add(String(headings[g]));
        std::sort(groups[g].begin(), groups[g].end());
        for (int id : groups[g]) {
            PA* r = rec(id);
            if (!r) continue;
            CharArray name = fileName(*r);
            bz.reset();
            padId(bz, r->iid);
            bz.b().a(name).a("  File length: ");
            // Looked at again: the file may have gone since the first look.
            int64_t length = mediaFileLength(name);
            // A file that has gone by now keeps its line and is counted in n, but adds nothing to
            // the byte total; adding the -1 would make the total wrong.
            if (length >= 0) {
                bz.a(length);
                total += length;
            } else {
                bz.a("(not known)");
            }
            addLine(bz);
            n++;
        }
        if (groups[g].empty()) v->add(String("(none referenced)"));
    }
    addEmpty();
    bz.reset();
    bz.a("Total byte count:  ").a(total);
    addLine(bz);
    countLine(n);
    footer();
    sorta = 0;
}

void QG::exclusiveEvidence(int index) {
    header(index);
    v->add(String("EVIDENCE:"));
    auto it = persons->getIndexIterator(GLOBALEVIDENCE);
    if (!it.hasNext()) v->add(String("(none)"));
    while (it.hasNext()) {
        auto r = it.next();
        // Evidence with a type4 of 0 or 1 is passed over; from 2 upwards it is listed with the
        // text for its value.
        if (!r || r->type4 <= 1) continue;
        gevid1(*r);
        // Reset after gevid1, so that the EXCLUSIVE line starts empty whatever that call left in
        // the shared buffer.
        bz.reset();
        bz.a("EXCLUSIVE=").a(PA::getExclusive(r->type4));
        addLine(bz);
    }
    footer();
}

}  // namespace stirpola
