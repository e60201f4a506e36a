// Window codes.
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

}  // namespace trimmo
