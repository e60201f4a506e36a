// VeltLib: arrays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include "strings.h"

namespace velt {

constexpr int kMaxDimensions = 8;
constexpr uint8_t kArrayAllocated = 1;
constexpr uint8_t kArrayFixed = 2;
constexpr uint8_t kArrayStrings = 4;
constexpr uint8_t kArrayKeep = 8;

// The error that an index outside an array's bounds raises (the classic
// "Subscript out of range" number).
constexpr int kErrSubscriptOutOfRange = 9;

struct ArrayDescriptor {
  char tag1[4];            // "Kvr."
  uint8_t* storage;
  uint32_t size;           // bytes
  uint8_t dimensions;
  uint8_t flags;
  uint16_t reserved;
  char tag2[4];            // "Aray"
  uint32_t element_size;
  int32_t bounds[2 * kMaxDimensions];
};

struct Bounds {
  int32_t lower;
  int32_t upper;
};

// Creates or resizes an array. `request`: low byte the dimension count (0:
// keep the descriptor's), high byte the flags to set (kArrayFixed,
// kArrayStrings, kArrayKeep).
void DimArray(std::span<const Bounds> bounds, uint32_t element_size,
              uint32_t request, ArrayDescriptor& descriptor);
void EraseArray(ArrayDescriptor& descriptor);
// Address of element `index` of a one-dimensional array; an index outside
// the bounds, or an array not created, ends the program through the fatal
// report with kErrSubscriptOutOfRange.
void* ArrayElement(const ArrayDescriptor& descriptor, int32_t index);

// A one-dimensional array of T in library storage. T must be valid when
// zero-filled (plain records, Str).
template <class T>
class Array {
  // Storage moves as raw bytes when it grows: only plain records, and Str
  // (whose back pointers the library fixes), survive that.
  static_assert(std::is_trivially_copyable_v<T> || std::is_same_v<T, Str>,
                "Array elements must be plain records or Str");

 public:
  Array() noexcept : d_{} {}
  ~Array() { EraseArray(d_); }
  Array(const Array&) = delete;
  Array& operator=(const Array&) = delete;

  void Dim(int32_t lower, int32_t upper, bool keep = false) {
    Bounds b{lower, upper};
    uint32_t flags = (keep ? kArrayKeep : 0) | (IsStr() ? kArrayStrings : 0);
    DimArray(std::span<const Bounds>(&b, 1), sizeof(T), 1u | (flags << 8), d_);
  }
  void Erase() { EraseArray(d_); }
  T& operator[](int32_t i) { return *static_cast<T*>(ArrayElement(d_, i)); }
  const T& operator[](int32_t i) const {
    return *static_cast<const T*>(ArrayElement(d_, i));
  }
  bool allocated() const noexcept { return (d_.flags & kArrayAllocated) != 0; }
  int32_t lower() const noexcept { return d_.bounds[0]; }
  int32_t upper() const noexcept { return d_.bounds[1]; }
  // Number of elements (0 when not created).
  uint32_t count() const noexcept { return allocated() ? d_.size / sizeof(T) : 0; }
  ArrayDescriptor& descriptor() noexcept { return d_; }

 private:
  static constexpr bool IsStr() { return std::is_same_v<T, Str>; }
  ArrayDescriptor d_;
};

}  // namespace velt
