// Runs a window's lines from a state and records what an observer of the
// machine sees: labels reached, where the window is left, every call with
// its arguments, and the state on leaving.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "instruction.h"
#include "machine_state.h"

namespace trimmo::model {

// String values are handles: the handle of a text is a function of the
// text, so equal strings are equal values in both runs.
class StringTable {
 public:
  uint32_t Handle(const std::string& text);
  std::string TextOf(uint32_t handle) const;

 private:
  std::map<uint32_t, std::string> texts_;
};

struct CallSeen {
  std::string routine;
  uint32_t esp = 0;
  std::vector<MachineState::Cell> args;  // the bytes the routine takes
  uint32_t reg[8] = {};
  uint8_t reg_undefined[8] = {};
};

struct RunOptions {
  bool opaque_routines = false;  // no string routine contract
  uint64_t seed = 0;             // results of opaque routines
  StringTable* strings = nullptr;
};

struct RunResult {
  bool unclear = false;
  std::string why;
  bool jumped_on_undefined = false;
  std::vector<std::string> labels;
  std::string exit;          // the jump target that left the window, or ""
  std::vector<CallSeen> calls;
  uint32_t written = 0;      // register bytes written, 4 bits a register
  MachineState state;
};

RunResult RunWindow(const std::vector<Instruction>& lines, const MachineState& initial,
                    const RunOptions& options);

// Carries out a call: the string routines' contract, or an opaque routine.
// Returns whether an observer sees the call (opaque routines).
bool CallRoutine(const Instruction& in, MachineState& s, int calls_before,
                 const RunOptions& options);

}  // namespace trimmo::model
