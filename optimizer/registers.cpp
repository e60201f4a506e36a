// Register family tests.
#include "registers.h"

#include <array>
#include <cstddef>

namespace trimmo {

namespace {

struct Family {
  std::string_view wide, half, low;  // low is empty for si and di
};

// Checked in this order.
constexpr Family kFamilies[] = {
    {"eax", "ax", "al"}, {"ebx", "bx", "bl"}, {"ecx", "cx", "cl"},
    {"edx", "dx", "dl"}, {"esi", "si", ""},   {"edi", "di", ""},
};

bool IsMember(const Family& f, std::string_view text) {
  return text == f.wide || text == f.half || (!f.low.empty() && text == f.low);
}

const Family* FamilyOf(std::string_view text) {
  for (const Family& f : kFamilies) {
    if (IsMember(f, text)) return &f;
  }
  return nullptr;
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
// member of `f`. A register name is all word characters, so it stands in
// the operand as a whole word exactly when it is one of these runs: one
// pass finds all three widths.
bool NamesMember(std::string_view operand, const Family& f) {
  std::size_t i = 0;
  while (i < operand.size()) {
    if (!IsWordChar(operand[i])) {
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < operand.size() && IsWordChar(operand[end])) ++end;
    if (end - i <= 3 && IsMember(f, operand.substr(i, end - i))) return true;
    i = end;
  }
  return false;
}

}  // namespace

bool SameRegisterFamily(std::string_view a, std::string_view b) {
  if (a == b) return true;
  const Family* f = FamilyOf(a);
  return f != nullptr && IsMember(*f, b);
}

bool SameRegisterFamily3(std::string_view a, std::string_view b, std::string_view c) {
  return SameRegisterFamily(a, b) && SameRegisterFamily(a, c);
}

bool SameRegisterFamily4(std::string_view a, std::string_view b, std::string_view c,
                         std::string_view d) {
  return SameRegisterFamily(a, b) && SameRegisterFamily(a, c) && SameRegisterFamily(a, d);
}

bool IsAFamily(std::string_view reg) { return IsMember(kFamilies[0], reg); }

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

bool NamesAFamily(std::string_view operand) { return NamesMember(operand, kFamilies[0]); }

bool NamesFamily(std::string_view operand, std::string_view reg) {
  const Family* f = FamilyOf(reg);
  if (f == nullptr) return NamesRegister(operand, reg);
  return NamesMember(operand, *f);
}

int RegisterWidth(std::string_view reg) {
  struct Width {
    std::string_view name;
    int bits;
  };
  static constexpr Width kWidths[] = {
      {"eax", 32}, {"ebx", 32}, {"ecx", 32}, {"edx", 32}, {"esi", 32}, {"edi", 32},
      {"esp", 32}, {"ebp", 32}, {"ax", 16},  {"bx", 16},  {"cx", 16},  {"dx", 16},
      {"si", 16},  {"di", 16},  {"sp", 16},  {"bp", 16},  {"al", 8},   {"bl", 8},
      {"cl", 8},   {"dl", 8},   {"ah", 8},   {"bh", 8},   {"ch", 8},   {"dh", 8},
  };
  for (const Width& w : kWidths) {
    if (w.name == reg) return w.bits;
  }
  return 0;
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
