// The line store: the numbered records of the current statement group.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "line_record.h"

namespace trimmo {

// Records are numbered from 1. The store grows as needed, so a group is never
// refused for its size.
//
// GUARANTEE: a reference to a record, and views of its fields, stay valid
// and keep showing that record's contents until the store is cleared for the
// next group, even across InsertAfter (which renumbers the records behind the
// insertion point but never moves record contents). Window fields rely on
// this while a rule edits the store. A record taken by NewEntry lies outside
// the numbering until InsertAfter numbers it, or unused until the store is
// cleared. A record whose entry holds known field ends is not changed in
// place afterwards (see Entry).
class LineStore {
 public:
  LineStore();
  LineStore(const LineStore&) = delete;
  LineStore& operator=(const LineStore&) = delete;

  int count() const noexcept { return count_; }
  LineRecord& operator[](int n) {                  // 1 <= n <= count()
    if (n < 1 || n > count()) OutOfRange();
    return *index_[Place(n)].record;
  }
  const LineRecord& operator[](int n) const {
    if (n < 1 || n > count()) OutOfRange();
    return *index_[Place(n)].record;
  }

  void Clear() noexcept;                      // count := 0
  LineRecord& Append();  // count + 1; returns the new record, which the caller fills whole

  void DeleteLine(int n);                     // marker := '-'
  // Inserts a copy of `record` as record n + 1; when n = count + 1 the copy is
  // appended as record n. Takes time proportional to the distance from the
  // last insertion point, not to the records behind it: a scan that inserts
  // as it moves forward costs the same for every size of group.
  void InsertAfter(int n, const LineRecord& record);

  // A number for record n's storage, unique within the group and kept
  // across insertions (0 .. slots() - 1).
  int SlotOf(int n) const {
    if (n < 1 || n > count()) OutOfRange();
    return index_[Place(n)].slot;
  }
  int slots() const noexcept { return used_; }

  // Record n and its slot, for loops that keep n within 1 .. count()
  // themselves (the window scan's): no range test. The operand's and the
  // note's lengths without trailing blanks come with it where they are
  // known (kEndUnknown where not), so that readers of the fields need not
  // search the padding for them; they lie in the entry's padding.
  struct Entry {
    LineRecord* record;
    int slot;
    uint16_t operand_end = kEndUnknown;
    uint16_t note_end = kEndUnknown;
  };
  static_assert(sizeof(Entry) == sizeof(LineRecord*) + 8, "the ends fill the entry's padding");
  const Entry& EntryOf(int n) const { return index_[Place(n)]; }
  // Entry n, range-tested like operator[].
  const Entry& CheckedEntryOf(int n) const {
    if (n < 1 || n > count()) OutOfRange();
    return index_[Place(n)];
  }

  // Records the field ends of the record Append gave last, as its parse
  // found them. REQUIRES: no insertion since that Append; the record's
  // operand and note do not change afterwards in place.
  void SetLastEnds(uint16_t operand_end, uint16_t note_end) {
    Entry& e = index_[static_cast<std::size_t>(gap_at_ - 1)];
    e.operand_end = operand_end;
    e.note_end = note_end;
  }

  // A record in fresh storage with a slot of its own, not numbered: the
  // caller fills it in place and may then number it with InsertAfter, so
  // that a new record is laid down once instead of copied in.
  Entry NewEntry() {
    const int slot = used_;
    return {NewSlot(), slot};
  }
  // Numbers `entry`, which NewEntry gave in this group and which is not
  // numbered yet, as record n + 1 (appended when n = count + 1), like the
  // copying InsertAfter.
  void InsertAfter(int n, const Entry& entry);

 private:

  [[noreturn]] static void OutOfRange();
  // The next slot's storage; inline, as every record appended or inserted
  // takes one.
  LineRecord* NewSlot() {
    const auto used = static_cast<std::size_t>(used_);  // unsigned: a shift and a mask
    const std::size_t block = used / kRecordsPerBlock;
    if (block == blocks_.size()) AddBlock();
    ++used_;
    return &blocks_[block][used % kRecordsPerBlock];
  }
  void AddBlock();
  // Puts `entry` into the numbering as record n + 1 (n already checked).
  void Number(int n, const Entry& entry);
  // The place in index_ of record n: numbers from the gap on lie behind it.
  std::size_t Place(int n) const {
    return static_cast<std::size_t>(n) + (n < gap_at_ ? 0 : gap_size_);
  }
  // Moves the gap so that it starts at record number `at`, doubling the
  // array when the gap is used up.
  void GapTo(int at);
  // GapTo, with a short move forward made inline (the common one).
  void MoveGap(int at);

  static constexpr int kRecordsPerBlock = 512;
  // Storage: blocks allocated when the store first grows past them and kept
  // for the rest of the run; slots are handed out in order within a group.
  std::vector<std::unique_ptr<LineRecord[]>> blocks_;
  int used_ = 0;
  // The numbering: index_[0] is a placeholder so that numbers start at 1;
  // records 1 .. gap_at_ - 1 come first, then a gap of gap_size_ unused
  // entries, then records gap_at_ .. count_ at the array's end. An insertion
  // fills the gap where it is, so only the entries between two insertion
  // points move; the array is kept from group to group.
  std::vector<Entry> index_;
  int gap_at_ = 1;
  std::size_t gap_size_ = 0;
  int count_ = 0;  // kept at hand: it is read for every record access
};

}  // namespace trimmo
