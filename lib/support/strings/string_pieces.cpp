// Taking pieces of strings, trimming and case. Lengths and positions are
// compared unsigned where a negative value must behave as a huge one.
#include <cstring>

#include "string_functions.h"
#include "strings_pool.h"

namespace velt {

using pool::Piece;

namespace {

bool IsWhiteByte(char c) { return c == ' ' || c == '\t' || c == '\0'; }
bool IsBlankByte(char c) { return c == ' '; }

// The piece of `s` left after dropping the bytes that `drop` accepts at
// the chosen ends.
template <class Drop>
Temp TrimEnds(StrRef& s, bool front, bool back, Drop drop) {
  std::string_view text = s.view();
  size_t first = 0, last = text.size();
  if (front) {
    while (first < last && drop(text[first])) ++first;
  }
  if (back) {
    while (last > first && drop(text[last - 1])) --last;
  }
  return Piece(s, static_cast<uint32_t>(first), static_cast<uint32_t>(last - first));
}

}  // namespace

Temp Left(StrRef s, int32_t n) {
  uint32_t length = s.size();
  uint32_t count = static_cast<uint32_t>(n);
  return Piece(s, 0, count < length ? count : length);
}

Temp Right(StrRef s, int32_t n) {
  uint32_t length = s.size();
  uint32_t count = static_cast<uint32_t>(n);
  if (count > length) count = length;
  return Piece(s, length - count, count);
}

Temp Mid(StrRef s, int32_t start, int32_t count) {
  uint32_t length = s.size();
  uint32_t offset = static_cast<uint32_t>(start) - 1;  // start 0 wraps to huge
  if (offset >= length) return Piece(s, 0, 0);
  uint32_t rest = length - offset;
  uint32_t wanted = static_cast<uint32_t>(count);
  return Piece(s, offset, wanted < rest ? wanted : rest);
}

Temp MidRest(StrRef s, int32_t start) { return Mid(std::move(s), start, -1); }

Temp Trim(StrRef s) { return TrimEnds(s, true, true, IsBlankByte); }
Temp RTrim(StrRef s) { return TrimEnds(s, false, true, IsBlankByte); }
Temp LTrim(StrRef s) { return TrimEnds(s, true, false, IsBlankByte); }
Temp TrimWhite(StrRef s) { return TrimEnds(s, true, true, IsWhiteByte); }

Temp UCase(StrRef s) {
  Temp result = Piece(s, 0, s.size());
  if (!result.empty()) {
    char* text = result.cell()->raw_text();
    for (uint32_t i = 0, n = result.size(); i < n; ++i) {
      if (text[i] >= 'a' && text[i] <= 'z') text[i] = static_cast<char>(text[i] - 'a' + 'A');
    }
  }
  return result;
}

void ReplaceByte(Str& s, int old_byte, int new_byte) {
  if (s.empty()) return;
  char from = static_cast<char>(old_byte);
  char to = static_cast<char>(new_byte);
  char* text = s.raw_text();
  for (uint32_t i = 0, n = s.size(); i < n; ++i) {
    if (text[i] == from) text[i] = to;
  }
}

}  // namespace velt
