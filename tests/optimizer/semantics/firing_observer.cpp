#include "firing_observer.h"

#include <cstdio>
#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "line_format.h"
#include "window_scan.h"

namespace trimmo::model {

namespace {

FiringObserver* g_observer = nullptr;
LineStore g_store;  // the store ScanGroup fills and the wrappers read
// Wrappers are made at compile time, so their number is fixed; the constructor throws if the
// program's table has more entries.
constexpr int kMaxEntries = 64;

// The index is a template argument so that each table entry gets its own plain function, which is
// all a RuleProc can hold.
template <int I>
bool Wrapper(Rule& r) {
  return g_observer->Observe(I, r);
}

template <int... I>
constexpr std::array<RuleProc, sizeof...(I)> MakeWrappers(std::integer_sequence<int, I...>) {
  return {&Wrapper<I>...};
}
constexpr auto kWrappers = MakeWrappers(std::make_integer_sequence<int, kMaxEntries>());

std::string Field(const char* f, std::size_t n) { return std::string(Trimmed(f, n)); }

class NoReport : public ReportSink {
 public:
  void Report(std::string_view) override {}
};

}  // namespace

LineText TextOf(const LineRecord& r) {
  LineText t;
  t.code = r.code;
  t.mnemonic = Field(r.mnemonic, sizeof r.mnemonic);
  t.type = Field(&r.type, 1);
  t.reg = Field(r.reg, sizeof r.reg);
  t.operand = Field(r.operand, sizeof r.operand);
  return t;
}

std::string ListingLine(const LineRecord& r) {
  std::string head;
  head += r.marker;
  head += ' ';
  head += static_cast<char>(r.code);
  head += r.aux1;
  head += r.aux2;
  head.append(r.aux3, sizeof r.aux3);
  head += ' ';
  head.append(r.mnemonic, sizeof r.mnemonic);
  head += ' ';
  head += r.type;
  head += ' ';
  head.append(r.reg, sizeof r.reg);
  head += ' ';
  head.append(r.operand, sizeof r.operand);
  while (!head.empty() && head.back() == ' ') head.pop_back();
  // The tab only marks where the note begins; the loop below turns it into "  ; ".
  std::string line = head + "\t" + std::string(Trimmed(r.note, sizeof r.note));
  std::string out;
  // The unsigned type keeps bytes from 0x80 up positive, so they pass the 0x7F test and print as
  // two digits, such as {80}.
  for (unsigned char c : line) {
    if (c == '\t') {
      out += "  ; ";
    } else if (c < 0x20 || c >= 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "{%02X}", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

FiringObserver::FiringObserver(std::function<void(const Firing&)> sink) : sink_(std::move(sink)) {
  std::span<const DispatchEntry> program = ProgramDispatchTable();
  if (program.size() > kWrappers.size()) throw std::length_error("too many rule procedures");
  for (std::size_t i = 0; i < program.size(); ++i) {
    DispatchEntry e = program[i];
    // Entry i must get wrapper i, since Observe uses the same number to find the program's own
    // procedure. The other fields stay as they are.
    e.procedure = kWrappers[i];
    entries_.push_back(e);
  }
  rules_ = std::make_unique<RuleSet>(ProgramRuleTable(), entries_);
  g_observer = this;
}

FiringObserver::~FiringObserver() {
  // A newer observer may have taken over the pointer, and it must stay installed.
  if (g_observer == this) g_observer = nullptr;
}

bool FiringObserver::Observe(int entry, Rule& r) {
  const DispatchEntry& program = ProgramDispatchTable()[static_cast<std::size_t>(entry)];
  LineStore& store = g_store;
  const Window& w = r.w;
  const int n = w.n;
  // Copies before the rule runs: the window's lines and every record.
  Firing f;
  f.procedure = program.name;
  for (int k = 1; k <= n; ++k) {
    f.before.push_back(TextOf(store[w.N[k]]));
    f.before_text.push_back(ListingLine(store[w.N[k]]));
  }
  // The records near the window (all a rule can reach through its store
  // indices), to see afterwards that those outside it are unchanged.
  std::vector<LineRecord> records;
  // A slot identifies a record even when inserted lines shift its index, so it is noted beside
  // each copy.
  std::vector<int> slots;
  const int first = w.N[1], last = w.N[n];
  for (int i = std::max(1, first - kMaxWindow); i <= std::min(store.count(), last + 16); ++i) {
    records.push_back(store[i]);
    slots.push_back(store.SlotOf(i));
  }
  // With no neighbour on a side the slot is -1, and the range found below then runs to that end of
  // the store.
  const int before_slot = first > 1 ? store.SlotOf(first - 1) : -1;
  const int after_slot = last < store.count() ? store.SlotOf(last + 1) : -1;

  if (!program.procedure(r)) return false;

  // The window now lies between its old neighbours.
  int from = 1, to = store.count();
  const int near_end = std::min(store.count(), last + 64);
  // For a window at 5 to 7 whose rule inserts two lines after it, the old neighbours are found at
  // 4 and 10, so the range is 5 to 9.
  for (int i = std::max(1, first - 1); i <= near_end; ++i) {
    if (store.SlotOf(i) == before_slot) from = i + 1;
    if (store.SlotOf(i) == after_slot) {
      to = i - 1;
      break;
    }
  }
  for (int i = from; i <= to; ++i) {
    // Replaced lines can still stand in the range, marked as no longer live.
    if (!IsLive(store[i])) continue;
    f.after.push_back(TextOf(store[i]));
    f.after_text.push_back(ListingLine(store[i]));
  }
  // The later lines up to the first jump or call are all that liveness
  // after the window looks at.
  for (int i = to + 1; i <= store.count() && f.later.size() < 32; ++i) {
    if (IsLive(store[i])) f.later.push_back(TextOf(store[i]));
  }
  // Records outside the window must be as they were.
  for (int i = std::max(1, from - kMaxWindow); i <= std::min(store.count(), to + 16); ++i) {
    if (i >= from && i <= to) continue;
    for (std::size_t k = 0; k < slots.size(); ++k) {
      if (slots[k] != store.SlotOf(i)) continue;
      // Compares the whole record, so a changed marker counts as an edit just as a changed operand
      // does.
      if (std::memcmp(&records[k], &store[i], sizeof(LineRecord)) != 0) f.outside_edit = true;
    }
  }
  sink_(f);
  return true;
}

void ScanGroup(const std::vector<std::string>& lines, const RuleSet& rules) {
  LineStore& store = g_store;
  static std::unique_ptr<WindowScan> scan;
  static const RuleSet* scan_rules = nullptr;
  // The scan is kept between calls and rebuilt when it is given another rule set, so the rule set
  // has to outlive the calls that use it.
  if (scan_rules != &rules) {
    scan = std::make_unique<WindowScan>(store, rules);
    scan_rules = &rules;
  }
  store.Clear();
  // As the optimizer takes them: most lines held as their text.
  for (const std::string& line : lines) scan->AddLine(line);
  NoReport report;
  scan->ScanGroup(report);
}

std::vector<std::string> ScannedLines() {
  std::vector<std::string> lines;
  // Takes every record, live or not; the marker at the start of the line tells them apart.
  for (int i = 1; i <= g_store.count(); ++i) lines.push_back(ListingLine(g_store[i]));
  return lines;
}

}  // namespace trimmo::model
