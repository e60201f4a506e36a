// Conditional jump rules.
#include "rules.h"

namespace trimmo {

bool Peep3Jcc(Rule&) { return false; }  // not written yet

}  // namespace trimmo
