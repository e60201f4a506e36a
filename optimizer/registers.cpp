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

}  // namespace trimmo
