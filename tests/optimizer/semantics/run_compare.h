// Compares the runs of a window before and after a rewrite: what must agree
// under the window convention, or under the convention relaxed.
#pragma once

#include <cstdint>
#include <string>

#include "window_run.h"

namespace trimmo::model {

struct Liveness {
  bool group_end = false;        // registers and flags are dead after the window
  uint32_t result = 0;           // register bytes of the window's result
  uint32_t later_reads = 0;      // read by later lines (live when relaxed)
  bool flags_result = false;     // the window ends in a compare
  bool relaxed = false;          // flags and temporaries live, calls read registers
};

// The first observation that differs, or the empty text.
std::string FirstDifference(const RunResult& in, const RunResult& out, const Liveness& live);

}  // namespace trimmo::model
