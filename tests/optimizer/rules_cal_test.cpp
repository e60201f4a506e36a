// Matching helpers of the call rules, and the code-string check of the four-
// to six-line rules, at the edges the listings do not reach (the window scan
// never builds a window whose code string does not fit it).
#include <gtest/gtest.h>

#include "rule_case_name.h"

#include <string>
#include <string_view>

#include "halt_expect.h"
#include "rules.h"
#include "rules/cal_match.h"
#include "test_records.h"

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

// A window over records 1..lines of `store` whose code string is `codes`,
// which need not hold one code per line.
Window WindowWithCodes(const LineStore& store, int lines, std::string_view codes) {
  Window w;
  w.n = lines;
  for (int k = 1; k <= lines; ++k) {
    const LineRecord& rec = store[k];
    w.L[k] = {rec.code, Trimmed(rec.mnemonic, sizeof rec.mnemonic), Trimmed(&rec.type, 1),
              Trimmed(rec.reg, sizeof rec.reg), Trimmed(rec.operand, sizeof rec.operand),
              Trimmed(rec.note, sizeof rec.note)};
  }
  for (int k = 1; k < 16; ++k) w.N[k] = k;
  w.code_string = codes;
  w.PL2$ = codes.size() > 1 ? codes.substr(1) : std::string_view();
  w.PL3$ = codes.size() > 2 ? codes.substr(2) : std::string_view();
  w.K1 = codes.empty() ? 0 : static_cast<unsigned char>(codes[0]);
  w.K2 = codes.size() > 1 ? static_cast<unsigned char>(codes[1]) : 0;
  w.K3 = codes.size() > 2 ? static_cast<unsigned char>(codes[2]) : 0;
  w.T = 0;
  return w;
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
    store.Append() = testing::Record({.code = 0xAD, .mnemonic = "CALL", .operand = "j$F@4"});
    for (int k = 2; k <= GetParam().lines; ++k) store.Append() = testing::Record({});
  }
  // The code string: a call, `second`, then `rest` further codes.
  static std::string Codes(char second, int rest) {
    return std::string("\x84") + second + std::string(static_cast<std::size_t>(rest), '\xA0');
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
    const std::string codes = Codes('\xA0', rest);  // outlives the window's view
    Window w = WindowWithCodes(store, c.lines, codes);
    Rule r(w, store);
    EXPECT_HALT(c.rule(r), c.message_regex) << rest << " codes after the move";
  }
}

TEST_P(CallCodeStringCheck, NoMoveAfterTheCallMeansNoCheck) {
  // The move test comes first: without a move the rule does not fire, even
  // when the code string does not fit.
  const LengthCase& c = GetParam();
  for (int rest : {c.lines - 3, c.lines - 1}) {
    const std::string codes = Codes('\xA9', rest);  // outlives the window's view
    Window w = WindowWithCodes(store, c.lines, codes);
    Rule r(w, store);
    EXPECT_FALSE(c.rule(r)) << rest;
    EXPECT_TRUE(Untouched());
  }
}

TEST_P(CallCodeStringCheck, FittingCodeStringPassesTheCheck) {
  const LengthCase& c = GetParam();
  const std::string codes = Codes('\xA0', c.lines - 2);  // outlives the window's view
  Window w = WindowWithCodes(store, c.lines, codes);
  Rule r(w, store);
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
