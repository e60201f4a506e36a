// Lists the firing points of the rules (the Replace and Delete calls in
// optimizer/rules) that no golden case reaches: every golden listing is run
// through trimmo_explain, and the places it names are taken from the set of
// all call sites, found by reading the rule sources. The test fails only
// when a point is unreached that the committed list does not name, so that
// a new rule case without a golden case is noticed.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using Points = std::set<std::string>;

// "optimizer/rules/<file>:<line>" for each line that calls an edit verb (a
// rule's edit names its window lines with a braced list on the call's line,
// where the kit records the location).
Points AllCallSites() {
  Points points;
  const std::regex call(R"(\.(Replace|Delete)\(\{)");
  for (const auto& entry : fs::directory_iterator(RULES_DIR)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(entry.path());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      std::smatch m;
      if (std::regex_search(line, m, call) && line.rfind("//", m.position(0)) == std::string::npos)
        points.insert("optimizer/rules/" + entry.path().filename().string() + ":" +
                      std::to_string(n));
    }
  }
  return points;
}

// The places trimmo_explain names for one listing.
void AddReached(const fs::path& listing, Points& reached) {
  const std::string command = std::string("VELT_QUIET=yes '") + EXPLAIN_PATH + "' '" +
                              listing.string() + "' 2>/dev/null";
  FILE* out = popen(command.c_str(), "r");
  ASSERT_NE(out, nullptr) << command;
  char buffer[4096];
  const std::string mark = "  => ";
  while (std::fgets(buffer, sizeof buffer, out) != nullptr) {
    std::string line(buffer);
    if (line.rfind(mark, 0) != 0) continue;
    std::size_t blank = line.find(' ', mark.size());
    if (blank == std::string::npos) continue;
    std::string place = line.substr(blank + 1);
    while (!place.empty() && (place.back() == '\n' || place.back() == '\r')) place.pop_back();
    reached.insert(place);
  }
  pclose(out);  // a listing stopped by a rule's halt still names what fired before
}

Points ReadList(const fs::path& file) {
  Points points;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] != '#') points.insert(line);
  }
  return points;
}

TEST(FiringPoints, NoRuleCaseBeyondTheKnownListIsLeftWithoutAGoldenCase) {
  const Points all = AllCallSites();
  ASSERT_GT(all.size(), 100u) << "the rule sources were not found at " << RULES_DIR;
  Points reached;
  int listings = 0;
  for (const auto& entry : fs::recursive_directory_iterator(GOLDEN_ROOT)) {
    if (entry.path().extension() != ".asd") continue;
    AddReached(entry.path(), reached);
    ++listings;
  }
  ASSERT_GT(listings, 0);
  const Points known = ReadList(KNOWN_UNREACHED);

  std::cout << "Firing points no golden case reaches:\n";
  int unreached = 0;
  for (const std::string& p : all) {
    if (reached.count(p) != 0) continue;
    ++unreached;
    std::cout << "  " << p << (known.count(p) != 0 ? "" : "   (new)") << "\n";
    EXPECT_TRUE(known.count(p) != 0) << p << " is reached by no golden case: add one, or list it in "
                                     << KNOWN_UNREACHED;
  }
  std::cout << unreached << " of " << all.size() << " unreached over " << listings << " listings\n";
  // Places the tool named that are no call site: the scan of the sources
  // missed a form of call, and the list above would be wrong.
  for (const std::string& p : reached) {
    if (p.rfind("optimizer/rules/", 0) == 0) {
      EXPECT_TRUE(all.count(p) != 0) << p << " fired but was not found as a call site";
    }
  }
  for (const std::string& p : known) {
    if (all.count(p) != 0 && reached.count(p) != 0)
      std::cout << "  now reached, may leave the list: " << p << "\n";
  }
}

}  // namespace
