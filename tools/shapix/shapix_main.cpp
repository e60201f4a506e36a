// The formatter's main flow: opening sequence, work file, source module,
// symbol listing, blocks, completion line.
#include "frame.h"
#include "shapix.h"
#include "workfile.h"

namespace shapix {
namespace {

constexpr velt::ProgramIdentity kShapix = {
    "SHAPIX - Work File Formatter", "iwf", "fmt",
    "Must supply a file name!", ".IWF file not found: ",
    velt::MissingInputShows::kInputPath,
};

}  // namespace

void ShapixMain() {
  velt::OpenedPaths paths;
  velt::OpeningSequence(kShapix, paths);
  velt::LoadWorkFile(paths.input);

  // The source module is opened before the format file, so a missing source
  // leaves no format file behind.
  velt::Open(velt::Work().names[7], kSourceChannel, -1, velt::kOpenReadText);
  ResetSourceEcho();
  velt::OpenOutputFile(paths.output, velt::kOutputChannel);

  velt::SymbolTableDump();
  FormatBlocks();
  velt::PrintOut("");
  velt::PrintOut("FORMAT COMPLETE!");
  velt::Close(velt::kOutputChannel);
  velt::ExitNow(0);
}

}  // namespace shapix
