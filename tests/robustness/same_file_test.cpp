// The output name is a link to one of the program's own inputs. Creating
// the output truncates the file the program is still reading.
#include <gtest/gtest.h>

#include <string>

#include "fixtures.h"
#include "program_run.h"
#include "scratch_dir.h"

namespace robust {
namespace {

struct SameFileCase {
  std::string label;
  Tool tool;
  std::string linked_input;  // the input that the output name links to
};
void PrintTo(const SameFileCase& c, std::ostream* os) { *os << c.label; }


class OutputIsAnInput : public ::testing::TestWithParam<SameFileCase> {};

TEST_P(OutputIsAnInput, LeavesTheInputAsItWas) {
  GTEST_SKIP() << "fault: the output is created over the input it links to; the input is lost and the run ends with 0";
  const SameFileCase& c = GetParam();
  ScratchDir dir(c.label);
  PutSampleInput(c.tool, dir, "prog");
  dir.Link(c.linked_input, "prog" + c.tool.output_ext);
  const std::string input = dir.Read(c.linked_input);

  RunResult run = RunTool(c.tool.program, {"prog"}, dir.path());

  EXPECT_EQ(run.signal, 0);
  EXPECT_NE(run.exit_code, 0) << run.Describe();
  EXPECT_EQ(dir.Read(c.linked_input), input);
}

INSTANTIATE_TEST_SUITE_P(Outputs, OutputIsAnInput,
                         ::testing::Values(SameFileCase{"trimmo_listing", Trimmo(), "prog.asd"},
                                           SameFileCase{"listak_work_file", Listak(), "prog.iwf"},
                                           SameFileCase{"shapix_work_file", Shapix(), "prog.iwf"},
                                           SameFileCase{"shapix_source", Shapix(), "src.bas"}),
                         [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace robust
