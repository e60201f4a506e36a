// The work-file dump program: the sections it writes after the symbol
// listing, each into channel 9.
#pragma once

#include "workfile.h"

namespace velt::listak {

// Number fields of the dump: the signed decimal right-aligned in 5 and 8
// columns, cut from the left when wider.
inline Temp Fmt5(int32_t v) { return NumberField(v, 5); }
inline Temp Fmt8(int32_t v) { return NumberField(v, 8); }

void DumpStrings();
void DumpNumbers();
void DumpBlocks();
void DumpStatements();
void DumpExpressions();

}  // namespace velt::listak
