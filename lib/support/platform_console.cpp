// POSIX standard handles: whether each is open, whether it is a terminal,
// the terminal's size, a null device for a missing standard input, and the
// console colours (ANSI SGR sequences).
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform_posix.h"

namespace velt::platform {

bool HandleIsOpen(int fd) noexcept { return ::fcntl(fd, F_GETFD) != -1; }

bool IsConsole(int fd) noexcept {
  struct termios modes;
  return ::tcgetattr(fd, &modes) == 0;
}

bool ConsoleSize(int fd, int& rows, int& columns) noexcept {
  struct winsize size{};
  if (::ioctl(fd, TIOCGWINSZ, &size) != 0) return false;
  rows = size.ws_row;
  columns = size.ws_col;
  return true;
}

bool AttachNullDevice(int fd) noexcept {
  int null_fd = ::open("/dev/null", O_RDWR);
  if (null_fd < 0) return false;
  if (null_fd == fd) return true;
  bool ok = ::dup2(null_fd, fd) == fd;
  ::close(null_fd);
  return ok;
}

namespace {

// The start-up colours (7 on 0) stand for the terminal's own: they are
// shown as its default foreground and background, so that a light or
// coloured terminal keeps its look.
constexpr int kOwnForeground = 7;
constexpr int kOwnBackground = 0;
constexpr int kDefaultForegroundSgr = 39;
constexpr int kDefaultBackgroundSgr = 49;

// The SGR number of a 16-colour value: its bits are blue, green, red and
// intensity; SGR counts red, green, blue.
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

bool ConsoleColourWanted() noexcept {
  if (std::getenv("NO_COLOR") != nullptr) return false;
  const char* term = std::getenv("TERM");
  return term == nullptr || std::strcmp(term, "dumb") != 0;
}

bool ShowConsoleColours(int fd, int attribute, int& error) noexcept {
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
  return WriteAll(fd, sequence, length, error) == length;
}

void ResetConsoleColours(int fd) noexcept {
  static constexpr char kOwnColours[] = "\x1b[0m";
  int ignored = 0;
  WriteAll(fd, kOwnColours, sizeof kOwnColours - 1, ignored);
}

}  // namespace velt::platform
