// Outputs are whole or absent: a run that fails after its output was
// begun leaves an earlier good output as it was and what it wrote in
// NAME.ext.partial; two runs on one output each leave a whole one; a
// signal mid-run and memory that runs out end the same way.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "fatal_report.h"
#include "fixtures.h"
#include "program_run.h"
#include "scratch_dir.h"

namespace robust {
namespace {

constexpr char kEarlier[] = "the output of an earlier run\r\n";

std::string Output(const Tool& tool) { return "prog" + tool.output_ext; }

// The output of a clean run of `tool` over `input` (the listing, or the
// work file with the sample source module).
std::string CleanOutput(const Tool& tool, const std::string& input) {
  ScratchDir dir(tool.name + "_clean");
  dir.Write("prog" + tool.input_ext, input);
  if (tool.name == "shapix") dir.Write("src.bas", ModuleSource());
  EXPECT_TRUE(EndedCleanly(RunTool(tool.program, {"prog"}, dir.path())));
  return dir.Read(Output(tool));
}

struct FailingCase {
  std::string label;
  Tool tool;
  std::string input;
  ReportHead report;
  // The output of a clean run over the part of the input before the fault:
  // the partial file must begin with it.
  std::string clean_prefix;
};
void PrintTo(const FailingCase& c, std::ostream* os) { *os << c.label; }

std::vector<FailingCase> FailingCases() {
  std::vector<FailingCase> cases;
  const std::string halting =
      ReadFile(std::filesystem::path(OPTIMIZER_GOLDEN_DIR) / "lit" / "halt_two_lines.asd");
  const std::string demo = DemoListing(200);
  cases.push_back({"trimmo_first_line_too_long", Trimmo(), std::string(32768, 'x') + "\r\n",
                   BasicError(127, "String Input Too Long"), ""});
  cases.push_back({"trimmo_halt_in_a_late_group", Trimmo(), demo + halting,
                   LibraryError(-1, "STOP Statement"), CleanOutput(Trimmo(), demo)});
  // Symbols and their parameter records last, the file cut inside the last
  // record: the load succeeds and the dump stops in the symbol listing.
  const std::string work = BuildWorkFile(
      "order names blocks stmts exprs strings numbers longnames symbols parmdims\n" +
      ModuleDescription("src.bas", 50));
  const std::string cut = work.substr(0, work.size() - 3);
  cases.push_back({"listak_work_file_stops_mid_dump", Listak(), cut,
                   LibraryError(-1, "STOP Statement"), ""});
  cases.push_back({"shapix_work_file_stops_mid_dump", Shapix(), cut,
                   LibraryError(-1, "STOP Statement"), ""});
  return cases;
}

class FailingRun : public ::testing::TestWithParam<FailingCase> {};

TEST_P(FailingRun, KeepsTheEarlierOutputAndLeavesWhatItWroteAsPartial) {
  const FailingCase& c = GetParam();
  ScratchDir dir(c.tool.name + "_failing");
  dir.Write("prog" + c.tool.input_ext, c.input);
  if (c.tool.name == "shapix") dir.Write("src.bas", ModuleSource());
  dir.Write(Output(c.tool), kEarlier);

  RunResult run = RunTool(c.tool.program, {"prog"}, dir.path());

  EXPECT_TRUE(EndedWithReport(run, c.report));
  EXPECT_EQ(dir.Read(Output(c.tool)), kEarlier);
  ASSERT_TRUE(dir.Has(Output(c.tool) + ".partial"));
  const std::string partial = dir.Read(Output(c.tool) + ".partial");
  EXPECT_TRUE(partial.substr(0, c.clean_prefix.size()) == c.clean_prefix)
      << "the partial file does not begin with the output of the lines before the fault";
  if (c.tool.name != "trimmo") {
    // The start of the dump of the whole file, without its completion line.
    const std::string whole = CleanOutput(c.tool, BuildWorkFile(
        "order names blocks stmts exprs strings numbers longnames symbols parmdims\n" +
        ModuleDescription("src.bas", 50)));
    EXPECT_FALSE(partial.empty());
    EXPECT_LT(partial.size(), whole.size());
    EXPECT_TRUE(partial == whole.substr(0, partial.size())) << "not the start of the whole dump";
  }
  // Only the input, the earlier output and the partial file: no temporary
  // file is left behind.
  std::vector<std::string> expected = {"prog" + c.tool.input_ext, Output(c.tool),
                                       Output(c.tool) + ".partial"};
  if (c.tool.name == "shapix") expected.push_back("src.bas");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(dir.Names(), expected);
}

INSTANTIATE_TEST_SUITE_P(Outputs, FailingRun, ::testing::ValuesIn(FailingCases()),
                         [](const auto& info) { return info.param.label; });

// A clean run replaces the earlier output and an old partial file stays
// where it is only until the next failed run; the new file's permissions
// are those of any new file (the umask's).
TEST(WholeOutput, ACleanRunReplacesTheOutputWithUmaskPermissions) {
  ScratchDir dir("clean_replace");
  PutSampleInput(Trimmo(), dir, "prog");
  dir.Write("prog.ase", kEarlier);
  ::chmod((dir / "prog.ase").c_str(), 0600);
  RunResult run = RunTool(Trimmo().program, {"prog"}, dir.path());
  ASSERT_TRUE(EndedCleanly(run));
  EXPECT_EQ(dir.Read("prog.ase"), CleanOutput(Trimmo(), DemoListing(1)));
  struct stat st;
  ASSERT_EQ(::stat((dir / "prog.ase").c_str(), &st), 0);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"prog.asd", "prog.ase"}));
}

// Two runs whose outputs are one file (the second's output name is a link
// to the first's) each write their own temporary file: what is left is the
// whole output of one of them, never a mix, and the link stays a link.
TEST(WholeOutput, TwoConcurrentRunsOnOneOutputLeaveOneWholeOutput) {
  ScratchDir dir("concurrent");
  const std::string a = DemoListing(300);
  std::string b = DemoListing(200);
  dir.Write("a.asd", a);
  dir.Write("b.asd", b);
  const std::string out_a = CleanOutput(Trimmo(), a);
  const std::string out_b = CleanOutput(Trimmo(), b);
  ASSERT_NE(out_a, out_b);
  dir.Link("a.ase", "b.ase");
  for (int round = 0; round < 5; ++round) {
    RunResult run = RunTool("/bin/sh",
                            {"-c", std::string(TRIMMO_PATH) + " a & " + TRIMMO_PATH + " b & wait"},
                            dir.path());
    ASSERT_EQ(run.exit_code, 0) << run.Describe();
    const std::string left = dir.Read("a.ase");
    EXPECT_TRUE(left == out_a || left == out_b) << "a mix of " << left.size() << " bytes";
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "b.ase"));
  }
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"a.asd", "a.ase", "b.asd", "b.ase"}));
}

// --- Signals and inputs that change under a running program ---------------

// Opens the reading end of the FIFO `path` without waiting for a writer.
int OpenFifoForReading(const std::filesystem::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd >= 0) ::fcntl(fd, F_SETFL, 0);
  return fd;
}

int BytesWaiting(int fd) {
  int n = 0;
  ::ioctl(fd, FIONREAD, &n);
  return n;
}

// Waits until the program writing to `fd` has filled the pipe (to within
// a page: pieces are packed into pages) and must be waiting in a write.
bool AwaitFullPipe(int fd) {
  const int capacity = ::fcntl(fd, F_GETPIPE_SZ);
  for (int i = 0; i < 2000; ++i) {
    if (BytesWaiting(fd) > capacity - 4096) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

std::string DrainSlowly(int fd) {
  std::string got;
  char piece[4096];
  while (true) {
    ssize_t n = ::read(fd, piece, sizeof piece);
    if (n <= 0) break;
    got.append(piece, static_cast<size_t>(n));
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return got;
}

// A signal that comes while the output waits for a slow reader: the write
// the program was in finishes first, so the reader gets every byte that
// was handed over before the signal, and the program then ends by it.
TEST(SignalMidRun, AnOutputWaitingForASlowReaderIsWrittenToTheEnd) {
  const std::string listing = DemoListing(2000);
  const std::string normal = CleanOutput(Trimmo(), listing);
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal_number));
    ScratchDir dir("signal_fifo");
    dir.Write("prog.asd", listing);
    ASSERT_EQ(::mkfifo((dir / "prog.ase").c_str(), 0600), 0);
    int reader = OpenFifoForReading(dir / "prog.ase");
    ASSERT_GE(reader, 0);
    RunningTool running = StartTool(Trimmo().program, {"prog"}, dir.path());
    ASSERT_TRUE(AwaitFullPipe(reader));
    const int in_pipe = BytesWaiting(reader);
    ::kill(running.pid, signal_number);
    const std::string got = DrainSlowly(reader);
    ::close(reader);
    RunResult run = FinishTool(running);

    EXPECT_EQ(run.signal, signal_number) << run.Describe();
    EXPECT_GT(got.size(), static_cast<size_t>(in_pipe)) << "the write in progress was dropped";
    EXPECT_LT(got.size(), normal.size());
    EXPECT_TRUE(got == normal.substr(0, got.size())) << "not the start of the normal output";
  }
}

// A signal mid-run with a regular output: the output of an earlier run
// stays, and everything produced before the signal is in the partial file.
TEST(SignalMidRun, LeavesTheEarlierOutputAndAPartialFile) {
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal_number));
    ScratchDir dir("signal_partial");
    // The listing arrives through a FIFO: the part fed fills whole input
    // buffers (a pipe's buffer is read until it is full) and ends with a
    // line that is passed through, so all of its output is produced before
    // the program waits for more.
    std::string fed = DemoListing(3);
    const size_t last_line = 4096 - (fed.size() % 4096);
    ASSERT_GT(last_line, 4u);
    fed += "; " + std::string(last_line - 4, 'z') + "\r\n";
    ASSERT_EQ(fed.size() % 4096, 0u);
    const std::string normal = CleanOutput(Trimmo(), fed);
    ASSERT_EQ(::mkfifo((dir / "prog.asd").c_str(), 0600), 0);
    dir.Write("prog.ase", kEarlier);
    RunningTool running = StartTool(Trimmo().program, {"prog"}, dir.path());
    int writer = ::open((dir / "prog.asd").c_str(), O_WRONLY);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::write(writer, fed.data(), fed.size()), static_cast<ssize_t>(fed.size()));
    for (int i = 0; i < 400 && BytesWaiting(writer) > 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ::kill(running.pid, signal_number);
    RunResult run = FinishTool(running);
    ::close(writer);

    EXPECT_EQ(run.signal, signal_number) << run.Describe();
    EXPECT_EQ(dir.Read("prog.ase"), kEarlier);
    EXPECT_TRUE(dir.Read("prog.ase.partial") == normal)
        << dir.Read("prog.ase.partial").size() << " bytes left, " << normal.size() << " expected";
  }
}

// The listing is cut short while the program is held up writing its
// output: the read that meets the new end is reported, not taken as the
// listing's end.
TEST(ShrinkingInput, ATruncatedListingEndsWithAReport) {
  ScratchDir dir("shrinking");
  dir.Write("prog.asd", DemoListing(2000));
  ASSERT_EQ(::mkfifo((dir / "prog.ase").c_str(), 0600), 0);
  int reader = OpenFifoForReading(dir / "prog.ase");
  ASSERT_GE(reader, 0);
  RunningTool running = StartTool(Trimmo().program, {"prog"}, dir.path());
  ASSERT_TRUE(AwaitFullPipe(reader));
  std::filesystem::resize_file(dir / "prog.asd", 1024 * 1024);
  DrainSlowly(reader);
  ::close(reader);
  RunResult run = FinishTool(running);
  EXPECT_TRUE(EndedWithReport(run, BasicError(62, "Input past end of file")));
}

// --- Memory -----------------------------------------------------------------

#if defined(__SANITIZE_ADDRESS__)
#define VELT_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELT_UNDER_ASAN 1
#endif
#endif

// One statement group far larger than the memory allowed: the store's
// growth fails, and the run ends through the report with the array memory
// error, leaving the earlier output.
TEST(MemoryExhausted, EndsThroughTheReportWithTheArrayMemoryError) {
#ifdef VELT_UNDER_ASAN
  GTEST_SKIP() << "the address sanitizer needs more address space than the limit allows";
#endif
  ScratchDir dir("memory");
  std::string group;
  const std::string line = "+ \x01      1 PSH      L eax\t\r\n";
  for (int i = 0; i < 400000; ++i) group += line;
  dir.Write("prog.asd", group);
  dir.Write("prog.ase", kEarlier);
  RunOptions options;
  options.memory_limit = 64ull * 1024 * 1024;
  RunResult run = RunTool(Trimmo().program, {"prog"}, dir.path(), options);
  EXPECT_TRUE(EndedWithReport(run, LibraryError(-24, "Failed to Alloc memory for an Array")));
  EXPECT_EQ(dir.Read("prog.ase"), kEarlier);
  EXPECT_TRUE(dir.Has("prog.ase.partial"));
}

}  // namespace
}  // namespace robust
