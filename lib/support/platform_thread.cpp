// POSIX services for the library's one helper thread: sleeping on a word
// until another thread changes it, the start of a thread with signals
// blocked, and the process identifier.
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <unistd.h>
#if defined(__linux__)
#include <linux/futex.h>
#include <sys/syscall.h>
#endif

#include <new>

#include "platform_posix.h"

namespace velt::platform {

namespace {

static_assert(sizeof(std::atomic<uint32_t>) == sizeof(uint32_t) &&
                  std::atomic<uint32_t>::is_always_lock_free,
              "a word that threads wait on must be a plain 32-bit word");

struct Start {
  void (*body)(void*);
  void* arg;
};

void* RunBody(void* start) {
  Start s = *static_cast<Start*>(start);
  delete static_cast<Start*>(start);
  s.body(s.arg);
  return nullptr;
}

}  // namespace

void WaitWhileEqual(const std::atomic<uint32_t>& word, uint32_t value) noexcept {
  if (word.load(std::memory_order_acquire) != value) return;
#if defined(__linux__)
  ::syscall(SYS_futex, reinterpret_cast<const uint32_t*>(&word), FUTEX_WAIT_PRIVATE, value,
            nullptr, nullptr, 0);
#else
  ::sched_yield();
#endif
}

void WakeWaiters(const std::atomic<uint32_t>& word) noexcept {
#if defined(__linux__)
  ::syscall(SYS_futex, reinterpret_cast<const uint32_t*>(&word), FUTEX_WAKE_PRIVATE, INT32_MAX,
            nullptr, nullptr, 0);
#else
  (void)word;
#endif
}

bool StartThread(void (*body)(void*), void* arg) noexcept {
  Start* start = new (std::nothrow) Start{body, arg};
  if (start == nullptr) return false;
  sigset_t all, old;
  ::sigfillset(&all);
  // The new thread inherits the mask in force when it is created.
  if (::pthread_sigmask(SIG_SETMASK, &all, &old) != 0) {
    delete start;
    return false;
  }
  pthread_t thread;
  int error = ::pthread_create(&thread, nullptr, RunBody, start);
  ::pthread_sigmask(SIG_SETMASK, &old, nullptr);
  if (error != 0) {
    delete start;
    return false;
  }
  ::pthread_detach(thread);
  return true;
}

namespace {

// Asked before every hand-over to a helper: kept at hand, and set anew in
// the child of a fork.
int g_process_id = 0;

void TakeChildProcessId() { g_process_id = static_cast<int>(::getpid()); }

}  // namespace

int ProcessId() noexcept {
  if (g_process_id == 0) {
    g_process_id = static_cast<int>(::getpid());
    ::pthread_atfork(nullptr, nullptr, TakeChildProcessId);
  }
  return g_process_id;
}

}  // namespace velt::platform
