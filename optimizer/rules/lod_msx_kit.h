// Small matching helpers shared by the load and sign-extend rules. They only
// read window texts and never allocate, so a rule can test all its
// conditions before it builds any new text.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "rule_kit.h"

namespace trimmo::lodmsx {

// True when the window's type number is one of `allowed`.
inline bool TypeIs(const Rule& r, std::initializer_list<uint32_t> allowed) {
  for (uint32_t t : allowed) {
    if (r.w.T == t) return true;
  }
  return false;
}

// The window code of line k (categories folded), 2 <= k <= window size.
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

// True when `s` is the text `head` followed by the text `tail`.
inline bool IsJoined(std::string_view s, std::string_view head, std::string_view tail) {
  return s.size() == head.size() + tail.size() && s.substr(0, head.size()) == head &&
         s.substr(head.size()) == tail;
}

// True when `s` is the text a + b + c.
inline bool IsJoined(std::string_view s, std::string_view a, std::string_view b,
                     std::string_view c) {
  return s.size() == a.size() + b.size() + c.size() && s.substr(0, a.size()) == a &&
         IsJoined(s.substr(a.size()), b, c);
}

// True when `operand` contains "[" + reg + "]".
inline bool Holds(std::string_view operand, std::string_view reg) {
  for (std::size_t at = operand.find('['); at != std::string_view::npos;
       at = operand.find('[', at + 1)) {
    if (IsJoined(operand.substr(at + 1, reg.size() + 1), reg, "]")) return true;
  }
  return false;
}

// True when `s` is one or more decimal digits and nothing else.
inline bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// True when `reg` is "ecx", "cx" or "cl".
inline bool IsCFamily(std::string_view reg) { return SameRegisterFamily("ecx", reg); }

// For a line's type letter B or I: whether the literal `value` survives the
// narrowing (signed byte or signed word); every other type takes any value.
inline bool SignedFitsType(std::string_view type, int32_t value) {
  if (type == "B") return SignedB(value);
  if (type == "I") return SignedI(value);
  return true;
}

// The rewrite shared by the four-line load and sign-extend rules for the
// codes (ADD, MOV, 0x86): line 1 puts a value in a register, line 2 adds to
// that register, line 3 moves the sum into eax for the 0x86 line. Lines 1
// and 2 then work on eax directly. Returns whether it fired.
bool AddMovedToAccumulator(Rule& r);

}  // namespace trimmo::lodmsx
