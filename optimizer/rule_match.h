// Conditions that rules of every family test on a window: its type number,
// its codes, and a few facts about operand texts. They only read the window
// and never allocate, so a rule can test all its conditions before it builds
// any new text.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "rule_kit.h"

namespace trimmo {

// Type letters as a rule writes them ("LLLI", "II\xFA"): their type number,
// made at compile time. A letter that has no digit is a build error, so a
// slip in a rule's letters cannot pass as a letter the number skips.
class Types {
 public:
  consteval Types(const char* letters) : number_(0) {  // NOLINT: reads as the letters
    for (const char* p = letters; *p != '\0'; ++p) {
      const int digit = TypeDigit(static_cast<unsigned char>(*p));
      if (digit < 0) throw "a type letter without a digit";  // not a constant: a build error
      number_ = number_ * 16 + static_cast<uint32_t>(digit);
    }
  }
  constexpr uint32_t number() const { return number_; }

 private:
  uint32_t number_;
};
static_assert(Types("LLLC").number() == TypeNumber("LLLC") && Types("PI").number() == 0x42);

// True when the window's type letters are one of `allowed`: its type number
// equals theirs, so "P" counts as "L" (windows of one to eight lines).
inline bool TypesAre(const Rule& r, std::initializer_list<Types> allowed) {
  for (const Types& t : allowed) {
    if (r.w.T == t.number()) return true;
  }
  return false;
}

// True when the window's type string is exactly `letters`, letter for
// letter (the long call windows, which have no type number).
inline bool TypeStringIs(const Rule& r, std::string_view letters) {
  return r.w.type_string == letters;
}

// The window code of line k (categories folded), 1 <= k <= window size.
inline unsigned char Code(const Rule& r, int k) {
  return static_cast<unsigned char>(r.w.code_string[k - 1]);
}

// One line's position in a code row: the window codes allowed there.
using Choice = std::initializer_list<unsigned char>;

// The window codes a rule case allows for its lines, one position per line
// with the codes allowed there, `{{kLOD}, {kCMP, kTEST}}`, made at compile
// time: a case's code test is then a few compares against constants, not
// lists laid out afresh at every call.
class CodeRow {
 public:
  static constexpr std::size_t kMostPositions = kMaxWindow;
  static constexpr std::size_t kMostChoices = 8;

  consteval CodeRow() {
    // Unused positions are filled, not left zero: one compiler in use lays
    // out a constant array with a zero tail in a form its own link-time
    // optimiser then rejects.
    for (uint64_t& word : choices_) word = ~uint64_t{0};
  }
  consteval CodeRow(std::initializer_list<Choice> positions) : CodeRow() {  // NOLINT: reads as the choices
    for (const Choice& choice : positions) Add(choice);
  }

  // Appends a position (at compile time only).
  consteval void Add(Choice choice) {
    if (size_ == kMostPositions) throw "more positions than a window has lines";
    if (choice.size() == 0 || choice.size() > kMostChoices) throw "a position needs 1 to 8 codes";
    // Eight code bytes; the places a shorter choice leaves repeat its first
    // code, so that every position is tested as eight codes.
    uint64_t word = 0;
    std::size_t k = 0;
    for (unsigned char c : choice) word |= uint64_t{c} << (8 * k++);
    for (; k < kMostChoices; ++k) word |= uint64_t{*choice.begin()} << (8 * k);
    choices_[size_++] = word;
  }

  // The number of positions, and position i's eight code bytes.
  constexpr std::size_t size() const { return size_; }
  constexpr uint64_t ChoicesAt(std::size_t i) const { return choices_[i]; }

  // True when `codes` has exactly one code per position and each code is
  // one of its position's choices.
  [[gnu::always_inline]] constexpr bool Matches(std::string_view codes) const {
    if (codes.size() != size_) return false;
    for (std::size_t i = 0; i < size_; ++i) {
      const auto c = static_cast<unsigned char>(codes[i]);
      bool found = false;
      for (std::size_t k = 0; k < kMostChoices; ++k) {
        found = found || static_cast<unsigned char>(choices_[i] >> (8 * k)) == c;
      }
      if (!found) return false;
    }
    return true;
  }

 private:
  uint64_t choices_[kMostPositions];
  std::size_t size_ = 0;
};

// The window codes of a rule case written as the codes themselves,
// `{kLOD, kCMP}`: a code row of one choice per position.
class Codes {
 public:
  consteval Codes(std::initializer_list<unsigned char> codes) {  // NOLINT: reads as the codes
    for (unsigned char c : codes) row_.Add({c});
  }
  constexpr const CodeRow& row() const { return row_; }

 private:
  CodeRow row_;
};

// A shorter choice's padding allows nothing more, and the row's length counts.
static_assert(CodeRow{{1}, {2, 3}}.Matches("\x01\x03") && !CodeRow{{1}, {2, 3}}.Matches("\x01\x01") &&
              !CodeRow{{1}, {2, 3}}.Matches("\x01") && !CodeRow{{1}}.Matches("\x01\x02") &&
              Codes{1, 2}.row().Matches("\x01\x02") && !Codes{1, 2}.row().Matches("\x02\x01"));

// The window codes of a probe window (see RuleSet): a code that no window
// has, since the table folds it into a category, so that no code row of a
// rule matches it. Line 2's code may be set by the probe.
inline char g_probe_codes[kMaxWindow + 1] = {
    '\x93', '\x93', '\x93', '\x93', '\x93', '\x93', '\x93',
    '\x93', '\x93', '\x93', '\x93', '\x93', '\x93', '\x93'};
inline constexpr unsigned char kProbeCode = 0x93;
static_assert(WindowCode(kProbeCode) != kProbeCode);

// Takes note of a code row tested on a probe window (rule_table.cpp): its
// number of positions and the choices of its first three.
void NoteProbedRow(std::size_t positions, uint64_t first, uint64_t second, uint64_t third);

// A code test of lines 2 .. n. Only a failed test looks whether the window
// is a probe's, so a test that matches costs nothing more. Always inlined,
// and the row handed on as numbers, not by address: with the row a
// constant, the test is then a few compares, not a row laid out at each
// call.
[[gnu::always_inline]] inline bool TestCodes(const Rule& r, const CodeRow& row) {
  if (row.Matches(r.w.PL2$)) return true;
  if (r.w.PL2$.data() == g_probe_codes + 1) [[unlikely]] {
    NoteProbedRow(row.size(), row.ChoicesAt(0), row.ChoicesAt(1), row.ChoicesAt(2));
  }
  return false;
}

// True when the window codes of lines 2 .. n are exactly `codes`.
[[gnu::always_inline]] inline bool CodesAre(const Rule& r, const Codes& codes) {
  return TestCodes(r, codes.row());
}

// True when `codes` matches the row: one code per position, each one of its
// position's choices.
inline bool CodesMatch(std::string_view codes, const CodeRow& row) { return row.Matches(codes); }

// The same for the window codes of lines 2 .. n: CodesMatch(r, {{kLOD}, {kCMP,
// kTEST}}) is CodesAre(r, {kLOD, kCMP}) || CodesAre(r, {kLOD, kTEST}).
[[gnu::always_inline]] inline bool CodesMatch(const Rule& r, const CodeRow& row) {
  return TestCodes(r, row);
}

// True when `operand` contains "[" + reg + "]".
inline bool Holds(std::string_view operand, std::string_view reg) {
  for (std::size_t at = operand.find('['); at != std::string_view::npos;
       at = operand.find('[', at + 1)) {
    std::string_view rest = operand.substr(at + 1);
    if (rest.size() > reg.size() && rest.substr(0, reg.size()) == reg && rest[reg.size()] == ']')
      return true;
  }
  return false;
}

// True when `wide` is "e" followed by `narrow` ("eax" and "ax").
inline bool IsWideOf(std::string_view wide, std::string_view narrow) {
  return wide.size() == narrow.size() + 1 && wide[0] == 'e' && wide.substr(1) == narrow;
}

// True when `s` is one or more decimal digits and nothing else.
inline bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// For a line's type letter B or I: whether `value` lies in the signed range
// of that width (so it survives a sign extension from it, or a compare
// narrowed to it); every other type takes any value.
inline bool SignedFitsType(std::string_view type, int32_t value) {
  if (type == "B") return SignedB(value);
  if (type == "I") return SignedI(value);
  return true;
}

// True when the line is a stack-form floating-point line: type, register
// and operand all the stack top.
inline bool IsStackTop(const WindowLine& l) {
  return l.type == kStackTop && l.reg == kStackTop && l.operand == kStackTop;
}

}  // namespace trimmo
