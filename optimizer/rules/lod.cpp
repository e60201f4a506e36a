// Load rules.
#include "rules.h"

namespace trimmo {

bool Peep2LOD(Rule&) { return false; }  // not written yet
bool Peep3LOD(Rule&) { return false; }  // not written yet
bool Peep4LOD(Rule&) { return false; }  // not written yet
bool Peep5LOD(Rule&) { return false; }  // not written yet
bool Peep6LOD(Rule&) { return false; }  // not written yet
bool Peep7LOD(Rule&) { return false; }  // not written yet
bool Peep8LOD(Rule&) { return false; }  // not written yet

}  // namespace trimmo
