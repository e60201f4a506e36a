// Every rule firing, judged by the machine model: in every golden case and
// in random listings. A failure lists the unsound firings grouped by rule
// procedure with the first example of each (case or seed, window before
// and after, first state that shows the difference).
//
// VELT_SOUNDNESS_GROUPS sets how many random groups are judged (a long run:
// 100000), VELT_SOUNDNESS_SEED their seed, VELT_SOUNDNESS_STATES the initial
// states per firing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "listing_generator.h"
#include "soundness_run.h"

namespace trimmo::model {
namespace {

namespace fs = std::filesystem;

long EnvNumber(const char* name, long fallback) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return fallback;
  char* end = nullptr;
  long n = std::strtol(v, &end, 10);
  return end != v && n > 0 ? n : fallback;
}

int States() { return static_cast<int>(EnvNumber("VELT_SOUNDNESS_STATES", 300)); }

void Check(const SoundnessSummary& sum) {
  std::cout << sum.Report() << std::flush;
  EXPECT_GT(sum.judged, 0) << "no firing was judged";
  EXPECT_EQ(sum.unsound, 0) << "unsound firings (see the list above)";
}

TEST(Soundness, EveryFiringOfTheGoldenCases) {
  std::vector<fs::path> files;
  for (const auto& dir : fs::directory_iterator(GOLDEN_ROOT)) {
    if (!dir.is_directory()) continue;
    for (const auto& f : fs::directory_iterator(dir.path())) {
      if (f.path().extension() == ".asd") files.push_back(f.path());
    }
  }
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty());
  std::vector<GroupInput> groups;
  for (const fs::path& p : files) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string origin = "golden " + p.parent_path().filename().string() + "/" + p.stem().string();
    for (GroupInput& g : GroupsOfListing(text.str(), origin)) groups.push_back(std::move(g));
  }
  Check(JudgeGroups(groups, States()));
}

TEST(Soundness, EveryFiringOfRandomListings) {
  const long count = EnvNumber("VELT_SOUNDNESS_GROUPS", 2000);
  const uint64_t seed = static_cast<uint64_t>(EnvNumber("VELT_SOUNDNESS_SEED", 1));
  std::vector<GroupInput> groups;
  for (long i = 0; i < count; ++i) {
    groups.push_back({"seed " + std::to_string(seed) + " group " + std::to_string(i),
                      RandomGroup(seed, static_cast<uint64_t>(i))});
  }
  Check(JudgeGroups(groups, States()));
}

}  // namespace
}  // namespace trimmo::model
