// The exit handler and the terminating signals. A signal ends the process
// after everything buffered is with the system; one that comes while the
// program's own thread is writing waits for that write to finish.
#include <csignal>
#include <cstdlib>

#include "channels.h"
#include "channels_table.h"
#include "printing.h"
#include "process_end.h"

namespace velt::process {
namespace {

volatile std::sig_atomic_t g_handing_over = 0;
volatile std::sig_atomic_t g_held_signal = 0;
bool g_installed = false;

// The last step of a signal: the handler was installed to run once, so
// the signal's own action follows.
void EndBySignal(int signal_number) noexcept {
  FlushChannels();
  channel::AbandonOutputFiles();
  RestoreConsoleColours();
  std::raise(signal_number);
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
  if (g_held_signal != 0) EndBySignal(g_held_signal);
}

void InstallEndHooks() {
  if (g_installed) return;
  g_installed = true;
  std::atexit(FlushAtExit);
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction old_action{};
    if (sigaction(signal_number, nullptr, &old_action) != 0) continue;
    if (old_action.sa_handler == SIG_IGN) continue;  // keep what was ignored
    struct sigaction action{};
    action.sa_handler = OnTerminatingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    sigaction(signal_number, &action, nullptr);
  }
  std::signal(SIGXFSZ, SIG_IGN);
  // A closed pipe on the console is a failed write, dropped, not the end.
  std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace velt::process
