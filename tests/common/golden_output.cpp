/*
 * Takes the golden tests' update switch and case selection from environment variables, read afresh
 * on each call, and produces mismatch text by running the system's diff.
 */
#include "golden_output.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace velt_test {

bool UpdateMode() {
  const char* v = std::getenv("VELT_UPDATE_GOLDEN");
  return v != nullptr && *v != '\0' && std::strcmp(v, "0") != 0;
}

std::vector<std::string> GoldenCaseNames(const std::filesystem::path& dir, std::string_view ext) {
  std::vector<std::string> names;
  const char* named = std::getenv("VELT_GOLDEN_CASE");
  if (named == nullptr || *named == '\0') return names;
  // A single name is returned unchecked: neither `dir` nor `ext` is consulted.
  if (std::strcmp(named, "all") != 0) return {named};
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    // extension() includes the dot, so `ext` must too: with ".asd", "a.b.asd" yields "a.b".
    if (entry.path().extension() == ext) names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string Diff(const std::filesystem::path& expected, const std::filesystem::path& produced) {
  // The labels replace paths and timestamps in the header; 2>&1 brings diff's own error messages
  // into the text.
  std::string command = "diff -u --label expected --label produced '" + expected.string() +
                        "' '" + produced.string() + "' 2>&1 | head -200";
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
    pclose(pipe);
  }
  return text.empty() ? "(no diff available)\n" : text;
}

}  // namespace velt_test
