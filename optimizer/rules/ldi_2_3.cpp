// Indirect load rules: a value loaded through a pointer into a register and
// then compared or pushed is compared or pushed straight from memory.
#include "rules.h"

namespace trimmo {

bool Peep2LDI(Rule& r) {
  const WindowLine& L1 = r.L(1);
  const WindowLine& L2 = r.L(2);

  // LDI r,[m] / CMP r,k  ->  CMP T: [m],k   (TEST likewise)
  if (CodesMatch(r, {{kCMP, kTEST}})) {
    if (!TypesAre(r, {"II", "LL"}) || L1.reg != L2.reg || !IsNumber(L2.operand)) return false;
    return r.Replace({1, 2}, r.Copy(2)
                                 .reg(" ")
                                 .operand(FOO$(L1.type, Concat(L1.operand, ", ", L2.operand)))
                                 .note(r.Join({1, 2})));
  }
  // LDI r,[m] / PSH r  ->  PSH [m]
  if (CodesAre(r, {kPSH})) {
    if (!TypesAre(r, {"LL"}) || L1.reg != L2.reg) return false;
    return r.Replace({1, 2}, r.Copy(2).reg(" ").operand(L1.operand).note(r.Join({1, 2})));
  }
  return false;
}

bool Peep3LDI(Rule& r) {
  if (r.w.PL2$.size() != 2) Halt("LEN(PL2$) <> 2 Peep3LDI");

  const WindowLine& L1 = r.L(1);
  const WindowLine& L2 = r.L(2);
  const WindowLine& L3 = r.L(3);
  // LDI r,[m] / LIT s,k / CMP r,s  ->  CMP T: [m],k   (TEST likewise)
  if (!CodesMatch(r, {{kLIT}, {kCMP, kTEST}})) return false;
  if (!TypesAre(r, {"III", "LLL"})) return false;
  if (L1.reg != L3.reg || L2.reg != L3.operand) return false;
  // The literal must not overwrite the loaded value.
  if (SameRegisterFamily(L2.reg, L1.reg)) return false;

  return r.Replace({1, 2, 3}, r.Copy(3)
                                  .reg(" ")
                                  .operand(FOO$(L3.type, Concat(L1.operand, ", ", L2.operand)))
                                  .note(r.Join({1, 2, 3})));
}

}  // namespace trimmo
