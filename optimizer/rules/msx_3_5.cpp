// Sign-extending move rules (MSX) for windows of three to five lines.
#include "lod_msx_kit.h"
#include "rules.h"

namespace trimmo {

using namespace lodmsx;

bool Peep3MSX(Rule& r) {
  if (r.w.PL2$.size() != 2) Halt("LEN(PL2$) <> 2 Peep3MSX");
  const WindowLine& L1 = r.L(1);
  const WindowLine& L2 = r.L(2);
  const WindowLine& L3 = r.L(3);

  // Extension moved into the accumulator before a CCALL (or CCALL16) line:
  // extend into the accumulator directly.
  // MSX r,x / MOV eax,r / CHR  ->  MSX eax,x / CHR
  if (CodesMatch(r, {{kMOV}, {kCCALL, kCCALL16}})) {
    const bool wide = Code(r, 3) == kCCALL;
    const bool types_fit = wide ? TypesAre(r, {"LL\xFA"}) : TypesAre(r, {"II\xFA"});
    if (!types_fit || L1.reg != L2.operand || L2.reg != (wide ? "eax" : "ax")) return false;
    NewLine a = r.Copy(1).reg(L2.reg).note(r.Join({1, 2}));
    return r.Replace({1, 2}, a);
  }

  // Extension, load, compare or test of the two registers: the extended
  // register against memory.
  // MSX r,x / LOD s,[m] / CMP r,s  ->  MSX r,x / CMP r,T: [m]
  // MSX r,x / LOD s,[m] / TEST s,r  ->  MSX r,x / TEST r,T: [m]
  if (CodesMatch(r, {{kLOD}, {kCMP, kTEST}})) {
    if (!TypesAre(r, {"LLL"})) return false;
    // The load must not overwrite the extended value.
    if (SameRegisterFamily(L2.reg, L1.reg)) return false;
    const bool loaded_second = L1.reg == L3.reg && L2.reg == L3.operand;
    const bool loaded_first = L1.reg == L3.operand && L2.reg == L3.reg;
    if (!loaded_second) {
      if (!loaded_first) return false;
      // This order swaps the compare's operands, which would turn an ordered
      // jump after it around; only the test may swap.
      if (Code(r, 3) == kCMP) return false;
    }
    NewLine a = r.Copy(3)
                    .reg(L1.reg)
                    .operand(FOO$(L1.type, L2.operand))
                    .note(r.Join({2, 3}));
    return r.Replace({2, 3}, a);
  }

  return false;
}

bool Peep4MSX(Rule& r) {
  if (r.w.PL2$.size() != 3) Halt("LEN(PL2$) <> 3 Peep4MSX");
  const WindowLine& L1 = r.L(1);
  const WindowLine& L2 = r.L(2);
  const WindowLine& L3 = r.L(3);
  const WindowLine& L4 = r.L(4);

  // Extension, add, move into eax before a CCALL line: compute in eax. The
  // add must not read the extended register, which is no longer written.
  // MSX r,x / ADD r,y / MOV eax,r / CHR  ->  MSX eax,x / ADD eax,y / CHR
  if (CodesAre(r, {kADD, kMOV, kCCALL})) {
    if (NamesFamily(L2.operand, L1.reg)) return false;
    return AddMovedToAccumulator(r);
  }

  // Extension, load, add, store: the add reads the loaded cell from memory.
  // MSX r,x / LOD s,[m] / ADD r,s / STO t,[n]  ->  MSX r,x / ADD r,[m] / STO t,[n]
  if (CodesAre(r, {kLOD, kADD, kSTO})) {
    if (!TypesAre(r, {"IIIB", "IIII", "LLLB", "LLLI", "LLLL"})) return false;
    if (L1.reg != L3.reg || L2.reg != L3.operand) return false;
    // The store stays and must not read the register of the deleted load.
    if (SameRegisterFamily(L4.reg, L2.reg) || NamesFamily(L4.operand, L2.reg)) return false;
    NewLine a = r.Copy(3).operand(L2.operand).note(r.Join({2, 3}));
    return r.Replace({2, 3}, a);
  }

  // Extension, load, logical operation, self-test of the result: the
  // operation reads memory and sets the flags itself.
  // MSX r,x / LOD s,[m] / AND r,s / OR r,r  ->  MSX r,x / AND r,[m]
  // MSX r,x / LOD s,[m] / AND s,r / OR s,s  ->  MSX r,x / AND r,[m]
  if (CodesAre(r, {kLOD, kLOg, kLOg})) {
    if (!TypesAre(r, {"LLLL"})) return false;
    const bool into_loaded = L1.reg == L3.operand && L2.reg == L3.reg && L2.reg == L4.reg &&
                             L2.reg == L4.operand;
    const bool into_extended = L1.reg == L3.reg && L1.reg == L4.reg && L1.reg == L4.operand &&
                               L2.reg == L3.operand;
    if (!into_loaded && !into_extended) return false;
    // The load must not overwrite the extended value.
    if (SameRegisterFamily(L2.reg, L1.reg)) return false;
    // An XOR of the register with itself clears it instead of testing it.
    if (L4.code == kXOR) return false;
    NewLine a = r.Copy(3).reg(L1.reg).operand(L2.operand).note(r.Join({2, 3, 4}));
    return r.Replace({2, 3, 4}, a);
  }

  // Extension, load, logical operation, store (possibly of the wide form of
  // the stored register).
  if (CodesAre(r, {kLOD, kLOg, kSTO})) {
    std::string_view prefix;
    if (TypesAre(r, {"IIII", "LLLL"}))
      prefix = "";
    else if (TypesAre(r, {"LLLI"}))
      prefix = "e";
    else
      return false;
    // R, the stored register at the width of the operation.
    auto is_r = [&](std::string_view s) { return IsJoined(s, prefix, L4.reg); };
    if (L1.operand == L4.operand || L2.operand == L4.operand) return false;
    // The load must not overwrite the extended value.
    if (SameRegisterFamily(L2.reg, L1.reg)) return false;
    // The loaded value combined into the extended register: read memory.
    // The kept store must not address through the deleted load's register.
    // MSX r,x / LOD s,[m] / AND r,s / STO r,[n]  ->  MSX r,x / AND r,[m] / STO r,[n]
    if (L1.reg == L3.reg && is_r(L1.reg) && L2.reg == L3.operand) {
      if (NamesFamily(L4.operand, L2.reg)) return false;
      NewLine a = r.Copy(3).operand(L2.operand).note(r.Join({2, 3}));
      return r.Replace({2, 3}, a);
    }
    // The extended value combined into the loaded register: extend into R
    // and combine with memory there. L1.reg is then never written and R is
    // written before the cell is read: the cell's address may name neither,
    // the store's address not L1.reg.
    // MSX r,x / LOD s,[m] / AND s,r / STO s,[n]  ->  MSX s,x / AND s,[m] / STO s,[n]
    if (L1.reg == L3.operand && L2.reg == L3.reg && is_r(L2.reg)) {
      if (NamesFamily(L2.operand, L1.reg) || NamesFamily(L2.operand, L2.reg)) return false;
      if (NamesFamily(L4.operand, L1.reg)) return false;
      NewLine a = r.Copy(1).reg(Concat(prefix, L4.reg));
      NewLine b =
          r.Copy(3).reg(Concat(prefix, L4.reg)).operand(L2.operand).note(r.Join({2, 3}));
      return r.Replace({1, 2, 3}, a, b);
    }
    return false;
  }

  return false;
}

bool Peep5MSX(Rule& r) {
  if (r.w.PL2$.size() != 4) Halt("LEN(PL2$) <> 4 Peep5MSX");
  const WindowLine& L1 = r.L(1);
  const WindowLine& L2 = r.L(2);
  const WindowLine& L3 = r.L(3);
  const WindowLine& L4 = r.L(4);

  // Extension, load, add or logical operation, move of the result into eax
  // before a CCALL line: compute in eax from memory.
  // MSX r,x / LOD s,[m] / ADD r,s / MOV eax,r / CHR  ->  MSX eax,x / ADD eax,[m] / CHR
  // MSX r,x / LOD s,[m] / ADD s,r / MOV eax,s / CHR  ->  MSX eax,x / ADD eax,[m] / CHR
  if (CodesMatch(r, {{kLOD}, {kADD, kLOg}, {kMOV}, {kCCALL}})) {
    if (!TypesAre(r, {"LLLLC"}) || L4.reg != "eax") return false;
    const bool into_extended = L1.reg == L3.reg && L1.reg == L4.operand && L2.reg == L3.operand;
    const bool into_loaded = L1.reg == L3.operand && L2.reg == L3.reg && L2.reg == L4.operand;
    if (!into_extended && !into_loaded) return false;
    // eax is written by the first line before line 2 reads its operand.
    if (NamesAFamily(L2.operand)) return false;
    // The load must not overwrite the extended value nor address through
    // the extended register, which is no longer written.
    if (SameRegisterFamily(L2.reg, L1.reg) || NamesFamily(L2.operand, L1.reg)) return false;
    NewLine a = r.Copy(1).reg(L4.reg);
    NewLine b = r.Copy(3).reg(L4.reg).operand(L2.operand).note(r.Join({2, 3, 4}));
    return r.Replace({1, 2, 3, 4}, a, b);
  }

  return false;
}

}  // namespace trimmo
