// Matching helpers of the call rules, and the code-string check of the four-
// to six-line rules, at the edges the listings do not reach (the window scan
// never builds a window whose code string does not fit it).
#include <gtest/gtest.h>

#include "rule_case_name.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "halt_expect.h"
#include "hand_made_window.h"
#include "rules.h"
#include "rules/cal_match.h"
#include "test_records.h"

namespace trimmo::cal {
namespace {

using testing::CodeString;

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
  const std::string codes = CodeString({kPSH, kLEA, kPSH});
  EXPECT_TRUE(CodesMatch(codes, {{kPSH}, {kLA, kLEA}, {kPSH}}));
  EXPECT_FALSE(CodesMatch(codes, {{kPSH}, {kLA, kLOD}, {kPSH}}));
  EXPECT_FALSE(CodesMatch(codes, {{kPSH}, {kLEA}}));                 // shorter pattern
  EXPECT_FALSE(CodesMatch(codes, {{kPSH}, {kLEA}, {kPSH}, {kCAL}}));  // longer pattern
}

struct LengthCase {
  const char* message_regex;
  bool (*rule)(Rule&);
  int lines;
};

class CallCodeStringCheck : public ::testing::TestWithParam<LengthCase> {
 protected:
  // A call followed by plain moves: no case of the rule matches them.
  void SetUp() override {
    store.Append() = testing::Record({.code = kCALL, .mnemonic = "CALL", .operand = "j$F@4"});
    for (int k = 2; k <= GetParam().lines; ++k) store.Append() = testing::Record({});
  }
  // The code string: a call, `second`, then `rest` further moves.
  static std::string Codes(unsigned char second, int rest) {
    std::string codes = CodeString({kCAL, second});
    codes.append(static_cast<std::size_t>(rest), static_cast<char>(kMOV));
    return codes;
  }
  bool Untouched() const {
    for (int k = 1; k <= store.count(); ++k) {
      if (store[k].marker != '+') return false;
    }
    return store.count() == GetParam().lines;
  }
  LineStore store;
};

TEST_P(CallCodeStringCheck, HaltsWithTheRuleNameAfterTheMoveTest) {
  const LengthCase& c = GetParam();
  const int fitting = c.lines - 2;  // codes after the move
  for (int rest : {fitting - 1, fitting + 1}) {
    testing::HandMadeWindow w(store, c.lines, Codes(kMOV, rest), 0);
    Rule r(w.window(), store);
    EXPECT_HALT(c.rule(r), c.message_regex) << rest << " codes after the move";
  }
}

TEST_P(CallCodeStringCheck, NoMoveAfterTheCallMeansNoCheck) {
  // The move test comes first: without a move the rule does not fire, even
  // when the code string does not fit.
  const LengthCase& c = GetParam();
  for (int rest : {c.lines - 3, c.lines - 1}) {
    testing::HandMadeWindow w(store, c.lines, Codes(kPSH, rest), 0);
    Rule r(w.window(), store);
    EXPECT_FALSE(c.rule(r)) << rest;
    EXPECT_TRUE(Untouched());
  }
}

TEST_P(CallCodeStringCheck, FittingCodeStringPassesTheCheck) {
  const LengthCase& c = GetParam();
  testing::HandMadeWindow w(store, c.lines, Codes(kMOV, c.lines - 2), 0);
  Rule r(w.window(), store);
  EXPECT_FALSE(GetParam().rule(r));
  EXPECT_TRUE(Untouched());
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CallCodeStringCheck,
    ::testing::Values(LengthCase{"LEN\\(PL3\\$\\) <> 2 Peep4CAL[\r\n]", Peep4CAL, 4},
                      LengthCase{"LEN\\(PL3\\$\\) <> 3 Peep5CAL[\r\n]", Peep5CAL, 5},
                      LengthCase{"LEN\\(PL3\\$\\) <> 4 Peep6CAL[\r\n]", Peep6CAL, 6}),
    RuleCaseName());

}  // namespace
}  // namespace trimmo::cal
