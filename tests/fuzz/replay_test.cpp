// Replays the committed fuzz corpora through the programs' real main
// modules, one input after another in one process, as the fuzz targets do.
// Run in the sanitizer build, this catches state that leaks from one run
// into the next, and any input the fuzzers once found harmful.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "driver.h"
#include "harness.h"
#include "listak.h"
#include "shapix.h"
#include "workfile_builder.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Corpus(const char* program) {
  std::vector<std::string> inputs;
  std::vector<fs::path> paths;
  for (const auto& entry : fs::directory_iterator(fs::path(CORPUS_DIR) / program)) {
    paths.push_back(entry.path());
  }
  std::sort(paths.begin(), paths.end());
  for (const fs::path& p : paths) {
    std::ifstream in(p, std::ios::binary);
    inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return inputs;
}

// Every input ends normally or through the fatal report; twice in a row, so
// that the second run starts from what the first one left.
void ExpectOrderlyEnds(const char* program, void (*main_module)(),
                       std::vector<fuzz::InputFile> (*files)(std::string_view),
                       fuzz::Names names = fuzz::Names::kAbsolute) {
  std::vector<std::string> inputs = Corpus(program);
  ASSERT_FALSE(inputs.empty());
  for (int round = 0; round < 2; ++round) {
    for (const std::string& input : inputs) {
      int code = fuzz::RunProgramOnce(main_module, files(input), "in", names);
      EXPECT_TRUE(code == 0 || code == 1) << program << " ended with " << code;
    }
  }
}

std::vector<fuzz::InputFile> Listing(std::string_view input) { return {{"in.asd", input}}; }
std::vector<fuzz::InputFile> WorkFile(std::string_view input) { return {{"in.iwf", input}}; }

TEST(FuzzCorpus, TrimmoRunsEveryListing) {
  ExpectOrderlyEnds("trimmo", trimmo::TrimmoMain, Listing);
}

TEST(FuzzCorpus, ListakRunsEveryWorkFile) {
  ExpectOrderlyEnds("listak", listak::ListakMain, WorkFile);
}

TEST(FuzzCorpus, ShapixRunsEveryWorkFileAndSource) {
  ExpectOrderlyEnds("shapix", shapix::ShapixMain, fuzz::ShapixFiles,
                    fuzz::Names::kInScratchFolder);
}

// The work-file builder of the structure-aware target, fed with the bytes
// of the committed work-file inputs: undamaged, every built file is whole
// and consistent, so the dump always completes and the formatter mostly
// does; damaged, each run ends normally or through the fatal report.
TEST(FuzzCorpus, BuiltWorkFilesAreConsistentUntilDamaged) {
  std::vector<std::string> inputs = Corpus("listak");
  for (const std::string& more : Corpus("shapix")) inputs.push_back(more);
  const std::string source = fuzz::ScratchPath("src.bas");
  int formatted = 0;
  for (const std::string& input : inputs) {
    fuzz::BuiltWorkFile whole = fuzz::BuildWorkFile(input, source, false);
    EXPECT_EQ(fuzz::RunProgramOnce(listak::ListakMain, {{"in.iwf", whole.bytes}}, "in"), 0);
    int code = fuzz::RunProgramOnce(shapix::ShapixMain,
                                    {{"in.iwf", whole.bytes}, {"src.bas", whole.source}}, "in");
    EXPECT_TRUE(code == 0 || code == 1);
    if (code == 0) ++formatted;

    fuzz::BuiltWorkFile damaged = fuzz::BuildWorkFile(input, source, true);
    code = fuzz::RunProgramOnce(listak::ListakMain, {{"in.iwf", damaged.bytes}}, "in");
    EXPECT_TRUE(code == 0 || code == 1);
    code = fuzz::RunProgramOnce(shapix::ShapixMain,
                                {{"in.iwf", damaged.bytes}, {"src.bas", damaged.source}}, "in");
    EXPECT_TRUE(code == 0 || code == 1);
  }
  // Most whole files get through the formatter's walks to the end.
  EXPECT_GT(formatted, static_cast<int>(inputs.size()) / 2);
}

// A run leaves the process's working directory as it found it, so that
// relative corpus paths keep resolving from one input to the next.
TEST(FuzzHarness, KeepsTheWorkingDirectory) {
  const fs::path before = fs::current_path();
  std::vector<std::string> inputs = Corpus("shapix");
  ASSERT_FALSE(inputs.empty());
  fuzz::RunProgramOnce(listak::ListakMain, WorkFile(inputs.front()), "in");
  EXPECT_EQ(fs::current_path(), before);
  fuzz::RunProgramOnce(shapix::ShapixMain, fuzz::ShapixFiles(inputs.front()), "in",
                       fuzz::Names::kInScratchFolder);
  EXPECT_EQ(fs::current_path(), before);
}

// The scratch directory goes when the process ends, and one that an ended
// process left behind goes when the next process starts.
TEST(FuzzHarness, RemovesItsScratchDirectory) {
  std::vector<std::string> inputs = Corpus("listak");
  ASSERT_FALSE(inputs.empty());
  auto run_child = [&] {
    pid_t pid = fork();
    if (pid == 0) {
      fuzz::RunProgramOnce(listak::ListakMain, WorkFile(inputs.front()), "in");
      std::exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return pid;
  };
  const fs::path base = fs::path(fuzz::ScratchPath("")).parent_path().parent_path();
  pid_t child = run_child();
  EXPECT_FALSE(fs::exists(base / ("velt-fuzz-" + std::to_string(child))));

  fs::path abandoned = base / "velt-fuzz-999999999";  // no process has this number
  fs::create_directories(abandoned / "inner");
  run_child();
  EXPECT_FALSE(fs::exists(abandoned));
}

}  // namespace
