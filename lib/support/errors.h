// VeltLib: run-time errors and the fatal error report.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

namespace velt {

// Ends the process through the fatal error report for `code` (numbered errors
// are positive, the library's own errors negative).
[[noreturn]] void RaiseError(int code);

// Ends the process through the report for -3, a failed system service.
// `service_index` indexes the service name table; `system_error` is the
// system's error value (errno).
[[noreturn]] void RaiseSystemError(int service_index, int system_error);

// The STOP statement: the fatal error report for "STOP Statement".
[[noreturn]] void Stop();

}  // namespace velt
