// Load rules for windows of six to eight lines, selected by the whole code
// text of lines 2 to n: mostly 64-bit values handled as two 32-bit halves.
#include <cstring>

#include "lod_msx_kit.h"
#include "rules.h"

namespace trimmo {

using namespace lodmsx;
using velt::Concat;

bool Peep6LOD(Rule& r) {
  const WindowLine& L1 = r.L(1);
  const WindowLine& L2 = r.L(2);
  const WindowLine& L3 = r.L(3);
  const WindowLine& L4 = r.L(4);
  const WindowLine& L5 = r.L(5);
  const WindowLine& L6 = r.L(6);

  // Both halves of a 64-bit cell loaded, two other pushes, then the halves
  // pushed: the other pushes first, then the halves from memory, high first.
  if (CodesAre(r, {0x9D, 0xA9, 0xA9, 0xA9, 0xA9})) {
    if (r.w.T != TypeNumber("llllll") || L1.reg != L6.reg || L2.reg != L5.reg) return false;
    if (!IsJoined(L2.operand, L1.operand, "+4")) return false;
    NewLine a = r.Copy(2).mnemonic("PSH").code(0xA9).reg(" ").note(r.Join({1, 2, 5, 6}));
    NewLine b = r.Copy(1).mnemonic("PSH").code(0xA9).reg(" ").note(" ");
    NewLine c = r.Copy(3);
    NewLine d = r.Copy(4);
    r.Replace({1, 2, 3, 4, 5, 6}, c, d, a, b);
    return true;
  }

  // Both halves of a 64-bit cell loaded, two complements, then the halves
  // combined into the complemented pair: the operations read memory.
  if (CodesAre(r, {0x9D, 0xA5, 0xA5, 0xE2, 0xE2})) {
    if (r.w.T != TypeNumber("llllll") || !IsJoined(L2.operand, L1.operand, "+4")) return false;
    if (L1.reg != L5.operand || L2.reg != L6.operand) return false;
    if (L3.reg != L5.reg || L4.reg != L6.reg) return false;
    NewLine a = r.Copy(5).operand(L1.operand).note(r.Join({1, 2, 5, 6}));
    NewLine b = r.Copy(6).operand(L2.operand).note(" ");
    r.Replace({1, 2, 5, 6}, a, b);
    return true;
  }

  // A cell loaded through a pointer, 1 added and stored back through the
  // same pointer: one INC on the cell.
  if (CodesAre(r, {0x9E, 0x9F, 0x81, 0x9D, 0xC5})) {
    if (r.w.T != TypeNumber("LLLLLL") || L3.operand != "1" || L1.operand != L5.operand)
      return false;
    if (!IsJoined(L2.operand, "L: [", L1.reg, "]")) return false;
    if (L2.reg != L4.reg || L2.reg != L6.reg || L3.reg != L4.operand) return false;
    if (!IsJoined(L6.operand, "L: [", L5.reg, "]")) return false;
    NewLine a = r.Copy(2)
                    .mnemonic("INC")
                    .code(0x8C)
                    .reg(" ")
                    .operand(L2.operand)
                    .note(r.Join({2, 3, 4, 5, 6}));
    r.Replace({2, 3, 4, 5, 6}, a);
    return true;
  }

  // The same sequence with a subtract (0x9E, 0x9F, 0xC6, 0x9D, 0xC5) is left
  // alone.

  // Two 64-bit values loaded as halves and added: the addition reads the
  // second value from memory.
  if (CodesAre(r, {0x9D, 0x9D, 0x9D, 0x81, 0x80})) {
    if (r.w.T != TypeNumber("LLLLLL") || L1.reg != L6.reg || L2.reg != L5.reg) return false;
    if (L3.reg != L6.operand || L4.reg != L5.operand) return false;
    if (!IsJoined(L1.operand, L2.operand, "+4") || !IsJoined(L3.operand, L4.operand, "+4"))
      return false;
    NewLine a = r.Copy(5).operand(L4.operand).note(L4.note);
    NewLine b = r.Copy(6).operand(L3.operand).note(L3.note);
    r.Replace({3, 4, 5, 6}, a, b);
    return true;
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
  if (!CodesAre(r, {0x81, 0x9E, 0xE2, 0x9D, 0x81, 0xC5})) return false;
  if (!TypeIs(r, {TypeNumber("LLIILLI"), TypeNumber("LLLLLLL")})) return false;
  if (L1.reg != L2.reg || L1.operand != L5.operand || !Holds(L3.operand, L2.reg)) return false;
  // The offset goes into the address text: it must be a number.
  if (L2.operand != L6.operand || !IsNumber(L2.operand)) return false;
  if (L3.reg != L4.reg || L5.reg != L6.reg || !Holds(L7.operand, L6.reg)) return false;
  if (L4.reg != L7.reg) return false;
  NewLine a =
      r.Copy(4)
          .reg(" ")
          .operand(FOO$(L4.type, Concat("[", L1.reg, "+", L2.operand, "], ", L4.operand)))
          .note(r.Join({2, 3, 4, 5, 6, 7}));
  r.Replace({2, 3, 4, 5, 6, 7}, a);
  return true;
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
  if (!CodesAre(r, {0x9D, 0x9D, 0x9D, 0x81, 0x80, 0x81, 0x80})) return false;
  if (r.w.T != TypeNumber("llllllll")) return false;
  if (L1.reg != L6.reg || L2.reg != L5.reg || L3.reg != L6.operand) return false;
  if (L4.reg != L5.operand || L5.reg != L7.operand || L6.reg != L8.operand) return false;
  if (L1.reg != L8.operand || L2.reg != L7.operand) return false;
  if (!IsJoined(L1.operand, L2.operand, "+4") || !IsJoined(L3.operand, L4.operand, "+4"))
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
    std::memcpy(made[i].record().reg, r.store()[r.N(as[i])].reg, sizeof(LineRecord::reg));
  }
  r.Replace({1, 2, 3, 4, 5, 6, 7, 8}, made[0], made[1], made[2], made[3]);
  return true;
}

}  // namespace trimmo
