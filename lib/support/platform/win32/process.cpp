// Win32 process services: error values and their texts (FormatMessageA),
// the clock (GetLocalTime), the zero-length sleep (Sleep(0)), the
// environment (GetEnvironmentVariableA), the command line
// (GetCommandLineA), the program's path (GetModuleFileNameA) and the end
// of the process (ExitProcess).
#include <windows.h>

#include "platform/platform.h"

namespace velt::platform {

int ErrorInvalidArgument() noexcept { return ERROR_INVALID_PARAMETER; }
int ErrorFileInUse() noexcept { return ERROR_SHARING_VIOLATION; }
int ErrorOutOfMemory() noexcept { return ERROR_NOT_ENOUGH_MEMORY; }
bool IsDiskFull(int error) noexcept {
  return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL;
}

const char* ErrorText(int error) noexcept {
  static char text[512];
  DWORD length = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, static_cast<DWORD>(error),
                                  MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), text, sizeof text,
                                  nullptr);
  // The system's text ends in its own line end; the report adds one.
  while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r')) --length;
  if (length == 0) return nullptr;
  text[length] = '\0';
  return text;
}

int64_t LocalMillisecondsOfDay() noexcept {
  SYSTEMTIME now;
  ::GetLocalTime(&now);
  return ((static_cast<int64_t>(now.wHour) * 60 + now.wMinute) * 60 + now.wSecond) * 1000 +
         now.wMilliseconds;
}

// As on POSIX, the processor is given away at most once per tick of the
// cheap clock: the programs yield once per statement group or statement.
void ZeroLengthSleep() noexcept {
  static ULONGLONG last = 0;
  ULONGLONG now = ::GetTickCount64();
  if (last != 0 && now == last) return;
  last = now;
  ::Sleep(0);
}

const char* Environment(const char* name) noexcept {
  static char value[32768];
  DWORD length = ::GetEnvironmentVariableA(name, value, sizeof value);
  if (length == 0) {
    // Either missing or set to an empty value.
    if (::GetLastError() == ERROR_ENVVAR_NOT_FOUND) return nullptr;
    value[0] = '\0';
    return value;
  }
  if (length >= sizeof value) return nullptr;  // longer than any switch
  return value;
}

const char* CommandLine() noexcept { return ::GetCommandLineA(); }

bool ProgramPath(char* buffer, size_t size, int& error) noexcept {
  DWORD n = ::GetModuleFileNameA(nullptr, buffer, static_cast<DWORD>(size));
  if (n > 0 && n < size) return true;
  error = static_cast<int>(n == 0 ? ::GetLastError() : ERROR_INSUFFICIENT_BUFFER);
  return false;
}

void EndProcess(int code) noexcept { ::ExitProcess(static_cast<UINT>(code)); }

}  // namespace velt::platform
