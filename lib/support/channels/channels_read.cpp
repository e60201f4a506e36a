// Channel input: buffered line reading, console lines, the end-of-file
// test, record reads and positioning.
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstring>

#include <algorithm>

#include "channels.h"
#include "channels_table.h"
#include "errors.h"
#include "platform/platform.h"
#include "startup.h"
#include "strings_pool.h"

namespace velt {

using namespace channel;

namespace {

constexpr uint32_t kConsoleReadBytes = 256;
constexpr unsigned char kEndOfFileByte = 26;

char g_line[kMaxLineBytes];

unsigned char* InputBytes(Channel& c) {
  return reinterpret_cast<unsigned char*>(c.input.raw_text());
}

// As one read of `wanted` bytes from the channel's file, served from its
// chunk: the count, short at the end of the file, or -1 with `error`.
int64_t ReadThroughChunk(Channel& c, unsigned char* into, uint32_t wanted, int& error) {
  uint32_t got = 0;
  while (got < wanted) {
    if (c.chunk_served == c.chunk_filled) {
      int64_t n = platform::ReadFull(c.fd, c.chunk, kChunkBytes, error);
      if (n < 0) return -1;
      c.chunk_filled = static_cast<uint32_t>(n);
      c.chunk_served = 0;
      if (n == 0) break;  // the end of the file
    }
    uint32_t n = std::min(wanted - got, c.chunk_filled - c.chunk_served);
    std::memcpy(into + got, c.chunk + c.chunk_served, n);
    c.chunk_served += n;
    got += n;
  }
  return got;
}

// One read of record-length bytes into the input buffer. Fewer bytes mean
// the end of the file, marked by the end-of-file byte after the data.
void Refill(Channel& c) {
  int error = 0;
  uint32_t wanted = static_cast<uint32_t>(c.record_length);
  int64_t got = c.chunk != nullptr ? ReadThroughChunk(c, InputBytes(c), wanted, error)
                                    : platform::ReadFull(c.fd, InputBytes(c), wanted, error);
  if (got < 0) RaiseSystemError(service::kReadFile, error);
  c.index = 0;
  if (static_cast<uint64_t>(got) < wanted) {
    // A file that became shorter than it was at the open has lost lines
    // that were never read: reading on would pass its end.
    if (c.size_at_open >= 0 && platform::CurrentFileSize(c.fd) < c.size_at_open) {
      RaiseError(error_code::kInputPastEnd);
    }
    c.end_of_file = true;
    InputBytes(c)[got] = kEndOfFileByte;
  }
}

// The next byte of a buffered channel, or kNoByte at the end of the file.
// The end-of-file byte is never consumed: every later read sees it again.
int NextByte(Channel& c) {
  if (c.pushed != kNoByte) {
    int b = c.pushed;
    c.pushed = kNoByte;
    return b;
  }
  if (c.index >= static_cast<uint32_t>(c.record_length)) {
    if (c.end_of_file) return kNoByte;
    Refill(c);
  }
  unsigned char b = InputBytes(c)[c.index];
  if (b == kEndOfFileByte) return kNoByte;
  ++c.index;
  return b;
}

// The byte the next read will take, left where it is (the same as reading
// it and pushing it back), or kNoByte at the end of the file.
int PeekByte(Channel& c) {
  if (c.pushed != kNoByte) return c.pushed;
  if (c.index >= static_cast<uint32_t>(c.record_length)) {
    if (c.end_of_file) return kNoByte;
    Refill(c);
  }
  unsigned char b = InputBytes(c)[c.index];
  return b == kEndOfFileByte ? kNoByte : b;
}

bool EndsRun(unsigned char b) { return b == '\r' || b == '\n' || b == kEndOfFileByte; }

// The index of the first CR, LF or end-of-file byte in [i, end), or end.
uint32_t FindRunEnd(const unsigned char* bytes, uint32_t i, uint32_t end) {
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i eof = _mm_set1_epi8(static_cast<char>(kEndOfFileByte));
  while (end - i >= 16) {
    __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
    __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf)),
                                _mm_cmpeq_epi8(block, eof));
    int mask = _mm_movemask_epi8(hits);
    if (mask != 0) return i + static_cast<uint32_t>(__builtin_ctz(static_cast<unsigned>(mask)));
    i += 16;
  }
#endif
  while (i < end && !EndsRun(bytes[i])) ++i;
  return i;
}

// Where the line that was read lies: in the input buffer (start >= 0), or
// in g_line when it had to be gathered across refills or a pushed-back byte.
struct LineSpan {
  int64_t start;
  uint32_t length;
};

void TakeByte(uint32_t& length, int b) {
  if (length == kMaxLineBytes) RaiseError(error_code::kStringInputTooLong);
  g_line[length++] = static_cast<char>(b);
}

// Copies the run of ordinary bytes at the buffer index into g_line.
void TakeRun(Channel& c, uint32_t& length) {
  const unsigned char* bytes = InputBytes(c);
  uint32_t end = static_cast<uint32_t>(c.record_length);
  uint32_t i = FindRunEnd(bytes, c.index, end);
  uint32_t run = i - c.index;
  if (run == 0) return;
  if (run > kMaxLineBytes - length) RaiseError(error_code::kStringInputTooLong);
  std::memcpy(g_line + length, bytes + c.index, run);
  length += run;
  c.index = i;
}

// The general line read, byte by byte where it must be: gathers the line
// in g_line from `length` bytes already there.
uint32_t GatherLine(Channel& c, uint32_t length) {
  while (true) {
    if (c.pushed == kNoByte && c.index < static_cast<uint32_t>(c.record_length)) {
      TakeRun(c, length);
    }
    int b = NextByte(c);
    if (b == kNoByte) {
      if (length == 0) RaiseError(error_code::kInputPastEnd);
      return length;
    }
    if (b == '\n') return length;
    if (b == '\r') {
      int after = NextByte(c);
      if (after == kNoByte && length == 0) RaiseError(error_code::kInputPastEnd);
      if (after != '\n' && after != kNoByte) c.pushed = after;
      return length;
    }
    TakeByte(length, b);
  }
}

// Reads one line of a buffered channel. The common case, a line whose end
// lies in the same buffer load, is taken where it lies; everything else
// goes through GatherLine.
LineSpan ReadBufferedLine(Channel& c) {
  const uint32_t end = static_cast<uint32_t>(c.record_length);
  if (c.pushed == kNoByte && c.index < end) {
    const unsigned char* bytes = InputBytes(c);
    const uint32_t start = c.index;
    const uint32_t stop = FindRunEnd(bytes, start, end);
    const uint32_t run = stop - start;
    if (run > kMaxLineBytes) RaiseError(error_code::kStringInputTooLong);
    if (stop < end) {
      const unsigned char b = bytes[stop];
      if (b == '\n') {
        c.index = stop + 1;
        return {start, run};
      }
      if (b == kEndOfFileByte) {
        if (run == 0) RaiseError(error_code::kInputPastEnd);
        c.index = stop;  // stays on the end-of-file byte
        return {start, run};
      }
      // A CR: the byte after it decides, if it is in this load too. A byte
      // that is not LF is simply left unread, as if pushed back.
      if (stop + 1 < end) {
        const unsigned char after = bytes[stop + 1];
        if (after == kEndOfFileByte) {
          if (run == 0) RaiseError(error_code::kInputPastEnd);
          c.index = stop + 1;
        } else {
          c.index = after == '\n' ? stop + 2 : stop + 1;
        }
        return {start, run};
      }
    }
    // The line goes on past this load: keep what is here before refilling.
    std::memcpy(g_line, bytes + start, run);
    c.index = stop;
    return {-1, GatherLine(c, run)};
  }
  return {-1, GatherLine(c, 0)};
}

// One console read; the line end it brings is removed.
uint32_t ReadConsoleLine(Channel& c) {
  int error = 0;
  int64_t got = platform::ReadSome(c.fd, g_line, kConsoleReadBytes, error);
  if (got < 0) RaiseSystemError(service::kReadConsole, error);
  uint32_t length = static_cast<uint32_t>(got);
  if (length > 0 && g_line[length - 1] == '\n') {
    --length;
    if (length > 0 && g_line[length - 1] == '\r') --length;
  }
  return length;
}

// Start and length of the byte offset of record `number` (1-based).
int64_t RecordOffset(const Channel& c, int64_t number) {
  if (c.mode != kModeRandom) return number - 1;
  int64_t offset = 0;
  if (__builtin_mul_overflow(number - 1, static_cast<int64_t>(c.record_length), &offset)) {
    RaiseSystemError(service::kSetFilePointer, platform::ErrorInvalidArgument());
  }
  return offset;
}

void PositionAt(Channel& c, int64_t offset) {
  if (c.cached) {
    c.position = offset;
    return;
  }
  int error = 0;
  if (!platform::SetPosition(c.fd, offset, false, error)) {
    RaiseSystemError(service::kSetFilePointer, error);
  }
}

// Reads `length` bytes at the channel's position through its cache; returns
// the count (short at the end of the file).
int64_t CachedRead(Channel& c, char* buffer, uint32_t length) {
  uint32_t got = 0;
  int error = 0;
  while (got < length) {
    int64_t at = c.position;
    if (at >= c.cache_start && at < c.cache_start + c.cache_length) {
      uint32_t from = static_cast<uint32_t>(at - c.cache_start);
      uint32_t n = std::min(length - got, c.cache_length - from);
      std::memcpy(buffer + got, c.cache + from, n);
      got += n;
      c.position += n;
      continue;
    }
    if (length - got >= kRecordCacheBytes) {  // a large piece bypasses the cache
      int64_t n = platform::ReadFullAt(c.fd, buffer + got, length - got, at, error);
      if (n < 0) RaiseSystemError(service::kReadFile, error);
      got += static_cast<uint32_t>(n);
      c.position += n;
      break;
    }
    int64_t n = platform::ReadFullAt(c.fd, c.cache, kRecordCacheBytes, at, error);
    if (n < 0) RaiseSystemError(service::kReadFile, error);
    c.cache_start = at;
    c.cache_length = static_cast<uint32_t>(n);
    if (n == 0) break;
  }
  return got;
}

// One line of a channel, as LineInput reads it.
LineSpan ReadLine(Channel& c) {
  LineSpan line{-1, 0};
  if (c.buffered) {
    line = ReadBufferedLine(c);
  } else if (c.console) {
    line.length = ReadConsoleLine(c);
  }
  return line;
}

// True when the channel has no more data (AtEnd's test, on its entry).
bool EndReached(Channel& c) { return c.buffered ? PeekByte(c) == kNoByte : c.end_of_file; }

const char* SpanText(Channel& c, const LineSpan& line) {
  return line.start >= 0 ? reinterpret_cast<const char*>(InputBytes(c)) + line.start : g_line;
}

}  // namespace

bool NextLine(int channel, LinePlace& place) {
  std::string_view text;
  return NextLine(channel, place, text);
}

bool NextLine(int channel, LinePlace& place, std::string_view& text) {
  Channel& c = Entry(channel);
  if (EndReached(c)) return false;
  const LineSpan span = ReadLine(c);
  place.start = span.start;
  place.length = span.length;
  text = std::string_view(SpanText(c, span), span.length);
  return true;
}

// Kept out of line: NextLineInline takes the common case itself and comes
// here for the rest, which need not weigh on its registers.
[[gnu::noinline]] std::string_view NextLineText(int channel) {
  LinePlace place;
  std::string_view text;
  return NextLine(channel, place, text) ? text : std::string_view();
}

std::string_view LineText(int channel, const LinePlace& place) {
  Channel& c = Entry(channel);
  return std::string_view(SpanText(c, {place.start, place.length}), place.length);
}

void LineInput(Str& target) {
  Channel& c = Entry(CurrentInput());
  LineSpan line = ReadLine(c);
  char* text = target.raw_text();
  if (line.length != 0 && text != nullptr && pool::IsLiveText(text) &&
      pool::Capacity(text) > line.length) {
    // The target's own block has room: the line goes there, as a fresh
    // block would hold it, without a release and an allocation per line.
    pool::SetLength(text, line.length);
  } else {
    // As an assignment does: the old text goes first, then the new block.
    Release(target);
    if (line.length == 0) return;
    text = pool::AllocFor(target, line.length);
  }
  // The allocation may have compacted the pool and moved the input
  // buffer: its address is taken only now.
  std::memcpy(text, SpanText(c, line), line.length);
}

int AtEnd(int channel) { return EndReached(Entry(channel)) ? kTrue : kFalse; }

void GetRecord(int channel, int64_t record_number, void* buffer, uint32_t length) {
  Channel& c = Entry(channel);
  if (c.mode != kModeRandom && c.mode != kModeBinary) RaiseError(error_code::kBadFileMode);
  if (!c.device) {
    if (record_number < 0) RaiseError(error_code::kBadRecordNumber);
    if (record_number >= 1) PositionAt(c, RecordOffset(c, record_number));
  }
  if (length == 0) return;
  int64_t got;
  if (c.cached) {
    got = CachedRead(c, static_cast<char*>(buffer), length);
  } else {
    int error = 0;
    got = platform::ReadFull(c.fd, buffer, length, error);
    if (got < 0) RaiseSystemError(service::kReadFile, error);
  }
  if (static_cast<uint64_t>(got) < length) c.end_of_file = true;
}

void Seek(int channel, int64_t position) {
  Channel& c = Entry(channel);
  if (c.device) return;
  if (position < 1) RaiseError(error_code::kBadRecordNumber);
  FlushEntry(c);  // pending output belongs before the new position
  c.chunk_filled = c.chunk_served = 0;  // what was read lies behind the old one
  PositionAt(c, RecordOffset(c, position));
}

}  // namespace velt
