// Call rules for three- and four-line windows: the line after the call moves
// the result out of the accumulator, and the lines after that are made to
// use the accumulator directly. Four-line windows also fuse a left trim and a
// right trim of one string into one trim.
#include "cal_match.h"
#include "rules.h"

namespace trimmo {

using namespace cal;

namespace {

// Every three-line rewrite ends the same way: the new line replaces the move
// and line 3, and carries both notes.
bool FoldMove(Rule& r, NewLine& x) {
  x.note(r.Join({2, 3}));
  return r.Replace({2, 3}, x);
}

}  // namespace

bool Peep3CAL(Rule& r) {
  const WindowLine& L2 = r.L(2);
  const WindowLine& L3 = r.L(3);
  if (Code(r, 2) != kMOV) return false;
  const bool moves = LineTwoMoves(r);

  // MOV r,eax / PSH r  ->  PSH eax
  if (CodesAre(r, {kMOV, kPSH})) {
    if (!TypesAre(r, {"III", "LLL", "$LL", "\xFALL"})) return false;
    if (L2.operand != "eax" || L2.reg != L3.reg) return false;
    NewLine x = r.Copy(3).reg(L2.operand);
    return FoldMove(r, x);
  }

  // MOV r,acc / STO r',[m]  ->  STO acc',[m]
  if (CodesAre(r, {kMOV, kSTO})) {
    if (!TypeWithAcc(r, {{"BBB", "al"}, {"III", "ax"}, {"IIB", "ax"}, {"LLL", "eax"},
                         {"LLI", "eax"}, {"LLB", "eax"}}))
      return false;
    if (!SameRegisterFamily(L2.reg, L3.reg)) return false;
    // The address must not go through the moved register: it held the result.
    if (moves && NamesFamily(L3.operand, L2.reg)) return false;
    NewLine x = r.Copy(3).reg(FR$(L3.reg, L2.operand));
    return FoldMove(r, x);
  }

  // MOV r,eax / SUB s,r  ->  SUB s,eax
  if (CodesAre(r, {kMOV, kSUB})) {
    if (!TypesAre(r, {"LLL"}) || L2.operand != "eax" || L2.reg != L3.operand) return false;
    // SUB r,r subtracts the result from itself, not from the old r.
    if (moves && SameRegisterFamily(L3.reg, L2.reg)) return false;
    NewLine x = r.Copy(3).operand(L2.operand);
    return FoldMove(r, x);
  }

  // The result compared or tested, on either side: compare the accumulator.
  if (CodesMatch(r, {{kMOV}, {kCMP, kTEST}})) {
    if (!TypeWithAcc(r, {{"III", "ax"}, {"LLL", "eax"}})) return false;
    NewLine x = r.Copy(3);
    // The side that stays must not read the moved register: it held the result.
    if (L2.reg == L3.reg) {
      // MOV r,acc / CMP r,x  ->  CMP acc,x
      if (moves && NamesFamily(L3.operand, L2.reg)) return false;
      x.reg(L2.operand);
    } else if (L2.reg == L3.operand) {
      // MOV r,acc / CMP x,r  ->  CMP x,acc
      if (moves && NamesFamily(L3.reg, L2.reg)) return false;
      x.operand(L2.operand);
    } else {
      return false;
    }
    return FoldMove(r, x);
  }

  // An element address call's result used as the address:
  // MOV r,eax / STX s,[r]  ->  STX s,T: [eax]   (LDI likewise)
  if (CodesMatch(r, {{kMOV}, {kSTX, kLDI}})) {
    if (!r.w.ArrayAddressCall) return false;
    if (!TypesAre(r, {"LLL", "LLI"})) return false;
    // The operand is rebuilt as [eax]: nothing else may stand in it.
    if (L2.operand != "eax" || !IsBareAddress(L3.operand, L2.reg)) return false;
    // STX r,[r] stores the element address itself, which eax does not replace.
    if (Code(r, 3) == kSTX && moves && SameRegisterFamily(L3.reg, L2.reg)) return false;
    NewLine x = r.Copy(3).operand(MemOperand(Concat(L3.type, ": ", L2.operand)));
    return FoldMove(r, x);
  }

  // MOV r,acc / MSX r',r  ->  MSX r',acc
  if (CodesAre(r, {kMOV, kMSX})) {
    if (!TypeWithAcc(r, {{"BBI", "al"}, {"BBL", "al"}, {"IIL", "ax"}})) return false;
    if (!SameRegisterFamily3(L2.reg, L3.operand, L3.reg)) return false;
    NewLine x = r.Copy(3).operand(L2.operand);
    return FoldMove(r, x);
  }

  return false;
}

bool Peep4CAL(Rule& r) {
  const WindowLine& L1 = r.L(1);
  const WindowLine& L2 = r.L(2);
  const WindowLine& L3 = r.L(3);
  const WindowLine& L4 = r.L(4);
  if (Code(r, 2) != kMOV) return false;
  if (r.w.PL3$.size() != 2) Halt("LEN(PL3$) <> 2 Peep4CAL");
  const bool moves = LineTwoMoves(r);

  // edx:eax moved to two registers, low half stored:
  // MOV r,eax / MOV s,edx / STO r',[m]  ->  STO acc',[m]
  if (CodesAre(r, {kMOV, kMOV, kSTO})) {
    if (!TypesAre(r, {"CllL", "CllI", "CllB"})) return false;
    if (L2.operand != "eax" || L3.operand != "edx" || !SameRegisterFamily(L2.reg, L4.reg))
      return false;
    // Line 3 must read the call's edx and must not overwrite line 2's copy;
    // the store's address must not use a register that the dropped moves set.
    if (SameRegisterFamily(L2.reg, "edx") || SameRegisterFamily(L3.reg, L2.reg)) return false;
    if (NamesFamily(L4.operand, L3.reg) || (moves && NamesFamily(L4.operand, L2.reg)))
      return false;
    NewLine a = r.Copy(4).reg(FR$(L4.reg, L2.operand)).note(r.Join({2, 3, 4}));
    return r.Replace({2, 3, 4}, a);
  }

  // MOV r,eax / PSH s / PSH r  ->  PSH s / PSH eax
  if (CodesAre(r, {kMOV, kPSH, kPSH})) {
    if (!TypesAre(r, {"LLLL", "$LLL"})) return false;
    if (L2.operand != "eax" || L3.operand != kStackTop || L4.operand != kStackTop ||
        L2.reg != L4.reg)
      return false;
    // The first push must not push the register whose move is dropped.
    if (SameRegisterFamily(L2.reg, L3.reg)) return false;
    NewLine a = r.Copy(3);
    NewLine b = r.Copy(4).reg(L2.operand).note(r.Join({2, 4}));
    return r.Replace({2, 3, 4}, a, b);
  }

  // Arithmetic or logic on the result, then a push.
  if (CodesMatch(r, {{kMOV}, {kSUB, kADD, kLOg}, {kPSH}})) {
    if (!TypesAre(r, {"LLLL"}) || L2.operand != "eax") return false;
    if (L2.reg == L3.reg && L2.reg == L4.reg) {
      // MOV r,eax / ADD r,k / PSH r  ->  ADD eax,k / PSH eax
      if (!AllDigits(L3.operand)) return false;
      NewLine a = r.Copy(3).reg(L2.operand);
      NewLine b = r.Copy(4).reg(L2.operand).note(r.Join({2, 4}));
      return r.Replace({2, 3, 4}, a, b);
    }
    if (L2.reg == L3.operand && L3.reg == L4.reg) {
      // MOV r,eax / ADD s,r / PSH s  ->  ADD s,eax / PSH s
      NewLine a = r.Copy(3).operand(L2.operand).note(r.Join({2, 3}));
      return r.Replace({2, 3}, a);
    }
    return false;
  }

  // Subtract from the result, then store it:
  // MOV r,eax / SUB r,x / STO r',[m]  ->  SUB eax,x / STO acc',[m]
  if (CodesAre(r, {kMOV, kSUB, kSTO})) {
    if (TypesAre(r, {"IIII"})) return false;
    // r is no longer set, and eax now changes before the store's address.
    if (moves && (NamesFamily(L3.operand, L2.reg) || NamesFamily(L4.operand, L2.reg) ||
                  NamesAFamily(L4.operand)))
      return false;
    if (TypesAre(r, {"LLLI"})) {
      if (L2.operand != "eax" || L2.reg != L3.reg || !IsWideOf(L2.reg, L4.reg)) return false;
      NewLine a = r.Copy(3).reg(L2.operand).note(r.Join({2, 3}));
      NewLine b = r.Copy(4).reg(L2.operand.substr(1));
      return r.Replace({2, 3, 4}, a, b);
    }
    if (TypesAre(r, {"LLLL"})) {
      if (L2.operand != "eax" || L2.reg != L3.reg || L2.reg != L4.reg) return false;
      NewLine a = r.Copy(3).reg(L2.operand).note(r.Join({2, 3}));
      NewLine b = r.Copy(4).reg(L2.operand);
      return r.Replace({2, 3, 4}, a, b);
    }
    return false;
  }

  // Negation or complement of the result, then a store:
  // MOV r,acc / NOT r / STO r',[m]  ->  NOT acc / STO acc',[m]
  if (CodesMatch(r, {{kMOV}, {kNOT, kNEG}, {kSTO}})) {
    if (!TypeWithAcc(r, {{"IIII", "ax"}, {"LLLI", "eax"}, {"LLLL", "eax"}})) return false;
    if (!SameRegisterFamily(L2.reg, L3.reg) || !SameRegisterFamily(L2.reg, L4.reg)) return false;
    // A store wider than the move or the complement would store bits that
    // they did not set; the address must not read r or the changed eax.
    if (Wider(L4.reg, L2.reg) || Wider(L4.reg, L3.reg)) return false;
    if (moves && (NamesFamily(L4.operand, L2.reg) || NamesAFamily(L4.operand))) return false;
    NewLine a = r.Copy(3).reg(L2.operand).note(r.Join({2, 3}));
    NewLine b = r.Copy(4).reg(FR$(L4.reg, L2.operand));
    return r.Replace({2, 3, 4}, a, b);
  }

  // Add or logic with the result, then a store.
  if (CodesMatch(r, {{kMOV}, {kADD, kLOg}, {kSTO}})) {
    if (!TypeWithAcc(r, {{"BBBB", "al"}, {"IIIB", "ax"}, {"IIII", "ax"}, {"LLLB", "eax"},
                         {"LLLI", "eax"}, {"LLLL", "eax"}, {"LLII", "eax"}}))
      return false;
    // The store stays or is rewritten; its address must not read r.
    if (moves && NamesFamily(L4.operand, L2.reg)) return false;
    if (SameRegisterFamily(L2.reg, L3.operand) && SameRegisterFamily(L3.reg, L4.reg)) {
      // MOV r,acc / ADD s,r / STO s,[m]  ->  ADD s,acc / STO s,[m]
      // (acc at 16 bits when line 3 works on 16 bits). ADD r,r would add the
      // result to itself, not to the old r.
      if (moves && SameRegisterFamily(L3.reg, L2.reg)) return false;
      std::string_view acc = TypesAre(r, {"LLII"}) ? std::string_view("ax") : L2.operand;
      NewLine a = r.Copy(3).operand(acc).note(r.Join({2, 3}));
      return r.Replace({2, 3}, a);
    }
    if (SameRegisterFamily(L2.reg, L3.reg) && SameRegisterFamily(L3.reg, L4.reg)) {
      // MOV r,acc / ADD r,x / STO r',[m]  ->  ADD acc,x / STO acc',[m]
      // x must not read r, and the address must not read the changed eax.
      if (moves && (NamesAnyFamily(L3.operand, {L2.reg, "eax"}) || NamesAFamily(L4.operand)))
        return false;
      NewLine a = r.Copy(3).reg(FR$(L3.reg, L2.operand)).note(r.Join({2, 3}));
      NewLine b = r.Copy(4).reg(FR$(L4.reg, L2.operand));
      return r.Replace({2, 3, 4}, a, b);
    }
    return false;
  }

  // MOV r,acc / OR r,r / Jz  ->  OR acc,acc / Jz
  if (CodesAre(r, {kMOV, kLOg, kJJt})) {
    if (!TypeWithAcc(r, {{"III\xFA", "ax"}, {"LLL\xFA", "eax"}})) return false;
    if (L3.reg != L3.operand || L2.reg != L3.reg) return false;
    NewLine a = r.Copy(3).reg(L2.operand).operand(L2.operand).note(r.Join({2, 3}));
    return r.Replace({2, 3}, a);
  }

  // An array element address, an indexed load, a sign extension:
  // MOV r,eax / LDI s,[r] / MSX d,s  ->  MSX d,I: [eax]
  // (the operand is rebuilt as [eax]: nothing else may stand in it)
  if (CodesAre(r, {kMOV, kLDI, kMSX})) {
    if (!r.w.ArrayAddressCall || !TypesAre(r, {"LLIL"})) return false;
    if (!IsBareAddress(L3.operand, L2.reg) || L3.reg != L4.operand) return false;
    NewLine a = r.Copy(4)
                    .operand(MemOperand(Concat(L3.type, ": ", L2.operand)))
                    .note(r.Join({2, 3, 4}));
    return r.Replace({2, 3, 4}, a);
  }

  // A left trim whose result goes straight into a right trim, or the reverse:
  // CAL LTrim / MOV r,eax / PSH r / CAL RTrim  ->  CAL Trim
  if (CodesAre(r, {kMOV, kPSH, kCAL})) {
    if (!TypesAre(r, {"$LL$"})) return false;
    const bool left_then_right =
        L1.operand == "jf$LTrim$_$_$@4" && L4.operand == "jf$RTrim$_$_$@4";
    const bool right_then_left =
        L1.operand == "jf$RTrim$_$_$@4" && L4.operand == "jf$LTrim$_$_$@4";
    if (!left_then_right && !right_then_left) return false;
    // The second trim must get the first one's result.
    if (L2.operand != "eax" || L3.reg != L2.reg) return false;
    NewLine a = r.Copy(1).operand("jf$Trim$_$_$@4").note(r.Join({1, 2, 3, 4}));
    return r.Replace({1, 2, 3, 4}, a);
  }

  // A 16-bit result sign-extended to 32 bits, then pushed or stored:
  // MOV r,ax / MSX er,r / PSH er  ->  MSX eax,ax / PSH eax (or STO)
  if (CodesMatch(r, {{kMOV}, {kMSX}, {kPSH, kSTO}})) {
    if (!TypesAre(r, {"IILL"}) || L2.operand != "ax") return false;
    if (L2.reg != L3.operand || !IsWideOf(L3.reg, L3.operand) || L3.reg != L4.reg) return false;
    // The store's address must not read er (no longer set) or the changed eax.
    if (moves && (NamesFamily(L4.operand, L3.reg) || NamesAFamily(L4.operand))) return false;
    NewLine a = r.Copy(3).reg("eax").operand("ax");
    NewLine b = r.Copy(4).reg("eax");
    return r.Replace({2, 3, 4}, a, b);
  }

  // The result compared with a loaded value or a literal:
  // MOV r,acc / LOD s,[m] / CMP r,s  ->  CMP acc,[m]  (likewise CMP s,r, and LIT s,k)
  if (CodesMatch(r, {{kMOV}, {kLOD, kLIT}, {kCMP, kTEST}})) {
    if (!TypeWithAcc(r, {{"IIII", "ax"}, {"LLLL", "eax"}})) return false;
    if (Code(r, 3) == kLIT && !IsNumber(L3.operand)) return false;
    // Line 3 must not overwrite r, nor read it through its address.
    if (SameRegisterFamily(L3.reg, L2.reg)) return false;
    if (moves && NamesFamily(L3.operand, L2.reg)) return false;
    // Result as the compare's second operand: the operands swap sides, which
    // a CMP must not do. Result as the first operand: no swap.
    const bool result_second = L2.reg == L4.operand && L3.reg == L4.reg && Code(r, 4) != kCMP;
    const bool result_first = L2.reg == L4.reg && L3.reg == L4.operand;
    if (!result_second && !result_first) return false;
    NewLine a = r.Copy(4).reg(L2.operand).operand(L3.operand).note(r.Join({2, 3, 4}));
    return r.Replace({2, 3, 4}, a);
  }

  return false;
}

}  // namespace trimmo
