// The fatal error report, checked on a program that fails on purpose: the
// error and message lines of each class, the register block, the backtrace
// and its stop at the start-up routine, the 8192-byte limit, exit code 1.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "program_run.h"
#include "scratch_dir.h"

namespace {

using velt_test::RunOptions;
using velt_test::RunResult;
using velt_test::RunProgram;
using velt_test::SplitCrLf;

RunResult RunProbe(const std::vector<std::string>& args) {
  RunOptions quiet;
  quiet.set_env = {{"VELT_QUIET", "yes"}};
  return RunProgram(VELT_FATAL_PROBE, args, {}, quiet);
}

struct ReportCase {
  std::vector<std::string> args;
  const char* error_line;
  const char* message_line;  // nullptr: no message line at all
};

std::string SystemText(int error) {
  const char* text = strerrordesc_np(error);
  return text ? text : "";
}

class ErrorLines : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ErrorLines, ShowTheClassTheDigitsAndTheMessage) {
  const ReportCase& c = GetParam();
  RunResult r = RunProbe(c.args);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "");
  ASSERT_EQ(r.err.substr(0, 4), "\r\n\r\n");
  std::vector<std::string> lines = SplitCrLf(r.err.substr(4));
  ASSERT_GE(lines.size(), 3u) << r.err;
  EXPECT_EQ(lines[0], c.error_line);
  if (c.message_line != nullptr) {
    EXPECT_EQ(lines[1], c.message_line);
    EXPECT_EQ(lines[2].substr(0, 6), "   at ");
  } else {
    EXPECT_EQ(lines[1].substr(0, 6), "   at ");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Classes, ErrorLines,
    ::testing::Values(
        ReportCase{{"raise", "62"}, "Basic Error 0x003E Occurred", "Input past end of file"},
        ReportCase{{"raise", "-8"}, "Run Time Error 0x0008 Occurred", "Out of String Pool Space"},
        ReportCase{{"stop"}, "Run Time Error 0x0001 Occurred", "STOP Statement"},
        ReportCase{{"raise", "-34"}, "Run Time Error 0x0022 Occurred",
                   "Not all modules have the same version number"},
        // Only the low 8 bits find the message: 255 is -1's row, 318 is 62's.
        ReportCase{{"raise", "255"}, "Basic Error 0x00FF Occurred", "STOP Statement"},
        ReportCase{{"raise", "318"}, "Basic Error 0x013E Occurred", "Input past end of file"},
        // No row: the message line is empty.
        ReportCase{{"raise", "200"}, "Basic Error 0x00C8 Occurred", ""},
        ReportCase{{"raise", "-4"}, "Run Time Error 0x0004 Occurred", ""}),
    // Named by the probe's arguments: raise_62, raise_minus8, stop.
    [](const ::testing::TestParamInfo<ReportCase>& info) {
      std::string name;
      for (const std::string& arg : info.param.args) {
        if (!name.empty()) name += "_";
        for (char c : arg) name += c == '-' ? std::string("minus") : std::string(1, c);
      }
      return name;
    });

TEST(SystemErrorLines, NameTheServiceAndGiveTheSystemText) {
  struct Case {
    const char* index;
    const char* error;
    const char* line;
    int value;
  };
  const Case cases[] = {
      {"6", "2", "System API CreateFileA Error 0x00000002 Occurred", 2},
      {"53", "28", "System API WriteFile Error 0x0000001C Occurred", 28},
      {"47", "22", "System API SetFilePointer Error 0x00000016 Occurred", 22},
      {"0", "13", "System API  Error 0x0000000D Occurred", 13},
      {"99", "13", "System API  Error 0x0000000D Occurred", 13},
  };
  for (const Case& c : cases) {
    RunResult r = RunProbe({"system", c.index, c.error});
    EXPECT_EQ(r.exit_code, 1);
    std::vector<std::string> lines = SplitCrLf(r.err.substr(4));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], c.line);
    EXPECT_EQ(lines[1], SystemText(c.value));
    EXPECT_FALSE(lines[1].empty());
    EXPECT_EQ(lines[2].substr(0, 6), "   at ");
  }
}

TEST(SystemErrorLines, AValueWithoutSystemTextGoesStraightToTheAddress) {
  RunResult r = RunProbe({"system", "34", "9999"});
  EXPECT_EQ(r.exit_code, 1);
  std::vector<std::string> lines = SplitCrLf(r.err.substr(4));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "System API ReadFile Error 0x0000270F Occurred");
  EXPECT_EQ(lines[1].substr(0, 6), "   at ");
}

uint32_t HexValue(const std::string& text) {
  return static_cast<uint32_t>(std::stoul(text, nullptr, 16));
}

TEST(ReportLayout, RegisterBlockAndBacktraceHaveTheirLabelsAndWidths) {
  RunResult r = RunProbe({"raise", "52"});
  EXPECT_EQ(r.exit_code, 1);
  ASSERT_GE(r.err.size(), 2u);
  EXPECT_EQ(r.err.substr(r.err.size() - 2), "\r\n");
  std::vector<std::string> lines = SplitCrLf(r.err);
  ASSERT_GE(lines.size(), 12u) << r.err;
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "Basic Error 0x0034 Occurred");
  EXPECT_EQ(lines[3], "Bad file name or number");
  std::smatch at;
  ASSERT_TRUE(std::regex_match(lines[4], at, std::regex("   at ([0-9A-F]{8})")));
  EXPECT_EQ(lines[5], "Registers:");
  EXPECT_TRUE(std::regex_match(
      lines[6], std::regex(" EAX=[0-9A-F]{8} EBX=[0-9A-F]{8} ECX=[0-9A-F]{8} EDX=[0-9A-F]{8}")));
  EXPECT_TRUE(std::regex_match(
      lines[7], std::regex(" ESP=[0-9A-F]{8} EBP=[0-9A-F]{8} ESI=[0-9A-F]{8} EDI=[0-9A-F]{8}")));
  std::smatch third;
  ASSERT_TRUE(std::regex_match(
      lines[8], third,
      std::regex(" DS=[0-9A-F]{4} ES=[0-9A-F]{4} FS=[0-9A-F]{4} GS=[0-9A-F]{4} SS=[0-9A-F]{4} "
                 "CS=[0-9A-F]{4} IP=([0-9A-F]{8}) FL=[0-9A-F]{8}")));
  EXPECT_EQ(third[1], at[1]);  // IP repeats the raising address
  EXPECT_EQ(lines[9], "");
  EXPECT_EQ(lines[10], "Backtrace:");
  for (size_t i = 11; i < lines.size(); ++i) {
    EXPECT_TRUE(std::regex_match(lines[i], std::regex(" From {6}[0-9A-F]{8}"))) << lines[i];
  }
}

TEST(ReportLayout, BacktraceShowsEachNestedFrameAndStopsAtStartUp) {
  constexpr int kDepth = 6;
  RunResult r = RunProbe({"deep", std::to_string(kDepth)});
  EXPECT_EQ(r.exit_code, 1);
  // The probe printed where its nested function starts (relative address).
  ASSERT_EQ(r.out.size(), 10u) << r.out;
  const uint32_t nested = HexValue(r.out.substr(0, 8));
  constexpr uint32_t kNearby = 0x400;  // the function is far smaller

  std::vector<std::string> lines = SplitCrLf(r.err);
  ASSERT_GE(lines.size(), 11u);
  const uint32_t at = HexValue(lines[4].substr(6));
  EXPECT_GE(at, nested);
  EXPECT_LT(at, nested + kNearby);

  std::vector<uint32_t> from;
  for (size_t i = 11; i < lines.size(); ++i) from.push_back(HexValue(lines[i].substr(11)));
  // One frame for each of the five outer levels, then the probe's main
  // module and the start-up routine that called it; nothing beyond.
  ASSERT_EQ(from.size(), static_cast<size_t>(kDepth - 1 + 2)) << r.err;
  for (int i = 0; i < kDepth - 1; ++i) {
    EXPECT_EQ(from[i], from[0]);
    EXPECT_GE(from[i], nested);
    EXPECT_LT(from[i], nested + kNearby);
  }
  EXPECT_NE(from[kDepth - 1], from[0]);
  EXPECT_NE(from[kDepth], from[0]);
}

// The raising place is the call itself, so that addr2line names the
// raising function's line even when the raise is that function's last
// call (its return address is already the next function's first byte).
TEST(ReportLayout, TheRaisingAddressLiesInsideTheRaisingFunction) {
  FILE* symbols = popen("nm -S --defined-only " VELT_FATAL_PROBE " 2>/dev/null", "r");
  ASSERT_NE(symbols, nullptr);
  uint64_t start = 0, size = 0;
  char line[512];
  while (fgets(line, sizeof line, symbols) != nullptr) {
    unsigned long long a = 0, n = 0;
    char kind = 0;
    char name[256] = {};
    if (sscanf(line, "%llx %llx %c %255s", &a, &n, &kind, name) == 4 &&
        std::string(name) == "velt_probe_raise_as_last_call") {
      start = a;
      size = n;
    }
  }
  pclose(symbols);
  if (size == 0) GTEST_SKIP() << "no symbol table to find the raising function in";

  RunResult r = RunProbe({"last"});
  EXPECT_EQ(r.exit_code, 1);
  std::vector<std::string> lines = SplitCrLf(r.err);
  ASSERT_GE(lines.size(), 5u) << r.err;
  const uint64_t at = HexValue(lines[4].substr(6));
  EXPECT_GE(at, start);
  EXPECT_LT(at, start + size) << "the address is past the raising function's end";
}

TEST(ReportLayout, AVeryDeepBacktraceIsCutAt8192Bytes) {
  RunResult r = RunProbe({"deep", "3000"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err.size(), 8192u);
  EXPECT_EQ(r.err.substr(0, 31), "\r\n\r\nBasic Error 0x003E Occurred");
}

}  // namespace
