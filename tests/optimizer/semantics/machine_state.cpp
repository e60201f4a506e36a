/*
 * Implements register and memory access of the modelled machine, keeping an undefined mark beside
 * the bytes. Load takes a byte from the earlier stores if there is one and otherwise computes it
 * from address and seed, so untouched memory reads the same in every run with equal seed and
 * chosen bytes. Loading also changes the state, since it records which bytes were read.
 */
#include "machine_state.h"

namespace trimmo::model {

// Matching is exact and case-sensitive. The result for other text has index -1 and must not reach
// Get or Set, which index reg with it.
RegRef ParseRegister(std::string_view t) {
  static const struct {
    const char* name;
    RegRef ref;
  } kRegs[] = {
      {"eax", {kEax, 4, 0}}, {"ecx", {kEcx, 4, 0}}, {"edx", {kEdx, 4, 0}}, {"ebx", {kEbx, 4, 0}},
      {"esp", {kEsp, 4, 0}}, {"ebp", {kEbp, 4, 0}}, {"esi", {kEsi, 4, 0}}, {"edi", {kEdi, 4, 0}},
      {"ax", {kEax, 2, 0}},  {"cx", {kEcx, 2, 0}},  {"dx", {kEdx, 2, 0}},  {"bx", {kEbx, 2, 0}},
      {"sp", {kEsp, 2, 0}},  {"bp", {kEbp, 2, 0}},  {"si", {kEsi, 2, 0}},  {"di", {kEdi, 2, 0}},
      {"al", {kEax, 1, 0}},  {"cl", {kEcx, 1, 0}},  {"dl", {kEdx, 1, 0}},  {"bl", {kEbx, 1, 0}},
      {"ah", {kEax, 1, 1}},  {"ch", {kEcx, 1, 1}},  {"dh", {kEdx, 1, 1}},  {"bh", {kEbx, 1, 1}},
  };
  for (const auto& r : kRegs) {
    if (t == r.name) return r.ref;
  }
  return {};
}

Value MachineState::Get(RegRef r) const {
  // Width 4 is separate because shifting a 32-bit value by 32 is undefined.
  uint32_t mask = r.width == 4 ? 0xFFFFFFFFu : (1u << (8 * r.width)) - 1u;
  Value v;
  v.v = (reg[r.index] >> (8 * r.shift)) & mask;
  v.undefined = (reg_undefined[r.index] & r.ByteMask()) != 0;
  return v;
}

// Replaces only the covered bytes and their marks: 0xFF into al turns 0x12345678 into 0x123456FF.
void MachineState::Set(RegRef r, Value v) {
  uint32_t mask = r.width == 4 ? 0xFFFFFFFFu : (1u << (8 * r.width)) - 1u;
  uint32_t shift = 8u * static_cast<uint32_t>(r.shift);
  reg[r.index] = (reg[r.index] & ~(mask << shift)) | ((v.v & mask) << shift);
  if (v.undefined) {
    reg_undefined[r.index] |= r.ByteMask();
  } else {
    reg_undefined[r.index] &= static_cast<uint8_t>(~r.ByteMask());
  }
}

uint8_t MachineState::InitialByte(uint32_t address) const {
  if (initial_bytes != nullptr) {
    auto chosen = initial_bytes->find(address);
    if (chosen != initial_bytes->end()) return chosen->second;
  }
  uint64_t x = memory_seed ^ (static_cast<uint64_t>(address) * 0x9E3779B97F4A7C15ull);
  x ^= x >> 31;
  x *= 0xBF58476D1CE4E5B9ull;
  x ^= x >> 29;
  // Mostly small values, so that loaded numbers meet edge cases too.
  switch (x & 7) {
    case 0: return 0;
    case 1: return 0xFF;
    case 2: return 0x80;
    case 3: return 0x7F;
    default: return static_cast<uint8_t>(x >> 40);
  }
}

MachineState::Cell* MachineState::FindWritten(uint32_t address) {
  for (auto& [a, c] : written_) {
    if (a == address) return &c;
  }
  return nullptr;
}

const MachineState::Cell* MachineState::Written(uint32_t address) const {
  for (const auto& [a, c] : written_) {
    if (a == address) return &c;
  }
  return nullptr;
}

bool MachineState::ReadBack(uint32_t address) const {
  for (uint32_t a : read_back_) {
    if (a == address) return true;
  }
  return false;
}

Value MachineState::Load(uint32_t address, int width) {
  Value v;
  for (int i = 0; i < width; ++i) {
    uint32_t a = address + static_cast<uint32_t>(i);
    uint8_t byte;
    bool undefined;
    if (const Cell* c = FindWritten(a)) {
      byte = c->byte;
      undefined = c->undefined;
      // Listed once per address, however often it is read.
      if (!ReadBack(a)) read_back_.push_back(a);
    } else {
      byte = InitialByte(a);
      undefined = false;
      if (initial_reads_.size() < 64) initial_reads_.push_back(a);
    }
    // Checked last, so that even a byte stored earlier turns undefined once esp has moved above
    // it.
    if (FreeStack(a)) undefined = true;
    v.v |= static_cast<uint32_t>(byte) << (8 * i);
    v.undefined = v.undefined || undefined;
  }
  return v;
}

void MachineState::Store(uint32_t address, int width, Value v) {
  for (int i = 0; i < width; ++i) {
    const uint32_t a = address + static_cast<uint32_t>(i);
    const Cell c{static_cast<uint8_t>(v.v >> (8 * i)), v.undefined};
    // Overwriting in place keeps the order of first writes. The pointer would not survive a
    // push_back.
    if (Cell* old = FindWritten(a)) {
      *old = c;
    } else {
      written_.push_back({a, c});
    }
  }
}

}  // namespace trimmo::model
