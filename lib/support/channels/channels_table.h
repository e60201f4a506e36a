// VeltLib: the channel table shared by the channel sources. Not part of the
// public interface.
#pragma once

#include <cstdint>
#include <string>

#include "channels.h"
#include "platform/platform.h"
#include "strings.h"

namespace velt::channel {

constexpr int kFirstChannel = -2;
constexpr int kLastChannel = 255;
constexpr int kChannelCount = kLastChannel - kFirstChannel + 1;  // 258
constexpr int kLineWidth = 80;
constexpr uint32_t kOutputBufferBytes = 256 * 1024;
constexpr uint32_t kChunkBytes = 64 * 1024;
constexpr int kNoByte = -1;
// The longest line a read gives; a longer one is error 127.
constexpr uint32_t kMaxLineBytes = 32767;

struct Channel {
  platform::Handle fd = platform::kNoHandle;  // none: the channel is closed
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
  // Pending output of a file channel; there only while the channel is open
  // for output or appending.
  char* output = nullptr;
  uint32_t output_used = 0;
  // Text input from a regular file is read in chunks of kChunkBytes, from
  // which the input buffer is refilled: one system read per chunk instead
  // of one per record length.
  char* chunk = nullptr;
  uint32_t chunk_filled = 0;
  uint32_t chunk_served = 0;
  int64_t size_at_open = -1;   // of a regular file read as text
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
inline bool IsOpen(const Channel& c) { return c.fd != platform::kNoHandle; }
// Hands the channel's pending output to the system; a failure is raised
// after the pending bytes were dropped, so that the report does not try
// them again.
void FlushEntry(Channel& c);
// The open's steps, shared with the output files: the channel and mode
// checks with the record length's defaults; the name as the system takes
// it (52 when empty); the failure of the system's open; the entry's
// set-up on an open handle.
void PrepareOpen(int channel, uint32_t flags, int32_t& record_length);
std::string SystemPath(const StrRef& name);
[[noreturn]] void RaiseOpenFailure(const std::string& path, int error);
void OpenOnHandle(int channel, platform::Handle fd, uint32_t flags, int32_t record_length);
// True when a file channel already holds the file at `path` in a way that
// the new access, or the new sharing, does not allow.
bool SharingConflict(const std::string& path, bool read, bool write, uint8_t share);

// Output files written whole: after the channel's handle is closed, its
// temporary file (if it writes one) takes the output's name.
void PutOutputFileInPlace(int channel);
// Every temporary file still being written takes the output's name with
// ".partial" added (the report, a signal, an exit that is not 0); nothing
// is allocated.
void AbandonOutputFiles() noexcept;
// Frees the names kept for the output files (a restart of the library).
void ForgetOutputFiles() noexcept;
// Closes every channel that writes a temporary file, putting each in place
// (the normal end of a program that left them open).
void CloseOutputFiles();

// Raises a failed write: 61 for a full device, else -3 "WriteFile".
[[noreturn]] void RaiseWriteFailure(int error);

}  // namespace velt::channel
