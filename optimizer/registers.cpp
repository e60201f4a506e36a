// Register family tests.
#include "registers.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace trimmo {

namespace {

// The six families, numbered in this order:
//   0: eax ax al   1: ebx bx bl   2: ecx cx cl   3: edx dx dl
//   4: esi si      5: edi di
// A family is told from the last two letters of its names (the 32-bit name
// is "e" and the 16-bit one), so a text is classified by its letters
// instead of being compared with each of the sixteen names.
constexpr int kNoFamily = -1;

// The family of the two-letter name `a` `b` (ax .. dx, al .. dl, si, di).
int FamilyOfPair(char a, char b) {
  if (a >= 'a' && a <= 'd' && (b == 'x' || b == 'l')) return a - 'a';
  if (b == 'i') {
    if (a == 's') return 4;
    if (a == 'd') return 5;
  }
  return kNoFamily;
}

// The family of the register text, kNoFamily for any other text (ah, ebp,
// "EAX", "[eax]", "").
int FamilyOf(std::string_view text) {
  if (text.size() == 2) return FamilyOfPair(text[0], text[1]);
  // "e" + a 16-bit name; no "e" + an 8-bit one ("eal" is no register).
  if (text.size() == 3 && text[0] == 'e' && text[2] != 'l') return FamilyOfPair(text[1], text[2]);
  return kNoFamily;
}

constexpr std::array<bool, 256> MakeWordChars() {
  std::array<bool, 256> t{};
  for (int c = 0; c < 256; ++c) {
    t[static_cast<std::size_t>(c)] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                     (c >= '0' && c <= '9') || c == '_' || c == '$' || c == '@';
  }
  return t;
}
constexpr std::array<bool, 256> kWordChars = MakeWordChars();

bool IsWordChar(char c) { return kWordChars[static_cast<unsigned char>(c)]; }

// True when one of the operand's words (runs of word characters) is a
// register of `family`. Its names are the letter of the family followed by
// "x" or "l" (ax, al), or by "i" for si and di, and the same with an "e"
// in front, but for the 8-bit ones (eax, esi; no "eal"). So only the places
// of that letter are looked at, and the word around each.
bool NamesMember(std::string_view operand, int family) {
  const char letter = family < 4 ? static_cast<char>('a' + family) : family == 4 ? 's' : 'd';
  const char* const begin = operand.data();
  const char* const end = begin + operand.size();
  for (const char* p = begin; end - p >= 2; ++p) {
    p = static_cast<const char*>(std::memchr(p, letter, static_cast<std::size_t>(end - p - 1)));
    if (p == nullptr) return false;
    const char tail = p[1];
    if (family < 4 ? tail != 'x' && tail != 'l' : tail != 'i') continue;
    if (p + 2 != end && IsWordChar(p[2])) continue;  // the word goes on
    if (p == begin || !IsWordChar(p[-1])) return true;
    if (p[-1] == 'e' && tail != 'l' && (p - 1 == begin || !IsWordChar(p[-2]))) return true;
  }
  return false;
}

// True for the two-letter names of the 16-bit registers (ax .. dx, si, di,
// sp, bp), whose "e" names are the 32-bit ones.
bool IsWordPair(char a, char b) {
  if (b == 'x') return a >= 'a' && a <= 'd';
  if (b == 'i') return a == 's' || a == 'd';
  if (b == 'p') return a == 's' || a == 'b';
  return false;
}

}  // namespace

bool SameRegisterFamily(std::string_view a, std::string_view b) {
  const int f = FamilyOf(a);
  if (f == kNoFamily) return a == b;
  return FamilyOf(b) == f;  // b equal to a is of a's family too
}

bool SameRegisterFamily3(std::string_view a, std::string_view b, std::string_view c) {
  return SameRegisterFamily(a, b) && SameRegisterFamily(a, c);
}

bool SameRegisterFamily4(std::string_view a, std::string_view b, std::string_view c,
                         std::string_view d) {
  return SameRegisterFamily(a, b) && SameRegisterFamily(a, c) && SameRegisterFamily(a, d);
}

bool IsAFamily(std::string_view reg) { return FamilyOf(reg) == 0; }

bool NamesRegister(std::string_view operand, std::string_view reg) {
  if (reg.empty()) return false;
  for (std::size_t at = operand.find(reg); at != std::string_view::npos;
       at = operand.find(reg, at + 1)) {
    bool starts_word = at == 0 || !IsWordChar(operand[at - 1]);
    std::size_t end = at + reg.size();
    bool ends_word = end == operand.size() || !IsWordChar(operand[end]);
    if (starts_word && ends_word) return true;
  }
  return false;
}

bool NamesAFamily(std::string_view operand) { return NamesMember(operand, 0); }

bool NamesFamily(std::string_view operand, std::string_view reg) {
  const int f = FamilyOf(reg);
  if (f == kNoFamily) return NamesRegister(operand, reg);
  return NamesMember(operand, f);
}

int RegisterWidth(std::string_view reg) {
  // 32 bits: "e" + a 16-bit name; 8 bits: al .. dl and ah .. dh.
  if (reg.size() == 3) return reg[0] == 'e' && IsWordPair(reg[1], reg[2]) ? 32 : 0;
  if (reg.size() != 2) return 0;
  if (IsWordPair(reg[0], reg[1])) return 16;
  return reg[0] >= 'a' && reg[0] <= 'd' && (reg[1] == 'l' || reg[1] == 'h') ? 8 : 0;
}

bool Wider(std::string_view a, std::string_view b) {
  int wa = RegisterWidth(a), wb = RegisterWidth(b);
  return wa != 0 && wb != 0 && wa > wb;
}

bool IsBareAddress(std::string_view operand, std::string_view reg) {
  if (operand.size() > 3 && operand[1] == ':' && operand[2] == ' ') operand.remove_prefix(3);
  return !reg.empty() && operand.size() == reg.size() + 2 && operand.front() == '[' &&
         operand.back() == ']' && operand.substr(1, reg.size()) == reg;
}

}  // namespace trimmo
