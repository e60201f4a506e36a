// Names a rule firing for developers: the rule procedure and the file and
// line of the edit that fired.
#pragma once

#include <string>
#include <string_view>

#include "window_scan.h"

namespace trimmo {

// The path of a source file from its "optimizer/" folder on ("optimizer/
// rules/lod_2_3.cpp"), or the path as given when it has none.
std::string_view SourcePath(std::string_view file);

// "file:line" of a source location, the path as SourcePath gives it.
std::string SourcePlace(const SourceLocation& at);

// The name of the optimizer's rule procedure for (size, window code), or
// "?" when the program's rules have none.
const char* ProcedureName(const Firing& firing);

}  // namespace trimmo
