#include <gtest/gtest.h>

#include <string>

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
}

}  // namespace
}  // namespace trimmo
