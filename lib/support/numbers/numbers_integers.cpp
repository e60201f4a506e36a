// Decimal and hexadecimal text of integers.
#include <cstdio>

#include "numbers.h"
#include "strings_pool.h"

namespace velt {

using pool::MakeTemp;

Temp IntToText(int32_t n) {
  char text[16];
  // A blank fills the sign position of non-negative values: 5 gives " 5", -5 gives "-5".
  int length = std::snprintf(text, sizeof text, n < 0 ? "%d" : " %d", n);
  return MakeTemp(std::string_view(text, static_cast<size_t>(length)));
}

Temp Hex(uint32_t n) {
  char text[16];
  int length = std::snprintf(text, sizeof text, "%X", n);
  return MakeTemp(std::string_view(text, static_cast<size_t>(length)));
}

// Drops the upper 16 bits without padding: 0x10005 gives "5", where Hex4 gives "0005".
Temp HexWord(uint32_t n) { return Hex(n & 0xFFFFu); }

Temp Hex2(uint32_t n) {
  char text[4];
  // The mask keeps the text to two digits, so it fits the small buffer: 0x105 gives "05".
  int length = std::snprintf(text, sizeof text, "%02X", n & 0xFFu);
  return MakeTemp(std::string_view(text, static_cast<size_t>(length)));
}

Temp Hex4(uint32_t n) {
  char text[8];
  int length = std::snprintf(text, sizeof text, "%04X", n & 0xFFFFu);
  return MakeTemp(std::string_view(text, static_cast<size_t>(length)));
}

}  // namespace velt
