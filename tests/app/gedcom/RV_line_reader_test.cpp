// tests/app/gedcom/RV_line_reader_test.cpp - line cutting, record grouping and CHAR detection of RV.
#include "app/gedcom/RV_line_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "tests/app/gedcom/gedcom_test_support.h"

using namespace stirpola;
using namespace stirpola::testing_support;
using vexomir::String;
using Records = std::vector<std::vector<std::string>>;

namespace {

// Every record of the source, including the one read after the end of input when it is not empty.
Records readAll(RV& rv, bool stir = false) {
    Records out;
    for (int guard = 0; guard < 100000; ++guard) {
        bool last = rv.eof();
        auto rec = lines(stir ? rv.readStirRecord() : rv.readGEDRecord());
        if (!rec.empty() || !last) out.push_back(rec);
        if (last) break;
    }
    return out;
}

Records readText(const std::string& text, int bufflen = 8192, int chunk = 1 << 20) {
    RV rv(bufflen);
    rv.setFile(String(), chars(text, chunk));
    return readAll(rv);
}

}  // namespace

TEST(RV, LineEndsAndFillBoundaries) {
    const Records expect = {{"0 HEAD", "1 CHAR UTF-8"}, {"0 @I1@ INDI", "1 NAME A /B/"}, {"0 TRLR"}};
    const char* texts[] = {
        "0 HEAD\r\n1 CHAR UTF-8\r\n0 @I1@ INDI\r\n1 NAME A /B/\r\n0 TRLR\r\n",
        "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME A /B/\n0 TRLR\n",
        "0 HEAD\r1 CHAR UTF-8\r0 @I1@ INDI\r1 NAME A /B/\r0 TRLR\r",
        "0 HEAD\r\n1 CHAR UTF-8\n0 @I1@ INDI\r1 NAME A /B/\r\n0 TRLR",
        "\n\n  0 HEAD  \r\n\t1 CHAR UTF-8\x01\r\n\r\n   \r\n0 @I1@ INDI\r\n1 NAME A /B/ \t\r\n\r\n0 TRLR\r\n\r\n",
    };
    // Buffer and chunk sizes put fill boundaries at every position, CR LF pairs split included.
    for (const char* text : texts)
        for (int buf : {16, 17, 23, 8192})
            for (int chunk : {1, 3, 7, 1 << 20})
                EXPECT_EQ(readText(text, buf, chunk), expect) << testing::PrintToString(std::string(text)) << " buf " << buf << " chunk " << chunk;
}

// A long run of blank lines (here ending in CR, padded with blanks) is passed over once, whatever
// the buffer: the lines around it come out as without it.
TEST(RV, LongRunsOfBlankLinesArePassedOver) {
    const Records expect = {{"0 HEAD", "1 CHAR UTF-8"}, {"0 TRLR"}};
    std::string run;
    for (int i = 0; i < 3000; ++i) run += i % 3 ? " \r" : "\r";
    for (const std::string& end : {std::string("\r"), std::string("\r\n"), std::string("\n")})
        for (int buf : {16, 23, 8192})
            EXPECT_EQ(readText("0 HEAD" + end + run + "1 CHAR UTF-8" + end + run + run + "0 TRLR" + end + run,
                               buf, 97),
                      expect)
                << "buf " << buf;
}

TEST(RV, BlankLinesAreNotCountedAndLineNumberRunsAhead) {
    RV rv;
    std::string text = "0 HEAD\n";
    for (int i = 0; i < 9; ++i) text += "1 X" + std::to_string(i) + "\n\n   \n";
    text += "0 @I1@ INDI\n1 SEX M\n";
    rv.setFile(String(), chars(text));
    EXPECT_EQ(rv.readGEDRecord().size(), 10);
    EXPECT_EQ(rv.getLineNumber(), 11);  // the first line of the next record has been read
}

TEST(RV, EndOfInput) {
    // Last line without a line end, also after a blank line.
    EXPECT_EQ(readText("0 HEAD\n\n0 TRLR"), (Records{{"0 HEAD"}, {"0 TRLR"}}));
    // A DOS end-of-file mark after the last line end.
    RV rv(16);
    rv.setFile(String(), chars("0 HEAD\r\n0 TRLR\r\n\x1a"));
    EXPECT_EQ(lines(rv.readGEDRecord()), (std::vector<std::string>{"0 HEAD"}));
    EXPECT_FALSE(rv.eof());
    EXPECT_EQ(lines(rv.readGEDRecord()), (std::vector<std::string>{"0 TRLR"}));
    EXPECT_TRUE(rv.eof());
    EXPECT_EQ(rv.readGEDRecord().size(), 0);
    // A reader set on nothing, and an empty source, end at once.
    RV unset;
    EXPECT_TRUE(unset.eof());
    EXPECT_EQ(unset.readGEDRecord().size(), 0);
    RV empty;
    empty.setFile(String(), chars(""));
    EXPECT_TRUE(empty.eof());
    EXPECT_EQ(empty.readGEDRecord().size(), 0);
}

TEST(RV, LevelZeroLinesStartRecords) {
    EXPECT_EQ(readText("1 SOUR X\n0 HEAD\n00 A\n0\tB\n0\n 1 C\n0 TRLR\n"),
              (Records{{"1 SOUR X"}, {"0 HEAD", "00 A", "0\tB"}, {"0", "1 C"}, {"0 TRLR"}}));
}

TEST(RV, LongLinesAreCutAndCountedAndReadingGoesOn) {
    std::string longLine(600, 'x');
    std::string huge(9000, 'y');
    std::string blanks(9000, ' ');
    std::string text = "0 HEAD\n   1 NOTE " + longLine + "\n1 NOTE " + huge + "\r\n" + blanks + "1 AFTER\n0 TRLR\n";
    for (int buf : {16, 8192}) {
        RV rv(buf);
        rv.setFile(String(), chars(text, 1000));
        Records recs = readAll(rv);
        ASSERT_EQ(recs.size(), 2u) << buf;
        ASSERT_EQ(recs[0].size(), 4u) << buf;
        // Lines are whole up to the buffer's length: with the small buffer both NOTE lines are
        // cut, with the usual one only the line longer than the whole buffer.
        EXPECT_EQ(recs[0][1], ("1 NOTE " + longLine).substr(0, buf));
        EXPECT_EQ(recs[0][2], ("1 NOTE " + huge).substr(0, buf));
        EXPECT_EQ(recs[0][3], "1 AFTER");
        EXPECT_EQ(recs[1], (std::vector<std::string>{"0 TRLR"}));
        EXPECT_EQ(rv.getCutLineCount(), buf == 16 ? 2 : 1) << buf;
        ASSERT_EQ(rv.getCutLines().size(), rv.getCutLineCount());
        std::string last = lines(rv.getCutLines()).back();
        EXPECT_EQ(last, "LINE CUT SHORT AT " + std::to_string(buf) + " CHARACTERS IN \"0 HEAD\": \"" +
                            ("1 NOTE " + huge).substr(0, std::min(40, buf)) + "...\"");
    }
    // A cut level-0 line is named as the record it starts, not the one before it.
    RV cut0(16);
    cut0.setFile(String(), chars("0 HEAD\n1 CHAR UTF-8\n0 @N1@ NOTE abcdefghijkl\n0 TRLR\n"));
    EXPECT_EQ(readAll(cut0), (Records{{"0 HEAD", "1 CHAR UTF-8"}, {"0 @N1@ NOTE abcd"}, {"0 TRLR"}}));
    EXPECT_EQ(lines(cut0.getCutLines()),
              (std::vector<std::string>{
                  "LINE CUT SHORT AT 16 CHARACTERS IN \"0 @N1@ NOTE abcd\": \"0 @N1@ NOTE abcd...\""}));
}

TEST(RV, TrailingSpacesStayOnlyBeforeConc) {
    EXPECT_EQ(readText("0 HEAD \n0 @N1@ NOTE a \n1 CONC record  \n1 conc  and \t\n1 CONT x  \n1 CONCX y \n0 @N2@ NOTE b \n"
                       "1 CONC c \t \n0 TRLR  "),
              (Records{{"0 HEAD"},
                       {"0 @N1@ NOTE a ", "1 CONC record  ", "1 conc  and", "1 CONT x", "1 CONCX y"},
                       {"0 @N2@ NOTE b ", "1 CONC c"},
                       {"0 TRLR"}}));
    // Tabs as spaces: a text that ends in blanks keeps them before its (empty) CONC line; other
    // blanks (control characters) go.
    EXPECT_EQ(readText("0 @N1@ NOTE a\t \t\n1 CONC\n1 CONT b \t\x01\n1 CONC\n1 CONT c\t\n"),
              (Records{{"0 @N1@ NOTE a\t \t", "1 CONC", "1 CONT b \t", "1 CONC", "1 CONT c"}}));
    // Also when the CONC line arrives in the next fill, and in ANSEL mode.
    EXPECT_EQ(readText("0 @N1@ NOTE word \r\n1 CONC next\r\n", 24, 3), (Records{{"0 @N1@ NOTE word ", "1 CONC next"}}));
    RV rv(24);
    rv.setFile(String(), chars(""));
    rv.setAnselFile(String(), bytes("0 @N1@ NOTE Jos\xe2" "e \n1 CONC x \n"));
    EXPECT_EQ(lines(rv.readAnselGEDRecord()), (std::vector<std::string>{"0 @N1@ NOTE José ", "1 CONC x"}));
}

TEST(RV, NativeRecordsStartAtA) {
    RV rv;
    rv.setFile(String(), chars("AA0028\nBDx\nAC/1\nBEnote\nxyz\nAz/1/0\n"));
    EXPECT_EQ(readAll(rv, true), (Records{{"AA0028", "BDx"}, {"AC/1", "BEnote", "xyz"}, {"Az/1/0"}}));
}

TEST(RV, RecordListAndLinesAreReused) {
    RV rv;
    rv.setFile(String(), chars("0 A\n1 BB\n0 C\n1 DD\n0 E\n"));
    vexomir::BP& first = rv.readGEDRecord();
    vexomir::CharArray line = first.get(1);
    vexomir::BP& second = rv.readGEDRecord();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(lines(second), (std::vector<std::string>{"0 C", "1 DD"}));
    EXPECT_TRUE(line.same(second.get(1)));  // a pooled array of the same length is handed out again
}

TEST(RV, ProgressEstimate) {
    RV rv;
    EXPECT_EQ(rv.getPerCent(), 0);
    std::string path = ::testing::TempDir() + "rv_progress.ged";
    {
        std::ofstream f(path, std::ios::binary);
        for (int i = 0; i < 2000; ++i) f << "1 NOTE 12\n";  // 20000 bytes
    }
    rv.setFile(String(path), chars(std::string(20000, 'a')));
    EXPECT_EQ(rv.getEstimatedBlocks(), 3);
    EXPECT_EQ(rv.getCurrentBlockNumber(), 1);
    EXPECT_EQ(rv.getPerCent(), 33);
    std::remove(path.c_str());
}

TEST(RV, CharacterSetOfHeader) {
    struct Case {
        std::vector<std::string> lines;
        int expect;
    } cases[] = {
        {{}, RV::DEFAULT},
        {{"1 CHAR ANSEL"}, RV::DEFAULT},
        {{"0 HEAD", "1 CHAR ANSEL"}, RV::ANSEL},
        {{"0 HEAD", "1 char utf-8"}, RV::UTF8},
        {{"0 HEAD", "1 CHAR UNICODE"}, RV::UNICODE},
        {{"0 HEAD", "1 CHAR IBMPC"}, RV::IBMPC},
        {{"0 HEAD", "1 CHAR ASCII"}, RV::ASCII},
        {{"0 HEAD", "1 CHAR UTF8"}, RV::ASCII},
        {{"0 HEAD", "1 CHAR IBM PC"}, RV::ASCII},
        {{"0 HEAD", "1 CHAR"}, RV::ASCII},
        {{"0 HEAD", "1 SOUR X"}, RV::ASCII},
        {{"0 HEAD", "1 CHAR MACINTOSH", "1 CHAR ANSI"}, RV::ANSI},
        {{"0 HEAD", "2 CHAR ANSEL", "1 CHAR IBMPC"}, RV::IBMPC},
    };
    for (const auto& c : cases) {
        vexomir::BP bp;
        for (const auto& l : c.lines) bp.add(String(l));
        EXPECT_EQ(RV::getGEDEncoding(bp), c.expect) << testing::PrintToString(c.lines);
        EXPECT_EQ(RV::getGEDVersion(bp), 0);
    }
}

TEST(RV, AnselMode) {
    RV rv(24);
    rv.setFile(String(), chars(""));
    rv.setAnselFile(String(), bytes("0 HEAD\r1 NAME Jos\xe2" "e /M\xe8u/\xe2\r\n1 X A\r\n\r\n0 TRLR\r\n\x1a"));
    EXPECT_EQ(lines(rv.readAnselGEDRecord()), (std::vector<std::string>{"0 HEAD", "1 NAME José /Mü/", "1 X A"}));
    EXPECT_EQ(lines(rv.readAnselGEDRecord()), (std::vector<std::string>{"0 TRLR"}));
    EXPECT_TRUE(rv.eof());
    EXPECT_EQ(rv.readAnselGEDRecord().size(), 0);
}

TEST(RV, DoubledAtSignsOfGedcomValuesReadAsOne) {
    // Native lines are the program's own text and keep every "@".
    EXPECT_EQ(readText("0 @N1@ NOTE mail me @@ home, @@@@x\n1 CONC @@\n0 TRLR\n"),
              (Records{{"0 @N1@ NOTE mail me @ home, @@x", "1 CONC @"}, {"0 TRLR"}}));
    RV rv;
    rv.setFile(String(), chars("A1 a@@b\nA2\n"));
    EXPECT_EQ(readAll(rv, true), (Records{{"A1 a@@b"}, {"A2"}}));
    // Pairs at either end and across the middle of longer lines, and a line cut short: its
    // note quotes the line as the file has it.
    EXPECT_EQ(readText("0 @@x\n1 NOTE abcdefgh@@\n1 CONC abcdef@@ghijklmnop\n1 CONC @@@\n"),
              (Records{{"0 @x", "1 NOTE abcdefgh@", "1 CONC abcdef@ghijklmnop", "1 CONC @@"}}));
    RV cut(16);
    cut.setFile(String(), chars("0 HEAD\n1 NOTE a@@b@@c@@d@@e@@f\n0 TRLR\n"));
    EXPECT_EQ(readAll(cut), (Records{{"0 HEAD", "1 NOTE a@b@c@"}, {"0 TRLR"}}));
    EXPECT_EQ(lines(cut.getCutLines()),
              (std::vector<std::string>{"LINE CUT SHORT AT 16 CHARACTERS IN \"0 HEAD\": \"1 NOTE a@@b@@c@@...\""}));
}
