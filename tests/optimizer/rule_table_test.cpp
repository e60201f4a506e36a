#include <gtest/gtest.h>

#include "rule_table.h"
#include "rules.h"

namespace trimmo {
namespace {

bool Never(Rule&) { return false; }

TEST(RuleTable, TheProgramsTablesAgree) {
  EXPECT_EQ(RuleSet::Problem(ProgramRuleTable(), ProgramDispatchTable()), "");
  EXPECT_EQ(ProgramRuleTable().size(), 15u);
  const RuleSet& rules = ProgramRules();
  // Every listed pair has its procedure and no unlisted pair has one.
  for (int code = 0; code < 256; ++code) {
    for (int size = 1; size <= kMaxWindow; ++size) {
      auto c = static_cast<unsigned char>(code);
      EXPECT_EQ(rules.HasRule(size, c), rules.Procedure(size, c) != nullptr) << size << " " << code;
    }
  }
  // Both jump categories share the three-line jump rule.
  EXPECT_EQ(rules.Procedure(3, 0xE3), &Peep3Jcc);
  EXPECT_EQ(rules.Procedure(3, 0xE4), &Peep3Jcc);
  // The real codes of folded categories have no rules of their own.
  EXPECT_EQ(rules.Sizes(0xAD), 0u);
  EXPECT_EQ(rules.Sizes(0xC9), 0u);
}

TEST(RuleTable, DisagreementsAreFound) {
  const RuleTableRow rows[] = {{0x81, "ADD", SizeBits({1, 2})}};
  const DispatchEntry both[] = {{1, 0x81, Never, "a"}, {2, 0x81, Never, "b"}};
  EXPECT_EQ(RuleSet::Problem(rows, both), "");

  const DispatchEntry missing[] = {{1, 0x81, Never, "a"}};
  EXPECT_NE(RuleSet::Problem(rows, missing).find("without a procedure"), std::string::npos);

  const DispatchEntry twice[] = {{1, 0x81, Never, "a"}, {1, 0x81, Never, "a"},
                                 {2, 0x81, Never, "b"}};
  EXPECT_NE(RuleSet::Problem(rows, twice).find("twice"), std::string::npos);

  const DispatchEntry unlisted[] = {{1, 0x81, Never, "a"}, {2, 0x81, Never, "b"},
                                    {3, 0x81, Never, "c"}};
  EXPECT_NE(RuleSet::Problem(rows, unlisted).find("unlisted"), std::string::npos);

  const DispatchEntry null_proc[] = {{1, 0x81, nullptr, "a"}, {2, 0x81, Never, "b"}};
  EXPECT_NE(RuleSet::Problem(rows, null_proc).find("no procedure"), std::string::npos);

  const RuleTableRow repeated[] = {{0x81, "ADD", SizeBits({1})}, {0x81, "ADD", SizeBits({2})}};
  EXPECT_NE(RuleSet::Problem(repeated, both).find("listed twice"), std::string::npos);

  const RuleTableRow too_big[] = {{0x81, "ADD", SizeBits({1, 14})}};
  EXPECT_NE(RuleSet::Problem(too_big, missing).find("out of range"), std::string::npos);
}

}  // namespace
}  // namespace trimmo
