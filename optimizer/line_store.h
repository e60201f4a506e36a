// The line store: the numbered records of the current statement group.
#pragma once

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
// this while a rule edits the store.
class LineStore {
 public:
  LineStore();
  LineStore(const LineStore&) = delete;
  LineStore& operator=(const LineStore&) = delete;

  int count() const noexcept { return count_; }
  LineRecord& operator[](int n) {                  // 1 <= n <= count()
    if (n < 1 || n > count()) OutOfRange();
    return *index_[n];
  }
  const LineRecord& operator[](int n) const {
    if (n < 1 || n > count()) OutOfRange();
    return *index_[n];
  }

  void Clear() noexcept;                      // count := 0
  LineRecord& Append();                       // count + 1; returns the new record

  void DeleteLine(int n);                     // marker := '-'
  // Inserts a copy of `record` as record n + 1; when n = count + 1 the copy is
  // appended as record n.
  void InsertAfter(int n, const LineRecord& record);

  // A number for record n's storage, unique within the group and kept
  // across insertions (0 .. slots() - 1).
  int SlotOf(int n) const {
    if (n < 1 || n > count()) OutOfRange();
    return slot_of_[n];
  }
  int slots() const noexcept { return used_; }

 private:
  [[noreturn]] static void OutOfRange();
  LineRecord* NewSlot();

  // Storage: blocks allocated when the store first grows past them and kept
  // for the rest of the run; slots are handed out in order within a group.
  std::vector<std::unique_ptr<LineRecord[]>> blocks_;
  int used_ = 0;
  // index_[n] is record n; index_[0] is a placeholder so that numbers start
  // at 1.
  std::vector<LineRecord*> index_;
  std::vector<int> slot_of_;  // by record number, parallel to index_
  int count_ = 0;             // index_.size() - 1, kept at hand: it is read
                              // for every record access
};

}  // namespace trimmo
