// Concatenation. A temporary on the left grows in place while its block has
// slack, so that chains a + b + c + ... copy the left part only when the
// block is full.
#include <cstring>

#include "strings_pool.h"

namespace velt {

using namespace pool;

// Joins strings into one pool temporary. The two-argument Concat does all the copying; the longer
// forms fold from the left onto it, so each intermediate result arrives as a temporary that may be
// extended. The ConcatAssign forms finish that chain before they store into the target.
Temp Concat(StrRef a, StrRef b) {
  if (a.is_temp()) {
    char* text = a.temp().cell()->raw_text();
    uint32_t length = text != nullptr ? HeaderOf(text)->length : 0;
    std::string_view tail = b.view();
    // The strict comparison leaves at least one byte of the block unused: with capacity 16 and
    // length 10, a tail of 5 fits (6 > 5) but a tail of 6 takes the copying path.
    if (text != nullptr && Capacity(text) - length > tail.size()) {
      if (!tail.empty()) std::memmove(text + length, tail.data(), tail.size());
      SetLength(text, length + static_cast<uint32_t>(tail.size()));
      Consume(b);
      return std::move(a.temp());
    }
  }
  ArgText left(a);
  ArgText right(b);
  // Summed in 64 bits because two lengths of 3,000,000,000 would wrap to 1,705,032,704 in 32.
  uint64_t total = static_cast<uint64_t>(left.size()) + right.size();
  if (total == 0) {
    Consume(a);
    Consume(b);
    return Temp();
  }
  // A length that does not fit 32 bits cannot fit the pool either.
  Temp result = NewTemp(total > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(total));
  char* out = result.cell()->raw_text();
  std::string_view l = left.view();
  std::string_view r = right.view();
  if (!l.empty()) std::memcpy(out, l.data(), l.size());
  if (!r.empty()) std::memcpy(out + l.size(), r.data(), r.size());
  // The arguments are consumed only after both copies, since l and r still view their text.
  Consume(a);
  Consume(b);
  return result;
}

Temp Concat(StrRef a, StrRef b, StrRef c) {
  return Concat(Concat(std::move(a), std::move(b)), std::move(c));
}

Temp Concat(StrRef a, StrRef b, StrRef c, StrRef d) {
  return Concat(Concat(std::move(a), std::move(b), std::move(c)), std::move(d));
}

Temp Concat(StrRef a, StrRef b, StrRef c, StrRef d, StrRef e) {
  return Concat(Concat(std::move(a), std::move(b), std::move(c), std::move(d)), std::move(e));
}

Temp Concat(StrRef a, StrRef b, StrRef c, StrRef d, StrRef e, StrRef f) {
  return Concat(Concat(std::move(a), std::move(b), std::move(c), std::move(d), std::move(e)),
                std::move(f));
}

void ConcatAssign(Str& target, StrRef a, StrRef b) {
  // The target is written after the whole result exists, so it may also appear among the operands.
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
