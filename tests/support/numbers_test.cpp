/*
 * Pins the exact text that the number formatting functions produce and the values that text
 * parsing yields, then checks the timer and the sign function. Most tests walk a local table of
 * inputs and expected results, and each failed row is reported with its input while the loop goes
 * on. Formatters that return a Temp go through one helper that turns the result into a
 * std::string. The tests share no mutable state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <string>

#include "support.h"

namespace {

using velt::Temp;

// Copies the characters out, so the returned string stays valid after the by-value parameter t is
// gone.
std::string Text(Temp t) { return std::string(t.view()); }

TEST(IntegerText, DecimalWithSignPlace) {
  EXPECT_EQ(Text(velt::IntToText(0)), " 0");
  EXPECT_EQ(Text(velt::IntToText(42)), " 42");
  EXPECT_EQ(Text(velt::IntToText(-7)), "-7");
  EXPECT_EQ(Text(velt::IntToText(std::numeric_limits<int32_t>::min())), "-2147483648");
  EXPECT_EQ(Text(velt::IntToText(std::numeric_limits<int32_t>::max())), " 2147483647");
}

TEST(IntegerText, SignedFieldRightAlignsWithASignPosition) {
  struct Case {
    int32_t value;
    int width;
    const char* text;
  };
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // Width 0 means natural length including the sign position. A field that is too narrow keeps its
  // rightmost characters, so 123456 in 5 gives "23456" and -12345 in 5 loses its sign.
  const Case cases[] = {
      {0, 5, "    0"},        {7, 5, "    7"},         {-7, 5, "   -7"},
      {12345, 5, "12345"},    {123456, 5, "23456"},    {-1234, 5, "-1234"},
      {-12345, 5, "12345"},   {5, 0, " 5"},            {-5, 0, "-5"},
      {0, 0, " 0"},           {kMin, 0, "-2147483648"}, {kMax, 12, "  2147483647"},
      {kMin, 12, " -2147483648"}, {99, 1, "9"},
  };
  for (const Case& c : cases) {
    char out[16];
    // The string is built from the returned length, so the check does not depend on a terminating
    // NUL in out.
    size_t n = velt::WriteSignedField(c.value, c.width, out);
    EXPECT_EQ(std::string(out, n), c.text) << c.value << " in " << c.width;
  }
}

// The held text keeps the sign position or drops its blank; a negative
// number keeps its sign either way.
TEST(IntegerText, SignedTextWithAndWithoutTheSignBlank) {
  struct Case {
    int32_t value;
    const char* with_sign_position;
    const char* plain;
  };
  // The minimum is a row of its own because its magnitude, 2147483648, does not fit in int32_t, so
  // plain negation would overflow.
  const Case cases[] = {
      {0, " 0", "0"},
      {9, " 9", "9"},
      {-5, "-5", "-5"},
      {1000000, " 1000000", "1000000"},
      {std::numeric_limits<int32_t>::max(), " 2147483647", "2147483647"},
      {std::numeric_limits<int32_t>::min(), "-2147483648", "-2147483648"},
  };
  for (const Case& c : cases) {
    const velt::SignedText text(c.value);
    EXPECT_EQ(text.view(), c.with_sign_position) << c.value;
    EXPECT_EQ(text.plain(), c.plain) << c.value;
  }
}

TEST(IntegerText, Hexadecimal) {
  EXPECT_EQ(Text(velt::Hex(0xFFFFFFFFu)), "FFFFFFFF");
  EXPECT_EQ(Text(velt::Hex(0)), "0");
  EXPECT_EQ(Text(velt::Hex(0xABC)), "ABC");
  // HexWord keeps the low 16 bits without padding, while Hex2 and Hex4 pad to their width with
  // zeros. Both cut high digits: 70000 is 0x11170, so Hex4 gives "1170".
  EXPECT_EQ(Text(velt::HexWord(0x12345678)), "5678");
  EXPECT_EQ(Text(velt::HexWord(0x10005)), "5");
  EXPECT_EQ(Text(velt::Hex2(10)), "0A");
  EXPECT_EQ(Text(velt::Hex2(0x1FF)), "FF");
  EXPECT_EQ(Text(velt::Hex4(70000)), "1170");
  EXPECT_EQ(Text(velt::Hex4(0x1F)), "001F");
}

TEST(FormatNumber, FillDecimalsSeparatorsAndOverflow) {
  struct Case {
    int64_t value;
    int width;
    int style;
    const char* text;
  };
  // The style is the fill character's code times 100 plus the number of decimals: 4801 fills with
  // '0' (48) and shows one decimal, and a code of 0 fills with blanks. A negative width asks for
  // commas, which are dropped from the left when room runs out: 1234567890 in -12 becomes
  // "1234,567,890". Fill goes before the minus sign, and a number that cannot fit even without
  // commas becomes asterisks.
  const Case cases[] = {
      {6, 2, 4800, "06"},
      {123, 8, 2, "    1.23"},
      {1234567, -12, 2, "   12,345.67"},
      {1234567, -8, 2, "12345.67"},
      {1234567, -9, 2, "12,345.67"},
      {1234567890, -12, 0, "1234,567,890"},
      {123456, 3, 0, "***"},
      {5, 4, 2, "0.05"},
      {-5, 4, 4800, "00-5"},
      {-5, 6, 2, " -0.05"},
      {0, 3, 0, "  0"},
      {0, 4, 2, "0.00"},
      {999, -3, 0, "999"},
      {1000, -5, 0, "1,000"},
      {1000, -4, 0, "1000"},
      {-1000000, -11, 4200, "*-1,000,000"},
      {-1000000, -10, 4200, "-1,000,000"},
      {12, 5, 4801, "001.2"},
      {12, 5, 4201, "**1.2"},
  };
  for (const Case& c : cases) {
    std::string expected = c.text;
    std::string got = Text(velt::FormatNumber(c.value, c.width, c.style));
    EXPECT_EQ(got, expected) << c.value << " " << c.width << " " << c.style;
  }
  // A width of zero or a magnitude above 40 yields forty '#' whatever the value; 40 itself is
  // still accepted.
  EXPECT_EQ(Text(velt::FormatNumber(1, 0, 0)), std::string(40, '#'));
  EXPECT_EQ(Text(velt::FormatNumber(1, 41, 0)), std::string(40, '#'));
  EXPECT_EQ(Text(velt::FormatNumber(1, -41, 0)), std::string(40, '#'));
  EXPECT_EQ(Text(velt::FormatNumber(1, 40, 0)), std::string(39, ' ') + "1");
}

TEST(FloatToText, ShortestSixDigitTextInThreeLayouts) {
  struct Case {
    double value;
    const char* text;
  };
  // Values are first narrowed to single precision, which is why 1e-40 shows as 9.99995e-41. Ties
  // at the sixth digit go to even: 1234565 gives 1234560, but 1234575 gives 1234580.
  const Case cases[] = {
      {100000, "100000"},      {1000000, "1e+06"},     {1234567, "1234570"},
      {1e10, "1e+10"},         {0.0001, ".0001"},      {0.00001, "1e-05"},
      {1.5e-05, "1.5e-05"},    {0.05, ".05"},          {2.5, "2.5"},
      {-2.5, "-2.5"},          {0.1, ".1"},            {1.0 / 3, ".333333"},
      {123456, "123456"},      {1234565, "1234560"},   {1234575, "1234580"},
      {12345678, "12345700"},  {100000000, "1e+08"},   {1.2e7, "1.2e+07"},
      {1.23e8, "1.23e+08"},    {1.0000001, "1"},       {0.3, ".3"},
      {-0.001, "-.001"},       {3.4e38, "3.4e+38"},    {1e-40, "9.99995e-41"},
      {65536, "65536"},        {1.25, "1.25"},         {99999.95, "100000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(velt::FloatToText(c.value)), c.text) << c.value;
  }
  EXPECT_EQ(Text(velt::FloatToText(0.0)), "0");
  EXPECT_EQ(Text(velt::FloatToText(-0.0)), "-0");
  EXPECT_EQ(Text(velt::FloatToText(std::nan(""))), "NaN");
  EXPECT_EQ(Text(velt::FloatToText(HUGE_VAL)), "Infinity");
  EXPECT_EQ(Text(velt::FloatToText(-HUGE_VAL)), "-Infinity");
  EXPECT_EQ(Text(velt::FloatToText(1e39)), "Infinity");  // beyond single precision
}

TEST(TextToNumber, IntegersRadixFormsAndHandOver) {
  struct Case {
    const char* text;
    double value;
  };
  // Whole numbers from 2^31 to 2^32-1 wrap to signed 32 bits, so 4294967295 reads as -1 while
  // 4294967296 stays as it is. Parsing stops at the first character that does not belong: "&o78"
  // gives 7, and D starts no exponent, unlike E.
  const Case cases[] = {
      {"  12abc", 12},
      {"1.5D3", 1.5},
      {"-&H10", 0},
      {"&h1F", 31},
      {"&HFFFFFFFF", -1},
      {"4294967295", -1},
      {"2147483648", -2147483648.0},
      {"4294967296", 4294967296.0},
      {"&O17", 15},
      {"&o78", 7},
      {"&B1011", 11},
      {"&b102", 2},
      {"&X12", 0},
      {"&", 0},
      {"\t\t-42", -42},
      {"+7", 7},
      {"abc", 0},
      {"", 0},
      {"1.5e3", 1500},
      {"2E2x", 200},
      {"-.25", -0.25},
      {"12d", 12},
      {"9223372036854775807", 9223372036854775807.0},
      {"-9223372036854775808", -9223372036854775808.0},
      {"18446744073709551616", 18446744073709551616.0},
      {"&H1FFFFFFFF", 8589934591.0},
      {"&HFFFFFFFFFFFFFFFF", -1},
      {"- 5", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(velt::TextToNumber(c.text), c.value) << c.text;
  }
  using namespace std::string_view_literals;
  // The sv suffix keeps the embedded NULs, where a const char* would end at the first. An octal
  // escape takes at most three digits, so the 3 after \000 is an ordinary character.
  EXPECT_EQ(velt::TextToNumber("\0 \0003.75"sv), 3.75);  // NUL bytes count as white
  EXPECT_EQ(velt::TextToNumber(velt::Concat(" 6", "0")), 60);
}

TEST(Clock, TimerIsSecondsSinceMidnightAndSignHasThreeValues) {
  double t = velt::Timer();
  std::time_t now = std::time(nullptr);
  std::tm local{};
#if defined(_WIN32)
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  double expected = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
  EXPECT_GE(t, 0.0);
  EXPECT_LT(t, 86400.0);
  // If midnight fell between the two readings, t would be near 86400 and expected near 0.
  if (expected > 2) {  // not across midnight
    EXPECT_NEAR(t, expected, 1.5);
  }
  EXPECT_EQ(velt::Sign(-3.5), -1);
  EXPECT_EQ(velt::Sign(0.0), 0);
  // 1e-300 would become zero in single precision, so this row requires the sign to be taken from
  // the double.
  EXPECT_EQ(velt::Sign(1e-300), 1);
}

}  // namespace
