// Str, the string descriptor: copies go through Assign, moves hand the text
// over and repoint the block's back pointer, destruction releases.
#include "strings_pool.h"

namespace velt {

using namespace pool;

Str::Str(std::string_view text) { Assign(text, *this); }
Str::Str(const char* text) { Assign(text, *this); }
Str::Str(const Str& other) { Assign(other, *this); }

Str::Str(Temp&& t) noexcept {
  // Once the cell is handed over, t no longer refers to it, and MoveString leaves the cell itself
  // empty.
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
    // A Temp without a cell is the empty string, so the old text still has to be freed.
    velt::Release(*this);
  }
  return *this;
}

std::string_view Str::view() const noexcept {
  if (text_ == nullptr) return {};
  // The length comes from the block header, not from a search for the NUL, so zero bytes inside
  // the text count.
  return std::string_view(text_, HeaderOf(text_)->length);
}

const char* Str::data() const noexcept { return text_ != nullptr ? text_ : ""; }

uint32_t Str::size() const noexcept { return text_ != nullptr ? HeaderOf(text_)->length : 0; }

unsigned char Str::operator[](uint32_t i) const noexcept {
  // The cast yields 0 to 255 even where char is signed. An empty Str has a null text_ and must not
  // be indexed.
  return static_cast<unsigned char>(text_[i]);
}

void Str::Release() noexcept { velt::Release(*this); }

std::string_view StrRef::view() const noexcept {
  if (var_ != nullptr) return var_->view();
  if (temp_.cell() != nullptr) return temp_.view();
  return text_;
}

namespace pool {

ArgText::ArgText(const StrRef& ref) : descriptor_(ref.descriptor()) {
  if (descriptor_ == nullptr) {
    outside_ = ref.view();
    if (!outside_.empty() && InPool(outside_.data())) {
      // Outside text has no back pointer for compaction to update, so bytes that lie in the pool
      // are copied and outside_ is pointed at the copy.
      copy_.assign(outside_);
      outside_ = copy_;
    }
  }
}

std::string_view ArgText::view() const noexcept {
  // A descriptor is asked anew on each call, which gives the current address even after compaction
  // has moved its text.
  return descriptor_ != nullptr ? descriptor_->view() : outside_;
}

}  // namespace pool
}  // namespace velt
