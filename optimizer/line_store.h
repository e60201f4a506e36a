// The line store: the numbered records of the current statement group.
#pragma once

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
  ~LineStore();
  LineStore(const LineStore&) = delete;
  LineStore& operator=(const LineStore&) = delete;

  int count() const noexcept;
  LineRecord& operator[](int n);              // 1 <= n <= count()
  const LineRecord& operator[](int n) const;

  void Clear() noexcept;                      // count := 0
  LineRecord& Append();                       // count + 1; returns the new record

  void DeleteLine(int n);                     // marker := '-'
  // Inserts a copy of `record` as record n + 1; when n = count + 1 the copy is
  // appended as record n.
  void InsertAfter(int n, const LineRecord& record);

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace trimmo
