// Win32 terminating requests: Ctrl-C, Ctrl-Break and the closing of the
// console arrive through SetConsoleCtrlHandler, on a thread of their own.
// The handler runs while the program's thread goes on; when it holds the
// request (the program's thread is handing bytes to the system) it is
// asked again shortly, until the program's thread has ended the process or
// the request can be carried out.
#include <windows.h>

#include <atomic>

#include "platform/platform.h"

namespace velt::platform {
namespace {

constexpr DWORD kRetryMilliseconds = 20;

TerminationHandler g_handler = nullptr;
std::atomic<bool> g_ran{false};

BOOL WINAPI OnControlEvent(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      break;
    default:
      return FALSE;
  }
  if (g_ran.exchange(true)) return TRUE;  // once
  for (;;) {
    g_handler(static_cast<int>(event));  // ends the process unless it holds
    ::Sleep(kRetryMilliseconds);
  }
}

}  // namespace

void InstallTerminationHandler(TerminationHandler handler) noexcept {
  // A closed pipe and a full disk are failed writes here already.
  g_handler = handler;
  ::SetConsoleCtrlHandler(OnControlEvent, TRUE);
}

void EndByTerminationRequest(int) noexcept {
  // The exit code of a process ended by Ctrl-C.
  ::ExitProcess(static_cast<UINT>(STATUS_CONTROL_C_EXIT));
}

}  // namespace velt::platform
