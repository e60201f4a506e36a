// What every golden harness does with a produced output: the update mode
// that writes it over the expected file, and the diff shown when they differ.
#pragma once

#include <filesystem>
#include <string_view>
#include <string>
#include <vector>

namespace velt_test {

// True when VELT_UPDATE_GOLDEN is set to anything but "" or "0": produced
// outputs are then written over the expected files.
bool UpdateMode();

// The cases VELT_GOLDEN_CASE names: none when unset, the one named, or for
// "all" the stem of every file in `dir` with extension `ext`, sorted.
std::vector<std::string> GoldenCaseNames(const std::filesystem::path& dir, std::string_view ext);

// A unified diff of the expected file and the produced one (at most 200
// lines), for the failure message.
std::string Diff(const std::filesystem::path& expected, const std::filesystem::path& produced);

}  // namespace velt_test
