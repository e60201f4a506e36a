// One output line laid out in a local buffer and handed to channel 9 in one
// piece, with the signed number fields (velt::WriteSignedField) that every
// listing writes. The dump and the formatter write millions of short
// fields; laying them side by side here costs no pool string and one
// channel call per line.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "support.h"
#include "workfile.h"

namespace velt {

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
  OutputLine& Plain(int32_t v) { return *this << SignedText(v).plain(); }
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
