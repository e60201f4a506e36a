// Field access of the fixed-width line record.
#include "line_record.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace trimmo {

namespace {

#if defined(__SSE2__)

// Bit i set where p[i] is not a blank, for the 16 bytes at p.
inline unsigned NonBlanks16(const char* p) {
  const __m128i blanks = _mm_set1_epi8(' ');
  __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  return ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, blanks))) & 0xFFFFu;
}

// True when the 64 bytes at p are all blanks.
inline bool AllBlank64(const char* p) {
  const __m128i blanks = _mm_set1_epi8(' ');
  auto eq = [&blanks](const char* q) {
    return _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(q)), blanks);
  };
  __m128i all = _mm_and_si128(_mm_and_si128(eq(p), eq(p + 16)), _mm_and_si128(eq(p + 32), eq(p + 48)));
  return _mm_movemask_epi8(all) == 0xFFFF;
}

}  // namespace

// Notes are stored padded to 282 bytes, so the blanks are skipped 64, then
// 16 at a time; in the first chunk of sixteen that is not all blank the last
// non-blank byte is found from the compare mask.
std::size_t LengthWithoutTrailingBlanks(const char* p, std::size_t width) {
  std::size_t n = width;
  while (n >= 64 && AllBlank64(p + n - 64)) n -= 64;
  for (; n >= 16; n -= 16) {
    unsigned mask = NonBlanks16(p + n - 16);
    if (mask != 0) return n - 16 + static_cast<std::size_t>(31 - std::countl_zero(mask)) + 1;
  }
  while (n > 0 && p[n - 1] == ' ') --n;
  return n;
}

namespace {

// Number of leading blanks of `p[0..end)`.
std::size_t LeadingBlanks(const char* p, std::size_t end) {
  std::size_t b = 0;
  for (; b + 16 <= end; b += 16) {
    unsigned mask = NonBlanks16(p + b);
    if (mask != 0) return b + static_cast<std::size_t>(std::countr_zero(mask));
  }
  while (b < end && p[b] == ' ') ++b;
  return b;
}

#else  // no SSE2: eight bytes at a time in a 64-bit word

constexpr uint64_t kEightBlanks = 0x2020202020202020ull;

inline uint64_t Load8(const char* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

}  // namespace

std::size_t LengthWithoutTrailingBlanks(const char* p, std::size_t width) {
  std::size_t n = width;
  if constexpr (std::endian::native == std::endian::little) {
    for (; n >= 8; n -= 8) {
      uint64_t diff = Load8(p + n - 8) ^ kEightBlanks;
      if (diff != 0) return n - 8 + static_cast<std::size_t>((63 - std::countl_zero(diff)) / 8) + 1;
    }
  }
  while (n > 0 && p[n - 1] == ' ') --n;
  return n;
}

namespace {

std::size_t LeadingBlanks(const char* p, std::size_t end) {
  std::size_t b = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (; b + 8 <= end; b += 8) {
      uint64_t diff = Load8(p + b) ^ kEightBlanks;
      if (diff != 0) return b + static_cast<std::size_t>(std::countr_zero(diff) / 8);
    }
  }
  while (b < end && p[b] == ' ') ++b;
  return b;
}

#endif

}  // namespace

std::string_view WithoutLeadingBlanks(const char* field, std::size_t end) {
  std::size_t begin = LeadingBlanks(field, end);
  return std::string_view(field + begin, end - begin);
}

std::string_view TrimmedWide(const char* field, std::size_t width) {
  std::size_t end = LengthWithoutTrailingBlanks(field, width);
  std::size_t begin = LeadingBlanks(field, end);
  return std::string_view(field + begin, end - begin);
}

void FillBlanks(char* p, std::size_t n) {
#if defined(__SSE2__)
  // Blank blocks of sixteen, the last one laid over the end (a fill may
  // cover the same bytes twice); narrower fills in two overlapping words.
  // A variable-length memset would be expanded inline into a slow string
  // instruction by some compilers.
  if (n >= 16) {
    const __m128i blanks = _mm_set1_epi8(' ');
    char* const end = p + n;
    auto store = [&blanks](char* at) { _mm_storeu_si128(reinterpret_cast<__m128i*>(at), blanks); };
    for (; end - p >= 64; p += 64) {
      store(p);
      store(p + 16);
      store(p + 32);
      store(p + 48);
    }
    for (; end - p > 16; p += 16) store(p);
    store(end - 16);
    return;
  }
  if (n >= 4) {
    const uint64_t blanks8 = 0x2020202020202020ull;
    if (n >= 8) {
      std::memcpy(p, &blanks8, 8);
      std::memcpy(p + n - 8, &blanks8, 8);
    } else {
      std::memcpy(p, &blanks8, 4);
      std::memcpy(p + n - 4, &blanks8, 4);
    }
    return;
  }
  for (; n > 0; ++p, --n) *p = ' ';
#else
  // Fixed-size copies of a blank block: a variable-length memset is
  // expanded inline into a slow string instruction by some compilers.
  static const char kBlankBlock[32] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                       ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                       ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  for (; n >= 32; p += 32, n -= 32) std::memcpy(p, kBlankBlock, 32);
  for (; n >= 8; p += 8, n -= 8) std::memcpy(p, kBlankBlock, 8);
  for (; n > 0; ++p, --n) *p = ' ';
#endif
}

namespace {

// memmove of n bytes: up to sixteen in two overlapping words, both read
// before either is written (the text may be a view of this very field), so
// that the short texts of rules cost no library call.
inline void MoveBytes(char* to, const char* from, std::size_t n) {
  if (n >= 8 && n <= 16) {
    uint64_t head, tail;
    std::memcpy(&head, from, 8);
    std::memcpy(&tail, from + n - 8, 8);
    std::memcpy(to, &head, 8);
    std::memcpy(to + n - 8, &tail, 8);
  } else if (n >= 4 && n < 8) {
    uint32_t head, tail;
    std::memcpy(&head, from, 4);
    std::memcpy(&tail, from + n - 4, 4);
    std::memcpy(to, &head, 4);
    std::memcpy(to + n - 4, &tail, 4);
  } else if (n > 0 && n < 4) {
    const char a = from[0], b = from[n / 2], c = from[n - 1];
    to[0] = a;
    to[n / 2] = b;
    to[n - 1] = c;
  } else if (n != 0) {
    std::memmove(to, from, n);
  }
}

}  // namespace

void SetField(char* field, std::size_t width, std::string_view text) {
  std::size_t copied = text.size() < width ? text.size() : width;
  MoveBytes(field, text.data(), copied);
  FillBlanks(field + copied, width - copied);
}

std::size_t SetFieldReturningEnd(char* field, std::size_t width, std::string_view text,
                                 std::size_t old_end) {
  std::size_t copied = text.size() < width ? text.size() : width;
  // The end is read from the text before it is moved: the text may be a
  // view of this very field. Texts seldom end in a blank, and those that
  // do are mostly a lone blank.
  std::size_t end = copied;
  if (end != 0 && text[end - 1] == ' ') {
    if (end > 16) {
      end = LengthWithoutTrailingBlanks(text.data(), end);
    } else {
      while (end > 0 && text[end - 1] == ' ') --end;
    }
  }
  MoveBytes(field, text.data(), copied);
  // Past the old end the field is blank already.
  const std::size_t blank_end = old_end < width ? old_end : width;
  if (blank_end > copied) FillBlanks(field + copied, blank_end - copied);
  return end;
}

}  // namespace trimmo
