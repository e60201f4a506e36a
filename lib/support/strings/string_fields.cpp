// Fields separated by a one-byte delimiter. Bytes 0 to 4 open embedded
// binary tokens (values the compiler writes into field texts): a token's
// bytes never end a field, whatever their value.
#include "string_functions.h"
#include "strings_pool.h"

namespace velt {
namespace {

// Bytes that follow the opening byte of a token of each kind.
constexpr uint32_t kTokenTail[5] = {1, 1, 6, 2, 2};

int32_t FindField(std::string_view text, char delimiter, int32_t n, int32_t& length) {
  int64_t start = length == 0 ? 1 : length;
  length = 0;
  if (text.empty() || n <= 0 || start < 0 || start > static_cast<int64_t>(text.size())) return 0;
  size_t end = text.size();
  while (end > 0 && text[end - 1] == delimiter) --end;
  size_t i = static_cast<size_t>(start) - 1;
  if (i >= end) return 0;

  int32_t field = 1;
  size_t field_start = i;
  while (i < end) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c <= 4) {
      size_t after = i + 1 + kTokenTail[c];
      if (after < end && static_cast<unsigned char>(text[after]) == c) ++after;
      i = after < end ? after : end;
      continue;
    }
    if (text[i] == delimiter) {
      if (field == n) {
        length = static_cast<int32_t>(i - field_start);
        return static_cast<int32_t>(field_start) + 1;
      }
      ++field;
      field_start = i + 1;
    }
    ++i;
  }
  if (field != n) return 0;
  length = static_cast<int32_t>(end - field_start);
  return static_cast<int32_t>(field_start) + 1;
}

}  // namespace

int32_t FieldPos(int delimiter, int32_t n, int32_t& length, StrRef s) {
  int32_t position = FindField(s.view(), static_cast<char>(delimiter), n, length);
  pool::Consume(s);
  return position;
}

Temp Field(StrRef s, int delimiter, int32_t n) {
  int32_t length = 1;
  int32_t position = FindField(s.view(), static_cast<char>(delimiter), n, length);
  if (position == 0) {
    pool::Consume(s);
    return Temp();
  }
  return Mid(std::move(s), position, length);
}

}  // namespace velt
