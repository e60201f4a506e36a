// The library heap: a private growable heap (HeapCreate) whose blocks are
// zero-filled when allocated and when grown, given back in one step with
// HeapDestroy.
#include <windows.h>

#include "platform/platform.h"

namespace velt::platform {
namespace {

HANDLE g_heap = nullptr;
size_t g_count = 0;

HANDLE Heap() {
  if (g_heap == nullptr) g_heap = ::HeapCreate(0, 0, 0);
  return g_heap;
}

}  // namespace

bool HeapCreate(int& error) noexcept {
  if (Heap() != nullptr) return true;
  error = static_cast<int>(::GetLastError());
  return false;
}

void* HeapAllocZeroed(size_t bytes) noexcept {
  HANDLE heap = Heap();
  if (heap == nullptr) return nullptr;
  void* block = ::HeapAlloc(heap, HEAP_ZERO_MEMORY, bytes);
  if (block != nullptr) ++g_count;
  return block;
}

void* HeapReAllocZeroed(void* block, size_t bytes) noexcept {
  if (block == nullptr) return HeapAllocZeroed(bytes);
  return ::HeapReAlloc(Heap(), HEAP_ZERO_MEMORY, block, bytes);
}

void HeapFreeBlock(void* block) noexcept {
  if (block == nullptr) return;
  if (::HeapFree(Heap(), 0, block)) --g_count;
}

void HeapDestroy() noexcept {
  if (g_heap != nullptr) ::HeapDestroy(g_heap);
  g_heap = nullptr;
  g_count = 0;
}

size_t HeapBlockCount() noexcept { return g_count; }

}  // namespace velt::platform
