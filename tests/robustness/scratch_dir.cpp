/*
 * Gives a test a private directory under the system's temporary directory that lives as long as
 * the object; file operations take names relative to it, and cleanup discards its errors.
 */
#include "scratch_dir.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace robust {

ScratchDir::ScratchDir(std::string_view label) {
  std::string pattern =
      (fs::temp_directory_path() / ("velt_robust_" + std::string(label) + "_XXXXXX")).string();
  // mkdtemp fills in the six X's in place, so pattern holds the real name only after this call.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed: " + pattern);
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  // A test may have taken the write bits away; removal needs them back.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

void ScratchDir::Write(std::string_view name, std::string_view bytes) const {
  std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + (path_ / name).string());
}

std::string ScratchDir::Read(std::string_view name) const { return ReadFile(path_ / name); }

bool ScratchDir::Has(std::string_view name) const {
  std::error_code ignored;
  // symlink_status examines the link itself, not its target.
  return fs::symlink_status(path_ / name, ignored).type() != fs::file_type::not_found;
}

void ScratchDir::Link(std::string_view target, std::string_view name) const {
  // The target is stored as given, so Link("a.ase", "b.ase") resolves inside this directory.
  fs::create_symlink(fs::path(target), path_ / name);
}

void ScratchDir::MakeDir(std::string_view name) const { fs::create_directory(path_ / name); }

std::vector<std::string> ScratchDir::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(path_)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration order is unspecified; sorting lets snapshots be compared with ==.
  std::sort(names.begin(), names.end());
  return names;
}

// A file that cannot be opened reads as empty, so use Has to tell absent from empty.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace robust
