// Register family tests: whether register texts name one machine register,
// possibly at different widths.
#pragma once

#include <string_view>

namespace trimmo {

bool SameRegisterFamily(std::string_view a, std::string_view b);
bool SameRegisterFamily3(std::string_view a, std::string_view b, std::string_view c);
bool SameRegisterFamily4(std::string_view a, std::string_view b, std::string_view c,
                         std::string_view d);

// True when `reg` is "eax", "ax" or "al".
bool IsAFamily(std::string_view reg);
// True when `operand` contains register `reg` as a whole word ("[eax+4]"
// names eax, "[total]" names nothing).
bool NamesRegister(std::string_view operand, std::string_view reg);
// True when `operand` names any register of the a family.
bool NamesAFamily(std::string_view operand);

// True when `operand` contains, as a whole word, a register of `reg`'s
// family ("[ebx+4]" names the family of ebx, bx and bl). A register in no
// family (ebp, esp) is of its own family only; an empty `reg` names nothing.
bool NamesFamily(std::string_view operand, std::string_view reg);

// The width class of a register text: 32, 16 or 8 bits (esp, ebp, sp, bp
// included), 0 for anything that is not a register.
int RegisterWidth(std::string_view reg);
// True when register `a` is of a wider width class than register `b`
// (32 > 16 > 8). False when either is not a register.
bool Wider(std::string_view a, std::string_view b);

// True when `operand` is "[" + reg + "]", with or without a width prefix
// ("L: [ecx]"), and nothing else.
bool IsBareAddress(std::string_view operand, std::string_view reg);

}  // namespace trimmo
