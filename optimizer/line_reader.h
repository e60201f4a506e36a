// Reading the lines of a listing, each trimmed of its blanks.
#pragma once

#include <cstddef>
#include <string_view>

#include "channels_next_line.h"
#include "support.h"

namespace trimmo {

// Reads the lines of a text channel, each trimmed of leading and trailing
// blanks. The end of input is the real end of the file (or a byte 26, as
// the channels define it); no line text stands for it. Inline, since the
// driver's loop spends much of its time here.
class LineReader {
 public:
  explicit LineReader(int channel) : source_(velt::LineSourceOf(channel)) {}
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // Reads the next line; false at the end of input.
  bool Next() {
    std::string_view s;
    if (!velt::NextLineInline(source_, s)) return false;
    const char* b = s.data();
    const char* e = b + s.size();
    // Blanks at either end are rare: without them this is two compares.
    if (b != e && (*b == ' ' || e[-1] == ' ')) {
      while (b < e && *b == ' ') ++b;
      while (e > b && e[-1] == ' ') --e;
    }
    text_ = std::string_view(b, static_cast<std::size_t>(e - b));
    instruction_ = b != e && *b == '+';
    return true;
  }
  // The current line, trimmed. REQUIRES: nothing allocated from the pool
  // since Next (the line lies in the channel's input buffer, which the pool
  // may move): take it before anything that allocates.
  std::string_view text() const { return text_; }
  bool IsInstruction() const { return instruction_; }

 private:
  velt::LineSource source_;
  std::string_view text_;
  bool instruction_ = false;
};

}  // namespace trimmo
