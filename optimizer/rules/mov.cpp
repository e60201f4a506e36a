// Move rules.
#include "rules.h"

namespace trimmo {

bool Peep2MOV(Rule&) { return false; }  // not written yet
bool Peep3MOV(Rule&) { return false; }  // not written yet
bool Peep4MOV(Rule&) { return false; }  // not written yet

}  // namespace trimmo
