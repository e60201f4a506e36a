// TRIMMO: the program entry.
#include "driver.h"

// Hands the command line, a static table of module tags and the optimizer's entry function to the
// shared runner, whose result becomes the exit status.
int main(int argc, char** argv) {
  static const velt::ModuleTag kModules[] = {
      {"trimmo", velt::kLibraryVersion, velt::kProgramPoolSize, 0},
      {"startup", velt::kLibraryModuleVersion, 0, 0},
      {"strings", velt::kLibraryModuleVersion, 0, 0},
      {"channels", velt::kLibraryModuleVersion, 0, 0},
      {"frame", velt::kLibraryModuleVersion, 0, 0},
  };
  return velt::RunProgram(argc, argv, kModules, trimmo::TrimmoMain);
}
