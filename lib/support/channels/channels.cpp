// File channels: the channel table, the standard channels, open and close,
// and the current input and output channels.
#include <cstdlib>
#include <string>

#include "channels.h"
#include "channels_table.h"
#include "errors.h"
#include "platform/platform.h"
#include "strings_pool.h"

namespace velt {
namespace channel {

void BadChannel() { RaiseError(error_code::kBadFileName); }

}  // namespace channel

using namespace channel;

namespace {

constexpr int32_t kTextRecordLength = 4096;
constexpr int32_t kRandomRecordLength = 128;

int g_current_output = -1;
int g_current_input = 0;

// Forgets everything about a channel (the input buffer text is given back
// only when `release_buffer`, since a restart recreates the pool).
void ClearEntry(Channel& c, bool release_buffer) {
  if (release_buffer) {
    Release(c.input);
  } else {
    c.input.set_raw_text(nullptr);
  }
  std::free(c.chunk);
  std::free(c.output);
  std::free(c.cache);
  c = Channel{};
}

bool ValidMode(uint32_t mode) {
  return mode == kModeInput || mode == kModeOutput || mode == kModeRandom ||
         mode == kModeAppend || mode == kModeBinary;
}

bool IsTextMode(uint32_t mode) {
  return mode == kModeInput || mode == kModeOutput || mode == kModeAppend;
}

// Sets up a standard channel on standard stream `which`; -2 when the
// handle is not there.
void SetUpStandard(int channel, int which, uint8_t mode, bool console_test, bool read_size) {
  platform::Handle fd = platform::StandardHandle(which);
  if (fd == platform::kNoHandle) RaiseError(error_code::kStdHandles);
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
  AbandonOutputFiles();
  ForgetOutputFiles();
  g_current_output = -1;
  g_current_input = 0;

  // A process started without a standard input reads an empty one; a
  // descriptor 0 left free would be handed out by the next file open.
  if (platform::StandardHandle(platform::kStdInput) == platform::kNoHandle &&
      !platform::AttachNullDevice(platform::kStdInput)) {
    RaiseError(error_code::kStdHandles);
  }
  SetUpStandard(0, platform::kStdInput, kModeInput, true, false);
  SetUpStandard(-1, platform::kStdOutput, kModeOutput, true, true);
  SetUpStandard(-2, platform::kStdError, kModeOutput, false, false);
}

namespace channel {

// Files are opened for exclusive use unless their flag word shares them,
// so an output that is the input under another name (a link) is refused
// before it is truncated.
bool SharingConflict(const std::string& path, bool read, bool write, uint8_t share) {
  platform::FileIdentity target;
  if (!platform::IdentityOfPath(path.c_str(), target)) return false;
  for (int n = 1; n <= kLastChannel; ++n) {
    const Channel& other = Entry(n);
    platform::FileIdentity held;
    if (!IsOpen(other) || !platform::IdentityOfHandle(other.fd, held)) continue;
    if (!(held == target)) continue;
    if ((read && !(other.share & 1)) || (write && !(other.share & 2)) ||
        (other.reading && !(share & 1)) || (other.writing && !(share & 2))) {
      return true;
    }
  }
  return false;
}

std::string SystemPath(const StrRef& name) {
  if (name.size() == 0) RaiseError(error_code::kBadFileName);
  std::string path(name.view());
  if (path.find('\0') != std::string::npos) RaiseOpenFailure(path, platform::ErrorInvalidArgument());
  platform::ToSystemSeparators(path.data());
  return path;
}

void RaiseOpenFailure(const std::string& path, int error) {
  // The report does not name the file: one line before it does, with the
  // path as the system was asked to open it.
  // (A name with a NUL byte inside is shown as far as the system reads it.)
  std::string line = "Cannot open " + path.substr(0, path.find('\0')) + "\r\n";
  int ignored = 0;
  platform::WriteAll(platform::StandardHandle(platform::kStdError), line.data(), line.size(),
                     ignored);
  RaiseSystemError(service::kCreateFile, error);
}

void OpenOnHandle(int channel, platform::Handle fd, uint32_t flags, int32_t record_length) {
  Channel& c = Entry(channel);
  const uint32_t mode = flags & 0xFF;
  const uint32_t access = (flags >> 12) & 0xF;
  c.fd = fd;
  c.reading = (access & 8) != 0;
  c.writing = (access & 4) != 0;
  c.share = static_cast<uint8_t>((flags >> 8) & 0xF);
  c.mode = static_cast<uint8_t>(mode);
  c.record_length = record_length;
  c.device = !platform::IsSeekable(fd);
  if (IsTextMode(mode)) {
    // Straight into the channel's own descriptor: an open takes no slot of
    // the temporary descriptors, so it cannot fail for want of one.
    pool::AllocFor(c.input, static_cast<uint32_t>(record_length));
    c.buffered = true;
    c.index = static_cast<uint32_t>(record_length);
    // Read in chunks only what no other channel of the program may write:
    // bytes read ahead would go stale under such a write.
    if (mode == kModeInput && !c.device && !(c.share & 2)) {
      c.chunk = static_cast<char*>(std::malloc(kChunkBytes));
      if (c.chunk == nullptr) RaiseSystemError(service::kCreateFile, platform::ErrorOutOfMemory());
      c.size_at_open = platform::CurrentFileSize(fd);
    }
  }
  if ((mode == kModeBinary || mode == kModeRandom) && !c.writing && !c.device &&
      !(c.share & 2)) {
    c.cache = static_cast<char*>(std::malloc(kRecordCacheBytes));
    if (c.cache == nullptr) RaiseSystemError(service::kCreateFile, platform::ErrorOutOfMemory());
    c.cached = true;
  }
  if (mode == kModeOutput || mode == kModeAppend) {
    c.output = static_cast<char*>(std::malloc(kOutputBufferBytes));
    if (c.output == nullptr) RaiseSystemError(service::kCreateFile, platform::ErrorOutOfMemory());
  }
  if (mode == kModeAppend && !c.device) {
    int error = 0;
    if (!platform::SetPosition(fd, 0, true, error)) {
      RaiseSystemError(service::kSetFilePointer, error);
    }
  }
}

void PrepareOpen(int channel, uint32_t flags, int32_t& record_length) {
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
}

}  // namespace channel

void Open(StrRef name, int channel, int32_t record_length, uint32_t flags) {
  PrepareOpen(channel, flags, record_length);
  std::string path = SystemPath(name);
  const uint32_t access = (flags >> 12) & 0xF;
  platform::OpenRequest request;
  request.read = (access & 8) != 0;
  request.write = (access & 4) != 0;
  request.disposition = static_cast<uint8_t>((flags >> 16) & 0xFF);
  const uint8_t share = static_cast<uint8_t>((flags >> 8) & 0xF);
  if (SharingConflict(path, request.read, request.write, share)) {
    RaiseOpenFailure(path, platform::ErrorFileInUse());
  }
  int error = 0;
  platform::Handle fd = platform::OpenFile(path.c_str(), request, error);
  if (fd == platform::kNoHandle) RaiseOpenFailure(path, error);
  OpenOnHandle(channel, fd, flags, record_length);
}

void Close(int channel) {
  if (channel < 1 || channel > kLastChannel) RaiseError(error_code::kBadFileName);
  Channel& c = Entry(channel);
  if (!IsOpen(c)) return;
  FlushEntry(c);
  int error = 0;
  platform::Handle fd = c.fd;
  ClearEntry(c, true);
  if (!platform::CloseFile(fd, error)) RaiseSystemError(service::kCloseHandle, error);
  PutOutputFileInPlace(channel);
}

void CloseAll() {
  for (int channel = 1; channel <= kLastChannel; ++channel) Close(channel);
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
