// Add rules: an add of the literal 1 or -1 becomes an increment or decrement.
#include "rules.h"

namespace trimmo {

bool Peep1ADD(Rule& r) {
  const WindowLine& L1 = r.L(1);
  // Only a register of type B, I or L/P.
  if (!TypesAre(r, {"B", "I", "L"}) || !IsNumber(L1.operand)) return false;

  NewLine x = r.Copy(1);
  if (L1.operand == "1") {
    // ADD r,1  ->  INC r
    x.mnemonic("INC").code(kINC).operand(" ");
  } else if (L1.operand == "-1") {
    // ADD r,-1  ->  DEC r
    x.mnemonic("DEC").code(kDEC).operand(" ");
  } else {
    return false;
  }
  return r.Replace({1}, x);  // the note stays as it was
}

}  // namespace trimmo
