// Address load rules.
#include "rules.h"

namespace trimmo {

bool Peep2LA(Rule&) { return false; }  // not written yet
bool Peep3LA(Rule&) { return false; }  // not written yet

}  // namespace trimmo
