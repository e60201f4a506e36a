// Add rules: an add of the literal 1 or -1 becomes an increment or decrement.
#include "rules.h"

namespace trimmo {

// Type numbers of a one-line window whose type is B, I or L/P.
static bool IsIntegerWidth(uint32_t t) { return t == 0x1 || t == 0x2 || t == 0x4; }

bool Peep1ADD(Rule& r) {
  const WindowLine& l1 = r.L(1);
  if (!IsIntegerWidth(r.w.T) || !IsNumber(l1.operand)) return false;

  NewLine x = r.Copy(1);
  if (l1.operand == "1") {
    // ADD reg, 1  ->  INC reg
    x.mnemonic("INC").code(0x8C).operand(" ");
  } else if (l1.operand == "-1") {
    // ADD reg, -1  ->  DEC reg
    x.mnemonic("DEC").code(0x89).operand(" ");
  } else {
    return false;
  }
  r.Replace({1}, x);  // the note stays as it was
  return true;
}

}  // namespace trimmo
