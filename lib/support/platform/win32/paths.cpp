// Win32 questions about paths: the existence test (FindFirstFileA, which
// takes wildcards), a regular file's size, and which file a path or a
// handle is (volume serial number and file index).
#include <windows.h>

#include "platform/platform.h"

namespace velt::platform {
namespace {

void Fill(const BY_HANDLE_FILE_INFORMATION& info, FileIdentity& identity) {
  identity.volume = info.dwVolumeSerialNumber;
  identity.index = (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
}

}  // namespace

bool AnyEntryMatches(const char* pattern) noexcept {
  WIN32_FIND_DATAA found;
  HANDLE search = ::FindFirstFileA(pattern, &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  ::FindClose(search);
  return true;
}

int64_t FileSizeOfPath(const char* path) noexcept {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!::GetFileAttributesExA(path, GetFileExInfoStandard, &data)) return -1;
  if (data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) return -1;
  return static_cast<int64_t>((static_cast<uint64_t>(data.nFileSizeHigh) << 32) |
                              data.nFileSizeLow);
}

bool IdentityOfHandle(Handle h, FileIdentity& identity) noexcept {
  BY_HANDLE_FILE_INFORMATION info;
  if (!::GetFileInformationByHandle(reinterpret_cast<HANDLE>(h), &info)) return false;
  Fill(info, identity);
  return true;
}

bool IdentityOfPath(const char* path, FileIdentity& identity) noexcept {
  // No access asked: the handle only names the file.
  HANDLE h = ::CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  bool known = IdentityOfHandle(reinterpret_cast<Handle>(h), identity);
  ::CloseHandle(h);
  return known;
}

}  // namespace velt::platform
