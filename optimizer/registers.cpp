// Register family tests.
#include "registers.h"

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

bool IsWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         c == '_' || c == '$' || c == '@';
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

bool NamesAFamily(std::string_view operand) {
  const Family& a = kFamilies[0];
  return NamesRegister(operand, a.wide) || NamesRegister(operand, a.half) ||
         NamesRegister(operand, a.low);
}

bool NamesFamily(std::string_view operand, std::string_view reg) {
  const Family* f = FamilyOf(reg);
  if (f == nullptr) return NamesRegister(operand, reg);
  return NamesRegister(operand, f->wide) || NamesRegister(operand, f->half) ||
         NamesRegister(operand, f->low);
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
