// The background writer of full output buffers. Writing a buffer to a
// file costs the system about as much as the programs spend filling it; a
// helper thread does the writing, one buffer at a time, while the program
// fills the channel's second buffer. Every path that needs the bytes with
// the system (close, seek, exit, the fatal report, a signal) waits first.
#include <atomic>
#include <cstdlib>

#include "channels_table.h"
#include "errors.h"
#include "platform_posix.h"

namespace velt::channel {

namespace {

struct Job {
  int fd = -1;
  const char* bytes = nullptr;
  uint32_t length = 0;
  Channel* channel = nullptr;
  // Filled in by the writer.
  size_t written = 0;
  int error = 0;
};

// Jobs are numbered: the program counts those it posted, the writer those
// it finished, and the program those whose result it took. One job at a
// time: a new one is posted only when the last is finished and taken.
Job g_job;
std::atomic<uint32_t> g_posted{0};
std::atomic<uint32_t> g_finished{0};
std::atomic<uint32_t> g_taken{0};
// Set by a side about to sleep on the other's counter, so that the other
// makes the system call that wakes it only then.
std::atomic<bool> g_writer_sleeps{false};
std::atomic<bool> g_program_sleeps{false};
// The process that started the writer; 0 while there is none. A child of
// fork has no writer even where its parent had one.
int g_writer_process = 0;
bool g_unavailable = false;

// A background write that failed, kept until it can be raised.
bool g_failed = false;
int g_failed_error = 0;

void WriterBody() {
  uint32_t done = g_finished.load(std::memory_order_acquire);
  while (true) {
    while (g_posted.load() == done) {
      g_writer_sleeps.store(true);
      if (g_posted.load() == done) platform::WaitWhileEqual(g_posted, done);
      g_writer_sleeps.store(false);
    }
    g_job.written = platform::WriteAll(g_job.fd, g_job.bytes, g_job.length, g_job.error);
    ++done;
    g_finished.store(done);
    if (g_program_sleeps.load()) platform::WakeWaiters(g_finished);
  }
}

bool HaveWriter() {
  if (g_unavailable) return false;
  int self = platform::ProcessId();
  if (g_writer_process == self) return true;
  // None yet, or a parent's writer that this process does not have: what
  // the parent had in hand is its own to finish.
  g_posted.store(0);
  g_finished.store(0);
  g_taken.store(0);
  g_writer_sleeps.store(false);
  g_program_sleeps.store(false);
  if (!platform::StartThread(WriterBody)) {
    g_unavailable = true;
    return false;
  }
  g_writer_process = self;
  return true;
}

// Whether a posted job's result has not been taken yet.
bool Pending() {
  return g_writer_process != 0 && g_writer_process == platform::ProcessId() &&
         g_taken.load(std::memory_order_relaxed) != g_posted.load(std::memory_order_relaxed);
}

void WaitForFinish() noexcept {
  const uint32_t posted = g_posted.load(std::memory_order_relaxed);
  uint32_t finished;
  while ((finished = g_finished.load()) != posted) {
    g_program_sleeps.store(true);
    if (g_finished.load() == finished) platform::WaitWhileEqual(g_finished, finished);
    g_program_sleeps.store(false);
  }
}

// Takes the finished job's result, once. A failure drops what the channel
// buffered since, as a failure in the program's own thread would have
// stopped it before those bytes.
void Take() noexcept {
  const uint32_t posted = g_posted.load(std::memory_order_relaxed);
  if (g_taken.exchange(posted, std::memory_order_relaxed) == posted) return;
  if (g_job.written < g_job.length) {
    g_failed = true;
    g_failed_error = g_job.error;
    g_job.channel->output_used = 0;
  }
}

}  // namespace

bool WriteInBackground(Channel& c) {
  if (!HaveWriter()) return false;
  AwaitWriter();
  if (c.spare == nullptr) {
    c.spare = static_cast<char*>(std::malloc(kOutputBufferBytes));
    if (c.spare == nullptr) return false;  // written in the program's thread
  }
  g_job.fd = c.fd;
  g_job.bytes = c.output;
  g_job.length = c.output_used;
  g_job.channel = &c;
  g_job.written = 0;
  g_job.error = 0;
  char* next = c.spare;
  c.spare = c.output;
  c.output = next;
  c.output_used = 0;
  g_posted.fetch_add(1);
  if (g_writer_sleeps.load()) platform::WakeWaiters(g_posted);
  return true;
}

void AwaitWriter() {
  AwaitWriterQuietly();
  if (!g_failed) return;
  g_failed = false;
  RaiseWriteFailure(g_failed_error);
}

void AwaitWriterQuietly() noexcept {
  if (!Pending()) return;
  WaitForFinish();
  Take();
}

}  // namespace velt::channel
