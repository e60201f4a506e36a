// Field access of the fixed-width line record.
#include "line_record.h"

#include <bit>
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
// padded to 282 bytes, so the blanks are skipped 32, then 8 at a time; in
// the first chunk of eight that is not all blank the last non-blank byte is
// found from the bits (bytes are loaded little-endian).
std::size_t LengthWithoutTrailingBlanks(const char* p, std::size_t width) {
  std::size_t n = width;
  if constexpr (std::endian::native != std::endian::little) {
    while (n > 0 && p[n - 1] == ' ') --n;
    return n;
  }
  while (n >= 32 && ((Load8(p + n - 32) ^ kEightBlanks) | (Load8(p + n - 24) ^ kEightBlanks) |
                     (Load8(p + n - 16) ^ kEightBlanks) | (Load8(p + n - 8) ^ kEightBlanks)) == 0) {
    n -= 32;
  }
  for (; n >= 8; n -= 8) {
    uint64_t diff = Load8(p + n - 8) ^ kEightBlanks;
    if (diff != 0) return n - 8 + static_cast<std::size_t>((63 - std::countl_zero(diff)) / 8) + 1;
  }
  while (n > 0 && p[n - 1] == ' ') --n;
  return n;
}

// Number of leading blanks of `p[0..end)`.
std::size_t LeadingBlanks(const char* p, std::size_t end) {
  std::size_t b = 0;
  if constexpr (std::endian::native != std::endian::little) {
    while (b < end && p[b] == ' ') ++b;
    return b;
  }
  for (; b + 8 <= end; b += 8) {
    uint64_t diff = Load8(p + b) ^ kEightBlanks;
    if (diff != 0) return b + static_cast<std::size_t>(std::countr_zero(diff) / 8);
  }
  while (b < end && p[b] == ' ') ++b;
  return b;
}

}  // namespace

std::string_view Trimmed(const char* field, std::size_t width) {
  std::size_t end = LengthWithoutTrailingBlanks(field, width);
  std::size_t begin = LeadingBlanks(field, end);
  return std::string_view(field + begin, end - begin);
}

void FillBlanks(char* p, std::size_t n) {
  // Fixed-size copies of a blank block: a variable-length memset is
  // expanded inline into a slow string instruction by some compilers.
  static const char kBlankBlock[32] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                       ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                       ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  for (; n >= 32; p += 32, n -= 32) std::memcpy(p, kBlankBlock, 32);
  for (; n >= 8; p += 8, n -= 8) std::memcpy(p, kBlankBlock, 8);
  for (; n > 0; ++p, --n) *p = ' ';
}

void SetField(char* field, std::size_t width, std::string_view text) {
  std::size_t copied = text.size() < width ? text.size() : width;
  // memmove: the text may be a view of this very field.
  if (copied != 0) std::memmove(field, text.data(), copied);
  FillBlanks(field + copied, width - copied);
}

}  // namespace trimmo
