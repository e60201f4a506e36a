#include "instruction.h"

#include <cctype>
#include <cstring>
#include <initializer_list>

namespace trimmo::model {

namespace {

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

bool OneOf(std::string_view m, std::initializer_list<const char*> names) {
  for (const char* n : names) {
    if (SameText(m, n)) return true;
  }
  return false;
}

uint32_t Mask(int width) { return width >= 4 ? 0xFFFFFFFFu : (1u << (8 * width)) - 1u; }
uint32_t SignBit(int width) { return 1u << (8 * width - 1); }

bool Fits(int64_t v, int width) {
  switch (width) {
    case 1: return v >= -128 && v <= 255;
    case 2: return v >= -32768 && v <= 65535;
    default: return v >= -2147483648ll && v <= 4294967295ll;
  }
}

bool WritesFrame(const Operand& op) {
  return op.kind == Operand::kRegister && (op.reg.index == kEsp || op.reg.index == kEbp);
}

// The reg field: none (blank or 0xFA) or a register.
bool ReadRegField(const LineText& line, Operand& out, std::string& why) {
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
  int w = OperandWidth(in.dest);
  int sw = check_source ? OperandWidth(in.src) : 0;
  if (in.dest.kind == Operand::kMemory && in.src.kind == Operand::kMemory) {
    why = "two memory operands";
    return false;
  }
  if (w == 0) w = sw;
  if (w == 0) w = LetterWidth(type);
  if (w == 0) {
    why = "no width";
    return false;
  }
  if (sw != 0 && sw != w) {
    why = "mixed widths";
    return false;
  }
  if (OperandWidth(in.dest) != 0 && OperandWidth(in.dest) != w) {
    why = "mixed widths";
    return false;
  }
  in.width = w;
  if (check_source && in.src.kind == Operand::kImmediate && !Fits(in.src.immediate, w)) {
    why = "immediate does not fit";
    return false;
  }
  return true;
}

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

bool Writable(const Operand& op, std::string& why) {
  if (op.kind == Operand::kRegister || op.kind == Operand::kMemory) return true;
  why = "destination is not a register or a cell";
  return false;
}

// 4 or 8 bytes by type S/D, register fps/fpd or prefix; 0 when none says
// or two disagree.
int FloatWidth(const LineText& line, const Operand& op) {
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

int IntegerWidth(const LineText& line) {
  if (line.type == "I") return 2;
  if (line.type == "L" || line.type == "P") return 4;
  if (line.type == "C") return 8;
  return 0;
}

bool DecodeFloat(const LineText& line, Instruction& in, std::string& why) {
  const unsigned char c = line.code;
  const bool top = line.operand == "\xFA" || line.operand.empty();
  auto arith = [&](char op, bool reversed, bool integer) {
    in.op = integer ? Op::kFIArith : Op::kFArith;
    in.farith = op;
    in.reversed = reversed;
    if (integer) {
      if (!FloatMemory(line, in.src, why)) return false;
      in.src_width = IntegerWidth(line);
      if (in.src_width == 0 || in.src_width == 8) {
        why = "x87 integer width";
        return false;
      }
      return true;
    }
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
      if (c == 0x82 || c == 0xA6) in.op = SameText(line.mnemonic, "AND") ? Op::kAnd : Op::kOr;
      if (c == 0x83 || c == 0xA2) in.op = Op::kMul;
      if (!DestAndSource(line, in, why) || !Writable(in.dest, why) || !ValueSource(in.src, why))
        return false;
      if (!CommonWidth(in, type, why)) return false;
      bool writes = in.op != Op::kCmp && in.op != Op::kTest;
      if (writes && WritesFrame(in.dest)) {
        bool esp_step = (in.op == Op::kAdd || in.op == Op::kSub) && in.dest.reg.index == kEsp &&
                        in.dest.reg.width == 4 && in.src.kind == Operand::kImmediate &&
                        in.src.immediate % 4 == 0;
        if (!esp_step) {
          why = "writes esp or ebp";
          return false;
        }
      }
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
      bool count_cl = in.src.kind == Operand::kRegister && in.src.reg.index == kEcx &&
                      in.src.reg.width == 1 && in.src.reg.shift == 0;
      if (!count_cl && in.src.kind != Operand::kImmediate) {
        why = "shift count is not a number or cl";
        return false;
      }
      if (in.src.kind == Operand::kImmediate && (in.src.immediate < 0 || in.src.immediate > 255)) {
        why = "shift count does not fit";
        return false;
      }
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
      if (!DestAndSource(line, in, why) || !Writable(in.dest, why)) return false;
      if (WritesFrame(in.dest)) {
        why = "writes esp or ebp";
        return false;
      }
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
      if (!ValueSource(in.src, why)) return false;
      if (in.op == Op::kMsx) {
        if (in.dest.kind != Operand::kRegister) {
          why = "sign extension into memory";
          return false;
        }
        in.width = in.dest.reg.width;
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
      switch (in.src.kind) {
        case Operand::kRegister: in.width = in.src.reg.width; break;
        case Operand::kImmediate: case Operand::kAddressOf: in.width = type == 'I' ? 2 : 4; break;
        case Operand::kMemory:
          in.width = LetterWidth(in.src.prefix) ? LetterWidth(in.src.prefix) : LetterWidth(type);
          break;
        default: why = "push of nothing"; return false;
      }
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
    case 0x86: in.op = Op::kCdq; return true;
    case 0x88: in.op = Op::kCwd; return true;
    default:
      why = "unknown code";
      return false;
  }
}

}  // namespace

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
      if (in.routine.empty() || in.routine.find('[') != std::string::npos ||
          ParseRegister(in.routine).valid()) {
        why = "call target";
        return false;
      }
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
  if (line.code >= 0xCB && line.code <= 0xE0 && line.code != 0xDC && line.code != 0xDD &&
      line.code != 0xD4 && line.code != 0xCC)
    return DecodeFloat(line, in, why);
  return DecodeData(line, in, why);
}

RegisterUse UseOf(const Instruction& in) {
  RegisterUse u;
  auto reads_address = [&](const Operand& op) {
    for (const AddressTerm& t : op.terms) {
      if (t.reg >= 0) u.read |= 0xFu << (4 * t.reg);
    }
  };
  auto reads = [&](const Operand& op) {
    if (op.kind == Operand::kRegister) u.read |= Bits(op.reg);
    reads_address(op);
  };
  reads_address(in.dest);
  switch (in.op) {
    case Op::kAdd: case Op::kSub: case Op::kAdc: case Op::kXor: case Op::kAnd: case Op::kOr:
    case Op::kMul: case Op::kShl: case Op::kShr: case Op::kSar: case Op::kRol: case Op::kDec:
    case Op::kInc: case Op::kNeg: case Op::kNot:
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
      if (in.dest.kind == Operand::kRegister) u.written |= Bits(in.dest.reg);
      break;
    case Op::kPush:
      reads(in.src);
      u.read |= 0xFu << (4 * kEsp);
      break;
    case Op::kCdq: u.read |= 0xFu << (4 * kEax); u.written |= 0xFu << (4 * kEdx); break;
    case Op::kCwd: u.read |= 0x3u << (4 * kEax); u.written |= 0x3u << (4 * kEdx); break;
    case Op::kCall:
      u.written |= (0xFu << (4 * kEax)) | (0xFu << (4 * kEcx)) | (0xFu << (4 * kEdx));
      break;
    default:
      reads(in.src);
      break;
  }
  return u;
}

Value ReadOperand(const Operand& op, int width, MachineState& s) {
  switch (op.kind) {
    case Operand::kRegister: return s.Get(op.reg);
    case Operand::kImmediate: return {static_cast<uint32_t>(op.immediate) & Mask(width), false};
    case Operand::kAddressOf: {
      bool undefined;
      return {EvaluateAddress(op, s, undefined) & Mask(width), false};
    }
    case Operand::kMemory: {
      bool undefined;
      uint32_t a = EvaluateAddress(op, s, undefined);
      Value v = s.Load(a, width);
      v.undefined = v.undefined || undefined;
      return v;
    }
    default:
      return {0, true};
  }
}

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

void Push(MachineState& s, int width, Value v) {
  s.reg[kEsp] -= static_cast<uint32_t>(width);
  s.Store(s.reg[kEsp], width, v);
}

namespace {

void SetResultFlags(Flags& f, uint32_t r, int width) {
  f.zf = (r & Mask(width)) == 0;
  f.sf = (r & SignBit(width)) != 0;
  f.zf_undefined = false;
  f.lt_undefined = false;
}

void MarkFlags(Flags& f, bool undefined) {
  if (!undefined) return;
  f.zf_undefined = f.lt_undefined = f.cf_undefined = true;
}

// A signalling NaN, which an x87 load turns quiet (a known limit of the
// rewrite of loads into pushes, not judged).
bool SignallingNaN(uint64_t bits, int width) {
  if (width == 4) return (bits & 0x7F800000u) == 0x7F800000u && (bits & 0x7FFFFFu) != 0 &&
                         !(bits & 0x400000u);
  return (bits & 0x7FF0000000000000ull) == 0x7FF0000000000000ull &&
         (bits & 0xFFFFFFFFFFFFFull) != 0 && !(bits & 0x8000000000000ull);
}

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

double Apply(char op, double a, double b) {
  switch (op) {
    case '+': return a + b;
    case '*': return a * b;
    case '/': return a / b;
    default: return a - b;
  }
}

}  // namespace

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

StepResult Execute(const Instruction& in, MachineState& s, std::string& why) {
  Flags& f = s.flags;
  const int w = in.width;
  const uint32_t mask = w ? Mask(w) : 0;
  const uint32_t sign = w ? SignBit(w) : 0;
  switch (in.op) {
    case Op::kAdd: case Op::kAdc: case Op::kSub: case Op::kCmp: {
      Value a = ReadOperand(in.dest, w, s), b = ReadOperand(in.src, w, s);
      bool undefined = a.undefined || b.undefined || (in.op == Op::kAdc && f.cf_undefined);
      uint64_t carry_in = in.op == Op::kAdc && f.cf ? 1 : 0;
      uint32_t r;
      if (in.op == Op::kAdd || in.op == Op::kAdc) {
        uint64_t sum = static_cast<uint64_t>(a.v) + b.v + carry_in;
        r = static_cast<uint32_t>(sum) & mask;
        f.cf = sum > mask;
        f.of = ((a.v ^ r) & (b.v ^ r) & sign) != 0;
      } else {
        r = (a.v - b.v) & mask;
        f.cf = a.v < b.v;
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
      WriteOperand(in.dest, w, {a.v * b.v, a.undefined || b.undefined}, s);
      MarkFlags(f, true);
      return StepResult::kNext;
    }
    case Op::kInc: case Op::kDec: {
      Value a = ReadOperand(in.dest, w, s);
      uint32_t r = (in.op == Op::kInc ? a.v + 1 : a.v - 1) & mask;
      f.of = in.op == Op::kInc ? r == sign : a.v == sign;
      SetResultFlags(f, r, w);
      if (a.undefined) f.zf_undefined = f.lt_undefined = true;
      WriteOperand(in.dest, w, {r, a.undefined}, s);
      return StepResult::kNext;
    }
    case Op::kNeg: {
      Value a = ReadOperand(in.dest, w, s);
      uint32_t r = (0u - a.v) & mask;
      f.cf = a.v != 0;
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
      const uint32_t c = count.v & 31u;
      if (count.undefined) {
        WriteOperand(in.dest, w, {0, true}, s);
        MarkFlags(f, true);
        return StepResult::kNext;
      }
      if (c == 0) return StepResult::kNext;
      Value a = ReadOperand(in.dest, w, s);
      const uint32_t bits = 8u * static_cast<uint32_t>(w);
      uint32_t r;
      if (in.op == Op::kRol) {
        uint32_t k = c % bits;
        r = k == 0 ? a.v : ((a.v << k) | (a.v >> (bits - k))) & mask;
        f.cf = (r & 1u) != 0;
        f.of = ((r & sign) != 0) != f.cf;
        f.cf_undefined = a.undefined;
        if (c != 1) f.lt_undefined = true;  // OF is defined for a count of 1 only
        else f.lt_undefined = f.lt_undefined || a.undefined;
        WriteOperand(in.dest, w, {r, a.undefined}, s);
        return StepResult::kNext;
      }
      uint64_t x = a.v;
      if (in.op == Op::kShl) {
        uint64_t wide = x << c;
        r = static_cast<uint32_t>(wide) & mask;
        f.cf = c <= bits && ((wide >> bits) & 1u) != 0;
        f.of = ((r & sign) != 0) != f.cf;
      } else if (in.op == Op::kShr) {
        r = c >= bits ? 0 : static_cast<uint32_t>(x >> c);
        f.cf = c <= bits && ((x >> (c - 1)) & 1u) != 0;
        f.of = (a.v & sign) != 0;
      } else {
        int64_t sx = (a.v & sign) ? static_cast<int64_t>(x) - (static_cast<int64_t>(1) << bits)
                                  : static_cast<int64_t>(x);
        uint32_t k = c >= bits ? bits - 1 : c;
        r = static_cast<uint32_t>(sx >> k) & mask;
        f.cf = ((sx >> (c >= bits ? bits - 1 : c - 1)) & 1) != 0;
        f.of = false;
      }
      SetResultFlags(f, r, w);
      f.cf_undefined = c > bits || a.undefined;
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
      double& st0 = s.fpu.back();
      st0 = in.reversed ? Apply(in.farith, m, st0) : Apply(in.farith, st0, m);
      return StepResult::kNext;
    }
    case Op::kFstp: {
      if (s.fpu.empty()) break;
      double v = s.fpu.back();
      s.fpu.pop_back();
      if (in.src.kind == Operand::kStackTop) return StepResult::kNext;
      bool undefined;
      uint32_t a = EvaluateAddress(in.src, s, undefined);
      if (in.src_width == 4) {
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
