// The plain text of a floating-point value: rounded to single precision,
// then at most 6 significant digits, correctly rounded (ties to even), in
// one of three layouts.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "numbers.h"
#include "strings_pool.h"

namespace velt {
namespace {

constexpr int kSignificantDigits = 6;

std::string PlainText(float f) {
  if (std::isnan(f)) return "NaN";
  std::string sign = std::signbit(f) ? "-" : "";
  if (std::isinf(f)) return sign + "Infinity";
  if (f == 0) return sign + "0";

  // The platform's conversion is exact and rounds ties to even; the value
  // is the float itself, widened without change.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1,
                std::fabs(static_cast<double>(f)));
  std::string digits;
  const char* p = buffer;
  for (; *p != 'e'; ++p) {
    if (*p != '.') digits += *p;
  }
  int exponent = std::atoi(p + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  int k = static_cast<int>(digits.size());
  int point = exponent + 1;  // position of the point relative to the first digit
  std::string text;
  if (point <= -4 || point > k + 5) {
    text = digits.substr(0, 1);
    if (k > 1) text.append(1, '.').append(digits, 1);
    char tail[16];
    std::snprintf(tail, sizeof tail, "e%c%02d", point - 1 < 0 ? '-' : '+', std::abs(point - 1));
    text += tail;
  } else if (point <= 0) {
    text.assign(1, '.').append(static_cast<size_t>(-point), '0').append(digits);
  } else if (point < k) {
    text.assign(digits, 0, static_cast<size_t>(point))
        .append(1, '.')
        .append(digits, static_cast<size_t>(point));
  } else {
    text = digits + std::string(static_cast<size_t>(point - k), '0');
  }
  return sign + text;
}

}  // namespace

Temp FloatToText(double x) { return pool::MakeTemp(PlainText(static_cast<float>(x))); }

}  // namespace velt
