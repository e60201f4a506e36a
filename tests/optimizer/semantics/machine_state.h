// The state of the modelled machine: registers with their parts, flags,
// byte memory, the stack and the x87 register stack. Every register byte,
// flag group and memory byte carries an "undefined" mark, so that a value
// the window must not rely on (a call's ecx, flags after a multiply, memory
// below esp) is known as such when runs are compared.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace trimmo::model {

enum Reg32 { kEax, kEcx, kEdx, kEbx, kEsp, kEbp, kEsi, kEdi };
inline constexpr const char* kReg32Names[8] = {"eax", "ecx", "edx", "ebx",
                                               "esp", "ebp", "esi", "edi"};

// A register text resolved: its 32-bit register, width in bytes and the byte
// it starts at (1 for ah, bh, ch, dh).
struct RegRef {
  int index = -1;
  int width = 0;
  int shift = 0;  // in bytes
  bool valid() const { return index >= 0; }
  // The register bytes it covers, one bit per byte of the 32-bit register.
  uint8_t ByteMask() const {
    return static_cast<uint8_t>(((1u << width) - 1u) << shift);
  }
};

// "eax" .. "dh", "sp", "bp"; invalid for anything else.
RegRef ParseRegister(std::string_view text);

// A value of up to 32 bits and whether any part of it is undefined.
struct Value {
  uint32_t v = 0;
  bool undefined = false;
};

struct Flags {
  bool zf = false, sf = false, cf = false, of = false;
  bool zf_undefined = false;  // ZF
  bool lt_undefined = false;  // SF and OF (the pair a signed jump reads)
  bool cf_undefined = false;
};

// The stack lies in [kStackFloor, kStackCeiling); bytes of it below esp are
// free. Symbols lie far below it.
inline constexpr uint32_t kStackFloor = 0x00E00000;
inline constexpr uint32_t kStackCeiling = 0x00F10000;

class MachineState {
 public:
  uint32_t reg[8] = {};
  uint8_t reg_undefined[8] = {};  // one bit per byte
  Flags flags;
  std::vector<double> fpu;        // back() is st(0)

  // Addresses of symbol names, shared by the two runs of one state.
  const std::map<std::string, uint32_t, std::less<>>* symbols = nullptr;
  uint64_t memory_seed = 0;       // initial memory contents
  // Chosen initial bytes (pointers in cells), shared by the runs of a state.
  const std::map<uint32_t, uint8_t>* initial_bytes = nullptr;

  Value Get(RegRef r) const;
  void Set(RegRef r, Value v);
  void SetUndefined(int index) { reg_undefined[index] = 0xF; }

  // Memory, little-endian; width 1, 2, 4 (or 8 through the two halves).
  Value Load(uint32_t address, int width);
  void Store(uint32_t address, int width, Value v);
  uint8_t InitialByte(uint32_t address) const;

  struct Cell {
    uint8_t byte;
    bool undefined;
  };
  // Bytes written so far, in the order first written (a window writes few,
  // so a flat list is searched faster than a tree is built).
  const std::vector<std::pair<uint32_t, Cell>>& written() const { return written_; }
  const Cell* Written(uint32_t address) const;
  // Whether a written byte was read back afterwards (a temporary).
  bool ReadBack(uint32_t address) const;
  // Bytes read from the initial memory (for failure messages).
  const std::vector<uint32_t>& initial_reads() const { return initial_reads_; }
  bool FreeStack(uint32_t address) const {
    return address >= kStackFloor && address < kStackCeiling && address < reg[kEsp];
  }

 private:
  Cell* FindWritten(uint32_t address);
  std::vector<std::pair<uint32_t, Cell>> written_;
  std::vector<uint32_t> read_back_;
  std::vector<uint32_t> initial_reads_;
};

}  // namespace trimmo::model
