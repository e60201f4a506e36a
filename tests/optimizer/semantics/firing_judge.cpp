/*
 * Decodes the lines a rule took away and the lines it put in, works out which registers and flags
 * must survive the window, then runs both sides over a series of generated states. A difference
 * under the strict liveness ends the work at once as unsound. One that shows only under the
 * relaxed liveness is kept, and it becomes the verdict after the remaining states have passed the
 * strict check. Lines that do not decode, or an output run that is unclear, leave the firing not
 * judged.
 */
#include "firing_judge.h"

#include "initial_state.h"
#include "run_compare.h"
#include "window_run.h"

namespace trimmo::model {

namespace {

// Stops at the first line that does not decode: why then holds its reason, and out holds just the
// lines before it. On success why is left as it was.
bool DecodeAll(const std::vector<LineText>& lines, std::vector<Instruction>& out,
               std::string& why) {
  out.clear();
  for (const LineText& l : lines) {
    Instruction in;
    std::string reason;
    if (!Decode(l, in, reason)) {
      why = reason;
      return false;
    }
    out.push_back(std::move(in));
  }
  return true;
}

// Masks here hold four bits per register, one for each byte, with register r at bits 4r to 4r+3.
// Compare and test name a register as destination but do not write it, so they give 0, as a memory
// destination does.
uint32_t DestinationBits(const Instruction& in) {
  if (in.op == Op::kCall) return 0xFu << (4 * kEax);  // the routine's result
  if (in.dest.kind == Operand::kRegister && in.op != Op::kCmp && in.op != Op::kTest)
    return Bits(in.dest.reg);
  return 0;
}

// And/or of a register with itself keeps the value and sets the flags, so "or eax,eax" counts as a
// compare. Index, width and shift must all match, because two different parts of one register
// would change the value.
bool EndsInCompare(const Instruction& in) {
  if (in.op == Op::kCmp || in.op == Op::kTest) return true;
  return (in.op == Op::kAnd || in.op == Op::kOr) && in.dest.kind == Operand::kRegister &&
         in.src.kind == Operand::kRegister && in.dest.reg.index == in.src.reg.index &&
         in.dest.reg.width == in.src.reg.width && in.dest.reg.shift == in.src.reg.shift;
}

// Register bytes later lines read before writing them.
uint32_t LaterReads(const std::vector<LineText>& later) {
  // A byte is live only if it is read before it is written: after "mov ecx,eax" eax is live, while
  // a later read of ecx adds nothing.
  uint32_t live = 0, written = 0;
  for (const LineText& l : later) {
    Instruction in;
    std::string why;
    if (!Decode(l, in, why)) {
      live |= ~written;  // a line the model cannot read may read anything
      break;
    }
    // Both end the walk, but a jump adds nothing to the mask, while a call adds each byte not
    // written so far.
    if (in.op == Op::kCall || in.op == Op::kJump) {
      if (in.op == Op::kCall) live |= ~written;  // calls read every register
      break;
    }
    RegisterUse u = UseOf(in);
    live |= u.read & ~written;
    written |= u.written;
  }
  // Bytes of esp and ebp never appear in the result, even where a later line reads them.
  return live & ~((0xFu << (4 * kEsp)) | (0xFu << (4 * kEbp)));
}

// The first name must match in full; rfind(prefix, 0) == 0 tests whether the routine's name starts
// with the prefix.
bool CallsContractRoutine(const std::vector<Instruction>& lines) {
  for (const Instruction& in : lines) {
    if (in.op != Op::kCall) continue;
    const std::string& n = in.routine;
    if (n == "S$ReturnString" || n.rfind("j$String", 0) == 0 || n.rfind("jf$LTrim$", 0) == 0 ||
        n.rfind("jf$RTrim$", 0) == 0 || n.rfind("jf$Trim$", 0) == 0)
      return true;
  }
  return false;
}

}  // namespace

Judgement JudgeFiring(const Firing& firing, int states, uint64_t seed) {
  Judgement j;
  // Checked before anything is run, because comparing the window's two sides would not show an
  // edit made elsewhere.
  if (firing.outside_edit) {
    j.verdict = Verdict::kUnsound;
    j.why = "the rule changed a line outside its window";
    return j;
  }
  std::vector<Instruction> before, after;
  std::string why;
  if (!DecodeAll(firing.before, before, why)) {
    j.verdict = Verdict::kNotJudged;
    j.why = "input: " + why;
    return j;
  }
  if (!DecodeAll(firing.after, after, why)) {
    j.verdict = Verdict::kNotJudged;
    j.why = "output: " + why;
    return j;
  }
  // Names come from both sides, so a symbol that only the output mentions gets an address too.
  // Duplicates do no harm, as MakeInitialState skips a name it has already placed.
  std::vector<std::string> names;
  for (const auto* lines : {&before, &after}) {
    for (const Instruction& in : *lines) {
      CollectSymbols(in.dest, names);
      CollectSymbols(in.src, names);
    }
  }

  Liveness live;
  live.group_end = firing.later.empty();
  if (!before.empty()) {
    const Instruction& last = before.back();
    uint32_t result = DestinationBits(last);
    // The halves of a 64-bit value: both destinations are the result.
    if (before.size() >= 2 && (last.op == Op::kAdc || (last.type == 'l' && before[before.size() - 2].type == 'l')))
      result |= DestinationBits(before[before.size() - 2]);
    uint32_t out_writes = 0;
    for (const Instruction& in : after) out_writes |= UseOf(in).written;
    // Live only where the output still writes that register.
    uint32_t kept = 0;
    // The test is per register, not per byte: register 1 has the family 0xF0, and if the output
    // writes only 0x10 of it, all result bytes within 0xF0 stay live.
    for (int r = 0; r < 8; ++r) {
      uint32_t family = 0xFu << (4 * r);
      if ((result & family) && (out_writes & family)) kept |= result & family;
    }
    live.result = kept;
    live.flags_result = EndsInCompare(last);
  }
  live.later_reads = LaterReads(firing.later);
  const bool contract = CallsContractRoutine(before) || CallsContractRoutine(after);

  SymbolMap symbols;
  std::map<uint32_t, uint8_t> initial_bytes;
  MachineState initial;
  StringTable strings;
  std::string relaxed_first;
  std::string relaxed_state;
  std::string relaxed_relies_on;
  int compared = 0;
  for (int i = 0; i < states; ++i) {
    // The state points into symbols and initial_bytes, so both live outside the loop and are
    // refilled together with it.
    MakeInitialState(seed, i, names, symbols, initial_bytes, initial);
    RunOptions options;
    options.seed = seed * 977 + static_cast<uint64_t>(i);
    options.strings = &strings;
    RunResult in = RunWindow(before, initial, options);
    // An unclear input run only skips this state, whereas an unclear output run below gives up on
    // the whole firing.
    if (in.unclear) continue;
    RunResult out = RunWindow(after, initial, options);
    if (out.unclear) {
      j.verdict = Verdict::kNotJudged;
      j.why = "output: " + out.why;
      return j;
    }
    ++compared;
    Liveness strict = live;
    std::string d = FirstDifference(in, out, strict);
    if (!d.empty()) {
      j.verdict = Verdict::kUnsound;
      j.why = d;
      std::vector<uint32_t> read = in.state.initial_reads();
      read.insert(read.end(), out.state.initial_reads().begin(), out.state.initial_reads().end());
      j.state = DescribeState(initial, symbols, read);
      j.states_run = i + 1;
      return j;
    }
    // Once a relaxed difference is recorded, later states need only the strict check above, which
    // can still turn the verdict to unsound.
    if (!relaxed_first.empty()) continue;
    Liveness relaxed = live;
    relaxed.RelaxAll();
    std::string r = FirstDifference(in, out, relaxed);
    std::string relies_on;
    if (!r.empty()) {
      // The first single part of the convention that shows it.
      static const struct {
        bool Liveness::*part;
        const char* name;
      } kParts[] = {{&Liveness::flags_live, "dead flags"},
                    {&Liveness::temporaries_live, "temporaries"},
                    {&Liveness::later_reads_live, "registers read later"},
                    {&Liveness::calls_read_registers, "calls read no register"}};
      // Each try adds one part to the strict liveness. The table's order decides which name is
      // reported when several would show the difference; when none does alone, the text becomes
      // "several parts".
      for (const auto& p : kParts) {
        Liveness one = live;
        one.*(p.part) = true;
        if (!FirstDifference(in, out, one).empty()) {
          relies_on = p.name;
          break;
        }
      }
    } else if (contract) {
      // Reached only when the relaxed comparison found nothing. An unclear run with opaque
      // routines is ignored here and does not make the firing unjudged.
      RunOptions opaque = options;
      opaque.opaque_routines = true;
      RunResult oin = RunWindow(before, initial, opaque);
      RunResult oout = RunWindow(after, initial, opaque);
      if (!oin.unclear && !oout.unclear) {
        r = FirstDifference(oin, oout, relaxed);
        if (!r.empty()) {
          r = "with every routine opaque: " + r;
          relies_on = "string routine contract";
        }
      }
    }
    if (!r.empty()) {
      relaxed_first = r;
      relaxed_relies_on = relies_on.empty() ? "several parts" : relies_on;
      relaxed_state = DescribeState(initial, symbols);
    }
  }
  // Counts the skipped states as well, so compared is what tells whether the two sides were ever
  // set against each other.
  j.states_run = states;
  if (compared == 0) {
    j.verdict = Verdict::kNotJudged;
    j.why = "no state could be compared";
    return j;
  }
  if (!relaxed_first.empty()) {
    j.verdict = Verdict::kConventionOnly;
    j.why = relaxed_first;
    j.state = relaxed_state;
    j.relies_on = relaxed_relies_on;
  }
  return j;
}

}  // namespace trimmo::model
