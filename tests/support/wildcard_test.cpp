// The existence test's name matcher: `*` and `?` are the only wildcards,
// every other byte stands for itself, and case is folded only when asked.
#include <gtest/gtest.h>

#include "platform/wildcard.h"

namespace {

struct MatchCase {
  const char* pattern;
  const char* name;
  bool fold_case;
  bool matches;
};

TEST(WildcardMatches, StarAndQuestionMarkOnly) {
  const MatchCase cases[] = {
      {"*", "", false, true},
      {"*", ".hid", false, true},
      {"?", "", false, false},
      {"?", "a", false, true},
      {"a?c", "abc", false, true},
      {"a?c", "ac", false, false},
      {"*.asd", "x.asd", false, true},
      {"*.asd", "x.asd.bak", false, false},
      {"*a*b", "xaxxab", false, true},  // the star gives back bytes on a mismatch
      {"*a*b", "xaxxa", false, false},
      {"br[1].asd", "br[1].asd", false, true},
      {"br[12].asd", "br1.asd", false, false},
      {"a*", "a*b", false, true},  // a star is a wildcard even against a star
      {"**?", "ab", false, true},
      {"X.ASD", "x.asd", false, false},
      {"X.ASD", "x.asd", true, true},
      {"?.A*", "b.asd", true, true},
      {"[", "{", true, false},  // only letters are folded
  };
  for (const MatchCase& c : cases) {
    EXPECT_EQ(velt::platform::WildcardMatches(c.pattern, c.name, c.fold_case), c.matches)
        << c.pattern << " against " << c.name << (c.fold_case ? " (case folded)" : "");
  }
}

TEST(WildcardMatches, HasWildcardSeesOnlyStarAndQuestionMark) {
  EXPECT_TRUE(velt::platform::HasWildcard("a*"));
  EXPECT_TRUE(velt::platform::HasWildcard("dir/?"));
  EXPECT_FALSE(velt::platform::HasWildcard("br[1].asd"));
  EXPECT_FALSE(velt::platform::HasWildcard(""));
}

}  // namespace
