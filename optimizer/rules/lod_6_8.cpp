// Load rules for windows of six to eight lines, selected by the whole code
// text of lines 2 to n: mostly 64-bit values handled as two 32-bit halves.
#include <cstring>

#include "lod_msx_kit.h"
#include "rules.h"

namespace trimmo {

using namespace lodmsx;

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

// True when no two of `regs` are of one family.
bool DistinctFamilies(std::initializer_list<std::string_view> regs) {
  for (auto a = regs.begin(); a != regs.end(); ++a) {
    for (auto b = a + 1; b != regs.end(); ++b) {
      if (SameRegisterFamily(*a, *b)) return false;
    }
  }
  return true;
}

// True when the line names the family of one of `regs`, in its register
// field or its operand.
bool LineNamesAnyFamily(const WindowLine& l, std::initializer_list<std::string_view> regs) {
  return NamesAnyFamily(l.reg, regs) || NamesAnyFamily(l.operand, regs);
}

// True when `operand` is a memory operand (bracketed).
bool IsMemoryOperand(std::string_view operand) {
  return operand.find('[') != std::string_view::npos;
}

}  // namespace

bool Peep6LOD(Rule& r) {
  const WindowLine& L1 = r.L(1);
  const WindowLine& L2 = r.L(2);
  const WindowLine& L3 = r.L(3);
  const WindowLine& L4 = r.L(4);
  const WindowLine& L5 = r.L(5);
  const WindowLine& L6 = r.L(6);

  // Both halves of a 64-bit cell loaded, two other pushes, then the halves
  // pushed: the other pushes first, then the halves from memory, high first.
  // LOD r,[m] / LOD s,[m+4] / PSH x / PSH y / PSH s / PSH r
  //   ->  PSH x / PSH y / PSH [m+4] / PSH [m]
  if (CodesAre(r, {kLOD, kPSH, kPSH, kPSH, kPSH})) {
    if (!TypesAre(r, {"llllll"}) || L1.reg != L6.reg || L2.reg != L5.reg) return false;
    if (!IsJoined(L2.operand, L1.operand, "+4")) return false;
    // The halves are read from memory after the other two pushes: those must
    // not push or address through the halves' registers, the halves' two
    // must differ, and the cell's address must use neither the low half's
    // register nor esp.
    if (SameRegisterFamily(L2.reg, L1.reg) || NamesAnyFamily(L1.operand, {L1.reg, "esp"}) ||
        LineNamesAnyFamily(L3, {L1.reg, L2.reg}) || LineNamesAnyFamily(L4, {L1.reg, L2.reg}))
      return false;
    NewLine a = r.Copy(2).mnemonic("PSH").code(kPSH).reg(" ").note(r.Join({1, 2, 5, 6}));
    NewLine b = r.Copy(1).mnemonic("PSH").code(kPSH).reg(" ").note(" ");
    NewLine c = r.Copy(3);
    NewLine d = r.Copy(4);
    return r.Replace({1, 2, 3, 4, 5, 6}, c, d, a, b);
  }

  // Both halves of a 64-bit cell loaded, two complements, then the halves
  // combined into the complemented pair: the operations read memory.
  // LOD r,[m] / LOD s,[m+4] / NOT t / NOT u / AND t,r / AND u,s
  //   ->  NOT t / NOT u / AND t,[m] / AND u,[m+4]
  if (CodesAre(r, {kLOD, kNOT, kNOT, kLOg, kLOg})) {
    if (!TypesAre(r, {"llllll"}) || !IsJoined(L2.operand, L1.operand, "+4")) return false;
    if (L1.reg != L5.operand || L2.reg != L6.operand) return false;
    if (L3.reg != L5.reg || L4.reg != L6.reg) return false;
    // The complemented pair is neither of the halves' registers, the halves'
    // two differ, and the cell is read after the complements: its address
    // must use neither the low half's register nor the complemented ones.
    if (SameRegisterFamily(L2.reg, L1.reg) || OfAnyFamily(L3.reg, {L1.reg, L2.reg}) ||
        OfAnyFamily(L4.reg, {L1.reg, L2.reg}) ||
        NamesAnyFamily(L1.operand, {L1.reg, L3.reg, L4.reg}))
      return false;
    NewLine a = r.Copy(5).operand(L1.operand).note(r.Join({1, 2, 5, 6}));
    NewLine b = r.Copy(6).operand(L2.operand).note(" ");
    return r.Replace({1, 2, 5, 6}, a, b);
  }

  // A cell loaded through a pointer, 1 added and stored back through the
  // same pointer: one INC on the cell.
  // LOD p,[m] / LDI r,L: [p] / LIT s,1 / ADD r,s / LOD q,[m] / STX r,L: [q]
  //   ->  LOD p,[m] / INC L: [p]
  if (CodesAre(r, {kLDI, kLIT, kADD, kLOD, kSTX})) {
    if (!TypesAre(r, {"LLLLLL"}) || L3.operand != "1" || L1.operand != L5.operand)
      return false;
    if (!IsJoined(L2.operand, "L: [", L1.reg, "]")) return false;
    if (L2.reg != L4.reg || L2.reg != L6.reg || L3.reg != L4.operand) return false;
    if (!IsJoined(L6.operand, "L: [", L5.reg, "]")) return false;
    // The literal and the second load of the pointer must not overwrite the
    // loaded value, and the pointer cell must be read the same the second
    // time: its address uses none of the registers written before.
    if (SameRegisterFamily(L3.reg, L2.reg) || SameRegisterFamily(L5.reg, L2.reg) ||
        NamesAnyFamily(L1.operand, {L1.reg, L2.reg, L3.reg}))
      return false;
    NewLine a = r.Copy(2)
                    .mnemonic("INC")
                    .code(kINC)
                    .reg(" ")
                    .operand(L2.operand)
                    .note(r.Join({2, 3, 4, 5, 6}));
    return r.Replace({2, 3, 4, 5, 6}, a);
  }

  // The same sequence with a subtract (LDI, LIT, SUB, LOD, STX) is left
  // alone.

  // Two 64-bit values loaded as halves and added: the addition reads the
  // second value from memory.
  // LOD r,[m+4] / LOD s,[m] / LOD t,[n+4] / LOD u,[n] / ADD s,u / ADC r,t
  //   ->  LOD r,[m+4] / LOD s,[m] / ADD s,[n] / ADC r,[n+4]
  if (CodesAre(r, {kLOD, kLOD, kLOD, kADD, kADC})) {
    if (!TypesAre(r, {"LLLLLL"}) || L1.reg != L6.reg || L2.reg != L5.reg) return false;
    if (L3.reg != L6.operand || L4.reg != L5.operand) return false;
    if (!IsJoined(L1.operand, L2.operand, "+4") || !IsJoined(L3.operand, L4.operand, "+4"))
      return false;
    // The second value's halves go to registers of their own (the first
    // value's two may share one: its high half is then overwritten alike in
    // both). The second value's cell is now read before its high half is
    // loaded and, for the high half, after the low halves were added: its
    // address uses neither that register nor the low sum's.
    if (OfAnyFamily(L3.reg, {L1.reg, L2.reg, L4.reg}) || OfAnyFamily(L4.reg, {L1.reg, L2.reg}) ||
        NamesAnyFamily(L4.operand, {L2.reg, L3.reg}))
      return false;
    NewLine a = r.Copy(5).operand(L4.operand).note(L4.note);
    NewLine b = r.Copy(6).operand(L3.operand).note(L3.note);
    return r.Replace({3, 4, 5, 6}, a, b);
  }

  return false;
}

bool Peep7LOD(Rule& r) {
  const WindowLine& L1 = r.L(1);
  const WindowLine& L2 = r.L(2);
  const WindowLine& L3 = r.L(3);
  const WindowLine& L4 = r.L(4);
  const WindowLine& L5 = r.L(5);
  const WindowLine& L6 = r.L(6);
  const WindowLine& L7 = r.L(7);

  // A pointer plus a constant offset loaded through, combined and stored
  // back through the same pointer and offset: one operation on the cell.
  // LOD p,[m] / ADD p,k / LDI r,[p] / AND r,x / LOD q,[m] / ADD q,k / STX r,[q]
  //   ->  LOD p,[m] / AND T: [p+k],x
  if (!CodesAre(r, {kADD, kLDI, kLOg, kLOD, kADD, kSTX})) return false;
  if (!TypesAre(r, {"LLIILLI", "LLLLLLL"})) return false;
  // The new address is built as [pointer+offset]: the load and the store
  // through the pointer must be bare [register], nothing around it.
  if (L1.reg != L2.reg || L1.operand != L5.operand || !IsBareAddress(L3.operand, L2.reg))
    return false;
  // The offset goes into the address text: it must be a number.
  if (L2.operand != L6.operand || !IsNumber(L2.operand)) return false;
  if (L3.reg != L4.reg || L5.reg != L6.reg || !IsBareAddress(L7.operand, L6.reg)) return false;
  if (L4.reg != L7.reg) return false;
  // The operation's source stays: it must not be memory (it joins the
  // cell), nor read the pointer or the value, which the rewrite never sets.
  if (IsMemoryOperand(L4.operand) || NamesAnyFamily(L4.operand, {L1.reg, L3.reg})) return false;
  // The second load of the pointer must not overwrite the value, and reads
  // the pointer cell the same: its address uses neither register.
  if (SameRegisterFamily(L5.reg, L4.reg) || NamesAnyFamily(L1.operand, {L1.reg, L3.reg}))
    return false;
  NewLine a =
      r.Copy(4)
          .reg(" ")
          .operand(FOO$(L4.type, Concat("[", L1.reg, "+", L2.operand, "], ", L4.operand)))
          .note(r.Join({2, 3, 4, 5, 6, 7}));
  return r.Replace({2, 3, 4, 5, 6, 7}, a);
}

bool Peep8LOD(Rule& r) {
  const WindowLine& L1 = r.L(1);
  const WindowLine& L2 = r.L(2);
  const WindowLine& L3 = r.L(3);
  const WindowLine& L4 = r.L(4);
  const WindowLine& L5 = r.L(5);
  const WindowLine& L6 = r.L(6);
  const WindowLine& L7 = r.L(7);
  const WindowLine& L8 = r.L(8);

  // Two 64-bit values loaded as halves, added, and the sum added into a
  // third register pair: that pair adds both values from memory.
  // LOD r,[m+4] / LOD s,[m] / LOD t,[n+4] / LOD u,[n] / ADD s,u / ADC r,t / ADD v,s / ADC w,r
  //   ->  ADD v,[m] / ADC w,[m+4] / ADD v,[n] / ADC w,[n+4]
  if (!CodesAre(r, {kLOD, kLOD, kLOD, kADD, kADC, kADD, kADC})) return false;
  if (!TypesAre(r, {"llllllll"})) return false;
  if (L1.reg != L6.reg || L2.reg != L5.reg || L3.reg != L6.operand) return false;
  if (L4.reg != L5.operand || L5.reg != L7.operand || L6.reg != L8.operand) return false;
  if (L1.reg != L8.operand || L2.reg != L7.operand) return false;
  if (!IsJoined(L1.operand, L2.operand, "+4") || !IsJoined(L3.operand, L4.operand, "+4"))
    return false;
  // Six registers of their own, and both values read from memory while
  // the third pair is added to: their addresses use none of the registers
  // written before them.
  if (!DistinctFamilies({L1.reg, L2.reg, L3.reg, L4.reg, L7.reg, L8.reg})) return false;
  if (NamesAnyFamily(L1.operand, {L1.reg, L7.reg, L8.reg}) ||
      NamesAnyFamily(L3.operand, {L1.reg, L2.reg, L3.reg, L7.reg, L8.reg}))
    return false;

  // Lines 2, 1, 4 and 3 become the operations of lines 7, 8, 7 and 8: the
  // code byte, mnemonic and register field (as stored, unpadded texts kept)
  // are theirs, so later rules do not take them for loads; operand, type and
  // note stay those of the load.
  const int as[4] = {7, 8, 7, 8};
  NewLine made[4] = {r.Copy(2), r.Copy(1), r.Copy(4), r.Copy(3)};
  for (int i = 0; i < 4; ++i) {
    const WindowLine& op = r.L(as[i]);
    made[i].code(op.code).mnemonic(op.mnemonic);
    r.CopyRegisterField(made[i], as[i]);
  }
  return r.Replace({1, 2, 3, 4, 5, 6, 7, 8}, made[0], made[1], made[2], made[3]);
}

}  // namespace trimmo
