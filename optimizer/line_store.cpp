// The line store: record contents live in fixed blocks that are reused from
// group to group; the numbering is an array of pointers into them, so an
// insertion moves pointers, never record contents.
#include "line_store.h"

#include <cstring>

#include "text_functions.h"

namespace trimmo {

namespace {
constexpr int kRecordsPerBlock = 512;
constexpr int kInitialCapacity = 4096;
}  // namespace

LineStore::LineStore() {
  index_.reserve(kInitialCapacity + 1);
  index_.push_back({nullptr, -1});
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
  gap_at_ = 1;
  gap_size_ = 0;
  used_ = 0;
  count_ = 0;
}

LineRecord& LineStore::Append() {
  if (gap_size_ != 0) GapTo(count_ + 1);  // the gap behind the last record
  Entry e{NewSlot(), used_ - 1};
  if (gap_size_ != 0) {
    index_[static_cast<std::size_t>(gap_at_)] = e;
    ++gap_at_;
    --gap_size_;
  } else {
    index_.push_back(e);
    gap_at_ = count_ + 2;
  }
  ++count_;
  return *e.record;
}

void LineStore::DeleteLine(int n) { (*this)[n].marker = '-'; }

void LineStore::GapTo(int at) {
  Entry* base = index_.data();
  if (gap_size_ == 0) {
    // A new gap of an eighth of the records (at least 64): it is opened
    // once for that many insertions, so each costs a constant share.
    std::size_t size = static_cast<std::size_t>(count_ / 8) + 64;
    std::size_t old_size = index_.size();
    index_.resize(old_size + size);
    base = index_.data();
    std::size_t from = static_cast<std::size_t>(at);
    std::memmove(base + from + size, base + from, (old_size - from) * sizeof(Entry));
    gap_at_ = at;
    gap_size_ = size;
    return;
  }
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

void LineStore::InsertAfter(int n, const LineRecord& record) {
  int last = count();
  if (n < 0 || n > last + 1) OutOfRange();
  int slot = used_;
  LineRecord* copy = NewSlot();
  *copy = record;  // copied before any renumbering: `record` may be in the store
  // After the last record, or one past it: appended.
  int at = n >= last ? last + 1 : n + 1;
  if (at == last + 1 && gap_size_ == 0) {
    index_.push_back({copy, slot});
    gap_at_ = last + 2;
  } else {
    GapTo(at);
    index_[static_cast<std::size_t>(gap_at_)] = {copy, slot};
    ++gap_at_;
    --gap_size_;
  }
  ++count_;
}

}  // namespace trimmo
