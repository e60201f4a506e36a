// Matching helpers of the call rules.
#include "cal_match.h"

namespace trimmo::cal {

// Each list-driven check here stops at its first hit, so an empty list yields false.
bool TypeWithAcc(const Rule& r, std::initializer_list<TypedAcc> table) {
  for (const TypedAcc& t : table) {
    // The first entry with matching letters decides; a later one with the same letters is not
    // tried.
    if (TypesAre(r, {t.letters})) return r.L(2).operand == t.acc;
  }
  return false;
}

bool IsStringRoutine(std::string_view operand) {
  std::string_view head = operand.substr(0, 3);
  // An operand under three characters gives a shorter head, which matches none.
  return head == "jf$" || head == "js$" || head == "j$S";
}

bool AnyTakesResult(const Rule& r, std::initializer_list<int> lines) {
  for (int k : lines) {
    if (IsAFamily(r.L(k).reg)) return true;
  }
  return false;
}

// Compared directly, not by family: eax from ax counts as a move.
bool LineTwoMoves(const Rule& r) { return r.L(2).reg != r.L(2).operand; }

bool NamesAnyFamily(std::string_view operand, std::initializer_list<std::string_view> regs) {
  for (std::string_view reg : regs) {
    if (NamesFamily(operand, reg)) return true;
  }
  return false;
}

bool LineNamesFamily(const WindowLine& line, std::string_view reg) {
  return NamesFamily(line.reg, reg) || NamesFamily(line.operand, reg);
}

}  // namespace trimmo::cal
