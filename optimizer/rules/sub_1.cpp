// Subtract rules: a subtract of the literal 1 or -1 becomes a decrement or
// increment.
#include "rules.h"

namespace trimmo {

bool Peep1SUB(Rule& r) {
  const WindowLine& l1 = r.L(1);
  // Only a register of type B, I or L/P.
  if (!TypeIs(r, {0x1, 0x2, 0x4}) || !IsNumber(l1.operand)) return false;

  NewLine x = r.Copy(1);
  if (l1.operand == "1") {
    // SUB reg, 1  ->  DEC reg
    x.mnemonic("DEC").code(kDEC).operand(" ");
  } else if (l1.operand == "-1") {
    // SUB reg, -1  ->  INC reg
    x.mnemonic("INC").code(kINC).operand(" ");
  } else {
    return false;
  }
  return r.Replace({1}, x);  // the note stays as it was
}

}  // namespace trimmo
