// Window codes and type numbers.
#include "window.h"

namespace trimmo {

unsigned char WindowCode(unsigned char code) {
  switch (code) {
    case 0xAD:
      return 0x84;
    case 0x82: case 0xA6: case 0xC9:
      return 0xE2;
    case 0x8D: case 0x8E: case 0x8F: case 0x90: case 0x91: case 0x93:
      return 0xE3;
    case 0x97: case 0x99:
      return 0xE4;
    default:
      return code;
  }
}

// The hexadecimal digit of a type letter, or -1 for a letter without one.
static int TypeDigit(unsigned char letter) {
  switch (letter) {
    case 'B': return 0x1;
    case 'I': return 0x2;
    case 'L': case 'P': return 0x4;
    case 'l': return 0x6;
    case 'C': return 0x8;
    case 0xFA: return 0xA;
    case 'S': return 0xB;
    case 'D': return 0xD;
    case '$': return 0xE;
    default: return -1;
  }
}

uint32_t TypeNumber(std::string_view type_string) {
  uint32_t t = 0;
  for (char c : type_string) {
    int digit = TypeDigit(static_cast<unsigned char>(c));
    if (digit >= 0) t = t * 16 + static_cast<uint32_t>(digit);
  }
  return t;
}

}  // namespace trimmo
