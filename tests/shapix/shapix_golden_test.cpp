// Runs shapix on every case of tests/shapix/cases and compares its listing
// byte for byte:
//   <name>.iwt     work-file description (iwfgen); its name entry 7 should be
//                  "src.bas"
//   <name>.bas     optional source module, copied in as src.bas
//   <name>.fmt     the expected listing; when absent, no listing may be made
//   <name>.exit, .console, .args, .setup, .after: the side files of every
//                  golden case (see side_files.h)
//
// CTest registers one test per .iwt file found at configure time and names
// the case in VELT_GOLDEN_CASE (a case name, or "all"); without it no golden
// case runs. A differing listing is shown as a diff; with
// VELT_UPDATE_GOLDEN=1 the produced listing is written over <name>.fmt (or
// becomes it, for a new case that should succeed).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <fstream>
#include <string>
#include <vector>

#include "golden_output.h"
#include "program_run.h"
#include "scratch_dir.h"
#include "side_files.h"

namespace {

namespace fs = std::filesystem;
using velt_test::MissingConsoleLines;
using velt_test::ReadFile;
using velt_test::ReadSideFiles;
using velt_test::RunOptions;
using velt_test::RunProgram;
using velt_test::RunResult;
using velt_test::RunShellFile;
using velt_test::ScratchDir;
using velt_test::SideFiles;

// Runs `program` with `args` in `dir` with the quiet switch on; the console
// is both streams in the order written.
RunResult RunIn(const fs::path& dir, const std::string& program,
                const std::vector<std::string>& args) {
  RunOptions options;
  options.console_together = true;
  return RunProgram(program, args, dir, options);
}

// The cases named by VELT_GOLDEN_CASE: one case, or "all".
std::vector<std::string> CaseNames() { return velt_test::GoldenCaseNames(CASES_DIR, ".iwt"); }

using velt_test::Diff;
using velt_test::UpdateMode;

class ShapixGolden : public ::testing::TestWithParam<std::string> {};

TEST_P(ShapixGolden, ListingMatches) {
  const std::string name = GetParam();
  const fs::path cases = CASES_DIR;
  ASSERT_TRUE(fs::is_regular_file(cases / (name + ".iwt"))) << "no golden case " << name;
  ScratchDir scratch("shapix_" + name);
  const fs::path& dir = scratch.path();
  RunResult built =
      RunIn(dir, IWFGEN_PATH, {(cases / (name + ".iwt")).string(), name + ".iwf"});
  ASSERT_EQ(built.exit_code, 0) << built.out;
  if (fs::exists(cases / (name + ".bas"))) fs::copy_file(cases / (name + ".bas"), dir / "src.bas");
  const SideFiles side = ReadSideFiles(cases / name);
  if (side.setup) {
    ASSERT_TRUE(RunShellFile(*side.setup, dir)) << name << ".setup failed";
  }
  RunResult run = RunIn(dir, SHAPIX_PATH, side.args.value_or(std::vector<std::string>{name}));
  const std::string& console = run.out;
  const int expected_code = side.exit_code;
  EXPECT_FALSE(run.timed_out) << "shapix did not finish";
  EXPECT_EQ(run.exit_code, expected_code) << console;
  EXPECT_EQ(MissingConsoleLines(side, console), "") << console;
  const fs::path expected = cases / (name + ".fmt");
  // A failed run leaves what it wrote as a partial file, never as the .fmt.
  const fs::path produced = dir / (name + (expected_code != 0 ? ".fmt.partial" : ".fmt"));
  const bool update = UpdateMode();
  if (expected_code != 0) {
    EXPECT_FALSE(fs::exists(dir / (name + ".fmt"))) << "a failed run left a listing";
  }
  if (fs::exists(expected) || (update && expected_code == 0)) {
    std::string bytes = ReadFile(produced);
    if (update && (!fs::exists(expected) || bytes != ReadFile(expected))) {
      std::ofstream(expected, std::ios::binary) << bytes;
      std::cout << "updated " << expected.string() << "\n";
    } else if (!fs::exists(produced)) {
      ADD_FAILURE() << "no listing was written";
    } else if (bytes != ReadFile(expected)) {
      ADD_FAILURE() << name << ".fmt differs from the expected file:\n" << Diff(expected, produced);
    }
  } else {
    EXPECT_FALSE(fs::exists(dir / (name + ".fmt"))) << "a listing was written, none expected";
  }
  if (side.after) {
    EXPECT_TRUE(RunShellFile(*side.after, dir)) << "the checks of " << name << ".after failed";
  }
}

// Writes a description with `statements` and `exprs` lines, runs shapix and
// returns its exit code, console text and listing.
struct DeepRun {
  int code;
  std::string console;
  std::string listing;
};

DeepRun RunGenerated(const std::string& name, const std::string& body) {
  ScratchDir scratch("shapix_" + name);
  const fs::path& dir = scratch.path();
  scratch.Write("deep.iwt", "name \"a\"\nname \"b\"\nname \"c\"\nname \"d\"\n"
                            "name \"e\"\nname \"f\"\nname \"src.bas\"\n"
                            "symbol KeyName=\"MAIN\" sName=\"MAIN\" Src=1\n" +
                                body);
  scratch.Write("src.bas", "BEEP\r\n");
  EXPECT_EQ(RunIn(dir, IWFGEN_PATH, {"deep.iwt", "deep.iwf"}).exit_code, 0);
  DeepRun run;
  RunResult shapix = RunIn(dir, SHAPIX_PATH, {"deep"});
  run.code = shapix.exit_code;
  run.console = shapix.out;
  run.listing = scratch.Read(run.code == 0 ? "deep.fmt" : "deep.fmt.partial");
  return run;
}

TEST(ShapixDeep, ChainNestedHundredThousandDeepStopsCleanly) {
  constexpr int kDepth = 100000;
  std::string body = "block Name=1 Type=1 Stmt=1\n";
  for (int i = 1; i <= kDepth; ++i) {
    body += "stmt Ln=1 Tp=16554";
    if (i < kDepth) body += " Rt=" + std::to_string(i + 1);
    body += "\n";
  }
  DeepRun run = RunGenerated("deepchain", body);
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.console.find("Statement chains nested deeper than 1000 levels at statement 1000"),
            std::string::npos)
      << run.console.substr(0, 400);
  // What was written before the stop stays in the listing.
  EXPECT_NE(run.listing.find("Stmt 999: Beep"), std::string::npos);
}

TEST(ShapixDeep, ExpressionTreeAsDeepAsTheTablePrintsWhole) {
  constexpr int kDepth = 100000;
  std::string body = "block Name=1 Type=1 Stmt=1\nstmt Ln=1 Tp=16558 P0=1\n";
  for (int i = 1; i < kDepth; ++i) body += "expr Ty=6187 L=" + std::to_string(i + 1) + "\n";
  body += "expr Ty=6289 Pointer=1\nnumber \"5\"\n";
  DeepRun run = RunGenerated("deeptree", body);
  EXPECT_EQ(run.code, 0) << run.console.substr(0, 400);
  EXPECT_NE(run.listing.find("Ty=Num: Value=5"), std::string::npos);
  EXPECT_NE(run.listing.find("FORMAT COMPLETE!"), std::string::npos);
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ShapixGolden);
INSTANTIATE_TEST_SUITE_P(Cases, ShapixGolden, ::testing::ValuesIn(CaseNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
