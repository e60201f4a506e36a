// Counts, for a listing, the instruction lines that start a window on which
// a rule fires, in all and by rule procedure: the program's own rule set with
// every procedure wrapped, run by the program's own window scan.
//   fire_count LISTING
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "line_format.h"
#include "line_store.h"
#include "rule_table.h"
#include "support.h"
#include "window_scan.h"

namespace {

using trimmo::DispatchEntry;
using trimmo::Rule;
using trimmo::RuleProc;

// Set in main before the first scan. Counted needs it because a rule procedure is handed only a
// Rule and must ask the store for the line's slot.
trimmo::LineStore* g_store = nullptr;
int g_parsed = 0;                       // records of the group as read
std::vector<char> g_started;            // by storage slot: started a firing
// Keyed by the table's name, so entries that share a name share a count. A procedure that is
// called but does not fire shows up in g_calls alone.
std::map<std::string, long> g_by_rule;  // firings by procedure
std::map<std::string, long> g_calls;    // calls by procedure
long g_firings = 0;
long g_input_starts = 0;

constexpr std::size_t kMostProcedures = 64;
// Entry i is the table's own procedure, called by Counted<i>. The index is a template argument
// because the procedure's only parameter is the Rule.
std::array<RuleProc, kMostProcedures> g_inner{};
std::array<const char*, kMostProcedures> g_names{};

template <std::size_t I>
bool Counted(Rule& r) {
  const int slot = g_store->SlotOf(r.N(1));  // taken before the rule edits
  bool fired = g_inner[I](r);
  ++g_calls[g_names[I]];
  if (fired) {
    ++g_firings;
    ++g_by_rule[g_names[I]];
    // Slots from g_parsed up were not there when the group was read, so they are left out. The
    // flag counts a line once: three firings starting at slot 4 add 3 to g_firings but 1 to
    // g_input_starts.
    if (slot < g_parsed && !g_started[static_cast<std::size_t>(slot)]) {
      g_started[static_cast<std::size_t>(slot)] = 1;
      ++g_input_starts;
    }
  }
  return fired;
}

template <std::size_t... I>
constexpr std::array<RuleProc, sizeof...(I)> Wrappers(std::index_sequence<I...>) {
  return {&Counted<I>...};
}

struct NoReport : trimmo::ReportSink {
  void Report(std::string_view) override {}
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: fire_count LISTING\n");
    return 2;
  }
  static const velt::ModuleTag kModules[] = {
      {"fire_count", velt::kLibraryVersion, velt::kProgramPoolSize, 0},
  };
  velt::StartLibrary(kModules);

  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 2;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  const auto table = trimmo::ProgramDispatchTable();
  // There are wrappers for 64 entries only; a longer table would run past g_inner, g_names and
  // wrappers.
  if (table.size() > kMostProcedures) return 2;
  const auto wrappers = Wrappers(std::make_index_sequence<kMostProcedures>());
  std::vector<DispatchEntry> wrapped(table.begin(), table.end());
  for (std::size_t i = 0; i < wrapped.size(); ++i) {
    // The original must be saved before it is replaced, or Counted would end up calling itself.
    g_inner[i] = wrapped[i].procedure;
    g_names[i] = wrapped[i].name;
    wrapped[i].procedure = wrappers[i];
  }
  static trimmo::RuleSet rules(trimmo::ProgramRuleTable(), wrapped);
  static trimmo::LineStore store;
  static trimmo::WindowScan scan(store, rules);
  g_store = &store;
  NoReport report;

  long instruction_lines = 0;
  auto scan_group = [&]() {
    if (store.count() == 0) return;
    // Taken before the scan, since the rules edit the store while it runs.
    g_parsed = store.count();
    g_started.assign(static_cast<std::size_t>(store.count()), 0);
    scan.ScanGroup(report);
    store.Clear();
  };
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find_first_of("\r\n", at);
    if (end == std::string::npos) end = text.size();
    std::string_view s(text.data() + at, end - at);
    // A CR LF pair is skipped as one line end, a lone CR or LF as one byte: in "a\r\nb" end is 1
    // and at becomes 3. At the end of the text the comparison sees an empty rest, and at passes
    // the size, which stops the loop.
    at = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    // Any line not starting with "+", an empty one included, closes the group, so no window spans
    // it.
    if (!s.empty() && s[0] == '+') {
      ++instruction_lines;
      scan.AddLine(s);
    } else {
      scan_group();
    }
  }
  // The last group may have no closing line after it.
  scan_group();

  std::printf("instruction lines: %ld\nfirings: %ld\nlines starting a firing window: %ld (%.1f%%)\n",
              instruction_lines, g_firings, g_input_starts,
              instruction_lines ? 100.0 * static_cast<double>(g_input_starts) /
                                      static_cast<double>(instruction_lines)
                                : 0.0);
  std::printf("firings by rule:");
  for (const auto& [name, count] : g_by_rule) std::printf(" %s %ld", name.c_str(), count);
  std::printf("\ncalls by rule:");
  for (const auto& [name, count] : g_calls) std::printf(" %s %ld", name.c_str(), count);
  std::printf("\n");
  return 0;
}
