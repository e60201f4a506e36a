// The load and sign-extend rules of three to five lines stop the run when
// the code string of their window does not hold one code per line. The
// window scan never builds such a window, so only a hand-made one reaches
// the check. A literal that names a register is likewise only reachable
// here without other rules stopping the run first. The listings under
// golden/lod and golden/msx cover everything else these rules do.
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

struct LengthCase {
  const char* message_regex;
  bool (*rule)(Rule&);
  int lines;
  unsigned char first;  // window code of line 1
};

class CodeStringCheck : public ::testing::TestWithParam<LengthCase> {};

TEST_P(CodeStringCheck, HaltsWithTheRuleNameWhenTheCodeStringDoesNotFitTheWindow) {
  const LengthCase& c = GetParam();
  LineStore store;
  for (int k = 0; k < c.lines; ++k) store.Append() = Record({});
  // One code short and one code too many: both stop the run before any
  // other condition of the rule is looked at.
  const std::string fitting = FittingCodes(c.first, c.lines);
  for (const std::string& codes :
       {fitting.substr(0, fitting.size() - 1), fitting + static_cast<char>(kMOV)}) {
    HandMadeWindow w(store, c.lines, codes, Types("LLLL").number());
    Rule r(w.window(), store);
    EXPECT_HALT(c.rule(r), c.message_regex) << codes.size() << " codes";
  }
}

TEST_P(CodeStringCheck, FittingCodeStringPassesTheCheck) {
  // With one code per line the rule does not stop; on plain moves it does
  // not fire either, and the store is untouched.
  const LengthCase& c = GetParam();
  LineStore store;
  for (int k = 0; k < c.lines; ++k) store.Append() = Record({});
  HandMadeWindow w(store, c.lines, FittingCodes(c.first, c.lines), Types("LLLL").number());
  Rule r(w.window(), store);
  EXPECT_FALSE(c.rule(r));
  EXPECT_EQ(store.count(), c.lines);
  for (int k = 1; k <= c.lines; ++k) EXPECT_EQ(store[k].marker, '+');
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CodeStringCheck,
    ::testing::Values(LengthCase{"LEN\\(PL2\\$\\) <> 2 Peep3LOD[\r\n]", Peep3LOD, 3, kLOD},
                      LengthCase{"LEN\\(PL2\\$\\) <> 2 Peep3MSX[\r\n]", Peep3MSX, 3, kMSX},
                      LengthCase{"LEN\\(PL2\\$\\) <> 3 Peep4LOD[\r\n]", Peep4LOD, 4, kLOD},
                      LengthCase{"LEN\\(PL2\\$\\) <> 3 Peep4MSX[\r\n]", Peep4MSX, 4, kMSX},
                      LengthCase{"LEN\\(PL2\\$\\) <> 4 Peep5LOD[\r\n]", Peep5LOD, 5, kLOD},
                      LengthCase{"LEN\\(PL2\\$\\) <> 4 Peep5MSX[\r\n]", Peep5MSX, 5, kMSX}),
    RuleCaseName());

// Load, literal, add, move into eax, CCALL line: with a number the sum is
// computed in eax; a "literal" that names eax would be read after the
// folded load has overwritten eax, so the rule leaves the window alone.
// LOD r,[m] / LIT s,k / ADD r,s / MOV eax,r / CHR  ->  LOD eax,[m] / ADD eax,k / CHR
class LiteralSumIntoEax : public ::testing::Test {
 protected:
  void Fill(std::string_view literal) {
    using testing::Fields;
    store.Append() = Record(Fields{kLOD, "LOD", "L", "ecx", "[a]", "n1"});
    store.Append() = Record(Fields{kLIT, "LIT", "L", "edx", literal, "n2"});
    store.Append() = Record(Fields{kADD, "ADD", "L", "ecx", "edx", "n3"});
    store.Append() = Record(Fields{kMOV, "MOV", "L", "eax", "ecx", "n4"});
    store.Append() = Record(Fields{kCCALL, "CCALL", "C", "", "", "n5"});
  }
  bool Run() {
    const char codes[] = {static_cast<char>(kLOD), static_cast<char>(kLIT),
                          static_cast<char>(kADD), static_cast<char>(kMOV),
                          static_cast<char>(kCCALL)};
    HandMadeWindow w(store, 5, std::string_view(codes, sizeof codes), Types("LLLLC").number());
    Rule r(w.window(), store);
    return Peep5LOD(r);
  }
  LineStore store;
};

TEST_F(LiteralSumIntoEax, NumberIsAddedInEax) {
  Fill("12");
  ASSERT_TRUE(Run());
  ASSERT_EQ(store.count(), 7);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(store[k].marker, '-') << k;
  EXPECT_EQ(store[5].code, kLOD);
  EXPECT_EQ(Trimmed(store[5].reg, 3), "eax");
  EXPECT_EQ(testing::Operand(store[5]), "[a]");
  EXPECT_EQ(store[6].code, kADD);
  EXPECT_EQ(Trimmed(store[6].reg, 3), "eax");
  EXPECT_EQ(testing::Operand(store[6]), "12");
  EXPECT_EQ(testing::Note(store[6]), "n1 n2 n3 n4");
  EXPECT_EQ(store[7].code, kCCALL);
}

TEST_F(LiteralSumIntoEax, LiteralNamingEaxIsLeftAlone) {
  Fill("eax");
  EXPECT_FALSE(Run());
  ASSERT_EQ(store.count(), 5);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(store[k].marker, '+') << k;
  EXPECT_EQ(testing::Operand(store[2]), "eax");
}

}  // namespace
}  // namespace trimmo
