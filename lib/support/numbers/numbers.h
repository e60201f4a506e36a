// VeltLib: numbers and their text forms.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include "strings.h"

namespace velt {

// Writes the signed decimal of v with its sign position (a blank for
// v >= 0) right-aligned in `width` columns at `out` and returns `width`; a
// wider text loses its leading characters. Width 0 writes the text as it
// is and returns its length. REQUIRES: `out` has room for max(width, 12).
// Inline: the listings write millions of these fields.
inline size_t WriteSignedField(int32_t v, int width, char* out) {
  uint32_t magnitude = v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
  size_t w = static_cast<size_t>(width);
  if (width <= 0) {
    w = 2;  // sign position and the first digit
    for (uint32_t rest = magnitude / 10; rest != 0; rest /= 10) ++w;
  }
  // From the right: digits, the sign position, blanks; stopping at the
  // left edge keeps the rightmost characters of a text that is too wide.
  char* p = out + w;
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0 && p > out);
  if (p > out) *--p = v < 0 ? '-' : ' ';
  while (p > out) *--p = ' ';
  return w;
}

// The signed decimal of v held in place, without a pool string: view()
// keeps the sign position (" 5", "-5"), plain() drops its blank ("5", "-5").
class SignedText {
 public:
  explicit SignedText(int32_t v) : length_(WriteSignedField(v, 0, text_)) {}
  std::string_view view() const { return std::string_view(text_, length_); }
  std::string_view plain() const {
    return text_[0] == ' ' ? std::string_view(text_ + 1, length_ - 1) : view();
  }

 private:
  char text_[12];
  size_t length_;
};

// The signed decimal of n with its sign position, as SignedText::view().
Temp IntToText(int32_t n);
Temp Hex(uint32_t n);
Temp HexWord(uint32_t n);
Temp Hex2(uint32_t n);
Temp Hex4(uint32_t n);
Temp FormatNumber(int64_t value, int width, int style);
Temp FloatToText(double x);
double TextToNumber(StrRef s);
double Timer();
int Sign(double x);

}  // namespace velt
