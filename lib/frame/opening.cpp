// The opening sequence shared by the three programs.
#include "frame.h"

namespace velt {

void OpeningSequence(const ProgramIdentity& identity, OpenedPaths& paths) {
  constexpr int kQuietForeground = 11;
  if (QuietSwitch()) {
    Colour(kQuietForeground);
  } else {
    PrintBanner(identity.title);
  }

  Array<Str> args;
  int32_t count = 0;
  GetArgs(args, count);
  // GetArgs stores the whole argument text at count + 1, so with no arguments args[1] exists but
  // is not an argument; count has to be tested.
  if (count == 0) {
    PrintLine(identity.no_argument_line);
    ExitNow(kExitNoFileName);
  }
  paths.argument = args[1];

  Str drive, directory, base, extension;
  SplitPath(paths.argument, drive, directory, base, extension);
  // A typed extension is split off and not used: "demo.x" and "demo" give the same input path.
  // MakePath fills paths.input even when it returns 0, which the kInputPath case relies on.
  if (!MakePath(paths.input, drive, directory, base, identity.input_extension)) {
    switch (identity.missing_input_shows) {
      case MissingInputShows::kNothing:
        PrintLine(identity.missing_input_line);
        break;
      case MissingInputShows::kArgument:
        PrintLine(Concat(identity.missing_input_line, paths.argument));
        break;
      case MissingInputShows::kInputPath:
        PrintLine(Concat(identity.missing_input_line, paths.input));
        break;
    }
    ExitNow(kExitInputMissing);
  }
  MakePath(paths.output, drive, directory, base, identity.output_extension);
}

}  // namespace velt
