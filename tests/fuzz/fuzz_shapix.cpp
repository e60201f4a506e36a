// Fuzz target: the work-file and source-module path of shapix. The input is
// a work file, then a line "#SOURCE#", then the source module.
#include "harness.h"
#include "shapix.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  fuzz::RunProgramOnce(shapix::ShapixMain, fuzz::ShapixFiles(input), "in",
                       fuzz::Names::kInScratchFolder);
  return 0;
}
