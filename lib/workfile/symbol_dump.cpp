// The symbol listing: every symbol in fixed columns, with the parameter or
// dimension records that belong to it.
#include <string_view>

#include "output_line.h"
#include "workfile.h"

namespace velt {
namespace {

constexpr size_t kDeclareColumn = 70;  // a Declare's calling convention follows it

std::string_view Field40(const char (&field)[40]) { return std::string_view(field, 40); }

// First line: number, KeyName as stored, then what the declaration kind
// shows (a constant's value, a Declare's external name and convention, or
// the source name).
void FirstLine(OutputLine& line, int32_t i, const SymbolRecord& s) {
  line.Field(i, 5) << " " << Field40(s.KeyName);
  if (s.Src == kKwConst) {
    if (s.xn != 0) {
      const char* quote = s.T == kTypeString ? "\"" : "'";
      line << " " << quote << SymName(s) << quote;
    }
  } else if (s.Src == kKwDeclare) {
    line << " " << RTrim(Field40(s.sName));
    if (line.size() < kDeclareColumn) line.Blanks(kDeclareColumn - line.size());
    line << " " << CallConvName(s.fg);
  } else {
    line << " " << RTrim(Field40(s.sName));
  }
  line.Out();
}

// Second line: codes and numbers under the column titles.
void SecondLine(OutputLine& line, const SymbolRecord& s) {
  line.Blanks(12) << " " << UseName(s.Use) << " " << TypeLetter(s.T);
  line << " " << ScopeName(s.Scope) << " " << AlcName(s.Alc);
  line << " " << DeclKindName(s.Src) << " ";
  line.Field(s.ar, 2) << " ";
  line.Field(s.size, 4) << " ";
  line.Field(s.offs, 4) << " " << Hex4(static_cast<uint32_t>(s.fg)) << " "
                        << Hex4(static_cast<uint32_t>(s.F2)) << " ";
  line.Field(s.xn, 3) << " ";
  line.Field(s.yn, 2) << " ";
  line.Field(s.ns, 2) << " ";
  line.Field(s.ElCt, 4) << " ";
  line.Field(s.Line, 4).Out();
}

void ParmDimLine(OutputLine& line, int32_t r, const ParmDimRecord& p) {
  line.Blanks(29) << " " << PasName(p.pas) << "  " << TypeLetter(p.typ) << " ";
  line.Field(p.ary, 5).Field(p.lbn, 5).Field(p.ubn, 5).Field(p.xty, 5).Blanks(14).Int(r).Out();
}

}  // namespace

void SymbolTableDump() {
  WorkFile& w = Work();
  PrintOut("Symbol Table Dump");
  PrintOut("             sym V Sc- mem   sym                                Ary  Src ");
  PrintOut("             Use T ope Alc   src ar size offs   fg   F2  xn yn ns ElCt Line");
  PrintOut("");
  OutputLine line;
  for (int32_t i = 1; i <= w.symbol_count; ++i) {
    ReadSymbol(i);
    FirstLine(line, i, w.symbol);
    SecondLine(line, w.symbol);
    PrintOut("");
    if (w.symbol.FirstParmDim != 0) {
      PrintOut("                               pas      typ    ary  lbn  ubn  xty");
      // 64-bit record numbers: a run of ar records may pass the 32-bit range,
      // and ReadParmDim stops there.
      int32_t count = w.symbol.ar;
      int64_t r = w.symbol.FirstParmDim;
      for (int32_t k = 0; k < count; ++k, ++r) {
        ReadParmDim(r);
        ParmDimLine(line, static_cast<int32_t>(r), w.parm_dim);
      }
    }
  }
}

}  // namespace velt
