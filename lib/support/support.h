// VeltLib: the support library that the three tools stand on.
//
// Everything a program needs from the library is declared here: start-up and
// the ways to end, the fatal error report, the string pool, numbers and their
// text forms, file channels, printing, arrays and string functions.
//
// The sources, one folder per subject: strings/ (the pool, descriptors and
// the string functions), numbers/, channels/, printing/, arrays/, startup/
// (start-up, the ends of the process, errors and the fatal report) and
// platform/ (the operating system, with posix/ and win32/ beneath it).
// Headers are included by their names alone.
//
// Conventions
// - Failures are never returned: an operation succeeds or ends the process
//   through the fatal error report.
// - Truth values returned as int are -1 (true) and 0 (false).
// - Text positions are 1-based.
// - Channel numbers: -2 standard error, -1 standard output, 0 standard input,
//   1..255 files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "startup.h"
#include "errors.h"
#include "strings.h"
#include "numbers.h"
#include "channels.h"
#include "printing.h"
#include "arrays.h"
#include "string_functions.h"
