#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "halt_expect.h"
#include "line_store.h"
#include "test_records.h"

namespace trimmo {
namespace {

using testing::Operand;
using testing::Record;

// A store holding records whose operands are "1" .. "n".
void Fill(LineStore& store, int n) {
  store.Clear();
  for (int i = 1; i <= n; ++i) store.Append() = Record({.operand = std::to_string(i)});
}

std::string Operands(const LineStore& store) {
  std::string s;
  for (int i = 1; i <= store.count(); ++i) {
    if (i > 1) s += ' ';
    s += Operand(store[i]);
    if (store[i].marker == '-') s += '-';
  }
  return s;
}

TEST(LineRecordFields, SetFieldPadsOrCutsAndTrimmedReadsBack) {
  char field[8];
  SetField(field, sizeof field, "MOV");
  EXPECT_EQ(std::string_view(field, 8), "MOV     ");
  SetField(field, sizeof field, "fidivr_long");
  EXPECT_EQ(std::string_view(field, 8), "fidivr_l");
  SetField(field, sizeof field, "  a b ");
  EXPECT_EQ(Trimmed(field, sizeof field), "a b");
  SetField(field, sizeof field, "");
  EXPECT_EQ(Trimmed(field, sizeof field), "");
  // TABs are not blanks.
  SetField(field, sizeof field, "\tx\t");
  EXPECT_EQ(Trimmed(field, sizeof field), "\tx\t");
}

// A text of every length, also one that is a view of the same field a few
// bytes on or back (the rules pass fields of the record being changed).
TEST(LineRecordFields, SetFieldTakesTextsOfEveryLengthAlsoFromTheFieldItself) {
  for (std::size_t width : {3u, 8u, 84u}) {
    for (std::size_t n = 0; n <= width + 2; ++n) {
      for (int shift : {0, 1, 3, -2}) {
        std::string field(width + 8, '?');
        for (std::size_t i = 0; i < field.size(); ++i) field[i] = static_cast<char>('a' + i % 26);
        char* at = field.data() + 4;  // the field proper: field[4 .. 4 + width)
        const std::size_t from = static_cast<std::size_t>(4 + shift);
        const std::size_t len = std::min(n, field.size() - from);
        std::string text = field.substr(from, len);
        std::string expected = field;
        const std::size_t copied = std::min(len, width);
        expected.replace(4, width, text.substr(0, copied) + std::string(width - copied, ' '));
        SetField(at, width, std::string_view(field.data() + from, len));
        ASSERT_EQ(field, expected) << width << " " << n << " " << shift;
      }
    }
  }
}

// SetFieldReturningEnd stores the text padded or cut like SetField and
// gives the stored field's length without trailing blanks, for texts that
// end in blanks, are all blank, or are cut at the width where a blank
// falls. It blanks only up to the old end it is told of (past it the field
// is blank), or the whole rest when the old end is unknown.
TEST(LineRecordFields, SetFieldReturningEndGivesTheStoredFieldsEnd) {
  for (std::size_t width : {1u, 8u, 84u, 282u}) {
    for (std::size_t n = 0; n <= width + 3; ++n) {
      for (int pattern = 0; pattern < 4; ++pattern) {
        // 0: letters; 1: letters, every third a blank; 2: all blanks;
        // 3: a letter, then blanks.
        std::string text(n, 'a');
        for (std::size_t i = 0; i < n; ++i) {
          if (pattern == 2 || (pattern == 1 && i % 3 == 2) || (pattern == 3 && i != 0)) text[i] = ' ';
        }
        std::string expected(width, ' ');
        expected.replace(0, std::min(n, width), text.substr(0, std::min(n, width)));
        for (std::size_t old_end : {std::size_t{0}, n / 2, n, n + 5, width, std::size_t{kEndUnknown}}) {
          // Old contents up to the old end; an unknown end leaves no blank.
          const std::size_t filled = old_end == kEndUnknown ? width : std::min(old_end, width);
          std::string field(filled, 'q');
          field.resize(width, ' ');
          const std::size_t end = SetFieldReturningEnd(field.data(), width, text, old_end);
          ASSERT_EQ(field, expected) << width << " " << n << " " << pattern << " " << old_end;
          ASSERT_EQ(end, LengthWithoutTrailingBlanks(field.data(), width))
              << width << " " << n << " " << pattern << " " << old_end;
          if (width > 8) {
            ASSERT_EQ(TrimmedAtEnd(field.data(), width, static_cast<uint16_t>(end)),
                      Trimmed(field.data(), width));
          }
        }
      }
    }
  }
  // Leading blanks are skipped at a known end too; an unknown end is found.
  char note[282];
  SetField(note, sizeof note, "   x y ");
  EXPECT_EQ(TrimmedAtEnd(note, sizeof note, 6), "x y");
  EXPECT_EQ(TrimmedAtEnd(note, sizeof note, kEndUnknown), "x y");
}

TEST(LineRecordFields, TrimmedAgreesWithAPlainScanAtEveryPosition) {
  // Content of every length at every offset, in fields of many widths, so
  // that every chunk boundary of the blank skipping is crossed.
  for (std::size_t width : {1u, 3u, 7u, 8u, 9u, 15u, 16u, 17u, 31u, 32u, 33u, 63u, 64u, 65u, 84u, 110u, 282u}) {
    for (std::size_t begin = 0; begin <= width; ++begin) {
      for (std::size_t end = begin; end <= width; end += (width > 40 ? 7 : 1)) {
        std::string field(width, ' ');
        for (std::size_t i = begin; i < end; ++i) field[i] = (i == begin || i + 1 == end) ? 'x' : ' ';
        std::string_view expected = std::string_view(field).substr(begin, end - begin);
        ASSERT_EQ(Trimmed(field.data(), width), expected) << width << " " << begin << " " << end;
      }
    }
  }
}

TEST(LineRecordFields, TrimmedNoteKeepsInnerBlanksOfAFullField) {
  LineRecord r = Record({.note = std::string(281, 'n') + "x"});
  EXPECT_EQ(testing::Note(r).size(), 282u);
  r = Record({.note = "a" + std::string(200, ' ') + "b"});
  EXPECT_EQ(testing::Note(r), "a" + std::string(200, ' ') + "b");
}

TEST(LineStore, DeleteMarksInPlace) {
  LineStore store;
  Fill(store, 3);
  store.DeleteLine(2);
  EXPECT_EQ(Operands(store), "1 2- 3");
  EXPECT_EQ(store.count(), 3);
}

TEST(LineStore, InsertAfterMovesLaterRecordsUp) {
  LineStore store;
  Fill(store, 4);
  store.InsertAfter(2, Record({.operand = "new"}));
  EXPECT_EQ(Operands(store), "1 2 new 3 4");
  store.InsertAfter(0, Record({.operand = "first"}));
  EXPECT_EQ(Operands(store), "first 1 2 new 3 4");
}

TEST(LineStore, InsertAfterTheLastOrOnePastItAppends) {
  LineStore store;
  Fill(store, 2);
  store.InsertAfter(2, Record({.operand = "a"}));
  EXPECT_EQ(Operands(store), "1 2 a");
  store.InsertAfter(store.count() + 1, Record({.operand = "b"}));
  EXPECT_EQ(Operands(store), "1 2 a b");
}

TEST(LineStore, InsertedRecordIsACopy) {
  LineStore store;
  Fill(store, 2);
  LineRecord scratch = Record({.operand = "x"});
  store.InsertAfter(1, scratch);
  SetField(scratch.operand, sizeof scratch.operand, "changed");
  EXPECT_EQ(Operands(store), "1 x 2");
  // A record of the store itself may be the source.
  store.InsertAfter(0, store[3]);
  EXPECT_EQ(Operands(store), "2 1 x 2");
}

// A record laid down in fresh storage is outside the numbering until it is
// inserted; inserting it numbers that very record, and one never inserted
// only uses up its slot.
TEST(LineStore, AFreshEntryIsNumberedOnlyWhenInserted) {
  LineStore store;
  Fill(store, 3);
  const LineStore::Entry unused = store.NewEntry();
  *unused.record = Record({.operand = "never"});
  const LineStore::Entry entry = store.NewEntry();
  *entry.record = Record({.operand = "new"});
  EXPECT_EQ(store.count(), 3);
  EXPECT_EQ(Operands(store), "1 2 3");
  EXPECT_NE(unused.slot, entry.slot);
  store.InsertAfter(1, entry);
  EXPECT_EQ(Operands(store), "1 new 2 3");
  EXPECT_EQ(&store[2], entry.record);
  EXPECT_EQ(store.SlotOf(2), entry.slot);
  EXPECT_EQ(store.slots(), 5);  // the unused one counts: slots stay unique
  for (int i = 1; i <= store.count(); ++i) EXPECT_NE(store.SlotOf(i), unused.slot);
  // Appended: after the last record or one past it.
  const LineStore::Entry last = store.NewEntry();
  *last.record = Record({.operand = "end"});
  store.InsertAfter(store.count() + 1, last);
  EXPECT_EQ(Operands(store), "1 new 2 3 end");
}

TEST(LineStore, RecordsAndFieldViewsSurviveInsertions) {
  LineStore store;
  Fill(store, 3);
  const LineRecord& third = store[3];
  std::string_view view = Operand(store[3]);
  for (int i = 0; i < 5000; ++i) store.InsertAfter(1, Record({.operand = "pad"}));
  EXPECT_EQ(&store[5003], &third);
  EXPECT_EQ(view, "3");
  EXPECT_EQ(Operand(store[5003]), "3");
}

// Insertions jump back and forth, append, and mix with further appends, so
// that the gap of unused numbers is moved both ways, filled up and opened
// again; the store must agree with a plain vector at every step, and every
// record keep its storage and slot.
TEST(LineStore, InsertionsAnywhereAgreeWithAPlainSequence) {
  // Started small, the gap stays wide; started near the numbering's first
  // size, it is used up at once and then often narrower than a short move.
  for (int initial : {50, 4093}) {
    LineStore store;
    Fill(store, initial);
    std::vector<std::string> expected;
    for (int i = 1; i <= initial; ++i) expected.push_back(std::to_string(i));
    std::vector<const LineRecord*> storage;
    for (int i = 1; i <= store.count(); ++i) storage.push_back(&store[i]);
    std::map<const LineRecord*, int> slot_of;
    for (int i = 1; i <= store.count(); ++i) slot_of[&store[i]] = store.SlotOf(i);

    uint32_t seed = 12345;
    auto next = [&seed](int bound) {
      seed = seed * 1103515245u + 12345u;
      return static_cast<int>((seed >> 8) % static_cast<uint32_t>(bound));
    };
    for (int step = 0; step < 3000; ++step) {
      const int count = store.count();
      std::string text = std::string("i").append(std::to_string(step));
      switch (next(6)) {
        case 0: {  // far from the last insertion
          int n = next(count + 1);
          store.InsertAfter(n, Record({.operand = text}));
          expected.insert(expected.begin() + n, text);
          break;
        }
        case 1:  // one past the last record
          store.InsertAfter(count + 1, Record({.operand = text}));
          expected.push_back(text);
          break;
        case 2:
          store.Append() = Record({.operand = text});
          expected.push_back(text);
          break;
        default: {  // near the start, as a scan moving forward inserts
          int n = std::min(count, step * count / 3000 + next(4));
          store.InsertAfter(n, Record({.operand = text}));
          expected.insert(expected.begin() + n, text);
          break;
        }
      }
      ASSERT_EQ(store.count(), static_cast<int>(expected.size()));
      if (step % 97 == 0 || step == 2999) {
        for (int i = 1; i <= store.count(); ++i) {
          ASSERT_EQ(Operand(store[i]), expected[static_cast<std::size_t>(i - 1)])
              << "step " << step << " of " << initial;
          auto [it, fresh] = slot_of.emplace(&store[i], store.SlotOf(i));
          ASSERT_EQ(it->second, store.SlotOf(i)) << "slot of record " << i << " changed";
        }
      }
    }
    // The first records were never moved, only renumbered.
    std::set<const LineRecord*> now;
    for (int i = 1; i <= store.count(); ++i) now.insert(&store[i]);
    for (const LineRecord* r : storage) EXPECT_TRUE(now.count(r) == 1);
    // A cleared store starts over without a gap.
    Fill(store, 3);
    EXPECT_EQ(Operands(store), "1 2 3");
    store.InsertAfter(1, Record({.operand = "x"}));
    store.Append() = Record({.operand = "y"});
    EXPECT_EQ(Operands(store), "1 x 2 3 y");
  }
}

// An insertion a few numbers in front of or behind the last one, while the
// gap of unused numbers is about as wide as that distance or narrower (a
// store filled close to the numbering's first size): the records between
// must come out in order and not overwrite each other.
TEST(LineStore, ShortMovesOfTheInsertionPointAgreeWithAPlainSequence) {
  for (int filled = 4086; filled <= 4096; ++filled) {
    for (int distance : {-4, -3, -2, -1, 1, 2, 3, 4}) {
      LineStore store;
      Fill(store, filled);
      std::vector<std::string> expected;
      for (int i = 1; i <= filled; ++i) expected.push_back(std::to_string(i));
      int at = filled / 2;
      for (int step = 0; step < 3; ++step, at += distance) {
        const std::string text = "i" + std::to_string(step);
        store.InsertAfter(at, Record({.operand = text}));
        expected.insert(expected.begin() + at, text);
      }
      ASSERT_EQ(store.count(), static_cast<int>(expected.size()));
      for (int i = 1; i <= store.count(); ++i) {
        ASSERT_EQ(Operand(store[i]), expected[static_cast<std::size_t>(i - 1)])
            << filled << " records, distance " << distance << ", record " << i;
      }
    }
  }
}

TEST(LineStore, GrowsPastFourThousandRecordsAndReusesStorage) {
  LineStore store;
  Fill(store, 10000);
  EXPECT_EQ(store.count(), 10000);
  EXPECT_EQ(Operand(store[10000]), "10000");
  const LineRecord* first = &store[1];
  Fill(store, 2);
  EXPECT_EQ(&store[1], first);  // storage of the earlier group is reused
  EXPECT_EQ(Operands(store), "1 2");
}

TEST(LineStoreDeath, IndexOutsideTheGroupHalts) {
  LineStore store;
  Fill(store, 2);
  EXPECT_HALT(store[3], "Line store index out of range");
  EXPECT_HALT(store.InsertAfter(4, Record({})), "Line store index out of range");
  EXPECT_HALT(store.InsertAfter(4, store.NewEntry()), "Line store index out of range");
}

}  // namespace
}  // namespace trimmo
