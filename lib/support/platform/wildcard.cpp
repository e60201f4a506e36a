// The existence test's name matcher: `*` and `?` only, backtracking to the
// last `*` on a mismatch, so the time stays linear in practice.
#include "platform/wildcard.h"

namespace velt::platform {
namespace {

char Folded(char c, bool fold_case) {
  return fold_case && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool HasWildcard(std::string_view text) noexcept {
  return text.find_first_of("*?") != std::string_view::npos;
}

bool WildcardMatches(std::string_view pattern, std::string_view name, bool fold_case) noexcept {
  size_t p = 0, n = 0;
  size_t star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    // A `*` is a wildcard even where the name holds a `*` itself.
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || Folded(pattern[p], fold_case) ==
                                                               Folded(name[n], fold_case))) {
      ++p;
      ++n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace velt::platform
