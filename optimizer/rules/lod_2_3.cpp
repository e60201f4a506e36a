// Load rules for two- and three-line windows: a load from memory (window
// code 0x9D) folded into the instruction that consumes the loaded register.
#include "lod_msx_kit.h"
#include "rules.h"

namespace trimmo {

using namespace lodmsx;
using velt::Concat;

bool Peep2LOD(Rule& r) {
  const WindowLine& L1 = r.L(1);
  const WindowLine& L2 = r.L(2);
  const uint32_t T = r.w.T;

  // Many cases told apart by line 2's code alone: a switch, not one row each.
  switch (Code(r, 2)) {
    case kCMP:
    case kTEST:
      if (!TypeIs(r, {0x11, 0x22, 0x44})) return false;
      // Compare or test against the loaded register: take the memory operand.
      // LOD r,[m] / CMP s,r  ->  CMP s,[m]
      // The other side must be another register: CMP r, r after the load
      // compares the cell with itself, CMP r, [m] a stale r with it.
      if (L1.reg == L2.operand) {
        if (SameRegisterFamily(L2.reg, L1.reg)) return false;
        return r.Replace({1, 2}, r.Copy(2).operand(L1.operand).note(r.Join({1, 2})));
      }
      // Compare or test of the loaded register with a number: on memory.
      // LOD r,[m] / CMP r,k  ->  CMP T: [m],k
      if (L1.reg == L2.reg) {
        if (!IsNumber(L2.operand)) return false;
        return r.Replace({1, 2}, r.Copy(2)
                                     .reg(" ")
                                     .operand(FOO$(L1.type, Concat(L1.operand, ", ", L2.operand)))
                                     .note(r.Join({1, 2})));
      }
      return false;

    case kPSH:
      // Push of the loaded register: push the memory cell.
      // LOD r,[m] / PSH r  ->  PSH [m]
      if ((T != 0x22 && T != 0x44) || L1.reg != L2.reg) return false;
      return r.Replace({1, 2}, r.Copy(2).reg(" ").operand(L1.operand).note(r.Join({1, 2})));

    case kMSX:
      // Sign extension of the loaded register: extend straight from memory.
      // LOD r,[m] / MSX s,r  ->  MSX s,T: [m]
      if (!TypeIs(r, {0x14, 0x12, 0x24}) || L1.reg != L2.operand) return false;
      return r.Replace({1, 2}, r.Copy(2).operand(FOO$(L1.type, L1.operand)).note(r.Join({1, 2})));

    case kADD:
    case kLOg:
      // Add or logical operation with the loaded register as source.
      // LOD r,[m] / ADD s,r  ->  ADD s,[m]
      if (!TypeIs(r, {0x11, 0x22, 0x44}) || L1.reg != L2.operand || L1.reg == L2.reg)
        return false;
      return r.Replace({1, 2}, r.Copy(2).operand(L1.operand).note(r.Join({1, 2})));

    case kSUB:
    case kIMUL:
      // Subtract (0xC6) or 0xA2 with the loaded register as source.
      // LOD r,[m] / SUB s,r  ->  SUB s,[m]
      if ((T != 0x22 && T != 0x44) || L1.reg != L2.operand) return false;
      // The destination must be another register (SUB r, r is 0).
      if (SameRegisterFamily(L2.reg, L1.reg)) return false;
      return r.Replace({1, 2}, r.Copy(2).operand(L1.operand).note(r.Join({1, 2})));

    case kFCOMP:
      // 0x8B on the loaded register: works on the memory cell instead.
      // LOD r,[m] / fcomp r  ->  fcomp [m]
      if (!TypeIs(r, {0x11, 0x22, 0x44}) || L1.reg != L2.reg) return false;
      return r.Replace({1, 2},
                       r.Copy(2).reg(kStackTop).operand(L1.operand).note(r.Join({1, 2})));

    default:
      return false;
  }
}

bool Peep3LOD(Rule& r) {
  if (r.w.PL2$.size() != 2) Halt("LEN(PL2$) <> 2 Peep3LOD");
  const WindowLine& L1 = r.L(1);
  const WindowLine& L2 = r.L(2);
  const WindowLine& L3 = r.L(3);
  const uint32_t T = r.w.T;

  // Load moved into the accumulator before a 0x86 (or 0x88) line: load the
  // accumulator directly.
  // LOD r,[m] / MOV eax,r / CHR  ->  LOD eax,[m] / CHR
  if (CodesMatch(r, {{kMOV}, {kCCALL, kCCALL16}})) {
    const bool wide = Code(r, 3) == kCCALL;
    if (T != (wide ? 0x44Au : 0x22Au) || L1.reg != L2.operand ||
        L2.reg != (wide ? "eax" : "ax"))
      return false;
    NewLine a = r.Copy(1).reg(L2.reg).note(r.Join({1, 2}));
    return r.Replace({1, 2}, a);
  }

  // Load, logical test of the register with itself, zero-test jump: compare
  // the memory cell with 0 and jump on equality.
  // LOD r,[m] / OR r,r / Jz l  ->  CMP T: [m],0 / Je l   (Jnz: Jne)
  if (CodesAre(r, {kLOg, kJJt})) {
    if (!TypeIs(r, {0x22A, 0x44A})) return false;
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

  // Load, one-operand change of the register (0xA3 or NOT), store back to the
  // same cell: the change on memory.
  // LOD r,[m] / NEG r / STO r,[m]  ->  NEG [m]
  if (CodesMatch(r, {{kNEG, kNOT}, {kSTO}})) {
    if (L1.operand != L3.operand || !TypeIs(r, {0x111, 0x222, 0x444})) return false;
    if (L1.reg != L2.reg || L1.reg != L3.reg) return false;
    // The store's address must not use the loaded register.
    if (NamesFamily(L1.operand, L1.reg)) return false;
    NewLine a = r.Copy(2).reg(" ").operand(L1.operand).note(r.Join({1, 2, 3}));
    return r.Replace({1, 2, 3}, a);
  }

  // Second load compared (0x87) or tested (0xC7) against the first register:
  // compare with the memory operand.
  // LOD r,[m] / LOD s,[n] / CMP r,s  ->  LOD r,[m] / CMP r,T: [n]
  if (CodesMatch(r, {{kLOD}, {kCMP, kTEST}})) {
    if ((T != 0x222 && T != 0x444) || L1.reg != L3.reg || L2.reg != L3.operand)
      return false;
    // The second load must not overwrite the first register.
    if (SameRegisterFamily(L2.reg, L1.reg)) return false;
    NewLine a = r.Copy(3).operand(FOO$(L2.type, L2.operand)).note(r.Join({2, 3}));
    return r.Replace({2, 3}, a);
  }

  // Load and literal, then compare or test of the two registers: the memory
  // cell against the number.
  // LOD r,[m] / LIT s,k / CMP r,s  ->  CMP T: [m],k
  if (CodesMatch(r, {{kLIT}, {kCMP, kTEST}})) {
    if (T != 0x222 && T != 0x444) return false;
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
    if (!TypeIs(r, {0x442, 0x444, 0x44B, 0x44D})) return false;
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
    if (L1.operand != L3.operand || !TypeIs(r, {0x111, 0x222, 0x444})) return false;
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
    if (!TypeIs(r, {0x111, 0x222, 0x444})) return false;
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
    if (!TypeIs(r, {0x111, 0x222, 0x221, 0x444, 0x442, 0x441}) || L1.operand != L3.operand)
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
  // LOD r,[m] / STO r,[n] / FILD [n]  ->  FILD [m]
  if (CodesAre(r, {kSTO, kFILD})) {
    if ((T != 0x222 && T != 0x444) || L1.reg != L2.reg || L2.operand != L3.operand)
      return false;
    NewLine a = r.Copy(3).operand(L1.operand).note(r.Join({1, 2, 3}));
    return r.Replace({1, 2, 3}, a);
  }

  // Load, sign extension, compare or test with a number: on memory.
  // LOD r,[m] / MSX s,r / CMP s,k  ->  CMP T: [m],k
  if (CodesMatch(r, {{kMSX}, {kCMP, kTEST}})) {
    if (T != 0x244 && T != 0x444) return false;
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
    if ((T != 0x444 && T != 0x222) || L1.reg != L2.reg || L1.reg != L3.reg) return false;
    return r.Delete({2, 3});
  }

  // Load, shift or rotate by a constant or by cl, store back: on memory.
  // LOD r,[m] / SHL r,n / STO r,[m]  ->  SHL [m],n
  if (CodesMatch(r, {{0xB0, 0xB1, 0xC1, 0xC3}, {kSTO}})) {
    if (!TypeIs(r, {0x444, 0x222, 0x111}) || L1.operand != L3.operand) return false;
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

  // Two sign extensions in a row (0xA1, 0xA1) are left alone: the folded
  // line would carry a load's code under an extension's mnemonic. A sign
  // extension followed by a push (0xA1, 0xA9) is never rewritten either.

  // Load, second load, store from the first register's family: the second
  // load is dropped.
  // LOD r,[m] / LOD s,[n] / STO r,[k]  ->  LOD r,[m] / STO r,[k]
  if (CodesAre(r, {kLOD, kSTO})) {
    if (!TypeIs(r, {0x661, 0x662, 0x664}) || !SameRegisterFamily(L1.reg, L3.reg))
      return false;
    // The dropped load writes its register: it must not be the stored one,
    // nor one the store's address uses.
    if (SameRegisterFamily(L2.reg, L1.reg) || NamesFamily(L3.operand, L2.reg)) return false;
    return r.Delete({2});
  }

  return false;
}

}  // namespace trimmo
