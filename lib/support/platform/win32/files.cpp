// Win32 files for the channels: CreateFileA with the access and the
// existing/missing rule of an open request, ReadFile (ReadConsoleA on a
// console), WriteFile that reports how far it got, SetFilePointer,
// CloseHandle, the size, and what a path names (GetFileAttributesA, and
// GetFileType for device names and pipes).
#include <windows.h>

#include "platform/platform.h"

namespace velt::platform {
namespace {

HANDLE Native(Handle h) { return reinterpret_cast<HANDLE>(h); }

int LastError() { return static_cast<int>(::GetLastError()); }

// The CreateFileA creation rule for an existing/missing rule; 0 for an
// unknown rule.
DWORD Creation(uint8_t disposition) {
  switch (static_cast<Disposition>(disposition)) {
    case Disposition::kCreateNew: return CREATE_NEW;
    case Disposition::kCreateAlways: return CREATE_ALWAYS;
    case Disposition::kOpenExisting: return OPEN_EXISTING;
    case Disposition::kOpenAlways: return OPEN_ALWAYS;
    case Disposition::kTruncateExisting: return TRUNCATE_EXISTING;
  }
  return 0;
}

bool MoveTo(HANDLE h, int64_t offset, DWORD method, int& error) {
  LONG high = static_cast<LONG>(offset >> 32);
  DWORD low = ::SetFilePointer(h, static_cast<LONG>(offset & 0xFFFFFFFF), &high, method);
  if (low == INVALID_SET_FILE_POINTER && ::GetLastError() != NO_ERROR) {
    error = LastError();
    return false;
  }
  return true;
}

}  // namespace

void ToSystemSeparators(char*) noexcept {}  // backslashes are the system's own

Handle OpenFile(const char* path, const OpenRequest& request, int& error) noexcept {
  DWORD creation = Creation(request.disposition);
  if (creation == 0) {
    error = ERROR_INVALID_PARAMETER;
    return kNoHandle;
  }
  DWORD access = 0;
  if (request.read || !request.write) access |= GENERIC_READ;
  if (request.write) access |= GENERIC_WRITE;
  // The library itself refuses the opens that its sharing rules forbid;
  // the system is asked to share everything, so that an output file can
  // also be renamed while it is open.
  HANDLE h = ::CreateFileA(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, creation, FILE_ATTRIBUTE_ARCHIVE, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    error = LastError();  // a directory is refused here (access denied)
    return kNoHandle;
  }
  return reinterpret_cast<Handle>(h);
}

bool IsSeekable(Handle h) noexcept { return ::GetFileType(Native(h)) == FILE_TYPE_DISK; }

int64_t ReadSome(Handle h, void* buffer, size_t length, int& error) noexcept {
  DWORD got = 0;
  DWORD wanted = length > 0x40000000 ? 0x40000000 : static_cast<DWORD>(length);
  DWORD mode = 0;
  if (::GetFileType(Native(h)) == FILE_TYPE_CHAR && ::GetConsoleMode(Native(h), &mode)) {
    // A console gives one typed line per read.
    if (!::ReadConsoleA(Native(h), buffer, wanted, &got, nullptr)) {
      error = LastError();
      return -1;
    }
    return got;
  }
  if (!::ReadFile(Native(h), buffer, wanted, &got, nullptr)) {
    // A pipe whose writer has gone is at its end.
    if (::GetLastError() == ERROR_BROKEN_PIPE) return 0;
    error = LastError();
    return -1;
  }
  return got;
}

int64_t ReadFull(Handle h, void* buffer, size_t length, int& error) noexcept {
  char* p = static_cast<char*>(buffer);
  size_t got = 0;
  while (got < length) {
    int64_t n = ReadSome(h, p + got, length - got, error);
    if (n < 0) return -1;
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  return static_cast<int64_t>(got);
}

int64_t ReadFullAt(Handle h, void* buffer, size_t length, int64_t offset, int& error) noexcept {
  if (!MoveTo(Native(h), offset, FILE_BEGIN, error)) return -1;
  return ReadFull(h, buffer, length, error);
}

size_t WriteAll(Handle h, const void* bytes, size_t length, int& error) noexcept {
  const char* p = static_cast<const char*>(bytes);
  size_t done = 0;
  error = 0;
  while (done < length) {
    size_t left = length - done;
    DWORD piece = left > 0x40000000 ? 0x40000000 : static_cast<DWORD>(left);
    DWORD written = 0;
    if (!::WriteFile(Native(h), p + done, piece, &written, nullptr)) {
      error = LastError();
      break;
    }
    if (written == 0) break;
    done += written;
  }
  return done;
}

bool SetPosition(Handle h, int64_t offset, bool from_end, int& error) noexcept {
  return MoveTo(Native(h), offset, from_end ? FILE_END : FILE_BEGIN, error);
}

bool CloseFile(Handle h, int& error) noexcept {
  if (!::CloseHandle(Native(h))) {
    error = LastError();
    return false;
  }
  return true;
}

int64_t CurrentFileSize(Handle h) noexcept {
  if (::GetFileType(Native(h)) != FILE_TYPE_DISK) return -1;
  DWORD high = 0;
  DWORD low = ::GetFileSize(Native(h), &high);
  if (low == INVALID_FILE_SIZE && ::GetLastError() != NO_ERROR) return -1;
  return static_cast<int64_t>((static_cast<uint64_t>(high) << 32) | low);
}

FileKind KindOfFile(const char* path) noexcept {
  DWORD attributes = ::GetFileAttributesA(path);
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return FileKind::kDirectory;
    if (attributes & FILE_ATTRIBUTE_DEVICE) return FileKind::kOther;
  }
  // Device names (NUL, CON, COM1) and pipes have no attributes, or
  // ordinary ones; the type of an open handle tells them from disk files.
  // No access is asked: the handle only names the file.
  HANDLE h = ::CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    // A file that exists but cannot be opened now is left to the open.
    return attributes == INVALID_FILE_ATTRIBUTES ? FileKind::kMissing : FileKind::kRegular;
  }
  DWORD type = ::GetFileType(h);
  ::CloseHandle(h);
  return type == FILE_TYPE_DISK ? FileKind::kRegular : FileKind::kOther;
}

}  // namespace velt::platform
