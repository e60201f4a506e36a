// Reading a number at the start of a text: the "&" radix forms, decimal
// integers in 64 bits, and the hand-over to the correctly rounded decimal
// conversion for fractions, exponents and integers too large for 64 bits.
#include <cstdlib>
#include <string>

#include "numbers.h"
#include "strings_pool.h"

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
