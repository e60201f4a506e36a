// The shared part of the fuzz targets: runs one program's real main module
// on files made from the fuzz input, and turns every way the program ends
// (normal exit, early exit, fatal report) back into a return to the harness.
//
// The files go into a scratch directory of this process (on memory when the
// machine has one), removed when the process ends; directories that ended
// processes left behind (a crash ends a process without its exit handlers)
// are removed when the next one starts. The program is given the input's
// absolute path, so the process's working directory stays what it was and
// relative corpus paths keep resolving.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fuzz {

struct InputFile {
  std::string name;       // file name inside the harness's scratch directory
  std::string_view bytes;
};

// How a run finds the files that its input names.
enum class Names {
  kAbsolute,         // only the input, given by its absolute path
  kInScratchFolder,  // also names inside the files (shapix's source module,
                     // "src.bas"): the run works in the scratch directory and
                     // the working directory is restored afterwards
};

// Writes `files` into the emptied scratch directory, starts the library
// afresh and runs `main_module` as if started with the single argument
// `argument` (a name inside the scratch directory). Returns the exit code
// the program ended with.
int RunProgramOnce(void (*main_module)(), const std::vector<InputFile>& files,
                   const char* argument, Names names = Names::kAbsolute);

// The absolute path of `name` inside the scratch directory.
std::string ScratchPath(const std::string& name);

// The files of one shapix input: a work file, then a line "#SOURCE#", then
// the source module (named "src.bas" by the seed work files).
std::vector<InputFile> ShapixFiles(std::string_view input);

}  // namespace fuzz
