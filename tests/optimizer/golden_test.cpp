// Golden cases of trimmo: for a golden/<family>/<name>.asd the built
// program runs on a copy in a fresh directory (quiet switch on) and its
// .ase must equal <name>.ase byte for byte. The side files (<name>.exit,
// .console, .args, .setup, .after; see side_files.h) say how the run
// should end and what it should print. A failing case (non-zero exit)
// without <name>.ase has its output left unchecked.
//
// CTest registers one test per .asd file found at configure time and names
// the case in VELT_GOLDEN_CASE (a .asd file, or a folder whose cases all
// run); without it no golden case runs. A differing output is shown as a
// diff; with VELT_UPDATE_GOLDEN=1 the produced .ase is written over the
// expected one (or becomes it, for a new case that should succeed).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "golden_output.h"
#include "program_run.h"
#include "scratch_dir.h"
#include "side_files.h"

namespace fs = std::filesystem;

namespace {

using velt_test::MissingConsoleLines;
using velt_test::ReadFile;
using velt_test::ReadSideFiles;
using velt_test::RunOptions;
using velt_test::RunProgram;
using velt_test::RunResult;
using velt_test::RunShellFile;
using velt_test::ScratchDir;
using velt_test::SideFiles;

struct GoldenCase {
  std::string family;
  std::string name;
  fs::path asd;
};

// Failures name the case, not its bytes.
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.family << "/" << c.name; }

void AddCasesOf(const fs::path& family, std::vector<GoldenCase>& cases) {
  std::error_code ec;
  for (const auto& file : fs::directory_iterator(family, ec)) {
    if (file.path().extension() != ".asd") continue;
    cases.push_back({family.filename().string(), file.path().stem().string(), file.path()});
  }
}

// The cases named by VELT_GOLDEN_CASE: one listing, one family folder, or
// the golden root with every family under it.
std::vector<GoldenCase> FindCases() {
  std::vector<GoldenCase> cases;
  const char* named = std::getenv("VELT_GOLDEN_CASE");
  if (named == nullptr || *named == '\0') return cases;
  fs::path path = named;
  std::error_code ec;
  if (fs::is_regular_file(path, ec)) {
    cases.push_back({path.parent_path().filename().string(), path.stem().string(), path});
  } else {
    AddCasesOf(path, cases);
    for (const auto& dir : fs::directory_iterator(path, ec)) {
      if (dir.is_directory()) AddCasesOf(dir.path(), cases);
    }
  }
  std::sort(cases.begin(), cases.end(), [](const GoldenCase& a, const GoldenCase& b) {
    return a.family != b.family ? a.family < b.family : a.name < b.name;
  });
  // A name that holds no case must fail, not pass with nothing run.
  if (cases.empty()) cases.push_back({"missing", "case", path});
  return cases;
}

using velt_test::Diff;
using velt_test::UpdateMode;

// Runs trimmo in `dir` with `arguments`, the quiet switch on, and collects
// its console (both streams, in order); a run that takes longer than the
// watchdog allows is stopped.
RunResult RunTrimmo(const fs::path& dir, const std::vector<std::string>& arguments) {
  RunOptions options;
  options.console_together = true;
  options.watchdog_seconds = 30;
  return RunProgram(TRIMMO_PATH, arguments, dir, options);
}

class Golden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(Golden, Output) {
  const GoldenCase& c = GetParam();
  ASSERT_TRUE(fs::is_regular_file(c.asd)) << "no golden case at " << c.asd.string();
  fs::path base = c.asd.parent_path() / c.name;

  const SideFiles side = ReadSideFiles(base);
  const int expected_exit = side.exit_code;
  std::string expected_output;
  bool have_expected_output = ReadFile(base.string() + ".ase", expected_output);
  const bool update = UpdateMode();
  ASSERT_TRUE(have_expected_output || expected_exit != 0 || update)
      << "a case that succeeds needs " << c.name << ".ase (VELT_UPDATE_GOLDEN=1 writes it)";

  ScratchDir scratch("trimmo_golden");
  const fs::path& dir = scratch.path();
  fs::copy_file(c.asd, dir / (c.name + ".asd"));
  if (side.setup) {
    ASSERT_TRUE(RunShellFile(*side.setup, dir)) << c.name << ".setup failed";
  }

  RunResult run = RunTrimmo(dir, side.args.value_or(std::vector<std::string>{c.name + ".asd"}));
  EXPECT_FALSE(run.timed_out) << "trimmo did not finish";
  EXPECT_EQ(run.exit_code, expected_exit) << "program output:\n" << run.out;
  EXPECT_EQ(MissingConsoleLines(side, run.out), "")
      << "expected in the program output\nprogram output:\n" << run.out;
  // A failed run leaves what it wrote as a partial file, never as the .ase.
  fs::path produced_path = dir / (c.name + (expected_exit != 0 ? ".ase.partial" : ".ase"));
  fs::path expected_path = base.string() + ".ase";
  if (have_expected_output || (update && expected_exit == 0)) {
    std::string produced;
    ASSERT_TRUE(ReadFile(produced_path, produced)) << "no " << produced_path.filename() << " written";
    if (update && produced != expected_output) {
      std::ofstream(expected_path, std::ios::binary) << produced;
      std::cout << "updated " << expected_path.string() << "\n";
    } else if (produced != expected_output) {
      ADD_FAILURE() << c.family << "/" << c.name << ".ase differs from the expected file:\n"
                    << Diff(expected_path, produced_path);
    }
  }
  if (expected_exit != 0) {
    EXPECT_FALSE(fs::exists(dir / (c.name + ".ase"))) << "a failed run left an .ase";
  }
  if (side.after) {
    EXPECT_TRUE(RunShellFile(*side.after, dir)) << "the checks of " << c.name << ".after failed";
  }
}

std::string CaseName(const ::testing::TestParamInfo<GoldenCase>& info) {
  std::string name = info.param.family + "_" + info.param.name;
  for (char& ch : name) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Golden);

// Random listings built from the instruction shapes the rules look at:
// whatever fires, every line read must come out again in order (pass-through
// lines as read, instruction lines live or marked deleted), inserted lines
// are live, and report lines stand only at the head of a group.
class RandomListing : public ::testing::TestWithParam<int> {};

struct Lcg {
  uint64_t state;
  uint32_t Next(uint32_t n) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<uint32_t>(state >> 33) % n;
  }
  template <typename T, std::size_t N>
  const T& Pick(const T (&items)[N]) { return items[Next(N)]; }
};

std::string InstructionLine(Lcg& g) {
  static const unsigned char kCodes[] = {0x81, 0x82, 0x87, 0x8B, 0x8D, 0x8F, 0x92, 0x97, 0x99,
                                         0x9A, 0x9D, 0x9E, 0x9F, 0xA0, 0xA1, 0xA2, 0xA5, 0xA6,
                                         0xA9, 0xAD, 0xC4, 0xC6, 0xC7, 0xC9, 0xCB, 0xD2, 0xD7};
  static const char* const kRegs[] = {"eax", "ax", "al", "ebx", "bx", "ecx", "edx", "dl", "esi", ""};
  static const char* const kTypes[] = {"L", "I", "B", "P", "D", "S", "\xFA", " "};
  static const char* const kOperands[] = {"1", "-1", "0", "5", "0FFH", "300", "[ebx]", "eax", "ax",
                                          "L: [x]", "[ebp-8]", "\xFA", "j$AryEleAddr@8", "ebx", ""};
  unsigned char code = g.Pick(kCodes);
  std::string mnemonic = g.Next(2) ? "MOV" : "OP";
  std::string reg = g.Pick(kRegs);
  std::string operand = code == 0x9F ? std::to_string(static_cast<int>(g.Next(400)) - 100)
                                     : std::string(g.Pick(kOperands));
  if (code == 0xD7 || code == 0xCB) operand = g.Next(2) ? "\xFA" : "[y]";
  mnemonic.resize(8, ' ');
  reg.resize(3, ' ');
  std::string head = "+ " + std::string(1, static_cast<char>(code)) + "0100012 " + mnemonic +
                     " " + g.Pick(kTypes) + " " + reg + " " + operand;
  while (!head.empty() && head.back() == ' ') head.pop_back();
  return head + "\t" + (g.Next(3) ? "n" + std::to_string(g.Next(100)) : "");
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
    lines.push_back(text.substr(at, end - at));
  }
  return lines;
}

TEST_P(RandomListing, EveryLineComesOutInOrder) {
  Lcg g{static_cast<uint64_t>(GetParam()) * 7919u + 1};
  std::vector<std::string> input;
  for (int i = 0; i < 300; ++i) {
    input.push_back(g.Next(5) == 0 ? "; " + std::to_string(i) : InstructionLine(g));
  }
  std::string text;
  for (const std::string& l : input) text += l + "\n";

  ScratchDir scratch("trimmo_random");
  scratch.Write("r.asd", text);
  RunResult run = RunTrimmo(scratch.path(), {"r.asd"});
  std::string produced;
  if (!ReadFile(scratch / "r.ase", produced)) ReadFile(scratch / "r.ase.partial", produced);

  // A run may stop on one of the rules' own Halt messages, never otherwise.
  if (run.exit_code != 0) {
    ASSERT_EQ(run.exit_code, 1) << run.out;
    bool known = false;
    for (const char* m : {"Not Numbers in Peep", "missing: '", "Halt in FOO$", "Unknown '"}) {
      known |= run.out.find(m) != std::string::npos;
    }
    ASSERT_TRUE(known) << run.out;
  }
  std::vector<std::string> out = SplitLines(produced);
  std::size_t o = 0;
  bool at_group_head = true;
  for (std::size_t i = 0; i < input.size() && o < out.size(); ++i) {
    const std::string& want = input[i];
    bool instruction = want[0] == '+';
    if (!instruction) {
      ASSERT_EQ(out[o], want) << "line " << i;
      ++o;
      at_group_head = true;
      continue;
    }
    // Report lines ("- " and a pattern, no TAB) only before a group's records.
    while (o < out.size() && out[o].find('\t') == std::string::npos && out[o][0] == '-') {
      ASSERT_TRUE(at_group_head) << "report line inside a group: " << out[o];
      ASSERT_EQ(out[o].back(), '|');
      ++o;
    }
    at_group_head = false;
    // Lines the rules inserted are live and stand between the lines read.
    while (o < out.size() && out[o] != want && out[o] != "-" + want.substr(1)) {
      ASSERT_EQ(out[o][0], '+') << "unknown line " << out[o] << " before input line " << i;
      ASSERT_NE(out[o].find('\t'), std::string::npos);
      ++o;
    }
    if (run.exit_code == 0) {
      ASSERT_LT(o, out.size()) << "input line " << i << " lost: " << want;
    }
    if (o < out.size()) ++o;
  }
  if (run.exit_code == 0) {
    // After the last line read, only lines inserted at the end remain.
    for (; o < out.size(); ++o) EXPECT_EQ(out[o][0], '+') << out[o];
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomListing, ::testing::Range(1, 41));

// The command line: only the first word counts, and its extension is
// always replaced.
class CommandLine : public ::testing::Test {
 protected:
  CommandLine() : scratch_("trimmo_args"), dir_(scratch_.path()) {}
  void Put(const std::string& name, const std::string& text) { scratch_.Write(name, text); }
  std::string Get(const fs::path& name) {
    std::string bytes;
    return ReadFile(dir_ / name, bytes) ? bytes : "(missing)";
  }
  ScratchDir scratch_;
  fs::path dir_;
};

TEST_F(CommandLine, NoFileNameExitsWithNine) {
  RunResult run = RunTrimmo(dir_, {});
  EXPECT_EQ(run.exit_code, 9);
  EXPECT_NE(run.out.find("Usage: TRIMMO <asd filename>"), std::string::npos) << run.out;
}

TEST_F(CommandLine, MissingInputExitsWithFiveAndNamesTheWordAsTyped) {
  RunResult run = RunTrimmo(dir_, {"nothere.txt"});
  EXPECT_EQ(run.exit_code, 5);
  EXPECT_NE(run.out.find(".asd file not found: nothere.txt"), std::string::npos)
      << run.out;
  EXPECT_FALSE(fs::exists(dir_ / "nothere.ase"));
}

TEST_F(CommandLine, TheExtensionIsReplacedAndFurtherWordsIgnored) {
  Put("prog.asd", "; x\n");
  RunResult run = RunTrimmo(dir_, {"prog.old.txt", "other"});
  EXPECT_EQ(run.exit_code, 0) << run.out;
  EXPECT_EQ(Get("prog.ase"), "; x\r\n");
  EXPECT_NE(run.out.find(" Optimizing: prog.asd"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Completed! - "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(" Seconds"), std::string::npos) << run.out;
}

TEST_F(CommandLine, ADirectoryInTheNameIsKept) {
  Put("sub/dir/prog.asd", "  y  \n");
  RunResult run = RunTrimmo(dir_, {"sub/dir/prog"});
  EXPECT_EQ(run.exit_code, 0) << run.out;
  EXPECT_EQ(Get("sub/dir/prog.ase"), "y\r\n");
  EXPECT_NE(run.out.find("Optimizing: sub\\dir\\prog.asd"), std::string::npos) << run.out;
}

// Brackets and blanks are ordinary bytes of a name: each of these inputs is
// found and optimized.
TEST_F(CommandLine, NamesWithBracketsAndBlanksAreFound) {
  for (const char* name : {"br[1]", "a b", "x[a-z]"}) {
    Put(std::string(name) + ".asd", "; x\n");
    RunResult run = RunTrimmo(dir_, {name});
    EXPECT_EQ(run.exit_code, 0) << name << ": " << run.out;
    EXPECT_EQ(Get(std::string(name) + ".ase"), "; x\r\n") << name;
  }
}

TEST_F(CommandLine, TheCompletedLineStandsAtColumnFifty) {
  Put("p.asd", "");
  RunResult run = RunTrimmo(dir_, {"p"});
  EXPECT_EQ(run.exit_code, 0) << run.out;
  // " Optimizing: p.asd" is 18 characters; blanks lead to column 50.
  std::string expected_start = " Optimizing: p.asd" + std::string(49 - 18, ' ') + "Completed! - ";
  EXPECT_EQ(run.out.substr(0, expected_start.size()), expected_start) << run.out;
  EXPECT_EQ(Get("p.ase"), "");
}
INSTANTIATE_TEST_SUITE_P(Listings, Golden, ::testing::ValuesIn(FindCases()), CaseName);

}  // namespace
