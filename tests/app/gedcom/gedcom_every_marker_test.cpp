// tests/app/gedcom/gedcom_every_marker_test.cpp - bourbon.ged's store with every user line and a
// note line of every record given a marker of its own: after the export and the program's own
// import each marker is back in a record of its kind (the citations a source holds of its own and
// the description of a source of no title among them).
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/gedcom/gedcom_round_trip_support.h"
#include "tests/app/gedcom/gedcom_text_round_trip.h"

using namespace stirpola;
using namespace vexomir;
using stirpola::testing_support::exportStore;
using stirpola::testing_support::importText;
using stirpola::testing_support::joined;
using stirpola::testing_support::str;

namespace {

/// Every record type the export writes or reaches through another record.
constexpr const char16_t* kTypes = u"BCDEFGHIJKLMNOPQSTUVXYa";

/// The marker of user line k of record id (k -1: its note line).
std::string marker(char16_t type, int id, int k) {
    return std::string("mk") + static_cast<char>(std::tolower(static_cast<char>(type))) + std::to_string(id) + "_" +
           (k < 0 ? std::string("n") : std::to_string(k)) + "z";
}

}  // namespace

TEST(GedcomEveryMarker, EveryMarkedLineOfBourbonComesBackToItsKind) {
    Ref<PL> first = testing_support::importGedcomFile(std::string(STIRPOLA_TEST_DATA) + "/gedcom/bourbon.ged");
    // (kind, line) -> the markers given
    std::map<std::pair<char16_t, int>, std::vector<std::string>> given;
    for (const char16_t* t = kTypes; *t; ++t)
        for (int id : first->indexKeysToSortedIntArray(*t)) {
            Ref<PA> r = first->get(id);
            for (int k = 1; r->user && k < r->user->size(); ++k) {
                const std::string m = marker(*t, id, k);
                r->user->set(k, String(m));
                given[{*t, k}].push_back(m);
            }
            const std::string m = marker(*t, id, -1);
            r->editNotes().add(String(m));
            given[{*t, -1}].push_back(m);
        }
    const std::string file = joined(exportStore(*first));
    Ref<PL> second = importText(file);
    // Every text of the import by kind.
    std::map<char16_t, std::set<std::string>> back;
    auto take = [&](char16_t type, std::string text) {
        for (size_t at = text.find("mk"); at != std::string::npos; at = text.find("mk", at + 2)) {
            size_t end = text.find('z', at);
            if (end != std::string::npos) back[type].insert(text.substr(at, end + 1 - at));
        }
    };
    for (const char16_t* t = kTypes; *t; ++t)
        for (int id : second->indexKeysToSortedIntArray(*t)) {
            Ref<PA> r = second->get(id);
            for (int k = 1; r->user && k < r->user->size(); ++k) take(*t, str(r->user->get(k)));
            for (int i = 0; i < r->notes->size(); ++i) take(*t, str(r->notes->get(i)));
        }
    // (kind, line): the markers that do not come back to their kind, counted against those given.
    std::ostringstream missing;
    for (const auto& [slot, markers] : given) {
        int lost = 0;
        for (const std::string& m : markers) lost += back[slot.first].count(m) == 0;
        if (lost > 0)
            missing << "\n  " << static_cast<char>(slot.first) << " "
                    << (slot.second < 0 ? std::string("notes") : "line " + std::to_string(slot.second)) << ": "
                    << lost << " of " << markers.size();
    }
    EXPECT_EQ(missing.str(), "");
}
