// Integer floating-point load rules.
#include "rules.h"

namespace trimmo {

bool Peep2fild(Rule&) { return false; }  // not written yet

}  // namespace trimmo
