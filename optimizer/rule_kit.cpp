// The editing vocabulary of the rules.
#include "rule_kit.h"

#include <cstring>

namespace trimmo {

// Carries out the edits of a rule case. A setter gets its record through Own(), which first moves
// an already inserted line to a fresh slot, and writes the text at once; operand and note setters
// also keep the field's end current. Rule deletes window lines by their store index, and Replace
// then inserts new lines after the last one deleted.
NewLine& NewLine::mnemonic(FieldText text) & {
  LineRecord& r = Own();
  SetField(r.mnemonic, sizeof r.mnemonic, text.view());
  return *this;
}

NewLine& NewLine::type(FieldText text) & {
  SetField(&Own().type, 1, text.view());
  return *this;
}

NewLine& NewLine::reg(FieldText text) & {
  LineRecord& r = Own();
  SetField(r.reg, sizeof r.reg, text.view());
  return *this;
}

NewLine& NewLine::operand(FieldText text) & {
  LineRecord& r = Own();
  at_.operand_end = static_cast<uint16_t>(SetFieldReturningEnd(r.operand, sizeof r.operand, text.view(), at_.operand_end));
  return *this;
}

NewLine& NewLine::note(FieldText text) & {
  LineRecord& r = Own();
  at_.note_end = static_cast<uint16_t>(SetFieldReturningEnd(r.note, sizeof r.note, text.view(), at_.note_end));
  return *this;
}

NewLine& NewLine::note(JoinedNotes&& joined) & {
  LineRecord& r = Own();
  at_.note_end = static_cast<uint16_t>(SetFieldReturningEnd(r.note, sizeof r.note, joined.text(), at_.note_end));
  return *this;
}

void NewLine::Unshare() {
  at_ = FreshCopy(*store_, at_);
  // The fresh slot has no number yet, so later setters write in place and the next insertion
  // numbers it without another copy.
  numbered_ = false;
}

void NewLine::InsertInto(int n) const {
  if (numbered_) {
    InsertCopyInto(n);
    return;
  }
  store_->InsertAfter(n, at_);
  // From here on a setter or second insertion must copy first, or it would alter the line already
  // in the store.
  numbered_ = true;
}

void NewLine::InsertCopyInto(int n) const {
  // Inserted again: a copy in a fresh slot, with the same field ends.
  store_->InsertAfter(n, FreshCopy(*store_, at_));
}

void NewLine::CopyRegisterBytes(const LineRecord& from) {
  std::memcpy(Own().reg, from.reg, sizeof from.reg);
}

void Rule::CopyRegisterField(NewLine& x, int k) const { x.CopyRegisterBytes(store_[w.N[k]]); }

bool Rule::Delete(EditLines ks) {
  DeleteReturningLast(ks);
  return true;
}

int Rule::DeleteReturningLast(const EditLines& ks) {
  fired_at_ = ks.at();
  edited_ = true;
  int last = 0;
  for (int k : ks.lines()) {
    store_.DeleteLine(w.N[k]);
    last = k;
  }
  // The last line listed, not the highest: {1, 2} gives 2, {2, 1} gives 1.
  return last;
}

JoinedNotes Rule::Join(std::initializer_list<int> ks) const {
  // The views are fields of store records, which do not move while the
  // rule runs.
  std::string_view notes[kMaxWindow];
  std::size_t n = 0;
  for (int k : ks) {
    // Entries beyond kMaxWindow are dropped; a k past the window adds an empty note.
    if (n < kMaxWindow) notes[n++] = L(k).note;
  }
  return JoinedNotes(JoinFieldNotes(std::span<const std::string_view>(notes, n)));
}

}  // namespace trimmo
