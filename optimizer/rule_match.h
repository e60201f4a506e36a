// Conditions that rules of every family test on a window: its type number,
// its codes, and a few facts about operand texts. They only read the window
// and never allocate, so a rule can test all its conditions before it builds
// any new text.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "rule_kit.h"

namespace trimmo {

// Type letters as a rule writes them ("LLLI", "II\xFA"): their type number,
// made at compile time. A letter that has no digit is a build error, so a
// slip in a rule's letters cannot pass as a letter the number skips.
class Types {
 public:
  consteval Types(const char* letters) : number_(0) {  // NOLINT: reads as the letters
    for (const char* p = letters; *p != '\0'; ++p) {
      const int digit = TypeDigit(static_cast<unsigned char>(*p));
      if (digit < 0) throw "a type letter without a digit";  // not a constant: a build error
      number_ = number_ * 16 + static_cast<uint32_t>(digit);
    }
  }
  constexpr uint32_t number() const { return number_; }

 private:
  uint32_t number_;
};
static_assert(Types("LLLC").number() == TypeNumber("LLLC") && Types("PI").number() == 0x42);

// True when the window's type letters are one of `allowed`: its type number
// equals theirs, so "P" counts as "L" (windows of one to eight lines).
inline bool TypesAre(const Rule& r, std::initializer_list<Types> allowed) {
  for (const Types& t : allowed) {
    if (r.w.T == t.number()) return true;
  }
  return false;
}

// True when the window's type string is exactly `letters`, letter for
// letter (the long call windows, which have no type number).
inline bool TypeStringIs(const Rule& r, std::string_view letters) {
  return r.w.type_string == letters;
}

// The window code of line k (categories folded), 1 <= k <= window size.
inline unsigned char Code(const Rule& r, int k) {
  return static_cast<unsigned char>(r.w.code_string[k - 1]);
}

// True when the window codes of lines 2 .. n are exactly `codes`.
inline bool CodesAre(const Rule& r, std::initializer_list<unsigned char> codes) {
  if (r.w.PL2$.size() != codes.size()) return false;
  std::size_t i = 0;
  for (unsigned char c : codes) {
    if (static_cast<unsigned char>(r.w.PL2$[i++]) != c) return false;
  }
  return true;
}

// One line's position in a code row: the window codes allowed there.
using Choice = std::initializer_list<unsigned char>;

// True when `codes` has exactly one code per position and each code is one
// of its position's choices.
inline bool CodesMatch(std::string_view codes, std::initializer_list<Choice> positions) {
  if (codes.size() != positions.size()) return false;
  std::size_t i = 0;
  for (const Choice& choice : positions) {
    const auto c = static_cast<unsigned char>(codes[i++]);
    bool found = false;
    for (unsigned char allowed : choice) found = found || c == allowed;
    if (!found) return false;
  }
  return true;
}

// The same for the window codes of lines 2 .. n: CodesMatch(r, {{kLOD}, {kCMP,
// kTEST}}) is CodesAre(r, {kLOD, kCMP}) || CodesAre(r, {kLOD, kTEST}).
inline bool CodesMatch(const Rule& r, std::initializer_list<Choice> positions) {
  return CodesMatch(r.w.PL2$, positions);
}

// True when `operand` contains "[" + reg + "]".
inline bool Holds(std::string_view operand, std::string_view reg) {
  for (std::size_t at = operand.find('['); at != std::string_view::npos;
       at = operand.find('[', at + 1)) {
    std::string_view rest = operand.substr(at + 1);
    if (rest.size() > reg.size() && rest.substr(0, reg.size()) == reg && rest[reg.size()] == ']')
      return true;
  }
  return false;
}

// True when `wide` is "e" followed by `narrow` ("eax" and "ax").
inline bool IsWideOf(std::string_view wide, std::string_view narrow) {
  return wide.size() == narrow.size() + 1 && wide[0] == 'e' && wide.substr(1) == narrow;
}

// True when `s` is one or more decimal digits and nothing else.
inline bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// For a line's type letter B or I: whether `value` lies in the signed range
// of that width (so it survives a sign extension from it, or a compare
// narrowed to it); every other type takes any value.
inline bool SignedFitsType(std::string_view type, int32_t value) {
  if (type == "B") return SignedB(value);
  if (type == "I") return SignedI(value);
  return true;
}

// True when the line is a stack-form floating-point line: type, register
// and operand all the stack top.
inline bool IsStackTop(const WindowLine& l) {
  return l.type == kStackTop && l.reg == kStackTop && l.operand == kStackTop;
}

}  // namespace trimmo
