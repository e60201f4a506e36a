// The expression tree printer of the formatter: one line per expression
// node in a depth-first walk, and the three list forms (parameter lists,
// variable lists, array-dimension chains). Output goes to channel 9; the
// first line of a tree continues the operand label already written.
//
// Damaged trees end the program through Stop, with a console line naming
// the problem: a node number above ExprCount, a node of the wrong kind for
// its place, or one walk reaching more nodes than the table holds (a cycle).
// The walks keep their own stack, so a deep tree cannot overflow the
// machine stack.
#pragma once

#include <cstdint>

#include "support.h"

namespace velt {

void FmtExpr(int32_t e);
void FmtPrm(int32_t p);
void FmtDim(int32_t a);
void FmtVarList(int32_t v);

// Prints `problem` on the console and stops through the fatal report.
[[noreturn]] void StopDamaged(StrRef problem);

}  // namespace velt
