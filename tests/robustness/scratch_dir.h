// A directory of its own for one test, removed with everything in it when
// the test ends.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace robust {

namespace fs = std::filesystem;

class ScratchDir {
 public:
  explicit ScratchDir(std::string_view label);
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const fs::path& path() const { return path_; }
  fs::path operator/(std::string_view name) const { return path_ / name; }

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

std::string ReadFile(const fs::path& path);

}  // namespace robust
