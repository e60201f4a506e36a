// Floating-point load rules.
#include "rules.h"

namespace trimmo {

bool Peep2fld(Rule&) { return false; }  // not written yet
bool Peep3fld(Rule&) { return false; }  // not written yet

}  // namespace trimmo
