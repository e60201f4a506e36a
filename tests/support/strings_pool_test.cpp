/*
 * Exercises the string pool through its calls and by reading block headers directly. A non-empty
 * Str owns one block, whose back field points at that Str; a Temp stands for a cell of a fixed
 * ring, and calls that consume it free the cell. All tests share one pool and one ring, so those
 * that depend on layout compact first, and several end by checking that no cell is still busy.
 * Cases that end the process run under EXPECT_EXIT in a child process, which leaves the shared
 * pool untouched.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "strings_pool.h"
#include "support.h"

namespace {

using velt::Str;
using velt::StrRef;
using velt::Temp;
namespace pool = velt::pool;

// The result is valid only while the block stays where it is: a compaction may move the text and
// its header.
const pool::BlockHeader* HeaderOf(const Str& s) { return pool::HeaderOf(s.raw_text()); }

// A cell is busy when its Str holds text, so a temporary with an empty result is not counted.
int BusyRingCells() {
  int busy = 0;
  for (int i = 0; i < pool::kTemporaryCount; ++i) busy += pool::RingCell(i)->empty() ? 0 : 1;
  return busy;
}

TEST(StringPool, BlockSizeIsLengthPlusHeaderAndNulRoundedTo32) {
  struct Case {
    uint32_t length;
    uint32_t block;
  };
  // With a 32-byte header, length 31 gives 31 + 1 + 32 = 64 exactly, while 32 gives 65 and rounds
  // up to 96. The last case, 32767 + 33 = 32800, is already a multiple of 32.
  const Case cases[] = {{1, 64}, {30, 64}, {31, 64}, {32, 96}, {63, 96}, {64, 128},
                        {32767, 32800}};
  for (const Case& c : cases) {
    Str s{std::string(c.length, 'x')};
    EXPECT_EQ(HeaderOf(s)->size, c.block) << "length " << c.length;
    EXPECT_EQ(HeaderOf(s)->length, c.length);
    EXPECT_EQ(s.data()[c.length], '\0');
  }
}

TEST(StringPool, HeaderCarriesTagsStateLengthAndOwner) {
  Str s = "hello";
  const pool::BlockHeader* h = HeaderOf(s);
  EXPECT_EQ(std::memcmp(&h->tag1, "Kvr.", 4), 0);
  EXPECT_EQ(std::memcmp(&h->tag2, "Pool", 4), 0);
  EXPECT_EQ(std::memcmp(&h->state, "Strn", 4), 0);
  EXPECT_EQ(h->length, 5u);
  EXPECT_EQ(h->back, &s);
  // end is counted from the text, not from the header, so it is the offset at which the text of
  // the next block would start.
  EXPECT_EQ(h->end, static_cast<uint32_t>(s.raw_text() - pool::Base()) + h->size);
  const char* text = s.raw_text();
  // Release changes the header in place and the pool memory stays mapped, so h can still be read
  // afterwards.
  s.Release();
  EXPECT_TRUE(s.empty());
  EXPECT_FALSE(velt::IsPoolText(text));
  EXPECT_EQ(std::memcmp(&h->state, "Free", 4), 0);
  EXPECT_EQ(h->back, nullptr);
}

TEST(StringPool, ReleaseBeforeTheFreeBlockGivesTheSpaceBack) {
  uint32_t before = velt::PoolFreeBytes();
  {
    Str s = "some text";
    // Nine bytes, the NUL and the 32-byte header make 42, rounded up to 64.
    EXPECT_EQ(velt::PoolFreeBytes(), before - 64);
  }
  EXPECT_EQ(velt::PoolFreeBytes(), before);
}

TEST(StringPool, ReleaseMergesOnlyTheFollowingFreeBlock) {
  // The merges below need a, b and c as direct neighbours, with c next to the free area.
  velt::PoolCompact();
  Str a = "a", b = "b", c = "c";
  const pool::BlockHeader* ha = HeaderOf(a);
  const pool::BlockHeader* hb = HeaderOf(b);
  b.Release();
  a.Release();  // merges with the freed b
  // Two 64-byte blocks make 128. b has to go first, because a release looks only at the block
  // behind it.
  EXPECT_EQ(ha->size, 128u);
  c.Release();  // c merges with the free area; b's block before it stays apart
  // b's old header now lies inside a's block; its unchanged 64 shows that releasing c did not
  // reach backwards.
  EXPECT_EQ(hb->size, 64u);
  EXPECT_EQ(std::memcmp(&ha->state, "Free", 4), 0);
}

TEST(StringPool, CompactionKeepsSurvivorsAndFindsTheSpace) {
  velt::PoolCompact();
  const uint32_t free_at_start = velt::PoolFreeBytes();
  // Fill most of the pool with strings, then release every other one.
  std::vector<Str> strings;
  strings.reserve(4000);
  uint32_t used = 0;
  // Even with a four-digit i the text has at most 6 + 4 + 199 = 209 bytes, a 256-byte block, so
  // the margin of 300 covers the next string and a little over 4096 bytes stay free.
  for (int i = 0; used + 300 < free_at_start - 4096; ++i) {
    std::string text = "value " + std::to_string(i) + std::string(i % 200, '#');
    strings.emplace_back(text);
    used += HeaderOf(strings.back())->size;
  }
  for (size_t i = 0; i < strings.size(); i += 2) strings[i].Release();
  // Larger than the free block: only compaction can satisfy it.
  uint32_t big = velt::PoolFreeBytes() + 1000;
  Str large{std::string(big, 'L')};
  EXPECT_EQ(large.size(), big);
  EXPECT_EQ(large.view().find_first_not_of('L'), std::string_view::npos);
  for (size_t i = 1; i < strings.size(); i += 2) {
    std::string expected = "value " + std::to_string(i) + std::string(i % 200, '#');
    ASSERT_EQ(strings[i].view(), expected) << "string " << i;
    // A moved block must still name its Str, or a later compaction would update the wrong owner.
    ASSERT_EQ(HeaderOf(strings[i])->back, &strings[i]);
  }
}

TEST(StringPool, PoolFullOfReleasedBlocksIsCompactedOnTheNextAllocation) {
  velt::PoolCompact();
  const uint32_t free_at_start = velt::PoolFreeBytes();
  Str survivor = "survivor";
  {
    std::vector<Str> filler;
    // A 1000-byte filler takes 1000 + 33 bytes, rounded up to 1056, hence the divisor.
    filler.reserve(free_at_start / 1056 + 1);
    while (velt::PoolFreeBytes() > 2 * 1056) filler.emplace_back(std::string(1000, 'f'));
    // Released front to back: each block merges with nothing that follows.
  }
  // The 4224 bytes held back cover survivor's 64-byte block as well as big's header, NUL and
  // rounding.
  uint32_t near_all = free_at_start - 4 * 1056;
  // PoolFreeBytes leaves out the released fillers, since they are not part of the free block at
  // the end. Without this check big might fit directly and the test would never reach compaction.
  ASSERT_LT(velt::PoolFreeBytes(), near_all);
  Str big{std::string(near_all, 'B')};
  EXPECT_EQ(big.size(), near_all);
  EXPECT_EQ(survivor.view(), "survivor");
  EXPECT_EQ(HeaderOf(survivor)->back, &survivor);
}

TEST(StringPool, CompactionWithoutGapsWinsNothingAndMovesNothing) {
  velt::PoolCompact();
  Str a = "first";
  const char* where = a.raw_text();
  uint32_t free_bytes = velt::PoolCompact();
  EXPECT_EQ(free_bytes, velt::PoolFreeBytes());
  EXPECT_EQ(a.raw_text(), where);
}

TEST(StringPool, MovingAStrRepointsItsBlock) {
  std::vector<Str> v;
  v.emplace_back("zero");
  Str gap = "gap";
  // Growing the vector moves its Str objects, and each move must rewrite back in the block. The
  // gap lies behind "zero", so compaction slides the later strings down and has to find their
  // owners; a stale pointer would lead into storage the vector has freed.
  for (int i = 1; i < 50; ++i) v.emplace_back(std::to_string(i));  // reallocates
  gap.Release();
  velt::PoolCompact();
  EXPECT_EQ(v[0].view(), "zero");
  EXPECT_EQ(v[49].view(), "49");
  Str moved = std::move(v[0]);
  EXPECT_TRUE(v[0].empty());
  EXPECT_EQ(HeaderOf(moved)->back, &moved);
}

TEST(Assign, SelfEmptyLiteralAndPoolViews) {
  Str s = "keep";
  const char* text = s.raw_text();
  velt::Assign(s, s);
  EXPECT_EQ(s.view(), "keep");
  EXPECT_EQ(s.raw_text(), text);
  // An empty value is held without a block, so the old text must leave the pool.
  s = "";
  EXPECT_TRUE(s.empty());
  EXPECT_FALSE(velt::IsPoolText(text));
  s = "abcdef";
  s = s.view().substr(2);  // a view of its own text, released before the copy
  EXPECT_EQ(s.view(), "cdef");
  Str t;
  velt::Assign(velt::Concat("x", "y"), t);
  EXPECT_EQ(t.view(), "xy");
  EXPECT_EQ(BusyRingCells(), 0);
}

TEST(Temporaries, FiveHundredTwelveLiveThenTheNextIsRefused) {
  // A cell left busy by an earlier test would make the loop below run out before 512.
  ASSERT_EQ(BusyRingCells(), 0);
  std::vector<Temp> temps;
  for (int i = 0; i < 512; ++i) temps.push_back(velt::Concat("t", std::to_string(i)));
  EXPECT_EQ(BusyRingCells(), 512);
  EXPECT_EQ(temps[511].view(), "t511");
  // Only the child process exits; here the 512 temporaries live on until clear().
  EXPECT_EXIT(velt::NewTemp(1), ::testing::ExitedWithCode(1),
              "Out of Temporary String Descriptors");
  temps.clear();
  EXPECT_EQ(BusyRingCells(), 0);
}

TEST(Temporaries, OperationsConsumeTheTemporariesTheyAreGiven) {
  Str a = "A";
  {
    // The two inner results "Ab" and "cA" take a cell each, and the outer call frees both, leaving
    // only its own.
    Temp t = velt::Concat(velt::Concat(a, "b"), velt::Concat("c", a), a);
    EXPECT_EQ(t.view(), "AbcAA");
    EXPECT_EQ(BusyRingCells(), 1);
  }
  EXPECT_EQ(velt::Compare(velt::Concat(a, "x"), velt::Concat(a, "x")), 0);
  EXPECT_EQ(velt::Length(velt::Concat(a, "xyz")), 4u);
  char field[4];
  velt::SetFixed(velt::Concat(a, "1"), field, 4);
  EXPECT_EQ(BusyRingCells(), 0);
}

TEST(Concat, TemporaryGrowsInPlaceWhileItsBlockHasRoom) {
  Temp t = velt::Concat("0123456789", "abcdefghij");  // 20 bytes in a 64-byte block
  char* text = t.cell()->raw_text();
  Str* cell = t.cell();
  t = velt::Concat(std::move(t), "0123456789X");  // 31 bytes + NUL fills 32
  EXPECT_EQ(t.cell(), cell);
  EXPECT_EQ(t.cell()->raw_text(), text);
  EXPECT_EQ(t.view(), "0123456789abcdefghij0123456789X");
  // 32 bytes and the NUL need 33 after the header, one more than a 64-byte block has.
  t = velt::Concat(std::move(t), "Y");  // no room left: a new block
  EXPECT_NE(t.cell()->raw_text(), text);
  EXPECT_EQ(t.view(), "0123456789abcdefghij0123456789XY");
  EXPECT_EQ(BusyRingCells(), 1);
}

TEST(Concat, AChainWhoseBlockNeedsCompactionKeepsEveryPiece) {
  // Variables, temporaries, a view of pool text and outside text in one
  // chain, when only compaction can make room for the result: the pieces
  // move down over a released gap, and the result's block then covers
  // where they were.
  velt::PoolCompact();
  std::vector<Str> kept;
  kept.reserve(4000);
  while (velt::PoolFreeBytes() > 32000) kept.emplace_back(std::string(500, 'k'));
  // The gap takes 10048 bytes and the next three strings 3040 each, 19168 in all. From at most
  // 32000 free bytes that leaves at most 12832, too few for 18001 bytes of text until the gap's
  // 10048 are won back.
  Str gap{std::string(10000, 'g')};
  Str var{std::string(3000, 'v')};
  Str viewed{std::string(3000, 'w')};
  Temp temp = velt::Concat(std::string(3000, 't'), "!");
  gap.Release();
  const std::string outside(6000, 'o');
  // Less room at the top than the result needs.
  ASSERT_LT(velt::PoolFreeBytes(), 3000u + 3001u + 3000u + 6000u + 2u + 3000u);
  // Compaction lowers the start of the free block by 10048 bytes, below the 9120 bytes where var,
  // viewed and temp used to lie. Piece addresses taken before it would therefore point into the
  // result being written.
  Temp joined = velt::Concat(var, std::move(temp), viewed.view(), outside, "<>", var);
  EXPECT_EQ(joined.view(), std::string(3000, 'v') + std::string(3000, 't') + "!" +
                               std::string(3000, 'w') + outside + "<>" + std::string(3000, 'v'));
  EXPECT_EQ(var.view(), std::string(3000, 'v'));
  EXPECT_EQ(viewed.view(), std::string(3000, 'w'));
  EXPECT_EQ(BusyRingCells(), 1);
}

TEST(Concat, EmptyPiecesAndTheFusedForms) {
  Str empty;
  EXPECT_TRUE(velt::Concat(empty, "").empty());
  EXPECT_EQ(velt::Concat(empty, "b").view(), "b");
  EXPECT_EQ(velt::Concat("a", "b", "c").view(), "abc");
  EXPECT_EQ(velt::Concat("a", "b", "c", "d").view(), "abcd");
  EXPECT_EQ(velt::Concat("a", "b", "c", "d", "e").view(), "abcde");
  EXPECT_EQ(velt::Concat("a", "b", "c", "d", "e", "f").view(), "abcdef");
  Str s = "x";
  // The target is also a piece, so its old text must last until the result is built. s goes from x
  // to x-, x-x-+ and <x-x-+x-x-+>, and finally holds that text on both sides of 123.
  velt::ConcatAssign(s, s, "-");
  velt::ConcatAssign(s, s, s, "+");
  velt::ConcatAssign(s, "<", s, s, ">");
  velt::ConcatAssign(s, s, "1", "2", "3", s);
  EXPECT_EQ(s.view(), "<x-x-+x-x-+>123<x-x-+x-x-+>");
  EXPECT_EQ(HeaderOf(s)->back, &s);
  EXPECT_EQ(BusyRingCells(), 0);
}

TEST(Compare, OrdersBytesUnsignedThenByLength) {
  struct Case {
    const char* x;
    const char* y;
    int order;
  };
  // "\x80" sorts after "a" because 128 > 97; compared as signed char it would come first. "b"
  // against "ab" shows that the first differing byte decides before the length does.
  const Case cases[] = {{"AB", "ABC", -1}, {"ABC", "AB", 1}, {"AB", "AB", 0},
                        {"Ab", "AB", 1},   {"", "", 0},      {"", "A", -1},
                        {"\x80", "a", 1},  {"b", "ab", 1}};
  for (const Case& c : cases) {
    Str x = c.x;
    EXPECT_EQ(velt::Compare(x, c.y), c.order) << c.x << " vs " << c.y;
  }
  EXPECT_TRUE(velt::Equal(velt::Concat("A", "B"), "AB"));
}

TEST(FixedFields, SetFixedPadsOrCutsAndFixedToStringKeepsBlanks) {
  char field[6] = "#####";
  velt::SetFixed("ABC", field, 5);
  EXPECT_EQ(std::string(field, 5), "ABC  ");
  velt::SetFixed("ABCDEFG", field, 5);
  EXPECT_EQ(std::string(field, 5), "ABCDE");
  velt::SetFixed("", field, 5);
  EXPECT_EQ(std::string(field, 5), "     ");
  const char fixed[] = " a b  ";
  Temp t = velt::FixedToString(fixed, 6);
  EXPECT_EQ(t.view(), " a b  ");
  EXPECT_TRUE(velt::FixedToString(fixed, 0).empty());
  char target[4] = "xyz";
  // Unlike SetFixed, the copy touches exactly the given count, so the z survives.
  velt::CopyBytes("AB", target, 2);
  EXPECT_EQ(std::string(target), "ABz");
}

TEST(ReturnString, MovesTheResultIntoATemporaryWithoutCopying) {
  Str local = "result";
  const char* text = local.raw_text();
  Temp t = velt::ReturnString(local);
  EXPECT_TRUE(local.empty());
  EXPECT_EQ(t.cell()->raw_text(), text);
  EXPECT_EQ(velt::FunctionResultCell(), t.cell());
  // The block stays in place and only changes owner, so back must now name the ring cell.
  EXPECT_EQ(pool::HeaderOf(text)->back, t.cell());
  Str empty;
  EXPECT_TRUE(velt::ReturnString(empty).empty());
  EXPECT_EQ(velt::FunctionResultCell(), nullptr);
  // Taking over the temporary's block empties its cell, which is why the ring is free at the end.
  Str kept = std::move(t);
  EXPECT_EQ(kept.raw_text(), text);
  EXPECT_EQ(BusyRingCells(), 0);
}

TEST(MoveString, ReleasesTheTargetAndEmptiesTheSource) {
  Str source = "new", target = "old";
  const char* old_text = target.raw_text();
  velt::MoveString(source, target);
  EXPECT_EQ(target.view(), "new");
  EXPECT_TRUE(source.empty());
  EXPECT_FALSE(velt::IsPoolText(old_text));
  velt::MoveString(target, target);
  EXPECT_EQ(target.view(), "new");
}

void AllocateFromDamagedFreeBlock() {
  // Overwrites the start of the free block's header, which the next allocation checks.
  std::memset(pool::FreeText() - pool::kHeaderBytes, 0, 4);
  Str s = "x";
}

void FillPoolWithLiveStrings() {
  std::vector<Str> live;
  live.reserve(2000);
  // 2000 blocks of 1056 bytes ask for 2112000 bytes. All of them stay live, so compaction has
  // nothing to win.
  for (int i = 0; i < 2000; ++i) live.emplace_back(std::string(1000, 'x'));
}

void CompactDamagedPool() {
  Str a = "a";
  Str b = "b";
  a.Release();
  // Real block sizes are multiples of 32, so 40 cannot lead to the next header.
  const_cast<pool::BlockHeader*>(HeaderOf(b))->size = 40;
  velt::PoolCompact();
}

TEST(PoolErrors, RefusedAllocationsAndDamagedBlocks) {
  EXPECT_EXIT(velt::PoolAlloc(0), ::testing::ExitedWithCode(1),
              "Attempted to Create a Null String in the String Pool in S\\$StringAllocate");
  // A text as long as the whole pool cannot fit, since its header and NUL need room too.
  EXPECT_EXIT(velt::NewTemp(pool::Bytes()), ::testing::ExitedWithCode(1),
              "Out of String Pool Space");
  EXPECT_EXIT(FillPoolWithLiveStrings(), ::testing::ExitedWithCode(1),
              "Run Time Error 0x0008 Occurred\r\nOut of String Pool Space");
  EXPECT_EXIT(AllocateFromDamagedFreeBlock(), ::testing::ExitedWithCode(1),
              "String Pool Invalid - in S\\$StringAlloc");
  EXPECT_EXIT(CompactDamagedPool(), ::testing::ExitedWithCode(1), "String Pool Corrupt");
}

}  // namespace
