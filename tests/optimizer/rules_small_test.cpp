// The three-line fld, jump, address and indirect-load rules stop the run when
// their window's code string does not hold exactly three codes. The window
// scan never builds such a window, so only a hand-made one reaches the check;
// the listings under golden/ cover everything else these rules do.
#include <gtest/gtest.h>

#include "rule_case_name.h"

#include <initializer_list>
#include <string>

#include "halt_expect.h"
#include "hand_made_window.h"
#include "rules.h"
#include "test_records.h"

namespace trimmo {
namespace {

using testing::CodeString;
using testing::HandMadeWindow;
using testing::Record;

struct LengthCase {
  const char* message_regex;
  bool (*rule)(Rule&);
};

class ThreeLineCodeCheck : public ::testing::TestWithParam<LengthCase> {};

TEST_P(ThreeLineCodeCheck, HaltsWithTheRuleNameWhenTheCodeStringIsNotThreeLong) {
  LineStore store;
  for (int k = 0; k < 3; ++k) store.Append() = Record({});
  // One code short and one code too many: both stop the run before any
  // other condition of the rule is looked at.
  for (const std::string& codes :
       {CodeString({kFLD, kADD}), CodeString({kFLD, kADD, kFSTP, kLABEL})}) {
    HandMadeWindow w(store, 3, codes, Types("LLL").number());
    Rule r(w.window(), store);
    EXPECT_HALT(GetParam().rule(r), GetParam().message_regex) << codes.size() << " codes";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ThreeLineCodeCheck,
    ::testing::Values(LengthCase{"LEN\\(PL2\\$\\) <> 2 Peep3fld[\r\n]", Peep3fld},
                      LengthCase{"LEN\\(PL2\\$\\) <> 2 Peep3Jcc[\r\n]", Peep3Jcc},
                      LengthCase{"LEN\\(PL2\\$\\) <> 2 Peep3LA[\r\n]", Peep3LA},
                      LengthCase{"LEN\\(PL2\\$\\) <> 2 Peep3LDI[\r\n]", Peep3LDI}),
    RuleCaseName());

TEST(ThreeLineCodeCheck, ThreeCodesPassTheCheck) {
  // With three codes none of these rules stops the run; on these plain moves
  // none of them fires either.
  LineStore store;
  for (int k = 0; k < 3; ++k) store.Append() = Record({});
  HandMadeWindow w(store, 3, CodeString({kMOV, kMOV, kMOV}), Types("LLL").number());
  Rule r(w.window(), store);
  EXPECT_FALSE(Peep3fld(r));
  EXPECT_FALSE(Peep3Jcc(r));
  EXPECT_FALSE(Peep3LA(r));
  EXPECT_FALSE(Peep3LDI(r));
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(store[k].marker, '+');
  EXPECT_EQ(store.count(), 3);
}

}  // namespace
}  // namespace trimmo
