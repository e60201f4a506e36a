// A structure-aware source of work files for fuzzing: the input chooses the
// tables' sizes, their records and the layout, and the builder keeps the
// header consistent and every link inside its table (forward links only,
// so no walk can loop), so that the programs get past the load and the
// first lookups whatever the corpus holds. Then the input's tail damages
// the finished file in a few places.
#pragma once

#include <string>
#include <string_view>

namespace fuzz {

struct BuiltWorkFile {
  std::string bytes;   // the work file
  std::string source;  // the source module that name-table entry 7 names
};

// Builds a work file from `input`. `source_path` goes into name-table entry
// 7. Without `damage` the file is whole and consistent.
BuiltWorkFile BuildWorkFile(std::string_view input, const std::string& source_path, bool damage);

}  // namespace fuzz
