// What a user meets at the console: a failed open names its file on the
// line before the report, and a standard output that is closed early (a
// pipe into `head`) neither ends the run nor loses its output file.
#include <gtest/gtest.h>

#include <string>

#include "fatal_report.h"
#include "fixtures.h"
#include "common_names.h"

namespace robust {
namespace {

struct OpenCase {
  std::string label;
  Tool tool;
  void (*prepare)(const ScratchDir& dir);
  std::string path_named;
  int error_value;
};
void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.label; }

std::vector<OpenCase> OpenCases() {
  return {
      {"trimmo_input_is_a_directory", Trimmo(),
       [](const ScratchDir& dir) { dir.MakeDir("prog.asd"); }, "prog.asd", EISDIR},
      {"trimmo_output_under_a_missing_directory", Trimmo(),
       [](const ScratchDir& dir) {
         dir.Write("prog.asd", DemoListing(1));
         dir.Link("missing/prog.ase", "prog.ase");
       },
       "prog.ase", ENOENT},
      {"listak_output_is_a_directory", Listak(),
       [](const ScratchDir& dir) {
         PutSampleInput(Listak(), dir, "prog");
         dir.MakeDir("prog.dmp");
       },
       "prog.dmp", EISDIR},
      {"shapix_source_module_missing", Shapix(),
       [](const ScratchDir& dir) {
         dir.Write("prog.iwf", BuildWorkFile(ModuleDescription("lib/src.bas")));
       },
       "lib/src.bas", ENOENT},
  };
}

class FailedOpen : public ::testing::TestWithParam<OpenCase> {};

TEST_P(FailedOpen, NamesThePathOnTheLineBeforeTheReport) {
  const OpenCase& c = GetParam();
  ScratchDir dir(c.tool.name + "_open");
  c.prepare(dir);
  RunResult run = RunProgram(c.tool.program, {"prog"}, dir.path());
  EXPECT_TRUE(EndedWithReport(run, SystemError("CreateFileA", c.error_value)));
  const std::string line = "Cannot open " + c.path_named + "\r\n\r\n\r\nSystem API CreateFileA";
  EXPECT_EQ(run.err.substr(0, line.size()), line) << run.Describe();
}

INSTANTIATE_TEST_SUITE_P(Opens, FailedOpen, ::testing::ValuesIn(OpenCases()),
                         [](const auto& info) { return info.param.label; });

// `head -c 1` closes the pipe after the first byte of the progress text:
// the run goes on, writes its whole output and ends with 0 (the shell's
// pipefail would show any other code).
TEST(ClosedStandardOutput, LeavesACompleteOutputAndExitCodeZero) {
  ScratchDir dir("closed_stdout");
  const std::string listing = DemoListing(2000);
  dir.Write("prog.asd", listing);
  RunResult run = RunProgram(
      "/bin/bash", {"-o", "pipefail", "-c", std::string(TRIMMO_PATH) + " prog | head -c 1"},
      dir.path());
  EXPECT_EQ(run.exit_code, 0) << run.Describe();
  EXPECT_EQ(run.out, " ");
  const std::string written = dir.Read("prog.ase");

  ScratchDir clean("clean_stdout");
  clean.Write("prog.asd", listing);
  ASSERT_TRUE(EndedCleanly(RunProgram(Trimmo().program, {"prog"}, clean.path())));
  EXPECT_TRUE(written == clean.Read("prog.ase")) << written.size() << " bytes written";
}

}  // namespace
}  // namespace robust
