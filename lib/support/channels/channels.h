// VeltLib: file channels.
//
// Channel numbers: -2 standard error, -1 standard output, 0 standard input,
// 1..255 files; any other number is error 52. Text channels read through an
// input buffer of record-length bytes held in the string pool. File channels
// collect their output in a 64 KB buffer that is handed to the system when
// it fills, at Close, before a fatal report, at every end of the process and
// on SIGINT/SIGTERM/SIGHUP; the standard streams are written through at
// every print.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include "strings.h"

namespace velt {

// Open flag word: bits 0-7 mode, 8-11 sharing, 12-15 access (8 read,
// 4 write), 16-23 existing/missing rule, 24-31 access hints.
constexpr uint32_t kOpenReadText = 0x08038001;
constexpr uint32_t kOpenWriteText = 0x08024002;
constexpr uint32_t kOpenReadBinary = 0x10048020;

// Channel modes (the low byte of the flag word).
constexpr int kModeClosed = 0;
constexpr int kModeInput = 1;
constexpr int kModeOutput = 2;
constexpr int kModeRandom = 4;
constexpr int kModeAppend = 8;
constexpr int kModeBinary = 32;

// Opens `name` on `channel`. The name is used as given, except that every
// backslash becomes "/" (paths are built in backslash form).
// Errors: 55 channel in use, 54 bad mode byte, 52 empty name, -3 with
// "CreateFileA" when the system refuses.
void Open(StrRef name, int channel, int32_t record_length, uint32_t flags);
// Opens the program's output file `name` for writing text on `channel`
// (1..255), so that it is whole or absent: the bytes go to a new file in
// the same directory, which replaces `name` when the channel is closed
// without error. Every other end of the process after this point (the
// fatal report, a terminating signal, an exit that is not 0) leaves what
// was written as `name` + ".partial" and `name` as it was. A name that
// exists and is not a regular file is opened directly. Errors as for
// Open; a file that another channel holds is refused (-3 "CreateFileA",
// "Device or resource busy") before anything is made.
void OpenOutputFile(StrRef name, int channel);
// Channel 1..255 (others: 52); a channel that is not open is left alone.
void Close(int channel);
void CloseAll();
// Reads one line from the current input channel into `target`: CR, LF and
// CR LF end a line; 62 at the end of the file, 127 for a line of 32768
// bytes or more.
void LineInput(Str& target);
int AtEnd(int channel);  // -1 when no more data
// Where a line that NextLine read lies, until the channel is read again.
struct LinePlace {
  int64_t start = -1;  // in the channel's input buffer; -1: in a line buffer
  uint32_t length = 0;
};
namespace channel {
struct Channel;
}
// A channel read line by line in a program's loop, with its entry looked up
// once: what NextLineInline (channels_next_line.h) reads.
struct LineSource {
  int channel = 0;
  channel::Channel* entry = nullptr;
};
// A channel written piece by piece in a program's loop, with its entry
// looked up once: what WriteLaidOut (channels_write_inline.h) writes to.
struct OutputSink {
  int channel = 0;
  channel::Channel* entry = nullptr;
};
// Reads the next line of `channel` as LineInput does, but leaves it where
// it lies instead of copying it into a string. False, with nothing read,
// where AtEnd is true.
bool NextLine(int channel, LinePlace& place);
// The same, also giving the line's text as LineText would.
bool NextLine(int channel, LinePlace& place, std::string_view& text);
// The same, giving only the line's text: a view whose data() is null where
// NextLine gives false (a line that was read, even an empty one, has data).
std::string_view NextLineText(int channel);
// The text of the line at `place`. Valid until the next pool allocation,
// which may move the channel's input buffer: ask again after one.
std::string_view LineText(int channel, const LinePlace& place);
// Reads `length` bytes into `buffer` after positioning by `record_number`
// (0: where the last read stopped; r >= 1: record r of a random channel,
// byte r - 1 of a binary one). A short read leaves the rest unchanged and
// sets the end-of-file flag.
void GetRecord(int channel, int64_t record_number, void* buffer, uint32_t length);
// Positions the channel at record (random) or byte `position` (1-based).
void Seek(int channel, int64_t position);
// The write that every print ends in: mode check (54), the write (61 when
// the device is full, -3 "WriteFile" when the system refuses), and the
// channel's column grows by `length`.
void WriteRaw(int channel, const void* bytes, uint32_t length);
// A piece of output laid out in place: ReserveOutput gives room for up to
// `length` bytes (in the channel's buffer when they fit there, else in a
// scratch area), CommitOutput then writes the first `used` of them, with
// the same effect and the same flush points as WriteRaw of those bytes.
// Nothing else may be written to the channel in between.
char* ReserveOutput(int channel, uint32_t length);
void CommitOutput(int channel, uint32_t used);
// WriteRaw of `bytes` followed by CR LF, as one piece where the channel is
// written through; the column becomes 0.
void WriteLine(int channel, const void* bytes, uint32_t length);
// Hands buffered output to the system, ignoring failures (report path,
// signals, exit handlers).
void FlushChannels() noexcept;
// The same, but a failure to write is raised as the error it is.
void FlushChannelsChecked();

int CurrentOutput();
void SetCurrentOutput(int channel);
int CurrentInput();
void SetCurrentInput(int channel);
int ChannelColumn(int channel);
void SetChannelColumn(int channel, int column);
int ChannelWidth(int channel);
// True when the channel is a console (a terminal).
bool ChannelIsConsole(int channel);
int ChannelMode(int channel);

// Start-up step: closes whatever an earlier start left open, clears the
// channel table and sets up the standard channels (-2 when a standard
// handle cannot be had or the console's size cannot be read).
void ResetChannels();

}  // namespace velt
