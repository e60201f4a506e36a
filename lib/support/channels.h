// VeltLib: file channels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include "strings.h"

namespace velt {

constexpr uint32_t kOpenReadText = 0x08038001;
constexpr uint32_t kOpenWriteText = 0x08024002;
constexpr uint32_t kOpenReadBinary = 0x10048020;

// Opens `name` on `channel`. The name is used as given, except that every
// backslash becomes "/" (paths are built in backslash form).
void Open(StrRef name, int channel, int32_t record_length, uint32_t flags);
void Close(int channel);
void CloseAll();
// Reads one line from the current input channel into `target`.
void LineInput(Str& target);
int AtEnd(int channel);  // -1 when no more data
// Reads `length` bytes at 1-based byte position `record_number` (binary
// channels) into `buffer`; a short read leaves the rest unchanged.
void GetRecord(int channel, int64_t record_number, void* buffer, uint32_t length);
void Seek(int channel, int64_t position);
void WriteRaw(int channel, const void* bytes, uint32_t length);
void FlushChannels() noexcept;           // hands buffered output to the system

int CurrentOutput();
void SetCurrentOutput(int channel);
int CurrentInput();
void SetCurrentInput(int channel);
int ChannelColumn(int channel);

}  // namespace velt
