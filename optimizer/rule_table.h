// Which (window size, window code) pairs have a rule, and the procedure of
// each pair.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "rule_kit.h"

namespace trimmo {

using RuleProc = bool (*)(Rule&);

// One window code with rules and the window sizes that have one.
struct RuleTableRow {
  unsigned char window_code;
  const char* family;                // the rule family's name, for messages
  uint16_t sizes;                    // bit w set when size w has a rule
};

// The size bits of a row: SizeBits({3, 4, 5}). A size outside
// 1 .. kMaxWindow sets bit 0, which the check refuses.
constexpr uint16_t SizeBits(std::initializer_list<int> sizes) {
  uint16_t bits = 0;
  for (int s : sizes) bits |= static_cast<uint16_t>(s >= 1 && s <= kMaxWindow ? 1u << s : 1u);
  return bits;
}

// The procedure of one (size, window code) pair.
struct DispatchEntry {
  int size;
  unsigned char window_code;
  RuleProc procedure;
  const char* name;
};

// The two tables, checked against each other when the set is built.
class RuleSet {
 public:
  // REQUIRES: Problem(rows, procedures) is empty.
  RuleSet(std::span<const RuleTableRow> rows, std::span<const DispatchEntry> procedures);
  RuleSet(const RuleSet&) = delete;
  RuleSet& operator=(const RuleSet&) = delete;

  // The first disagreement between the tables, or the empty text: a listed
  // pair without a procedure, a procedure for an unlisted pair, a pair
  // listed or given twice, a size outside 1 .. kMaxWindow.
  static std::string Problem(std::span<const RuleTableRow> rows,
                             std::span<const DispatchEntry> procedures);

  bool HasRule(int size, unsigned char window_code) const {
    return (sizes_[window_code] >> size) & 1u;
  }
  // Bit w set when window size w has a rule.
  uint16_t Sizes(unsigned char window_code) const { return sizes_[window_code]; }
  // The procedure of the pair, or nullptr.
  RuleProc Procedure(int size, unsigned char window_code) const {
    return size >= 1 && size <= kMaxWindow ? procedures_[size][window_code] : nullptr;
  }

 private:
  uint16_t sizes_[256] = {};
  RuleProc procedures_[kMaxWindow + 1][256] = {};
};

// The optimizer's own rules, built and checked on first use; a table that
// does not agree stops the run.
const RuleSet& ProgramRules();
// The two tables behind it (for the tests that check them).
std::span<const RuleTableRow> ProgramRuleTable();
std::span<const DispatchEntry> ProgramDispatchTable();

}  // namespace trimmo
