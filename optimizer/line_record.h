// The optimizer's fixed-width record of one instruction line.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace trimmo {

// Every field is stored space-padded to its width; rules read them trimmed.
struct LineRecord {
  char marker;          // '+' live, '-' deleted
  unsigned char code;   // instruction code byte
  char aux1;
  char aux2;
  char aux3[5];
  char mnemonic[8];
  char type;
  char reg[3];
  char operand[84];
  char note[282];
};
static_assert(sizeof(LineRecord) == 387, "line records are 387 bytes");

// Length of `field[0..width)` without its trailing blanks.
std::size_t LengthWithoutTrailingBlanks(const char* field, std::size_t width);

// Trimmed for fields wider than eight bytes (operand, note, a whole head).
std::string_view TrimmedWide(const char* field, std::size_t width);

// The text of `field[0..end)` without its leading blanks, for a field of
// one byte or more.
std::string_view WithoutLeadingBlanks(const char* field, std::size_t end);

// The text of `field[0..end)`, where `end` is the field's known length
// without trailing blanks, with its leading blanks removed. A field seldom
// starts with a blank, so leading ones are looked for only when it does (an
// all-blank field does, and ends up empty).
inline std::string_view TrimmedToEnd(const char* field, std::size_t end) {
  return field[0] != ' ' ? std::string_view(field, end) : WithoutLeadingBlanks(field, end);
}

// A field's text with leading and trailing blanks (0x20 only) removed. The
// narrow fields (type, register, mnemonic) are trimmed inline: they are read
// for every line of a window.
inline std::string_view Trimmed(const char* field, std::size_t width) {
  if (width > 8) return TrimmedWide(field, width);
  std::size_t end = width;
  while (end > 0 && field[end - 1] == ' ') --end;
  std::size_t begin = 0;
  while (begin < end && field[begin] == ' ') ++begin;
  return std::string_view(field + begin, end - begin);
}

// Stores `text` in a field: left-aligned, padded with blanks or cut.
void SetField(char* field, std::size_t width, std::string_view text);

// SetField of a string literal into a narrow field (mnemonic, type,
// register: eight bytes or fewer), as the rules' literal mnemonics and
// blank registers are: laid as one word, which the compiler folds to a
// constant. The literal's text ends at its first NUL, as a C string's.
template <std::size_t Width, std::size_t N>
inline void SetFieldToLiteral(char* field, const char (&text)[N]) {
  static_assert(Width <= 8, "a narrow field");
  const std::size_t size = std::char_traits<char>::length(text);
  if constexpr (N - 1 <= Width) {
    if (size == N - 1) {
      char laid[8];
      std::memset(laid, ' ', sizeof laid);
      std::memcpy(laid, text, N - 1);
      std::memcpy(field, laid, Width);
      return;
    }
  }
  SetField(field, Width, std::string_view(text, size));
}
// The same, returning the field's length without trailing blanks, found
// from the text. `old_end` is that length before (kEndUnknown, or any
// value from the width up, when it is not known): only the bytes up to it
// are blanked, as those past it are blanks already.
std::size_t SetFieldReturningEnd(char* field, std::size_t width, std::string_view text,
                                 std::size_t old_end);

// Writes `n` blanks at `p` (padding of fields, which is most of a record).
void FillBlanks(char* p, std::size_t n);

// SetFieldReturningEnd of a short string literal (an operand of " " and
// the like), laid inline so that its end and its bytes fold to constants.
// `blank_end` is how far the field must be blanked behind the text.
template <std::size_t N>
inline std::size_t SetFieldToLiteralReturningEnd(char* field, std::size_t width,
                                                 const char (&text)[N], std::size_t blank_end) {
  const std::size_t size = std::char_traits<char>::length(text);
  if constexpr (N - 1 <= 16) {
    if (size == N - 1 && size <= width) {
      std::size_t end = size;
      while (end > 0 && text[end - 1] == ' ') --end;
      std::memcpy(field, text, N - 1);
      if (blank_end > width) blank_end = width;
      if (blank_end > size) FillBlanks(field + size, blank_end - size);
      return end;
    }
  }
  return SetFieldReturningEnd(field, width, std::string_view(text, size), blank_end);
}

// A wide field's length without trailing blanks, kept beside a record when
// it is known (kEndUnknown when not), so that its text is not searched for.
inline constexpr uint16_t kEndUnknown = 0xFFFF;

// The trimmed text of a wide field whose length without trailing blanks is
// `end`, or found from the field when it is kEndUnknown.
inline std::string_view TrimmedAtEnd(const char* field, std::size_t width, uint16_t end) {
  return end == kEndUnknown ? TrimmedWide(field, width) : TrimmedToEnd(field, end);
}


inline bool IsLive(const LineRecord& r) { return r.marker != '-'; }

}  // namespace trimmo
