// The window handed to a rule: the live lines it covers, their store
// indices and the codes, pattern and type texts derived from them.
#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

#include "instruction_codes.h"
#include "line_record.h"

namespace trimmo {

constexpr int kMaxWindow = 13;

// Trimmed views of one window line's fields (stable while the rule runs).
struct WindowLine {
  unsigned char code = 0;      // the record's real code byte
  std::string_view mnemonic;
  std::string_view type;
  std::string_view reg;
  std::string_view operand;
  std::string_view note;
};

// The window's pattern text ("CAL|MOV|"): laid out by its owner when first
// read, so that a window no one reports or asks about costs nothing. Reads
// like a string_view; a plain text may be assigned (hand-made windows).
class PatternText {
 public:
  using Builder = std::string_view (*)(const void* owner);

  PatternText() = default;
  PatternText(std::string_view text) : text_(text) {}  // NOLINT: reads as a text

  // The text is laid out by `build(owner)` on first read.
  void Defer(Builder build, const void* owner) {
    build_ = build;
    owner_ = owner;
    ready_ = false;
  }

  std::string_view view() const {
    if (!ready_) {
      text_ = build_(owner_);
      ready_ = true;
    }
    return text_;
  }
  operator std::string_view() const { return view(); }  // NOLINT: reads as a text
  std::size_t size() const { return view().size(); }
  bool empty() const { return view().empty(); }
  const char* data() const { return view().data(); }
  char operator[](std::size_t i) const { return view()[i]; }
  std::string_view substr(std::size_t at, std::size_t n = std::string_view::npos) const {
    return view().substr(at, n);
  }
  bool starts_with(std::string_view prefix) const { return view().starts_with(prefix); }
  auto begin() const { return view().begin(); }
  auto end() const { return view().end(); }

  friend bool operator==(const PatternText& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const PatternText& a, const char* b) { return a.view() == b; }
  friend std::ostream& operator<<(std::ostream& out, const PatternText& p) { return out << p.view(); }

 private:
  mutable std::string_view text_;
  mutable bool ready_ = true;
  Builder build_ = nullptr;
  const void* owner_ = nullptr;
};

// A line with every field empty: what a window shows past its last line.
inline constexpr WindowLine kNoWindowLine{};

// The store indices of a window's lines: N[1] .. N[n] are those of its
// lines, and past the window N[k] is N[k - 1] + 1. Read from the indices
// the scan collected when a rule asks (most windows are declined without),
// so that handing a window over sets none of them.
class StoreIndices {
 public:
  // `indices[1 .. n]` are the window's; they must stay put while it is used.
  void Point(const int* indices, int n) {
    indices_ = indices;
    n_ = n;
  }
  int operator[](int k) const { return k <= n_ ? indices_[k] : indices_[n_] + (k - n_); }

 private:
  static constexpr int kNone[1] = {0};
  const int* indices_ = kNone;
  int n_ = 0;
};

struct Window {
  int n = 0;                       // window size
  // L[1] .. L[n], by reference: the scan's fields of the lines, which stay
  // put while a rule runs (read them through Rule::L, which shows
  // kNoWindowLine past the window).
  const WindowLine* const* L = nullptr;
  StoreIndices N;                   // N[1] .. N[15]
  unsigned char K1 = 0;            // the first line's window code
  std::string_view code_string;    // window codes, one byte per line
  std::string_view PL2$;           // code string from its second byte
  std::string_view PL3$;           // code string from its third byte
  PatternText pattern;             // "CAL|MOV|", laid out when read
  std::string_view type_string;    // the type letters joined
  uint32_t T = 0;                  // type number (sizes 1..8 only)
  bool ArrayAddressCall = false;   // sizes 3 and up
  bool ReturnStringCall = false;   // sizes 8 and up
};

// The window code of an instruction code: categories folded.
constexpr unsigned char WindowCode(unsigned char code) { return kWindowCodes[code]; }
static_assert(WindowCode(kCALL) == kCAL && WindowCode(0xC9) == kLOg && WindowCode(0x93) == kJJc &&
              WindowCode(0x99) == kJJt && WindowCode(kLOD) == kLOD);

// The hexadecimal digit of a type letter, or -1 for a letter without one.
constexpr int TypeDigit(unsigned char letter) {
  switch (letter) {
    case 'B': return 0x1;
    case 'I': return 0x2;
    case 'L': case 'P': return 0x4;
    case 'l': return 0x6;
    case 'C': return 0x8;
    case 0xFA: return 0xA;
    case 'S': return 0xB;
    case 'D': return 0xD;
    case '$': return 0xE;
    default: return -1;
  }
}

// The type number of a type string ("P" counts as "L"; letters without a
// digit are skipped). Constexpr, so that rules can name their types as
// letters ("LLLC") and still compare with a constant.
constexpr uint32_t TypeNumber(std::string_view type_string) {
  uint32_t t = 0;
  for (char c : type_string) {
    int digit = TypeDigit(static_cast<unsigned char>(c));
    if (digit >= 0) t = t * 16 + static_cast<uint32_t>(digit);
  }
  return t;
}
static_assert(TypeNumber("ILLI") == 0x2442 && TypeNumber("LLLC") == 0x4448);
static_assert(TypeNumber("llll") == 0x6666 && TypeNumber("llllC") == 0x66668);
static_assert(TypeNumber("BLLLL") == 0x14444 && TypeNumber("IPB") == 0x241);
static_assert(TypeNumber("LLLL\xFA") == 0x4444A);

}  // namespace trimmo
