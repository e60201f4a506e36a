// The naming tables, ExprName and the number field: value to text.
#include <gtest/gtest.h>

#include <climits>

#include "work_fixture.h"

namespace {

using workfile_test::Text;

// One row of the table. All the naming functions share the signature int32_t to velt::Temp, so a
// plain function pointer lets one loop drive them all.
struct NameCase {
  velt::Temp (*name)(int32_t);
  // The function's name as text, since a pointer in a failure message would not say which table
  // was wrong.
  const char* function;
  int32_t value;
  const char* expected;
};

// The comparison is exact, so the trailing blanks in the expected texts count: they hold the
// column widths of the listings. Most groups pair known codes with codes outside the table, which
// must give a fallback text.
TEST(NamingTables, GiveTheirTextsAndFallbacks) {
  // Several rows fix which bits a function looks at. ScopeName's fallback shows the low byte in
  // hex, so 0x1FF and -1 both give "?FF". PasName takes the low four bits: 9 is 1 plus the 8 that
  // adds "CON", and 0x10 reads as 0. In AlcName an unknown low byte takes three columns instead of
  // two, yet 0x0E33 stays five wide as "?33su". ExprName uses the whole value: 6187 is "ExPlus",
  // but 0x10000 + 6187 is unknown.
  const NameCase cases[] = {
      {velt::BlockTypeName, "BlockTypeName", 1, "Module"},
      {velt::BlockTypeName, "BlockTypeName", 3, "Sub"},
      {velt::BlockTypeName, "BlockTypeName", 0, "Invalid Block Type ?"},
      {velt::BlockTypeName, "BlockTypeName", 4, "Invalid Block Type ?"},

      {velt::ScopeName, "ScopeName", 0, "***"},
      {velt::ScopeName, "ScopeName", 16, "sta"},
      {velt::ScopeName, "ScopeName", 3, "?03"},
      {velt::ScopeName, "ScopeName", 0x1FF, "?FF"},
      {velt::ScopeName, "ScopeName", -1, "?FF"},

      {velt::AlcName, "AlcName", 0, "--   "},
      {velt::AlcName, "AlcName", 0x101, "DGd  "},
      {velt::AlcName, "AlcName", 0x0D00, "--dua"},
      {velt::AlcName, "AlcName", 0x0C00, "--sua"},
      {velt::AlcName, "AlcName", 0x0200, "--s- "},
      {velt::AlcName, "AlcName", 0x0F10, "PMdua"},
      {velt::AlcName, "AlcName", 8, "STs  "},
      {velt::AlcName, "AlcName", 0x33, "?33s "},
      {velt::AlcName, "AlcName", 0x0E33, "?33su"},

      {velt::CallConvName, "CallConvName", 0x4212, "Cdecl"},
      {velt::CallConvName, "CallConvName", 0x0100, "Basic"},
      {velt::CallConvName, "CallConvName", 0x4000, "Backwards"},
      {velt::CallConvName, "CallConvName", 0x1000, "GokCall"},
      {velt::CallConvName, "CallConvName", static_cast<int32_t>(0x80004800u), "SysCall"},
      {velt::CallConvName, "CallConvName", 0, "0000 Huh!"},
      {velt::CallConvName, "CallConvName", 0x7FFF, "7F00 Huh!"},

      {velt::PasName, "PasName", 0, "ByVal    "},
      {velt::PasName, "PasName", 1, "ByRef    "},
      {velt::PasName, "PasName", 9, "ByRef CON"},
      {velt::PasName, "PasName", 2, "BySeg    "},
      {velt::PasName, "PasName", 3, "Array    "},
      {velt::PasName, "PasName", 4, "ByTyp    "},
      {velt::PasName, "PasName", 5, "TypAr    "},
      {velt::PasName, "PasName", 6, " ???     "},
      {velt::PasName, "PasName", 15, " ???  CON"},
      {velt::PasName, "PasName", 0x10, "ByVal    "},

      {velt::DeclKindName, "DeclKindName", 16594, "do "},
      {velt::DeclKindName, "DeclKindName", 18775, "dms"},
      {velt::DeclKindName, "DeclKindName", 46, "..."},
      {velt::DeclKindName, "DeclKindName", 12345, "*S*"},
      {velt::DeclKindName, "DeclKindName", 23456, "vtq"},
      {velt::DeclKindName, "DeclKindName", 0x1234, "x34"},
      {velt::DeclKindName, "DeclKindName", 0, "x00"},

      {velt::UseName, "UseName", 0, "oth"},
      {velt::UseName, "UseName", 0x3201, "ary"},
      {velt::UseName, "UseName", 0x3013, "mac"},
      {velt::UseName, "UseName", 0x3002, "???"},

      {velt::TypeLetter, "TypeLetter", 0, "\xF9"},
      {velt::TypeLetter, "TypeLetter", 128, "$"},
      {velt::TypeLetter, "TypeLetter", 2048, "?"},
      {velt::TypeLetter, "TypeLetter", 192, "-"},
      {velt::TypeLetter, "TypeLetter", 3, "-"},
      {velt::TypeName, "TypeName", 0, "INV"},
      {velt::TypeName, "TypeName", 63, "NUM"},
      {velt::TypeName, "TypeName", 512, "(a)"},
      {velt::TypeName, "TypeName", 3, "???"},

      {velt::ClassName, "ClassName", 1, "NUL"},
      {velt::ClassName, "ClassName", 4, "EXP"},
      {velt::ClassName, "ClassName", 0, "???"},
      {velt::ClassName, "ClassName", 5, "???"},

      {velt::ExprName, "ExprName", 0, "Unknown Expression Name: 0x0"},
      {velt::ExprName, "ExprName", 6187, "ExPlus"},
      {velt::ExprName, "ExprName", 16650, "Print"},
      {velt::ExprName, "ExprName", 0xABCD, "Unknown Expression Name: 0xABCD"},
      {velt::ExprName, "ExprName", 0x10000 + 6187, "Unknown Expression Name: 0x1182B"},
      {velt::ExprName, "ExprName", -1, "Unknown Expression Name: 0xFFFFFFFF"},
  };
  for (const NameCase& c : cases) {
    // Text copies the temporary into a std::string, so this compares characters, not pointers.
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch.
    EXPECT_EQ(Text(c.name(c.value)), c.expected) << c.function << "(" << c.value << ")";
  }
}

TEST(NumberField, RightAlignsWithSignPositionAndCutsFromTheLeft) {
  struct Case {
    int32_t value;
    // The width includes the sign position, so a number of n digits needs n + 1 columns to show a
    // minus.
    int width;
    const char* expected;
  };
  // Too narrow a field drops leading characters without a mark: -12345 is six characters, so width
  // 5 leaves "12345", the same as for the positive value. INT_MIN is here because its magnitude
  // does not fit an int32_t; with its sign it takes 11 characters, so width 12 adds one blank.
  const Case cases[] = {
      {0, 5, "    0"},        {7, 2, " 7"},           {-7, 2, "-7"},
      {12345, 4, "2345"},     {12345, 5, "12345"},    {-12345, 5, "12345"},
      {-1234, 3, "234"},      {100, 2, "00"},         {123456789, 8, "23456789"},
      {-1, 8, "      -1"},    {INT_MIN, 12, " -2147483648"}, {INT_MAX, 12, "  2147483647"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(velt::NumberField(c.value, c.width)), c.expected)
        << c.value << " in " << c.width;
  }
}

}  // namespace
