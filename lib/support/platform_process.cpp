// POSIX process services: error texts, the clock, the zero-length sleep,
// the environment and the immediate end of the process.
#include <sched.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>

#include "platform_posix.h"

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

void ZeroLengthSleep() noexcept { ::sched_yield(); }

const char* Environment(const char* name) noexcept { return std::getenv(name); }

void EndProcess(int code) noexcept { ::_exit(code); }

}  // namespace velt::platform
