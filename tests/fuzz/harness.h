// The shared part of the fuzz targets: runs one program's real main module
// on files made from the fuzz input, and turns every way the program ends
// (normal exit, early exit, fatal report) back into a return to the harness.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fuzz {

struct InputFile {
  std::string name;       // file name inside the harness's work directory
  std::string_view bytes;
};

// Writes `files` into a fresh work directory, starts the library afresh and
// runs `main_module` as if started with the single argument `argument`.
// Returns the exit code the program ended with.
int RunProgramOnce(void (*main_module)(), const std::vector<InputFile>& files,
                   const char* argument);

// The files of one shapix input: a work file, then a line "#SOURCE#", then
// the source module (named "src.bas" by the seed work files).
std::vector<InputFile> ShapixFiles(std::string_view input);

}  // namespace fuzz
