// Field access of the fixed-width line record.
#include "line_record.h"

#include <cstring>

namespace trimmo {

namespace {

constexpr uint64_t kEightBlanks = 0x2020202020202020ull;

// Length of `p[0..width)` without its trailing blanks. Notes are stored
// padded to 282 bytes, so the blanks are skipped 32, then 8 at a time.
std::size_t LengthWithoutTrailingBlanks(const char* p, std::size_t width) {
  std::size_t n = width;
  while (n >= 32) {
    uint64_t c[4];
    std::memcpy(c, p + n - 32, 32);
    if (((c[0] ^ kEightBlanks) | (c[1] ^ kEightBlanks) | (c[2] ^ kEightBlanks) |
         (c[3] ^ kEightBlanks)) != 0) {
      break;
    }
    n -= 32;
  }
  while (n >= 8) {
    uint64_t chunk;
    std::memcpy(&chunk, p + n - 8, 8);
    if (chunk != kEightBlanks) break;
    n -= 8;
  }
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
