// SHAPIX, the work file formatter: writes <name>.fmt, a readable listing of
// a work file's blocks, statements and expressions with the source lines
// echoed beside the statements.
#include "shapix.h"
#include "support.h"

namespace {

constexpr velt::ModuleTag kModules[] = {
    {"shapix", velt::kLibraryVersion, velt::kProgramPoolSize, 0},
    {"workfile", velt::kLibraryVersion, 0, 0},
    {"frame banner", velt::kLibraryModuleVersion, 0, 0},
    {"frame arguments", velt::kLibraryModuleVersion, 0, 0},
    {"frame paths", velt::kLibraryModuleVersion, 0, 0},
    {"frame opening", velt::kLibraryModuleVersion, 0, 0},
};

}  // namespace

int main(int argc, char** argv) {
  return velt::RunProgram(argc, argv, kModules, shapix::ShapixMain);
}
