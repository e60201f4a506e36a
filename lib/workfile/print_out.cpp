// Output helpers shared by the printing operations: the line writer for
// channel 9 and the right-aligned number field.
#include <algorithm>
#include <charconv>

#include "workfile.h"

namespace velt {

void PrintOut(StrRef text) {
  SetCurrentOutput(kOutputChannel);
  PrintLine(std::move(text));
  SetCurrentOutput(-1);
}

Temp NumberField(int32_t v, int width) {
  // Blanks on the left, then the sign position (a blank for v >= 0).
  char buffer[24];
  char* end = buffer + sizeof buffer;
  char digits[12];
  auto [last, ec] = std::to_chars(digits, digits + sizeof digits, v);
  (void)ec;  // an int32_t always fits
  size_t length = static_cast<size_t>(last - digits);
  char* start = end - length;
  std::copy(digits, last, start);
  if (v >= 0) *--start = ' ';
  while (end - start < width) *--start = ' ';
  return FixedToString(end - width, static_cast<uint32_t>(width));
}

}  // namespace velt
