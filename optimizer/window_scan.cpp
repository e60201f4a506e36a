// The window scan: largest window first at every start line, retry at the
// same start line after a rule fires, never a window from the last record.
#include "window_scan.h"

#include <cstring>

namespace trimmo {

namespace {

// The pattern word of a code: the category word for folded codes,
// otherwise the trimmed mnemonic.
std::string_view CategoryWord(unsigned char code) {
  switch (code) {
    case 0xAD:
      return "CAL";
    case 0x82: case 0xA6: case 0xC9:
      return "LOg";
    case 0x8D: case 0x8E: case 0x8F: case 0x90: case 0x91: case 0x93:
      return "JJc";
    case 0x97: case 0x99:
      return "JJt";
    default:
      return std::string_view();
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

const WindowScan::LineFacts& WindowScan::Facts(int index) {
  std::size_t slot = static_cast<std::size_t>(store_.SlotOf(index));
  if (slot >= facts_size_) {
    facts_.resize(slot * 2);
    facts_size_ = facts_.size();
  }
  LineFacts& f = facts_[slot];
  if (f.stamp != stamp_) {
    const LineRecord& r = store_[index];
    f.stamp = stamp_;
    f.line.code = r.code;
    f.line.mnemonic = Trimmed(r.mnemonic, sizeof r.mnemonic);
    f.line.type = Trimmed(&r.type, 1);
    f.line.reg = Trimmed(r.reg, sizeof r.reg);
    if (slot < parsed_.size() && parsed_[slot].stamp == parse_stamp_) {
      f.line.operand = TrimmedToEnd(r.operand, parsed_[slot].ends.operand);
      f.line.note = TrimmedToEnd(r.note, parsed_[slot].ends.note);
    } else {
      f.line.operand = Trimmed(r.operand, sizeof r.operand);
      f.line.note = Trimmed(r.note, sizeof r.note);
    }
    f.window_code = WindowCode(r.code);
    f.pattern_word = CategoryWord(r.code);
    if (f.pattern_word.empty()) f.pattern_word = f.line.mnemonic;
  }
  return f;
}

int WindowScan::Collect(int start, int wanted) {
  int k = 0;
  int pattern_at = 0;
  int types_at = 0;
  uint32_t t = 0;
  for (int j = start; j <= store_.count() && k < wanted; ++j) {
    if (!IsLive(store_[j])) continue;
    const LineFacts& f = Facts(j);
    ++k;
    index_[k] = j;
    codes_[k - 1] = static_cast<char>(f.window_code);
    std::memcpy(pattern_ + pattern_at, f.pattern_word.data(), f.pattern_word.size());
    pattern_at += static_cast<int>(f.pattern_word.size());
    pattern_[pattern_at++] = '|';
    pattern_end_[k] = pattern_at;
    if (!f.line.type.empty()) {
      types_[types_at++] = f.line.type[0];
      // No letter has the digit 0, so 0 means a letter without a digit.
      uint32_t digit = TypeNumber(f.line.type);
      if (digit != 0) t = t * 16 + digit;
    }
    types_end_[k] = types_at;
    type_number_[k] = t;
  }
  collected_ = k;
  copied_ = 0;
  // Pointers into facts_ are taken only now: Facts may grow the vector.
  for (int m = 1; m <= k; ++m) {
    line_facts_[m] = &facts_[static_cast<std::size_t>(store_.SlotOf(index_[m]))];
  }

  std::string_view pattern(pattern_, k > 0 ? pattern_end_[k] : 0);
  const WindowLine& l1 = line_facts_[1]->line;
  array_address_call_ = false;
  return_string_call_ = false;
  if (k >= 2) {
    const WindowLine& l2 = line_facts_[2]->line;
    array_address_call_ = StartsWith(pattern, "CAL|MOV|") && l2.operand == "eax" &&
                          StartsWith(l1.operand, "j$AryEleAddr@");
  }
  if (k >= 5) {
    const WindowLine& l2 = line_facts_[2]->line;
    const WindowLine& l5 = line_facts_[5]->line;
    return_string_call_ = (StartsWith(pattern, "CAL|PSH|LEA|PSH|CAL|") ||
                           StartsWith(pattern, "CAL|PSH|LA|PSH|CAL|")) &&
                          l2.reg == "eax" && l5.operand == "S$ReturnString";
  }
  return k;
}

bool WindowScan::Dispatch(int n) {
  Window& w = window_;
  w.n = n;
  for (int k = copied_ + 1; k <= n; ++k) w.L[k] = line_facts_[k]->line;
  for (int k = n + 1; k <= filled_; ++k) w.L[k] = WindowLine();
  filled_ = n;
  copied_ = n;
  // The window's store indices, then counting on from the last of them:
  // one loop of fixed length, which the compiler turns into a few vector
  // steps.
  const int past = index_[n] - n;
  for (int k = 1; k <= 15; ++k) w.N[k] = k <= n ? index_[k] : past + k;

  w.code_string = std::string_view(codes_, n);
  w.K1 = static_cast<unsigned char>(codes_[0]);
  w.K2 = n >= 2 ? static_cast<unsigned char>(codes_[1]) : 0;
  w.K3 = n >= 3 ? static_cast<unsigned char>(codes_[2]) : 0;
  w.PL2$ = n >= 2 ? w.code_string.substr(1) : std::string_view();
  w.PL3$ = n >= 3 ? w.code_string.substr(2) : std::string_view();
  w.pattern = std::string_view(pattern_, pattern_end_[n]);
  w.type_string = std::string_view(types_, types_end_[n]);
  w.T = n <= 8 ? type_number_[n] : 0;
  w.ArrayAddressCall = n >= 3 && array_address_call_;
  w.ReturnStringCall = n >= 8 && return_string_call_;

  RuleProc proc = rules_.Procedure(n, w.K1);
  if (proc == nullptr) return false;
  Rule rule(w, store_);
  bool fired = proc(rule);
  // A rule with direct store access may have changed a record in place,
  // even one that then declined to fire.
  if (rule.used_store()) {
    Forget();
    ForgetParsed();
  }
  return fired;
}

void WindowScan::ScanGroup(ReportSink& report) {
  // Always, even for a group too short to scan: Current must not answer
  // with the facts of an earlier group's records in the same slots.
  Forget();
  ScanLines(report);
  // The next group's records are parsed into the same slots.
  ForgetParsed();
}

void WindowScan::ScanLines(ReportSink& report) {
  if (store_.count() < 2) return;
  const int maxsize = store_.count() < kMaxWindow ? store_.count() : kMaxWindow;
  for (int i = 1; i < store_.count(); ++i) {
    if (!IsLive(store_[i])) continue;
    uint16_t sizes = rules_.Sizes(WindowCode(store_[i].code));
    int n = maxsize;
    bool collected = false;
    while (n >= 1) {
      if (!((sizes >> n) & 1u)) {
        --n;
        continue;
      }
      if (!collected) {
        Collect(i, n);
        collected = true;
      }
      if (collected_ < n || !Dispatch(n)) {
        --n;
        continue;
      }
      report.Report(window_.pattern);
      if (!IsLive(store_[i])) break;
      sizes = rules_.Sizes(WindowCode(store_[i].code));
      n = maxsize;
      collected = false;
    }
  }
}

}  // namespace trimmo
