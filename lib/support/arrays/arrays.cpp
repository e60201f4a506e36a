// Arrays: creating, resizing and erasing them, and element access with the
// bounds check.
#include <cstring>

#include "arrays.h"
#include "errors.h"
#include "platform/platform.h"

// Creating, resizing and erasing arrays. Storage comes from the library
// heap; arrays of strings keep their pool back pointers right whenever the
// storage moves, and release the texts of elements they drop.

namespace velt {
namespace {

constexpr int kErrNoDimensions = -19;
constexpr int kErrLowerAboveUpper = -20;
constexpr int kErrDimensionTooLong = -21;
constexpr int kErrTooManyElements = -22;
constexpr int kErrTooManyBytes = -23;
constexpr int kErrAlloc = -24;
constexpr int kErrReAlloc = -28;
constexpr int kErrNeverDimmed = -29;
constexpr int kErrBadStringDescriptor = -30;

// A zero-filled descriptor, as Array's constructor leaves it, fails this test and counts as never
// created.
bool IsValid(const ArrayDescriptor& d) {
  return std::memcmp(d.tag1, "Kvr.", 4) == 0 && std::memcmp(d.tag2, "Aray", 4) == 0;
}

uint32_t ElementCount(const ArrayDescriptor& d) {
  return d.element_size == 0 ? 0 : d.size / d.element_size;
}

Str* StringElement(const ArrayDescriptor& d, uint32_t i) {
  return reinterpret_cast<Str*>(d.storage + static_cast<size_t>(i) * d.element_size);
}

// Covers from up to but not including to; the storage itself stays.
void ReleaseStrings(ArrayDescriptor& d, uint32_t from, uint32_t to) {
  for (uint32_t i = from; i < to; ++i) Release(*StringElement(d, i));
}

// Total bytes for the bounds, with the errors for sizes beyond 32 bits.
uint32_t StorageSize(std::span<const Bounds> bounds, uint32_t element_size) {
  uint64_t elements = 1;
  for (const Bounds& b : bounds) {
    if (b.upper < b.lower) RaiseError(kErrLowerAboveUpper);
    // Widened to 64 bits before subtracting, since the full int32_t range holds 4294967296 values.
    // Bounds 0 to 9 give 10.
    uint64_t count = static_cast<uint64_t>(static_cast<int64_t>(b.upper) - b.lower + 1);
    if (count > INT32_MAX) RaiseError(kErrDimensionTooLong);
    elements *= count;
    // Tested in each round: the product so far fits 32 bits and the next count 31, so the 64-bit
    // multiplication cannot wrap before the test sees it.
    if (elements > UINT32_MAX) RaiseError(kErrTooManyElements);
  }
  uint64_t bytes = elements * element_size;
  if (bytes > UINT32_MAX) RaiseError(kErrTooManyBytes);
  return static_cast<uint32_t>(bytes);
}

}  // namespace

void DimArray(std::span<const Bounds> bounds, uint32_t element_size, uint32_t request,
              ArrayDescriptor& descriptor) {
  // For example, request 0x0C01 means one dimension with flags 0x0C, that is kArrayStrings and
  // kArrayKeep.
  uint8_t flags = static_cast<uint8_t>(request >> 8);
  uint32_t dimensions = request & 0xFFu;
  bool valid = IsValid(descriptor);
  // Fixed storage lies in the program's data and is never reallocated.
  if ((flags & kArrayFixed) != 0 || (valid && (descriptor.flags & kArrayFixed) != 0)) {
    EraseArray(descriptor);
    return;
  }
  if (dimensions == 0) {
    if (!valid) RaiseError(kErrNeverDimmed);
    dimensions = descriptor.dimensions;
  }
  // The loop that stores the bounds relies on this: it reads one entry of the span per dimension
  // and the descriptor has room for kMaxDimensions pairs.
  if (dimensions == 0 || dimensions > kMaxDimensions || bounds.size() != dimensions) {
    RaiseError(kErrNoDimensions);
  }
  bool strings = (flags & kArrayStrings) != 0;
  if (strings && element_size != sizeof(Str)) RaiseError(kErrBadStringDescriptor);

  // Keeping needs a descriptor that was set up before; otherwise the request is treated as a fresh
  // creation.
  bool keep = (flags & kArrayKeep) != 0 && valid;
  if (!keep) EraseArray(descriptor);
  uint8_t* old_storage = descriptor.storage;
  bool old_strings = keep && (descriptor.flags & kArrayStrings) != 0;
  // Counted before the fields below are overwritten, because ElementCount reads the old element
  // size.
  uint32_t old_count = keep ? ElementCount(descriptor) : 0;
  if (!keep) old_storage = nullptr;

  uint32_t size = StorageSize(bounds, element_size);
  std::memcpy(descriptor.tag1, "Kvr.", 4);
  std::memcpy(descriptor.tag2, "Aray", 4);
  descriptor.dimensions = static_cast<uint8_t>(dimensions);
  // kArrayAllocated is left out here and set at the end, once the storage is in place.
  descriptor.flags = flags & (kArrayStrings | kArrayKeep);
  descriptor.reserved = 0;
  descriptor.element_size = element_size;
  for (uint32_t i = 0; i < dimensions; ++i) {
    descriptor.bounds[2 * i] = bounds[i].lower;
    descriptor.bounds[2 * i + 1] = bounds[i].upper;
  }

  if (!keep) {
    descriptor.storage = static_cast<uint8_t*>(platform::HeapAllocZeroed(size));
    if (descriptor.storage == nullptr) RaiseError(kErrAlloc);
  } else {
    uint32_t new_count = element_size == 0 ? 0 : size / element_size;
    if (old_strings && old_storage != nullptr) {
      descriptor.storage = old_storage;
      for (uint32_t i = 0; i < old_count; ++i) {
        const Str* s = StringElement(descriptor, i);
        // Checked before anything is released or moved, as the steps below treat each non-empty
        // text as a pool block with an owner.
        if (!s->empty() && !IsPoolText(s->raw_text())) RaiseError(kErrBadStringDescriptor);
      }
      // Dropped elements give their texts back before the storage shrinks.
      if (new_count < old_count) ReleaseStrings(descriptor, new_count, old_count);
    }
    void* moved = platform::HeapReAllocZeroed(old_storage, size);
    if (moved == nullptr) RaiseError(kErrReAlloc);
    descriptor.storage = static_cast<uint8_t*>(moved);
    // The Str objects may now lie at new addresses, so each kept text must be told its owner
    // again. Added elements have no text yet and are skipped.
    if (old_strings) {
      uint32_t kept = old_count < new_count ? old_count : new_count;
      for (uint32_t i = 0; i < kept; ++i) {
        Str* s = StringElement(descriptor, i);
        if (!s->empty()) SetTextOwner(s->raw_text(), s);
      }
    }
  }
  descriptor.size = size;
  // Keep describes one request, not the array, so it is not stored.
  descriptor.flags = static_cast<uint8_t>((descriptor.flags | kArrayAllocated) & ~kArrayKeep);
}

void EraseArray(ArrayDescriptor& descriptor) {
  // A second call returns here, because the first one cleared kArrayAllocated.
  if (!IsValid(descriptor) || (descriptor.flags & kArrayAllocated) == 0) return;
  bool fixed = (descriptor.flags & kArrayFixed) != 0;
  if ((descriptor.flags & kArrayStrings) != 0) {
    // The Str objects lie inside the block, so their texts must go before the block is freed.
    if (descriptor.storage != nullptr) ReleaseStrings(descriptor, 0, ElementCount(descriptor));
    // Fixed arrays keep their storage and stay marked as allocated; strings are emptied one by
    // one, plain records zeroed as a whole.
    if (fixed) return;
  } else if (fixed) {
    if (descriptor.storage != nullptr) std::memset(descriptor.storage, 0, descriptor.size);
    return;
  }
  platform::HeapFreeBlock(descriptor.storage);
  descriptor.storage = nullptr;
  // Tags, dimension count and bounds stay, so a later request with dimension count 0 can still
  // take the count from here.
  descriptor.flags = static_cast<uint8_t>(descriptor.flags & ~kArrayAllocated);
}

}  // namespace velt

// Element access with the bounds check: an index outside the bounds ends
// the program through the fatal report, never reads outside the storage.

namespace velt {

void* ArrayElement(const ArrayDescriptor& descriptor, int32_t index) {
  // Both bounds are inclusive. The flag is tested as well because an erased array still has its
  // old bounds.
  if ((descriptor.flags & kArrayAllocated) == 0 || descriptor.storage == nullptr ||
      descriptor.dimensions != 1 || index < descriptor.bounds[0] || index > descriptor.bounds[1]) {
    RaiseError(kErrSubscriptOutOfRange);
  }
  // With bounds -1 to 5 and 8-byte elements, index 3 gives offset 4 and address storage + 32. The
  // 64-bit type also keeps the multiplication by the element size from overflowing.
  int64_t offset = static_cast<int64_t>(index) - descriptor.bounds[0];
  return descriptor.storage + offset * descriptor.element_size;
}

}  // namespace velt
