// The window scan of a statement group and the dispatch of each window to
// its rule procedure.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "line_format.h"
#include "line_store.h"
#include "rule_table.h"
#include "window.h"

namespace trimmo {

// Which rule fired: the window's size and first code (naming the rule
// procedure) and where the edit that fired was written, when the rule
// edited through the rule kit.
struct Firing {
  int size = 0;
  unsigned char window_code = 0;
  const SourceLocation* at = nullptr;
};

// Receives one report line's pattern each time a rule fires. A developer's
// sink may also take which rule fired; by default that is ignored.
class ReportSink {
 public:
  virtual void Report(std::string_view pattern) = 0;
  virtual void ReportFiring(std::string_view pattern, const Firing& firing) {
    (void)firing;
    Report(pattern);
  }

 protected:
  ~ReportSink() = default;
};

class WindowScan {
 public:
  WindowScan(LineStore& store, const RuleSet& rules);
  WindowScan(const WindowScan&) = delete;
  WindowScan& operator=(const WindowScan&) = delete;

  // Takes record `index` as ParseLine left it, with the field ends it
  // found: its facts are found now, while the record is at hand. The record
  // must not change before the group is scanned. The first line after a
  // scan, or the first of a cleared store, starts the next group.
  void Parsed(int index, FieldEnds ends);
  // Appends instruction line `line` to the store, held as text where its
  // shape allows (else parsed into a record, which stops the run for a
  // line without a TAB), and finds its facts.
  void AddLine(std::string_view line);

  // Scans records 1 .. line count of the store: at each live start line
  // (the last record excepted) windows of the largest size down to 1 are
  // tried; after a rule fires the pattern is reported and the same start
  // line is tried again from the largest size. A group of one line is left
  // alone.
  void ScanGroup(ReportSink& report);

  // Builds the window of size n from the lines collected by the scan and
  // calls the procedure of (n, K1). REQUIRES: at least n lines collected.
  bool Dispatch(int n);

  // The window last built (valid while the store is unchanged; its lines,
  // store indices and pattern only until the scan collects the next
  // window's lines).
  const Window& window() const { return window_; }

  // The trimmed fields the last ScanGroup took of record `index`, or null
  // when it holds none that are current (a record inserted after the scan
  // last passed it). REQUIRES: the store is as ScanGroup left it.
  const WindowLine* Current(int index) const { return CurrentInSlot(store_.SlotOf(index)); }
  // The same for the record in storage slot `slot`.
  const WindowLine* CurrentInSlot(int slot) const {
    const auto s = static_cast<std::size_t>(slot);
    if (s >= facts_size_ || facts_[s].stamp != stamp_) return nullptr;
    return &facts_[s].line;
  }

 private:
  // A store record's trimmed fields and its contribution to the window
  // texts, kept by storage slot until the group ends (rules never change a
  // record in place: they delete lines and insert new ones).
  struct LineFacts {
    uint32_t stamp = 0;
    WindowLine line;
    unsigned char window_code = 0;
    uint8_t word_size = 0;  // pattern word: category word or mnemonic,
    char word[8] = {};      // copied, so that a later report shows it as read
    bool has_type = false;  // the type is not blank (any other byte is kept)
    char type_letter = 0;
    uint8_t type_digit = 0; // 0 for a letter without a digit
  };

  // The head fields facts are taken from, where they lie in a record or in
  // a line's text: the code, the mnemonic's 8 bytes, the type byte and the
  // register trimmed.
  struct HeadFields {
    unsigned char code;
    const char* mnemonic;
    const char* type;
    std::string_view reg;
    static HeadFields Of(const LineRecord& r);
  };
  // The facts of a record that has none current: one a rule inserted, or
  // one of a group whose lines were not handed over by Parsed.
  const LineFacts& FirstSight(const LineStore::Entry& entry);
  // Sets `f` from a line's head fields and its trimmed operand and note.
  void Fill(LineFacts& f, const HeadFields& r, std::string_view operand, std::string_view note);
  void GrowFacts(std::size_t slot);
  // The facts to fill for a line just added to the store in `slot`; the
  // first line of a group forgets the groups before.
  LineFacts& FactsOfAddedLine(std::size_t slot);
  void ScanLines(ReportSink& report);
  // Collects up to `wanted` live lines from `start`; returns how many.
  int Collect(int start, int wanted);
  // True when the pattern of the collected lines begins with `prefix`,
  // found without laying the pattern out.
  bool PatternStartsWith(std::string_view prefix) const;
  // Lays out the pattern of the last dispatched window (PatternText's
  // builder).
  static std::string_view BuildPattern(const void* scan);
  void Forget() {
    if (++stamp_ == 0) {  // after 2^32 groups: no old stamp may match again
      for (LineFacts& f : facts_) f.stamp = 0;
      stamp_ = 1;
    }
  }
  LineStore& store_;
  const RuleSet& rules_;
  Window window_;
  std::vector<LineFacts> facts_;  // by storage slot
  std::size_t facts_size_ = 0;    // facts_.size(), kept at hand: it is
                                  // tested for every line of every window
  uint32_t stamp_ = 1;
  // Set by Parsed and AddLine until the group is scanned: its facts are
  // current.
  bool parsing_ = false;

  // The collected lines: store indices and the running texts, so that every
  // window size at one start line is a prefix.
  int collected_ = 0;
  int index_[kMaxWindow + 1] = {};  // 1..collected_
  const LineFacts* line_facts_[kMaxWindow + 1] = {};
  const WindowLine* window_lines_[kMaxWindow + 1] = {};  // their fields, as windows show them
  char codes_[kMaxWindow] = {};
  char pattern_[kMaxWindow * 9] = {};
  char types_[kMaxWindow] = {};
  int types_end_[kMaxWindow + 1] = {};
  uint32_t type_number_[kMaxWindow + 1] = {};
  bool array_address_call_ = false;
  bool return_string_call_ = false;
  // Where the edit of the rule that last fired was written.
  SourceLocation fired_at_;
  bool fired_at_known_ = false;
  // Collections made, and the one the last dispatched window came from.
  uint64_t collects_ = 0;
  uint64_t pattern_collect_ = 0;
};

}  // namespace trimmo
