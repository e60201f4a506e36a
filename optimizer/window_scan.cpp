// The window scan: largest window first at every start line, retry at the
// same start line after a rule fires, never a window from the last record.
#include "window_scan.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace trimmo {

namespace {

// What the scan takes of an instruction code and a type letter, by byte
// value, made at compile time from WindowCode and TypeDigit.
// The category words, padded to eight bytes, by ByteFacts::category: the
// words of the code table's categories.
constexpr char kCategoryWords[5][8] = {
    {}, {'C', 'A', 'L'}, {'L', 'O', 'g'}, {'J', 'J', 'c'}, {'J', 'J', 't'}};
static_assert(CategoryWordOf(kCALL) == "CAL" && CategoryWordOf(kAND) == "LOg" &&
              CategoryWordOf(0x8D) == "JJc" && CategoryWordOf(0x97) == "JJt");

struct ByteFacts {
  unsigned char window_code;  // the code folded
  uint8_t category;           // 1..4: the pattern word is a category word
  uint8_t type_digit;         // the byte as a type letter: its digit, or 0
};

constexpr std::array<ByteFacts, 256> MakeByteFacts() {
  std::array<ByteFacts, 256> t{};
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    const unsigned char folded = WindowCode(byte);
    const std::string_view word = CategoryWordOf(byte);
    uint8_t category = 0;
    for (uint8_t k = 1; k < 5; ++k) {
      if (!word.empty() && word == std::string_view(kCategoryWords[k], 3)) category = k;
    }
    const int digit = TypeDigit(byte);
    t[static_cast<std::size_t>(b)] = {folded, category, static_cast<uint8_t>(digit < 0 ? 0 : digit)};
  }
  return t;
}
constexpr std::array<ByteFacts, 256> kByteFacts = MakeByteFacts();
static_assert(kByteFacts[' '].type_digit == 0);

// A narrow field (mnemonic, register) trimmed, from one 8-byte word: bit 7
// of each byte of `m` is set where the byte is not a blank.
template <std::size_t Width>
inline std::string_view NarrowTrimmed(const char* field) {
  static_assert(Width <= 8);
  if constexpr (std::endian::native == std::endian::little) {
    uint64_t word = 0x2020202020202020ull;
    std::memcpy(&word, field, Width);
    const uint64_t t = word ^ 0x2020202020202020ull;
    const uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;
    const uint64_t m = (((t & low7) + low7) | t) & ~low7;
    if (m == 0) return std::string_view(field, 0);
    const std::size_t begin = static_cast<std::size_t>(std::countr_zero(m) / 8);
    // The highest non-blank byte's bit 7 is bit 8 * end - 1.
    const std::size_t end = static_cast<std::size_t>(std::bit_width(m) / 8);
    return std::string_view(field + begin, end - begin);
  } else {
    return Trimmed(field, Width);
  }
}

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

}  // namespace

WindowScan::WindowScan(LineStore& store, const RuleSet& rules) : store_(store), rules_(rules) {
  facts_.resize(4096);
  facts_size_ = facts_.size();
}

WindowScan::HeadFields WindowScan::HeadFields::Of(const LineRecord& r) {
  return {r.code, r.mnemonic, &r.type, NarrowTrimmed<sizeof r.reg>(r.reg)};
}

// Inline: it is most of the work of Parsed, which runs for every parsed line.
inline void WindowScan::Fill(LineFacts& f, const HeadFields& r, std::string_view operand,
                             std::string_view note) {
  f.stamp = stamp_;
  f.line.code = r.code;
  f.line.type = *r.type == ' ' ? std::string_view() : std::string_view(r.type, 1);
  f.line.mnemonic = NarrowTrimmed<8>(r.mnemonic);
  f.line.reg = r.reg;
  f.line.operand = operand;
  f.line.note = note;
  const ByteFacts& code = kByteFacts[r.code];
  f.window_code = code.window_code;
  // Eight bytes copied whole: the word is at most a mnemonic's width.
  if (code.category != 0) {
    std::memcpy(f.word, kCategoryWords[code.category], sizeof f.word);
    f.word_size = 3;
  } else {
    f.word_size = static_cast<uint8_t>(f.line.mnemonic.size());
    std::memcpy(f.word, r.mnemonic, sizeof f.word);
    const std::size_t lead = static_cast<std::size_t>(f.line.mnemonic.data() - r.mnemonic);
    if (lead != 0) std::memmove(f.word, f.word + lead, f.word_size);
  }
  f.has_type = *r.type != ' ';
  f.type_letter = *r.type;
  // No letter has the digit 0, so 0 means a letter without a digit (the
  // blank among them).
  f.type_digit = kByteFacts[static_cast<unsigned char>(*r.type)].type_digit;
}

void WindowScan::GrowFacts(std::size_t slot) {
  // The storage doubles, but only the next few thousand slots are made, so
  // that a huge group does not lay out and touch half as many facts again
  // as it has lines.
  constexpr std::size_t kStep = 4096;
  if (slot + 1 > facts_.capacity()) facts_.reserve(std::max(2 * facts_.capacity(), slot + kStep));
  facts_.resize(std::min(facts_.capacity(), slot + kStep));
  facts_size_ = facts_.size();
}

// Inline: it runs for every line added.
inline WindowScan::LineFacts& WindowScan::FactsOfAddedLine(std::size_t slot) {
  // The first line after a scan, or of a store just cleared (the only line
  // in slot 0), starts a group: the facts of the groups before are gone
  // with their records, also those of a group whose scan never ran (one
  // whose reading a halt cut short, where the caller goes on, as the
  // fuzzing harness does).
  if (!parsing_ || slot == 0) {
    Forget();
    parsing_ = true;
  }
  if (slot >= facts_size_) GrowFacts(slot);
  return facts_[slot];
}

void WindowScan::Parsed(int index, FieldEnds ends) {
  const std::size_t slot = static_cast<std::size_t>(store_.SlotOf(index));  // range-tested
  const LineRecord& r = *store_.EntryOf(index).record;
  Fill(FactsOfAddedLine(slot), HeadFields::Of(r), TrimmedToEnd(r.operand, ends.operand),
       TrimmedToEnd(r.note, ends.note));
}

void WindowScan::AddLine(std::string_view line) {
  const LineShape shape = ShapeOfLine(line);
  if (!shape.held_as_text) {
    LineRecord& record = store_.Append();
    const FieldEnds ends = ParseLine(line, record);
    store_.SetLastEnds(ends.operand, ends.note);
    Parsed(store_.count(), ends);
    return;
  }
  const LineStore::Entry& e = store_.AppendText(line, shape);
  LineFacts& facts = FactsOfAddedLine(static_cast<std::size_t>(e.slot));
  // The fields where they lie in the text: its head's columns are the
  // record's, the operand ends at the TAB, the note follows it.
  const char* const s = e.text;
  constexpr std::size_t kOperandAt = 26;
  const HeadFields head{static_cast<unsigned char>(s[2]), s + 11, s + 20,
                        shape.tab >= 25 ? NarrowTrimmed<3>(s + 22) : TextRegister(s, shape.tab)};
  const std::string_view operand =
      shape.ends.operand == 0 ? std::string_view() : TrimmedToEnd(s + kOperandAt, shape.ends.operand);
  Fill(facts, head, operand, TrimmedToEnd(s + shape.tab + 1, shape.ends.note));
}

// Out of line: inlined, its trimming would crowd Collect's loop, where
// parsed lines (nearly all) never take it.
[[gnu::noinline]] const WindowScan::LineFacts& WindowScan::FirstSight(
    const LineStore::Entry& entry) {
  std::size_t slot = static_cast<std::size_t>(entry.slot);
  if (slot >= facts_size_) GrowFacts(slot);
  LineFacts& f = facts_[slot];
  // Its field ends come with the entry where the edit that made it knew
  // them; fields without are trimmed whole.
  const LineRecord& r = *entry.record;
  Fill(f, HeadFields::Of(r), TrimmedAtEnd(r.operand, sizeof r.operand, entry.operand_end),
       TrimmedAtEnd(r.note, sizeof r.note, entry.note_end));
  return f;
}

bool WindowScan::PatternStartsWith(std::string_view prefix) const {
  std::size_t at = 0;
  for (int k = 1; k <= collected_ && at < prefix.size(); ++k) {
    const LineFacts& f = *line_facts_[k];
    std::string_view word(f.word, f.word_size);
    std::size_t n = word.size() < prefix.size() - at ? word.size() : prefix.size() - at;
    if (word.substr(0, n) != prefix.substr(at, n)) return false;
    at += n;
    if (n < word.size() || at == prefix.size()) return at == prefix.size();
    if (prefix[at] != '|') return false;
    ++at;
  }
  return at == prefix.size();
}

int WindowScan::Collect(int start, int wanted) {
  // Room for every slot first, so that no facts move while pointers to
  // them are taken.
  const auto slots = static_cast<std::size_t>(store_.slots());
  if (slots > facts_size_) GrowFacts(slots);
  LineFacts* const facts = facts_.data();
  int k = 0;
  int types_at = 0;
  uint32_t t = 0;
  const int count = store_.count();
  for (int j = start; j <= count && k < wanted; ++j) {
    const LineStore::Entry& e = store_.EntryOf(j);
    if (!e.live()) continue;
    const LineFacts* f = &facts[e.slot];
    if (f->stamp != stamp_) f = &FirstSight(e);
    ++k;
    index_[k] = j;
    line_facts_[k] = f;
    window_lines_[k] = &f->line;
    codes_[k - 1] = static_cast<char>(f->window_code);
    // Written always, kept only when the type is not blank.
    types_[types_at] = f->type_letter;
    types_at += f->has_type;
    if (f->type_digit != 0) t = t * 16 + f->type_digit;
    types_end_[k] = types_at;
    type_number_[k] = t;
  }
  collected_ = k;
  ++collects_;

  array_address_call_ = false;
  return_string_call_ = false;
  if (k >= 2) {
    const WindowLine& l1 = line_facts_[1]->line;
    const WindowLine& l2 = line_facts_[2]->line;
    array_address_call_ = l2.operand == "eax" && StartsWith(l1.operand, "j$AryEleAddr@") &&
                          PatternStartsWith("CAL|MOV|");
  }
  if (k >= 5) {
    const WindowLine& l2 = line_facts_[2]->line;
    const WindowLine& l5 = line_facts_[5]->line;
    return_string_call_ = l2.reg == "eax" && l5.operand == "S$ReturnString" &&
                          (PatternStartsWith("CAL|PSH|LEA|PSH|CAL|") ||
                           PatternStartsWith("CAL|PSH|LA|PSH|CAL|"));
  }
  return k;
}

std::string_view WindowScan::BuildPattern(const void* owner) {
  const WindowScan& scan = *static_cast<const WindowScan*>(owner);
  // The window's lines are those of the collection it was cut from; once
  // the scan has collected again they are gone, and so is the pattern.
  if (scan.pattern_collect_ != scan.collects_) return std::string_view();
  char* out = const_cast<WindowScan&>(scan).pattern_;
  std::size_t at = 0;
  for (int k = 1; k <= scan.window_.n; ++k) {
    const LineFacts& f = *scan.line_facts_[k];
    // All eight bytes: the next word and bar overwrite those past this
    // word, and the buffer has nine bytes for each line.
    std::memcpy(out + at, f.word, sizeof f.word);
    at += f.word_size;
    out[at++] = '|';
  }
  return std::string_view(out, at);
}

bool WindowScan::Dispatch(int n) {
  // Codes that none of the rule's cases tests are handed only to its
  // opening, or declined before the window is set up.
  RuleProc proc = rules_.Callee(n, codes_);
  if (proc == nullptr) return false;
  Window& w = window_;
  w.n = n;
  w.L = window_lines_;
  w.N.Point(index_, n);

  w.code_string = std::string_view(codes_, n);
  w.K1 = static_cast<unsigned char>(codes_[0]);
  w.PL2$ = n >= 2 ? w.code_string.substr(1) : std::string_view();
  w.PL3$ = n >= 3 ? w.code_string.substr(2) : std::string_view();
  w.pattern.Defer(&WindowScan::BuildPattern, this);
  pattern_collect_ = collects_;
  w.type_string = std::string_view(types_, types_end_[n]);
  w.T = n <= 8 ? type_number_[n] : 0;
  w.ArrayAddressCall = n >= 3 && array_address_call_;
  w.ReturnStringCall = n >= 8 && return_string_call_;

  Rule rule(w, store_);
  if (!proc(rule)) return false;
  fired_at_known_ = rule.fired_at() != nullptr;
  if (fired_at_known_) fired_at_ = *rule.fired_at();
  return true;
}

void WindowScan::ScanGroup(ReportSink& report) {
  // Always, even for a group too short to scan: Current must not answer
  // with the facts of an earlier group's records in the same slots. Facts
  // found by Parsed belong to this group.
  if (!parsing_) Forget();
  parsing_ = false;
  ScanLines(report);
}

void WindowScan::ScanLines(ReportSink& report) {
  if (store_.count() < 2) return;
  const int maxsize = store_.count() < kMaxWindow ? store_.count() : kMaxWindow;
  // Bits 1 .. maxsize: the sizes that fit in the group.
  const uint32_t fits = (2u << maxsize) - 2u;
  for (int i = 1; i < store_.count(); ++i) {
    const LineStore::Entry& start = store_.EntryOf(i);  // i < count()
    if (!start.live()) continue;
    uint32_t sizes = rules_.Sizes(kByteFacts[start.code()].window_code) & fits;
    if (sizes == 0) continue;
    // Only the sizes that have a rule and for which enough live lines
    // follow are visited, largest first.
    Collect(i, std::bit_width(sizes) - 1);
    sizes &= (2u << collected_) - 1u;
    while (sizes != 0) {
      const int n = std::bit_width(sizes) - 1;
      sizes &= ~(1u << n);
      if (!Dispatch(n)) continue;
      report.ReportFiring(window_.pattern.view(),
                          Firing{n, window_.K1, fired_at_known_ ? &fired_at_ : nullptr});
      const LineStore::Entry& now = store_.CheckedEntryOf(i);
      if (!now.live()) break;
      sizes = rules_.Sizes(WindowCode(now.code())) & fits;
      if (sizes == 0) break;
      Collect(i, std::bit_width(sizes) - 1);
      sizes &= (2u << collected_) - 1u;
    }
  }
}

}  // namespace trimmo
