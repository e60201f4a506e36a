// Load rules for two- and three-line windows: a load from memory (LOD)
// folded into the instruction that consumes the loaded register.
#include "lod_msx_kit.h"
#include "rules.h"

namespace trimmo {

using namespace lodmsx;

bool Peep2LOD(Rule& r) {
  const WindowLine& L1 = r.L(1);
  const WindowLine& L2 = r.L(2);

  // Compare or test against the loaded register: take the memory operand.
  if (CodesMatch(r, {{kCMP, kTEST}})) {
    if (!TypesAre(r, {"BB", "II", "LL"})) return false;
    // LOD r,[m] / CMP s,r  ->  CMP s,[m]
    if (L1.reg == L2.operand) {
      // The other side must be another register: CMP r,r after the load
      // compares the cell with itself, CMP r,[m] a stale r with it.
      if (SameRegisterFamily(L2.reg, L1.reg)) return false;
      return r.Replace({1, 2}, r.Copy(2).operand(L1.operand).note(r.Join({1, 2})));
    }
    // LOD r,[m] / CMP r,k  ->  CMP T: [m],k
    if (L1.reg == L2.reg) {
      if (!IsNumber(L2.operand)) return false;
      return r.Replace({1, 2}, r.Copy(2)
                                   .reg(" ")
                                   .operand(FOO$(L1.type, Concat(L1.operand, ", ", L2.operand)))
                                   .note(r.Join({1, 2})));
    }
    return false;
  }

  // Push of the loaded register: push the memory cell.
  // LOD r,[m] / PSH r  ->  PSH [m]
  if (CodesAre(r, {kPSH})) {
    if (!TypesAre(r, {"II", "LL"}) || L1.reg != L2.reg) return false;
    return r.Replace({1, 2}, r.Copy(2).reg(" ").operand(L1.operand).note(r.Join({1, 2})));
  }

  // Sign extension of the loaded register: extend straight from memory.
  // LOD r,[m] / MSX s,r  ->  MSX s,T: [m]
  if (CodesAre(r, {kMSX})) {
    if (!TypesAre(r, {"BL", "BI", "IL"}) || L1.reg != L2.operand) return false;
    return r.Replace({1, 2}, r.Copy(2).operand(FOO$(L1.type, L1.operand)).note(r.Join({1, 2})));
  }

  // Add or logical operation with the loaded register as source.
  // LOD r,[m] / ADD s,r  ->  ADD s,[m]
  if (CodesMatch(r, {{kADD, kLOg}})) {
    if (!TypesAre(r, {"BB", "II", "LL"}) || L1.reg != L2.operand || L1.reg == L2.reg)
      return false;
    return r.Replace({1, 2}, r.Copy(2).operand(L1.operand).note(r.Join({1, 2})));
  }

  // Subtract or signed multiply with the loaded register as source.
  // LOD r,[m] / SUB s,r  ->  SUB s,[m]
  if (CodesMatch(r, {{kSUB, kIMUL}})) {
    if (!TypesAre(r, {"II", "LL"}) || L1.reg != L2.operand) return false;
    // The destination must be another register (SUB r,r is 0).
    if (SameRegisterFamily(L2.reg, L1.reg)) return false;
    return r.Replace({1, 2}, r.Copy(2).operand(L1.operand).note(r.Join({1, 2})));
  }

  // Floating-point compare with the loaded register: with the memory cell.
  // LOD r,[m] / fcomp r  ->  fcomp [m]
  if (CodesAre(r, {kFCOMP})) {
    if (!TypesAre(r, {"BB", "II", "LL"}) || L1.reg != L2.reg) return false;
    return r.Replace({1, 2},
                     r.Copy(2).reg(kStackTop).operand(L1.operand).note(r.Join({1, 2})));
  }

  return false;
}

bool Peep3LOD(Rule& r) {
  if (r.w.PL2$.size() != 2) Halt("LEN(PL2$) <> 2 Peep3LOD");
  const WindowLine& L1 = r.L(1);
  const WindowLine& L2 = r.L(2);
  const WindowLine& L3 = r.L(3);

  // Load moved into the accumulator before a CCALL (or CCALL16) line: load
  // the accumulator directly.
  // LOD r,[m] / MOV eax,r / CHR  ->  LOD eax,[m] / CHR
  if (CodesMatch(r, {{kMOV}, {kCCALL, kCCALL16}})) {
    const bool wide = Code(r, 3) == kCCALL;
    const bool types_fit = wide ? TypesAre(r, {"LL\xFA"}) : TypesAre(r, {"II\xFA"});
    if (!types_fit || L1.reg != L2.operand || L2.reg != (wide ? "eax" : "ax")) return false;
    NewLine a = r.Copy(1).reg(L2.reg).note(r.Join({1, 2}));
    return r.Replace({1, 2}, a);
  }

  // Load, logical test of the register with itself, zero-test jump: compare
  // the memory cell with 0 and jump on equality.
  // LOD r,[m] / OR r,r / Jz l  ->  CMP T: [m],0 / Je l   (Jnz: Jne)
  if (CodesAre(r, {kLOg, kJJt})) {
    if (!TypesAre(r, {"II\xFA", "LL\xFA"})) return false;
    if (L1.reg != L2.reg || L2.reg != L2.operand) return false;
    if (L2.code == kXOR) return false;  // XOR of a register with itself is no test
    NewLine first = r.Copy(1)
                        .mnemonic("CMP")
                        .code(kCMP)
                        .reg(" ")
                        .operand(FOO$(L1.type, Concat(L1.operand, ", 0")))
                        .note(r.Join({1, 2}));
    NewLine second = r.Copy(3);
    JmpChange(second.record());
    return r.Replace({1, 2, 3}, first, second);
  }

  // Load, one-operand change of the register (NEG or NOT), store back to the
  // same cell: the change on memory.
  // LOD r,[m] / NEG r / STO r,[m]  ->  NEG [m]
  if (CodesMatch(r, {{kNEG, kNOT}, {kSTO}})) {
    if (L1.operand != L3.operand || !TypesAre(r, {"BBB", "III", "LLL"})) return false;
    if (L1.reg != L2.reg || L1.reg != L3.reg) return false;
    // The store's address must not use the loaded register.
    if (NamesFamily(L1.operand, L1.reg)) return false;
    NewLine a = r.Copy(2).reg(" ").operand(L1.operand).note(r.Join({1, 2, 3}));
    return r.Replace({1, 2, 3}, a);
  }

  // Second load compared or tested against the first register: compare with
  // the memory operand.
  // LOD r,[m] / LOD s,[n] / CMP r,s  ->  LOD r,[m] / CMP r,T: [n]
  if (CodesMatch(r, {{kLOD}, {kCMP, kTEST}})) {
    if (!TypesAre(r, {"III", "LLL"}) || L1.reg != L3.reg || L2.reg != L3.operand) return false;
    // The second load must not overwrite the first register.
    if (SameRegisterFamily(L2.reg, L1.reg)) return false;
    NewLine a = r.Copy(3).operand(FOO$(L2.type, L2.operand)).note(r.Join({2, 3}));
    return r.Replace({2, 3}, a);
  }

  // Load and literal, then compare or test of the two registers: the memory
  // cell against the number.
  // LOD r,[m] / LIT s,k / CMP r,s  ->  CMP T: [m],k
  if (CodesMatch(r, {{kLIT}, {kCMP, kTEST}})) {
    if (!TypesAre(r, {"III", "LLL"})) return false;
    if (!IsNumber(L2.operand)) Halt("Not Numbers in Peep3LOD");
    if (L1.reg != L3.reg || L2.reg != L3.operand) return false;
    // The literal must not overwrite the loaded register.
    if (SameRegisterFamily(L2.reg, L1.reg)) return false;
    NewLine a = r.Copy(3)
                    .reg(" ")
                    .operand(FOO$(L1.type, Concat(L1.operand, ", ", L2.operand)))
                    .note(r.Join({1, 2, 3}));
    return r.Replace({1, 2, 3}, a);
  }

  // Load of a pointer, add of a constant, access through the pointer: the
  // constant moves into the address.
  // LOD p,[m] / ADD p,k / STX s,[p]  ->  LOD p,[m] / STX s,[p+k]
  if (CodesMatch(r, {{kADD}, {kSTX, kLDI, kFSTP, kFLD}})) {
    if (!TypesAre(r, {"LLI", "LLL", "LLS", "LLD"})) return false;
    if (L1.reg != L2.reg || !IsNumber(L2.operand) || !Holds(L3.operand, L1.reg))
      return false;
    // A store through the pointer must not store the pointer itself: it
    // would store the pointer without the constant.
    if (Code(r, 3) == kSTX && SameRegisterFamily(L3.reg, L1.reg)) return false;
    NewLine a = r.Copy(3)
                    .operand(MemOperand(Concat(L3.operand, "+", L2.operand)))
                    .note(r.Join({2, 3}));
    return r.Replace({2, 3}, a);
  }

  // Load, add or logical operation with a number, store back: one operation
  // on memory.
  // LOD r,[m] / ADD r,k / STO r,[m]  ->  ADD [m],k
  if (CodesMatch(r, {{kADD, kLOg}, {kSTO}})) {
    if (L1.operand != L3.operand || !TypesAre(r, {"BBB", "III", "LLL"})) return false;
    if (!IsNumber(L2.operand) || L1.reg != L2.reg || L1.reg != L3.reg) return false;
    // The store's address must not use the loaded register.
    if (NamesFamily(L1.operand, L1.reg)) return false;
    NewLine a = r.Copy(2)
                    .reg(" ")
                    .operand(Concat(L1.operand, ", ", L2.operand))
                    .note(r.Join({1, 2, 3}));
    return r.Replace({1, 2, 3}, a);
  }

  // Second load added to (or subtracted from) the first register: the
  // operation reads memory.
  // LOD r,[m] / LOD s,[n] / ADD r,s  ->  LOD r,[m] / ADD r,[n]
  if (CodesMatch(r, {{kLOD}, {kADD, kSUB}})) {
    if (!TypesAre(r, {"BBB", "III", "LLL"})) return false;
    if (L1.reg != L3.reg || L2.reg != L3.operand) return false;
    // The second load must not overwrite the first register.
    if (SameRegisterFamily(L2.reg, L1.reg)) return false;
    NewLine a = r.Copy(3).operand(L2.operand).note(r.Join({2, 3}));
    return r.Replace({2, 3}, a);
  }

  // Load, subtract, store back to the same cell.
  // LOD r,[m] / SUB s,r / STO s,[n]  ->  SUB s,[m] / STO s,[n]
  // LOD r,[m] / SUB r,s / STO r,[m]  ->  SUB T: [m],s
  if (CodesAre(r, {kSUB, kSTO})) {
    if (!TypesAre(r, {"BBB", "III", "IIB", "LLL", "LLI", "LLB"}) || L1.operand != L3.operand)
      return false;
    if (IsNumber(L2.operand)) return false;
    // The store's address must not use the loaded register.
    if (NamesFamily(L1.operand, L1.reg)) return false;
    // The loaded value is subtracted from another register: subtract memory.
    // SUB r, r after the load is 0, not the register minus the cell.
    if (L1.reg == L2.operand && SameRegisterFamily(L2.reg, L3.reg)) {
      if (SameRegisterFamily(L2.reg, L1.reg)) return false;
      NewLine a = r.Copy(2).operand(L1.operand).note(r.Join({1, 2}));
      return r.Replace({1, 2}, a);
    }
    // A register is subtracted from the loaded value: subtract on memory.
    // Only a register: a second memory operand cannot go with the cell.
    if (L1.reg == L2.reg && L1.reg == L3.reg) {
      if (RegisterWidth(L2.operand) == 0) return false;
      NewLine a = r.Copy(2)
                      .reg(" ")
                      .operand(FOO$(L2.type, Concat(L1.operand, ", ", L2.operand)))
                      .note(r.Join({1, 2, 3}));
      return r.Replace({1, 2, 3}, a);
    }
    return false;
  }

  // A value stored only to be loaded onto the floating-point stack: load it
  // from its source.
  // LOD r,[m] / STO r,[n] / fild [n]  ->  fild [m]
  if (CodesAre(r, {kSTO, kFILD})) {
    if (!TypesAre(r, {"III", "LLL"}) || L1.reg != L2.reg || L2.operand != L3.operand) return false;
    NewLine a = r.Copy(3).operand(L1.operand).note(r.Join({1, 2, 3}));
    return r.Replace({1, 2, 3}, a);
  }

  // Load, sign extension, compare or test with a number: on memory.
  // LOD r,[m] / MSX s,r / CMP s,k  ->  CMP T: [m],k
  if (CodesMatch(r, {{kMSX}, {kCMP, kTEST}})) {
    if (!TypesAre(r, {"ILL", "LLL"})) return false;
    if (L1.reg != L2.operand || L2.reg != L3.reg || !IsNumber(L3.operand)) return false;
    // The compare is narrowed to the cell's width: the number must fit it,
    // and the memory operand takes the load's width as prefix.
    if (!SignedFitsType(L1.type, NumberValue(L3.operand))) return false;
    NewLine a = r.Copy(3)
                    .reg(" ")
                    .operand(FOO$(L1.type, Concat(L1.operand, ", ", L3.operand)))
                    .note(r.Join({1, 2, 3}));
    return r.Replace({1, 2, 3}, a);
  }

  // The same one-operand change twice on the loaded register: both cancel.
  // LOD r,[m] / NEG r / NEG r  ->  LOD r,[m]
  if (CodesAre(r, {kNEG, kNEG}) || CodesAre(r, {kNOT, kNOT})) {
    if (!TypesAre(r, {"LLL", "III"}) || L1.reg != L2.reg || L1.reg != L3.reg) return false;
    return r.Delete({2, 3});
  }

  // Load, shift or rotate by a constant or by cl, store back: on memory.
  // LOD r,[m] / SHL r,k / STO r,[m]  ->  SHL [m],k   (k a number or cl)
  if (CodesMatch(r, {{kSHL, kSHR, kSAR, kROL}, {kSTO}})) {
    if (!TypesAre(r, {"LLL", "III", "BBB"}) || L1.operand != L3.operand) return false;
    if (L1.reg != L2.reg || L1.reg != L3.reg) return false;
    // The store's address must not use the loaded register.
    if (NamesFamily(L1.operand, L1.reg)) return false;
    if (!AllDigits(L2.operand) && L2.operand != "cl") return false;
    // A count in cl must not come from the loaded value itself.
    if (L2.operand == "cl" && IsCFamily(L1.reg)) return false;
    NewLine a = r.Copy(2)
                    .reg(" ")
                    .operand(Concat(L1.operand, ", ", L2.operand))
                    .note(r.Join({1, 2, 3}));
    return r.Replace({1, 2, 3}, a);
  }

  // Two sign extensions in a row (MSX, MSX) are left alone: the folded
  // line would carry a load's code under an extension's mnemonic. A sign
  // extension followed by a push (MSX, PSH) is never rewritten either.

  // Load, second load, store from the first register's family: the second
  // load is dropped.
  // LOD r,[m] / LOD s,[n] / STO r,[q]  ->  LOD r,[m] / STO r,[q]
  if (CodesAre(r, {kLOD, kSTO})) {
    if (!TypesAre(r, {"llB", "llI", "llL"}) || !SameRegisterFamily(L1.reg, L3.reg)) return false;
    // The dropped load writes its register: it must not be the stored one,
    // nor one the store's address uses.
    if (SameRegisterFamily(L2.reg, L1.reg) || NamesFamily(L3.operand, L2.reg)) return false;
    return r.Delete({2});
  }

  return false;
}

}  // namespace trimmo
