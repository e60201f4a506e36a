// Output files that are whole or absent. A program's output is written to
// a new file beside it and takes the output's name only when the channel
// is closed without error; a run that fails leaves the bytes it wrote
// under the output's name with ".partial" added, and an earlier output
// untouched. An output name that is not a regular file (a device, a pipe)
// is written directly.
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "channels.h"
#include "channels_table.h"
#include "errors.h"
#include "platform/platform.h"

namespace velt {

using namespace channel;

namespace {

constexpr char kTemporarySuffix[] = ".XXXXXX";
constexpr char kPartialSuffix[] = ".partial";

// The names of one temporary file, made when it is created, so that the
// report path can rename it without allocating.
struct OutputFile {
  char* temporary = nullptr;
  char* final_name = nullptr;
  char* partial_name = nullptr;
  bool pending = false;  // the temporary file is still being written
};

OutputFile g_outputs[kLastChannel + 1];

char* Copy(const std::string& text) {
  char* copy = static_cast<char*>(std::malloc(text.size() + 1));
  if (copy == nullptr) RaiseError(error_code::kArrayMemory);
  std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

void Forget(OutputFile& f) noexcept {
  std::free(f.temporary);
  std::free(f.final_name);
  std::free(f.partial_name);
  f = OutputFile{};
}

}  // namespace

void OpenOutputFile(StrRef name, int channel) {
  if (channel < 1 || channel > kLastChannel) RaiseError(error_code::kBadFileName);
  int32_t record_length = -1;
  PrepareOpen(channel, kOpenWriteText, record_length);
  std::string path = SystemPath(name);
  bool is_link = false;
  platform::PathKind kind = platform::KindOfPath(path.c_str(), is_link);
  if (kind == platform::PathKind::kOther) {
    Open(std::move(name), channel, -1, kOpenWriteText);
    return;
  }
  // Through a link the file it leads to is replaced, and the link stays.
  std::string final_name = path;
  if (is_link) {
    int error = 0;
    char* target = platform::LinkTarget(path.c_str(), error);
    if (target == nullptr) RaiseOpenFailure(path, error);
    final_name = target;
    std::free(target);
  }
  // The rename must never replace a file the program holds open.
  if (SharingConflict(final_name, false, true, 0)) {
    RaiseOpenFailure(path, platform::ErrorFileInUse());
  }

  std::string temporary = final_name + kTemporarySuffix;
  int error = 0;
  platform::Handle fd = platform::CreateExclusive(temporary.data(), error);
  if (fd == platform::kNoHandle) RaiseOpenFailure(path, error);
  OutputFile& f = g_outputs[channel];
  Forget(f);
  f.temporary = Copy(temporary);
  f.final_name = Copy(final_name);
  f.partial_name = Copy(final_name + kPartialSuffix);
  f.pending = true;
  OpenOnHandle(channel, fd, kOpenWriteText, record_length);
}

namespace channel {

void PutOutputFileInPlace(int channel) {
  OutputFile& f = g_outputs[channel];
  if (!f.pending) return;
  int error = 0;
  if (!platform::RenameOver(f.temporary, f.final_name, error)) {
    RaiseSystemError(service::kMoveFile, error);
  }
  Forget(f);
}

void AbandonOutputFiles() noexcept {
  for (OutputFile& f : g_outputs) {
    if (!f.pending) continue;
    int ignored = 0;
    platform::RenameOver(f.temporary, f.partial_name, ignored);
    // The names are not freed here: this may run in a signal handler or
    // on a broken heap. The next open of the channel or a restart does it.
    f.pending = false;
  }
}

void ForgetOutputFiles() noexcept {
  for (OutputFile& f : g_outputs) Forget(f);
}

void CloseOutputFiles() {
  for (int channel = 1; channel <= kLastChannel; ++channel) {
    if (g_outputs[channel].pending) Close(channel);
  }
}

}  // namespace channel
}  // namespace velt
