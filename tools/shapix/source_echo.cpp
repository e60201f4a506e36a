// The source echo reads the module's source file forward only, so a run
// costs one pass over it however often a line is shown again.
#include "shapix.h"

namespace shapix {
namespace {

int32_t lines_read = 0;
velt::Str last_line;

}  // namespace

void ResetSourceEcho() {
  lines_read = 0;
  // Called once the library has started: a text held from an earlier run
  // belonged to a pool that no longer exists, so it is dropped, not released.
  last_line.set_raw_text(nullptr);
}

velt::Temp EchoLine(int32_t line) {
  int saved = velt::CurrentInput();
  velt::SetCurrentInput(kSourceChannel);
  while (lines_read < line && !velt::AtEnd(kSourceChannel)) {
    velt::LineInput(last_line);
    ++lines_read;
  }
  velt::SetCurrentInput(saved);
  return velt::TrimWhite(last_line);
}

}  // namespace shapix
