// VeltLib: run-time errors and the fatal error report.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

namespace velt {

// Error codes that the library raises. Zero and positive codes are the
// numbered run-time errors, negative ones the library's own; -3 is a failed
// system service and comes with a service index and a system error value.
namespace error_code {
constexpr int kIllegalFunctionCall = 5;
constexpr int kBadFileName = 52;
constexpr int kBadFileMode = 54;
constexpr int kFileAlreadyOpen = 55;
constexpr int kDiskFull = 61;
constexpr int kInputPastEnd = 62;
constexpr int kBadRecordNumber = 63;
constexpr int kAscMidParameter = 94;
constexpr int kStringInputTooLong = 127;
constexpr int kStop = -1;
constexpr int kStdHandles = -2;
constexpr int kSystemService = -3;
constexpr int kArrayMemory = -24;
constexpr int kPoolMemory = -33;
constexpr int kVersionMismatch = -34;
}  // namespace error_code

// Service indexes of a -3 error: which system service failed.
namespace service {
constexpr int kCloseHandle = 3;
constexpr int kCreateFile = 6;
constexpr int kGetConsoleScreenBufferInfo = 14;
constexpr int kGetModuleFileName = 19;
constexpr int kHeapCreate = 20;
constexpr int kHeapFree = 21;
constexpr int kReadConsole = 29;
constexpr int kMoveFile = 31;
constexpr int kReadFile = 34;
constexpr int kSetConsoleTextAttribute = 43;
constexpr int kSetFilePointer = 47;
constexpr int kWriteFile = 53;
}  // namespace service

// Ends the process through the fatal error report for `code` (numbered errors
// are positive, the library's own errors negative). The raising place shown
// in the report is the caller.
[[noreturn]] void RaiseError(int code);

// Ends the process through the report for -3, a failed system service.
// `service_index` indexes the service name table; `system_error` is the
// system's error value (errno), which the caller must capture before any
// other system call can change it.
[[noreturn]] void RaiseSystemError(int service_index, int system_error);

// The STOP statement: the fatal error report for "STOP Statement". The
// number is accepted and shown nowhere.
[[noreturn]] void Stop();
[[noreturn]] void Stop(int number);

// The message line for `code`: only its low 8 bits, taken as a signed byte,
// are compared with the table. Empty when the table has no row.
std::string_view ErrorMessage(int code) noexcept;
// The service name of a -3 error; empty for 0 or an unknown index.
std::string_view ServiceName(int service_index) noexcept;

// Writes the report for the error to the standard error stream and ends the
// process with exit code 1. `place` is the code address of the raising
// place. Allocates nothing. Never returns.
[[noreturn]] void FatalErrorReport(int code, int service_index,
                                   uint32_t system_error, const void* place);

// Start-up's part of the report: records the start-up anchor (the stack
// position where the backtrace stops), the program's load address, and warms
// up the stack walker so that the report path never allocates.
void PrepareFatalReport(const void* anchor) noexcept;

// A code address as the report shows it: relative to the program's load
// address (what addr2line expects), cut to 32 bits.
uint32_t RelativeCodeAddress(const void* address) noexcept;

}  // namespace velt
