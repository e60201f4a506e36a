// Call rules for five-line windows: the result moved out of the accumulator
// is used by arithmetic, stores, pushes, compares and read-modify-write
// sequences; they are made to use the accumulator directly.
#include "cal_match.h"
#include "rules.h"

namespace trimmo {

using namespace cal;

namespace {

// A literal or loaded operand folded into the operation of line 4, whose
// result line 5 stores or pushes; both work in the accumulator:
// MOV r,eax / LIT s,k / SUB r,s / STO r,[m]  ->  SUB eax,k / STO eax,[m]
// s must not be of r's family (ADD r,r would add k to itself); the store's
// address must not read s or r, which are no longer set, nor the changed eax
// (a push's operand names no register).
bool FoldIntoAccumulator(Rule& r) {
  const WindowLine& L2 = r.L(2);
  const WindowLine& L3 = r.L(3);
  const WindowLine& L5 = r.L(5);
  if (SameRegisterFamily(L3.reg, L2.reg) || NamesFamily(L5.operand, L3.reg)) return false;
  if (LineTwoMoves(r) && NamesAnyFamily(L5.operand, {L2.reg, "eax"})) return false;
  NewLine a = r.Copy(4).reg(L2.operand).operand(r.L(3).operand).note(r.Join({2, 3, 4}));
  NewLine b = r.Copy(5).reg(L2.operand);
  return r.Replace({2, 3, 4, 5}, a, b);
}

}  // namespace

bool Peep5CAL(Rule& r) {
  const WindowLine& L2 = r.L(2);
  const WindowLine& L3 = r.L(3);
  const WindowLine& L4 = r.L(4);
  const WindowLine& L5 = r.L(5);
  if (Code(r, 2) != kMOV) return false;
  if (r.w.PL3$.size() != 3) Halt("LEN(PL3$) <> 3 Peep5CAL");
  const bool with_eax = L2.operand == "eax";
  const bool moves = LineTwoMoves(r);

  // MOV r,eax / LIT s,k / SUB r,s / STO r,[m]  ->  SUB eax,k / STO eax,[m]   (or PSH)
  if (CodesMatch(r, {{kMOV}, {kLIT}, {kSUB}, {kSTO, kPSH}})) {
    if (!TypesAre(r, {"LLLLL"}) || !with_eax) return false;
    if (L2.reg != L4.reg || L4.reg != L5.reg || L3.reg != L4.operand) return false;
    return FoldIntoAccumulator(r);
  }

  // MOV r,eax / NOT r / OR r,r / Jz  ->  NOT eax / OR eax,eax / Jz
  if (CodesAre(r, {kMOV, kNOT, kLOg, kJJt})) {
    if (!TypesAre(r, {"LLLL\xFA"}) || !with_eax) return false;
    if (L4.reg != L4.operand || L2.reg != L3.reg || L2.reg != L4.reg) return false;
    NewLine a = r.Copy(3).reg(L2.operand).note(r.Join({2, 3}));
    NewLine b = r.Copy(4).reg(L2.operand).operand(L2.operand);
    return r.Replace({2, 3, 4}, a, b);
  }

  // An address loaded and pushed, then the result pushed:
  // MOV r,eax / LA s,x / PSH s / PSH r  ->  LA s,x / PSH s / PSH eax
  if (CodesMatch(r, {{kMOV}, {kLEA, kLA}, {kPSH}, {kPSH}})) {
    if (!TypesAre(r, {"LLLLL", "$LLLL"}) || !with_eax) return false;
    if (L4.operand != kStackTop || L5.operand != kStackTop || L2.reg != L5.reg ||
        L3.reg != L4.reg)
      return false;
    if (AnyTakesResult(r, {3})) return false;
    // The kept load must neither overwrite r nor read it: r is no longer set.
    if (moves && (SameRegisterFamily(L3.reg, L2.reg) || NamesFamily(L3.operand, L2.reg)))
      return false;
    NewLine a = r.Copy(5).reg(L2.operand).note(r.Join({2, 5}));
    return r.Replace({2, 5}, a);
  }

  // Two logical operations on the result before a zero-test jump:
  // MOV r,eax / AND s,r / TEST s,s / Jz  ->  AND s,eax / Jz
  // MOV r,eax / AND r,x / TEST r,r / Jz  ->  AND eax,x / Jz
  if (CodesAre(r, {kMOV, kLOg, kLOg, kJJt})) {
    if (!TypesAre(r, {"LLLL\xFA"}) || !with_eax || L4.reg != L4.operand) return false;
    // An exclusive-or of a register with itself is no test of line 3's result.
    if (L4.code == kXOR) return false;
    NewLine a = r.Copy(3);
    if (L2.reg == L3.operand && L3.reg == L4.reg) {
      // AND r,r would combine the result with itself, not with the old r.
      if (moves && SameRegisterFamily(L3.reg, L2.reg)) return false;
      a.operand(L2.operand);  // the result as the second operand
    } else if (L2.reg == L3.reg && L3.reg == L4.reg) {
      if (moves && NamesFamily(L3.operand, L2.reg)) return false;  // x must not read r
      a.reg(L2.operand);  // the result as the destination
    } else {
      return false;
    }
    a.note(r.Join({2, 3, 4}));
    return r.Replace({2, 3, 4}, a);
  }

  // The result compared with a loaded value before a conditional jump:
  // MOV r,eax / LOD s,[m] / CMP s,r / Jcc  ->  CMP [m],eax / Jcc
  // MOV r,eax / LOD s,[m] / CMP r,s / Jcc  ->  CMP eax,[m] / Jcc
  if (CodesMatch(r, {{kMOV}, {kLOD}, {kCMP, kTEST}, {kJJc}})) {
    if (!TypesAre(r, {"LLLL\xFA"}) || !with_eax) return false;
    // The load must not overwrite r, nor read it through its address.
    if (SameRegisterFamily(L3.reg, L2.reg)) return false;
    if (moves && NamesFamily(L3.operand, L2.reg)) return false;
    NewLine a = r.Copy(4);
    if (L2.reg == L4.operand && L3.reg == L4.reg) {
      // memory first, the accumulator second: the compare keeps its order
      a.reg(" ").operand(Concat(L3.operand, ", ", L2.operand));
    } else if (L2.reg == L4.reg && L3.reg == L4.operand) {
      a.reg(L2.operand).operand(L3.operand);
    } else {
      return false;
    }
    a.note(r.Join({2, 3, 4}));
    return r.Replace({2, 3, 4}, a);
  }

  // A loaded value combined with the result and stored:
  // MOV r,acc / LOD s,[m] / AND s,r / STO s,[m]  ->  AND [m],acc
  // MOV r,acc / LOD s,[m] / AND r,s / STO r,[n]  ->  AND acc,[m] / STO acc,[n]
  if (CodesAre(r, {kMOV, kLOD, kLOg, kSTO})) {
    if (!TypeWithAcc(r, {{"IIIII", "ax"}, {"LLLLL", "eax"}})) return false;
    // The load must not overwrite r; the addresses must not read s or r (no
    // longer set) nor the accumulator, which the second form changes.
    if (SameRegisterFamily(L3.reg, L2.reg) || NamesFamily(L5.operand, L3.reg)) return false;
    if (moves && (NamesAnyFamily(L3.operand, {L2.reg, "eax"}) ||
                  NamesAnyFamily(L5.operand, {L2.reg, "eax"})))
      return false;
    if (L3.operand == L5.operand) {
      // Stored back where it was loaded from: one operation on memory.
      if (L2.reg != L4.operand || !SameRegisterFamily3(L3.reg, L4.reg, L5.reg)) return false;
      NewLine a = r.Copy(4)
                      .reg(" ")
                      .operand(Concat(L3.operand, ", ", L2.operand))
                      .note(r.Join({2, 3, 4, 5}));
      return r.Replace({2, 3, 4, 5}, a);
    }
    if (L2.reg == L4.reg && L2.reg == L5.reg && L3.reg == L4.operand) return FoldIntoAccumulator(r);
    return false;
  }

  // Logic and complement of a 16-bit result, then a store:
  // MOV r,ax / OR r,x / NOT r / STO r,[m]  ->  OR ax,x / NOT ax / STO ax,[m]
  if (CodesAre(r, {kMOV, kLOg, kNOT, kSTO})) {
    if (!TypeWithAcc(r, {{"IIIII", "ax"}})) return false;
    if (!SameRegisterFamily4(L2.reg, L3.reg, L4.reg, L5.reg)) return false;
    // Every line must work on r itself: ax replaces the text, not the width.
    if (L3.reg != L2.reg || L4.reg != L2.reg || L5.reg != L2.reg) return false;
    // x and the address must not read r (no longer set); the address must
    // not read ax either, which now changes.
    if (moves && (NamesFamily(L3.operand, L2.reg) ||
                  NamesAnyFamily(L5.operand, {L2.reg, "eax"})))
      return false;
    NewLine a = r.Copy(3).reg(L2.operand);
    NewLine b = r.Copy(4).reg(L2.operand);
    NewLine c = r.Copy(5).reg(L2.operand);
    return r.Replace({2, 3, 4, 5}, a, b, c);
  }

  // MOV r,eax / LIT s,k / ADD r,s / PSH r  ->  ADD eax,k / PSH eax
  if (CodesAre(r, {kMOV, kLIT, kADD, kPSH})) {
    if (!TypesAre(r, {"LLLLL"}) || !with_eax) return false;
    if (L2.reg != L4.reg || L2.reg != L5.reg || L3.reg != L4.operand) return false;
    return FoldIntoAccumulator(r);
  }

  // A loaded value added to the result, then stored:
  // MOV r,acc / LOD s,[m] / ADD r,s / STO r,[m]  ->  ADD [m],acc
  // MOV r,acc / LOD s,[m] / ADD r,s / STO r,[n]  ->  ADD acc,[m] / STO acc,[n]
  if (CodesAre(r, {kMOV, kLOD, kADD, kSTO})) {
    if (!TypeWithAcc(r, {{"BBBBB", "al"}, {"IIIIB", "ax"}, {"IIIII", "ax"}, {"LLLLB", "eax"},
                         {"LLLLI", "eax"}, {"LLLLL", "eax"}}))
      return false;
    // The load must not overwrite r; the addresses must not read s (no
    // longer set).
    if (SameRegisterFamily(L3.reg, L2.reg) || NamesFamily(L3.operand, L3.reg) ||
        NamesFamily(L5.operand, L3.reg))
      return false;
    // Nor r (no longer set) or the accumulator: the first form's store took
    // its address after line 4 changed r, the second form's eax now changes.
    // With no move the second form keeps both as they were.
    const bool reads_result = NamesAnyFamily(L3.operand, {L2.reg, "eax"}) ||
                              NamesAnyFamily(L5.operand, {L2.reg, "eax"});
    if (L3.operand == L5.operand) {
      // Stored back where it was loaded from: one add to memory.
      if (L2.reg != L4.reg || L4.reg != L5.reg || L3.reg != L4.operand) return false;
      if (reads_result) return false;
      NewLine a = r.Copy(4)
                      .reg(" ")
                      .operand(FOO$(L3.type, Concat(L3.operand, ", ", L2.operand)))
                      .note(r.Join({2, 3, 4, 5}));
      return r.Replace({2, 3, 4, 5}, a);
    }
    if (SameRegisterFamily(L2.reg, L4.reg) && SameRegisterFamily(L2.reg, L5.reg) &&
        SameRegisterFamily(L3.reg, L4.operand)) {
      if (moves && reads_result) return false;
      NewLine a = r.Copy(4)
                      .reg(FR$(L4.reg, L2.operand))
                      .operand(FOO$(L3.type, L3.operand))
                      .note(r.Join({2, 3, 4}));
      NewLine b = r.Copy(5).reg(FR$(L5.reg, L2.operand));
      return r.Replace({2, 3, 4, 5}, a, b);
    }
    return false;
  }

  // A base loaded and offset, the result stored through it:
  // MOV r,acc / LOD s,[m] / ADD s,k / STX r,[s]  ->  LOD s,[m] / STX acc,[s]+k
  if (CodesAre(r, {kMOV, kLOD, kADD, kSTX})) {
    if (!TypeWithAcc(r, {{"BBBBB", "al"}, {"IIIIB", "ax"}, {"IIIII", "ax"}, {"IILLI", "ax"},
                         {"LLLLB", "eax"}, {"LLLLI", "eax"}, {"LLLLL", "eax"}}))
      return false;
    if (!SameRegisterFamily(L2.reg, L5.reg) || !SameRegisterFamily(L3.reg, L4.reg) ||
        !Holds(L5.operand, L3.reg))
      return false;
    // The base register stays loaded and must not be the result register;
    // the offset must be a constant to move into the address.
    if (AnyTakesResult(r, {3}) || !IsNumber(L4.operand)) return false;
    // The kept load must neither overwrite r nor read it: r is no longer set.
    if (moves && (SameRegisterFamily(L3.reg, L2.reg) || NamesFamily(L3.operand, L2.reg)))
      return false;
    NewLine a = r.Copy(5)
                    .reg(FR$(L5.reg, L2.operand))
                    .operand(MemOperand(Concat(L5.operand, "+", L4.operand)))
                    .note(r.Join({2, 3, 4}));
    return r.Replace({2, 4, 5}, a);
  }

  // MOV r,eax / LIT s,k / ADD r,s / STO r,[m]  ->  ADD eax,k / STO eax,[m]
  if (CodesAre(r, {kMOV, kLIT, kADD, kSTO})) {
    if (!TypesAre(r, {"LLLLL"}) || !with_eax) return false;
    if (L2.reg != L4.reg || L2.reg != L5.reg || L3.reg != L4.operand) return false;
    return FoldIntoAccumulator(r);
  }

  // A 64-bit result moved out of edx:eax and stored in two halves:
  // MOV r,eax / MOV s,edx / STO r,[m] / STO s,[n]  ->  STO eax,[m] / STO edx,[n]
  if (CodesAre(r, {kMOV, kMOV, kSTO, kSTO})) {
    if (!TypesAre(r, {"Cllll"}) || !with_eax || L3.operand != "edx") return false;
    if (L2.reg != L4.reg || L3.reg != L5.reg) return false;
    // Line 3 must read the call's edx and must not overwrite r; the
    // addresses must not read s or r, which are no longer set.
    if (SameRegisterFamily(L2.reg, "edx") || SameRegisterFamily(L3.reg, L2.reg)) return false;
    if (NamesFamily(L4.operand, L3.reg) || NamesFamily(L5.operand, L3.reg)) return false;
    if (moves && (NamesFamily(L4.operand, L2.reg) || NamesFamily(L5.operand, L2.reg)))
      return false;
    NewLine a = r.Copy(4).reg(L2.operand);
    NewLine b = r.Copy(5).reg(L3.operand);
    return r.Replace({2, 3, 4, 5}, a, b);
  }

  return false;
}

}  // namespace trimmo
