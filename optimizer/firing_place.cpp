// Names of rule firings for the developer tools and tests.
#include "firing_place.h"

#include "rule_table.h"

namespace trimmo {

std::string_view SourcePath(std::string_view file) {
  std::size_t at = file.rfind("optimizer/");
  return at == std::string_view::npos ? file : file.substr(at);
}

std::string SourcePlace(const SourceLocation& at) {
  return std::string(SourcePath(at.file_name())) + ":" + std::to_string(at.line());
}

const char* ProcedureName(const Firing& firing) {
  for (const DispatchEntry& e : ProgramDispatchTable()) {
    if (e.size == firing.size && e.window_code == firing.window_code) return e.name;
  }
  return "?";
}

}  // namespace trimmo
