// The line store: record contents live in fixed blocks that are reused from
// group to group; the numbering is an array of pointers into them, so an
// insertion moves pointers, never record contents.
#include "line_store.h"

#include <memory>
#include <vector>

#include "text_functions.h"

namespace trimmo {

namespace {
constexpr int kRecordsPerBlock = 512;
constexpr int kInitialCapacity = 4096;
}  // namespace

struct LineStore::Impl {
  // Storage: blocks are allocated when the store first grows past them and
  // kept for the rest of the run.
  std::vector<std::unique_ptr<LineRecord[]>> blocks;
  int used = 0;  // slots handed out in the current group
  // index[n] is record n; index[0] is a placeholder so that numbers start
  // at 1.
  std::vector<LineRecord*> index;

  LineRecord* NewSlot() {
    int block = used / kRecordsPerBlock;
    if (block == static_cast<int>(blocks.size())) {
      blocks.push_back(std::make_unique<LineRecord[]>(kRecordsPerBlock));
    }
    LineRecord* slot = &blocks[block][used % kRecordsPerBlock];
    ++used;
    return slot;
  }
};

LineStore::LineStore() : impl_(new Impl) {
  impl_->index.reserve(kInitialCapacity + 1);
  impl_->index.push_back(nullptr);
  int blocks = kInitialCapacity / kRecordsPerBlock;
  for (int b = 0; b < blocks; ++b) {
    impl_->blocks.push_back(std::make_unique<LineRecord[]>(kRecordsPerBlock));
  }
}

LineStore::~LineStore() { delete impl_; }

int LineStore::count() const noexcept { return static_cast<int>(impl_->index.size()) - 1; }

static void CheckIndex(int n, int low, int high) {
  if (n < low || n > high) Halt("Line store index out of range");
}

LineRecord& LineStore::operator[](int n) {
  CheckIndex(n, 1, count());
  return *impl_->index[n];
}

const LineRecord& LineStore::operator[](int n) const {
  CheckIndex(n, 1, count());
  return *impl_->index[n];
}

void LineStore::Clear() noexcept {
  impl_->index.resize(1);
  impl_->used = 0;
}

LineRecord& LineStore::Append() {
  LineRecord* slot = impl_->NewSlot();
  impl_->index.push_back(slot);
  return *slot;
}

void LineStore::DeleteLine(int n) { (*this)[n].marker = '-'; }

void LineStore::InsertAfter(int n, const LineRecord& record) {
  int last = count();
  CheckIndex(n, 0, last + 1);
  LineRecord* slot = impl_->NewSlot();
  *slot = record;  // copied before any renumbering: `record` may be in the store
  if (n == last + 1) {
    // One past the last record: appended as record n.
    impl_->index.push_back(slot);
  } else {
    impl_->index.insert(impl_->index.begin() + n + 1, slot);
  }
}

}  // namespace trimmo
