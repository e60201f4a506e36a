// POSIX files for the channels: open with the access and existing/missing
// rule of an open request, reads that retry after interruptions, writes that
// report how far they got, positioning, closing, the current size and what
// a path names.
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/platform.h"

namespace velt::platform {
namespace {

// Applies only when an open creates the file, and the process's umask can still take bits away.
constexpr mode_t kNewFileMode = 0644;

int Fd(Handle h) { return static_cast<int>(h); }

// The open(2) flags for an existing/missing rule; -1 for an unknown rule.
int DispositionFlags(uint8_t disposition) {
  switch (static_cast<Disposition>(disposition)) {
    case Disposition::kCreateNew: return O_CREAT | O_EXCL;
    case Disposition::kCreateAlways: return O_CREAT | O_TRUNC;
    // Zero is a valid answer here, which is why an unknown rule has to be reported as a negative
    // number.
    case Disposition::kOpenExisting: return 0;
    case Disposition::kOpenAlways: return O_CREAT;
    // Without O_CREAT, a missing file makes the open fail instead of being created.
    case Disposition::kTruncateExisting: return O_TRUNC;
  }
  return -1;
}

}  // namespace

// Each replacement is one byte for one byte, so the length stays the same and the caller's buffer
// is enough.
void ToSystemSeparators(char* path) noexcept {
  for (; *path != '\0'; ++path) {
    if (*path == '\\') *path = '/';
  }
}

Handle OpenFile(const char* path, const OpenRequest& request, int& error) noexcept {
  int flags = DispositionFlags(request.disposition);
  if (flags < 0) {
    error = EINVAL;
    return kNoHandle;
  }
  if (request.read && request.write) {
    flags |= O_RDWR;
  } else if (request.write) {
    flags |= O_WRONLY;
  } else {
    // A request with neither read nor write set also ends up here and opens read-only.
    flags |= O_RDONLY;
  }
  int fd;
  do {
    // O_CLOEXEC keeps the descriptor from passing to a program started with exec.
    fd = ::open(path, flags | O_CLOEXEC, kNewFileMode);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    error = errno;
    return kNoHandle;
  }
  // A directory opens for reading on this system, but it is no file.
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    // Opening a directory for writing already fails in open with this value, so both kinds of
    // request report the same error.
    error = EISDIR;
    return kNoHandle;
  }
  return fd;
}

bool IsSeekable(Handle h) noexcept {
  struct stat st;
  if (::fstat(Fd(h), &st) != 0) return false;
  return S_ISREG(st.st_mode) || S_ISBLK(st.st_mode);
}

int64_t ReadSome(Handle h, void* buffer, size_t length, int& error) noexcept {
  while (true) {
    ssize_t n = ::read(Fd(h), buffer, length);
    if (n >= 0) return n;
    // An interrupted read has transferred nothing, so repeating it with the same arguments loses
    // no bytes.
    if (errno != EINTR) {
      error = errno;
      return -1;
    }
  }
}

// Pipes and terminals may deliver less than asked. For a length of 100, reads of 60 and 40 return
// 100, while 60 followed by end of file returns 60. A failure after the first 60 returns -1,
// although the position has already moved past them.
int64_t ReadFull(Handle h, void* buffer, size_t length, int& error) noexcept {
  char* p = static_cast<char*>(buffer);
  size_t got = 0;
  while (got < length) {
    int64_t n = ReadSome(h, p + got, length - got, error);
    if (n < 0) return -1;
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  return static_cast<int64_t>(got);
}

int64_t ReadFullAt(Handle h, void* buffer, size_t length, int64_t offset, int& error) noexcept {
  char* p = static_cast<char*>(buffer);
  size_t got = 0;
  while (got < length) {
    // pread takes its own offset and leaves the descriptor's position alone; adding `got`
    // continues after a short read.
    ssize_t n = ::pread(Fd(h), p + got, length - got, static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
      return -1;
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  return static_cast<int64_t>(got);
}

size_t WriteAll(Handle h, const void* bytes, size_t length, int& error) noexcept {
  const char* p = static_cast<const char*>(bytes);
  size_t done = 0;
  // Cleared first, so a complete write, or one of zero length, leaves no old error behind.
  error = 0;
  while (done < length) {
    ssize_t n = ::write(Fd(h), p + done, length - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      // A write that returns 0 sets no errno, and stopping here keeps the loop from spinning
      // without progress. If 4096 of 10000 bytes went out before a failure, the caller gets 4096
      // and the reason.
      error = n < 0 ? errno : 0;
      break;
    }
  }
  return done;
}

bool SetPosition(Handle h, int64_t offset, bool from_end, int& error) noexcept {
  // With `from_end` the offset is added to the file's size, so -10 means ten bytes before the end.
  if (::lseek(Fd(h), static_cast<off_t>(offset), from_end ? SEEK_END : SEEK_SET) < 0) {
    error = errno;
    return false;
  }
  return true;
}

bool CloseFile(Handle h, int& error) noexcept {
  // After an interrupted close the descriptor is gone on this system: no retry.
  if (::close(Fd(h)) != 0 && errno != EINTR) {
    error = errno;
    return false;
  }
  return true;
}

int64_t CurrentFileSize(Handle h) noexcept {
  struct stat st;
  if (::fstat(Fd(h), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<int64_t>(st.st_size);
}

FileKind KindOfFile(const char* path) noexcept {
  struct stat st;
  // Every stat failure counts as missing, including a denied folder or a link that leads nowhere.
  if (::stat(path, &st) != 0) return FileKind::kMissing;
  if (S_ISREG(st.st_mode)) return FileKind::kRegular;
  if (S_ISDIR(st.st_mode)) return FileKind::kDirectory;
  return FileKind::kOther;
}

}  // namespace velt::platform
