// Complement rules.
#include "rules.h"

namespace trimmo {

bool Peep4NOT(Rule&) { return false; }  // not written yet

}  // namespace trimmo
