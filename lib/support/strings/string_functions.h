// VeltLib: string functions (positions 1-based; see each for unsigned comparisons).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include "startup.h"
#include "strings.h"

namespace velt {

Temp Left(StrRef s, int32_t n);
Temp Right(StrRef s, int32_t n);
Temp Mid(StrRef s, int32_t start, int32_t count);
Temp MidRest(StrRef s, int32_t start);
int32_t InStr(StrRef haystack, StrRef needle);
int32_t InStrFrom(int32_t start, StrRef haystack, StrRef needle);
int32_t FindByte(int32_t start, StrRef s, int byte);
Temp Trim(StrRef s);
Temp RTrim(StrRef s);
Temp LTrim(StrRef s);
Temp TrimWhite(StrRef s);
Temp UCase(StrRef s);
Temp EditText(int32_t mask, StrRef s);
void ReplaceByte(Str& s, int old_byte, int new_byte);
int Asc(StrRef s);
int AscAt(StrRef s, int32_t position);
int LastAsc(StrRef s);
Temp Chr(int32_t n);
Temp Space(int32_t n);
Temp StringOf(int32_t n, int byte);
int IsAllDigits(StrRef s);
int IsBlank(StrRef s);
int IsWhite(int code);
int IsHexDigit(int code);
int IsOctDigit(int code);

// The first 2 (4) bytes of `s` as a little-endian signed number; error 5
// when `s` is shorter.
int32_t BytesToInt16(StrRef s);
int32_t BytesToInt32(StrRef s);

// Fields separated by the byte `delimiter`. FieldPos returns the 1-based
// position where field `n` starts (0 when there is none) and sets `length`
// to the field's length; on entry `length` is the position where the scan
// starts (0 counts as 1). Bytes 0 to 4 start embedded binary tokens whose
// bytes never count as delimiters; delimiters at the end of `s` are ignored.
int32_t FieldPos(int delimiter, int32_t n, int32_t& length, StrRef s);
// The text of field `n` of `s` (scan from position 1), or the empty string.
Temp Field(StrRef s, int delimiter, int32_t n);

}  // namespace velt
