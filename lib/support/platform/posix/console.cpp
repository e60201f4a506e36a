// POSIX standard handles: whether each is open, whether it is a terminal,
// the terminal's size, a null device for a missing standard input, and the
// console colours as terminal escape sequences.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "platform/platform.h"

namespace velt::platform {
namespace {

int Fd(Handle h) { return static_cast<int>(h); }

// The SGR colour number of a 16-colour attribute value: the attribute's
// bits are blue, green, red and intensity; SGR counts red, green, blue.
int SgrColour(int colour, bool background) {
  int rgb = ((colour & 1) << 2) | (colour & 2) | ((colour & 4) >> 2);
  bool bright = (colour & 8) != 0;
  if (background) return (bright ? 100 : 40) + rgb;
  return (bright ? 90 : 30) + rgb;
}

void AppendNumber(char*& p, int n) {
  if (n >= 100) *p++ = static_cast<char>('0' + n / 100);
  if (n >= 10) *p++ = static_cast<char>('0' + n / 10 % 10);
  *p++ = static_cast<char>('0' + n % 10);
}

}  // namespace

Handle StandardHandle(int which) noexcept {
  return ::fcntl(which, F_GETFD) != -1 ? which : kNoHandle;
}

bool IsConsole(Handle h) noexcept {
  struct termios modes;
  return ::tcgetattr(Fd(h), &modes) == 0;
}

bool ConsoleSize(Handle h, int& rows, int& columns) noexcept {
  struct winsize size{};
  if (::ioctl(Fd(h), TIOCGWINSZ, &size) != 0) return false;
  rows = size.ws_row;
  columns = size.ws_col;
  return true;
}

bool AttachNullDevice(int which) noexcept {
  int null_fd = ::open("/dev/null", O_RDWR);
  if (null_fd < 0) return false;
  if (null_fd == which) return true;
  bool ok = ::dup2(null_fd, which) == which;
  ::close(null_fd);
  return ok;
}

bool ShowConsoleAttribute(Handle h, int attribute, int& error) noexcept {
  // A terminal has no attribute to read back: its own colours are the SGR
  // defaults 39 and 49.
  constexpr int kDefaultForegroundSgr = 39;
  constexpr int kDefaultBackgroundSgr = 49;
  int foreground = attribute & 15;
  int background = attribute >> 4 & 15;
  char sequence[16];
  char* p = sequence;
  *p++ = '\x1b';
  *p++ = '[';
  AppendNumber(p, foreground == kOwnForeground ? kDefaultForegroundSgr
                                               : SgrColour(foreground, false));
  *p++ = ';';
  AppendNumber(p, background == kOwnBackground ? kDefaultBackgroundSgr
                                               : SgrColour(background, true));
  *p++ = 'm';
  size_t length = static_cast<size_t>(p - sequence);
  return WriteAll(h, sequence, length, error) == length;
}

void RestoreConsoleAttribute(Handle h) noexcept {
  static constexpr char kDefaultColours[] = "\x1b[0m";
  int ignored = 0;
  WriteAll(h, kDefaultColours, sizeof kDefaultColours - 1, ignored);
}

}  // namespace velt::platform
