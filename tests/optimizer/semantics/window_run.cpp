/*
 * Interprets a window's lines on a copy of a machine state and records what can be observed on the
 * way. RunWindow steps through the lines, follows jumps to labels inside the window, and hands
 * calls to CallRoutine and plain instructions to Execute. CallRoutine either applies a string
 * contract, working on handles from the StringTable, or makes up results from the seed, the
 * routine's name and its earlier calls. Two runs can be compared only if they share the seed and
 * the string table.
 */
#include "window_run.h"

#include <cstdio>

namespace trimmo::model {

namespace {

uint64_t Mix(uint64_t x) {
  x ^= x >> 30;
  x *= 0xBF58476D1CE4E5B9ull;
  x ^= x >> 27;
  x *= 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// The second parameter is the starting value; OpaqueResult passes the seed there, so another seed
// gives other results for the same routine.
uint64_t HashText(const std::string& s, uint64_t h = 1469598103934665603ull) {
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  return h;
}

// The result of an opaque routine: one value per routine, calls before it
// and register, the same in both runs; often an edge value.
uint32_t OpaqueResult(const RunOptions& o, const std::string& routine, int k, int slot) {
  // k counts earlier calls of this same routine, and slot is 0 for eax and 1 for edx. The factor
  // 31 keeps the pairs apart: (0, 1) adds 1, (1, 0) adds 31.
  uint64_t h = Mix(HashText(routine, o.seed) + static_cast<uint64_t>(k) * 31 +
                   static_cast<uint64_t>(slot));
  static const uint32_t kEdges[] = {0, 1, 0xFFFFFFFFu, 0x7F, 0x80, 0xFF, 0x8000, 0x7FFFFFFF,
                                    0x80000000u};
  // The low two bits pick an edge value in about one case of four; higher bits choose which.
  if ((h & 3) == 0) return kEdges[(h >> 8) % 9];
  return static_cast<uint32_t>(h >> 16);
}

bool StartsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// LTrim then RTrim (either order) is Trim; trimming twice changes nothing.
std::string Trimmed(char kind, const std::string& text) {
  if (text.size() > 3 && text[0] == '<' && text[2] == '(' && text.back() == '>') {
    char inner = text[1];
    std::string body = text.substr(3, text.size() - 5);
    if (inner == 'T' || inner == kind) return text;
    if ((inner == 'L' && kind == 'R') || (inner == 'R' && kind == 'L'))
      return "<T(" + body + ")>";
  }
  return std::string("<") + kind + "(" + text + ")>";
}

}  // namespace

// Handles lie from 0x60000000 to 0x6FFFFFF0 in steps of 16.
uint32_t StringTable::Handle(const std::string& text) {
  // The text of a value that is no known string stands for that value.
  unsigned value;
  char end;
  // Reverses TextOf for unknown values: 42 reads as "<?0000002A>" and that text gives 42 again,
  // with no entry made. The size and the final '>' keep longer texts that merely begin this way
  // from matching.
  if (text.size() == 11 && std::sscanf(text.c_str(), "<?%8X%c", &value, &end) == 2 && end == '>')
    return value;
  uint32_t h = 0x60000000u | (static_cast<uint32_t>(Mix(HashText(text))) & 0x0FFFFFF0u);
  texts_[h] = text;
  return h;
}

std::string StringTable::TextOf(uint32_t handle) const {
  auto it = texts_.find(handle);
  if (it != texts_.end()) return it->second;
  char buf[24];
  std::snprintf(buf, sizeof buf, "<?%08X>", handle);
  return buf;
}

bool CallRoutine(const Instruction& in, MachineState& s, int calls_before,
                 const RunOptions& o) {
  const std::string& name = in.routine;
  const uint32_t esp = s.reg[kEsp];
  // Index 0 is the argument pushed last. No return address lies above the arguments in this model.
  auto arg = [&](int i_from_top) { return s.Load(esp + 4u * static_cast<uint32_t>(i_from_top), 4); };
  bool observed = true;
  Value eax{OpaqueResult(o, name, calls_before, 0), false};
  Value edx{OpaqueResult(o, name, calls_before, 1), false};
  if (!o.opaque_routines && o.strings != nullptr) {
    const int count = in.arg_bytes / 4;
    if (name == "S$ReturnString" && count == 2) {
      // Copies the string (pushed first) into the temporary (pushed last)
      // and hands the copy back.
      Value str = arg(1), dest = arg(0);
      s.Store(dest.v, 4, {str.v, str.undefined || dest.undefined});
      eax = s.Load(dest.v, 4);
      edx = {0, true};
      observed = false;
    } else if ((StartsWith(name, "jf$LTrim$") || StartsWith(name, "jf$RTrim$") ||
                StartsWith(name, "jf$Trim$")) && count == 1) {
      Value str = arg(0);
      char kind = name[3] == 'T' ? 'T' : name[3];
      eax = {o.strings->Handle(Trimmed(kind, o.strings->TextOf(str.v))), str.undefined};
      edx = {0, true};
      observed = false;
    } else if (StartsWith(name, "j$String") && count >= 2) {
      // Takes the name between "j$String" and the '@', or to its end if there is none; the suffix
      // "Assign" means that the last pushed argument is a destination.
      std::string rest = name.substr(8, name.find('@') - 8);
      bool assign = rest.size() >= 6 && rest.compare(rest.size() - 6, 6, "Assign") == 0;
      std::string joined;
      bool undefined = false;
      const int values = assign ? count - 1 : count;
      // In push order: the first pushed lies highest.
      for (int i = 0; i < values; ++i) {
        // With three arguments and an assignment, values is 2: the loop reads arg(2), then arg(1),
        // and leaves arg(0) as the destination.
        Value v = arg(count - 1 - i);
        undefined = undefined || v.undefined;
        joined += o.strings->TextOf(v.v);
      }
      uint32_t h = o.strings->Handle(joined);
      if (assign) {
        Value dest = arg(0);
        s.Store(dest.v, 4, {h, undefined || dest.undefined});
        eax = {0, true};
      } else {
        eax = {h, undefined};
      }
      edx = {0, true};
      observed = false;
    }
  }
  s.Set({kEax, 4, 0}, eax);
  s.Set({kEdx, 4, 0}, edx);
  s.SetUndefined(kEcx);
  s.flags.zf_undefined = s.flags.lt_undefined = s.flags.cf_undefined = true;
  // The routine removes its own arguments, so esp moves up only after they have been read.
  s.reg[kEsp] += static_cast<uint32_t>(in.arg_bytes);
  return observed;
}

RunResult RunWindow(const std::vector<Instruction>& lines, const MachineState& initial,
                    const RunOptions& options) {
  RunResult r;
  r.state = initial;
  MachineState& s = r.state;
  std::map<std::string, int> calls_of;
  constexpr int kStepLimit = 256;
  int steps = 0;
  // Only a backward jump can bring the count past the limit in a window of up to 256 lines.
  for (std::size_t pc = 0; pc < lines.size(); ++pc) {
    if (++steps > kStepLimit) {
      r.unclear = true;
      r.why = "the window loops";
      return r;
    }
    const Instruction& in = lines[pc];
    // Noted before the line runs, so a line that proves unclear is included.
    r.written |= UseOf(in).written;
    switch (in.op) {
      case Op::kLabel:
        r.labels.push_back(in.target);
        continue;
      case Op::kJump: {
        bool undefined;
        bool taken = JumpTaken(in.code, s.flags, undefined);
        if (undefined) {
          r.jumped_on_undefined = true;
          return r;
        }
        if (!taken) continue;
        std::size_t to = lines.size();
        for (std::size_t k = 0; k < lines.size(); ++k) {
          if (lines[k].op == Op::kLabel && lines[k].target == in.target) to = k;
        }
        if (to == lines.size()) {
          r.exit = in.target;
          return r;
        }
        // The loop's increment undoes the subtraction, even for label 0, where the unsigned value
        // wraps around.
        pc = to - 1;  // the label itself runs next and is recorded
        continue;
      }
      case Op::kCall: {
        // Recorded before CallRoutine, which overwrites registers and pops the arguments.
        CallSeen seen;
        seen.routine = in.routine;
        seen.esp = s.reg[kEsp];
        for (int i = 0; i < in.arg_bytes; ++i) {
          Value b = s.Load(s.reg[kEsp] + static_cast<uint32_t>(i), 1);
          seen.args.push_back({static_cast<uint8_t>(b.v), b.undefined});
        }
        for (int k = 0; k < 8; ++k) {
          seen.reg[k] = s.reg[k];
          seen.reg_undefined[k] = s.reg_undefined[k];
        }
        int& before = calls_of[in.routine];
        if (CallRoutine(in, s, before, options)) r.calls.push_back(std::move(seen));
        // Counts every call of the routine, observed or not.
        ++before;
        continue;
      }
      default:
        if (Execute(in, s, r.why) == StepResult::kUnclear) {
          r.unclear = true;
          return r;
        }
    }
  }
  return r;
}

}  // namespace trimmo::model
