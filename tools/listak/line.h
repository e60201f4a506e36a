// A dump line assembled in a local buffer and printed in one piece. The
// dump writes millions of short fields; putting them side by side here
// saves a pool string for every intermediate concatenation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "workfile.h"

namespace velt::listak {

class Line {
 public:
  Line() { text_.reserve(256); }

  Line& operator<<(std::string_view s) {
    text_.append(s);
    return *this;
  }
  Line& operator<<(const char* s) { return *this << std::string_view(s); }
  // Copies a temporary's text before the temporary is released.
  Line& operator<<(Temp&& t) {
    text_.append(t.view());
    return *this;
  }
  Line& operator<<(const Str& s) {
    text_.append(s.view());
    return *this;
  }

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
    int length = static_cast<int>(end - p);
    if (width == 0) {
      text_.append(p, static_cast<size_t>(length));
    } else if (length < width) {
      text_.append(static_cast<size_t>(width - length), ' ');
      text_.append(p, static_cast<size_t>(length));
    } else {
      text_.append(end - width, static_cast<size_t>(width));
    }
    return *this;
  }

  // The name of an expression node kind, without a pool string when the
  // keyword table has it.
  Line& ExprKind(int32_t code) {
    const char* name = KeywordText(code);
    if (name != nullptr) return *this << name;
    return *this << ExprName(code);
  }
  Line& Fmt5(int32_t v) { return Field(v, 5); }
  Line& Fmt8(int32_t v) { return Field(v, 8); }

  // Prints the line to channel 9 and starts an empty one.
  void Out() {
    PrintOut(std::string_view(text_));
    text_.clear();
  }

 private:
  std::string text_;
};

}  // namespace velt::listak
