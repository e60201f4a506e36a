// VeltLib: ReserveOutput and CommitOutput with their common case inline,
// for a program whose time goes into writing its output piece by piece.
//
// A piece that fits the free room of a file channel's output buffer is laid
// there and committed here, with the same effect as the out-of-line pair:
// the buffer grows, the column moves, a buffer that is then full is handed
// to the system. Every other piece (a channel without an output buffer, one
// not open for output, a piece larger than the free room) goes through
// ReserveOutput and CommitOutput, which give its errors and flush points.
#pragma once

#include <atomic>
#include <cstdint>

#include "channels.h"
#include "channels_table.h"

namespace velt {

// The output sink of `channel`; error 52 outside -2..255.
inline OutputSink OutputSinkOf(int channel) { return {channel, &channel::Entry(channel)}; }

// Room reserved for a piece of output: in the channel's buffer, or where
// ReserveOutput gave it.
struct OutputRoom {
  char* at;
  bool in_buffer;
};

// ReserveOutput of `length` bytes on the sink's channel. Nothing else may
// be written to the channel before the matching CommitOutputInline.
inline OutputRoom ReserveOutputInline(const OutputSink& sink, uint32_t length) {
  channel::Channel& c = *sink.entry;
  // A channel has an output buffer only while it is open for output or
  // appending, so the buffer stands for the mode test.
  if (c.output != nullptr && length <= channel::kOutputBufferBytes - c.output_used) [[likely]] {
    return {c.output + c.output_used, true};
  }
  return {ReserveOutput(sink.channel, length), false};
}

// CommitOutput of the first `used` bytes of `room`.
inline void CommitOutputInline(const OutputSink& sink, const OutputRoom& room, uint32_t used) {
  if (!room.in_buffer) [[unlikely]] {
    CommitOutput(sink.channel, used);
    return;
  }
  channel::Channel& c = *sink.entry;
  // The bytes are laid before the buffer counts them: a signal's flush
  // sees whole pieces only.
  std::atomic_signal_fence(std::memory_order_release);
  c.output_used += used;
  c.column += used;
  if (c.output_used == channel::kOutputBufferBytes) [[unlikely]] channel::FlushEntry(c);
}

}  // namespace velt
