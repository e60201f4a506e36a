// Golden dumps of listak: for a golden/<name>.iwt the work file is built
// with iwfgen in a fresh directory, listak runs there (quiet switch on) and
// its dump must equal <name>.dmp byte for byte; when <name>.dmp is absent,
// no dump may be made. The side files (<name>.exit, .console, .args,
// .setup, .after; see side_files.h) say how the run should end and what it
// should print.
//
// CTest registers one test per .iwt file found at configure time and names
// the case in VELT_GOLDEN_CASE (a case name, or "all"); without it no golden
// case runs. A differing dump is shown as a diff; with VELT_UPDATE_GOLDEN=1
// the produced dump is written over <name>.dmp (or becomes it, for a new
// case that should succeed).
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

// The cases named by VELT_GOLDEN_CASE: one case, or "all".
std::vector<std::string> CaseNames() { return velt_test::GoldenCaseNames(CASES_DIR, ".iwt"); }

using velt_test::Diff;
using velt_test::UpdateMode;

// A dump the run made itself; a link that a case's setup put there is not.
bool MadeADump(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec) && !fs::is_symlink(path, ec);
}

class ListakGolden : public ::testing::TestWithParam<std::string> {};

TEST_P(ListakGolden, DumpMatches) {
  const std::string name = GetParam();
  const fs::path cases = CASES_DIR;
  const fs::path description = cases / (name + ".iwt");
  ASSERT_TRUE(fs::is_regular_file(description)) << "no golden case " << name;
  ScratchDir scratch("listak_" + name);
  const fs::path& dir = scratch.path();
  RunResult built = RunProgram(IWFGEN_PATH, {description.string(), name + ".iwf"}, dir);
  ASSERT_EQ(built.exit_code, 0) << "iwfgen could not build " << description << "\n" << built.Describe();

  const SideFiles side = ReadSideFiles(cases / name);
  if (side.setup) {
    ASSERT_TRUE(RunShellFile(*side.setup, dir)) << name << ".setup failed";
  }
  RunOptions options;
  options.console_together = true;
  RunResult run = RunProgram(LISTAK_PATH, side.args.value_or(std::vector<std::string>{name + ".iwf"}),
                             dir, options);
  const std::string& console = run.out;
  EXPECT_FALSE(run.timed_out) << "listak did not finish";
  EXPECT_EQ(run.exit_code, side.exit_code) << console;
  EXPECT_EQ(MissingConsoleLines(side, console), "") << console;

  // A failed run leaves what it wrote as a partial file, never as the dump.
  const fs::path dump = dir / (name + ".dmp");
  const fs::path written = run.exit_code == 0 ? dump : dir / (name + ".dmp.partial");
  if (run.exit_code != 0) {
    EXPECT_FALSE(MadeADump(dump)) << "a failed run left a dump";
  }
  const fs::path expected = cases / (name + ".dmp");
  const bool update = UpdateMode();
  if (fs::exists(expected) || (update && side.exit_code == 0)) {
    std::string bytes;
    if (!ReadFile(written, bytes)) {
      ADD_FAILURE() << "no dump was written\n" << console;
    } else if (!fs::exists(expected) || bytes != ReadFile(expected)) {
      if (update) {
        std::ofstream(expected, std::ios::binary) << bytes;
        std::cout << "updated " << expected.string() << "\n";
      } else {
        ADD_FAILURE() << "the dump differs from " << name << ".dmp:\n" << Diff(expected, written);
      }
    }
  } else {
    EXPECT_FALSE(MadeADump(dump)) << "a dump was written, none expected";
  }
  if (side.after) {
    EXPECT_TRUE(RunShellFile(*side.after, dir)) << "the checks of " << name << ".after failed";
  }
}

// The example work file: examples/hello.iwf must be what its description
// builds, and listak's dump of it must match examples/hello.expected.dmp
// (with VELT_UPDATE_GOLDEN=1 the dump is written over the expected file).
TEST(ListakExample, WorkFileIsBuiltFromItsDescriptionAndDumpsAsExpected) {
  const fs::path examples = EXAMPLES_DIR;
  ScratchDir scratch("listak_example");
  const fs::path& dir = scratch.path();
  RunResult built = RunProgram(IWFGEN_PATH, {(examples / "hello.iwt").string(), "built.iwf"}, dir);
  ASSERT_EQ(built.exit_code, 0) << built.Describe();
  EXPECT_TRUE(scratch.Read("built.iwf") == ReadFile(examples / "hello.iwf"))
      << "examples/hello.iwf is not what examples/hello.iwt builds";
  fs::copy_file(examples / "hello.iwf", dir / "hello.iwf");
  RunOptions options;
  options.console_together = true;
  RunResult run = RunProgram(LISTAK_PATH, {"hello.iwf"}, dir, options);
  EXPECT_EQ(run.exit_code, 0) << run.out;
  const fs::path expected = examples / "hello.expected.dmp";
  std::string produced;
  if (!ReadFile(dir / "hello.dmp", produced)) {
    ADD_FAILURE() << "no dump was written";
  } else if (produced != ReadFile(expected)) {
    if (UpdateMode()) {
      std::ofstream(expected, std::ios::binary) << produced;
      std::cout << "updated " << expected.string() << "\n";
    } else {
      ADD_FAILURE() << "the dump differs from examples/hello.expected.dmp:\n"
                    << Diff(expected, dir / "hello.dmp");
    }
  }
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ListakGolden);
INSTANTIATE_TEST_SUITE_P(Cases, ListakGolden, ::testing::ValuesIn(CaseNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
