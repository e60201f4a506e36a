// POSIX services for output files made whole or not at all: what a path
// names, where a link leads, an exclusively created file with a name of
// its own and the rename that puts it in place.
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cstring>

#include "platform/platform.h"

namespace velt::platform {

PathKind KindOfPath(const char* path, bool& is_link) noexcept {
  struct stat st;
  is_link = ::lstat(path, &st) == 0 && S_ISLNK(st.st_mode);
  if (::stat(path, &st) != 0) return is_link ? PathKind::kOther : PathKind::kMissing;
  return S_ISREG(st.st_mode) ? PathKind::kRegular : PathKind::kOther;
}

char* LinkTarget(const char* path, int& error) noexcept {
  char* target = ::realpath(path, nullptr);
  if (target == nullptr) error = errno;
  return target;
}

Handle CreateExclusive(char* name_template, int& error) noexcept {
  constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  constexpr size_t kRandomLetters = 6;
  constexpr int kTries = 100;
  const size_t length = std::strlen(name_template);
  if (length < kRandomLetters) {
    error = EINVAL;
    return kNoHandle;
  }
  char* letters = name_template + length - kRandomLetters;
  struct timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  uint64_t state = static_cast<uint64_t>(now.tv_nsec) ^ (static_cast<uint64_t>(::getpid()) << 32) ^
                   reinterpret_cast<uintptr_t>(name_template);
  for (int attempt = 0; attempt < kTries; ++attempt) {
    for (size_t i = 0; i < kRandomLetters; ++i) {
      state = state * 6364136223846793005ULL + 1442695040888963407ULL;
      letters[i] = kLetters[(state >> 33) % (sizeof kLetters - 1)];
    }
    int fd;
    do {
      // The permissions of any new file: what the umask leaves of 0666.
      fd = ::open(name_template, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0) return fd;
    if (errno != EEXIST) {
      error = errno;
      return kNoHandle;
    }
  }
  error = EEXIST;
  return kNoHandle;
}

bool RenameOver(const char* from, const char* to, int& error) noexcept {
  if (::rename(from, to) != 0) {
    error = errno;
    return false;
  }
  return true;
}

}  // namespace velt::platform
