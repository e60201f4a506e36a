// POSIX standard handles: whether each is open, whether it is a terminal,
// the terminal's size, and a null device for a missing standard input.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "platform/platform.h"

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

}  // namespace velt::platform
