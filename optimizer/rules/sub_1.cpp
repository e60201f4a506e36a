// Subtract rules: a subtract of the literal 1 or -1 becomes a decrement or
// increment.
#include "rules.h"

namespace trimmo {

bool Peep1SUB(Rule& r) {
  const WindowLine& L1 = r.L(1);
  // Only a register of type B, I or L/P.
  if (!TypesAre(r, {"B", "I", "L"}) || !IsNumber(L1.operand)) return false;

  NewLine x = r.Copy(1);
  if (L1.operand == "1") {
    // SUB r,1  ->  DEC r
    x.mnemonic("DEC").code(kDEC).operand(" ");
  } else if (L1.operand == "-1") {
    // SUB r,-1  ->  INC r
    x.mnemonic("INC").code(kINC).operand(" ");
  } else {
    return false;
  }
  return r.Replace({1}, x);  // the note stays as it was
}

}  // namespace trimmo
