// The symbol listing: every symbol in fixed columns, with the parameter or
// dimension records that belong to it.
#include <string_view>

#include "workfile.h"

namespace velt {
namespace {

constexpr int kDeclareColumn = 70;  // a Declare's calling convention follows it

std::string_view Field40(const char (&field)[40]) { return std::string_view(field, 40); }

// First line: number, KeyName as stored, then what the declaration kind
// shows (a constant's value, a Declare's external name and convention, or
// the source name).
Temp FirstLine(int32_t i, const SymbolRecord& s) {
  Str line = Concat(NumberField(i, 5), " ", Field40(s.KeyName));
  if (s.Src == kKwConst) {
    if (s.xn != 0) {
      if (s.T == kTypeString) {
        ConcatAssign(line, line, " \"", SymName(s), "\"");
      } else {
        ConcatAssign(line, line, " '", SymName(s), "'");
      }
    }
  } else if (s.Src == kKwDeclare) {
    ConcatAssign(line, line, " ", RTrim(Field40(s.sName)));
    if (line.size() < kDeclareColumn) {
      ConcatAssign(line, line, Space(static_cast<int32_t>(kDeclareColumn - line.size())));
    }
    ConcatAssign(line, line, " ", CallConvName(s.fg));
  } else {
    ConcatAssign(line, line, " ", RTrim(Field40(s.sName)));
  }
  return ReturnString(line);
}

// Second line: codes and numbers under the column titles.
Temp SecondLine(const SymbolRecord& s) {
  Str line = Concat(Space(12), " ", UseName(s.Use), " ", TypeLetter(s.T));
  ConcatAssign(line, line, " ", ScopeName(s.Scope), " ", AlcName(s.Alc));
  ConcatAssign(line, line, " ", DeclKindName(s.Src), " ", NumberField(s.ar, 2));
  ConcatAssign(line, line, " ", NumberField(s.size, 4), " ", NumberField(s.offs, 4));
  ConcatAssign(line, line, " ", Hex4(static_cast<uint32_t>(s.fg)), " ",
               Hex4(static_cast<uint32_t>(s.F2)));
  ConcatAssign(line, line, " ", NumberField(s.xn, 3), " ", NumberField(s.yn, 2));
  ConcatAssign(line, line, " ", NumberField(s.ns, 2), " ", NumberField(s.ElCt, 4));
  ConcatAssign(line, line, " ", NumberField(s.Line, 4));
  return ReturnString(line);
}

Temp ParmDimLine(int32_t r, const ParmDimRecord& p) {
  Str line = Concat(Space(29), " ", PasName(p.pas), "  ", TypeLetter(p.typ));
  ConcatAssign(line, line, " ", NumberField(p.ary, 5), NumberField(p.lbn, 5));
  ConcatAssign(line, line, NumberField(p.ubn, 5), NumberField(p.xty, 5), Space(14));
  ConcatAssign(line, line, IntToText(r));
  return ReturnString(line);
}

}  // namespace

void SymbolTableDump() {
  WorkFile& w = Work();
  PrintOut("Symbol Table Dump");
  PrintOut("             sym V Sc- mem   sym                                Ary  Src ");
  PrintOut("             Use T ope Alc   src ar size offs   fg   F2  xn yn ns ElCt Line");
  PrintOut("");
  for (int32_t i = 1; i <= w.symbol_count; ++i) {
    ReadSymbol(i);
    PrintOut(FirstLine(i, w.symbol));
    PrintOut(SecondLine(w.symbol));
    PrintOut("");
    if (w.symbol.FirstParmDim != 0) {
      PrintOut("                               pas      typ    ary  lbn  ubn  xty");
      // 64-bit record numbers: a run of ar records may pass the 32-bit range,
      // and ReadParmDim stops there.
      int32_t count = w.symbol.ar;
      int64_t r = w.symbol.FirstParmDim;
      for (int32_t k = 0; k < count; ++k, ++r) {
        ReadParmDim(r);
        PrintOut(ParmDimLine(static_cast<int32_t>(r), w.parm_dim));
      }
    }
  }
}

}  // namespace velt
