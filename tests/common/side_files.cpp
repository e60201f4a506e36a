/*
 * Loads a golden case's optional settings from files sharing its base path, then helps apply them
 * by checking console text and running shell scripts. A file that cannot be read leaves its
 * default in place.
 */
#include "side_files.h"

#include <cstdlib>
#include <sstream>

#include "program_run.h"
#include "scratch_dir.h"

namespace velt_test {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::filesystem::path WithSuffix(const std::filesystem::path& base, const char* suffix) {
  // Appending to the string keeps dots in the case name: "a.b" becomes "a.b.exit", where
  // replace_extension would drop ".b".
  return base.string() + suffix;
}

}  // namespace

SideFiles ReadSideFiles(const std::filesystem::path& base) {
  SideFiles side;
  std::string text;
  if (ReadFile(WithSuffix(base, ".exit"), text)) side.exit_code = std::atoi(text.c_str());
  if (ReadFile(WithSuffix(base, ".console"), text)) {
    for (std::string& line : Lines(text)) {
      if (!line.empty()) side.console.push_back(std::move(line));
    }
  }
  if (ReadFile(WithSuffix(base, ".args"), text)) {
    side.args = Lines(text);
    // Only a lone "-" means no arguments; beside other lines it stays an argument.
    if (*side.args == std::vector<std::string>{"-"}) side.args->clear();
  }
  for (auto [suffix, slot] : {std::pair{".setup", &side.setup}, std::pair{".after", &side.after}}) {
    std::filesystem::path file = WithSuffix(base, suffix);
    if (std::filesystem::is_regular_file(file)) *slot = file;
  }
  return side;
}

std::string MissingConsoleLines(const SideFiles& side, const std::string& console) {
  std::string missing;
  for (const std::string& want : side.console) {
    // A substring match anywhere is enough, so order is not checked and one occurrence satisfies
    // repeated lines.
    if (console.find(want) == std::string::npos) missing += want + "\n";
  }
  return missing;
}

bool RunShellFile(const std::filesystem::path& file, const std::filesystem::path& dir) {
  // The script path is made absolute because the child runs in `dir`, where a relative one would
  // resolve differently.
  RunResult run = RunProgram("/bin/bash", {std::filesystem::absolute(file).string()}, dir);
  return run.exit_code == 0;
}

}  // namespace velt_test
