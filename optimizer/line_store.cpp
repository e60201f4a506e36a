// The line store: record contents live in fixed blocks that are reused from
// group to group; the numbering is an array of pointers into them, so an
// insertion moves pointers, never record contents.
#include "line_store.h"

#include "text_functions.h"

namespace trimmo {

namespace {
constexpr int kRecordsPerBlock = 512;
constexpr int kInitialCapacity = 4096;
}  // namespace

LineStore::LineStore() {
  index_.reserve(kInitialCapacity + 1);
  slot_of_.reserve(kInitialCapacity + 1);
  index_.push_back(nullptr);
  slot_of_.push_back(-1);
  for (int b = 0; b < kInitialCapacity / kRecordsPerBlock; ++b) {
    blocks_.push_back(std::make_unique<LineRecord[]>(kRecordsPerBlock));
  }
}

void LineStore::OutOfRange() { Halt("Line store index out of range"); }

LineRecord* LineStore::NewSlot() {
  std::size_t block = static_cast<std::size_t>(used_ / kRecordsPerBlock);
  if (block == blocks_.size()) blocks_.push_back(std::make_unique<LineRecord[]>(kRecordsPerBlock));
  LineRecord* slot = &blocks_[block][used_ % kRecordsPerBlock];
  ++used_;
  return slot;
}

void LineStore::Clear() noexcept {
  index_.resize(1);
  slot_of_.resize(1);
  used_ = 0;
  count_ = 0;
}

LineRecord& LineStore::Append() {
  int slot = used_;
  LineRecord* record = NewSlot();
  index_.push_back(record);
  slot_of_.push_back(slot);
  ++count_;
  return *record;
}

void LineStore::DeleteLine(int n) { (*this)[n].marker = '-'; }

void LineStore::InsertAfter(int n, const LineRecord& record) {
  int last = count();
  if (n < 0 || n > last + 1) OutOfRange();
  int slot = used_;
  LineRecord* copy = NewSlot();
  *copy = record;  // copied before any renumbering: `record` may be in the store
  if (n >= last) {
    // After the last record, or one past it: appended.
    index_.push_back(copy);
    slot_of_.push_back(slot);
  } else {
    index_.insert(index_.begin() + n + 1, copy);
    slot_of_.insert(slot_of_.begin() + n + 1, slot);
  }
  ++count_;
}

}  // namespace trimmo
