// The string functions: bytes and binary numbers in strings, EditText,
// delimited fields, pieces, trimming and case, and searching.
#include <climits>
#include <cstring>
#include <string>

#include "errors.h"
#include "string_functions.h"
#include "strings_pool.h"

// Single bytes, repeated bytes, byte tests and binary numbers in strings.

namespace velt {

using pool::Consume;

namespace {

constexpr int kErrIllegalFunctionCall = 5;
constexpr int kErrByteOutsideString = 94;
constexpr int kErrNegativeLength = -13;

Temp Repeated(int32_t n, char byte) {
  // A negative n must stop here, because the cast to uint32_t below would turn it into a length of
  // billions. The code relies on RaiseError not returning.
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
  // Bytes come back as 0 to 255 whatever the signedness of char, so -1 cannot be mistaken for a
  // byte and marks the empty text.
  int code = text.empty() ? -1 : static_cast<unsigned char>(text.front());
  Consume(s);
  return code;
}

int AscAt(StrRef s, int32_t position) {
  std::string_view text = s.view();
  if (position == 0) position = 1;
  // After 0 has been taken as 1, a valid position runs from 1 to the size. For "abc", 0 and 1 both
  // give 97 and 4 raises the error; an empty text has no valid position.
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

// Just the low 8 bits of the argument count, so Chr(256 + 65) is "A" and Chr(-1) is the byte 255.
Temp Chr(int32_t n) { return Repeated(1, static_cast<char>(n)); }
Temp Space(int32_t n) { return Repeated(n, ' '); }
Temp StringOf(int32_t n, int byte) { return Repeated(n, static_cast<char>(byte)); }

int IsAllDigits(StrRef s) {
  std::string_view text = s.view();
  // Starting from "not empty" makes the empty text fail, in contrast to IsBlank, which starts from
  // true and accepts it.
  bool digits = !text.empty();
  for (char c : text) digits = digits && c >= '0' && c <= '9';
  Consume(s);
  return Truth(digits);
}

int IsBlank(StrRef s) {
  bool blank = true;
  // IsWhite returns -1 or 0, and any nonzero value counts as true here. Spaces, tabs and zero
  // bytes pass; a line feed does not.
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
  // The low byte comes first: 34 12 gives 0x1234, or 4660. The cast to int16_t makes values from
  // 0x8000 up negative, so FF FF gives -1 and not 65535.
  auto value = static_cast<int16_t>(static_cast<uint16_t>(byte(0) | byte(1) << 8));
  Consume(s);
  return value;
}

int32_t BytesToInt32(StrRef s) {
  std::string_view text = s.view();
  if (text.size() < 4) RaiseError(kErrIllegalFunctionCall);
  auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(text[i])); };
  // The parts are joined as unsigned numbers and made signed at the end, so a top byte of 0x80 or
  // more gives a negative result without a signed shift overflowing.
  auto value = static_cast<int32_t>(byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24);
  Consume(s);
  return value;
}

}  // namespace velt

// EditText: the mask bits applied one after another in a fixed order, each
// step on the result of the one before.

namespace velt {
namespace {

bool IsWhiteByte(unsigned char c) { return c == ' ' || c == '\t' || c == '\0'; }
bool IsUpper(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(unsigned char c) { return c >= 'a' && c <= 'z'; }
bool IsPlain(unsigned char c) {
  return c == ' ' || (c >= '0' && c <= '9') || IsUpper(c) || IsLower(c);
}

template <class Drop>
void RemoveIf(std::string& text, Drop drop) {
  std::string kept;
  // The kept bytes can never outnumber the input, so this one reservation is enough.
  kept.reserve(text.size());
  for (char c : text) {
    if (!drop(static_cast<unsigned char>(c))) kept += c;
  }
  text.swap(kept);
}

void CollapseWhiteRuns(std::string& text) {
  std::string out;
  out.reserve(text.size());
  bool in_run = false;
  for (char c : text) {
    if (IsWhiteByte(static_cast<unsigned char>(c))) {
      // in_run remembers that the space for the current run has been written; an ordinary byte
      // clears it, so the next run gets a space of its own.
      if (!in_run) out += ' ';
      in_run = true;
    } else {
      out += c;
      in_run = false;
    }
  }
  text.swap(out);
}

// Later steps see what earlier ones left. Step 0x40 runs before 0x20, so upper case wins when both
// are set, and step 8 leaves no white bytes for steps 4, 2 and 1 to work on. Bits above 0x100 have
// no effect.
std::string Edit(uint32_t mask, std::string text) {
  if (mask & 0x100) RemoveIf(text, [](unsigned char c) { return c > 127; });
  if (mask & 0x80) RemoveIf(text, [](unsigned char c) { return !IsPlain(c); });
  if (mask & 0x40) {
    for (char& c : text) {
      if (IsUpper(static_cast<unsigned char>(c))) c = static_cast<char>(c - 'A' + 'a');
    }
  }
  if (mask & 0x20) {
    for (char& c : text) {
      if (IsLower(static_cast<unsigned char>(c))) c = static_cast<char>(c - 'a' + 'A');
    }
  }
  if (mask & 0x10) RemoveIf(text, [](unsigned char c) { return c < 32; });
  if (mask & 8) RemoveIf(text, IsWhiteByte);
  if (mask & 4) CollapseWhiteRuns(text);
  if (mask & 2) {
    while (!text.empty() && IsWhiteByte(static_cast<unsigned char>(text.back()))) text.pop_back();
  }
  if (mask & 1) {
    size_t first = 0;
    while (first < text.size() && IsWhiteByte(static_cast<unsigned char>(text[first]))) ++first;
    text.erase(0, first);
  }
  return text;
}

}  // namespace

Temp EditText(int32_t mask, StrRef s) {
  // The work is done on a copy outside the pool, so neither Consume nor the allocation in MakeTemp
  // can disturb it. An edit that removes every byte yields an empty Temp.
  std::string edited = Edit(static_cast<uint32_t>(mask), std::string(s.view()));
  pool::Consume(s);
  return pool::MakeTemp(edited);
}

}  // namespace velt

// Fields separated by a one-byte delimiter. Bytes 0 to 4 open embedded
// binary tokens (values the compiler writes into field texts): a token's
// bytes never end a field, whatever their value.

namespace velt {
namespace {

// Bytes that follow the opening byte of a token of each kind.
constexpr uint32_t kTokenTail[5] = {1, 1, 6, 2, 2};

// On entry length carries the scan position, on return the field's length. Fields are numbered
// from the scan position, but the returned position counts from the start of the text. "ab,cd,,"
// with n = 2 has its end cut to 5, finds the comma at index 2, and returns position 4 with length
// 2.
int32_t FindField(std::string_view text, char delimiter, int32_t n, int32_t& length) {
  int64_t start = length == 0 ? 1 : length;
  // Cleared before the first return, so that each "no such field" result of 0 comes with length 0.
  length = 0;
  if (text.empty() || n <= 0 || start < 0 || start > static_cast<int64_t>(text.size())) return 0;
  size_t end = text.size();
  while (end > 0 && text[end - 1] == delimiter) --end;
  size_t i = static_cast<size_t>(start) - 1;
  // This also covers a text made of delimiters alone, whose end has dropped to 0.
  if (i >= end) return 0;

  int32_t field = 1;
  size_t field_start = i;
  while (i < end) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The token test precedes the delimiter test so that token bytes equal to the delimiter are
    // jumped over. With a comma as delimiter, the bytes 'a' 3 ',' ',' ',' 'b' give a first field
    // of 4 bytes: the token takes indexes 1 to 3 and the comma at index 4 ends the field.
    if (c <= 4) {
      size_t after = i + 1 + kTokenTail[c];
      // A token may be closed by a repeat of its opening byte, which is then skipped as well.
      if (after < end && static_cast<unsigned char>(text[after]) == c) ++after;
      // A token cut short by the end of the text must not push i past end.
      i = after < end ? after : end;
      continue;
    }
    if (text[i] == delimiter) {
      // Two delimiters in a row give a field that exists but is empty: "a,,b" with n = 2 returns
      // position 3 and length 0.
      if (field == n) {
        length = static_cast<int32_t>(i - field_start);
        return static_cast<int32_t>(field_start) + 1;
      }
      ++field;
      field_start = i + 1;
    }
    ++i;
  }
  // The last field has no delimiter after it, so it is settled here; a larger n was not reached.
  if (field != n) return 0;
  length = static_cast<int32_t>(end - field_start);
  return static_cast<int32_t>(field_start) + 1;
}

}  // namespace

int32_t FieldPos(int delimiter, int32_t n, int32_t& length, StrRef s) {
  int32_t position = FindField(s.view(), static_cast<char>(delimiter), n, length);
  pool::Consume(s);
  return position;
}

Temp Field(StrRef s, int delimiter, int32_t n) {
  // This is the scan position handed to FindField, which replaces it with the field's length.
  int32_t length = 1;
  int32_t position = FindField(s.view(), static_cast<char>(delimiter), n, length);
  if (position == 0) {
    pool::Consume(s);
    return Temp();
  }
  // Mid passes s on to Piece, which deals with a temporary itself, so this path does not call
  // Consume.
  return Mid(std::move(s), position, length);
}

}  // namespace velt

// Taking pieces of strings, trimming and case. Lengths and positions are
// compared unsigned where a negative value must behave as a huge one.

namespace velt {

using pool::Piece;

namespace {

bool IsWhiteChar(char c) { return c == ' ' || c == '\t' || c == '\0'; }
bool IsBlankByte(char c) { return c == ' '; }

// The piece of `s` left after dropping the bytes that `drop` accepts at
// the chosen ends.
template <class Drop>
Temp TrimEnds(StrRef& s, bool front, bool back, Drop drop) {
  std::string_view text = s.view();
  // The kept bytes are first up to but not including last. Both loops stop when the two meet, so
  // an all-blank text gives length 0; "  ab " gives first 2 and last 4.
  size_t first = 0, last = text.size();
  if (front) {
    while (first < last && drop(text[first])) ++first;
  }
  if (back) {
    while (last > first && drop(text[last - 1])) --last;
  }
  return Piece(s, static_cast<uint32_t>(first), static_cast<uint32_t>(last - first));
}

}  // namespace

Temp Left(StrRef s, int32_t n) {
  uint32_t length = s.size();
  // A negative n becomes a huge count and is cut to the length: Left("abc", -1) is "abc".
  uint32_t count = static_cast<uint32_t>(n);
  return Piece(s, 0, count < length ? count : length);
}

Temp Right(StrRef s, int32_t n) {
  uint32_t length = s.size();
  uint32_t count = static_cast<uint32_t>(n);
  // The cut must come before length - count, which would otherwise wrap around.
  if (count > length) count = length;
  return Piece(s, length - count, count);
}

Temp Mid(StrRef s, int32_t start, int32_t count) {
  uint32_t length = s.size();
  uint32_t offset = static_cast<uint32_t>(start) - 1;  // start 0 wraps to huge
  // Past this test length - offset is at least 1 and cannot wrap. Starts of 0 or below, starts
  // beyond the end and an empty text all end here with an empty result.
  if (offset >= length) return Piece(s, 0, 0);
  uint32_t rest = length - offset;
  uint32_t wanted = static_cast<uint32_t>(count);
  return Piece(s, offset, wanted < rest ? wanted : rest);
}

// The count -1 reads as 4294967295 and is cut to what remains: MidRest("hello", 2) has offset 1
// and rest 4 and gives "ello".
Temp MidRest(StrRef s, int32_t start) { return Mid(std::move(s), start, -1); }

Temp Trim(StrRef s) { return TrimEnds(s, true, true, IsBlankByte); }
Temp RTrim(StrRef s) { return TrimEnds(s, false, true, IsBlankByte); }
Temp LTrim(StrRef s) { return TrimEnds(s, true, false, IsBlankByte); }
Temp TrimWhite(StrRef s) { return TrimEnds(s, true, true, IsWhiteChar); }

Temp UCase(StrRef s) {
  // Piece returns either the temporary that came in or a fresh copy, so changing the bytes in
  // place below leaves a caller's variable untouched. Bytes outside a to z stay as they are.
  Temp result = Piece(s, 0, s.size());
  if (!result.empty()) {
    char* text = result.cell()->raw_text();
    for (uint32_t i = 0, n = result.size(); i < n; ++i) {
      if (text[i] >= 'a' && text[i] <= 'z') text[i] = static_cast<char>(text[i] - 'a' + 'A');
    }
  }
  return result;
}

// Works in the variable's own text. The length stays the same, so nothing is allocated and the
// block header needs no update.
void ReplaceByte(Str& s, int old_byte, int new_byte) {
  if (s.empty()) return;
  char from = static_cast<char>(old_byte);
  char to = static_cast<char>(new_byte);
  char* text = s.raw_text();
  for (uint32_t i = 0, n = s.size(); i < n; ++i) {
    if (text[i] == from) text[i] = to;
  }
}

}  // namespace velt

// Searching: a text inside a text, and a single byte forwards or backwards.

namespace velt {

using pool::Consume;

int32_t InStr(StrRef haystack, StrRef needle) {
  return InStrFrom(1, std::move(haystack), std::move(needle));
}

int32_t InStrFrom(int32_t start, StrRef haystack, StrRef needle) {
  std::string_view h = haystack.view();
  std::string_view n = needle.view();
  int32_t position = 0;
  // An empty needle is found at start itself when that lies within the text. A negative start
  // reads as huge and gives 0, as does any start of 1 or more in an empty haystack.
  if (n.empty()) {
    if (static_cast<uint32_t>(start) <= h.size()) position = start;
  } else if (start > 0 && static_cast<uint32_t>(start) <= h.size()) {
    // The offset is 0-based and the result counts from the front of the whole text, not from
    // start: looking for "bc" in "abcabc" from 3 searches from offset 2, finds 4 and returns 5.
    size_t found = h.find(n, static_cast<size_t>(start) - 1);
    if (found != std::string_view::npos) position = static_cast<int32_t>(found) + 1;
  }
  Consume(haystack);
  Consume(needle);
  return position;
}

int32_t FindByte(int32_t start, StrRef s, int byte) {
  std::string_view text = s.view();
  const char wanted = static_cast<char>(byte);
  const int64_t length = static_cast<int64_t>(text.size());
  int32_t position = 0;
  // Start 0 searches forwards from 1. The 64-bit counter cannot overflow, even at the largest
  // start.
  if (start >= 0) {
    for (int64_t i = start == 0 ? 1 : start; i <= length; ++i) {
      if (text[static_cast<size_t>(i - 1)] == wanted) {
        position = static_cast<int32_t>(i);
        break;
      }
    }
  } else {
    // -k searches backwards from position k; the most negative number
    // stands for the end of the text.
    int64_t from = start == INT32_MIN ? length : -static_cast<int64_t>(start);
    // A k beyond the end finds nothing instead of being cut to the end. In "a,b,c" a comma search
    // from -3 looks at positions 3 and 2 and returns 2, while one from -9 returns 0.
    if (from <= length) {
      for (int64_t i = from; i >= 1; --i) {
        if (text[static_cast<size_t>(i - 1)] == wanted) {
          position = static_cast<int32_t>(i);
          break;
        }
      }
    }
  }
  Consume(s);
  return position;
}

}  // namespace velt
