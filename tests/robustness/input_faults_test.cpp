// Inputs that are not plain files: a directory, a device, a dangling link,
// a name with wildcard characters.
#include <errno.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "fatal_report.h"
#include "fixtures.h"
#include "program_run.h"
#include "scratch_dir.h"

namespace robust {
namespace {

std::string ToolName(const ::testing::TestParamInfo<Tool>& info) { return info.param.name; }

class InputIsDirectory : public ::testing::TestWithParam<Tool> {};

// The directory passes the existence test (it is a directory entry) and
// is refused when it is opened, before any output is created.
TEST_P(InputIsDirectory, IsRefusedWhenOpened) {
  const Tool& tool = GetParam();
  ScratchDir dir(tool.name + "_input_dir");
  dir.MakeDir("prog" + tool.input_ext);
  if (tool.name == "shapix") dir.Write("src.bas", ModuleSource());
  const auto names = dir.Names();

  RunResult run = RunTool(tool.program, {"prog"}, dir.path());

  EXPECT_TRUE(EndedWithReport(run, SystemError("CreateFileA", EISDIR)));
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(dir.Names(), names);
}

INSTANTIATE_TEST_SUITE_P(Inputs, InputIsDirectory, ::testing::ValuesIn(AllTools()), ToolName);

// --- Devices ---------------------------------------------------------------

// An empty device is an empty listing: an empty output and a clean end.
TEST(DeviceInput, EmptyDeviceIsAnEmptyListing) {
  ScratchDir dir("device_listing");
  dir.Link("/dev/null", "prog.asd");
  RunResult run = RunTool(Trimmo().program, {"prog"}, dir.path());
  EXPECT_TRUE(EndedCleanly(run));
  EXPECT_TRUE(dir.Has("prog.ase"));
  EXPECT_EQ(dir.Read("prog.ase"), "");
}

// A device of endless NUL bytes is one line that never ends: error 127
// after 32767 bytes, not a run without end.
TEST(DeviceInput, EndlessDeviceIsALineTooLong) {
  ScratchDir dir("device_listing");
  dir.Link("/dev/zero", "prog.asd");
  RunResult run = RunTool(Trimmo().program, {"prog"}, dir.path());
  EXPECT_TRUE(EndedWithReport(run, BasicError(127, "String Input Too Long")));
  EXPECT_FALSE(dir.Has("prog.ase"));
  EXPECT_TRUE(dir.Has("prog.ase.partial"));
  EXPECT_EQ(dir.Read("prog.ase.partial"), "");
}

class EmptyDeviceWorkFile : public ::testing::TestWithParam<Tool> {};

// An empty device as work file has not even a header: the load stops.
TEST_P(EmptyDeviceWorkFile, StopsAtTheHeader) {
  const Tool& tool = GetParam();
  ScratchDir dir(tool.name + "_device");
  dir.Link("/dev/null", "prog.iwf");
  const auto names = dir.Names();
  RunResult run = RunTool(tool.program, {"prog"}, dir.path());
  EXPECT_TRUE(EndedWithReport(run, LibraryError(-1, "STOP Statement")));
  EXPECT_EQ(run.out, "Work file ends inside its header\r\n");
  EXPECT_EQ(dir.Names(), names);
}

INSTANTIATE_TEST_SUITE_P(Inputs, EmptyDeviceWorkFile,
                         ::testing::Values(Listak(), Shapix()), ToolName);

// --- Dangling links and wildcard names ---------------------------------

// The existence test asks for a directory entry, so a dangling link and a
// name whose wildcards match another file both pass it. The open that
// follows takes the name as it is, finds no file and creates none.
enum class Unopenable { kDanglingLink, kWildcardName };

struct UnopenableCase {
  Tool tool;
  Unopenable kind;
  std::string label;
};

void PrintTo(const UnopenableCase& c, std::ostream* os) { *os << c.label; }

class UnopenableInput : public ::testing::TestWithParam<UnopenableCase> {};

TEST_P(UnopenableInput, IsRefusedWhenOpenedAndCreatesNoFile) {
  const UnopenableCase& c = GetParam();
  ScratchDir dir(c.label);
  std::string argument = "prog";
  if (c.kind == Unopenable::kDanglingLink) {
    dir.Link("nowhere" + c.tool.input_ext, "prog" + c.tool.input_ext);
  } else {
    PutSampleInput(c.tool, dir, "p1");
    argument = "p?";
  }
  const auto names = dir.Names();

  RunResult run = RunTool(c.tool.program, {argument}, dir.path());

  EXPECT_TRUE(EndedWithReport(run, SystemError("CreateFileA", ENOENT)));
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(dir.Names(), names);
}

std::vector<UnopenableCase> UnopenableCases() {
  std::vector<UnopenableCase> cases;
  for (const Tool& tool : AllTools()) {
    cases.push_back({tool, Unopenable::kDanglingLink, tool.name + "_dangling_link"});
    cases.push_back({tool, Unopenable::kWildcardName, tool.name + "_wildcard_name"});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Inputs, UnopenableInput, ::testing::ValuesIn(UnopenableCases()),
                         [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace robust
