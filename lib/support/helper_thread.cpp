// The helper thread's hand-over: two counters and a sleep on each.
#include "helper_thread.h"

#include "platform_posix.h"

namespace velt {

void HelperThread::Run(void* self) {
  HelperThread& h = *static_cast<HelperThread*>(self);
  uint32_t done = h.finished_.load();
  while (true) {
    while (h.posted_.load() == done) {
      h.helper_sleeps_.store(true);
      if (h.posted_.load() == done) platform::WaitWhileEqual(h.posted_, done);
      h.helper_sleeps_.store(false);
    }
    h.work_(h.job_);
    ++done;
    h.finished_.store(done);
    if (h.program_sleeps_.load()) platform::WakeWaiters(h.finished_);
  }
}

bool HelperThread::Started() noexcept {
  if (unavailable_) return false;
  int self = platform::ProcessId();
  if (process_ == self) return true;
  // None yet, or a parent's helper that this process does not have: what
  // the parent had in hand is its own to finish.
  posted_.store(0);
  finished_.store(0);
  awaited_.store(0);
  helper_sleeps_.store(false);
  program_sleeps_.store(false);
  if (!platform::StartThread(Run, this)) {
    unavailable_ = true;
    return false;
  }
  process_ = self;
  return true;
}

bool HelperThread::Post(Work work, void* job) noexcept {
  if (!Started()) return false;
  work_ = work;
  job_ = job;
  posted_.fetch_add(1);
  if (helper_sleeps_.load()) platform::WakeWaiters(posted_);
  return true;
}

bool HelperThread::Pending() const noexcept {
  return process_ != 0 && process_ == platform::ProcessId() &&
         awaited_.load(std::memory_order_relaxed) != posted_.load(std::memory_order_relaxed);
}

bool HelperThread::Await() noexcept {
  if (!Pending()) return false;
  const uint32_t posted = posted_.load(std::memory_order_relaxed);
  uint32_t finished;
  while ((finished = finished_.load()) != posted) {
    program_sleeps_.store(true);
    if (finished_.load() == finished) platform::WaitWhileEqual(finished_, finished);
    program_sleeps_.store(false);
  }
  // Only one caller takes the result, also when a signal handler's wait
  // interrupted the program's own.
  return awaited_.exchange(posted, std::memory_order_acquire) != posted;
}

}  // namespace velt
