// The library heap: zero-filled blocks on a list, so that the whole heap can
// be given back in one step when the process ends (or the library starts
// again in the same process).
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/platform.h"

namespace velt::platform {
namespace {

struct alignas(std::max_align_t) BlockHead {
  BlockHead* prev;
  BlockHead* next;
  size_t bytes;
};

BlockHead* g_blocks = nullptr;
size_t g_count = 0;

BlockHead* HeadOf(void* block) { return static_cast<BlockHead*>(block) - 1; }

void Link(BlockHead* h) {
  h->prev = nullptr;
  h->next = g_blocks;
  if (g_blocks != nullptr) g_blocks->prev = h;
  g_blocks = h;
  ++g_count;
}

void Unlink(BlockHead* h) {
  if (h->prev != nullptr) h->prev->next = h->next; else g_blocks = h->next;
  if (h->next != nullptr) h->next->prev = h->prev;
  --g_count;
}

}  // namespace

bool HeapCreate(int&) noexcept { return true; }  // the C library's heap serves

void* HeapAllocZeroed(size_t bytes) noexcept {
  if (bytes > SIZE_MAX - sizeof(BlockHead)) return nullptr;
  auto* h = static_cast<BlockHead*>(std::calloc(1, sizeof(BlockHead) + bytes));
  if (h == nullptr) return nullptr;
  h->bytes = bytes;
  Link(h);
  return h + 1;
}

void* HeapReAllocZeroed(void* block, size_t bytes) noexcept {
  if (block == nullptr) return HeapAllocZeroed(bytes);
  if (bytes > SIZE_MAX - sizeof(BlockHead)) return nullptr;
  BlockHead* old = HeadOf(block);
  size_t old_bytes = old->bytes;
  Unlink(old);
  auto* h = static_cast<BlockHead*>(std::realloc(old, sizeof(BlockHead) + bytes));
  if (h == nullptr) {
    Link(old);
    return nullptr;
  }
  if (bytes > old_bytes) std::memset(reinterpret_cast<char*>(h + 1) + old_bytes, 0, bytes - old_bytes);
  h->bytes = bytes;
  Link(h);
  return h + 1;
}

void HeapFreeBlock(void* block) noexcept {
  if (block == nullptr) return;
  BlockHead* h = HeadOf(block);
  Unlink(h);
  std::free(h);
}

void HeapDestroy() noexcept {
  while (g_blocks != nullptr) {
    BlockHead* h = g_blocks;
    Unlink(h);
    std::free(h);
  }
}

size_t HeapBlockCount() noexcept { return g_count; }

}  // namespace velt::platform
