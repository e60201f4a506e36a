// VeltLib: start-up and shut-down.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

namespace velt {

constexpr int kTrue = -1;
constexpr int kFalse = 0;

// One record per module of a program, the main module first.
struct ModuleTag {
  const char* name;       // for diagnostics only
  uint32_t version;       // release letter, major, minor, patch (bytes 0..3)
  uint32_t pool_size;     // string pool size the module asks for, 0 for none
  uint32_t reserved;      // always 0
};

constexpr uint32_t kLibraryVersion = 0x05060042;
constexpr uint32_t kLibraryModuleVersion = 0x04060042;
constexpr uint32_t kProgramPoolSize = 0x100000;

// The process entry of every program: prepares the library (channels, heap,
// string pool, version check, library banner) and runs `main_module`.
// Returning from `main_module` ends the process with exit code 0.
// Use as: int main(int argc, char** argv) { return velt::RunProgram(...); }
int RunProgram(int argc, char** argv, std::span<const ModuleTag> modules,
               void (*main_module)());

// True (-1) when the quiet switch (VELT_QUIET=yes) is on.
int QuietSwitch();

// Ends the process at once with `code`; pending channel output is flushed.
[[noreturn]] void ExitNow(int code);

// Gives up the rest of the time slice (a zero-length sleep).
void Yield();

// The argument vector the process was started with (for the tool frame).
int ProcessArgc();
char** ProcessArgv();

}  // namespace velt
