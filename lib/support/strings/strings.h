// VeltLib: string storage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace velt {

// All variable-length strings live in one pool. A `Str` is a descriptor: it
// owns its pool text exclusively, and the pool knows the descriptor back so
// that compaction can move the text and update it. A `Temp` is a temporary
// descriptor taken from the library's ring of 512; string operations return
// Temps, and consume the Temps they are given.
//
// REQUIRES: a std::string_view taken from a Str or Temp (view(), data()) is
// valid only until the next pool allocation, because compaction may move the
// text. Views of text outside the pool (literals, fixed-width fields) are
// stable.

class Temp;

class Str {
 public:
  Str() noexcept = default;
  Str(std::string_view text);             // Assign from outside text
  Str(const char* text);
  Str(Temp&& t) noexcept;                 // takes the temporary's text
  Str(const Str& other);                  // Assign (copies the text)
  Str(Str&& other) noexcept;              // moves the text, no copy
  ~Str();                                 // Release

  Str& operator=(std::string_view text);  // Assign
  Str& operator=(const char* text);
  Str& operator=(const Str& other);       // Assign; self-assignment is a no-op
  Str& operator=(Str&& other) noexcept;   // MoveString
  Str& operator=(Temp&& t) noexcept;      // MoveString from the temporary

  std::string_view view() const noexcept;
  const char* data() const noexcept;      // NUL-terminated; "" when empty
  uint32_t size() const noexcept;
  bool empty() const noexcept { return text_ == nullptr; }
  unsigned char operator[](uint32_t i) const noexcept;  // 0-based, unchecked

  void Release() noexcept;                // frees the text, leaves empty

  // Raw access for the pool (compaction rewrites text_ through the back
  // pointer) and for arrays that move string elements.
  char* raw_text() const noexcept { return text_; }
  void set_raw_text(char* t) noexcept { text_ = t; }

 private:
  char* text_ = nullptr;  // address of the pool text, nullptr when empty
};

// A temporary string; move-only. Destroying a Temp that still holds text
// releases its ring cell.
class Temp {
 public:
  Temp() noexcept = default;
  explicit Temp(Str* cell) noexcept : cell_(cell) {}
  Temp(Temp&& other) noexcept : cell_(other.cell_) { other.cell_ = nullptr; }
  Temp& operator=(Temp&& other) noexcept;
  Temp(const Temp&) = delete;
  Temp& operator=(const Temp&) = delete;
  ~Temp();

  std::string_view view() const noexcept;
  uint32_t size() const noexcept;
  bool empty() const noexcept;
  Str* cell() const noexcept { return cell_; }  // the ring cell, or nullptr
  Str* release() noexcept;                      // hands over the cell

 private:
  Str* cell_ = nullptr;  // nullptr means the empty string
};

// A string argument: a pool variable, a temporary (consumed by the call), or
// text outside the pool (a literal, a view of a fixed-width field). A view
// of pool text passed as outside text is safe too: the library copies it
// aside before it allocates.
class StrRef {
 public:
  StrRef(const Str& s) noexcept : var_(&s) {}
  StrRef(Temp&& t) noexcept : temp_(std::move(t)) {}
  StrRef(std::string_view text) noexcept : text_(text) {}
  StrRef(const std::string& text) noexcept : text_(text) {}
  StrRef(const char* text) noexcept
      : text_(text ? std::string_view(text) : std::string_view()) {}
  StrRef(StrRef&&) noexcept = default;
  StrRef(const StrRef&) = delete;

  // REQUIRES: valid only until the next pool allocation.
  std::string_view view() const noexcept;
  uint32_t size() const noexcept { return static_cast<uint32_t>(view().size()); }
  bool is_temp() const noexcept { return temp_.cell() != nullptr; }
  Temp& temp() noexcept { return temp_; }
  const Str* var() const noexcept { return var_; }
  // The descriptor behind the argument (variable or temporary), or nullptr
  // for outside text.
  const Str* descriptor() const noexcept { return var_ ? var_ : temp_.cell(); }

 private:
  const Str* var_ = nullptr;
  Temp temp_;
  std::string_view text_;
};

// Creates the string pool of `bytes` (a multiple of 4096, at least 256 KB
// by start-up's rule), zeroed: one free block and the sentinel. Start-up
// calls it once; -33 when the memory cannot be had.
void CreatePool(uint32_t bytes);

// Pool primitives (the pool is created by start-up).
// A new in-use block for `length` bytes; the caller links it to a
// descriptor with SetTextOwner before the next allocation.
char* PoolAlloc(uint32_t length);        // -12 for 0, -8 when full
Temp NewTemp(uint32_t length);           // text allocated, not yet filled
void Release(Str& descriptor) noexcept;

void Assign(StrRef source, Str& target);
void MoveString(Str& source, Str& target) noexcept;
Temp ReturnString(Str& result);          // function results
Temp Concat(StrRef a, StrRef b);
Temp Concat(StrRef a, StrRef b, StrRef c);
Temp Concat(StrRef a, StrRef b, StrRef c, StrRef d);
Temp Concat(StrRef a, StrRef b, StrRef c, StrRef d, StrRef e);
Temp Concat(StrRef a, StrRef b, StrRef c, StrRef d, StrRef e, StrRef f);
void ConcatAssign(Str& target, StrRef a, StrRef b);
void ConcatAssign(Str& target, StrRef a, StrRef b, StrRef c);
void ConcatAssign(Str& target, StrRef a, StrRef b, StrRef c, StrRef d);
void ConcatAssign(Str& target, StrRef a, StrRef b, StrRef c, StrRef d, StrRef e);
// Byte-wise unsigned order: <0, 0, >0.
int Compare(StrRef x, StrRef y);
inline bool Equal(StrRef x, StrRef y) { return Compare(std::move(x), std::move(y)) == 0; }
uint32_t Length(StrRef s);
Temp FixedToString(const void* address, uint32_t length);
void SetFixed(StrRef source, void* address, uint32_t length);
void CopyBytes(const void* source, void* target, uint32_t length);

// True when `text` is the text of a live pool block.
bool IsPoolText(const char* text) noexcept;
// Makes `owner` the descriptor of the pool text `text` (its back pointer).
void SetTextOwner(char* text, Str* owner) noexcept;
// The temporary that carries the result of the last ReturnString, or
// nullptr for an empty result.
const Str* FunctionResultCell() noexcept;

// Test and diagnostic hooks of the pool.
uint32_t PoolCompact();                  // bytes free after compaction
uint32_t PoolFreeBytes();                // size of the current free block

}  // namespace velt
