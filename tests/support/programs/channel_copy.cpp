// Copies a text file line by line through two channels: channel 1 reads
// the input, channel 2 writes every line with CR LF.
//   channel_copy <input> <output>
#include "support.h"

namespace {

const velt::ModuleTag kModules[] = {
    {"channel_copy", velt::kLibraryVersion, velt::kProgramPoolSize, 0},
};

void CopyLines() {
  if (velt::ProcessArgc() < 3) velt::ExitNow(9);
  velt::Open(velt::ProcessArgv()[1], 1, -1, velt::kOpenReadText);
  velt::Open(velt::ProcessArgv()[2], 2, -1, velt::kOpenWriteText);
  velt::SetCurrentInput(1);
  velt::Str line;
  while (!velt::AtEnd(1)) {
    velt::LineInput(line);
    velt::SetCurrentOutput(2);
    velt::PrintLine(line);
    velt::SetCurrentOutput(-1);
  }
  velt::Close(1);
  velt::Close(2);
}

}  // namespace

int main(int argc, char** argv) { return velt::RunProgram(argc, argv, kModules, CopyLines); }
