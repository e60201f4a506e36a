// POSIX process services: error values and their texts, the clock, the
// zero-length sleep, the environment, the program's own path and the
// immediate end of the process. POSIX calls only, so that the layer builds
// on any POSIX system; the one Linux-only source (the program's path) has
// a fallback.
#include <errno.h>
#include <limits.h>
#include <sched.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/platform.h"

namespace velt::platform {
namespace {

// strerror_r comes in two forms: POSIX returns 0 or an error number and
// fills the buffer; the GNU form returns the text, which for an unknown
// value reads "Unknown error N".
[[maybe_unused]] const char* Chosen(int rc, const char* buffer) { return rc == 0 ? buffer : nullptr; }
[[maybe_unused]] const char* Chosen(const char* text, const char*) {
  static constexpr char kUnknown[] = "Unknown error";
  if (text == nullptr || ::strncmp(text, kUnknown, sizeof kUnknown - 1) == 0) return nullptr;
  return text;
}

}  // namespace

int ErrorInvalidArgument() noexcept { return EINVAL; }
int ErrorFileInUse() noexcept { return EBUSY; }
int ErrorOutOfMemory() noexcept { return ENOMEM; }
bool IsDiskFull(int error) noexcept { return error == ENOSPC; }

const char* ErrorText(int error) noexcept {
  static char text[256];
  text[0] = '\0';
  return Chosen(::strerror_r(error, text, sizeof text), text);
}

int64_t LocalMillisecondsOfDay() noexcept {
  struct timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  struct tm local{};
  ::localtime_r(&now.tv_sec, &local);
  return (static_cast<int64_t>(local.tm_hour) * 3600 + local.tm_min * 60 + local.tm_sec) * 1000 +
         now.tv_nsec / 1000000;
}

// Gives the processor away at most once a millisecond. A system call costs
// about a microsecond here, and the programs yield once per statement group
// or statement: calling it every time made the yields alone slower than the
// whole of a plain line copy of the same input, while a time slice is far
// longer than a millisecond, so other processes still get their turn. The
// coarse clock is read where there is one: it costs a fifth of the precise
// one, and its tick (a few milliseconds) only spaces the yields further.
void ZeroLengthSleep() noexcept {
  constexpr int64_t kMinimumGapNanoseconds = 1000000;
#if defined(CLOCK_MONOTONIC_COARSE)
  constexpr clockid_t kClock = CLOCK_MONOTONIC_COARSE;
#else
  constexpr clockid_t kClock = CLOCK_MONOTONIC;
#endif
  static int64_t last = 0;
  struct timespec now;
  ::clock_gettime(kClock, &now);
  int64_t t = static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
  if (last != 0 && t - last < kMinimumGapNanoseconds) return;
  last = t;
  ::sched_yield();
}

const char* Environment(const char* name) noexcept { return std::getenv(name); }

const char* CommandLine() noexcept { return nullptr; }

bool ProgramPath(char* buffer, size_t size, int& error) noexcept {
  error = 0;
#if defined(__linux__)
  // A path that cannot be read (no /proc) falls back like other systems.
  if (size < 2) return false;
  ssize_t n = ::readlink("/proc/self/exe", buffer, size - 1);
  if (n <= 0) return false;
  buffer[n] = '\0';
  return true;
#else
  // No portable POSIX call names the running program; argv[0] serves.
  (void)buffer;
  (void)size;
  return false;
#endif
}

void EndProcess(int code) noexcept { ::_exit(code); }

}  // namespace velt::platform
