// The work-file dump program: its main module and the sections it writes
// after the symbol listing, each into channel 9.
#pragma once

#include "workfile.h"

namespace listak {

// The main module: opening sequence, load, the dump, "DUMP COMPLETE!".
void ListakMain();

// The program's module tags, the main module first.
extern const velt::ModuleTag kModules[6];

void DumpStrings();
void DumpNumbers();
void DumpBlocks();
void DumpStatements();
void DumpExpressions();

}  // namespace listak
