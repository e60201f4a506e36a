// The ring of 512 temporary descriptors, Temp, and function results.
#include "errors.h"
#include "strings_pool.h"

namespace velt {
namespace pool {
namespace {

// Hands out string descriptors from a fixed ring and lets Temp own them. NewTemp and ReturnString
// take the cell at the cursor and fill it; a cell counts as free again once it is empty, which is
// what the owning Temp brings about when it releases the text. The ring, the cursor and the last
// function result are state shared by all callers.
Str g_ring[kTemporaryCount];
int g_next = 0;
const Str* g_function_result = nullptr;

}  // namespace

Str* TakeRingCell() {
  Str* cell = &g_ring[g_next];
  // Only the cell at the cursor is tried, so one long-lived temporary there raises the error even
  // while other cells are free.
  if (!cell->empty()) RaiseError(kErrOutOfTemporaries);
  g_next = (g_next + 1) % kTemporaryCount;
  return cell;
}

bool InRing(const Str* descriptor) noexcept {
  return descriptor >= g_ring && descriptor < g_ring + kTemporaryCount;
}

Str* RingCell(int index) noexcept { return &g_ring[index]; }

// Forgets every temporary without touching the pool (used when the pool is
// created anew).
void ResetRing() noexcept {
  for (Str& cell : g_ring) cell.set_raw_text(nullptr);
  g_next = 0;
  g_function_result = nullptr;
}

}  // namespace pool

using namespace pool;

Temp NewTemp(uint32_t length) {
  Str* cell = TakeRingCell();
  AllocFor(*cell, length);
  return Temp(cell);
}

Temp ReturnString(Str& result) {
  if (result.empty()) {
    g_function_result = nullptr;
    return Temp();
  }
  Str* cell = TakeRingCell();
  MoveString(result, *cell);
  g_function_result = cell;
  return Temp(cell);
}

const Str* FunctionResultCell() noexcept { return g_function_result; }

Temp& Temp::operator=(Temp&& other) noexcept {
  if (this != &other) {
    // Must come before cell_ is overwritten, or the old text would keep its ring cell occupied.
    if (cell_ != nullptr) velt::Release(*cell_);
    cell_ = other.cell_;
    other.cell_ = nullptr;
  }
  return *this;
}

Temp::~Temp() {
  if (cell_ != nullptr) velt::Release(*cell_);
}

std::string_view Temp::view() const noexcept {
  return cell_ != nullptr ? cell_->view() : std::string_view();
}

uint32_t Temp::size() const noexcept { return cell_ != nullptr ? cell_->size() : 0; }

bool Temp::empty() const noexcept { return cell_ == nullptr || cell_->empty(); }

// Ownership passes to the caller: the destructor then finds null and leaves the text alone.
Str* Temp::release() noexcept {
  Str* cell = cell_;
  cell_ = nullptr;
  return cell;
}

}  // namespace velt
