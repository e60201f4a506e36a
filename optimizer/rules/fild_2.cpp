// Integer floating-point load rules: an integer load onto the stack followed
// by a stack-form operation becomes the integer form of that operation.
#include "rules.h"

namespace trimmo {

namespace {

struct IntegerForm {
  unsigned char stack_code;  // code of the stack-form operation
  const char* mnemonic;      // its integer-operand form
  unsigned char code;
};

constexpr IntegerForm kIntegerForms[] = {
    {kFADD, "fiadd", kFIADD},  {kFMUL, "fimul", kFIMUL}, {kFDIV, "fidiv", kFIDIV},
    {kFDIVR, "fidivr", kFIDIVR}, {kFSUB, "fisub", kFISUB}, {kFSUBR, "fisubr", kFISUBR},
};

const IntegerForm* FindIntegerForm(unsigned char stack_code) {
  for (const IntegerForm& f : kIntegerForms)
    if (f.stack_code == stack_code) return &f;
  return nullptr;
}

}  // namespace

bool Peep2fild(Rule& r) {
  const WindowLine& L2 = r.L(2);
  // fild [m] / fadd st  ->  fiadd [m]   (fmul, fdiv, fdivr, fsub, fsubr likewise)
  const IntegerForm* form = FindIntegerForm(Code(r, 2));
  if (form == nullptr) return false;
  if (!TypesAre(r, {"I\xFA", "L\xFA"})) return false;  // I or L, then the stack top
  if (!IsStackTop(L2)) return false;

  return r.Replace({1, 2}, r.Copy(1).mnemonic(form->mnemonic).code(form->code).note(r.Join({1, 2})));
}

}  // namespace trimmo
