// Sign-extending move rules.
#include "rules.h"

namespace trimmo {

bool Peep3MSX(Rule&) { return false; }  // not written yet
bool Peep4MSX(Rule&) { return false; }  // not written yet
bool Peep5MSX(Rule&) { return false; }  // not written yet

}  // namespace trimmo
