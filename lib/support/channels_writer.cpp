// The background writer of full output buffers. Writing a buffer to a
// file costs the system about as much as the programs spend filling it; a
// helper thread does the writing while the program fills the next buffer.
// Up to four full buffers wait in a queue, so that the program does not
// wait for every write when the system is slow to wake the writer. Every
// path that needs the bytes with the system (close, seek, exit, the fatal
// report, a signal) waits until the queue is empty.
#include <atomic>
#include <cstdlib>

#include "channels_table.h"
#include "errors.h"
#include "platform_posix.h"

namespace velt::channel {

namespace {

constexpr uint32_t kQueueDepth = 4;

// One queued write. Each place of the queue keeps its buffer when the
// write is done: the next channel that hands a buffer over gets it back.
struct QueuedWrite {
  int fd = -1;
  char* bytes = nullptr;
  uint32_t length = 0;
  Channel* channel = nullptr;
  // Filled in by the writer.
  size_t written = 0;
  int error = 0;
};

QueuedWrite g_queue[kQueueDepth];
// Writes are counted: the program counts those it queued and those whose
// result it took, the writer those it finished.
std::atomic<uint32_t> g_posted{0};
std::atomic<uint32_t> g_finished{0};
std::atomic<uint32_t> g_taken{0};
// Set by a side about to sleep on the other's counter, so that the other
// makes the system call that wakes it only then.
std::atomic<bool> g_writer_sleeps{false};
std::atomic<bool> g_program_sleeps{false};
// The process that started the writer; 0 while there is none. A child of
// fork has no writer, whatever its parent had in hand.
int g_process = 0;
bool g_unavailable = false;

// While 1, the writer does not start another write (tests hold it so).
std::atomic<uint32_t> g_held{0};

// A failed write, kept until it can be raised.
bool g_failed = false;
int g_failed_error = 0;

void WriterBody(void*) {
  uint32_t done = g_finished.load();
  // After a failed write the channel's later buffers are not written: the
  // file is not to go on past a gap.
  Channel* failed = nullptr;
  int failed_error = 0;
  while (true) {
    while (g_posted.load() == done) {
      failed = nullptr;  // its failure is with the program from now on
      g_writer_sleeps.store(true);
      if (g_posted.load() == done) platform::WaitWhileEqual(g_posted, done);
      g_writer_sleeps.store(false);
    }
    while (g_held.load() == 1) platform::WaitWhileEqual(g_held, 1);
    QueuedWrite& e = g_queue[done % kQueueDepth];
    if (e.channel == failed) {
      e.written = 0;
      e.error = failed_error;
    } else {
      e.written = platform::WriteAll(e.fd, e.bytes, e.length, e.error);
      if (e.written < e.length) {
        failed = e.channel;
        failed_error = e.error;
      }
    }
    ++done;
    g_finished.store(done);
    if (g_program_sleeps.load()) platform::WakeWaiters(g_finished);
  }
}

bool HaveWriter() {
  if (g_unavailable) return false;
  const int self = platform::ProcessId();
  if (g_process == self) return true;
  g_posted.store(0);
  g_finished.store(0);
  g_taken.store(0);
  g_writer_sleeps.store(false);
  g_program_sleeps.store(false);
  for (int i = 0; i < kChannelCount; ++i) Table()[i].queued = 0;
  if (!platform::StartThread(WriterBody, nullptr)) {
    g_unavailable = true;
    return false;
  }
  g_process = self;
  return true;
}

bool Ours() { return g_process != 0 && g_process == platform::ProcessId(); }

// Takes the results of the finished writes. A failure drops what the
// channel buffered since, as a failure in the program's own thread would
// have stopped it before those bytes.
void TakeFinished() noexcept {
  const uint32_t finished = g_finished.load();
  uint32_t t;
  while ((t = g_taken.load()) != finished) {
    const QueuedWrite& e = g_queue[t % kQueueDepth];
    if (e.written < e.length) {
      g_failed = true;
      g_failed_error = e.error;
      e.channel->output_used = 0;
    }
    g_taken.compare_exchange_strong(t, t + 1);
  }
}

// Waits until the writer has finished write number `count`.
void WaitUntilFinished(uint32_t count) noexcept {
  uint32_t finished;
  while ((finished = g_finished.load()) - count > 0x80000000u) {  // finished < count
    g_program_sleeps.store(true);
    if (g_finished.load() == finished) platform::WaitWhileEqual(g_finished, finished);
    g_program_sleeps.store(false);
  }
}

void RaiseNotedFailure() {
  if (!g_failed) return;
  g_failed = false;
  RaiseWriteFailure(g_failed_error);
}

}  // namespace

bool WriteInBackground(Channel& c) noexcept {
  if (!HaveWriter()) return false;
  // A place in the queue: the oldest write must be done when it is full.
  const uint32_t posted = g_posted.load();
  if (posted - g_taken.load() == kQueueDepth) WaitUntilFinished(posted - kQueueDepth + 1);
  TakeFinished();
  QueuedWrite& e = g_queue[posted % kQueueDepth];
  char* next = e.bytes;
  if (next == nullptr) {
    next = static_cast<char*>(std::malloc(kOutputBufferBytes));
    if (next == nullptr) {  // written in the program's thread, after the queue
      AwaitWriterQuietly();
      return false;
    }
  }
  e = QueuedWrite{c.fd, c.output, c.output_used, &c, 0, 0};
  c.output = next;
  c.output_used = 0;
  c.queued = posted + 1;
  g_posted.store(posted + 1);
  if (g_writer_sleeps.load()) platform::WakeWaiters(g_posted);
  return true;
}

void RaiseWriterFailure() {
  if (Ours()) TakeFinished();
  RaiseNotedFailure();
}

void AwaitWriter() {
  AwaitWriterQuietly();
  RaiseNotedFailure();
}

void HoldWriter(bool hold) noexcept {
  g_held.store(hold ? 1 : 0);
  if (!hold) platform::WakeWaiters(g_held);
}

void AwaitWrites(Channel& c) {
  if (Ours() && c.queued != 0) {
    WaitUntilFinished(c.queued);
    TakeFinished();
  }
  RaiseNotedFailure();
}

void AwaitWriterQuietly() noexcept {
  if (!Ours()) return;
  WaitUntilFinished(g_posted.load());
  TakeFinished();
}

}  // namespace velt::channel
