// Add rules.
#include "rules.h"

namespace trimmo {

bool Peep1ADD(Rule&) { return false; }  // not written yet

}  // namespace trimmo
