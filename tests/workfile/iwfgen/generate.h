// Large, well-formed work files for benchmarks.
#pragma once

#include <string>

#include "image.h"

namespace iwfgen {

struct GenerateOptions {
  int statements = 100000;  // expressions follow: 10 for every 4 statements
  int symbols = 3000;
  std::string source_path;  // written into name-table entry 7
  // Half of the variables become arrays, every routine and Declare gets
  // parameter records, the parameter/dimension section goes between the
  // statements and the expressions, the records of neighbouring symbols lie
  // far apart in it, and expressions name variables in a scattered order:
  // a reader that fetches records one by one jumps across the file.
  bool spread_parameters = false;
};

// Fills `image`; returns the number of source lines the statements use.
int Generate(const GenerateOptions& options, WorkImage& image);

// The source module matching a generated image of `lines` lines.
std::string GeneratedSource(int lines);

}  // namespace iwfgen
