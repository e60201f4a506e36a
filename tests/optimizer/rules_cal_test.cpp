// Matching helpers of the call rules, at the edges the listings do not reach.
#include <gtest/gtest.h>

#include <string_view>

#include "rules/cal_match.h"

namespace trimmo::cal {
namespace {

struct FusionCase {
  std::string_view first;
  std::string_view second;
  std::string_view fused;  // empty: no fusion
};

TEST(FusedStringRoutine, KeyIsBothNamesJoinedFromTheirNinthCharacter) {
  const FusionCase cases[] = {
      {"j$StringConcat@8", "j$StringAssign@8", "j$StringConcatAssign@12"},
      {"j$StringConcatConcatConcatConcat@20", "j$StringConcat@8",
       "j$StringConcatConcatConcatConcatConcat@24"},
      // The second name's first eight characters are not read.
      {"j$StringConcat@8", "12345678Concat@8", "j$StringConcatConcat@12"},
      // Only the joined text counts, not where the first name ends.
      {"j$StringConcat@8A", "xxxxxxxxssign@8", "j$StringConcatAssign@12"},
      {"j$StringConcat@", "xxxxxxxx8Assign@8", "j$StringConcatAssign@12"},
      // The first name must begin with j$String.
      {"j$DoubleConcat@8", "j$StringAssign@8", ""},
      // A second name of eight characters or fewer contributes nothing.
      {"j$StringConcat@8Assign@8", "j$Strin", "j$StringConcatAssign@12"},
      {"j$StringConcatConcatConcatConcatConcat@24", "j$StringConcat@8", ""},
      {"j$StringConcat@8", "j$StringAssign@4", ""},
      {"", "", ""},
  };
  for (const FusionCase& c : cases) {
    EXPECT_EQ(FusedStringRoutine(c.first, c.second), c.fused)
        << c.first << " into " << c.second;
  }
}

TEST(CallMatchers, BracketedRegisterAndNames) {
  EXPECT_TRUE(Holds("L: [ebx]", "ebx"));
  EXPECT_TRUE(Holds("[esi] [ebx]", "ebx"));
  EXPECT_FALSE(Holds("[ebx+4]", "ebx"));
  EXPECT_FALSE(Holds("[ebx", "ebx"));
  EXPECT_FALSE(Holds("ebx", "ebx"));

  EXPECT_TRUE(IsStringRoutine("jf$Mid$@12"));
  EXPECT_TRUE(IsStringRoutine("js$Instr@8"));
  EXPECT_TRUE(IsStringRoutine("j$SFill@12"));
  EXPECT_FALSE(IsStringRoutine("j$Val@4"));
  EXPECT_FALSE(IsStringRoutine("jf"));
  EXPECT_FALSE(IsStringRoutine(""));

  EXPECT_TRUE(IsWideOf("eax", "ax"));
  EXPECT_FALSE(IsWideOf("ax", "ax"));
  EXPECT_FALSE(IsWideOf("ebx", "ax"));
  EXPECT_TRUE(AllDigits("0123"));
  EXPECT_FALSE(AllDigits(""));
  EXPECT_FALSE(AllDigits("-1"));
  EXPECT_FALSE(AllDigits("10H"));
}

TEST(CallMatchers, CodeSequences) {
  const std::string_view codes("\xA9\x9C\xA9", 3);
  EXPECT_TRUE(CodesMatch(codes, {{0xA9}, {0x9A, 0x9C}, {0xA9}}));
  EXPECT_FALSE(CodesMatch(codes, {{0xA9}, {0x9A, 0x9D}, {0xA9}}));
  EXPECT_FALSE(CodesMatch(codes, {{0xA9}, {0x9C}}));                 // shorter pattern
  EXPECT_FALSE(CodesMatch(codes, {{0xA9}, {0x9C}, {0xA9}, {0x84}}));  // longer pattern
}

}  // namespace
}  // namespace trimmo::cal
