// Small matching helpers shared by the load and sign-extend rules. They only
// read window texts and never allocate, so a rule can test all its
// conditions before it builds any new text.
#pragma once

#include <string_view>

#include "rule_match.h"

namespace trimmo::lodmsx {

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

// True when `reg` is "ecx", "cx" or "cl".
inline bool IsCFamily(std::string_view reg) { return SameRegisterFamily("ecx", reg); }

// The rewrite shared by the four-line load and sign-extend rules for the
// codes (ADD, MOV, CCALL): line 1 puts a value in a register, line 2 adds to
// that register, line 3 moves the sum into eax for the CCALL line. Lines 1
// and 2 then work on eax directly. Returns whether it fired.
// LOD r,x / ADD r,y / MOV eax,r / CHR  ->  LOD eax,x / ADD eax,y / CHR   (MSX alike)
bool AddMovedToAccumulator(Rule& r);

}  // namespace trimmo::lodmsx
