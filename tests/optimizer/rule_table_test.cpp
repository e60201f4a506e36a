#include <gtest/gtest.h>

#include <string>

#include "halt_expect.h"
#include "hand_made_window.h"
#include "rule_table.h"
#include "rules.h"
#include "test_records.h"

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

// Procedures for the probe. This one opens each case with its code test.
bool OpensWithCodes(Rule& r) {
  if (CodesMatch(r, {{kLOD}, {kCMP, kTEST}})) return true;
  if (CodesAre(r, {kPSH, kPSH})) return r.L(2).reg == "eax";
  return false;
}
// Fires without a code test, and tests line 1 before its only code test.
bool FiresWithoutCodes(Rule&) { return true; }
bool TestsLineOneFirst(Rule& r) { return r.L(1).operand == "x" && CodesAre(r, {kPSH, kPSH}); }

const RuleTableRow kLodRows[] = {{kLOD, "LOD", SizeBits({3})}};

TEST(RuleTable, ProbedProcedureIsHandedOnlyTheCodesItTests) {
  const DispatchEntry entries[] = {{3, kLOD, OpensWithCodes, "OpensWithCodes"}};
  const ProbedProcedure probed[] = {OpensWithCodes};
  const RuleSet filtered(kLodRows, entries, probed);
  const RuleSet plain(kLodRows, entries);
  struct Case {
    std::string codes;
    bool admitted;
  };
  const Case cases[] = {
      {testing::CodeString({kLOD, kLOD, kCMP}), true},
      {testing::CodeString({kLOD, kLOD, kTEST}), true},
      {testing::CodeString({kLOD, kPSH, kPSH}), true},
      {testing::CodeString({kLOD, kSTO, kCMP}), false},
      {testing::CodeString({kLOD, kLOD, kSTO}), false},
      {testing::CodeString({kLOD, kCMP, kLOD}), false},
      // Each line's codes are taken apart from the others': a mix of two
      // rows passes, and the procedure itself declines it.
      {testing::CodeString({kLOD, kPSH, kCMP}), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(filtered.Admits(3, c.codes.data()), c.admitted) << "case " << (&c - cases);
    EXPECT_EQ(filtered.Callee(3, c.codes.data()), c.admitted ? &OpensWithCodes : nullptr);
    EXPECT_TRUE(plain.Admits(3, c.codes.data()));
    EXPECT_EQ(plain.Callee(3, c.codes.data()), &OpensWithCodes);
  }
  // The probe leaves the procedure's own code tests as they were.
  LineStore store;
  for (int k = 0; k < 3; ++k) store.Append() = testing::Record({});
  const testing::HandMadeWindow window(store, 3, cases[0].codes, 0);
  Rule rule(window.window(), store);
  EXPECT_TRUE(OpensWithCodes(rule));
}

// A procedure with an opening that stops the run on a line 1 without a
// number, as the literal rules do.
bool StopsOnText(Rule& r) {
  if (!IsNumber(r.L(1).operand)) Halt("Not a number");
  return false;
}
bool OpensAfterStopping(Rule& r) {
  StopsOnText(r);
  return CodesAre(r, {kPSH, kPSH});
}

TEST(RuleTable, RefusedWindowIsHandedToTheOpening) {
  const DispatchEntry entries[] = {{3, kLOD, OpensAfterStopping, "OpensAfterStopping"}};
  const ProbedProcedure probed[] = {{OpensAfterStopping, StopsOnText}};
  const RuleSet rules(kLodRows, entries, probed);
  const std::string pushes = testing::CodeString({kLOD, kPSH, kPSH});
  const std::string stores = testing::CodeString({kLOD, kSTO, kSTO});
  EXPECT_EQ(rules.Callee(3, pushes.data()), &OpensAfterStopping);
  EXPECT_EQ(rules.Callee(3, stores.data()), &StopsOnText);
}

// Procedures that open with a test of line 2's code alone, as the call
// rules do; the second has cases behind two codes of line 2.
bool OpensWithLineTwo(Rule& r) {
  if (Code(r, 2) != kMOV) return false;
  return CodesAre(r, {kMOV, kPSH});
}
bool BranchesOnLineTwo(Rule& r) {
  if (Code(r, 2) == kLOD) return CodesAre(r, {kLOD, kSTO});
  if (Code(r, 2) == kMOV) return CodesAre(r, {kMOV, kPSH});
  return false;
}

TEST(RuleTable, ProcedureOpeningWithLineTwoIsProbedForEveryCode) {
  const DispatchEntry entries[] = {{3, kLOD, BranchesOnLineTwo, "BranchesOnLineTwo"}};
  const ProbedProcedure probed[] = {BranchesOnLineTwo};
  const RuleSet rules(kLodRows, entries, probed);
  const DispatchEntry single[] = {{3, kLOD, OpensWithLineTwo, "OpensWithLineTwo"}};
  const ProbedProcedure single_probed[] = {OpensWithLineTwo};
  const RuleSet single_rules(kLodRows, single, single_probed);
  struct Case {
    std::string codes;
    bool branches, single;
  };
  const Case cases[] = {
      {testing::CodeString({kLOD, kMOV, kPSH}), true, true},
      {testing::CodeString({kLOD, kLOD, kSTO}), true, false},
      {testing::CodeString({kLOD, kMOV, kSTO}), true, false},  // each line apart
      {testing::CodeString({kLOD, kPSH, kPSH}), false, false},
      {testing::CodeString({kLOD, kMOV, kMOV}), false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rules.Admits(3, c.codes.data()), c.branches) << "case " << (&c - cases);
    EXPECT_EQ(single_rules.Admits(3, c.codes.data()), c.single) << "case " << (&c - cases);
  }
}

TEST(RuleTableDeath, ProbeRefusesProceduresThatDoNotOpenWithCodes) {
  const DispatchEntry fires[] = {{3, kLOD, FiresWithoutCodes, "FiresWithoutCodes"}};
  const ProbedProcedure fires_probed[] = {FiresWithoutCodes};
  EXPECT_HALT(RuleSet(kLodRows, fires, fires_probed), "FiresWithoutCodes does not open");
  const DispatchEntry line_one[] = {{3, kLOD, TestsLineOneFirst, "TestsLineOneFirst"}};
  const ProbedProcedure line_one_probed[] = {TestsLineOneFirst};
  EXPECT_HALT(RuleSet(kLodRows, line_one, line_one_probed), "TestsLineOneFirst does not open");
}

}  // namespace
}  // namespace trimmo
