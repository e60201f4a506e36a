// Subtract rules: a subtract of the literal 1 or -1 becomes a decrement or
// increment.
#include "rules.h"

namespace trimmo {

bool Peep1SUB(Rule& r) {
  const WindowLine& L1 = r.L(1);
  // Only a register of type B, I or L/P, and the literal written as "1" or
  // "-1" (not "01" or "1H").
  if (!TypesAre(r, {"B", "I", "L"})) return false;

  // SUB r,1  ->  DEC r
  if (L1.operand == "1") {
    return r.Replace({1}, r.Copy(1).mnemonic("DEC").code(kDEC).operand(" "));  // the note stays
  }
  // SUB r,-1  ->  INC r
  if (L1.operand == "-1") {
    return r.Replace({1}, r.Copy(1).mnemonic("INC").code(kINC).operand(" "));  // the note stays
  }
  return false;
}

}  // namespace trimmo
