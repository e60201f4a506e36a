// POSIX process services: error texts, the clock, the zero-length sleep,
// the environment and the immediate end of the process.
#include <sched.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/platform.h"

namespace velt::platform {

const char* ErrorText(int error) noexcept {
  // The description table itself: no formatting, no allocation, and
  // nullptr for a value the system has no text for.
  return ::strerrordesc_np(error);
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
// longer than a millisecond, so other processes still get their turn.
void ZeroLengthSleep() noexcept {
  constexpr int64_t kMinimumGapNanoseconds = 1000000;
  static int64_t last = 0;
  struct timespec now;
  // The coarse clock is the cheap one; it moves in ticks of a few
  // milliseconds, so the yields come at most once a tick.
  ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  int64_t t = static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
  if (last != 0 && t - last < kMinimumGapNanoseconds) return;
  last = t;
  ::sched_yield();
}

const char* Environment(const char* name) noexcept { return std::getenv(name); }

void EndProcess(int code) noexcept { ::_exit(code); }

}  // namespace velt::platform
