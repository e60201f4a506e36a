// Fuzz target: the listing path of trimmo (reading, grouping, the window
// scan with every rule, writing). The input is the listing itself.
#include "driver.h"
#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view listing(reinterpret_cast<const char*>(data), size);
  fuzz::RunProgramOnce(trimmo::TrimmoMain, {{"in.asd", listing}}, "in");
  return 0;
}
