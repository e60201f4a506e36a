// The exit handler and the terminating requests (signals on POSIX, console
// control events on Windows). A request ends the process after everything
// buffered is with the system; one that comes while the program's own
// thread is writing waits for that write to finish.
#include <atomic>
#include <cstdlib>

#include "channels.h"
#include "channels_table.h"
#include "platform/platform.h"
#include "printing.h"
#include "process_end.h"

namespace velt::process {
namespace {

// Atomic, not only volatile: on Windows the request is handled on a thread
// of its own. Lock-free, so a signal handler may use them too.
std::atomic<int> g_handing_over{0};
std::atomic<int> g_held_signal{0};
bool g_installed = false;

// The last step of a request: the handler was installed to run once, so
// the request's own action follows.
void EndBySignal(int signal_number) noexcept {
  FlushChannels();
  channel::AbandonOutputFiles();
  RestoreConsoleColours();
  platform::EndByTerminationRequest(signal_number);
}

void OnTerminatingSignal(int signal_number) {
  if (g_handing_over) {
    g_held_signal = signal_number;
    return;
  }
  EndBySignal(signal_number);
}

// Output that is still buffered must reach its file also when the process
// leaves through a plain exit.
void FlushAtExit() {
  FlushChannels();
  channel::AbandonOutputFiles();
  RestoreConsoleColours();
}

}  // namespace

void BeginHandOver() noexcept { g_handing_over = 1; }

void EndHandOver() noexcept {
  g_handing_over = 0;
  int held = g_held_signal;
  if (held != 0) EndBySignal(held);
}

void InstallEndHooks() {
  if (g_installed) return;
  g_installed = true;
  std::atexit(FlushAtExit);
  // A closed pipe on the console is a failed write, dropped, not the end.
  platform::InstallTerminationHandler(OnTerminatingSignal);
}

}  // namespace velt::process
