// LISTAK, the work-file dump program: the process entry.
#include "listak.h"

int main(int argc, char** argv) {
  return velt::RunProgram(argc, argv, listak::kModules, listak::ListakMain);
}
