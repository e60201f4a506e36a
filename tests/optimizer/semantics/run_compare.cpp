/*
 * Compares the run of the input with the run of the output and describes the first mismatch, or
 * returns an empty string. Control flow comes first (labels, exit, calls), then the final
 * registers, flags, x87 stack and memory. The comparison is one-sided, so the arguments must not
 * be swapped: a value undefined in the input matches anything, while one undefined only in the
 * output is a difference. Liveness decides which registers, flags and temporaries count.
 */
#include "run_compare.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace trimmo::model {

namespace {

std::string Hex(uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08X", v);
  return buf;
}

const char* kByteNames[8][4] = {
    {"al", "ah", "eax.2", "eax.3"}, {"cl", "ch", "ecx.2", "ecx.3"},
    {"dl", "dh", "edx.2", "edx.3"}, {"bl", "bh", "ebx.2", "ebx.3"},
    {"esp.0", "esp.1", "esp.2", "esp.3"}, {"ebp.0", "ebp.1", "ebp.2", "ebp.3"},
    {"esi.0", "esi.1", "esi.2", "esi.3"}, {"edi.0", "edi.1", "edi.2", "edi.3"}};

// A register byte's difference, or "".
std::string RegisterBytes(const uint32_t* a, const uint8_t* au, const uint32_t* b,
                          const uint8_t* bu, uint32_t live, const char* where) {
  // `live` holds four bits per register, with bit 4*r+k for byte k of register r; bit 5 is byte 1
  // of register 1, "ch". In `au` and `bu`, bit k marks byte k as undefined.
  for (int r = 0; r < 8; ++r) {
    const uint32_t bytes = (live >> (4 * r)) & 0xFu;
    if (bytes == 0) continue;
    // Most registers agree whole: check them at once.
    uint32_t mask = 0;
    for (int k = 0; k < 4; ++k) {
      if ((bytes >> k) & 1u) mask |= 0xFFu << (8 * k);
    }
    // A register with undefined live bytes in the output can't be skipped even when the values
    // agree; the byte loop then decides whether the input was undefined there too.
    if (((a[r] ^ b[r]) & mask) == 0 && (bu[r] & bytes) == 0) continue;
    for (int k = 0; k < 4; ++k) {
      if (!((live >> (4 * r + k)) & 1u)) continue;
      if ((au[r] >> k) & 1u) continue;  // undefined in the input: not compared
      uint8_t x = static_cast<uint8_t>(a[r] >> (8 * k)), y = static_cast<uint8_t>(b[r] >> (8 * k));
      if ((bu[r] >> k) & 1u)
        return std::string(where) + kByteNames[r][k] + ": input " + Hex(a[r]) +
               ", output undefined";
      if (x != y)
        return std::string(where) + kByteNames[r][k] + " differs: input " + kReg32Names[r] + "=" +
               Hex(a[r]) + ", output " + Hex(b[r]);
    }
  }
  return {};
}

}  // namespace

std::string FirstDifference(const RunResult& in, const RunResult& out, const Liveness& live) {
  // The output may go on past this point, so the input's labels and calls need only be a prefix of
  // the output's. The size tests come first because std::equal and the loop read as many elements
  // from the output as the input has.
  if (in.jumped_on_undefined) {
    // Compared up to the jump only: the labels and calls before it.
    if (out.labels.size() < in.labels.size() ||
        !std::equal(in.labels.begin(), in.labels.end(), out.labels.begin()))
      return "labels reached differ";
    if (out.calls.size() < in.calls.size()) return "the number of calls differs";
    for (std::size_t i = 0; i < in.calls.size(); ++i) {
      if (in.calls[i].routine != out.calls[i].routine || in.calls[i].esp != out.calls[i].esp)
        return "call " + std::to_string(i + 1) + " (" + in.calls[i].routine + ") differs";
    }
    return {};
  }
  if (in.labels != out.labels) return "labels reached differ";
  if (out.jumped_on_undefined) return "the output jumps on undefined flags";
  if (in.exit != out.exit)
    return "leaves the window to '" + (in.exit.empty() ? std::string("(end)") : in.exit) +
           "' before, to '" + (out.exit.empty() ? std::string("(end)") : out.exit) + "' after";
  if (in.calls.size() != out.calls.size()) {
    auto list = [](const std::vector<CallSeen>& calls) {
      std::string names;
      for (const CallSeen& c : calls) names += (names.empty() ? "" : ", ") + c.routine;
      return "[" + names + "]";
    };
    return "the opaque calls differ: " + list(in.calls) + " before, " + list(out.calls) +
           " after";
  }
  for (std::size_t i = 0; i < in.calls.size(); ++i) {
    const CallSeen& a = in.calls[i];
    const CallSeen& b = out.calls[i];
    std::string at = "call " + std::to_string(i + 1) + " (" + a.routine + "): ";
    if (a.routine != b.routine) return at + "routine " + b.routine + " after";
    if (a.esp != b.esp) return at + "esp " + Hex(a.esp) + " before, " + Hex(b.esp) + " after";
    for (std::size_t k = 0; k < a.args.size(); ++k) {
      if (a.args[k].undefined) continue;
      if (b.args[k].undefined || a.args[k].byte != b.args[k].byte)
        return at + "argument byte " + std::to_string(k) + " differs";
    }
    if (live.calls_read_registers) {
      std::string d = RegisterBytes(a.reg, a.reg_undefined, b.reg, b.reg_undefined, 0xFFFFFFFFu,
                                    at.c_str());
      if (!d.empty()) return d;
    }
  }
  // Registers on leaving the window.
  uint32_t regs = 0;
  if (!live.group_end) {
    // Bytes the input never wrote must still hold their values in the output. If the input wrote
    // only al and nothing else is live, the mask is 0xFFFFFFFE: al may differ, ah may not.
    regs = ~in.written | live.result;
    if (live.later_reads_live) regs |= live.later_reads;
  }
  // ESP and EBP are compared whole in every case, even at the end of a group.
  regs |= (0xFu << (4 * kEsp)) | (0xFu << (4 * kEbp));
  const MachineState& x = in.state;
  const MachineState& y = out.state;
  std::string d = RegisterBytes(x.reg, x.reg_undefined, y.reg, y.reg_undefined, regs, "");
  if (!d.empty()) return d;
  if ((live.flags_result && !live.group_end) || live.flags_live) {
    if (!x.flags.zf_undefined && (y.flags.zf_undefined || x.flags.zf != y.flags.zf))
      return "ZF differs";
    // SF!=OF is the signed "less" condition. Only the relation counts, so SF=OF=1 and SF=OF=0
    // agree.
    bool lx = x.flags.sf != x.flags.of, ly = y.flags.sf != y.flags.of;
    if (!x.flags.lt_undefined && (y.flags.lt_undefined || lx != ly)) return "SF!=OF differs";
  }
  if (x.fpu.size() != y.fpu.size()) return "x87 stack depth differs";
  for (std::size_t i = 0; i < x.fpu.size(); ++i) {
    double a = x.fpu[i], b = y.fpu[i];
    // Two NaNs count as equal, though == denies it. The last element is st(0), so with two entries
    // index 0 is reported as st(1).
    if (!(a == b || (a != a && b != b))) return "x87 st(" + std::to_string(x.fpu.size() - 1 - i) + ") differs";
  }
  // Memory either run wrote, but free stack and (by the convention) cells
  // the input wrote and read back.
  std::vector<uint32_t> cells;
  for (const auto& [a, c] : x.written()) cells.push_back(a);
  for (const auto& [a, c] : y.written()) cells.push_back(a);
  // Sorting and removing duplicates checks each address once and reports the lowest one that
  // differs.
  std::sort(cells.begin(), cells.end());
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  for (uint32_t a : cells) {
    if (x.FreeStack(a)) continue;
    const MachineState::Cell* cx = x.Written(a);
    const MachineState::Cell* cy = y.Written(a);
    // Only cells the input itself wrote are excused here; a cell written by the output alone is
    // still checked.
    if (!live.temporaries_live && cx != nullptr && x.ReadBack(a)) continue;
    // A cell that one run left alone stands for its initial byte, so the output may drop a store
    // that wouldn't change memory, but a stray store of another value shows up.
    MachineState::Cell vx = cx != nullptr ? *cx : MachineState::Cell{x.InitialByte(a), false};
    MachineState::Cell vy = cy != nullptr ? *cy : MachineState::Cell{y.InitialByte(a), false};
    if (vx.undefined) continue;
    if (vy.undefined || vx.byte != vy.byte) {
      char buf[96];
      std::snprintf(buf, sizeof buf, "memory byte at %08X: %02X before, %s%02X after", a, vx.byte,
                    vy.undefined ? "undefined " : "", vy.byte);
      return buf;
    }
  }
  return {};
}

}  // namespace trimmo::model
