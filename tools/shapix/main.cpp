// SHAPIX, the work file formatter: writes <name>.fmt, a readable listing of
// a work file's blocks, statements and expressions with the source lines
// echoed beside the statements.
#include "frame.h"
#include "shapix.h"
#include "workfile.h"

namespace {

constexpr velt::ModuleTag kModules[] = {
    {"shapix", velt::kLibraryVersion, velt::kProgramPoolSize, 0},
    {"workfile", velt::kLibraryVersion, 0, 0},
    {"frame banner", velt::kLibraryModuleVersion, 0, 0},
    {"frame arguments", velt::kLibraryModuleVersion, 0, 0},
    {"frame paths", velt::kLibraryModuleVersion, 0, 0},
    {"frame opening", velt::kLibraryModuleVersion, 0, 0},
};

constexpr velt::ProgramIdentity kShapix = {
    "SHAPIX - Work File Formatter", "iwf", "fmt",
    "Must supply a file name!", ".IWF file not found: ",
    velt::MissingInputShows::kInputPath,
};

void FormatterMain() {
  velt::OpenedPaths paths;
  velt::OpeningSequence(kShapix, paths);
  velt::LoadWorkFile(paths.input);

  // The source module is opened before the format file, so a missing source
  // leaves no format file behind.
  velt::Open(velt::Work().names[7], shapix::kSourceChannel, -1, velt::kOpenReadText);
  shapix::ResetSourceEcho();
  velt::Open(paths.output, velt::kOutputChannel, -1, velt::kOpenWriteText);

  velt::SymbolTableDump();
  shapix::FormatBlocks();
  velt::PrintOut("");
  velt::PrintOut("FORMAT COMPLETE!");
  velt::Close(velt::kOutputChannel);
  velt::ExitNow(0);
}

}  // namespace

int main(int argc, char** argv) {
  return velt::RunProgram(argc, argv, kModules, FormatterMain);
}
