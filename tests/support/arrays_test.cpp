/*
 * Checks how arrays are dimensioned, redimensioned and erased, both through raw descriptors handed
 * to DimArray and EraseArray and through the typed Array wrapper. Numeric arrays show the layout,
 * the zeroing and what keep preserves. String arrays also show that pool texts and the elements
 * owning them stay in step when storage moves or shrinks. The failing calls sit in small functions
 * that run in a death test's child process, because each error ends the program with exit code 1
 * and a message.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "strings_pool.h"
#include "support.h"

namespace {

using velt::Array;
using velt::ArrayDescriptor;
using velt::Bounds;
using velt::Str;

// The shift binds tighter than the or, so the dimension count sits in the low bits and the flags
// start at bit 8. The count must stay below 256 or it would run into the flags.
constexpr uint32_t Request(uint32_t dimensions, uint32_t flags) { return dimensions | flags << 8; }

void Dim1(ArrayDescriptor& d, int32_t lower, int32_t upper, uint32_t element_size,
          uint32_t flags = 0) {
  Bounds b{lower, upper};
  velt::DimArray(std::span<const Bounds>(&b, 1), element_size, Request(1, flags), d);
}

TEST(DimArray, DescriptorFieldsForOneAndTwoDimensions) {
  ArrayDescriptor d{};
  Dim1(d, 0, 0, 4);
  EXPECT_EQ(std::memcmp(d.tag1, "Kvr.", 4), 0);
  EXPECT_EQ(std::memcmp(d.tag2, "Aray", 4), 0);
  EXPECT_EQ(d.size, 4u);
  EXPECT_EQ(d.dimensions, 1);
  EXPECT_EQ(d.flags, velt::kArrayAllocated);
  EXPECT_NE(d.storage, nullptr);
  const Bounds two[] = {{1, 3}, {-2, 2}};
  velt::DimArray(two, 8, Request(2, 0), d);
  // Bounds are inclusive: 1 to 3 gives 3 elements and -2 to 2 gives 5, so 8-byte elements need 120
  // bytes.
  EXPECT_EQ(d.size, 3u * 5u * 8u);
  EXPECT_EQ(d.dimensions, 2);
  EXPECT_EQ(d.bounds[0], 1);
  EXPECT_EQ(d.bounds[1], 3);
  EXPECT_EQ(d.bounds[2], -2);
  EXPECT_EQ(d.bounds[3], 2);
  velt::EraseArray(d);
  EXPECT_EQ(d.storage, nullptr);
  EXPECT_EQ(d.flags & velt::kArrayAllocated, 0);
}

TEST(Array, ElementsAreZeroedAndAddressedFromTheLowerBound) {
  Array<int32_t> a;
  a.Dim(-3, 3);
  EXPECT_EQ(a.count(), 7u);
  for (int i = -3; i <= 3; ++i) EXPECT_EQ(a[i], 0);
  a[-3] = 11;
  a[3] = 77;
  auto* first = reinterpret_cast<int32_t*>(a.descriptor().storage);
  EXPECT_EQ(first[0], 11);
  // Index 3 with lower bound -3 lies at offset 3 - (-3) = 6, the last of the 7 elements.
  EXPECT_EQ(first[6], 77);
  a.Dim(0, 1);  // without keep: fresh zeroed storage
  EXPECT_EQ(a[0], 0);
  EXPECT_EQ(a[1], 0);
}

TEST(Array, KeepContentsKeepsValuesAndZeroesTheNewPart) {
  Array<int64_t> a;
  a.Dim(0, 2);
  for (int i = 0; i <= 2; ++i) a[i] = 100 + i;
  a.Dim(0, 5000, /*keep=*/true);
  EXPECT_EQ(a[0], 100);
  EXPECT_EQ(a[2], 102);
  EXPECT_EQ(a[3], 0);
  EXPECT_EQ(a[5000], 0);
  a.Dim(0, 1, /*keep=*/true);
  EXPECT_EQ(a[1], 101);
  EXPECT_EQ(a.count(), 2u);
}

TEST(Array, KeepContentsOfStringsSurvivesMovesAndCompaction) {
  Array<Str> list;
  list.Dim(0, 1);
  // The two gap strings are created around the first element's text, so that releasing them later
  // leaves holes for the compaction to close.
  Str gap1 = "gap one";
  list[0] = "first";
  Str gap2 = "gap two";
  list[1] = "second";
  list.Dim(0, 2, /*keep=*/true);
  EXPECT_EQ(list[0].view(), "first");
  EXPECT_EQ(list[1].view(), "second");
  EXPECT_TRUE(list[2].empty());
  // Grow far enough that the storage moves, then make the pool slide.
  list.Dim(0, 20000, /*keep=*/true);
  gap1.Release();
  gap2.Release();
  velt::PoolCompact();
  EXPECT_EQ(list[0].view(), "first");
  EXPECT_EQ(list[1].view(), "second");
  // Each pool text points back to the Str that owns it. After the storage has moved, that must be
  // the element's new address, not the one it had before.
  EXPECT_EQ(velt::pool::HeaderOf(list[0].raw_text())->back, &list[0]);
  EXPECT_EQ(velt::pool::HeaderOf(list[1].raw_text())->back, &list[1]);
  list[20000] = "last";
  EXPECT_EQ(list[20000].view(), "last");
}

TEST(Array, ShrinkingStringsReleasesDroppedTexts) {
  Array<Str> list;
  list.Dim(1, 3);
  list[1] = "one";
  list[2] = "two";
  list[3] = "three";
  // Taken before the shrink, since element 3 is out of bounds afterwards. The pointer is only
  // tested for being a pool text, never read through.
  const char* dropped = list[3].raw_text();
  list.Dim(1, 2, /*keep=*/true);
  EXPECT_FALSE(velt::IsPoolText(dropped));
  EXPECT_EQ(list[2].view(), "two");
  const char* kept = list[1].raw_text();
  list.Dim(1, 2);  // without keep: all texts released
  EXPECT_FALSE(velt::IsPoolText(kept));
  EXPECT_TRUE(list[1].empty());
}

TEST(EraseArray, NeverCreatedTwiceAndFixedStorage) {
  ArrayDescriptor never{};
  velt::EraseArray(never);
  EXPECT_EQ(never.storage, nullptr);
  Array<int32_t> a;
  a.Dim(0, 3);
  a.Erase();
  a.Erase();
  EXPECT_FALSE(a.allocated());

  // Fixed storage in the program's data: cleared, never freed or moved.
  int32_t data[4] = {1, 2, 3, 4};
  ArrayDescriptor fixed{};
  std::memcpy(fixed.tag1, "Kvr.", 4);
  std::memcpy(fixed.tag2, "Aray", 4);
  fixed.storage = reinterpret_cast<uint8_t*>(data);
  fixed.size = sizeof data;
  fixed.dimensions = 1;
  fixed.flags = velt::kArrayAllocated | velt::kArrayFixed;
  fixed.element_size = 4;
  fixed.bounds[1] = 3;
  // Asks for 101 elements where the storage holds 4. The checks below expect the same address and
  // the same 16 bytes, with the old values cleared.
  Dim1(fixed, 0, 100, 4, velt::kArrayFixed);
  EXPECT_EQ(fixed.storage, reinterpret_cast<uint8_t*>(data));
  // The or of the four values is zero only if each of them is zero.
  EXPECT_EQ(data[0] | data[1] | data[2] | data[3], 0);
  EXPECT_EQ(fixed.size, sizeof data);

  Str texts[2];
  texts[0] = "kept nowhere";
  const char* text = texts[0].raw_text();
  ArrayDescriptor fixed_strings = fixed;
  fixed_strings.storage = reinterpret_cast<uint8_t*>(texts);
  fixed_strings.size = sizeof texts;
  fixed_strings.element_size = sizeof(Str);
  // Marks the elements as strings, so erasing must release their texts and not merely zero the
  // descriptors.
  fixed_strings.flags |= velt::kArrayStrings;
  velt::EraseArray(fixed_strings);
  EXPECT_TRUE(texts[0].empty());
  EXPECT_FALSE(velt::IsPoolText(text));
  EXPECT_EQ(fixed_strings.storage, reinterpret_cast<uint8_t*>(texts));
}

void DimBounds(int32_t lower, int32_t upper, uint32_t element_size) {
  ArrayDescriptor d{};
  Dim1(d, lower, upper, element_size);
}

void DimTwoLargeDimensions() {
  ArrayDescriptor d{};
  // Each dimension is acceptable alone, but the product is 10,000,000,000 elements, above 2^32 =
  // 4,294,967,296.
  const Bounds b[] = {{1, 100000}, {1, 100000}};
  velt::DimArray(b, 1, Request(2, 0), d);
}

void DimWithoutDimensions() {
  ArrayDescriptor d{};
  Dim1(d, 0, 1, 4);
  // The array is dimmed first and only then loses its count, so the error is about missing
  // dimensions and not about an array never dimmed, as in RedimNeverDimmed.
  d.dimensions = 0;
  velt::DimArray({}, 4, Request(0, 0), d);
}

void RedimNeverDimmed() {
  ArrayDescriptor d{};
  Bounds b{0, 1};
  velt::DimArray(std::span<const Bounds>(&b, 1), 4, Request(0, 0), d);
}

void RedimDamagedString() {
  Array<Str> list;
  list.Dim(0, 1);
  list[0] = "fine";
  static char not_pool[64];
  // Points into the middle of a static array, so the 32 bytes in front of the false text are
  // readable memory but hold no pool header.
  list[1].set_raw_text(not_pool + 32);
  list.Dim(0, 2, /*keep=*/true);
}

void ReadPastUpper() {
  Array<int32_t> a;
  a.Dim(1, 3);
  a[4] = 1;
}

void ReadBelowLower() {
  Array<int32_t> a;
  a.Dim(1, 3);
  a[0] = 1;
}

void ReadErased() {
  Array<int32_t> a;
  a.Dim(0, 3);
  // Index 0 was valid until the erase, so the error comes from the missing storage and not from
  // the index itself.
  a.Erase();
  a[0] = 1;
}

TEST(ArrayErrors, BoundsSizesAndDescriptors) {
  using ::testing::ExitedWithCode;
  EXPECT_EXIT(DimBounds(1, 0, 4), ExitedWithCode(1),
              "Attempted to Create an Array LBOUND > UBOUND");
  EXPECT_EXIT(DimBounds(INT32_MIN, INT32_MAX, 1), ExitedWithCode(1),
              "Attempted to Create an Array with > 2\\^32 Elements in a Dimension");
  // 0 to INT32_MAX is 2^31 elements, which is already refused, although the message speaks of
  // 2^32.
  EXPECT_EXIT(DimBounds(0, INT32_MAX, 1), ExitedWithCode(1),
              "Attempted to Create an Array with > 2\\^32 Elements in a Dimension");
  EXPECT_EXIT(DimTwoLargeDimensions(), ExitedWithCode(1),
              "Attempted to Create an Array way too big > 2\\^32 total Elements");
  // One element fewer, 2^31 - 1, passes the check on a single dimension. At 4 bytes each it comes
  // to 8,589,934,588 bytes, so the byte limit refuses it.
  EXPECT_EXIT(DimBounds(0, INT32_MAX - 1, 4), ExitedWithCode(1),
              "Attempted to Create an Array Far too big > 2\\^32 total Bytes");
  EXPECT_EXIT(DimWithoutDimensions(), ExitedWithCode(1),
              "Attempted to Create an Array with NO Dimensions");
  EXPECT_EXIT(RedimNeverDimmed(), ExitedWithCode(1), "Passed array was never Dimmed");
  EXPECT_EXIT(RedimDamagedString(), ExitedWithCode(1), "Bad String Descriptor in REDIM");
}

TEST(ArrayErrors, IndexOutsideTheBoundsEndsTheProgram) {
  using ::testing::ExitedWithCode;
  EXPECT_EXIT(ReadPastUpper(), ExitedWithCode(1), "Basic Error 0x0009 Occurred");
  EXPECT_EXIT(ReadBelowLower(), ExitedWithCode(1), "Basic Error 0x0009 Occurred");
  EXPECT_EXIT(ReadErased(), ExitedWithCode(1), "Basic Error 0x0009 Occurred");
}

}  // namespace
