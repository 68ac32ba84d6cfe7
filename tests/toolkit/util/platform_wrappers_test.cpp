// tests/toolkit/util/platform_wrappers_test.cpp - hash table, zip reader and writer, file-name filter.
#include <gtest/gtest.h>

#include <filesystem>

#include "../../platform/io/temp_folder.h"
#include "toolkit/util/AJ_file_name_filter.h"
#include "toolkit/util/AV_hash_table.h"
#include "toolkit/util/AY_zip_reader.h"
#include "toolkit/util/AZ_zip_writer.h"
#include "toolkit/util/BB_int_list.h"

using namespace vexomir;
using vexomir::testing_support::TempFolder;

namespace {
// Covers three wrappers: the AV hash table, the AY and AZ zip streams, and the AJ file-name
// filter. Id is a key whose hash and equality both come from its number, so two separate objects
// with the same number must find the same table entry. The zip test writes an archive to a
// temporary folder and reads it back, and the filter test runs names against a real subfolder.
struct Id : Object {
    explicit Id(int v) : v(v) {}
    int v;
    int32_t hashCode() const override { return v; }
    bool equals(const Object* o) const override {
        auto* i = dynamic_cast<const Id*>(o);
        return i && i->v == v;
    }
};
}  // namespace

TEST(AV, PutReplacesAndReturnsOldValue) {
    AV<int, String> t(23);
    EXPECT_TRUE(t.put(7, String("adopted")).isNull());
    EXPECT_EQ(t.put(7, String("foster")), String("adopted"));
    EXPECT_EQ(t.get(7), String("foster"));
    EXPECT_TRUE(t.get(8).isNull());
    EXPECT_EQ(t.size(), 1);
    EXPECT_EQ(t.remove(7), String("foster"));
    EXPECT_TRUE(t.remove(7).isNull());
    // The refused null value must leave no entry behind, which the size check after it confirms.
    EXPECT_THROW(t.put(1, String()), NullError);
    EXPECT_EQ(t.size(), 0);
}

TEST(AV, KeysMatchByTheirOwnEquality) {
    AV<String, Ref<Object>> s;
    auto v = make<Id>(1);
    s.put(String("I1"), v);
    // Joining two strings builds the key afresh, so a lookup by object identity would miss it.
    EXPECT_EQ(s.get(String("I") + String("1")), v);  // strings by value
    EXPECT_THROW(s.get(String()), NullError);

    AV<> o;
    o.put(make<Id>(5), v);
    EXPECT_EQ(o.get(make<Id>(5)), v);  // objects by equals and hashCode
    EXPECT_EQ(o.get(make<Id>(6)), nullptr);

    AV<CharArray, String> a;
    CharArray k = String("x").toCharArray();
    a.put(k, String("v"));
    // A new array with the same content is a different key; only k itself finds the value.
    EXPECT_TRUE(a.get(String("x").toCharArray()).isNull());  // arrays by identity
    EXPECT_EQ(a.get(k), String("v"));
    EXPECT_EQ(a.keys().size(), 1u);
    EXPECT_EQ(a.elements()[0], String("v"));
    a.clear();
    EXPECT_EQ(a.size(), 0);

    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_THROW((AV<int, String>(-1)), ArgumentError);
    EXPECT_THROW((AV<int, String>(10, 0.0f)), ArgumentError);
}

TEST(AYAZ, WriterAndReaderRoundTripThroughAFile) {
    TempFolder t;
    File f(String::fromUtf8(t / "family.zip"));
    // The long run of one letter makes the 5020 bytes compress to well under the 1000 checked
    // below.
    std::string body(5000, 'x');
    body += "0 HEAD\n1 CHAR UTF-8\n";
    {
        AZ z(make<FileOutputStream>(f));
        z.putNextEntry(String("family.stp"));
        z.write(ByteArray::of(reinterpret_cast<const int8_t*>(body.data()), static_cast<int>(body.size())), 0,
                static_cast<int>(body.size()));
        // The archive must be closed before its length is taken and it is read back, because a
        // zip's directory is written at the end.
        z.close();
    }
    EXPECT_LT(f.length(), 1000);  // deflated
    AY y(make<FileInputStream>(f));
    auto e = y.getNextEntry();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->name, String("family.stp"));
    std::string back;
    // A negative value marks the end of the entry, so c stays an int until it has been tested.
    for (int c = y.read(); c >= 0; c = y.read()) back += static_cast<char>(c);
    EXPECT_EQ(back, body);
    EXPECT_FALSE(y.getNextEntry());
    y.close();
    EXPECT_THROW(AY(nullptr), NullError);
    EXPECT_THROW(AZ(nullptr), NullError);
}

TEST(AJ, AcceptsFoldersAndMatchingExtensionsOnly) {
    TempFolder t;
    std::filesystem::create_directory(t / "sub.dir");
    File folder(String::fromUtf8(t.path()));
    AJ f(Array<String>{String("per"), String("GED")});
    // The text after the last dot decides, whatever its case: backup.tar.ged passes by ged, while
    // family.per.bak fails by bak. A name that starts with its only dot or ends in a dot has no
    // usable extension, and sub.dir passes only because it is a folder.
    struct Case { const char* name; bool ok; } cases[] = {
        {"family.per", true}, {"FAMILY.PER", true}, {"backup.tar.ged", true}, {"family.per.bak", false},
        {"family", false},    {".per", false},      {"family.", false},      {"sub.dir", true},
    };
    for (auto c : cases) EXPECT_EQ(f.accept(folder, String(c.name)), c.ok) << c.name;
    EXPECT_TRUE(AJ(String("PER")).accept(folder, String("x.per")));
    // Extensions are given without the dot; one that includes it matches nothing here.
    EXPECT_FALSE(AJ(String(".per")).accept(folder, String("x.per")));
    // With no extensions listed, files are refused and folders still pass.
    EXPECT_FALSE(AJ().accept(folder, String("x.per")));
    EXPECT_TRUE(AJ().accept(folder, String("sub.dir")));
    EXPECT_THROW(AJ{String()}, NullError);
    EXPECT_THROW(AJ(Array<String>{String("a"), String()}), NullError);
    EXPECT_THROW(f.accept(folder, String()), NullError);
}
