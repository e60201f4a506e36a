// VeltLib: NextLine with its common case inline, for a program whose time
// goes into reading its input line by line.
//
// A line of a buffered channel whose CR LF, LF or lone CR lies in the
// current buffer load, with no byte given back before it, is taken here;
// every other line (one that goes on past the load or ends in its last few
// bytes, byte 26 or the end of the file, a CR as the load's last byte, a
// line too long) goes to NextLineText, for which this path leaves the
// channel untouched. The channel ends up exactly as NextLine leaves it.
#pragma once

#include <cstdint>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "channels.h"
#include "channels_table.h"

namespace velt {

namespace channel {

#if defined(__SSE2__)
// Bit k set where byte k of the 16 at `p` is CR, LF or byte 26. LF and 26
// differ in bit 4 alone, so one compare after setting that bit finds both.
inline unsigned LineEndBits(const unsigned char* p) {
  const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i lf_or_26 =
      _mm_cmpeq_epi8(_mm_or_si128(block, _mm_set1_epi8(0x10)), _mm_set1_epi8(0x1a));
  const __m128i cr = _mm_cmpeq_epi8(block, _mm_set1_epi8('\r'));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(lf_or_26, cr)));
}
#endif

}  // namespace channel

// The line source of `channel`; error 52 outside -2..255.
inline LineSource LineSourceOf(int channel) { return {channel, &channel::Entry(channel)}; }

// Reads the next line of the source's channel as NextLineText does: false,
// with nothing read, at the end of the input.
inline bool NextLineInline(const LineSource& source, std::string_view& text) {
#if defined(__SSE2__)
  using namespace channel;
  Channel& c = *source.entry;
  const uint32_t start = c.index;
  const uint32_t end = static_cast<uint32_t>(c.record_length);
  // Only whole blocks inside the load are looked at; a line end in the
  // load's last few bytes is left to NextLineText.
  if (c.buffered && c.pushed == kNoByte && start + 16 <= end) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(c.input.raw_text());
    const uint32_t last_block = end - 16;
    uint32_t i = start;
    unsigned bits;
    while ((bits = LineEndBits(bytes + i)) == 0 && i + 16 <= last_block) i += 16;
    if (bits != 0) {
      const uint32_t stop = i + static_cast<uint32_t>(__builtin_ctz(bits));
      const uint32_t run = stop - start;
      uint32_t next = 0;
      if (stop + 1 < end && bytes[stop] == '\r' && bytes[stop + 1] == '\n') {
        next = stop + 2;
      } else if (bytes[stop] == '\n') {
        next = stop + 1;
      } else if (bytes[stop] == '\r' && stop + 1 < end && bytes[stop + 1] != 26) {
        next = stop + 1;  // a lone CR: the byte after it is the next line's
      }
      // Left to NextLineText: byte 26, a CR whose next byte lies past the
      // load, a line too long.
      if (next != 0 && run <= kMaxLineBytes) {
        c.index = next;
        text = std::string_view(reinterpret_cast<const char*>(bytes) + start, run);
        return true;
      }
    }
  }
#endif
  text = NextLineText(source.channel);
  return text.data() != nullptr;
}

inline bool NextLineInline(int channel, std::string_view& text) {
  return NextLineInline(LineSourceOf(channel), text);
}

}  // namespace velt
