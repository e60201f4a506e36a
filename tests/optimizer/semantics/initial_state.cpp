/*
 * Makes a repeatable machine state from a seed and an index, and prints such a state for a report.
 * All values are drawn in turn from one generator, so adding or moving a draw changes everything
 * drawn after it. Symbols, esp and ebp come first because the other registers and the memory cells
 * may be given addresses based on them.
 */
#include "initial_state.h"

#include <algorithm>
#include <cstdio>

namespace trimmo::model {

namespace {

// The only state is one counter, stepped by a fixed amount and then mixed, so equal starting
// values repeat the same sequence.
struct Rng {
  uint64_t s;
  uint64_t Next() {
    s += 0x9E3779B97F4A7C15ull;
    uint64_t z = s;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Gives 0 to n - 1; n must not be 0, as it is the divisor.
  uint32_t Below(uint32_t n) { return static_cast<uint32_t>(Next() % n); }
};

// Values next to the sign and carry limits of 8, 16 and 32 bits. The draws below use the literal
// count 15, which must follow any change to this list.
constexpr uint32_t kEdges[] = {0,      1,      0xFFFFFFFFu, 0x7F,        0x80,
                               0xFF,   0x7FFF, 0x8000,      0xFFFF,      0x7FFFFFFF,
                               0x80000000u, 0xFFFFFF80u, 0xFFFF8000u, 0x00000100, 2};

}  // namespace

void MakeInitialState(uint64_t seed, int index, const std::vector<std::string>& names,
                      SymbolMap& symbols, std::map<uint32_t, uint8_t>& initial_bytes,
                      MachineState& s) {
  Rng g{seed * 0x100000001B3ull + static_cast<uint64_t>(index) * 0x9E3779B9ull + 17};
  s = MachineState();
  symbols.clear();
  for (const std::string& n : names) {
    if (symbols.count(n)) continue;
    uint32_t slot = static_cast<uint32_t>(symbols.size());
    // The third new name has slot 2 and lands at 0x00402000 plus 0 to 124 bytes, so symbols are
    // word aligned and lie well apart.
    symbols[n] = 0x00400000u + 0x1000u * slot + 4u * g.Below(32);
  }
  s.symbols = &symbols;
  initial_bytes.clear();
  s.initial_bytes = &initial_bytes;
  s.memory_seed = g.Next();
  s.reg[kEsp] = 0x00F00000u - 4u * g.Below(64);
  // Three times in four ebp lies 16 to 140 bytes above esp, like a frame pointer; otherwise it is
  // any value.
  s.reg[kEbp] = g.Below(4) ? s.reg[kEsp] + 4u * (4 + g.Below(32)) : static_cast<uint32_t>(g.Next());
  std::vector<uint32_t> addresses;
  for (const auto& [name, a] : symbols) addresses.push_back(a);
  for (int r : {kEax, kEcx, kEdx, kEbx, kEsi, kEdi}) {
    uint32_t v;
    // The first eight states use only edge values and small numbers; later ones also draw random
    // values, addresses and copies of other registers.
    switch (g.Below(index < 8 ? 2 : 7)) {
      case 0: v = kEdges[g.Below(15)]; break;
      case 1: v = g.Below(5); break;  // small: equal values come up often
      case 2: v = static_cast<uint32_t>(g.Next()); break;
      case 3:
        if (addresses.empty()) {
          v = kEdges[g.Below(15)];
        } else {
          v = addresses[g.Below(static_cast<uint32_t>(addresses.size()))];
          // The unsigned subtraction wraps: a draw of 0 gives 0xFFFFFFFE, times 4 is 0xFFFFFFF8,
          // which moves the address back by 8. The range is -8 to +8 bytes.
          v += 4u * (g.Below(5) - 2u);
        }
        break;
      case 4: v = s.reg[kEsp] + 4u * g.Below(8); break;
      case 5: v = s.reg[kEbp] - 4u * g.Below(8); break;
      default: {
        static const int kBefore[] = {kEax, kEcx, kEdx, kEbx, kEsi, kEdi};
        v = s.reg[kBefore[g.Below(6)]];
      }
    }
    s.reg[r] = v;
  }
  s.flags.zf = g.Below(2);
  s.flags.sf = g.Below(2);
  s.flags.cf = g.Below(2);
  s.flags.of = g.Below(2);
  // Some cells hold pointers to symbols or to the stack, others edge values.
  for (const auto& [name, a] : symbols) {
    uint32_t v;
    switch (g.Below(4)) {
      case 0: v = addresses[g.Below(static_cast<uint32_t>(addresses.size()))]; break;
      case 1: v = s.reg[kEsp] + 4u * g.Below(8); break;
      case 2: v = kEdges[g.Below(15)]; break;
      // Leaves the cell without entries in initial_bytes.
      default: continue;
    }
    // Low byte first: 0x00401004 is stored as 04 10 40 00.
    for (int i = 0; i < 4; ++i) initial_bytes[a + static_cast<uint32_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
  }
  static const double kFloats[] = {0.0, 1.0, -1.0, 2.5, 1e300, -0.5};
  for (int i = 0; i < 4; ++i) s.fpu.push_back(kFloats[g.Below(6)]);
}

std::string DescribeState(const MachineState& s, const SymbolMap& symbols,
                          const std::vector<uint32_t>& read) {
  std::string out;
  char buf[96];
  for (int r = 0; r < 8; ++r) {
    std::snprintf(buf, sizeof buf, "%s=%08X%s ", kReg32Names[r], s.reg[r],
                  s.reg_undefined[r] ? "(undef)" : "");
    out += buf;
  }
  std::snprintf(buf, sizeof buf, "ZF=%d SF=%d CF=%d OF=%d", s.flags.zf, s.flags.sf, s.flags.cf,
                s.flags.of);
  out += buf;
  for (const auto& [name, a] : symbols) {
    uint32_t v = 0;
    // Reads the starting content, put together low byte first.
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(s.InitialByte(a + static_cast<uint32_t>(i))) << (8 * i);
    // A very long symbol name is cut to fit buf.
    std::snprintf(buf, sizeof buf, "\n      %s @%08X holds %08X", name.c_str(), a, v);
    out += buf;
  }
  // The other cells read, by aligned word.
  std::vector<uint32_t> words;
  // Reads at 0x00401005 and 0x00401006 both become 0x00401004, which the sort and unique below
  // reduce to one entry.
  for (uint32_t a : read) words.push_back(a & ~3u);
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  for (uint32_t w : words) {
    bool named = false;
    // A word that starts at a symbol's address has already been printed above.
    for (const auto& [name, a] : symbols) named = named || a == w;
    if (named) continue;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(s.InitialByte(w + static_cast<uint32_t>(i))) << (8 * i);
    std::snprintf(buf, sizeof buf, "\n      [%08X] holds %08X%s", w, v,
                  s.FreeStack(w) ? " (free stack)" : "");
    out += buf;
  }
  return out;
}

}  // namespace trimmo::model
