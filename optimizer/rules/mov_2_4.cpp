// Move rules (MOV lines): a register copied by a move is used
// directly by the instructions after it.
#include <cstdint>
#include <string_view>

#include "rules.h"

namespace trimmo {

bool Peep2MOV(Rule& r) {
  const WindowLine& L1 = r.L(1);
  const WindowLine& L2 = r.L(2);

  // Add or logical operation with the moved register as source: take the
  // move's source instead.
  // MOV r,x / ADD s,r  ->  ADD s,x   (LOg likewise)
  if (CodesMatch(r, {{kADD, kLOg}})) {
    if (!TypesAre(r, {"LL"}) || L1.reg != L2.operand) return false;
    // The moved register as destination too reads the moved value on both
    // sides; without the move it would be stale (a move of a register onto
    // itself changes nothing).
    if (SameRegisterFamily(L2.reg, L1.reg) && L1.operand != L1.reg) return false;
    return r.Replace({1, 2}, r.Copy(2).operand(L1.operand).note(r.Join({1, 2})));
  }
  // A move straight back to where it came from: both moves go.
  // MOV r,s / MOV s,r  ->  (nothing)
  if (CodesAre(r, {kMOV})) {
    if (!TypesAre(r, {"II", "LL"}) || L1.reg != L2.operand || L2.reg != L1.operand)
      return false;
    return r.Delete({1, 2});
  }
  return false;
}

bool Peep3MOV(Rule& r) {
  if (r.w.PL2$.size() != 2) Halt("LEN(PL2$) <> 2 Peep3MOV");
  const WindowLine& L1 = r.L(1);
  const WindowLine& L2 = r.L(2);
  const WindowLine& L3 = r.L(3);

  // A copy of eax stored through a pointer loaded after it: store eax
  // itself; the pointer load stays.
  // MOV r,eax / LOD s,[m] / STX r,[s]  ->  LOD s,[m] / STX eax,[s]
  if (!CodesAre(r, {kLOD, kSTX})) return false;
  if (!TypesAre(r, {"LLL"}) || L1.operand != "eax") return false;
  if (L1.reg != L3.reg || !Holds(L3.operand, L2.reg)) return false;
  // The pointer load must not overwrite eax or the moved register.
  if (IsAFamily(L2.reg) || SameRegisterFamily(L1.reg, L2.reg)) return false;
  // Nor address through the moved register, which the rewrite no longer sets.
  if (NamesFamily(L2.operand, L1.reg)) return false;
  return r.Replace({1, 3}, r.Copy(3).reg(L1.operand).note(r.Join({1, 3})));
}

bool Peep4MOV(Rule& r) {
  if (r.w.PL2$.size() != 3) Halt("LEN(PL2$) <> 3 Peep4MOV");
  const WindowLine& L1 = r.L(1);
  const WindowLine& L2 = r.L(2);
  const WindowLine& L3 = r.L(3);
  const WindowLine& L4 = r.L(4);

  // A 64-bit result moved out of edx:eax and pushed high half first: push
  // edx and eax themselves.
  // MOV r,eax / MOV s,edx / PSH s / PSH r  ->  PSH edx / PSH eax
  if (CodesAre(r, {kMOV, kPSH, kPSH})) {
    if (!TypesAre(r, {"llll"})) return false;
    if (L1.operand != "eax" || L2.operand != "edx") return false;
    if (L1.reg != L4.reg || L2.reg != L3.reg) return false;
    // The second move must read edx itself and must not overwrite the first
    // copy.
    if (SameRegisterFamily(L1.reg, "edx") || SameRegisterFamily(L2.reg, L1.reg)) return false;
    NewLine high = r.Copy(3).reg(L2.operand).note(r.Join({1, 2, 3, 4}));
    NewLine low = r.Copy(4).reg(L1.operand);
    return r.Replace({1, 2, 3, 4}, high, low);
  }

  // A 64-bit result moved out of edx:eax, the halves or-ed for a zero test:
  // not rewritten. An OR of eax with edx in place would change eax, which
  // the window never writes; the halves are copied because the pair is
  // still needed after the test.
  // MOV r,eax / MOV s,edx / OR r,s / Jz l  ->  (unchanged)
  if (CodesAre(r, {kMOV, kLOg, kJJt})) return false;

  return false;
}

}  // namespace trimmo
