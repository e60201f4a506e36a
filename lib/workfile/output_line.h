// One output line laid out in a local buffer and handed to channel 9 in one
// piece, and the signed number field that every listing writes. The dump
// and the formatter write millions of short fields; laying them side by
// side here costs no pool string and one channel call per line.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "workfile.h"

namespace velt {

// Writes the signed decimal of v with its sign position (a blank for
// v >= 0) right-aligned in `width` columns at `out` and returns `width`; a
// wider text loses its leading characters. Width 0 writes the text as it
// is and returns its length. REQUIRES: `out` has room for max(width, 12).
inline size_t WriteSignedField(int32_t v, int width, char* out) {
  uint32_t magnitude = v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
  size_t w = static_cast<size_t>(width);
  if (width <= 0) {
    w = 2;  // sign position and the first digit
    for (uint32_t rest = magnitude / 10; rest != 0; rest /= 10) ++w;
  }
  // From the right: digits, the sign position, blanks; stopping at the
  // left edge keeps the rightmost characters of a text that is too wide.
  char* p = out + w;
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0 && p > out);
  if (p > out) *--p = v < 0 ? '-' : ' ';
  while (p > out) *--p = ' ';
  return w;
}

class OutputLine {
 public:
  OutputLine() { text_.resize(256); }

  OutputLine& operator<<(std::string_view s) {
    if (s.empty()) return *this;  // an empty view may have no data pointer
    std::memcpy(Room(s.size()), s.data(), s.size());
    used_ += s.size();
    return *this;
  }
  OutputLine& operator<<(const char* s) { return *this << std::string_view(s); }
  // A literal: its length is known without counting.
  template <size_t N>
  OutputLine& operator<<(const char (&s)[N]) {
    return *this << std::string_view(s, N - 1);
  }
  OutputLine& operator<<(char c) {
    *Room(1) = c;
    ++used_;
    return *this;
  }
  // Copies a temporary's text before the temporary is released.
  OutputLine& operator<<(Temp&& t) { return *this << t.view(); }
  OutputLine& operator<<(const Str& s) { return *this << s.view(); }

  // The signed decimal of v with its sign position (a blank for v >= 0).
  OutputLine& Int(int32_t v) { return Field(v, 0); }
  // The same right-aligned in `width` columns (see WriteSignedField).
  OutputLine& Field(int32_t v, int width) {
    used_ += WriteSignedField(v, width, Room(width > 12 ? static_cast<size_t>(width) : 12));
    return *this;
  }
  OutputLine& Fmt5(int32_t v) { return Field(v, 5); }
  OutputLine& Fmt8(int32_t v) { return Field(v, 8); }
  // The decimal of v without the sign position's blank.
  OutputLine& Plain(int32_t v) {
    char digits[12];
    size_t n = WriteSignedField(v, 0, digits);
    return v < 0 ? *this << std::string_view(digits, n) : *this << std::string_view(digits + 1, n - 1);
  }
  // `count` blanks.
  OutputLine& Blanks(size_t count) {
    std::memset(Room(count), ' ', count);
    used_ += count;
    return *this;
  }

  // The name of an expression node kind, without a pool string when the
  // keyword table has it.
  OutputLine& ExprKind(int32_t code) {
    const char* name = KeywordText(code);
    if (name != nullptr) return *this << name;
    return *this << ExprName(code);
  }

  size_t size() const { return used_; }
  std::string_view view() const { return std::string_view(text_.data(), used_); }

  // Hands the line and its line end to channel 9 (after any pieces of the
  // line kept by OutText) and starts an empty line.
  void Out() {
    PrintOutText(std::string_view(text_.data(), used_));
    used_ = 0;
  }
  // Starts an empty line without writing anything.
  void Clear() { used_ = 0; }

 private:
  // Space for `n` more bytes at the end of the line.
  char* Room(size_t n) {
    if (used_ + n > text_.size()) text_.resize((used_ + n) * 2);
    return text_.data() + used_;
  }

  std::string text_;
  size_t used_ = 0;
};

}  // namespace velt
