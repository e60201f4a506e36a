// VeltLib: numbers and their text forms.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include "strings.h"

namespace velt {

Temp IntToText(int32_t n);
Temp Hex(uint32_t n);
Temp HexWord(uint32_t n);
Temp Hex2(uint32_t n);
Temp Hex4(uint32_t n);
Temp FormatNumber(int64_t value, int width, int style);
Temp FloatToText(double x);
double TextToNumber(StrRef s);
double Timer();
int Sign(double x);

}  // namespace velt
