// Address load rules: an address loaded into a register and then pushed or
// stored is pushed or stored as an offset operand.
#include "rules.h"

namespace trimmo {

// LA reg, name; ...  (the address of a name loaded into reg)
bool Peep2LA(Rule& r) {
  const WindowLine& l1 = r.L(1);
  const WindowLine& l2 = r.L(2);
  const uint32_t t = r.w.T;

  if (CodesAre(r, {kPSH})) {
    // LA reg, name; PSH reg  ->  PSH O: name
    if (t != 0x44 || l1.reg != l2.reg) return false;
    return r.Replace({1, 2}, r.Copy(2)
                                 .reg(" ")
                                 .operand(velt::Concat("O: ", l1.operand))
                                 .note(r.Join({1, 2})));
  }
  if (CodesAre(r, {kSTO})) {
    // LA reg, name; store reg to dest  ->  MOV dest, Offset name
    if ((t != 0x44 && t != 0x42) || l1.reg != l2.reg) return false;
    // A destination addressed through reg would use a stale register once
    // the address load is gone.
    if (NamesFamily(l2.operand, l1.reg)) return false;
    return r.Replace({1, 2}, r.Copy(2)
                                 .mnemonic("MOV")
                                 .code(kMOV)
                                 .reg(" ")
                                 .operand(velt::Concat(l2.operand, ", Offset ", l1.operand))
                                 .note(r.Join({1, 2})));
  }
  return false;
}

// LA reg, name; LDI reg, [reg...]; PSH reg  ->  LA reg, name; PSH [reg...]
bool Peep3LA(Rule& r) {
  if (r.w.PL2$.size() != 2) Halt("LEN(PL2$) <> 2 Peep3LA");

  const WindowLine& l1 = r.L(1);
  const WindowLine& l2 = r.L(2);
  const WindowLine& l3 = r.L(3);
  if (!CodesAre(r, {kLDI, kPSH})) return false;
  if (r.w.T != 0x444 || l1.reg != l2.reg || l1.reg != l3.reg) return false;

  // L1 stays: the address is still loaded for the push through it.
  return r.Replace({2, 3}, r.Copy(3).reg(" ").operand(l2.operand).note(r.Join({2, 3})));
}

}  // namespace trimmo
