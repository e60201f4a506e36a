// Loading a work file and the references by number into its tables.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "work_fixture.h"

namespace {

using workfile_test::LoadedWorkFile;
using workfile_test::Text;

constexpr const char* kSmallFile = R"(
name "MODULE"
name ""
name "third"
symbol KeyName="FIRST" Src=16593 T=2 sName="\t\0 Spaced Name \0\t" xn=-3
symbol KeyName="LONG" Src=16574 T=128 sName="  cut " xn=1
symbol KeyName="WHOLE" Src=16593 sName="0123456789012345678901234567890123456789" xn=-100
symbol KeyName="PASTLONG" Src=16574 sName="x" xn=5
symbol KeyName="HUGE" Src=16574 sName="abc" xn=-2147483648
longname "the long name"
block This=1 Name=1 Type=1 Stmt=1
block This=2 Name=2 Type=3
stmt Ln=10 Tp=16613 P0=1
expr Ty=6291 Pointer=2
string "first"
string " \tsecond\0 "
number "  3.25  "
)";

TEST(LoadWorkFile, FillsTablesFromTheHeader) {
  LoadedWorkFile file(kSmallFile, "fills");
  const velt::WorkFile& w = velt::Work();
  EXPECT_EQ(w.name_count, 3);
  EXPECT_EQ(w.names[1].view(), "MODULE");
  EXPECT_EQ(w.names[2].view(), "");
  EXPECT_EQ(w.names[3].view(), "third");
  EXPECT_EQ(w.names.upper(), 15);
  EXPECT_EQ(w.symbol_count, 5);
  EXPECT_EQ(w.block_count, 2);
  EXPECT_EQ(w.blocks[2].Type, 3);
  EXPECT_EQ(w.blocks[2].Name, 2);
  EXPECT_EQ(w.stmts[1].Ln, 10);
  EXPECT_EQ(w.stmts[1].P(0), 1);
  EXPECT_EQ(w.exprs[1].Pointer, 2);
  EXPECT_EQ(w.strings[2].view(), std::string_view(" \tsecond\0 ", 10));
  EXPECT_EQ(w.long_names[1].view(), "the long name");
  // Element 0 of every table stays empty.
  EXPECT_EQ(w.blocks[0].Type, 0);
  EXPECT_EQ(w.stmts[0].Tp, 0);
  EXPECT_EQ(w.exprs[0].Ty, 0);
  EXPECT_TRUE(w.strings[0].empty());
}

TEST(LoadWorkFile, LeavesSectionsOfCountZeroUnread) {
  // Positions of 0 would be refused if these sections were read.
  LoadedWorkFile file(R"(
name "X"
block Type=1
header SymbolPos=0 ParmDimPos=0 StmtPos=0 ExprPos=0 StringPos=0 NumberPos=0 LongNamePos=0
)", "unread");
  const velt::WorkFile& w = velt::Work();
  EXPECT_EQ(w.stmts.upper(), 0);
  EXPECT_EQ(w.exprs.upper(), 0);
  EXPECT_EQ(w.strings.upper(), 0);
  EXPECT_EQ(w.numbers.upper(), 0);
  EXPECT_EQ(w.blocks[1].Type, 1);
  EXPECT_EQ(Text(velt::NumberRef(0)), "");
}

TEST(SymbolRef, GivesTheTrimmedFieldOrAReferenceText) {
  LoadedWorkFile file(kSmallFile, "symbolref");
  EXPECT_EQ(Text(velt::SymbolRef(1)), "Spaced Name");
  EXPECT_EQ(velt::Work().symbol.Src, 16593);
  // The long name is not consulted: the 40-byte field, trimmed.
  EXPECT_EQ(Text(velt::SymbolRef(2)), "cut");
  EXPECT_EQ(std::string(velt::Work().symbol.KeyName, 4), "LONG");
  EXPECT_EQ(Text(velt::SymbolRef(0)), "<?? Symbol Ptr: 0>");
  EXPECT_EQ(Text(velt::SymbolRef(-3)), "<?? Symbol Ptr:-3>");
  EXPECT_EQ(Text(velt::SymbolRef(6)), "<?? Symbol Ptr: 6>");
}

TEST(SymName, ResolvesLongNamesAndCountedFields) {
  LoadedWorkFile file(kSmallFile, "symname");
  velt::ReadSymbol(1);
  EXPECT_EQ(Text(velt::SymName(velt::Work().symbol)), std::string_view("\t\0 ", 3));
  velt::ReadSymbol(2);
  EXPECT_EQ(Text(velt::SymName(velt::Work().symbol)), "the long name");
  velt::ReadSymbol(3);
  EXPECT_EQ(Text(velt::SymName(velt::Work().symbol)),
            "0123456789012345678901234567890123456789");
  velt::ReadSymbol(4);
  EXPECT_EQ(Text(velt::SymName(velt::Work().symbol)), "<?? LongName Ptr: 5>");
  velt::ReadSymbol(5);
  EXPECT_EQ(Text(velt::SymName(velt::Work().symbol)),
            "abc                                     ");

  velt::SymbolRecord blank{};
  std::memset(blank.sName, 'x', sizeof blank.sName);
  EXPECT_EQ(Text(velt::SymName(blank)), "");  // xn 0: no text at all
}

TEST(LiteralRefs, GiveTrimmedEntriesOrAReferenceText) {
  LoadedWorkFile file(kSmallFile, "literals");
  EXPECT_EQ(Text(velt::StringRef(1)), "first");
  EXPECT_EQ(Text(velt::StringRef(2)), "second");
  EXPECT_EQ(Text(velt::StringRef(0)), "");
  EXPECT_EQ(Text(velt::StringRef(3)), "<?? String Ptr: 3>");
  EXPECT_EQ(Text(velt::StringRef(INT_MIN)), "<?? String Ptr:-2147483648>");
  EXPECT_EQ(Text(velt::NumberRef(1)), "3.25");
  EXPECT_EQ(Text(velt::NumberRef(0)), "");
  EXPECT_EQ(Text(velt::NumberRef(2)), "<?? Number Ptr: 2>");
  EXPECT_EQ(Text(velt::NumberRef(-1)), "<?? Number Ptr:-1>");
}

using ReadSymbolDeathTest = ::testing::Test;

TEST(ReadSymbolDeathTest, StopsPastTheCounts) {
  LoadedWorkFile file(R"(
name "X"
symbol KeyName="ONE"
parmdim pas=1
)", "death");
  EXPECT_EXIT(velt::ReadSymbol(2), ::testing::ExitedWithCode(1), "STOP Statement");
  EXPECT_EXIT(velt::ReadSymbol(-1), ::testing::ExitedWithCode(1), "STOP Statement");
  EXPECT_EXIT(velt::ReadParmDim(2), ::testing::ExitedWithCode(1), "STOP Statement");
  EXPECT_EXIT(velt::ReadParmDim(int64_t{1} << 32), ::testing::ExitedWithCode(1),
              "STOP Statement");
}

TEST(ReadSymbolDeathTest, NumberZeroPassesTheCheckAndReadsBeforeTheSection) {
  // Symbol 0 lies 168 bytes before the section: here before the start of
  // the file, which the runtime refuses as a bad record number.
  LoadedWorkFile file(R"(
order symbols
name "X"
symbol KeyName="ONE"
)", "zero");
  EXPECT_EXIT(velt::ReadSymbol(0), ::testing::ExitedWithCode(1), "Bad record number");
}

TEST(ReadSymbolDeathTest, StopsWhenTheFileEndsInsideARecord) {
  // The file ends 60 bytes into symbol 2.
  LoadedWorkFile file(R"(
order names symbols
name "X"
symbol KeyName="ONE" Src=16593 Use=0x3001 T=4 Line=77 sName="one"
symbol KeyName="TWO" Src=16574 Use=0x300A
truncate 361
)", "short");
  velt::ReadSymbol(1);
  EXPECT_EQ(velt::Work().symbol.Line, 77);
  EXPECT_EXIT(velt::ReadSymbol(2), ::testing::ExitedWithCode(1), "STOP Statement");
}

TEST(ReadSymbolDeathTest, ASectionStartingBeforeTheFileServesTheRecordsInsideIt) {
  // The symbols lie at byte 134; SymbolPos puts records 1 and 2 before the
  // file's start, so records 3 and 4 are the two written. Records 1 and 2
  // are refused as the file read refuses them, the section being read
  // whole or not.
  LoadedWorkFile file(R"(
order names symbols
name "X"
symbol KeyName="THREE" Line=3 sName=" three "
symbol KeyName="FOUR" Line=4 sName="four"
header SymbolPos=-202 SymbolCount=4
)", "before");
  velt::ReadSymbol(4);
  EXPECT_EQ(velt::Work().symbol.Line, 4);
  EXPECT_EQ(velt::SymbolRefText(3), "three");
  EXPECT_EQ(Text(velt::SymbolRef(3)), "three");
  EXPECT_EQ(velt::Work().symbol.Line, 3);
  EXPECT_EXIT(velt::ReadSymbol(2), ::testing::ExitedWithCode(1), "Bad record number");
  EXPECT_EXIT(velt::ReadSymbol(1), ::testing::ExitedWithCode(1), "Bad record number");
}

TEST(ReadSymbolDeathTest, PositionsDoNotWrapAround) {
  // SymbolPos + 168 is past 2^31: a 32-bit sum would turn negative and be
  // refused as a bad record number; the 64-bit position lies past the end
  // of the file.
  LoadedWorkFile file(R"(
name "X"
symbol KeyName="ONE"
symbol KeyName="TWO"
header SymbolPos=2147483600
)", "wrap");
  EXPECT_EXIT(velt::ReadSymbol(2), ::testing::ExitedWithCode(1), "STOP Statement");
}

// The console line naming the place goes to standard output, which a
// death test cannot see; the golden dumps check it.
TEST(LoadWorkFileDeathTest, StopsWhenTheFileEndsEarly) {
  struct Case {
    const char* description;
    const char* place;
  };
  const Case cases[] = {
      {"name \"X\"\ntruncate 100\n", "Work file ends inside its header"},
      {"name \"MODULE\"\ntruncate 133\n", "Work file ends inside its name table"},
      {"order names blocks\nname \"X\"\nblock Type=1\ntruncate 160\n",
       "Work file ends inside its block section"},
      {"name \"X\"\nexpr Ty=6289\nheader ExprCount=100000000\n",
       "Work file ends inside its expression section"},
      // Measured before sizing: the table would be too big to create.
      {"name \"X\"\nstmt Tp=1\nheader StmtCount=100000000\n",
       "Work file ends inside its statement section"},
      {"name \"X\"\nstring \"a\"\nheader StringCount=2000000000\n",
       "Work file ends inside its string table"},
      {"name \"X\"\nnumber \"12\" len=3\n", "Work file ends inside its number table"},
      {"name \"X\"\nlongname \"x\"\nheader LongNameCount=2\n",
       "Work file ends inside its long-name table"},
  };
  for (const Case& c : cases) {
    std::string path = workfile_test::WriteWorkFile(c.description, "early");
    EXPECT_EXIT(velt::LoadWorkFile(path), ::testing::ExitedWithCode(1), "STOP Statement")
        << c.place;
    std::remove(path.c_str());
  }
}

}  // namespace
