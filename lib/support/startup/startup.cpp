// Start-up and the ways to end: the steps that prepare the library before
// the main module runs, the version check, the library banner, and the
// common last step of every exit.
#include <cfenv>
#include <cstdlib>
#include <new>
#include <string_view>

#include "channels.h"
#include "channels_table.h"
#include "errors.h"
#include "platform/platform.h"
#include "printing.h"
#include "process_end.h"
#include "startup.h"
#include "strings.h"

namespace velt {
namespace {

constexpr uint32_t kVersionCompared = 0x00FFFFFF;  // bytes 0..2
constexpr uint32_t kMinimumPoolSize = 0x40000;
constexpr uint32_t kPoolGranule = 4096;

constexpr const char* kQuietVariable = "VELT_QUIET";
constexpr std::string_view kQuietValue = "yes";

constexpr std::string_view kBanner =
    "\r\n"
    "VeltLib - VELT runtime routines - Version " VELT_VERSION_WORDS "  (" VELT_RELEASE_STAGE ")\r\n"
    "Copyright (c) the VELT tool chain authors. All rights reserved.\r\n"
    "\r\n";

// Memory that runs out anywhere, the containers of the programs included,
// ends the run through the report instead of an uncaught exception.
void OnMemoryExhausted() { RaiseError(error_code::kArrayMemory); }

int g_argc = 0;
char** g_argv = nullptr;
ProcessEndHandler g_end_handler = nullptr;

// Walks the module tags: every version must agree with the library's in
// bytes 0..2; returns the pool size to create.
uint32_t CheckModules(std::span<const ModuleTag> modules) {
  uint32_t largest = 0;
  for (const ModuleTag& tag : modules) {
    if ((tag.version & kVersionCompared) != (kLibraryVersion & kVersionCompared)) {
      RaiseError(error_code::kVersionMismatch);
    }
    if (tag.pool_size > largest) largest = tag.pool_size;
  }
  uint64_t size = largest < kMinimumPoolSize ? kMinimumPoolSize : largest;
  size = (size + kPoolGranule - 1) / kPoolGranule * kPoolGranule;
  // A request that rounds past 32 bits cannot be had at all.
  if (size > UINT32_MAX) RaiseError(error_code::kPoolMemory);
  return static_cast<uint32_t>(size);
}

}  // namespace

[[gnu::noinline]] void StartLibrary(std::span<const ModuleTag> modules) {
  // 1. The anchor: the caller's stack position at this call. Frames of
  // everything the caller runs afterwards lie at or below it.
  PrepareFatalReport(__builtin_dwarf_cfa());
  // 2. Library state that has no load-time value.
  ResetPrinting();
  // 3. The environment and the arguments are read where they are used.
  // 4. The channel table and the standard channels.
  ResetChannels();
  // 5. The library heap, emptied of anything an earlier start left.
  platform::HeapDestroy();
  int heap_error = 0;
  if (!platform::HeapCreate(heap_error)) RaiseSystemError(service::kHeapCreate, heap_error);
  // 6. The floating-point unit's default state.
  std::fesetenv(FE_DFL_ENV);
  // 7. The module versions and the pool size.
  uint32_t pool_size = CheckModules(modules);
  // 8. The string pool.
  CreatePool(pool_size);
  process::InstallEndHooks();
  std::set_new_handler(OnMemoryExhausted);
  // 9. The library banner.
  if (!QuietSwitch()) WriteRaw(-2, kBanner.data(), static_cast<uint32_t>(kBanner.size()));
}

int RunProgram(int argc, char** argv, std::span<const ModuleTag> modules,
               void (*main_module)()) {
  SetProcessArgs(argc, argv);
  StartLibrary(modules);
  main_module();
  ExitNow(0);
}

void SetProcessArgs(int argc, char** argv) {
  g_argc = argc;
  g_argv = argv;
}

int ProcessArgc() { return g_argc; }
char** ProcessArgv() { return g_argv; }

int QuietSwitch() {
  const char* value = platform::Environment(kQuietVariable);
  return value != nullptr && std::string_view(value) == kQuietValue ? kTrue : kFalse;
}

void Yield() { platform::ZeroLengthSleep(); }

void ExitNow(int code) {
  FlushChannelsChecked();
  // A program that is done has its output files put in place; any other
  // exit leaves them as partial files.
  if (code == 0) {
    channel::CloseOutputFiles();
  } else {
    channel::AbandonOutputFiles();
  }
  EndProcess(code);
}

void EndProcess(int code) {
  RestoreConsoleColours();
  if (g_end_handler != nullptr) {
    g_end_handler(code);
  } else {
    platform::HeapDestroy();
  }
  platform::EndProcess(code);
}

ProcessEndHandler SetProcessEndHandler(ProcessEndHandler handler) noexcept {
  ProcessEndHandler old = g_end_handler;
  g_end_handler = handler;
  return old;
}

}  // namespace velt
