// Strings in the pool as the programs see them: the descriptor, assignment
// and comparison, concatenation, and the ring of temporary descriptors.
#include <cstring>
#include <algorithm>
#include <utility>

#include "errors.h"
#include "strings_pool.h"

// Str, the string descriptor: copies go through Assign, moves hand the text
// over and repoint the block's back pointer, destruction releases.

namespace velt {

using namespace pool;

// Assign and MoveString release the target before filling it, so the constructors that use them
// depend on text_ starting out null.
Str::Str(std::string_view text) { Assign(text, *this); }
Str::Str(const char* text) { Assign(text, *this); }
Str::Str(const Str& other) { Assign(other, *this); }

Str::Str(Temp&& t) noexcept {
  // Once released, the Temp no longer frees the cell. MoveString empties the cell, which makes it
  // free for TakeRingCell again.
  Str* cell = t.release();
  if (cell != nullptr) MoveString(*cell, *this);
}

Str::Str(Str&& other) noexcept { MoveString(other, *this); }

Str::~Str() { velt::Release(*this); }

Str& Str::operator=(std::string_view text) {
  Assign(text, *this);
  return *this;
}

Str& Str::operator=(const char* text) {
  Assign(text, *this);
  return *this;
}

Str& Str::operator=(const Str& other) {
  Assign(other, *this);
  return *this;
}

Str& Str::operator=(Str&& other) noexcept {
  MoveString(other, *this);
  return *this;
}

Str& Str::operator=(Temp&& t) noexcept {
  Str* cell = t.release();
  if (cell != nullptr) {
    MoveString(*cell, *this);
  } else {
    // A Temp without a cell stands for the empty string, so the old text has to go; otherwise the
    // assignment would leave it in place.
    velt::Release(*this);
  }
  return *this;
}

std::string_view Str::view() const noexcept {
  if (text_ == nullptr) return {};
  // The length is kept in the block header in front of the text. The view holds the present
  // address, so it must be fetched again after anything that can move or release the block.
  return std::string_view(text_, HeaderOf(text_)->length);
}

const char* Str::data() const noexcept { return text_ != nullptr ? text_ : ""; }

uint32_t Str::size() const noexcept { return text_ != nullptr ? HeaderOf(text_)->length : 0; }

unsigned char Str::operator[](uint32_t i) const noexcept {
  // i counts from 0 and must be below size(), so an empty string has no valid index.
  return static_cast<unsigned char>(text_[i]);
}

// The velt:: prefix is needed: within the class, plain Release means this member, which takes no
// argument.
void Str::Release() noexcept { velt::Release(*this); }

std::string_view StrRef::view() const noexcept {
  if (var_ != nullptr) return var_->view();
  if (temp_.cell() != nullptr) return temp_.view();
  return text_;
}

namespace pool {

ArgText::ArgText(const StrRef& ref) : descriptor_(ref.descriptor()) {
  // With a descriptor, view() looks up the text's address anew on each call and so follows a block
  // that an allocation has moved. A bare view into the pool has no such link, so its bytes are
  // copied out; text outside the pool is used where it lies.
  if (descriptor_ == nullptr) {
    outside_ = ref.view();
    if (!outside_.empty() && InPool(outside_.data())) {
      copy_.assign(outside_);
      outside_ = copy_;
    }
  }
}

std::string_view ArgText::view() const noexcept {
  return descriptor_ != nullptr ? descriptor_->view() : outside_;
}

}  // namespace pool
}  // namespace velt

// Assignment, moves, comparison and the fixed-length field copies.

namespace velt {

using namespace pool;

void Assign(StrRef source, Str& target) {
  // Without this test the release below would free the very text that is to be copied.
  if (source.descriptor() == &target) return;
  if (source.is_temp()) {
    // The temporary dies here anyway: hand its text over instead of copying.
    MoveString(*source.temp().release(), target);
    return;
  }
  // Must be built before the release: the source may be a bare view into target's own text, which
  // ArgText then copies to a place of its own.
  ArgText text(source);
  velt::Release(target);
  uint32_t length = text.size();
  if (length != 0) {
    char* out = AllocFor(target, length);
    // view() is called after AllocFor so that it gives the source's address as it is after the
    // allocation.
    std::memcpy(out, text.view().data(), length);
  }
  Consume(source);
}

void MoveString(Str& source, Str& target) noexcept {
  if (&source == &target) return;
  velt::Release(target);
  char* text = source.raw_text();
  source.set_raw_text(nullptr);
  target.set_raw_text(text);
  // The block has to name its new owner, since back would otherwise still point at the source
  // descriptor.
  if (text != nullptr) HeaderOf(text)->back = &target;
}

int Compare(StrRef x, StrRef y) {
  std::string_view a = x.view();
  std::string_view b = y.view();
  size_t common = std::min(a.size(), b.size());
  // memcmp compares bytes as unsigned. The test for 0 keeps the null pointer of an empty view away
  // from it.
  int order = common == 0 ? 0 : std::memcmp(a.data(), b.data(), common);
  // When the common part is equal, the shorter text sorts first: "ab" against "abc" gives -1.
  if (order == 0 && a.size() != b.size()) order = a.size() < b.size() ? -1 : 1;
  Consume(x);
  Consume(y);
  // memcmp promises just the sign of its result, so it is reduced to -1, 0 or 1.
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

uint32_t Length(StrRef s) {
  uint32_t length = s.size();
  Consume(s);
  return length;
}

namespace pool {

Temp MakeTemp(std::string_view text) {
  if (text.empty()) return Temp();
  // The text may lie in the pool, where NewTemp can move it. It is therefore held by ArgText and
  // read again through source after the allocation.
  ArgText source(text);
  Temp result = NewTemp(static_cast<uint32_t>(text.size()));
  std::memcpy(result.cell()->raw_text(), source.view().data(), text.size());
  return result;
}

// The caller must make sure that offset + length stays within s; there is no check here.
Temp Piece(StrRef& s, uint32_t offset, uint32_t length) {
  if (length == 0) {
    Consume(s);
    return Temp();
  }
  if (s.is_temp()) {
    Temp t = std::move(s.temp());
    char* text = t.cell()->raw_text();
    // A temporary is cut down in its own block, with no allocation and no new ring cell. For
    // "hello" with offset 1 and length 3, "ell" slides to the front before the length becomes 3.
    // The two ranges can overlap, hence memmove.
    if (offset != 0) std::memmove(text, text + offset, length);
    SetLength(text, length);
    return t;
  }
  ArgText source(s);
  Temp result = NewTemp(length);
  std::memcpy(result.cell()->raw_text(), source.view().data() + offset, length);
  return result;
}

}  // namespace pool

Temp FixedToString(const void* address, uint32_t length) {
  return MakeTemp(std::string_view(static_cast<const char*>(address), length));
}

void SetFixed(StrRef source, void* address, uint32_t length) {
  std::string_view text = source.view();
  uint32_t copied = std::min<uint32_t>(length, static_cast<uint32_t>(text.size()));
  char* field = static_cast<char*>(address);
  // The source may overlap the field, so the copy uses memmove and comes before the padding, which
  // could overwrite it. A field of 5 bytes turns "ab" into "ab" and three spaces; a field of 3
  // turns "hello" into "hel".
  if (copied != 0) std::memmove(field, text.data(), copied);
  std::memset(field + copied, ' ', length - copied);
  Consume(source);
}

void CopyBytes(const void* source, void* target, uint32_t length) {
  if (length != 0) std::memmove(target, source, length);
}

}  // namespace velt

// Concatenation of two to six texts.

namespace velt {

using namespace pool;

namespace {

// The arguments' texts joined, in one allocation at most: a chain
// a + b + c + ... is built in one block, and a temporary first argument
// grows in place when its block has room for all the rest.
template <std::size_t N>
Temp ConcatRefs(StrRef* const (&refs)[N]) {
  StrRef& first = *refs[0];
  if (first.is_temp()) {
    char* text = first.temp().cell()->raw_text();
    if (text != nullptr) {
      uint32_t length = HeaderOf(text)->length;
      // The sum is 64 bits wide because several 32-bit lengths can add up to more than 32 bits
      // hold.
      uint64_t tail = 0;
      for (std::size_t i = 1; i < N; ++i) tail += refs[i]->view().size();
      if (Capacity(text) - length > tail) {
        // Nothing is allocated here, so the views stay valid.
        for (std::size_t i = 1; i < N; ++i) {
          std::string_view piece = refs[i]->view();
          if (!piece.empty()) std::memmove(text + length, piece.data(), piece.size());
          length += static_cast<uint32_t>(piece.size());
        }
        // The header takes the new length once every piece is in place, so an argument that refers
        // to this same block still reads as its old text during the loop.
        SetLength(text, length);
        // The count starts at 1 because the first argument is not used up here; its cell becomes
        // the result.
        for (std::size_t i = 1; i < N; ++i) Consume(*refs[i]);
        return std::move(first.temp());
      }
    }
  }
  // The texts are held where the allocation cannot move them away.
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    // Each ArgText is constructed directly in its array element. That matters because outside_ may
    // point into the same object's copy_.
    ArgText texts[N] = {ArgText(*refs[I])...};
    uint64_t total = (static_cast<uint64_t>(texts[I].size()) + ...);
    Temp result;
    if (total != 0) {
      // A length that does not fit 32 bits cannot fit the pool either.
      result = NewTemp(total > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(total));
      char* out = result.cell()->raw_text();
      // The views are taken after NewTemp, and the arguments are consumed after this loop, because
      // the copying still reads through them.
      for (const ArgText& t : texts) {
        std::string_view piece = t.view();
        if (!piece.empty()) std::memcpy(out, piece.data(), piece.size());
        out += piece.size();
      }
    }
    (Consume(*refs[I]), ...);
    return result;
  }(std::make_index_sequence<N>());
}

}  // namespace

Temp Concat(StrRef a, StrRef b) {
  StrRef* const refs[] = {&a, &b};
  return ConcatRefs(refs);
}

Temp Concat(StrRef a, StrRef b, StrRef c) {
  StrRef* const refs[] = {&a, &b, &c};
  return ConcatRefs(refs);
}

Temp Concat(StrRef a, StrRef b, StrRef c, StrRef d) {
  StrRef* const refs[] = {&a, &b, &c, &d};
  return ConcatRefs(refs);
}

Temp Concat(StrRef a, StrRef b, StrRef c, StrRef d, StrRef e) {
  StrRef* const refs[] = {&a, &b, &c, &d, &e};
  return ConcatRefs(refs);
}

Temp Concat(StrRef a, StrRef b, StrRef c, StrRef d, StrRef e, StrRef f) {
  StrRef* const refs[] = {&a, &b, &c, &d, &e, &f};
  return ConcatRefs(refs);
}

void ConcatAssign(Str& target, StrRef a, StrRef b) {
  // The joined text is complete before target changes, so target may itself be one of the
  // arguments.
  target = Concat(std::move(a), std::move(b));
}

void ConcatAssign(Str& target, StrRef a, StrRef b, StrRef c) {
  target = Concat(std::move(a), std::move(b), std::move(c));
}

void ConcatAssign(Str& target, StrRef a, StrRef b, StrRef c, StrRef d) {
  target = Concat(std::move(a), std::move(b), std::move(c), std::move(d));
}

void ConcatAssign(Str& target, StrRef a, StrRef b, StrRef c, StrRef d, StrRef e) {
  target = Concat(std::move(a), std::move(b), std::move(c), std::move(d), std::move(e));
}

}  // namespace velt

// The ring of 512 temporary descriptors, Temp, and function results.

namespace velt {
namespace pool {
namespace {

// A cell is free exactly when its text is empty; there is no separate list of cells in use.
Str g_ring[kTemporaryCount];
int g_next = 0;
// Refers to a ring cell without owning it. It is not reset when the Temp for that cell ends, but
// by the next ReturnString or ResetRing.
const Str* g_function_result = nullptr;

}  // namespace

Str* TakeRingCell() {
  Str* cell = &g_ring[g_next];
  // The next cell in turn is the one tested, with no search for another free one. A temporary
  // still held when the ring comes round to it therefore raises the error.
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
  // The cell is taken before its text is allocated, so that the new block has a descriptor to
  // belong to.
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
  // The text changes owner without being copied and result is left empty, so its destructor has no
  // text left to free.
  MoveString(result, *cell);
  g_function_result = cell;
  return Temp(cell);
}

const Str* FunctionResultCell() noexcept { return g_function_result; }

Temp& Temp::operator=(Temp&& other) noexcept {
  // Without this test a self-assignment would release the text and then lose the cell.
  if (this != &other) {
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

// Gives up the cell without freeing its text. The caller must empty it, as MoveString does, or the
// cell stays in use.
Str* Temp::release() noexcept {
  Str* cell = cell_;
  cell_ = nullptr;
  return cell;
}

}  // namespace velt
