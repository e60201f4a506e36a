// VeltLib: the channel table shared by the channel sources. Not part of the
// public interface.
#pragma once

#include <csignal>
#include <cstdint>

#include "channels.h"
#include "strings.h"

namespace velt::channel {

constexpr int kFirstChannel = -2;
constexpr int kLastChannel = 255;
constexpr int kChannelCount = kLastChannel - kFirstChannel + 1;  // 258
constexpr int kLineWidth = 80;
constexpr uint32_t kOutputBufferBytes = 64 * 1024;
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
  bool reading = false;        // access asked for at open
  bool writing = false;
  uint8_t share = 0;           // what others may do with the file: 1 read, 2 write
  // Record reads of a file opened for reading only go through a small cache
  // of the file's bytes, with the file position kept here.
  bool cached = false;
  char* cache = nullptr;
  int64_t cache_start = 0;
  uint32_t cache_length = 0;
  int64_t position = 0;
  char* output = nullptr;      // pending output of a file channel
  uint32_t output_used = 0;
  struct ReadAhead* ahead = nullptr;  // a regular file's input read ahead
  uint32_t queued = 0;         // number of its last write queued, 0: none
  int console_rows = 0;
  int console_columns = 0;
};

constexpr uint32_t kRecordCacheBytes = 16384;

// All 258 entries, held for the whole run and never destroyed, so that exit
// and signal handlers can still flush them. Constant-initialised, so that
// no first-use test stands in front of each look-up: every read and write
// of a line looks its channel up.
union ChannelTable {
  Channel entries[kChannelCount];
  constexpr ChannelTable() : entries() {}
  ~ChannelTable() {}  // the entries are left as they are
};
inline constinit ChannelTable g_channel_table;

inline Channel* Table() { return g_channel_table.entries; }
// Raises error 52 (a channel number outside -2..255).
[[noreturn]] void BadChannel();
// The entry of `channel`; error 52 outside -2..255.
inline Channel& Entry(int channel) {
  if (channel < kFirstChannel || channel > kLastChannel) [[unlikely]] BadChannel();
  return Table()[channel - kFirstChannel];
}
inline bool IsOpen(const Channel& c) { return c.fd >= 0; }
// Hands the channel's pending output to the system, in the background
// where a helper thread can be had; a failure is raised after the pending
// bytes were dropped (for a background write, at the next handing over or
// wait, with the bytes written since dropped too).
void FlushEntry(Channel& c);
// FlushEntry, then the wait until the bytes are with the system.
void FinishOutput(Channel& c);

// The background writer: a helper thread that writes full output buffers
// while the program goes on filling the next.
//
// Queues the pending output of `c` for the writer and gives `c` an empty
// buffer; waits only while the queue is full. False, with nothing done and
// nothing left in the queue, when no writer can be had. A failure of an
// earlier write is noted, not raised.
bool WriteInBackground(Channel& c) noexcept;
// Raises a failure of the writes finished so far; does not wait.
void RaiseWriterFailure();
// While held, the writer starts no further write (for tests that need
// writes still queued at a given moment).
void HoldWriter(bool hold) noexcept;
// Waits until the writer has written everything queued, and raises a
// failure of its writes.
void AwaitWriter();
// The same for the writes queued for `c` (those before them included).
void AwaitWrites(Channel& c);
// The same wait; a failure is noted (the channel's pending output dropped)
// but not raised. For the report, signal and exit paths.
void AwaitWriterQuietly() noexcept;
// Raises a failed write the way a write of the program's own thread does.
[[noreturn]] void RaiseWriteFailure(int error);

// The read-ahead of a text input channel on a regular file: the file is
// read in large chunks, the next one by a helper thread while the program
// works through the current one, and the input buffer is refilled from
// them.
//
// Gives `c` its read-ahead; false (and none) when it cannot have one.
bool StartReadAhead(Channel& c);
// As ReadFull of `wanted` bytes from the channel's file: the count, short
// at the end of the file, or -1 with `error`.
int64_t ReadAheadInto(Channel& c, unsigned char* into, uint32_t wanted, int& error);
// Forgets what was read ahead (the file is about to be positioned).
void DiscardReadAhead(Channel& c) noexcept;
// Frees the channel's read-ahead once the helper is done with it.
void FreeReadAhead(Channel& c) noexcept;
// Waits until the reading helper is idle.
void AwaitReader() noexcept;

}  // namespace velt::channel
