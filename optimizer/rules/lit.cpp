// Literal load rules.
#include "rules.h"

namespace trimmo {

bool Peep1LIT(Rule&) { return false; }  // not written yet
bool Peep2LIT(Rule&) { return false; }  // not written yet
bool Peep3LIT(Rule&) { return false; }  // not written yet
bool Peep4LIT(Rule&) { return false; }  // not written yet
bool Peep5LIT(Rule&) { return false; }  // not written yet

}  // namespace trimmo
