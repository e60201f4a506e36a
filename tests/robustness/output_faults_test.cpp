// The output file cannot be written: a full device, a file-size limit, a
// directory that refuses new files, an output name that is a directory or
// lies under something that is not a directory. Each run must end with the
// fatal report of the failing write or create, exit code 1, the input as
// it was and no file beside it that was not there before.
#include <errno.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "fatal_report.h"
#include "fixtures.h"
#include "common_names.h"

namespace robust {
namespace {

constexpr char kBase[] = "prog";
// The 256 KB that a file channel collects before it writes.
constexpr int kOutputBuffer = 256 * 1024;

std::string Input(const Tool& tool) { return kBase + tool.input_ext; }
std::string Output(const Tool& tool) { return kBase + tool.output_ext; }

// The output the tool writes when nothing goes wrong.
std::string NormalOutput(const Tool& tool, int copies) {
  ScratchDir dir(tool.name + "_normal");
  PutSampleInput(tool, dir, kBase, copies);
  RunResult run = RunProgram(tool.program, {kBase}, dir.path());
  EXPECT_TRUE(EndedCleanly(run));
  return dir.Read(Output(tool));
}

std::string ToolName(const ::testing::TestParamInfo<Tool>& info) { return info.param.name; }

// --- Full device -------------------------------------------------------

struct FullDiskCase {
  Tool tool;
  int copies;  // 1: the output fits the buffer; more: it does not
  std::string label;
};
void PrintTo(const FullDiskCase& c, std::ostream* os) { *os << c.label; }


class FullDisk : public ::testing::TestWithParam<FullDiskCase> {};

TEST_P(FullDisk, ReportsDiskFullAndKeepsTheInput) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full on this machine";
  const FullDiskCase& c = GetParam();
  if (c.copies > 1) {
    ASSERT_GT(NormalOutput(c.tool, c.copies).size(), static_cast<size_t>(kOutputBuffer))
        << "the large input should give an output larger than the buffer";
  }
  ScratchDir dir(c.tool.name + "_full");
  PutSampleInput(c.tool, dir, kBase, c.copies);
  dir.Link("/dev/full", Output(c.tool));
  const std::string input = dir.Read(Input(c.tool));
  const auto names = dir.Names();

  RunResult run = RunProgram(c.tool.program, {kBase}, dir.path());

  EXPECT_TRUE(EndedWithReport(run, BasicError(61, "Disk full")));
  EXPECT_EQ(run.out, ConsoleBeforeOutput(c.tool, kBase));
  EXPECT_EQ(dir.Read(Input(c.tool)), input);
  EXPECT_EQ(dir.Names(), names);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / Output(c.tool)));
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, FullDisk,
    ::testing::Values(FullDiskCase{Trimmo(), 1, "trimmo_small"},
                      FullDiskCase{Trimmo(), 240, "trimmo_past_buffer"},
                      FullDiskCase{Listak(), 1, "listak_small"},
                      FullDiskCase{Listak(), 1600, "listak_past_buffer"},
                      FullDiskCase{Shapix(), 1, "shapix_small"},
                      FullDiskCase{Shapix(), 6000, "shapix_past_buffer"}),
    [](const auto& info) { return info.param.label; });

// --- File-size limit ---------------------------------------------------

class FileSizeLimit : public ::testing::TestWithParam<Tool> {};

// The programs ignore SIGXFSZ, so a write past the limit stores what fits
// and then fails with EFBIG: the failed write service is reported, the
// part that was stored is the start of the normal output and lies in the
// partial file, and the good output of an earlier run keeps its name.
TEST_P(FileSizeLimit, ReportsTheFailedWriteAndKeepsWhatWasStored) {
  const Tool& tool = GetParam();
  constexpr rlim_t kLimit = 1500;
  const std::string normal = NormalOutput(tool, 1);
  ASSERT_GT(normal.size(), kLimit);
  ScratchDir dir(tool.name + "_fsize");
  PutSampleInput(tool, dir, kBase);
  const std::string input = dir.Read(Input(tool));
  const std::string earlier = "an earlier good output\r\n";
  dir.Write(Output(tool), earlier);

  RunOptions options;
  options.file_size_limit = kLimit;
  RunResult run = RunProgram(tool.program, {kBase}, dir.path(), options);

  EXPECT_TRUE(EndedWithReport(run, SystemError("WriteFile", EFBIG)));
  EXPECT_EQ(run.out, ConsoleBeforeOutput(tool, kBase));
  EXPECT_EQ(dir.Read(Input(tool)), input);
  EXPECT_EQ(dir.Read(Output(tool)), earlier);
  EXPECT_EQ(dir.Read(Output(tool) + ".partial"), normal.substr(0, kLimit));
}

INSTANTIATE_TEST_SUITE_P(Outputs, FileSizeLimit, ::testing::ValuesIn(AllTools()), ToolName);

// --- Output that cannot be created -------------------------------------

enum class Refusal {
  kReadOnlyDirectory,   // no write permission, run as an unprivileged user
  kOutputIsDirectory,   // the output name is a directory
  kUnderRegularFile,    // the output name leads into a regular file
  kUnderMissingDirectory,
};

struct RefusalCase {
  Tool tool;
  Refusal refusal;
  int error_value;
  std::string label;
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.label; }


class UncreatableOutput : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(UncreatableOutput, ReportsTheFailedCreateAndLeavesNothing) {
  const RefusalCase& c = GetParam();
  ScratchDir dir(c.tool.name + "_refused");
  PutSampleInput(c.tool, dir, kBase);
  RunOptions options;
  switch (c.refusal) {
    case Refusal::kReadOnlyDirectory:
      // Root ignores permission bits: the program runs as nobody.
      options.unprivileged = true;
      break;
    case Refusal::kOutputIsDirectory:
      dir.MakeDir(Output(c.tool));
      break;
    case Refusal::kUnderRegularFile:
      dir.Write("plain", "not a directory\n");
      dir.Link("plain/" + Output(c.tool), Output(c.tool));
      break;
    case Refusal::kUnderMissingDirectory:
      dir.Link("missing/" + Output(c.tool), Output(c.tool));
      break;
  }
  const std::string input = dir.Read(Input(c.tool));
  const auto names = dir.Names();
  if (c.refusal == Refusal::kReadOnlyDirectory) {
    std::filesystem::permissions(dir.path(), std::filesystem::perms(0555));
  }

  RunResult run = RunProgram(c.tool.program, {kBase}, dir.path(), options);
  if (run.unprivileged_unavailable) GTEST_SKIP() << "cannot run the program as an unprivileged user";

  EXPECT_TRUE(EndedWithReport(run, SystemError("CreateFileA", c.error_value)));
  EXPECT_EQ(run.out, ConsoleBeforeOutput(c.tool, kBase));
  EXPECT_EQ(dir.Read(Input(c.tool)), input);
  EXPECT_EQ(dir.Names(), names);
  EXPECT_FALSE(dir.Has("plain/" + Output(c.tool)));
}

std::vector<RefusalCase> RefusalCases() {
  std::vector<RefusalCase> cases;
  for (const Tool& tool : AllTools()) {
    cases.push_back({tool, Refusal::kReadOnlyDirectory, EACCES, tool.name + "_read_only_directory"});
    cases.push_back({tool, Refusal::kOutputIsDirectory, EISDIR, tool.name + "_output_is_directory"});
    cases.push_back({tool, Refusal::kUnderRegularFile, ENOTDIR, tool.name + "_under_regular_file"});
    cases.push_back(
        {tool, Refusal::kUnderMissingDirectory, ENOENT, tool.name + "_under_missing_directory"});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Outputs, UncreatableOutput, ::testing::ValuesIn(RefusalCases()),
                         [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace robust
