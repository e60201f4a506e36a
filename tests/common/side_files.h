// The side files of a golden case, beside its input <name>.<ext>:
//
//   <name>.exit     the expected exit code (default 0)
//   <name>.console  lines that must each appear in what the program printed
//                   (standard output and standard error together)
//   <name>.args     the command-line arguments, one a line, in place of the
//                   case's default; the single line "-" for no argument
//   <name>.setup    shell commands run in the scratch directory before the
//                   program (links, renames)
//   <name>.after    shell commands run there afterwards; they must succeed
//
// Every golden harness reads them through here, so a case of any program is
// written the same way.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velt_test {

struct SideFiles {
  int exit_code = 0;
  std::vector<std::string> console;  // the non-empty lines of <name>.console
  std::optional<std::vector<std::string>> args;
  std::optional<std::filesystem::path> setup;
  std::optional<std::filesystem::path> after;
};

// The side files of the case whose files start with `base` (a path without
// extension).
SideFiles ReadSideFiles(const std::filesystem::path& base);

// The lines of `side.console` that `console` lacks, each on a line of its
// own; empty when every one appears.
std::string MissingConsoleLines(const SideFiles& side, const std::string& console);

// Runs a shell file in `dir`; true when it succeeds.
bool RunShellFile(const std::filesystem::path& file, const std::filesystem::path& dir);

}  // namespace velt_test
