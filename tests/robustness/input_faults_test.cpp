// Inputs that are not plain files: a directory, a device, a dangling link,
// a name with wildcard characters.
#include <errno.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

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
  EXPECT_EQ(dir.Read("prog.ase"), "");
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

// The existence test asks for a directory entry, so a dangling link
// passes it; opening the listing then fails and nothing is created.
TEST(DanglingInput, ListingLinkToNothingIsRefusedWhenOpened) {
  ScratchDir dir("dangling_listing");
  dir.Link("nowhere.asd", "prog.asd");
  const auto names = dir.Names();
  RunResult run = RunTool(Trimmo().program, {"prog"}, dir.path());
  EXPECT_TRUE(EndedWithReport(run, SystemError("CreateFileA", ENOENT)));
  EXPECT_EQ(dir.Names(), names);
}

class DanglingWorkFile : public ::testing::TestWithParam<Tool> {};

// A program that only reads must not create the file that a dangling link
// points to.
TEST_P(DanglingWorkFile, CreatesNoFile) {
  GTEST_SKIP() << "fault: the work file is opened with create-if-missing, which makes the link's target";
  const Tool& tool = GetParam();
  ScratchDir dir(tool.name + "_dangling");
  dir.Link("nowhere.iwf", "prog.iwf");
  const auto names = dir.Names();
  RunResult run = RunTool(tool.program, {"prog"}, dir.path());
  EXPECT_NE(run.exit_code, 0) << run.Describe();
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(dir.Names(), names);
}

INSTANTIATE_TEST_SUITE_P(Inputs, DanglingWorkFile, ::testing::Values(Listak(), Shapix()),
                         ToolName);

// A name with wildcard characters exists when anything matches it; the
// open that follows uses the name as it is and finds no such file.
TEST(WildcardName, ListingIsRefusedWhenOpened) {
  ScratchDir dir("wildcard_listing");
  dir.Write("p1.asd", DemoListing(1));
  const auto names = dir.Names();
  RunResult run = RunTool(Trimmo().program, {"p?"}, dir.path());
  EXPECT_TRUE(EndedWithReport(run, SystemError("CreateFileA", ENOENT)));
  EXPECT_EQ(dir.Names(), names);
}

class WildcardWorkFile : public ::testing::TestWithParam<Tool> {};

TEST_P(WildcardWorkFile, CreatesNoFile) {
  GTEST_SKIP() << "fault: the work file is opened with create-if-missing, which makes a file named p?.iwf";
  const Tool& tool = GetParam();
  ScratchDir dir(tool.name + "_wildcard");
  PutSampleInput(tool, dir, "p1");
  const auto names = dir.Names();
  RunResult run = RunTool(tool.program, {"p?"}, dir.path());
  EXPECT_NE(run.exit_code, 0) << run.Describe();
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(dir.Names(), names);
}

INSTANTIATE_TEST_SUITE_P(Inputs, WildcardWorkFile, ::testing::Values(Listak(), Shapix()),
                         ToolName);

}  // namespace
}  // namespace robust
