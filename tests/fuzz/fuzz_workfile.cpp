// Fuzz target: work files built from the input with a consistent header and
// links inside their tables, then damaged in a few places, through both
// listak and shapix (see workfile_builder.h).
#include "harness.h"
#include "listak.h"
#include "shapix.h"
#include "workfile_builder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  fuzz::BuiltWorkFile file = fuzz::BuildWorkFile(input, fuzz::ScratchPath("src.bas"), true);
  fuzz::RunProgramOnce(listak::ListakMain, {{"in.iwf", file.bytes}}, "in");
  fuzz::RunProgramOnce(shapix::ShapixMain, {{"in.iwf", file.bytes}, {"src.bas", file.source}},
                       "in");
  return 0;
}
