// Replays the committed fuzz corpora through the programs' real main
// modules, one input after another in one process, as the fuzz targets do.
// Run in the sanitizer build, this catches state that leaks from one run
// into the next, and any input the fuzzers once found harmful.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "driver.h"
#include "harness.h"
#include "listak.h"
#include "shapix.h"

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
                       std::vector<fuzz::InputFile> (*files)(std::string_view)) {
  std::vector<std::string> inputs = Corpus(program);
  ASSERT_FALSE(inputs.empty());
  for (int round = 0; round < 2; ++round) {
    for (const std::string& input : inputs) {
      int code = fuzz::RunProgramOnce(main_module, files(input), "in");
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
  ExpectOrderlyEnds("shapix", shapix::ShapixMain, fuzz::ShapixFiles);
}

}  // namespace
