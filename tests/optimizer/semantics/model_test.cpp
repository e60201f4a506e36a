// The machine model against hand-computed x86 results: flags of the
// arithmetic, partial registers, sign extension, shifts, pushes, the call
// contract, the x87 stack, address terms, what the model refuses, and the
// judge on the windows the rules are known to get wrong.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

#include "firing_judge.h"
#include "initial_state.h"
#include "instruction.h"
#include "window_run.h"

namespace trimmo::model {
namespace {

LineText L(unsigned char code, const char* mnemonic, const char* type, const char* reg,
           const char* operand) {
  return {code, mnemonic, type, reg, operand};
}

// A fixture state: registers set by the test, no symbols but those given.
class Machine : public ::testing::Test {
 protected:
  // ebp lies 0x40 above esp and both lie inside the stack range, so cells such as [ebp-8] are live
  // while anything below 0x00F00000 is free. Registers not set here or by the test start at 0.
  void SetUp() override {
    symbols_ = {{"m", 0x00400000u}, {"n", 0x00401000u}, {"t", 0x00402000u},
                {"Tbl", 0x00403000u}, {"w", 0x00404000u}};
    s_.symbols = &symbols_;
    s_.reg[kEsp] = 0x00F00000u;
    s_.reg[kEbp] = 0x00F00040u;
  }
  // Runs the lines; fails the test on a line the model refuses.
  RunResult Run(const std::vector<LineText>& lines) {
    std::vector<Instruction> code;
    for (const LineText& l : lines) {
      Instruction in;
      std::string why;
      // EXPECT rather than ASSERT, because ASSERT returns without a value and this function must
      // return one. The refused line is still added, so the run goes on after the failure has been
      // reported.
      EXPECT_TRUE(Decode(l, in, why)) << l.mnemonic << " " << l.reg << " " << l.operand << ": "
                                      << why;
      code.push_back(in);
    }
    RunOptions o;
    // Seed and string table are the same for each Run of a test, so results of separate runs can
    // be compared with each other.
    o.seed = 7;
    o.strings = &strings_;
    // Each run starts from s_, not from the result of the run before. Tests that call Run twice
    // count on this: what the first run did to esp or the flags is gone in the second.
    return RunWindow(code, s_, o);
  }
  uint32_t Word(const MachineState& st, uint32_t a) {
    // Load records what it reads and so cannot work on a const state. The undefined mark is
    // dropped here, so a test that cares about it must look at the state itself.
    MachineState copy = st;
    return copy.Load(a, 4).v;
  }
  // s_ holds a pointer to this map, so it must live as long as s_ is used.
  SymbolMap symbols_;
  MachineState s_;
  StringTable strings_;
};

// One instruction with eax and CF before it, and eax with the four flags expected after it.
struct FlagCase {
  LineText line;
  uint32_t eax_before;
  bool cf_before;
  uint32_t eax_after;
  bool zf, sf, cf, of;
};

// GoogleTest finds this overload through the namespace of FlagCase, and uses it to show a failing
// case as an instruction instead of raw bytes.
void PrintTo(const FlagCase& c, std::ostream* os) {
  *os << c.line.mnemonic << " " << c.line.reg << ", " << c.line.operand;
}

// Machine already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class Flags_ : public Machine, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(Flags_, AsX86SetsThem) {
  const FlagCase& c = GetParam();
  s_.reg[kEax] = c.eax_before;
  // Read by the one case that compares eax with ebx.
  s_.reg[kEbx] = 0x00000001;
  // ADC adds it, INC and DEC must leave it alone, and the other operations must overwrite it. That
  // is why many cases start with it set although they expect it clear.
  s_.flags.cf = c.cf_before;
  s_.flags.of = true;  // logical operations must clear it
  RunResult r = Run({c.line});
  // The whole register is compared, so the narrow cases also prove that the upper bytes stay: 80H
  // added to al turns 0x11111180 into 0x11111100.
  EXPECT_EQ(r.state.reg[kEax], c.eax_after);
  EXPECT_EQ(r.state.flags.zf, c.zf);
  EXPECT_EQ(r.state.flags.sf, c.sf);
  EXPECT_EQ(r.state.flags.cf, c.cf);
  EXPECT_EQ(r.state.flags.of, c.of);
  EXPECT_FALSE(r.state.flags.zf_undefined || r.state.flags.cf_undefined);
}

// Carry and overflow are told apart at the borders: 0x7FFFFFFF + 1 overflows without a carry,
// 0xFFFFFFFF + 1 carries without an overflow, and 80H + 80H in a byte does both. DEC of 0 wraps to
// 0xFFFFFFFF yet shows CF only because CF was set before. NEG clears CF just for 0, and 0x80000000
// is its own negative, hence OF. For shifts by 1, SHR takes OF from the old top bit and SHL from
// the top bit of the result against CF, while SAR clears it.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, Flags_,
    ::testing::Values(
        FlagCase{L(0x81, "ADD", "L", "eax", "1"), 0x7FFFFFFF, false, 0x80000000u, false, true, false, true},
        FlagCase{L(0x81, "ADD", "L", "eax", "1"), 0xFFFFFFFF, false, 0, true, false, true, false},
        FlagCase{L(0x81, "ADD", "B", "al", "80H"), 0x11111180, false, 0x11111100, true, false, true, true},
        FlagCase{L(0x81, "ADD", "I", "ax", "1"), 0xABCD7FFF, false, 0xABCD8000, false, true, false, true},
        FlagCase{L(0xC6, "SUB", "L", "eax", "1"), 0, false, 0xFFFFFFFF, false, true, true, false},
        FlagCase{L(0xC6, "SUB", "L", "eax", "1"), 0x80000000u, false, 0x7FFFFFFF, false, false, false, true},
        FlagCase{L(0xC6, "SUB", "B", "al", "-1"), 0x0000007F, false, 0x00000080, false, true, true, true},
        FlagCase{L(0x87, "CMP", "L", "eax", "5"), 5, true, 5, true, false, false, false},
        FlagCase{L(0x87, "CMP", "I", "ax", "1"), 0xFFFF8000, false, 0xFFFF8000, false, false, false, true},
        FlagCase{L(0x87, "CMP", "L", "eax", "ebx"), 0, false, 0, false, true, true, false},
        FlagCase{L(0x80, "ADC", "L", "eax", "0"), 0xFFFFFFFF, true, 0, true, false, true, false},
        FlagCase{L(0x80, "ADC", "B", "al", "0"), 0x7F, true, 0x80, false, true, false, true},
        FlagCase{L(0x80, "ADC", "L", "eax", "1"), 1, false, 2, false, false, false, false},
        FlagCase{L(0xC9, "XOR", "L", "eax", "eax"), 0x1234, true, 0, true, false, false, false},
        FlagCase{L(0xC7, "TEST", "B", "al", "80H"), 0x80, true, 0x80, false, true, false, false},
        FlagCase{L(0xA6, "OR", "L", "eax", "eax"), 0x80000000u, true, 0x80000000u, false, true, false, false},
        FlagCase{L(0x82, "AND", "I", "ax", "0FF00H"), 0x123400FF, true, 0x12340000, true, false, false, false},
        FlagCase{L(0x8C, "INC", "L", "eax", ""), 0x7FFFFFFF, true, 0x80000000u, false, true, true, true},
        FlagCase{L(0x89, "DEC", "B", "al", ""), 0x80, false, 0x7F, false, false, false, true},
        FlagCase{L(0x89, "DEC", "L", "eax", ""), 0, true, 0xFFFFFFFF, false, true, true, false},
        FlagCase{L(0xA3, "NEG", "L", "eax", ""), 0, true, 0, true, false, false, false},
        FlagCase{L(0xA3, "NEG", "L", "eax", ""), 0x80000000u, false, 0x80000000u, false, true, true, true},
        FlagCase{L(0xB0, "SHL", "B", "al", "1"), 0x80, false, 0, true, false, true, true},
        FlagCase{L(0xB1, "SHR", "L", "eax", "1"), 0x80000001u, false, 0x40000000, false, false, true, true},
        FlagCase{L(0xC1, "SAR", "L", "eax", "1"), 0x80000001u, false, 0xC0000000u, false, true, true, false}));

// The starting values stand in the order eax, ebx, ecx, edx, which is not the order of Reg32. The
// last field is a Reg32 index and names the one register that is compared.
struct RegCase {
  std::vector<LineText> lines;
  uint32_t eax, ebx, ecx, edx;  // before
  uint32_t reg_after;
  int reg;
};

void PrintTo(const RegCase& c, std::ostream* os) {
  for (const LineText& l : c.lines) *os << l.mnemonic << " " << l.reg << ", " << l.operand << "; ";
}

class Registers : public Machine, public ::testing::WithParamInterface<RegCase> {};

TEST_P(Registers, PartsExtensionAndShifts) {
  const RegCase& c = GetParam();
  s_.reg[kEax] = c.eax;
  s_.reg[kEbx] = c.ebx;
  s_.reg[kEcx] = c.ecx;
  s_.reg[kEdx] = c.edx;
  RunResult r = Run(c.lines);
  // Only the named register is checked; a side effect on another one would pass unnoticed here.
  EXPECT_EQ(r.state.reg[c.reg], c.reg_after) << kReg32Names[c.reg];
}

// The less obvious numbers: a count of 33 in cl is masked to 1, so 3 becomes 6, while 32 is masked
// to 0. A count of 9 survives the mask but exceeds the 8 bits of al, which becomes 0 under an
// unchanged 0x1234. SAR of ax by 4 turns 0x8000 into 0xF800. 0x40000001 times 4 is 0x100000004, of
// which the low 32 bits are 4. In the 16-bit multiply 0x0101 times 0x100 is 0x10100; cx keeps
// 0x0100 and the upper half of ecx stays 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, Registers,
    ::testing::Values(
        // 8- and 16-bit writes keep the rest of the register.
        RegCase{{L(0x9F, "LIT", "B", "al", "0FFH")}, 0x12345678, 0, 0, 0, 0x123456FF, kEax},
        RegCase{{L(0xA0, "MOV", "B", "ah", "al")}, 0x12345678, 0, 0, 0, 0x12347878, kEax},
        RegCase{{L(0x9F, "LIT", "I", "ax", "-1")}, 0x12345678, 0, 0, 0, 0x1234FFFF, kEax},
        RegCase{{L(0x81, "ADD", "B", "bl", "1")}, 0, 0x000001FF, 0, 0, 0x00000100, kEbx},
        RegCase{{L(0x81, "ADD", "I", "bx", "1")}, 0, 0x0000FFFF, 0, 0, 0, kEbx},
        RegCase{{L(0xA5, "NOT", "I", "cx", "")}, 0, 0, 0xAAAA0000, 0, 0xAAAAFFFF, kEcx},
        // Sign extension.
        RegCase{{L(0xA1, "MSX", "L", "eax", "bl")}, 0, 0x80, 0, 0, 0xFFFFFF80, kEax},
        RegCase{{L(0xA1, "MSX", "L", "eax", "bl")}, 0, 0xFF7F, 0, 0, 0x7F, kEax},
        RegCase{{L(0xA1, "MOVSX", "L", "ecx", "bx")}, 0, 0x8000, 0, 0, 0xFFFF8000, kEcx},
        RegCase{{L(0xA1, "MSX", "I", "cx", "bl")}, 0, 0x90, 0x12340000, 0, 0x1234FF90, kEcx},
        RegCase{{L(0x86, "CDQ", "L", "", "")}, 0x80000000u, 0, 0, 5, 0xFFFFFFFF, kEdx},
        RegCase{{L(0x86, "CDQ", "L", "", "")}, 5, 0, 0, 0xFFFFFFFF, 0, kEdx},
        RegCase{{L(0x88, "CWD", "I", "", "")}, 0x8000, 0, 0, 0x12340000, 0x1234FFFF, kEdx},
        // Shifts by cl: the count is masked to 5 bits; 0 changes nothing.
        RegCase{{L(0xB0, "SHL", "L", "eax", "cl")}, 3, 0, 33, 0, 6, kEax},
        RegCase{{L(0xB0, "SHL", "L", "eax", "cl")}, 3, 0, 32, 0, 3, kEax},
        RegCase{{L(0xC1, "SAR", "I", "ax", "cl")}, 0x11118000, 0, 4, 0, 0x1111F800, kEax},
        RegCase{{L(0xC1, "SAR", "L", "eax", "31")}, 0x80000000u, 0, 0, 0, 0xFFFFFFFF, kEax},
        RegCase{{L(0xB1, "SHR", "B", "al", "cl")}, 0x1234FF, 0, 9, 0, 0x123400, kEax},
        RegCase{{L(0xC3, "ROL", "B", "al", "1")}, 0x81, 0, 0, 0, 0x03, kEax},
        RegCase{{L(0xC3, "ROL", "L", "eax", "8")}, 0x12345678, 0, 0, 0, 0x34567812, kEax},
        // Multiply: low bits.
        RegCase{{L(0xA2, "IMUL", "L", "ecx", "4")}, 0, 0, 0x40000001, 0, 4, kEcx},
        RegCase{{L(0xA2, "IMUL", "I", "cx", "bx")}, 0, 0x100, 0x00010101, 0, 0x00010100, kEcx}));

TEST_F(Machine, ShiftFlagsBeyondACountOfOneAreUndefinedAndACountOfZeroKeepsThem) {
  s_.reg[kEax] = 0x80;
  // The mask turns 32 into a count of 0. eax is 0x80, so a shift that wrongly set the flags would
  // clear ZF, and the flag set below would show it.
  s_.reg[kEcx] = 32;
  s_.flags.zf = true;
  RunResult r = Run({L(0xB0, "SHL", "L", "eax", "cl")});
  EXPECT_TRUE(r.state.flags.zf);
  EXPECT_FALSE(r.state.flags.zf_undefined || r.state.flags.lt_undefined);
  // Nine places push all eight bits out of al. The result is a known 0, so ZF stays defined,
  // whereas CF is undefined for a count above the operand size and OF for any count other than 1.
  r = Run({L(0xB0, "SHL", "B", "al", "9")});
  EXPECT_EQ(r.state.reg[kEax], 0u);
  EXPECT_TRUE(r.state.flags.cf_undefined);
  EXPECT_TRUE(r.state.flags.lt_undefined);
  EXPECT_FALSE(r.state.flags.zf_undefined);
}

TEST_F(Machine, PushesMoveEspByTheirWidthAndTakeTheAddressFirst) {
  s_.reg[kEax] = 0x11223344;
  // A recognisable value at the starting esp; a push that wrote before moving esp would overwrite
  // it and leave its own slot empty.
  s_.Store(0x00F00000u, 4, {0xCAFEBABE, false});
  RunResult r = Run({L(0xA9, "PSH", "L", "eax", "\xFA"), L(0xA9, "PSH", "I", "ax", "\xFA"),
                     L(0xA9, "PSH", "L", "", "5"), L(0xA9, "PSH", "I", "", "-1"),
                     L(0xA9, "PSH", "L", "", "L: [esp+2]")});
  // Final layout from esp upwards: 4 bytes from the memory push, 2 bytes of -1, 4 bytes of 5, 2
  // bytes of ax, 4 bytes of eax.
  const uint32_t esp = 0x00F00000u - 4 - 2 - 4 - 2 - 4;
  EXPECT_EQ(r.state.reg[kEsp], esp);
  // Before the last push the 2-byte -1 lies at esp and the 5 at esp + 2. Had esp moved by 4 first,
  // the address would have pointed 2 bytes below the -1 and mixed it with free memory.
  EXPECT_EQ(Word(r.state, esp), 5u) << "[esp+2] read before esp moved";
  // Word reads 4 bytes, but this slot has 2; the upper half belongs to the slot above and is
  // masked off.
  EXPECT_EQ(Word(r.state, esp + 4) & 0xFFFF, 0xFFFFu);
  EXPECT_EQ(Word(r.state, esp + 6), 5u);
  EXPECT_EQ(Word(r.state, esp + 10) & 0xFFFF, 0x3344u);
  EXPECT_EQ(Word(r.state, esp + 12), 0x11223344u);
  // Memory below esp is free: a load there is undefined.
  r = Run({L(0x81, "ADD", "L", "esp", "8"), L(0x9D, "LOD", "L", "ebx", "[esp-4]")});
  EXPECT_EQ(r.state.reg[kEsp], 0x00F00008u);
  // Adding 8 puts esp at 0x00F00008, so [esp-4] is 0x00F00004 and below it. All four bytes of ebx
  // take the mark, one bit each.
  EXPECT_EQ(r.state.reg_undefined[kEbx], 0xF);
}

TEST_F(Machine, AddressTermsAndStores) {
  // With ebx = 8, Tbl[ebx] is 0x00403008 and [ebx*4+Tbl] is 0x00403020. esi holds the address of
  // t, so the LEA gives t + 16 - 4.
  s_.reg[kEbx] = 8;
  s_.reg[kEsi] = 0x00402000u;
  RunResult r = Run({L(0x9F, "LIT", "L", "eax", "7"), L(0xC4, "STO", "L", "eax", "[ebp-8]+4"),
                     L(0xC4, "STO", "L", "eax", "Tbl[ebx]"),
                     L(0xC4, "STO", "I", "ax", "[ebx*4+Tbl]"),
                     L(0xC5, "STX", "L", "", "L: [t]+4, 9"),
                     L(0x9C, "LEA", "L", "ecx", "[esi+ebx*2-4]"), L(0x9A, "LA", "L", "edx", "m"),
                     L(0xA0, "MOV", "L", "edi", "O: n")});
  // The offset behind the bracket adds to the one inside: -8 and +4 make ebp - 4.
  EXPECT_EQ(Word(r.state, 0x00F00040u - 4), 7u);
  EXPECT_EQ(Word(r.state, 0x00403008u), 7u);
  // Only ax was stored, so the upper two bytes still hold initial memory.
  EXPECT_EQ(Word(r.state, 0x00403020u) & 0xFFFF, 7u);
  EXPECT_EQ(Word(r.state, 0x00402004u), 9u);
  EXPECT_EQ(r.state.reg[kEcx], 0x00402000u + 16 - 4);
  // LA and the "O: " operand both yield the address of the symbol, not the contents of the cell.
  EXPECT_EQ(r.state.reg[kEdx], 0x00400000u);
  EXPECT_EQ(r.state.reg[kEdi], 0x00401000u);
}

TEST_F(Machine, CallsPopTheirArgumentsAndKeepTheSavedRegisters) {
  // Distinct small values, so that a swapped or lost register shows in the checks below.
  s_.reg[kEbx] = 1;
  s_.reg[kEsi] = 2;
  s_.reg[kEdi] = 3;
  s_.reg[kEcx] = 4;
  RunResult a = Run({L(0xA9, "PSH", "L", "ebx", "\xFA"), L(0xA9, "PSH", "L", "esi", "\xFA"),
                     L(0xAD, "CALL", "L", "", "f@8"), L(0xA0, "MOV", "L", "edi", "eax"),
                     L(0xAD, "CALL", "L", "", "f@0")});
  // Two pushes took 8 bytes and the suffix of f@8 says that the routine removes 8; f@0 removes
  // nothing.
  EXPECT_EQ(a.state.reg[kEsp], 0x00F00000u);
  EXPECT_EQ(a.state.reg[kEbx], 1u);
  EXPECT_EQ(a.state.reg[kEsi], 2u);
  // ecx and the flags do not survive a call, so the model marks them instead of keeping the old 4.
  EXPECT_EQ(a.state.reg_undefined[kEcx], 0xF);
  EXPECT_TRUE(a.state.flags.zf_undefined);
  // ASSERT, because the lines below index into the vector; so too for the argument bytes.
  ASSERT_EQ(a.calls.size(), 2u);
  // The recorded esp is the one at the call, after both pushes and before the routine pops them.
  EXPECT_EQ(a.calls[0].esp, 0x00F00000u - 8);
  ASSERT_EQ(a.calls[0].args.size(), 8u);
  EXPECT_EQ(a.calls[0].args[0].byte, 2);  // last pushed lies lowest
  EXPECT_EQ(a.calls[0].args[4].byte, 1);
  // The same routine and call count give the same result in another run.
  RunResult b = Run({L(0xAD, "CALL", "L", "", "f@8")});
  // edi holds the result of the first f@8, saved before the second call replaced eax. This run
  // pushes nothing, so the equality also shows that the pushed arguments do not enter the result.
  EXPECT_EQ(b.state.reg[kEax], a.state.reg[kEdi]);
}

TEST_F(Machine, StringRoutinesKeepTheirContract) {
  // These numbers stand in for string handles. Results are compared only as handles, never as
  // text.
  s_.reg[kEax] = 0x11;
  s_.reg[kEbx] = 0x22;
  auto eax_of = [&](const std::vector<LineText>& lines) { return Run(lines).state.reg[kEax]; };
  const LineText push_eax = L(0xA9, "PSH", "L", "eax", "\xFA");
  const LineText push_ebx = L(0xA9, "PSH", "L", "ebx", "\xFA");
  // LTrim then RTrim, in either order, is Trim.
  uint32_t trim = eax_of({push_eax, L(0xAD, "CALL", "$", "", "jf$Trim$_$_$@4")});
  EXPECT_EQ(eax_of({push_eax, L(0xAD, "CALL", "$", "", "jf$LTrim$_$_$@4"), push_eax,
                    L(0xAD, "CALL", "$", "", "jf$RTrim$_$_$@4")}),
            trim);
  EXPECT_EQ(eax_of({push_eax, L(0xAD, "CALL", "$", "", "jf$RTrim$_$_$@4"), push_eax,
                    L(0xAD, "CALL", "$", "", "jf$LTrim$_$_$@4")}),
            trim);
  // Guards the equalities above: if trimming returned one handle for everything, they would hold
  // for no reason.
  EXPECT_NE(eax_of({push_eax, L(0xAD, "CALL", "$", "", "jf$LTrim$_$_$@4")}), trim);
  // Concatenation joins in push order and fuses.
  uint32_t ab = eax_of({push_eax, push_ebx, L(0xAD, "CALL", "$", "", "j$StringConcat@8")});
  uint32_t ba = eax_of({push_ebx, push_eax, L(0xAD, "CALL", "$", "", "j$StringConcat@8")});
  // The order of the pushes is the only difference between the two runs, so it has to matter.
  EXPECT_NE(ab, ba);
  const LineText push_ecx = L(0xA9, "PSH", "L", "ecx", "\xFA");
  s_.reg[kEcx] = 0x33;
  uint32_t fused = eax_of({push_eax, push_ebx, push_ecx,
                           L(0xAD, "CALL", "$", "", "j$StringConcatConcat@12")});
  // Joins eax and ebx first, then pushes that result with ecx, and must reach the handle of the
  // three-argument call.
  uint32_t twice = eax_of({push_eax, push_ebx, L(0xAD, "CALL", "$", "", "j$StringConcat@8"),
                           L(0xA9, "PSH", "L", "eax", "\xFA"), push_ecx,
                           L(0xAD, "CALL", "$", "", "j$StringConcat@8")});
  EXPECT_EQ(fused, twice);
  // Assign stores where its last argument points; ReturnString copies into
  // the temporary and hands the copy back.
  RunResult r = Run({push_eax, L(0xA9, "PSH", "L", "", "O: m"),
                     L(0xAD, "CALL", "$", "", "j$StringAssign@8"), push_ebx,
                     L(0xA9, "PSH", "L", "", "O: t"),
                     L(0xAD, "CALL", "\xFA", "", "S$ReturnString")});
  // The target address was pushed last and the string first, so m receives the 0x11 from eax.
  EXPECT_EQ(Word(r.state, 0x00400000u), 0x11u);
  EXPECT_EQ(Word(r.state, 0x00402000u), 0x22u);
  EXPECT_EQ(r.state.reg[kEax], 0x22u);
  // Four pushes took 16 bytes. StringAssign@8 removes 8, and S$ReturnString must remove the other
  // 8 although its name has no suffix that says so.
  EXPECT_EQ(r.state.reg[kEsp], 0x00F00000u);
  EXPECT_TRUE(r.calls.empty()) << "contract routines are seen through their effects";
}

TEST_F(Machine, X87Stack) {
  s_.fpu.clear();
  // Two values go in and one comes out: fadd without operands adds st(0) to st(1) and pops.
  RunResult r = Run({L(0xD8, "fld1", "", "", ""), L(0xD8, "fld1", "", "", ""),
                     L(0xCB, "fadd", "\xFA", "\xFA", "\xFA")});
  ASSERT_EQ(r.state.fpu.size(), 1u);
  EXPECT_EQ(r.state.fpu[0], 2.0);
  // With the stack top: st(1) op st(0) and pop; the r forms reversed.
  r = Run({L(0xD9, "fldz", "", "", ""), L(0xD8, "fld1", "", "", ""),
           L(0xDF, "fsub", "\xFA", "\xFA", "\xFA")});
  // fldz was loaded first and lies in st(1), with the 1 on top, so fsub gives 0 - 1.
  EXPECT_EQ(r.state.fpu.back(), -1.0);
  r = Run({L(0xD9, "fldz", "", "", ""), L(0xD8, "fld1", "", "", ""),
           L(0xE0, "fsubr", "\xFA", "\xFA", "\xFA")});
  // The same stack with the operands swapped: 1 - 0.
  EXPECT_EQ(r.state.fpu.back(), 1.0);
  // Memory forms, integer loads, duplication, stores.
  double two_and_a_half = 2.5;
  uint64_t bits;
  // memcpy copies the bit pattern; reading a double through an integer pointer would be undefined
  // behaviour.
  std::memcpy(&bits, &two_and_a_half, 8);
  // The low half goes to the lower address, as little-endian order asks, so that the 8-byte fld
  // finds 2.5 again.
  s_.Store(0x00400000u, 4, {static_cast<uint32_t>(bits), false});
  s_.Store(0x00400004u, 4, {static_cast<uint32_t>(bits >> 32), false});
  // As a signed 16-bit integer this is -1, which the fild and fiadd below depend on.
  s_.Store(0x00404000u, 2, {0xFFFF, false});
  // Traced: 2.5 is loaded, then -1, and fdiv leaves st(1) / st(0) = -2.5. The fld without an
  // operand duplicates it, fiadd makes the copy -3.5, and fstp stores that as a single and pops
  // it.
  r = Run({L(0xD7, "fld", "D", "fpd", "[m]"), L(0xD2, "fild", "I", "", "w"),
           L(0xCD, "fdiv", "\xFA", "\xFA", "\xFA"), L(0xD7, "fld", "\xFA", "\xFA", "\xFA"),
           L(0xCF, "fiadd", "I", "", "[w]"), L(0xDE, "fstp", "S", "fps", "[t]")});
  // Only the original of the duplicated value may remain after the pop.
  ASSERT_EQ(r.state.fpu.size(), 1u);
  EXPECT_EQ(r.state.fpu[0], -2.5);
  // -3.5 is exact in single precision, so the bits can be compared without a tolerance.
  float stored = -3.5f;
  uint32_t fbits;
  std::memcpy(&fbits, &stored, 4);
  EXPECT_EQ(Word(r.state, 0x00402000u), fbits);
}

TEST_F(Machine, JumpsFollowTheFlagsAndLabelsOfTheWindow) {
  s_.reg[kEax] = 3;
  // 3 is below 5, so Jl is taken and the LIT is skipped. At the second compare 3 equals 3: Jg
  // falls through and Je leaves the window for a label that is not in it.
  RunResult r = Run({L(0x87, "CMP", "L", "eax", "5"), L(0x90, "Jl", "\xFA", "\xFA", "L1"),
                     L(0x9F, "LIT", "L", "ebx", "1"), L(0x9B, "Label", "\xFA", "\xFA", "L1"),
                     L(0x87, "CMP", "L", "eax", "3"), L(0x8E, "Jg", "\xFA", "\xFA", "Out"),
                     L(0x8D, "Je", "\xFA", "\xFA", "Away")});
  // Out does not appear, since its jump is not taken and the window holds no such label.
  EXPECT_EQ(r.labels, std::vector<std::string>{"L1"});
  EXPECT_EQ(r.exit, "Away");
  // ebx starts at 0 and would be 1 had the jump to L1 not been followed.
  EXPECT_NE(r.state.reg[kEbx], 1u);
}

// `why` only describes the case in test output; it is not compared with the reason Decode gives.
struct Refused {
  LineText line;
  const char* why;
};

void PrintTo(const Refused& c, std::ostream* os) { *os << c.why; }

// Needs no registers or memory, since the line has to fail in Decode, before anything could run.
class Malformed : public ::testing::TestWithParam<Refused> {};

TEST_P(Malformed, IsNotRun) {
  Instruction in;
  std::string why;
  EXPECT_FALSE(Decode(GetParam().line, in, why)) << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Malformed,
    ::testing::Values(
        Refused{L(0x81, "ADD", "L", "eax", "bx"), "mixed widths"},
        Refused{L(0x9D, "LOD", "I", "ax", "L: [m]"), "prefix wider than the register"},
        Refused{L(0xA0, "MOV", "L", "", "[a], [b]"), "two memory operands"},
        Refused{L(0x9F, "LIT", "B", "al", "300"), "immediate too wide"},
        Refused{L(0x9F, "LIT", "I", "ax", "10000H"), "immediate too wide"},
        Refused{L(0x9D, "LOD", "L", "eax", "[[x]]"), "nested bracket"},
        Refused{L(0x9D, "LOD", "L", "eax", "[bx+4]"), "16-bit register in an address"},
        Refused{L(0xC7, "CMP", "L", "eax", "ebx"), "mnemonic disagrees with the code"},
        Refused{L(0xA0, "MOV", "L", "esp", "eax"), "writes esp"},
        Refused{L(0xA0, "MOV", "L", "ebp", "esp"), "writes ebp"},
        Refused{L(0x81, "ADD", "L", "esp", "6"), "esp by a non-multiple of 4"},
        Refused{L(0xA9, "PSH", "L", "", "L: \xFA"), "push of no operand"},
        Refused{L(0xA9, "PSH", "B", "al", "\xFA"), "8-bit push"},
        Refused{L(0xB1, "SHR", "L", "eax", "ebx"), "shift count not cl"},
        Refused{L(0x9F, "LIT", "L", "ecx", "lim"), "literal that is a name"},
        Refused{L(0xD7, "fld", "D", "fps", "[m]"), "x87 widths disagree"},
        Refused{L(0xA9, "PSH", "L", "ax", "\xFA"), "type letter wider than the register"},
        Refused{L(0xC4, "STO", "I", "ebx", "[m]"), "type letter narrower than the register"},
        Refused{L(0x9D, "LOD", "B", "di", "[edi+4]"), "type letter narrower than the register"}));

TEST(Judge, FindsTheKnownUnsoundRewrites) {
  // First, comparing eax with itself gives equal, while the rewrite compares the old eax with 2.
  // Second, the window tests the cell alone, while the rewrite tests it against ax: a cell of 2
  // and an ax of 1 give non-zero before and zero after. Third, the window reads [ecx] before ecx
  // is reloaded, while the rewrite reads through the new ecx and so from another address.
  struct Case {
    std::vector<LineText> before, after;
  } cases[] = {
      {{L(0x9F, "LIT", "L", "eax", "2"), L(0x87, "CMP", "L", "eax", "eax")},
       {L(0x87, "CMP", "L", "eax", "2")}},
      {{L(0xAD, "CALL", "L", "", "f"), L(0xA0, "MOV", "I", "bx", "ax"),
        L(0x9D, "LOD", "I", "bx", "[ebp-8]"), L(0xC7, "TEST", "I", "bx", "bx")},
       {L(0xAD, "CALL", "L", "", "f"), L(0xC7, "TEST", "I", "ax", "[ebp-8]")}},
      {{L(0x9D, "LOD", "L", "ebx", "[ecx]"), L(0x9D, "LOD", "L", "ecx", "[n]"),
        L(0x81, "ADD", "L", "ecx", "ebx"), L(0xC4, "STO", "L", "ecx", "[k]")},
       {L(0x9D, "LOD", "L", "ecx", "[n]"), L(0x81, "ADD", "L", "ecx", "[ecx]"),
        L(0xC4, "STO", "L", "ecx", "[k]")}},
  };
  for (const Case& c : cases) {
    Firing f;
    f.procedure = "test";
    f.before = c.before;
    f.after = c.after;
    // The only later line is a jump, which reads none of the registers involved.
    f.later = {L(0x92, "JMP", "", "", "x")};
    Judgement j = JudgeFiring(f, 300, 1);
    EXPECT_EQ(j.verdict, Verdict::kUnsound) << c.after[0].mnemonic << " " << c.after[0].operand;
    // An unsound verdict has to come with the state that shows the difference, or a failure could
    // not be traced.
    EXPECT_FALSE(j.state.empty());
  }
}

TEST(Judge, TellsSoundFromSoundOnlyByTheConvention) {
  Firing f;
  f.procedure = "test";
  // A store of a literal: sound, and the register is dead after it.
  f.before = {L(0x9F, "LIT", "L", "eax", "5"), L(0xC4, "STO", "L", "eax", "[m]")};
  // The rewrite stores the 5 directly and never sets eax, so the two windows end with different
  // values in eax.
  f.after = {L(0xC4, "STO", "L", "", "L: [m], 5")};
  // Overwrites eax before anything reads it, which makes that difference harmless.
  f.later = {L(0x9F, "LIT", "L", "eax", "0")};
  EXPECT_EQ(JudgeFiring(f, 300, 2).verdict, Verdict::kSound);
  // ... unless a later line reads the register.
  f.later = {L(0xA9, "PSH", "L", "eax", "\xFA")};
  Judgement j = JudgeFiring(f, 300, 2);
  EXPECT_EQ(j.verdict, Verdict::kConventionOnly);
  EXPECT_EQ(j.relies_on, "registers read later");
  // A cell written and read back is a temporary.
  f.before = {L(0xC4, "STO", "L", "eax", "[t]"), L(0x9D, "LOD", "L", "ebx", "[t]")};
  // ebx ends the same, but t is no longer written. The original window read t back itself, which
  // is what lets the judge treat the cell as a temporary.
  f.after = {L(0xA0, "MOV", "L", "ebx", "eax")};
  f.later = {L(0x92, "JMP", "", "", "x")};
  j = JudgeFiring(f, 300, 3);
  EXPECT_EQ(j.verdict, Verdict::kConventionOnly);
  EXPECT_EQ(j.relies_on, "temporaries");
  // Flags after a window that does not end in a compare are dead.
  f.before = {L(0x9F, "LIT", "L", "edx", "0")};
  // Both leave 0 in edx, but LIT keeps the flags while XOR sets ZF and clears CF.
  f.after = {L(0xC9, "XOR", "L", "edx", "edx")};
  j = JudgeFiring(f, 300, 4);
  EXPECT_EQ(j.verdict, Verdict::kConventionOnly);
  EXPECT_EQ(j.relies_on, "dead flags");
  // The string routines' contract: LTrim then RTrim is Trim.
  f.before = {L(0xAD, "CALL", "$", "", "jf$LTrim$_$_$@4"), L(0xA0, "MOV", "L", "ebx", "eax"),
              L(0xA9, "PSH", "L", "ebx", "\xFA"), L(0xAD, "CALL", "$", "", "jf$RTrim$_$_$@4")};
  // The string to trim is not pushed by either window; it already lies on the stack when they
  // start.
  f.after = {L(0xAD, "CALL", "$", "", "jf$Trim$_$_$@4")};
  j = JudgeFiring(f, 300, 7);
  EXPECT_EQ(j.verdict, Verdict::kConventionOnly) << j.why;
  EXPECT_EQ(j.relies_on, "string routine contract");
  // Drops the right-hand trim, so the contract no longer covers the rewrite.
  f.after = {L(0xAD, "CALL", "$", "", "jf$LTrim$_$_$@4")};
  j = JudgeFiring(f, 300, 7);
  EXPECT_EQ(j.verdict, Verdict::kUnsound) << j.why;
  // A rewrite that clobbers a register the window never wrote is unsound.
  f.before = {L(0x9F, "LIT", "L", "edx", "0")};
  // edx agrees, but ecx is lost although the original window left it alone.
  f.after = {L(0x9F, "LIT", "L", "edx", "0"), L(0x9F, "LIT", "L", "ecx", "0")};
  EXPECT_EQ(JudgeFiring(f, 300, 5).verdict, Verdict::kUnsound);
  // A line the model cannot read leaves the firing unjudged.
  f.after = {L(0x9F, "LIT", "L", "edx", "[[x]]")};
  EXPECT_EQ(JudgeFiring(f, 300, 6).verdict, Verdict::kNotJudged);
}

}  // namespace
}  // namespace trimmo::model
