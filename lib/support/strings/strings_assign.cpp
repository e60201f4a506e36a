// Assignment, moves, comparison and the fixed-length field copies.
#include <algorithm>
#include <cstring>

#include "strings_pool.h"

namespace velt {

using namespace pool;

void Assign(StrRef source, Str& target) {
  // Assigning a variable to itself must stop here, since the release below would free the very
  // text to be copied.
  if (source.descriptor() == &target) return;
  if (source.is_temp()) {
    // The temporary dies here anyway: hand its text over instead of copying.
    MoveString(*source.temp().release(), target);
    return;
  }
  // Built before the release because the source may be a view into target's own text, which
  // ArgText copies aside while it is still intact.
  ArgText text(source);
  velt::Release(target);
  uint32_t length = text.size();
  // An empty source leaves target released and empty; PoolAlloc raises an error for length 0.
  if (length != 0) {
    char* out = AllocFor(target, length);
    // The view is read only now, as AllocFor may have compacted the pool and moved the source
    // text.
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
  // The back pointer must follow the text, or a later compaction would update source and leave
  // target pointing at the old place.
  if (text != nullptr) HeaderOf(text)->back = &target;
}

int Compare(StrRef x, StrRef y) {
  std::string_view a = x.view();
  std::string_view b = y.view();
  size_t common = std::min(a.size(), b.size());
  int order = common == 0 ? 0 : std::memcmp(a.data(), b.data(), common);
  // When the common bytes agree the shorter text sorts first: "AB" against "ABC" gives -1.
  if (order == 0 && a.size() != b.size()) order = a.size() < b.size() ? -1 : 1;
  Consume(x);
  Consume(y);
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
  ArgText source(text);
  Temp result = NewTemp(static_cast<uint32_t>(text.size()));
  std::memcpy(result.cell()->raw_text(), source.view().data(), text.size());
  return result;
}

Temp Piece(StrRef& s, uint32_t offset, uint32_t length) {
  if (length == 0) {
    Consume(s);
    return Temp();
  }
  if (s.is_temp()) {
    Temp t = std::move(s.temp());
    char* text = t.cell()->raw_text();
    // The ranges may overlap, hence memmove. Cutting "ABCDEF" at offset 2, length 3 slides "CDE"
    // to the front; the block keeps its size and only the recorded length drops to 3.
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
  if (copied != 0) std::memmove(field, text.data(), copied);
  // Blanks fill what the text leaves over: "AB" in a 5-byte field gets three, while a text of 5
  // bytes or more gets none.
  std::memset(field + copied, ' ', length - copied);
  Consume(source);
}

void CopyBytes(const void* source, void* target, uint32_t length) {
  if (length != 0) std::memmove(target, source, length);
}

}  // namespace velt
