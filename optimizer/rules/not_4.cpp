// Complement rules (NOT lines).
#include "rules.h"

namespace trimmo {

bool Peep4NOT(Rule& r) {
  if (r.w.PL2$.size() != 3) Halt("LEN(PL2$) <> 3 Peep4NOT");
  const WindowLine& L1 = r.L(1);
  const WindowLine& L2 = r.L(2);
  const WindowLine& L3 = r.L(3);
  const WindowLine& L4 = r.L(4);

  // Both halves of a 64-bit value complemented twice: all four lines go.
  // NOT r / NOT s / NOT r / NOT s  ->  (nothing)
  if (!CodesAre(r, {kNOT, kNOT, kNOT})) return false;
  if (!TypesAre(r, {"llll"})) return false;
  if (L1.reg != L3.reg || L2.reg != L4.reg) return false;
  return r.Delete({1, 2, 3, 4});
}

}  // namespace trimmo
