// Concatenation of two to six texts.
#include <cstring>
#include <utility>

#include "strings_pool.h"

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
      uint64_t tail = 0;
      for (std::size_t i = 1; i < N; ++i) tail += refs[i]->view().size();
      if (Capacity(text) - length > tail) {
        // Nothing is allocated here, so the views stay valid.
        for (std::size_t i = 1; i < N; ++i) {
          std::string_view piece = refs[i]->view();
          if (!piece.empty()) std::memmove(text + length, piece.data(), piece.size());
          length += static_cast<uint32_t>(piece.size());
        }
        SetLength(text, length);
        for (std::size_t i = 1; i < N; ++i) Consume(*refs[i]);
        return std::move(first.temp());
      }
    }
  }
  // The texts are held where the allocation cannot move them away.
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    ArgText texts[N] = {ArgText(*refs[I])...};
    uint64_t total = (static_cast<uint64_t>(texts[I].size()) + ...);
    Temp result;
    if (total != 0) {
      // A length that does not fit 32 bits cannot fit the pool either.
      result = NewTemp(total > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(total));
      char* out = result.cell()->raw_text();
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
