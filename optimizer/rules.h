// Every rule procedure. Each returns true when it fired (and edited the
// store), false when it left everything unchanged.
#pragma once

#include "rule_kit.h"
#include "rule_match.h"

namespace trimmo {

// One- and two-line rules.
bool Peep1ADD(Rule& r);
bool Peep1SUB(Rule& r);
bool Peep1LIT(Rule& r);
bool Peep2fild(Rule& r);
bool Peep2fld(Rule& r);
bool Peep2LA(Rule& r);
bool Peep2LDI(Rule& r);
bool Peep2LIT(Rule& r);
bool Peep2LOD(Rule& r);
bool Peep2LOg(Rule& r);
bool Peep2MOV(Rule& r);
// Three-line rules.
bool Peep3CAL(Rule& r);
bool Peep3fld(Rule& r);
bool Peep3Jcc(Rule& r);
bool Peep3LA(Rule& r);
bool Peep3LDI(Rule& r);
bool Peep3LIT(Rule& r);
bool Peep3LOD(Rule& r);
bool Peep3MOV(Rule& r);
bool Peep3MSX(Rule& r);
// Four-line rules.
bool Peep4CAL(Rule& r);
bool Peep4LIT(Rule& r);
bool Peep4LOD(Rule& r);
bool Peep4MOV(Rule& r);
bool Peep4MSX(Rule& r);
bool Peep4NOT(Rule& r);
// Five-line rules.
bool Peep5CAL(Rule& r);
bool Peep5LIT(Rule& r);
bool Peep5LOD(Rule& r);
bool Peep5MSX(Rule& r);
// Long windows.
bool Peep6CAL(Rule& r);
bool Peep6LOD(Rule& r);
bool Peep7LOD(Rule& r);
bool Peep8CAL(Rule& r);
bool Peep8LOD(Rule& r);
bool Peep9CAL(Rule& r);
bool Peep10CAL(Rule& r);
bool Peep12CAL(Rule& r);
bool Peep13CAL(Rule& r);

}  // namespace trimmo
