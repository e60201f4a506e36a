// Single bytes, repeated bytes, byte tests and binary numbers in strings.
#include <cstring>

#include "errors.h"
#include "string_functions.h"
#include "strings_pool.h"

namespace velt {

using pool::Consume;

namespace {

constexpr int kErrIllegalFunctionCall = 5;
constexpr int kErrByteOutsideString = 94;
constexpr int kErrNegativeLength = -13;

Temp Repeated(int32_t n, char byte) {
  // The check has to come before the cast, where -1 would become a length of 4294967295. Nothing
  // further down handles a negative n, so this relies on RaiseError not returning.
  if (n < 0) RaiseError(kErrNegativeLength);
  if (n == 0) return Temp();
  Temp result = NewTemp(static_cast<uint32_t>(n));
  std::memset(result.cell()->raw_text(), byte, static_cast<size_t>(n));
  return result;
}

int Truth(bool b) { return b ? kTrue : kFalse; }

}  // namespace

int Asc(StrRef s) {
  std::string_view text = s.view();
  // The step through unsigned char keeps bytes above 127 positive (0xE9 gives 233), which leaves
  // -1 free to mean an empty text.
  int code = text.empty() ? -1 : static_cast<unsigned char>(text.front());
  Consume(s);
  return code;
}

int AscAt(StrRef s, int32_t position) {
  std::string_view text = s.view();
  // Position 0 counts as 1. An empty text fails at every position, since even 1 lies past its end;
  // Asc returns -1 for it instead.
  if (position == 0) position = 1;
  if (position < 0 || static_cast<uint32_t>(position) > text.size()) {
    RaiseError(kErrByteOutsideString);
  }
  int code = static_cast<unsigned char>(text[static_cast<size_t>(position) - 1]);
  Consume(s);
  return code;
}

int LastAsc(StrRef s) {
  std::string_view text = s.view();
  int code = text.empty() ? -1 : static_cast<unsigned char>(text.back());
  Consume(s);
  return code;
}

// The cast keeps the low 8 bits: Chr(321) gives the byte 65, 'A'.
Temp Chr(int32_t n) { return Repeated(1, static_cast<char>(n)); }
Temp Space(int32_t n) { return Repeated(n, ' '); }
Temp StringOf(int32_t n, int byte) { return Repeated(n, static_cast<char>(byte)); }

int IsAllDigits(StrRef s) {
  std::string_view text = s.view();
  // An empty text does not count as all digits, whereas IsBlank reports it as blank.
  bool digits = !text.empty();
  for (char c : text) digits = digits && c >= '0' && c <= '9';
  Consume(s);
  return Truth(digits);
}

int IsBlank(StrRef s) {
  bool blank = true;
  for (char c : s.view()) blank = blank && IsWhite(static_cast<unsigned char>(c));
  Consume(s);
  return Truth(blank);
}

int IsWhite(int code) { return Truth(code == 32 || code == 9 || code == 0); }

int IsHexDigit(int code) {
  return Truth((code >= '0' && code <= '9') || (code >= 'A' && code <= 'F') ||
               (code >= 'a' && code <= 'f'));
}

int IsOctDigit(int code) { return Truth(code >= '0' && code <= '7'); }

int32_t BytesToInt16(StrRef s) {
  std::string_view text = s.view();
  if (text.size() < 2) RaiseError(kErrIllegalFunctionCall);
  auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(text[i])); };
  // The step through int16_t carries the sign into the wider result: the bytes FE FF form 0xFFFE,
  // which is returned as -2.
  auto value = static_cast<int16_t>(static_cast<uint16_t>(byte(0) | byte(1) << 8));
  Consume(s);
  return value;
}

int32_t BytesToInt32(StrRef s) {
  std::string_view text = s.view();
  if (text.size() < 4) RaiseError(kErrIllegalFunctionCall);
  // Each byte is widened to uint32_t so that shifting a byte of 128 or more by 24 does not
  // overflow a signed int.
  auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(text[i])); };
  auto value = static_cast<int32_t>(byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24);
  Consume(s);
  return value;
}

}  // namespace velt
