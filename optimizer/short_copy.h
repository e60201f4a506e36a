// Copies of the short texts of a line's fields, without a library call.
#pragma once

#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace trimmo {

// A copy of `n` bytes of a short field, in pieces that lie inside both
// ranges (the first and last 16, 8 or 4 bytes, which may overlap), without
// the call of a library copy: the fields of a line are mostly a few bytes.
inline void CopyShort(char* to, const char* from, std::size_t n) {
  if (n >= 16) {
#if defined(__SSE2__)
    auto copy16 = [to, from](std::size_t at) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at),
                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at)));
    };
    for (std::size_t at = 0; at + 16 < n; at += 16) copy16(at);
    copy16(n - 16);
#else
    std::memcpy(to, from, n);
#endif
  } else if (n >= 8) {
    std::memcpy(to, from, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(to, from, 4);
    std::memcpy(to + n - 4, from + n - 4, 4);
  } else if (n > 0) {
    to[0] = from[0];
    to[n / 2] = from[n / 2];
    to[n - 1] = from[n - 1];
  }
}

}  // namespace trimmo
