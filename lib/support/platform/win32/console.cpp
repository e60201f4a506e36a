// Win32 standard handles and the console: the three standard handles, the
// console test, the console's size, the null device for a missing standard
// input, and the text attribute for the console colours, which keeps the
// console's own foreground and background for the start-up colours.
#include <windows.h>

#include "platform/platform.h"

namespace velt::platform {
namespace {

HANDLE Native(Handle h) { return reinterpret_cast<HANDLE>(h); }

WORD g_original_attribute = 0;
bool g_attribute_saved = false;

DWORD StdHandleName(int which) {
  switch (which) {
    case kStdInput: return STD_INPUT_HANDLE;
    case kStdOutput: return STD_OUTPUT_HANDLE;
    default: return STD_ERROR_HANDLE;
  }
}

}  // namespace

Handle StandardHandle(int which) noexcept {
  // The handles are written with WriteFile, which passes every byte as it
  // is: the CR LF line ends of the library are not doubled.
  HANDLE h = ::GetStdHandle(StdHandleName(which));
  if (h == nullptr || h == INVALID_HANDLE_VALUE) return kNoHandle;
  return reinterpret_cast<Handle>(h);
}

bool IsConsole(Handle h) noexcept {
  DWORD mode = 0;
  return ::GetFileType(Native(h)) == FILE_TYPE_CHAR && ::GetConsoleMode(Native(h), &mode) != 0;
}

bool ConsoleSize(Handle h, int& rows, int& columns) noexcept {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!::GetConsoleScreenBufferInfo(Native(h), &info)) return false;
  rows = info.srWindow.Bottom - info.srWindow.Top + 1;
  columns = info.srWindow.Right - info.srWindow.Left + 1;
  return true;
}

bool AttachNullDevice(int which) noexcept {
  HANDLE null_device = ::CreateFileA("NUL", GENERIC_READ | GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
  if (null_device == INVALID_HANDLE_VALUE) return false;
  return ::SetStdHandle(StdHandleName(which), null_device) != 0;
}

bool ShowConsoleAttribute(Handle h, int attribute, int& error) noexcept {
  if (!g_attribute_saved) {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (::GetConsoleScreenBufferInfo(Native(h), &info)) {
      g_original_attribute = info.wAttributes;
      g_attribute_saved = true;
    }
  }
  // The console's own colours stand in for the start-up ones; a console
  // whose colours cannot be read counts as grey on black.
  WORD own = g_attribute_saved ? g_original_attribute : static_cast<WORD>(0x07);
  int foreground = attribute & 15;
  int background = attribute >> 4 & 15;
  WORD shown = static_cast<WORD>((foreground == kOwnForeground ? own & 0x0F : foreground) |
                                 (background == kOwnBackground ? own & 0xF0 : background << 4));
  if (!::SetConsoleTextAttribute(Native(h), shown)) {
    error = static_cast<int>(::GetLastError());
    return false;
  }
  return true;
}

void RestoreConsoleAttribute(Handle h) noexcept {
  if (g_attribute_saved) ::SetConsoleTextAttribute(Native(h), g_original_attribute);
}

}  // namespace velt::platform
