// The line store: the numbered records of the current statement group.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "line_format.h"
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
//
// Most instruction lines are held as their own text (AppendText) instead of
// a record laid out from it: their fields are read where they lie in the
// text, they are written back from it, and their record is filled from the
// text only when someone asks for it (operator[]), as a copy to read. A rule
// copies such a line by parsing its text into the new record.
class LineStore {
 public:
  LineStore();
  LineStore(const LineStore&) = delete;
  LineStore& operator=(const LineStore&) = delete;

  int count() const noexcept { return count_; }
  // Record n; a line held as text has its record filled first.
  LineRecord& operator[](int n) {                  // 1 <= n <= count()
    if (n < 1 || n > count()) OutOfRange();
    return RecordOf(index_[Place(n)]);
  }
  const LineRecord& operator[](int n) const {
    if (n < 1 || n > count()) OutOfRange();
    return RecordOf(index_[Place(n)]);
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
  // search the padding for them.
  struct Entry {
    LineRecord* record;
    int slot;
    uint16_t operand_end = kEndUnknown;
    uint16_t note_end = kEndUnknown;
    // A line held as text: the line (its first byte, the marker, kept
    // current), its TAB's place and whether it is written as it stands.
    // Null for a line held as a record.
    char* text = nullptr;
    uint16_t text_size = 0;
    uint16_t tab = 0;
    bool written_as_is = false;
    bool record_filled = true;  // false: `record` is not laid out yet
    // False: the record's operand and note hold their texts up to the ends
    // above, and what lies past those is not laid out yet (a rule's copy).
    bool padded = true;

    bool live() const { return (text != nullptr ? text[0] : record->marker) != '-'; }
    unsigned char code() const {
      return static_cast<unsigned char>(text != nullptr ? text[2] : record->code);
    }
  };
  const Entry& EntryOf(int n) const { return index_[Place(n)]; }
  // Entry n, range-tested like operator[].
  const Entry& CheckedEntryOf(int n) const {
    if (n < 1 || n > count()) OutOfRange();
    return index_[Place(n)];
  }

  // Appends instruction line `line`, held as its text as `shape` says
  // (REQUIRES: shape.held_as_text, as ShapeOfLine found it for `line`).
  // The text is copied into the store.
  const Entry& AppendText(std::string_view line, const LineShape& shape);

  // Makes `to`'s record a copy of `from`'s line with its field ends. The
  // copy's padding is left to be laid when the ends are known: see
  // CompleteRecord.
  static void CopyLine(const Entry& from, Entry& to);
  // Lays whatever `entry`'s record lacks (its fields from its text, or its
  // padding), so that it is whole.
  static void CompleteRecord(Entry& entry);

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
  // The record of `entry`, filled from its text on first need. The record
  // is a copy of what the text says, so filling it leaves the line as it
  // was: the store's const readers may fill it too.
  LineRecord& RecordOf(const Entry& entry) const {
    if (!entry.record_filled || !entry.padded) CompleteRecord(const_cast<Entry&>(entry));
    return *entry.record;
  }
  // Room for `size` bytes of text, laid in blocks kept from group to group.
  char* TextRoom(std::size_t size) {
    if (static_cast<std::size_t>(text_end_ - text_at_) < size) NextTextBlock();
    char* at = text_at_;
    text_at_ += size;
    return at;
  }
  void NextTextBlock();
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

  // The texts of lines held as text: blocks handed out in order within a
  // group, each line inside one block (a held line is at most a few
  // hundred bytes).
  static constexpr std::size_t kTextBlockBytes = 64 * 1024;
  std::vector<std::unique_ptr<char[]>> text_blocks_;
  std::size_t text_block_ = 0;  // the block text_at_ lies in, + 1 (0: none yet)
  char* text_at_ = nullptr;
  char* text_end_ = nullptr;
};

}  // namespace trimmo
