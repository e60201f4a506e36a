// Indirect load rules: a value loaded through a pointer into a register and
// then compared or pushed is compared or pushed straight from memory.
#include "rules.h"

namespace trimmo {

// LDI reg, [mem]; ...
bool Peep2LDI(Rule& r) {
  const WindowLine& l1 = r.L(1);
  const WindowLine& l2 = r.L(2);
  const uint32_t t = r.w.T;

  if (CodesMatch(r, {{kCMP, kTEST}})) {
    // LDI reg, [mem]; CMP reg, number  ->  CMP T: [mem], number
    if ((t != 0x22 && t != 0x44) || l1.reg != l2.reg || !IsNumber(l2.operand)) return false;
    return r.Replace({1, 2}, r.Copy(2)
                                 .reg(" ")
                                 .operand(FOO$(l1.type, velt::Concat(l1.operand, ", ", l2.operand)))
                                 .note(r.Join({1, 2})));
  }
  if (CodesAre(r, {kPSH})) {
    // LDI reg, [mem]; PSH reg  ->  PSH [mem]
    if (t != 0x44 || l1.reg != l2.reg) return false;
    return r.Replace({1, 2}, r.Copy(2).reg(" ").operand(l1.operand).note(r.Join({1, 2})));
  }
  return false;
}

// LDI reg, [mem]; LIT reg2, n; CMP reg, reg2  ->  CMP T: [mem], n
bool Peep3LDI(Rule& r) {
  if (r.w.PL2$.size() != 2) Halt("LEN(PL2$) <> 2 Peep3LDI");

  const WindowLine& l1 = r.L(1);
  const WindowLine& l2 = r.L(2);
  const WindowLine& l3 = r.L(3);
  if (!CodesMatch(r, {{kLIT}, {kCMP, kTEST}})) return false;
  if (r.w.T != 0x222 && r.w.T != 0x444) return false;
  if (l1.reg != l3.reg || l2.reg != l3.operand) return false;
  // The literal must not overwrite the loaded value.
  if (SameRegisterFamily(l2.reg, l1.reg)) return false;

  return r.Replace({1, 2, 3}, r.Copy(3)
                                  .reg(" ")
                                  .operand(FOO$(l3.type, velt::Concat(l1.operand, ", ", l2.operand)))
                                  .note(r.Join({1, 2, 3})));
}

}  // namespace trimmo
