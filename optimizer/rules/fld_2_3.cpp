// Floating-point load rules: a load onto the stack folded into the operation
// that uses it, and a load that is only pushed to the machine stack.
#include "rules.h"

namespace trimmo {

namespace {

// Codes of the stack-form operations that can take their operand directly.
bool IsStackOperation(unsigned char code) {
  switch (code) {
    case kFADD: case kFMUL: case kFDIV: case kFDIVR: case kFSUB: case kFSUBR:
      return true;
    default:
      return false;
  }
}

}  // namespace

// fld x; fop st  ->  fop x
bool Peep2fld(Rule& r) {
  if (!IsStackOperation(Code(r, 2)) || !IsStackTop(r.L(2))) return false;
  // A load of the stack top itself cannot be folded: the operation would then
  // work on a different value and leave the stack one entry shorter.
  if (r.L(1).operand == kStackTop) return false;

  const WindowLine& l1 = r.L(1);
  return r.Replace({1, 2}, r.Copy(2)
                               .operand(l1.operand)
                               .type(l1.type)
                               .reg(l1.reg)
                               .note(r.Join({1, 2})));
}

// fld x; ADD esp, -n; fstp [esp]  ->  one or two pushes of x
bool Peep3fld(Rule& r) {
  if (r.w.PL2$.size() != 2) Halt("LEN(PL2$) <> 2 Peep3fld");

  const WindowLine& l1 = r.L(1);
  const WindowLine& l2 = r.L(2);
  const WindowLine& l3 = r.L(3);
  if (!CodesAre(r, {kADD, kFSTP})) return false;
  if (l2.reg != "esp" || l3.operand != "[esp]") return false;
  // A load of the stack top has no operand to push.
  if (l1.operand == kStackTop) return false;

  if (r.w.T == 0xB4B) {
    // A single: one push of its four bytes, with L1's note.
    if (l2.operand != "-4" || l3.reg != "fps") return false;
    NewLine push = r.Copy(1);
    push.code(kPSH).mnemonic("PSH").type("L").reg(kStackTop).operand(velt::Concat("L: ", l1.operand));
    return r.Replace({1, 2, 3}, push);
  }
  if (r.w.T == 0xD4D) {
    // A double: push the upper half first, then the lower half.
    if (l2.operand != "-8" || l3.reg != "fpd") return false;
    // The second push's address is taken 4 bytes further down the stack.
    if (NamesFamily(l1.operand, "esp")) return false;
    NewLine upper = r.Copy(1);
    upper.code(kPSH).mnemonic("PSH").type("L").reg(kStackTop)
        .operand(velt::Concat("L: ", l1.operand, "+4"));
    NewLine lower = r.Copy(1);
    lower.code(kPSH).mnemonic("PSH").type("L").reg(kStackTop)
        .operand(velt::Concat("L: ", l1.operand)).note("");
    SetField(lower.record().aux3, sizeof lower.record().aux3, "");
    return r.Replace({1, 2, 3}, upper, lower);  // the lower half right behind the upper
  }
  return false;
}

}  // namespace trimmo
