// The helper thread's queue: three counters and a sleep on each side.
#include "helper_thread.h"

#include "platform_posix.h"

namespace velt {

namespace {

// Whether job `number` is not finished when `finished` jobs are, counting
// past the wrap of the counters.
bool Before(uint32_t finished, uint32_t number) { return finished - number > 0x80000000u; }

}  // namespace

void HelperThread::Run(void* self) {
  HelperThread& h = *static_cast<HelperThread*>(self);
  uint32_t done = h.finished_.load();
  while (true) {
    while (h.posted_.load() == done) {
      h.helper_sleeps_.store(true);
      if (h.posted_.load() == done) platform::WaitWhileEqual(h.posted_, done);
      h.helper_sleeps_.store(false);
    }
    while (h.held_.load() == 1) platform::WaitWhileEqual(h.held_, 1);
    h.work_[done % kDepth](h.job_[done % kDepth]);
    ++done;
    h.finished_.store(done);
    if (h.program_sleeps_.load()) platform::WakeWaiters(h.finished_);
  }
}

bool HelperThread::Ours() const noexcept {
  return process_ != 0 && process_ == platform::ProcessId();
}

bool HelperThread::Started() noexcept {
  if (unavailable_) return false;
  if (Ours()) return true;
  // None yet, or a parent's helper that this process does not have: what
  // the parent had queued is its own to finish, and counts as done here.
  const uint32_t posted = posted_.load();
  finished_.store(posted);
  taken_.store(posted);
  helper_sleeps_.store(false);
  program_sleeps_.store(false);
  if (!platform::StartThread(Run, this)) {
    unavailable_ = true;
    return false;
  }
  process_ = platform::ProcessId();
  return true;
}

uint32_t HelperThread::Post(Work work, void* job) noexcept {
  if (!Started()) return 0;
  const uint32_t posted = posted_.load();
  work_[posted % kDepth] = work;
  job_[posted % kDepth] = job;
  posted_.store(posted + 1);
  if (helper_sleeps_.load()) platform::WakeWaiters(posted_);
  return posted + 1;
}

uint32_t HelperThread::Posted() const noexcept { return Ours() ? posted_.load() : taken_.load(); }

uint32_t HelperThread::Taken() const noexcept { return taken_.load(); }

void HelperThread::AwaitJob(uint32_t number) noexcept {
  if (!Ours()) return;
  uint32_t finished;
  while (Before(finished = finished_.load(), number)) {
    program_sleeps_.store(true);
    if (finished_.load() == finished) platform::WaitWhileEqual(finished_, finished);
    program_sleeps_.store(false);
  }
}

uint32_t HelperThread::TakeFinished() noexcept {
  if (!Ours()) return 0;
  uint32_t taken = taken_.load();
  while (taken != finished_.load()) {
    if (taken_.compare_exchange_strong(taken, taken + 1)) return taken + 1;
  }
  return 0;
}

void HelperThread::Hold(bool hold) noexcept {
  held_.store(hold ? 1 : 0);
  if (!hold) platform::WakeWaiters(held_);
}

}  // namespace velt
