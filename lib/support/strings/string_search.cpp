// Searching: a text inside a text, and a single byte forwards or backwards.
#include <climits>

#include "string_functions.h"
#include "strings_pool.h"

namespace velt {

using pool::Consume;

int32_t InStr(StrRef haystack, StrRef needle) {
  return InStrFrom(1, std::move(haystack), std::move(needle));
}

int32_t InStrFrom(int32_t start, StrRef haystack, StrRef needle) {
  std::string_view h = haystack.view();
  std::string_view n = needle.view();
  int32_t position = 0;
  if (n.empty()) {
    if (static_cast<uint32_t>(start) <= h.size()) position = start;
  } else if (start > 0 && static_cast<uint32_t>(start) <= h.size()) {
    size_t found = h.find(n, static_cast<size_t>(start) - 1);
    if (found != std::string_view::npos) position = static_cast<int32_t>(found) + 1;
  }
  Consume(haystack);
  Consume(needle);
  return position;
}

int32_t FindByte(int32_t start, StrRef s, int byte) {
  std::string_view text = s.view();
  const char wanted = static_cast<char>(byte);
  const int64_t length = static_cast<int64_t>(text.size());
  int32_t position = 0;
  if (start >= 0) {
    for (int64_t i = start == 0 ? 1 : start; i <= length; ++i) {
      if (text[static_cast<size_t>(i - 1)] == wanted) {
        position = static_cast<int32_t>(i);
        break;
      }
    }
  } else {
    // -k searches backwards from position k; the most negative number
    // stands for the end of the text.
    int64_t from = start == INT32_MIN ? length : -static_cast<int64_t>(start);
    if (from <= length) {
      for (int64_t i = from; i >= 1; --i) {
        if (text[static_cast<size_t>(i - 1)] == wanted) {
          position = static_cast<int32_t>(i);
          break;
        }
      }
    }
  }
  Consume(s);
  return position;
}

}  // namespace velt
