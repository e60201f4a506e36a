// Subtract rules.
#include "rules.h"

namespace trimmo {

bool Peep1SUB(Rule&) { return false; }  // not written yet

}  // namespace trimmo
