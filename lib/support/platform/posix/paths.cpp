// POSIX questions about paths: whether anything matches a pattern (the
// directory read with opendir, so that only * and ? are wildcards and dot
// files count), a regular file's size, and which file a path or a
// descriptor is.
#include <dirent.h>
#include <sys/stat.h>

#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/wildcard.h"

namespace velt::platform {

bool AnyEntryMatches(const char* path) {
  std::string_view whole(path);
  if (whole.empty()) return false;
  struct stat st;
  if (!HasWildcard(whole)) return ::lstat(path, &st) == 0;
  // Wildcards count in the last component only; the folder is taken as
  // written.
  size_t slash = whole.rfind('/');
  std::string_view pattern = slash == std::string_view::npos ? whole : whole.substr(slash + 1);
  std::string folder = slash == std::string_view::npos ? std::string(".")
                       : slash == 0                    ? std::string("/")
                                                       : std::string(whole.substr(0, slash));
  if (pattern.empty()) return false;
  DIR* entries = ::opendir(folder.c_str());
  if (entries == nullptr) return false;
  bool found = false;
  while (const dirent* entry = ::readdir(entries)) {
    if (WildcardMatches(pattern, entry->d_name, false)) {
      found = true;
      break;
    }
  }
  ::closedir(entries);
  return found;
}

int64_t FileSizeOfPath(const char* path) noexcept {
  struct stat st;
  if (::stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<int64_t>(st.st_size);
}

namespace {

void Fill(const struct stat& st, FileIdentity& identity) {
  identity.volume = static_cast<uint64_t>(st.st_dev);
  identity.index = static_cast<uint64_t>(st.st_ino);
}

}  // namespace

bool IdentityOfPath(const char* path, FileIdentity& identity) noexcept {
  struct stat st;
  if (::stat(path, &st) != 0) return false;
  Fill(st, identity);
  return true;
}

bool IdentityOfHandle(Handle h, FileIdentity& identity) noexcept {
  struct stat st;
  if (::fstat(static_cast<int>(h), &st) != 0) return false;
  Fill(st, identity);
  return true;
}

}  // namespace velt::platform
