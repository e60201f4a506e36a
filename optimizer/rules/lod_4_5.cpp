// Load rules for four- and five-line windows: read-modify-write of a memory
// cell, 64-bit pushes and operations, and values computed straight into eax.
#include "lod_msx_kit.h"
#include "rules.h"

namespace trimmo {

using namespace lodmsx;

namespace lodmsx {

bool AddMovedToAccumulator(Rule& r) {
  const WindowLine& L1 = r.L(1);
  const WindowLine& L2 = r.L(2);
  const WindowLine& L3 = r.L(3);
  if (!TypesAre(r, {"LLLC"}) || L3.reg != "eax") return false;
  if (L1.reg != L2.reg || L2.reg != L3.operand) return false;
  // eax is written by the first line before line 2 reads its operand.
  if (NamesAFamily(L2.operand)) return false;
  NewLine a = r.Copy(1).reg(L3.reg);
  NewLine b = r.Copy(2).reg(L3.reg).note(JoinNotes(L2.note, L3.note));
  return r.Replace({1, 2, 3}, a, b);
}

}  // namespace lodmsx

namespace {

// True when `operand` names the family of one of `regs`.
bool NamesAnyFamily(std::string_view operand, std::initializer_list<std::string_view> regs) {
  for (std::string_view reg : regs) {
    if (NamesFamily(operand, reg)) return true;
  }
  return false;
}

// True when `reg` is of the family of one of `others`.
bool OfAnyFamily(std::string_view reg, std::initializer_list<std::string_view> others) {
  for (std::string_view other : others) {
    if (SameRegisterFamily(reg, other)) return true;
  }
  return false;
}

// Five lines: a value in L1.reg, an add of L2's register, a move of the sum
// into eax and a CCALL line. L1 loads eax directly and the add works on eax;
// the add's note joins the notes of `note_lines`.
bool SumMovedToAccumulator(Rule& r, std::initializer_list<int> note_lines) {
  const WindowLine& L1 = r.L(1);
  const WindowLine& L2 = r.L(2);
  const WindowLine& L3 = r.L(3);
  const WindowLine& L4 = r.L(4);
  if (!TypesAre(r, {"LLLLC"}) || L4.reg != "eax") return false;
  if (L1.reg != L3.reg || L1.reg != L4.operand || L2.reg != L3.operand) return false;
  // eax is written by the first line before line 2 reads its operand.
  if (NamesAFamily(L2.operand)) return false;
  // Line 2 must neither overwrite L1's register nor read it: the rewrite
  // never sets that register.
  if (SameRegisterFamily(L2.reg, L1.reg) || NamesFamily(L2.operand, L1.reg)) return false;
  NewLine a = r.Copy(1).reg(L4.reg);
  NewLine b = r.Copy(3).reg(L4.reg).operand(L2.operand).note(r.Join(note_lines));
  return r.Replace({1, 2, 3, 4}, a, b);
}

}  // namespace

bool Peep4LOD(Rule& r) {
  if (r.w.PL2$.size() != 3) Halt("LEN(PL2$) <> 3 Peep4LOD");
  const WindowLine& L1 = r.L(1);
  const WindowLine& L2 = r.L(2);
  const WindowLine& L3 = r.L(3);
  const WindowLine& L4 = r.L(4);

  // Load, add, move into eax before a CCALL line: compute in eax. The add
  // must not read the loaded register, which the rewrite never sets.
  // LOD r,[m] / ADD r,x / MOV eax,r / CHR  ->  LOD eax,[m] / ADD eax,x / CHR
  if (CodesAre(r, {kADD, kMOV, kCCALL})) {
    if (NamesFamily(L2.operand, L1.reg)) return false;
    return AddMovedToAccumulator(r);
  }

  // Load, literal, add or subtract, store back: one operation on the cell
  // (INC or DEC for a step of one).
  // LOD r,[m] / LIT s,k / ADD r,s / STO r,[m]  ->  ADD [m],k   (k = 1: INC [m])
  if (CodesMatch(r, {{kLIT}, {kADD, kSUB}, {kSTO}})) {
    if (!TypesAre(r, {"BBBB", "IIII", "LLLL"})) return false;
    if (!IsNumber(L2.operand) || L1.reg != L3.reg || L1.reg != L4.reg) return false;
    if (L2.reg != L3.operand || L1.operand != L4.operand) return false;
    // The literal must not overwrite the loaded register, and the store's
    // address must use neither register.
    if (SameRegisterFamily(L2.reg, L1.reg) || NamesAnyFamily(L1.operand, {L1.reg, L2.reg}))
      return false;
    const bool add = L3.mnemonic == "ADD";
    if (!add && L3.mnemonic != "SUB") return false;
    NewLine a = r.Copy(1).reg(" ");
    if (L2.operand == "1" || L2.operand == "-1") {
      const bool up = add == (L2.operand == "1");
      a.mnemonic(up ? "INC" : "DEC").code(up ? kINC : kDEC);
    } else {
      a.mnemonic(add ? "ADD" : "SUB")
          .code(add ? kADD : kSUB)
          .operand(Concat(L1.operand, ", ", L2.operand));
    }
    a.note(r.Join({1, 2, 3, 4}));
    return r.Replace({1, 2, 3, 4}, a);
  }

  // Pointer plus constant, sign extension through it, into line 4: line 4
  // extends from the addressed cell.
  // LOD p,[m] / ADD p,k / LDI s,[p] / MSX t,s  ->  LOD p,[m] / MSX t,T: [p+k]
  if (CodesAre(r, {kADD, kLDI, kMSX})) {
    if (!TypesAre(r, {"LLIL"}) || L1.reg != L2.reg || !AllDigits(L2.operand)) return false;
    if (!Holds(L3.operand, L1.reg) || L4.operand != L3.reg) return false;
    NewLine a =
        r.Copy(4)
            .operand(FO$(Concat(L3.type, ": ", MemOperand(Concat(L3.operand, "+", L2.operand)))))
            .note(r.Join({2, 3, 4}));
    return r.Replace({2, 3, 4}, a);
  }

  // Both halves of a 64-bit cell loaded and pushed: push them from memory,
  // the high half first.
  // LOD r,[m] / LOD s,[m+4] / PSH s / PSH r  ->  PSH [m+4] / PSH [m]
  if (CodesAre(r, {kLOD, kPSH, kPSH})) {
    if (!TypesAre(r, {"llll"}) || L1.reg != L4.reg || L2.reg != L3.reg) return false;
    if (!IsJoined(L2.operand, L1.operand, "+4")) return false;
    // The high half must not overwrite the low one, nor come through the
    // low half's register; and the cell must not be addressed through esp,
    // which the first push moves.
    if (SameRegisterFamily(L2.reg, L1.reg) || NamesAnyFamily(L1.operand, {L1.reg, "esp"}))
      return false;
    NewLine a = r.Copy(2).mnemonic("PSH").code(kPSH).reg(" ").note(r.Join({1, 2, 3, 4}));
    NewLine b = r.Copy(1).mnemonic("PSH").code(kPSH).reg(" ").note(" ");
    return r.Replace({1, 2, 3, 4}, a, b);
  }

  // Load, sign extension, move into eax before a CCALL line: extend straight
  // from memory into eax.
  // LOD r,[m] / MSX s,r / MOV eax,s / CHR  ->  MSX eax,T: [m] / CHR
  if (CodesAre(r, {kMSX, kMOV, kCCALL})) {
    if (!TypesAre(r, {"BLLC", "ILLC"})) return false;
    if (L1.reg != L2.operand || L2.reg != L3.operand || L3.reg != "eax") return false;
    NewLine a = r.Copy(2)
                    .reg(L3.reg)
                    .operand(FOO$(L1.type, L1.operand))
                    .note(r.Join({1, 2, 3}));
    return r.Replace({1, 2, 3}, a);
  }

  // Both halves of a 64-bit cell loaded, then combined into another pair:
  // the two operations read memory.
  // LOD r,[m] / LOD s,[m+4] / ADD t,r / ADC u,s  ->  ADD t,[m] / ADC u,[m+4]
  // LOD r,[m] / LOD s,[m+4] / AND t,r / AND u,s  ->  AND t,[m] / AND u,[m+4]
  if (CodesAre(r, {kLOD, kADD, kADC}) || CodesAre(r, {kLOD, kLOg, kLOg})) {
    if (!TypesAre(r, {"llll"}) || L1.reg != L3.operand || L2.reg != L4.operand) return false;
    if (!IsJoined(L2.operand, L1.operand, "+4")) return false;
    // Four registers: the halves' two must differ, and the pair's two may
    // be neither of them; the cell's address must not use the low half's
    // register nor the one the first operation changes.
    if (SameRegisterFamily(L2.reg, L1.reg) || OfAnyFamily(L3.reg, {L1.reg, L2.reg}) ||
        OfAnyFamily(L4.reg, {L1.reg, L2.reg}) || NamesAnyFamily(L1.operand, {L1.reg, L3.reg}))
      return false;
    NewLine a = r.Copy(3).operand(L1.operand).note(r.Join({1, 3}));
    NewLine b = r.Copy(4).operand(L2.operand).note(r.Join({2, 4}));
    return r.Replace({1, 2, 3, 4}, a, b);
  }

  // Two loads, subtract, store.
  // LOD r,[m] / LOD s,[n] / SUB r,s / STO r,[m]  ->  LOD s,[n] / SUB [m],s
  // LOD r,[m] / LOD s,[n] / SUB r,s / STO r,[q]  ->  LOD r,[m] / SUB r,[n] / STO r,[q]
  if (CodesAre(r, {kLOD, kSUB, kSTO})) {
    if (!TypesAre(r, {"BBBB", "IIII", "IIIB", "LLLL", "LLLI", "LLLB"})) return false;
    if (L2.reg != L3.operand || !SameRegisterFamily3(L1.reg, L3.reg, L4.reg)) return false;
    // The second load must not overwrite the first register.
    if (SameRegisterFamily(L2.reg, L1.reg)) return false;
    // Stored back to the loaded cell: subtract the second register on memory.
    if (L4.operand == L1.operand) {
      // A narrower store would become a wider operation on memory.
      if (L4.type != L3.type) return false;
      // The cell's address is now taken after the second load and without
      // the first one: it must use neither register, and the second load's
      // address must not use the first register.
      if (NamesAnyFamily(L1.operand, {L1.reg, L2.reg}) || NamesFamily(L2.operand, L1.reg))
        return false;
      NewLine a = r.Copy(2);
      NewLine b = r.Copy(3)
                      .reg(" ")
                      .operand(Concat(L1.operand, ", ", L2.reg))
                      .note(r.Join({1, 3, 4}));
      return r.Replace({1, 2, 3, 4}, a, b);
    }
    // Stored elsewhere: the subtract reads the second cell from memory. The
    // store's address must not use the register of the dropped load.
    if (NamesFamily(L4.operand, L2.reg)) return false;
    NewLine a = r.Copy(3).operand(L2.operand).note(r.Join({2, 3}));
    return r.Replace({2, 3}, a);
  }

  // Two loads, logical operation or add, store.
  // LOD r,[m] / LOD s,[n] / AND r,s / STO r,[m]  ->  LOD s,[n] / AND [m],s
  // LOD r,[m] / LOD s,[n] / AND r,s / STO r,[q]  ->  LOD r,[m] / AND r,[n] / STO r,[q]
  // LOD r,[m] / LOD s,[n] / AND s,r / STO s,[q]  ->  LOD s,[n] / AND s,[m] / STO s,[q]
  if (CodesMatch(r, {{kLOD}, {kLOg, kADD}, {kSTO}})) {
    if (!TypesAre(r, {"BBBB", "IIIB", "IIII", "LLLB", "LLLI", "LLLL"})) return false;
    // Stored back to the first cell: the operation on memory. As for the
    // subtract: two registers, and the addresses use neither.
    if (L1.operand == L4.operand) {
      if (L1.reg != L3.reg || L1.reg != L4.reg || L2.reg != L3.operand) return false;
      if (SameRegisterFamily(L2.reg, L1.reg) || NamesAnyFamily(L1.operand, {L1.reg, L2.reg}) ||
          NamesFamily(L2.operand, L1.reg))
        return false;
      NewLine a = r.Copy(2);
      NewLine b = r.Copy(3)
                      .reg(" ")
                      .operand(Concat(L1.operand, ", ", L2.reg))
                      .note(r.Join({1, 3, 4}));
      return r.Replace({1, 2, 3, 4}, a, b);
    }
    // Stored back to the second cell: left alone.
    if (L2.operand == L4.operand) return false;
    // The second load feeds the operation: it reads memory. The store's
    // address must not use the register of the dropped load.
    if (L2.reg == L3.operand && L1.reg == L3.reg && SameRegisterFamily(L1.reg, L4.reg)) {
      if (SameRegisterFamily(L2.reg, L1.reg) || NamesFamily(L4.operand, L2.reg)) return false;
      NewLine a = r.Copy(3).operand(L2.operand).note(r.Join({2, 3}));
      return r.Replace({2, 3}, a);
    }
    // The first load feeds the operation on the second register. The first
    // cell is now read after the second load, and its register is never
    // set: the second load's and the store's addresses must not use it.
    if (L1.reg == L3.operand && L2.reg == L3.reg && L2.reg == L4.reg) {
      if (SameRegisterFamily(L2.reg, L1.reg) || NamesFamily(L2.operand, L1.reg) ||
          NamesFamily(L4.operand, L1.reg) || NamesFamily(L1.operand, L2.reg))
        return false;
      NewLine a = r.Copy(3).operand(L1.operand).note(r.Join({1, 3}));
      return r.Replace({1, 3}, a);
    }
    return false;
  }

  return false;
}

bool Peep5LOD(Rule& r) {
  if (r.w.PL2$.size() != 4) Halt("LEN(PL2$) <> 4 Peep5LOD");
  const WindowLine& L1 = r.L(1);
  const WindowLine& L2 = r.L(2);
  const WindowLine& L3 = r.L(3);
  const WindowLine& L4 = r.L(4);
  const WindowLine& L5 = r.L(5);

  // Pointer plus constant, sign extension through it, compare or test with a
  // number: compare the addressed cell directly.
  // LOD p,[m] / ADD p,k / LDI s,[p] / MSX t,s / CMP t,j  ->  LOD p,[m] / CMP T: [p+k],j
  if (CodesMatch(r, {{kADD}, {kLDI}, {kMSX}, {kCMP, kTEST}})) {
    if (!TypesAre(r, {"LLILL"}) || L1.reg != L2.reg || !IsNumber(L2.operand)) return false;
    if (!Holds(L3.operand, L1.reg) || L3.reg != L4.operand || L4.reg != L5.reg) return false;
    // The compare is narrowed to the 16-bit cell: the number must fit it.
    if (!IsNumber(L5.operand) || !SignedI(NumberValue(L5.operand))) return false;
    NewLine a = r.Copy(5)
                    .reg(" ")
                    .operand(Concat(FO$(Concat(L3.type, ": ",
                                               MemOperand(Concat(L3.operand, "+", L2.operand)))),
                                    ", ", L5.operand))
                    .note(r.Join({2, 3, 4, 5}));
    return r.Replace({2, 3, 4, 5}, a);
  }

  // Two loads, logical operation, self-test, zero-test jump: the operation
  // reads memory and sets the flags itself.
  // LOD r,[m] / LOD s,[n] / AND r,s / OR r,r / Jz l  ->  LOD r,[m] / AND r,[n] / Jz l
  if (CodesAre(r, {kLOD, kLOg, kLOg, kJJt})) {
    if (!TypesAre(r, {"LLLL\xFA"}) || L4.reg != L4.operand) return false;
    if (L1.reg != L3.reg || L2.reg != L3.operand) return false;
    // The second load must not overwrite the first register.
    if (SameRegisterFamily(L2.reg, L1.reg)) return false;
    // The self-test must test the result, and an XOR would clear it.
    if (L4.reg != L3.reg || L4.code == kXOR) return false;
    NewLine a = r.Copy(3).operand(L2.operand).note(r.Join({2, 3, 4}));
    return r.Replace({2, 3, 4}, a);
  }

  // Complement, load, logical operation, store.
  // LOD r,[m] / NOT r / LOD s,[n] / AND r,s / STO r,[q]
  //   ->  LOD r,[m] / NOT r / AND r,[n] / STO r,[q]
  // LOD r,[m] / NOT r / LOD s,[n] / AND s,r / STO s,[q]
  //   ->  LOD r,[m] / NOT r / AND r,[n] / STO r,[q]
  if (CodesAre(r, {kNOT, kLOD, kLOg, kSTO})) {
    if (!TypesAre(r, {"IIIII", "LLLLL"})) return false;
    // The dropped load must not overwrite the complemented register, and
    // the store's address must not use the dropped load's register.
    if (SameRegisterFamily(L3.reg, L1.reg) || NamesFamily(L5.operand, L3.reg)) return false;
    // The loaded value combined into the complemented register: read memory.
    if (L1.reg == L2.reg && L1.reg == L4.reg && L1.reg == L5.reg && L3.reg == L4.operand) {
      NewLine a = r.Copy(4).operand(L3.operand).note(r.Join({3, 4}));
      return r.Replace({3, 4}, a);
    }
    // The complemented register combined into the loaded one: swap roles so
    // the complemented register takes the result.
    if (L1.reg == L2.reg && L1.reg == L4.operand && L3.reg == L4.reg && L3.reg == L5.reg) {
      // The complemented register now holds the result: the store's address
      // must not use it either.
      if (NamesFamily(L5.operand, L1.reg)) return false;
      NewLine a = r.Copy(4).reg(L1.reg).operand(L3.operand).note(r.Join({3, 4}));
      NewLine b = r.Copy(5).reg(L1.reg);
      return r.Replace({3, 4, 5}, a, b);
    }
    return false;
  }

  // Two loads, add, move into eax before a CCALL line: compute in eax.
  // LOD r,[m] / LOD s,[n] / ADD r,s / MOV eax,r / CHR  ->  LOD eax,[m] / ADD eax,[n] / CHR
  if (CodesAre(r, {kLOD, kADD, kMOV, kCCALL})) return SumMovedToAccumulator(r, {2, 3, 4});

  // A 64-bit value copied to a temporary and loaded onto the floating-point
  // stack from there: load it from its source.
  // LOD r,[m] / LOD s,[m+4] / STO r,[t] / STO s,[t+4] / fild [t]  ->  fild [m]
  if (CodesAre(r, {kLOD, kSTO, kSTO, kFILD})) {
    if (!TypesAre(r, {"llllC"}) || L1.reg != L3.reg || L2.reg != L4.reg) return false;
    if (!IsJoined(L2.operand, L1.operand, "+4") || !IsJoined(L4.operand, L3.operand, "+4"))
      return false;
    if (!IsJoined(L3.operand, "L: ", L5.operand)) return false;
    // The high half must not overwrite the low one, nor come through the
    // low half's register.
    if (SameRegisterFamily(L2.reg, L1.reg) || NamesFamily(L1.operand, L1.reg)) return false;
    // The new operand drops the first three characters: they must be a prefix.
    if (!HasPrefix(L1.operand)) return false;
    NewLine a = r.Copy(5).operand(L1.operand.substr(3));
    return r.Replace({1, 2, 3, 4, 5}, a);
  }

  // Literal, add, move into eax before a CCALL line: compute in eax.
  // LOD r,[m] / LIT s,k / ADD r,s / MOV eax,r / CHR  ->  LOD eax,[m] / ADD eax,k / CHR
  if (CodesAre(r, {kLIT, kADD, kMOV, kCCALL})) return SumMovedToAccumulator(r, {1, 2, 3, 4});

  return false;
}

}  // namespace trimmo
