// The instruction codes the optimizer knows: real code, window code (the
// code as the scan and the dispatcher see it, categories folded), pattern
// word and name. The window-code folding, the category words of the
// pattern text and the named constants of the rules all come from this one
// table.
#pragma once

#include <array>
#include <string_view>

namespace trimmo {

struct InstructionCode {
  unsigned char code;
  unsigned char window_code;  // == code unless the code is of a category
  std::string_view word;      // the category word of the pattern text, or
                              // empty: the line's mnemonic is its word
  std::string_view name;      // the mnemonic rules write or test, for readers
};

inline constexpr InstructionCode kInstructionCodes[] = {
    {0x80, 0x80, "", "ADC"},      {0x81, 0x81, "", "ADD"},
    {0x82, 0xE2, "LOg", "AND"},   {0x83, 0x83, "", "MUL"},
    {0x84, 0x84, "", "CAL"},      {0x86, 0x86, "", "CCALL"},
    {0x87, 0x87, "", "CMP"},      {0x88, 0x88, "", "CCALL16"},
    {0x89, 0x89, "", "DEC"},      {0x8B, 0x8B, "", "fcomp"},
    {0x8C, 0x8C, "", "INC"},      {0x8D, 0xE3, "JJc", "Je"},
    {0x8E, 0xE3, "JJc", "Jg"},    {0x8F, 0xE3, "JJc", "Jge"},
    {0x90, 0xE3, "JJc", "Jl"},    {0x91, 0xE3, "JJc", "Jle"},
    {0x92, 0x92, "", "JMP"},      {0x93, 0xE3, "JJc", "Jne"},
    {0x97, 0xE4, "JJt", "Jnz"},   {0x99, 0xE4, "JJt", "Jz"},
    {0x9A, 0x9A, "", "LA"},       {0x9B, 0x9B, "", "Label"},
    {0x9C, 0x9C, "", "LEA"},      {0x9D, 0x9D, "", "LOD"},
    {0x9E, 0x9E, "", "LDI"},      {0x9F, 0x9F, "", "LIT"},
    {0xA0, 0xA0, "", "MOV"},      {0xA1, 0xA1, "", "MSX"},
    {0xA2, 0xA2, "", "IMUL"},     {0xA3, 0xA3, "", "NEG"},
    {0xA5, 0xA5, "", "NOT"},      {0xA6, 0xE2, "LOg", "OR"},
    {0xA9, 0xA9, "", "PSH"},      {0xAD, 0x84, "CAL", "CALL"},
    {0xB0, 0xB0, "", "SHL"},      {0xB1, 0xB1, "", "SHR"},
    {0xC1, 0xC1, "", "SAR"},      {0xC3, 0xC3, "", "ROL"},
    {0xC4, 0xC4, "", "STO"},      {0xC5, 0xC5, "", "STX"},
    {0xC6, 0xC6, "", "SUB"},      {0xC7, 0xC7, "", "TEST"},
    {0xC9, 0xE2, "LOg", "XOR"},   {0xCB, 0xCB, "", "fadd"},
    {0xCD, 0xCD, "", "fdiv"},     {0xCE, 0xCE, "", "fdivr"},
    {0xCF, 0xCF, "", "fiadd"},    {0xD0, 0xD0, "", "fidiv"},
    {0xD1, 0xD1, "", "fidivr"},   {0xD2, 0xD2, "", "fild"},
    {0xD3, 0xD3, "", "fimul"},    {0xD5, 0xD5, "", "fisub"},
    {0xD6, 0xD6, "", "fisubr"},   {0xD7, 0xD7, "", "fld"},
    {0xD8, 0xD8, "", "fld1"},     {0xD9, 0xD9, "", "fldz"},
    {0xDA, 0xDA, "", "fmul"},     {0xDE, 0xDE, "", "fstp"},
    {0xDF, 0xDF, "", "fsub"},     {0xE0, 0xE0, "", "fsubr"},
    // The folded codes themselves, as window codes.
    {0xE2, 0xE2, "", "LOg"},      {0xE3, 0xE3, "", "JJc"},
    {0xE4, 0xE4, "", "JJt"},
};

// The table's entry of a code; REQUIRES (at compile time): it has one.
constexpr const InstructionCode& Entry(std::string_view name) {
  for (const InstructionCode& c : kInstructionCodes) {
    if (c.name == name) return c;
  }
  throw "no such instruction code";  // not a constant expression: a build error
}
constexpr unsigned char CodeOf(std::string_view name) { return Entry(name).code; }

// Named codes for the rules.
inline constexpr unsigned char kADC = CodeOf("ADC"), kADD = CodeOf("ADD"), kAND = CodeOf("AND"),
    kMUL = CodeOf("MUL"), kCAL = CodeOf("CAL"), kCCALL = CodeOf("CCALL"), kCMP = CodeOf("CMP"),
    kCCALL16 = CodeOf("CCALL16"), kDEC = CodeOf("DEC"), kFCOMP = CodeOf("fcomp"),
    kINC = CodeOf("INC"), kJMP = CodeOf("JMP"), kLA = CodeOf("LA"), kLEA = CodeOf("LEA"),
    kLOD = CodeOf("LOD"), kLDI = CodeOf("LDI"), kLIT = CodeOf("LIT"), kMOV = CodeOf("MOV"),
    kMSX = CodeOf("MSX"), kIMUL = CodeOf("IMUL"), kNEG = CodeOf("NEG"), kNOT = CodeOf("NOT"),
    kPSH = CodeOf("PSH"), kCALL = CodeOf("CALL"), kSTO = CodeOf("STO"), kSTX = CodeOf("STX"),
    kSUB = CodeOf("SUB"), kTEST = CodeOf("TEST"), kFADD = CodeOf("fadd"), kFDIV = CodeOf("fdiv"),
    kFDIVR = CodeOf("fdivr"), kFIADD = CodeOf("fiadd"), kFIDIV = CodeOf("fidiv"),
    kFIDIVR = CodeOf("fidivr"), kFILD = CodeOf("fild"), kFIMUL = CodeOf("fimul"),
    kFISUB = CodeOf("fisub"), kFISUBR = CodeOf("fisubr"), kFLD = CodeOf("fld"),
    kFLD1 = CodeOf("fld1"), kFLDZ = CodeOf("fldz"), kFMUL = CodeOf("fmul"),
    kFSTP = CodeOf("fstp"), kFSUB = CodeOf("fsub"), kFSUBR = CodeOf("fsubr"),
    kOR = CodeOf("OR"), kXOR = CodeOf("XOR"), kLABEL = CodeOf("Label"), kSHL = CodeOf("SHL"),
    kSHR = CodeOf("SHR"), kSAR = CodeOf("SAR"), kROL = CodeOf("ROL");
// The folded categories, as window codes.
inline constexpr unsigned char kLOg = CodeOf("LOg"), kJJc = CodeOf("JJc"), kJJt = CodeOf("JJt");

// The window code of every byte, made from the table.
constexpr std::array<unsigned char, 256> MakeWindowCodes() {
  std::array<unsigned char, 256> t{};
  for (int b = 0; b < 256; ++b) t[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b);
  for (const InstructionCode& c : kInstructionCodes) t[c.code] = c.window_code;
  return t;
}
inline constexpr std::array<unsigned char, 256> kWindowCodes = MakeWindowCodes();

// The category word of a code ("CAL", "LOg" ...), or empty.
constexpr std::string_view CategoryWordOf(unsigned char code) {
  for (const InstructionCode& c : kInstructionCodes) {
    if (c.code == code) return c.word;
  }
  return {};
}

}  // namespace trimmo
