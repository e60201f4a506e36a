#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "halt_expect.h"
#include "test_records.h"
#include "text_functions.h"

namespace trimmo {
namespace {

std::string S(Temp t) { return std::string(t.view()); }
std::string S(std::string_view t) { return std::string(t); }

struct Pair {
  std::string_view in;
  std::string_view out;
};

// Rule texts are built in place: pieces of every kind, nested, copied, and
// up to the capacity exactly.
TEST(RuleText, ConcatenatesInPlaceUpToItsCapacity) {
  const std::string operand = "[ebp-8]";
  const RuleText cell = FO$(Concat("L", ": ", MemOperand(Concat(std::string_view(operand), "+", "4"))));
  EXPECT_EQ(S(Concat(cell, ", ", "al")), "L: [ebp-8+4], al");
  RuleText copy = cell;
  copy = Concat(copy, "!");
  EXPECT_EQ(S(copy), "L: [ebp-8+4]!");
  EXPECT_EQ(S(cell), "L: [ebp-8+4]");
  EXPECT_EQ(S(Concat()), "");

  const std::string half(RuleText::kCapacity / 2, 'x');
  EXPECT_EQ(Concat(half, half).view().size(), RuleText::kCapacity);
}

// One byte past the capacity stops the run rather than cutting the text.
TEST(RuleTextDeath, PastItsCapacityHalts) {
  const std::string half(RuleText::kCapacity / 2, 'x');
  EXPECT_HALT(Concat(half, half, "y"), "Rule text too long");
}

TEST(FR, PicksTheFamilyRegisterOfTheSizesWidth) {
  struct Case {
    std::string_view size, family, result;
  } cases[] = {
      {"al", "ecx", "cl"},  {"eax", "dx", "edx"}, {"si", "eax", "ax"}, {"dl", "bl", "bl"},
      {"di", "esi", "si"},  {"ebx", "di", "edi"}, {"cx", "al", "ax"},  {"esi", "esi", "esi"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(S(FR$(c.size, c.family)), c.result) << c.size << " " << c.family;
  }
}

TEST(FRDeath, UnknownSizeOrFamilyOrMissingWidthHalts) {
  EXPECT_HALT(FR$("al", "esi"), "missing: 'al\\|esi' in FR\\$");
  EXPECT_HALT(FR$("ah", "eax"), "missing: 'ah\\|eax' in FR\\$");
  EXPECT_HALT(FR$("eax", "ebp"), "missing: 'eax\\|ebp' in FR\\$");
}

TEST(MemOperand, BracketsTheStrippedRestAndKeepsThePrefix) {
  const Pair cases[] = {
      {"L: [ ebp - 8 ]", "L: [ebp-8]"},
      {"ebx", "[ebx]"},
      {"[[x]]", "[x]"},
      {"I: \tesi + 4", "I: [esi+4]"},
      {"", "[]"},
  };
  for (const Pair& c : cases) EXPECT_EQ(S(MemOperand(c.in)), c.out) << c.in;
}

TEST(FO, KeepsTheFirstPrefixAndSqueezes) {
  const Pair cases[] = {
      {"L: I: [x]", "L: [x]"},
      {"[x],  5", "[x], 5"},
      {"  [x]\t\t, 5  ", "[x] , 5"},
      {"B: [ebx]", "B: [ebx]"},
      {"eax", "eax"},
      {"L:  [x]", "L: [x]"},  // prefix, then the squeezed rest
  };
  for (const Pair& c : cases) EXPECT_EQ(S(FO$(c.in)), c.out) << c.in;
}

TEST(FOO, GivesABracketedOperandThePrefixOfType) {
  struct Case {
    std::string_view type, in, out;
  } cases[] = {
      {"I", "[ebx]", "I: [ebx]"},
      {"I", "L: [ebx]", "L: [ebx]"},
      {"I", "5", "5"},
      {"", "[x]", ": [x]"},
      {"L", "[x],  5", "L: [x], 5"},
      {"L", "B: I: [x]", "B: [x]"},
  };
  for (const Case& c : cases) EXPECT_EQ(S(FOO$(c.type, c.in)), c.out) << c.type << c.in;
}

TEST(FOODeath, BracketedOperandWithASecondPrefixHalts) {
  EXPECT_HALT(FOO$("L", "[: x]"), "Halt in FOO\\$");
}

TEST(Notes, TrimBarsRemovesEmptyNoteMarksAtTheEnds) {
  const Pair cases[] = {
      {"\xB3 a", "a"},
      {"\xB3 \xB3 a \xB3", "a"},
      {"a \xB3 b", "a \xB3 b"},
      {"\xB3", ""},
      {"\xB3\xB3", "\xB3\xB3"},
      {"", ""},
  };
  for (const Pair& c : cases) EXPECT_EQ(S(TrimBars(c.in)), c.out) << c.in;
}

TEST(Notes, JoinNotesJoinsTrimsAndDropsBars) {
  EXPECT_EQ(S(JoinNotes("a", "")), "a");
  EXPECT_EQ(S(JoinNotes("", "")), "");
  EXPECT_EQ(S(JoinNotes("\xB3", "x")), "x");
  EXPECT_EQ(S(JoinNotes("x", "\xB3")), "x");
  EXPECT_EQ(S(JoinNotes("a", "b", "c")), "a b c");
  EXPECT_EQ(S(JoinNotes("", "b", "")), "b");
  EXPECT_EQ(S(JoinNotes("a", "", "c")), "a  c");  // only the ends are trimmed
  EXPECT_EQ(S(JoinNotes("1", "2", "3", "4", "5", "6")), "1 2 3 4 5 6");
  // Pool strings and temporaries serve as arguments too.
  velt::Str first("left");
  EXPECT_EQ(S(JoinNotes(first, velt::Concat("ri", "ght"))), "left right");
}

// The join of record fields may hand back one of the notes itself; it must
// give the same text as the general join in every case.
TEST(Notes, JoinOfFieldNotesIsTheGeneralJoin) {
  const std::string wide(282, 'w');
  struct Case {
    std::vector<std::string_view> notes;
    std::string joined;
  } cases[] = {
      {{}, ""},
      {{"", ""}, ""},
      {{"", " a ", ""}, "a"},
      {{"\xB3 x \xB3", ""}, "x"},
      {{"", "", "\xB3"}, ""},
      {{" ", "b"}, "b"},
      {{"a", "", "c"}, "a  c"},
      {{"\xB3 a", "b \xB3"}, "a b"},
      {{wide, wide, wide, wide, wide, wide}, wide + " " + wide + " " + wide + " " + wide + " " + wide + " " + wide},
      {{"short", "again"}, "short again"},  // after a longer join
  };
  for (const Case& c : cases) {
    std::span<const std::string_view> notes(c.notes.data(), c.notes.size());
    EXPECT_EQ(std::string(JoinNotesText(notes)), c.joined);
    EXPECT_EQ(std::string(JoinFieldNotes(notes)), c.joined);
  }
}

TEST(Numbers, IsNumberForTheThreeForms) {
  struct Case {
    std::string_view text;
    bool number;
  } cases[] = {
      {"0FFH", true}, {"17o", true},  {"-12", true}, {"+7", true},   {"H", true},
      {"0ffh", true}, {"O", true},    {"12H3", false}, {"+", false}, {"", false},
      {"18o", false}, {"1-2", false}, {"--1", false}, {"eax", false}, {"FFH ", false},
      {"9", true},    {"09O", false}, {"0gH", false}, {"\xB3", false}, {"1\xB7", false},
      {"-0FH", false}, {"a", false},  {"0:", false}, {"/1", false},  {"0@H", false},
      {"-", false},    {"+-1", false}, {"-1-", false}, {"7+", false}, {"12345", true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsNumber(c.text), c.number) << c.text;
}

TEST(Numbers, NumberValueReadsEachFormAndWrapsTo32Bits) {
  struct Case {
    std::string_view text;
    int32_t value;
  } cases[] = {
      {"0FFH", 255},
      {"17o", 15},
      {"-12", -12},
      {"+7", 7},
      {"H", 0},
      {"2147483647", 2147483647},
      {"2147483648", INT32_MIN},
      {"4294967295", -1},
      {"4294967296", 0},
      {"-2147483648", INT32_MIN},
      {"0FFFFFFFFh", -1},
      {"1FFFFFFFFH", -1},
      {"37777777777o", -1},
      // Read up to the first byte that is no digit of the base.
      {"12x", 12},
      {"19o", 1},
      {"0FGFH", 15},
      {"7\xB3", 7},
      {"-3:", -3},
      {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberValue(c.text), c.value) << c.text;
}

TEST(Prefix, SecondAndThirdCharactersMustBeColonBlank) {
  EXPECT_TRUE(HasPrefix("L: [x]"));
  EXPECT_TRUE(HasPrefix("O: "));
  EXPECT_FALSE(HasPrefix("L:[x]"));
  EXPECT_FALSE(HasPrefix("L:"));
  EXPECT_FALSE(HasPrefix(": [x]"));
}

TEST(Jumps, InvertJmpTurnsEveryConditionAndTwiceRestores) {
  struct Case {
    unsigned char in, out;
    std::string_view mnemonic;
  } cases[] = {
      {0x8D, 0x93, "Jne"}, {0x93, 0x8D, "Je"}, {0x99, 0x97, "Jnz"}, {0x97, 0x99, "Jz"},
      {0x90, 0x8F, "Jge"}, {0x8E, 0x91, "Jle"}, {0x91, 0x8E, "Jg"},  {0x8F, 0x90, "Jl"},
  };
  for (const Case& c : cases) {
    LineRecord r = testing::Record({.code = c.in, .mnemonic = "Jx", .operand = "L$1",
                                    .note = "n"});
    InvertJmp(r);
    EXPECT_EQ(r.code, c.out);
    EXPECT_EQ(std::string_view(r.mnemonic, 8), std::string(c.mnemonic) +
                                                     std::string(8 - c.mnemonic.size(), ' '));
    EXPECT_EQ(testing::Operand(r), "L$1");
    EXPECT_EQ(testing::Note(r), "n");
    InvertJmp(r);
    EXPECT_EQ(r.code, c.in);
  }
}

TEST(Jumps, JmpChangeTurnsZeroTestsIntoEqualityJumps) {
  LineRecord r = testing::Record({.code = 0x99, .mnemonic = "Jz"});
  JmpChange(r);
  EXPECT_EQ(r.code, 0x8D);
  EXPECT_EQ(testing::Mnemonic(r), "Je");
  r = testing::Record({.code = 0x97, .mnemonic = "Jnz"});
  JmpChange(r);
  EXPECT_EQ(r.code, 0x93);
  EXPECT_EQ(testing::Mnemonic(r), "Jne");
}

TEST(JumpsDeath, UnknownCodeHaltsWithItsDecimalNumber) {
  LineRecord r = testing::Record({.code = 146, .mnemonic = "JMP"});
  EXPECT_HALT(InvertJmp(r), "Unknown ' 146' in InvertJmp");
  LineRecord e = testing::Record({.code = 0x8D, .mnemonic = "Je"});
  EXPECT_HALT(JmpChange(e), "Unknown ' 141' in JmpChange");
}

}  // namespace
}  // namespace trimmo
