// The main module of LISTAK: writes a raw dump of a work file — the symbol
// listing, the literal tables and every block, statement and expression
// record — into a .dmp file beside it.
#include "frame.h"
#include "listak.h"

namespace listak {
namespace {

const velt::ProgramIdentity kIdentity = {
    "LISTAK - VELT Work file Dump", "iwf", "dmp", "Must Supply a file name!",
    ".IWF file not found", velt::MissingInputShows::kNothing,
};

}  // namespace

const velt::ModuleTag kModules[6] = {
    {"listak", velt::kLibraryVersion, velt::kProgramPoolSize, 0},
    {"workfile", velt::kLibraryVersion, 0, 0},
    {"support startup", velt::kLibraryModuleVersion, 0, 0},
    {"support strings", velt::kLibraryModuleVersion, 0, 0},
    {"support channels", velt::kLibraryModuleVersion, 0, 0},
    {"support printing", velt::kLibraryModuleVersion, 0, 0},
};

void ListakMain() {
  using namespace velt;
  OpenedPaths paths;
  OpeningSequence(kIdentity, paths);
  LoadWorkFile(paths.input);
  if (SameFile(paths.output, paths.input)) {
    PrintLine(Concat("The dump file ", paths.output, " is the work file itself"));
    Stop();
  }
  OpenOutputFile(paths.output, kOutputChannel);

  void (*const sections[])() = {SymbolTableDump, DumpStrings,    DumpNumbers,
                                DumpBlocks,      DumpStatements, DumpExpressions};
  for (auto section : sections) {
    section();
    Yield();
  }
  PrintOut("");
  PrintOut("DUMP COMPLETE!");
  Close(kOutputChannel);
  ExitNow(0);
}

}  // namespace listak
