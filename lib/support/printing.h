// VeltLib: printing and console colour (to the current output channel).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include "strings.h"

namespace velt {

void PrintText(StrRef s);
void PrintLine(StrRef s);
void PrintNewLine();
void PrintTab(int n);
void PrintZone();
enum class PrintEnd { kNone, kNewLine, kZone };
void PrintInt(int32_t n, PrintEnd end = PrintEnd::kNone);
void PrintFloat(double x, PrintEnd end = PrintEnd::kNone);
void Colour(int foreground, int background = -1);

}  // namespace velt
