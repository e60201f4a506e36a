// Numbers and their text forms: the clock and the sign, the plain text of
// floating-point values, the fixed-width formatter, integer texts and
// reading a number at the start of a text.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "numbers.h"
#include "platform/platform.h"
#include "strings_pool.h"

// The clock and the sign of a value.

namespace velt {

double Timer() { return static_cast<double>(platform::LocalMillisecondsOfDay()) / 1000.0; }

int Sign(double x) {
  if (x > 0) return 1;
  if (x < 0) return -1;
  return 0;
}

}  // namespace velt

// The plain text of a floating-point value: rounded to single precision,
// then at most 6 significant digits, correctly rounded (ties to even), in
// one of three layouts.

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

// The fixed-width number formatter: fill, implied decimals, thousands
// separators, and the "#" and "*" results for impossible widths.

namespace velt {
namespace {

constexpr int kMaxWidth = 40;

// The digits of `magnitude` with the point and separators in place, built
// from the right: the decimals, the point, then the integer part with a
// separator before every third digit.
std::string Digits(uint64_t magnitude, unsigned decimals, bool separators) {
  std::string reversed;
  for (unsigned i = 0; i < decimals; ++i) {
    reversed.push_back(static_cast<char>('0' + magnitude % 10));
    magnitude /= 10;
  }
  if (decimals > 0) reversed.push_back('.');
  int in_group = 0;
  do {
    if (separators && in_group == 3) {
      reversed.push_back(',');
      in_group = 0;
    }
    reversed.push_back(static_cast<char>('0' + magnitude % 10));
    magnitude /= 10;
    ++in_group;
  } while (magnitude != 0);
  return std::string(reversed.rbegin(), reversed.rend());
}

}  // namespace

Temp FormatNumber(int64_t value, int width, int style) {
  uint32_t code = static_cast<uint32_t>(style);
  unsigned decimals = code % 100;
  char fill = static_cast<char>(code / 100 % 256);
  if (fill == 0) fill = ' ';
  bool separators = width < 0;
  int64_t w = width < 0 ? -static_cast<int64_t>(width) : width;
  if (w == 0 || w > kMaxWidth) return pool::MakeTemp(std::string(kMaxWidth, '#'));
  size_t field = static_cast<size_t>(w);

  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string text = Digits(magnitude, decimals, separators);
  if (value < 0) text.insert(0, 1, '-');

  while (text.size() > field) {
    size_t comma = text.find(',');
    size_t commas = 0;
    for (char c : text) commas += c == ',' ? 1 : 0;
    if (comma == std::string::npos || text.size() - commas > field) {
      return pool::MakeTemp(std::string(field, '*'));
    }
    text.erase(comma, 1);
  }
  text.insert(0, field - text.size(), fill);
  return pool::MakeTemp(text);
}

}  // namespace velt

// Decimal and hexadecimal text of integers.

namespace velt {

using pool::MakeTemp;

Temp IntToText(int32_t n) { return MakeTemp(SignedText(n).view()); }

Temp Hex(uint32_t n) {
  char text[16];
  int length = std::snprintf(text, sizeof text, "%X", n);
  return MakeTemp(std::string_view(text, static_cast<size_t>(length)));
}

Temp HexWord(uint32_t n) { return Hex(n & 0xFFFFu); }

Temp Hex2(uint32_t n) {
  char text[4];
  int length = std::snprintf(text, sizeof text, "%02X", n & 0xFFu);
  return MakeTemp(std::string_view(text, static_cast<size_t>(length)));
}

Temp Hex4(uint32_t n) {
  char text[8];
  int length = std::snprintf(text, sizeof text, "%04X", n & 0xFFFFu);
  return MakeTemp(std::string_view(text, static_cast<size_t>(length)));
}

}  // namespace velt

// Reading a number at the start of a text: the "&" radix forms, decimal
// integers in 64 bits, and the hand-over to the correctly rounded decimal
// conversion for fractions, exponents and integers too large for 64 bits.

namespace velt {
namespace {

bool IsWhiteByte(char c) { return c == ' ' || c == '\t' || c == '\0'; }

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 99;
}

uint64_t RadixValue(std::string_view digits, int radix) {
  uint64_t value = 0;
  for (char c : digits) {
    int d = DigitValue(c);
    if (d >= radix) break;
    value = value * static_cast<uint64_t>(radix) + static_cast<uint64_t>(d);
  }
  return value;
}

// A 32-bit pattern with bit 31 set stands for a negative 32-bit number.
double IntegerResult(int64_t value) {
  uint64_t bits = static_cast<uint64_t>(value);
  if ((bits >> 32) == 0 && (bits & 0x80000000u) != 0) {
    return static_cast<int32_t>(static_cast<uint32_t>(bits));
  }
  return static_cast<double>(value);
}

double DecimalConversion(std::string_view text) {
  std::string copy(text);  // NUL-terminated for the conversion
  return std::strtod(copy.c_str(), nullptr);
}

double ReadNumber(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && IsWhiteByte(s[i])) ++i;
  std::string_view text = s.substr(i);
  if (text.empty()) return 0;

  if (text[0] == '&') {
    char kind = text.size() > 1 ? text[1] : '\0';
    std::string_view digits = text.substr(text.size() > 1 ? 2 : 1);
    switch (kind) {
      case 'H': case 'h': return IntegerResult(static_cast<int64_t>(RadixValue(digits, 16)));
      case 'O': case 'o': return IntegerResult(static_cast<int64_t>(RadixValue(digits, 8)));
      case 'B': case 'b': return IntegerResult(static_cast<int64_t>(RadixValue(digits, 2)));
      default: return 0;
    }
  }

  size_t p = 0;
  bool negative = false;
  if (text[0] == '-' || text[0] == '+') {
    negative = text[0] == '-';
    p = 1;
  }
  // The magnitude may reach 2^63 for a negative number.
  const uint64_t limit = negative ? (uint64_t{1} << 63) : (uint64_t{1} << 63) - 1;
  uint64_t magnitude = 0;
  for (; p < text.size(); ++p) {
    char c = text[p];
    if (c >= '0' && c <= '9') {
      uint64_t d = static_cast<uint64_t>(c - '0');
      if (magnitude > (limit - d) / 10) return DecimalConversion(text);
      magnitude = magnitude * 10 + d;
      continue;
    }
    if (c == '.' || c == 'E' || c == 'e' || c == 'D' || c == 'd') return DecimalConversion(text);
    break;
  }
  int64_t value = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
  return IntegerResult(value);
}

}  // namespace

double TextToNumber(StrRef s) {
  double value = ReadNumber(s.view());
  pool::Consume(s);
  return value;
}

}  // namespace velt
