// The argument list. The shell has already split and unquoted the command
// line, so the process's argument vector stands in for the command-line text.
#include <unistd.h>

#include <climits>
#include <string_view>

#include "frame.h"

namespace velt {
namespace {

bool IsWhiteByte(char c) { return c == ' ' || c == '\t' || c == '\0'; }

bool AllWhite(std::string_view s) {
  for (char c : s) {
    if (!IsWhiteByte(c)) return false;
  }
  return true;
}

// Appends one element to the list, keeping its contents.
void Grow(Array<Str>& list, int32_t upper) { list.Dim(0, upper, /*keep=*/true); }

}  // namespace

void GetArgs(Array<Str>& list, int32_t& count) {
  count = 0;
  list.Dim(0, 0);
  char self[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n > 0) {
    list[0] = std::string_view(self, static_cast<size_t>(n));
  } else if (ProcessArgc() > 0) {
    list[0] = ProcessArgv()[0];
  }

  Str whole;
  for (int i = 1; i < ProcessArgc(); ++i) {
    std::string_view arg = ProcessArgv()[i];
    if (AllWhite(arg)) continue;
    ++count;
    Grow(list, count);
    list[count] = arg;
    if (whole.empty()) {
      whole = arg;
    } else {
      ConcatAssign(whole, whole, " ", arg);
    }
  }
  Grow(list, count + 1);
  list[count + 1] = RTrim(whole);
}

}  // namespace velt
