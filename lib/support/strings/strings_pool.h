// VeltLib: the string pool's block layout, shared by the string, array and
// string-function sources. Not part of the public interface.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "strings.h"

namespace velt::pool {

constexpr int kErrPoolCorrupt = -6;
constexpr int kErrOutOfTemporaries = -7;
constexpr int kErrOutOfPoolSpace = -8;
constexpr int kErrPoolInvalid = -9;
constexpr int kErrNullString = -12;
constexpr int kErrPoolMemory = -33;

constexpr uint32_t kHeaderBytes = 32;
constexpr uint32_t kGranule = 32;
constexpr int kTemporaryCount = 512;

constexpr uint32_t MakeTag(const char (&s)[5]) {
  return static_cast<uint32_t>(static_cast<unsigned char>(s[0])) |
         static_cast<uint32_t>(static_cast<unsigned char>(s[1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(s[2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(s[3])) << 24;
}
constexpr uint32_t kTagKvr = MakeTag("Kvr.");
constexpr uint32_t kTagPool = MakeTag("Pool");
constexpr uint32_t kStateFree = MakeTag("Free");
constexpr uint32_t kStateString = MakeTag("Strn");
constexpr uint32_t kStateEnd = MakeTag("End.");

// The 32 bytes in front of every pool text. The owning temporary of a block
// is not stored: it is the back pointer when that lies inside the ring.
struct BlockHeader {
  uint32_t tag1;    // "Kvr."
  uint32_t end;     // pool offset of the next block's text (text + size)
  uint32_t size;    // bytes, header included, a multiple of 32
  uint32_t tag2;    // "Pool"
  uint32_t state;   // "Free", "Strn" or "End."
  uint32_t length;  // text length in bytes, 0 when free
  Str* back;        // the descriptor that holds the text, nullptr when free
};
static_assert(sizeof(BlockHeader) == kHeaderBytes, "block headers are 32 bytes");

inline BlockHeader* HeaderOf(char* text) {
  return reinterpret_cast<BlockHeader*>(text - kHeaderBytes);
}
inline const BlockHeader* HeaderOf(const char* text) {
  return reinterpret_cast<const BlockHeader*>(text - kHeaderBytes);
}

// Block size for a text of `length` bytes: header, text and NUL, rounded up
// to the granule. Computed in 64 bits so that huge lengths cannot wrap.
constexpr uint64_t BlockSizeFor(uint64_t length) {
  return (length + kHeaderBytes + 1 + kGranule - 1) / kGranule * kGranule;
}

// True when `text` is the text of an in-use block of the pool.
bool IsLiveText(const char* text) noexcept;
// True when `p` points anywhere inside the pool's memory.
bool InPool(const void* p) noexcept;
// Start of the pool memory and its size (0 before CreatePool).
char* Base() noexcept;
uint32_t Bytes() noexcept;
// Text address of the current free block.
char* FreeText() noexcept;

// Allocates a block for `length` bytes (>= 1) and links it to `owner`.
char* AllocFor(Str& owner, uint32_t length);
// Sets the text length recorded for a live block and writes its NUL.
void SetLength(char* text, uint32_t length) noexcept;
// Room for text in the block (size minus header), the NUL included.
uint32_t Capacity(const char* text) noexcept;

// The ring of temporaries.
Str* TakeRingCell();
bool InRing(const Str* descriptor) noexcept;
Str* RingCell(int index) noexcept;
void ResetRing() noexcept;

// The text of an argument, safe to read after the result has been
// allocated: a descriptor is read again at view() time (compaction keeps it
// right), and outside text that happens to lie inside the pool is copied
// first, since compaction would move it.
class ArgText {
 public:
  explicit ArgText(const StrRef& ref);
  ArgText(const ArgText&) = delete;
  ArgText& operator=(const ArgText&) = delete;
  std::string_view view() const noexcept;
  uint32_t size() const noexcept { return static_cast<uint32_t>(view().size()); }

 private:
  const Str* descriptor_ = nullptr;
  std::string_view outside_;
  std::string copy_;
};

// A new temporary holding a copy of `text`; the empty string for no bytes.
Temp MakeTemp(std::string_view text);

// Bytes [offset, offset + length) of `s` as a temporary; consumes `s`. A
// temporary argument is cut in place and returned itself.
// REQUIRES: offset + length <= s.size().
Temp Piece(StrRef& s, uint32_t offset, uint32_t length);

// Releases the argument's temporary now, if it is one.
inline void Consume(StrRef& ref) noexcept { ref.temp() = Temp(); }

}  // namespace velt::pool
