/*
 * Checks the string functions: cutting, searching, trimming, editing, byte access, number
 * conversion and delimited fields. Functions that build text hand back a Temp, and many checks
 * copy its bytes out through Text before comparing. Two tests also count the pool's temporary
 * cells that still hold text, to show that none stays occupied. Larger sets of inputs sit in
 * tables that one loop runs through. Calls that end the process with an error report sit in small
 * functions of their own and run in a child process.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "strings_pool.h"
#include "support.h"

namespace {

using namespace std::string_view_literals;
using velt::Str;
using velt::Temp;

// Takes the Temp by value, so the temporary is gone when the calling statement ends while the copy
// lives on. The copy goes by length and keeps zero bytes.
std::string Text(Temp t) { return std::string(t.view()); }

// A cell counts as busy only while it holds text, so one with empty text passes as free.
int BusyRingCells() {
  int busy = 0;
  for (int i = 0; i < velt::pool::kTemporaryCount; ++i) {
    busy += velt::pool::RingCell(i)->empty() ? 0 : 1;
  }
  return busy;
}

TEST(Pieces, LeftRightMidWithUnsignedCounts) {
  // Counts are taken as unsigned: -1 becomes the largest count and returns everything there is,
  // just as 9 does for three characters.
  Str abc = "ABC";
  EXPECT_EQ(Text(velt::Left(abc, -1)), "ABC");
  EXPECT_EQ(Text(velt::Left(abc, 2)), "AB");
  EXPECT_EQ(Text(velt::Left(abc, 0)), "");
  EXPECT_EQ(Text(velt::Left(abc, 9)), "ABC");
  EXPECT_EQ(Text(velt::Right(abc, 5)), "ABC");
  EXPECT_EQ(Text(velt::Right(abc, -1)), "ABC");
  EXPECT_EQ(Text(velt::Right(abc, 2)), "BC");
  EXPECT_EQ(Text(velt::Right(abc, 0)), "");
  // Positions start at 1. A start of 0, -1 or 4 lies outside the three characters and gives an
  // empty result, while a count that is too long is cut to what remains.
  EXPECT_EQ(Text(velt::Mid(abc, 4, 1)), "");
  EXPECT_EQ(Text(velt::Mid(abc, 2, 9)), "BC");
  EXPECT_EQ(Text(velt::Mid(abc, 0, 2)), "");
  EXPECT_EQ(Text(velt::Mid(abc, -1, 2)), "");
  EXPECT_EQ(Text(velt::Mid(abc, 2, 0)), "");
  EXPECT_EQ(Text(velt::Mid(abc, 2, -1)), "BC");
  EXPECT_EQ(Text(velt::Mid(abc, 3, 1)), "C");
  EXPECT_EQ(Text(velt::MidRest(abc, 2)), "BC");
  EXPECT_EQ(Text(velt::MidRest("", 1)), "");
  EXPECT_EQ(abc.view(), "ABC");
  EXPECT_EQ(BusyRingCells(), 0);
}

TEST(Pieces, TemporaryArgumentsAreCutInPlace) {
  Temp t = velt::Concat("Hello", " world");
  // The cell's address is kept to show that passing a temporary by std::move shortens or changes
  // its text where it is, without taking a second cell.
  Str* cell = t.cell();
  t = velt::Left(std::move(t), 5);
  EXPECT_EQ(t.cell(), cell);
  EXPECT_EQ(t.view(), "Hello");
  t = velt::Mid(std::move(t), 2, 3);
  EXPECT_EQ(t.view(), "ell");
  t = velt::UCase(std::move(t));
  EXPECT_EQ(t.cell(), cell);
  EXPECT_EQ(t.view(), "ELL");
  // Cutting to nothing also frees the cell: the count below is zero although t is still alive.
  t = velt::Left(std::move(t), 0);
  EXPECT_TRUE(t.empty());
  EXPECT_EQ(BusyRingCells(), 0);
}

TEST(Search, InStrFromWithEmptyNeedlesAndStarts) {
  struct Case {
    int32_t start;
    const char* haystack;
    const char* needle;
    int32_t position;
  };
  // The result counts from the start of the haystack, not from the search start: searching from 3
  // finds the second "BC" at 5. An empty needle is found at the start itself as long as that lies
  // within the text, so 6 gives 6 but 7 gives 0. Starts below 1 find nothing.
  const Case cases[] = {
      {3, "ABCABC", "BC", 5}, {1, "ABCABC", "BC", 2}, {6, "ABCABC", "BC", 0},
      {7, "ABCABC", "", 0},   {6, "ABCABC", "", 6},   {0, "ABCABC", "", 0},
      {-1, "ABCABC", "", 0},  {0, "ABCABC", "A", 0},  {-3, "ABCABC", "A", 0},
      {7, "ABCABC", "C", 0},  {1, "AB", "ABC", 0},    {1, "", "", 0},
      {5, "ABCABC", "BC", 5}, {1, "aXbX", "X", 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(velt::InStrFrom(c.start, c.haystack, c.needle), c.position)
        << c.start << " " << c.haystack << " " << c.needle;
  }
  EXPECT_EQ(velt::InStr("path\\to", "\\"), 5);
  EXPECT_EQ(velt::InStr("abc", ""), 1);
}

TEST(Search, FindByteForwardAndBackward) {
  const char* path = "A\\B\\C";
  struct Case {
    int32_t start;
    int32_t position;
  };
  // The backslashes are at 2 and 4. A negative start searches backward from that position, so -3
  // finds 2 and -5 finds 4, while -6 lies past the five bytes and finds nothing. Zero acts like 1.
  // INT32_MIN, which has no positive counterpart, searches back from the end.
  const Case cases[] = {{-5, 4}, {3, 4}, {5, 0}, {0, 2}, {1, 2}, {2, 2},
                        {-3, 2}, {-1, 0}, {-6, 0}, {6, 0}, {INT32_MIN, 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(velt::FindByte(c.start, path, '\\'), c.position) << c.start;
  }
  EXPECT_EQ(velt::FindByte(1, "", 'x'), 0);
  EXPECT_EQ(velt::FindByte(INT32_MIN, "", 'x'), 0);
  // The byte must be compared as unsigned, since a signed char would hold 0xFF as -1.
  EXPECT_EQ(velt::FindByte(1, "a\xff", 0xFF), 2);
}

TEST(Trimming, BlanksOnlyOrWhiteBytes) {
  EXPECT_EQ(Text(velt::Trim("  a b  ")), "a b");
  EXPECT_EQ(Text(velt::Trim("\t a \t")), "\t a \t");
  EXPECT_EQ(Text(velt::Trim("    ")), "");
  EXPECT_EQ(Text(velt::RTrim("  a  ")), "  a");
  EXPECT_EQ(Text(velt::LTrim("  a  ")), "a  ");
  // The sv suffix keeps the zero bytes in the literal; as a plain C string it would end at the
  // first one.
  EXPECT_EQ(Text(velt::TrimWhite("\t \0a\0 \t"sv)), "a");
  EXPECT_EQ(Text(velt::TrimWhite("\t\0 "sv)), "");
  // The brace and the backquote are the ASCII neighbours of z and a, so they catch a range that is
  // one too wide.
  EXPECT_EQ(Text(velt::UCase("abz{AZ`")), "ABZ{AZ`");
}

TEST(EditText, StepsInTheirFixedOrder) {
  struct Case {
    int32_t mask;
    std::string_view text;
    std::string_view result;
  };
  // Mask bits add up: 1 strips the front, 2 the end, and 4 turns a run of white bytes into one
  // blank, so 7 makes "A B" of the first text. Adding 8 removes the white bytes inside as well,
  // which is why 15 leaves "abc".
  const Case cases[] = {
      {7, "\t  A\tB "sv, "A B"sv},
      {15, " a \t b\0c "sv, "abc"sv},
      {4, "a \t\0 b"sv, "a b"sv},
      {2, "a \t"sv, "a"sv},
      {1, "\0 a "sv, "a "sv},
      {0x100, "a\xe9\x80z"sv, "az"sv},
      {0x80, "a-b_c 1!"sv, "abc 1"sv},
      {0x40, "AbZ"sv, "abz"sv},
      {0x20, "aBz"sv, "ABZ"sv},
      {0x60, "aBz"sv, "ABZ"sv},  // lower first, then upper
      {0x10, "a\x01\x1f b"sv, "a b"sv},
      {0x18, "a\t b"sv, "ab"sv},
      {0x90, "a\t\x7f b"sv, "a b"sv},  // 0x80 removes the tab and 0x7f first
      {0, "  x  "sv, "  x  "sv},
      {7, " \t "sv, ""sv},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(velt::EditText(c.mask, c.text).view(), c.result) << "mask " << c.mask;
  }
}

TEST(ReplaceByte, ChangesTheVariableItself) {
  Str path = "a/b/c";
  velt::ReplaceByte(path, '/', '\\');
  EXPECT_EQ(path.view(), "a\\b\\c");
  Str empty;
  velt::ReplaceByte(empty, 'a', 'b');
  EXPECT_TRUE(empty.empty());
}

TEST(Bytes, CodesRepeatsAndTests) {
  EXPECT_EQ(velt::Asc("AB"), 65);
  EXPECT_EQ(velt::Asc(""), -1);
  EXPECT_EQ(velt::Asc("\xff"), 255);
  // Positions count from 1, but 0 is accepted and also means the first byte.
  EXPECT_EQ(velt::AscAt("AB", 0), 65);
  EXPECT_EQ(velt::AscAt("AB", 2), 66);
  EXPECT_EQ(velt::LastAsc("AB"), 66);
  EXPECT_EQ(velt::LastAsc(""), -1);
  // Only the low byte counts: 0x141 becomes 0x41, which is "A".
  EXPECT_EQ(velt::Chr(0x141).view(), "A");
  EXPECT_EQ(velt::Chr(0).view(), "\0"sv);
  EXPECT_EQ(velt::Space(3).view(), "   ");
  EXPECT_TRUE(velt::Space(0).empty());
  EXPECT_EQ(velt::StringOf(4, '*').view(), "****");
  EXPECT_TRUE(velt::StringOf(0, '*').empty());
  // These tests answer -1 for true and 0 for false. An empty string is blank but not all digits.
  EXPECT_EQ(velt::IsAllDigits("0123456789"), -1);
  EXPECT_EQ(velt::IsAllDigits(""), 0);
  EXPECT_EQ(velt::IsAllDigits("12a"), 0);
  EXPECT_EQ(velt::IsBlank(""), -1);
  EXPECT_EQ(velt::IsBlank(" \t\0"sv), -1);
  EXPECT_EQ(velt::IsBlank(" .")  , 0);
  for (int code = 0; code < 256; ++code) {
    bool white = code == 32 || code == 9 || code == 0;
    bool hex = (code >= '0' && code <= '9') || (code >= 'A' && code <= 'F') ||
               (code >= 'a' && code <= 'f');
    bool oct = code >= '0' && code <= '7';
    EXPECT_EQ(velt::IsWhite(code), white ? -1 : 0) << code;
    EXPECT_EQ(velt::IsHexDigit(code), hex ? -1 : 0) << code;
    EXPECT_EQ(velt::IsOctDigit(code), oct ? -1 : 0) << code;
  }
}

TEST(Bytes, LittleEndianNumbersInStrings) {
  // The low byte comes first, so 0x34 and 0x12 make 0x1234, and bytes after the number are
  // ignored.
  EXPECT_EQ(velt::BytesToInt16("\x34\x12zz"), 0x1234);
  EXPECT_EQ(velt::BytesToInt16("\xff\xff"), -1);
  EXPECT_EQ(velt::BytesToInt16("\x00\x80"sv), -32768);
  EXPECT_EQ(velt::BytesToInt32("\x78\x56\x34\x12"), 0x12345678);
  EXPECT_EQ(velt::BytesToInt32("\xfe\xff\xff\xff"), -2);
  EXPECT_EQ(velt::BytesToInt32("\x00\x00\x00\x80"sv), INT32_MIN);
}

TEST(Fields, FieldTextsAndPositions) {
  // Delimiters at the end are dropped before counting, which leaves "a,b,,c" with four fields. The
  // empty field in the middle still counts as the third.
  const char* text = "a,b,,c,,";
  EXPECT_EQ(Text(velt::Field(text, ',', 1)), "a");
  EXPECT_EQ(Text(velt::Field(text, ',', 2)), "b");
  EXPECT_EQ(Text(velt::Field(text, ',', 3)), "");
  EXPECT_EQ(Text(velt::Field(text, ',', 4)), "c");
  EXPECT_EQ(Text(velt::Field(text, ',', 5)), "");
  EXPECT_EQ(Text(velt::Field(text, ',', 0)), "");
  EXPECT_EQ(Text(velt::Field("", ',', 1)), "");
  EXPECT_EQ(Text(velt::Field(",,,", ',', 1)), "");
  EXPECT_EQ(Text(velt::Field("alone", ',', 1)), "alone");

  struct Case {
    int32_t n;
    int32_t start;
    int32_t position;
    int32_t length;
  };
  // The length argument works both ways: it brings in the start position and takes back the length
  // of the field. From 4, the first field is "cde" at 4 with length 3. From 9 only the closing
  // comma is left, which gives 0 for both.
  const Case cases[] = {{1, 0, 1, 2}, {2, 0, 4, 3}, {3, 0, 8, 1}, {4, 0, 0, 0},
                        {1, 4, 4, 3}, {2, 4, 8, 1}, {1, 9, 0, 0}, {1, 8, 8, 1},
                        {-1, 1, 0, 0}};
  for (const Case& c : cases) {
    // Must be set again for each case, because the call overwrites it.
    int32_t length = c.start;
    EXPECT_EQ(velt::FieldPos(',', c.n, length, "ab,cde,f,"), c.position) << c.n << " " << c.start;
    EXPECT_EQ(length, c.length) << c.n << " " << c.start;
  }
}

TEST(Fields, EmbeddedTokensHideDelimiters) {
  // Each token: opening byte, its fixed tail, and an optional repeat of the
  // opening byte; commas inside never end a field.
  struct Case {
    std::string_view text;
    int32_t n;
    std::string_view field;
  };
  // The opening byte decides how much is hidden. After 0x02 six commas belong to the token and the
  // seventh ends the field, so field 2 is "b". After 0x01 one byte is hidden, and a second 0x01
  // right behind it belongs to the token too.
  const Case cases[] = {
      {"x\x00,y,z"sv, 1, "x\x00,y"sv},
      {"x\x01,\x01,z"sv, 1, "x\x01,\x01"sv},
      {"x\x01,\x01,z"sv, 2, "z"sv},
      {"\x02,,,,,,,b"sv, 1, "\x02,,,,,,"sv},
      {"\x02,,,,,,,b"sv, 2, "b"sv},
      {"\x03,,\x03,q"sv, 2, "q"sv},
      {"a,\x04,,"sv, 2, "\x04"sv},  // trailing delimiters are dropped first
      {"a,\x04,,b"sv, 2, "\x04,,b"sv},
      {"a,\x02,"sv, 2, "\x02"sv},  // a token cut short by the end
  };
  for (const Case& c : cases) {
    EXPECT_EQ(velt::Field(c.text, ',', c.n).view(), c.field) << "field " << c.n;
  }
}

void AscAtPastEnd() { velt::AscAt("AB", 3); }
void AscAtNegative() { velt::AscAt("AB", -1); }
// Position 0 means the first byte, which an empty string does not have.
void AscAtEmpty() { velt::AscAt("", 0); }
// Too few bytes are an error and are not filled up with zeros: two are needed here and four for
// the 32-bit form.
void ShortInt16() { velt::BytesToInt16("a"); }
void ShortInt32() { velt::BytesToInt32("abc"); }
void NegativeSpace() { velt::Space(-1); }
void NegativeStringOf() { velt::StringOf(-5, 'x'); }

// Each of these errors ends the process with code 1, so EXPECT_EXIT makes the call in a child and
// matches its standard error against the pattern.
TEST(StringFunctionErrors, BytesOutsideShortNumbersAndNegativeLengths) {
  using ::testing::ExitedWithCode;
  EXPECT_EXIT(AscAtPastEnd(), ExitedWithCode(1), "Parameter Error in AscMid");
  EXPECT_EXIT(AscAtNegative(), ExitedWithCode(1), "Parameter Error in AscMid");
  EXPECT_EXIT(AscAtEmpty(), ExitedWithCode(1), "Parameter Error in AscMid");
  EXPECT_EXIT(ShortInt16(), ExitedWithCode(1), "Illegal function call");
  EXPECT_EXIT(ShortInt32(), ExitedWithCode(1), "Illegal function call");
  // The pattern is a regular expression, in which a bare dollar sign would mean the end of the
  // text.
  const char* negative =
      "Attempted to Create a String with a Length Less than ZERO in S\\$String\\$";
  EXPECT_EXIT(NegativeSpace(), ExitedWithCode(1), negative);
  EXPECT_EXIT(NegativeStringOf(), ExitedWithCode(1), negative);
}

}  // namespace
