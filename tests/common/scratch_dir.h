// A directory of its own for one test, removed with everything in it when
// the test ends, and the file helpers the tests share.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velt_test {

namespace fs = std::filesystem;

class ScratchDir {
 public:
  explicit ScratchDir(std::string_view label);
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const fs::path& path() const { return path_; }
  fs::path operator/(std::string_view name) const { return path_ / name; }

  // Writes a file (its folders made as needed).
  void Write(std::string_view name, std::string_view bytes) const;
  std::string Read(std::string_view name) const;
  // True when the directory has an entry of that name, a dangling link
  // included.
  bool Has(std::string_view name) const;
  void Link(std::string_view target, std::string_view name) const;
  void MakeDir(std::string_view name) const;
  // The names of all entries, sorted.
  std::vector<std::string> Names() const;

 private:
  fs::path path_;
};

// The whole file; empty when it cannot be read.
std::string ReadFile(const fs::path& path);
// The whole file into `bytes`; false when it cannot be read.
bool ReadFile(const fs::path& path, std::string& bytes);

// Text split at CR LF; a missing final line end leaves a last piece.
std::vector<std::string> SplitCrLf(const std::string& text);

}  // namespace velt_test
