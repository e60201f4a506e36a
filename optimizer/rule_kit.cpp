// The editing vocabulary of the rules.
#include "rule_kit.h"

namespace trimmo {

NewLine& NewLine::mnemonic(StrRef text) {
  SetField(rec_.mnemonic, sizeof rec_.mnemonic, text.view());
  return *this;
}

NewLine& NewLine::type(StrRef text) {
  SetField(&rec_.type, 1, text.view());
  return *this;
}

NewLine& NewLine::reg(StrRef text) {
  SetField(rec_.reg, sizeof rec_.reg, text.view());
  return *this;
}

NewLine& NewLine::operand(StrRef text) {
  SetField(rec_.operand, sizeof rec_.operand, text.view());
  return *this;
}

NewLine& NewLine::note(StrRef text) {
  SetField(rec_.note, sizeof rec_.note, text.view());
  return *this;
}

NewLine& NewLine::note(JoinedNotes&& joined) {
  SetField(rec_.note, sizeof rec_.note, joined.text());
  return *this;
}

void Rule::Delete(std::initializer_list<int> ks) { DeleteReturningLast(ks); }

int Rule::DeleteReturningLast(std::initializer_list<int> ks) {
  int last = 0;
  for (int k : ks) {
    store_.DeleteLine(w.N[k]);
    last = k;
  }
  return last;
}

JoinedNotes Rule::Join(std::initializer_list<int> ks) const {
  // The views are fields of store records, which do not move while the
  // rule runs.
  std::string_view notes[kMaxWindow];
  std::size_t n = 0;
  for (int k : ks) {
    if (n < kMaxWindow) notes[n++] = w.L[k].note;
  }
  return JoinedNotes(JoinNotesText(std::span<const std::string_view>(notes, n)));
}

}  // namespace trimmo
