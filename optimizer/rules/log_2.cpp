// Logical operation rules: a register combined with itself right after a
// logical operation on it only sets the flags that are already set.
#include "rules.h"

namespace trimmo {

// LOg reg, x; OR reg, reg  ->  LOg reg, x
bool Peep2LOg(Rule& r) {
  const WindowLine& l1 = r.L(1);
  const WindowLine& l2 = r.L(2);
  const uint32_t t = r.w.T;

  if (!CodesAre(r, {kLOg})) return false;
  if (t != 0x11 && t != 0x22 && t != 0x44) return false;
  if (l2.reg != l2.operand) return false;
  // XOR of a register with itself zeroes it: never redundant.
  if (l2.code == kXOR) return false;
  if (l2.reg != l1.reg) return false;

  return r.Delete({2});  // only the second line goes; nothing is inserted
}

}  // namespace trimmo
