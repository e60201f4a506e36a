// Call rules for windows of 8 to 13 lines. Most remove the handling of a
// string returned by a function: the returned string is pushed, the address
// of a temporary is loaded and pushed, "S$ReturnString" copies it there, and
// the copy is moved into a work register and pushed for a string routine.
// When the final call is a string routine, it can take the pushed result
// itself and the copy is dropped. Two further cases let the store that ends a
// long address computation take the call's result from the accumulator.
#include "cal_match.h"
#include "rules.h"

namespace trimmo {

using namespace cal;

namespace {

// Exact type texts of the longer windows ("P" is not "L" here).
constexpr std::string_view kTypes9ReturnString = "$LLL" "\xFA" "LLL$";
constexpr std::string_view kTypes10ReturnString = "$LLL" "\xFA" "LLLL$";
constexpr std::string_view kTypes10ReturnTop = "$LLL" "\xFA" "LLLL" "\xFA";
constexpr std::string_view kTypes12 = "$LLL" "\xFA" "LLLLLL" "\xFA";
constexpr std::string_view kTypes13 = "$LLL" "\xFA" "LLLLLLL" "\xFA";

// The store that ends the window takes the result from the accumulator, at
// its own width; the move of the result (line 2) goes.
bool StoreFromAccumulator(Rule& r, int last) {
  NewLine a = r.Copy(last).reg(FR$(r.L(last).reg, r.L(2).operand));
  return r.Replace({2, last}, a);
}

// True when one of the kept lines `first` .. `last` names the family of line
// 2's register, in its reg field or operand: a kept line that reads it would
// read a stale value once the move goes, and one that writes it would change
// what the final store writes.
bool KeptLinesNameMovedRegister(const Rule& r, int first, int last) {
  for (int k = first; k <= last; ++k) {
    if (LineNamesFamily(r.L(k), r.L(2).reg)) return true;
  }
  return false;
}

// True when kept line k reads a register that the dropped lines of the
// returned-string copy set: the temporary's address (line 3's register) or
// the work register (line 6's). The register that a load writes is not read;
// `fresh` is a register that an earlier kept load has set again.
bool ReadsDroppedRegister(const Rule& r, int k, std::string_view fresh = {}) {
  const WindowLine& line = r.L(k);
  const unsigned char c = Code(r, k);
  const bool load = c == kLA || c == kLEA || c == kLOD || c == kLIT;
  for (std::string_view reg : {r.L(3).reg, r.L(6).reg}) {
    if (!fresh.empty() && SameRegisterFamily(reg, fresh)) continue;
    if (NamesFamily(line.operand, reg) || (!load && NamesFamily(line.reg, reg))) return true;
  }
  return false;
}

// The returned string's copy (lines 3 to 7) is dropped; line 2 pushes the
// result for the final call.
bool DropReturnedStringCopy(Rule& r) {
  return r.Delete({3, 4, 5, 6, 7});
}

}  // namespace

bool Peep8CAL(Rule& r) {
  // The result moved into a register that the store after an address
  // computation writes:
  // MOV r,eax / LEA .. LOD (the address) / STO r',[m]  ->  LEA .. LOD / STO acc',[m]
  if (CodesMatch(r, {{kMOV}, {kLEA, kLA}, {kLOD}, {kMUL}, {kSUB}, {kLOD}, {kSTO}})) {
    if (!TypesAre(r, {"LLLLLLLL"}) || r.L(2).operand != "eax") return false;
    if (!SameRegisterFamily(r.L(2).reg, r.L(8).reg)) return false;
    if (AnyTakesResult(r, {3, 4, 5, 6, 7})) return false;  // kept lines keep eax intact
    if (KeptLinesNameMovedRegister(r, 3, 7)) return false;
    return StoreFromAccumulator(r, 8);
  }

  // A returned string pushed at once for a string routine:
  // PSH eax / LA t,x / PSH t / CAL S$ReturnString / MOV w,eax / PSH w / CAL g
  //   ->  PSH eax / CAL g
  if (CodesMatch(r, {{kPSH}, {kLEA, kLA, kLOD}, {kPSH}, {kCAL}, {kMOV}, {kPSH}, {kCAL}})) {
    if (!r.w.ReturnStringCall) return false;
    if (!TypesAre(r, {"$LLL\xFALLL", "$LLL\xFALL\xFA", "$LLL\xFALL" "D", "$LLL\xFALL$"}))
      return false;
    if (!IsStringRoutine(r.L(8).operand)) return false;
    if (!SameRegisterFamily(r.L(2).reg, r.L(6).operand) ||
        !SameRegisterFamily(r.L(3).reg, r.L(4).reg) ||
        !SameRegisterFamily(r.L(6).reg, r.L(7).reg))
      return false;
    return DropReturnedStringCopy(r);
  }

  return false;
}

bool Peep9CAL(Rule& r) {
  // The result moved into a register that the store after a longer address
  // computation writes:
  // MOV r,eax / LA .. LOD (the address) / STO r',[m]  ->  LA .. LOD / STO acc',[m]
  if (CodesMatch(r, {{kMOV}, {kLA}, {kLOD}, {kMUL}, {kSUB}, {kIMUL}, {kLOD}, {kSTO}})) {
    if (!TypeStringIs(r, "LLLLLLLLL") && !TypeStringIs(r, "LLLLLLLLI")) return false;
    if (r.L(2).operand != "eax" || !SameRegisterFamily(r.L(2).reg, r.L(9).reg)) return false;
    if (AnyTakesResult(r, {3, 4, 5, 6, 7, 8})) return false;  // kept lines keep eax intact
    if (KeptLinesNameMovedRegister(r, 3, 8)) return false;
    return StoreFromAccumulator(r, 9);
  }

  // The same computation ending in a store through a pointer: left alone.
  if (CodesMatch(r, {{kMOV}, {kLA}, {kLOD}, {kMUL}, {kSUB}, {kIMUL}, {kLOD}, {kSTX}}))
    return false;

  // A returned string pushed after another argument: the other argument's
  // push, then the push of the result, then the string routine:
  // PSH eax / LA t,x / PSH t / CAL S$ReturnString / MOV w,eax / PSH s / PSH w / CAL g
  //   ->  PSH s / PSH eax / CAL g
  if (CodesMatch(r, {{kPSH}, {kLEA, kLA}, {kPSH}, {kCAL}, {kMOV}, {kPSH}, {kPSH}, {kCAL}})) {
    if (!r.w.ReturnStringCall || !TypeStringIs(r, kTypes9ReturnString)) return false;
    if (!IsStringRoutine(r.L(9).operand)) return false;
    if (r.L(2).reg != r.L(6).operand || r.L(3).reg != r.L(4).reg || r.L(6).reg != r.L(8).reg)
      return false;
    if (ReadsDroppedRegister(r, 7)) return false;  // the other push must not push t or w
    // The other push now reads memory before the string routine has filled
    // the temporary: only cells at fixed places (names, frame cells) other
    // than the temporary's own are known to be other cells.
    const std::string_view other = r.L(7).operand;
    const std::string_view temporary = r.L(3).operand;
    const std::initializer_list<std::string_view> pointers = {"eax", "ebx", "ecx", "edx",
                                                               "esi", "edi", "esp"};
    if (other.find('[') != std::string_view::npos &&
        (NamesAnyFamily(temporary, pointers) || NamesAnyFamily(other, pointers) ||
         other.find(temporary) != std::string_view::npos))
      return false;
    NewLine a = r.Copy(2);
    return r.Replace({2, 3, 4, 5, 6, 8}, a);
  }

  return false;
}

bool Peep10CAL(Rule& r) {
  if (!r.w.ReturnStringCall) return false;
  const bool result_first =
      CodesMatch(r, {{kPSH}, {kLA, kLEA}, {kPSH}, {kCAL}, {kMOV},
                         {kPSH}, {kLA, kLEA, kLOD, kLIT}, {kPSH}, {kCAL}});
  const bool result_last =
      CodesMatch(r, {{kPSH}, {kLA, kLEA}, {kPSH}, {kCAL}, {kMOV},
                         {kLA, kLEA, kLOD}, {kPSH}, {kPSH}, {kCAL}});
  if (!result_first && !result_last) return false;
  if (!TypeStringIs(r, kTypes10ReturnString) && !TypeStringIs(r, kTypes10ReturnTop)) return false;
  if (!IsStringRoutine(r.L(10).operand)) return false;
  if (r.L(2).reg != r.L(6).operand || r.L(3).reg != r.L(4).reg) return false;

  // The work register pushed first: drop the copy, line 2's push takes its place:
  // .. MOV w,eax / PSH w / LA s,x / PSH s / CAL g  ->  .. LA s,x / PSH s / CAL g
  // (only with that tail: in the other one line 7 is the argument's load)
  if (r.L(6).reg == r.L(7).reg && r.L(8).reg == r.L(9).reg) {
    if (Code(r, 7) != kPSH) return false;
    if (ReadsDroppedRegister(r, 8)) return false;  // the kept load must not read t or w
    return DropReturnedStringCopy(r);
  }

  // The work register pushed last: the other argument's load and push move
  // in front of line 2's push of the result:
  // PSH eax / .. MOV w,eax / LA s,x / PSH s / PSH w / CAL g  ->  LA s,x / PSH s / PSH eax / CAL g
  if (r.L(6).reg == r.L(9).reg && r.L(7).reg == r.L(8).reg) {
    // The moved lines must not overwrite the result that line 2 now pushes later.
    if (AnyTakesResult(r, {7, 8})) return false;
    if (ReadsDroppedRegister(r, 7)) return false;  // the moved load must not read t or w
    NewLine a = r.Copy(7);
    NewLine b = r.Copy(8);
    NewLine c = r.Copy(2);
    return r.Replace({2, 3, 4, 5, 6, 7, 8, 9}, a, b, c);
  }
  return false;
}

bool Peep12CAL(Rule& r) {
  if (!r.w.ReturnStringCall) return false;
  if (!CodesMatch(r, {{kPSH}, {kLEA, kLA}, {kPSH}, {kCAL}, {kMOV}, {kPSH}, {kLA, kLEA},
                             {kPSH}, {kLIT}, {kPSH}, {kCAL}}))
    return false;
  if (!TypeStringIs(r, kTypes12) || !IsStringRoutine(r.L(12).operand)) return false;
  // A returned string and two more arguments for a string routine:
  // .. MOV w,eax / PSH w / LA s,x / PSH s / LIT u,k / PSH u / CAL g
  //   ->  .. LA s,x / PSH s / LIT u,k / PSH u / CAL g
  if (r.L(2).reg != r.L(6).operand || r.L(3).reg != r.L(4).reg || r.L(6).reg != r.L(7).reg ||
      r.L(8).reg != r.L(9).reg || r.L(10).reg != r.L(11).reg)
    return false;
  if (ReadsDroppedRegister(r, 8)) return false;  // the kept load must not read t or w
  return DropReturnedStringCopy(r);
}

bool Peep13CAL(Rule& r) {
  if (!r.w.ReturnStringCall) return false;
  if (!CodesMatch(r, {{kPSH}, {kLEA}, {kPSH}, {kCAL}, {kMOV}, {kPSH}, {kLEA, kLOD},
                             {kADD}, {kPSH}, {kLIT}, {kPSH}, {kCAL}}))
    return false;
  if (!TypeStringIs(r, kTypes13) || !IsStringRoutine(r.L(13).operand)) return false;
  // A returned string, an offset address and a literal for a string routine:
  // .. MOV w,eax / PSH w / LEA s,x / ADD s,k / PSH s / LIT u,k / PSH u / CAL g
  //   ->  .. LEA s,x / ADD s,k / PSH s / LIT u,k / PSH u / CAL g
  if (r.L(2).reg != r.L(6).operand || r.L(3).reg != r.L(4).reg || r.L(6).reg != r.L(7).reg ||
      r.L(8).reg != r.L(9).reg || r.L(8).reg != r.L(10).reg || r.L(11).reg != r.L(12).reg)
    return false;
  // The kept load and the add must not read t or w; the add's own register
  // is the one the load has just set.
  if (ReadsDroppedRegister(r, 8) || ReadsDroppedRegister(r, 9, r.L(8).reg)) return false;
  return DropReturnedStringCopy(r);
}

}  // namespace trimmo
