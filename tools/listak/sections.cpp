// The dump sections after the symbol listing: the two literal tables, then
// every block, statement and expression record (element 0 included) with
// its fields as numbers and the decoded names beside them.
#include "listak.h"

namespace velt::listak {
namespace {

void DumpLiterals(const char* title, const Array<Str>& table, int32_t count) {
  PrintOut(title);
  PrintOut("");
  for (int32_t i = 1; i <= count; ++i) PrintOut(Concat(Fmt5(i), "'", table[i], "'"));
}

void DumpBlock(int32_t b, const BlockRecord& r) {
  PrintOut("");
  PrintOut(Concat("Block", IntToText(b), " "));
  PrintOut("");
  PrintOut(Concat("Block This ", Fmt5(r.This)));
  PrintOut(Concat("Block Link ", Fmt5(r.Link)));
  PrintOut(Concat("Block Name ", Fmt5(r.Name), " ", SymbolRef(r.Name)));
  PrintOut(Concat("Block Type ", Fmt5(r.Type), " ", BlockTypeName(r.Type)));
  PrintOut(Concat("Block Init ", Fmt5(r.Init)));
  PrintOut(Concat("Block Stmt ", Fmt5(r.Stmt)));
  PrintOut(Concat("Block Done ", Fmt5(r.Done)));
  PrintOut(Concat("Block Exit ", Fmt5(r.Exit)));
  PrintOut("");
}

void DumpStatement(int32_t s, const StmtRecord& r) {
  PrintOut(Concat("Statement ", Fmt5(s), " ", StmtDecode(r.Tp, r.I0)));
  Str line = Concat("Ln,Tp,Rt,In,St,Dn", Fmt8(r.Ln), Fmt8(r.Tp), Fmt8(r.Rt));
  ConcatAssign(line, line, Fmt8(r.In), Fmt8(r.St), Fmt8(r.Dn));
  PrintOut(line);
  line = Concat("P0,P1,P2,P3,P4,P5", Fmt8(r.P0), Fmt8(r.P1), Fmt8(r.P2));
  ConcatAssign(line, line, Fmt8(r.P3), Fmt8(r.P4), Fmt8(r.P5));
  PrintOut(line);
  PrintOut(Concat("I0,I1,I2,I3      ", Fmt8(r.I0), Fmt8(r.I1), Fmt8(r.I2), Fmt8(r.I3)));
  PrintOut("");
}

// What the Pointer line shows after the number: the referenced literal,
// symbol or keyword in apostrophes, by node kind.
Temp PointerReference(const ExprRecord& r) {
  if (r.Pointer == 0) return Temp();
  switch (r.Ty) {
    case kExNumber: return Concat("'", NumberRef(r.Pointer), "'");
    case kExString: return Concat("'", StringRef(r.Pointer), "'");
    case kExSymbol:
    case kExRefLabel:
    case kExUfunCall:
    case kExUsubCall: return Concat("'", SymbolRef(r.Pointer), "'");
    case kExSfunCall:
    case kExSsubCall: return Concat("'", ExprName(r.Pointer), "'");
    default: return Temp();
  }
}

void DumpExpression(int32_t e, const ExprRecord& r) {
  Str line = Concat("Expression ", Fmt5(e), " ", ExprName(r.Ty), Fmt5(r.RC), " ");
  ConcatAssign(line, line, ClassName(r.RC), Fmt5(r.RT), " ", TypeName(r.RT));
  PrintOut(line);
  PrintOut(Concat("Pointer    ", Fmt5(r.Pointer), " ", PointerReference(r)));
  line = Concat("L,R,X,Lnk  ", Fmt8(r.L), " ", Fmt8(r.R), " ", Fmt8(r.X));
  ConcatAssign(line, line, " ", Fmt8(r.Lnk));
  PrintOut(line);
  PrintOut("");
}

}  // namespace

void DumpStrings() { DumpLiterals("Strings", Work().strings, Work().string_count); }

void DumpNumbers() { DumpLiterals("Numbers", Work().numbers, Work().number_count); }

void DumpBlocks() {
  const WorkFile& w = Work();
  PrintOut("");
  for (int32_t b = 0; b <= w.block_count; ++b) DumpBlock(b, w.blocks[b]);
}

void DumpStatements() {
  const WorkFile& w = Work();
  if (w.stmt_count == 0) return;
  for (int32_t s = 0; s <= w.stmt_count; ++s) DumpStatement(s, w.stmts[s]);
}

void DumpExpressions() {
  const WorkFile& w = Work();
  if (w.expr_count == 0) return;
  for (int32_t e = 0; e <= w.expr_count; ++e) DumpExpression(e, w.exprs[e]);
}

}  // namespace velt::listak
