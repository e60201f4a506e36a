// The optimizer's main flow: files, the read loop, statement groups, the
// console lines.
#pragma once

#include "frame.h"

namespace trimmo {

constexpr int kInputChannel = 1;
constexpr int kOutputChannel = 2;

const velt::ProgramIdentity& TrimmoIdentity();

// The main module: opening sequence, the run over the listing, completion.
void TrimmoMain();

// Copies the listing on kInputChannel to kOutputChannel: pass-through
// lines trimmed, statement groups scanned and written back.
void OptimizeListing();

// The elapsed time between two readings of the clock (seconds since
// midnight); a negative difference means midnight passed.
struct Elapsed {
  bool crossed_midnight;
  float seconds;
};
Elapsed ElapsedSeconds(float start, float end);

// Prints the midnight line when needed, then "Completed! - " with the
// elapsed time at column 50.
void PrintCompletion(float start, float end);

}  // namespace trimmo
