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
  // The convention relaxed, one part at a time.
  bool flags_live = false;        // flags live after every window
  bool temporaries_live = false;  // cells written and read back live
  bool later_reads_live = false;  // registers later lines read live
  bool calls_read_registers = false;

  void RelaxAll() { flags_live = temporaries_live = later_reads_live = calls_read_registers = true; }
};

// The first observation that differs, or the empty text.
std::string FirstDifference(const RunResult& in, const RunResult& out, const Liveness& live);

}  // namespace trimmo::model
