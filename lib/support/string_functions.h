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
// Further operations of the string function set (binary numbers in strings,
// field extraction) are declared in string_functions.h.

}  // namespace velt
