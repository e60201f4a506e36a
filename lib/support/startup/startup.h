// VeltLib: start-up and shut-down.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "velt_version.h"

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

constexpr uint32_t kLibraryVersion = version::Word(version::kPatch);
constexpr uint32_t kLibraryModuleVersion = version::Word(version::kLibraryModulePatch);
constexpr uint32_t kProgramPoolSize = 0x100000;

// The process entry of every program: prepares the library (channels, heap,
// string pool, version check, library banner) and runs `main_module`.
// Returning from `main_module` ends the process with exit code 0.
// Use as: int main(int argc, char** argv) { return velt::RunProgram(...); }
int RunProgram(int argc, char** argv, std::span<const ModuleTag> modules,
               void (*main_module)());

// The start-up without a main module: records the start-up anchor, clears
// all library state, sets up the standard channels, the heap and the string
// pool (the largest size asked, at least 256 KB, rounded up to 4096), checks
// the module versions (-34 when bytes 0..2 differ from the library's) and
// writes the library banner to standard error unless the quiet switch is on.
// May be called again: every call starts the library afresh (tests, fuzzing).
// The backtrace of a fatal report stops at the caller of this function.
void StartLibrary(std::span<const ModuleTag> modules);

// Sets the argument vector that ProcessArgc/ProcessArgv report (RunProgram
// does this with the process's own).
void SetProcessArgs(int argc, char** argv);

// True (-1) when the quiet switch (VELT_QUIET=yes) is on.
int QuietSwitch();

// Ends the process at once with `code`; pending channel output is flushed
// first (a failure to write it is reported as the error it is).
[[noreturn]] void ExitNow(int code);

// Gives up the rest of the time slice (the zero-length sleep).
void Yield();

// The argument vector the process was started with (for the tool frame).
int ProcessArgc();
char** ProcessArgv();

// The last step of every way out (ExitNow, the fatal report): the console's
// own colours are restored, the library heap is released and the process
// ends with `code` — or, when a process-end handler is installed, the
// handler is called with `code`. A handler must not return (it leaves by
// longjmp or by throwing); if it does, the process ends anyway.
[[noreturn]] void EndProcess(int code);

// Replaces the end of the process, so that a test or fuzz harness can regain
// control. nullptr restores the real end. Returns the previous handler.
// With a handler installed the heap is kept until the next StartLibrary.
using ProcessEndHandler = void (*)(int code);
ProcessEndHandler SetProcessEndHandler(ProcessEndHandler handler) noexcept;

}  // namespace velt
