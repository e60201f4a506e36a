// Raising errors: the message table, the service table and the raising
// entry points that hand the raising place to the fatal report.
#include <array>

#include "errors.h"

namespace velt {
namespace {

// Supplies the wording of the fatal report and the entry points that start it. RaiseError,
// RaiseSystemError and both Stop overloads take their own return address, let CallerPlace move it
// back into the call, and pass it to FatalErrorReport, which ends the process, so no code after a
// raise runs. The report then calls back into ErrorMessage or ServiceName for its text. Both
// search constant tables and return views of literals, so nothing is allocated on that path.
struct Message {
  int8_t code;
  std::string_view text;
};

// Codes must fit a signed byte. There is no row for -3, because the report words that error from
// the service name instead.
constexpr std::array<Message, 28> kMessages{{
    {5, "Illegal function call"},
    {52, "Bad file name or number"},
    {54, "Bad file mode"},
    {55, "File already open"},
    {61, "Disk full"},
    {62, "Input past end of file"},
    {63, "Bad record number"},
    {94, "Parameter Error in AscMid"},
    {127, "String Input Too Long"},
    {-1, "STOP Statement"},
    {-2, "Init: Error setting up Std Handles"},
    {-6, "String Pool Corrupt"},
    {-7, "Out of Temporary String Descriptors"},
    {-8, "Out of String Pool Space"},
    {-9, "String Pool Invalid - in S$StringAlloc"},
    {-12, "Attempted to Create a Null String in the String Pool in S$StringAllocate"},
    {-13, "Attempted to Create a String with a Length Less than ZERO in S$String$"},
    {-19, "Attempted to Create an Array with NO Dimensions"},
    {-20, "Attempted to Create an Array LBOUND > UBOUND"},
    {-21, "Attempted to Create an Array with > 2^32 Elements in a Dimension"},
    {-22, "Attempted to Create an Array way too big > 2^32 total Elements"},
    {-23, "Attempted to Create an Array Far too big > 2^32 total Bytes"},
    {-24, "Failed to Alloc memory for an Array"},
    {-28, "Failed to ReAlloc memory for an Array"},
    {-29, "Passed array was never Dimmed"},
    {-30, "Bad String Descriptor in REDIM"},
    {-33, "Failed to alloc memory for the StringPool"},
    {-34, "Not all modules have the same version number"},
}};

struct ServiceRow {
  int index;
  std::string_view name;
};

// Rows are found by their index value, not their position, so gaps in the numbering do no harm.
constexpr std::array<ServiceRow, 12> kServices{{
    {service::kCloseHandle, "CloseHandle"},
    {service::kCreateFile, "CreateFileA"},
    {service::kGetConsoleScreenBufferInfo, "GetConsoleScreenBufferInfo"},
    {service::kGetModuleFileName, "GetModuleFileNameA"},
    {service::kHeapCreate, "HeapCreate"},
    {service::kHeapFree, "HeapFree"},
    {service::kReadConsole, "ReadConsoleA"},
    {service::kMoveFile, "MoveFileExA"},
    {service::kReadFile, "ReadFile"},
    {service::kSetConsoleTextAttribute, "SetConsoleTextAttribute"},
    {service::kSetFilePointer, "SetFilePointer"},
    {service::kWriteFile, "WriteFile"},
}};

}  // namespace

std::string_view ErrorMessage(int code) noexcept {
  // Code 261 (0x105) is looked up as 5, and -34 becomes 0xDE and then -34 again.
  const auto low = static_cast<int8_t>(static_cast<uint8_t>(code & 0xFF));
  for (const Message& m : kMessages) {
    if (m.code == low) return m.text;
  }
  // The report then shows a blank line where the message would be.
  return {};
}

std::string_view ServiceName(int service_index) noexcept {
  for (const ServiceRow& s : kServices) {
    if (s.index == service_index) return s.name;
  }
  return {};
}

// The raising entry points must stay real calls. The raising place the
// report shows is the caller's call: one byte before the return address,
// which for a raise that is a function's last call lies in the next one.
inline const void* CallerPlace(void* return_address) {
  // The backtrace adds this one byte back to recognise the raising frame, so the two offsets must
  // change together.
  return static_cast<const char*>(return_address) - 1;
}
// If inlined, the builtin would give the return address of the enclosing function, and the report
// would name the wrong place.
[[gnu::noinline]] void RaiseError(int code) {
  FatalErrorReport(code, 0, 0, CallerPlace(__builtin_return_address(0)));
}

[[gnu::noinline]] void RaiseSystemError(int service_index, int system_error) {
  FatalErrorReport(error_code::kSystemService, service_index,
                   static_cast<uint32_t>(system_error), CallerPlace(__builtin_return_address(0)));
}

[[gnu::noinline]] void Stop() {
  FatalErrorReport(error_code::kStop, 0, 0, CallerPlace(__builtin_return_address(0)));
}

// Reports directly instead of calling Stop(), whose return address would lie in this overload and
// not in the program.
[[gnu::noinline]] void Stop(int /*number*/) {
  FatalErrorReport(error_code::kStop, 0, 0, CallerPlace(__builtin_return_address(0)));
}

}  // namespace velt
