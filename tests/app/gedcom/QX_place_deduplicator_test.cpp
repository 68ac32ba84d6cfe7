// tests/app/gedcom/QX_place_deduplicator_test.cpp - place keys and the key table.
#include "app/gedcom/QX_place_deduplicator.h"

#include <gtest/gtest.h>

#include "platform/lang/lang_string.h"

using stirpola::QX;
using vexomir::String;

namespace {
std::string key(QX& qx, const std::string& place) {
    return String::fromChars(qx.normalise(String(place).toCharArray())).toUtf8();
}
vexomir::CharArray chars(const std::string& s) { return String(s).toCharArray(); }
}  // namespace

TEST(QX, Keys) {
    struct Case {
        const char* place;
        const char* expect;
    } cases[] = {
        {"London", "LONDON"},
        {" london. ", "LONDON"},
        {"Fort William, Scotland", "FT WILLIAM SCOT"},
        {"12 High Street", "12 HIGH ST"},
        {"Saint Mary's Church, London", "ST MARY S CH LONDON"},
        {"St. Mary's Church London", "ST MARY S CH LONDON"},
        {"Cemetary Road", "CEM RD"},
        {"Cemetery Rd", "CEM RD"},
        {"Köln", "KÖLN"},
        {"Township of Hope", "  HOPE"},
        {"Hope Township", "HOPE "},
        {"North Bay & Western Co.", "N BAY WRN CO"},
        {".,;:!", ""},
        {"of", ""},
        {"of and", " "},
        {"", ""},
        // Every short form, and words that only look like the listed ones.
        {"north northern south southern east eastern west western", "N NRN S SRN E ERN W WRN"},
        {"saint street ave avenue road park near fort", "ST ST AV AV RD PK NR FT"},
        {"cnty county hosp hospital court mount creek", "CO CO HSP HSP CT MNT CRK"},
        {"distr district point church chapel island islands", "DIST DIST PT CH CHP IS IS"},
        {"meeting highway general england scotland cemetary cemetery", "MTG HWY GEN ENG SCOT CEM CEM"},
        {"X hse house twp twnshp township Y", "X      Y"},
        {"Norths Sout Eastwood Westerns Cemeteries Parks Fortune Avenues", "NORTHS SOUT EASTWOOD WESTERNS CEMETERIES PARKS FORTUNE AVENUES"},
        {"Co Rd St", "CO RD ST"},
    };
    QX qx;
    for (const auto& c : cases) EXPECT_EQ(key(qx, c.place), c.expect) << c.place;
    EXPECT_EQ(qx.normalise(nullptr).length(), 0);
}

TEST(QX, TableComparesWholeKeys) {
    QX qx;
    vexomir::CharArray a = qx.normalise(chars("Saint Bartholomew the Great, Smithfield, London"));
    vexomir::CharArray b = qx.normalise(chars("Saint Bartholomew the Great, Smithfield, Middlesex"));
    qx.put(a, 7);
    EXPECT_EQ(qx.get(a), 7);
    EXPECT_EQ(qx.get(qx.normalise(chars("ST BARTHOLOMEW THE GREAT SMITHFIELD LONDON"))), 7);
    EXPECT_EQ(qx.get(b), -1);  // the same first 24 characters are not the same place
    qx.put(b, 8);
    qx.put(a, 9);
    EXPECT_EQ(qx.get(a), 9);
    EXPECT_EQ(qx.get(b), 8);
    // Empty keys and negative ids are never stored.
    vexomir::CharArray empty = qx.normalise(chars("of"));
    qx.put(empty, 3);
    EXPECT_EQ(qx.get(empty), -1);
    vexomir::CharArray c = chars("C");
    qx.put(c, -2);
    EXPECT_EQ(qx.get(c), -1);
    vexomir::CharArray blank = qx.normalise(chars("of and"));
    qx.put(blank, 4);
    EXPECT_EQ(qx.get(blank), 4);
    qx.removeAll();
    EXPECT_EQ(qx.get(a), -1);
    EXPECT_EQ(qx.get(blank), -1);
}

// A place text found once is found again by its own characters; what it finds is always what
// its key holds, also after the key is given another id or the table is emptied.
TEST(QX, PlaceTextsFindTheirKeysId) {
    QX qx;
    vexomir::CharArray a = chars("Saint Mary, County Cork"), b = chars("ST. MARY CO CORK");
    EXPECT_EQ(qx.find(a), -1);
    qx.add(a, 5);
    EXPECT_EQ(qx.find(a), 5);
    EXPECT_EQ(qx.find(b), 5);  // another text of the same key
    EXPECT_EQ(qx.get(qx.key(b)), 5);
    qx.put(qx.key(a), 6);
    EXPECT_EQ(qx.find(a), 6);
    EXPECT_EQ(qx.find(b), 6);
    // A text whose key is empty is never stored; nor is a negative id.
    qx.add(chars("of"), 7);
    EXPECT_EQ(qx.find(chars("of")), -1);
    qx.add(chars("Cork"), -1);
    EXPECT_EQ(qx.find(chars("Cork")), -1);
    qx.removeAll();
    EXPECT_EQ(qx.find(a), -1);
    EXPECT_EQ(qx.find(vexomir::CharArray()), -1);
}
