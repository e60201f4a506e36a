// Address load rules: an address loaded into a register and then pushed or
// stored is pushed or stored as an offset operand.
#include "rules.h"

namespace trimmo {

bool Peep2LA(Rule& r) {
  const WindowLine& L1 = r.L(1);
  const WindowLine& L2 = r.L(2);

  // LA r,name / PSH r  ->  PSH O: name
  if (CodesAre(r, {kPSH})) {
    if (!TypesAre(r, {"LL"}) || L1.reg != L2.reg) return false;
    return r.Replace({1, 2}, r.Copy(2)
                                 .reg(" ")
                                 .operand(Concat("O: ", L1.operand))
                                 .note(r.Join({1, 2})));
  }
  // LA r,name / STO r,[m]  ->  MOV [m], Offset name
  if (CodesAre(r, {kSTO})) {
    if (!TypesAre(r, {"LL", "LI"}) || L1.reg != L2.reg) return false;
    // A destination addressed through r would use a stale register once
    // the address load is gone.
    if (NamesFamily(L2.operand, L1.reg)) return false;
    return r.Replace({1, 2}, r.Copy(2)
                                 .mnemonic("MOV")
                                 .code(kMOV)
                                 .reg(" ")
                                 .operand(Concat(L2.operand, ", Offset ", L1.operand))
                                 .note(r.Join({1, 2})));
  }
  return false;
}

bool Peep3LA(Rule& r) {
  if (r.w.PL2$.size() != 2) Halt("LEN(PL2$) <> 2 Peep3LA");

  const WindowLine& L1 = r.L(1);
  const WindowLine& L2 = r.L(2);
  const WindowLine& L3 = r.L(3);
  // LA r,name / LDI r,[m] / PSH r  ->  LA r,name / PSH [m]
  if (!CodesAre(r, {kLDI, kPSH})) return false;
  if (!TypesAre(r, {"LLL"}) || L1.reg != L2.reg || L1.reg != L3.reg) return false;

  // L1 stays: the address is still loaded for the push through it.
  return r.Replace({2, 3}, r.Copy(3).reg(" ").operand(L2.operand).note(r.Join({2, 3})));
}

}  // namespace trimmo
