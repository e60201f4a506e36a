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

// The window codes that a procedure's cases test for lines 2 .. 4, by
// position, as sets of codes: a window with a code outside its position's
// set matches none of the cases' code rows.
class CodeFilter {
 public:
  static constexpr int kPositions = 3;

  // Takes in the choices of a code row's first positions (eight code
  // bytes each, as CodeRow keeps them).
  void Allow(std::size_t positions, const uint64_t (&choices)[kPositions]);
  bool empty() const { return rows_ == 0; }

  // `codes` are the window codes of lines 2 .. `count` + 1.
  bool Admits(const char* codes, int count) const {
    const int m = count < kPositions ? count : kPositions;
    for (int k = 0; k < m; ++k) {
      const auto c = static_cast<unsigned char>(codes[k]);
      if (((allowed_[k][c >> 6] >> (c & 63)) & 1u) == 0) return false;
    }
    return true;
  }

 private:
  uint64_t allowed_[kPositions][4] = {};
  int rows_ = 0;
};

// A procedure whose every case opens with its code test (CodesAre,
// CodesMatch), and which tests nothing else of a window before a code test
// that holds, but for line 2's code alone (Code(r, 2)) and its opening: a
// procedure of its own that it calls first, that never fires and may stop
// the run. On a window whose codes none of its tests take, the procedure
// does what its opening does, and declines.
struct ProbedProcedure {
  constexpr ProbedProcedure(RuleProc p, RuleProc first = nullptr)  // NOLINT: reads as the procedure
      : procedure(p), opening(first) {}
  RuleProc procedure;
  RuleProc opening;  // or nullptr
};

// The two tables, checked against each other when the set is built.
class RuleSet {
 public:
  // REQUIRES: Problem(rows, procedures) is empty. Each procedure in
  // `probed` is run here on windows whose codes past line 2 no row matches,
  // for the code rows it tests; a window outside them is handed to its
  // opening instead, or to none. A probed procedure that fires there or
  // tests no row stops the run.
  RuleSet(std::span<const RuleTableRow> rows, std::span<const DispatchEntry> procedures,
          std::span<const ProbedProcedure> probed = {});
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
  // False when the window codes `codes` (line 1 .. `size`) cannot take any
  // case of the pair's procedure, as probed; true when they may, or when
  // the procedure was not probed. REQUIRES: 1 <= size <= kMaxWindow.
  bool Admits(int size, const char* codes) const {
    const Probed* p = probed_at_[size][static_cast<unsigned char>(codes[0])];
    return p == nullptr || p->codes.Admits(codes + 1, size - 1);
  }
  // What a window of these codes is handed to: the pair's procedure when
  // it admits them, else its opening; nullptr for none.
  RuleProc Callee(int size, const char* codes) const {
    const auto first = static_cast<unsigned char>(codes[0]);
    const Probed* p = probed_at_[size][first];
    if (p == nullptr || p->codes.Admits(codes + 1, size - 1)) return procedures_[size][first];
    return p->opening;
  }

 private:
  uint16_t sizes_[256] = {};
  RuleProc procedures_[kMaxWindow + 1][256] = {};
  struct Probed {
    CodeFilter codes;
    RuleProc opening = nullptr;
  };
  const Probed* probed_at_[kMaxWindow + 1][256] = {};
  Probed probed_[64];  // those of the probed procedures
};

// The optimizer's own rules, built and checked on first use; a table that
// does not agree stops the run.
const RuleSet& ProgramRules();
// The two tables behind it (for the tests that check them).
std::span<const RuleTableRow> ProgramRuleTable();
std::span<const DispatchEntry> ProgramDispatchTable();

}  // namespace trimmo
