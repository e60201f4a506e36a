// Win32 services for output files made whole or not at all: what a path
// names, a file created new (CREATE_NEW) under a generated name beside the
// output, and MoveFileExA, which puts it in place over an older file.
#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "platform/platform.h"

namespace velt::platform {

PathKind KindOfPath(const char* path, bool& is_link) noexcept {
  // A symbolic link is replaced itself, not the file it leads to: links
  // are rare here and need rights that a build machine seldom grants.
  is_link = false;
  DWORD attributes = ::GetFileAttributesA(path);
  if (attributes == INVALID_FILE_ATTRIBUTES) return PathKind::kMissing;
  if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) return PathKind::kOther;
  return PathKind::kRegular;
}

char* LinkTarget(const char* path, int& error) noexcept {
  DWORD needed = ::GetFullPathNameA(path, 0, nullptr, nullptr);
  char* full = needed == 0 ? nullptr : static_cast<char*>(std::malloc(needed));
  if (full == nullptr || ::GetFullPathNameA(path, needed, full, nullptr) == 0) {
    error = static_cast<int>(needed == 0 ? ::GetLastError() : ERROR_NOT_ENOUGH_MEMORY);
    std::free(full);
    return nullptr;
  }
  return full;
}

Handle CreateExclusive(char* name_template, int& error) noexcept {
  constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";  // case-blind names
  constexpr size_t kRandomLetters = 6;
  constexpr int kTries = 100;
  const size_t length = std::strlen(name_template);
  if (length < kRandomLetters) {
    error = ERROR_INVALID_PARAMETER;
    return kNoHandle;
  }
  char* letters = name_template + length - kRandomLetters;
  LARGE_INTEGER now{};
  ::QueryPerformanceCounter(&now);
  uint64_t state = static_cast<uint64_t>(now.QuadPart) ^
                   (static_cast<uint64_t>(::GetCurrentProcessId()) << 32) ^
                   reinterpret_cast<uintptr_t>(name_template);
  for (int attempt = 0; attempt < kTries; ++attempt) {
    for (size_t i = 0; i < kRandomLetters; ++i) {
      state = state * 6364136223846793005ULL + 1442695040888963407ULL;
      letters[i] = kLetters[(state >> 33) % (sizeof kLetters - 1)];
    }
    HANDLE h = ::CreateFileA(name_template, GENERIC_WRITE,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             CREATE_NEW, FILE_ATTRIBUTE_ARCHIVE, nullptr);
    if (h != INVALID_HANDLE_VALUE) return reinterpret_cast<Handle>(h);
    DWORD why = ::GetLastError();
    if (why != ERROR_FILE_EXISTS && why != ERROR_ALREADY_EXISTS) {
      error = static_cast<int>(why);
      return kNoHandle;
    }
  }
  error = ERROR_FILE_EXISTS;
  return kNoHandle;
}

bool RenameOver(const char* from, const char* to, int& error) noexcept {
  if (!::MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING)) {
    error = static_cast<int>(::GetLastError());
    return false;
  }
  return true;
}

}  // namespace velt::platform
