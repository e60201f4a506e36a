// Initial states for judging a window: register values biased to edge
// values, to registers that hold the same value and to addresses of the
// window's symbols and stack (so that memory operands alias), symbols laid
// out at distinct aligned addresses, memory cells that hold pointers.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "machine_state.h"

namespace trimmo::model {

using SymbolMap = std::map<std::string, uint32_t, std::less<>>;

// Fills `symbols`, the chosen initial bytes and `state` for state number
// `index` of a firing (the state points to the first two).
void MakeInitialState(uint64_t seed, int index, const std::vector<std::string>& names,
                      SymbolMap& symbols, std::map<uint32_t, uint8_t>& initial_bytes,
                      MachineState& state);

// The registers, flags, symbols and the cells at `read` (addresses the runs
// read from the initial memory) of a state, for failure messages.
std::string DescribeState(const MachineState& s, const SymbolMap& symbols,
                          const std::vector<uint32_t>& read = {});

}  // namespace trimmo::model
