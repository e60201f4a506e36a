// The meaning of the data instructions.
#include "instruction.h"

#include <cstring>

namespace trimmo::model {

namespace {

// Widths of 4 and up take the full mask directly, because shifting a 32-bit one by 32 is undefined
// in C++. Width 2 gives (1 << 16) - 1 = 0xFFFF.
uint32_t Mask(int width) { return width >= 4 ? 0xFFFFFFFFu : (1u << (8 * width)) - 1u; }
// Width 1 gives 0x80 and width 2 gives 0x8000. A width of 0 would shift by -1, so Execute tests
// for it before calling.
uint32_t SignBit(int width) { return 1u << (8 * width - 1); }

}  // namespace

// The result carries its undefined mark along with its bits, so a doubtful input can be followed
// into registers, cells and flags.
Value ReadOperand(const Operand& op, int width, MachineState& s) {
  switch (op.kind) {
    case Operand::kRegister: return s.Get(op.reg);
    // The cast and mask bring a negative immediate into the same form as a register of that width:
    // -1 at width 1 becomes 0xFF. The carry and overflow formulas in Execute count on both
    // operands having this form.
    case Operand::kImmediate: return {static_cast<uint32_t>(op.immediate) & Mask(width), false};
    case Operand::kAddressOf: {
      bool undefined;
      return {EvaluateAddress(op, s, undefined) & Mask(width), false};
    }
    case Operand::kMemory: {
      bool undefined;
      uint32_t a = EvaluateAddress(op, s, undefined);
      Value v = s.Load(a, width);
      // The load goes ahead even through an undefined address; the mark on the result is what
      // records the doubt.
      v.undefined = v.undefined || undefined;
      return v;
    }
    default:
      // Kinds without a value, such as a bare name or the x87 stack top, read as an undefined
      // zero. ValueSource in the decoder keeps them out of the arithmetic.
      return {0, true};
  }
}

// Cuts the value to the width first, so a caller may pass an unmasked result, as the multiply
// does. Every kind other than a register is taken as memory, so the destination must have passed
// the decoder's check.
void WriteOperand(const Operand& op, int width, Value v, MachineState& s) {
  v.v &= Mask(width);
  if (op.kind == Operand::kRegister) {
    s.Set(op.reg, v);
    return;
  }
  bool undefined;
  uint32_t a = EvaluateAddress(op, s, undefined);
  s.Store(a, width, {v.v, v.undefined || undefined});
}

// Esp moves first and the value lands at the new top: with esp 0x1000, a 4-byte push writes at
// 0xFFC. The value must be read before the call, since an operand addressed through esp would
// otherwise shift.
void Push(MachineState& s, int width, Value v) {
  s.reg[kEsp] -= static_cast<uint32_t>(width);
  s.Store(s.reg[kEsp], width, v);
}

namespace {

// Sets ZF and SF from the low `width` bytes and clears their marks. The lt mark covers SF and OF
// together, so the caller has to set OF itself. CF is left alone, which INC and DEC rely on.
void SetResultFlags(Flags& f, uint32_t r, int width) {
  f.zf = (r & Mask(width)) == 0;
  f.sf = (r & SignBit(width)) != 0;
  f.zf_undefined = false;
  f.lt_undefined = false;
}

// Adds marks and removes none, so it has to run after SetResultFlags, which would wipe them.
void MarkFlags(Flags& f, bool undefined) {
  if (!undefined) return;
  f.zf_undefined = f.lt_undefined = f.cf_undefined = true;
}

// A signalling NaN, which an x87 load turns quiet (a known limit of the
// rewrite of loads into pushes, not judged).
bool SignallingNaN(uint64_t bits, int width) {
  // The exponent is all ones, the fraction is not zero and its top bit is clear. 0x7FA00000
  // passes; 0x7FC00000 is a quiet NaN and 0x7F800000 is infinity, so both fail.
  if (width == 4) return (bits & 0x7F800000u) == 0x7F800000u && (bits & 0x7FFFFFu) != 0 &&
                         !(bits & 0x400000u);
  return (bits & 0x7FF0000000000000ull) == 0x7FF0000000000000ull &&
         (bits & 0xFFFFFFFFFFFFFull) != 0 && !(bits & 0x8000000000000ull);
}

// An 8-byte cell is read as two 4-byte halves, the low one at the lower address. An undefined
// address or half makes the whole number undefined.
double LoadFloat(MachineState& s, const Operand& op, int width, bool& undefined,
                 bool& signalling) {
  bool au;
  uint32_t a = EvaluateAddress(op, s, au);
  Value lo = s.Load(a, 4);
  undefined = au || lo.undefined;
  signalling = false;
  if (width == 4) {
    signalling = SignallingNaN(lo.v, 4);
    float f;
    // Copies the bit pattern without converting it; the widening to double on return is exact.
    std::memcpy(&f, &lo.v, 4);
    return f;
  }
  Value hi = s.Load(a + 4, 4);
  undefined = undefined || hi.undefined;
  uint64_t bits = (static_cast<uint64_t>(hi.v) << 32) | lo.v;
  signalling = SignallingNaN(bits, 8);
  double d;
  std::memcpy(&d, &bits, 8);
  return d;
}

// The casts to signed types extend the sign before the conversion: a 2-byte cell holding 0xFFFF
// loads as -1.0.
double LoadInteger(MachineState& s, const Operand& op, int width, bool& undefined) {
  bool au;
  uint32_t a = EvaluateAddress(op, s, au);
  Value lo = s.Load(a, width == 8 ? 4 : width);
  undefined = au || lo.undefined;
  if (width == 2) return static_cast<int16_t>(lo.v);
  if (width == 4) return static_cast<int32_t>(lo.v);
  Value hi = s.Load(a + 4, 4);
  undefined = undefined || hi.undefined;
  return static_cast<double>(static_cast<int64_t>((static_cast<uint64_t>(hi.v) << 32) | lo.v));
}

// Order matters for '/' and '-', so callers swap the arguments for the reversed forms. The default
// branch is subtraction.
double Apply(char op, double a, double b) {
  switch (op) {
    case '+': return a + b;
    case '*': return a * b;
    case '/': return a / b;
    default: return a - b;
  }
}

}  // namespace

// SF differing from OF means signed less-than even when the subtraction overflowed: bytes 0x80 -
// 0x01 give 0x7F with SF 0 and OF 1, and -128 is indeed below 1. Each case reports the marks of
// just the flags it reads, so an undefined flag it ignores does not spoil the verdict.
bool JumpTaken(unsigned char code, const Flags& f, bool& undefined) {
  const bool lt = f.sf != f.of;
  switch (code) {
    case 0x8D: case 0x99: undefined = f.zf_undefined; return f.zf;
    case 0x93: case 0x97: undefined = f.zf_undefined; return !f.zf;
    case 0x8E: undefined = f.zf_undefined || f.lt_undefined; return !f.zf && !lt;
    case 0x8F: undefined = f.lt_undefined; return !lt;
    case 0x90: undefined = f.lt_undefined; return lt;
    case 0x91: undefined = f.zf_undefined || f.lt_undefined; return f.zf || lt;
    default: undefined = false; return true;
  }
}

// Each finished instruction returns from inside its case. A `break` out of the switch means the
// x87 stack held too few values, which the lines after the switch report.
StepResult Execute(const Instruction& in, MachineState& s, std::string& why) {
  Flags& f = s.flags;
  const int w = in.width;
  // CDQ, CWD and the x87 instructions leave the width at 0, for which SignBit has no valid shift.
  const uint32_t mask = w ? Mask(w) : 0;
  const uint32_t sign = w ? SignBit(w) : 0;
  switch (in.op) {
    case Op::kAdd: case Op::kAdc: case Op::kSub: case Op::kCmp: {
      Value a = ReadOperand(in.dest, w, s), b = ReadOperand(in.src, w, s);
      bool undefined = a.undefined || b.undefined || (in.op == Op::kAdc && f.cf_undefined);
      uint64_t carry_in = in.op == Op::kAdc && f.cf ? 1 : 0;
      uint32_t r;
      if (in.op == Op::kAdd || in.op == Op::kAdc) {
        // The 64-bit sum keeps the carry out visible: bytes 0xFF + 0x01 make 0x100, above the
        // mask, so CF is set and r is 0.
        uint64_t sum = static_cast<uint64_t>(a.v) + b.v + carry_in;
        r = static_cast<uint32_t>(sum) & mask;
        f.cf = sum > mask;
        // Addition overflows when both operands differ in sign from the result, as in 0x7F + 0x01
        // = 0x80.
        f.of = ((a.v ^ r) & (b.v ^ r) & sign) != 0;
      } else {
        r = (a.v - b.v) & mask;
        f.cf = a.v < b.v;
        // Subtraction overflows when the operands differ in sign and the result leaves the sign of
        // `a`, as in 0x80 - 0x01 = 0x7F.
        f.of = ((a.v ^ b.v) & (a.v ^ r) & sign) != 0;
      }
      SetResultFlags(f, r, w);
      f.cf_undefined = false;
      MarkFlags(f, undefined);
      if (in.op != Op::kCmp) WriteOperand(in.dest, w, {r, undefined}, s);
      return StepResult::kNext;
    }
    case Op::kTest: case Op::kAnd: case Op::kOr: case Op::kXor: {
      Value a = ReadOperand(in.dest, w, s), b = ReadOperand(in.src, w, s);
      bool undefined = a.undefined || b.undefined;
      uint32_t r = in.op == Op::kOr ? (a.v | b.v) : in.op == Op::kXor ? (a.v ^ b.v) : (a.v & b.v);
      // x ^ x is 0 whatever x holds.
      if (in.op == Op::kXor && in.dest.kind == Operand::kRegister &&
          in.src.kind == Operand::kRegister && in.dest.reg.index == in.src.reg.index &&
          in.dest.reg.shift == in.src.reg.shift)
        undefined = false;
      SetResultFlags(f, r, w);
      f.cf = f.of = false;
      f.cf_undefined = false;
      MarkFlags(f, undefined);
      if (in.op != Op::kTest) WriteOperand(in.dest, w, {r & mask, undefined}, s);
      return StepResult::kNext;
    }
    case Op::kMul: {
      Value a = ReadOperand(in.dest, w, s), b = ReadOperand(in.src, w, s);
      // The low bytes of a product are the same for signed and unsigned factors, so one unsigned
      // multiply serves both mnemonics.
      WriteOperand(in.dest, w, {a.v * b.v, a.undefined || b.undefined}, s);
      // All flags count as undefined after a multiply, so a conditional jump that reads them is
      // reported as undefined.
      MarkFlags(f, true);
      return StepResult::kNext;
    }
    case Op::kInc: case Op::kDec: {
      Value a = ReadOperand(in.dest, w, s);
      uint32_t r = (in.op == Op::kInc ? a.v + 1 : a.v - 1) & mask;
      // INC overflows on reaching the sign bit (0x7F to 0x80), DEC on leaving it (0x80 to 0x7F).
      f.of = in.op == Op::kInc ? r == sign : a.v == sign;
      SetResultFlags(f, r, w);
      // MarkFlags would taint CF too, which INC and DEC do not change.
      if (a.undefined) f.zf_undefined = f.lt_undefined = true;
      WriteOperand(in.dest, w, {r, a.undefined}, s);
      return StepResult::kNext;
    }
    case Op::kNeg: {
      Value a = ReadOperand(in.dest, w, s);
      uint32_t r = (0u - a.v) & mask;
      f.cf = a.v != 0;
      // The lowest value is its own negation, so it is the one input that overflows.
      f.of = a.v == sign;
      SetResultFlags(f, r, w);
      f.cf_undefined = false;
      MarkFlags(f, a.undefined);
      WriteOperand(in.dest, w, {r, a.undefined}, s);
      return StepResult::kNext;
    }
    case Op::kNot: {
      Value a = ReadOperand(in.dest, w, s);
      WriteOperand(in.dest, w, {~a.v & mask, a.undefined}, s);
      return StepResult::kNext;
    }
    case Op::kShl: case Op::kShr: case Op::kSar: case Op::kRol: {
      Value count = ReadOperand(in.src, 1, s);
      // The machine uses five bits of the count, so 33 shifts by 1.
      const uint32_t c = count.v & 31u;
      if (count.undefined) {
        WriteOperand(in.dest, w, {0, true}, s);
        MarkFlags(f, true);
        return StepResult::kNext;
      }
      // A zero count changes neither the destination nor the flags. Returning here also keeps c -
      // 1 below from going negative.
      if (c == 0) return StepResult::kNext;
      Value a = ReadOperand(in.dest, w, s);
      const uint32_t bits = 8u * static_cast<uint32_t>(w);
      uint32_t r;
      if (in.op == Op::kRol) {
        // A full turn gives back the input, and testing for it avoids a shift by the whole width.
        // Byte 0x81 with count 9 has k = 1 and becomes 0x03, with CF 1.
        uint32_t k = c % bits;
        r = k == 0 ? a.v : ((a.v << k) | (a.v >> (bits - k))) & mask;
        f.cf = (r & 1u) != 0;
        f.of = ((r & sign) != 0) != f.cf;
        // A rotate sets CF and OF but not ZF or SF. For a count of 1 an earlier lt mark must
        // therefore stay, as SF may still be undefined.
        f.cf_undefined = a.undefined;
        if (c != 1) f.lt_undefined = true;  // OF is defined for a count of 1 only
        else f.lt_undefined = f.lt_undefined || a.undefined;
        WriteOperand(in.dest, w, {r, a.undefined}, s);
        return StepResult::kNext;
      }
      uint64_t x = a.v;
      if (in.op == Op::kShl) {
        // Bit `bits` of the wide value is the last one shifted out: byte 0x81 by 1 gives 0x102, so
        // r is 0x02 and CF is 1.
        uint64_t wide = x << c;
        r = static_cast<uint32_t>(wide) & mask;
        f.cf = c <= bits && ((wide >> bits) & 1u) != 0;
        f.of = ((r & sign) != 0) != f.cf;
      } else if (in.op == Op::kShr) {
        // Counts reach 31, beyond a byte or word, so nothing of the value is left from `bits`
        // upward.
        r = c >= bits ? 0 : static_cast<uint32_t>(x >> c);
        f.cf = c <= bits && ((x >> (c - 1)) & 1u) != 0;
        f.of = (a.v & sign) != 0;
      } else {
        // Subtracting 2^bits turns the unsigned value into its signed one: byte 0x80 becomes 128 -
        // 256 = -128. The count is then capped at bits - 1, so a count of 20 uses 7 and gives -1,
        // stored as 0xFF.
        int64_t sx = (a.v & sign) ? static_cast<int64_t>(x) - (static_cast<int64_t>(1) << bits)
                                  : static_cast<int64_t>(x);
        uint32_t k = c >= bits ? bits - 1 : c;
        r = static_cast<uint32_t>(sx >> k) & mask;
        f.cf = ((sx >> (c >= bits ? bits - 1 : c - 1)) & 1) != 0;
        f.of = false;
      }
      SetResultFlags(f, r, w);
      f.cf_undefined = c > bits || a.undefined;
      // Must follow SetResultFlags, which clears this mark. ZF stays known for larger counts, so
      // Je and Jne can still be judged.
      if (c != 1) f.lt_undefined = true;
      MarkFlags(f, a.undefined);
      WriteOperand(in.dest, w, {r, a.undefined}, s);
      return StepResult::kNext;
    }
    case Op::kLoad: case Op::kLit: case Op::kMov: case Op::kStore:
      WriteOperand(in.dest, w, ReadOperand(in.src, w, s), s);
      return StepResult::kNext;
    case Op::kMsx: {
      Value v = ReadOperand(in.src, in.src_width, s);
      uint32_t sb = SignBit(in.src_width);
      // Fills the bits above the source with its sign: byte 0x80 becomes 0xFFFFFF80, which
      // WriteOperand cuts to 0xFF80 for a 2-byte register.
      uint32_t r = (v.v & sb) ? (v.v | ~Mask(in.src_width)) : v.v;
      WriteOperand(in.dest, w, {r, v.undefined}, s);
      return StepResult::kNext;
    }
    case Op::kLea: {
      bool undefined;
      uint32_t a = EvaluateAddress(in.src, s, undefined);
      WriteOperand(in.dest, w, {a, undefined}, s);
      return StepResult::kNext;
    }
    case Op::kPush: {
      // The operand's address is taken before esp moves.
      Value v = ReadOperand(in.src, w, s);
      Push(s, w, v);
      return StepResult::kNext;
    }
    case Op::kCdq: {
      Value a = s.Get({kEax, 4, 0});
      s.Set({kEdx, 4, 0}, {(a.v & 0x80000000u) ? 0xFFFFFFFFu : 0u, a.undefined});
      return StepResult::kNext;
    }
    case Op::kCwd: {
      Value a = s.Get({kEax, 2, 0});
      s.Set({kEdx, 2, 0}, {(a.v & 0x8000u) ? 0xFFFFu : 0u, a.undefined});
      return StepResult::kNext;
    }
    case Op::kFld: case Op::kFild: {
      if (in.src.kind == Operand::kStackTop) {
        if (s.fpu.empty()) break;
        s.fpu.push_back(s.fpu.back());
        return StepResult::kNext;
      }
      bool undefined, signalling = false;
      double v = in.op == Op::kFld ? LoadFloat(s, in.src, in.src_width, undefined, signalling)
                                   : LoadInteger(s, in.src, in.src_width, undefined);
      // The x87 stack holds plain doubles with no undefined mark, so a doubtful load has to stop
      // the run here instead of being followed further.
      if (signalling) {
        why = "x87 load of a signalling NaN";
        return StepResult::kUnclear;
      }
      if (undefined) {
        why = "x87 load of an undefined cell";
        return StepResult::kUnclear;
      }
      s.fpu.push_back(v);
      return StepResult::kNext;
    }
    case Op::kFld1: s.fpu.push_back(1.0); return StepResult::kNext;
    case Op::kFldz: s.fpu.push_back(0.0); return StepResult::kNext;
    case Op::kFArith: case Op::kFIArith: {
      if (in.src.kind == Operand::kStackTop) {
        if (s.fpu.size() < 2) break;
        double st0 = s.fpu.back();
        s.fpu.pop_back();
        double st1 = s.fpu.back();
        // The result replaces st1 after the pop and so becomes the new top. With 6 below 2,
        // division leaves 3, and the reversed form leaves 2 / 6.
        s.fpu.back() = in.reversed ? Apply(in.farith, st0, st1) : Apply(in.farith, st1, st0);
        return StepResult::kNext;
      }
      if (s.fpu.empty()) break;
      bool undefined, signalling = false;
      double m = in.op == Op::kFArith ? LoadFloat(s, in.src, in.src_width, undefined, signalling)
                                      : LoadInteger(s, in.src, in.src_width, undefined);
      undefined = undefined || signalling;
      if (undefined) {
        why = "x87 operand undefined";
        return StepResult::kUnclear;
      }
      // The memory form works on the top in place, so the stack depth does not change.
      double& st0 = s.fpu.back();
      st0 = in.reversed ? Apply(in.farith, m, st0) : Apply(in.farith, st0, m);
      return StepResult::kNext;
    }
    case Op::kFstp: {
      if (s.fpu.empty()) break;
      // The pop happens for both forms; the stack-top form just drops the value.
      double v = s.fpu.back();
      s.fpu.pop_back();
      if (in.src.kind == Operand::kStackTop) return StepResult::kNext;
      bool undefined;
      uint32_t a = EvaluateAddress(in.src, s, undefined);
      if (in.src_width == 4) {
        // A 4-byte store loses precision here, so a later load sees the rounded value.
        float fv = static_cast<float>(v);
        uint32_t bits;
        std::memcpy(&bits, &fv, 4);
        s.Store(a, 4, {bits, undefined});
      } else {
        uint64_t bits;
        std::memcpy(&bits, &v, 8);
        s.Store(a, 4, {static_cast<uint32_t>(bits), undefined});
        s.Store(a + 4, 4, {static_cast<uint32_t>(bits >> 32), undefined});
      }
      return StepResult::kNext;
    }
    default:
      why = "not a data instruction";
      return StepResult::kUnclear;
  }
  why = "x87 stack underflow";
  return StepResult::kUnclear;
}

}  // namespace trimmo::model
