// Channel output: the raw write with its mode check, the output buffer of
// file channels, and handing buffered output to the system.
#include <cstring>
#include <vector>

#include "channels.h"
#include "channels_table.h"
#include "errors.h"
#include "platform/platform.h"
#include "process_end.h"

namespace velt {

using namespace channel;

namespace channel {

void RaiseWriteFailure(int error) {
  // A full device is a short write; any other refusal is the system's.
  if (error == 0 || platform::IsDiskFull(error)) RaiseError(error_code::kDiskFull);
  RaiseSystemError(service::kWriteFile, error);
}

}  // namespace channel

namespace {

// The standard streams carry progress and reports: a failed write there
// (a closed pipe, a full device) is dropped, so that the run and its
// output file go on.
bool IsStandardStream(const Channel& c) { return &c < &Table()[1 - kFirstChannel]; }

void WriteThrough(const Channel& c, const void* bytes, uint32_t length) {
  int error = 0;
  process::BeginHandOver();
  size_t written = platform::WriteAll(c.fd, bytes, length, error);
  process::EndHandOver();
  if (written < length && !IsStandardStream(c)) RaiseWriteFailure(error);
}

}  // namespace

namespace channel {

void FlushEntry(Channel& c) {
  if (c.output_used == 0) return;
  uint32_t pending = c.output_used;
  int error = 0;
  process::BeginHandOver();
  size_t written = platform::WriteAll(c.fd, c.output, pending, error);
  c.output_used = 0;
  process::EndHandOver();
  if (written < pending) RaiseWriteFailure(error);
}

}  // namespace channel

namespace {

void BufferedWrite(Channel& c, const char* bytes, uint32_t length) {
  if (length > kOutputBufferBytes - c.output_used) {
    FlushEntry(c);
    if (length >= kOutputBufferBytes) {
      WriteThrough(c, bytes, length);
      return;
    }
  }
  std::memcpy(c.output + c.output_used, bytes, length);
  c.output_used += length;
  if (c.output_used == kOutputBufferBytes) FlushEntry(c);
}

}  // namespace

void WriteRaw(int channel, const void* bytes, uint32_t length) {
  Channel& c = Entry(channel);
  if (c.mode != kModeOutput && c.mode != kModeAppend) RaiseError(error_code::kBadFileMode);
  if (length > 0) {
    if (c.output != nullptr) {
      BufferedWrite(c, static_cast<const char*>(bytes), length);
    } else {
      WriteThrough(c, bytes, length);
    }
  }
  c.column += length;
}

namespace {

// Where pieces that do not fit the buffer's free room, or go to an
// unbuffered channel, are laid out.
std::vector<char> g_scratch;
bool g_reserved_in_buffer = false;

}  // namespace

char* ReserveOutput(int channel, uint32_t length) {
  Channel& c = Entry(channel);
  if (c.mode != kModeOutput && c.mode != kModeAppend) RaiseError(error_code::kBadFileMode);
  g_reserved_in_buffer = c.output != nullptr && length <= kOutputBufferBytes - c.output_used;
  if (g_reserved_in_buffer) return c.output + c.output_used;
  if (g_scratch.size() < length) g_scratch.resize(length);
  return g_scratch.data();
}

void CommitOutput(int channel, uint32_t used) {
  if (!g_reserved_in_buffer) {
    WriteRaw(channel, g_scratch.data(), used);
    return;
  }
  Channel& c = Entry(channel);
  c.output_used += used;
  c.column += used;
  if (c.output_used == kOutputBufferBytes) FlushEntry(c);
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
    WriteThrough(c, joined, length + 2);
  } else {
    WriteThrough(c, bytes, length);
    WriteThrough(c, kLineEnd, 2);
  }
  c.column = 0;
}

void FlushChannels() noexcept {
  for (int i = 0; i < kChannelCount; ++i) {
    Channel& c = Table()[i];
    if (c.output_used == 0 || !IsOpen(c)) continue;
    int ignored = 0;
    uint32_t pending = c.output_used;
    c.output_used = 0;
    platform::WriteAll(c.fd, c.output, pending, ignored);
  }
}

void FlushChannelsChecked() {
  for (int i = 0; i < kChannelCount; ++i) {
    if (IsOpen(Table()[i])) FlushEntry(Table()[i]);
  }
}

}  // namespace velt
