// VeltLib: a helper thread that runs one job at a time for the program's
// own thread, so that system calls that take long (writing and reading
// file buffers) overlap the program's work. Not part of the public
// interface.
#pragma once

#include <atomic>
#include <cstdint>

namespace velt {

class HelperThread {
 public:
  using Work = void (*)(void* job);

  constexpr HelperThread() = default;
  HelperThread(const HelperThread&) = delete;
  HelperThread& operator=(const HelperThread&) = delete;

  // Runs work(job) on the helper thread, which is started on first use.
  // False, with nothing done, when no thread can be had.
  // REQUIRES: no job pending.
  bool Post(Work work, void* job) noexcept;
  // Whether a posted job has not been awaited yet in this process (a child
  // of fork has no helper, whatever its parent had in hand).
  bool Pending() const noexcept;
  // Waits until the posted job is finished. True for the first call that
  // sees it finished, which takes the job's result; false when nothing was
  // pending. Safe in a signal handler.
  bool Await() noexcept;

 private:
  static void Run(void* self);
  bool Started() noexcept;

  // Jobs are counted: the program counts those it posted, the helper those
  // it finished, and the program those it awaited.
  Work work_ = nullptr;
  void* job_ = nullptr;
  std::atomic<uint32_t> posted_{0};
  std::atomic<uint32_t> finished_{0};
  std::atomic<uint32_t> awaited_{0};
  // Set by a side about to sleep on the other's counter, so that the other
  // makes the system call that wakes it only then.
  std::atomic<bool> helper_sleeps_{false};
  std::atomic<bool> program_sleeps_{false};
  int process_ = 0;  // the process that started the helper; 0: none yet
  bool unavailable_ = false;
};

}  // namespace velt
