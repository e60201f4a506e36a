// Building and checking a rule set.
#include "rule_table.h"

#include <cstdio>

namespace trimmo {

namespace {

std::string PairText(int size, unsigned char code) {
  char text[48];
  std::snprintf(text, sizeof text, "size %d, code %02X", size, code);
  return text;
}

}  // namespace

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

RuleSet::RuleSet(std::span<const RuleTableRow> rows, std::span<const DispatchEntry> procedures) {
  std::string problem = Problem(rows, procedures);
  if (!problem.empty()) Halt("Rule table: " + problem);
  for (const RuleTableRow& row : rows) sizes_[row.window_code] = row.sizes;
  for (const DispatchEntry& e : procedures) procedures_[e.size][e.window_code] = e.procedure;
}

}  // namespace trimmo
