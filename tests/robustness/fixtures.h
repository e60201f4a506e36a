// The three programs and a valid input for each: a listing built from the
// example, and a small work file (with its source module) that has every
// section.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common_names.h"

namespace robust {

struct Tool {
  std::string name;
  std::string program;
  std::string input_ext;
  std::string output_ext;
};

// Test parameters show the tool's name.
inline void PrintTo(const Tool& tool, std::ostream* os) { *os << tool.name; }

const Tool& Trimmo();
const Tool& Listak();
const Tool& Shapix();
std::vector<Tool> AllTools();

// What the tool prints on standard output before it creates its output
// file, when run on `base` with the quiet switch: the optimizer's progress
// text, nothing from the other two.
std::string ConsoleBeforeOutput(const Tool& tool, std::string_view base);

// Writes a valid input for `tool` into `dir` as `base` + the input
// extension (and, for shapix, the source module src.bas). `copies` makes
// the input larger: the listing is repeated that many times, or the work
// file's sub gets that many statements.
void PutSampleInput(const Tool& tool, const ScratchDir& dir, std::string_view base, int copies = 1);

// The example listing, `copies` times over.
std::string DemoListing(int copies);

// The description of the small work file; `source_entry` is name-table
// entry 7, the path of the source module, and the sub's statement chain
// has `sub_statements` statements.
std::string ModuleDescription(std::string_view source_entry = "src.bas", int sub_statements = 1);
// Its source module, one line for each source line the statements name.
std::string ModuleSource();

// The bytes of the work file that `description` describes; the test fails
// when the description is wrong.
std::string BuildWorkFile(std::string_view description);

}  // namespace robust
