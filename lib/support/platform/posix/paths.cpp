// POSIX questions about paths: whether anything matches a pattern, a
// regular file's size, and which file a path or a descriptor is.
#include <glob.h>
#include <sys/stat.h>

#include "platform/platform.h"

namespace velt::platform {

bool AnyEntryMatches(const char* pattern) noexcept {
  glob_t found{};
  int rc = ::glob(pattern, GLOB_NOSORT, nullptr, &found);
  bool any = rc == 0 && found.gl_pathc > 0;
  ::globfree(&found);
  return any;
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
