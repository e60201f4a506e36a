// The string pool: bump allocation from the current free block, release with
// merging of the following block, and compaction that slides live blocks
// down and rewrites each owner through its back pointer.
#include <cstring>

#include "errors.h"
#include "platform/platform.h"
#include "strings_pool.h"

namespace velt {
namespace pool {
namespace {

char* g_base = nullptr;
uint32_t g_bytes = 0;
char* g_free = nullptr;  // text of the current free block

char* FirstText() { return g_base + kHeaderBytes; }
char* SentinelText() { return g_base + g_bytes - kHeaderBytes; }
uint32_t OffsetOf(const char* p) { return static_cast<uint32_t>(p - g_base); }

bool HasTags(const BlockHeader* h) { return h->tag1 == kTagKvr && h->tag2 == kTagPool; }

// A block is sound when its tags are there, its end agrees with its size,
// and it stays inside the pool up to the sentinel.
bool IsSoundBlock(const char* text) {
  const BlockHeader* h = HeaderOf(text);
  if (!HasTags(h)) return false;
  if (h->size < kHeaderBytes || h->size % kGranule != 0) return false;
  uint64_t end = static_cast<uint64_t>(OffsetOf(text)) + h->size;
  if (h->end != end || end > OffsetOf(SentinelText())) return false;
  if (h->state == kStateString) return h->length + kHeaderBytes + 1 <= h->size;
  return h->state == kStateFree;
}

void MakeFree(BlockHeader* h, uint32_t size, uint32_t end) {
  h->tag1 = kTagKvr;
  h->end = end;
  h->size = size;
  h->tag2 = kTagPool;
  h->state = kStateFree;
  h->length = 0;
  h->back = nullptr;
}

}  // namespace

char* Base() noexcept { return g_base; }
uint32_t Bytes() noexcept { return g_bytes; }
char* FreeText() noexcept { return g_free; }

bool InPool(const void* p) noexcept {
  const char* c = static_cast<const char*>(p);
  return g_base != nullptr && c >= g_base && c < g_base + g_bytes;
}

bool IsLiveText(const char* text) noexcept {
  if (g_base == nullptr || text < FirstText() || text >= SentinelText()) return false;
  if (OffsetOf(text) % kGranule != 0) return false;
  const BlockHeader* h = HeaderOf(text);
  return HasTags(h) && h->state == kStateString;
}

uint32_t Capacity(const char* text) noexcept { return HeaderOf(text)->size - kHeaderBytes; }

void SetLength(char* text, uint32_t length) noexcept {
  HeaderOf(text)->length = length;
  text[length] = '\0';
}

char* AllocFor(Str& owner, uint32_t length) {
  char* text = PoolAlloc(length);
  HeaderOf(text)->back = &owner;
  owner.set_raw_text(text);
  return text;
}

}  // namespace pool

using namespace pool;

void CreatePool(uint32_t bytes) {
  bytes = bytes / kGranule * kGranule;
  if (bytes < 4 * kHeaderBytes) RaiseError(kErrPoolMemory);
  // Texts of an old pool would dangle: start over with an empty ring. The
  // old pool's memory stays with the library heap, which start-up may have
  // given back already.
  ResetRing();
  g_base = static_cast<char*>(platform::HeapAllocZeroed(bytes));
  if (g_base == nullptr) {
    g_bytes = 0;
    RaiseError(kErrPoolMemory);
  }
  g_bytes = bytes;
  MakeFree(HeaderOf(FirstText()), bytes - 2 * kHeaderBytes, OffsetOf(SentinelText()));
  BlockHeader* sentinel = HeaderOf(SentinelText());
  sentinel->tag1 = kTagKvr;
  sentinel->tag2 = kTagPool;
  sentinel->state = kStateEnd;
  g_free = FirstText();
}

char* PoolAlloc(uint32_t length) {
  if (length == 0) RaiseError(kErrNullString);
  if (g_base == nullptr) RaiseError(kErrPoolInvalid);
  uint64_t size = BlockSizeFor(length);
  BlockHeader* free_block = HeaderOf(g_free);
  if (!HasTags(free_block)) RaiseError(kErrPoolInvalid);
  if (free_block->size <= size) {
    PoolCompact();
    free_block = HeaderOf(g_free);
    if (free_block->size <= size) RaiseError(kErrOutOfPoolSpace);
  }
  uint32_t block_size = static_cast<uint32_t>(size);
  uint32_t rest = free_block->size - block_size;
  uint32_t rest_end = free_block->end;
  char* text = g_free;
  BlockHeader* h = free_block;
  h->tag1 = kTagKvr;
  h->tag2 = kTagPool;
  h->state = kStateString;
  h->size = block_size;
  h->end = OffsetOf(text) + block_size;
  h->back = nullptr;
  SetLength(text, length);
  g_free = text + block_size;
  MakeFree(HeaderOf(g_free), rest, rest_end);
  return text;
}

void Release(Str& descriptor) noexcept {
  char* text = descriptor.raw_text();
  if (text == nullptr || !IsLiveText(text)) return;
  BlockHeader* h = HeaderOf(text);
  h->state = kStateFree;
  h->back = nullptr;
  h->length = 0;
  char* next = text + h->size;
  if (next <= SentinelText() && HasTags(HeaderOf(next))) {
    if (next == g_free) g_free = text;
    BlockHeader* n = HeaderOf(next);
    if (n->state == kStateFree) {
      h->size += n->size;
      h->end = n->end;
      n->tag1 = 0;  // the absorbed header is slack now
      n->tag2 = 0;
    }
  }
  descriptor.set_raw_text(nullptr);
}

uint32_t PoolCompact() {
  if (g_base == nullptr) RaiseError(kErrPoolInvalid);
  char* text = FirstText();
  char* low = nullptr;  // where the next live block goes, once a gap is seen
  while (true) {
    BlockHeader* h = HeaderOf(text);
    if (text == SentinelText()) {
      if (!HasTags(h) || h->state != kStateEnd) RaiseError(kErrPoolCorrupt);
      break;
    }
    if (!IsSoundBlock(text)) RaiseError(kErrPoolCorrupt);
    uint32_t size = h->size;
    char* next = text + size;
    if (h->state == kStateFree) {
      if (low == nullptr) low = text;
    } else if (low != nullptr) {
      std::memmove(low - kHeaderBytes, h, kHeaderBytes + h->length + 1);
      BlockHeader* moved = HeaderOf(low);
      moved->end = OffsetOf(low) + size;
      if (moved->back != nullptr) moved->back->set_raw_text(low);
      low += size;
    }
    text = next;
  }
  if (low == nullptr) return 0;
  uint32_t free_size = static_cast<uint32_t>(SentinelText() - low);
  MakeFree(HeaderOf(low), free_size, OffsetOf(SentinelText()));
  g_free = low;
  return free_size;
}

uint32_t PoolFreeBytes() {
  if (g_base == nullptr) return 0;
  return HeaderOf(g_free)->size;
}

bool IsPoolText(const char* text) noexcept { return IsLiveText(text); }

void SetTextOwner(char* text, Str* owner) noexcept {
  if (IsLiveText(text)) HeaderOf(text)->back = owner;
}

}  // namespace velt
