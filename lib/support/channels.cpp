// File channels: the channel table, open and close, buffered line reading,
// the end-of-file test, record reads, positioning and the raw write.
#include <errno.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include "channels.h"
#include "errors.h"
#include "platform_posix.h"
#include "startup.h"
#include "strings_pool.h"

namespace velt {
namespace {

constexpr int kFirstChannel = -2;
constexpr int kLastChannel = 255;
constexpr int kChannelCount = kLastChannel - kFirstChannel + 1;  // 258
constexpr int kLineWidth = 80;
constexpr int32_t kTextRecordLength = 4096;
constexpr int32_t kRandomRecordLength = 128;
constexpr uint32_t kOutputBufferBytes = 64 * 1024;
constexpr uint32_t kMaxLineBytes = 32767;
constexpr uint32_t kConsoleReadBytes = 256;
constexpr unsigned char kEndOfFileByte = 26;
constexpr int kNoByte = -1;

struct Channel {
  int fd = -1;                 // no handle: the channel is closed
  int32_t record_length = 0;
  int width = kLineWidth;
  int64_t column = 0;
  Str input;                   // input buffer of the text modes, in the pool
  uint32_t index = 0;          // next unread byte of the input buffer
  int pushed = kNoByte;        // the byte a look-ahead gave back
  uint8_t mode = kModeClosed;
  bool end_of_file = false;
  bool device = false;         // cannot be positioned
  bool buffered = false;       // has an input buffer
  bool console = false;
  char* output = nullptr;      // pending output of a file channel
  uint32_t output_used = 0;
  int console_rows = 0;
  int console_columns = 0;
};

// Held for the whole run and never destroyed, so that exit handlers and
// signal handlers can still flush it.
Channel* Table() {
  static Channel* const table = new Channel[kChannelCount];
  return table;
}
int g_current_output = -1;
int g_current_input = 0;
volatile std::sig_atomic_t g_flushing = 0;
char g_line[kMaxLineBytes];

Channel& Entry(int channel) {
  if (channel < kFirstChannel || channel > kLastChannel) {
    RaiseError(error_code::kBadFileName);
  }
  return Table()[channel - kFirstChannel];
}

bool IsOpen(const Channel& c) { return c.fd >= 0; }

// Forgets everything about a channel (the input buffer text is given back
// only when `release_buffer`, since a restart recreates the pool).
void ClearEntry(Channel& c, bool release_buffer) {
  if (release_buffer) {
    Release(c.input);
  } else {
    c.input.set_raw_text(nullptr);
  }
  std::free(c.output);
  c.fd = -1;
  c.record_length = 0;
  c.width = kLineWidth;
  c.column = 0;
  c.index = 0;
  c.pushed = kNoByte;
  c.mode = kModeClosed;
  c.end_of_file = false;
  c.device = false;
  c.buffered = false;
  c.console = false;
  c.output = nullptr;
  c.output_used = 0;
  c.console_rows = 0;
  c.console_columns = 0;
}

[[noreturn]] void RaiseWriteFailure(int error) {
  // A full device is a short write; any other refusal is the system's.
  if (error == 0 || error == ENOSPC) RaiseError(error_code::kDiskFull);
  RaiseSystemError(service::kWriteFile, error);
}

void WriteThrough(int fd, const void* bytes, uint32_t length) {
  int error = 0;
  if (platform::WriteAll(fd, bytes, length, error) < length) RaiseWriteFailure(error);
}

// Hands the channel's pending output to the system. The pending bytes are
// dropped before a failure is raised, so the report does not retry them.
void FlushEntry(Channel& c) {
  if (c.output_used == 0) return;
  uint32_t pending = c.output_used;
  c.output_used = 0;
  g_flushing = 1;
  int error = 0;
  size_t written = platform::WriteAll(c.fd, c.output, pending, error);
  g_flushing = 0;
  if (written < pending) RaiseWriteFailure(error);
}

void BufferedWrite(Channel& c, const char* bytes, uint32_t length) {
  if (length > kOutputBufferBytes - c.output_used) {
    FlushEntry(c);
    if (length >= kOutputBufferBytes) {
      WriteThrough(c.fd, bytes, length);
      return;
    }
  }
  std::memcpy(c.output + c.output_used, bytes, length);
  c.output_used += length;
  if (c.output_used == kOutputBufferBytes) FlushEntry(c);
}

// --- Reading ---------------------------------------------------------------

unsigned char* InputBytes(Channel& c) {
  return reinterpret_cast<unsigned char*>(c.input.raw_text());
}

// One read of record-length bytes into the input buffer. Fewer bytes mean
// the end of the file, marked by the end-of-file byte after the data.
void Refill(Channel& c) {
  int error = 0;
  uint32_t wanted = static_cast<uint32_t>(c.record_length);
  int64_t got = platform::ReadFull(c.fd, InputBytes(c), wanted, error);
  if (got < 0) RaiseSystemError(service::kReadFile, error);
  c.index = 0;
  if (static_cast<uint64_t>(got) < wanted) {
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
    RaiseSystemError(service::kSetFilePointer, EINVAL);
  }
  return offset;
}

void PositionAt(Channel& c, int64_t offset) {
  int error = 0;
  if (!platform::SetPosition(c.fd, offset, false, error)) {
    RaiseSystemError(service::kSetFilePointer, error);
  }
}

bool ValidMode(uint32_t mode) {
  return mode == kModeInput || mode == kModeOutput || mode == kModeRandom ||
         mode == kModeAppend || mode == kModeBinary;
}

bool IsTextMode(uint32_t mode) {
  return mode == kModeInput || mode == kModeOutput || mode == kModeAppend;
}

// Sets up a standard channel on `fd`; -2 when the handle is not there.
void SetUpStandard(int channel, int fd, uint8_t mode, bool console_test, bool read_size) {
  if (!platform::HandleIsOpen(fd)) RaiseError(error_code::kStdHandles);
  Channel& c = Entry(channel);
  c.fd = fd;
  c.mode = mode;
  c.width = kLineWidth;
  if (console_test && platform::IsConsole(fd)) {
    c.console = true;
    c.device = true;
    if (read_size && !platform::ConsoleSize(fd, c.console_rows, c.console_columns)) {
      RaiseError(error_code::kStdHandles);
    }
  }
}

}  // namespace

void ResetChannels() {
  for (int channel = 1; channel <= kLastChannel; ++channel) {
    Channel& c = Entry(channel);
    if (IsOpen(c)) {
      int ignored = 0;
      platform::CloseFile(c.fd, ignored);
    }
  }
  for (int i = 0; i < kChannelCount; ++i) ClearEntry(Table()[i], false);
  g_current_output = -1;
  g_current_input = 0;

  // A process started without a standard input reads an empty one; a
  // descriptor 0 left free would be handed out by the next file open.
  if (!platform::HandleIsOpen(platform::kStdInput) &&
      !platform::AttachNullDevice(platform::kStdInput)) {
    RaiseError(error_code::kStdHandles);
  }
  SetUpStandard(0, platform::kStdInput, kModeInput, true, false);
  SetUpStandard(-1, platform::kStdOutput, kModeOutput, true, true);
  SetUpStandard(-2, platform::kStdError, kModeOutput, false, false);
}

void Open(StrRef name, int channel, int32_t record_length, uint32_t flags) {
  Channel& c = Entry(channel);
  if (IsOpen(c)) RaiseError(error_code::kFileAlreadyOpen);
  ClearEntry(c, true);

  const uint32_t mode = flags & 0xFF;
  if (!ValidMode(mode)) RaiseError(error_code::kBadFileMode);
  if (record_length <= 0) {
    if (mode == kModeRandom) {
      record_length = kRandomRecordLength;
    } else if (mode == kModeBinary) {
      record_length = 0;
    } else {
      record_length = kTextRecordLength;
    }
  }
  if (mode == kModeBinary) record_length = 0;
  if (name.size() == 0) RaiseError(error_code::kBadFileName);

  std::string path(name.view());
  if (path.find('\0') != std::string::npos) {
    RaiseSystemError(service::kCreateFile, EINVAL);
  }
  for (char& ch : path) {
    if (ch == '\\') ch = '/';
  }
  const uint32_t access = (flags >> 12) & 0xF;
  platform::OpenRequest request;
  request.read = (access & 8) != 0;
  request.write = (access & 4) != 0;
  request.disposition = static_cast<uint8_t>((flags >> 16) & 0xFF);
  int error = 0;
  int fd = platform::OpenFile(path.c_str(), request, error);
  if (fd < 0) RaiseSystemError(service::kCreateFile, error);

  c.fd = fd;
  c.mode = static_cast<uint8_t>(mode);
  c.record_length = record_length;
  c.device = !platform::IsSeekable(fd);
  if (IsTextMode(mode)) {
    c.input = NewTemp(static_cast<uint32_t>(record_length));
    c.buffered = true;
    c.index = static_cast<uint32_t>(record_length);
  }
  if (mode == kModeOutput || mode == kModeAppend) {
    c.output = static_cast<char*>(std::malloc(kOutputBufferBytes));
    if (c.output == nullptr) RaiseSystemError(service::kCreateFile, ENOMEM);
  }
  if (mode == kModeAppend && !c.device) {
    if (!platform::SetPosition(fd, 0, true, error)) {
      RaiseSystemError(service::kSetFilePointer, error);
    }
  }
}

void Close(int channel) {
  if (channel < 1 || channel > kLastChannel) RaiseError(error_code::kBadFileName);
  Channel& c = Entry(channel);
  if (!IsOpen(c)) return;
  FlushEntry(c);
  int error = 0;
  int fd = c.fd;
  ClearEntry(c, true);
  if (!platform::CloseFile(fd, error)) RaiseSystemError(service::kCloseHandle, error);
}

void CloseAll() {
  for (int channel = 1; channel <= kLastChannel; ++channel) Close(channel);
}

void LineInput(Str& target) {
  Channel& c = Entry(g_current_input);
  LineSpan line{-1, 0};
  if (c.buffered) {
    line = ReadBufferedLine(c);
  } else if (c.console) {
    line.length = ReadConsoleLine(c);
  }
  // As an assignment does: the old text goes first, then the new block.
  Release(target);
  if (line.length == 0) return;
  char* text = pool::AllocFor(target, line.length);
  // The allocation may have compacted the pool and moved the input
  // buffer: its address is taken only now.
  const char* from = line.start >= 0
                         ? reinterpret_cast<const char*>(InputBytes(c)) + line.start
                         : g_line;
  std::memcpy(text, from, line.length);
}

int AtEnd(int channel) {
  Channel& c = Entry(channel);
  if (c.buffered) return PeekByte(c) == kNoByte ? kTrue : kFalse;
  return c.end_of_file ? kTrue : kFalse;
}

void GetRecord(int channel, int64_t record_number, void* buffer, uint32_t length) {
  Channel& c = Entry(channel);
  if (c.mode != kModeRandom && c.mode != kModeBinary) RaiseError(error_code::kBadFileMode);
  if (!c.device) {
    if (record_number < 0) RaiseError(error_code::kBadRecordNumber);
    if (record_number >= 1) PositionAt(c, RecordOffset(c, record_number));
  }
  if (length == 0) return;
  int error = 0;
  int64_t got = platform::ReadFull(c.fd, buffer, length, error);
  if (got < 0) RaiseSystemError(service::kReadFile, error);
  if (static_cast<uint64_t>(got) < length) c.end_of_file = true;
}

void Seek(int channel, int64_t position) {
  Channel& c = Entry(channel);
  if (c.device) return;
  if (position < 1) RaiseError(error_code::kBadRecordNumber);
  FlushEntry(c);  // pending output belongs before the new position
  PositionAt(c, RecordOffset(c, position));
}

void WriteRaw(int channel, const void* bytes, uint32_t length) {
  Channel& c = Entry(channel);
  if (c.mode != kModeOutput && c.mode != kModeAppend) RaiseError(error_code::kBadFileMode);
  if (length > 0) {
    if (c.output != nullptr) {
      BufferedWrite(c, static_cast<const char*>(bytes), length);
    } else {
      WriteThrough(c.fd, bytes, length);
    }
  }
  c.column += length;
}

void WriteLine(int channel, const void* bytes, uint32_t length) {
  static constexpr char kLineEnd[] = "\r\n";
  constexpr uint32_t kJoinedBytes = 4096;
  Channel& c = Entry(channel);
  if (c.mode != kModeOutput && c.mode != kModeAppend) RaiseError(error_code::kBadFileMode);
  if (c.output != nullptr) {
    if (length > 0) BufferedWrite(c, static_cast<const char*>(bytes), length);
    BufferedWrite(c, kLineEnd, 2);
  } else if (length <= kJoinedBytes) {
    // One write for the text and its line end: the line reaches a pipe or
    // the console whole.
    char joined[kJoinedBytes + 2];
    if (length > 0) std::memcpy(joined, bytes, length);
    std::memcpy(joined + length, kLineEnd, 2);
    WriteThrough(c.fd, joined, length + 2);
  } else {
    WriteThrough(c.fd, bytes, length);
    WriteThrough(c.fd, kLineEnd, 2);
  }
  c.column = 0;
}

void FlushChannels() noexcept {
  if (g_flushing) return;  // a flush was interrupted by a signal
  g_flushing = 1;
  for (int i = 0; i < kChannelCount; ++i) {
    Channel& c = Table()[i];
    if (c.output_used == 0 || !IsOpen(c)) continue;
    int ignored = 0;
    uint32_t pending = c.output_used;
    c.output_used = 0;
    platform::WriteAll(c.fd, c.output, pending, ignored);
  }
  g_flushing = 0;
}

void FlushChannelsChecked() {
  for (int i = 0; i < kChannelCount; ++i) {
    if (IsOpen(Table()[i])) FlushEntry(Table()[i]);
  }
}

int CurrentOutput() { return g_current_output; }
void SetCurrentOutput(int channel) {
  Entry(channel);
  g_current_output = channel;
}
int CurrentInput() { return g_current_input; }
void SetCurrentInput(int channel) {
  Entry(channel);
  g_current_input = channel;
}

int ChannelColumn(int channel) {
  int64_t column = Entry(channel).column;
  return column > INT32_MAX ? INT32_MAX : static_cast<int>(column);
}
void SetChannelColumn(int channel, int column) { Entry(channel).column = column; }
int ChannelWidth(int channel) { return Entry(channel).width; }
bool ChannelIsConsole(int channel) { return Entry(channel).console; }
int ChannelMode(int channel) { return Entry(channel).mode; }

}  // namespace velt
