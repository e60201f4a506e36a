// The clock and the sign of a value.
#include "numbers.h"
#include "platform/platform.h"

namespace velt {

double Timer() { return static_cast<double>(platform::LocalMillisecondsOfDay()) / 1000.0; }

int Sign(double x) {
  if (x > 0) return 1;
  if (x < 0) return -1;
  return 0;
}

}  // namespace velt
