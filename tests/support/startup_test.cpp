// Start-up and the ways a program ends: the library banner and the quiet
// switch, the module version check, the pool size rule, exit codes,
// buffered output reaching its file at every end, missing standard handles,
// and the replaceable end of the process.
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "child_process.h"
#include "support.h"

namespace {

using velt_test::ChildOptions;
using velt_test::ChildResult;
using velt_test::ReadWholeFile;
using velt_test::RunChild;
using velt_test::SplitCrLf;

// Starts the library once for the whole support test binary.
class LibraryEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static const velt::ModuleTag kModules[] = {
        {"support_tests", velt::kLibraryVersion, velt::kProgramPoolSize, 0}};
    velt::StartLibrary(kModules);
  }
};
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new LibraryEnvironment);

ChildOptions Quiet() {
  ChildOptions options;
  options.set_env = {{"VELT_QUIET", "yes"}};
  return options;
}

std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() /
          ("velt_startup_" + std::to_string(getpid()) + "_" + name))
      .string();
}

TEST(LibraryBanner, IsWrittenToStandardErrorUnlessQuiet) {
  struct Case {
    const char* value;  // nullptr: the variable is not set
    bool banner;
  };
  const Case cases[] = {{nullptr, true}, {"yes", false}, {"YES", true},
                        {"yes ", true},  {"ye", true},   {"", true}};
  for (const Case& c : cases) {
    ChildOptions options;
    if (c.value != nullptr) {
      options.set_env = {{"VELT_QUIET", c.value}};
    } else {
      options.unset_env = {"VELT_QUIET"};
    }
    ChildResult r = RunChild(VELT_FATAL_PROBE, {"exit", "0"}, options);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out, "");
    if (!c.banner) {
      EXPECT_EQ(r.err, "") << "VELT_QUIET=" << c.value;
      continue;
    }
    std::vector<std::string> lines = SplitCrLf(r.err);
    ASSERT_EQ(lines.size(), 4u) << r.err;
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "VeltLib - VELT runtime routines - Version 0.06 pl 05  (Beta)");
    EXPECT_FALSE(lines[2].empty());
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(r.err.substr(r.err.size() - 4), "\r\n\r\n");
  }
}

// The words made from the release number: the program and the library
// carry release stage "B", 0.6 and their patch levels.
TEST(ModuleVersions, AreTheReleaseWordsOfTheProgramAndTheLibraryModules) {
  EXPECT_EQ(velt::kLibraryVersion, 0x05060042u);
  EXPECT_EQ(velt::kLibraryModuleVersion, 0x04060042u);
  EXPECT_STREQ(VELT_VERSION_WORDS, "0.06 pl 05");
}

TEST(QuietSwitch, ReadsTheEnvironment) {
  setenv("VELT_QUIET", "yes", 1);
  EXPECT_EQ(velt::QuietSwitch(), -1);
  setenv("VELT_QUIET", "no", 1);
  EXPECT_EQ(velt::QuietSwitch(), 0);
  unsetenv("VELT_QUIET");
  EXPECT_EQ(velt::QuietSwitch(), 0);
}

TEST(ModuleVersions, ADifferentMinorVersionStopsTheStart) {
  ChildResult r = RunChild(VELT_FATAL_PROBE, {"version"}, Quiet());
  EXPECT_EQ(r.exit_code, 1);
  std::vector<std::string> lines = SplitCrLf(r.err);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[2], "Run Time Error 0x0022 Occurred");
  EXPECT_EQ(lines[3], "Not all modules have the same version number");
}

TEST(ModuleVersions, ADifferentPatchLevelIsAccepted) {
  ChildResult r = RunChild(VELT_FATAL_PROBE, {"patch"}, Quiet());
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "");
}

TEST(PoolSize, IsTheLargestAskedAtLeast256KRoundedTo4096) {
  struct Case {
    std::vector<uint32_t> asked;
    uint32_t pool;
  };
  const Case cases[] = {
      {{}, 0x40000},
      {{0, 0}, 0x40000},
      {{0x1000}, 0x40000},
      {{0x100000, 0}, 0x100000},
      {{0x40001}, 0x41000},
      {{0x12345, 0x80000, 0x7FFFF}, 0x80000},
  };
  for (const Case& c : cases) {
    std::vector<velt::ModuleTag> tags;
    for (uint32_t size : c.asked) tags.push_back({"m", velt::kLibraryVersion, size, 0});
    // In a child: a restart replaces the pool the other tests use.
    EXPECT_EXIT(
        {
          setenv("VELT_QUIET", "yes", 1);
          velt::StartLibrary(tags);
          // A new pool is one free block up to the sentinel.
          _exit(velt::PoolFreeBytes() == c.pool - 64 ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "")
        << "largest asked " << (c.asked.empty() ? 0 : c.asked.back());
  }
}

TEST(Exits, ExitNowAndReturningFromTheMainModule) {
  EXPECT_EQ(RunChild(VELT_FATAL_PROBE, {"exit", "9"}, Quiet()).exit_code, 9);
  EXPECT_EQ(RunChild(VELT_FATAL_PROBE, {"exit", "5"}, Quiet()).exit_code, 5);
  EXPECT_EQ(RunChild(VELT_FATAL_PROBE, {"nothing"}, Quiet()).exit_code, 0);
}

std::string NumberedLines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "line  " + std::to_string(i) + " \r\n";
  return text;
}

TEST(Exits, BufferedOutputReachesTheFileAtEveryEnd) {
  struct Case {
    const char* how;
    int lines;
    int exit_code;
    int signal;
  };
  const Case cases[] = {
      {"exit", 3, 0, 0},
      {"exit", 20000, 0, 0},  // several buffer loads
      {"return", 3, 0, 0},
      {"raise", 3, 1, 0},
      {"raise", 20000, 1, 0},
      {"signal", 3, -1, SIGTERM},
      {"signal", 20000, -1, SIGTERM},  // several buffer loads
  };
  for (const Case& c : cases) {
    std::string path = TempPath(std::string("end_") + c.how);
    ChildResult r = RunChild(VELT_FATAL_PROBE, {"write", path, std::to_string(c.lines), c.how},
                             Quiet());
    EXPECT_EQ(r.exit_code, c.exit_code) << c.how;
    EXPECT_EQ(r.signal, c.signal) << c.how;
    EXPECT_EQ(ReadWholeFile(path), NumberedLines(c.lines)) << c.how;
    std::remove(path.c_str());
  }
}

TEST(StandardHandles, AMissingStandardInputReadsAsEmpty) {
  ChildOptions options = Quiet();
  options.close_stdin = true;
  std::string path = TempPath("no_stdin");
  ChildResult r = RunChild(VELT_FATAL_PROBE, {"write", path, "2", "exit"}, options);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  // The file did not land on descriptor 0.
  EXPECT_EQ(ReadWholeFile(path), NumberedLines(2));
  std::remove(path.c_str());
}

TEST(StandardHandles, AMissingStandardOutputStopsTheStart) {
  ChildOptions options = Quiet();
  options.close_stdout = true;
  ChildResult r = RunChild(VELT_FATAL_PROBE, {"exit", "0"}, options);
  EXPECT_EQ(r.exit_code, 1);
  std::vector<std::string> lines = SplitCrLf(r.err);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[2], "Run Time Error 0x0002 Occurred");
  EXPECT_EQ(lines[3], "Init: Error setting up Std Handles");
}

// The replaceable end of the process, as a fuzz harness uses it.
std::jmp_buf g_back;
int g_end_code = -1;
void CatchEnd(int code) {
  g_end_code = code;
  std::longjmp(g_back, 1);
}

// Ends through the report, then with ExitNow; returns the failed checks.
int EndTwiceAndComeBack() {
  setenv("VELT_QUIET", "yes", 1);
  static const velt::ModuleTag kTags[] = {{"m", velt::kLibraryVersion, velt::kProgramPoolSize, 0}};
  std::string path = TempPath("handler");
  velt::SetProcessEndHandler(CatchEnd);
  int failures = 0;
  if (setjmp(g_back) == 0) {
    velt::StartLibrary(kTags);
    velt::Open(path, 1, -1, velt::kOpenWriteText);
    velt::SetCurrentOutput(1);
    velt::PrintLine("kept");
    velt::RaiseError(62);  // ends through the report and the handler
  }
  if (g_end_code != 1) failures |= 1;
  if (ReadWholeFile(path) != "kept\r\n") failures |= 2;
  if (setjmp(g_back) == 0) {
    velt::StartLibrary(kTags);  // channel 1 is free again
    if (velt::CurrentOutput() != -1) failures |= 4;
    velt::Open(path, 1, -1, velt::kOpenWriteText);
    velt::ExitNow(7);
  }
  if (g_end_code != 7) failures |= 8;
  std::remove(path.c_str());
  velt::SetProcessEndHandler(nullptr);
  return failures;
}

TEST(ProcessEndHandler, RegainsControlAndARestartStartsClean) {
  EXPECT_EXIT(_exit(EndTwiceAndComeBack()), ::testing::ExitedWithCode(0),
              "Input past end of file");
}

}  // namespace
