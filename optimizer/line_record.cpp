// Field access of the fixed-width line record.
#include "line_record.h"

#include <cstring>

namespace trimmo {

namespace {

constexpr uint64_t kEightBlanks = 0x2020202020202020ull;

inline uint64_t Load8(const char* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

// Length of `p[0..width)` without its trailing blanks. Notes are stored
// padded to 282 bytes, so the blanks are skipped 32, then 8 at a time.
std::size_t LengthWithoutTrailingBlanks(const char* p, std::size_t width) {
  std::size_t n = width;
  while (n >= 32) {
    if ((Load8(p + n - 32) ^ kEightBlanks) | (Load8(p + n - 24) ^ kEightBlanks) |
        (Load8(p + n - 16) ^ kEightBlanks) | (Load8(p + n - 8) ^ kEightBlanks)) {
      break;
    }
    n -= 32;
  }
  while (n >= 8 && Load8(p + n - 8) == kEightBlanks) n -= 8;
  while (n > 0 && p[n - 1] == ' ') --n;
  return n;
}

}  // namespace

std::string_view Trimmed(const char* field, std::size_t width) {
  std::size_t end = LengthWithoutTrailingBlanks(field, width);
  std::size_t begin = 0;
  while (begin < end && field[begin] == ' ') ++begin;
  return std::string_view(field + begin, end - begin);
}

void SetField(char* field, std::size_t width, std::string_view text) {
  std::size_t copied = text.size() < width ? text.size() : width;
  // memmove: the text may be a view of this very field.
  if (copied != 0) std::memmove(field, text.data(), copied);
  std::memset(field + copied, ' ', width - copied);
}

}  // namespace trimmo
