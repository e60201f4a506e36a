// The window handed to a rule: the live lines it covers, their store
// indices and the codes, pattern and type texts derived from them.
#pragma once

#include <cstdint>
#include <string_view>

#include "line_record.h"

namespace trimmo {

constexpr int kMaxWindow = 13;

// Trimmed views of one window line's fields (stable while the rule runs).
struct WindowLine {
  unsigned char code = 0;      // the record's real code byte
  std::string_view mnemonic;
  std::string_view type;
  std::string_view reg;
  std::string_view operand;
  std::string_view note;
};

struct Window {
  int n = 0;                       // window size
  WindowLine L[kMaxWindow + 1];    // L[1] .. L[n]
  int N[16] = {};                  // N[1] .. N[15]; past the window N[k-1] + 1
  unsigned char K1 = 0, K2 = 0, K3 = 0;  // window codes (categories folded)
  std::string_view code_string;    // window codes, one byte per line
  std::string_view PL2$;           // code string from its second byte
  std::string_view PL3$;           // code string from its third byte
  std::string_view pattern;        // "CAL|MOV|"
  std::string_view type_string;    // the type letters joined
  uint32_t T = 0;                  // type number (sizes 1..8 only)
  bool ArrayAddressCall = false;   // sizes 3 and up
  bool ReturnStringCall = false;   // sizes 8 and up
};

// The window code of an instruction code: categories folded.
unsigned char WindowCode(unsigned char code);

// The type number of a type string ("P" counts as "L").
uint32_t TypeNumber(std::string_view type_string);

}  // namespace trimmo
