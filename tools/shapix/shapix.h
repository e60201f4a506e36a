// The formatter's own steps: the block listing, the statement printer and
// the echo of source lines.
#pragma once

#include <cstdint>

#include "support.h"

namespace shapix {

constexpr int kSourceChannel = 8;

// The program's main module: everything after the library's start-up.
void ShapixMain();

// Writes every block with its three chains.
void FormatBlocks();

// Which field of a statement the chain of a block follows.
enum class Follow { kIn, kSt, kDn };

// Prints the chain that starts at statement `first`, following `follow`,
// with nested chains (which follow St) indented by two more blanks.
void FormatChain(int32_t first, Follow follow, bool echo);

// The source echo: reads forward up to line `line` and returns the last
// line read (shown again when `line` goes back or past the end).
void ResetSourceEcho();
velt::Temp EchoLine(int32_t line);

}  // namespace shapix
