// A small program on the tool frame for the end-to-end frame tests: runs
// the opening sequence, then prints the argument list and the paths.
#include "frame.h"

namespace {

constexpr velt::ModuleTag kModules[] = {
    {"probe", velt::kLibraryVersion, velt::kProgramPoolSize, 0},
};

constexpr velt::ProgramIdentity kProbe = {
    "PROBE - Frame Probe", "asd", "ase", "Usage: PROBE <file>",
    "file not found: ", velt::MissingInputShows::kArgument,
};

void ProbeMain() {
  velt::OpenedPaths paths;
  velt::OpeningSequence(kProbe, paths);
  velt::Array<velt::Str> args;
  int32_t count = 0;
  velt::GetArgs(args, count);
  velt::PrintLine(velt::Concat("count=", velt::IntToText(count)));
  for (int32_t i = 1; i <= count + 1; ++i) {
    velt::PrintLine(velt::Concat("[", args[i], "]"));
  }
  velt::PrintLine(velt::Concat("input=", paths.input));
  velt::PrintLine(velt::Concat("output=", paths.output));
}

}  // namespace

int main(int argc, char** argv) { return velt::RunProgram(argc, argv, kModules, ProbeMain); }
