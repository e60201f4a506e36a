// Decoding of listing lines into instructions, and the registers each reads
// and writes.
#include "instruction.h"

#include <cctype>
#include <initializer_list>

namespace trimmo::model {

namespace {

// The casts matter because toupper is undefined for negative arguments, and a byte such as 0xFA is
// negative where char is signed.
bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// Ignores case, so "JE" passes for "Je".
bool OneOf(std::string_view m, std::initializer_list<const char*> names) {
  for (const char* n : names) {
    if (SameText(m, n)) return true;
  }
  return false;
}

// Accepts the signed and the unsigned range together, as a listing may write the same bits either
// way: at width 1 both -1 and 255 pass and mean 0xFF, while 256 fails.
bool Fits(int64_t v, int width) {
  switch (width) {
    case 1: return v >= -128 && v <= 255;
    case 2: return v >= -32768 && v <= 65535;
    default: return v >= -2147483648ll && v <= 4294967295ll;
  }
}

// Tests the register index and not the width, so a write to part of esp or ebp counts too. A
// memory cell addressed through them does not.
bool WritesFrame(const Operand& op) {
  return op.kind == Operand::kRegister && (op.reg.index == kEsp || op.reg.index == kEbp);
}

// The reg field: none (blank or 0xFA) or a register.
bool ReadRegField(const LineText& line, Operand& out, std::string& why) {
  // A blank field succeeds with kind kNone, and callers test that kind to learn whether the line
  // named a register. False is kept for text that is no register.
  out = Operand();
  if (line.reg.empty() || line.reg == "\xFA") return true;
  RegRef r = ParseRegister(line.reg);
  if (!r.valid()) {
    why = "register field " + line.reg;
    return false;
  }
  out.kind = Operand::kRegister;
  out.reg = r;
  return true;
}

// 0 means the operand states no width of its own, as with immediates and addresses, and lets
// CommonWidth look elsewhere.
int OperandWidth(const Operand& op) {
  if (op.kind == Operand::kRegister) return op.reg.width;
  if (op.kind == Operand::kMemory) return LetterWidth(op.prefix);
  return 0;
}

// dest and source of a two-operand line: reg field and operand, or the
// operand's "dest, source" when the reg field is empty.
bool DestAndSource(const LineText& line, Instruction& in, std::string& why) {
  Operand field;
  if (!ReadRegField(line, field, why)) return false;
  std::string_view a, b;
  SplitOperands(line.operand, a, b);
  // A register in the field is the destination, so the operand text may hold the source alone.
  // Field eax with operand "4" decodes like a blank field with "eax, 4". Stores read the field the
  // other way round and handle it before calling here.
  if (field.kind != Operand::kNone) {
    if (!b.empty()) {
      why = "three operands";
      return false;
    }
    in.dest = field;
    return ParseOperand(a, in.src, why);
  }
  if (b.empty()) {
    why = "missing source operand";
    return false;
  }
  return ParseOperand(a, in.dest, why) && ParseOperand(b, in.src, why);
}

// The operation's width: its register's, else the prefix, else the type;
// every explicit width must agree.
bool CommonWidth(Instruction& in, char type, std::string& why, bool check_source = true) {
  // Callers pass check_source = false when the source says nothing about the width: one-operand
  // lines have none, and the count register cl is one byte whatever is shifted.
  int w = OperandWidth(in.dest);
  int sw = check_source ? OperandWidth(in.src) : 0;
  // No x86 instruction decoded through here takes two memory operands.
  if (in.dest.kind == Operand::kMemory && in.src.kind == Operand::kMemory) {
    why = "two memory operands";
    return false;
  }
  // A cell without a prefix takes its width from the other side: "[m], ax" has w = 0 and sw = 2,
  // so the width is 2. The type letter is the last resort.
  if (w == 0) w = sw;
  if (w == 0) w = LetterWidth(type);
  if (w == 0) {
    why = "no width";
    return false;
  }
  // For eax with ax, w is 4 and sw is 2, so the line is refused instead of choosing one.
  if (sw != 0 && sw != w) {
    why = "mixed widths";
    return false;
  }
  if (OperandWidth(in.dest) != 0 && OperandWidth(in.dest) != w) {
    why = "mixed widths";
    return false;
  }
  in.width = w;
  // Has to wait until the width is settled, since the same number may fit 4 bytes and not 1.
  if (check_source && in.src.kind == Operand::kImmediate && !Fits(in.src.immediate, w)) {
    why = "immediate does not fit";
    return false;
  }
  return true;
}

// A bare name is refused along with an empty operand, since the listing does not say whether its
// address or its contents are meant. LEA and the x87 lines, where it is clear, do not use this
// check.
bool ValueSource(const Operand& op, std::string& why) {
  switch (op.kind) {
    case Operand::kRegister: case Operand::kImmediate: case Operand::kMemory:
    case Operand::kAddressOf:
      return true;
    default:
      why = "no value operand";
      return false;
  }
}

// WriteOperand treats whatever is not a register as memory, so an immediate let through here would
// become a store.
bool Writable(const Operand& op, std::string& why) {
  if (op.kind == Operand::kRegister || op.kind == Operand::kMemory) return true;
  why = "destination is not a register or a cell";
  return false;
}

// 4 or 8 bytes by type S/D, register fps/fpd or prefix; 0 when none says
// or two disagree.
int FloatWidth(const LineText& line, const Operand& op) {
  // A disagreement sets w to -1, which no later width can match, so it lasts until the end and is
  // returned as 0. Type S with register fpd goes 4, then -1. Sources that say nothing pass 0 and
  // are skipped.
  int w = 0;
  auto take = [&](int v) {
    if (v == 0) return;
    w = (w == 0 || w == v) ? v : -1;
  };
  take(line.type == "S" ? 4 : line.type == "D" ? 8 : 0);
  take(line.reg == "fps" ? 4 : line.reg == "fpd" ? 8 : 0);
  take(op.prefix == 'S' ? 4 : op.prefix == 'D' ? 8 : 0);
  return w < 0 ? 0 : w;
}

// An x87 memory operand: a bracketed cell or a bare name.
bool FloatMemory(const LineText& line, Operand& op, std::string& why) {
  if (!ParseOperand(line.operand, op, why)) return false;
  if (op.kind == Operand::kName) {
    AddressTerm t;
    t.symbol = op.name;
    op.terms = {t};
    op.kind = Operand::kMemory;
  }
  if (op.kind != Operand::kMemory) {
    why = "x87 operand";
    return false;
  }
  return true;
}

// The type alone decides; an operand prefix is not consulted. Callers refuse the 0 returned for
// other letters.
int IntegerWidth(const LineText& line) {
  if (line.type == "I") return 2;
  if (line.type == "L" || line.type == "P") return 4;
  if (line.type == "C") return 8;
  return 0;
}

// Fills src and src_width and leaves dest and width at their defaults, because the other operand
// is the implied top of the x87 stack. Execute allows for the zero width.
bool DecodeFloat(const LineText& line, Instruction& in, std::string& why) {
  const unsigned char c = line.code;
  const bool top = line.operand == "\xFA" || line.operand.empty();
  // Shared by the arithmetic codes. `reversed` swaps the two inputs in Execute: with 2 on the
  // stack and 6 in memory, fdiv gives 2 / 6 and fdivr gives 6 / 2.
  auto arith = [&](char op, bool reversed, bool integer) {
    in.op = integer ? Op::kFIArith : Op::kFArith;
    in.farith = op;
    in.reversed = reversed;
    if (integer) {
      if (!FloatMemory(line, in.src, why)) return false;
      in.src_width = IntegerWidth(line);
      // The x87 integer arithmetic instructions exist for 2-byte and 4-byte cells. An 8-byte
      // integer can be loaded by fild but not used here.
      if (in.src_width == 0 || in.src_width == 8) {
        why = "x87 integer width";
        return false;
      }
      return true;
    }
    // With no memory operand the instruction combines the two top stack values and pops one. There
    // is no cell, so src_width stays 0.
    if (top) {
      in.src.kind = Operand::kStackTop;
      return true;
    }
    if (!FloatMemory(line, in.src, why)) return false;
    in.src_width = FloatWidth(line, in.src);
    if (in.src_width == 0) {
      why = "x87 width";
      return false;
    }
    return true;
  };
  switch (c) {
    case 0xD7:
      in.op = Op::kFld;
      if (top) {
        in.src.kind = Operand::kStackTop;
        return true;
      }
      if (!FloatMemory(line, in.src, why)) return false;
      in.src_width = FloatWidth(line, in.src);
      if (in.src_width == 0) why = "x87 width";
      return in.src_width != 0;
    // Has no stack-top form, so an operand that is not a cell fails.
    case 0xD2:
      in.op = Op::kFild;
      if (!FloatMemory(line, in.src, why)) return false;
      in.src_width = IntegerWidth(line);
      if (in.src_width == 0) why = "x87 integer width";
      return in.src_width != 0;
    case 0xD8: in.op = Op::kFld1; return true;
    case 0xD9: in.op = Op::kFldz; return true;
    case 0xCB: return arith('+', false, false);
    case 0xDA: return arith('*', false, false);
    case 0xCD: return arith('/', false, false);
    case 0xCE: return arith('/', true, false);
    case 0xDF: return arith('-', false, false);
    case 0xE0: return arith('-', true, false);
    case 0xCF: return arith('+', false, true);
    case 0xD3: return arith('*', false, true);
    case 0xD0: return arith('/', false, true);
    case 0xD1: return arith('/', true, true);
    case 0xD5: return arith('-', false, true);
    case 0xD6: return arith('-', true, true);
    // The cell being written is kept in src, not dest, so that all x87 instructions have their
    // operand in one place. Execute and UseOf both look for it there.
    case 0xDE:
      in.op = Op::kFstp;
      if (top) {
        in.src.kind = Operand::kStackTop;
        return true;
      }
      if (!FloatMemory(line, in.src, why)) return false;
      in.src_width = FloatWidth(line, in.src);
      if (in.src_width == 0) why = "x87 width";
      return in.src_width != 0;
    default:
      why = "x87 code";
      return false;
  }
}

// Which mnemonics go with each code.
bool MnemonicAgrees(unsigned char code, std::string_view m) {
  switch (code) {
    case 0x81: return OneOf(m, {"ADD"});
    case 0xC6: return OneOf(m, {"SUB"});
    case 0x80: return OneOf(m, {"ADC"});
    case 0x87: return OneOf(m, {"CMP"});
    case 0xC7: return OneOf(m, {"TEST", "TST"});
    case 0xC9: return OneOf(m, {"XOR"});
    // Both codes stand for AND as well as OR, so DecodeData has to read the mnemonic to tell them
    // apart.
    case 0x82: case 0xA6: return OneOf(m, {"AND", "OR"});
    case 0x83: case 0xA2: return OneOf(m, {"IMUL", "MUL"});
    case 0x89: return OneOf(m, {"DEC"});
    case 0x8C: return OneOf(m, {"INC"});
    case 0xA3: return OneOf(m, {"NEG"});
    case 0xA5: return OneOf(m, {"NOT"});
    case 0xB0: return OneOf(m, {"SHL"});
    case 0xB1: return OneOf(m, {"SHR"});
    case 0xC1: return OneOf(m, {"SAR"});
    case 0xC3: return OneOf(m, {"ROL"});
    case 0x9D: return OneOf(m, {"LOD"});
    case 0x9E: return OneOf(m, {"LDI"});
    case 0x9F: return OneOf(m, {"LIT"});
    case 0xA0: return OneOf(m, {"MOV"});
    case 0xA1: return OneOf(m, {"MSX", "MOVSX"});
    case 0x9A: return OneOf(m, {"LA"});
    case 0x9C: return OneOf(m, {"LEA"});
    case 0xC4: return OneOf(m, {"STO"});
    case 0xC5: return OneOf(m, {"STI", "STX", "STO"});
    case 0xA9: return OneOf(m, {"PSH"});
    case 0x86: return OneOf(m, {"CDQ"});
    case 0x88: return OneOf(m, {"CWD"});
    case 0x8D: return OneOf(m, {"Je"});
    case 0x93: return OneOf(m, {"Jne"});
    case 0x8E: return OneOf(m, {"Jg"});
    case 0x8F: return OneOf(m, {"Jge"});
    case 0x90: return OneOf(m, {"Jl"});
    case 0x91: return OneOf(m, {"Jle"});
    case 0x99: return OneOf(m, {"Jz"});
    case 0x97: return OneOf(m, {"Jnz"});
    case 0x92: return OneOf(m, {"JMP"});
    case 0x9B: return OneOf(m, {"Label"});
    case 0xAD: case 0x84: return OneOf(m, {"CALL"});
    case 0xD7: return OneOf(m, {"fld"});
    case 0xD2: return OneOf(m, {"fild"});
    case 0xD8: return OneOf(m, {"fld1"});
    case 0xD9: return OneOf(m, {"fldz"});
    case 0xCB: return OneOf(m, {"fadd"});
    case 0xDA: return OneOf(m, {"fmul"});
    case 0xCD: return OneOf(m, {"fdiv"});
    case 0xCE: return OneOf(m, {"fdivr"});
    case 0xDF: return OneOf(m, {"fsub"});
    case 0xE0: return OneOf(m, {"fsubr"});
    case 0xCF: return OneOf(m, {"fiadd"});
    case 0xD3: return OneOf(m, {"fimul"});
    case 0xD0: return OneOf(m, {"fidiv"});
    case 0xD1: return OneOf(m, {"fidivr"});
    case 0xD5: return OneOf(m, {"fisub"});
    case 0xD6: return OneOf(m, {"fisubr"});
    case 0xDE: return OneOf(m, {"fstp"});
    default: return false;
  }
}

// Each case sets the operation, parses the operands, checks their kinds and then settles the
// width. On a false return `in` may be partly filled and is not to be run.
bool DecodeData(const LineText& line, Instruction& in, std::string& why) {
  const unsigned char c = line.code;
  const char type = line.type.empty() ? 0 : line.type[0];
  switch (c) {
    case 0x81: case 0xC6: case 0x80: case 0x87: case 0xC7: case 0xC9: case 0x82: case 0xA6:
    case 0x83: case 0xA2: {
      if (c == 0x81) in.op = Op::kAdd;
      if (c == 0xC6) in.op = Op::kSub;
      if (c == 0x80) in.op = Op::kAdc;
      if (c == 0x87) in.op = Op::kCmp;
      if (c == 0xC7) in.op = Op::kTest;
      if (c == 0xC9) in.op = Op::kXor;
      // The mnemonic has already been checked to be one of the two, so whatever is not AND is OR.
      if (c == 0x82 || c == 0xA6) in.op = SameText(line.mnemonic, "AND") ? Op::kAnd : Op::kOr;
      if (c == 0x83 || c == 0xA2) in.op = Op::kMul;
      if (!DestAndSource(line, in, why) || !Writable(in.dest, why) || !ValueSource(in.src, why))
        return false;
      if (!CommonWidth(in, type, why)) return false;
      // CMP and TEST write flags alone, so they may name esp or ebp freely.
      bool writes = in.op != Op::kCmp && in.op != Op::kTest;
      if (writes && WritesFrame(in.dest)) {
        // The one write to the frame registers allowed here is moving the whole of esp by a
        // constant multiple of 4, as code does to drop or reserve stack slots. "ADD esp, 8"
        // passes; "ADD esp, 6", "ADD esp, eax" and a change to ebp do not.
        bool esp_step = (in.op == Op::kAdd || in.op == Op::kSub) && in.dest.reg.index == kEsp &&
                        in.dest.reg.width == 4 && in.src.kind == Operand::kImmediate &&
                        in.src.immediate % 4 == 0;
        if (!esp_step) {
          why = "writes esp or ebp";
          return false;
        }
      }
      // The two-operand multiply of x86 can write a register but not a cell.
      if (in.op == Op::kMul && in.dest.kind != Operand::kRegister) {
        why = "multiply into memory";
        return false;
      }
      return true;
    }
    case 0x89: case 0x8C: case 0xA3: case 0xA5: {
      in.op = c == 0x89 ? Op::kDec : c == 0x8C ? Op::kInc : c == 0xA3 ? Op::kNeg : Op::kNot;
      Operand field;
      if (!ReadRegField(line, field, why)) return false;
      // The operand may stand in the reg field or in the operand text. Both at once would leave it
      // unclear which one is changed.
      if (field.kind != Operand::kNone) {
        in.dest = field;
        if (!line.operand.empty() && line.operand != "\xFA") {
          why = "operand on a one-operand line";
          return false;
        }
      } else if (!ParseOperand(line.operand, in.dest, why)) {
        return false;
      }
      if (!Writable(in.dest, why) || !CommonWidth(in, type, why, false)) return false;
      if (WritesFrame(in.dest)) {
        why = "writes esp or ebp";
        return false;
      }
      return true;
    }
    case 0xB0: case 0xB1: case 0xC1: case 0xC3: {
      in.op = c == 0xB0 ? Op::kShl : c == 0xB1 ? Op::kShr : c == 0xC1 ? Op::kSar : Op::kRol;
      if (!DestAndSource(line, in, why) || !Writable(in.dest, why)) return false;
      // The machine takes a variable count from cl alone. The shift test tells cl from ch, which
      // belongs to the same register and is also one byte wide.
      bool count_cl = in.src.kind == Operand::kRegister && in.src.reg.index == kEcx &&
                      in.src.reg.width == 1 && in.src.reg.shift == 0;
      if (!count_cl && in.src.kind != Operand::kImmediate) {
        why = "shift count is not a number or cl";
        return false;
      }
      // The count is encoded as one byte, so 0 to 255 is accepted. Execute later keeps five bits,
      // so 32 acts as 0.
      if (in.src.kind == Operand::kImmediate && (in.src.immediate < 0 || in.src.immediate > 255)) {
        why = "shift count does not fit";
        return false;
      }
      // Checking the source would refuse "SHL eax, cl" as mixed widths, 4 against 1.
      if (!CommonWidth(in, type, why, false)) return false;
      if (WritesFrame(in.dest)) {
        why = "writes esp or ebp";
        return false;
      }
      return true;
    }
    case 0x9D: case 0x9E: case 0x9F: case 0xA0: case 0xA1: case 0x9A: case 0x9C: {
      in.op = c == 0x9F ? Op::kLit : c == 0xA0 ? Op::kMov : c == 0xA1 ? Op::kMsx
            : (c == 0x9A || c == 0x9C) ? Op::kLea : Op::kLoad;
      // These lines write their destination without reading it first. Unlike the arithmetic case
      // above, there is no exception for esp, so loading a new stack pointer is refused.
      if (!DestAndSource(line, in, why) || !Writable(in.dest, why)) return false;
      if (WritesFrame(in.dest)) {
        why = "writes esp or ebp";
        return false;
      }
      // Settled before ValueSource, which would refuse a bare name. Here a name is fine, since its
      // address is what is wanted. The width is that of the register receiving it; the cell's own
      // prefix plays no part.
      if (in.op == Op::kLea) {
        if (in.dest.kind != Operand::kRegister) {
          why = "address into memory";
          return false;
        }
        if (in.src.kind != Operand::kMemory && in.src.kind != Operand::kName &&
            in.src.kind != Operand::kAddressOf) {
          why = "address of a non-memory operand";
          return false;
        }
        in.width = in.dest.reg.width;
        return true;
      }
      if (in.op == Op::kLit && in.src.kind != Operand::kImmediate &&
          in.src.kind != Operand::kAddressOf) {
        why = "literal is not a number";
        return false;
      }
      // Comes after the LEA case has returned, so from here on the source must hold a value to
      // read.
      if (!ValueSource(in.src, why)) return false;
      if (in.op == Op::kMsx) {
        if (in.dest.kind != Operand::kRegister) {
          why = "sign extension into memory";
          return false;
        }
        in.width = in.dest.reg.width;
        // The two widths differ by design, so CommonWidth cannot be used. The source's own width
        // comes first and the type letter fills in for a cell without a prefix. A byte into eax
        // gives 1 and 4; a source wider than the destination is refused.
        in.src_width = OperandWidth(in.src);
        if (in.src_width == 0) in.src_width = LetterWidth(type);
        if (in.src_width == 0 || in.src_width > in.width || in.src.kind == Operand::kImmediate) {
          why = "sign extension widths";
          return false;
        }
        return true;
      }
      return CommonWidth(in, type, why);
    }
    case 0xC4: case 0xC5: {
      in.op = Op::kStore;
      Operand field;
      if (!ReadRegField(line, field, why)) return false;
      // In a store the reg field is the source, the reverse of the other two-operand lines: field
      // eax with operand "[m]" writes eax into the cell. With a blank field the operand text keeps
      // the usual "dest, source" order.
      if (field.kind != Operand::kNone) {
        std::string_view a, b;
        SplitOperands(line.operand, a, b);
        if (!b.empty()) {
          why = "three operands";
          return false;
        }
        in.src = field;
        if (!ParseOperand(a, in.dest, why)) return false;
      } else if (!DestAndSource(line, in, why)) {
        return false;
      }
      if (!Writable(in.dest, why) || !ValueSource(in.src, why)) return false;
      if (WritesFrame(in.dest)) {
        why = "writes esp or ebp";
        return false;
      }
      // A register source gives the width for a cell without a prefix. An immediate source needs a
      // prefix or a type letter to settle it.
      return CommonWidth(in, type, why);
    }
    case 0xA9: {
      in.op = Op::kPush;
      Operand field;
      if (!ReadRegField(line, field, why)) return false;
      if (field.kind != Operand::kNone) {
        if (!line.operand.empty() && line.operand != "\xFA") {
          why = "push of a register and an operand";
          return false;
        }
        in.src = field;
      } else if (!ParseOperand(line.operand, in.src, why)) {
        return false;
      }
      // A register brings its own width. Numbers and addresses take 4 bytes unless the type is I,
      // and a cell uses its prefix before the type letter.
      switch (in.src.kind) {
        case Operand::kRegister: in.width = in.src.reg.width; break;
        case Operand::kImmediate: case Operand::kAddressOf: in.width = type == 'I' ? 2 : 4; break;
        case Operand::kMemory:
          in.width = LetterWidth(in.src.prefix) ? LetterWidth(in.src.prefix) : LetterWidth(type);
          break;
        default: why = "push of nothing"; return false;
      }
      // The machine pushes 2 or 4 bytes, so a one-byte register or cell is refused here.
      if (in.width != 2 && in.width != 4) {
        why = "push width";
        return false;
      }
      if (in.src.kind == Operand::kImmediate && !Fits(in.src.immediate, in.width)) {
        why = "immediate does not fit";
        return false;
      }
      return true;
    }
    // The operands of CDQ and CWD are implied, so dest and src stay empty. Execute and UseOf name
    // eax and edx themselves.
    case 0x86: in.op = Op::kCdq; return true;
    case 0x88: in.op = Op::kCwd; return true;
    default:
      why = "unknown code";
      return false;
  }
}

}  // namespace

// Starts from a fresh Instruction, so nothing of an earlier line is left in `in`. The mnemonic
// check comes first, then jumps, labels and calls are settled here, and the rest goes to
// DecodeFloat or DecodeData.
bool Decode(const LineText& line, Instruction& in, std::string& why) {
  in = Instruction();
  in.code = line.code;
  in.type = line.type.empty() ? 0 : line.type[0];
  if (!MnemonicAgrees(line.code, line.mnemonic)) {
    why = "mnemonic " + line.mnemonic + " disagrees with its code";
    return false;
  }
  switch (line.code) {
    case 0x8D: case 0x93: case 0x8E: case 0x8F: case 0x90: case 0x91: case 0x99: case 0x97:
    case 0x92:
      in.op = Op::kJump;
      in.target = line.operand;
      return !in.target.empty();
    case 0x9B:
      in.op = Op::kLabel;
      in.target = line.operand;
      return true;
    case 0xAD: case 0x84: {
      in.op = Op::kCall;
      in.routine = line.operand;
      // The target has to be a plain name. A bracket or a register means an indirect call, whose
      // routine cannot be told from the line.
      if (in.routine.empty() || in.routine.find('[') != std::string::npos ||
          ParseRegister(in.routine).valid()) {
        why = "call target";
        return false;
      }
      // The number after the last '@' is the bytes of arguments the routine removes from the
      // stack: "f@8" gives 8. It must be a multiple of 4 from 0 to 64; a name without a suffix
      // leaves 0.
      std::size_t at = in.routine.rfind('@');
      if (at != std::string::npos) {
        int64_t n;
        if (!ParseNumber(std::string_view(in.routine).substr(at + 1), n) || n < 0 || n > 64 ||
            n % 4 != 0) {
          why = "call argument size";
          return false;
        }
        in.arg_bytes = static_cast<int>(n);
      }
      if (in.routine == "S$ReturnString") in.arg_bytes = 8;  // the string and its temporary
      return true;
    }
    default:
      break;
  }
  // x87 lines branch off before the register check below, as their reg field may hold fps or fpd
  // and their type letter describes the memory cell.
  if (line.code >= 0xCB && line.code <= 0xE0 && line.code != 0xDC && line.code != 0xDD &&
      line.code != 0xD4 && line.code != 0xCC)
    return DecodeFloat(line, in, why);
  // A type letter of one width on a register of another ("PSH L ax",
  // "STO I ebx, [m]") is a width the listing does not settle: the rules read
  // the letter, the instruction reads the register.
  const RegRef field = ParseRegister(line.reg);
  const int letter = LetterWidth(in.type);
  // Applies when the field names a register and the letter has a width. If either is silent, the
  // width rules in DecodeData decide.
  if (field.valid() && letter != 0 && field.width != letter) {
    why = "type letter disagrees with the register";
    return false;
  }
  return DecodeData(line, in, why);
}

// Each register has four bits, one per byte: 0xF marks all of it and 0x3 the low two bytes. Flags,
// memory and the x87 stack are not reported.
RegisterUse UseOf(const Instruction& in) {
  RegisterUse u;
  auto reads_address = [&](const Operand& op) {
    for (const AddressTerm& t : op.terms) {
      // A negative reg means the term has no register, as for a symbol. Address registers count as
      // read in full.
      if (t.reg >= 0) u.read |= 0xFu << (4 * t.reg);
    }
  };
  auto reads = [&](const Operand& op) {
    if (op.kind == Operand::kRegister) u.read |= Bits(op.reg);
    reads_address(op);
  };
  // A cell that is merely written still needs its address: a store to [ebx] reads ebx. This is why
  // it stands ahead of the switch and covers every operation.
  reads_address(in.dest);
  switch (in.op) {
    case Op::kAdd: case Op::kSub: case Op::kAdc: case Op::kXor: case Op::kAnd: case Op::kOr:
    case Op::kMul: case Op::kShl: case Op::kShr: case Op::kSar: case Op::kRol: case Op::kDec:
    case Op::kInc: case Op::kNeg: case Op::kNot:
      // The old value goes into the result, so the destination is both read and written. For
      // shifts the source brings in cl when it holds the count.
      reads(in.dest);
      reads(in.src);
      if (in.dest.kind == Operand::kRegister) u.written |= Bits(in.dest.reg);
      break;
    case Op::kCmp: case Op::kTest:
      reads(in.dest);
      reads(in.src);
      break;
    case Op::kLoad: case Op::kLit: case Op::kMov: case Op::kMsx: case Op::kLea:
    case Op::kStore:
      reads(in.src);
      // The old contents are not read. Just the bytes of the named register are marked, so a move
      // into ax leaves the upper half of eax unreported.
      if (in.dest.kind == Operand::kRegister) u.written |= Bits(in.dest.reg);
      break;
    case Op::kPush:
      reads(in.src);
      // Esp gives the address of the new cell, so it must hold a proper value before the push.
      u.read |= 0xFu << (4 * kEsp);
      break;
    case Op::kCdq: u.read |= 0xFu << (4 * kEax); u.written |= 0xFu << (4 * kEdx); break;
    case Op::kCwd: u.read |= 0x3u << (4 * kEax); u.written |= 0x3u << (4 * kEdx); break;
    case Op::kCall:
      // The usual x86 calling conventions let a routine change eax, ecx and edx, so their values
      // from before the call cannot be counted on afterwards.
      u.written |= (0xFu << (4 * kEax)) | (0xFu << (4 * kEcx)) | (0xFu << (4 * kEdx));
      break;
    default:
      // Covers the x87 instructions, whose one operand is in src, so the registers of its address
      // are counted even for fstp. Jumps and labels have an empty src and add nothing.
      reads(in.src);
      break;
  }
  return u;
}

}  // namespace trimmo::model
