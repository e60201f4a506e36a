// Small matching helpers shared by the call rules (windows that start with a
// call). They only read the window; none of them edits the store.
#pragma once

#include <initializer_list>
#include <string_view>

#include "rule_match.h"

namespace trimmo::cal {

// A type (as letters) and the accumulator that line 2 must move out of when
// the window has that type.
struct TypedAcc {
  Types letters;
  std::string_view acc;
};

// True when the window's type letters are one of the listed ones (as
// TypesAre) and line 2's operand is the accumulator listed with them.
bool TypeWithAcc(const Rule& r, std::initializer_list<TypedAcc> table);

// True when the operand names a string routine: it begins with "jf$", "js$"
// or "j$S".
bool IsStringRoutine(std::string_view operand);

// True when one of the listed window lines has a register of the a family in
// its reg field (such a line would overwrite the call's result).
bool AnyTakesResult(const Rule& r, std::initializer_list<int> lines);

// True when line 2 moves the result into another register: it is not a move
// of a register onto itself ("MOV eax, eax"). Only then does dropping it
// leave a register stale, so ties against line 2's register apply only then.
bool LineTwoMoves(const Rule& r);

// True when `operand` names the family of one of `regs` (see NamesFamily).
bool NamesAnyFamily(std::string_view operand, std::initializer_list<std::string_view> regs);

// True when the line's reg field or its operand names `reg`'s family.
bool LineNamesFamily(const WindowLine& line, std::string_view reg);

// The routine that a call of `first` whose result goes straight into a call
// of `second` fuses into, or the empty text when the pair does not fuse.
// Both operands are given whole; only `first` is required to begin with
// "j$String".
std::string_view FusedStringRoutine(std::string_view first, std::string_view second);

}  // namespace trimmo::cal
