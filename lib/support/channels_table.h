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
constexpr uint32_t kChunkBytes = 64 * 1024;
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
  // Text input from a regular file is read in chunks of kChunkBytes, from
  // which the input buffer is refilled: one system read per chunk instead
  // of one per record length.
  char* chunk = nullptr;
  uint32_t chunk_filled = 0;
  uint32_t chunk_served = 0;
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
// Hands the channel's pending output to the system; a failure is raised
// after the pending bytes were dropped, so that the report does not try
// them again.
void FlushEntry(Channel& c);
// Raises a failed write: 61 for a full device, else -3 "WriteFile".
[[noreturn]] void RaiseWriteFailure(int error);

}  // namespace velt::channel
