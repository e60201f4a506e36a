// Logical operation rules: a register combined with itself right after a
// logical operation on it only sets the flags that are already set.
#include "rules.h"

namespace trimmo {

bool Peep2LOg(Rule& r) {
  const WindowLine& L1 = r.L(1);
  const WindowLine& L2 = r.L(2);

  // LOg r,x / OR r,r  ->  LOg r,x   (AND r,r likewise)
  if (!CodesAre(r, {kLOg})) return false;
  if (!TypesAre(r, {"BB", "II", "LL"})) return false;
  if (L2.reg != L2.operand) return false;
  // XOR of a register with itself zeroes it: never redundant.
  if (L2.code == kXOR) return false;
  if (L2.reg != L1.reg) return false;

  return r.Delete({2});  // only the second line goes; nothing is inserted
}

}  // namespace trimmo
