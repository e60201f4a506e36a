// The output name is a link to one of the program's own inputs. Creating
// the output would truncate a file the program is still reading: the
// create is refused, and the input stays as it was.
#include <errno.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "fatal_report.h"
#include "fixtures.h"
#include "common_names.h"

namespace robust {
namespace {

struct SameFileCase {
  std::string label;
  Tool tool;
  std::string linked_input;  // the input that the output name links to
  ReportHead report;
  std::string console;  // what the program says on standard output
};

void PrintTo(const SameFileCase& c, std::ostream* os) { *os << c.label; }

class OutputIsAnInput : public ::testing::TestWithParam<SameFileCase> {};

TEST_P(OutputIsAnInput, IsRefusedAndTheInputKept) {
  const SameFileCase& c = GetParam();
  ScratchDir dir(c.label);
  PutSampleInput(c.tool, dir, "prog");
  dir.Link(c.linked_input, "prog" + c.tool.output_ext);
  const std::string input = dir.Read(c.linked_input);
  const auto names = dir.Names();

  RunResult run = RunProgram(c.tool.program, {"prog"}, dir.path());

  EXPECT_TRUE(EndedWithReport(run, c.report));
  EXPECT_EQ(run.out, c.console);
  EXPECT_EQ(dir.Read(c.linked_input), input);
  EXPECT_EQ(dir.Names(), names);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / ("prog" + c.tool.output_ext)));
}

// A file that a channel holds open is not opened again for writing: the
// system's answer is "busy". listak checks its own dump name before that.
INSTANTIATE_TEST_SUITE_P(
    Outputs, OutputIsAnInput,
    ::testing::Values(
        SameFileCase{"trimmo_listing", Trimmo(), "prog.asd", SystemError("CreateFileA", EBUSY),
                     " Optimizing: prog.asd"},
        SameFileCase{"listak_work_file", Listak(), "prog.iwf", LibraryError(-1, "STOP Statement"),
                     "The dump file prog.dmp is the work file itself\r\n"},
        SameFileCase{"shapix_work_file", Shapix(), "prog.iwf", SystemError("CreateFileA", EBUSY),
                     ""},
        SameFileCase{"shapix_source", Shapix(), "src.bas", SystemError("CreateFileA", EBUSY), ""}),
    [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace robust
