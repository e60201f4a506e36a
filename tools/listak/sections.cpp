// The dump sections after the symbol listing: the two literal tables, then
// every block, statement and expression record (element 0 included) with
// its fields as numbers and the decoded names beside them.
#include "output_line.h"
#include "listak.h"

namespace listak {
namespace {

using namespace velt;

// Prints entries 1 to count, so element 0 of a literal table is not shown, unlike in the record
// dumps below. A count of 0 leaves just the title and a blank line.
void DumpLiterals(const char* title, const Array<Str>& table, int32_t count) {
  PrintOut(title);
  PrintOut("");
  OutputLine line;
  for (int32_t i = 1; i <= count; ++i) {
    line.Fmt5(i) << "'" << table[i] << "'";
    line.Out();
  }
}

void DumpBlock(int32_t b, const BlockRecord& r) {
  // Out also empties the buffer, so one line object serves each field in turn without a Clear.
  OutputLine line;
  PrintOut("");
  (line << "Block").Int(b) << " ";
  line.Out();
  PrintOut("");
  (line << "Block This ").Fmt5(r.This).Out();
  (line << "Block Link ").Fmt5(r.Link).Out();
  (line << "Block Name ").Fmt5(r.Name) << " " << SymbolRefText(r.Name);
  line.Out();
  (line << "Block Type ").Fmt5(r.Type) << " " << BlockTypeName(r.Type);
  line.Out();
  (line << "Block Init ").Fmt5(r.Init).Out();
  (line << "Block Stmt ").Fmt5(r.Stmt).Out();
  (line << "Block Done ").Fmt5(r.Done).Out();
  (line << "Block Exit ").Fmt5(r.Exit).Out();
  PrintOut("");
}

// The caller lends the buffer, which must arrive empty because the first text is appended to what
// it holds. The decoder needs I0 as well as Tp.
void DumpStatement(OutputLine& line, int32_t s, const StmtRecord& r) {
  (line << "Statement ").Fmt5(s) << " " << StmtDecodeText(r.Tp, r.I0);
  line.Out();
  (line << "Ln,Tp,Rt,In,St,Dn").Fmt8(r.Ln).Fmt8(r.Tp).Fmt8(r.Rt).Fmt8(r.In).Fmt8(r.St).Fmt8(r.Dn);
  line.Out();
  (line << "P0,P1,P2,P3,P4,P5").Fmt8(r.P0).Fmt8(r.P1).Fmt8(r.P2).Fmt8(r.P3).Fmt8(r.P4).Fmt8(r.P5);
  line.Out();
  (line << "I0,I1,I2,I3      ").Fmt8(r.I0).Fmt8(r.I1).Fmt8(r.I2).Fmt8(r.I3);
  line.Out();
  line.Out();  // an empty line
}

// What the Pointer line shows after the number: the referenced literal,
// symbol or keyword in apostrophes, by node kind.
void PointerReference(OutputLine& line, const ExprRecord& r) {
  // Zero means no reference, so the Pointer line ends after its number.
  if (r.Pointer == 0) return;
  // The node kind decides how Pointer is read: a 5 goes to NumberRefText under kExNumber but to
  // SymbolRefText under kExRefLabel.
  switch (r.Ty) {
    case kExNumber: line << "'" << NumberRefText(r.Pointer) << "'"; break;
    case kExString: line << "'" << StringRefText(r.Pointer) << "'"; break;
    case kExSymbol:
    case kExRefLabel:
    case kExUfunCall:
    case kExUsubCall: line << "'" << SymbolRefText(r.Pointer) << "'"; break;
    // For these two kinds Pointer holds a kind number, so it is decoded like Ty itself.
    case kExSfunCall:
    case kExSsubCall: (line << "'").ExprKind(r.Pointer) << "'"; break;
    default: break;
  }
}

void DumpExpression(OutputLine& line, int32_t e, const ExprRecord& r) {
  (line << "Expression ").Fmt5(e) << " ";
  line.ExprKind(r.Ty).Fmt5(r.RC) << " " << ClassNameText(r.RC);
  line.Fmt5(r.RT) << " " << TypeNameText(r.RT);
  line.Out();
  (line << "Pointer    ").Fmt5(r.Pointer) << " ";
  PointerReference(line, r);
  line.Out();
  (line << "L,R,X,Lnk  ").Fmt8(r.L) << " ";
  line.Fmt8(r.R) << " ";
  line.Fmt8(r.X) << " ";
  line.Fmt8(r.Lnk).Out();
  line.Out();  // an empty line
}

}  // namespace

void DumpStrings() { DumpLiterals("Strings", Work().strings, Work().string_count); }

void DumpNumbers() { DumpLiterals("Numbers", Work().numbers, Work().number_count); }

// The loop runs from 0 through block_count: a count of 3 gives four records, 0 to 3. With no early
// return, a count of 0 still dumps element 0.
void DumpBlocks() {
  const WorkFile& w = Work();
  PrintOut("");
  for (int32_t b = 0; b <= w.block_count; ++b) DumpBlock(b, w.blocks[b]);
}

void DumpStatements() {
  const WorkFile& w = Work();
  // With a count of 0 even element 0 is left out, unlike in DumpBlocks.
  if (w.stmt_count == 0) return;
  OutputLine line;
  for (int32_t s = 0; s <= w.stmt_count; ++s) DumpStatement(line, s, w.stmts[s]);
}

void DumpExpressions() {
  const WorkFile& w = Work();
  if (w.expr_count == 0) return;
  // Shared by the whole loop: each record ends with Out, so the next one starts with an empty
  // buffer.
  OutputLine line;
  for (int32_t e = 0; e <= w.expr_count; ++e) DumpExpression(line, e, w.exprs[e]);
}

}  // namespace listak
