// The clock and the sign of a value.
#include <cmath>
#include <ctime>

#include "numbers.h"

namespace velt {

double Timer() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  long milliseconds = now.tv_nsec / 1000000;
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + milliseconds / 1000.0;
}

int Sign(double x) {
  if (x > 0) return 1;
  if (x < 0) return -1;
  return 0;
}

}  // namespace velt
