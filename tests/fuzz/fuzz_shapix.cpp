// Fuzz target: the work-file and source-module path of shapix. The input is
// a work file, then a line "#SOURCE#", then the source module; the work
// files of the seed corpus name the source module "src.bas".
#include "harness.h"
#include "shapix.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  constexpr std::string_view kSplit = "\n#SOURCE#\n";
  size_t split = input.find(kSplit);
  std::string_view work_file = input.substr(0, split);
  std::string_view source =
      split == std::string_view::npos ? std::string_view() : input.substr(split + kSplit.size());
  fuzz::RunProgramOnce(shapix::ShapixMain, {{"in.iwf", work_file}, {"src.bas", source}}, "in");
  return 0;
}
