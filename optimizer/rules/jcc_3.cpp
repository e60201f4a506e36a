// Conditional jump rules: a conditional jump over an unconditional one
// becomes the opposite conditional jump to the unconditional one's target.
#include "rules.h"

namespace trimmo {

bool Peep3Jcc(Rule& r) {
  if (r.w.PL2$.size() != 2) Halt("LEN(PL2$) <> 2 Peep3Jcc");

  const WindowLine& L1 = r.L(1);
  const WindowLine& L2 = r.L(2);
  const WindowLine& L3 = r.L(3);
  // Jcc l / JMP n / l:  ->  Jncc n / l:
  if (!CodesAre(r, {kJMP, kLABEL})) return false;
  if (!TypesAre(r, {"\xFA\xFA\xFA"}) || L1.operand != L3.operand) return false;

  NewLine x = r.Copy(1);
  InvertJmp(x.record());
  x.operand(L2.operand).note(r.Join({1, 2}));
  return r.Replace({1, 2}, x);  // the label L3 stays
}

}  // namespace trimmo
