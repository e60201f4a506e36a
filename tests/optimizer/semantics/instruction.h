// One listing line decoded into what the machine does, and the meaning of
// the data instructions (arithmetic, moves, pushes, x87). Jumps, labels and
// calls are decoded here and carried out by the window runner.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "machine_state.h"
#include "operand.h"

namespace trimmo::model {

// The fields of a listing line, trimmed.
struct LineText {
  unsigned char code = 0;
  std::string mnemonic, type, reg, operand;
};

enum class Op {
  kAdd, kSub, kAdc, kCmp, kTest, kXor, kAnd, kOr, kMul,
  kDec, kInc, kNeg, kNot, kShl, kShr, kSar, kRol,
  kLoad, kLit, kMov, kMsx, kLea, kStore, kPush, kCdq, kCwd,
  kJump, kLabel, kCall,
  kFld, kFild, kFld1, kFldz, kFArith, kFIArith, kFstp,
};

struct Instruction {
  Op op = Op::kMov;
  unsigned char code = 0;
  char type = 0;
  Operand dest, src;
  int width = 0;        // bytes of the operation (memory cell width for fp)
  int src_width = 0;    // MSX source, shift count register, x87 memory
  std::string target;   // jump target or label name
  std::string routine;  // call
  int arg_bytes = 0;    // bytes a call takes from the stack
  char farith = 0;      // '+', '*', '/', '-'
  bool reversed = false;
};

// Decodes a line; false with the reason when the model cannot run it
// (malformed or unclear as the listing goes).
bool Decode(const LineText& line, Instruction& out, std::string& why);

// Register bytes (bit 4*index + byte) a line reads and writes, for the
// liveness of registers after a window. Calls read no register here.
struct RegisterUse {
  uint32_t read = 0;
  uint32_t written = 0;
};
RegisterUse UseOf(const Instruction& in);
inline uint32_t Bits(RegRef r) { return static_cast<uint32_t>(r.ByteMask()) << (4 * r.index); }

enum class StepResult { kNext, kUnclear };

// Carries out a data instruction (not a jump, label or call). kUnclear when
// the state makes it unjudgeable (x87 stack underflow).
StepResult Execute(const Instruction& in, MachineState& s, std::string& why);

// Whether a conditional jump is taken; `undefined` when it reads undefined
// flags. JMP is always taken.
bool JumpTaken(unsigned char code, const Flags& f, bool& undefined);

// Reads an operand's value at `width` bytes (registers, immediates, memory).
Value ReadOperand(const Operand& op, int width, MachineState& s);
void WriteOperand(const Operand& op, int width, Value v, MachineState& s);
void Push(MachineState& s, int width, Value v);

}  // namespace trimmo::model
