// Literal load rules (LIT lines): a literal loaded into a register is
// folded into the instructions that consume the register, so that they take
// it as an immediate operand; two literals combined by an add or a logical
// operation become one literal.
#include <cstdint>
#include <string_view>

#include "rules.h"

namespace trimmo {


namespace {

// Line 1's literal value. Read only by the cases that test it, after their
// codes and registers: most calls decline before that.
int32_t Literal(const Rule& r) { return NumberValue(r.L(1).operand); }

// Line 1's literal stored into a cell of type B or I must fit the cell;
// other cells take any value (and need not read it).
bool LiteralFitsCell(const Rule& r, std::string_view type) {
  if (type == "B") return FitsB(Literal(r));
  if (type == "I") return FitsI(Literal(r));
  return true;
}

// A folded constant for 8-bit or 16-bit registers must fit that width;
// 32-bit registers take any value.
bool FitsRegisters(const Rule& r, int32_t value) {
  if (TypesAre(r, {"BB", "BBB"})) return FitsB(value);
  if (TypesAre(r, {"II", "III"})) return FitsI(value);
  return true;
}

// Whether a literal loaded into a register comes out unchanged when the
// sign extension reads `part` of that register: an 8- or 16-bit part holds
// only the literal's low bits.
bool SurvivesExtension(std::string_view part, int32_t value) {
  switch (RegisterWidth(part)) {
    case 8:
      return SignedB(value);
    case 16:
      return SignedI(value);
    default:
      return true;
  }
}

// Whether line 1's literal survives line 2's sign extension: it fits its
// own type and the part of the register that the extension reads.
bool LiteralSurvivesExtension(const Rule& r) {
  const int32_t literal = Literal(r);
  return SignedFitsType(r.L(1).type, literal) && SurvivesExtension(r.L(2).operand, literal);
}

// Combines two literals by the operation named by `mnemonic`, in 32-bit
// two's complement. False for an operation that cannot be folded.
bool Fold(std::string_view mnemonic, int32_t a, int32_t b, int32_t& result) {
  const uint32_t x = static_cast<uint32_t>(a);
  const uint32_t y = static_cast<uint32_t>(b);
  uint32_t r;
  if (mnemonic == "ADD") {
    r = x + y;
  } else if (mnemonic == "AND") {
    r = x & y;
  } else if (mnemonic == "OR") {
    r = x | y;
  } else if (mnemonic == "XOR") {
    r = x ^ y;
  } else {
    return false;
  }
  result = static_cast<int32_t>(r);
  return true;
}

// Line 1's literal moved straight into a memory cell of type `type`, as a
// copy of window line k:  MOV T: [m],k
NewLine LiteralIntoCell(const Rule& r, int k, std::string_view type, std::string_view cell) {
  return r.Copy(k).mnemonic("MOV").code(kMOV).reg(" ").operand(
      FO$(Concat(type, ": ", cell, ", ", r.L(1).operand)));
}

}  // namespace

bool Peep1LIT(Rule& r) {
  const WindowLine& L1 = r.L(1);
  if (!IsNumber(L1.operand)) Halt("Not Numbers in Peep1LIT");

  // LIT r,0  ->  XOR r,r
  if (!TypesAre(r, {"B", "I", "L"}) || L1.operand != "0") return false;
  return r.Replace({1}, r.Copy(1).mnemonic("XOR").code(kXOR).operand(L1.reg));
}

// The openings: each literal rule calls its own before any case, and the
// rule set hands a window whose codes no case takes to the opening alone.
bool OpenPeep2LIT(Rule& r) {
  if (!IsNumber(r.L(1).operand)) Halt("Not Numbers in Peep2LIT");
  return false;
}

bool OpenPeep3LIT(Rule& r) {
  if (!IsNumber(r.L(1).operand)) Halt("Not Numbers in Peep3LIT");
  if (r.w.PL2$.size() != 2) Halt("LEN(PL2$) <> 2 Peep3LIT");
  return false;
}

bool OpenPeep4LIT(Rule& r) {
  if (!IsNumber(r.L(1).operand)) Halt("Not Numbers in Peep4LIT");
  if (r.w.PL2$.size() != 3) Halt("LEN(PL2$) <> 3 Peep4LIT");
  return false;
}

bool OpenPeep5LIT(Rule& r) {
  if (!IsNumber(r.L(1).operand)) Halt("Not Numbers in Peep5LIT");
  if (r.w.PL2$.size() != 4) Halt("LEN(PL2$) <> 4 Peep5LIT");
  return false;
}

bool Peep2LIT(Rule& r) {
  const WindowLine& L1 = r.L(1);
  const WindowLine& L2 = r.L(2);
  OpenPeep2LIT(r);

  // Compare with or subtract the literal's register: take the literal as
  // the immediate operand.
  // LIT r,k / CMP s,r  ->  CMP s,k   (SUB likewise)
  if (CodesMatch(r, {{kCMP, kSUB}})) {
    if (!TypesAre(r, {"BB", "II", "LL"}) || L1.reg != L2.operand) return false;
    // The literal's register as destination too: the line reads the
    // literal on both sides, the rewrite would read a stale register.
    if (SameRegisterFamily(L2.reg, L1.reg)) return false;
    return r.Replace({1, 2}, r.Copy(2).operand(L1.operand).note(r.Join({1, 2})));
  }

  // Push of the literal's register: push the literal.
  // LIT r,k / PSH r  ->  PSH k
  if (CodesAre(r, {kPSH})) {
    if (!TypesAre(r, {"BL", "IL", "LL"}) || L1.reg != L2.reg) return false;
    return r.Replace({1, 2}, r.Copy(2).reg(" ").operand(L1.operand).note(r.Join({1, 2})));
  }

  // Store of the literal's register (or of its low word): move the literal
  // into the cell.
  // LIT r,k / STO r,[m]  ->  MOV T: [m],k
  if (CodesAre(r, {kSTO})) {
    bool same_register;
    if (TypesAre(r, {"BB", "II", "LL"})) {
      same_register = L1.reg == L2.reg;
    } else if (TypesAre(r, {"LI"})) {
      same_register = IsWideOf(L1.reg, L2.reg);
    } else {
      return false;
    }
    if (!same_register || !LiteralFitsCell(r, L2.type)) return false;
    // An address through the literal's register would be taken from a
    // stale register once the literal load is gone.
    if (NamesFamily(L2.operand, L1.reg)) return false;
    return r.Replace({1, 2}, LiteralIntoCell(r, 2, L2.type, L2.operand).note(r.Join({2, 1})));
  }

  if (CodesMatch(r, {{kADD, kLOg}})) {
    if (!TypesAre(r, {"BB", "II", "LL"})) return false;
    if (L1.reg == L2.reg && L1.reg == L2.operand) return false;
    // Add or logical operation with the literal's register as source: take
    // the literal as the immediate operand.
    // LIT r,k / ADD s,r  ->  ADD s,k   (LOg likewise)
    if (L1.reg == L2.operand) {
      return r.Replace({1, 2}, r.Copy(2).operand(L1.operand).note(r.Join({1, 2})));
    }
    // The literal's register combined with a number: one literal.
    // LIT r,k / ADD r,j  ->  LIT r,(k+j)   (AND, OR, XOR likewise)
    if (!IsNumber(L2.operand) || L1.reg != L2.reg) return false;
    int32_t folded;
    if (!Fold(L2.mnemonic, Literal(r), NumberValue(L2.operand), folded)) return false;
    if (!FitsRegisters(r, folded)) return false;
    return r.Replace({1, 2}, r.Copy(1)
                                 .operand(velt::SignedText(folded).plain())
                                 .note(JoinNoteList({L1.note, L2.mnemonic, L2.note})));
  }

  // Sign extension of the literal's register: load the literal straight
  // into the extension's destination.
  // LIT r,k / MSX s,r  ->  LIT s,k
  if (CodesAre(r, {kMSX})) {
    if (!TypesAre(r, {"BI", "BL", "IL", "II", "LI"}) || L1.reg != L2.operand) return false;
    if (!SignedFitsType(L1.type, Literal(r))) return false;
    return r.Replace({1, 2}, r.Copy(1).type(L2.type).reg(L2.reg).note(r.Join({1, 2})));
  }

  return false;
}

bool Peep3LIT(Rule& r) {
  const WindowLine& L1 = r.L(1);
  const WindowLine& L2 = r.L(2);
  const WindowLine& L3 = r.L(3);
  OpenPeep3LIT(r);

  // LIT, sign extension, push of the extended register: push the literal.
  // LIT r,k / MSX s,r / PSH s  ->  PSH k
  if (CodesAre(r, {kMSX, kPSH})) {
    if (!TypesAre(r, {"BLL", "ILL", "IIL"})) return false;
    if (!SameRegisterFamily(L1.reg, L2.operand) || !SameRegisterFamily(L2.reg, L3.reg))
      return false;
    // Wider reads would take bits that the literal load did not set.
    if (Wider(L2.operand, L1.reg) || Wider(L3.reg, L2.reg)) return false;
    if (!LiteralSurvivesExtension(r)) return false;
    return r.Replace({1, 2, 3}, r.Copy(3).reg(" ").operand(L1.operand).note(r.Join({1, 2, 3})));
  }

  // LIT, sign extension, store of the extended register: move the literal
  // into the cell.
  // LIT r,k / MSX s,r / STO s,[m]  ->  MOV T: [m],k
  if (CodesAre(r, {kMSX, kSTO})) {
    if (!TypesAre(r, {"BII", "BLL", "ILL"})) return false;
    if (!SameRegisterFamily(L1.reg, L2.operand) || !SameRegisterFamily(L2.reg, L3.reg))
      return false;
    // Wider reads would take bits that the literal load did not set.
    if (Wider(L2.operand, L1.reg) || Wider(L3.reg, L2.reg)) return false;
    // The store's address must not use the registers of the deleted lines.
    if (NamesFamily(L3.operand, L1.reg) || NamesFamily(L3.operand, L2.reg)) return false;
    if (!LiteralSurvivesExtension(r)) return false;
    return r.Replace({1, 2, 3}, LiteralIntoCell(r, 3, L2.type, L3.operand).note(r.Join({1, 2, 3})));
  }

  // LIT, load of a pointer, store of the literal through the pointer: move
  // the literal into the cell; the pointer load stays.
  // LIT r,k / LOD p,[m] / STX r,[p]  ->  LOD p,[m] / MOV T: [p],k
  if (CodesAre(r, {kLOD, kSTX})) {
    if (!TypesAre(r, {"ILL", "LLL"})) return false;
    if (!SameRegisterFamily(L1.reg, L3.reg) || !Holds(L3.operand, L2.reg)) return false;
    // The kept load must neither overwrite the literal nor address through
    // it, and the store must not take bits the literal load did not set.
    if (SameRegisterFamily(L2.reg, L1.reg) || NamesFamily(L2.operand, L1.reg)) return false;
    if (Wider(L3.reg, L1.reg)) return false;
    return r.Replace({1, 3}, r.Copy(3)
                                 .mnemonic("MOV")
                                 .code(kMOV)
                                 .reg(" ")
                                 .operand(FOO$(L3.type, Concat(L3.operand, ", ", L1.operand)))
                                 .note(r.Join({1, 3})));
  }

  // Two literals combined by an add or a logical operation: one literal.
  // LIT r,k / LIT s,j / ADD r,s  ->  LIT r,(k+j)   (AND, OR, XOR likewise)
  if (CodesMatch(r, {{kLIT}, {kADD, kLOg}})) {
    if (!TypesAre(r, {"BBB", "III", "LLL"})) return false;
    if (L1.reg != L3.reg || L2.reg != L3.operand) return false;
    // The second literal must not overwrite the first.
    if (SameRegisterFamily(L2.reg, L1.reg)) return false;
    // A second literal that is not a number has no value to fold; left in
    // place, its own window stops the run with the literal-load message.
    if (!IsNumber(L2.operand)) return false;
    int32_t folded;
    if (!Fold(L3.mnemonic, Literal(r), NumberValue(L2.operand), folded)) return false;
    if (!FitsRegisters(r, folded)) return false;
    return r.Replace({1, 2, 3},
                     r.Copy(1).operand(velt::SignedText(folded).plain()).note(r.Join({1, 2, 3})));
  }

  // LIT, move of it into eax for a CCALL line: load the literal into eax.
  // LIT r,k / MOV eax,r / CHR  ->  LIT eax,k / CHR
  if (CodesAre(r, {kMOV, kCCALL})) {
    if (!TypesAre(r, {"LLC"}) || L1.reg != L2.operand || L2.reg != "eax") return false;
    return r.Replace({1, 2}, r.Copy(1).reg(L2.reg).note(r.Join({1, 2})));
  }

  // LIT, load, add or logical operation of the two registers (LOg like ADD).
  if (CodesMatch(r, {{kLOD}, {kADD, kLOg}})) {
    if (!TypesAre(r, {"III", "LLL"})) return false;
    // The load must neither overwrite the literal nor address through it.
    if (SameRegisterFamily(L2.reg, L1.reg) || NamesFamily(L2.operand, L1.reg)) return false;
    // Into the literal's register: load into it and combine with the literal.
    // LIT r,k / LOD s,[m] / ADD r,s  ->  LOD r,[m] / ADD r,k
    if (L1.reg == L3.reg && L2.reg == L3.operand) {
      NewLine load = r.Copy(2).reg(L3.reg);
      NewLine combine = r.Copy(3).operand(L1.operand);
      return r.Replace({1, 2, 3}, load, combine);
    }
    // Into the loaded register: combine it with the literal.
    // LIT r,k / LOD s,[m] / ADD s,r  ->  LOD s,[m] / ADD s,k
    if (L1.reg == L3.operand && L2.reg == L3.reg) {
      return r.Replace({1, 3}, r.Copy(3).operand(L1.operand));
    }
    return false;
  }

  // LIT, load, compare or test of the two registers: the memory cell
  // against the literal.
  if (CodesMatch(r, {{kLOD}, {kCMP, kTEST}})) {
    if (!TypesAre(r, {"III", "LLL"})) return false;
    // The load must neither overwrite the literal nor address through it.
    if (SameRegisterFamily(L2.reg, L1.reg) || NamesFamily(L2.operand, L1.reg)) return false;
    // LIT r,k / LOD s,[m] / TEST r,s  ->  TEST T: [m],k
    // LIT r,k / LOD s,[m] / CMP s,r  ->  CMP T: [m],k   (TEST likewise)
    NewLine x = r.Copy(3);
    if (L1.reg == L3.reg && L2.reg == L3.operand) {
      // The rewrite turns the operands round: only a test keeps its meaning.
      if (Code(r, 3) == kCMP) return false;
      x.reg(" ").operand(FOO$(L1.type, Concat(L2.operand, ", ", L1.operand)));
    } else if (L1.reg == L3.operand && L2.reg == L3.reg) {
      x.reg(" ").operand(FOO$(L3.type, Concat(L2.operand, ", ", L1.operand)));
    } else {
      return false;
    }
    return r.Replace({1, 2, 3}, x.note(r.Join({1, 2, 3})));
  }

  // LIT 0 or 1, store, integer load onto the floating-point stack: fldz or
  // fld1.
  // LIT r,0 / STO r,[m] / fild [m]  ->  fldz   (LIT r,1: fld1)
  if (CodesAre(r, {kSTO, kFILD})) {
    if (!TypesAre(r, {"III", "LLL"})) return false;
    if (L1.reg != L2.reg || L2.operand != L3.operand) return false;
    NewLine x = r.Copy(3);
    if (L1.operand == "0" || L1.operand == "+0") {
      x.mnemonic("fldz").code(kFLDZ);
    } else if (L1.operand == "1" || L1.operand == "+1") {
      x.mnemonic("fld1").code(kFLD1);
    } else {
      return false;
    }
    return r.Replace({1, 2, 3}, x.reg(" ").type(" ").operand(" ").note(r.Join({1, 2, 3})));
  }

  // LIT, OR of the register with itself, Jz: the jump is decided now.
  // LIT r,0 / OR r,r / Jz l  ->  JMP l   (any other k: all three go)
  if (CodesAre(r, {kLOg, kJJt})) {
    if (!TypesAre(r, {"BB\xFA", "II\xFA", "LL\xFA"})) return false;
    if (L1.reg != L2.reg || L2.reg != L2.operand) return false;
    if (L3.mnemonic != "Jz" || L2.mnemonic != "OR") return false;
    if (Literal(r) == 0) {
      // Always taken: an unconditional jump.
      return r.Replace({1, 2, 3}, r.Copy(3)
                                             .reg(kStackTop)
                                             .mnemonic("JMP")
                                             .code(kJMP)
                                             .note(r.Join({1, 2, 3})));
    }
    // Never taken: all three lines go.
    return r.Delete({1, 2, 3});
  }

  return false;
}

bool Peep4LIT(Rule& r) {
  const WindowLine& L1 = r.L(1);
  const WindowLine& L2 = r.L(2);
  const WindowLine& L3 = r.L(3);
  const WindowLine& L4 = r.L(4);
  OpenPeep4LIT(r);

  // LIT, load of a pointer, add of a constant to it, store of the literal
  // through it: move the literal into the cell at pointer + constant; the
  // pointer load stays.
  // LIT r,k / LOD p,[m] / ADD p,j / STX r,[p]  ->  LOD p,[m] / STX T: [p+j],k
  if (CodesAre(r, {kLOD, kADD, kSTX})) {
    if (!TypesAre(r, {"ILLI", "LLLI", "LLLL"})) return false;
    if (!SameRegisterFamily(L1.reg, L4.reg) || !SameRegisterFamily(L2.reg, L3.reg))
      return false;
    if (!IsNumber(L3.operand) || !Holds(L4.operand, L2.reg)) return false;
    // The kept load must neither overwrite the literal nor address through
    // it, and the store must not take bits the literal load did not set.
    if (SameRegisterFamily(L2.reg, L1.reg) || NamesFamily(L2.operand, L1.reg)) return false;
    if (Wider(L4.reg, L1.reg)) return false;
    if (!LiteralFitsCell(r, L4.type)) return false;
    const RuleText cell =
        FO$(Concat(L4.type, ": ", MemOperand(Concat(L4.operand, "+", L3.operand))));
    return r.Replace({1, 3, 4}, r.Copy(4)
                                    .reg(" ")
                                    .operand(Concat(cell, ", ", L1.operand))
                                    .note(r.Join({1, 3, 4})));
  }

  // LIT, sign extension, load of a pointer, store of the extended register
  // through it: move the literal into the cell; the pointer load stays.
  // LIT r,k / MSX s,r / LOD p,[m] / STX s,[p]  ->  LOD p,[m] / MOV T: [p],k
  if (CodesAre(r, {kMSX, kLOD, kSTX})) {
    if (!TypesAre(r, {"BLLL", "ILLL"})) return false;
    if (!SameRegisterFamily(L1.reg, L2.operand) || !SameRegisterFamily(L2.reg, L2.operand) ||
        !SameRegisterFamily(L2.reg, L4.reg) || !Holds(L4.operand, L3.reg))
      return false;
    // The kept load must neither overwrite the extended value nor address
    // through the registers of the deleted lines.
    if (SameRegisterFamily(L3.reg, L2.reg)) return false;
    if (NamesFamily(L3.operand, L1.reg) || NamesFamily(L3.operand, L2.reg)) return false;
    if (!LiteralSurvivesExtension(r)) return false;
    return r.Replace({1, 2, 4}, LiteralIntoCell(r, 4, L4.type, L4.operand).note(r.Join({1, 2, 4})));
  }

  // LIT, load of a cell, logical operation with the literal, store back to
  // the same cell: the operation on memory with the literal.
  // LIT r,k / LOD s,[m] / AND s,r / STO s,[m]  ->  AND [m],k   (OR, XOR likewise)
  if (CodesAre(r, {kLOD, kLOg, kSTO})) {
    if (!TypesAre(r, {"IIII", "LLLI", "LLLL"})) return false;
    if (L2.operand != L4.operand || L1.reg != L3.operand) return false;
    if (!SameRegisterFamily3(L2.reg, L3.reg, L4.reg)) return false;
    // The load must not overwrite the literal, and the cell's address must
    // not use the literal's register or the loaded one.
    if (SameRegisterFamily(L2.reg, L1.reg)) return false;
    if (NamesFamily(L2.operand, L1.reg) || NamesFamily(L2.operand, L2.reg)) return false;
    // A narrower store would become a wider operation on memory.
    if (L4.type != L3.type) return false;
    return r.Replace({1, 2, 3, 4}, r.Copy(3)
                                       .reg(" ")
                                       .operand(Concat(L2.operand, ", ", L1.operand))
                                       .note(r.Join({1, 2, 3, 4})));
  }

  // LIT, call, move of the result, compare or test of the two registers:
  // the call, then the result against the literal.
  if (CodesMatch(r, {{kCAL}, {kMOV}, {kCMP, kTEST}})) {
    if (!TypesAre(r, {"IIII", "LLLL"})) return false;
    // The call overwrites the accumulator and edx and leaves ecx undefined.
    if (IsAFamily(L1.reg) || SameRegisterFamily(L1.reg, "ecx") ||
        SameRegisterFamily(L1.reg, "edx"))
      return false;
    // Line 3 must move the call's result, into a register other than the
    // literal's.
    if (!IsAFamily(L3.operand) || SameRegisterFamily(L3.reg, L1.reg)) return false;
    // LIT r,k / CALL f / MOV s,eax / TEST r,s  ->  CALL f / TEST eax,k
    // LIT r,k / CALL f / MOV s,eax / CMP s,r  ->  CALL f / CMP eax,k   (TEST likewise)
    if (L1.reg == L4.reg && L3.reg == L4.operand) {
      // The rewrite turns the operands round: only a test keeps its meaning.
      if (Code(r, 4) == kCMP) return false;
    } else if (!(L1.reg == L4.operand && L3.reg == L4.reg)) {
      return false;
    }
    NewLine call = r.Copy(2);
    NewLine compare = r.Copy(4)
                          .reg(L3.operand)
                          .operand(FOO$(L3.type, L1.operand))
                          .note(r.Join({1, 3, 4}));
    return r.Replace({1, 2, 3, 4}, call, compare);
  }

  // Two literals for a 64-bit value, combined into two registers by
  // ADD/ADC or two logical operations: both operations take immediates.
  // LIT r,k / LIT s,j / ADD t,r / ADC u,s  ->  ADD t,k / ADC u,j   (LOg / LOg likewise)
  if (CodesAre(r, {kLIT, kADD, kADC}) || CodesAre(r, {kLIT, kLOg, kLOg})) {
    if (!TypesAre(r, {"llll"})) return false;
    if (L1.reg != L3.operand || L2.reg != L4.operand) return false;
    // Four different registers: neither literal overwritten before it is
    // used, neither operation reading a literal's register as destination.
    if (SameRegisterFamily(L2.reg, L1.reg)) return false;
    if (SameRegisterFamily(L3.reg, L1.reg) || SameRegisterFamily(L3.reg, L2.reg) ||
        SameRegisterFamily(L4.reg, L1.reg) || SameRegisterFamily(L4.reg, L2.reg))
      return false;
    NewLine low = r.Copy(3).operand(L1.operand).note(r.Join({1, 3}));
    NewLine high = r.Copy(4).operand(L2.operand).note(r.Join({2, 4}));
    return r.Replace({1, 2, 3, 4}, low, high);
  }

  // Two literals for a 64-bit value, stored: two moves of immediates.
  // LIT r,k / LIT s,j / STO r,[m] / STO s,[n]  ->  MOV [m],k / MOV [n],j
  if (CodesAre(r, {kLIT, kSTO, kSTO})) {
    if (!TypesAre(r, {"llll"})) return false;
    if (L1.reg != L3.reg || L2.reg != L4.reg) return false;
    // The second literal must not overwrite the first, and neither store
    // may address through a literal's register.
    if (SameRegisterFamily(L2.reg, L1.reg)) return false;
    if (NamesFamily(L3.operand, L1.reg) || NamesFamily(L3.operand, L2.reg) ||
        NamesFamily(L4.operand, L1.reg) || NamesFamily(L4.operand, L2.reg))
      return false;
    NewLine low = r.Copy(3)
                      .mnemonic("MOV")
                      .code(kMOV)
                      .reg(" ")
                      .operand(Concat(L3.operand, ", ", L1.operand))
                      .note(r.Join({1, 3}));
    NewLine high = r.Copy(4)
                       .mnemonic("MOV")
                       .code(kMOV)
                       .reg(" ")
                       .operand(Concat(L4.operand, ", ", L2.operand))
                       .note(r.Join({2, 4}));
    return r.Replace({1, 2, 3, 4}, low, high);
  }

  // LIT, sign extension, store, integer load onto the floating-point stack.
  if (CodesAre(r, {kMSX, kSTO, kFILD})) {
    if (!TypesAre(r, {"BLLL", "ILLL"})) return false;
    if (L1.reg != L2.operand || L2.reg != L3.reg) return false;
    // The literal 0 or 1 reloaded from the cell just written: fldz or fld1.
    // LIT r,0 / MSX s,r / STO s,[m] / fild [m]  ->  fldz   (LIT r,1: fld1)
    const bool reloads_cell = L3.operand == L4.operand;
    if (reloads_cell && (L1.operand == "0" || L1.operand == "1")) {
      NewLine x = r.Copy(3);
      if (L1.operand == "0") {
        x.mnemonic("fldz").code(kFLDZ);
      } else {
        x.mnemonic("fld1").code(kFLD1);
      }
      return r.Replace({1, 2, 3, 4},
                       x.reg(" ").type(" ").operand(" ").note(r.Join({1, 2, 3, 4})));
    }
    // Otherwise the literal moves into the cell; the load stays. Neither
    // the cell nor the kept load may address through the deleted lines'
    // registers.
    // LIT r,k / MSX s,r / STO s,[m] / fild [n]  ->  MOV T: [m],k / fild [n]
    if (!SignedFitsType(L1.type, Literal(r))) return false;
    if (NamesFamily(L3.operand, L1.reg) || NamesFamily(L3.operand, L2.reg) ||
        NamesFamily(L4.operand, L1.reg) || NamesFamily(L4.operand, L2.reg))
      return false;
    return r.Replace({1, 2, 3}, LiteralIntoCell(r, 3, L2.type, L3.operand).note(r.Join({1, 2, 3})));
  }

  // Two literals for a 64-bit value, pushed high half first: push the
  // immediates.
  // LIT r,k / LIT s,j / PSH s / PSH r  ->  PSH j / PSH k
  if (CodesAre(r, {kLIT, kPSH, kPSH})) {
    if (!TypesAre(r, {"llll"})) return false;
    if (L1.reg != L4.reg || L2.reg != L3.reg) return false;
    // The second literal must not overwrite the first.
    if (SameRegisterFamily(L2.reg, L1.reg)) return false;
    NewLine high = r.Copy(3).reg(kStackTop).operand(L2.operand).note(r.Join({2, 3}));
    NewLine low = r.Copy(4).reg(kStackTop).operand(L1.operand).note(r.Join({1, 4}));
    return r.Replace({1, 2, 3, 4}, high, low);
  }

  return false;
}

bool Peep5LIT(Rule& r) {
  const WindowLine& L1 = r.L(1);
  const WindowLine& L2 = r.L(2);
  const WindowLine& L3 = r.L(3);
  const WindowLine& L4 = r.L(4);
  const WindowLine& L5 = r.L(5);
  OpenPeep5LIT(r);

  // LIT, sign extension, load of a pointer, add of a constant to it, store
  // of the extended register through it: move the literal into the cell at
  // pointer + constant; the pointer load stays.
  // LIT r,k / MSX s,r / LOD p,[m] / ADD p,j / STX s,[p]
  //   ->  LOD p,[m] / STX T: [p+j],k
  if (CodesAre(r, {kMSX, kLOD, kADD, kSTX})) {
    if (!TypesAre(r, {"BILLI", "BLLLL"})) return false;
    if (!SameRegisterFamily(L1.reg, L2.operand) || !SameRegisterFamily(L1.reg, L5.reg) ||
        !SameRegisterFamily(L3.reg, L4.reg))
      return false;
    if (!IsNumber(L4.operand) || !Holds(L5.operand, L3.reg)) return false;
    // The kept load must neither overwrite the literal or the extended value
    // nor address through them; the store writes the extended register.
    if (SameRegisterFamily(L3.reg, L1.reg) || SameRegisterFamily(L3.reg, L2.reg)) return false;
    if (NamesFamily(L3.operand, L1.reg) || NamesFamily(L3.operand, L2.reg)) return false;
    if (!SameRegisterFamily(L5.reg, L2.reg) || Wider(L5.reg, L2.reg)) return false;
    if (!LiteralSurvivesExtension(r)) return false;
    const RuleText cell =
        FO$(Concat(L5.type, ": ", MemOperand(Concat(L5.operand, "+", L4.operand))));
    return r.Replace({1, 2, 4, 5}, r.Copy(5)
                                       .reg(" ")
                                       .operand(Concat(cell, ", ", L1.operand))
                                       .note(r.Join({1, 2, 4, 5})));
  }

  // LIT, its complement, load of a cell, logical operation with the
  // complement, store back to the same cell: the operation on memory with
  // the complemented literal.
  // LIT r,k / NOT r / LOD s,[m] / AND s,r / STO s,[m]  ->  AND T: [m],~k
  // (OR, XOR likewise)
  if (CodesAre(r, {kNOT, kLOD, kLOg, kSTO})) {
    if (!TypesAre(r, {"LLLLL"})) return false;
    if (L3.operand != L5.operand || L1.reg != L2.reg || L1.reg != L4.operand ||
        L3.reg != L4.reg || L3.reg != L5.reg)
      return false;
    // The load must not overwrite the complement, and the cell's address
    // must not use the complemented register or the loaded one.
    if (SameRegisterFamily(L3.reg, L1.reg)) return false;
    if (NamesFamily(L3.operand, L1.reg) || NamesFamily(L3.operand, L3.reg)) return false;
    // The runtime's number text: a leading blank unless negative.
    const velt::SignedText complement(~Literal(r));
    return r.Replace({1, 2, 3, 4, 5},
                     r.Copy(4)
                         .reg(" ")
                         .operand(FO$(Concat(L5.type, ": ", L5.operand, ", ", complement.view())))
                         .note(r.Join({1, 2, 3, 4, 5})));
  }

  return false;
}

}  // namespace trimmo
