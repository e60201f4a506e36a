/*
 * Gives a test a uniquely named directory under the system's temporary path, made by the
 * constructor and deleted by the destructor. Member helpers work on names inside it, and Read goes
 * through the free ReadFile functions. Failed creation or writing throws, while a failed read
 * yields an empty string or false.
 */
#include "scratch_dir.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace velt_test {

ScratchDir::ScratchDir(std::string_view label) {
  std::string pattern =
      (fs::temp_directory_path() / ("velt_test_" + std::string(label) + "_XXXXXX")).string();
  // mkdtemp overwrites the six X's in place, so the buffer must be writable and afterwards holds
  // the real directory name.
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
  fs::path file = path_ / name;
  std::error_code ignored;
  // An error here is dropped because opening the file below then fails and throws.
  fs::create_directories(file.parent_path(), ignored);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::string ScratchDir::Read(std::string_view name) const { return ReadFile(path_ / name); }

bool ScratchDir::Has(std::string_view name) const {
  std::error_code ignored;
  return fs::symlink_status(path_ / name, ignored).type() != fs::file_type::not_found;
}

void ScratchDir::Link(std::string_view target, std::string_view name) const {
  // The target is stored as given, so a relative one resolves from the link's own folder.
  fs::create_symlink(fs::path(target), path_ / name);
}

void ScratchDir::MakeDir(std::string_view name) const { fs::create_directory(path_ / name); }

std::vector<std::string> ScratchDir::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(path_)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool ReadFile(const fs::path& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  // For an empty file this insertion sets failbit on `text`, but str() is still empty and the
  // result is true.
  text << in.rdbuf();
  bytes = text.str();
  return true;
}

std::string ReadFile(const fs::path& path) {
  std::string bytes;
  ReadFile(path, bytes);
  return bytes;
}

// "a\r\nb" gives "a" and "b", "a\r\n" only "a"; a lone LF stays inside its piece.
std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

}  // namespace velt_test
