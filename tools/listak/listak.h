// The work-file dump program: the sections it writes after the symbol
// listing, each into channel 9.
#pragma once

#include "workfile.h"

namespace velt::listak {

void DumpStrings();
void DumpNumbers();
void DumpBlocks();
void DumpStatements();
void DumpExpressions();

}  // namespace velt::listak
