// Fuzz target: the work-file path of listak. The input is the work file.
#include "harness.h"
#include "listak.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view work_file(reinterpret_cast<const char*>(data), size);
  fuzz::RunProgramOnce(listak::ListakMain, {{"in.iwf", work_file}}, "in");
  return 0;
}
