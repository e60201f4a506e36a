/*
 * Checks the predicates that classify register names and look for them in operand text: same
 * family, width, whole-word mention and bare address. Small hand-picked tables fix the intended
 * answers first. A sweep over generated short texts then compares the predicates with a plain list
 * of names, and a last test holds the family search to the single-name search. The tests share no
 * state, so they may run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "registers.h"

namespace trimmo {
namespace {

TEST(Registers, SameRegisterFamily) {
  // Equal texts count as the same even when they are no registers, such as "[ebx]" or two empty
  // strings. Otherwise both must belong to one family: "ebp" and "bp" do not, since neither is in
  // a family, and matching is by lower-case letters only.
  struct Case {
    std::string_view a, b;
    bool same;
  } cases[] = {
      {"al", "eax", true},    {"eax", "al", true},   {"ax", "bx", false},
      {"esi", "si", true},    {"si", "esi", true},   {"sl", "esi", false},
      {"esi", "sl", false},   {"dil", "edi", false}, {"EAX", "eax", false},
      {"EAX", "EAX", true},   {"[ebx]", "[ebx]", true}, {"[ebx]", "ebx", false},
      {"", "", true},         {"", "eax", false},    {"ah", "eax", false},
      {"eax", "ah", false},   {"ebp", "bp", false},  {"dl", "edx", true},
      {"cx", "ecx", true},    {"edi", "di", true},   {"ecx", "edx", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SameRegisterFamily(c.a, c.b), c.same) << c.a << " / " << c.b;
  }
}

TEST(Registers, ThreeAndFourCompareTheFirstWithEachOther) {
  EXPECT_FALSE(SameRegisterFamily3("eax", "al", "dx"));
  EXPECT_TRUE(SameRegisterFamily3("eax", "al", "ax"));
  // b and c are not compared with each other; a non-register a only equals.
  EXPECT_TRUE(SameRegisterFamily3("[x]", "[x]", "[x]"));
  // One mismatch is enough: the second text equals the first, but the third does not.
  EXPECT_FALSE(SameRegisterFamily3("[x]", "[x]", "[y]"));
  EXPECT_TRUE(SameRegisterFamily4("edx", "dl", "dx", "edx"));
  EXPECT_FALSE(SameRegisterFamily4("edx", "dl", "dx", "ebx"));
}

TEST(Registers, AFamilyAndWholeWordNames) {
  EXPECT_TRUE(IsAFamily("eax"));
  EXPECT_TRUE(IsAFamily("ax"));
  EXPECT_TRUE(IsAFamily("al"));
  // The high byte ah is in no family here, although the processor keeps it inside eax.
  EXPECT_FALSE(IsAFamily("ah"));
  EXPECT_FALSE(IsAFamily("EAX"));

  EXPECT_TRUE(NamesRegister("[eax+4]", "eax"));
  EXPECT_TRUE(NamesRegister("L: [ebp-8], eax", "eax"));
  // The "al" in "total" has a letter in front of it; in the next case it is the letter behind
  // "eax" that rules the match out.
  EXPECT_FALSE(NamesRegister("[total]", "al"));
  EXPECT_FALSE(NamesRegister("[eaxy]", "eax"));
  EXPECT_FALSE(NamesRegister("[eax]", "ax"));  // ax inside eax is no whole word
  // An empty name is never found, though a plain substring search would find it in every text.
  EXPECT_FALSE(NamesRegister("anything", ""));

  EXPECT_TRUE(NamesAFamily("[al]"));
  EXPECT_TRUE(NamesAFamily("ax, 5"));
  EXPECT_FALSE(NamesAFamily("[total]"));
  EXPECT_FALSE(NamesAFamily("[ebx+ecx]"));
}

TEST(Registers, FamilyNamesWidthsAndBareAddresses) {
  // The name given stands for its whole family, so "bl" is found through ebx.
  EXPECT_TRUE(NamesFamily("[ebx+4]", "bl"));
  EXPECT_TRUE(NamesFamily("L: [t], cx", "ecx"));
  EXPECT_TRUE(NamesFamily("[ebp-8]", "ebp"));   // in no family: itself only
  EXPECT_FALSE(NamesFamily("[ebp-8]", "bp"));
  EXPECT_FALSE(NamesFamily("[eaxy]", "eax"));
  EXPECT_FALSE(NamesFamily("[edi]", "esi"));
  EXPECT_FALSE(NamesFamily("[x]", ""));

  EXPECT_TRUE(Wider("edx", "cx"));
  EXPECT_TRUE(Wider("cx", "cl"));
  EXPECT_TRUE(Wider("esp", "ah"));
  EXPECT_FALSE(Wider("cx", "cx"));
  EXPECT_FALSE(Wider("cl", "edx"));
  // Both sides must be registers. Comparing RegisterWidth alone would give 32 > 0 and wrongly
  // answer true.
  EXPECT_FALSE(Wider("edx", "[x]"));
  EXPECT_FALSE(Wider("5", "al"));

  // Only brackets around exactly this register count, with or without a prefix such as "I: ". Text
  // after the bracket, an offset inside it or another width of the same register makes the answer
  // false.
  EXPECT_TRUE(IsBareAddress("[ecx]", "ecx"));
  EXPECT_TRUE(IsBareAddress("I: [esi]", "esi"));
  EXPECT_FALSE(IsBareAddress("[ecx]+4", "ecx"));
  EXPECT_FALSE(IsBareAddress("I: [esi]+2", "esi"));
  EXPECT_FALSE(IsBareAddress("[ecx+4]", "ecx"));
  EXPECT_FALSE(IsBareAddress("[ecx]", "cx"));
  EXPECT_FALSE(IsBareAddress("[]", ""));
}


// Registers are told by their letters, not by comparing with each name:
// every text of up to four characters over the letters of register names
// (and a few others) must be classified exactly as the lists of names say.
TEST(Registers, EveryShortTextIsClassifiedAsTheNameListsSay) {
  // The numbers only tell the families apart; names with -1 are related to nothing but themselves.
  struct Named {
    std::string_view name;
    int family;  // -1 for none
    int bits;
  };
  const Named names[] = {
      {"eax", 0, 32}, {"ax", 0, 16}, {"al", 0, 8}, {"ebx", 1, 32}, {"bx", 1, 16}, {"bl", 1, 8},
      {"ecx", 2, 32}, {"cx", 2, 16}, {"cl", 2, 8}, {"edx", 3, 32}, {"dx", 3, 16}, {"dl", 3, 8},
      {"esi", 4, 32}, {"si", 4, 16}, {"edi", 5, 32}, {"di", 5, 16}, {"esp", -1, 32},
      {"ebp", -1, 32}, {"sp", -1, 16}, {"bp", -1, 16}, {"ah", -1, 8}, {"bh", -1, 8},
      {"ch", -1, 8}, {"dh", -1, 8}};
  auto lookup = [&](std::string_view text) -> const Named* {
    for (const Named& n : names) {
      if (n.name == text) return &n;
    }
    return nullptr;
  };
  // Holds every letter used in the names above, plus E and z, so that near misses are generated
  // too.
  const std::string letters = "abcdehilpsxEz";
  std::vector<std::string> texts = {""};
  // Each round extends only the texts of the previous length: the first turns "" into 13 texts,
  // the second those 13 into 169. The end is read before the inner loop because push_back keeps
  // growing the vector.
  for (std::size_t from = 0, length = 1; length <= 4; ++length) {
    const std::size_t to = texts.size();
    for (std::size_t i = from; i < to; ++i) {
      for (char c : letters) texts.push_back(texts[i] + c);
    }
    from = to;
  }
  int failures = 0;
  for (const std::string& text : texts) {
    const Named* t = lookup(text);
    const int family = t ? t->family : -1;
    // A text that is no register must have width 0.
    if (RegisterWidth(text) != (t ? t->bits : 0)) {
      ADD_FAILURE() << "RegisterWidth(" << text << ")";
      ++failures;
    }
    if (IsAFamily(text) != (family == 0)) {
      ADD_FAILURE() << "IsAFamily(" << text << ")";
      ++failures;
    }
    for (const Named& n : names) {
      // The check for family >= 0 is needed because -1 == -1 would otherwise put esp and ah in one
      // family.
      const bool same = n.name == text || (family >= 0 && family == n.family);
      if (SameRegisterFamily(text, n.name) != same || SameRegisterFamily(n.name, text) != same) {
        ADD_FAILURE() << "SameRegisterFamily(" << text << ", " << n.name << ")";
        ++failures;
      }
      // The bracket and the plus sign set the text off as a whole word, so the operand names the
      // family exactly when the text itself belongs to it.
      const std::string operand = "[" + text + "+4]";
      if (NamesFamily(operand, n.name) != same) {
        ADD_FAILURE() << "NamesFamily(" << operand << ", " << n.name << ")";
        ++failures;
      }
    }
    // Stops the sweep early, since one broken rule could otherwise report thousands of texts.
    ASSERT_LT(failures, 20) << "stopped after 20 failures";
  }
}

}  // namespace
// A family is named when one of its three widths is named as a whole word:
// the family tests must agree with NamesRegister on each width, for words
// next to every kind of neighbour.
TEST(Registers, FamilyNamesAgreeWithTheWholeWordTestOfEachWidth) {
  // The literal "\xB3" "cx" is split because the c would otherwise be read as another hex digit of
  // the escape.
  const std::string_view operands[] = {
      "", "eax", "[eax]", "al", "xal", "alx", "$ax", "ax$", "@al", "_ax", "ax_", "1al", "al1",
      "[ebx+ecx*4]", "L: [ebp-8], dl", "esi,di", "di", "d i", "bl\xB3", "\xB3" "cx", "[bh]",
      "eaxax", "ax,ax", "EAX", "e ax", "[edx-ed]", "eal", "aax", "eeax", "[ebx+a", "a", "dax",
      "esl", "xesi", "ed", "ddi,edi"};
  const std::string_view regs[] = {"eax", "ax", "al", "ebx", "bl", "ecx", "cx", "edx", "dl",
                                   "esi", "si", "edi", "di", "ebp", "bh", "", "[x]"};
  struct Widths {
    std::string_view wide, half, low;
  };
  // esi and edi have no low-byte name in these lists, hence the empty strings.
  const Widths families[] = {{"eax", "ax", "al"}, {"ebx", "bx", "bl"}, {"ecx", "cx", "cl"},
                             {"edx", "dx", "dl"}, {"esi", "si", ""},   {"edi", "di", ""}};
  for (std::string_view operand : operands) {
    for (std::string_view reg : regs) {
      // This stands for registers in no row below, such as ebp, bh or "[x]", which are matched by
      // their own name alone.
      bool expected = NamesRegister(operand, reg);
      for (const Widths& f : families) {
        // Without the check for an empty low name, the empty register would match the esi and edi
        // rows and be expected in "esi,di". For "edx" and the operand "L: [ebp-8], dl", the row
        // turns the expectation from false to true through dl.
        if (reg == f.wide || reg == f.half || (!f.low.empty() && reg == f.low)) {
          expected = NamesRegister(operand, f.wide) || NamesRegister(operand, f.half) ||
                     NamesRegister(operand, f.low);
        }
      }
      EXPECT_EQ(NamesFamily(operand, reg), expected) << operand << " / " << reg;
    }
    EXPECT_EQ(NamesAFamily(operand), NamesRegister(operand, "eax") ||
                                         NamesRegister(operand, "ax") ||
                                         NamesRegister(operand, "al"))
        << operand;
  }
}

}  // namespace trimmo
