// Win32 questions about paths: the existence test (the folder read with
// FindFirstFileA and FindNextFileA, the names matched here so that only *
// and ? are wildcards), a regular file's size, and which file a path or a
// handle is (volume serial number and file index).
#include <windows.h>

#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/wildcard.h"

namespace velt::platform {
namespace {

void Fill(const BY_HANDLE_FILE_INFORMATION& info, FileIdentity& identity) {
  identity.volume = info.dwVolumeSerialNumber;
  identity.index = (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
}

}  // namespace

bool AnyEntryMatches(const char* path) {
  std::string_view whole(path);
  if (whole.empty()) return false;
  if (!HasWildcard(whole)) return ::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
  // Wildcards count in the last component only; the folder is taken as
  // written. The system's own matching is not used: it also takes < > and
  // ", lets a final ? match nothing, and matches short 8.3 names. Names
  // are compared without regard to case, as the file system does.
  size_t cut = whole.find_last_of("\\/:");
  std::string_view pattern = cut == std::string_view::npos ? whole : whole.substr(cut + 1);
  if (pattern.empty()) return false;
  std::string search(cut == std::string_view::npos ? std::string_view() : whole.substr(0, cut + 1));
  search += '*';
  WIN32_FIND_DATAA entry;
  HANDLE entries = ::FindFirstFileA(search.c_str(), &entry);
  if (entries == INVALID_HANDLE_VALUE) return false;
  bool found = false;
  do {
    if (WildcardMatches(pattern, entry.cFileName, true)) {
      found = true;
      break;
    }
  } while (::FindNextFileA(entries, &entry));
  ::FindClose(entries);
  return found;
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
