// Call rules for six-line windows. The chief one fuses two string-runtime
// calls: a concatenation whose result is handed straight to a further
// concatenation or to the string assignment becomes one call of a wider
// routine. The others make the lines after a call use the accumulator.
#include "cal_match.h"
#include "rules.h"

namespace trimmo {

using namespace cal;

namespace {

// The routines that fuse, by the first call's name after "j$String" followed
// by the second call's name after its first eight characters. Each fused
// routine takes one argument (four bytes of stack) more than the first call.
struct Fusion {
  std::string_view key;
  std::string_view routine;
};

constexpr Fusion kFusions[] = {
    {"Concat@8Assign@8", "j$StringConcatAssign@12"},
    {"ConcatConcat@12Assign@8", "j$StringConcatConcatAssign@16"},
    {"ConcatConcatConcat@16Assign@8", "j$StringConcatConcatConcatAssign@20"},
    {"ConcatConcatConcatConcat@20Assign@8", "j$StringConcatConcatConcatConcatAssign@24"},
    {"Concat@8Concat@8", "j$StringConcatConcat@12"},
    {"ConcatConcat@12Concat@8", "j$StringConcatConcatConcat@16"},
    {"ConcatConcatConcat@16Concat@8", "j$StringConcatConcatConcatConcat@20"},
    {"ConcatConcatConcatConcat@20Concat@8", "j$StringConcatConcatConcatConcatConcat@24"},
};

constexpr std::string_view kStringPrefix = "j$String";

// Text from the ninth character on (empty for shorter texts).
std::string_view FromNinth(std::string_view s) { return s.size() > 8 ? s.substr(8) : ""; }

}  // namespace

namespace cal {

std::string_view FusedStringRoutine(std::string_view first, std::string_view second) {
  if (first.substr(0, kStringPrefix.size()) != kStringPrefix) return {};
  // The key is the two rests joined; compare piecewise so nothing is built.
  const std::string_view a = FromNinth(first);
  const std::string_view b = FromNinth(second);
  for (const Fusion& f : kFusions) {
    if (f.key.size() == a.size() + b.size() && f.key.substr(0, a.size()) == a &&
        f.key.substr(a.size()) == b)
      return f.routine;
  }
  return {};
}

}  // namespace cal

bool Peep6CAL(Rule& r) {
  const WindowLine& L1 = r.L(1);
  const WindowLine& L2 = r.L(2);
  const WindowLine& L3 = r.L(3);
  const WindowLine& L4 = r.L(4);
  const WindowLine& L5 = r.L(5);
  const WindowLine& L6 = r.L(6);
  if (Code(r, 2) != kMOV) return false;
  if (r.w.PL3$.size() != 4) Halt("LEN(PL3$) <> 4 Peep6CAL");
  const bool with_eax = L2.operand == "eax";
  const bool moves = LineTwoMoves(r);

  // Sign extension added to the result and moved into eax for a CCALL line:
  // MOV r,eax / MSX s,x / ADD r,s / MOV eax,r / CHR  ->  MSX s,x / ADD eax,s / CHR
  if (CodesAre(r, {kMOV, kMSX, kADD, kMOV, kCCALL})) {
    if (!TypesAre(r, {"LLLLLC"}) || !with_eax) return false;
    if (L2.reg != L4.reg || L4.reg != L5.operand || L3.reg != L4.operand) return false;
    // Line 6 reads eax, and the extension must not overwrite the result.
    if (L5.reg != "eax" || AnyTakesResult(r, {3})) return false;
    // Nor overwrite r or read it: r is no longer set.
    if (moves && (SameRegisterFamily(L3.reg, L2.reg) || NamesFamily(L3.operand, L2.reg)))
      return false;
    NewLine a = r.Copy(3).note(r.Join({2, 3}));
    NewLine b = r.Copy(4).reg(L2.operand).note(r.Join({4, 5}));
    return r.Replace({2, 3, 4, 5}, a, b);
  }

  // A loaded value added to the result and moved into eax for a CCALL line:
  // MOV r,eax / LOD s,[m] / ADD r,s / MOV eax,r / CHR  ->  ADD eax,[m] / CHR
  if (CodesAre(r, {kMOV, kLOD, kADD, kMOV, kCCALL})) {
    if (!TypesAre(r, {"LLLLLC"}) || !with_eax) return false;
    if (L2.reg != L4.reg || L4.reg != L5.operand || L3.reg != L4.operand) return false;
    if (L5.reg != "eax") return false;  // line 6 reads eax
    // The load must not overwrite r (ADD r,r would add [m] to itself), nor
    // read r through its address.
    if (SameRegisterFamily(L3.reg, L2.reg)) return false;
    if (moves && NamesFamily(L3.operand, L2.reg)) return false;
    NewLine a =
        r.Copy(4).reg(L2.operand).operand(L3.operand).note(r.Join({2, 3, 4, 5}));
    return r.Replace({2, 3, 4, 5}, a);
  }

  // A concatenation whose result is pushed for the next string call:
  // CAL f / MOV r,eax / PSH r / LA s,x / PSH s / CAL g  ->  LA s,x / PSH s / CAL fg
  if (CodesMatch(r, {{kMOV}, {kPSH}, {kLEA, kLA, kLOD}, {kPSH}, {kCAL}})) {
    // Both calls are string routines; the key alone does not read the
    // second call's first eight characters.
    if (L6.operand.substr(0, kStringPrefix.size()) != kStringPrefix) return false;
    const std::string_view fused = FusedStringRoutine(L1.operand, L6.operand);
    if (fused.empty()) return false;
    // Line 4 now runs before the first call and its pushes: it must not read
    // a register the call writes (its result in edx:eax, ecx), the moved
    // register or the stack pointer.
    if (NamesAnyFamily(L4.operand, {"eax", "ecx", "edx", L2.reg, "esp"})) return false;
    // A load that now runs before the pushes may read their cells when its
    // address register points at the stack top: only frame and named cells.
    if (Code(r, 4) == kLOD && NamesAnyFamily(L4.operand, {"ebx", "ecx", "edx", "esi", "edi"}))
      return false;
    if (L2.reg != L3.reg || L4.reg != L5.reg) return false;
    if (!with_eax) return false;  // line 3 must push the concatenation's result
    NewLine a = r.Copy(4);
    NewLine b = r.Copy(5);
    NewLine c = r.Copy(6).operand(fused);
    return r.Replace({1, 2, 3, 4, 5, 6}, a, b, c);
  }

  // An address loaded and pushed between the result's move and its push:
  // MOV r,eax / LA s,x / PSH s / PSH r / CAL g  ->  LA s,x / PSH s / PSH eax / CAL g
  if (CodesAre(r, {kMOV, kLA, kPSH, kPSH, kCAL})) {
    if (!with_eax || !TypesAre(r, {"$LLLL$", "$LLLL\xFA", "\xFALLLL$"})) return false;
    if (L2.reg != L5.reg || L3.reg != L4.reg) return false;
    if (AnyTakesResult(r, {3, 4})) return false;
    // The kept load must neither overwrite r nor read it: r is no longer set.
    if (moves && (SameRegisterFamily(L3.reg, L2.reg) || NamesFamily(L3.operand, L2.reg)))
      return false;
    NewLine a = r.Copy(5).reg(L2.operand);
    return r.Replace({2, 5}, a);
  }

  // Complement of the result, then a logical operation with it, then a
  // self-test before a zero-test jump:
  // MOV r,eax / NOT r / AND s,r / TEST s,s / Jz  ->  NOT eax / AND s,eax / Jz
  if (CodesAre(r, {kMOV, kNOT, kLOg, kLOg, kJJt})) {
    if (!TypesAre(r, {"LLLLL\xFA"}) || !with_eax || L5.reg != L5.operand) return false;
    if (L2.reg == L3.reg && L2.reg == L4.operand && L4.reg == L5.reg) {
      // An exclusive-or of a register with itself is no test of line 4's result.
      if (L5.code == kXOR) return false;
      // s must be neither r (no longer set) nor eax (now complemented).
      if (moves && (SameRegisterFamily(L4.reg, L2.reg) || IsAFamily(L4.reg))) return false;
      NewLine a = r.Copy(3).reg(L2.operand).note(r.Join({2, 3}));
      NewLine b = r.Copy(4).operand(L2.operand).note(r.Join({4, 5}));
      return r.Replace({2, 3, 4, 5}, a, b);
    }
    // The other shape would drop line 4 and leave line 5 testing a stale
    // register: never rewritten.
    return false;
  }

  // A loaded value combined with the result, then a self-test before a
  // zero-test jump:
  // MOV r,eax / LOD s,[m] / AND s,r / TEST s,s / Jz  ->  AND eax,[m] / Jz
  if (CodesAre(r, {kMOV, kLOD, kLOg, kLOg, kJJt})) {
    if (!TypesAre(r, {"LLLLL\xFA"}) || !with_eax || L5.reg != L5.operand) return false;
    if (L2.reg != L4.operand || L3.reg != L4.reg || L3.reg != L5.reg) return false;
    // The load must not overwrite r (AND r,r would combine [m] with itself),
    // nor read r through its address.
    if (SameRegisterFamily(L3.reg, L2.reg)) return false;
    if (moves && NamesFamily(L3.operand, L2.reg)) return false;
    if (L5.code == kXOR) return false;  // an exclusive-or is no test
    NewLine a =
        r.Copy(4).reg(L2.operand).operand(L3.operand).note(r.Join({1, 2, 3, 4}));
    return r.Replace({2, 3, 4, 5}, a);
  }

  // A loaded value complemented, combined with the result and stored:
  // MOV r,acc / LOD s,[m] / NOT s / AND s,r / STO s,[n]
  //   ->  LOD s,[m] / NOT s / AND s,acc / STO s,[n]
  if (CodesAre(r, {kMOV, kLOD, kNOT, kLOg, kSTO})) {
    if (!TypeWithAcc(r, {{"IIIIII", "ax"}, {"LLIIII", "eax"}})) return false;
    if (!SameRegisterFamily(L2.reg, L5.operand) ||
        !SameRegisterFamily4(L3.reg, L4.reg, L5.reg, L6.reg))
      return false;
    if (AnyTakesResult(r, {3, 4})) return false;
    // The kept lines must neither overwrite r nor read it: r is no longer set.
    if (moves && (SameRegisterFamily(L3.reg, L2.reg) || NamesFamily(L3.operand, L2.reg) ||
                  NamesFamily(L6.operand, L2.reg)))
      return false;
    NewLine a = r.Copy(5).operand(FR$(L5.operand, L2.operand));
    return r.Replace({2, 5}, a);
  }

  return false;
}

}  // namespace trimmo
