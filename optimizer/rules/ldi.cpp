// Indirect load rules.
#include "rules.h"

namespace trimmo {

bool Peep2LDI(Rule&) { return false; }  // not written yet
bool Peep3LDI(Rule&) { return false; }  // not written yet

}  // namespace trimmo
