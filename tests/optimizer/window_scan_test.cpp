#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "test_records.h"
#include "window_scan.h"

namespace trimmo {
namespace {

using testing::Fields;
using testing::Record;

// What a test rule saw of one window (texts copied: the window's views
// are only valid while the rule runs).
struct Seen {
  int n;
  int N1;
  std::string pattern;
  uint32_t T;
  bool array_address_call;
  bool return_string_call;
  int N[16];
};

// The test rule set: every procedure records the window and then does what
// the test asks (nothing, by default).
std::vector<Seen> g_seen;
std::function<bool(Rule&)> g_action;
bool Record_(Rule& r) {
  Seen s{r.w.n, r.w.N[1], std::string(r.w.pattern), r.w.T, r.w.ArrayAddressCall,
         r.w.ReturnStringCall, {}};
  for (int k = 0; k < 16; ++k) s.N[k] = r.w.N[k];
  g_seen.push_back(s);
  return g_action ? g_action(r) : false;
}

constexpr unsigned char kA = 0x9D;  // sizes 1, 2, 3
constexpr unsigned char kB = 0xC6;  // size 1 only
constexpr unsigned char kCall = 0x84;  // window code of 0xAD: sizes 4, 5, 8, 9
constexpr unsigned char kNone = 0x55;  // no rules

const RuleTableRow kRows[] = {
    {kA, "A", SizeBits({1, 2, 3})},
    {kB, "B", SizeBits({1})},
    {kCall, "CAL", SizeBits({4, 5, 8, 9})},
};
const DispatchEntry kProcs[] = {
    {1, kA, Record_, "A1"},      {2, kA, Record_, "A2"},      {3, kA, Record_, "A3"},
    {1, kB, Record_, "B1"},      {4, kCall, Record_, "C4"},   {5, kCall, Record_, "C5"},
    {8, kCall, Record_, "C8"},   {9, kCall, Record_, "C9"},
};

class Recorder : public ReportSink {
 public:
  void Report(std::string_view pattern) override { lines.emplace_back(pattern); }
  void ReportFiring(std::string_view pattern, const Firing& firing) override {
    firings.push_back(firing);
    lines_of_firings.push_back(firing.at != nullptr ? firing.at->line() : 0);
    Report(pattern);
  }
  std::vector<std::string> lines;
  std::vector<Firing> firings;
  std::vector<uint_least32_t> lines_of_firings;  // 0: no edit location
};

class WindowScanTest : public ::testing::Test {
 protected:
  WindowScanTest() : rules_(kRows, kProcs), scan_(store_, rules_) {
    g_seen.clear();
    g_action = nullptr;
  }
  ~WindowScanTest() override { g_action = nullptr; }

  void Add(const Fields& f) { store_.Append() = Record(f); }
  void AddCode(unsigned char code, std::string_view mnemonic, std::string_view operand = "") {
    Add({.code = code, .mnemonic = mnemonic, .operand = operand});
  }
  std::vector<std::pair<int, int>> Calls() const {
    std::vector<std::pair<int, int>> calls;
    for (const Seen& s : g_seen) calls.emplace_back(s.N1, s.n);
    return calls;
  }
  std::string Markers() const {
    std::string m;
    for (int i = 1; i <= store_.count(); ++i) m += store_[i].marker;
    return m;
  }

  // The fields the scan offers for write-back must be the records' own:
  // the output is written from them.
  void ExpectCurrentFieldsAreTheRecords() {
    for (int i = 1; i <= store_.count(); ++i) {
      const WindowLine* l = scan_.Current(i);
      if (l == nullptr) continue;
      EXPECT_EQ(l->operand, testing::Operand(store_[i])) << "record " << i;
      EXPECT_EQ(l->note, testing::Note(store_[i])) << "record " << i;
      EXPECT_EQ(l->operand.data() + l->operand.size(),
                store_[i].operand + LengthWithoutTrailingBlanks(store_[i].operand, 84))
          << "record " << i;
    }
  }

  LineStore store_;
  RuleSet rules_;
  WindowScan scan_;
  Recorder report_;
};

using CallList = std::vector<std::pair<int, int>>;

TEST_F(WindowScanTest, LargestWindowFirstAndTheLastRecordNeverStarts) {
  for (int i = 0; i < 4; ++i) AddCode(kA, "LOD");
  scan_.ScanGroup(report_);
  EXPECT_EQ(Calls(), (CallList{{1, 3}, {1, 2}, {1, 1}, {2, 3}, {2, 2}, {2, 1}, {3, 2}, {3, 1}}));
  EXPECT_TRUE(report_.lines.empty());
}

TEST_F(WindowScanTest, TwoLineGroupWhoseSecondLineHasTheOnlyRuleIsNotDispatched) {
  AddCode(kNone, "XYZ");
  AddCode(kB, "SUB");
  scan_.ScanGroup(report_);
  EXPECT_TRUE(g_seen.empty());
}

TEST_F(WindowScanTest, SizesAreCappedByTheGroupsLengthAtTheStart) {
  AddCode(kA, "LOD");
  AddCode(kA, "LOD");
  // The rule adds lines at the end; size 3 is still never tried.
  g_action = [this](Rule& r) {
    if (store_.count() < 6) r.InsertAfter(store_.count(), r.Copy(1));
    return false;  // (an untruthful rule, only to grow the group)
  };
  scan_.ScanGroup(report_);
  for (const Seen& s : g_seen) EXPECT_LE(s.n, 2);
}

TEST_F(WindowScanTest, CodesWithoutRulesAreSkipped) {
  AddCode(kNone, "XYZ");
  AddCode(kNone, "XYZ");
  AddCode(kB, "SUB");
  AddCode(kNone, "XYZ");
  scan_.ScanGroup(report_);
  EXPECT_EQ(Calls(), (CallList{{3, 1}}));
}

TEST_F(WindowScanTest, DeletedRecordsAreSkippedInsideAWindow) {
  AddCode(kA, "LOD", "first");
  Add({.code = kA, .mnemonic = "LOD", .operand = "gone", .marker = '-'});
  AddCode(kA, "LOD", "second");
  AddCode(kNone, "XYZ");
  g_action = [](Rule& r) {
    if (r.w.n == 2 && r.w.N[1] == 1) {
      EXPECT_EQ(r.w.N[2], 3);
      EXPECT_EQ(r.w.N[3], 4);
      EXPECT_EQ(r.w.N[15], 16);
      EXPECT_EQ(r.L(2).operand, "second");
    }
    return false;
  };
  scan_.ScanGroup(report_);
  // The deleted record starts no window.
  EXPECT_EQ(Calls(), (CallList{{1, 3}, {1, 2}, {1, 1}, {3, 2}, {3, 1}}));
}

TEST_F(WindowScanTest, AfterAReplacementTheScanGoesOnAtTheNewLine) {
  AddCode(kA, "LOD", "x");
  AddCode(kB, "SUB", "y");
  AddCode(kNone, "XYZ");
  g_action = [](Rule& r) {
    if (r.w.n != 2 || r.L(2).operand != "y") return false;
    NewLine x = r.Copy(2);
    x.operand("xy").code(kB);
    r.Replace({1, 2}, x);
    return true;
  };
  scan_.ScanGroup(report_);
  EXPECT_EQ(report_.lines, (std::vector<std::string>{"LOD|SUB|"}));
  EXPECT_EQ(Markers(), "--++");
  EXPECT_EQ(testing::Operand(store_[3]), "xy");
  // Start 1 stops after the fire (its line is deleted); record 2 is deleted;
  // the new record 3 starts the next window.
  EXPECT_EQ(Calls(), (CallList{{1, 3}, {1, 2}, {3, 1}}));
}

TEST_F(WindowScanTest, TwoRulesAtOneStartLineReportInOrder) {
  AddCode(kA, "LOD", "keep");
  AddCode(kB, "SUB", "drop1");
  AddCode(kB, "SUB", "drop2");
  AddCode(kNone, "XYZ");
  g_action = [](Rule& r) {
    if (r.w.n == 2 && r.L(2).operand.starts_with("drop")) {
      r.Delete({2});
      return true;
    }
    return false;
  };
  scan_.ScanGroup(report_);
  EXPECT_EQ(report_.lines, (std::vector<std::string>{"LOD|SUB|", "LOD|SUB|"}));
  EXPECT_EQ(Markers(), "+--+");
  // Each fire retries start 1 from the largest size.
  EXPECT_EQ(Calls(), (CallList{{1, 3}, {1, 2}, {1, 3}, {1, 2}, {1, 2}, {1, 1}}));
}

TEST_F(WindowScanTest, AFiredRuleSeesTheStoreAsItIsNow) {
  AddCode(kA, "LOD", "old");
  AddCode(kNone, "XYZ", "old");
  std::vector<std::string> seen;
  g_action = [&seen](Rule& r) {
    if (r.w.n != 2) return false;
    seen.emplace_back(r.L(2).operand);
    if (r.L(2).operand == "old") return r.Replace({2}, r.Copy(2).operand("renewed"));
    return false;
  };
  scan_.ScanGroup(report_);
  EXPECT_EQ(seen, (std::vector<std::string>{"old", "renewed"}));
}

TEST_F(WindowScanTest, FieldsOfRecordsTheScanPassedAreCurrentAfterEdits) {
  AddCode(kA, "LOD", "x");
  AddCode(kB, "SUB", "y");
  AddCode(kNone, "XYZ", "  lead");
  g_action = [](Rule& r) {
    if (r.w.n != 2 || r.L(2).operand != "y") return false;
    NewLine x = r.Copy(2);
    x.operand("a longer operand").note("joined").code(kB);
    r.Replace({1, 2}, x);
    return true;
  };
  scan_.ScanGroup(report_);
  ASSERT_EQ(Markers(), "--++");
  // The unchanged records were seen; the deleted ones keep their fields.
  EXPECT_NE(scan_.Current(1), nullptr);
  EXPECT_NE(scan_.Current(4), nullptr);
  ExpectCurrentFieldsAreTheRecords();

  // A later group in the same slots, too short to scan, offers nothing of
  // the earlier group's records.
  store_.Clear();
  AddCode(kA, "LOD", "other operand");
  scan_.ScanGroup(report_);
  EXPECT_EQ(scan_.Current(1), nullptr);
}

TEST_F(WindowScanTest, TheScanFollowsLinesThatRulesInsert) {
  AddCode(kA, "LOD", "grow");
  AddCode(kNone, "XYZ");
  g_action = [this](Rule& r) {
    if (r.w.n == 1 && r.L(1).operand == "grow") {
      // Mark the line done and add two lines of its code behind the group.
      NewLine a = r.Copy(1);
      a.operand("a");
      r.Replace({1}, a);
      r.InsertAfter(store_.count(), r.Copy(2));
      return true;
    }
    return false;
  };
  scan_.ScanGroup(report_);
  ASSERT_EQ(store_.count(), 4);
  // Record 2 ("a", inserted) starts windows; record 4 is the last.
  bool started_at_new_line = false;
  for (const Seen& s : g_seen) started_at_new_line |= s.N1 == 2;
  EXPECT_TRUE(started_at_new_line);
  ExpectCurrentFieldsAreTheRecords();
}

// A line added as text must show a rule the same fields as the record
// parsed from it, and a copy of it must be that record.
TEST_F(WindowScanTest, LinesHeldAsTextShowTheFieldsOfTheirRecords) {
  const std::string lines[] = {
      std::string("+ \x9D") + "1200011 LOD      L eax [ebp-8]\tx = 1",
      std::string("+ \x9D") + "1200011  LD      L  ax   [ebp-8]  \t  lead",
      std::string("+ \x9D") + "1200011 LOD      L ax\tshort register",
      std::string("+ \x9D") + "1200011 LOD      L eax\t",
      std::string("+ \x9D") + "1200011 LOD       e \tblank type and TAB behind the register",
      std::string("+ \x9D") + "1200011 LOD      L\tTAB behind the type",
  };
  LineStore parsed_store;
  WindowScan parsed_scan(parsed_store, rules_);
  std::vector<std::string> copies;
  g_action = [&copies](Rule& r) {
    if (r.w.n != 1) return false;
    const LineRecord copy = r.Copy(1).record();
    copies.emplace_back(reinterpret_cast<const char*>(&copy), sizeof copy);
    return false;
  };
  for (const std::string& line : lines) {
    scan_.AddLine(line);
    const FieldEnds ends = ParseLine(line, parsed_store.Append());
    parsed_store.SetLastEnds(ends.operand, ends.note);
    parsed_scan.Parsed(parsed_store.count(), ends);
  }
  EXPECT_TRUE(store_.EntryOf(1).text != nullptr);  // the first lines are held as text
  scan_.ScanGroup(report_);
  parsed_scan.ScanGroup(report_);
  for (int i = 1; i <= store_.count(); ++i) {
    const WindowLine* l = scan_.Current(i);
    const WindowLine* p = parsed_scan.Current(i);
    ASSERT_TRUE(l != nullptr && p != nullptr);
    EXPECT_EQ(l->code, p->code) << i;
    EXPECT_EQ(l->mnemonic, p->mnemonic) << i;
    EXPECT_EQ(l->type, p->type) << i;
    EXPECT_EQ(l->reg, p->reg) << i;
    EXPECT_EQ(l->operand, p->operand) << i;
    EXPECT_EQ(l->note, p->note) << i;
    EXPECT_EQ(std::memcmp(&store_[i], &parsed_store[i], sizeof(LineRecord)), 0) << i;
  }
  // Each line but the last (no window starts there) was copied by the
  // size-1 rule, once in each store.
  const std::size_t starts = std::size(lines) - 1;
  ASSERT_EQ(copies.size(), 2 * starts);
  for (std::size_t k = 0; k < starts; ++k) EXPECT_EQ(copies[k], copies[k + starts]) << k;
}

// A deleted line held as text is written with the deletion's marker, and
// its record, filled before or after, shows the marker too.
TEST_F(WindowScanTest, DeletingALineHeldAsTextMarksItsTextAndItsRecord) {
  scan_.AddLine(std::string("+ \x9D") + "1200011 LOD      L eax [ebp-8]\tx = 1");
  scan_.AddLine(std::string("+ \x9D") + "1200011 LOD      L eax [ebp-4]\t");
  ASSERT_TRUE(store_.EntryOf(1).text != nullptr && store_.EntryOf(2).text != nullptr);
  EXPECT_EQ(store_[2].marker, '+');  // filled before the deletion
  store_.DeleteLine(1);
  store_.DeleteLine(2);
  EXPECT_EQ(store_.EntryOf(1).text[0], '-');
  EXPECT_FALSE(store_.EntryOf(1).live());
  EXPECT_EQ(store_[1].marker, '-');  // filled after it
  EXPECT_EQ(store_[2].marker, '-');
  EXPECT_EQ(Markers(), "--");
}

// A group whose scan never ran (a halt cut its reading short, and the
// caller went on) leaves no facts behind: a line a rule inserts into one of
// its slots in the next group must show its own fields, and be written
// from them.
TEST_F(WindowScanTest, AGroupThatWasNeverScannedLeavesNoFactsBehind) {
  for (const char* operand : {"[ebp-4]", "[ebp-8]", "stale operand of slot three"}) {
    scan_.AddLine(std::string("+ \x9D") + "1200011 LOD      L eax " + operand + "\tstale note");
  }
  store_.Clear();
  scan_.AddLine(std::string("+ \x9D") + "1200011 LOD      L eax [x]\tx");
  scan_.AddLine(std::string("+ \x9D") + "1200011 LOD      L eax [y]\ty");
  bool inserted = false;
  g_action = [&inserted](Rule& r) {
    if (inserted || r.w.n != 1) return false;
    inserted = true;
    r.InsertAfter(r.N(1), r.Copy(1).operand("new"));
    return false;
  };
  scan_.ScanGroup(report_);
  ASSERT_EQ(store_.count(), 3);
  ASSERT_EQ(store_.EntryOf(2).text, nullptr);  // the inserted line, in the third slot
  // Its fields as the scan offers them for writing are its record's own.
  const WindowLine* l = scan_.Current(2);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->operand, "new");
  EXPECT_EQ(l->note, "x");
  EXPECT_EQ(l->operand.data(), store_[2].operand);
}

// Lines handed over as parsed carry their facts from the parse; a later
// group reuses the storage slots, and a line a rule inserts there must show
// its own fields, not those of the earlier group's line in that slot.
TEST_F(WindowScanTest, ParsedGroupsInReusedSlotsShowTheirOwnFields) {
  auto parse = [this](const Fields& f) {
    char text[kMostLineBytes];
    const LineRecord r = Record(f);
    std::string_view line(text, LayOutLine(r, text, testing::Operand(r), testing::Note(r)));
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    const FieldEnds ends = ParseLine(line, store_.Append());
    scan_.Parsed(store_.count(), ends);
  };
  for (const char* operand : {"first 1", "", "first 3"}) {
    parse({.code = kNone, .mnemonic = "XYZ", .operand = operand, .note = "  n"});
  }
  scan_.ScanGroup(report_);
  ASSERT_NE(scan_.Current(3), nullptr);
  EXPECT_EQ(scan_.Current(3)->operand, "first 3");
  EXPECT_EQ(scan_.Current(2)->operand, "");
  EXPECT_EQ(scan_.Current(2)->note, "n");
  ExpectCurrentFieldsAreTheRecords();

  store_.Clear();
  parse({.code = kA, .mnemonic = "LOD", .operand = "grow", .note = "second"});
  parse({.code = kNone, .mnemonic = "XYZ", .operand = "  lead", .note = "x"});
  std::vector<std::string> seen_operands;
  g_action = [&seen_operands](Rule& r) {
    for (int k = 1; k <= r.w.n; ++k) seen_operands.emplace_back(r.L(k).operand);
    if (r.w.n != 1 || r.L(1).operand != "grow") return false;
    NewLine x = r.Copy(1);
    x.operand("grown");
    r.Replace({1}, x);  // the new record takes the third slot
    return true;
  };
  scan_.ScanGroup(report_);
  ASSERT_EQ(Markers(), "-++");
  EXPECT_EQ(seen_operands, (std::vector<std::string>{"grow", "lead", "grow", "grown", "lead", "grown"}));
  for (int i = 1; i <= 3; ++i) EXPECT_NE(scan_.Current(i), nullptr) << "record " << i;
  ExpectCurrentFieldsAreTheRecords();
}

TEST_F(WindowScanTest, WindowFieldsOfAFourLineCallWindow) {
  Add({.code = 0xAD, .mnemonic = "CALL", .type = "L", .reg = "", .operand = "j$AryEleAddr@8",
       .note = "  a(i)  "});
  Add({.code = 0xA0, .mnemonic = "MOV", .type = "P", .reg = "ebx", .operand = "eax"});
  Add({.code = 0x93, .mnemonic = "Jne", .type = " ", .reg = "", .operand = "L$1"});
  Add({.code = 0xC9, .mnemonic = "XOR", .type = "\xFA", .reg = "al", .operand = "al"});
  AddCode(kNone, "XYZ");
  int checked = 0;
  g_action = [&checked](Rule& r) {
    if (r.w.N[1] != 1 || r.w.n != 4) return false;
    ++checked;
    const Window& w = r.w;
    EXPECT_EQ(w.pattern, "CAL|MOV|JJc|LOg|");
    EXPECT_EQ(w.code_string, std::string_view("\x84\xA0\xE3\xE2", 4));
    EXPECT_EQ(w.K1, 0x84);
    EXPECT_EQ(w.PL2$, std::string_view("\xA0\xE3\xE2", 3));
    EXPECT_EQ(w.PL3$, std::string_view("\xE3\xE2", 2));
    EXPECT_EQ(w.type_string, "LP\xFA");
    EXPECT_EQ(w.T, 0x44Au);
    EXPECT_TRUE(w.ArrayAddressCall);
    EXPECT_FALSE(w.ReturnStringCall);
    EXPECT_EQ(w.L[1]->code, 0xAD);  // the real code, not the folded one
    EXPECT_EQ(w.L[1]->mnemonic, "CALL");
    EXPECT_EQ(w.L[1]->note, "a(i)");
    EXPECT_EQ(w.L[1]->reg, "");
    EXPECT_EQ(w.L[3]->type, "");
    EXPECT_EQ(w.L[4]->reg, "al");
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(w.N[k], k);
    return false;
  };
  scan_.ScanGroup(report_);
  EXPECT_EQ(checked, 1);
  ASSERT_GE(g_seen.size(), 2u);
  EXPECT_EQ(g_seen[0].n, 5);  // the five-line window came first
  EXPECT_EQ(g_seen[0].pattern, "CAL|MOV|JJc|LOg|XYZ|");
  EXPECT_EQ(g_seen[0].T, 0x44A4u);
}

TEST_F(WindowScanTest, ArrayAddressCallNeedsAllThreeConditions) {
  // The pattern test is on the pattern text: a category word or a mnemonic
  // that reads as one counts the same, and a mnemonic holding a bar reads
  // as two words.
  struct Case {
    unsigned char code1;
    std::string_view mnemonic1;
    unsigned char code2;
    std::string_view mnemonic2, operand2, operand1;
    bool expected;
  } cases[] = {
      {0xAD, "CALL", 0xA0, "MOV", "eax", "j$AryEleAddr@12", true},
      {0xAD, "CALL", 0xA0, "MOV", "ebx", "j$AryEleAddr@12", false},
      {0xAD, "CALL", 0xA0, "MOV", "eax", "j$Other@12", false},
      {0xAD, "CALL", 0xA9, "PSH", "eax", "j$AryEleAddr@12", false},
      {0x84, "CAL", 0xA0, "MOV", "eax", "j$AryEleAddr@12", true},
      {0x84, "CALL", 0xA0, "MOV", "eax", "j$AryEleAddr@12", false},
      {0x84, "CAL|MOV", 0xA9, "PSH", "eax", "j$AryEleAddr@12", true},
      {0x84, "CAL|MO", 0xA9, "V", "eax", "j$AryEleAddr@12", false},
      {0xAD, "CALL", 0xC9, "MOV", "eax", "j$AryEleAddr@12", false},  // LOg
      {0xAD, "CALL", 0xA0, "MOVE", "eax", "j$AryEleAddr@12", false},
  };
  for (const Case& c : cases) {
    store_.Clear();
    g_seen.clear();
    Add({.code = c.code1, .mnemonic = c.mnemonic1, .operand = c.operand1});
    Add({.code = c.code2, .mnemonic = c.mnemonic2, .operand = c.operand2});
    AddCode(kNone, "XYZ");
    AddCode(kNone, "XYZ");
    AddCode(kNone, "XYZ");
    scan_.ScanGroup(report_);
    ASSERT_FALSE(g_seen.empty());
    EXPECT_EQ(g_seen[0].array_address_call, c.expected)
        << c.mnemonic1 << " " << c.mnemonic2 << " " << c.operand2 << " " << c.operand1;
  }
}

TEST_F(WindowScanTest, TheReportShowsTheWindowAsItWasBuilt) {
  // A rule that replaces a window line by a renamed copy: the report line
  // names the lines as the window held them.
  AddCode(kA, "LOD", "x");
  AddCode(kB, "SUB", "y");
  AddCode(kNone, "XYZ");
  g_action = [](Rule& r) {
    if (r.w.n != 2 || r.L(2).mnemonic != "SUB") return false;
    return r.Replace({2}, r.Copy(2).mnemonic("RENAMED"));
  };
  scan_.ScanGroup(report_);
  EXPECT_EQ(report_.lines, (std::vector<std::string>{"LOD|SUB|"}));
}

TEST_F(WindowScanTest, TypeNumberOnlyUpToEightLinesAndReturnStringCallFromEight) {
  Add({.code = 0xAD, .mnemonic = "CALL", .operand = "j$Thing"});
  Add({.code = 0xA9, .mnemonic = "PSH", .reg = "eax"});
  Add({.code = 0x10, .mnemonic = "LEA"});
  Add({.code = 0xA9, .mnemonic = "PSH"});
  Add({.code = 0xAD, .mnemonic = "CALL", .operand = "S$ReturnString"});
  for (int i = 0; i < 5; ++i) AddCode(kNone, "XYZ");
  scan_.ScanGroup(report_);
  std::vector<Seen> windows;
  for (const Seen& seen : g_seen) {
    if (seen.N1 == 1) windows.push_back(seen);
  }
  ASSERT_EQ(windows.size(), 4u);  // sizes 9, 8, 5, 4
  EXPECT_EQ(windows[0].n, 9);
  EXPECT_EQ(windows[0].T, 0u);
  EXPECT_TRUE(windows[0].return_string_call);
  EXPECT_EQ(windows[1].n, 8);
  EXPECT_EQ(windows[1].T, 0x44444444u);
  EXPECT_TRUE(windows[1].return_string_call);
  EXPECT_EQ(windows[2].n, 5);
  EXPECT_EQ(windows[2].T, 0x44444u);
  EXPECT_FALSE(windows[2].return_string_call);
  EXPECT_EQ(windows[2].pattern, "CAL|PSH|LEA|PSH|CAL|");
  EXPECT_EQ(windows[3].n, 4);
  EXPECT_EQ(windows[3].N[5], 5);  // past the window: N4 + 1
}

TEST_F(WindowScanTest, TypeStringKeepsEveryTypeByteButTheBlank) {
  // A NUL or other byte without a digit is part of the type string (only a
  // blank type adds nothing), though it adds no digit to the type number.
  Add({.code = kA, .mnemonic = "LOD", .type = "L"});
  Add({.code = kNone, .mnemonic = "XYZ", .type = std::string_view("\0", 1)});
  Add({.code = kNone, .mnemonic = "XYZ", .type = " "});
  Add({.code = kNone, .mnemonic = "XYZ", .type = "x"});
  std::vector<std::string> types;
  g_action = [&types](Rule& r) {
    if (r.w.N[1] == 1 && r.w.n == 3) types.emplace_back(r.w.type_string);
    return false;
  };
  scan_.ScanGroup(report_);
  ASSERT_EQ(types.size(), 1u);
  EXPECT_EQ(types[0], std::string("L\0", 2));
  ASSERT_FALSE(g_seen.empty());
  EXPECT_EQ(g_seen[0].T, 0x4u);
}

TEST_F(WindowScanTest, OneLineGroupIsLeftAlone) {
  AddCode(kA, "LOD");
  scan_.ScanGroup(report_);
  EXPECT_TRUE(g_seen.empty());
}

TEST(WindowCodes, CategoriesFold) {
  EXPECT_EQ(WindowCode(0xAD), 0x84);
  for (unsigned char c : {0x82, 0xA6, 0xC9}) EXPECT_EQ(WindowCode(c), 0xE2);
  for (unsigned char c : {0x8D, 0x8E, 0x8F, 0x90, 0x91, 0x93}) EXPECT_EQ(WindowCode(c), 0xE3);
  for (unsigned char c : {0x97, 0x99}) EXPECT_EQ(WindowCode(c), 0xE4);
  for (unsigned char c : {0x84, 0x92, 0xA0, 0x9F, 0x00, 0xFF}) EXPECT_EQ(WindowCode(c), c);
}

TEST(WindowCodes, TypeNumberOfTypeStrings) {
  EXPECT_EQ(TypeNumber("L"), 4u);
  EXPECT_EQ(TypeNumber("I\xFA"), 0x2Au);
  EXPECT_EQ(TypeNumber("PL"), 0x44u);
  EXPECT_EQ(TypeNumber("BlCSD$"), 0x168BDEu);
  EXPECT_EQ(TypeNumber("LxI"), 0x42u);  // letters without a digit are skipped
  EXPECT_EQ(TypeNumber(""), 0u);
  EXPECT_EQ(TypeNumber("x"), 0u);
}

}  // namespace
}  // namespace trimmo

namespace trimmo {
namespace {

TEST_F(WindowScanTest, EachReportNamesTheWindowAndWhereTheEditWasWritten) {
  AddCode(kA, "LOD", "x");
  AddCode(kB, "SUB", "y");
  AddCode(kNone, "XYZ");
  static uint_least32_t edit_line = 0;
  g_action = [](Rule& r) {
    if (r.w.n == 2 && r.L(2).mnemonic == "SUB") {
      edit_line = __LINE__ + 1;
      return r.Delete({2});
    }
    // A rule that fires without an edit of the kit gives no place (once:
    // the scan tries the same start again after a fire).
    static bool fired_without_edit = false;
    if (r.w.n == 1 && !fired_without_edit) return fired_without_edit = true;
    return false;
  };
  scan_.ScanGroup(report_);
  ASSERT_EQ(report_.firings.size(), 2u);
  EXPECT_EQ(report_.firings[0].size, 2);
  EXPECT_EQ(report_.firings[0].window_code, kA);
  EXPECT_EQ(report_.lines_of_firings[0], edit_line);
  EXPECT_EQ(std::string_view(report_.firings[0].at->file_name()).ends_with("window_scan_test.cpp"),
            true);
  EXPECT_EQ(report_.firings[1].size, 1);
  EXPECT_EQ(report_.lines_of_firings[1], 0u);
}

}  // namespace
}  // namespace trimmo
