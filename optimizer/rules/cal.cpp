// Call rules.
#include "rules.h"

namespace trimmo {

bool Peep3CAL(Rule&) { return false; }  // not written yet
bool Peep4CAL(Rule&) { return false; }  // not written yet
bool Peep5CAL(Rule&) { return false; }  // not written yet
bool Peep6CAL(Rule&) { return false; }  // not written yet
bool Peep8CAL(Rule&) { return false; }  // not written yet
bool Peep9CAL(Rule&) { return false; }  // not written yet
bool Peep10CAL(Rule&) { return false; }  // not written yet
bool Peep12CAL(Rule&) { return false; }  // not written yet
bool Peep13CAL(Rule&) { return false; }  // not written yet

}  // namespace trimmo
