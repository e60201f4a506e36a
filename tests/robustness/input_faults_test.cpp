// Inputs that are not plain files: a directory, a device, a dangling link,
// a name with wildcard characters.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <thread>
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

// A work file is read by position, so anything but a regular file is
// refused before it is opened or read: an empty device, an endless one and
// a FIFO (whose open would wait for a writer) alike.
enum class NonRegular { kEmptyDevice, kEndlessDevice, kFifo };

struct NonRegularCase {
  Tool tool;
  NonRegular kind;
  std::string label;
};

void PrintTo(const NonRegularCase& c, std::ostream* os) { *os << c.label; }

class NonRegularWorkFile : public ::testing::TestWithParam<NonRegularCase> {};

TEST_P(NonRegularWorkFile, IsRefusedBeforeItIsRead) {
  const NonRegularCase& c = GetParam();
  ScratchDir dir(c.label);
  std::filesystem::path fifo = dir.path() / "prog.iwf";
  switch (c.kind) {
    case NonRegular::kEmptyDevice: dir.Link("/dev/null", "prog.iwf"); break;
    case NonRegular::kEndlessDevice: dir.Link("/dev/zero", "prog.iwf"); break;
    case NonRegular::kFifo: ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0); break;
  }
  if (c.tool.name == "shapix") dir.Write("src.bas", ModuleSource());
  const auto names = dir.Names();

  // Should the program open the FIFO after all, a writer lets the open
  // return, so that the test fails instead of waiting for ever.
  std::atomic<bool> done{false};
  std::thread unblock([&] {
    for (int i = 0; i < 100 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (c.kind != NonRegular::kFifo || done) return;
    int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) close(fd);
  });
  RunResult run = RunTool(c.tool.program, {"prog"}, dir.path());
  done = true;
  unblock.join();

  EXPECT_TRUE(EndedWithReport(run, LibraryError(-1, "STOP Statement"))) << run.Describe();
  EXPECT_EQ(run.out, "Work file prog.iwf is not a regular file\r\n");
  EXPECT_EQ(dir.Names(), names);
}

std::vector<NonRegularCase> NonRegularCases() {
  std::vector<NonRegularCase> cases;
  for (const Tool& tool : {Listak(), Shapix()}) {
    cases.push_back({tool, NonRegular::kEmptyDevice, tool.name + "_dev_null"});
    cases.push_back({tool, NonRegular::kEndlessDevice, tool.name + "_dev_zero"});
    cases.push_back({tool, NonRegular::kFifo, tool.name + "_fifo"});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Inputs, NonRegularWorkFile, ::testing::ValuesIn(NonRegularCases()),
                         [](const auto& info) { return info.param.label; });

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
