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

}  // namespace trimmo
