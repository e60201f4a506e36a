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
  bool known_fault;          // the program does not check this yet
};
void PrintTo(const SameFileCase& c, std::ostream* os) { *os << c.label; }


class OutputIsAnInput : public ::testing::TestWithParam<SameFileCase> {};

TEST_P(OutputIsAnInput, LeavesTheInputAsItWas) {
  const SameFileCase& c = GetParam();
  if (c.known_fault) {
    GTEST_SKIP() << "fault: the output is created over the input it links to; the input is lost and the run ends with 0";
  }
  ScratchDir dir(c.label);
  PutSampleInput(c.tool, dir, "prog");
  dir.Link(c.linked_input, "prog" + c.tool.output_ext);
  const std::string input = dir.Read(c.linked_input);

  RunResult run = RunTool(c.tool.program, {"prog"}, dir.path());

  EXPECT_EQ(run.signal, 0);
  EXPECT_NE(run.exit_code, 0) << run.Describe();
  EXPECT_EQ(dir.Read(c.linked_input), input);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / ("prog" + c.tool.output_ext)));
}

INSTANTIATE_TEST_SUITE_P(Outputs, OutputIsAnInput,
                         ::testing::Values(
                             SameFileCase{"trimmo_listing", Trimmo(), "prog.asd", true},
                             SameFileCase{"listak_work_file", Listak(), "prog.iwf", false},
                             SameFileCase{"shapix_work_file", Shapix(), "prog.iwf", true},
                             SameFileCase{"shapix_source", Shapix(), "src.bas", true}),
                         [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace robust
