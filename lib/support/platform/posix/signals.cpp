// POSIX terminating requests: SIGINT, SIGTERM and SIGHUP get the handler
// (once: the signal's own action follows it); SIGPIPE and SIGXFSZ are
// ignored, so that a closed pipe or a file past its size limit fails the
// write instead of ending the process.
#include <signal.h>
#include <unistd.h>

#include <initializer_list>

#include "platform/platform.h"

namespace velt::platform {

void InstallTerminationHandler(TerminationHandler handler) noexcept {
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction old_action{};
    if (::sigaction(signal_number, nullptr, &old_action) != 0) continue;
    if (old_action.sa_handler == SIG_IGN) continue;  // keep what was ignored
    struct sigaction action{};
    action.sa_handler = handler;
    ::sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    ::sigaction(signal_number, &action, nullptr);
  }
  ::signal(SIGXFSZ, SIG_IGN);
  ::signal(SIGPIPE, SIG_IGN);
}

void EndByTerminationRequest(int request) noexcept {
  // The handler was reset when it ran: the signal now takes its own action,
  // once it is no longer blocked by the handler that is running.
  ::raise(request);
  sigset_t just_this;
  ::sigemptyset(&just_this);
  ::sigaddset(&just_this, request);
  ::sigprocmask(SIG_UNBLOCK, &just_this, nullptr);
  ::_exit(128 + request);
}

}  // namespace velt::platform
