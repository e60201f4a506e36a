// Operand texts of the listing read as the machine sees them: a register,
// an immediate, a memory cell at an address computed from terms, the
// address of a name, or nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "machine_state.h"

namespace trimmo::model {

// One term of an address: register*scale, a number or a symbol, with sign.
struct AddressTerm {
  int reg = -1;
  int64_t scale = 1;
  int64_t constant = 0;
  std::string symbol;
  int sign = 1;
};

struct Operand {
  enum Kind { kNone, kRegister, kImmediate, kMemory, kAddressOf, kName, kStackTop };
  Kind kind = kNone;
  RegRef reg;
  int64_t immediate = 0;
  char prefix = 0;                 // width letter of a memory operand, or 0
  std::vector<AddressTerm> terms;  // kMemory
  std::string name;                // kAddressOf, kName
};

// Reads one operand (no top-level comma). On a text the model cannot read
// (nested brackets, an 8/16-bit register in an address, ...) returns false
// with the reason.
bool ParseOperand(std::string_view text, Operand& out, std::string& why);

// Splits "dest, source" at the first comma outside brackets; "x, Offset n"
// gives the address of n as source. One operand gives `second` empty.
void SplitOperands(std::string_view text, std::string_view& first, std::string_view& second);

// A number as the listing writes it ("-12", "0FFH", "17o"), as 64 bits so
// that a value too large for its width is seen as such.
bool ParseNumber(std::string_view s, int64_t& value);

// The width in bytes a prefix or type letter stands for (0: none).
int LetterWidth(char letter);

// The address a memory operand (or a name) stands for in `state`.
uint32_t EvaluateAddress(const Operand& op, const MachineState& state, bool& undefined);

// Symbol names an operand refers to (for laying out the state's symbols).
void CollectSymbols(const Operand& op, std::vector<std::string>& names);

}  // namespace trimmo::model
