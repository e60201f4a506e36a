// VeltLib: a helper thread that runs jobs, in the order they were queued,
// for the program's own thread, so that system calls that take long
// (writing and reading file buffers) overlap the program's work. Not part
// of the public interface.
#pragma once

#include <atomic>
#include <cstdint>

namespace velt {

class HelperThread {
 public:
  using Work = void (*)(void* job);
  // How many jobs may wait at a time, finished or not, until taken.
  static constexpr uint32_t kDepth = 4;

  constexpr HelperThread() = default;
  HelperThread(const HelperThread&) = delete;
  HelperThread& operator=(const HelperThread&) = delete;

  // Queues work(job) behind the jobs queued before; the helper is started
  // on first use. Returns the job's number, or 0, with nothing done, when
  // no thread can be had. REQUIRES: fewer than kDepth jobs untaken.
  uint32_t Post(Work work, void* job) noexcept;
  // Numbers of the last job queued and the last one taken in this process
  // (equal when nothing waits; a child of fork has no helper, and what its
  // parent had queued counts as taken there).
  uint32_t Posted() const noexcept;
  uint32_t Taken() const noexcept;
  // Waits until job `number` and those before it are finished. Safe in a
  // signal handler.
  void AwaitJob(uint32_t number) noexcept;
  // Takes the oldest finished job that is not taken yet: its number, or 0
  // when there is none. Each job is taken once, also when a signal
  // handler's call interrupted the program's own.
  uint32_t TakeFinished() noexcept;
  // While held, the helper starts no further job (for tests that need
  // jobs still queued at a given moment).
  void Hold(bool hold) noexcept;

 private:
  static void Run(void* self);
  bool Started() noexcept;
  bool Ours() const noexcept;

  Work work_[kDepth] = {};
  void* job_[kDepth] = {};
  // Jobs are counted: the program counts those it queued and those it
  // took, the helper those it finished.
  std::atomic<uint32_t> posted_{0};
  std::atomic<uint32_t> finished_{0};
  std::atomic<uint32_t> taken_{0};
  // Set by a side about to sleep on the other's counter, so that the other
  // makes the system call that wakes it only then.
  std::atomic<bool> helper_sleeps_{false};
  std::atomic<bool> program_sleeps_{false};
  std::atomic<uint32_t> held_{0};
  int process_ = 0;  // the process that started the helper; 0: none yet
  bool unavailable_ = false;
};

}  // namespace velt
