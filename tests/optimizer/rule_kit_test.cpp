#include <gtest/gtest.h>

#include <string>

#include "rule_kit.h"
#include "rule_match.h"
#include "test_records.h"

namespace trimmo {
namespace {

using testing::Record;

std::string Pad(std::string_view text, std::size_t width) {
  std::string out(text);
  out.resize(width, ' ');
  return out;
}

// A two-line window over a store of three records, built by hand the way
// the scan builds it.
class RuleKitTest : public ::testing::Test {
 protected:
  RuleKitTest() {
    store_.Append() = Record({.code = 0x9D, .mnemonic = "LOD", .operand = "[x]", .note = "\xB3 a"});
    store_.Append() = Record({.code = 0x87, .mnemonic = "CMP", .operand = "5", .note = "b"});
    store_.Append() = Record({.code = 0x92, .mnemonic = "JMP", .operand = "L$1", .note = ""});
    window_.n = 2;
    for (int k = 1; k <= 3; ++k) {
      const LineRecord& r = store_[k];
      lines_[k].code = r.code;
      lines_[k].mnemonic = Trimmed(r.mnemonic, sizeof r.mnemonic);
      lines_[k].operand = Trimmed(r.operand, sizeof r.operand);
      lines_[k].note = Trimmed(r.note, sizeof r.note);
      line_pointers_[k] = &lines_[k];
      indices_[k] = k;
    }
    window_.N.Point(indices_, 2);
    window_.L = line_pointers_;
  }
  std::string Line(int n) const {
    const LineRecord& r = store_[n];
    std::string line(1, r.marker);
    line.append(testing::Mnemonic(r)).append(" ").append(testing::Operand(r));
    line.append(" / ").append(testing::Note(r));
    return line;
  }

  LineStore store_;
  WindowLine lines_[4];
  int indices_[4] = {};
  const WindowLine* line_pointers_[4] = {};
  Window window_;
};

TEST_F(RuleKitTest, ReplaceDeletesTheLinesAndInsertsTheCopyAfterTheLast) {
  Rule r(window_, store_);
  EXPECT_EQ(r.fired_at(), nullptr);
  NewLine x = r.Copy(2);
  x.operand(velt::Concat(r.L(1).operand, ", ", r.L(2).operand)).note(r.Join({1, 2}));
  // Outside a test macro: a macro's expansion may move the place recorded.
  const uint_least32_t line = __LINE__ + 1;
  const bool fired = r.Replace({1, 2}, x);
  EXPECT_TRUE(fired);
  ASSERT_EQ(store_.count(), 4);
  EXPECT_EQ(Line(1), "-LOD [x] / \xB3 a");
  EXPECT_EQ(Line(2), "-CMP 5 / b");
  EXPECT_EQ(Line(3), "+CMP [x], 5 / a b");
  EXPECT_EQ(Line(4), "+JMP L$1 / ");
  ASSERT_NE(r.fired_at(), nullptr);
  EXPECT_EQ(r.fired_at()->line(), line);  // the call of the edit verb, not the kit
}

TEST_F(RuleKitTest, ReplaceByTwoLinesPutsThemInOrderBehindTheWindow) {
  Rule r(window_, store_);
  r.Replace({1, 2}, r.Copy(2).mnemonic("TEST"), r.Copy(1).mnemonic("MOV"));
  ASSERT_EQ(store_.count(), 5);
  EXPECT_EQ(Line(1), "-LOD [x] / \xB3 a");
  EXPECT_EQ(Line(2), "-CMP 5 / b");
  EXPECT_EQ(Line(3), "+TEST 5 / b");
  EXPECT_EQ(Line(4), "+MOV [x] / \xB3 a");
  EXPECT_EQ(Line(5), "+JMP L$1 / ");
}

TEST(RuleKit, ReplaceInsertsEachFurtherLineAfterTheNextWindowIndex) {
  // Line 1 of the window is record 1, line 2 is record 3: a deleted record
  // lies between them. The second new line goes after what was N(2) - 1,
  // the deleted record, not right behind the first new line.
  LineStore store;
  store.Append() = Record({.code = 0x9D, .mnemonic = "LOD", .operand = "[x]"});
  store.Append() = Record({.mnemonic = "OLD", .marker = '-'});
  store.Append() = Record({.code = 0x87, .mnemonic = "CMP", .operand = "5"});
  store.Append() = Record({.code = 0x92, .mnemonic = "JMP", .operand = "L$1"});
  Window w;
  w.n = 2;
  const int indices[] = {0, 1, 3};  // past the window: N(3) = 4
  w.N.Point(indices, 2);
  Rule r(w, store);
  r.Replace({1}, r.Copy(1).mnemonic("X"), r.Copy(1).mnemonic("Y"));
  ASSERT_EQ(store.count(), 6);
  const char* expected[] = {"-LOD", "+X", "-OLD", "+Y", "+CMP", "+JMP"};
  for (int n = 1; n <= 6; ++n) {
    std::string line(1, store[n].marker);
    line += testing::Mnemonic(store[n]);
    EXPECT_EQ(line, expected[n - 1]) << "record " << n;
  }
}

TEST_F(RuleKitTest, NewLineFieldsArePaddedCutOrBlanked) {
  Rule r(window_, store_);
  NewLine x = r.Copy(1);
  x.mnemonic("fisubr_long").reg(" ").type("I").code(0xD6).operand(std::string(90, 'o'));
  const LineRecord& rec = x.record();
  EXPECT_EQ(std::string(rec.mnemonic, 8), "fisubr_l");
  EXPECT_EQ(std::string(rec.reg, 3), "   ");
  EXPECT_EQ(rec.type, 'I');
  EXPECT_EQ(rec.code, 0xD6);
  EXPECT_EQ(testing::Operand(rec), std::string(84, 'o'));
  EXPECT_EQ(testing::Note(rec), "\xB3 a");  // untouched fields are the store record's
  EXPECT_EQ(store_.count(), 3);             // nothing inserted yet
}

// Every inserted record keeps the fields the new line had when it was
// inserted: a line changed after its insertion, or inserted twice, does not
// change a record already in the store.
TEST_F(RuleKitTest, ANewLineChangedOrInsertedAgainLeavesEarlierInsertionsAlone) {
  Rule r(window_, store_);
  NewLine x = r.Copy(1);
  x.mnemonic("ONE");
  r.InsertAfter(3, x);
  x.mnemonic("TWO");
  r.InsertAfter(4, x);
  r.InsertAfter(5, x);
  x.operand("y");
  ASSERT_EQ(store_.count(), 6);
  EXPECT_EQ(Line(4), "+ONE [x] / \xB3 a");
  EXPECT_EQ(Line(5), "+TWO [x] / \xB3 a");
  EXPECT_EQ(Line(6), "+TWO [x] / \xB3 a");
  EXPECT_NE(&store_[5], &store_[6]);
  EXPECT_EQ(testing::Operand(x.record()), "y");
  EXPECT_EQ(Line(1), "+LOD [x] / \xB3 a");  // the source record is untouched
  // A line made and dropped inserts nothing.
  (void)r.Copy(2).mnemonic("GONE");
  EXPECT_EQ(store_.count(), 6);
}

// Every kind of text a rule hands to a field lands in it as that text: a
// literal, a view, a standard string, a rule text, a pool string and a pool
// temporary (taken over by the call).
TEST_F(RuleKitTest, NewLineFieldsTakeEveryKindOfText) {
  Rule r(window_, store_);
  const char* literal = "lit";
  const std::string standard = "std text";
  const velt::Str pooled("pool");
  NewLine x = r.Copy(1);
  x.operand(literal);
  EXPECT_EQ(testing::Operand(x.record()), "lit");
  x.operand(std::string_view("view of it").substr(0, 4));
  EXPECT_EQ(testing::Operand(x.record()), "view");
  x.operand(standard);
  EXPECT_EQ(testing::Operand(x.record()), "std text");
  x.operand(Concat("rule", " ", "text"));
  EXPECT_EQ(testing::Operand(x.record()), "rule text");
  x.operand(pooled);
  EXPECT_EQ(testing::Operand(x.record()), "pool");
  x.note(velt::Concat("tem", "porary"));
  EXPECT_EQ(testing::Note(x.record()), "temporary");
  x.note(static_cast<const char*>(nullptr));
  EXPECT_EQ(testing::Note(x.record()), "");
}

// A pool temporary handed to a field is released once the field holds its
// text, by the plain setter and along a chain of setters alike.
TEST_F(RuleKitTest, APoolTemporaryGivenToAFieldIsReleased) {
  Rule r(window_, store_);
  const std::string long_text(40, 'a');
  const uint32_t free_before = velt::PoolCompact();
  NewLine x = r.Copy(1);
  x.note(velt::Concat(long_text, "b"));
  NewLine y = r.Copy(2).operand(velt::Concat(long_text, "c")).note(velt::Concat("d", "e"));
  EXPECT_EQ(testing::Note(x.record()), long_text + "b");
  EXPECT_EQ(testing::Operand(y.record()), long_text + "c");
  EXPECT_EQ(testing::Note(y.record()), "de");
  EXPECT_EQ(velt::PoolCompact(), free_before);
}

// Inserted records carry the ends of their operand and note so that the
// writer and the scan need not search the padding: wherever an entry holds
// an end, it must be the field's true end, whatever the edit did (copied
// from a record with known or unknown ends, fields set to texts with
// leading or trailing blanks or cut at the width, changed in place,
// inserted twice, changed after insertion).
TEST_F(RuleKitTest, EveryKnownFieldEndOfANumberedRecordIsItsTrueEnd) {
  // Record 2's ends are known, as parsing gives them; 1 and 3 are unknown.
  LineStore store;
  store.Append() = store_[1];
  store.Append() = store_[2];
  store.SetLastEnds(1, 1);
  store.Append() = store_[3];
  Rule r(window_, store);
  NewLine a = r.Copy(2);  // known ends, fields untouched
  NewLine b = r.Copy(1);
  b.operand("  lead").note("trail  ");
  NewLine c = r.Copy(1);
  c.operand(std::string(83, 'o') + "  x").note(std::string(281, 'n') + " z");
  NewLine d = r.Copy(2);
  d.operand(" ").note("");
  NewLine e = r.Copy(2);
  SetField(e.record().operand, sizeof e.record().operand, "in place");
  r.Replace({1, 2}, a, b, c, d, e);
  r.InsertAfter(1, b);  // inserted again
  b.note("after");      // changed after its insertions
  r.InsertAfter(1, b);
  ASSERT_EQ(store.count(), 10);
  int known = 0;
  for (int n = 1; n <= store.count(); ++n) {
    const LineStore::Entry& entry = store.EntryOf(n);
    const LineRecord& rec = store[n];  // whole, as the store shows it
    if (entry.operand_end != kEndUnknown) {
      ++known;
      EXPECT_EQ(entry.operand_end, LengthWithoutTrailingBlanks(rec.operand, sizeof rec.operand))
          << "record " << n << " operand " << testing::Operand(rec);
    }
    if (entry.note_end != kEndUnknown) {
      ++known;
      EXPECT_EQ(entry.note_end, LengthWithoutTrailingBlanks(rec.note, sizeof rec.note))
          << "record " << n << " note " << testing::Note(rec);
    }
  }
  // Record 2 as parsed, a, b (three times), c and d know both; e neither
  // (it was changed in place).
  EXPECT_EQ(known, 2 + 2 + 2 * 3 + 2 + 2);
}

// A copy's padding is laid only when its record is read whole: the slot it
// takes may hold an earlier group's longer fields, which must never show.
TEST_F(RuleKitTest, ACopyInAReusedSlotShowsOnlyItsOwnFields) {
  LineStore store;
  const std::string long_operand(84, 'o'), long_note(282, 'n');
  for (int k = 0; k < 8; ++k) store.Append() = Record({.operand = long_operand, .note = long_note});
  store.Clear();
  store.Append() = store_[1];
  store.SetLastEnds(3, 4);  // "[x]", "\xB3 a", as parsing gives them
  store.Append() = store_[2];
  store.SetLastEnds(1, 1);
  Rule r(window_, store);
  NewLine plain = r.Copy(1);
  NewLine changed = r.Copy(2);
  changed.operand("7");
  NewLine in_place = r.Copy(1);
  in_place.record().aux1 = 'z';  // read whole to be changed in place
  r.Replace({2}, plain, changed, in_place);
  ASSERT_EQ(store.count(), 5);
  EXPECT_EQ(std::string(store[3].operand, 84), Pad("[x]", 84));
  EXPECT_EQ(std::string(store[3].note, 282), Pad("\xB3 a", 282));
  EXPECT_EQ(std::string(store[4].operand, 84), Pad("7", 84));
  EXPECT_EQ(std::string(store[4].note, 282), Pad("b", 282));
  EXPECT_EQ(std::string(store[5].operand, 84), Pad("[x]", 84));
  EXPECT_EQ(store[5].aux1, 'z');
}

// A literal text for a field is laid inline, apart from the path of other
// texts: it must land as the same text given as a view does, in a copy
// that is padded (ends unknown) and in one whose padding is laid later
// (ends known), with the same field ends.
template <std::size_t N>
void ExpectLiteralLandsAsAView(const Window& window, const LineRecord& from, bool ends_known,
                               const char (&text)[N]) {
  SCOPED_TRACE(std::string("literal \"") + text + (ends_known ? "\", ends known" : "\""));
  LineStore store;
  store.Append() = from;
  if (ends_known) {
    store.SetLastEnds(static_cast<uint16_t>(LengthWithoutTrailingBlanks(from.operand, 84)),
                      static_cast<uint16_t>(LengthWithoutTrailingBlanks(from.note, 282)));
  }
  store.Append() = from;
  Rule r(window, store);
  const std::string_view view = static_cast<const char*>(text);  // up to a NUL, as a C string
  NewLine literal = r.Copy(1);
  literal.mnemonic(text).reg(text).type(text).operand(text).note(text);
  r.InsertAfter(2, literal);
  r.InsertAfter(3, r.Copy(1).mnemonic(view).reg(view).type(view).operand(view).note(view));
  ASSERT_EQ(store.count(), 4);
  const LineStore::Entry& a = store.EntryOf(3);
  const LineStore::Entry& b = store.EntryOf(4);
  EXPECT_EQ(a.operand_end, b.operand_end);
  EXPECT_EQ(a.note_end, b.note_end);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&store[3]), sizeof(LineRecord)),
            std::string(reinterpret_cast<const char*>(&store[4]), sizeof(LineRecord)));
}

TEST_F(RuleKitTest, ALiteralFieldTextLandsAsTheSameTextGivenAsAView) {
  // A copy of a record with long fields, so that a short text must blank
  // what the old one left behind it.
  const LineRecord from = Record({.code = 0x9D,
                                  .mnemonic = "fisubr_l",
                                  .operand = std::string(50, 'o'),
                                  .note = std::string(100, 'n')});
  for (bool ends_known : {false, true}) {
    ExpectLiteralLandsAsAView(window_, from, ends_known, "INC");
    ExpectLiteralLandsAsAView(window_, from, ends_known, "");
    ExpectLiteralLandsAsAView(window_, from, ends_known, " ");
    ExpectLiteralLandsAsAView(window_, from, ends_known, "k  ");       // trailing blanks
    ExpectLiteralLandsAsAView(window_, from, ends_known, "  k");       // leading blanks
    ExpectLiteralLandsAsAView(window_, from, ends_known, "A\0B");      // ends at the NUL
    ExpectLiteralLandsAsAView(window_, from, ends_known, "fisubr_long");  // cut in narrow fields
    ExpectLiteralLandsAsAView(window_, from, ends_known, "0123456789abcdef");   // sixteen bytes
    ExpectLiteralLandsAsAView(window_, from, ends_known, "0123456789abcdefg");  // seventeen
  }
}

TEST_F(RuleKitTest, DeleteMarksEachListedLine) {
  Rule r(window_, store_);
  EXPECT_TRUE(r.Delete({2, 1}));
  EXPECT_EQ(Line(1)[0], '-');
  EXPECT_EQ(Line(2)[0], '-');
  EXPECT_EQ(Line(3)[0], '+');
}

TEST_F(RuleKitTest, JoinOfManyNotes) {
  Rule r(window_, store_);
  EXPECT_EQ(std::string(r.Join({1, 2, 3}).text()), "a b");
  EXPECT_EQ(std::string(r.Join({3, 3}).text()), "");
}

TEST_F(RuleKitTest, CopyRegisterFieldTakesTheStoredBytes) {
  Rule r(window_, store_);
  store_[1].reg[0] = 'e';
  store_[1].reg[1] = 'a';
  store_[1].reg[2] = '\0';  // a byte behind a short text stays as stored
  NewLine x = r.Copy(2);
  r.CopyRegisterField(x, 1);
  EXPECT_EQ(std::string(x.record().reg, 3), std::string("ea\0", 3));
}

// Type letters are matched by type number, so "P" passes for "L" and a
// letter without a digit adds nothing; the exact test takes the letters as
// they stand.
TEST_F(RuleKitTest, TypeLettersMatchByNumberOrExactly) {
  struct Case {
    std::string_view window_types;
    bool are_ll_or_li;
    bool is_exactly_ll;
  };
  for (const Case& c : {Case{"LL", true, true}, Case{"PL", true, false}, Case{"LI", true, false},
                        Case{"IL", false, false}, Case{"L", false, false},
                        Case{"LSL", false, false}, Case{"LXL", true, false}}) {
    window_.type_string = c.window_types;
    window_.T = TypeNumber(c.window_types);
    Rule r(window_, store_);
    EXPECT_EQ(TypesAre(r, {"LL", "LI"}), c.are_ll_or_li) << c.window_types;
    EXPECT_EQ(TypeStringIs(r, "LL"), c.is_exactly_ll) << c.window_types;
  }
  window_.T = 0x22A;
  Rule r(window_, store_);
  EXPECT_TRUE(TypesAre(r, {"II\xFA"}));
}

}  // namespace
}  // namespace trimmo
