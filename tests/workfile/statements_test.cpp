// StmtDecode: statement names with their operand descriptions.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "work_fixture.h"

namespace {

using workfile_test::Text;

// Literal text that ends the answer for an unknown code; the braces are not placeholders to be
// filled in. It is a std::string so that the rows below can append it with +.
const std::string kBraces = " {}{}{}{}{}{}{}{}{}{}{}{}{}{}{}{}{}{}{}";

// Three outcomes are covered: a code with no name gives "Unknown Stmt:" and its hex digits, a
// catalogued kind gives its name and operands, and a keyword that is no catalogued statement gives
// its name, then the code in decimal and hex, as 16556 and 40AC.
TEST(StmtDecode, NamesKindsAndTheirOperands) {
  struct Case {
    int32_t kind;
    // Has no effect on the kinds in this test: 16594 reads the same with 0 and with 16609.
    int32_t sub_kind;
    std::string expected;
  };
  const Case cases[] = {
      {0, 0, "Unknown Stmt: 0" + kBraces},
      {0x1234, 59, "Unknown Stmt: 1234" + kBraces},
      {-2, 0, "Unknown Stmt: FFFFFFFE" + kBraces},
      {18593, 0, "StInvalid,Invalid Statement or Source Error"},
      {16594, 0, "Do,e:Condition"},
      {16594, 16609, "Do,e:Condition"},
      {16554, 0, "Beep"},
      {16609, 0, "For,e:CtlVar,e:InitVal,e:(TO Init),e:(STEP Init),e:IncExpr,e:CmpExpr"},
      {18601, 0, "StFixedToStr,e:Dst$,,,e:srcadd,e:srclen"},
      {18769, 0, "ViewPrint,e:Topline, e:Botline"},
      {16698, 0, "Width,e:(Chan|dev),e:(Width),e:(Scrn Width),e:(Scr Height)"},
      {18764, 0, "OnGoTo,e:expr,e:DestChain,,,,c:Count"},
      {28916, 0, "Mid$,e:Dest Var,e:Dst Offset,e:Dst Length,e:Source"},
      {16556, 0, "Break,UnknownStmt: 16556 40AC"},
      {18749, 0, "EndDefFunction,UnknownStmt: 18749 493D"},
      {6187, 0, "ExPlus,UnknownStmt: 6187 182B"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(velt::StmtDecode(c.kind, c.sub_kind)), c.expected)
        << c.kind << "/" << c.sub_kind;
  }
}

// For these three kinds the sub-kind picks the name and, for Mat and Print, the operand list too.
// An unlisted sub-kind still gets a text, with question marks in the name.
TEST(StmtDecode, ExitMatAndPrintAreNamedBySubKind) {
  struct Case {
    int32_t kind;
    int32_t sub_kind;
    const char* expected;
  };
  // A sub-kind has meaning only together with its kind: 43 is MatAdd under 16627 but unlisted
  // under 16650, while 44 is the reverse.
  const Case cases[] = {
      {16606, 16594, "Exit Do"},
      {16606, 16609, "Exit For"},
      {16606, 16682, "Exit Sub"},
      {16606, 16610, "Exit Function"},
      {16606, 16697, "Exit While"},
      {16606, 16671, "Exit Select"},
      {16606, 0, "Exit What ???"},
      {16627, 16620, "MatLet,e:Dst,e:Src"},
      {16627, 43, "MatAdd,e:Dst,e:Src,e:Src"},
      {16627, 45, "MatSub,e:Dst,e:Src,e:Src,e:Src,e:Src"},
      {16627, 42, "MatMpy,e:Dst,e:Src,e:Src,e:Src,e:Src"},
      {16627, 522, "MatZer,e:Dst"},
      {16627, 474, "MatCon,e:Dst"},
      {16627, 490, "MatInv,e:Dst,e:Src"},
      {16627, 517, "MatTrn,e:Dst,e:Src"},
      {16627, 44, "Mat???,e:Dst,e:Src,e:Src,e:Src,e:Src,e:Src"},
      {16650, 16561, "PrintChan,e:Chan"},
      {16650, 44, "PrintComma,e:Expr"},
      {16650, 59, "PrintSemi,e:Expr"},
      {16650, 16657, "PrintReset"},
      {16650, 519, "PrintUsing,e:Using Str"},
      {16650, 43, "Print???,e:Dst,e:Src,e:Src,e:Src,e:Src,e:Src"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(velt::StmtDecode(c.kind, c.sub_kind)), c.expected)
        << c.kind << "/" << c.sub_kind;
  }
}

// Of all keyword codes, exactly the 117 catalogued kinds and the three
// kinds decided by sub-kind decode without the UnknownStmt description;
// a dropped or duplicated row of the catalogue shows here.
TEST(StmtDecode, CataloguesExactlyTheListedKinds) {
  const velt::KeywordEntry* table = velt::KeywordTable();
  // A set, so a code that occurs twice in the keyword table is counted once.
  std::set<int32_t> known;
  for (int i = 0; i < velt::kKeywordEntries; ++i) {
    int32_t code = table[i].code;
    // With sub-kind 0 the three special kinds give their question-mark texts, which lack the
    // searched marker, so they count as known.
    std::string decoded = Text(velt::StmtDecode(code, 0));
    std::string name = Text(velt::KeywordName(code));
    ASSERT_FALSE(name.empty()) << code;
    if (decoded.find(",UnknownStmt:") == std::string::npos) known.insert(code);
  }
  EXPECT_EQ(known.size(), 120u);
  // The total alone would not notice one kind replaced by another, so a few codes are also checked
  // by value, the three special kinds first.
  for (int32_t code : {16606, 16627, 16650, 16554, 28916, 18775, 24771}) {
    EXPECT_TRUE(known.count(code)) << code;
  }
}

}  // namespace
