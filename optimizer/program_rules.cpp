// The optimizer's rule table and dispatch table.
#include "rule_table.h"
#include "rules.h"

namespace trimmo {

namespace {

const RuleTableRow kRuleTable[] = {
    {0x84, "CAL", SizeBits({3, 4, 5, 6, 8, 9, 10, 12, 13})},
    {0x9F, "LIT", SizeBits({1, 2, 3, 4, 5})},
    {0x9D, "LOD", SizeBits({2, 3, 4, 5, 6, 7, 8})},
    {0xA0, "MOV", SizeBits({2, 3, 4})},
    {0xA1, "MSX", SizeBits({3, 4, 5})},
    {0x9A, "LA", SizeBits({2, 3})},
    {0x9E, "LDI", SizeBits({2, 3})},
    {0x81, "ADD", SizeBits({1})},
    {0xE2, "LOg", SizeBits({2})},
    {0xA5, "NOT", SizeBits({4})},
    {0xC6, "SUB", SizeBits({1})},
    {0xD7, "fld", SizeBits({2, 3})},
    {0xD2, "fild", SizeBits({2})},
    {0xE3, "JJc", SizeBits({3})},
    {0xE4, "JJt", SizeBits({3})},
};

#define RULE(size, code, proc) {size, code, proc, #proc}

const DispatchEntry kDispatchTable[] = {
    RULE(1, 0x81, Peep1ADD),  RULE(1, 0x9F, Peep1LIT),  RULE(1, 0xC6, Peep1SUB),
    RULE(2, 0xE2, Peep2LOg),  RULE(2, 0xD2, Peep2fild), RULE(2, 0xD7, Peep2fld),
    RULE(2, 0x9A, Peep2LA),   RULE(2, 0x9E, Peep2LDI),  RULE(2, 0x9F, Peep2LIT),
    RULE(2, 0x9D, Peep2LOD),  RULE(2, 0xA0, Peep2MOV),
    RULE(3, 0x84, Peep3CAL),  RULE(3, 0xD7, Peep3fld),  RULE(3, 0xE3, Peep3Jcc),
    RULE(3, 0xE4, Peep3Jcc),  RULE(3, 0x9A, Peep3LA),   RULE(3, 0x9E, Peep3LDI),
    RULE(3, 0x9F, Peep3LIT),  RULE(3, 0x9D, Peep3LOD),  RULE(3, 0xA0, Peep3MOV),
    RULE(3, 0xA1, Peep3MSX),
    RULE(4, 0x84, Peep4CAL),  RULE(4, 0x9F, Peep4LIT),  RULE(4, 0x9D, Peep4LOD),
    RULE(4, 0xA0, Peep4MOV),  RULE(4, 0xA1, Peep4MSX),  RULE(4, 0xA5, Peep4NOT),
    RULE(5, 0x84, Peep5CAL),  RULE(5, 0x9F, Peep5LIT),  RULE(5, 0x9D, Peep5LOD),
    RULE(5, 0xA1, Peep5MSX),
    RULE(6, 0x84, Peep6CAL),  RULE(6, 0x9D, Peep6LOD),
    RULE(7, 0x9D, Peep7LOD),
    RULE(8, 0x84, Peep8CAL),  RULE(8, 0x9D, Peep8LOD),
    RULE(9, 0x84, Peep9CAL),
    RULE(10, 0x84, Peep10CAL),
    RULE(12, 0x84, Peep12CAL),
    RULE(13, 0x84, Peep13CAL),
};

#undef RULE

// The procedures whose every case opens with its code test, so that a window
// whose codes none of them takes is declined before any other test of it:
// the literal rules after their openings, the call rules after their test
// of line 2's code. Not among them: the call rules that first ask for a
// returned string; Peep2fild, which looks line 2's code up in a table; and
// the one-line rules, which test no codes.
const ProbedProcedure kOpenWithCodes[] = {
    Peep2LOg, Peep2fld,  Peep2LA,   Peep2LDI,  Peep2LOD,  Peep2MOV,  Peep3fld,  Peep3Jcc,
    Peep3LA,  Peep3LDI,  Peep3LOD,  Peep3MOV,  Peep3MSX,  Peep4LOD,  Peep4MOV,  Peep4MSX,
    Peep4NOT, Peep5LOD,  Peep5MSX,  Peep6LOD,  Peep7LOD,  Peep8LOD,  Peep8CAL,  Peep9CAL,
    Peep3CAL, Peep4CAL,  Peep5CAL,  Peep6CAL,
    {Peep2LIT, OpenPeep2LIT}, {Peep3LIT, OpenPeep3LIT}, {Peep4LIT, OpenPeep4LIT},
    {Peep5LIT, OpenPeep5LIT},
};

}  // namespace

std::span<const RuleTableRow> ProgramRuleTable() { return kRuleTable; }
std::span<const DispatchEntry> ProgramDispatchTable() { return kDispatchTable; }

const RuleSet& ProgramRules() {
  static const RuleSet rules(kRuleTable, kDispatchTable, kOpenWithCodes);
  return rules;
}

}  // namespace trimmo
