// A program that ends in a chosen way, for the tests of start-up, the
// fatal error report, buffered output at every end, and colour.
//   fatal_probe raise CODE           RaiseError(CODE)
//   fatal_probe system INDEX ERRNO   RaiseSystemError(INDEX, ERRNO)
//   fatal_probe stop                 Stop
//   fatal_probe deep N               N nested calls, then error 62; prints
//                                    the relative address of the nested
//                                    function first
//   fatal_probe write PATH N HOW     N lines into PATH, then HOW: exit,
//                                    return, raise, signal
//   fatal_probe open PATH FLAGS      Open(PATH, 1, -1, FLAGS in hex)
//   fatal_probe version | patch      run with a module of another version
//                                    (minor) or another patch level
//   fatal_probe pool                 prints the free bytes of a new pool
//   fatal_probe colour               Colour(11), then a line
//   fatal_probe exit CODE            ExitNow(CODE)
//   fatal_probe last                 error 62 raised as the last call of
//                                    velt_probe_raise_as_last_call
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support.h"

// A raise that is its function's last call: its return address is the
// first byte after the function.
extern "C" [[gnu::noinline]] void velt_probe_raise_as_last_call() { velt::RaiseError(62); }

namespace {

const velt::ModuleTag kModules[] = {
    {"fatal_probe", velt::kLibraryVersion, velt::kProgramPoolSize, 0},
    {"library", velt::kLibraryModuleVersion, 0, 0},
};
const velt::ModuleTag kMinorMismatch[] = {
    {"fatal_probe", velt::kLibraryVersion, velt::kProgramPoolSize, 0},
    {"library", 0x04070042, 0, 0},
};
const velt::ModuleTag kPatchOnly[] = {
    {"fatal_probe", velt::kLibraryVersion, velt::kProgramPoolSize, 0},
    {"library", 0x09060042, 0, 0},
};

std::string Arg(int i) {
  return i < velt::ProcessArgc() ? velt::ProcessArgv()[i] : std::string();
}
long Number(int i, int base = 10) { return std::strtol(Arg(i).c_str(), nullptr, base); }

void PrintHexLine(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%08X", value);
  velt::PrintLine(text);
}

// Not inlined and not a sibling call: every level keeps its own frame.
[[gnu::noinline]] int Nested(int depth) {
  if (depth <= 0) return 0;
  if (depth == 1) velt::RaiseError(62);
  int below = Nested(depth - 1);
  asm volatile("" ::: "memory");
  return below + 1;
}

void WriteLines() {
  velt::Open(Arg(2), 1, -1, velt::kOpenWriteText);
  velt::SetCurrentOutput(1);
  long count = Number(3);
  for (long i = 1; i <= count; ++i) {
    velt::PrintText("line ");
    velt::PrintInt(static_cast<int32_t>(i), velt::PrintEnd::kNewLine);
  }
  velt::SetCurrentOutput(-1);
  std::string how = Arg(4);
  if (how == "exit") velt::ExitNow(0);
  if (how == "raise") velt::RaiseError(63);
  if (how == "signal") std::raise(SIGTERM);
}

void Probe() {
  std::string what = Arg(1);
  if (what == "raise") velt::RaiseError(static_cast<int>(Number(2)));
  if (what == "system") {
    velt::RaiseSystemError(static_cast<int>(Number(2)), static_cast<int>(Number(3)));
  }
  if (what == "stop") velt::Stop();
  if (what == "deep") {
    PrintHexLine(velt::RelativeCodeAddress(reinterpret_cast<const void*>(&Nested)));
    Nested(static_cast<int>(Number(2)));
  }
  if (what == "write") WriteLines();
  if (what == "open") {
    velt::Open(Arg(2), 1, -1, static_cast<uint32_t>(Number(3, 16)));
    velt::PrintLine("opened");
  }
  if (what == "pool") velt::PrintInt(static_cast<int32_t>(velt::PoolFreeBytes()));
  if (what == "colour") {
    velt::Colour(11);
    velt::PrintLine("after");
  }
  if (what == "exit") velt::ExitNow(static_cast<int>(Number(2)));
  if (what == "last") velt_probe_raise_as_last_call();
}

}  // namespace

int main(int argc, char** argv) {
  std::span<const velt::ModuleTag> modules = kModules;
  if (argc > 1 && std::strcmp(argv[1], "version") == 0) modules = kMinorMismatch;
  if (argc > 1 && std::strcmp(argv[1], "patch") == 0) modules = kPatchOnly;
  return velt::RunProgram(argc, argv, modules, Probe);
}
