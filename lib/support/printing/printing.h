// VeltLib: printing and console colour (to the current output channel).
//
// Every print ends in WriteRaw on the current output channel and keeps that
// channel's column: each piece adds its length, a line end (CR LF) sets it
// to 0. Print zones are 14 columns wide and start at 0, 14, 28, 42 and 56.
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
// Moves to column n (1-based): n <= 0 ends the line; n above the width is
// taken modulo the width; a column already reached starts a new line first.
void PrintTab(int n);
// Moves to the next print zone; past column 56 it ends the line instead.
void PrintZone();
// Number printing: the number's text and one blank, then the chosen end.
enum class PrintEnd { kNone, kNewLine, kZone };
void PrintInt(int32_t n, PrintEnd end = PrintEnd::kNone);
void PrintFloat(double x, PrintEnd end = PrintEnd::kNone);

// Sets the colours (0..15); a negative value keeps the current one. On a
// terminal the attribute is shown with ANSI SGR sequences; otherwise only
// the library's state changes.
void Colour(int foreground, int background = -1);
// The current attribute: background * 16 + foreground.
int ColourAttribute() noexcept;

// Start-up: the colour state back to 7 on 0, nothing shown.
void ResetPrinting() noexcept;
// At the end of the process: the terminal's own colours again, if Colour
// ever changed them.
void RestoreConsoleColours() noexcept;

}  // namespace velt
