// Text functions shared by the rewriting rules: operands, notes, numbers and
// jump conditions. They work on trimmed field texts and return new text.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string_view>

#include "line_record.h"
#include "support.h"

namespace trimmo {

using velt::StrRef;
using velt::Temp;

// Prints `message` on the console as one line, then stops the program with
// the fatal error report for STOP.
[[noreturn]] void Halt(StrRef message);

// A text the rules build for a new line, held in place rather than in the
// string pool: the rules build one each time they fire. Its pieces are
// window fields and short literals, so it is far below its capacity; a
// text that would pass it stops the run.
class RuleText {
 public:
  static constexpr std::size_t kCapacity = 2048;

  RuleText() = default;
  explicit RuleText(std::string_view text) { Append(text); }
  RuleText(const RuleText& other) : size_(other.size_) { std::memcpy(text_, other.text_, size_); }
  RuleText& operator=(const RuleText& other) {
    size_ = other.size_;
    std::memmove(text_, other.text_, size_);
    return *this;
  }

  void Append(std::string_view text) {
    if (text.size() > kCapacity - size_) Halt("Rule text too long");
    if (!text.empty()) std::memcpy(text_ + size_, text.data(), text.size());
    size_ += text.size();
  }
  void push_back(char c) {
    if (size_ == kCapacity) Halt("Rule text too long");
    text_[size_++] = c;
  }
  std::size_t size() const noexcept { return size_; }
  std::string_view view() const noexcept { return std::string_view(text_, size_); }
  operator std::string_view() const noexcept { return view(); }  // NOLINT: reads as a text

 private:
  char text_[kCapacity];
  std::size_t size_ = 0;
};

// The pieces one after the other ("a" + "b" + ...).
template <class... Pieces>
RuleText Concat(const Pieces&... pieces) {
  RuleText t;
  (t.Append(std::string_view(pieces)), ...);
  return t;
}

// The register of `family`'s family with the width class of `size`.
std::string_view FR$(std::string_view size, std::string_view family);
// `s` as a bracketed memory operand, prefix kept.
RuleText MemOperand(std::string_view s);
// `s` with at most one prefix and squeezed text.
RuleText FO$(std::string_view s);
// Like FO$, but a bracketed operand without prefix gets `type` as prefix.
RuleText FOO$(std::string_view type, std::string_view s);
// `s` without the empty-note marks at its ends.
Temp TrimBars(StrRef s);
// The notes joined by blanks, trimmed, then TrimBars.
Temp JoinNotes(StrRef a, StrRef b);
Temp JoinNotes(StrRef a, StrRef b, StrRef c);
Temp JoinNotes(StrRef a, StrRef b, StrRef c, StrRef d);
Temp JoinNotes(StrRef a, StrRef b, StrRef c, StrRef d, StrRef e);
Temp JoinNotes(StrRef a, StrRef b, StrRef c, StrRef d, StrRef e, StrRef f);
// The same for any number of notes given as views (fields of records or
// other text outside the pool).
Temp JoinNoteList(std::initializer_list<std::string_view> notes);
Temp JoinNoteSpan(std::span<const std::string_view> notes);
// The same text, in a buffer of its own that the next join overwrites.
std::string_view JoinNotesText(std::span<const std::string_view> notes);
// The same for notes that are not pool text (fields of records): when only
// one of them is not empty the text is a view of that note.
std::string_view JoinFieldNotes(std::span<const std::string_view> notes);

inline bool IsDecDigit(char c) { return c >= '0' && c <= '9'; }
// IsNumber for a text that is not empty and whose last character is not a
// decimal digit: hex digits followed by H or h, or octal digits followed by
// O or o.
bool IsSuffixedNumber(std::string_view s);

// A decimal number with an optional sign, or the hex or octal form (an
// empty run of digits before the base letter counts). Inline: every
// literal rule tests its literal first, at every call.
inline bool IsNumber(std::string_view s) {
  if (s.empty()) return false;
  // Most numbers are decimal: a last digit leaves no room for a base letter.
  if (!IsDecDigit(s.back())) return IsSuffixedNumber(s);
  const std::size_t first = s[0] == '-' || s[0] == '+' ? 1 : 0;
  for (std::size_t i = first; i + 1 < s.size(); ++i) {
    if (!IsDecDigit(s[i])) return false;
  }
  return true;
}
// Signed 32-bit value; larger values wrap (two's complement of the low 32 bits).
int32_t NumberValue(std::string_view s);

// True when the operand has a width prefix ("L: ", second and third
// characters ": ").
bool HasPrefix(std::string_view operand);

// Turns a conditional jump record into the opposite condition.
void InvertJmp(LineRecord& record);
// Turns a zero-test jump into the matching equality jump.
void JmpChange(LineRecord& record);

}  // namespace trimmo
