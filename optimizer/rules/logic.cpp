// Logical operation rules.
#include "rules.h"

namespace trimmo {

bool Peep2LOg(Rule&) { return false; }  // not written yet

}  // namespace trimmo
