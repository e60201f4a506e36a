// A dump line assembled in a local buffer and printed in one piece. The
// dump writes millions of short fields; putting them side by side here
// saves a pool string for every intermediate concatenation.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "workfile.h"

namespace listak {

class Line {
 public:
  Line() { text_.resize(256); }

  Line& operator<<(std::string_view s) {
    if (s.empty()) return *this;  // an empty view may have no data pointer
    std::memcpy(Room(s.size()), s.data(), s.size());
    used_ += s.size();
    return *this;
  }
  Line& operator<<(const char* s) { return *this << std::string_view(s); }
  // Copies a temporary's text before the temporary is released.
  Line& operator<<(velt::Temp&& t) { return *this << t.view(); }
  Line& operator<<(const velt::Str& s) { return *this << s.view(); }

  // The signed decimal of v with its sign position (a blank for v >= 0).
  Line& Int(int32_t v) { return Field(v, 0); }

  // The same right-aligned in `width` columns, losing its leading
  // characters when wider; width 0 takes it as it is.
  Line& Field(int32_t v, int width) {
    // Digits from the right, then the sign position, then blanks.
    char digits[16];
    char* end = digits + sizeof digits;
    char* p = end;
    uint32_t magnitude = v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
    do {
      *--p = static_cast<char>('0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude != 0);
    *--p = v < 0 ? '-' : ' ';
    size_t length = static_cast<size_t>(end - p);
    size_t w = static_cast<size_t>(width);
    if (width == 0) return *this << std::string_view(p, length);
    char* at = Room(w);
    if (length < w) {
      std::memset(at, ' ', w - length);
      std::memcpy(at + (w - length), p, length);
    } else {
      std::memcpy(at, end - w, w);
    }
    used_ += w;
    return *this;
  }
  Line& Fmt5(int32_t v) { return Field(v, 5); }
  Line& Fmt8(int32_t v) { return Field(v, 8); }

  // The name of an expression node kind, without a pool string when the
  // keyword table has it.
  Line& ExprKind(int32_t code) {
    const char* name = velt::KeywordText(code);
    if (name != nullptr) return *this << name;
    return *this << velt::ExprName(code);
  }

  // Prints the line to channel 9 and starts an empty one.
  void Out() {
    velt::PrintOut(std::string_view(text_.data(), used_));
    used_ = 0;
  }

 private:
  // Space for `n` more bytes at the end of the line.
  char* Room(size_t n) {
    if (used_ + n > text_.size()) text_.resize((used_ + n) * 2);
    return text_.data() + used_;
  }

  std::string text_;
  size_t used_ = 0;
};

}  // namespace listak
