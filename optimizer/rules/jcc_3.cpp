// Conditional jump rules: a conditional jump over an unconditional one
// becomes the opposite conditional jump to the unconditional one's target.
#include "rules.h"

namespace trimmo {

// Jcc skip; JMP far; skip:  ->  Jncc far; skip:
bool Peep3Jcc(Rule& r) {
  if (r.w.PL2$.size() != 2) Halt("LEN(PL2$) <> 2 Peep3Jcc");

  const WindowLine& l1 = r.L(1);
  const WindowLine& l2 = r.L(2);
  const WindowLine& l3 = r.L(3);
  if (!CodesAre(r, {kJMP, kLABEL})) return false;
  if (r.w.T != 0xAAA || l1.operand != l3.operand) return false;

  NewLine x = r.Copy(1);
  InvertJmp(x.record());
  x.operand(l2.operand).note(r.Join({1, 2}));
  return r.Replace({1, 2}, x);  // the label L3 stays
}

}  // namespace trimmo
