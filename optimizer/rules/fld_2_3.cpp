// Floating-point load rules: a load onto the stack folded into the operation
// that uses it, and a load that is only pushed to the machine stack.
#include "rules.h"

namespace trimmo {

bool Peep2fld(Rule& r) {
  const WindowLine& L1 = r.L(1);
  const WindowLine& L2 = r.L(2);
  // fld [m] / fadd st  ->  fadd [m]   (fmul, fdiv, fdivr, fsub, fsubr likewise)
  if (!CodesMatch(r, {{kFADD, kFMUL, kFDIV, kFDIVR, kFSUB, kFSUBR}}) || !IsStackTop(L2))
    return false;
  // A load of the stack top itself cannot be folded: the operation would then
  // work on a different value and leave the stack one entry shorter.
  if (L1.operand == kStackTop) return false;

  return r.Replace({1, 2}, r.Copy(2)
                               .operand(L1.operand)
                               .type(L1.type)
                               .reg(L1.reg)
                               .note(r.Join({1, 2})));
}

bool Peep3fld(Rule& r) {
  if (r.w.PL2$.size() != 2) Halt("LEN(PL2$) <> 2 Peep3fld");

  const WindowLine& L1 = r.L(1);
  const WindowLine& L2 = r.L(2);
  const WindowLine& L3 = r.L(3);
  // A value loaded onto the floating-point stack only to be stored on the
  // machine stack: pushed from memory instead.
  if (!CodesAre(r, {kADD, kFSTP})) return false;
  if (L2.reg != "esp" || L3.operand != "[esp]") return false;
  // A load of the stack top has no operand to push.
  if (L1.operand == kStackTop) return false;

  // A single: one push of its four bytes, with L1's note.
  // fld [m] / ADD esp,-4 / fstp [esp]  ->  PSH L: [m]
  if (TypesAre(r, {"SLS"})) {
    if (L2.operand != "-4" || L3.reg != "fps") return false;
    NewLine push = r.Copy(1);
    push.code(kPSH).mnemonic("PSH").type("L").reg(kStackTop).operand(Concat("L: ", L1.operand));
    return r.Replace({1, 2, 3}, push);
  }
  // A double: push the upper half first, then the lower half.
  // fld [m] / ADD esp,-8 / fstp [esp]  ->  PSH L: [m]+4 / PSH L: [m]
  if (TypesAre(r, {"DLD"})) {
    if (L2.operand != "-8" || L3.reg != "fpd") return false;
    // The second push's address is taken 4 bytes further down the stack.
    if (NamesFamily(L1.operand, "esp")) return false;
    NewLine upper = r.Copy(1);
    upper.code(kPSH).mnemonic("PSH").type("L").reg(kStackTop)
        .operand(Concat("L: ", L1.operand, "+4"));
    NewLine lower = r.Copy(1);
    lower.code(kPSH).mnemonic("PSH").type("L").reg(kStackTop)
        .operand(Concat("L: ", L1.operand)).note("");
    SetField(lower.record().aux3, sizeof lower.record().aux3, "");
    return r.Replace({1, 2, 3}, upper, lower);  // the lower half right behind the upper
  }
  return false;
}

}  // namespace trimmo
