// Every rule firing, judged by the machine model: in every golden case and
// in random listings. A failure lists the unsound firings grouped by rule
// procedure with the first example of each (case or seed, window before
// and after, first state that shows the difference).
//
// VELT_SOUNDNESS_GROUPS sets how many random groups are judged,
// VELT_SOUNDNESS_CHANGED_GROUPS instead how many groups in which a rule
// fired (the long run: 100000), VELT_SOUNDNESS_SEED their seed,
// VELT_SOUNDNESS_STATES the initial states per firing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "listing_generator.h"
#include "rule_table.h"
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
  EXPECT_EQ(sum.crashed, 0) << "a group's scan ended in a fault (see above)";
  EXPECT_EQ(sum.unsound, 0) << "unsound firings (see the list above)";
}

// The statement groups of every golden case, found when the test runs.
std::vector<GroupInput> GoldenGroups() {
  std::vector<fs::path> files;
  for (const auto& dir : fs::directory_iterator(GOLDEN_ROOT)) {
    if (!dir.is_directory()) continue;
    for (const auto& f : fs::directory_iterator(dir.path())) {
      if (f.path().extension() == ".asd") files.push_back(f.path());
    }
  }
  std::sort(files.begin(), files.end());
  std::vector<GroupInput> groups;
  for (const fs::path& p : files) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string origin = "golden " + p.parent_path().filename().string() + "/" + p.stem().string();
    for (GroupInput& g : GroupsOfListing(text.str(), origin)) groups.push_back(std::move(g));
  }
  return groups;
}

TEST(Soundness, EveryFiringOfTheGoldenCases) {
  std::vector<GroupInput> groups = GoldenGroups();
  ASSERT_FALSE(groups.empty());
  Check(JudgeGroups(groups, States()));
}

// Half the groups are drawn from rule-shaped pieces, half are golden
// groups with registers renamed onto few families and cells addressed
// through them.
std::vector<GroupInput> RandomGroups(const std::vector<GroupInput>& models, uint64_t seed,
                                     long from, long count) {
  std::vector<GroupInput> groups;
  const std::string where = "seed " + std::to_string(seed) + " group ";
  for (long i = from; i < from + count; ++i) {
    const uint64_t n = static_cast<uint64_t>(i);
    if (i % 2 == 0) {
      groups.push_back({where + std::to_string(i), RandomGroup(seed, n)});
    } else {
      const GroupInput& model = models[(n / 2) % models.size()];
      groups.push_back({where + std::to_string(i) + " (varied from " + model.origin + ")",
                        MutatedGroup(model.lines, seed, n)});
    }
  }
  return groups;
}

TEST(Soundness, EveryFiringOfRandomListings) {
  const uint64_t seed = static_cast<uint64_t>(EnvNumber("VELT_SOUNDNESS_SEED", 1));
  std::vector<GroupInput> models = GoldenGroups();
  // Long golden groups (the scan's own stress cases) would only slow the run.
  std::erase_if(models, [](const GroupInput& g) { return g.lines.size() > 16; });
  ASSERT_FALSE(models.empty());
  // Either a number of groups, or (the long run) batches until that many
  // groups had a rule fire.
  const long changed = EnvNumber("VELT_SOUNDNESS_CHANGED_GROUPS", 0);
  if (changed == 0) {
    const long count = EnvNumber("VELT_SOUNDNESS_GROUPS", 3000);
    Check(JudgeGroups(RandomGroups(models, seed, 0, count), States()));
    return;
  }
  constexpr long kBatch = 10000;
  SoundnessSummary total;
  for (long from = 0; total.changed_groups < changed; from += kBatch) {
    total.Add(JudgeGroups(RandomGroups(models, seed, from, kBatch), States()));
  }
  Check(total);
}

// The rule set refuses a window before the call when its codes cannot take
// any case of the procedure (or hands it to the procedure's opening alone):
// every group must come out of the scan as it does with every window handed
// to the procedures themselves, lines, halts and all.
TEST(Soundness, RefusingWindowsBeforeTheCallChangesNoGroup) {
  std::vector<GroupInput> models = GoldenGroups();
  std::erase_if(models, [](const GroupInput& g) { return g.lines.size() > 16; });
  ASSERT_FALSE(models.empty());
  std::vector<GroupInput> groups = GoldenGroups();
  for (GroupInput& g : RandomGroups(models, 5, 0, EnvNumber("VELT_SOUNDNESS_GROUPS", 3000) * 4)) {
    groups.push_back(std::move(g));
  }
  const RuleSet unfiltered(ProgramRuleTable(), ProgramDispatchTable());
  const std::vector<std::string> filtered_outcomes = GroupOutcomes(groups, ProgramRules());
  const std::vector<std::string> unfiltered_outcomes = GroupOutcomes(groups, unfiltered);
  int differ = 0, halted = 0;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    halted += filtered_outcomes[i].starts_with("halt: ");
    EXPECT_FALSE(filtered_outcomes[i].starts_with("fault: ")) << groups[i].origin;
    if (filtered_outcomes[i] == unfiltered_outcomes[i] || ++differ > 5) continue;
    ADD_FAILURE() << groups[i].origin << "\nrefused before the call:\n" << filtered_outcomes[i]
                  << "handed to the procedures:\n" << unfiltered_outcomes[i];
  }
  EXPECT_EQ(differ, 0);
  EXPECT_GT(halted, 0);  // the openings' stops are among the outcomes
}

}  // namespace
}  // namespace trimmo::model
