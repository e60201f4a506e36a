// Building and checking a rule set.
#include "rule_table.h"

#include <cstdio>

#include "line_store.h"
#include "rule_match.h"

namespace trimmo {

namespace {

// The filter that a probe fills, while it runs.
CodeFilter* g_probe = nullptr;

// Runs `proc` on a window of `size` lines whose codes past line 1 are the
// probe code, which no code row matches: each code test declines and notes
// its row into `filter`. The fields are empty, but for line 1's operand, a
// number, which the literal rules' openings want.
//
// A procedure that opens with a test of line 2's code alone (Code(r, 2))
// declines that window before any row: if it has three lines or more, it
// is run again for each code of line 2, a row of whose first position then
// passes that test and still declines at line 3's probe code. The rows
// noted are those of every code. Returns whether the procedure fired.
bool Probe(int size, unsigned char window_code, RuleProc proc, LineStore& store,
           CodeFilter& filter) {
  const WindowLine* lines[kMaxWindow + 1];
  for (const WindowLine*& line : lines) line = &kNoWindowLine;
  WindowLine first;
  first.operand = "0";
  lines[1] = &first;
  Window w;
  w.n = size;
  w.L = lines;
  w.K1 = window_code;
  w.code_string = std::string_view(g_probe_codes, static_cast<std::size_t>(size));
  w.PL2$ = w.code_string.substr(1);
  w.PL3$ = size >= 3 ? w.code_string.substr(2) : std::string_view();
  Rule rule(w, store);
  g_probe = &filter;
  bool fired = proc(rule);
  const bool by_line_two = filter.empty() && size >= 3;
  for (int c = 0; c < 256 && by_line_two && !fired; ++c) {
    g_probe_codes[1] = static_cast<char>(c);
    fired = proc(rule);
  }
  g_probe_codes[1] = static_cast<char>(kProbeCode);
  g_probe = nullptr;
  return fired;
}

std::string PairText(int size, unsigned char code) {
  char text[48];
  std::snprintf(text, sizeof text, "size %d, code %02X", size, code);
  return text;
}

}  // namespace

void NoteProbedRow(std::size_t positions, uint64_t first, uint64_t second, uint64_t third) {
  if (g_probe != nullptr) g_probe->Allow(positions, {first, second, third});
}

void CodeFilter::Allow(std::size_t positions, const uint64_t (&choices)[kPositions]) {
  ++rows_;
  for (std::size_t k = 0; k < positions && k < static_cast<std::size_t>(kPositions); ++k) {
    const uint64_t word = choices[k];
    for (int i = 0; i < 8; ++i) {
      const auto c = static_cast<unsigned char>(word >> (8 * i));
      allowed_[k][c >> 6] |= uint64_t{1} << (c & 63);
    }
  }
}

std::string RuleSet::Problem(std::span<const RuleTableRow> rows,
                             std::span<const DispatchEntry> procedures) {
  uint16_t listed[256] = {};
  bool row_seen[256] = {};
  for (const RuleTableRow& row : rows) {
    if (row_seen[row.window_code]) return "code listed twice: " + PairText(0, row.window_code);
    row_seen[row.window_code] = true;
    if (row.sizes & 1u) return "size out of range in the row of " + PairText(0, row.window_code);
    listed[row.window_code] = row.sizes;
  }
  uint16_t given[256] = {};
  for (const DispatchEntry& e : procedures) {
    if (e.size < 1 || e.size > kMaxWindow) return "size out of range: " + PairText(e.size, e.window_code);
    uint16_t bit = static_cast<uint16_t>(1u << e.size);
    if (e.procedure == nullptr) return "no procedure: " + PairText(e.size, e.window_code);
    if (given[e.window_code] & bit) return "procedure given twice: " + PairText(e.size, e.window_code);
    if (!(listed[e.window_code] & bit)) return "procedure for an unlisted pair: " + PairText(e.size, e.window_code);
    given[e.window_code] |= bit;
  }
  for (int code = 0; code < 256; ++code) {
    uint16_t missing = static_cast<uint16_t>(listed[code] & ~given[code]);
    for (int size = 1; size <= kMaxWindow; ++size) {
      if (missing & (1u << size)) {
        return "listed pair without a procedure: " + PairText(size, static_cast<unsigned char>(code));
      }
    }
  }
  return std::string();
}

RuleSet::RuleSet(std::span<const RuleTableRow> rows, std::span<const DispatchEntry> procedures,
                 std::span<const ProbedProcedure> probed) {
  std::string problem = Problem(rows, procedures);
  if (!problem.empty()) Halt("Rule table: " + problem);
  for (const RuleTableRow& row : rows) sizes_[row.window_code] = row.sizes;
  std::size_t count = 0;
  LineStore store;  // the probes' rules are handed an empty store
  for (const DispatchEntry& e : procedures) {
    procedures_[e.size][e.window_code] = e.procedure;
    const ProbedProcedure* listed = nullptr;
    for (const ProbedProcedure& p : probed) {
      if (p.procedure == e.procedure) listed = &p;
    }
    if (listed == nullptr || e.size < 2) continue;
    if (count == std::size(probed_)) Halt("Rule table: too many procedures to probe");
    Probed& entry = probed_[count++];
    entry.opening = listed->opening;
    // A procedure that fires here, or tests no codes, does not open every
    // case with a code test.
    if (Probe(e.size, e.window_code, e.procedure, store, entry.codes) || entry.codes.empty()) {
      Halt(std::string("Rule table: ") + e.name + " does not open every case with its codes");
    }
    probed_at_[e.size][e.window_code] = &entry;
  }
}

}  // namespace trimmo
