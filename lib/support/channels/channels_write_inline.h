// VeltLib: output laid out in place with its common case inline, for a
// program whose time goes into writing its output piece by piece.
//
// A piece that fits the free room of a file channel's output buffer is laid
// there and committed here, with the same effect as ReserveOutput and
// CommitOutput: the buffer grows, the column moves, a buffer that is then
// full is handed to the system. Every other piece (a channel without an
// output buffer, one not open for output, a piece larger than the free
// room) goes through that pair, which gives its errors and flush points.
#pragma once

#include <atomic>
#include <cstdint>

#include "channels.h"
#include "channels_table.h"

namespace velt {

// The output sink of `channel`; error 52 outside -2..255.
inline OutputSink OutputSinkOf(int channel) { return {channel, &channel::Entry(channel)}; }

// Writes the bytes that `lay_out(char* at)` lays at `at` and counts (its
// result), given room for `length` bytes there, as ReserveOutput of
// `length` and CommitOutput of the count would. The two paths are kept
// apart, so that the common one carries no flag of where the room lies.
template <typename LayOut>
inline void WriteLaidOut(const OutputSink& sink, uint32_t length, LayOut&& lay_out) {
  channel::Channel& c = *sink.entry;
  // A channel has an output buffer only while it is open for output or
  // appending, so the buffer stands for the mode test.
  if (c.output != nullptr && length <= channel::kOutputBufferBytes - c.output_used) [[likely]] {
    const uint32_t used = lay_out(c.output + c.output_used);
    // The bytes are laid before the buffer counts them: a signal's flush
    // sees whole pieces only.
    std::atomic_signal_fence(std::memory_order_release);
    c.output_used += used;
    c.column += used;
    if (c.output_used == channel::kOutputBufferBytes) [[unlikely]] channel::FlushEntry(c);
  } else {
    char* const at = ReserveOutput(sink.channel, length);
    CommitOutput(sink.channel, lay_out(at));
  }
}

}  // namespace velt
