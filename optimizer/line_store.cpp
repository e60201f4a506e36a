// The line store: record contents live in fixed blocks that are reused from
// group to group; the numbering is an array of pointers into them, so an
// insertion moves pointers, never record contents.
#include "line_store.h"

#include <cstddef>
#include <cstring>

#include "short_copy.h"
#include "text_functions.h"

namespace trimmo {

namespace {
constexpr int kInitialCapacity = 4096;
}  // namespace

LineStore::LineStore() {
  // The numbering's array is all gap at first: records are laid in front of
  // the gap, which sits behind the last record until an insertion moves it.
  index_.resize(kInitialCapacity + 1, Entry{nullptr, -1});
  gap_at_ = 1;
  gap_size_ = kInitialCapacity;
  for (int b = 0; b < kInitialCapacity / kRecordsPerBlock; ++b) AddBlock();
}

void LineStore::OutOfRange() { Halt("Line store index out of range"); }

// Not cleared: every record is filled whole before it is read (parsed,
// copied in, or a rule's copy), so the blocks' pages are touched only as
// the groups need them.
void LineStore::AddBlock() {
  blocks_.push_back(std::make_unique_for_overwrite<LineRecord[]>(kRecordsPerBlock));
}

void LineStore::Clear() noexcept {
  gap_at_ = 1;
  gap_size_ = index_.size() - 1;
  used_ = 0;
  count_ = 0;
  text_block_ = 0;
  text_at_ = text_end_ = nullptr;
}

void LineStore::NextTextBlock() {
  if (text_block_ == text_blocks_.size()) {
    text_blocks_.push_back(std::make_unique_for_overwrite<char[]>(kTextBlockBytes));
  }
  text_at_ = text_blocks_[text_block_++].get();
  text_end_ = text_at_ + kTextBlockBytes;
}

const LineStore::Entry& LineStore::AppendText(std::string_view line, const LineShape& shape) {
  if (gap_at_ != count_ + 1 || gap_size_ == 0) GapTo(count_ + 1);
  Entry& e = index_[static_cast<std::size_t>(gap_at_)];
  char* const text = TextRoom(line.size());
  std::memcpy(text, line.data(), line.size());
  e.slot = used_;
  e.record = NewSlot();
  e.operand_end = shape.ends.operand;
  e.note_end = shape.ends.note;
  e.text = text;
  e.text_size = static_cast<uint16_t>(line.size());
  e.tab = shape.tab;
  e.written_as_is = shape.written_as_is;
  e.record_filled = false;
  e.padded = true;  // once filled from the text
  ++gap_at_;
  --gap_size_;
  ++count_;
  return e;
}

void LineStore::CopyLine(const Entry& from, Entry& to) {
  to.operand_end = from.operand_end;
  to.note_end = from.note_end;
  if (!from.record_filled) {
    ParseHeldLine(std::string_view(from.text, from.text_size), from.tab,
                  FieldEnds{from.operand_end, from.note_end}, *to.record);
    to.padded = false;
  } else if (from.operand_end != kEndUnknown && from.note_end != kEndUnknown) {
    // The head whole, the operand and the note up to their ends.
    const char* const f = reinterpret_cast<const char*>(from.record);
    char* const t = reinterpret_cast<char*>(to.record);
    constexpr std::size_t kHeadBytes = offsetof(LineRecord, operand);
    std::memcpy(t, f, kHeadBytes);
    CopyShort(to.record->operand, from.record->operand, from.operand_end);
    CopyShort(to.record->note, from.record->note, from.note_end);
    to.padded = false;
  } else {
    *to.record = *from.record;  // padded: its ends are not known
    to.padded = true;
  }
}

void LineStore::CompleteRecord(Entry& entry) {
  LineRecord& r = *entry.record;
  if (!entry.record_filled) {
    ParseLine(std::string_view(entry.text, entry.text_size), r);
    entry.record_filled = true;
  } else {
    FillBlanks(r.operand + entry.operand_end, sizeof r.operand - entry.operand_end);
    FillBlanks(r.note + entry.note_end, sizeof r.note - entry.note_end);
  }
  entry.padded = true;
}

LineRecord& LineStore::Append() {
  // The gap behind the last record; while a group is read it is there
  // already, with room.
  if (gap_at_ != count_ + 1 || gap_size_ == 0) GapTo(count_ + 1);
  LineRecord* record = NewSlot();
  index_[static_cast<std::size_t>(gap_at_)] = Entry{record, used_ - 1};
  ++gap_at_;
  --gap_size_;
  ++count_;
  return *record;
}

void LineStore::DeleteLine(int n) {
  if (n < 1 || n > count()) OutOfRange();
  Entry& e = index_[Place(n)];
  // A line held as text keeps its marker in the text; its record, if not
  // filled yet, takes it from there when it is.
  if (e.text != nullptr) e.text[0] = '-';
  if (e.record_filled) e.record->marker = '-';
}

void LineStore::GapTo(int at) {
  if (gap_size_ == 0) {
    // Full: twice the room, the gap opened at `at` (each doubling moves
    // every entry once, so an insertion costs a constant share of it).
    std::size_t old_size = index_.size();
    std::size_t tail = old_size - static_cast<std::size_t>(at);
    index_.resize(old_size * 2);
    Entry* base = index_.data();
    std::memmove(base + index_.size() - tail, base + at, tail * sizeof(Entry));
    gap_at_ = at;
    gap_size_ = index_.size() - old_size;
    return;
  }
  Entry* base = index_.data();
  if (at < gap_at_) {
    // Records at .. gap_at_ - 1 move behind the gap.
    std::size_t n = static_cast<std::size_t>(gap_at_ - at);
    std::memmove(base + at + gap_size_, base + at, n * sizeof(Entry));
  } else if (at > gap_at_) {
    // Records gap_at_ .. at - 1 move in front of it.
    std::size_t n = static_cast<std::size_t>(at - gap_at_);
    std::memmove(base + gap_at_, base + gap_at_ + gap_size_, n * sizeof(Entry));
  }
  gap_at_ = at;
}

void LineStore::MoveGap(int at) {
  // A rule inserts a line just in front of the last insertion point or a
  // line or two behind it: the few entries between are moved one by one,
  // without a library call. Those moved and the places they move to do not
  // overlap while the gap is at least as wide as the move.
  constexpr int kFew = 4;
  const int distance = at - gap_at_;
  if (distance >= -kFew && distance <= kFew && gap_size_ >= static_cast<std::size_t>(kFew)) {
    Entry* const gap = index_.data() + gap_at_;
    const auto size = static_cast<std::ptrdiff_t>(gap_size_);
    if (distance > 0) {
      // Records gap_at_ .. at - 1 move in front of the gap.
      for (int i = 0; i < distance; ++i) gap[i] = gap[size + i];
    } else {
      // Records at .. gap_at_ - 1 move behind it.
      for (int i = distance; i < 0; ++i) gap[size + i] = gap[i];
    }
    gap_at_ = at;
    return;
  }
  GapTo(at);
}

void LineStore::InsertAfter(int n, const LineRecord& record) {
  if (n < 0 || n > count() + 1) OutOfRange();
  const Entry entry = NewEntry();
  *entry.record = record;  // copied before any renumbering: `record` may be in the store
  Number(n, entry);
}

void LineStore::InsertAfter(int n, const Entry& entry) {
  if (n < 0 || n > count() + 1) OutOfRange();
  Number(n, entry);
}

void LineStore::Number(int n, const Entry& entry) {
  const int last = count();
  // After the last record, or one past it: appended.
  const int at = n >= last ? last + 1 : n + 1;
  if (at != gap_at_ || gap_size_ == 0) MoveGap(at);
  index_[static_cast<std::size_t>(gap_at_)] = entry;
  ++gap_at_;
  --gap_size_;
  ++count_;
}

}  // namespace trimmo
