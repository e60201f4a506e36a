// The stops of the literal, move and complement rules that the window scan
// cannot reach: a code string that does not hold one code per window line,
// and a one-line literal load of a non-number (a longer window, whose rule
// stops first, always exists while a line follows it). Hand-made windows
// reach them here; the listings under golden/lit, golden/mov and
// golden/not cover everything else these rules do.
#include <gtest/gtest.h>

#include "rule_case_name.h"

#include <string>
#include <string_view>

#include "halt_expect.h"
#include "hand_made_window.h"
#include "rules.h"
#include "test_records.h"

namespace trimmo {
namespace {

using testing::FittingCodes;
using testing::HandMadeWindow;
using testing::Record;

// A store of `lines` moves whose first line has code `first` and operand
// `first_operand`.
void FillStore(LineStore& store, int lines, unsigned char first, std::string_view first_operand) {
  store.Clear();
  store.Append() = Record({.code = first, .mnemonic = "LIT", .operand = first_operand});
  for (int k = 2; k <= lines; ++k) store.Append() = Record({.operand = "ebx"});
}

struct LengthCase {
  const char* message_regex;
  bool (*rule)(Rule&);
  int lines;
  unsigned char first;
};

class LitMovNotCodeString : public ::testing::TestWithParam<LengthCase> {};

TEST_P(LitMovNotCodeString, HaltsWhenTheCodeStringDoesNotFitTheWindow) {
  const LengthCase& c = GetParam();
  LineStore store;
  FillStore(store, c.lines, c.first, "5");
  const std::string fitting = FittingCodes(c.first, c.lines);
  for (const std::string& codes :
       {fitting.substr(0, fitting.size() - 1), fitting + static_cast<char>(kMOV)}) {
    HandMadeWindow w(store, c.lines, codes, Types("LLLL").number());
    Rule r(w.window(), store);
    EXPECT_HALT(c.rule(r), c.message_regex) << codes.size() << " codes";
  }
}

TEST_P(LitMovNotCodeString, FittingCodeStringNeitherStopsNorFiresOnPlainMoves) {
  const LengthCase& c = GetParam();
  LineStore store;
  FillStore(store, c.lines, c.first, "5");
  HandMadeWindow w(store, c.lines, FittingCodes(c.first, c.lines), Types("LLLL").number());
  Rule r(w.window(), store);
  EXPECT_FALSE(c.rule(r));
  EXPECT_EQ(store.count(), c.lines);
  for (int k = 1; k <= c.lines; ++k) EXPECT_EQ(store[k].marker, '+') << "line " << k;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, LitMovNotCodeString,
    ::testing::Values(LengthCase{"LEN\\(PL2\\$\\) <> 2 Peep3LIT", Peep3LIT, 3, kLIT},
                      LengthCase{"LEN\\(PL2\\$\\) <> 2 Peep3MOV", Peep3MOV, 3, kMOV},
                      LengthCase{"LEN\\(PL2\\$\\) <> 3 Peep4LIT", Peep4LIT, 4, kLIT},
                      LengthCase{"LEN\\(PL2\\$\\) <> 3 Peep4MOV", Peep4MOV, 4, kMOV},
                      LengthCase{"LEN\\(PL2\\$\\) <> 3 Peep4NOT", Peep4NOT, 4, kNOT},
                      LengthCase{"LEN\\(PL2\\$\\) <> 4 Peep5LIT", Peep5LIT, 5, kLIT}),
    RuleCaseName());

struct NumberCase {
  const char* message_regex;
  bool (*rule)(Rule&);
  int lines;
};

class LiteralOperand : public ::testing::TestWithParam<NumberCase> {};

TEST_P(LiteralOperand, NonNumberHaltsBeforeTheCodeStringIsLookedAt) {
  const NumberCase& c = GetParam();
  LineStore store;
  // A name, a register and a memory operand are not numbers; the code
  // string is one code short, so a length stop would show if it came first.
  for (std::string_view operand : {"total", "ecx", "[ebx]"}) {
    FillStore(store, c.lines, kLIT, operand);
    const std::string codes = FittingCodes(kLIT, c.lines);
    const std::string window_codes = c.lines > 2 ? codes.substr(0, codes.size() - 1) : codes;
    HandMadeWindow w(store, c.lines, window_codes, Types("LLLL").number());
    Rule r(w.window(), store);
    EXPECT_HALT(c.rule(r), c.message_regex) << operand;
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, LiteralOperand,
                         ::testing::Values(NumberCase{"Not Numbers in Peep1LIT", Peep1LIT, 1},
                                           NumberCase{"Not Numbers in Peep2LIT", Peep2LIT, 2},
                                           NumberCase{"Not Numbers in Peep3LIT", Peep3LIT, 3},
                                           NumberCase{"Not Numbers in Peep4LIT", Peep4LIT, 4},
                                           NumberCase{"Not Numbers in Peep5LIT", Peep5LIT, 5}),
    RuleCaseName());

}  // namespace
}  // namespace trimmo
